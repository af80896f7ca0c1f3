/*
 * Reads returned orders, incoming invoices and manifest balances with parameterised SQL that spans
 * several tables. Most methods run on the stored connection and turn the row into a small struct
 * or number, answering nullopt when no row comes back, so that "not found" stays distinct from a
 * zero value. The exception fills and opens a query owned by the caller, who then walks the lines.
 * Nothing is kept between calls, so they can run in any order.
 */
#include "invoicing/entryform/specialdocs/consultas_devolucao_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include <QVariantHash>


std::optional<TConsultasDevolucaoDigEmNf::TPedidoDevolvido> TConsultasDevolucaoDigEmNf::PedidoDevolvido(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente)
{
    // An empty customer becomes "%", which lets LIKE match any non-null code; a filled one is
    // bound as it is and works as an equality while it holds no wildcard. The LEFT JOIN keeps an
    // order whose customer record is missing. COALESCE matters because a null FATURADO compared
    // with 'X' would be unknown and would drop the order.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT PC.CODCLIENTE, CL.NOME, PC.FATURADO, PC.CODVENDEDOR, PC.CODOPER FROM PEDIDOC PC LEFT "
                       "JOIN CLIENTE CL ON CL.CODCLIENTE = PC.CODCLIENTE WHERE PC.CODEMPRESA = :CODEMPRESA AND "
                       "PC.TIPOPEDIDO = :TIPOPEDIDO AND PC.CODPEDIDO = :CODPEDIDO AND PC.CODCLIENTE LIKE :CODCLIENTE "
                       "AND COALESCE(PC.FATURADO, 'N') <> 'X'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("CODCLIENTE"), CodCliente.isEmpty() ? QStringLiteral("%") : CodCliente}});
    if (l.isEmpty())
        return std::nullopt;
    const auto c = [&](const char* Coluna) { return db::TextoDaLinha(l, QLatin1String(Coluna)).trimmed(); };
    // The values fill the struct by position and are all strings, so the order must follow the
    // declaration of TPedidoDevolvido; a swapped pair would still compile.
    return TPedidoDevolvido{c("CODCLIENTE"), c("NOME"), c("FATURADO"), c("CODVENDEDOR"), c("CODOPER")};
}

// The invoice is reached through the supplier code on the customer's own record
// (CLIENTE.CODFORNEC), so a customer without that link finds nothing. Only the first matching row
// is read.
std::optional<double> TConsultasDevolucaoDigEmNf::DescontoForaNotaEntrada(const QString& CodEmpresa,
                                                                         const QString& CodCliente,
                                                                         const QString& NumeroNF)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT N.DESCBOLETA FROM NFENTRC N INNER JOIN CLIENTE C ON C.CODFORNEC = N.CODFORNEC "
                       "WHERE N.CODEMPRESA = :E AND C.CODCLIENTE = :C AND N.NUMERONF = :N"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodCliente}, {QStringLiteral("N"), NumeroNF}});
    if (l.isEmpty())
        return std::nullopt;
    return db::RealDaLinha(l, QStringLiteral("DESCBOLETA"));
}

// Runs on whatever connection Query already has, not on conexao_. The query is left open for the
// caller to read and close, and it may hold no lines or several, since a product can appear more
// than once in an order.
void TConsultasDevolucaoDigEmNf::AbreLinhasDoProdutoNaOrigem(TSQLQuery& Query, const QString& CodEmpresa,
                                                             const QString& TipoPedido, const QString& CodPedido,
                                                             const QString& CodProd)
{
    // Closing and clearing come first because the text below is appended: a reused query would
    // otherwise keep its old SQL in front of the new one.
    Query.Close();
    Query.SQL().clear();
    // Null flags count as 'N', so lines and orders that never had them filled are kept. The inner
    // join on PRODUTO leaves out a line whose product record is gone, and ordering by ID_ITEM
    // makes the sequence repeatable.
    Query.SQL() << QStringLiteral(
        "SELECT I.ID_ITEM, I.CODGRADE, I.UNIDADESAIDA, I.QUANTIDADE, I.PRECOUNIT, I.DESCONTOVLR, I.ALIQIPI, "
        "I.ALIQICM, I.ALIQISS, I.CODTRIBUT, I.CODCSOSN, I.CFOP, I.TOTALITEM, P.DESCRICAO, P.GRADE, P.CONTROLELOTE, "
        "P.CONTROLESERIE FROM PEDIDOI I "
        "JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND C.CODPEDIDO = I.CODPEDIDO "
        "JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND "
        "I.CODPEDIDO = :P AND I.CODPROD = :PROD AND COALESCE(C.FATURADO, 'N') <> 'X' AND "
        "COALESCE(I.CANCELADO, 'N') = 'N' ORDER BY I.ID_ITEM");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    Query.ParamByName(QStringLiteral("PROD")).SetAsString(CodProd);
    Query.Open();
}

// Finds the supplier through FORNECE.CODCLIENTE, the opposite direction to
// DescontoForaNotaEntrada, which uses CLIENTE.CODFORNEC. The two reach the same supplier only
// while both records point at each other, which is what FValidaAmarracaoClienteFornecedor tests.
std::optional<TConsultasDevolucaoDigEmNf::TPrecoNotaEntrada> TConsultasDevolucaoDigEmNf::PrecoNotaEntrada(
    const QString& CodEmpresa, const QString& NumeroNF, const QString& CodGrade, const QString& CodProd,
    const QString& CodCliente)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT NFENTRI.CODPROD, NFENTRI.QUANTIDADE, NFENTRI.QTDUNIDSAIDA, NFENTRI.PRECONF, "
                       "NFENTRI.UNIDADEENT, PRODUTO.UNIDADESAIDA FROM NFENTRI JOIN PRODUTO ON PRODUTO.CODPROD = "
                       "NFENTRI.CODPROD JOIN FORNECE ON FORNECE.CODFORNEC = NFENTRI.CODFORNEC WHERE NFENTRI.CODEMPRESA "
                       "= :PCODEMPRESA AND NFENTRI.NUMERONF = :PNUMERONF AND FORNECE.CODCLIENTE = :PCODCLIENTE AND "
                       "NFENTRI.CODPROD = :PCODPROD AND NFENTRI.CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMERONF"), NumeroNF},
         {QStringLiteral("PCODCLIENTE"), CodCliente}, {QStringLiteral("PCODPROD"), CodProd},
         {QStringLiteral("PCODGRADE"), CodGrade.isEmpty() ? QStringLiteral("0000") : CodGrade}});
    // An empty grade was searched as "0000", so no rows means that this exact product and grade is
    // not on the invoice.
    if (linhas.isEmpty())
        return std::nullopt;
    TPrecoNotaEntrada preco;
    preco.Preco = db::RealDaLinha(linhas.first(), QStringLiteral("PRECONF"));
    // The query has no ORDER BY, so with several rows the price is that of whichever came first.
    // Two lines at 10.00 and 12.00 give one of these prices with MaisDeUm true, and the caller has
    // to settle which applies.
    preco.MaisDeUm = linhas.size() > 1;
    return preco;
}

// Three independent sums come back as one row, because RDB$DATABASE is Firebird's single-row
// system table. The balance is left to the caller: 100 loaded, 10 returned and 60 sold come back
// as those three figures, not as 30.
std::optional<TConsultasDevolucaoDigEmNf::TSaldosManifesto> TConsultasDevolucaoDigEmNf::SaldosManifesto(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, const QString& CodProd,
    const QString& CodGrade)
{
    // Returns are orders whose return type and number name the manifest, whatever their own type
    // or billing state. Sales must share the manifest's type, name it in PEDIDOCLIENTE and be
    // billed 'S'; a null FATURADO counts as not billed. The grade is bound as given, without the
    // "0000" default of PrecoNotaEntrada.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOI I WHERE I.CODEMPRESA = :CODEMPRESA "
                       "AND I.TIPOPEDIDO = :TIPOPEDIDO AND I.CODPEDIDO = :CODPEDIDO AND I.CODPROD = :CODPROD AND "
                       "I.CODGRADE = :CODGRADE) AS QUANTIDADE, (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C "
                       "JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = "
                       "C.CODPEDIDO WHERE C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDODEVOLUCAO = :TIPOPEDIDO AND "
                       "C.CODPEDIDODEVOLUCAO = :CODPEDIDO AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE) AS "
                       "QUANTIDADEDEV, (SELECT COALESCE(SUM(I.QUANTIDADE), 0) FROM PEDIDOC C JOIN PEDIDOI I ON "
                       "I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE "
                       "C.CODEMPRESA = :CODEMPRESA AND C.TIPOPEDIDO = :TIPOPEDIDO AND C.PEDIDOCLIENTE = :CODPEDIDO AND "
                       "COALESCE(C.FATURADO, 'X') = 'S' AND I.CODPROD = :CODPROD AND I.CODGRADE = :CODGRADE) AS "
                       "QUANTIDADEVENDA FROM RDB$DATABASE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}, {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODGRADE"), CodGrade}});
    // An unknown order does not end here: its sums are coalesced to 0 and it yields three zeros,
    // so callers can't use nullopt to tell that the order is missing.
    if (l.isEmpty())
        return std::nullopt;
    TSaldosManifesto saldos;
    saldos.Inicial = db::RealDaLinha(l, QStringLiteral("QUANTIDADE"));
    saldos.Devolvido = db::RealDaLinha(l, QStringLiteral("QUANTIDADEDEV"));
    saldos.Vendido = db::RealDaLinha(l, QStringLiteral("QUANTIDADEVENDA"));
    return saldos;
}
