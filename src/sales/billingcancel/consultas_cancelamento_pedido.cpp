/*
 * Runs the parameterised SELECTs that describe one order, mostly over PEDIDOI and PEDIDOC, and
 * turns each answer into a plain value, flag or small struct. Nothing is written and no result is
 * kept between calls, so the reads can run in whatever order the caller needs. Reads of a single
 * value lean on the QVariant conversion, so a missing row and a null column both end as 0 or an
 * empty text. The two reads that fill a struct carry an Achou flag instead, which the caller must
 * test before using the other fields.
 */
#include "sales/billingcancel/consultas_cancelamento_pedido.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

namespace {

// Binds the order key under the names E, T and P. Each statement that takes this list must spell
// its placeholders exactly so. The list is returned by value, so a caller may append further
// parameters to its own copy.
db::ValoresSql chaveConsultaCancelamentoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido}};
}

}  // namespace

double TConsultasCancelamentoPedido::TotalItensPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                      const QString& TipoPedido, const QString& CodCliente)
{
    auto valores = chaveConsultaCancelamentoPedido(CodEmpresa, TipoPedido, CodPedido);
    // The customer is a fourth condition on top of the order key, so items stored under another
    // customer code stay out of the sum.
    valores << qMakePair(QStringLiteral("C"), QVariant(CodCliente));
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM(PRECOUNIT * QUANTIDADE) FROM PEDIDOI WHERE CODEMPRESA = :E AND "
                                            "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODCLIENTE = :C AND "
                                            "COALESCE(CANCELADO, 'N') = 'N'"),
                             valores)
        .toDouble();
}

// The first EXISTS demands that the item itself is a kit. The bracketed pair then looks for a
// CODPRODBAIXA on the kit's own product or on one of its components. A plain product with a
// CODPRODBAIXA therefore does not count. A null or blank code is reduced to an empty text and
// treated as absent, and FIRST 1 ends the search at the first item that qualifies.
bool TConsultasCancelamentoPedido::PedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido)
{
    return db::ExisteLinha(
        conexao_,
        QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI I WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND "
                       "I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = 'N' AND "
                       "EXISTS (SELECT 1 FROM KITPADRAO K WHERE K.CODKIT = I.CODPROD) AND ("
                       "EXISTS (SELECT 1 FROM PRODUTO R WHERE R.CODPROD = I.CODPROD AND "
                       "COALESCE(TRIM(R.CODPRODBAIXA), '') <> '') OR "
                       "EXISTS (SELECT 1 FROM KITPADRAO K JOIN PRODUTO R ON R.CODPROD = K.CODPROD WHERE "
                       "K.CODKIT = I.CODPROD AND COALESCE(TRIM(R.CODPRODBAIXA), '') <> ''))"),
        chaveConsultaCancelamentoPedido(CodEmpresa, TipoPedido, CodPedido));
}

// The subtraction and both flags are worked out in SQL, with nulls taken as 0. An order at 12
// percent whose sale type gives 5 yields PERCENTUALALEM 7. The LEFT JOIN keeps the order when its
// CODTVENDA matches no sale type, and the same order then yields 12 with both flags 0.
TConsultasCancelamentoPedido::TDescontosPreVenda
TConsultasCancelamentoPedido::DescontosPreVenda(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    // A pre-sale without a sale type has no sale-type percent: its whole
    // discount percent is the seller's.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.VLRACRESCIMO, P.DESCONTOVLR, "
                       "COALESCE(P.DESCONTOPERC, 0) - COALESCE(T.DESCPERC, 0) AS PERCENTUALALEM, "
                       "CASE WHEN COALESCE(T.DESCPERC, 0) > 0 THEN 1 ELSE 0 END AS TVDESCONTO, "
                       "CASE WHEN COALESCE(T.ACRESCIMOPERC, 0) > 0 THEN 1 ELSE 0 END AS TVACRESCIMO "
                       "FROM PEDIDOC P LEFT JOIN TIPOVENDA T ON T.CODTVENDA = P.CODTVENDA WHERE P.CODEMPRESA = :E "
                       "AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P AND COALESCE(P.FATURADO, 'N') <> 'X'"),
        chaveConsultaCancelamentoPedido(CodEmpresa, TipoPedido, CodPedido));
    TDescontosPreVenda d;
    // Without this exit a missing order would look like one with no discounts, since the defaults
    // are zeros too; only Achou tells them apart.
    if (l.Vazia())
        return d;
    d.Achou = true;
    d.VlrAcrescimo = l.Real("VLRACRESCIMO");
    d.DescontoVlr = l.Real("DESCONTOVLR");
    // Can be negative: 3 percent on the order against 5 on the sale type gives -2. It is passed on
    // without clamping.
    d.PercentualAlem = l.Real("PERCENTUALALEM");
    // The CASE columns hold 1 only for a percent above zero, so a null, zero or negative percent
    // reads as false.
    d.TipoVendaComDesconto = l.Inteiro("TVDESCONTO") == 1;
    d.TipoVendaComAcrescimo = l.Inteiro("TVACRESCIMO") == 1;
    return d;
}

// A term that does not exist and a term with a null or zero AUMENTOPRECO1 all give 0, so the
// result cannot show whether the term is registered.
double TConsultasCancelamentoPedido::AumentoPrecoPrazo(const QString& CodPrazo)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT AUMENTOPRECO1 FROM CONDPAG WHERE CODPRAZO = :C"),
                             {{QStringLiteral("C"), CodPrazo}})
        .toDouble();
}

// Trimming lets the caller compare the flag directly even if the column is padded with blanks. An
// unknown CFOP and a blank flag look the same to the caller.
QString TConsultasCancelamentoPedido::GeraReceberCfop(const QString& Cfop)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT GERARECEBERCFOP FROM CFOP WHERE CFOP = :C"),
                             {{QStringLiteral("C"), Cfop}})
        .toString()
        .trimmed();
}

// Returns the stored flag rather than a yes or no, so its meaning is left to the caller. An
// unknown product gives an empty text.
QString TConsultasCancelamentoPedido::ControleSerie(const QString& CodProd)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :C"),
                             {{QStringLiteral("C"), CodProd}})
        .toString()
        .trimmed();
}

QString TConsultasCancelamentoPedido::ControleLote(const QString& CodProd)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :C"),
                             {{QStringLiteral("C"), CodProd}})
        .toString()
        .trimmed();
}

// Both output arguments are assigned on every successful call, so values they held before do not
// survive an order that is not found. The texts are not trimmed here, unlike the single-value
// reads, which matters when comparing them.
void TConsultasCancelamentoPedido::PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido, QString& TipoImportado,
                                                   QString& CodImportado)
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                       "TIPOPEDIDO = :T AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"),
        chaveConsultaCancelamentoPedido(CodEmpresa, TipoPedido, CodPedido));
    TipoImportado = l.Texto("TIPOPEDIDOIMPORTADO");
    CodImportado = l.Texto("CODPEDIDOIMPORTADO");
}

// Has no FATURADO condition, unlike PedidoImportado, so a voided order still reports its origin.
QString TConsultasCancelamentoPedido::SistemaOrigem(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SISTEMAORIGEM FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                            "TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                             chaveConsultaCancelamentoPedido(CodEmpresa, TipoPedido, CodPedido))
        .toString()
        .trimmed();
}

// PEDIDOC is joined to itself: P is the type "51" order and D the order it was imported from,
// matched on the branch, type and code that P keeps. The LEFT JOIN returns P even when D does not
// exist, so Achou true proves only that the order was found.
TConsultasCancelamentoPedido::TPedidoDoDav TConsultasCancelamentoPedido::PedidoDoDav(const QString& CodEmpresa,
                                                                                     const QString& CodPedido,
                                                                                     const QString& CodCliente)
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.CODEMPRESAIMPORTADO, P.CODPEDIDOIMPORTADO, P.CODPEDIDO, P.CODEMPRESA, P.TIPOPEDIDO, "
                       "D.ID_DAVPV, D.TIPODAV FROM PEDIDOC P LEFT JOIN PEDIDOC D ON "
                       "D.CODEMPRESA = P.CODEMPRESAIMPORTADO AND D.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND "
                       "D.CODPEDIDO = P.CODPEDIDOIMPORTADO WHERE P.CODEMPRESA = :E AND P.CODPEDIDO = :P AND "
                       "P.CODCLIENTE = :C AND P.TIPOPEDIDO = '51'"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}, {QStringLiteral("C"), CodCliente}});
    TPedidoDoDav d;
    if (l.Vazia())
        return d;
    d.Achou = true;
    d.CodEmpresaImportado = l.Texto("CODEMPRESAIMPORTADO");
    d.CodPedidoImportado = l.Texto("CODPEDIDOIMPORTADO");
    d.CodPedido = l.Texto("CODPEDIDO");
    d.CodEmpresa = l.Texto("CODEMPRESA");
    d.TipoPedido = l.Texto("TIPOPEDIDO");
    // These two come from the D side of the join and have no value when the imported order is not
    // there; the fields above come from P.
    d.IdPreVenda = l.Texto("ID_DAVPV");
    d.TipoPreVenda = l.Texto("TIPODAV");
    return d;
}
