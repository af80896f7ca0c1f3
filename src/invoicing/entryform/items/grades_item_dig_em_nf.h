#pragma once

#include <QString>
#include <QStringList>

class TMotorDigEmNf;

// The grades of an item: the product's active grades offered in
// ComboGrade (as "code - description", in code or description order as the
// billing parameters ask), and the halves a subdivided grade is built from.
class TGradesItemDigEmNf {
public:
    explicit TGradesItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // TipoGrade is PRODUTO.GRADE: 1 and 2 plain grades (described by
    // GRADE), 3 subdivided (described by the two SUBGRADE halves).
    void PMontaGrade(const QString& CodProd, int TipoGrade);
    // The first and second halves of the product's active grades, each as
    // "description - code", sorted.
    void PMontaSub(const QString& CodProd);
    const QStringList& Lista1() const { return lista1_; }
    const QStringList& Lista2() const { return lista2_; }

    // The subdivided-grade box ("Grade Subdividida", F7): opened over the
    // item with the product's halves listed in Lista1 and Lista2; a half
    // chosen in either list (double click, or Enter on leaving it) is
    // taken into the composed grade shown in ComboGrade; OK checks it as
    // the grade's exit does, Cancel puts the grade shown before back.
    void btGradeSubClick();
    void ListaEscolhida(const QString& Lista);
    void Lista1Exit(const QString& Lista);
    void btCancelSubClick(bool Ok);
    // ComboGrade's exit: the grade check, only when left with Enter.
    void ComboGradeExit();

    // The grade check of the item: the grade chosen in ComboGrade exists
    // and is active, the consignment still holds the product in it, and
    // the document's item of that product and grade is taken as the item
    // command says; then the stock and price of the grade are shown. True
    // when the entry may go on to the quantity.
    bool FGradeExit2();
    // The agent's consigned balance of the product and grade (CodEmpresa
    // empty: every branch): movements "01" and "05" add, the others take
    // away; for a return of unsold goods to the supplier no more than the
    // branch's stock. False, Saldo untouched, outside consignment
    // operations.
    bool FSaldoConsignacao(const QString& CodEmpresa, const QString& CodProd, double& Saldo, const QString& CodGrade);

private:
    TMotorDigEmNf& m_;
    QStringList lista1_, lista2_;
    // The composed grade's parts and the grade shown when the box opened.
    QString codigo1_, descricao1_, codigo2_, descricao2_;
    QString comboSalvo_;
};
