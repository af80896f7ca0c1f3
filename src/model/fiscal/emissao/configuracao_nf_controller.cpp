#include "model/fiscal/emissao/configuracao_nf_controller.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao_nf_dao.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"
#include "rotinas/rotinas_diarios.h"

#include <QRegularExpression>

namespace {

TSQLConnection* conexaoConfiguracaoNF()
{
    return TConexao::getInstancia()->GetConexao();
}

// The NFS-e generator of the branch. The code becomes part of a name in the
// statement's text, so only letters and digits pass.
QString geradorServicoFilial(const QString& CodEmpresa)
{
    static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9]{1,6}$"));
    if (!codigo.match(CodEmpresa).hasMatch())
        throw Exception(QStringLiteral("Código de filial inválido: ") + CodEmpresa);
    return QStringLiteral("GEN_NUMERONFSE") + CodEmpresa;
}

void defineGerador(const QString& Nome, qint64 Valor)
{
    TSQLQuery q(conexaoConfiguracaoNF());
    q.SQL().append(QStringLiteral("SET GENERATOR ") + Nome + QStringLiteral(" TO ") + QString::number(Valor));
    q.ExecSQL();
}

}  // namespace

TConfiguracaoNFController::TNumeracao TConfiguracaoNFController::RetornaNumeracao(const QString& CodEmpresa)
{
    TNumeracao n;
    TSQLConnection* cn = conexaoConfiguracaoNF();
    if (const auto linha = TNumernfDao(cn).Busca(CodEmpresa)) {
        n.Existe = true;
        n.NumNF = linha->GetNumnf();
        n.NumNFD = linha->GetNumnfd();
        n.Servico = TFuncoesBD::ValorGenerator(cn, geradorServicoFilial(CodEmpresa), true);
    }
    return n;
}

bool TConfiguracaoNFController::TemNumeroSerieD()
{
    return TFuncoesBD::ExisteCampo(conexaoConfiguracaoNF(), QStringLiteral("NUMERNF"), QStringLiteral("NUMNFD"));
}

int TConfiguracaoNFController::ValorGeradorNumNF()
{
    TSQLQuery q(conexaoConfiguracaoNF());
    q.SQL().append(QStringLiteral("Select Gen_ID(G_NumNF, 0) as NumNF from RDB$Database"));
    q.Open();
    const int valor = q.FieldByName(QStringLiteral("NumNF")).AsInteger();
    q.Close();
    return valor;
}

int TConfiguracaoNFController::UltimaNotaSerie(const QString& CodEmpresa, const QString& Serie)
{
    return TNfsaidcDao(conexaoConfiguracaoNF()).RetornaUltimoNumero(CodEmpresa, Serie);
}

bool TConfiguracaoNFController::ExisteNotaFiscal(const QString& CodEmpresa, const QString& Serie, int Numero)
{
    TSQLConnection* cn = conexaoConfiguracaoNF();
    QString serie = Serie;
    if (Serie != QLatin1String("D")) {
        const auto filial = TFiliaisDao(cn).Busca(CodEmpresa);
        if (filial && !filial->GetSeriefiliais().trimmed().isEmpty())
            serie = filial->GetSeriefiliais().trimmed();
    }
    TSQLQuery q(cn);
    q.SQL().append(QStringLiteral("Select NumNF from NFSAIDC Where Serie = :Serie and CodEmpresa = :PCodEmpresa "
                                  "and NumNF = :PNumeroNF"));
    q.ParamByName(QStringLiteral("Serie")).SetAsString(serie);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumeroNF")).SetAsString(TFuncoes::PreencherZerosEsquerda(QString::number(Numero), 8));
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

QList<QPair<QString, QString>> TConfiguracaoNFController::Filiais()
{
    QList<QPair<QString, QString>> lista;
    const auto filiais = TFiliaisDao(conexaoConfiguracaoNF()).Lista({}, QStringLiteral("NOMEEMPRESA"));
    for (int i = 0; filiais && i < filiais->Count(); ++i)
        lista.append({filiais->GetItem(i)->GetCodempresa(), filiais->GetItem(i)->GetNomeempresa()});
    return lista;
}

bool TConfiguracaoNFController::ExisteFilial(const QString& CodEmpresa)
{
    return TFiliaisDao(conexaoConfiguracaoNF()).Busca(CodEmpresa) != nullptr;
}

void TConfiguracaoNFController::GravaNumeracao(const QString& CodEmpresa, int NumNF, std::optional<int> NumNFD,
                                               std::optional<int> Servico, int GeradorNaAbertura)
{
    const QString geradorServico = geradorServicoFilial(CodEmpresa);
    TSQLConnection* cn = conexaoConfiguracaoNF();
    const bool existe = TNumernfDao(cn).Busca(CodEmpresa) != nullptr;
    TSQLQuery q(cn);
    if (existe) {
        q.SQL().append(NumNFD ? QStringLiteral("Update NUMERNF Set NUMNF = :PNumNF, NUMNFD = :PNumNFD "
                                               "Where CODEMPRESA = :PCodEmpresa")
                              : QStringLiteral("Update NUMERNF Set NUMNF = :PNumNF Where CODEMPRESA = :PCodEmpresa"));
    } else {
        q.SQL().append(NumNFD ? QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF, NUMNFD) "
                                               "values (:PCodEmpresa, :PNumNF, :PNumNFD)")
                              : QStringLiteral("Insert into NUMERNF (CODEMPRESA, NUMNF) values (:PCodEmpresa, :PNumNF)"));
    }
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNumNF")).SetAsInteger(NumNF);
    if (NumNFD)
        q.ParamByName(QStringLiteral("PNumNFD")).SetAsInteger(*NumNFD);
    q.ExecSQL();
    if (existe && Servico)
        defineGerador(geradorServico, *Servico);

    defineGerador(QStringLiteral("G_NUMNF"), NumNF);
    if (GeradorNaAbertura > 0 && NumNF != GeradorNaAbertura)
        PGravaMovLog(QStringLiteral("G_NUMNF"),
                     QStringLiteral("Old:") + QString::number(GeradorNaAbertura) + QStringLiteral(";New:")
                         + QString::number(NumNF) + QStringLiteral(";Dif:")
                         + QString::number(NumNF - GeradorNaAbertura),
                     QStringLiteral("A"), {});
}
