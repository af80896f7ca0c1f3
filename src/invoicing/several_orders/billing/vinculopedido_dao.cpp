/*
 * Writes and deletes VINCULOPEDIDO rows on the connection it was handed. The insert goes through
 * one member statement that repeated calls share, while the delete passes its SQL to the
 * connection on each call.
 */
#include "invoicing/several_orders/billing/vinculopedido_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

TVinculopedidoDao::TVinculopedidoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

// Defined here because the header only forward-declares TSQLQuery, and unique_ptr needs the
// complete type to destroy insere_.
TVinculopedidoDao::~TVinculopedidoDao() = default;

void TVinculopedidoDao::Insere(const QString& CodEmpresa, const QString& CodPedidoVP,
                               const QString& CodEmpresaPedido, const QString& TipoPedido, const QString& CodPedido)
{
    // Values are bound by name, so their order need not follow the columns; CodPedidoVP travels as
    // PCODPEDIDOGERADO.
    consultaFatura::executaPreparada(
        insere_, conexao_,
        QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                       "CODPEDIDO) VALUES (:PCODEMPRESA, :PCODPEDIDOGERADO, :PCODEMPRESAPEDIDO, "
                       ":PTIPOPEDIDO, :PCODPEDIDO)"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPEDIDOGERADO"), CodPedidoVP},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODEMPRESAPEDIDO"), CodEmpresaPedido}});
}

int TVinculopedidoDao::ExcluiDoPedidoGerado(const QString& CodEmpresa, const QString& CodPedidoVP)
{
    return db::ExecutarSql(conexao_,
                           QStringLiteral("DELETE FROM VINCULOPEDIDO WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDOVP "
                                          "= :PCODPEDIDOVP"),
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPEDIDOVP"), CodPedidoVP}});
}
