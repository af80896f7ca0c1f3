#include "registers/products/rotinas_cad_prod.h"

#include "model/impostos/codigos/situacoes/csosn_por_produto.h"

TRotinasCadProd::TRotinasCadProd() = default;
TRotinasCadProd::~TRotinasCadProd() = default;

void TRotinasCadProd::PLimpaEstadoRegistro()
{
    csosn_.reset();
}

bool TRotinasCadProd::PossuiListaCsosn()
{
    return csosn_ != nullptr;
}

void TRotinasCadProd::DefinirListaCsosn(std::unique_ptr<TColCSOSNPorProduto> Lista)
{
    csosn_ = std::move(Lista);
}
