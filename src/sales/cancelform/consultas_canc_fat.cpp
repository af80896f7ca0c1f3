/*
 * Runs the reads a billing cancellation needs over several tables, one SQL statement with named
 * parameters per call, and turns the row found into plain values. Reads keyed by an order bind
 * their values through one shared helper, so their texts have to call them :C, :T and :E. A read
 * that finds no row answers with an empty optional, an empty list or false, which keeps "not
 * there" apart from "there but blank". The two Abre methods instead fill a query the caller owns
 * and leave it open for the caller to read.
 */
#include "sales/cancelform/consultas_canc_fat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The order's key as the reads below name it.
db::ValoresSql chaveDoPedidoCancelado(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa)
{
    // The arguments come as code, type, branch, while LoteDoPedido and AbreClienteDoPedido take
    // theirs as branch, type, code. All three are strings, so a swapped pair still compiles.
    return {{u"C"_s, CodPedido}, {u"T"_s, TipoPedido}, {u"E"_s, CodEmpresa}};
}

// The branch's invoices that went in a service-invoice batch, narrowed by
// the line that picks the invoice (by its number or by its order).
QString notasCanceladasEmLote(const QString& Escolha)
{
    // Escolha goes into the text as it stands, so it has to be a fixed condition starting with
    // AND, its values left as parameters. The inner join drops an invoice without a batch row,
    // which is why the callers need only test whether a row exists.
    return QStringList{u"SELECT N.NUMNF FROM NFSAIDC N JOIN LOTENFSE L ON L.CODEMPRESA = N.CODEMPRESA"_s,
                       u"  AND L.NUMNF = N.NUMNF AND L.CODCLIENTE = N.CODCLIENTE AND L.SERIENF = N.SERIE"_s,
                       u"WHERE N.CODEMPRESA = :E"_s, Escolha}
        .join(QLatin1Char('\n'));
}

// NUMNF and SERIE of an invoice row; none without the row.
std::optional<QPair<QString, QString>> numeroESerieDaNota(const QVariantHash& Linha)
{
    // An absent row arrives as an empty hash. Without this test it would become a pair of blank
    // texts that looks like an invoice found.
    if (Linha.isEmpty())
        return std::nullopt;
    return qMakePair(db::comoTexto(Linha.value(u"NUMNF"_s)), db::comoTexto(Linha.value(u"SERIE"_s)));
}

}  // namespace

QList<int> TConsultasCancFat::EncerramentosDeOS(const QString& CodPedido, const QString& TipoPedido,
                                                const QString& CodEmpresa)
{
    // The count is a subquery of the order's row, so an order without closings still gives a row:
    // the list is {0} for it and empty for an order that does not exist. The closing is tied by
    // order code alone, so the type, customer and branch are checked on its OS_OSCABECALHO row.
    const QString sql =
        QStringList{u"SELECT P.CODCLIENTE,"_s,
                    u"  (SELECT COUNT(*) FROM OS_OSENCERRAMENTO E"_s,
                    u"   JOIN OS_OSCABECALHO H ON H.IDOS_OSCABECALHO = E.IDOS_OSCABECALHO"_s,
                    u"   WHERE E.CODPEDIDO = P.CODPEDIDO AND H.TIPOPEDIDO = P.TIPOPEDIDO"_s,
                    u"   AND H.CODCLIENTE = P.CODCLIENTE AND H.CODEMPRESA = P.CODEMPRESA) AS ENCERRAMENTOS"_s,
                    u"FROM PEDIDOC P WHERE P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T AND P.CODEMPRESA = :E"_s}
            .join(QLatin1Char('\n'));
    QList<int> encerramentos;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa)))
        encerramentos << static_cast<int>(db::comoInteiro(l.value(u"ENCERRAMENTOS"_s)));
    return encerramentos;
}

std::optional<TEntregaOrcamento> TConsultasCancFat::EntregaDoOrcamento(const QString& CodPedido,
                                                                       const QString& TipoPedido,
                                                                       const QString& CodEmpresa)
{
    // Both joins are left joins so that the invoice's row comes back even without an order or a
    // delivery. That is what separates "no invoice" (no value) from "invoice without a delivery"
    // (a value with a blank IdEntregaC).
    const QString sql =
        QStringList{u"SELECT N.CODEMPRESA, EC.IDENTREGAC, P.CODORC FROM NFSAIDC N"_s,
                    u"LEFT JOIN PEDIDOC P ON P.CODPEDIDO = N.CODPEDIDO AND P.TIPOPEDIDO = N.TIPOPEDIDO"_s,
                    u"  AND P.CODEMPRESA = N.CODEMPRESA"_s,
                    u"LEFT JOIN ENTREGAC EC ON EC.CODEMPRESA = P.CODEMPRESA AND EC.DOCUMENTO = P.CODPEDIDOIMPORTADO"_s,
                    u"WHERE N.CODPEDIDO = :C AND N.TIPOPEDIDO = :T AND N.CODEMPRESA = :E"_s}
            .join(QLatin1Char('\n'));
    const QVariantHash l = db::PrimeiraLinha(conexao_, sql, chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa));
    if (l.isEmpty())
        return std::nullopt;
    TEntregaOrcamento e;
    e.IdEntregaC = db::comoTexto(l.value(u"IDENTREGAC"_s));
    // Without a delivery the other fields keep their defaults, Id 0 and blank texts, even though
    // the row may carry a branch and a CODORC. Callers have to look at IdEntregaC before using
    // them.
    if (!e.IdEntregaC.trimmed().isEmpty()) {
        e.Id = static_cast<int>(db::comoInteiro(l.value(u"IDENTREGAC"_s)));
        e.CodEmpresa = db::comoTexto(l.value(u"CODEMPRESA"_s));
        e.CodOrc = db::comoTexto(l.value(u"CODORC"_s));
    }
    return e;
}

std::optional<QPair<QString, double>> TConsultasCancFat::NotaEntradaDevolvida(const QString& NumeroNF,
                                                                              const QString& CodEmpresa,
                                                                              const QString& CodCliente)
{
    // The purchase invoice belongs to a supplier, so the customer is reached through
    // FORNECE.CODCLIENTE. Without that condition an invoice of the same number from another
    // supplier would match too.
    const QString sql = QStringList{u"SELECT N.CODOPER, N.DESCBOLETA FROM NFENTRC N"_s,
                                    u"JOIN FORNECE F ON F.CODFORNEC = N.CODFORNEC"_s,
                                    u"WHERE N.NUMERONF = :NF AND N.CODEMPRESA = :E AND F.CODCLIENTE = :CLI"_s}
                            .join(QLatin1Char('\n'));
    const QVariantHash l =
        db::PrimeiraLinha(conexao_, sql, {{u"NF"_s, NumeroNF}, {u"E"_s, CodEmpresa}, {u"CLI"_s, CodCliente}});
    if (l.isEmpty())
        return std::nullopt;
    return qMakePair(db::comoTexto(l.value(u"CODOPER"_s)), db::comoReal(l.value(u"DESCBOLETA"_s)));
}

std::optional<int> TConsultasCancFat::EntregaDaNota(const QString& CodPedido, const QString& TipoPedido,
                                                    const QString& CodEmpresa)
{
    // Here the delivery's DOCUMENTO is the invoice number and its TIPO the order type, whereas
    // EntregaDoOrcamento matches DOCUMENTO to the imported order's code. The inner join makes an
    // order without an invoice and an invoice without a delivery look the same: no value.
    const QString sql =
        QStringList{u"SELECT EC.IDENTREGAC FROM NFSAIDC NFC"_s,
                    u"JOIN ENTREGAC EC ON EC.DOCUMENTO = NFC.NUMNF AND EC.CODEMPRESA = NFC.CODEMPRESA"_s,
                    u"  AND EC.TIPO = NFC.TIPOPEDIDO"_s,
                    u"WHERE NFC.CODPEDIDO = :C AND NFC.TIPOPEDIDO = :T AND NFC.CODEMPRESA = :E"_s}
            .join(QLatin1Char('\n'));
    const QVariant id = db::PrimeiroValor(conexao_, sql, chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa));
    // An invalid variant means no row; it has to be caught before the conversion, which would pass
    // it on as if it were an id.
    if (!id.isValid())
        return std::nullopt;
    return static_cast<int>(db::comoInteiro(id));
}

bool TConsultasCancFat::LoteDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::ExisteLinha(conexao_, notasCanceladasEmLote(u"AND N.NUMNF = :N AND N.SERIE = :S"_s),
                           {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}});
}

bool TConsultasCancFat::LoteDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The shared text already uses :E and this condition adds :T and :C, which are just the three
    // names the helper binds.
    return db::ExisteLinha(conexao_, notasCanceladasEmLote(u"AND N.TIPOPEDIDO = :T AND N.CODPEDIDO = :C"_s),
                           chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa));
}

std::optional<QPair<QString, QString>> TConsultasCancFat::NotaDoPedido(const QString& CodPedido,
                                                                       const QString& TipoPedido,
                                                                       const QString& EmpresaPedido,
                                                                       const QString& CodEmpresa)
{
    // Two branches take part: :E is the branch that issued the invoice and :EP the one the order
    // belongs to. The helper's branch argument is therefore the invoice's here, not the order's.
    db::ValoresSql valores = chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa);
    valores.append({u"EP"_s, EmpresaPedido});
    // NFSAIDC gives no column to the result; its join only leaves out an NF-e whose invoice row no
    // longer exists.
    return numeroESerieDaNota(db::PrimeiraLinha(
        conexao_,
        QStringList{u"SELECT C.NUMNF, C.SERIE FROM COMPLNFE C"_s,
                    u"JOIN NFEPEDI P ON P.NUMNF = C.NUMNF AND P.CODEMPRESA = C.CODEMPRESA AND P.SERIE = C.SERIE"_s,
                    u"JOIN NFSAIDC N ON N.NUMNF = C.NUMNF AND N.SERIE = C.SERIE AND N.CODEMPRESA = C.CODEMPRESA"_s,
                    u"WHERE P.CODPEDIDO = :C AND P.TIPOPEDIDO = :T AND P.CODEMPRESAPEDIDO = :EP"_s,
                    u"AND P.CODEMPRESA = :E"_s}
            .join(QLatin1Char('\n')),
        valores));
}

std::optional<QPair<QString, QString>> TConsultasCancFat::UltimaNotaDosPedidos(const QString& CodEmpresa,
                                                                               const QString& NumNf,
                                                                               const QString& Serie)
{
    // O stands for the rows of the invoice given and P for those of any invoice that shares an
    // order with it, the given one included. If 100 and 120 bill the same order and neither is
    // cancelled, 120 comes first and is returned; once 120 is cancelled, the answer is 100.
    return numeroESerieDaNota(db::PrimeiraLinha(
        conexao_,
        QStringList{u"SELECT DISTINCT P.NUMNF, P.SERIE FROM NFEPEDI P"_s,
                    u"JOIN NFSAIDC C ON C.CODEMPRESA = P.CODEMPRESA AND C.NUMNF = P.NUMNF AND C.SERIE = P.SERIE"_s,
                    u"WHERE P.CODEMPRESA = :E AND C.CANCELADO = 'N' AND EXISTS (SELECT 1 FROM NFEPEDI O"_s,
                    u"  WHERE O.CODEMPRESA = :E AND O.NUMNF = :N AND O.SERIE = :S"_s,
                    u"  AND O.CODEMPRESAPEDIDO = P.CODEMPRESAPEDIDO AND O.TIPOPEDIDO = P.TIPOPEDIDO"_s,
                    u"  AND O.CODPEDIDO = P.CODPEDIDO)"_s,
                    u"ORDER BY P.NUMNF DESC"_s}
            .join(QLatin1Char('\n')),
        {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}}));
}

void TConsultasCancFat::AbreClienteDoPedido(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    // The lines are added to the query's text, so the caller has to pass a query that holds none
    // yet. The left join keeps an order whose customer row is missing, with a null NOME.
    q.SQL() << u"SELECT CLIENTE.NOME, PEDIDOC.DATAPEDIDO, PEDIDOC.CODCLIENTE FROM PEDIDOC"_s
            << u"LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"_s
            << u"WHERE PEDIDOC.CODEMPRESA = :E AND PEDIDOC.TIPOPEDIDO = :T AND PEDIDOC.CODPEDIDO = :C"_s;
    // The values can only be bound once the text with their names is in place, and before Open.
    consultaFatura::vincula(q, chaveDoPedidoCancelado(CodPedido, TipoPedido, CodEmpresa));
    q.Open();
}

void TConsultasCancFat::AbreClienteDaNota(TSQLQuery& q, const QString& CodEmpresa, const QString& Serie,
                                          const QString& NumNf)
{
    // This result has no DATAPEDIDO, so code that serves both Abre methods must not read the date
    // after this one.
    q.SQL() << u"SELECT CLIENTE.NOME, NFSAIDC.CODCLIENTE FROM NFSAIDC"_s
            << u"LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE"_s
            << u"WHERE NFSAIDC.CODEMPRESA = :E AND NFSAIDC.SERIE = :S AND NFSAIDC.NUMNF = :N"_s;
    consultaFatura::vincula(q, {{u"E"_s, CodEmpresa}, {u"S"_s, Serie}, {u"N"_s, NumNf}});
    q.Open();
}
