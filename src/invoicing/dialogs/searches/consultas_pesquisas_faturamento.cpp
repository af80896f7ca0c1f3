/*
 * Builds and runs the invoicing searches that need joins over several tables. One method answers a
 * yes or no question about linked invoices; the other leaves an open cursor on the caller's query,
 * which the caller then walks. Optional filters add their SQL text and their parameter under the
 * same condition, and the two must be kept in step.
 */
#include "invoicing/dialogs/searches/consultas_pesquisas_faturamento.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QDateTime>

bool TConsultasPesquisasFaturamento::PossuiNFeVinculada(const QString& CodEmpresa, const QString& NumNf,
                                                        const QString& Serie)
{
    // P is the invoice asked about, O another invoice number of the same order, and E the
    // complement that O must have. If one order is linked to invoices 10 and 11, asking about 10
    // gives true only when 11 has a COMPLNFE row.
    return db::ExisteLinha(
        conexao_,
        QStringLiteral("SELECT FIRST 1 1 FROM NFEPEDI P INNER JOIN NFEPEDI O ON O.CODEMPRESA = P.CODEMPRESA AND "
                       "O.CODEMPRESAPEDIDO = P.CODEMPRESAPEDIDO AND O.CODPEDIDO = P.CODPEDIDO AND O.TIPOPEDIDO = "
                       "P.TIPOPEDIDO AND O.NUMNF <> P.NUMNF INNER JOIN COMPLNFE E ON E.CODEMPRESA = O.CODEMPRESA AND "
                       "E.NUMNF = O.NUMNF AND E.SERIE = O.SERIE WHERE P.CODEMPRESA = :PCODEMPRESA AND P.NUMNF = "
                       ":PNUMNF AND P.SERIE = :PSERIE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PNUMNF"), NumNf},
         {QStringLiteral("PSERIE"), Serie}});
}

void TConsultasPesquisasFaturamento::AbrePedidos(TSQLQuery& q, const QString& CodEmpresa,
                                                 std::optional<bool> Faturados, const QString& CodCliente,
                                                 const QString& NumNf, const QDate& Inicio, const QDate& Fim)
{
    // The cancelled test belongs to the join, not to the WHERE: an order whose only invoice was
    // cancelled is still listed, with no number. An order with two valid invoices gives two rows.
    // The IS NULL test is needed because <> is not true for a null origin.
    QString sql = QStringLiteral(
        "SELECT P.CODEMPRESA, P.CODPEDIDO, P.DATAPEDIDO, P.CODCLIENTE, C.NOME, P.TOTALPEDIDO, P.FATURADO, N.NUMNF, "
        "N.SERIE FROM PEDIDOC P LEFT JOIN NFSAIDC N ON N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO "
        "AND N.CODPEDIDO = P.CODPEDIDO AND COALESCE(N.CANCELADO, '') <> 'S' INNER JOIN CLIENTE C ON "
        "C.CODCLIENTE = P.CODCLIENTE WHERE P.TIPOPEDIDO = '51' AND P.CODEMPRESA = :PCODEMPRESA AND "
        "(P.SISTEMAORIGEM <> 'QX' OR P.SISTEMAORIGEM IS NULL)");
    // An empty optional equals neither true nor false, so neither condition is added and both
    // kinds of order come back.
    if (Faturados == true)
        sql += QStringLiteral(" AND P.FATURADO = 'S'");
    else if (Faturados == false)
        sql += QStringLiteral(" AND COALESCE(P.FATURADO, '') <> 'S'");
    if (!CodCliente.isEmpty())
        sql += QStringLiteral(" AND P.CODCLIENTE = :PCODCLIENTE");
    // Orders without an invoice have a null number here and fail the LIKE, so this filter also
    // drops them.
    if (!NumNf.isEmpty())
        sql += QStringLiteral(" AND N.NUMNF LIKE :PNUMNF");
    sql += QStringLiteral(" AND P.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM ORDER BY P.CODPEDIDO");
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    if (!CodCliente.isEmpty())
        q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    // The wildcards on both sides find the digits anywhere in the number: 12 finds 4125.
    if (!NumNf.isEmpty())
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(QLatin1Char('%') + NumNf + QLatin1Char('%'));
    q.ParamByName(QStringLiteral("PDATAINI")).SetAsDateTime(QDateTime(Inicio, QTime(0, 0)));
    q.ParamByName(QStringLiteral("PDATAFIM")).SetAsDateTime(QDateTime(Fim, QTime(0, 0)));
    q.Open();
}
