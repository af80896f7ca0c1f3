#include "sales/payment_forms/creditos_forma_pagamento.h"

#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/creditos.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

TCreditosFormaPagamento::TCreditosFormaPagamento(TMotorFormaPagamento& Motor) : m_(Motor) {}

TCreditosFormaPagamento::~TCreditosFormaPagamento() = default;

double TCreditosFormaPagamento::Valor() const
{
    return formatoBR::lerNumero(m_.Visao().Texto(u"edtAprCredito"_s).trimmed()).value_or(0);
}

void TCreditosFormaPagamento::Carregar(const TFormaPagamentoMovanta& Forma)
{
    m_.Visao().DefinirTexto(u"edtAprCredito"_s, formatoBR::numero(Forma.ValorCredito, 2));
}

void TCreditosFormaPagamento::DefinirCreditos(std::unique_ptr<TColCreditos> Creditos)
{
    FCreditos = std::move(Creditos);
}

void TCreditosFormaPagamento::Devolver(TFormaPagamentoMovanta& Forma)
{
    const double valor = Valor();
    Forma.UsarCredito = m_.FGeraReceber() && valor > 0 && !m_.Entrada().CreditoRegistrado;
    Forma.ValorCredito = valor;
    if (!FCreditos)
        return;
    TColCreditos& destino = Forma.Creditos();
    while (destino.Count() > 0)
        destino.Remover(0);
    while (FCreditos->Count() > 0)
        destino.Adicionar(FCreditos->Extrair(0));
    FCreditos.reset();
}
