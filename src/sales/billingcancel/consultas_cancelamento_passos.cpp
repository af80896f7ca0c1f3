/*
 * Looks up, step by step, what surrounds an order being cancelled: its invoices, the budget and
 * pre-sale behind it, and its payment summary. Each method is one SELECT on the shared connection
 * and none depends on an earlier call. Single texts go through db::comoTexto, existence questions
 * through db::ExisteLinha, and rows become optional structs or pairs that are nullopt when nothing
 * matched. The two payment summaries share a column list and one converter, so orders billed alone
 * and orders billed together come out in the same shape.
 */
#include "sales/billingcancel/consultas_cancelamento_passos.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by the queries on ENCEFAT and ENCEFATVARIOSPEDIDOS, so a column added here must exist in
// both tables. The names must also stay in step with the keys that passosResumoDaLinha reads, as a
// key missing from the row is not caught at compile time.
const QString kPassosColunasResumo =
    u"DT_MOVIMENTO, VLRBANCO, VLRCHEQUE, VLRCHPREDATADO, VLRCONVENIO, VLRFINANC, VLRDINHEIRO, VLRRECEBER"_s;

// Takes the row straight from the query and turns an empty one into nullopt, so a summary whose
// amounts are all 0 stays distinct from no summary.
std::optional<TResumoPagamentoCancelamento> passosResumoDaLinha(const QVariantHash& Linha)
{
    if (Linha.isEmpty())
        return std::nullopt;
    TResumoPagamentoCancelamento r;
    // Only the day is kept and the time is dropped. A null DT_MOVIMENTO gives an invalid QDate, so
    // test isValid() before computing with it.
    r.DataMovimento = Linha.value(u"DT_MOVIMENTO"_s).toDateTime().date();
    r.Banco = db::RealDaLinha(Linha, u"VLRBANCO"_s);
    r.Cheque = db::RealDaLinha(Linha, u"VLRCHEQUE"_s);
    r.ChequePreDatado = db::RealDaLinha(Linha, u"VLRCHPREDATADO"_s);
    r.Convenio = db::RealDaLinha(Linha, u"VLRCONVENIO"_s);
    r.Financiamento = db::RealDaLinha(Linha, u"VLRFINANC"_s);
    r.Dinheiro = db::RealDaLinha(Linha, u"VLRDINHEIRO"_s);
    r.Receber = db::RealDaLinha(Linha, u"VLRRECEBER"_s);
    return r;
}

}  // namespace

// Demands CANCELADO 'N' outright, so an invoice whose flag is null is not taken as active.
QString TConsultasCancelamentoPassos::NumeroNotaAtiva(const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT FIRST 1 NUMNF FROM NFSAIDC WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
                                           "AND TIPOPEDIDO = :T AND CANCELADO = 'N'"_s,
                                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"T"_s, TipoPedido}}));
}

// "Last" means the greatest NUMNF, not the latest date. MAX without GROUP BY returns a row even
// when nothing matches, holding null, so a row coming back does not prove that a cancelled invoice
// exists. The customer narrows the search here, where NumeroNotaAtiva uses the order type.
QString TConsultasCancelamentoPassos::UltimaNotaCancelada(const QString& CodEmpresa, const QString& CodPedido,
                                                          const QString& CodCliente)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT MAX(NUMNF) FROM NFSAIDC WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
                                           "AND CODCLIENTE = :C AND CANCELADO = 'S'"_s,
                                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"C"_s, CodCliente}}));
}

// STATUSPROC is compared as text with three fixed codes, and a row where it is null does not
// match.
bool TConsultasCancelamentoPassos::ComplementoDenegado(const QString& NumNf)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT 1 FROM COMPLNFE WHERE STATUSPROC IN ('301', '302', '303') AND NUMNF = :N"_s,
                           {{u"N"_s, NumNf}});
}

// Gives the order's code without its type; a caller that needs both can use
// TConsultasCancelamentoNFe::PedidoDaNota.
QString TConsultasCancelamentoPassos::PrimeiroPedidoDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                           const QString& Serie)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT FIRST 1 CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N "
                                           "AND SERIE = :S"_s,
                                           {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}}));
}

std::optional<std::pair<QString, QString>> TConsultasCancelamentoPassos::NotaDoPedidoNaSerie(const QString& CodEmpresa,
                                                                                            const QString& CodPedido,
                                                                                            const QString& Serie)
{
    const QVariantHash l = db::PrimeiraLinha(conexao_,
                                             u"SELECT FIRST 1 NUMNF, SERIE, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E "
                                             "AND CODPEDIDO = :P AND SERIE = :S"_s,
                                             {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"S"_s, Serie}});
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(db::TextoDaLinha(l, u"CODPEDIDO"_s), db::TextoDaLinha(l, u"SERIE"_s));
}

// Goes from the order to its budget through PEDIDOC.CODORC; an order with no CODORC joins to
// nothing and gives nullopt. The branch in the result is the budget's own, read from ORCCABE, and
// is not simply the argument handed back.
std::optional<TOrcamentoCancelamento> TConsultasCancelamentoPassos::OrcamentoDoPedido(const QString& CodEmpresa,
                                                                                     const QString& TipoPedido,
                                                                                     const QString& CodPedido)
{
    // The pieces carry no trailing spaces because join puts a newline between them, and that
    // newline is what separates the SQL words. COALESCE makes a budget without CODPEDIDOEXP yield
    // an empty text.
    const QVariantHash l =
        db::PrimeiraLinha(conexao_,
                          QStringList{u"SELECT FIRST 1 O.CODEMPRESA, O.CODORC, COALESCE(O.CODPEDIDOEXP, '') AS CODPEDIDOEXP"_s,
                                      u"FROM ORCCABE O JOIN PEDIDOC P ON P.CODORC = O.CODORC"_s,
                                      u"WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P"_s}
                              .join(QLatin1Char('\n')),
                          {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
    if (l.isEmpty())
        return std::nullopt;
    return TOrcamentoCancelamento{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::TextoDaLinha(l, u"CODORC"_s),
                                  db::TextoDaLinha(l, u"CODPEDIDOEXP"_s)};
}

// Reads PEDIDOC twice: P is the order given and V the one it was imported from, in the same
// branch. For an order whose CODPEDIDOIMPORTADO is 123, the answer is true only if order 123 of
// type '55' has STATUSPEDIDO '02' and a CODCONTENTREGA that is more than blanks. :T applies to P
// alone, as V's type is fixed in the text.
bool TConsultasCancelamentoPassos::VeioDePreVendaEntrega(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    return db::ExisteLinha(
        conexao_,
        QStringList{u"SELECT 1 FROM PEDIDOC V JOIN PEDIDOC P ON P.CODEMPRESA = V.CODEMPRESA"_s,
                    u"  AND P.CODPEDIDOIMPORTADO = V.CODPEDIDO AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P"_s,
                    u"WHERE V.CODEMPRESA = :E AND V.TIPOPEDIDO = '55' AND V.STATUSPEDIDO = '02'"_s,
                    u"  AND COALESCE(TRIM(V.CODCONTENTREGA), '') <> ''"_s}
            .join(QLatin1Char('\n')),
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
}

// Starts from the order and not from the invoice, so that the order's FATURADO can rule it out: X
// excludes it, while null is read as 'N' and passes. The invoice must also carry the order's
// customer, so one issued to another customer is not returned. The invoice's own CANCELADO is not
// tested.
std::optional<TNotaPedidoCancelamento> TConsultasCancelamentoPassos::NotaDoPedido(const QString& CodEmpresa,
                                                                                 const QString& TipoPedido,
                                                                                 const QString& CodPedido)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringList{u"SELECT FIRST 1 N.CODEMPRESA, N.NUMNF, N.SERIE FROM PEDIDOC P"_s,
                    u"JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.CODPEDIDO = P.CODPEDIDO"_s,
                    u"  AND N.TIPOPEDIDO = P.TIPOPEDIDO AND N.CODCLIENTE = P.CODCLIENTE"_s,
                    u"WHERE P.CODEMPRESA = :E AND P.CODPEDIDO = :P AND P.TIPOPEDIDO = :T"_s,
                    u"  AND COALESCE(P.FATURADO, 'N') <> 'X'"_s}
            .join(QLatin1Char('\n')),
        {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"T"_s, TipoPedido}});
    if (l.isEmpty())
        return std::nullopt;
    return TNotaPedidoCancelamento{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::TextoDaLinha(l, u"NUMNF"_s),
                                   db::TextoDaLinha(l, u"SERIE"_s)};
}

// Serves an order billed by itself, keyed by branch, type and code. The spaces inside the quotes
// around the column list are needed, since + adds none.
std::optional<TResumoPagamentoCancelamento> TConsultasCancelamentoPassos::ResumoPedido(const QString& CodEmpresa,
                                                                                      const QString& TipoPedido,
                                                                                      const QString& CodPedido)
{
    return passosResumoDaLinha(db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 "_s + kPassosColunasResumo
            + u" FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}}));
}

// Counterpart of ResumoPedido for several orders billed together: the key is the invoice's series
// and number, as no single order identifies the row.
std::optional<TResumoPagamentoCancelamento> TConsultasCancelamentoPassos::ResumoVariosPedidos(const QString& CodEmpresa,
                                                                                             const QString& SerieNfe,
                                                                                             const QString& NumeroNfe)
{
    return passosResumoDaLinha(db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 "_s + kPassosColunasResumo
            + u" FROM ENCEFATVARIOSPEDIDOS WHERE CODEMPRESA = :E AND SERIENFE = :S AND NUMERONFE = :N"_s,
        {{u"E"_s, CodEmpresa}, {u"S"_s, SerieNfe}, {u"N"_s, NumeroNfe}}));
}

// Hands back the number and series as the table stores them, which also serves as a check that the
// invoice exists.
std::optional<std::pair<QString, QString>> TConsultasCancelamentoPassos::NumeroESerieDaNota(const QString& CodEmpresa,
                                                                                           const QString& NumNf,
                                                                                           const QString& Serie)
{
    const QVariantHash l = db::PrimeiraLinha(conexao_,
                                             u"SELECT FIRST 1 NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E "
                                             "AND NUMNF = :N AND SERIE = :S"_s,
                                             {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}});
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(db::TextoDaLinha(l, u"NUMNF"_s), db::TextoDaLinha(l, u"SERIE"_s));
}

// Takes the code before the type, while NumeroNotaAtiva and ResumoPedido take the type first; all
// are QString, so swapped arguments compile and merely find nothing or the wrong order. Unlike
// NumeroNotaAtiva, it accepts cancelled invoices.
std::optional<std::pair<QString, QString>> TConsultasCancelamentoPassos::NumeroESerieDoPedido(const QString& CodEmpresa,
                                                                                             const QString& CodPedido,
                                                                                             const QString& TipoPedido)
{
    const QVariantHash l = db::PrimeiraLinha(conexao_,
                                             u"SELECT FIRST 1 NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E "
                                             "AND CODPEDIDO = :P AND TIPOPEDIDO = :T"_s,
                                             {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"T"_s, TipoPedido}});
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(db::TextoDaLinha(l, u"NUMNF"_s), db::TextoDaLinha(l, u"SERIE"_s));
}
