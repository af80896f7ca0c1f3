/*
 * Assembles SELECT statements over orders, items and invoices from shared text fragments and runs
 * them on the caller's query or as single-value reads. The two order listings start from the same
 * base text, add the type filter and their own conditions, bind the parameters and open the query.
 * The remaining methods bind an order's key and give back one value, a code or a count. The
 * placeholders in the text and the bindings are decided by separate tests on the same arguments,
 * so the two must change together.
 */
#include "invoicing/dialogs/imports/consultas_importacao_pedido.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace consultasImportacaoPedidoDetalhe {

// The text ends inside its WHERE clause, so each fragment added to it starts with a blank and AND.
// COALESCE keeps orders whose FATURADO is null: a bare comparison with 'X' would be unknown for
// them and drop the row. The inner join leaves out an order whose customer has no record.
const QString kSelecaoPedidos = QStringLiteral(
    "SELECT P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.CODCLIENTE, P.FATURADO, P.DATAPEDIDO, P.TOTALPEDIDO, "
    "P.STATUSPEDIDO, P.CONFERIDO, P.SISTEMAORIGEM, P.CODOPER, C.NOME FROM PEDIDOC P "
    "INNER JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE "
    "WHERE P.CODEMPRESA = :CODEMPRESA AND COALESCE(P.FATURADO, '') <> 'X'");

// Nobody imported the order and no invoice of several orders that is not
// cancelled holds it.
const QString kNaoImportado = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM PEDIDOC I WHERE I.CODEMPRESAIMPORTADO = P.CODEMPRESA AND "
    "I.TIPOPEDIDOIMPORTADO = P.TIPOPEDIDO AND I.CODPEDIDOIMPORTADO = P.CODPEDIDO) AND NOT EXISTS (SELECT 1 FROM "
    "NFEPEDI E INNER JOIN NFSAIDC N ON N.NUMNF = E.NUMNF AND N.SERIE = E.SERIE AND N.CODEMPRESA = E.CODEMPRESA "
    "WHERE E.CODEMPRESAPEDIDO = P.CODEMPRESA AND E.TIPOPEDIDO = P.TIPOPEDIDO AND E.CODPEDIDO = P.CODPEDIDO AND "
    "COALESCE(N.CANCELADO, 'N') <> 'S')");

// Picks the conditions by type and by use: Validacao is false for the listing and true for the
// read of one order. The '55' branch writes the type as a literal, while the other leaves a
// :TIPOPEDIDO placeholder that the caller has to bind.
QString filtroTipo(const QString& TipoPedido, bool ModoServicos, bool Validacao)
{
    // The services mode outweighs the type given: with ModoServicos, a TipoPedido of "51" still
    // selects orders of type '55'.
    if (ModoServicos || TipoPedido == QLatin1String("55")) {
        // One of three conditions follows the common part. The read of one order asks for a blank
        // ID_DAVPV, the services listing for no order that points back through its services
        // columns, and the plain listing for a blank CODPEDIDOVENDA. COALESCE makes null and empty
        // text count alike as blank.
        return QStringLiteral(" AND P.TIPOPEDIDO = '55' AND COALESCE(P.TIPODAV, '') = ''")
               + (Validacao ? QStringLiteral(" AND COALESCE(P.ID_DAVPV, '') = ''")
                            : (ModoServicos ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PEDIDOC S WHERE "
                                                             "S.CODPEDIDOSERVICOS = P.CODPEDIDO AND "
                                                             "S.TIPOPEDIDOSERVICOS = P.TIPOPEDIDO AND "
                                                             "S.EMPRESAPEDIDOSERVICOS = P.CODEMPRESA)")
                                            : QStringLiteral(" AND COALESCE(P.CODPEDIDOVENDA, '') = ''")));
    }
    // The listing asks for billed orders whatever the type, the read of one order just for type
    // "51". So "56" gets the FATURADO condition when Validacao is false and goes without it when
    // true.
    return QStringLiteral(" AND P.TIPOPEDIDO = :TIPOPEDIDO") + (TipoPedido == QLatin1String("51") || !Validacao
                                                                     ? QStringLiteral(" AND P.FATURADO = 'S'")
                                                                     : QString());
}

// The count the query gives (0 without a row).
int contaPedido(TCustomConnection* Conexao, const QString& Sql, const db::ValoresSql& Valores)
{
    return static_cast<int>(db::comoInteiro(db::PrimeiroValor(Conexao, Sql, Valores)));
}

// The order's key as the reads of one order bind it.
db::ValoresSql chavePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // These names must match the placeholders in the statements that use this key.
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), TipoPedido},
            {QStringLiteral("CODPEDIDO"), CodPedido}};
}

}  // namespace consultasImportacaoPedidoDetalhe

using namespace consultasImportacaoPedidoDetalhe;

void TConsultasImportacaoPedido::AbrePedidos(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido,
                                             bool ModoServicos, const QDateTime& Inicio, const QDateTime& Fim)
{
    // Inicio alone switches the period on; Fim is bound without a test, so a caller that gives
    // Inicio must give Fim too.
    const bool ultimosDias = Inicio.isValid();
    QString sql = kSelecaoPedidos + filtroTipo(TipoPedido, ModoServicos, false);
    // In the services mode, filtroTipo has already added its own test for orders made from this
    // one.
    if (!ModoServicos)
        sql += kNaoImportado;
    if (ultimosDias)
        sql += QStringLiteral(" AND P.DATAPEDIDO BETWEEN :INICIO AND :FIM");
    sql += QStringLiteral(" ORDER BY P.CODPEDIDO");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    // Repeats the choice made in filtroTipo: the '55' text has no :TIPOPEDIDO to bind.
    if (!ModoServicos && TipoPedido != QLatin1String("55"))
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    if (ultimosDias) {
        q.ParamByName(QStringLiteral("INICIO")).SetAsDateTime(Inicio);
        q.ParamByName(QStringLiteral("FIM")).SetAsDateTime(Fim);
    }
    q.Open();
}

// Asks filtroTipo for the validation conditions and leaves out kNaoImportado, so an order that an
// invoice already holds can still be found here. An order that does not qualify leaves the query
// open without rows.
void TConsultasImportacaoPedido::AbrePedido(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido,
                                            bool ModoServicos, const QString& CodPedido)
{
    q.SQL() << kSelecaoPedidos + filtroTipo(TipoPedido, ModoServicos, true)
                   + QStringLiteral(" AND P.CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    if (!ModoServicos && TipoPedido != QLatin1String("55"))
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
}

// A null CANCELADO counts as not cancelled. There is no ORDER BY, so if several invoices hold the
// order, the database decides which one answers.
QString TConsultasImportacaoPedido::PedidoDaNotaVariosPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido)
{
    return db::comoTexto(db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT FIRST 1 N.CODPEDIDO FROM NFEPEDI E INNER JOIN NFSAIDC N ON N.NUMNF = E.NUMNF AND "
                       "N.SERIE = E.SERIE AND N.CODEMPRESA = E.CODEMPRESA WHERE E.CODEMPRESAPEDIDO = :CODEMPRESA "
                       "AND E.TIPOPEDIDO = :TIPOPEDIDO AND E.CODPEDIDO = :CODPEDIDO AND COALESCE(N.CANCELADO, "
                       "'N') <> 'S'"),
        chavePedido(CodEmpresa, TipoPedido, CodPedido)));
}

// Counts item rows, not quantities: one service item with a quantity of 10 adds 1.
int TConsultasImportacaoPedido::ContaItensDeServico(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    return contaPedido(conexao_,
                       QStringLiteral("SELECT COUNT(*) FROM PEDIDOI I INNER JOIN PRODUTO R ON R.CODPROD = I.CODPROD WHERE "
                                      "I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = :TIPOPEDIDO AND I.CODPEDIDO = :CODPEDIDO AND "
                                      "R.TIPOPROD = 'S' AND COALESCE(I.CODPROD, '') <> ''"),
                       chavePedido(CodEmpresa, TipoPedido, CodPedido));
}

int TConsultasImportacaoPedido::ContaItensComSerie(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    return contaPedido(conexao_,
                       QStringLiteral("SELECT COUNT(*) FROM PEDIDOI I INNER JOIN PRODUTO R ON R.CODPROD = I.CODPROD "
                                      "WHERE I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = :TIPOPEDIDO AND "
                                      "I.CODPEDIDO = :CODPEDIDO AND R.CONTROLESERIE = 'S'"),
                       chavePedido(CodEmpresa, TipoPedido, CodPedido));
}

// Takes the order code before the branch, the reverse of the other reads here. Both are QString,
// so swapped arguments would still compile.
int TConsultasImportacaoPedido::ContaNotasDoPedido(const QString& CodPedido, const QString& CodEmpresa)
{
    return contaPedido(conexao_,
                       QStringLiteral("SELECT COUNT(*) FROM COMPLNF C INNER JOIN NFSAIDC N ON N.NUMNF = C.NUMNF AND N.SERIE = "
                                      "C.SERIE AND N.CODEMPRESA = C.CODEMPRESA WHERE C.CODPEDIDO = :CODPEDIDO AND C.CODEMPRESA = "
                                      ":CODEMPRESA AND COALESCE(N.CANCELADO, 'N') <> 'S'"),
                       {{QStringLiteral("CODPEDIDO"), CodPedido}, {QStringLiteral("CODEMPRESA"), CodEmpresa}});
}
