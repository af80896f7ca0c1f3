// The reads of the several-orders billing that join several tables.

#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

namespace nfvarped_consultas {

using db::TLinhaLida;

// An order's key on a statement kept prepared: :E, :T and :C.
void vinculaPedido(TSQLQuery& Q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The same key list also feeds the db:: helpers below, so a statement that takes it has to
    // name its markers exactly E, T and C.
    consultaFatura::vincula(Q, consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
}

}  // namespace nfvarped_consultas

using namespace nfvarped_consultas;

// The connection is borrowed, not owned: it must outlive this object, because both the one-off
// queries and the statements kept in preparadas_ run on it.
TConsultasNfVarPed::TConsultasNfVarPed(TSQLConnection* Conexao) : conexao_(Conexao), preparadas_(Conexao) {}

TConsultasNfVarPed::~TConsultasNfVarPed() = default;

// Reads the tax data of the order's items in ID_ITEM order. The LEFT JOIN keeps an item whose
// product is no longer registered, with no product type or description. An item counts when
// CANCELADO is null, 'N' or blank. The values fill TItemFiscal by position, so the list below must
// follow the order of its fields.
std::vector<TConsultasNfVarPed::TItemFiscal> TConsultasNfVarPed::ItensFiscaisPedido(const QString& CodEmpresa,
                                                                                    const QString& TipoPedido,
                                                                                    const QString& CodPedido)
{
    std::vector<TItemFiscal> itens;
    for (const TLinhaLida l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT I.CODPROD, I.CFOP, I.CODTRIBUT, I.ALIQISS, I.CODCIDADESERVPREST, I.TIPOPEDIDO, "
                            "P.TIPOPROD, P.DESCRICAO FROM PEDIDOI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                            "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :C AND "
                            "COALESCE(I.CANCELADO, 'N') IN ('N', '') ORDER BY I.ID_ITEM"),
             consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido)))
        itens.push_back({l.Texto("CODPROD"), l.Texto("CFOP"), l.Texto("CODTRIBUT"), l.Real("ALIQISS"),
                         l.Texto("CODCIDADESERVPREST"), l.Texto("TIPOPEDIDO"), l.Texto("TIPOPROD"),
                         l.Texto("DESCRICAO")});
    return itens;
}

// Returns the RETEMPISCONFIS and RETEMISS flags of the order's customer, in that order. The
// customer is taken from the order header, not from the items.
std::optional<std::pair<QString, QString>> TConsultasNfVarPed::RetencoesClientePedido(const QString& CodEmpresa,
                                                                                      const QString& TipoPedido,
                                                                                      const QString& CodPedido)
{
    const TLinhaLida cliente = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT C.RETEMPISCONFIS, C.RETEMISS FROM PEDIDOC P JOIN CLIENTE C ON "
                       "C.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :C"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
    // No row means that the order or its customer does not exist, which the caller can tell apart
    // from a customer whose two flags are blank.
    if (cliente.Vazia())
        return std::nullopt;
    return std::make_pair(cliente.Texto("RETEMPISCONFIS"), cliente.Texto("RETEMISS"));
}

// The join to CFOP adds no column; it drops the codes linked to the tax code that have no row in
// CFOP. The list has no defined order.
QStringList TConsultasNfVarPed::CfopsDoCodigoTributario(const QString& CodTribut)
{
    return consultaFatura::textos(db::ValoresColuna(conexao_,
                                    QStringLiteral("SELECT CST_CFOP.CFOP FROM CST_CFOP JOIN CFOP ON CST_CFOP.CFOP = "
                                                   "CFOP.CFOP WHERE CST_CFOP.CODTRIBUT = :CT"),
                                    {{QStringLiteral("CT"), CodTribut}}));
}

// Reads the product code and description of the items not cancelled, in SEQUENCIA order with
// ID_ITEM breaking ties. The order type is fixed at '56' in the text, so two values are bound
// instead of the usual three-part key. The inner join leaves out an item whose product is not
// registered.
std::vector<std::pair<QString, QString>> TConsultasNfVarPed::ItensCupom(const QString& CodEmpresa,
                                                                        const QString& CodPedido)
{
    std::vector<std::pair<QString, QString>> itens;
    for (const TLinhaLida l :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT PEDIDOI.CODPROD, PRODUTO.DESCRICAO FROM PEDIDOI JOIN PRODUTO ON "
                                        "PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODEMPRESA = :E AND "
                                        "PEDIDOI.TIPOPEDIDO = '56' AND PEDIDOI.CODPEDIDO = :C AND "
                                        "COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' ORDER BY PEDIDOI.SEQUENCIA, "
                                        "PEDIDOI.ID_ITEM"),
                         {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodPedido}}))
        itens.emplace_back(l.Texto("CODPROD"), l.Texto("DESCRICAO"));
    return itens;
}

// Returns one entry per item not cancelled, including those without substitution tax, so the
// caller must look at the values. Products are not grouped: a product on two lines comes twice,
// each with its own tax and base.
std::vector<TConsultasNfVarPed::TItemST> TConsultasNfVarPed::ItensSTPedido(const QString& CodEmpresa,
                                                                           const QString& TipoPedido,
                                                                           const QString& CodPedido)
{
    std::vector<TItemST> itens;
    for (const TLinhaLida l :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT PEDIDOI.CODPROD, PEDIDOI.VLRICMSST, PEDIDOI.VLRBASEICMSST, "
                                        "PRODUTO.TIPOPROD FROM PEDIDOI LEFT JOIN PRODUTO ON PRODUTO.CODPROD = "
                                        "PEDIDOI.CODPROD WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND "
                                        "PEDIDOI.CODPEDIDO = :C AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'"),
                         consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido)))
        itens.push_back(
            {l.Texto("CODPROD"), l.Real("VLRICMSST"), l.Real("VLRBASEICMSST"), l.Texto("TIPOPROD")});
    return itens;
}

// Counts the items not cancelled, and among them those that are not services. Three items of which
// one has TIPOPROD 'S' give (3, 2), so a second number of 0 with a first above 0 means an order of
// services alone. An item without a product row falls into the ELSE and counts as goods.
std::pair<int, int> TConsultasNfVarPed::ItensEProdutosPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido)
{
    // The statement text is the key of preparadas_, so it has to stay constant: the order's values
    // go in as parameters, never into the text, or each order would add a statement of its own.
    TSQLQuery& q = preparadas_[QStringLiteral(
        "SELECT COUNT(*) AS ITENS, SUM(CASE WHEN PRODUTO.TIPOPROD = 'S' THEN 0 ELSE 1 END) AS "
        "PRODUTOS FROM PEDIDOI LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE "
        "PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND PEDIDOI.CODPEDIDO = :C AND "
        "COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'")];
    vinculaPedido(q, CodEmpresa, TipoPedido, CodPedido);
    q.Open();
    const std::pair<int, int> contagem(q.FieldByName(QStringLiteral("ITENS")).AsInteger(),
                                       q.FieldByName(QStringLiteral("PRODUTOS")).AsInteger());
    // The query outlives the call and is shared by the next one, so it is closed after the values
    // are copied out and before the next key is bound.
    q.Close();
    return contagem;
}

// Reads the items as a listing shows them, in SEQUENCIA and then ID_ITEM order. DESCAVULSA is the
// text PRDNCAD holds for the product in this order; the link is by product and not by item, so two
// lines of the same product get the same text. Both LEFT JOINs keep the item when the product or
// that text is missing.
std::vector<TConsultasNfVarPed::TItemVisualizado> TConsultasNfVarPed::ItensVisualizadosPedido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery& itens = preparadas_[QStringLiteral(
        "SELECT I.CODPROD, I.QUANTIDADE, P.REFERENCIA, P.DESCRICAO, P.DESCRICAO2, P.DESCRICAO3, P.CONTROLESERIE, "
        "N.LINHA1 AS DESCAVULSA FROM PEDIDOI I LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "LEFT JOIN PRDNCAD N ON N.CODEMPRESA = I.CODEMPRESA AND N.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND N.CODPEDIDO = I.CODPEDIDO AND N.CODPROD = I.CODPROD "
        "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :C "
        "AND COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.SEQUENCIA, I.ID_ITEM")];
    vinculaPedido(itens, CodEmpresa, TipoPedido, CodPedido);
    itens.Open();
    // Reads from the row the cursor is on at the moment of the call, so it is valid only inside
    // the loop, before Next.
    const auto campo = [&itens](const char* Nome) { return itens.FieldByName(QLatin1String(Nome)).AsString(); };
    std::vector<TItemVisualizado> lidos;
    for (; !itens.Eof(); itens.Next())
        lidos.push_back({campo("CODPROD"), itens.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                         campo("REFERENCIA"), campo("DESCRICAO"), campo("DESCRICAO2"), campo("DESCRICAO3"),
                         campo("CONTROLESERIE"), campo("DESCAVULSA")});
    itens.Close();
    return lidos;
}

// Finds the order of type '55' whose note holds the given text; CONTAINING matches anywhere in the
// note and ignores case. There is no branch condition, so orders of all branches take part. The
// LEFT JOINs let an order without an invoice be found too, with no invoice number. When several
// match, the ORDER BY decides which one is returned, looking at the invoice's CANCELADO first.
std::optional<std::pair<QString, QString>> TConsultasNfVarPed::PrimeiroPedidoDAV(const QString& TextoDAV)
{
    const TLinhaLida pedido = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT C.CODPEDIDO, S.NUMNF FROM PEDIDOC C "
                       "LEFT JOIN NFEPEDI N ON N.CODEMPRESA = C.CODEMPRESA AND N.CODPEDIDO = C.CODPEDIDO "
                       "AND N.TIPOPEDIDO = C.TIPOPEDIDO "
                       "LEFT JOIN NFSAIDC S ON S.CODEMPRESA = N.CODEMPRESA AND S.NUMNF = N.NUMNF AND S.SERIE = N.SERIE "
                       "WHERE C.TIPOPEDIDO = '55' AND C.OBSERVACAO CONTAINING :PDAV "
                       "ORDER BY S.CANCELADO, S.SERIE, S.NUMNF, C.CODPEDIDO"),
        {{QStringLiteral("PDAV"), TextoDAV}});
    if (pedido.Vazia())
        return std::nullopt;
    return std::make_pair(pedido.Texto("CODPEDIDO"), pedido.Texto("NUMNF"));
}

// Returns the item's prorated total and the sum of the same column over all goods of the order, so
// the caller can work out the item's share: 30 and 120 mean a quarter. Services and cancelled
// items are left out of both figures; a service asked for here gives no result.
std::optional<std::pair<double, double>> TConsultasNfVarPed::TotalRateadoItem(const QString& CodEmpresa,
                                                                              const QString& TipoPedido,
                                                                              const QString& CodPedido,
                                                                              const QString& CodProd,
                                                                              const QString& CodGrade)
{
    // P and G are added to the order's key. CODGRADE is compared by equality, so an item whose
    // grade is NULL is not found, whatever CodGrade holds. If the product and grade occur on
    // several lines, only the first row read is returned.
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    valores << qMakePair(QStringLiteral("P"), QVariant(CodProd)) << qMakePair(QStringLiteral("G"), QVariant(CodGrade));
    const TLinhaLida item = db::PrimeiraLinha(
        conexao_, QStringLiteral(
        "SELECT I.TOTALRATEADO, (SELECT SUM(I2.TOTALRATEADO) FROM PEDIDOI I2 JOIN PRODUTO P2 ON P2.CODPROD = "
        "I2.CODPROD WHERE I2.CODEMPRESA = I.CODEMPRESA AND I2.TIPOPEDIDO = I.TIPOPEDIDO AND I2.CODPEDIDO = "
        "I.CODPEDIDO AND COALESCE(P2.TIPOPROD, '') <> 'S' AND COALESCE(I2.CANCELADO, 'N') = 'N') AS TOTAL FROM PEDIDOI "
        "I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :C "
        "AND I.CODPROD = :P AND I.CODGRADE = :G AND COALESCE(P.TIPOPROD, '') <> 'S' AND COALESCE(I.CANCELADO, 'N') = "
        "'N'"),
        valores);
    if (item.Vazia())
        return std::nullopt;
    return std::make_pair(item.Real("TOTALRATEADO"), item.Real("TOTAL"));
}

namespace nfvarped_consultas {

// The goods of the orders that take part in the substitution tax on cost:
// products with ST, items not cancelled, orders not voided.
const QString kItensSTCusto = QStringLiteral(
    " FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO "
    "AND I.CODPEDIDO = C.CODPEDIDO JOIN PRODUTO P ON P.CODPROD = I.CODPROD ");

// "(C.CODEMPRESA = :E0 AND C.TIPOPEDIDO = :T0 AND C.CODPEDIDO = :C0) OR
// ..." for the orders of C.
QString condicoesPedidos(const std::vector<TPedidoConsultaNfVarPed>& Pedidos)
{
    QStringList partes;
    // The number is the count of parts before this one is added, so it runs 0, 1, 2 like the loop
    // in vinculaPedidos. QString::arg replaces every %1 at once, which gives one order the same
    // number in its three markers: the second order gets :E1, :T1 and :C1.
    for (size_t i = 0; i < Pedidos.size(); ++i)
        partes << QStringLiteral("(C.CODEMPRESA = :E%1 AND C.TIPOPEDIDO = :T%1 AND C.CODPEDIDO = :C%1)")
                      .arg(partes.size());
    return partes.join(QStringLiteral(" OR "));
}

// Those orders, with the conditions on the goods.
QString filtroSTCusto(const std::vector<TPedidoConsultaNfVarPed>& Pedidos)
{
    // The text starts with AND, so the statement must already have a WHERE; that is why the
    // callers end theirs with "WHERE 1 = 1". The parentheses keep the ORs between orders from
    // escaping the goods conditions. Pedidos must hold at least one order, since an empty pair of
    // parentheses is not valid SQL.
    return QStringLiteral(" AND (") + condicoesPedidos(Pedidos) +
           QStringLiteral(") AND P.SUBSTRIB = 'S' AND COALESCE(I.CANCELADO, 'N') = 'N' "
                          "AND COALESCE(C.FATURADO, 'N') <> 'X'");
}

// The keys of the orders of condicoesPedidos.
void vinculaPedidos(const std::vector<TPedidoConsultaNfVarPed>& Pedidos, TSQLQuery& Q)
{
    // Walks the list in the same order as condicoesPedidos and numbers from 0 as well; the same
    // unchanged vector must be given to both, or keys would land on the wrong markers.
    int n = 0;
    for (const TPedidoConsultaNfVarPed& p : Pedidos) {
        Q.ParamByName(QStringLiteral("E%1").arg(n)).SetAsString(p.CodEmpresa);
        Q.ParamByName(QStringLiteral("T%1").arg(n)).SetAsString(p.TipoPedido);
        Q.ParamByName(QStringLiteral("C%1").arg(n)).SetAsString(p.CodPedido);
        ++n;
    }
}

}  // namespace nfvarped_consultas

using namespace nfvarped_consultas;

// Computes the substitution tax base and the credit from the registered cost price, summed over
// the goods of all the orders. For 10 units at cost 5.00 with 10% IPI and a 40% margin, the base
// is 10 * 5 * 1.10 * 1.40 = 77.00. With no supplier rate, the credit on the same goods is 10 * 5 *
// 0.18 = 9.00.
std::optional<std::pair<double, double>> TConsultasNfVarPed::STCustoPreco(
    const std::vector<TPedidoConsultaNfVarPed>& Pedidos)
{
    TSQLQuery q(conexao_);
    // NULLIF turns a zero ICMS rate into NULL so that COALESCE replaces it with 18, just as for a
    // missing one. The supplier and its state are LEFT JOINs so a product without a main supplier
    // still counts, at that rate. COMPPROD is an inner join by branch and grade: an item without a
    // cost row there adds nothing to either sum.
    q.SQL() << QStringLiteral(
                   "SELECT SUM(I.QUANTIDADE * CP.PRECOCUSTO * (1 + COALESCE(I.ALIQIPI, 0) / 100) * "
                   "(1 + COALESCE(P.LUCROSUBSTRIB, 0) / 100)) AS BASE, "
                   "SUM(I.QUANTIDADE * CP.PRECOCUSTO * COALESCE(NULLIF(E.ALIQICM, 0), 18) / 100) AS CREDITO")
            << kItensSTCusto
            << QStringLiteral(
                   "JOIN FILIAIS FI ON FI.CODEMPRESA = C.CODEMPRESA "
                   "JOIN COMPPROD CP ON CP.CODPROD = I.CODPROD AND CP.CODEMPRESA = I.CODEMPRESA "
                   "AND CP.CODGRADE = I.CODGRADE "
                   "LEFT JOIN FORNECE F ON F.CODFORNEC = P.PRINCIPALFORNEC "
                   "LEFT JOIN ESTADOS E ON E.ESTADO = F.ESTADO WHERE 1 = 1")
            << filtroSTCusto(Pedidos);
    vinculaPedidos(Pedidos, q);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("BASE")).AsFloat(),
                          q.FieldByName(QStringLiteral("CREDITO")).AsFloat());
}

// Gathers the figures for the tax based on the last purchase, without computing it: one entry per
// product, with the quantity of all orders added up. A product with 3 units in one order and 2 in
// another gives a single entry of 5. TemEntrada tells which group of price fields was filled.
std::vector<TConsultasNfVarPed::TItemSTCusto> TConsultasNfVarPed::STCustoUltimaEntrada(
    const std::vector<TPedidoConsultaNfVarPed>& Pedidos)
{
    TSQLQuery q(conexao_);
    // The product columns in the GROUP BY depend on CODPROD alone, so they do not split a product
    // into more rows; they are there because SQL demands it of selected columns. COMPPROD supplies
    // no column and acts as a filter on branch and grade.
    q.SQL() << QStringLiteral(
                   "SELECT I.CODPROD, SUM(I.QUANTIDADE) AS QUANTIDADE, P.PR_ULT_ENT1, P.CAMPOLIVRE3, "
                   "P.CAMPOLIVRE2, P.LUCROSUBSTRIB")
            << kItensSTCusto
            << QStringLiteral("JOIN COMPPROD CP ON CP.CODPROD = I.CODPROD AND CP.CODEMPRESA = I.CODEMPRESA "
                              "AND CP.CODGRADE = I.CODGRADE WHERE 1 = 1")
            << filtroSTCusto(Pedidos)
            << QStringLiteral(" GROUP BY I.CODPROD, P.PR_ULT_ENT1, P.CAMPOLIVRE3, P.CAMPOLIVRE2, P.LUCROSUBSTRIB");
    vinculaPedidos(Pedidos, q);
    q.Open();
    TSQLQuery entrada(conexao_);
    // Looks up the latest purchase of a product, with the lower invoice number first among those
    // of the same date. It has no branch condition, so a purchase by another branch may be the one
    // found. One query object serves the whole loop, and just its parameter changes.
    entrada.SQL() << QStringLiteral(
        "SELECT FIRST 1 NI.PRECONF, NI.ALIQIPI, NI.ALIQICM FROM NFENTRI NI JOIN NFENTRC NC ON "
        "NC.CODEMPRESA = NI.CODEMPRESA AND NC.NUMERONF = NI.NUMERONF AND NC.CODFORNEC = NI.CODFORNEC "
        "WHERE NI.CODPROD = :PCODPROD ORDER BY NC.DT_ENTRADA DESC, NC.NUMERONF");
    std::vector<TItemSTCusto> itens;
    for (; !q.Eof(); q.Next()) {
        TItemSTCusto i;
        i.Quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        i.LucroSubstTrib = q.FieldByName(QStringLiteral("LUCROSUBSTRIB")).AsFloat();
        entrada.ParamByName(QStringLiteral("PCODPROD")).SetAsString(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        entrada.Open();
        // With a purchase on file, its price and rates are used and the product's own fields stay
        // at their defaults. Without one, the price and the two free fields of the product are
        // handed over instead, so the caller must check TemEntrada before reading either group.
        if (!entrada.Eof()) {
            i.TemEntrada = true;
            i.PrecoEntrada = entrada.FieldByName(QStringLiteral("PRECONF")).AsFloat();
            i.AliqIpiEntrada = entrada.FieldByName(QStringLiteral("ALIQIPI")).AsFloat();
            i.AliqIcmEntrada = entrada.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
        } else {
            i.PrecoUltimaEntrada = q.FieldByName(QStringLiteral("PR_ULT_ENT1")).AsFloat();
            i.CampoLivre3 = q.FieldByName(QStringLiteral("CAMPOLIVRE3")).AsString();
            i.CampoLivre2 = q.FieldByName(QStringLiteral("CAMPOLIVRE2")).AsString();
        }
        // Closed on each turn, whichever branch was taken, so that the next product can be bound
        // and the query opened again.
        entrada.Close();
        itens.push_back(std::move(i));
    }
    return itens;
}

// Lists the products of the orders whose tax class has PISCONFRETIDO equal to '0' once trimmed. A
// class with that field null is not listed, nor is a product without a class, because of the inner
// join. The GROUP BY gives each product once, however many orders hold it.
QStringList TConsultasNfVarPed::ProdutosSemRetencaoPisCofins(const QString& CodEmpresa,
                                                             const std::vector<TPedidoConsultaNfVarPed>& Pedidos)
{
    QStringList pedidos;
    TSQLQuery q(conexao_);
    // The branch is left out of each condition because one :CODEMPRESA covers the whole list: the
    // CodEmpresa inside each entry of Pedidos is ignored, so all orders must be of the branch
    // given. The list must not be empty.
    for (size_t i = 0; i < Pedidos.size(); ++i)
        pedidos << QStringLiteral("(I.TIPOPEDIDO = :T%1 AND I.CODPEDIDO = :C%1)").arg(pedidos.size());
    q.SQL() << QStringLiteral(
                   "SELECT I.CODPROD FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                   "JOIN CLASFISC C ON C.CODCLASFIS = P.CODCLASFIS WHERE I.CODEMPRESA = :CODEMPRESA AND (")
            << pedidos.join(QStringLiteral(" OR "))
            << QStringLiteral(") AND C.PISCONFRETIDO IS NOT NULL AND TRIM(C.PISCONFRETIDO) = '0' "
                              "AND COALESCE(I.CANCELADO, 'N') = 'N' GROUP BY I.CODPROD ORDER BY I.CODPROD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    // The counter has to repeat the numbering used when the conditions were built above: the first
    // order takes :T0 and :C0.
    int n = 0;
    for (const TPedidoConsultaNfVarPed& p : Pedidos) {
        q.ParamByName(QStringLiteral("T%1").arg(n)).SetAsString(p.TipoPedido);
        q.ParamByName(QStringLiteral("C%1").arg(n)).SetAsString(p.CodPedido);
        ++n;
    }
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName(QStringLiteral("CODPROD")).AsString();
    return codigos;
}

// Returns the quantity, weight and output unit of each component, in no defined order. An empty
// list means that no registered product is tied to the code as a component, as for a product that
// is not a kit. Weights and units are returned as stored; no conversion or multiplication happens
// here.
std::vector<TConsultasNfVarPed::TComponenteKit> TConsultasNfVarPed::ComponentesKit(const QString& CodKit)
{
    std::vector<TComponenteKit> componentes;
    for (const TLinhaLida l :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT K.QUANTIDADE, P.PESO, P.UNIDADESAIDA FROM KITPADRAO K JOIN PRODUTO P "
                                        "ON P.CODPROD = K.CODPROD WHERE K.CODKIT = :K"),
                         {{QStringLiteral("K"), CodKit}}))
        componentes.push_back({l.Real("QUANTIDADE"), l.Real("PESO"), l.Texto("UNIDADESAIDA")});
    return componentes;
}

// Reads the text typed for the product in this order together with its registered description. The
// main table is PRODUTO, so a result comes back whenever the product exists, even when the order
// has no PRDNCAD row; the first value is then just missing. No result means an unknown product
// code.
std::optional<std::pair<QString, QString>> TConsultasNfVarPed::LinhaEDescricaoItem(const QString& CodEmpresa,
                                                                                   const QString& TipoPedido,
                                                                                   const QString& CodPedido,
                                                                                   const QString& CodProd)
{
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    valores << qMakePair(QStringLiteral("P"), QVariant(CodProd));
    const TLinhaLida atual = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT (SELECT FIRST 1 LINHA1 FROM PRDNCAD WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                       "AND CODPEDIDO = :C AND CODPROD = :P) AS LINHA1, DESCRICAO FROM PRODUTO WHERE "
                       "CODPROD = :P"),
        valores);
    if (atual.Vazia())
        return std::nullopt;
    return std::make_pair(atual.Texto("LINHA1"), atual.Texto("DESCRICAO"));
}

// Returns the customer's registration and the separate NF-e address of COMPCLIE as a map from
// column name to text. A customer without a COMPCLIE row is still returned. CLIENTEAVULSO is a
// constant 'N' that marks the data as coming from a registered customer.
std::optional<QHash<QString, QString>> TConsultasNfVarPed::DestinatarioCliente(const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT C.NOME, C.ENDERECO, C.BAIRRO, C.CODCIDADE, C.ESTADO, C.FONE, C.CEP, C.PESSOA_FJ, C.CGCCPF, "
        "C.INSCEST, C.CODPAIS, C.EMAIL, C.INSCMUNICIPAL, X.ENDERECONFE, X.NUMERONFE, X.COMPLEMENTONFE, "
        "COALESCE(X.BAIRRONFE, '') AS BAIRRONFE, COALESCE(X.ESTADONFE, '') AS ESTADONFE, "
        "COALESCE(X.CODCIDADENFE, '') AS CODCIDADENFE, COALESCE(X.CEPNFE, '') AS CEPNFE, 'N' AS CLIENTEAVULSO "
        "FROM CLIENTE C LEFT JOIN COMPCLIE X ON X.CODCLIENTE = C.CODCLIENTE WHERE C.CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    // The keys are the names the SELECT gives its columns, so renaming a column or alias there
    // changes what callers have to look up.
    QHash<QString, QString> colunas;
    for (int i = 0; i < q.FieldCount(); ++i)
        colunas.insert(q.Fields(i).FieldName(), q.Fields(i).AsString());
    return colunas;
}

// Opens the branch row on the caller's query and leaves it open for reading. The text is appended
// to the query's SQL, so the query must arrive with no text in it; this holds for the three Abre
// methods. The city columns carry aliases that keep them apart from those brought by F.*.
void TConsultasNfVarPed::AbreFilialRPS(TSQLQuery& Query, const QString& CodEmpresa)
{
    Query.SQL() << QStringLiteral(
        "SELECT F.*, C.CODMUNICIPIO AS MUNICIPIOFILIAL, C.CODSIAFI AS SIAFIFILIAL, C.CIDADE AS CIDADEFILIAL "
        "FROM FILIAIS F LEFT JOIN CIDADES C ON C.CODCIDADE = F.CODCIDADE WHERE F.CODEMPRESA = :PCODEMPRESA");
    Query.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Query.Open();
}

// Opens the customer with its NF-e address and city. TEMCOMPCLIE repeats the key of COMPCLIE under
// another name: it is NULL when that row does not exist, which lets the caller tell a missing
// address record from one with blank fields.
void TConsultasNfVarPed::AbreClienteRPS(TSQLQuery& Query, const QString& CodCliente)
{
    Query.SQL() << QStringLiteral(
        "SELECT L.*, X.ENDERECONFE, X.NUMERONFE, X.COMPLEMENTONFE, X.CODCLIENTE AS TEMCOMPCLIE, "
        "C.CODMUNICIPIO AS MUNICIPIOCLIENTE, C.CODSIAFI AS SIAFICLIENTE, C.CIDADE AS CIDADECLIENTE FROM CLIENTE L "
        "LEFT JOIN COMPCLIE X ON X.CODCLIENTE = L.CODCLIENTE LEFT JOIN CIDADES C ON C.CODCIDADE = L.CODCIDADE "
        "WHERE L.CODCLIENTE = :PCODCLIENTE");
    Query.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    Query.Open();
}

// Opens one row per item of the service invoice, in ID_ITEM order. The C columns are totals of the
// whole invoice repeated on every row: with three items TOTALNF comes three times, so it must be
// read once and not added up. An invoice without items gives no rows, and so no totals.
void TConsultasNfVarPed::AbreItensRPS(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie)
{
    // CODCNAE and CODCFPS are taken from the order item behind the invoice item, and DESCLIVRE
    // from PRDNCAD. They are subselects with FIRST 1 and not joins because the product may occur
    // more than once in the order, and a join would then repeat the invoice item.
    Query.SQL() << QStringLiteral(
        "SELECT C.TOTALNF, C.IRRF, C.VALORISSRETIDO, C.VLRRETPISCOFINS, C.TOTALISS, C.VALORCREDITOISS, C.BASEISS, "
        "C.INSSRETIDO, I.CODPROD, I.ALIQISS, I.QUANTIDADE, I.TOTALRATEADO, I.PRECOUNIT, I.TOTDESCITEM, "
        "I.UNIDADESAIDA, P.DESCRICAO, "
        "(SELECT FIRST 1 D.DESCLIVRE FROM PRDNCAD D WHERE D.CODEMPRESA = I.CODEMPRESA AND D.TIPOPEDIDO = "
        "I.TIPOPEDIDO AND D.CODPEDIDO = I.CODPEDIDO AND D.CODPROD = I.CODPROD) AS DESCLIVRE, "
        "(SELECT FIRST 1 O.CODCNAE FROM PEDIDOI O WHERE O.CODEMPRESA = I.CODEMPRESA AND O.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND O.CODPEDIDO = I.CODPEDIDO AND O.CODPROD = I.CODPROD AND COALESCE(O.CANCELADO, 'N') IN ('N', '')) "
        "AS CODCNAE, "
        "(SELECT FIRST 1 O.CODCFPS FROM PEDIDOI O WHERE O.CODEMPRESA = I.CODEMPRESA AND O.TIPOPEDIDO = I.TIPOPEDIDO "
        "AND O.CODPEDIDO = I.CODPEDIDO AND O.CODPROD = I.CODPROD AND COALESCE(O.CANCELADO, 'N') IN ('N', '')) "
        "AS CODCFPS "
        "FROM NFSAIDC C JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF "
        "AND I.SERIE = C.SERIE LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE ORDER BY I.ID_ITEM");
    // This key uses the names PCODEMPRESA, PNUMNF and PSERIE, unlike the E, T and C of an order's
    // key.
    consultaFatura::vincula(Query, consultaFatura::chaveNotaP(CodEmpresa, NumNF, Serie));
    Query.Open();
}

// Reads the authorization protocol of an invoice that is not cancelled. TRIM and NULLIF turn a
// blank PROTOCOLO into NULL, so the contingency protocol takes its place: "   " with
// PROTOCOLOCONTING "123" gives "123".
std::optional<QString> TConsultasNfVarPed::ProtocoloNFeValida(const QString& CodEmpresa, const QString& NumNF,
                                                              const QString& Serie)
{
    const QVariant protocolo = db::PrimeiroValor(
        conexao_,
        QStringLiteral(
            "SELECT COALESCE(NULLIF(TRIM(N.PROTOCOLO), ''), N.PROTOCOLOCONTING) FROM COMPLNFE N JOIN NFSAIDC C ON "
            "C.CODEMPRESA = N.CODEMPRESA AND C.NUMNF = N.NUMNF "
            "AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :PCODEMPRESA AND N.NUMNF = :PNUMNF AND N.SERIE = :PSERIE "
            "AND COALESCE(C.CANCELADO, 'N') <> 'S'"),
        consultaFatura::chaveNotaP(CodEmpresa, NumNF, Serie));
    if (!protocolo.isValid())
        return std::nullopt;
    return db::comoTexto(protocolo);
}

// Finds the city lot of a service invoice that is not cancelled. The inner joins require the lot's
// COMPLNFSE row and the invoice itself, so a lot lacking either one gives no result.
std::optional<TConsultasNfVarPed::TLoteNFSeNota> TConsultasNfVarPed::LoteNFSeValido(const QString& CodEmpresa,
                                                                                   const QString& NumNF,
                                                                                   const QString& Serie)
{
    const TLinhaLida lote = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT L.NUMERONFSE, C.PROTOCOLO FROM LOTENFSE L JOIN COMPLNFSE C ON C.CODEMPRESA = "
                       "L.CODEMPRESA AND C.LOTE = L.LOTE JOIN NFSAIDC N ON N.CODEMPRESA = L.CODEMPRESA AND N.NUMNF = "
                       "L.NUMNF AND N.SERIE = L.SERIENF WHERE L.CODEMPRESA = :E AND L.NUMNF = :N AND L.SERIENF = :S "
                       "AND COALESCE(N.CANCELADO, 'N') <> 'S'"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}});
    if (lote.Vazia())
        return std::nullopt;
    // A result can still carry an empty number or protocol, so callers must test the texts and not
    // just the presence of the lot. The trimming makes a field of blanks count as empty in that
    // test.
    return TLoteNFSeNota{lote.Texto("NUMERONFSE").trimmed(), lote.Texto("PROTOCOLO").trimmed()};
}

// Reads the branch's tax numbers and its city's code. The LEFT JOIN returns the branch even if its
// city is not registered, with no city code.
std::optional<TConsultasNfVarPed::TDadosFilialNFSe> TConsultasNfVarPed::DadosFilialNFSe(const QString& CodEmpresa)
{
    const TLinhaLida filial = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT FILIAIS.CGC, FILIAIS.INSCMUNICIPAL, CIDADES.CODMUNICIPIO FROM FILIAIS LEFT JOIN "
                       "CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :E"),
        {{QStringLiteral("E"), CodEmpresa}});
    if (filial.Vazia())
        return std::nullopt;
    return TDadosFilialNFSe{filial.Texto("CGC"), filial.Texto("INSCMUNICIPAL"), filial.Texto("CODMUNICIPIO")};
}

int TConsultasNfVarPed::ItensServicoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, bool Todos, const QString& CodCliente)
{
    TSQLQuery& q = preparadas_[QStringLiteral(
        "SELECT COUNT(*) AS N FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND PEDIDOI.CODPEDIDO = :C "
        "AND PRODUTO.TIPOPROD = 'S' AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND "
        "(:TODOS = 'S' OR PEDIDOI.CODCLIENTE = :CL)")];
    vinculaPedido(q, CodEmpresa, TipoPedido, CodPedido);
    // Both values are bound on every call, even when CodCliente is not used, because the kept
    // statement could otherwise still carry those of the previous call.
    q.ParamByName(QStringLiteral("TODOS")).SetAsString(Todos ? QStringLiteral("S") : QStringLiteral("N"));
    q.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    q.Open();
    // COUNT without a GROUP BY returns exactly one row, so there is no need to test for the end;
    // an order without services reads 0.
    const int n = q.FieldByName(QStringLiteral("N")).AsInteger();
    q.Close();
    return n;
}

// Tells whether a product whose code starts with 'P' or 'S' is on more than one item line of the
// orders, be it in two orders or twice in one. With DoPedido, only products also present in that
// order are considered. If P01 is in orders 10 and 11, the answer is true, but asking for order
// 12, which lacks P01, gives false.
bool TConsultasNfVarPed::ProdutoAvulsoRepetido(const std::vector<TPedidoConsultaNfVarPed>& Pedidos,
                                               const std::optional<TPedidoConsultaNfVarPed>& DoPedido)
{
    TSQLQuery q(conexao_);
    // Only items of the order's own customer count, as the join also matches CODCLIENTE. The
    // optional part narrows which products are looked at; the repetitions are still counted over
    // all of Pedidos, so DoPedido has to be in that list if its lines are to count. Pedidos must
    // not be empty.
    q.SQL() << QStringLiteral("SELECT I.CODPROD FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND "
                              "I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO AND I.CODCLIENTE = "
                              "C.CODCLIENTE WHERE (I.CODPROD STARTING WITH 'P' OR I.CODPROD STARTING WITH 'S') AND "
                              "COALESCE(I.CANCELADO, 'N') = 'N' AND COALESCE(C.FATURADO, 'N') <> 'X' AND (")
            << condicoesPedidos(Pedidos) << QStringLiteral(")")
            << (DoPedido ? QStringLiteral(" AND I.CODPROD IN (SELECT CODPROD FROM PEDIDOI WHERE CODEMPRESA = :LE AND "
                                          "TIPOPEDIDO = :LT AND CODPEDIDO = :LC)")
                         : QString())
            << QStringLiteral(" GROUP BY I.CODPROD HAVING COUNT(*) > 1");
    // The :LE, :LT and :LC markers exist in the text only when DoPedido is given, so this test
    // must match the one that built the statement.
    if (DoPedido) {
        q.ParamByName(QStringLiteral("LE")).SetAsString(DoPedido->CodEmpresa);
        q.ParamByName(QStringLiteral("LT")).SetAsString(DoPedido->TipoPedido);
        q.ParamByName(QStringLiteral("LC")).SetAsString(DoPedido->CodPedido);
    }
    vinculaPedidos(Pedidos, q);
    q.Open();
    return !q.IsEmpty();
}

// The NCM is not on the product but on its tax class. The LEFT JOIN still returns the type of a
// product without a class, so an empty NCM is possible; no result means that the product does not
// exist.
std::optional<std::pair<QString, QString>> TConsultasNfVarPed::TipoENcmProduto(const QString& CodProd)
{
    const TLinhaLida produto = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.TIPOPROD, C.CODIGONCM FROM PRODUTO P LEFT JOIN CLASFISC C ON "
                       "C.CODCLASFIS = P.CODCLASFIS WHERE P.CODPROD = :CODPROD"),
        {{QStringLiteral("CODPROD"), CodProd}});
    if (produto.Vazia())
        return std::nullopt;
    return std::make_pair(produto.Texto("TIPOPROD"), produto.Texto("CODIGONCM"));
}

namespace nfvarped_consultas {

// Whether the order has an item not cancelled (of the customer when
// DoCliente) meeting the extra condition, over the join given.
bool haItemDoPedido(TSQLConnection* Conexao, const QString& Juncao, const QString& Condicao,
                    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, bool DoCliente,
                    const QString& CodCliente)
{
    // The customer's value is added under the same flag that adds its marker to the text, so
    // values and markers stay in step.
    db::ValoresSql valores = consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido);
    if (DoCliente)
        valores << qMakePair(QStringLiteral("CODCLIENTE"), QVariant(CodCliente));
    // Juncao and Condicao are pasted into the statement as they are, so they have to be fixed
    // texts and begin with a space; Condicao also needs its own AND. Values from outside belong in
    // parameters.
    return db::ExisteLinha(
        Conexao,
        QStringLiteral("SELECT FIRST 1 PEDIDOI.CODPROD FROM PEDIDOI") + Juncao +
            QStringLiteral(" WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND "
                           "PEDIDOI.CODPEDIDO = :C AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'") +
            (DoCliente ? QStringLiteral(" AND PEDIDOI.CODCLIENTE = :CODCLIENTE") : QString()) + Condicao,
        valores);
}

}  // namespace nfvarped_consultas

// An item counts when any of three sources has IPI: its own rate, the product's rate or the
// product's fixed value. An item at rate 0 whose product has VALORIPI 0.35 is therefore enough.
// CodCliente matters only when DoCliente is true.
bool TConsultasNfVarPed::PedidoTemItemIPI(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, bool DoCliente, const QString& CodCliente)
{
    return nfvarped_consultas::haItemDoPedido(
        conexao_, QStringLiteral(" LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD"),
        QStringLiteral(" AND (COALESCE(PEDIDOI.ALIQIPI, 0) > 0 OR COALESCE(PRODUTO.ALIQIPI, 0) > 0 "
                       "OR COALESCE(PRODUTO.VALORIPI, 0) > 0)"),
        CodEmpresa, TipoPedido, CodPedido, DoCliente, CodCliente);
}

// True as soon as one item has a null or zero ISS rate. There is no join to the product, so goods
// are tested too; ServicosSemISS is the read that looks at services alone.
bool TConsultasNfVarPed::PedidoTemItemSemISS(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, bool DoCliente, const QString& CodCliente)
{
    return nfvarped_consultas::haItemDoPedido(conexao_, QString(), QStringLiteral(" AND COALESCE(PEDIDOI.ALIQISS, 0) = 0"),
                                              CodEmpresa, TipoPedido, CodPedido, DoCliente, CodCliente);
}

// Lists the service items with no ISS rate above zero, so that they can be named one by one. A
// product on two such lines is listed twice, since nothing groups them.
QStringList TConsultasNfVarPed::ServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    return consultaFatura::textos(db::ValoresColuna(
        conexao_,
        QStringLiteral("SELECT PEDIDOI.CODPROD FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
                       "WHERE PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = :T AND "
                       "PEDIDOI.CODPEDIDO = :C AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND "
                       "PRODUTO.TIPOPROD = 'S' AND COALESCE(PEDIDOI.ALIQISS, 0) <= 0"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido)));
}

// Reads the exchange discount from the order header. The ENCEFAT join adds no value but demands
// that row for the order's customer: an order without it, or with FATURADO 'X', gives no row, and
// the conversion then receives no value.
double TConsultasNfVarPed::ValorTrocaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    return db::comoReal(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT COALESCE(P.DESCONTOTROCA, 0) AS TROCA FROM PEDIDOC P JOIN ENCEFAT E ON "
                       "E.CODEMPRESA = P.CODEMPRESA AND E.TIPOPEDIDO = P.TIPOPEDIDO AND E.CODPEDIDO = "
                       "P.CODPEDIDO AND E.CODCLIENTE = P.CODCLIENTE WHERE P.CODEMPRESA = :E AND "
                       "P.TIPOPEDIDO = :T AND P.CODPEDIDO = :C AND "
                       "COALESCE(P.FATURADO, 'N') <> 'X'"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido)));
}

// Finds the customer a coupon was closed for, by register and coupon number. A cancellation in
// either VENDPDV or ENCERRA rules the row out. With PorFilial the closing must also be of the
// branch; the condition is placed on ENCERRA, and VENDPDV is still searched by register and coupon
// alone.
std::optional<QString> TConsultasNfVarPed::ClienteDoCupom(bool PorFilial, const QString& CodEmpresa, const QString& Pdv,
                                                          const QString& Cupom)
{
    db::ValoresSql valores{{QStringLiteral("PDV"), Pdv}, {QStringLiteral("CUPOM"), Cupom}};
    // Bound only together with the marker that the same flag puts into the join below.
    if (PorFilial)
        valores << qMakePair(QStringLiteral("CODEMPRESA"), QVariant(CodEmpresa));
    const QVariant cliente = db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT FIRST 1 E.CODCLIENTE FROM VENDPDV V JOIN ENCERRA E ON E.PDV = V.PDV AND "
                       "E.CUPOM = V.CUPOM") +
            (PorFilial ? QStringLiteral(" AND E.CODEMPRESA = :CODEMPRESA") : QString()) +
            QStringLiteral(" WHERE V.PDV = :PDV AND V.CUPOM = :CUPOM AND COALESCE(V.CANCELADO, 'N') = 'N' AND "
                           "COALESCE(E.CANCELADO, 'N') = 'N'"),
        valores);
    if (!cliente.isValid())
        return std::nullopt;
    return db::comoTexto(cliente);
}

// True if any invoice linked to the order was cancelled, even when another invoice linked to it is
// still valid. Here CANCELADO must be exactly 'S'; a null does not count as cancelled.
bool TConsultasNfVarPed::PedidoEmNotaCancelada(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    return db::ExisteLinha(
        conexao_,
        QStringLiteral("SELECT FIRST 1 P.NUMNF FROM NFEPEDI P JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND "
                       "N.NUMNF = P.NUMNF AND N.SERIE = P.SERIE WHERE P.CODEMPRESA = :E AND "
                       "P.TIPOPEDIDO = :T AND P.CODPEDIDO = :C AND N.CANCELADO = 'S'"),
        consultaFatura::chavePedido(CodEmpresa, TipoPedido, CodPedido));
}

// Returns code and description pairs sorted by code, with the blanks around both removed. A code
// of the branch that is not in the CNAE table is left out by the inner join, and a branch with no
// codes gives an empty list.
QList<QPair<QString, QString>> TConsultasNfVarPed::CnaesDaFilial(const QString& CodEmpresa)
{
    QList<QPair<QString, QString>> cnaes;
    for (const TLinhaLida l :
         db::TodasLinhas(conexao_,
                         QStringLiteral("SELECT F.CODIGOCNAE, C.DESCRICAO FROM CNAEPORFILIAL F JOIN CNAE C ON "
                                        "C.CODIGOCNAE = F.CODIGOCNAE WHERE F.CODEMPRESA = :E ORDER BY F.CODIGOCNAE"),
                         {{QStringLiteral("E"), CodEmpresa}}))
        cnaes.append({l.Texto("CODIGOCNAE").trimmed(), l.Texto("DESCRICAO").trimmed()});
    return cnaes;
}
