#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/grades/grade_comum.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The common grades (GRADE) of their register on the connection given (not
// owned), in whatever transaction it has; the table's other columns are
// left as they are. Database errors reach the caller unchanged.
class TGradeComumDao : public db::TDaoModelo<TGradeComum> {
public:
    explicit TGradeComumDao(TCustomConnection* Conexao);

    std::unique_ptr<TGradeComum> Retorna(const QString& CodGrade);
    void Inserir(const TGradeComum& Grade);
    void Alterar(const TGradeComum& Grade);
    void Excluir(const QString& CodGrade);
    QStringList Codigos();
    // Every grade in code order.
    std::vector<std::unique_ptr<TGradeComum>> Lista();
    // What keeps a grade from being deleted: a movement of any branch, or a
    // product that has it.
    bool TemMovimento(const QString& CodGrade);
    bool TemProdutos(const QString& CodGrade);
};
