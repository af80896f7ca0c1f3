/*
 * Answers yes/no questions and fetches small records for the cash steps of a billing cancellation.
 * Every method builds one SELECT with named values, hands it to a db helper on conexao_ and
 * converts the first row, or all rows, into a flag, a text or a struct; nothing is kept between
 * calls. ProximoNumOrd is the one call with an effect, since reading the generator also advances
 * it. PrimeiroPedidoDaNota yields the order code that PedidosDaNota takes as its last argument, so
 * the two are meant to run in that order.
 */
#include "sales/billingcancel/consultas_cancelamento_caixa.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/texto/preenchimento.h"

#include <QVariant>

// Only the presence of a SALDOST row counts, not its amount: a branch whose balance is zero is
// still initialised.
bool TConsultasCancelamentoCaixa::SaldoInicializado(const QString& CodEmpresa) const
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT 1 FROM SALDOST WHERE CODEMPRESA = :CODEMPRESA"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

QString TConsultasCancelamentoCaixa::ProximoNumOrd() const
{
    // RDB$DATABASE holds exactly one row, so GEN_ID runs once per call. Firebird generators stand
    // outside transaction control: each call uses up a number, and a rollback does not give it
    // back, so call this only when a posting is about to be written and expect gaps.
    const QVariant numero = db::PrimeiroValor(conexao_, QStringLiteral("SELECT GEN_ID(G_NUMORD, 1) FROM RDB$DATABASE"));
    // The number becomes fixed-width text, for example 4731 gives "000000004731", so that codes
    // compare as text in the same order as their numbers.
    return FStrZero(QString::number(numero.toLongLong()), 12);
}

// The LEFT JOIN keeps the financing even when FINANCEIRA has no row for its company; an inner join
// would make such a sale look as if it had not been financed.
std::optional<TConsultasCancelamentoCaixa::TFinanciamento>
TConsultasCancelamentoCaixa::Financiamento(const QString& CodEmpresa, const QString& CodVenda,
                                           const QString& TipoVenda) const
{
    // An invoice's key (number and series) is longer than an order code: it
    // finds no financing instead of failing on the column's length.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT F.CODFINANCEIRA, FI.CODEMPRESACXA FROM FINANCIAMENTO F "
                       "LEFT JOIN FINANCEIRA FI ON FI.CODFINANCEIRA = F.CODFINANCEIRA "
                       "WHERE F.CODEMPRESA = :CODEMPRESA AND F.CODVENDA = CAST(:CODVENDA AS VARCHAR(20)) "
                       "AND F.TIPOVENDA = :TIPOVENDA"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODVENDA"), CodVenda},
         {QStringLiteral("TIPOVENDA"), TipoVenda}});
    // None means that the sale has no financing at all. A financing whose company is not
    // registered still returns a value, with CodEmpresaCxa empty, so a caller has two cases to
    // tell apart.
    if (l.Vazia())
        return std::nullopt;
    return TFinanciamento{l.Texto("CODFINANCEIRA"), l.Texto("CODEMPRESACXA")};
}

// Tests for one row with exactly this origin text. No state column is looked at, so whatever kind
// of movement carries the origin is enough.
bool TConsultasCancelamentoCaixa::ExisteMovimenOrigem(const QString& CodEmpresa, const QString& NumDocOrig) const
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT 1 FROM MOVIMEN WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

// The same test as ExisteMovimenOrigem, on DOCUREC: paid and open receivables count alike.
bool TConsultasCancelamentoCaixa::ExisteReceberOrigem(const QString& CodEmpresa, const QString& NumDocOrig) const
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT 1 FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

std::optional<TConsultasCancelamentoCaixa::TPedidoCaixa>
TConsultasCancelamentoCaixa::PedidoCaixa(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido) const
{
    // Without the COALESCE a null FATURADO compared with 'X' would be unknown in SQL and the order
    // would be dropped. The raw hash is kept, and not only the TLinhaLida view of it, because the
    // date below is taken from it directly.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                       "CODPEDIDOIMPORTADO, CODPRAZO, CODOPER, CODCLIENTE, DATAPEDIDO, TOTALPEDIDO FROM PEDIDOC "
                       "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                       "AND COALESCE(FATURADO, 'N') <> 'X'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
    if (l.isEmpty())
        return std::nullopt;
    const db::TLinhaLida r(l);
    TPedidoCaixa p;
    p.CodEmpresa = r.Texto("CODEMPRESA");
    p.TipoPedido = r.Texto("TIPOPEDIDO");
    p.CodPedido = r.Texto("CODPEDIDO");
    p.CodEmpresaImportado = r.Texto("CODEMPRESAIMPORTADO");
    p.TipoPedidoImportado = r.Texto("TIPOPEDIDOIMPORTADO");
    p.CodPedidoImportado = r.Texto("CODPEDIDOIMPORTADO");
    p.CodPrazo = r.Texto("CODPRAZO");
    p.CodOper = r.Texto("CODOPER");
    p.CodCliente = r.Texto("CODCLIENTE");
    // Read as a variant to keep the date type instead of passing through text; a null column gives
    // an invalid QDateTime, which callers must expect.
    p.DataPedido = l.value(QStringLiteral("DATAPEDIDO")).toDateTime();
    p.TotalPedido = r.Real("TOTALPEDIDO");
    return p;
}

// FATURADO is left out on purpose of the condition, so a cancelled order still answers here while
// PedidoCaixa returns none for it. A present result may hold an empty text: the order exists but
// has no operation.
std::optional<QString> TConsultasCancelamentoCaixa::OperacaoDoPedido(const QString& CodEmpresa,
                                                                     const QString& TipoPedido,
                                                                     const QString& CodPedido) const
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODOPER FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                       "AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
    if (l.Vazia())
        return std::nullopt;
    return l.Texto("CODOPER");
}

// PEDIDOC is joined to itself: P is the order given and O the one named by its three import
// columns. If P is 51/000120 and those columns name 50/000087, the result is the CODOPER of
// 000087. The inner join turns a missing P, empty import columns and a missing O into the same
// answer, none.
std::optional<QString> TConsultasCancelamentoCaixa::OperacaoDoPedidoImportado(const QString& CodEmpresa,
                                                                              const QString& TipoPedido,
                                                                              const QString& CodPedido) const
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT O.CODOPER FROM PEDIDOC P JOIN PEDIDOC O ON O.CODEMPRESA = P.CODEMPRESAIMPORTADO "
                       "AND O.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND O.CODPEDIDO = P.CODPEDIDOIMPORTADO "
                       "WHERE P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
    if (l.Vazia())
        return std::nullopt;
    return l.Texto("CODOPER");
}

// Terms are looked up by code alone, with no branch. Only an exact "S" is true; a null, another
// letter or an unknown term is false.
bool TConsultasCancelamentoCaixa::CondPagGeraCxaTotal(const QString& CodPrazo) const
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT GERARCXATOTAL FROM CONDPAG WHERE CODPRAZO = :CODPRAZO"),
                             {{QStringLiteral("CODPRAZO"), CodPrazo}})
               .toString() == u"S";
}

// The row is not tested for being present, so the caller gets no sign of whether the branch has
// settings and must decide by the two texts.
TConsultasCancelamentoCaixa::TPropriedadeOS TConsultasCancelamentoCaixa::PropriedadeOS(const QString& CodEmpresa) const
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT GERACAIXAVALORVISTA, CTACAIXAVALORVISTA FROM OS_PROPRIEDADE WHERE CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
    return {l.Texto("GERACAIXAVALORVISTA"), l.Texto("CTACAIXAVALORVISTA")};
}

QString TConsultasCancelamentoCaixa::PrimeiroPedidoDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie) const
{
    // There is no ORDER BY: with several orders in the invoice, the first is whichever row the
    // server returns first.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA "
                                            "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNF},
                              {QStringLiteral("SERIE"), Serie}})
        .toString();
}

QList<TConsultasCancelamentoCaixa::TPedidoNota>
TConsultasCancelamentoCaixa::PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                           const QString& PrimeiroPedido) const
{
    QList<TPedidoNota> pedidos;
    // The number and series are one alternative and the order code the other, both within the
    // branch. If invoice 500/1 holds order 000120 and invoice 501/1 holds it too, the links of
    // both are read for that order, and DISTINCT folds equal ones into one entry.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT DISTINCT CODPEDIDO, TIPOPEDIDO, CODEMPRESAPEDIDO FROM NFEPEDI "
                       "WHERE CODEMPRESA = :CODEMPRESA AND ((NUMNF = :NUMNF AND SERIE = :SERIE) "
                       "OR CODPEDIDO = :CODPEDIDO)"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("NUMNF"), NumNF},
         {QStringLiteral("SERIE"), Serie},
         {QStringLiteral("CODPEDIDO"), PrimeiroPedido}});
    // The struct is filled by position, in its own field order and not in that of the SELECT. The
    // branch is the order's, which can differ from the invoice's branch used in the search.
    for (const QVariantHash& l : linhas)
        pedidos << TPedidoNota{db::TextoDaLinha(l, QStringLiteral("CODEMPRESAPEDIDO")),
                               db::TextoDaLinha(l, QStringLiteral("TIPOPEDIDO")),
                               db::TextoDaLinha(l, QStringLiteral("CODPEDIDO"))};
    return pedidos;
}

// CANCELADO is not tested, so the customer is found for a cancelled invoice as well.
QString TConsultasCancelamentoCaixa::ClienteDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                   const QString& Serie) const
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODCLIENTE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                                            "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                             {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                              {QStringLiteral("NUMNF"), NumNF},
                              {QStringLiteral("SERIE"), Serie}})
        .toString();
}
