/*
 * Presents a list of product grades through the general stock interface, computing each answer
 * from the list element on request. Element access goes through one index-checked helper.
 */
#include "model/estoque/estoque_grade.h"

#include "model/estoque/indice_estoque.h"
#include "model/produto/compprod.h"

// Sharing ownership with an empty pointer gives a non-null pointer that never deletes the list, so
// both constructors can fill the same field.
TEstoqueGrade::TEstoqueGrade(const TListaDe<TCompprod>& Grades)
    : grades_(std::shared_ptr<const TListaDe<TCompprod>>(), &Grades)
{
}

TEstoqueGrade::TEstoqueGrade(std::shared_ptr<const TListaDe<TCompprod>> Grades) : grades_(std::move(Grades)) {}

const TCompprod& TEstoqueGrade::grade(int Indice) const
{
    VerificarIndiceEstoque(Indice, Count());
    return *grades_->GetItem(Indice);
}

QString TEstoqueGrade::Codigo(int Indice) const
{
    return grade(Indice).GetCodgrade();
}

QString TEstoqueGrade::Descricao(int Indice) const
{
    return grade(Indice).GetDescricaoGrade();
}

double TEstoqueGrade::QuantidadeReservada(int Indice) const
{
    return grade(Indice).GetQuantbloqueada();
}

double TEstoqueGrade::QuantidadeDisponivel(int Indice) const
{
    const TCompprod& g = grade(Indice);
    // With 10 in stock and 12 blocked this gives -2; it is not clamped to zero.
    return g.GetEstoque() - g.GetQuantbloqueada();
}

double TEstoqueGrade::QuantidadeEstoque(int Indice) const
{
    return grade(Indice).GetEstoque();
}

double TEstoqueGrade::Preco(int Indice) const
{
    return grade(Indice).GetPrecocusto();
}

TObjetoRtti TEstoqueGrade::Item(int Indice) const
{
    return TObjetoRtti(&grade(Indice));
}

QString TEstoqueGrade::Fornecedor(int Indice) const
{
    // Called only for its index check, since a grade has no supplier to return.
    grade(Indice);
    return {};
}

int TEstoqueGrade::Count() const
{
    return grades_ ? grades_->Count() : 0;
}
