#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// What the description history reads of a product's grades, on the
// connection given (not owned).
class TConsultasRegistro0205 {
public:
    explicit TConsultasRegistro0205(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // PRODUTO.GRADE of the product: 0 none, 1 common, 2 special, 3
    // composed; 0 when the product or its value is missing.
    int TipoGrade(const QString& CodProd);

    struct Grade {
        QString codGrade;
        QString descricao;        // GRADE.DESCRICAO; empty without a row
        bool temDescricao = false;
    };
    // The product's PRODGRADE rows with the description of each grade code.
    QList<Grade> GradesDoProduto(const QString& CodProd);

    // DESCSUBGRADE of the subgrade of that code in that division (1 or 2);
    // false when there is no such row.
    bool DescricaoSubgrade(const QString& CodSubgrade, int TipoDivisao, QString& Descricao);

private:
    TCustomConnection* conexao_;
};
