// The financing tab's plan, coefficients, installments and retention.
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Prices a financing on the tab: finds the plan for the company, payment form and plan code on
// screen, applies its selected coefficient and writes installment, retention and totals back. The
// screen texts are the working state, so one step reads what an earlier one wrote and the order of
// calls matters. AbrirPlanos must fill planos_ before PlanoAtual can find a plan. A recalculation
// first tests the coefficient, then loads the plan's values, computes the installment and the
// retention, and last remembers the coefficient. RetencaoLimiteAlemMaximo of the engine, "S" or
// not, decides how the retention is obtained and what the installment is based on.
const QString kGrupoX = u"rgCoeficientesX"_s;
const QString kGrupoY = u"rgCoeficientesY"_s;
const QString kGrupoZ = u"rgCoeficientesZ"_s;

QString dinheiro(double Valor) { return formatoBR::numero(Valor, 2); }

// The selected item of a group, -1 for none.
int itemDe(IVisaoFormaPagamento& V, const QString& Grupo)
{
    // An empty or non-numeric text counts as no selection, so clearing a group's text deselects
    // it.
    bool ok = false;
    const int i = V.Texto(Grupo).trimmed().toInt(&ok);
    return ok ? i : -1;
}

}  // namespace

// Ties each coefficient position to its radio group, its item there and its day offset. The table
// is built on the first call and shared afterwards. Position 13, for example, is item 1 of group
// Y, because 13 is below 24 and 13 % 12 is 1.
const QList<TFinanciamentoFormaPagamento::TItemCoeficiente>& TFinanciamentoFormaPagamento::ItensCoeficientes()
{
    static const QList<TItemCoeficiente> itens = [] {
        QList<TItemCoeficiente> r;
        for (int i = 0; i < TPlanoFinanciamento::QtdeCoeficientes; ++i) {
            const QString grupo = i < 12 ? kGrupoX : (i < 24 ? kGrupoY : kGrupoZ);
            r.append({grupo, i % 12, TPlanoFinanciamento::Dias(i)});
        }
        return r;
    }();
    return itens;
}

// Gives the name of the text control for a day offset: 0 gives Coeficiente00, -5 gives
// CoeficienteMenos5 and 10 gives CoeficienteMais10. The sign goes into the word, hence the
// absolute value.
QString TFinanciamentoFormaPagamento::TextoCoeficiente(int Dias)
{
    if (Dias == 0)
        return u"Coeficiente00"_s;
    return (Dias < 0 ? u"CoeficienteMenos"_s : u"CoeficienteMais"_s) + QString::number(std::abs(Dias));
}

// Gives the form in which a coefficient is stored and remembered, such as MENOS5, 00 or MAIS10.
// PSelecionaCoeficiente compares stored names with this text, so changing the format would leave
// existing records unmatched.
QString TFinanciamentoFormaPagamento::NomeCoeficiente(int Dias)
{
    if (Dias == 0)
        return u"00"_s;
    return (Dias < 0 ? u"MENOS"_s : u"MAIS"_s) + QString::number(std::abs(Dias));
}

// Blank or unreadable text becomes 0, so the sums in this class need no check of their own for
// empty fields.
double TFinanciamentoFormaPagamento::valor(const QString& Controle) const
{
    return formatoBR::lerNumero(m_.Visao().Texto(Controle).trimmed()).value_or(0);
}

int TFinanciamentoFormaPagamento::indiceForma() const
{
    // A text that is not a number gives 0, and the clamp keeps the result within the three forms.
    // PlanoAtual adds 1 and pads it, so index 0 looks for form "01" and index 2 for "03".
    return std::clamp(m_.Visao().Texto(u"rgFormaPgto"_s).toInt(), 0, 2);
}

// ---------------------------------------------------------------- plans

void TFinanciamentoFormaPagamento::AbrirPlanos()
{
    planos_ = TPlanosfinancDao(m_.Conexao()).Planos();
    PFiltraPlanos();
}

// Lists the plan codes of the company on screen. A plan code can occur once per payment form in
// planos_, so vistos keeps each code to a single entry.
void TFinanciamentoFormaPagamento::PFiltraPlanos()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const QString codigo = v.Texto(u"CodFinanc"_s).trimmed();
    const QString plano = v.Texto(u"MostraPlano"_s);
    TConsultasFormasPagamento::TLista lista;
    QStringList vistos;
    for (const auto& p : planos_)
        if (p.CodFinanceira == codigo && !vistos.contains(p.CodPlano)) {
            vistos.append(p.CodPlano);
            lista.append({p.CodPlano, p.CodPlano});
        }
    v.DefinirLista(u"MostraPlano"_s, lista);
    // The plan text was read before the list was replaced and is written back without checking
    // that the new list holds it. A caller that wants another plan must set it after this call.
    v.DefinirTexto(u"MostraPlano"_s, plano);
}

// Returns null when no plan matches company, form and plan code together. The pointer goes into
// planos_, so it must not be kept across AbrirPlanos, which replaces that list.
const TPlanoFinanciamento* TFinanciamentoFormaPagamento::PlanoAtual() const
{
    IVisaoFormaPagamento& v = m_.Visao();
    const QString codigo = v.Texto(u"CodFinanc"_s).trimmed();
    const QString forma = QString::number(indiceForma() + 1).rightJustified(2, QLatin1Char('0'));
    const QString plano = v.Texto(u"MostraPlano"_s).trimmed();
    for (const auto& p : planos_)
        if (p.CodFinanceira == codigo && p.CodFormaPgto == forma && p.CodPlano == plano)
            return &p;
    return nullptr;
}

void TFinanciamentoFormaPagamento::PRecalculaFinanciamento()
{
    // Without the plan of the company, form and plan shown the tab keeps
    // its values (a stored financing whose plan is gone stays as stored).
    if (coeficienteRecusado() || !PCarregaPlanoFinanciamento())
        return;
    PCalculaFinanciamento();
    PCalculaRetencao();
    lembraCoeficiente();
}

// Copies the current plan to the screen and returns false, with nothing written, when there is
// none. The coefficients are shown with four decimals, but the calculation takes them from the
// plan itself and not from these texts.
bool TFinanciamentoFormaPagamento::PCarregaPlanoFinanciamento()
{
    const TPlanoFinanciamento* p = PlanoAtual();
    if (!p)
        return false;
    IVisaoFormaPagamento& v = m_.Visao();
    const QString& desc = p->DescFormaPgto;
    const int forma = desc == QLatin1String("Carnet") ? 0 : (desc == QLatin1String("Cheque") ? 1 : 2);
    // PlanoAtual reads this index again, so the value set here decides which plan the following
    // steps find.
    v.DefinirTexto(u"rgFormaPgto"_s, QString::number(forma));
    for (const auto& item : ItensCoeficientes())
        v.DefinirTexto(TextoCoeficiente(item.Dias), formatoBR::numero(p->Coeficiente(item.Dias), 4));
    // The plan's insurance is only a default: an amount already typed or loaded stays, while the
    // two fees below are overwritten each time.
    if (valor(u"VlrSeguro"_s) == 0)
        v.DefinirTexto(u"VlrSeguro"_s, dinheiro(p->SeguroFinanciamento));
    v.DefinirTexto(u"Tac"_s, dinheiro(p->Tac));
    v.DefinirTexto(u"TacLoja"_s, dinheiro(p->TacLoja));
    return true;
}

void TFinanciamentoFormaPagamento::PCalculaFinanciamento()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const double seguro = v.Texto(u"Seguro"_s) == QLatin1String("S") ? valor(u"VlrSeguro"_s) : 0;
    // The total is written before the plan is looked up, for two reasons: it is updated even
    // without a plan, and FCalculaMensalidade reads it back from the screen.
    v.DefinirTexto(u"TotalFinanc"_s,
                   dinheiro(valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"TacLoja"_s) + seguro));
    const TPlanoFinanciamento* p = PlanoAtual();
    if (!p)
        return;
    const double mensalidade = FCalculaMensalidade();
    const bool entrada = p->Entrada == QLatin1String("S");
    v.DefinirTexto(u"EntradaF"_s, entrada ? u"1"_s : u"0"_s);
    // With a down payment, one of the plan's installments moves to EntradaF. A plan of 10 with
    // Entrada "S" gives EntradaF 1 and NumParc 9, which PAtualizaTotalParc adds up to 10 again.
    v.DefinirTexto(u"NumParc"_s, QString::number(entrada ? p->NumParc - 1 : p->NumParc));
    v.DefinirTexto(u"Mensalidade"_s, dinheiro(mensalidade));
    PAtualizaTotalParc();
}

double TFinanciamentoFormaPagamento::FCalculaMensalidade()
{
    double base;
    if (m_.RetencaoLimiteAlemMaximo() != QLatin1String("S")) {
        base = valor(u"TotalFinanc"_s);
    } else {
        // The retention has to be on screen before the next line subtracts it. Take 1000,
        // coefficient 0.125 and 16 installments, with the limit not exceeded: the rate is 50%, the
        // retention 500, and 500 * 0.125 = 62.50, so 16 installments bring back the 1000.
        PCalculaRetencao();
        base = valor(u"VlrFinanciar"_s) + valor(u"TacLoja"_s) + valor(u"Tac"_s) - valor(u"Retencao"_s);
    }
    return base * FCoeficienteSelecionado();
}

// Returns 0 when nothing is selected or there is no current plan. The groups are read in the order
// X, Y, Z and a later selection replaces an earlier one; FNomeCoeficiente follows the same order,
// so value and name refer to the same item.
double TFinanciamentoFormaPagamento::FCoeficienteSelecionado() const
{
    const TPlanoFinanciamento* p = PlanoAtual();
    double c = 0;
    for (const QString& grupo : {kGrupoX, kGrupoY, kGrupoZ}) {
        const int item = itemDe(m_.Visao(), grupo);
        if (item < 0)
            continue;
        for (const auto& i : ItensCoeficientes())
            if (i.Grupo == grupo && i.Item == item)
                c = p ? p->Coeficiente(i.Dias) : 0;
    }
    return c;
}

void TFinanciamentoFormaPagamento::PCalculaRetencao()
{
    const double retencao = m_.RetencaoLimiteAlemMaximo() == QLatin1String("S") ? FRetencaoPorCoeficiente()
                                                                                 : FSimulaRetencaoParcelas();
    m_.Visao().DefinirTexto(u"Retencao"_s, dinheiro(retencao));
}

// Returns a percentage. The formula is (1 - 1 / product) * 100, the product being coefficient
// times installments: 0.125 * 16 = 2 gives 50. Without a plan the rate is 0.
double TFinanciamentoFormaPagamento::FTaxaRetencaoPorCoeficiente() const
{
    const TPlanoFinanciamento* p = PlanoAtual();
    if (!p)
        return 0;
    const double base = valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"TacLoja"_s);
    const double produto = FCoeficienteSelecionado() * p->NumParc;
    // A zero product means no usable coefficient and would divide by zero, so the plan's fixed
    // rate is taken. The absolute value lets that rate be stored with either sign.
    double taxa = base == 0 || produto == 0 ? std::abs(p->TaxaRetencao) : (1 - 1 / produto) * 100;
    // Above the plan's limit the fixed rate replaces the computed one; it is not cut down to the
    // limit. With a limit of 40 and a computed 50, the result is TaxaRetencao.
    if (std::abs(p->RetencaoLimiteAlemMaximo) < taxa)
        taxa = std::abs(p->TaxaRetencao);
    return taxa;
}

double TFinanciamentoFormaPagamento::FRetencaoPorCoeficiente() const
{
    const double base = valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"TacLoja"_s);
    return FTruncaDecimais(2, base * FTaxaRetencaoPorCoeficiente() / 100);
}

// Obtains the retention by generating the installments for the values on screen and adding up
// their discounts. The condition is a local object, used for this sum alone. If it has no
// installment collection, the result is 0.
double TFinanciamentoFormaPagamento::FSimulaRetencaoParcelas()
{
    IVisaoFormaPagamento& v = m_.Visao();
    TCondicaoPagamento condicao;
    condicao.SetTipoGeracao(2);
    condicao.SetCodVinculo(v.Texto(u"CodFinanc"_s).trimmed());
    condicao.SetCodPlanoVinculo(v.Texto(u"MostraPlano"_s).trimmed());
    condicao.SetCodFormaVinculo(QString::number(indiceForma() + 1).rightJustified(2, QLatin1Char('0')));
    condicao.SetCodEmpresa(m_.FCodEmpresa());
    condicao.SetDtMovimento(m_.FDataEmissao());
    condicao.SetDtEmissao(m_.FDataEmissao());
    condicao.SetCodOper(m_.FCodOperacao());
    condicao.SetValorTotal(valor(u"VlrFinanciar"_s));
    condicao.SetValorTac(valor(u"Tac"_s));
    condicao.SetValorTacLoja(valor(u"TacLoja"_s));
    condicao.SetValorSeguro(valor(u"VlrSeguro"_s));
    TCondicaoPagamentoDAO gerador(m_.Conexao());
    // The installments are read from the condition after this call, so every setter must come
    // before it.
    gerador.PrepararCondicao(condicao);
    double soma = 0;
    if (const TColParcelas* parcelas = condicao.GetParcelas())
        for (int i = 0; i < parcelas->Count(); ++i)
            soma += parcelas->GetItem(i)->GetDesconto();
    return soma;
}

QString TFinanciamentoFormaPagamento::FNomeCoeficiente() const
{
    QString nome;
    for (const QString& grupo : {kGrupoX, kGrupoY, kGrupoZ}) {
        const int item = itemDe(m_.Visao(), grupo);
        for (const auto& i : ItensCoeficientes())
            if (item >= 0 && i.Grupo == grupo && i.Item == item)
                nome = NomeCoeficiente(i.Dias);
    }
    return nome;
}

// Looks for the name group by group, in the order X, Y, Z, and selects the matching item. An empty
// or unknown name matches nothing and leaves all three groups without a selection.
void TFinanciamentoFormaPagamento::PSelecionaCoeficiente(const QString& Nome)
{
    IVisaoFormaPagamento& v = m_.Visao();
    bool achou = false;
    for (const QString& grupo : {kGrupoX, kGrupoY, kGrupoZ}) {
        int indice = -1;
        if (!achou)
            for (const auto& i : ItensCoeficientes())
                if (i.Grupo == grupo && NomeCoeficiente(i.Dias) == Nome)
                    indice = i.Item;
        if (!achou || indice >= 0)
            v.DefinirTexto(grupo, indice >= 0 ? QString::number(indice) : QString());
        achou = achou || indice >= 0;
    }
}

// ---------------------------------------------------------------- the refused coefficient

bool TFinanciamentoFormaPagamento::coeficienteRecusado()
{
    if (m_.RetencaoLimiteAlemMaximo() != QLatin1String("S"))
        return false;
    const TPlanoFinanciamento* p = PlanoAtual();
    if (!p)
        return false;
    const double produto = FCoeficienteSelecionado() * p->NumParc;
    if (produto == 0 || produto >= 1)
        return false;
    TMessageUtil::MostrarAlerta(u"O coeficiente escolhido, multiplicado pelo número de parcelas do plano, é menor "
                                "que 1 e daria uma retenção negativa. Escolha outro coeficiente."_s);
    PSelecionaCoeficiente(coeficienteAnterior_);
    return true;
}

// Called after a calculation has gone through, or right after a stored coefficient was selected.
// Calling it before the refusal test on a click would make the refused choice the remembered one.
void TFinanciamentoFormaPagamento::lembraCoeficiente() { coeficienteAnterior_ = FNomeCoeficiente(); }

// ---------------------------------------------------------------- stored financing and clearing

void TFinanciamentoFormaPagamento::PCarregaFinanciamento(const TFormaFinanciamento& F)
{
    // The flag is reset before the early return, so a record without a company does not keep the
    // flag of the one loaded before.
    FSeguroCarregado = false;
    if (F.GetCodFinanceira().trimmed().isEmpty())
        return;
    IVisaoFormaPagamento& v = m_.Visao();
    v.DefinirTexto(u"CodFinanc"_s, F.GetCodFinanceira().trimmed());
    v.DefinirTexto(u"MostraFinanc"_s, F.GetCodFinanceira().trimmed());
    const QString desc = F.GetDescFormaPgto().trimmed();
    v.DefinirTexto(u"rgFormaPgto"_s,
                   desc == QLatin1String("Carnet") ? u"0"_s : (desc == QLatin1String("Cheque") ? u"1"_s : u"2"_s));
    PFiltraPlanos();
    // Set after PFiltraPlanos, which needs the company code and writes the previous plan text
    // back.
    v.DefinirTexto(u"MostraPlano"_s, F.GetCodPlano().trimmed());
    v.DefinirTexto(u"VlrFinanciar"_s, dinheiro(F.GetValorFinanciado()));
    v.DefinirTexto(u"EntradaF"_s, QString::number(F.GetValorEntrada()));
    v.DefinirTexto(u"Mensalidade"_s, dinheiro(F.GetValorMensalidade()));
    v.DefinirTexto(u"VlrSeguro"_s, dinheiro(F.GetSeguroFinanciamento()));
    if (F.GetSeguroFinanciamento() > 0) {
        FSeguroCarregado = true;
        v.DefinirTexto(u"Seguro"_s, u"S"_s);
        ChSeguroClick();
    }
    v.DefinirTexto(u"NumParc"_s, QString::number(F.GetNumPrestacoes()));
    v.DefinirTexto(u"Retencao"_s, dinheiro(F.GetValorRetencao()));
    v.DefinirTexto(u"Tac"_s, dinheiro(F.GetTac()));
    v.DefinirTexto(u"TacLoja"_s, dinheiro(F.GetTacLoja()));
    PAtualizaTotalParc();
    PSelecionaCoeficiente(F.GetCoeficiente().trimmed());
    // Remembered before the recalculation, because a refusal there goes back to
    // coeficienteAnterior_, which would otherwise still belong to the previous financing.
    lembraCoeficiente();
    // Comes last: if the plan is found, its fees, installment count and new results replace the
    // stored ones set above. Otherwise the stored values remain.
    PRecalculaFinanciamento();
}

void TFinanciamentoFormaPagamento::PLimpaFinanciamento()
{
    IVisaoFormaPagamento& v = m_.Visao();
    v.DefinirTexto(u"CodFinanc"_s, {});
    v.DefinirTexto(u"MostraFinanc"_s, {});
    // Filtering after the company code was cleared removes the former company's plans from the
    // list.
    PFiltraPlanos();
    v.DefinirTexto(u"MostraPlano"_s, u"0"_s);
    for (const char* c : {"VlrFinanciar", "Mensalidade", "VlrSeguro", "NumParc", "Retencao", "Tac", "TacLoja"})
        v.DefinirTexto(QString::fromLatin1(c), {});
    v.DefinirTexto(u"TotalFinanc"_s, dinheiro(0));
    v.DefinirTexto(u"Seguro"_s, u"N"_s);
    // Run after the amounts were cleared and Seguro set to "N", so it disables the insurance
    // fields and recomputes the total from empty values.
    ChSeguroClick();
    v.MostrarPagina(u"PageCoeficientes"_s, u"TabCoeficientesX"_s);
    for (const auto& item : ItensCoeficientes())
        if (item.Grupo == kGrupoX)
            v.DefinirTexto(TextoCoeficiente(item.Dias), {});
    v.DefinirTexto(u"edtFinanciamento"_s, {});
}

void TFinanciamentoFormaPagamento::btnLimparFinanciamentoClick()
{
    PLimpaFinanciamento();
    // The totals are refreshed after clearing, so that they no longer see the amount in
    // edtFinanciamento.
    m_.PAtualizaTotais();
    m_.PMostraAba(u"TabFinanciamento"_s);
    m_.Visao().Focar(u"CodFinanc"_s);
}

bool TFinanciamentoFormaPagamento::FValidaValorFinanciar()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const double financiar = valor(u"VlrFinanciar"_s);
    // The limit is the remaining value plus the amount already recorded in edtFinanciamento. With
    // 800 recorded and 0 remaining, confirming 800 again therefore passes. Only an accepted amount
    // is recorded and taken to the totals.
    if (financiar <= valor(u"ValorRestante"_s) + valor(u"edtFinanciamento"_s)) {
        v.DefinirTexto(u"edtFinanciamento"_s, dinheiro(financiar));
        m_.PAtualizaTotais();
        return true;
    }
    const QString restante = v.Texto(u"ValorRestante"_s);
    TMessageUtil::MostrarAlerta(u"Valor a financiar não pode ser maior que o valor restante ("_s + restante + u")."_s);
    v.DefinirTexto(u"VlrFinanciar"_s, restante);
    m_.PMostraAba(u"TabFinanciamento"_s);
    v.Focar(u"VlrFinanciar"_s);
    return false;
}

// ---------------------------------------------------------------- events

void TFinanciamentoFormaPagamento::rgCoeficientesClick(const QString& Grupo)
{
    IVisaoFormaPagamento& v = m_.Visao();
    // A group without a selected item is ignored, so a call for a group that was just cleared
    // changes nothing.
    if (itemDe(v, Grupo) < 0)
        return;
    for (const QString& outro : {kGrupoX, kGrupoY, kGrupoZ})
        if (outro != Grupo)
            v.DefinirTexto(outro, {});
    if (coeficienteRecusado())
        return;
    PCalculaFinanciamento();
    // For group X with no plan chosen, the retention on screen is left as it is.
    if (Grupo != kGrupoX || !v.Texto(u"MostraPlano"_s).trimmed().isEmpty())
        PCalculaRetencao();
    lembraCoeficiente();
}

void TFinanciamentoFormaPagamento::ChSeguroClick()
{
    IVisaoFormaPagamento& v = m_.Visao();
    const bool marcado = v.Texto(u"Seguro"_s) == QLatin1String("S");
    v.Habilitar(u"LVlrSeguro"_s, marcado);
    v.Habilitar(u"VlrSeguro"_s, marcado);
    PAtualizaTotalFinanc();
}

// Sums the amount and the two fees. PCalculaFinanciamento is where the insurance is added to the
// same field.
void TFinanciamentoFormaPagamento::PAtualizaTotalFinanc()
{
    m_.Visao().DefinirTexto(u"TotalFinanc"_s,
                            dinheiro(valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"TacLoja"_s)));
}

void TFinanciamentoFormaPagamento::PAtualizaTotalParc()
{
    // EntradaF counts as one more installment: 1 + 9 = 10 installments of 105 give 1050.
    const double parcelas = valor(u"EntradaF"_s) + m_.Visao().Texto(u"NumParc"_s).trimmed().toInt();
    m_.Visao().DefinirTexto(u"TotalParc"_s, dinheiro(parcelas * valor(u"Mensalidade"_s)));
}
