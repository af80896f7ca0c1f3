/*
 * Answers each question about a grade by reading one COMPPROD row through Elemento, which raises
 * the index error for a position outside the list.
 */
#include "model/estoque/movimento/estoque_grade.h"

#include "model/produto/cadastro/complementos/compprod.h"

QString TEstoqueGrade::Codigo(int Indice) const
{
    return Elemento(Indice).GetCodgrade();
}

QString TEstoqueGrade::Descricao(int Indice) const
{
    return Elemento(Indice).GetDescricaoGrade();
}

double TEstoqueGrade::QuantidadeReservada(int Indice) const
{
    return Elemento(Indice).GetQuantbloqueada();
}

double TEstoqueGrade::QuantidadeDisponivel(int Indice) const
{
    const TCompprod& g = Elemento(Indice);
    return g.GetEstoque() - g.GetQuantbloqueada();
}

double TEstoqueGrade::QuantidadeEstoque(int Indice) const
{
    return Elemento(Indice).GetEstoque();
}

double TEstoqueGrade::Preco(int Indice) const
{
    return Elemento(Indice).GetPrecocusto();
}

TObjetoRtti TEstoqueGrade::Item(int Indice) const
{
    return TObjetoRtti(&Elemento(Indice));
}

QString TEstoqueGrade::Fornecedor(int Indice) const
{
    // The row is fetched only for its index check: a bad index raises here as in the other
    // methods, a good one gives an empty supplier.
    Elemento(Indice);
    return {};
}
