#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/notas/transpnf.h"

#include <memory>

// The recipient complements (COMPLNF) and transports (TRANSPNF) of invoices.
// Statements run in the caller's transaction; readers answer nullptr when
// there is no row.
class TComplnfDao : public db::TDaoModelo<TComplnf> {
public:
    explicit TComplnfDao(TCustomConnection* Conexao);

    std::unique_ptr<TComplnf> RetornarComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    // Whether the invoice has its row, read without its columns.
    bool ExisteComplnf(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    bool Inserir(const TComplnf& Complnf);
    // Found by branch and number alone: the series is written like the rest.
    bool Atualizar(const TComplnf& Complnf);
};

class TTranspnfDao : public db::TDaoModelo<TTranspnf> {
public:
    explicit TTranspnfDao(TCustomConnection* Conexao);

    std::unique_ptr<TTranspnf> RetornarTranspnf(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    bool Inserir(const TTranspnf& Transpnf);
    // Found by branch, number and series.
    bool Atualizar(const TTranspnf& Transpnf);
    // Inserted, or updated when the invoice has its row already: one
    // statement matched by branch, number and series.
    void Gravar(const TTranspnf& Transpnf);
};
