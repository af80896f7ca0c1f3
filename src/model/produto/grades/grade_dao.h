#pragma once

#include "core/db/generic_dao.h"
#include "refdata/grade.h"

#include <QString>
#include <memory>

namespace grades {

// GRADE through the generic DAO, on the caller's connection (not owned).
// Returned objects belong to the caller.
class TGradeDaoImpl : public TGenericDAO {
public:
    explicit TGradeDaoImpl(TSQLConnection* Conexao);

    // The grade of that code, or nullptr. A failure is raised as "Não foi
    // possível retornar o registro da tabela GRADE. " and the cause.
    std::unique_ptr<TGrade> RetornarPorCodigo(const QString& CodGrade);
    // The grades the product has active (PRODGRADE.ATIVA "S"), in the
    // database's order; nullptr when it has none. Database errors reach the
    // caller unchanged.
    std::unique_ptr<TColGrade> ListarPorProduto(const QString& CodProduto);
    // The grade's description; empty when there is no such grade.
    void RetornarDescricao(const QString& CodGrade, QString& Descricao);
};

}  // namespace grades
