#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/precos/precofilial.h"

#include <memory>

class TCustomConnection;

// Reads PRECOFILIAL on the connection given (not owned). Database errors
// reach the caller unchanged.
class TPrecofilialDaoImpl : public db::TDaoModelo<TPrecofilial> {
public:
    explicit TPrecofilialDaoImpl(TCustomConnection* Conexao);

    // The product's prices in the branch, or nullptr when the branch has no
    // row for it (the callers then take the product's own prices).
    // Inside a run (TCacheExecucao) the branch's row of a product is read
    // once and shared by the run's items.
    std::unique_ptr<TPrecofilial> RetornaPrecofilial(const QString& CodEmpresa, const QString& CodProd);
    // Inside a run: the branch's rows of those products read at once, a
    // statement for many products (nothing outside a run).
    void PreCarregar(const QString& CodEmpresa, const QStringList& CodProds);
    // The product register's save (precofilial_dao_gravacao.cpp), in the
    // caller's transaction: a new row; the product's row in the branch
    // deleted (the rows deleted).
    void Inserir(const TPrecofilial& Preco);
    int Excluir(const QString& CodProd, const QString& CodEmpresa);
    // The four prices of the product in the branch; the rows changed.
    int AtualizaPrecos(const QString& CodProd, const QString& CodEmpresa, const double (&Precos)[4]);
};
