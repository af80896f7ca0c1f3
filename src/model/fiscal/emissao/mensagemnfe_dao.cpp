/*
 * Turns tax authority status codes and XML schema errors into text a user can act on, with the
 * MENSAGENSNFE table as the source of the wording. RetornaMensagem handles status answers: status
 * 806 with a full invoice key lists products without CEST, and the other cases look the status up
 * through Busca. TraduzErroValidacao handles validator output: it matches the text against four
 * patterns and, for invalid values, looks the tag name up through the same Busca. Both deliver
 * their result through the Mensagem reference.
 */
#include "model/fiscal/emissao/mensagemnfe_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/emissao/xml_nf_util.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QRegularExpression>

namespace {

// Opens with a full stop and a line break because it continues a sentence: it either replaces the
// item mark inside the reason or follows the rule's text.
const QString kItemReferencia = QStringLiteral(".\r\nCódigo/Referência: ");

// "$n" of a template replaced by the match's group n.
QString substituiGruposMensagem(const QString& Modelo, const QRegularExpressionMatch& M)
{
    // The digits are matched greedily, so "$10" means group 10 and not group 1 followed by "0".
    // Inserted text is not scanned again, so a "$1" inside a captured value stays as it is. A
    // number without a matching group yields empty text.
    static const QRegularExpression grupo(QStringLiteral("\\$(\\d+)"));
    QString resultado;
    qsizetype inicio = 0;
    for (auto it = grupo.globalMatch(Modelo); it.hasNext();) {
        const auto g = it.next();
        resultado += Modelo.mid(inicio, g.capturedStart() - inicio) + M.captured(g.captured(1).toInt());
        inicio = g.capturedEnd();
    }
    return resultado + Modelo.mid(inicio);
}

}  // namespace

// ID is the key given to the base class, while Busca filters on CODIGO.
TMensagemnfeDao::TMensagemnfeDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MENSAGENSNFE"), {QStringLiteral("ID")})
{
}

std::unique_ptr<TMensagemnfe> TMensagemnfeDao::Busca(const QString& Codigo)
{
    auto mensagem =
        Primeiro(TCondicaoSQL(QStringLiteral("CODIGO = :PCODIGO"), {{QStringLiteral("PCODIGO"), Codigo}}));
    // Callers chain getters on the result without a null check, so a missing row must become an
    // empty model. Its Id of 0 is how RetornaMensagem recognises that no rule exists.
    return mensagem ? std::move(mensagem) : std::make_unique<TMensagemnfe>();
}

// Joins with commas the codes of the invoice's products that have a blank CEST and a tax code with
// substitution. TemItens tells whether the query found rows at all, so an empty list can mean
// either no rows or no product lacking the code.
QString TMensagemnfeDao::listaProdutosSemCest(const QString& NumNF, const QString& CodEmpresa, const QString& Serie,
                                              bool& TemItens)
{
    auto parametros = TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao()));
    const bool simplesNfe = parametros->RetornaParanfe(CodEmpresa)->GetCodregtribut() == QLatin1String("1");
    const auto paranfce = parametros->RetornaParanfce(CodEmpresa);
    // A branch without NFC-e parameters counts as not being under the "1" regime.
    const bool simplesNfce = paranfce && paranfce->GetRegimetributario() == QLatin1String("1");

    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT DISTINCT NFSAIDI.CODPROD, NFSAIDI.TIPOPEDIDO, NFSAIDI.CODCSOSN, NFSAIDI.CODTRIBUT, "
                       "PRODUTO.CODCEST FROM NFSAIDI INNER JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD "
                       "WHERE NFSAIDI.CODEMPRESA = :CODEMPRESA AND NFSAIDI.NUMNF = :NUMNF AND NFSAIDI.SERIE = :SERIE "
                       "ORDER BY NFSAIDI.CODPROD"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("NUMNF"), NumNF},
                          {QStringLiteral("SERIE"), Serie}}));
    q.Open();
    TemItens = !q.Eof();
    QString lista;
    int codigos = 0;
    for (; !q.Eof(); q.Next()) {
        if (!q.FieldByName(QStringLiteral("CODCEST")).AsString().trimmed().isEmpty())
            continue;
        // The regime decides how CSTComSubstituicao judges the two tax codes. Lines of TIPOPEDIDO
        // "56" follow the NFC-e parameters and other lines the NF-e ones, so one invoice could use
        // both.
        const bool simples = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString() == QLatin1String("56")
                                 ? simplesNfce
                                 : simplesNfe;
        if (!TFuncoes::CSTComSubstituicao(q.FieldByName(QStringLiteral("CODCSOSN")).AsString(),
                                          q.FieldByName(QStringLiteral("CODTRIBUT")).AsString(), simples))
            continue;
        // Breaks the list after every 11 codes: the separator before the 12th is written with
        // codigos at 11 and becomes ",\r". The count covers listed codes only, not skipped rows.
        if (codigos > 0)
            lista += codigos % 11 == 0 ? QStringLiteral(",\r") : QStringLiteral(",");
        lista += q.FieldByName(QStringLiteral("CODPROD")).AsString();
        ++codigos;
    }
    // q is a reference obtained from Consulta, so leaving this method does not destroy the query
    // and it has to be closed here.
    q.Close();
    return lista;
}

void TMensagemnfeDao::RetornaMensagem(const QString& Status, const QString& Motivo, QString& Mensagem,
                                      const QString& NumNF, const QString& CodEmpresa, const QString& Serie,
                                      bool Completa)
{
    QString texto;
    // All three invoice values are needed to query the items. If one is blank, status 806 takes
    // the ordinary table lookup below.
    if (Status.trimmed() == QLatin1String("806") && !NumNF.trimmed().isEmpty() && !CodEmpresa.trimmed().isEmpty()
        && !Serie.trimmed().isEmpty()) {
        bool temItens = false;
        const QString lista = listaProdutosSemCest(NumNF, CodEmpresa, Serie, temItens);
        texto = Motivo;
        // With nothing to list, the authority's reason stands alone, without the heading and the
        // instructions.
        if (temItens && !lista.isEmpty()) {
            texto += QStringLiteral("\rCódigo dos produtos sem o código CEST:\r") + lista
                     + QStringLiteral("\r\rPara informar o código CEST no produto acesse "
                                      "\"Cadastro de Produtos => Dados Tributários => ICMS/IPI\" ou \r"
                                      "utilize a atualização de dados dos produtos em "
                                      "\"Cadastros => Produtos => Atualiza Dados de Produtos\".");
        }
    } else {
        // Only the first 20 characters of the status serve as the lookup code; the final message
        // still shows it in full.
        const auto regra = Busca(Status.left(20));
        QString motivo = Motivo;
        QString item;
        const qsizetype inicio = Motivo.indexOf(QLatin1String("[nItem:"));
        if (inicio >= 0 && !NumNF.trimmed().isEmpty() && !CodEmpresa.trimmed().isEmpty()) {
            const qsizetype fim = Motivo.indexOf(QLatin1Char(']'), inicio);
            // The fragment stops before the bracket: "[nItem:3]" gives "[nItem:3", from which
            // SomenteNumeros takes "3". Without a closing bracket, the length of -1 makes mid take
            // the rest of the reason.
            const QString trecho = Motivo.mid(inicio, fim < 0 ? -1 : fim - inicio);
            TXMLNFUtil::RetornaItemXMLAssinado(TFuncoes::SomenteNumeros(trecho), CodEmpresa, item, NumNF);
            // While item is empty, the reason keeps its original item mark.
            if (!item.isEmpty())
                motivo.replace(trecho, kItemReferencia + item, Qt::CaseInsensitive);
        }
        // A rule found in the table replaces the authority's reason altogether, so the item is
        // appended to it afterwards. Without a rule, the reason is shown with the item already
        // substituted in place.
        if (regra->GetId() != 0) {
            // The short form prefers the friendly advice and falls back to the rule's text when
            // there is none.
            if (Completa)
                texto = regra->GetDescricaoRegra() + QLatin1Char(' ') + regra->GetMensagemAmigavel();
            else
                texto = regra->GetMensagemAmigavel().isEmpty() ? regra->GetDescricaoRegra()
                                                               : regra->GetMensagemAmigavel();
            if (!item.isEmpty())
                texto += kItemReferencia + item;
        } else {
            texto = motivo;
        }
    }
    // Mensagem is assigned only here, so an exception raised earlier leaves the caller's text
    // untouched.
    Mensagem = QStringLiteral("Status: ") + Status + QStringLiteral(" - ") + texto;
}

void TMensagemnfeDao::TraduzErroValidacao(const QString& Erro, QString& Mensagem)
{
    // This is the result for text that none of the patterns recognises.
    Mensagem = Erro;
    try {
        // Nested groups fix the numbers the template uses: 3 is the unexpected element, 6 its
        // parent and 9 the expected element. Adding or removing a parenthesis shifts them. The
        // pattern also needs "\r\n" between the two sentences.
        static const QRegularExpression inesperado(
            QStringLiteral("(Element|O elemento)+\\s('{.*}(.*)')+( is unexpected| não é esperado)+(.*'{.*}(.*)'\\.)+"
                           "\r\n(Expecting|Esperado):+(.*}(.*)\\.)+(.*)"),
            QRegularExpression::DotMatchesEverythingOption);
        // Group 2 holds the rejected value and group 10 the tag name; the template and the lookup
        // below depend on both positions.
        static const QRegularExpression invalido(
            QStringLiteral("('(.*)'\\s)+(viola|violation)+(.*)'+(.*)('\\.)+\r\n(Falha|Fail)+(.*)'+({.*})+(.*)'\\s"
                           "(com valor|whith value)\\s('.*')\\.+(.*)"),
            QRegularExpression::DotMatchesEverythingOption);
        // libxml2's wording: the element's path on the line after the reason.
        static const QRegularExpression inesperadoLibxml(
            QStringLiteral("^Element '\\{[^}]*\\}([^']+)': This element is not expected\\. Expected is (?:one of )?"
                           "\\( \\{[^}]*\\}([^ ,)]+).*\r\n(?:/[^/\r\n]+)*/([^/\r\n]+)/[^/\r\n]+$"),
            QRegularExpression::DotMatchesEverythingOption);
        // Group 1 is the tag and group 2 the value, which ends at the first quote followed by a
        // space.
        static const QRegularExpression invalidoLibxml(
            QStringLiteral("^Element '\\{[^}]*\\}([^']+)': \\[facet '[^']+'\\] The value '(.*?)' "),
            QRegularExpression::DotMatchesEverythingOption);
        // The first matching pattern wins, and the two anchored at the start of the text go before
        // the looser ones. Here group 3 is the last but one step of the path:
        // "/NFe/infNFe/ide/cUF" gives "ide". Group 2 is only the first of several expected
        // elements.
        if (const auto l = inesperadoLibxml.match(Erro); l.hasMatch()) {
            Mensagem = substituiGruposMensagem(
                QStringLiteral("Erro na estrutura do XML gerado.\rElemento <$1> não esperado de acordo com modelo do "
                               "elemento pai <$3>\rElemento esperado: <$2>\rVerifique se foi informado valor para o "
                               "elemento esperado."),
                l);
        } else if (const auto f = invalidoLibxml.match(Erro); f.hasMatch()) {
            // The advice is stored under the tag name in CODIGO. It is joined after the
            // substitution, so a "$" followed by digits in it is not expanded. A tag without a row
            // leaves the heading with nothing below it.
            Mensagem = substituiGruposMensagem(
                           QStringLiteral("O conteúdo [$2] informado para para a tag <$1> é invalido."), f)
                       + QStringLiteral("\r\rOrientações:\r") + Busca(f.captured(1))->GetMensagemAmigavel();
        } else if (const auto m = inesperado.match(Erro); m.hasMatch()) {
            Mensagem = substituiGruposMensagem(
                QStringLiteral("Erro na estrutura do XML gerado.\rElemento <$3> não esperado de acordo com modelo do "
                               "elemento pai <$6>\rElemento esperado: <$9>\rVerifique se foi informado valor para o "
                               "elemento esperado."),
                m);
        } else if (const auto v = invalido.match(Erro); v.hasMatch()) {
            const QString tag = v.captured(10);
            Mensagem = substituiGruposMensagem(
                           QStringLiteral("O conteúdo [$2] informado para para a tag <$10> é invalido."), v)
                       + QStringLiteral("\r\rOrientações:\r") + Busca(tag)->GetMensagemAmigavel();
        }
    } catch (const std::exception& e) {
        // Busca can fail on the database in the middle of a translation. The original error is
        // kept in the message together with the cause, so the validation result is not lost.
        Mensagem = QStringLiteral("Ocorreu o seguinte erro ao validar o XML:\r") + Erro
                   + QStringLiteral("\rNão foi possível traduzir o erro. ") + MensagemDe(e);
    }
}

QStringList TMensagemnfeDao::RetornaMensagensAmigaveis()
{
    // Reads just the one column with its own query instead of loading whole models.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT MENSAGEMAMIGAVEL FROM MENSAGENSNFE");
    q.Open();
    QStringList mensagens;
    for (; !q.Eof(); q.Next())
        mensagens << q.FieldByName(QStringLiteral("MENSAGEMAMIGAVEL")).AsString();
    q.Close();
    return mensagens;
}
