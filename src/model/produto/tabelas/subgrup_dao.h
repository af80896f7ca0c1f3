#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/tabelas/subgrup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// The product subgroups (SUBGRUP) on the connection given (not owned), in
// whatever transaction it has. Database errors reach the caller unchanged.
class TSubgrupDao : public db::TDaoModelo<TSubgrup> {
public:
    explicit TSubgrupDao(TCustomConnection* Conexao);

    // The subgroup of that pair, or nullptr.
    std::unique_ptr<TSubgrup> RetornaSubgrup(const QString& CodGrupo, const QString& CodSubGrupo);
    void Inserir(const TSubgrup& Subgrupo);
    // Changes the description of the subgroup's pair.
    void Alterar(const TSubgrup& Subgrupo);
    void Excluir(const QString& CodGrupo, const QString& CodSubGrupo);
    // Every pair (group, subgroup) in key order.
    QList<QStringList> Chaves();
    // The group's subgroup codes.
    QStringList CodigosDoGrupo(const QString& CodGrupo);
    // Whether a product names the pair.
    bool TemProdutos(const QString& CodGrupo, const QString& CodSubGrupo);
};
