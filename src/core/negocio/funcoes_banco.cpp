// TFuncoes: small database services (access levels, server date, business
// days, CST-to-CFOP links).
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/negocio/feriados_dao.h"
#include "core/negocio/vinculos_cst_cfop.h"
#include "core/sessao/consultas_acessos.h"
#include "core/sessao/sessao_atual.h"

namespace {

// Shared by the refusal and failure messages of PerguntarVincularCSTCFOP, with the inner quotes
// being part of the text shown.
const QString caminhoCadastroCST = QStringLiteral("'Cadastros > Produtos > Dados Tributários > CST'");

}  // namespace

int TFuncoes::RetornarNivelAcesso(TSQLConnection* Conexao, const QString& Usuario, const QString& OpcaoMenu)
{
    // These two names get the top level without a lookup, so they keep access even when no access
    // row exists for the menu option. The comparison is exact, upper case included.
    if (Usuario == QLatin1String("ADMIN") || Usuario == QLatin1String("MESTRE"))
        return 3;
    return TConsultasAcessos::NivelAcesso(Conexao, Usuario, OpcaoMenu);
}

QString TFuncoes::RetornarDataServidor(TSQLConnection* Conexao)
{
    // A missing server time gives an empty text, while a failure is raised again with the original
    // message and its class name added. Callers have to handle both outcomes.
    try {
        const std::optional<QDateTime> agora = TConsultasCatalogo::MomentoServidor(Conexao);
        if (!agora)
            return {};
        return agora->date().toString(QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Não foi possível buscar a data do servidor de Dados.\r") + MensagemDe(e)
                        + QStringLiteral("\r") + NomeClasseDe(e));
    }
}

// The search starts at Data itself, so a date that is already a business day comes back unchanged.
// A Saturday with no holidays after it gives the Monday, two days later.
QDate TFuncoes::RetornarProximoDiaUtil(TSQLConnection* Conexao, const QDate& Data)
{
    TFeriadosDao feriados(Conexao);
    QDate dia = Data;
    // Holidays recur every year, so a year and a week without a business
    // day means there is none: the search stops instead of running forever.
    for (int tentativa = 0; tentativa < 373; ++tentativa) {
        // Just day and month are looked up, which is what makes one holiday row count in any year.
        const bool feriado = feriados.Feriado(dia.toString(QStringLiteral("dd/MM")));
        // Qt numbers the week from Monday as 1 to Sunday as 7, so values below Saturday (6) are
        // the weekdays.
        if (dia.dayOfWeek() < Qt::Saturday && !feriado)
            return dia;
        dia = dia.addDays(1);
    }
    // Reached after 373 dates were refused, which is a leap year of 366 days plus one week.
    throw Exception(QStringLiteral("Não há dia útil no cadastro de feriados a partir de %1.")
                        .arg(Data.toString(QStringLiteral("dd/MM/yyyy"))));
}

// Inserts one link per code found in the list. Missing input answers false without a message,
// while an exception from an insert is shown to the user here and also answers false.
bool TFuncoes::VincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs)
{
    if (!Conexao || CST.trimmed().isEmpty() || CFOPs.trimmed().isEmpty())
        return false;
    try {
        IVinculosCSTCFOP& vinculos = vinculosCSTCFOP::atual();
        // The codes stand at positions 1, 7, 13 and 19 of the list.
        QList<QString> codigos{CFOPs.mid(0, 4)};
        // Each code takes four characters plus a two-character separator, hence the step of six.
        // "5102, 5405" gives "5102", "5405" and two empty texts, since mid past the end of a
        // string returns nothing.
        if (CFOPs.size() > 4)
            codigos << CFOPs.mid(6, 4) << CFOPs.mid(12, 4) << CFOPs.mid(18, 4);
        bool resultado = false;
        for (const QString& cfop : codigos) {
            // Slices past the end of a short list arrive here blank and must not become links.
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

// Decides whether this user may create the link, asks for confirmation and then lets
// VincularCSTCFOP do it. True means the link was made now; every other way out shows a message and
// answers false.
bool TFuncoes::PerguntarVincularCSTCFOP(TSQLConnection* Conexao, const QString& CST, const QString& CFOPs,
                                        const QString& Produto, int Qtde)
{
    const QString naoVinculado = QStringLiteral("O CST ") + CST + QStringLiteral(" não está vinculado ao(s) CFOP(s) ")
                                 + CFOPs + QStringLiteral(".\rPara vincular um CFOP a um CST acesse: \r")
                                 + caminhoCadastroCST + QStringLiteral(".");
    // ADMIN skips the level check. Anyone else needs level 2 or 3 on FCST, and without it just
    // learns where the link can be registered.
    if (sessaoAtual::nomeUsuario() != QLatin1String("ADMIN")) {
        const int nivel = sessaoAtual::nivelAcesso(QStringLiteral("FCST"));
        if (nivel != 2 && nivel != 3) {
            TMessageUtil::MostrarAlerta(naoVinculado);
            return false;
        }
    }

    QString pergunta;
    // The wording depends on whether a product is named and on Qtde. The order of the tests
    // matters: the third branch takes whatever product cases the first two left, such as Qtde 0 or
    // several items with no CFOP text.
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
    // A list of CFOPs ("5102, 5405") is asked about as a whole: only a single
    // code can be looked up among the links.
    if (CFOP.trimmed().size() <= 4 && vinculosCSTCFOP::atual().Existe(Conexao, CST, CFOP))
        return true;
    return PerguntarVincularCSTCFOP(Conexao, CST, CFOP, Produto, Qtde);
}
