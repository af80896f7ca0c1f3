/*
 * Presents a list of serial numbers through the general stock interface, one element per serial.
 */
#include "model/estoque/estoque_serie.h"

#include "model/estoque/contser.h"

// The pointer is kept without ownership and used without a null test, so the list must exist and
// outlive this object.
TEstoqueSerie::TEstoqueSerie(const TColContser* Lista) : lista_(Lista) {}

QString TEstoqueSerie::Codigo(int Indice) const
{
    return lista_->GetItem(Indice)->GetNumserie();
}

QString TEstoqueSerie::Descricao(int Indice) const
{
    return lista_->GetItem(Indice)->GetNumserie();
}

double TEstoqueSerie::QuantidadeReservada(int) const
{
    return 0;
}

double TEstoqueSerie::QuantidadeDisponivel(int) const
{
    // Counts the whole list whatever the index: with 3 serials each element answers 3, so do not
    // sum it.
    return lista_->Count();
}

double TEstoqueSerie::QuantidadeEstoque(int) const
{
    return 0;
}

double TEstoqueSerie::Preco(int Indice) const
{
    return lista_->GetItem(Indice)->GetValor();
}

TObjetoRtti TEstoqueSerie::Item(int Indice) const
{
    return TObjetoRtti(lista_->GetItem(Indice));
}

QString TEstoqueSerie::Fornecedor(int) const
{
    return {};
}

int TEstoqueSerie::Count() const
{
    return lista_->Count();
}
