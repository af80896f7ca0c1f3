/*
 * Each CFOP, CSOSN and simulation operation here passes its own name to ImpostoNaoDisponivel and
 * does no more: arguments are not read and reference outputs are not written. Those declared with
 * a result have no return statement, so they depend on that call not coming back.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::DefinirCFOP(TItem&)
{
    ImpostoNaoDisponivel("DefinirCFOP");
}

bool TImpostoBO::EhOperacaoRetornoCFOP(const TCdoperc*)
{
    ImpostoNaoDisponivel("EhOperacaoRetornoCFOP");
}

bool TImpostoBO::ExisteCstCfop(const QString&, const QString&)
{
    ImpostoNaoDisponivel("ExisteCstCfop");
}

bool TImpostoBO::VerificaCstCfop(const QString&, const QString&)
{
    ImpostoNaoDisponivel("VerificaCstCfop");
}

bool TImpostoBO::ExisteCsosnCfop(const QString&, const QString&)
{
    ImpostoNaoDisponivel("ExisteCsosnCfop");
}

void TImpostoBO::MontaMensagemCSOSN(TItem&, QString&)
{
    ImpostoNaoDisponivel("MontaMensagemCSOSN");
}

void TImpostoBO::RetornaCSOSNProduto(const QString&, const QString&, QString&)
{
    ImpostoNaoDisponivel("RetornaCSOSNProduto");
}

void TImpostoBO::CopiarCodEnqIPI(TItem&)
{
    ImpostoNaoDisponivel("CopiarCodEnqIPI");
}

double TImpostoBO::SimularICMSProduto(const QString&, const QString&, const QString&, double, double, const QString&, const QString&)
{
    ImpostoNaoDisponivel("SimularICMSProduto");
}

double TImpostoBO::SimularICMSProdutoUF(const QString&, const QString&, double, double, const QString&, const QString&)
{
    ImpostoNaoDisponivel("SimularICMSProdutoUF");
}

bool TImpostoBO::ValidaPerfilImpostoItens(TPedidoc&, TVendaNF&)
{
    ImpostoNaoDisponivel("ValidaPerfilImpostoItens");
}

// Empty because the class declares no private state for the CFOP and CSOSN group, which leaves
// nothing to clear between calculations.
void TImpostoBO::LimparCachesCfop()
{
}
