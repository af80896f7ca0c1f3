#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/fechamento/encefat.h"

#include <memory>

// The billing closings of the orders (ENCEFAT) on the caller's connection
// (not owned), in its transaction. A write failure is raised as "Ocorreu um
// erro ao tentar inserir os dados da TEncefatDao.\rMotivo: " + the cause (a
// closing over an existing key fails on the primary key); reads pass
// failures unchanged.
class TEncefatDao : public db::TDaoModelo<TEncefat> {
public:
    explicit TEncefatDao(TCustomConnection* Conexao);

    // The closing of the order, or nullptr.
    std::unique_ptr<TEncefat> Retornar(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool Inserir(const TEncefat& Encefat);

    // VLRDINHEIRO of the order's closing; 0 when there is none.
    double ValorDinheiro(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // Deletes the order's closing; none is no error.
    void Exclui(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
