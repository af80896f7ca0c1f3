/*
 * Offers the customer's credit for the value still open and hands the result to the payment
 * composite. The amount lives only in the edtAprCredito box, which is read again whenever it is
 * needed, while the chosen credits wait in FCreditos. POfereceCredito fills both, going through
 * the credit dialog only when credits of all branches are in use. Devolver then writes the amount
 * and moves the credits out, leaving FCreditos null.
 */
#include "sales/payment_forms/creditos_forma_pagamento.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/reserva_credito.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "sales/payment_forms/consultas_carga_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/pagamento_credito.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TCreditosFormaPagamento::TCreditosFormaPagamento(TMotorFormaPagamento& Motor) : m_(Motor) {}

// Defined here, where TColCreditos is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TCreditosFormaPagamento::~TCreditosFormaPagamento() = default;

double TCreditosFormaPagamento::Valor() const
{
    // Blank or unreadable text counts as no credit.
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
    // The credit is marked for use only if the operation generates receivables, the amount is
    // positive and the entry has no credit registered yet. The amount itself is handed over in any
    // case.
    Forma.UsarCredito = m_.FGeraReceber() && valor > 0 && !m_.Entrada().CreditoRegistrado;
    Forma.ValorCredito = valor;
    if (!FCreditos)
        return;
    TColCreditos& destino = Forma.Creditos();
    // The composite's own credits are dropped first, so the chosen ones replace them. Each is
    // extracted from one collection into the other, which moves ownership.
    while (destino.Count() > 0)
        destino.Remover(0);
    while (FCreditos->Count() > 0)
        destino.Adicionar(FCreditos->Extrair(0));
    FCreditos.reset();
}

namespace {

bool creditoDeTodasFiliais(TSQLConnection* Conexao)
{
    const auto paratlm = TParametrosBO::getInstancia(Conexao)->RetornaParatlm();
    return paratlm && paratlm->GetUsarcreditotodasfiliais().trimmed() == QLatin1String("S");
}

}  // namespace

double TCreditosFormaPagamento::FSaldoCreditoCliente(const QString& CodCliente)
{
    // An empty branch asks for the balance of all branches.
    const QString filial = creditoDeTodasFiliais(m_.Conexao()) ? QString() : sessaoAtual::codigoFilial();
    return TConsultasCargaFormaPagamento(m_.Conexao()).SaldoCredito(CodCliente, filial);
}

void TCreditosFormaPagamento::POfereceCredito()
{
    IVisaoFormaPagamento& v = m_.Visao();
    if (Valor() > 0 || !(m_.Totais().FValorRestante() > 0) || !m_.OfereceCredito())
        return;
    double credito = FSaldoCreditoCliente(v.Texto(u"CodCliente"_s).trimmed());
    FCreditoUtilizado = false;
    if (!(credito > 0))
        return;
    if (!TMessageUtil::Confirmar(u"O cliente tem um crédito de "_s + formatoBR::numero(credito, 2) +
                                 u".\rDeseja utilizá-lo agora?"_s))
        return;
    if (creditoDeTodasFiliais(m_.Conexao())) {
        PSelecionaCreditos();
        // The total of the credits chosen replaces the balance offered.
        credito = TColCreditos::TotalUtilizado(FCreditos.get());
    }
    // Never more than what is open: a credit of 500.00 against 320.00 open uses 320.00.
    v.DefinirTexto(u"edtAprCredito"_s, formatoBR::numero(std::min(credito, m_.Totais().FValorRestante()), 2));
    FCreditoUtilizado = true;
    m_.PMostraTotais();
}

void TCreditosFormaPagamento::PSelecionaCreditos()
{
    try {
        // Starts from an empty collection, so a customer without open credits leaves no earlier
        // choice behind.
        FCreditos = std::make_unique<TColCreditos>();
        const QString filial = sessaoAtual::codigoFilial();
        const QString cliente = m_.Visao().Texto(u"CodCliente"_s).trimmed();
        std::unique_ptr<TColCreditos> abertos = TReservaCredito(m_.Conexao()).RetornarCreditos(filial, cliente);
        if (!abertos || abertos->Count() == 0) {
            TMessageUtil::MostrarAlerta(u"Não há crédito disponível para este cliente."_s);
            return;
        }
        FCreditos = std::move(abertos);
        const auto& dialogo = Registro<TDialogoPagamentoCredito>::atual();
        if (!dialogo)
            registroDetalhe::naoImplementada();
        if (std::unique_ptr<TColCreditos> escolhidos =
                dialogo(m_.Conexao(), filial, cliente, m_.Totais().FValorRestante()))
            FCreditos = std::move(escolhidos);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}
