#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"

#include <QVariantMap>
#include <memory>

// The vehicle data of order items (PEDIDOIVEICULO). Callers select rows by
// the item's key: branch, order type, order code, product, grade, Id_Item.
class TPedidoiVeiculoDAO : public db::TDaoModelo<TPedidoiVeiculo> {
public:
    explicit TPedidoiVeiculoDAO(TCustomConnection* Conexao);

    bool Inserir(TPedidoiVeiculo& Veiculo);
    // Update of the rows the condition selects; a condition is required.
    bool Atualizar(const TPedidoiVeiculo& Veiculo, const TCondicaoSQL& Where);
    // Deletes the item's row (by its key); true when one went.
    bool Excluir(const TPedidoiVeiculo& Veiculo);
    // Deletes every row of the order's items; the number deleted.
    int ExcluirDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The first row the condition selects, or nullptr.
    std::unique_ptr<TPedidoiVeiculo> Retornar(const TCondicaoSQL& Where);
    // Every row of the order's items, handed to Linha.
    void PercorrerDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const std::function<void(std::unique_ptr<TPedidoiVeiculo>)>& Linha);

    // Every column of the order item's vehicle row by name, as read; empty
    // without one.
    QVariantMap RetornaLinhaItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& CodProd, const QString& CodGrade, const QString& IdItem);

    // The invoice entry form's deletions and billing checks (entryform/commands).
    // Deletes the vehicle rows of the order's items; failures pass unchanged.
    void ExcluiVeiculosDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Deletes the vehicle row of the order's item; failures pass unchanged.
    void ExcluiVeiculoDoItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodProd, const QString& CodGrade, int IdItem);
    // Whether an item of the order has a vehicle whose operation (trimmed)
    // starts with InicioOperacao.
    bool ExisteVeiculoDeOperacao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& InicioOperacao);
};
