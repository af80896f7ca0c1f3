#pragma once

#include "core/db/generic_dao.h"
#include "refdata/grades/grade.h"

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

    // DESCRICAO of the grade; empty when there is no such grade.
    QString DescricaoDaGrade(const QString& CodGrade);

    // DESCRICAO of the grade as the printed invoice reads it; empty when
    // there is no such grade.
    QString DescricaoImpressao(const QString& CodGrade);

    // --- the several-orders billing ----------------------------------------
    // DESCRICAO of the grade; empty when there is no such grade.
    QString DescricaoGrade(const QString& CodGrade);
    // The grade's complete description, respectively its description,
    // trimmed; empty without the grade.
    QString RetornaDescricaoCompleta(const QString& CodGrade);
    QString RetornaDescricaoGrade(const QString& CodGrade);
    // What the DANFE preview asks: the description as stored (empty without
    // the grade), and whether the grade exists.
    QString RetornaDescricaoDanfe(const QString& CodGrade);
    bool ExisteGrade(const QString& CodGrade);
};

}  // namespace grades
