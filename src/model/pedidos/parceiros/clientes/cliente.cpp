/*
 * Builds a customer either with empty related objects or, for rows read from the database, with
 * none, and finds customers in a list by code.
 */
#include "model/pedidos/parceiros/clientes/cliente.h"

#include "model/pedidos/parceiros/clientes/compclie.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"

TCliente::TCliente()
    : CidadeCliente(std::make_unique<TCidades>()),
      CidadeEntrega(std::make_unique<TCidades>()),
      CidadeCobranca(std::make_unique<TCidades>()),
      EstadoCliente(std::make_unique<TEstados>()),
      EstadoEntrega(std::make_unique<TEstados>()),
      EstadoCobranca(std::make_unique<TEstados>()),
      compclie_(std::make_unique<TCompclie>())
{
}

TCliente::TCliente(db::SemConstrutor) {}

TCliente::~TCliente() = default;

void TCliente::SetCompclie(std::unique_ptr<TCompclie> Valor)
{
    // The previous complement is destroyed here, so a pointer kept from GetCompclie no longer
    // holds.
    compclie_ = std::move(Valor);
}

bool TColCliente::ExisteCliente(const TCliente& Cliente) const
{
    for (const TCliente* c : Itens()) {
        if (c->GetCodcliente() == Cliente.GetCodcliente())
            return true;
    }
    return false;
}
