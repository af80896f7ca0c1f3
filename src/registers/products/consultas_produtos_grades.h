#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// One row of the price-per-grade grid as stored.
struct TPrecoGradeGravado {
    QString CodGrade;
    QString Descricao;
    double Custo = 0;
    double Medio = 0;
    double Grade = 0;
};

// What the product register's grades read, on the connection given (not
// owned); failures pass unchanged.
class TConsultasProdutosGrades {
public:
    explicit TConsultasProdutosGrades(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The stored codes of the product (PRODGRADE, by code); whether MVGERAL
    // has a movement of the product in one of those grades in any branch,
    // or in grade "0000" in the branch given.
    QStringList GradesGravadas(const QString& CodProd);
    bool ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades);
    bool ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa);
    // The grid rows from the database, active grades only, by code. Especial:
    // PRODGRADE with the product's own COMPPROD cost; otherwise the
    // product's COMPPROD rows in the branch by grade.
    QList<TPrecoGradeGravado> PrecosGradeEspecial(const QString& CodProd, const QString& CodEmpresa);
    QList<TPrecoGradeGravado> PrecosGradeComum(const QString& CodProd, const QString& CodEmpresa);
    // GRADE.DESCRICAO of a code and SUBGRADE.DESCSUBGRADE of a sub-code
    // (empty when missing); the average cost of the product in a branch and
    // grade (0 without a row).
    QString DescricaoGrade(const QString& CodGrade);
    QString DescricaoSubgrade(const QString& CodSubgrade);
    double PrecoMedioGrade(const QString& CodProd, const QString& CodEmpresa, const QString& CodGrade);
    // KITPADRAO rows naming the product as kit or as component.
    bool EhKit(const QString& CodProd);
    bool EhComponenteKit(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
