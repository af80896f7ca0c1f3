/*
 * Carries the one financing of a payment between the composite and the financing tab, and checks
 * the finance company typed there. AbrirFinanceiras loads the companies that feed the lookup and
 * that FValidaFinanceira later searches, so it has to run before any validation. Carregar writes
 * the composite to the controls and Devolver reads the controls back into it. The amounts live in
 * the controls as formatted text and are parsed again at each use.
 */
#include "sales/payment_forms/financiamento_forma_pagamento.h"

#include "core/texto/preenchimento.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Blank or unreadable text counts as 0, so a caller cannot tell it from a typed zero.
double numero(IVisaoFormaPagamento& V, const QString& Controle)
{
    return formatoBR::lerNumero(V.Texto(Controle).trimmed()).value_or(0);
}

}  // namespace

void TFinanciamentoFormaPagamento::AbrirFinanceiras(bool Todas)
{
    // The full records are kept because validation needs CodPrazo, which the lookup list does not
    // carry.
    financeiras_ = m_.Consultas().Financeiras(Todas);
    TConsultasFormasPagamento::TLista lista;
    for (const auto& f : financeiras_)
        lista.append({f.CodFinanceira, f.Descricao});
    m_.Visao().DefinirLista(u"MostraFinanc"_s, lista);
    AbrirPlanos();
}

double TFinanciamentoFormaPagamento::VlrFinanciar() const { return numero(m_.Visao(), u"VlrFinanciar"_s); }

void TFinanciamentoFormaPagamento::Carregar(const TFormaPagamentoMovanta& Forma)
{
    IVisaoFormaPagamento& v = m_.Visao();
    const TFormaFinanciamento& f = Forma.Financiamento();
    v.DefinirTexto(u"CodFinanc"_s, f.GetCodFinanceira().trimmed());
    v.DefinirTexto(u"MostraFinanc"_s, f.GetCodFinanceira().trimmed());
    v.DefinirTexto(u"VlrFinanciar"_s, formatoBR::numero(f.GetValorFinanciado(), 2));
    v.DefinirTexto(u"NumParc"_s, f.GetNumPrestacoes() > 0 ? QString::number(f.GetNumPrestacoes()) : QString());
    v.DefinirTexto(u"Mensalidade"_s, formatoBR::numero(f.GetValorMensalidade(), 2));
    v.DefinirTexto(u"VlrSeguro"_s, formatoBR::numero(f.GetSeguroFinanciamento(), 2));
    // The flag is derived from the amount: any insurance above zero loads as S. Devolver reads the
    // same flag to decide whether the amount counts.
    v.DefinirTexto(u"Seguro"_s, f.GetSeguroFinanciamento() > 0 ? u"S"_s : u"N"_s);
    PCarregaFinanciamento(f);
}

// CodFormaVinculo and Coeficiente are not touched here; Devolver sets both when a company is
// typed.
void TFinanciamentoFormaPagamento::PLimpa(TFormaFinanciamento& F)
{
    F.SetCodFinanceira({});
    F.SetCodPlano({});
    F.SetDescFormaPgto({});
    F.SetValorFinanciado(0);
    F.SetValorEntrada(0);
    F.SetValorMensalidade(0);
    F.SetDataFinanciamento({});
    F.SetDataEntrada({});
    F.SetSeguroFinanciamento(0);
    F.SetNumPrestacoes(0);
    F.SetValorRetencao(0);
    F.SetValorReceber(0);
    F.SetTac(0);
    F.SetTacLoja(0);
}

void TFinanciamentoFormaPagamento::Devolver(TFormaPagamentoMovanta& Forma) const
{
    IVisaoFormaPagamento& v = m_.Visao();
    const QString codigo = v.Texto(u"CodFinanc"_s).trimmed();
    // Without a company the composite is left as it is, not cleared, so any clearing has to be
    // done before this call.
    if (codigo.isEmpty())
        return;
    static const QStringList formas{u"Carnet"_s, u"Cheque"_s, u"Cartao"_s};
    // Text that is no number gives 0, and the clamp keeps the index inside the three-item list: a
    // 7 would become 2, Cartao.
    const int indice = std::clamp(v.Texto(u"rgFormaPgto"_s).toInt(), 0, 2);
    TFormaFinanciamento& f = Forma.Financiamento();
    f.SetCodFinanceira(codigo);
    // The stored code is the index plus one on two digits: index 0 gives 01, index 2 gives 03.
    f.SetCodFormaVinculo(QString::number(indice + 1).rightJustified(2, QLatin1Char('0')));
    f.SetDescFormaPgto(formas.at(indice));
    f.SetCodPlano(v.Texto(u"MostraPlano"_s).trimmed());
    const double valor = VlrFinanciar();
    const double mensalidade = numero(v, u"Mensalidade"_s);
    f.SetValorFinanciado(valor);
    f.SetValorMensalidade(mensalidade);
    f.SetDataFinanciamento(m_.FDataEmissao());
    f.SetDataEntrada(m_.FDataEmissao());
    f.SetSeguroFinanciamento(v.Texto(u"Seguro"_s) == QLatin1String("S") ? numero(v, u"VlrSeguro"_s) : 0);
    f.SetNumPrestacoes(v.Texto(u"NumParc"_s).trimmed().toInt());
    f.SetValorEntrada(numero(v, u"EntradaF"_s));
    f.SetTac(numero(v, u"Tac"_s));
    f.SetTacLoja(numero(v, u"TacLoja"_s));
    f.SetValorRetencao(numero(v, u"Retencao"_s));
    f.SetCoeficiente(FNomeCoeficiente());
    // Uses the store fee and the retention set just above, so it must stay after them. Financing
    // 1000 with a store fee of 50 and a retention of 30 gives 1020; Tac does not enter.
    f.SetValorReceber(valor + f.GetTacLoja() - f.GetValorRetencao());
}

void TFinanciamentoFormaPagamento::recusa(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    m_.Visao().DefinirTexto(u"CodFinanc"_s, {});
    m_.PMostraAba(u"TabFinanciamento"_s);
    // Focus is set after the page switch, once the box is on the page being shown.
    m_.Visao().Focar(u"CodFinanc"_s);
}

bool TFinanciamentoFormaPagamento::FValidaFinanceira()
{
    IVisaoFormaPagamento& v = m_.Visao();
    QString codigo = v.Texto(u"CodFinanc"_s).trimmed();
    if (codigo.isEmpty())
        return true;
    // Typing 7 becomes 07, and the padded code goes back to the box so that Devolver hands back
    // the same code that was checked.
    codigo = FStrZero(codigo, 2);
    v.DefinirTexto(u"CodFinanc"_s, codigo);
    // Only the loaded list is searched: a company left out by AbrirFinanceiras is refused as not
    // registered.
    const auto financeira = std::find_if(financeiras_.cbegin(), financeiras_.cend(),
                                         [&codigo](const auto& F) { return F.CodFinanceira == codigo; });
    if (financeira == financeiras_.cend()) {
        recusa(u"Código de financeira não cadastrado."_s);
        return false;
    }
    TConsultasFormasPagamento& q = m_.Consultas();
    const QString tipoVenda = q.TipoVendaPedido(m_.FCodEmpresa(), FStrZero(m_.FCodPedido(), 8));
    // The term is restricted only when the order has a sale type and that type asks for the check;
    // otherwise any known company passes.
    if (!tipoVenda.isEmpty() && q.ValidaPrazoFinanceira(tipoVenda) &&
        !q.PrazoDoTipoVenda(tipoVenda, financeira->CodPrazo)) {
        recusa(u"O tipo de venda usado não permite este prazo de pagamento."_s);
        return false;
    }
    return true;
}
