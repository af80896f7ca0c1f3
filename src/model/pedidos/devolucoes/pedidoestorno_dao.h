#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/devolucoes/pedidoestorno.h"

#include <memory>

// The reversal rows of orders (PEDIDOESTORNO), one per reversal order, in
// the caller's transaction. The series is stored in its letter form and
// read back in its numeric form. Writes answer true and carry the DAO's
// prefix on failure; reads let failures pass.
class TPedidoestornoDAO : public db::TDaoModelo<TPedidoestorno> {
public:
    explicit TPedidoestornoDAO(TCustomConnection* Conexao);

    bool Insere(const TPedidoestorno& Linha);
    // The row of that reversal order, or nullptr.
    std::unique_ptr<TPedidoestorno> RetornaPedidoestorno(const QString& Codempresa, const QString& Tipopedido,
                                                         const QString& Codpedido);
    // Deletes the row of that order; none is no error.
    bool Exclui(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // Whether a reversal names the invoice of the branch and number whose
    // series is the one given or that one zero-filled to two digits.
    bool ExisteEstornoDaNota(const QString& Codempresa, const QString& Numnf, const QString& Serie);

    // The invoice entry form's deletion of a document (entryform/commands).
    // Deletes the row of that order; failures pass unchanged, for the
    // caller to word.
    void ExcluiLinhaDoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
};
