#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/comissaonivel.h"

#include <memory>

// The commission levels of the network sellers (COMISSAONIVEL), the table's
// one writer. Runs on the connection given (not owned), in the caller's
// transaction; database errors reach the caller unchanged.
class TComissaonivelDao : public db::TDaoModelo<TComissaonivel> {
public:
    explicit TComissaonivelDao(TCustomConnection* Conexao);

    // The seller's levels by level number; an empty list when it has none.
    std::unique_ptr<TColComissaonivel> NiveisDoVendedor(const QString& CodVendedor);
    // How many levels the seller has stored.
    int QuantidadeNiveis(const QString& CodVendedor);
    // Every level of the seller removed; the rows deleted.
    int ExcluiNiveisDoVendedor(const QString& CodVendedor);
    // One level of the seller.
    void InsereNivel(const QString& CodVendedor, int Nivel, double Valor, double Percentual);
};
