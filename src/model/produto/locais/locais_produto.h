#pragma once

#include <QString>

class TCustomConnection;

// What the location and local registers ask of the products that point to
// a place (PRODUTO.CODLOCAL, or COMPPROD.CODLOCAL of any branch).
namespace locaisProduto {

// Whether stock moved (MVGERAL) for a product whose own location is the
// code or, failing that, for one whose branch row names it. A failure is
// raised with its text, a line break and its class name.
bool TemMovimentacao(TCustomConnection* Conexao, const QString& CodLocal);
// Takes the code off the products that name it: off their branch rows when
// locations are kept per branch, else off the products themselves.
void RetiraDosProdutos(TCustomConnection* Conexao, const QString& CodLocal, bool PorEmpresa);

}  // namespace locaisProduto
