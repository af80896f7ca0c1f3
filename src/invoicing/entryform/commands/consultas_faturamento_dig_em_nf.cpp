/*
 * Answers two questions about an order, each with a single read whose keys are bound as
 * parameters.
 */
#include "invoicing/entryform/commands/consultas_faturamento_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

// Only existence matters, so FIRST 1 stops at the first match. The inner join ties the complement
// to its invoice by number, series and branch; an invoice without a COMPLNFE row is therefore not
// reported.
bool TConsultasFaturamentoDigEmNf::NFeDevolvidaNaoAutorizada(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido, const QString& CodCliente)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 1 FROM COMPLNFE C INNER JOIN NFSAIDC N ON N.NUMNF = C.NUMNF AND "
                                          "N.SERIE = C.SERIE AND N.CODEMPRESA = C.CODEMPRESA WHERE C.CODEMPRESA = :E AND "
                                          "N.CODPEDIDO = :P AND N.CODCLIENTE = :C AND N.CANCELADO = 'N' AND "
                                          "N.TIPOPEDIDO = :T AND C.STATUS <> 'A'"),
                           {{QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("P"), CodPedido},
                            {QStringLiteral("C"), CodCliente},
                            {QStringLiteral("T"), TipoPedido}});
}

// A null column ends as empty text just like a missing order, because a null QVariant converts to
// an empty string. The customer is not part of the search.
QString TConsultasFaturamentoDigEmNf::TransferenciaEstoqueDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                                 const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODTRANSFESTOQUE FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                            "TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("T"), TipoPedido},
                              {QStringLiteral("P"), CodPedido}})
        .toString()
        .trimmed();
}
