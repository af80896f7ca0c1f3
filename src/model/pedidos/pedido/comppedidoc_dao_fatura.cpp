// What the issuing form writes of the orders' complements.
#include "model/pedidos/pedido/comppedidoc_dao.h"

#include "core/db/sql_direto.h"

// The given points replace the stored ones and are not added: 10 stored and 4 given leave 4. The
// order type is fixed in the statement, so an order of another type with the same code stays
// untouched.
void TComppedidocDaoImpl::GravaPontoBonus(double Pontos, const QString& CodPedido, const QString& CodEmpresa,
                                          const QString& CodCliente)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE COMPPEDIDOC SET PONTOBONUS = :PONTOBONUS WHERE CODPEDIDO = "
                                   ":CODPEDIDO AND TIPOPEDIDO = '51' AND CODEMPRESA = :CODEMPRESA AND "
                                   "CODCLIENTE = :CODCLIENTE"),
                    {{QStringLiteral("PONTOBONUS"), Pontos},
                     {QStringLiteral("CODPEDIDO"), CodPedido},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODCLIENTE"), CodCliente}});
}
