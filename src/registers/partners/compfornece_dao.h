#pragma once

#include "core/db/dao_tabela.h"
#include "registers/partners/compfornece.h"

#include <memory>

// The accounts of the suppliers per branch (COMPFORNECE), the table's one
// writer. Runs on the connection given (not owned), in the caller's
// transaction; database errors reach the caller unchanged.
class TCompforneceDao : public db::TDaoModelo<TCompfornece> {
public:
    explicit TCompforneceDao(TCustomConnection* Conexao);

    // The supplier's accounts, by branch; an empty list when it has none.
    std::unique_ptr<TColCompfornece> ContasDoFornecedor(const QString& CodFornec);
    // Every account of the supplier removed; the rows deleted.
    int ExcluiContasDoFornecedor(const QString& CodFornec);
    // The supplier's account in one branch.
    void InsereConta(const QString& CodEmpresa, const QString& CodFornec, int ContaRedu);
};
