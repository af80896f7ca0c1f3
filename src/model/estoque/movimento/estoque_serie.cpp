/*
 * Reads a serial's number and value by index; the methods that ignore the index answer even for a
 * position outside the list, while the others raise the index error through Elemento.
 */
#include "model/estoque/movimento/estoque_serie.h"

QString TEstoqueSerie::Codigo(int Indice) const
{
    return Elemento(Indice).GetNumserie();
}

QString TEstoqueSerie::Descricao(int Indice) const
{
    return Elemento(Indice).GetNumserie();
}

double TEstoqueSerie::QuantidadeReservada(int) const
{
    return 0;
}

double TEstoqueSerie::QuantidadeDisponivel(int) const
{
    return Count();
}

double TEstoqueSerie::QuantidadeEstoque(int) const
{
    return 0;
}

double TEstoqueSerie::Preco(int Indice) const
{
    return Elemento(Indice).GetValor();
}

TObjetoRtti TEstoqueSerie::Item(int Indice) const
{
    return TObjetoRtti(&Elemento(Indice));
}

QString TEstoqueSerie::Fornecedor(int) const
{
    return {};
}
