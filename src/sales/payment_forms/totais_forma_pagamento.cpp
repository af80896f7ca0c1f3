/*
 * Works out how much each payment form covers and what is still owed. No sum is kept here: every
 * call asks the tabs and the engine again or reads the boxes on screen, so a result reflects the
 * state at that moment. PAtualizaTotais is the full refresh, going through PMostraTotais to
 * FValorRestante.
 */
#include "sales/payment_forms/totais_forma_pagamento.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

double TTotaisFormaPagamento::Valor(const char* Controle) const
{
    const QString texto = m_.Visao().Texto(QString::fromLatin1(Controle)).trimmed();
    // Text that does not parse as a number also counts as 0.
    return formatoBR::lerNumero(texto).value_or(0);
}

double TTotaisFormaPagamento::FTotalConvenios() const { return m_.Convenio().Total(); }
double TTotaisFormaPagamento::FTotalCheques() const { return m_.Cheque().Total(); }
double TTotaisFormaPagamento::FTotalDepositos() const { return m_.Banco().Total(); }
double TTotaisFormaPagamento::FTotalCartDigital() const { return m_.CarteiraDigital().Total(); }

double TTotaisFormaPagamento::FValorReceber() const
{
    // The two values are alternatives and are never added: 120 in installments with a ValorRec of
    // 150 gives 120.
    const double parcelas = m_.Receber().ValorReceberParcela();
    return parcelas > 0 ? parcelas : m_.Receber().ValorRec();
}

double TTotaisFormaPagamento::FValorRestante() const
{
    const double pago = Valor("edtAprCredito") + Valor("edtDinheiro") + m_.Financiamento().VlrFinanciar() +
                        FTotalConvenios() + FTotalCheques() + FValorReceber() + FTotalDepositos() +
                        FTotalCartDigital();
    // Change raises the amount to cover: a total of 100 with 20 of change and 120 in cash leaves
    // 0, and 130 in cash leaves -10.
    return TFuncoes::Arredondar(2, Valor("ValorTotal") + m_.ValorTroco()) - TFuncoes::Arredondar(2, pago);
}

void TTotaisFormaPagamento::PMostraTotais()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const auto mostra = [&v](const char* Controle, double Valor) {
        v.DefinirTexto(QString::fromLatin1(Controle), formatoBR::numero(TFuncoes::Arredondar(2, Valor), 2));
    };
    // None of the boxes written here is read by FValorRestante, so refreshing twice gives the same
    // figures.
    mostra("edtConvenio", FTotalConvenios());
    mostra("edtCheque", FTotalCheques());
    mostra("edtReceber", FValorReceber());
    mostra("edtFinanciamento", m_.Financiamento().VlrFinanciar());
    mostra("edtBancos", FTotalDepositos());
    mostra("edtCartDigital", FTotalCartDigital());
    mostra("ValorRestante", FValorRestante());
}

void TTotaisFormaPagamento::PAtualizaTotais()
{
    PMostraTotais();
    m_.Visao().DefinirStatus({});
}
