/*
 * Keeps both lists of a distributor link non-null from construction on: a null argument to either
 * setter becomes a new empty list, so the getters' results need no null test.
 */
#include "registers/partners/distribuidor_b2b.h"

TDistribuidorb2b::TDistribuidorb2b()
    : prazos_(std::make_unique<TColPrazosb2b>()), dados_(std::make_unique<TColDadosintegracaob2b>())
{
}

TDistribuidorb2b::~TDistribuidorb2b() = default;

void TDistribuidorb2b::SetPrazos(std::unique_ptr<TColPrazosb2b> Prazos)
{
    prazos_ = Prazos ? std::move(Prazos) : std::make_unique<TColPrazosb2b>();
}

void TDistribuidorb2b::SetDadosIntegracao(std::unique_ptr<TColDadosintegracaob2b> Dados)
{
    dados_ = Dados ? std::move(Dados) : std::make_unique<TColDadosintegracaob2b>();
}
