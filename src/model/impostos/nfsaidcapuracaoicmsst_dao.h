#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/nfsaidcapuracaoicmsst.h"

#include <memory>

class TCustomConnection;

// The ICMS ST assessment values of the issued invoices
// (NFSAIDCAPURACAOICMSST, one row per branch, order type and order code), on
// the connection given (not owned), in whatever transaction it has. Writes
// raise "Ocorreu um erro ao tentar inserir (atualizar, apagar) os dados da
// TNfsaidcapuracaoicmsstDAO." + line break + "Motivo: " + the cause.
class TNfsaidcapuracaoicmsstDAO : public db::TDaoModelo<TNfsaidcapuracaoicmsst> {
public:
    explicit TNfsaidcapuracaoicmsstDAO(TCustomConnection* Conexao);

    // The row of that order, or nullptr. Database errors reach the caller
    // unchanged.
    std::unique_ptr<TNfsaidcapuracaoicmsst> Retornar(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido);
    bool Inserir(const TNfsaidcapuracaoicmsst& Linha);
    // Sets the other columns of the row of the model's order; false when
    // there is no such row.
    bool Atualizar(const TNfsaidcapuracaoicmsst& Linha);
    // Deletes the row of the model's order; false when there is none.
    bool Excluir(const TNfsaidcapuracaoicmsst& Linha);
};
