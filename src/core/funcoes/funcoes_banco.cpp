// TFuncoes: small database services (access levels, server date, business
// days, NF-e use and contingency, CST-to-CFOP links).
#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/interface/message_util.h"
#include "core/negocio/vinculos_cst_cfop.h"
#include "core/sessao/sessao_atual.h"

#include <typeinfo>

namespace {

QString nomeClasse(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

const QString caminhoCadastroCST = QStringLiteral("'Cadastros > Produtos > Dados Tributários > CST'");

}  // namespace

int TFuncoes::RetornarNivelAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& OpcaoMenu)
{
    if (Usuario == QLatin1String("ADMIN") || Usuario == QLatin1String("MESTRE"))
        return 3;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NivelAcess from Acessos \r WHERE OpcaoMenu = :OpcaoMenu \r   AND Usuario   = :Usuario   ");
    q.ParamByName(QStringLiteral("OpcaoMenu")).SetAsString(OpcaoMenu);
    q.ParamByName(QStringLiteral("Usuario")).SetAsString(Usuario);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("NivelAcess")).AsInteger();
}

QString TFuncoes::RetornarDataServidor(TSQLConnection* Conexao)
{
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT CAST('NOW' AS DATE) DATASERVIDOR FROM RDB$DATABASE");
        q.Open();
        if (q.IsEmpty())
            return {};
        return q.FieldByName(QStringLiteral("DATASERVIDOR")).AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível buscar a data do servidor de Dados.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + nomeClasse(e));
    }
}

QDate TFuncoes::RetornarProximoDiaUtil(TSQLConnection* Conexao, const QDate& Data)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DATA FROM FERIADOS WHERE DATA = :DATA");
    QDate dia = Data;
    // Holidays recur every year, so a year and a week without a business
    // day means there is none: the search stops instead of running forever.
    for (int tentativa = 0; tentativa < 373; ++tentativa) {
        q.ParamByName(QStringLiteral("DATA")).SetAsString(dia.toString(QStringLiteral("dd/MM")));
        q.Open();
        const bool feriado = !q.IsEmpty();
        q.Close();
        if (dia.dayOfWeek() < Qt::Saturday && !feriado)
            return dia;
        dia = dia.addDays(1);
    }
    throw Exception(QStringLiteral("Não há dia útil no cadastro de feriados a partir de %1.")
                        .arg(Data.toString(QStringLiteral("dd/MM/yyyy"))));
}

bool TFuncoes::UtilizaNFe(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PARANFE'");
    q.Open();
    if (q.FieldByName(QStringLiteral("EXISTE")).AsInteger() <= 0)
        return false;
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("SELECT COUNT(*) EXISTE FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = :VERIFICACAMPO ")
            << QStringLiteral("AND RDB$RELATION_NAME = :VERIFICATABELA ");
    q.ParamByName(QStringLiteral("VERIFICACAMPO")).SetAsString(QStringLiteral("CODEMPRESA"));
    q.ParamByName(QStringLiteral("VERIFICATABELA")).SetAsString(QStringLiteral("PARANFE"));
    q.Open();
    if (q.FieldByName(QStringLiteral("EXISTE")).AsInteger() <= 0)
        return false;
    q.Close();
    q.SQL().clear();
    q.SQL() << QStringLiteral("Select TipoAmbiente From ParaNFE Where CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(sessaoAtual::codigoFilial());
    q.Open();
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("TipoAmbiente")).AsString().isEmpty();
}

bool TFuncoes::ParametrosNFeInformados(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT PortalFiscal, VersaoProcDistXml FROM ParaNFE WHERE CodEmpresa = :CodEmpresa");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("PortalFiscal")).AsString().isEmpty()
           && !q.FieldByName(QStringLiteral("VersaoProcDistXml")).AsString().isEmpty();
}

int TFuncoes::VerificarNFeContingencia(TSQLConnection* Conexao, QObject* Form)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select first 1 ComplNFE.NumNF, NfSaidC.Dt_Emissao From ComplNFE, NfSaidC Where "
                              "ComplNFE.Status = \"T\" And ComplNFE.CodEmpresa = NfSaidC.CodEmpresa And "
                              "ComplNFE.NumNF      = NfSaidC.NumNF Order By DT_EMISSAO ASC");
    q.Open();
    if (q.IsEmpty())
        return 0;
    const QDateTime emissao = q.FieldByName(QStringLiteral("Dt_Emissao")).AsDateTime();
    q.Close();
    const QDateTime hoje(relogio::hoje(), QTime(0, 0));
    if (emissao >= hoje)
        return 0;

    if (Form) {
        const QString titulo = Form->property("windowTitle").toString().trimmed();
        Form->setProperty("windowTitle", titulo + QStringLiteral(" - EXISTE NF-E EM CONTINGÊNCIA QUE NÃO FOI TRANSMITIDA"));
    }

    const qint64 diasInteiros = emissao.secsTo(hoje) / 86400;
    if (diasInteiros > 2) {
        q.SQL().clear();
        q.SQL() << QStringLiteral("SELECT CAMPOINTEGER                                FROM PARADIV                "
                                  "                    WHERE ID_DESCRICAO = \"TRANSMISSAONFECONTIGENCIA\"");
        q.Open();
        if (q.IsEmpty())
            return 0;
        if (q.FieldByName(QStringLiteral("CAMPOINTEGER")).AsInteger() != 0)
            return TMessageUtil::Confirmar(QStringLiteral(
                       "Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\n"
                       "Deseja abrir a rotina de transmissão de NF-e em contingência para realizar a transmissão?"))
                       ? 1
                       : 0;
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Existe NF-e em contingência que não foi transmitida há mais de 3 dias.\r\n"
            "A rotina de transmissão de NF-e em contingência será aberta para realizar a transmissão."));
        return 2;
    }
    return TMessageUtil::Confirmar(QStringLiteral(
               "Existe NF-e em contingência que não foi transmitida.\r\n"
               "Deseja abrir a rotina de transmissão de NF-e em contingência para realizar a transmissão?"))
               ? 1
               : 0;
}

int TFuncoes::ValidarNFeContingenciaPendente(TSQLConnection* Conexao, const QString& CodEmpresa, QObject* Form)
{
    if (!UtilizaNFe(Conexao))
        return 0;
    if (!ParametrosNFeInformados(Conexao, CodEmpresa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Falta informação de parâmetro da nota fiscal eletrônica, portal fiscal e/ou versão de distribuição do "
            "XML.\rFavor entrar em contato com a QVD Informática."));
        return 0;
    }
    return VerificarNFeContingencia(Conexao, Form);
}

bool TFuncoes::VincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs)
{
    if (!Conexao || CST.trimmed().isEmpty() || CFOPs.trimmed().isEmpty())
        return false;
    try {
        IVinculosCSTCFOP& vinculos = vinculosCSTCFOP::atual();
        // The codes stand at positions 1, 7, 13 and 19 of the list.
        QList<QString> codigos{CFOPs.mid(0, 4)};
        if (CFOPs.size() > 4)
            codigos << CFOPs.mid(6, 4) << CFOPs.mid(12, 4) << CFOPs.mid(18, 4);
        bool resultado = false;
        for (const QString& cfop : codigos) {
            if (cfop.trimmed().isEmpty())
                continue;
            resultado = vinculos.Insere(Conexao, CST, cfop);
        }
        return resultado;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Falha ao vincular CST ao CFOP.\rMotivo: ") + MensagemDe(e));
        return false;
    }
}

bool TFuncoes::PerguntarVincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs,
                                        const QString& Produto, int Qtde)
{
    const QString naoVinculado = QStringLiteral("O CST ") + CST + QStringLiteral(" não está vinculado ao(s) CFOP(s) ")
                                 + CFOPs + QStringLiteral(".\rPara vincular um CFOP a um CST acesse: \r")
                                 + caminhoCadastroCST + QStringLiteral(".");
    if (sessaoAtual::nomeUsuario() != QLatin1String("ADMIN")) {
        const int nivel = sessaoAtual::nivelAcesso(QStringLiteral("FCST"));
        if (nivel != 2 && nivel != 3) {
            TMessageUtil::MostrarAlerta(naoVinculado);
            return false;
        }
    }

    QString pergunta;
    if (!Produto.isEmpty() && Qtde == 1)
        pergunta = QStringLiteral("O CFOP ") + CFOPs + QStringLiteral(" não está vinculado ao CST ") + CST
                   + QStringLiteral(" do produto ") + Produto + QStringLiteral(".");
    else if (!Produto.isEmpty() && Qtde > 1 && !CFOPs.isEmpty())
        pergunta = QStringLiteral("Os CFOPs do tipo de operação não estão vinculados ao CST ") + CST
                   + QStringLiteral(" do produto ") + Produto + QStringLiteral(".");
    else if (!Produto.isEmpty())
        pergunta = QStringLiteral("O CFOP ") + CFOPs + QStringLiteral(" do produto ") + Produto
                   + QStringLiteral(" não está vinculado ao CST ") + CST + QStringLiteral(".");
    else
        pergunta = QStringLiteral("O CFOP ") + CFOPs + QStringLiteral(" não está vinculado ao CST ") + CST
                   + QStringLiteral(".");

    if (!TMessageUtil::Confirmar(pergunta + QStringLiteral("\rDeseja vincular os cadastros?"))) {
        TMessageUtil::MostrarAlerta(naoVinculado);
        return false;
    }
    if (VincularCSTCFOP(Conexao, CST, CFOPs)) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Cadastros vinculados."));
        return true;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Cadastros não vinculados.\rPara vincular um CFOP a um CST acesse: \r")
                                + caminhoCadastroCST + QStringLiteral("."));
    return false;
}

bool TFuncoes::ValidarVinculoCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOP,
                                     const QString& Produto, int Qtde)
{
    if (vinculosCSTCFOP::atual().Existe(Conexao, CST, CFOP))
        return true;
    return PerguntarVincularCSTCFOP(Conexao, CST, CFOP, Produto, Qtde);
}
