/*
 * Reads what an exchange of goods needs from the database: earlier orders and their lines,
 * clients, sellers, products, grids, serial numbers and the items of the exchange order. Each
 * method builds its own query on the connection the object was given, so no result carries over
 * from one call to the next and no transaction is opened or ended here. A typed product passes
 * through the shared search first and then through the same read as a known code. A single-row
 * lookup reports a miss as nullopt or an empty name, while a list read just comes back empty.
 */
#include "sales/closing/consultas_troca_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/negocio/localiza_produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/gerais/parapesq.h"
#include "rotinas/financeiro/rotinas_financeiras.h"

#include <QPair>

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies the row the query stands on, so the caller must have opened it and ruled out an empty
// result. Codes are trimmed here so that blanks stored around them do not upset later comparisons.
TPedidoTroca trocaLerPedido(TSQLQuery& q)
{
    TPedidoTroca p;
    p.CodPedido = q.FieldByName(u"CODPEDIDO"_s).AsString().trimmed();
    p.CodCliente = q.FieldByName(u"CODCLIENTE"_s).AsString().trimmed();
    p.CodVendedor = q.FieldByName(u"CODVENDEDOR"_s).AsString().trimmed();
    p.CodPedidoVenda = q.FieldByName(u"CODPEDIDOVENDA"_s).AsString().trimmed();
    const QDateTime data = q.FieldByName(u"DATAPEDIDO"_s).AsDateTime();
    // Capital MM is the month in a Qt date format, so 5 March 2024 becomes "05/03/2024".
    p.DataPedido = data.isValid() ? data.date().toString(u"dd/MM/yyyy"_s) : QString();
    p.DescontoVlr = q.FieldByName(u"DESCONTOVLR"_s).AsFloat();
    p.DescontoPerc = q.FieldByName(u"DESCONTOPERC"_s).AsFloat();
    p.Comissao = q.FieldByName(u"COMISSAO"_s).AsFloat();
    return p;
}

// Both header reads start from this text, and a field that trocaLerPedido reads must be selected
// here. It ends without a space, so it relies on SQL() to keep the WHERE added next apart from the
// table name.
const QString kTrocaCamposPedido =
    u"SELECT CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODPEDIDOVENDA, DATAPEDIDO, DESCONTOVLR, DESCONTOPERC, COMISSAO "
    "FROM PEDIDOC"_s;

}  // namespace

// COALESCE is needed because a null FATURADO compared with 'X' is neither true nor false in SQL,
// and the row would drop out as if it were voided.
std::optional<TPedidoTroca> TConsultasTrocaPDVEnc::Pedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << kTrocaCamposPedido
            << u"WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return trocaLerPedido(q);
}

// Searches by CODPEDIDOORIGINAL, the link an exchange order holds to the earlier one. When several
// exist, the ordering makes the one with the lowest code come back.
std::optional<TPedidoTroca> TConsultasTrocaPDVEnc::PedidoJaTrocado(const QString& CodEmpresa,
                                                                   const QString& TipoPedido,
                                                                   const QString& CodPedidoOriginal)
{
    TSQLQuery q(conexao_);
    q.SQL() << kTrocaCamposPedido
            << u"WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDOORIGINAL = :P AND "
               "COALESCE(FATURADO, 'N') <> 'X' ORDER BY CODPEDIDO"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedidoOriginal);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return trocaLerPedido(q);
}

// Builds the WHERE from the arguments that are not empty, walking one list twice: first to write
// the conditions, then to bind the values. With only CodProd given, any order's line of that
// product qualifies, whatever the branch.
std::optional<TItemPedidoTroca> TConsultasTrocaPDVEnc::ItemPedido(const QString& CodEmpresa,
                                                                  const QString& TipoPedido, const QString& CodGrade,
                                                                  const QString& CodProd, const QString& CodCliente,
                                                                  const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT PRECOUNIT, QUANTIDADE FROM PEDIDOI WHERE COALESCE(CANCELADO, 'N') = 'N'"_s;
    // Each column name doubles as its parameter name, since arg() replaces both %1 marks: CODPROD
    // yields "AND CODPROD = :CODPROD".
    const QList<QPair<QString, QString>> filtros = {{u"CODEMPRESA"_s, CodEmpresa}, {u"TIPOPEDIDO"_s, TipoPedido},
                                                    {u"CODPEDIDO"_s, CodPedido},   {u"CODCLIENTE"_s, CodCliente},
                                                    {u"CODPROD"_s, CodProd},       {u"CODGRADE"_s, CodGrade}};
    // Only the column names, fixed here, enter the text; the values are
    // bound.
    for (const auto& [coluna, valor] : filtros)
        if (!valor.isEmpty())
            q.SQL() << u"AND %1 = :%1"_s.arg(coluna);
    // Several lines can match but one is returned, so this order decides which: lowest order, then
    // product, then grid.
    q.SQL() << u"ORDER BY CODPEDIDO, CODPROD, CODGRADE"_s;
    // The test must stay the same as in the loop above, or a value would be bound to a parameter
    // the text does not contain, or a parameter would be left without a value.
    for (const auto& [coluna, valor] : filtros)
        if (!valor.isEmpty())
            q.ParamByName(coluna).SetAsString(valor);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return TItemPedidoTroca{q.FieldByName(u"PRECOUNIT"_s).AsFloat(), q.FieldByName(u"QUANTIDADE"_s).AsFloat()};
}

// Leaves the sum to the shared order total routine and lends it a query on this connection, so the
// lines are read within the caller's transaction.
double TConsultasTrocaPDVEnc::TotalMercadorias(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    TSQLQuery itens(conexao_);
    return FCalculaTotalPedido(CodEmpresa, TipoPedido, CodPedido, itens, false, 0, 0, 0, 0, 0, 0, QString(), 2,
                               true);
}

// An unknown code and a client with a blank name both give an empty string. The code is bound as
// it comes, without padding, so the caller passes it in its stored form.
QString TConsultasTrocaPDVEnc::NomeCliente(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"_s;
    q.ParamByName(u"C"_s).SetAsString(CodCliente);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(u"NOME"_s).AsString();
}

// Works as NomeCliente does, on VENDEND: no padding of the code, and an empty string when no row
// is found.
QString TConsultasTrocaPDVEnc::NomeVendedor(const QString& CodVendedor)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = :C"_s;
    q.ParamByName(u"C"_s).SetAsString(CodVendedor);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(u"NOME"_s).AsString();
}

// Applies no filter on ATIVO or PRODBLOQUEADO; both are handed back so that the caller can decide
// and tell the user why a product is refused.
std::optional<TProdutoTroca> TConsultasTrocaPDVEnc::Produto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODPROD, DESCRICAO, ATIVO, PRODBLOQUEADO, CONTROLESERIE, GRADE, PRECO FROM PRODUTO "
               "WHERE CODPROD = :C"_s;
    q.ParamByName(u"C"_s).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TProdutoTroca p;
    p.CodProd = q.FieldByName(u"CODPROD"_s).AsString().trimmed();
    p.Descricao = q.FieldByName(u"DESCRICAO"_s).AsString();
    p.Ativo = q.FieldByName(u"ATIVO"_s).AsString().trimmed();
    p.ProdBloqueado = q.FieldByName(u"PRODBLOQUEADO"_s).AsString().trimmed();
    p.ControleSerie = q.FieldByName(u"CONTROLESERIE"_s).AsString().trimmed();
    p.Grade = q.FieldByName(u"GRADE"_s).AsInteger();
    p.Preco = q.FieldByName(u"PRECO"_s).AsFloat();
    return p;
}

// Loads the search keys from the parameters, lets FLocalizaProduto find the row and then reads the
// product again through Produto, so both ways in fill the struct alike. The search works on a
// local copy, which leaves the caller's text untouched.
std::optional<TProdutoTroca> TConsultasTrocaPDVEnc::LocalizaProduto(const QString& Digitado)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(conexao_);
    const auto parapesq = parametros->RetornaParapesq();
    const auto parafat = parametros->RetornaParafat();
    TChavesLocalizaProduto chaves;
    // Either parameter set may be absent; its keys then keep the defaults of the struct.
    if (parapesq) {
        chaves.Chave1 = parapesq->GetChave1();
        chaves.Chave2 = parapesq->GetChave2();
        chaves.Chave3 = parapesq->GetChave3();
    }
    if (parafat)
        chaves.ControleGrade = parafat->GetControlegrade().trimmed();
    QString codigo = Digitado;
    QString chaveAchada;
    TSQLQuery q(conexao_);
    if (!FLocalizaProduto(codigo, q, chaves, true, chaveAchada, 13))
        return std::nullopt;
    // The code comes from the row the search left in q, not from the typed text, which may have
    // matched by another key.
    return Produto(q.FieldByName(u"CODPROD"_s).AsString().trimmed());
}

// The LEFT JOIN keeps a grid of the product that has no GRADE row. Without ComDescricao a typed
// NULL takes the same column name, so one reading of the fields below serves both queries.
std::optional<QPair<QString, QString>> TConsultasTrocaPDVEnc::GradeProduto(const QString& CodProd,
                                                                           const QString& CodGrade,
                                                                           bool ComDescricao)
{
    TSQLQuery q(conexao_);
    if (ComDescricao)
        q.SQL() << u"SELECT P.CODGRADE, G.DESCRICAO FROM PRODGRADE P LEFT JOIN GRADE G ON G.CODGRADE = P.CODGRADE "
                   "WHERE P.CODPROD = :P AND P.CODGRADE = :G"_s;
    else
        q.SQL() << u"SELECT P.CODGRADE, CAST(NULL AS VARCHAR(1)) AS DESCRICAO FROM PRODGRADE P "
                   "WHERE P.CODPROD = :P AND P.CODGRADE = :G"_s;
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.ParamByName(u"G"_s).SetAsString(CodGrade);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return QPair<QString, QString>{q.FieldByName(u"CODGRADE"_s).AsString().trimmed(),
                                   q.FieldByName(u"DESCRICAO"_s).AsString().trimmed()};
}

// Splits the code by position: "0203" looks for "02" among type 1 and "03" among type 2. A
// subdivision that is not found is left out, so the first entry is not necessarily of type 1.
QStringList TConsultasTrocaPDVEnc::Subgrades(const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT DESCSUBGRADE FROM SUBGRADE WHERE (CODSUBGRADE = :A AND TIPODIVISAO = 1) OR "
               "(CODSUBGRADE = :B AND TIPODIVISAO = 2) ORDER BY TIPODIVISAO"_s;
    q.ParamByName(u"A"_s).SetAsString(CodGrade.mid(0, 2));
    q.ParamByName(u"B"_s).SetAsString(CodGrade.mid(2, 2));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(u"DESCSUBGRADE"_s).AsString().trimmed();
    return r;
}

// Picks one of three queries, all yielding CODGRADE and DESCRICAO so that a single loop reads
// them. For an order, a grid sold on two lines is listed twice, as lines are not grouped.
QList<QPair<QString, QString>> TConsultasTrocaPDVEnc::GradesDisponiveis(const QString& CodEmpresa,
                                                                        const QString& TipoPedido,
                                                                        const QString& CodPedido,
                                                                        const QString& CodProd, bool ComDescricao)
{
    TSQLQuery q(conexao_);
    const QString descricao = ComDescricao ? u"G.DESCRICAO"_s : u"CAST(NULL AS VARCHAR(1)) AS DESCRICAO"_s;
    if (!CodPedido.isEmpty()) {
        q.SQL() << u"SELECT I.CODGRADE, "_s + descricao + u" FROM PEDIDOI I LEFT JOIN GRADE G ON G.CODGRADE = "
                                                          "I.CODGRADE WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T "
                                                          "AND I.CODPEDIDO = :N AND I.CODPROD = :P AND "
                                                          "COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.CODGRADE"_s;
        q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
        q.ParamByName(u"T"_s).SetAsString(TipoPedido);
        q.ParamByName(u"N"_s).SetAsString(CodPedido);
    } else if (ComDescricao) {
        // The inner join leaves out grids without a GRADE row, whereas the order's query above
        // keeps them with its LEFT JOIN.
        q.SQL() << u"SELECT P.CODGRADE, G.DESCRICAO FROM PRODGRADE P JOIN GRADE G ON G.CODGRADE = P.CODGRADE "
                   "WHERE P.CODPROD = :P ORDER BY P.CODGRADE"_s;
    } else {
        q.SQL() << u"SELECT P.CODGRADE, CAST(NULL AS VARCHAR(1)) AS DESCRICAO FROM PRODGRADE P WHERE P.CODPROD = :P "
                   "ORDER BY P.CODGRADE"_s;
    }
    // All three texts contain :P, so it is bound once here; the other parameters exist only in the
    // order's query.
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(u"CODGRADE"_s).AsString().trimmed(), q.FieldByName(u"DESCRICAO"_s).AsString().trimmed()});
    return r;
}

// COUNT(*) without grouping yields one row even when nothing matches, so the first field can be
// read without testing for an empty result.
bool TConsultasTrocaPDVEnc::SerieDoPedido(const QString& NumSerie, const QString& CodEmpresa, const QString& CodProd,
                                          const QString& TipoMov, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT COUNT(*) FROM CONTSER WHERE NUMSERIE = :S AND CODEMPRESA = :E AND CODPROD = :P AND "
               "TIPOMOV = :T AND CODPEDIDO = :N"_s;
    q.ParamByName(u"S"_s).SetAsString(NumSerie);
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.ParamByName(u"T"_s).SetAsString(TipoMov);
    q.ParamByName(u"N"_s).SetAsString(CodPedido);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// TIPOMOV is compared as text, which for two-digit codes gives the numeric order: "49" passes,
// "50" and "55" do not. MOVATUAL keeps the older movements of the serial from counting.
bool TConsultasTrocaPDVEnc::SerieEmEstoque(const QString& NumSerie, const QString& CodProd,
                                           const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT COUNT(*) FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND CODEMPRESA = :E AND "
               "MOVATUAL = 'S' AND TIPOMOV < '50'"_s;
    q.ParamByName(u"S"_s).SetAsString(NumSerie);
    q.ParamByName(u"P"_s).SetAsString(CodProd);
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

// Returns one entry per line without adding up products: a product with 2 units in one grid and 3
// in another comes back as 2 and 3, not 5.
QList<TItemOrdemTroca> TConsultasTrocaPDVEnc::ItensOrdem(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT CODEMPRESA, CODCLIENTE, CODPROD, CODPEDIDO, QUANTIDADE FROM PEDIDOI WHERE CODEMPRESA = :E "
               "AND TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') = 'N' "
               "ORDER BY CODPROD, CODGRADE"_s;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"T"_s).SetAsString(TipoPedido);
    q.ParamByName(u"P"_s).SetAsString(CodPedido);
    q.Open();
    QList<TItemOrdemTroca> r;
    // The values fill the struct by position, so their order must follow the fields of
    // TItemOrdemTroca; two swapped codes would still compile.
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed(), q.FieldByName(u"CODCLIENTE"_s).AsString().trimmed(),
                  q.FieldByName(u"CODPROD"_s).AsString().trimmed(), q.FieldByName(u"CODPEDIDO"_s).AsString().trimmed(),
                  q.FieldByName(u"QUANTIDADE"_s).AsFloat()});
    return r;
}
