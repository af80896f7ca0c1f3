/*
 * Reads by SQL what the billing of several orders needs: the items and products of an order, its
 * service orders, and the lines of an invoice already written. Reads repeated for order after
 * order take their statement from preparadas_ by its SQL text, bind the new key and close the
 * cursor when done; the others run a query of their own. ItensFaturaveis and ItensDoPedido share
 * one column list and one row reader, but the first leaves the sorting to its caller and the
 * second has the server sort. The results are plain structures, detached from the cursor.
 */
#include "invoicing/several_orders/billing/consultas_faturamento_nf_var_ped.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

namespace {

using db::TLinhaLida;

// An invoice's key as the reads bind it: :E, :N and :S.
db::ValoresSql chaveNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf}, {QStringLiteral("S"), Serie}};
}

// The columns of an order item the walk accumulates.
const QString kColunasItemPedido = QStringLiteral(
    "PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.DESCONTOVLR, "
    "PEDIDOI.CODTRIBUT, PEDIDOI.CFOP, PEDIDOI.ALIQIPI, PEDIDOI.ALIQICM, PEDIDOI.BASEICM, PEDIDOI.ALIQISS, "
    "PEDIDOI.CODCSOSN, PEDIDOI.TOTALRATEADO");
// Services enter an invoice only with a price.
const QString kFiltroServicos =
    QStringLiteral("((PRODUTO.TIPOPROD = 'S' AND PEDIDOI.PRECOUNIT > 0) OR (PRODUTO.TIPOPROD <> 'S'))");

// The columns of kColunasItemPedido, in their order from Primeira on.
TConsultasFaturamentoNfVarPed::TItemPedido lerItemPedido(TSQLQuery& Q, int Primeira)
{
    // Coluna counts within kColunasItemPedido and Primeira is the number of fields ahead of that
    // list: 2 for ItensFaturaveis, which selects the sequence and the id first, and 0 for
    // ItensDoPedido. With 2, texto(0) reads field 2, CODPROD. The reading is by position, so a
    // column put in the middle of the list shifts all those after it here.
    const auto texto = [&](int Coluna) { return Q.Fields(Primeira + Coluna).AsString(); };
    const auto valor = [&](int Coluna) { return Q.Fields(Primeira + Coluna).AsFloat(); };
    TConsultasFaturamentoNfVarPed::TItemPedido i;
    i.CodProd = texto(0);
    i.CodGrade = texto(1);
    i.Quantidade = valor(2);
    i.PrecoUnit = valor(3);
    i.DescontoVlr = valor(4);
    i.CodTribut = texto(5);
    i.CFOP = texto(6);
    i.AliqIpi = valor(7);
    i.AliqIcm = valor(8);
    i.BaseIcm = valor(9);
    i.AliqIss = valor(10);
    i.CodCsosn = texto(11);
    i.TotalRateado = valor(12);
    return i;
}

}  // namespace

TConsultasFaturamentoNfVarPed::TConsultasFaturamentoNfVarPed(TSQLConnection* Conexao)
    : conexao_(Conexao), preparadas_(Conexao)
{
}

TConsultasFaturamentoNfVarPed::~TConsultasFaturamentoNfVarPed() = default;

// Gives the items not cancelled and with a price above zero, in no set order, each with its sort
// keys beside it. The SQL text depends only on JuntaProduto, so a caller that keeps this flag
// fixed reuses one statement for all its orders. Servicos has no effect unless JuntaProduto is
// true.
std::vector<TConsultasFaturamentoNfVarPed::TItemPedidoLido> TConsultasFaturamentoNfVarPed::ItensFaturaveis(
    bool JuntaProduto, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, bool Servicos)
{
    // The product joins only for the filter of services (one row at most
    // per item).
    TSQLQuery& q = preparadas_[
        QStringLiteral("SELECT PEDIDOI.SEQUENCIA, PEDIDOI.ID_ITEM, ") + kColunasItemPedido +
        QStringLiteral(" FROM PEDIDOI ") +
        (JuntaProduto ? QStringLiteral("LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD ") : QString()) +
        QStringLiteral("WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND PEDIDOI.CODPEDIDO = "
                       ":C AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND PEDIDOI.PRECOUNIT > 0") +
        (JuntaProduto ? QStringLiteral(" AND (CAST(:F AS INTEGER) = 0 OR ") + kFiltroServicos + QLatin1Char(')')
                      : QString())];
    consultaFatura::vincula(q, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    // The parameter F is in the text only when the product is joined. With 0 the OR holds for
    // every item; with 1 the filter decides, and an item whose product is not found drops out,
    // because its null TIPOPROD satisfies neither side.
    if (JuntaProduto)
        q.ParamByName(QStringLiteral("F")).SetAsInteger(Servicos ? 1 : 0);
    std::vector<TItemPedidoLido> lidos;
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const TField& sequencia = q.Fields(0);
        const TField& id = q.Fields(1);
        // A null key is stored as 0 with its flag set, so that the caller's sort can tell it from
        // a real 0.
        lidos.push_back({sequencia.IsNull(), id.IsNull(), sequencia.IsNull() ? 0 : sequencia.AsFloat(),
                         id.IsNull() ? 0 : id.AsFloat(), lerItemPedido(q, 2)});
    }
    // The statement is kept for the next order, so its cursor is closed here and not by a
    // destructor.
    q.Close();
    return lidos;
}

// Reads one order by itself, with the same conditions as ItensFaturaveis but sorted by the server
// on sequence and item id. The product is joined in either case, yet only the filter of services
// looks at it; with the filter on, an item without a registered product is left out.
std::vector<TConsultasFaturamentoNfVarPed::TItemPedido> TConsultasFaturamentoNfVarPed::ItensDoPedido(
    bool Servicos, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ") + kColunasItemPedido +
                   QStringLiteral(" FROM PEDIDOI LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE ") +
                   (Servicos ? kFiltroServicos + QStringLiteral(" AND ") : QString()) +
                   QStringLiteral("PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND PEDIDOI.CODPEDIDO = :C AND "
                                  "COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND PEDIDOI.PRECOUNIT > 0 "
                                  "ORDER BY PEDIDOI.SEQUENCIA, PEDIDOI.ID_ITEM");
    consultaFatura::vincula(q, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    q.Open();
    std::vector<TItemPedido> itens;
    for (; !q.Eof(); q.Next())
        itens.push_back(lerItemPedido(q, 0));
    return itens;
}

// Fetches three independent values in one trip. RDB$DATABASE is Firebird's one-row system table,
// so a row comes back even when neither the free description nor the product exists, and what was
// not found is null in it.
TConsultasFaturamentoNfVarPed::TDescricaoItem TConsultasFaturamentoNfVarPed::DescricaoItem(const QString& CodEmpresa,
                                                                                           const QString& TipoPedido,
                                                                                           const QString& CodPedido,
                                                                                           const QString& CodProd)
{
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    // The order's key brings E, T and C; the product is added as P, which the statement uses three
    // times.
    valores << qMakePair(QStringLiteral("P"), QVariant(CodProd));
    const TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT (SELECT FIRST 1 DESCLIVRE FROM PRDNCAD WHERE CODEMPRESA = :E AND "
                       "TIPOPEDIDO = :T AND CODPEDIDO = :C AND CODPROD = :P) AS DESCLIVRE, (SELECT "
                       "DESCRICAO FROM PRODUTO WHERE CODPROD = :P) AS DESCRICAO, (SELECT TIPOPROD FROM "
                       "PRODUTO WHERE CODPROD = :P) AS TIPOPROD FROM RDB$DATABASE"),
        valores);
    return {l.Texto("DESCLIVRE"), l.Texto("DESCRICAO"), l.Texto("TIPOPROD")};
}

// Gives one entry for each item row of the order, cancelled and unpriced ones included, so a
// product ordered twice comes twice. The outer joins keep items whose product, fiscal class or
// detail row does not exist.
std::vector<TConsultasFaturamentoNfVarPed::TProdutoPedido> TConsultasFaturamentoNfVarPed::ProdutosDoPedido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // FIRST 1 keeps the subquery to a single value when an item has several free descriptions;
    // without it the statement would fail. No order is given, so which of them comes is not fixed.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, QStringLiteral(
        "SELECT I.CODPROD, P.CODPROD AS CADASTRADO, P.CODTRIBUT00, P.TIPOPROD, P.DESCRICAO, CF.CODIGONCM, D.CODPROD "
        "AS DETALHE, D.CODIGONBS, D.INCIDEMPDOBEM, D.PISENT_CST, D.ALIQPISENT, D.COFINSENT_CST, D.ALIQCOFINSENT, "
        "D.PIS_CST, D.ALIQPIS, D.COFINS_CST, D.ALIQCOFINS, (SELECT FIRST 1 N.DESCLIVRE FROM PRDNCAD N WHERE "
        "N.CODEMPRESA = I.CODEMPRESA AND N.TIPOPEDIDO = I.TIPOPEDIDO AND N.CODPEDIDO = I.CODPEDIDO AND N.CODPROD = "
        "I.CODPROD) AS DESCLIVRE FROM PEDIDOI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD LEFT JOIN CLASFISC CF ON "
        "CF.CODCLASFIS = P.CODCLASFIS LEFT JOIN PRODUTODETALHE D ON D.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND "
        "I.TIPOPEDIDO = :T AND I.CODPEDIDO = :C"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    std::vector<TProdutoPedido> produtos;
    for (const TLinhaLida l : linhas) {
        TProdutoPedido p;
        p.CodProd = l.Texto("CODPROD");
        // The joined product's own key is null only when the join found nothing, which tells an
        // unregistered product from one with empty fields. TemDetalhe rests on the same test of
        // the detail row.
        p.Cadastrado = !l.Nulo("CADASTRADO");
        p.CodTribut00 = l.Texto("CODTRIBUT00");
        p.TipoProd = l.Texto("TIPOPROD");
        p.Descricao = l.Texto("DESCRICAO");
        p.CodigoNCM = l.Texto("CODIGONCM");
        p.TemDetalhe = !l.Nulo("DETALHE");
        p.CodigoNBS = l.Texto("CODIGONBS");
        // Without a detail row the flag is set to 0 outright and the null column is not read.
        p.IncideMpDoBem = p.TemDetalhe ? l.Inteiro("INCIDEMPDOBEM") : 0;
        p.PisEntCst = l.Texto("PISENT_CST");
        p.AliqPisEnt = l.Real("ALIQPISENT");
        p.CofinsEntCst = l.Texto("COFINSENT_CST");
        p.AliqCofinsEnt = l.Real("ALIQCOFINSENT");
        p.PisCst = l.Texto("PIS_CST");
        p.AliqPis = l.Real("ALIQPIS");
        p.CofinsCst = l.Texto("COFINS_CST");
        p.AliqCofins = l.Real("ALIQCOFINS");
        p.DescLivre = l.Texto("DESCLIVRE");
        produtos.push_back(std::move(p));
    }
    return produtos;
}

// Sums the apportioned totals of an order's goods. The inner join leaves out items with no
// registered product, while a product with a null type counts as goods: 10.00 of goods, 5.00 of
// type S and 3.00 of null type give 13.00. Unlike the item reads, it sets no condition on the
// price.
double TConsultasFaturamentoNfVarPed::TotalRateadoProdutos(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido)
{
    TSQLQuery& q = preparadas_[QStringLiteral(
        "SELECT SUM(COALESCE(PEDIDOI.TOTALRATEADO, 0)) AS T FROM PEDIDOI JOIN PRODUTO ON "
        "PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO "
        "= :T AND PEDIDOI.CODPEDIDO = :C AND COALESCE(PEDIDOI.CANCELADO, 'N') <> 'S' AND "
        "COALESCE(PRODUTO.TIPOPROD, '') <> 'S'")];
    consultaFatura::vincula(q, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    q.Open();
    // A SUM without GROUP BY returns one row even when no item matches, with T null, so there is
    // no need to test Eof first.
    const double soma = q.FieldByName(QStringLiteral("T")).AsFloat();
    q.Close();
    return soma;
}

// Finds the customer's service orders that were closed into this order. The order number is held
// in the closing row, while company, type and customer come from the service order's header, so
// one that has no closing row is not returned. No match gives an empty list.
std::vector<TConsultasFaturamentoNfVarPed::TOSPedido> TConsultasFaturamentoNfVarPed::OSDoPedido(
    const QString& CodCliente, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery& q = preparadas_[QStringLiteral(
        "SELECT C.CODEMPRESA, C.TIPOPEDIDO, E.CODPEDIDO, C.IDOS_OSCABECALHO FROM OS_OSCABECALHO C "
        "INNER JOIN OS_OSENCERRAMENTO E ON E.IDOS_OSCABECALHO = C.IDOS_OSCABECALHO WHERE C.CODCLIENTE "
        "= :CL AND C.TIPOPEDIDO = :T AND E.CODPEDIDO = :C AND C.CODEMPRESA = :E")];
    // The customer is bound apart, as the shared order key covers only company, type and number.
    q.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    consultaFatura::vincula(q, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    q.Open();
    const auto texto = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsString(); };
    std::vector<TOSPedido> os;
    for (; !q.Eof(); q.Next())
        os.push_back({texto("CODEMPRESA"), texto("TIPOPEDIDO"), texto("CODPEDIDO"), texto("IDOS_OSCABECALHO")});
    q.Close();
    return os;
}

// Reads the lines of a written invoice with the header figures and the customer's person type that
// go with them. It finds only what was inserted before the call, and an invoice with no lines
// gives an empty list.
std::vector<TConsultasFaturamentoNfVarPed::TItemIcmsNota> TConsultasFaturamentoNfVarPed::ItensIcmsNota(
    const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    // The header's discount, expenses and freight are repeated on every line: with a freight of
    // 30.00 and three lines, each carries 30.00. They belong to the whole invoice and must not be
    // added up over the list.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, QStringLiteral("SELECT COALESCE(I.BASEICM, 0) AS BI, COALESCE(I.ALIQICM, 0) AS AI, "
                              "COALESCE(I.ALIQIPI, 0) AS AP, COALESCE(I.QUANTIDADE, 0) AS Q, "
                              "COALESCE(I.PRECOUNIT, 0) AS P, COALESCE(I.DESCONTOVLR, 0) AS DV, "
                              "COALESCE(I.DESCRATEADO, 0) AS DR, COALESCE(C.DESCONTOPERC, 0) AS DP, "
                              "COALESCE(C.OUTRASDESPESAS, 0) AS OD, COALESCE(C.FRETE, 0) AS FR, "
                              "CL.PESSOA_FJ, I.ID_ITEM, I.QUANTIDADE * I.PRECOUNIT AS V, "
                              "COALESCE(I.TOTALRATEADO, 0) AS TR, PR.TIPOPROD FROM NFSAIDC C JOIN NFSAIDI I "
                              "ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE "
                              "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE LEFT JOIN PRODUTO PR ON "
                              "PR.CODPROD = I.CODPROD WHERE C.CODEMPRESA = :E AND C.NUMNF = :N AND C.SERIE = "
                              ":S ORDER BY I.ID_ITEM"),
        chaveNota(CodEmpresa, NumNf, Serie));
    std::vector<TItemIcmsNota> itens;
    for (const TLinhaLida l : linhas) {
        const auto v = [&l](const char* Nome) { return l.Real(Nome); };
        TItemIcmsNota i;
        i.BaseIcm = v("BI");
        i.AliqIcm = v("AI");
        i.AliqIpi = v("AP");
        i.Quantidade = v("Q");
        i.PrecoUnit = v("P");
        i.DescontoVlr = v("DV");
        i.DescRateado = v("DR");
        i.DescontoPerc = v("DP");
        i.OutrasDespesas = v("OD");
        i.Frete = v("FR");
        i.PessoaFJ = l.Texto("PESSOA_FJ");
        i.IdItem = l.Inteiro("ID_ITEM");
        // The product is computed before any COALESCE, so a null quantity or price makes V null,
        // although Q and P themselves come as 0.
        i.Valor = v("V");
        i.TotalRateado = v("TR");
        i.TipoProd = l.Texto("TIPOPROD");
        itens.push_back(std::move(i));
    }
    return itens;
}

// A narrower read than ItensIcmsNota, of the lines and their product type only, with no header or
// customer. Both go by item id, so the two lists of one invoice run in the same order.
std::vector<TConsultasFaturamentoNfVarPed::TItemRateioNota> TConsultasFaturamentoNfVarPed::ItensRateioNota(
    const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_, QStringLiteral("SELECT NFSAIDI.ID_ITEM, NFSAIDI.QUANTIDADE * NFSAIDI.PRECOUNIT AS V, "
                              "COALESCE(NFSAIDI.TOTALRATEADO, 0) AS TR, COALESCE(NFSAIDI.ALIQICM, 0) "
                              "AS AI, COALESCE(NFSAIDI.BASEICM, 0) AS BI, COALESCE(NFSAIDI.ALIQIPI, 0) "
                              "AS AP, PRODUTO.TIPOPROD FROM NFSAIDI LEFT JOIN PRODUTO ON "
                              "PRODUTO.CODPROD = NFSAIDI.CODPROD WHERE NFSAIDI.CODEMPRESA = :E AND "
                              "NFSAIDI.NUMNF = :N AND NFSAIDI.SERIE = :S ORDER BY NFSAIDI.ID_ITEM"),
        chaveNota(CodEmpresa, NumNf, Serie));
    std::vector<TItemRateioNota> itens;
    // The values fill the structure by position, and not in the order of the SELECT: the product
    // type is selected last but goes second. The five figures at the end are all read as reals, so
    // two of them swapped would still compile.
    for (const TLinhaLida l : linhas)
        itens.push_back({l.Inteiro("ID_ITEM"), l.Texto("TIPOPROD"), l.Real("V"), l.Real("TR"), l.Real("AI"),
                         l.Real("BI"), l.Real("AP")});
    return itens;
}
