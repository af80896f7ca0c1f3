/*
 * Runs the financing step of a counter sale's closing and writes the accepted financing when the
 * sale is recorded. The page handlers look up the finance company first and its plan second, then
 * derive the monthly payment from the amount, the plan's charge and the chosen coefficient. The OK
 * copies the result into financ_ and the plan's rates into taxasAceitas_, and the recording works
 * from those copies plus the payment count and value of the last calculation.
 * PerguntasAntesDaGravacao has to run before PGravaFinanciamento, because its answer decides
 * whether a stored financing is replaced or kept. Amounts live on the screen as Brazilian-format
 * text, so reads and writes go through valor and definirValor.
 */
#include "sales/closing/financiamento_pdv_enc.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "model/pagamentos/formas/financeira_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"
#include "sales/quickorder/saldost_dao.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFinancTipoVenda = u"55"_s;
const QString kFinancPagina = u"TabFinanciamento"_s;
constexpr int kFinancEnter = 13;
constexpr int kFinancEsc = 27;
// rgCoeficientes starts on the coefficient of 0 days.
constexpr int kFinancItemPadrao = 3;

// The movement date of the login rules; today's date stands in only when the login carries none.
QString financDataMovimento()
{
    const QString d = ValoresLogin().DataMovimento;
    return d.isEmpty() ? formatoBR::data(relogio::hoje()) : d;
}

// Rounds to cents, halves away from zero: 10.125 becomes 1012.5, then 1013, then 10.13.
double financRedondo(double Valor) { return std::round(Valor * 100.0) / 100.0; }

}  // namespace

TFinanciamentoPDVEnc::TFinanciamentoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TFinanciamentoPDVEnc::~TFinanciamentoPDVEnc() = default;

const QList<TFinanciamentoPDVEnc::TCoeficiente>& TFinanciamentoPDVEnc::Coeficientes()
{
    // The list is built on the first call and shared afterwards, so references to it stay valid
    // and item indexes do not change while the program runs.
    static const QList<TCoeficiente> itens = [] {
        QList<TCoeficiente> l;
        // Sixteen items in steps of 5 days, so the index is (dias + 15) / 5: -15 is item 0, 0 days
        // is item 3 (the value of kFinancItemPadrao) and 60 is item 15. Changing the range or the
        // step moves the default item too.
        for (int dias = -15; dias <= 60; dias += 5) {
            const QString numero = QString::number(std::abs(dias));
            const QString legenda = dias < 0    ? u"(-%1 Dias):"_s.arg(numero.rightJustified(2, u'0'))
                                    : dias == 0 ? u"( 00 Dias):"_s
                                                : u"(+%1 Dias):"_s.arg(numero.rightJustified(2, u'0'));
            // Column and edit names take the number without padding, unlike the caption: -5 days
            // reads "(-05 Dias):" but uses COEFICIENTEMENOS5. Only the item of 0 days has two
            // digits in its names.
            const QString coluna = dias < 0    ? u"COEFICIENTEMENOS"_s + numero
                                   : dias == 0 ? u"COEFICIENTE00"_s
                                               : u"COEFICIENTEMAIS"_s + numero;
            const QString edit = dias < 0    ? u"CoeficienteMenos"_s + numero
                                 : dias == 0 ? u"Coeficiente00"_s
                                             : u"CoeficienteMais"_s + numero;
            l.append({legenda, coluna, edit, dias});
        }
        return l;
    }();
    return itens;
}

double TFinanciamentoPDVEnc::PV(double R, int N, double M)
{
    // At -1 the factor 1 + R is zero and its negative power has no finite value; below -1 the
    // result has no financial meaning.
    if (R <= -1)
        throw Exception(u"Taxa inválida para o cálculo do valor presente."_s);
    // The general formula would divide zero by zero here, so the undiscounted sum is returned.
    if (R == 0)
        return M * N;
    // With R = 0.02, N = 3 and M = 100: 1.02^-3 is about 0.94232, so the result is 100 * 0.05768 /
    // 0.02, about 288.39.
    return M * (1 - std::pow(1 + R, -N)) / R;
}

// --- helpers ---------------------------------------------------------------

double TFinanciamentoPDVEnc::valor(const QString& Controle) const
{
    // Empty or unreadable text counts as 0, so callers cannot tell a blank control from a typed
    // zero.
    return formatoBR::lerNumero(m_.Visao().Texto(Controle).trimmed()).value_or(0);
}

void TFinanciamentoPDVEnc::definirValor(const QString& Controle, double Valor)
{
    // The text holds two decimals, so an amount written here and read back with valor comes back
    // in whole cents.
    m_.Visao().DefinirTexto(Controle, formatoBR::numero(Valor, 2));
}

int TFinanciamentoPDVEnc::itemCoeficiente() const
{
    bool ok = false;
    // The ok flag matters: a failed toInt yields 0, which would pass for the item of -15 days.
    // Without a usable selection the answer is -1, and callers must test for it before indexing.
    const int item = m_.Visao().Texto(u"rgCoeficientes"_s).trimmed().toInt(&ok);
    return ok && item >= 0 && item < Coeficientes().size() ? item : -1;
}

QString TFinanciamentoPDVEnc::codigoFormaPgto() const
{
    // The plan tables count the forms from 1 and the screen from 0: item 1 gives "02". Unreadable
    // text reads as 0 and out-of-range values are clamped, so the code stays within "01" to "03".
    const int item = std::clamp(m_.Visao().Texto(u"rgFormaPgto"_s).trimmed().toInt(), 0, 2);
    return FStrZero(QString::number(item + 1), 2);
}

QString TFinanciamentoPDVEnc::codPedidoTela() const
{
    // An empty code stays empty instead of turning into eight zeros, so callers can still tell
    // that no order is on the screen; "123" becomes "00000123".
    const QString codigo = m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed();
    return codigo.isEmpty() ? codigo : codigo.rightJustified(8, u'0');
}

QString TFinanciamentoPDVEnc::codPedido() const
{
    // Inside the closing the order has just been saved under its number.
    const QString gravado = m_.Lancamento().CodPedidoGravado().trimmed();
    return gravado.isEmpty() ? codPedidoTela() : gravado;
}

int TFinanciamentoPDVEnc::periodosFinanciados() const
{
    // The entry is paid at once and is not discounted: a plan of 10 payments with entry leaves 9
    // periods.
    return numPeriodos_ - (financ_.Entrada ? 1 : 0);
}

bool TFinanciamentoPDVEnc::spread() const
{
    // Two conditions: the parameters name a cash account for the spread, and the plan's TaxaAm is
    // below the rate charged. A lower rate discounts less, so the same payments are then worth
    // more than at the charged rate.
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat && !parafat->GetContacxaspread().trimmed().isEmpty() &&
           taxasAceitas_.TaxaAm < taxasAceitas_.TaxaCobrada;
}

QString TFinanciamentoPDVEnc::novoNumOrd() const
{
    return FStrZero(QString::number(TMovimenDao::GeraNumOrdProcedimento(m_.Conexao())), 12);
}

void TFinanciamentoPDVEnc::conferePeriodoCaixa() const
{
    // Raises instead of returning a flag, so a closed cash period interrupts the recording before
    // the cash row that follows is written.
    if (m_.Lancamento().FPeriodoCaixaValido())
        return;
    QString texto;
    FMensagemPeriodoCaixa(texto);
    throw Exception(texto);
}

bool TFinanciamentoPDVEnc::integracaoPdv() const
{
    // Both the general parameter and the non-fiscal counter sale integration must be on; missing
    // parameters count as off.
    const auto paracad = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad();
    return paracad && paracad->GetUsarinteg().trimmed() == u"S"_s && parametros::FIntegraPdvNaoFiscal(m_.Conexao());
}

// --- the page --------------------------------------------------------------

void TFinanciamentoPDVEnc::btFinanciamentoClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    m_.Estado().UltimaTecla = 0;
    // With the sale already covered by other payments there is nothing left to finance, and the
    // page is not opened.
    if (valor(u"ValorPago"_s) >= valor(u"TotalVenda"_s)) {
        TMessageUtil::MostrarAlerta(u"Valor pago maior ou igual ao total da venda."_s);
        return;
    }
    v.DefinirLista(u"MostraFinanc"_s, TConsultasFinanciamentoPDVEnc(m_.Conexao()).Financeiras());
    // Clearing comes before the restore below, which fills only some of the controls; anything
    // left from an earlier visit would otherwise mix with the accepted financing.
    PLimpaAbaFinanciamento();
    if (m_.Estado().FinanciamentoInformado) {
        v.DefinirTexto(u"CodFinanc"_s, financ_.CodFinanceira);
        CodFinancChange();
        v.DefinirTexto(u"CodPlano"_s, financ_.CodPlano);
        v.DefinirTexto(u"rgFormaPgto"_s, QString::number(financ_.FormaPgto));
        definirValor(u"VlrFinanciar"_s, financ_.VlrFinanciar);
        definirValor(u"VlrSeguro"_s, financ_.VlrSeguro);
        // The accepted financing keeps the coefficient's column name, not its index, so the item
        // is searched for. Without a match the default item set by the clearing remains.
        for (int i = 0; i < Coeficientes().size(); ++i)
            if (Coeficientes()[i].Coluna == financ_.Coeficiente)
                v.DefinirTexto(u"rgCoeficientes"_s, QString::number(i));
        // The order counts: FLocalizaPlano reads the company, form and plan codes from the
        // controls restored above, and the payment is calculated from the plan it finds.
        if (!v.Texto(u"CodPlano"_s).trimmed().isEmpty()) {
            CodFinancExit2();
            FLocalizaPlano();
            PCalculaMensalidade();
        }
    } else {
        // Proposes what is still open: a sale of 500 with 200 paid and a surcharge of 10 suggests
        // 310.
        definirValor(u"VlrFinanciar"_s, valor(u"TotalVenda"_s) - valor(u"ValorPago"_s) + valor(u"Acrescimo"_s));
    }
    v.MostrarPagina(kFinancPagina);
    v.Focar(u"CodFinanc"_s);
}

void TFinanciamentoPDVEnc::PLimpaAbaFinanciamento()
{
    // Only the controls are reset. The accepted financing in financ_ survives, which is what lets
    // btFinanciamentoClick put it back after calling this.
    IVisaoPDVEnc& v = m_.Visao();
    for (const QString& c : {u"CodFinanc"_s, u"CodPlano"_s, u"VlrFinanciar"_s, u"VlrSeguro"_s, u"Tac"_s,
                             u"EntradaF"_s, u"NumParc"_s, u"Mensalidade"_s, u"TotalParc"_s})
        v.DefinirTexto(c, {});
    CodFinancChange();
    v.DefinirTexto(u"rgFormaPgto"_s, u"0"_s);
    v.DefinirTexto(u"rgCoeficientes"_s, QString::number(kFinancItemPadrao));
    for (const TCoeficiente& c : Coeficientes())
        v.DefinirTexto(c.Edit, u"0"_s);
}

void TFinanciamentoPDVEnc::CodFinancChange()
{
    m_.Visao().DefinirTexto(u"MostraFinanc"_s, m_.Visao().Texto(u"CodFinanc"_s).trimmed());
}

void TFinanciamentoPDVEnc::CodFinancExit()
{
    // Leaving the field by other means than Enter checks nothing; the OK repeats the check, so an
    // unchecked code cannot be accepted that way.
    if (!m_.SaiuComEnter())
        return;
    if (!CodFinancExit2())
        return;
    if (!m_.Visao().Texto(u"CodPlano"_s).trimmed().isEmpty()) {
        FLocalizaPlano();
        PCalculaMensalidade();
    }
}

bool TFinanciamentoPDVEnc::CodFinancExit2()
{
    // Focus already on the OK button means the clerk is accepting, and an empty code is then
    // refused instead of tolerated.
    return codFinancExit2(m_.Visao().Focado() == u"btOkFinanc"_s);
}

bool TFinanciamentoPDVEnc::codFinancExit2(bool Aceitando)
{
    IVisaoPDVEnc& v = m_.Visao();
    // A refusal also drops the company read earlier, so btOkFinancClick cannot go on with the data
    // of a code no longer on the screen.
    const auto recusa = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(u"CodFinanc"_s, {});
        CodFinancChange();
        v.Focar(u"CodFinanc"_s);
        financeira_.reset();
        return false;
    };
    QString codigo = v.Texto(u"CodFinanc"_s).trimmed();
    // While the clerk is only moving between fields an empty code passes, and financeira_ is left
    // as it was; the OK comes back here with Aceitando set and refuses it.
    if (codigo.isEmpty())
        return Aceitando ? recusa(u"Código da financeira não pode ficar em branco."_s) : true;
    // The code is padded before the query and written back, so "5" is searched and shown as "05".
    codigo = FStrZero(codigo, 2);
    v.DefinirTexto(u"CodFinanc"_s, codigo);
    CodFinancChange();
    const auto f = TFinanceiraDaoImpl(m_.Conexao()).RetornarFinanceira(codigo);
    if (!f)
        return recusa(u"Código de financeira não cadastrado."_s);
    // The texts are trimmed because the generation flags are later compared with exactly "S".
    financeira_ = TFinanceiraLida{f->GetCodfinanceira().trimmed(), f->GetGeracxa().trimmed(),
                                  f->GetGerarec().trimmed(), f->GetCodempresacxa().trimmed()};
    // On the way to accepting, the focus is left alone; otherwise the clerk is taken on to the
    // form of payment.
    if (!Aceitando)
        v.Focar(u"rgFormaPgto"_s);
    return true;
}

void TFinanciamentoPDVEnc::MostraFinancClick()
{
    m_.Visao().DefinirTexto(u"CodFinanc"_s, m_.Visao().Texto(u"MostraFinanc"_s).trimmed());
}

void TFinanciamentoPDVEnc::MostraFinancCloseUp()
{
    const int tecla = m_.UltimaTecla();
    if (tecla == kFinancEnter || tecla == kFinancEsc)
        return;
    // Enter is recorded before the focus moves, so a handler running during the move already finds
    // it in the state.
    m_.Estado().UltimaTecla = kFinancEnter;
    m_.Visao().FocarProximo();
}

bool TFinanciamentoPDVEnc::FLocalizaPlano()
{
    IVisaoPDVEnc& v = m_.Visao();
    const QString forma = codigoFormaPgto();
    // The padded code goes both to the screen and into the search: "25" becomes "0025".
    const QString codPlano = FStrZero(v.Texto(u"CodPlano"_s).trimmed(), 4);
    v.DefinirTexto(u"CodPlano"_s, codPlano);
    const QString codFinanc = v.Texto(u"CodFinanc"_s).trimmed();
    // The previous plan and its rates are replaced before the result is tested, so a failed search
    // leaves nothing of an older plan for the calculation to use.
    plano_ = TPlanosfinancDao(m_.Conexao()).Plano(codFinanc, forma, codPlano);
    taxas_ = {};
    if (!plano_) {
        // Answers true with plano_ empty, so true alone does not prove there is a plan; code that
        // needs one tests plano_ as well, as btOkFinancClick does.
        if (m_.UltimaTecla() == kFinancEsc)
            return true;
        TMessageUtil::MostrarInformacao(u"Plano não Cadastrado para essa financeira"_s);
        v.Focar(u"CodPlano"_s);
        return false;
    }
    // A plan without a rates row gets default rates instead of keeping those of the plan before
    // it.
    taxas_ = TConsultasFinanciamentoPDVEnc(m_.Conexao())
                 .Taxas(codFinanc, forma, codPlano.toInt())
                 .value_or(TConsultasFinanciamentoPDVEnc::TTaxas{});
    // The four decimals are for display only; PCalculaMensalidade takes the coefficient from
    // plano_, so this rounding does not reach the payment.
    for (const TCoeficiente& c : Coeficientes())
        v.DefinirTexto(c.Edit, formatoBR::numero(plano_->Coeficiente(c.Dias), 4));
    definirValor(u"Tac"_s, plano_->Tac);
    return true;
}

void TFinanciamentoPDVEnc::PCalculaMensalidade()
{
    IVisaoPDVEnc& v = m_.Visao();
    // The charge and the insurance are financed along with the goods, so the coefficient applies
    // to the sum of the three.
    const double total = valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"VlrSeguro"_s);
    definirValor(u"TotalFinanc"_s, total);
    const int item = itemCoeficiente();
    // Without a plan or a selected item the coefficient is 0, and the payment shows 0 instead of a
    // figure from an earlier plan.
    const double coeficiente = plano_ && item >= 0 ? plano_->Coeficiente(Coeficientes()[item].Dias) : 0;
    // For a total of 1020.00 and a coefficient of 0.1123 the product is 114.546 and the payment
    // 114.55.
    const double mensalidade = financRedondo(total * coeficiente);
    const int parcelas = plano_ ? plano_->NumParc : 0;
    const bool entrada = plano_ && plano_->Entrada.trimmed() == u"S"_s;
    v.DefinirTexto(u"EntradaF"_s, entrada ? u"1"_s : u"0"_s);
    // The screen splits the count while numPeriodos_ keeps it whole: a plan of 10 with entry shows
    // 1 and 9 but stores 10. periodosFinanciados relies on this and takes the entry off itself.
    v.DefinirTexto(u"NumParc"_s, QString::number(entrada ? parcelas - 1 : parcelas));
    numPeriodos_ = parcelas;
    definirValor(u"Mensalidade"_s, mensalidade);
    valorMensalidade_ = mensalidade;
    NumParcChange();
}

void TFinanciamentoPDVEnc::CodPlanoExit()
{
    if (m_.SaiuComEnter())
        FLocalizaPlano();
    // Recalculates even when the plan was not searched again, so a new amount or coefficient takes
    // effect with the plan already loaded.
    PCalculaMensalidade();
}

void TFinanciamentoPDVEnc::VlrFinanciarChange()
{
    definirValor(u"TotalFinanc"_s, valor(u"VlrFinanciar"_s) + valor(u"Tac"_s) + valor(u"VlrSeguro"_s));
    // A new total recalculates the payments.
    CodPlanoExit();
}

void TFinanciamentoPDVEnc::NumParcChange()
{
    // Entry and remaining payments add up to the plan's count: 1 + 9 payments of 114.55 total
    // 1145.50. This uses the rounded payment, so the total matches what the customer pays.
    const double parcelas = m_.Visao().Texto(u"EntradaF"_s).trimmed().toInt() +
                            m_.Visao().Texto(u"NumParc"_s).trimmed().toInt();
    definirValor(u"TotalParc"_s, parcelas * valor(u"Mensalidade"_s));
}

void TFinanciamentoPDVEnc::btOkFinancClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    const double vlr = valor(u"VlrFinanciar"_s);
    if (vlr <= 0) {
        TMessageUtil::MostrarAlerta(u"Valor a financiar não pode ser menor ou igual a 0."_s);
        definirValor(u"VlrFinanciar"_s, 0);
        v.Focar(u"VlrFinanciar"_s);
        return;
    }
    // Company and plan are read again at the moment of acceptance, since the codes may have
    // changed without an Enter. The last two tests cover the answers of true that come without a
    // loaded plan or company.
    if (!codFinancExit2(true) || !FLocalizaPlano() || !plano_ || !financeira_)
        return;
    m_.Estado().FinanciamentoInformado = true;
    v.MostrarAba(kFinancPagina, false);
    // Only the difference to the financing accepted before is added: with 300 paid, 200 of it
    // financed, a new amount of 250 gives 350. This must happen while financ_ still holds the old
    // amount, so it stays ahead of the assignment below.
    definirValor(u"ValorPago"_s, valor(u"ValorPago"_s) + (vlr - financ_.VlrFinanciar));
    DadosFinanc f;
    f.GeraCaixa = financeira_->GeraCaixa == u"S"_s;
    f.GeraReceber = financeira_->GeraReceber == u"S"_s;
    f.Entrada = plano_->Entrada.trimmed() == u"S"_s;
    f.CodEmpresaCaixa = financeira_->CodEmpresaCaixa.left(2);
    f.CodFinanceira = v.Texto(u"CodFinanc"_s).trimmed().left(2);
    f.CodPlano = v.Texto(u"CodPlano"_s).trimmed().left(4);
    f.FormaPgto = std::clamp(v.Texto(u"rgFormaPgto"_s).trimmed().toInt(), 0, 2);
    f.VlrFinanciar = vlr;
    f.Tac = valor(u"Tac"_s);
    f.VlrSeguro = valor(u"VlrSeguro"_s);
    f.Mensalidade = valor(u"Mensalidade"_s);
    const int item = itemCoeficiente();
    f.Coeficiente = item >= 0 ? Coeficientes()[item].Coluna : QString();
    financ_ = f;
    // The rates are copied at acceptance, so looking up another plan on the page later does not
    // change the rates used for the cash rows.
    taxasAceitas_ = taxas_;
}

void TFinanciamentoPDVEnc::btCancelFinancClick()
{
    // Only the amount on the page is zeroed; a financing accepted earlier stays in financ_.
    definirValor(u"VlrFinanciar"_s, 0);
    m_.Visao().MostrarAba(kFinancPagina, false);
    m_.Visao().MostrarPagina(u"TabEncerra"_s);
}

// --- the closing -------------------------------------------------------------

bool TFinanciamentoPDVEnc::PerguntasAntesDaGravacao()
{
    // An answer given in an earlier attempt must not decide this one.
    substituir_.reset();
    if (!m_.Estado().FinanciamentoInformado)
        return true;
    const QString pedido = codPedidoTela();
    // With no code on the screen there is no stored order to compare with, and nothing is asked.
    if (pedido.isEmpty() ||
        !TFormaFinanciamentoDAO(m_.Conexao()).FinanciamentoDaVenda(sessaoAtual::codigoFilial(), pedido,
                                                                   kFinancTipoVenda))
        return true;
    substituir_ = TMessageUtil::Perguntar(
        u"Atenção.\rJá existe um financiamento para este documento.\rDeseja substituir o existente?"_s,
        u"Confirmação"_s);
    // Declining does not stop the closing: the answer is still true, and PGravaFinanciamento later
    // skips the financing.
    if (!*substituir_)
        TMessageUtil::MostrarAlerta(u"O sistema não irá gerar os dados do financiamento."_s);
    return true;
}

void TFinanciamentoPDVEnc::PGravaFinanciamento()
{
    if (!m_.Estado().FinanciamentoInformado)
        return;
    TSQLConnection* c = m_.Conexao();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = codPedido();
    TFormaFinanciamentoDAO dao(c);
    // The optional equals false only when the clerk was asked and declined. With a yes, or with no
    // question asked, the stored row is deleted and written anew.
    if (dao.FinanciamentoDaVenda(filial, pedido, kFinancTipoVenda)) {
        // The clerk kept the stored one: nothing of the financing is made.
        if (substituir_ == false)
            return;
        dao.ExcluirFinanciamentoVenda(filial, pedido, kFinancTipoVenda);
    }
    const QDate data = formatoBR::lerData(financDataMovimento());
    static const QStringList formas{u"Carnet"_s, u"Cheque_Pre_Datado"_s, u"Cartão"_s};
    TFormaFinanciamentoDAO::TFinanciamentoVenda linha;
    linha.CodEmpresa = filial;
    linha.CodVenda = pedido;
    linha.TipoVenda = kFinancTipoVenda;
    linha.CodFinanceira = financ_.CodFinanceira;
    linha.CodPlano = financ_.CodPlano;
    // The stored amount includes charge and insurance: 1000 + 20 + 30 is written as 1050.
    linha.ValorFinanciado = financ_.VlrFinanciar + financ_.Tac + financ_.VlrSeguro;
    // The entry is one regular monthly payment, not a separate amount.
    linha.ValorEntrada = financ_.Entrada ? financ_.Mensalidade : 0;
    linha.ValorMensalidade = financ_.Mensalidade;
    linha.DataFinanciamento = data;
    linha.DataEntrada = data;
    linha.SeguroFinanciamento = financ_.VlrSeguro;
    linha.DescFormaPgto = formas.value(financ_.FormaPgto);
    dao.InserirFinanciamentoVenda(linha);
    // The journal line follows the insert and uses the same connection, so it belongs to the same
    // transaction as the row it announces.
    if (integracaoPdv())
        PGravaMvIntegLinha(c, u"FINANCIAMENTO"_s,
                           {{u"CODEMPRESA"_s, filial}, {u"CODVENDA"_s, pedido}, {u"TIPOVENDA"_s, kFinancTipoVenda}},
                           u"I"_s);
    // The entry gets a cash row with an order number of its own; the number is replaced below
    // before the financed amount is written, so the two rows do not share one.
    if (financ_.GeraCaixa && financ_.Entrada) {
        conferePeriodoCaixa();
        m_.Estado().NumOrdCaixa = novoNumOrd();
        PGravaCaixaFinanciamento(true);
    }
    m_.Estado().NumOrdCaixa = novoNumOrd();
    if (financ_.GeraCaixa) {
        conferePeriodoCaixa();
        PGravaCaixaFinanciamento(false);
    }
    if (financ_.GeraReceber)
        PGeraReceberFinanciamento();
}

void TFinanciamentoPDVEnc::gravaMovimento(const QString& NumOrd, const QString& Data, double Valor)
{
    // Shared by the entry, financed amount and spread rows. The caller supplies the order number
    // so that the cash row and its journal line carry the same key; historicoCaixa_ must be set
    // beforehand, as it is read here.
    TSQLConnection* c = m_.Conexao();
    const auto paraped = TParametrosBO::getInstancia(c)->BuscaParaped();
    TSQLQuery saldos(c);
    TSaldostDao(c).AbreSaldos(saldos);
    PGravaMovimen(financ_.CodEmpresaCaixa, Data, paraped ? paraped->GetMerccontcx() : QString(), historicoCaixa_,
                  NumOrd, u"C"_s, kFinancTipoVenda + codPedido(), u"N"_s, Valor, c, saldos,
                  financ_.CodEmpresaCaixa, u"N"_s, {});
    if (integracaoPdv())
        PGravaMvIntegLinha(c, u"MOVIMEN"_s, {{u"NUMORD"_s, NumOrd}}, u"I"_s);
}

void TFinanciamentoPDVEnc::PGravaCaixaFinanciamento(bool Entrada)
{
    const QString dataMov = financDataMovimento();
    double valorMov = 0;
    QString data = dataMov;
    if (Entrada) {
        valorMov = financ_.Mensalidade;
        historicoCaixa_ = u"Ref. Entrada Financ. Pedido "_s + codPedido();
    } else {
        // The payments come from the plan each time: a closing tried again
        // after a rollback discounts the same payments.
        valorMov = PV(taxasAceitas_.TaxaCobrada / 100, periodosFinanciados(), valorMensalidade_) - financ_.Tac;
        // The financed amount is dated one day after the movement, going through a real date so
        // that 31/01 turns into 01/02.
        data = formatoBR::data(formatoBR::lerData(dataMov).addDays(1));
        historicoCaixa_ = u"Ref. Financ. Pedido "_s + codPedido();
    }
    conferePeriodoCaixa();
    gravaMovimento(m_.Estado().NumOrdCaixa, data, valorMov);
    // The rates are percentages. With three payments of 100 after the entry, a charged rate of 2,
    // a TaxaAm of 1, a charge of 20 and 268.39 financed, the payments are worth 294.10 at the
    // lower rate, and less 288.39 the spread is 5.71.
    if (!Entrada && spread()) {
        const double valorSpread = PV(taxasAceitas_.TaxaAm / 100, periodosFinanciados(), valorMensalidade_) -
                                   (financ_.VlrFinanciar + financ_.Tac);
        // The spread row takes a fresh number directly, so NumOrdCaixa keeps pointing at the row
        // of the financed amount.
        gravaMovimento(novoNumOrd(), data, valorSpread);
    }
}

void TFinanciamentoPDVEnc::PGeraReceberFinanciamento()
{
    QString empresa, documento;
    m_.Documentos().PGeraDocumentos(2, empresa, documento);
    // The generator writes a financing's documents under the company's
    // receiving branch and hands the condition back in the logged one: the
    // documents are journaled where they stand.
    if (const auto financeira = TFinanceiraDaoImpl(m_.Conexao()).RetornarFinanceira(financ_.CodFinanceira);
        financeira && !financeira->GetCodempresarec().trimmed().isEmpty())
        empresa = financeira->GetCodempresarec().trimmed().left(2);
    // Runs after the branch is settled above; if the company names no receiving branch, the one
    // handed back by the generator is used.
    m_.ContasReceber().PGeraIntegracaoReceber(empresa, documento);
}

double TFinanciamentoPDVEnc::FValorLiquidoFinanciamento(bool Entrada) const
{
    if (Entrada)
        return financ_.Mensalidade;
    // The financed amount and the spread as their cash rows write them: both
    // over the payments after the entry.
    const double base = PV(taxasAceitas_.TaxaCobrada / 100, periodosFinanciados(), valorMensalidade_) - financ_.Tac;
    // Must stay in step with PGravaCaixaFinanciamento, because PGravaEncerra stores this figure as
    // the net financing. In numbers: 288.39 - 20 gives a base of 268.39, and a spread of 5.71
    // brings it to 274.10.
    if (spread())
        return PV(taxasAceitas_.TaxaAm / 100, periodosFinanciados(), valorMensalidade_) + base -
               (financ_.VlrFinanciar + financ_.Tac);
    return base;
}

void TFinanciamentoPDVEnc::Limpar()
{
    // The payment count and value are reset together with financ_, since the present values are
    // computed from them and would otherwise carry over into the next sale.
    financ_ = DadosFinanc();
    numPeriodos_ = 0;
    valorMensalidade_ = 0;
    historicoCaixa_.clear();
    financeira_.reset();
    plano_.reset();
    taxas_ = taxasAceitas_ = {};
    substituir_.reset();
}
