#pragma once

#include "model/produto/grades/grades_produto_dao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

namespace grades {

// What the product register's grade dialogs (the grade list, the automatic
// definition of composite grades, the grades another product lowers stock
// from) read, check and delete of a product's grades, without their
// windows. Works on the caller's connection (not owned); the deletions of
// several rows are one transaction with their audit row. Database errors
// reach the caller.
class TGradesProdutoBO {
public:
    explicit TGradesProdutoBO(TSQLConnection* Conexao);

    // GRADE.DESCRICAO of the code; empty when there is no such grade.
    QString Descricao(const QString& CodGrade);
    QList<TLinhaGradeProduto> GradesGravadas(const QString& CodProd, bool PorDescricao);
    QList<TLinhaGradeProduto> LinhasGravadas(const QString& CodProd);
    QList<TItemGrade> GradesEscolhiveis(const QString& Grupo, const QString& Subgrupo, bool PorDescricao);
    QList<TItemGrade> Subgrades(int Divisao);
    // "first - second": the descriptions of the two sub-grades of a
    // composite grade code.
    QString DescricaoComposta(const QString& CodGrade);

    // The grade the stock of a grade of that kind is kept under: the
    // standard grade "0000" for a special grade (kind 2), the grade itself
    // otherwise.
    static QString CodigoMovimento(int Tipo, const QString& CodGrade);
    // Whether the product moved under the grade (as kept for its kind) in
    // the branch; codes are completed with zeros.
    bool TemMovimentoNaFilial(const QString& CodProd, const QString& CodGrade, int Tipo, const QString& Filial);
    // Whether it moved under the grade in any branch (codes as given).
    bool TemMovimento(const QString& CodProd, const QString& CodGrade);
    // The stock of the product's grade as kept for its kind (the product's
    // code completed with zeros); nothing without a row.
    std::optional<double> EstoqueGrade(const QString& CodProd, const QString& CodGrade, int Tipo = 0);
    // A grade with stock stays active.
    bool PodeDesativar(const QString& CodProd, const QString& CodGrade, int Tipo = 0);
    // Whether a grade taken off the list goes from the database at once:
    // so it does where the e-commerce tables are, so that the store stops
    // offering it.
    bool ExcluiAoRetirar();

    bool TemGrades(const QString& CodProd);
    void ExcluirGrade(const QString& CodProd, const QString& CodGrade);
    bool ExcluirGradeComBarra(const QString& CodProd, const QString& CodGrade, const QString& CodBarra);
    void ExcluirTodas(const QString& CodProd);

    // The grades another product lowers stock from.
    QString DescricaoProduto(const QString& CodProd);
    int TipoGradeProduto(const QString& CodProd);
    QString DescricaoPorTipo(const QString& CodGrade, int Tipo);
    QString DescricaoGradeDoProduto(const QString& CodProd, const QString& CodGrade, int Tipo);
    QList<TItemGrade> GradesParaBaixa(const QString& CodProd, int Tipo, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
    TGradesProdutoDao dao_;
};

}  // namespace grades
