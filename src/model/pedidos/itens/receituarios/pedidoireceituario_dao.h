#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/receituarios/pedidoireceituario.h"

#include <QString>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The prescriptions of order items (PEDIDOIRECEITUARIO), in the caller's
// transaction. The writes answer true; a database failure of Inserir is
// raised as "Ocorreu um erro ao tentar inserir os dados da
// TPedidoireceituarioDao." + carriage return + "Motivo: " + the cause.
// Reads pass failures unchanged.
class TPedidoireceituarioDao : public db::TDaoModelo<TPedidoireceituario> {
public:
    explicit TPedidoireceituarioDao(TCustomConnection* Conexao);
    // The first row of that item; nullptr when none.
    std::unique_ptr<TPedidoireceituario> RetornaReceituario(const QString& Codempresa, const QString& Tipopedido,
                                                            const QString& Codgrade, const QString& Codprod,
                                                            const QString& Codpedido);
    bool Inserir(const TPedidoireceituario& Receituario);

    // Opens Query (text replaced) on the order's prescription numbers, each
    // once.
    void AbreReceituariosDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // The invoice entry form's prescriptions and deletions (entryform/commands).
    // Deletes the rows of the order's item (product and grade); failures
    // pass unchanged.
    void ExcluiDoItem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codprod, const QString& Codgrade);
    // Deletes every row of the order; failures pass unchanged.
    void ExcluiDoPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // One row with the item's prescription number, prepared once for the
    // DAO's life; failures pass unchanged.
    void InsereNumero(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codprod, const QString& Codgrade, const QString& Numreceituario);
};
