/*
 * Answers the ICMS calculations and rate lookups by throwing through ImpostoNaoDisponivel, with
 * the operation's name in the message. Nothing is read from or written to the item before the
 * throw, so a caller that catches the Exception still holds the item as it was. The cache clearing
 * is the one method that returns.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::CarregarAliquotaICMS(TItem&)
{
    ImpostoNaoDisponivel("CarregarAliquotaICMS");
}

// ImpostoNaoDisponivel is [[noreturn]], so this body may end without a return value.
double TImpostoBO::RetornaAliquotaUF(const QString&)
{
    ImpostoNaoDisponivel("RetornaAliquotaUF");
}

double TImpostoBO::RetornaAliquotaInterestadual(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaInterestadual");
}

double TImpostoBO::RetornaAliquotaInterestadualRegioes(const QString&, const QString&)
{
    ImpostoNaoDisponivel("RetornaAliquotaInterestadualRegioes");
}

void TImpostoBO::CalcularICMS(TItem&)
{
    ImpostoNaoDisponivel("CalcularICMS");
}

bool TImpostoBO::CalcularICMSMonofasico(TItem&)
{
    ImpostoNaoDisponivel("CalcularICMSMonofasico");
}

void TImpostoBO::CalcularReducaoBaseICMS(TItem&)
{
    ImpostoNaoDisponivel("CalcularReducaoBaseICMS");
}

double TImpostoBO::RetornaMaiorAliquotaICMS(TItem&)
{
    ImpostoNaoDisponivel("RetornaMaiorAliquotaICMS");
}

int TImpostoBO::RetornaMotivoDesoneracao(TItem&)
{
    ImpostoNaoDisponivel("RetornaMotivoDesoneracao");
}

double TImpostoBO::CalcularICMSDesonerado(TItem&)
{
    ImpostoNaoDisponivel("CalcularICMSDesonerado");
}

bool TImpostoBO::EhCSTSemTributacaoICMS(const QString&)
{
    ImpostoNaoDisponivel("EhCSTSemTributacaoICMS");
}

double TImpostoBO::RetornaAliquotaCreditoICMS(TItem&)
{
    ImpostoNaoDisponivel("RetornaAliquotaCreditoICMS");
}

void TImpostoBO::CalcularAproveitamentoCreditoICMS(TItem&)
{
    ImpostoNaoDisponivel("CalcularAproveitamentoCreditoICMS");
}

// Keeps no state to drop, so it can be called at any time.
void TImpostoBO::LimparCachesIcms()
{
}
