#pragma once

#include <QString>
#include <memory>
#include <optional>

class TColPedidoi;
class TProduto;
class TSQLConnection;

namespace digEmNf {

// The product of an item as the entry form reads it: the register's row,
// with the prices, promotion price and dates of the logged branch when the
// billing parameters keep prices per branch. None when no product has the
// code.
std::shared_ptr<const TProduto> LerProduto(TSQLConnection* Conexao, const QString& CodProd);
// Inside a run: reads the products of those codes in a few statements, so
// that LerProduto answers them from the run's rows (nothing outside a run).
void LerProdutos(TSQLConnection* Conexao, const QStringList& CodProds);

// The live (not cancelled) items of a document in their order; none when
// it has none.
std::unique_ptr<TColPedidoi> ItensVivos(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente);

// The operation's USASUSNF where the installation has that column: "S"
// bills the public health system at the product's first price, anything
// else at its second. None where the column does not exist.
std::optional<QString> UsaSusNF(TSQLConnection* Conexao, const QString& CodOper);

// A price as PrecoNf shows it, with the billing parameters' price decimals.
QString TextoPreco(TSQLConnection* Conexao, double Preco);

// A number the screen shows ("1.234,50"), 0 for a blank or foreign text.
double ValorDoTexto(const QString& Texto);

}  // namespace digEmNf
