#pragma once

#include "core/db/dao_tabela.h"
#include "invoicing/documents/pedidosselnfvarped.h"

#include <QDate>
#include <memory>

// The orders held in users' selections (PEDIDOSSELNFVARPED), on the
// connection it is given (not owned), in whatever transaction that
// connection holds. The table keeps one row per order (branch, type and
// code), so a second registration of an order fails with a duplicate key.
class TPedidosselnfvarpedDao : public db::TDaoModelo<TPedidosselnfvarped> {
public:
    explicit TPedidosselnfvarpedDao(TCustomConnection* Conexao);

    // The row of that order, or nullptr. A failure is raised as "Falha ao
    // buscar pedido selecionado. " + carriage return + the cause.
    std::unique_ptr<TPedidosselnfvarped> Busca(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido);
    // Writes the row (its day without the time; the table gives the ID).
    // True, or raises "Ocorreu um erro ao tentar inserir os dados da
    // TPedidosselnfvarpedDao." + carriage return + "Motivo: " + the cause,
    // keeping a database error's codes (a duplicate key among them).
    bool Insere(const TPedidosselnfvarped& Registro);
    // Deletes the rows of Usuario (none when it is empty) and every row
    // taken before Hoje. True, or raises "Ocorreu um erro ao tentar apagar
    // os dados da TPedidosselnfvarpedDao." + carriage return + "Motivo: " +
    // the cause.
    bool Exclui(const QString& Usuario, const QDate& Hoje);
};
