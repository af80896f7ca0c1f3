/*
 * Keeps the cost, the sale prices and their margins consistent on the product form, checks them
 * and logs their changes. Values live in the form's text fields: numero reads them, definirNumero
 * writes them back, and the few members hold only what the screen can't, such as the markup mode,
 * the group's markups and the last cost/sale calculation. Leaving a price recalculates its margin,
 * while leaving a margin recalculates its price, through TMarkupBO in markup mode or
 * PCalcPrecoVenda otherwise. The FValida checks return false after sending the user back to the
 * field or refusing its value. PGravaLogAlteracaoPreco compares the screen with the stored row, so
 * it depends on running before that row is overwritten.
 */
#include "registers/products/precos_cad_prod.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/validacoes/validacoes.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/produto/precos/logprecosproduto_dao.h"
#include "model/produto/precos/markup_bo.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/products/consultas_produtos_precos.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "core/db/sql_query.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPrecosAba = u"Precos"_s;
const QString kPrecosPadrao = u"tbsPrecoPadrao"_s;
// The text of a date field whose mask has no digits; it is also what clears the end date of a
// promotion.
const QString kPrecosDataVazia = u"  /  /    "_s;

// The controls of price n and of margin n (1..4).
QString precosControlePreco(int n)
{
    // Price 1 has no number in its control name: 1 gives "Preco", 3 gives "Preco3".
    return n == 1 ? u"Preco"_s : u"Preco%1"_s.arg(n);
}
QString precosControleLucro(int n)
{
    return n == 1 ? u"Lucro"_s : u"Lucro%1"_s.arg(n);
}

// A number as plain decimal text, with the decimal comma ("10,5").
QString precosTextoSimples(double Valor)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 comes out as "0,3". No thousands
    // separator is added.
    return QString::number(Valor, 'g', 15).replace(u'.', u',');
}

bool precosDataVazia(const QString& Texto)
{
    // Slashes and spaces alone count as no date, whatever their number. A half-typed date such as
    // "1 /  /" isn't empty, so it goes on to the date checks.
    return Texto.isEmpty() || Texto == kPrecosDataVazia || QString(Texto).remove(u'/').trimmed().isEmpty();
}

}  // namespace

// Both arguments are kept as references, so the context and the routines must outlive this object.
TPrecosCadProd::TPrecosCadProd(TContextoCadProd& Contexto, IRotinasPrecosCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

TPrecosCadProd::~TPrecosCadProd() = default;

// The settings are asked for again at each call and not kept in this class; the shared pointer
// keeps the object alive while a caller reads several values from it.
std::shared_ptr<const TParafat> TPrecosCadProd::parafat() const
{
    return TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat();
}

std::shared_ptr<const TParacad> TPrecosCadProd::paracad() const
{
    return TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
}

double TPrecosCadProd::numero(const QString& Controle) const
{
    // Blank or unreadable text counts as 0, so the rules that test for zero can't tell an empty
    // field from a typed 0.
    return formatoBR::lerNumero(ctx_.Visao.Texto(Controle).trimmed()).value_or(0.0);
}

// Unrounded: the field shows its own decimals, the value keeps them all.
void TPrecosCadProd::definirNumero(const QString& Controle, double Valor)
{
    // Fixed notation avoids an exponent in the field. With ten decimals 12.5 becomes
    // "12.5000000000", is trimmed to "12.5" and shown as "12,5"; 100 also loses its point and ends
    // as "100".
    QString texto = QString::number(Valor, 'f', 10);
    // Zeros are trimmed only after a decimal point; without this test 100 could shrink to 1.
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    ctx_.Visao.DefinirTexto(Controle, texto.replace(u'.', u','));
}

void TPrecosCadProd::definirNumero(const QString& Controle, double Valor, int Casas)
{
    ctx_.Visao.DefinirTexto(Controle, formatoBR::numero(Valor, Casas, false));
}

// Price decimals come from the parafat settings and cost decimals from the paracad settings, so
// the two may differ and must not be swapped.
int TPrecosCadProd::decimaisPreco() const
{
    return static_cast<int>(parafat()->GetDecimaisprecosproduto());
}

int TPrecosCadProd::decimaisCusto() const
{
    return paracad()->GetDecimaisprecocusto();
}

// Callers use this to skip the focus move when the control is hidden or disabled; their result
// stays the same either way.
bool TPrecosCadProd::podeFocar(const QString& Controle) const
{
    return ctx_.Visao.Visivel(Controle) && ctx_.Visao.Habilitado(Controle);
}

// Two tabs are brought forward, kPrecosAba first and then kPrecosPadrao. Checks on fields such as
// the cost show only the first.
void TPrecosCadProd::mostraPrecoPadrao()
{
    ctx_.Visao.MostrarAba(kPrecosAba);
    ctx_.Visao.MostrarAba(kPrecosPadrao);
}

// Rule A, step 1: the margin of price n from that price and the cost.
void TPrecosCadProd::margemDoPreco(int n)
{
    // With this setting off the margin is left as the user typed it, even when the price changes.
    if (parafat()->GetCalctxlucro() != u"S")
        return;
    const double custo = numero(u"PrecoCusto"_s);
    const double preco = numero(precosControlePreco(n));
    // A zero cost would divide by zero and a zero price would give a margin of -100, so in both
    // cases the margin field keeps its old value.
    if (custo == 0 || preco == 0)
        return;
    // Without markup mode the margin is the gain over the cost: price 100 and cost 80 give (100 /
    // 80 - 1) * 100 = 25.
    const double margem = modoMarkup_ ? TMarkupBO::getInstancia()->CalculaMarkup(preco, custo)
                                      : (preco / custo - 1) * 100;
    definirNumero(precosControleLucro(n), margem);
}

// Returns false in all cases so that a rule can refuse and leave in one statement. The tabs are
// shown before the focus test, and the cleared field reads as 0 from then on.
bool TPrecosCadProd::recusaPreco(int n, const QString& Mensagem)
{
    const QString controle = precosControlePreco(n);
    TMessageUtil::MostrarInformacao(Mensagem);
    ctx_.Visao.DefinirTexto(controle, QString());
    mostraPrecoPadrao();
    if (podeFocar(controle))
        ctx_.Visao.Focar(controle);
    return false;
}

// Shared body of the four public checks, with n from 1 to 4 because it also indexes the rule and
// message arrays. The margin is updated first, so it follows the price even when the zero rules
// then decide the outcome.
bool TPrecosCadProd::precoExit2(int n)
{
    margemDoPreco(n);
    const QString controle = precosControlePreco(n);
    // The e-commerce rule comes before the AceitaPrecoZero option, so that option can't excuse a
    // zero in price 1 or 2. Prices 3 and 4 skip this block.
    if (ctx_.Estado.AcessoECommerce && (n == 1 || n == 2)) {
        if (n == 1 && numero(controle) <= 0)
            return recusaPreco(1, u"\"Preço Por\" não pode ser zero."_s);
        if (n == 2) {
            if (numero(controle) <= 0)
                return recusaPreco(2, u"\"Preço Cheio\" não pode ser zero."_s);
            // Price 2 is accepted only if price 1 passes too. The call goes one level deep, since
            // n = 1 never calls again, and it also refreshes margin 1.
            if (!precoExit2(1))
                return false;
        }
    }
    const QString aceita = u"AceitaPrecoZero"_s;
    // The option counts only while its control is visible and enabled; an "S" left in a hidden or
    // disabled control has no effect.
    if (ctx_.Visao.Visivel(aceita) && ctx_.Visao.Habilitado(aceita) && ctx_.Visao.Texto(aceita) == u"S")
        return true;
    if (numero(controle) > 0)
        return true;
    // One pointer is held so the four rules are read from the same settings object. Entry n - 1
    // belongs to price n.
    const auto p = parafat();
    const QString regra[4] = {p->GetPrecoproduto1(), p->GetPrecoproduto2(), p->GetPrecoproduto3(),
                              p->GetPrecoproduto4()};
    // "0": a zero price is refused; "1": it is let through with a notice.
    static const char16_t* const recusas[4] = {
        u"Preço de venda não pode ser zero.", u"Preço de venda 2 não pode ser zero.",
        u"Preço de venda 3 não pode ser zero.", u"Preço de venda 4 não pode ser zero."};
    static const char16_t* const avisos[4] = {u"Atenção: Preço de venda é zero.", u"Atenção: Preço de venda 2 é zero.",
                                              u"Atenção: Preço de venda 3 é zero.",
                                              u"Atenção: Preço de venda 4 é zero."};
    if (regra[n - 1] == u"0")
        return recusaPreco(n, QString::fromUtf16(recusas[n - 1]));
    if (regra[n - 1] == u"1")
        TMessageUtil::MostrarInformacao(QString::fromUtf16(avisos[n - 1]));
    // Reached after the notice for "1", and silently for a setting that is neither "0" nor "1".
    return true;
}

bool TPrecosCadProd::PrecoExit2()
{
    return precoExit2(1);
}
bool TPrecosCadProd::Preco2Exit2()
{
    return precoExit2(2);
}
bool TPrecosCadProd::Preco3Exit2()
{
    return precoExit2(3);
}
bool TPrecosCadProd::Preco4Exit2()
{
    return precoExit2(4);
}

// The check's result is dropped here because a refusal has already been shown and the field
// cleared. Leaving without Enter recalculates nothing.
void TPrecosCadProd::PrecoExit(int Preco)
{
    if (ctx_.Estado.SaiuComEnter())
        precoExit2(Preco);
}

void TPrecosCadProd::PrecoKeyPress(QChar Tecla)
{
    // QChar(8) is the backspace character. Other keys, such as letters, leave the kept calculation
    // in place.
    if (Tecla.isDigit() || Tecla == u'.' || Tecla == u',' || Tecla == QChar(8))
        DescartaPrecoCustoVenda();
}

void TPrecosCadProd::LucroEnter()
{
    if (numero(u"PrecoCusto"_s) > 0 && numero(u"Preco"_s) > 0)
        margemDoPreco(1);
}

// The limit applies to markup mode, where LucroExit calls this before working out a price. A blank
// markup reads as 0 and passes.
bool TPrecosCadProd::FValidaMarkup(int n)
{
    if (numero(precosControleLucro(n)) < 100)
        return true;
    const QString controle = precosControleLucro(n);
    TMessageUtil::MostrarAlerta(u"O valor de Markup do preço %1 não pode ser maior que 99,99."_s.arg(n));
    ctx_.Visao.DefinirTexto(controle, QString());
    if (podeFocar(controle))
        ctx_.Visao.Focar(controle);
    return false;
}

// Rule B: the price of margin n.
void TPrecosCadProd::LucroExit(int n)
{
    // The two modes differ beyond the formula: PCalcPrecoVenda obeys the setting that turns the
    // calculation off and rounds the price, while the markup branch below does neither.
    if (!modoMarkup_) {
        PCalcPrecoVenda(n);
        return;
    }
    if (!FValidaMarkup(n))
        return;
    definirNumero(precosControlePreco(n), TMarkupBO::getInstancia()->CalculaPrecoVenda(
                                              numero(precosControleLucro(n)), numero(u"PrecoCusto"_s)));
}

void TPrecosCadProd::PCalcPrecoVenda(int n)
{
    if (parafat()->GetCalcprecovenda() != u"S")
        return;
    // The setting picks the base: "S" the average cost, "N" the cost, "U" the suggested price.
    // With another value the price isn't touched.
    const QString base = paracad()->GetCalcpvmediocusto();
    double valorBase = 0;
    if (base == u"S")
        valorBase = numero(u"PrecoMedio"_s);
    else if (base == u"N")
        valorBase = numero(u"PrecoCusto"_s);
    else if (base == u"U")
        valorBase = numero(u"Sugestao"_s);
    else
        return;
    const double margem = numero(precosControleLucro(n));
    // A base or margin of 0 or less keeps the current price, so clearing a margin doesn't wipe or
    // reset the price.
    if (valorBase <= 0 || margem <= 0)
        return;
    // The two percentages are applied one after the other, not added: base 50, Dvv 10 and margin
    // 20 give 50 * 1.1 * 1.2 = 66, where adding them would give 65.
    const double preco = valorBase * (1 + numero(u"Dvv"_s) / 100) * (1 + margem / 100);
    definirNumero(precosControlePreco(n), FArredondaFormato(decimaisPreco(), preco), decimaisPreco());
}

void TPrecosCadProd::PrecoCustoExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaPrecoCusto();
}

// The refused field isn't cleared, unlike a refused sale price; the user is only taken back to it.
bool TPrecosCadProd::FValidaPrecoCusto()
{
    if (parafat()->GetAceitacustozero() == u"S" || numero(u"PrecoCusto"_s) != 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Preço de custo não pode ser zero."_s);
    ctx_.Visao.MostrarAba(kPrecosAba);
    if (podeFocar(u"PrecoCusto"_s))
        ctx_.Visao.Focar(u"PrecoCusto"_s);
    return false;
}

void TPrecosCadProd::CalculaCustoClick()
{
    const TEstadoCadProd& e = ctx_.Estado;
    // The dialog opens only in these four states of the register; in others the click does
    // nothing.
    if (e.Alteracao() || e.Inclusao() || e.Consulta() || e.Mostrado())
        rotinas_.MostrarCalculoCusto();
}

void TPrecosCadProd::btnCalculaCustoVendaClick()
{
    // The destructor puts the cursor back on every way out, including the early return when the
    // dialog gives no result.
    struct Cursor {
        IRotinasPrecosCadProd& r;
        explicit Cursor(IRotinasPrecosCadProd& R) : r(R) { r.CursorEspera(true); }
        ~Cursor() { r.CursorEspera(false); }
    } cursor(rotinas_);
    // Assigned before the test, so a dialog without a result also discards the calculation kept
    // from an earlier one.
    precoCustoVenda_ = rotinas_.MostrarCalculoCustoVenda(ctx_.Visao.Texto(u"CodProd"_s),
                                                         ctx_.Visao.Texto(u"Descricao"_s));
    if (!precoCustoVenda_)
        return;
    const TPrecoCustoVendaCalculado& r = *precoCustoVenda_;
    // The cost is written only when the dialog flagged it as updated and it is above 0. It must
    // come before the margin and price steps below, which read the cost from the screen.
    if (r.GetATUALIZOUPRECOCUSTO() == 1 && r.GetPRECOCUSTO() > 0)
        definirNumero(u"PrecoCusto"_s, TFuncoes::Arredondar(decimaisCusto(), r.GetPRECOCUSTO()), decimaisCusto());
    if (r.GetATUALIZOUPRECOVENDA() == 1 && r.GetPRECOVENDA() > 0)
        definirNumero(u"Preco"_s, TFuncoes::Arredondar(decimaisPreco(), r.GetPRECOVENDA()), decimaisPreco());
    // Price 1 leads and its margin follows; for prices 2 to 4 the margin leads and the price is
    // recalculated from the new cost.
    margemDoPreco(1);
    for (int n = 2; n <= 4; ++n)
        LucroExit(n);
}

void TPrecosCadProd::btnMarkupClick()
{
    // Scope guard for the hourglass cursor: it is turned off again even when the dialog is
    // abandoned.
    struct Cursor {
        IRotinasPrecosCadProd& r;
        explicit Cursor(IRotinasPrecosCadProd& R) : r(R) { r.CursorEspera(true); }
        ~Cursor() { r.CursorEspera(false); }
    } cursor(rotinas_);
    rotinas_.PGuardaValoresMarkup(valoresMarkup_);
    // The dialog edits a copy, so abandoning it leaves valoresMarkup_ with the values just taken
    // from the screen and not with half-made edits.
    TValoresMarkup valores = valoresMarkup_;
    if (!rotinas_.MostrarCalculoMarkup(valores, decimaisPreco(), ctx_.Visao.Texto(u"Descricao"_s),
                                       ctx_.Visao.Texto(u"CodGrupo"_s), ctx_.Visao.Texto(u"CodProd"_s)))
        return;
    valoresMarkup_ = valores;
    const double markups[4] = {valores.Markup1, valores.Markup2, valores.Markup3, valores.Markup4};
    const double precos[4] = {valores.Preco1, valores.Preco2, valores.Preco3, valores.Preco4};
    // Worked out afresh on each accepted dialog: group markups 30, 25, 0, 0 against returned 30,
    // 25, 0, 5 set it to true, while four equal values leave it false.
    markupAlterado_ = false;
    for (int i = 0; i < 4; ++i) {
        // Markups and prices are both written as the dialog returned them, without calling
        // LucroExit, so neither is recalculated from the other here.
        definirNumero(precosControleLucro(i + 1), markups[i]);
        definirNumero(precosControlePreco(i + 1), precos[i]);
        if (markups[i] != markupsGrupo_[i])
            markupAlterado_ = true;
    }
}

void TPrecosCadProd::PrecoDolarChange()
{
    // The conversion uses the movement date of the login, not the computer's date, and only feeds
    // a label; no price field changes.
    const double convertido = FConverteValorMoeda(u"01"_s, paracad()->GetCodmoedadolar(),
                                                  ValoresLogin().DataMovimento, numero(u"PrecoDolar"_s));
    ctx_.Visao.DefinirTexto(u"LDolarReal"_s,
                            u"Preço Dolar Conv. Real "_s + formatarMascara(u"###,###,##0.00"_s, convertido));
}

bool TPrecosCadProd::FValidaPrecoMaxVenda()
{
    const double maximo = numero(u"PrecoMaxVenda"_s);
    // A maximum of 0 means none was given, so nothing is compared; a disabled field is skipped
    // too. An equal price passes: with a maximum of 50, a price 3 of 50 is accepted and one of
    // 50,01 is refused.
    if (ctx_.Visao.Habilitado(u"PrecoMaxVenda"_s) && maximo > 0) {
        for (int n = 1; n <= 4; ++n) {
            if (maximo < numero(precosControlePreco(n))) {
                TMessageUtil::MostrarAlerta(
                    u"O preço máximo de venda não pode ser inferior aos preços de venda do produto."_s);
                mostraPrecoPadrao();
                if (podeFocar(u"PrecoMaxVenda"_s))
                    ctx_.Visao.Focar(u"PrecoMaxVenda"_s);
                return false;
            }
        }
    }
    const int lista = ctx_.Visao.Indice(u"rgTipoLista"_s);
    // Only a reminder: the result stays true, so a missing maximum never blocks. RegistroANVISA is
    // read as a number, so text that can't be read as one counts as not filled in.
    if (ctx_.Estado.UsaNFe && lista >= 1 && lista <= 3 && numero(u"RegistroANVISA"_s) != 0 && maximo == 0)
        TMessageUtil::MostrarAlerta(u"O preço máximo de venda não foi informado."_s);
    return true;
}

// After the maximum price or the maximum increase: Enter or Tab moves on
// to the personal fields.
void TPrecosCadProd::saltaCamposPessoais()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    // Nothing moves if the field was left in another way, such as with the mouse, or if the
    // personal fields tab is hidden.
    if (!(ctx_.Estado.SaiuComEnter() || tecla == Qt::Key_Tab) || !ctx_.Visao.Visivel(u"CamposPessoais"_s))
        return;
    ctx_.Visao.MostrarAba(u"CamposPessoais"_s);
    for (const QString& c :
         {u"EdCampoLivre1"_s, u"EdCampoLivre2"_s, u"EdCampoLivre3"_s, u"EdCampoLivre4"_s, u"Observacao"_s}) {
        // The first control in the list that is visible and enabled takes the focus; if none is,
        // the tab is still left in front.
        if (podeFocar(c)) {
            ctx_.Visao.Focar(c);
            return;
        }
    }
}

void TPrecosCadProd::PrecoMaxVendaExit()
{
    // The maximum is checked only on Enter. After Tab the check is skipped but the jump below can
    // still happen.
    if (ctx_.Estado.SaiuComEnter() && !FValidaPrecoMaxVenda())
        return;
    // When the maximum increase field is visible it comes next, and its own exit makes the jump to
    // the personal fields.
    if (ctx_.Visao.Visivel(u"PercMaxAcrescimo"_s))
        return;
    saltaCamposPessoais();
}

// The start date governs the whole promotion: without it the other two fields are reset and
// disabled, and with a valid one they become available. False can also mean that the end date is
// still missing, in which case the focus goes there without a message.
bool TPrecosCadProd::FValidaDataIniPromocao()
{
    IVisaoCadProd& v = ctx_.Visao;
    QString inicio = v.Texto(u"DataIniPromocao"_s);
    if (precosDataVazia(inicio)) {
        v.DefinirTexto(u"DataFimPromocao"_s, kPrecosDataVazia);
        definirNumero(u"PrecoPromocional"_s, 0, decimaisPreco());
        v.Habilitar(u"DataFimPromocao"_s, false);
        v.Habilitar(u"PrecoPromocional"_s, false);
        FValidaPrecoPromocional();
        return true;
    }
    const bool valida = FValidaData(inicio, true, u"Data inicial"_s, false);
    // Written back before the result is tested, so the field shows the text as the check left it
    // even when the date is refused.
    v.DefinirTexto(u"DataIniPromocao"_s, inicio);
    if (!valida)
        return false;
    v.Habilitar(u"PrecoPromocional"_s, true);
    if (precosDataVazia(v.Texto(u"DataFimPromocao"_s))) {
        // Enabled before the focus call, because an earlier empty start date may have disabled it
        // and a disabled control can't take the focus.
        v.Habilitar(u"DataFimPromocao"_s, true);
        mostraPrecoPadrao();
        v.Focar(u"DataFimPromocao"_s);
        return false;
    }
    return true;
}

// Both texts go back to the fields whatever the result, so changes made to them by the period
// check are shown.
bool TPrecosCadProd::FValidaPeriodoPromocao()
{
    IVisaoCadProd& v = ctx_.Visao;
    QString inicio = v.Texto(u"DataIniPromocao"_s);
    QString fim = v.Texto(u"DataFimPromocao"_s);
    const bool valido = FValidaPeriodo(inicio, fim, v.Habilitado(u"DataIniPromocao"_s),
                                       v.Habilitado(u"DataFimPromocao"_s), u"Data Inicial"_s, u"Data Final"_s,
                                       u"Fim"_s);
    v.DefinirTexto(u"DataIniPromocao"_s, inicio);
    v.DefinirTexto(u"DataFimPromocao"_s, fim);
    return valido;
}

bool TPrecosCadProd::FValidaDataFimPromocao()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString inicio = v.Texto(u"DataIniPromocao"_s);
    const QString fim = v.Texto(u"DataFimPromocao"_s);
    // No start date means no promotion, so a missing end date is not an error.
    if (precosDataVazia(inicio))
        return true;
    if (precosDataVazia(fim)) {
        v.Habilitar(u"DataFimPromocao"_s, true);
        TMessageUtil::MostrarAlerta(u"A data final do período de preço promocional, não pode ficar em branco."_s);
        mostraPrecoPadrao();
        v.Focar(u"DataFimPromocao"_s);
        return false;
    }
    const QDate di = formatoBR::lerData(inicio);
    const QDate df = formatoBR::lerData(fim);
    // Compared only when both texts read as dates. Equal dates pass, which allows a promotion of a
    // single day.
    if (di.isValid() && df.isValid() && df < di) {
        TMessageUtil::MostrarAlerta(u"A data inicial não pode ser maior que a data final."_s);
        mostraPrecoPadrao();
        v.Focar(u"DataIniPromocao"_s);
        return false;
    }
    return true;
}

// A promotional price is required only once both dates are filled in; until then a zero price
// passes.
bool TPrecosCadProd::FValidaPrecoPromocional()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (precosDataVazia(v.Texto(u"DataIniPromocao"_s)) || precosDataVazia(v.Texto(u"DataFimPromocao"_s))
        || numero(u"PrecoPromocional"_s) != 0)
        return true;
    TMessageUtil::MostrarAlerta(u"O preço promocional não pode ser igual a zero."_s);
    // The field may have been disabled along with an empty start date, so it is enabled again
    // before it gets the focus.
    v.Habilitar(u"PrecoPromocional"_s, true);
    mostraPrecoPadrao();
    v.Focar(u"PrecoPromocional"_s);
    return false;
}

void TPrecosCadProd::DataIniPromocaoExit()
{
    FValidaDataIniPromocao();
}

void TPrecosCadProd::DataFimPromocaoExit()
{
    FValidaPeriodoPromocao();
}

void TPrecosCadProd::PrecoPromocionalEnter()
{
    // Forgets the last key, so a Tab pressed earlier isn't taken by saltaCamposPessoais as the way
    // a later field was left.
    ctx_.Estado.TeclaPressionada = 0;
}

void TPrecosCadProd::PrecoPromocionalExit()
{
    FValidaPrecoPromocional();
}

bool TPrecosCadProd::FValidaPromocionalAcimaPreco()
{
    // An equal price passes, and so does a promotional price of 0 when price 1 isn't negative,
    // which is the case of a product without a promotion.
    if (numero(u"PrecoPromocional"_s) <= numero(u"Preco"_s))
        return true;
    TMessageUtil::MostrarAlerta(u"Preço promocional não pode ser maior do que o preço de venda."_s);
    ctx_.Visao.MostrarAba(kPrecosAba);
    if (podeFocar(u"PrecoPromocional"_s))
        ctx_.Visao.Focar(u"PrecoPromocional"_s);
    return false;
}

void TPrecosCadProd::edtConvEtiqPrecosChange()
{
    // The label price is price 1 over the divisor: 12 with a divisor of 4 shows 3. While the
    // divisor is blank, FDivide is called with 0.
    definirNumero(u"edtPreco1Conv"_s, FDivide(numero(u"Preco"_s), numero(u"edtConvEtiqPrecos"_s)));
}

void TPrecosCadProd::edtConvEtiqPrecosExit()
{
    FValidaConversaoEtiqueta();
}

bool TPrecosCadProd::FValidaConversaoEtiqueta()
{
    // The key filter drops a typed minus sign, so this covers a negative value that got in another
    // way, such as by pasting. Blank and 0 pass.
    if (numero(u"edtConvEtiqPrecos"_s) >= 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Valor de conversão não pode ser menor que zero."_s);
    ctx_.Visao.MostrarAba(kPrecosAba);
    ctx_.Visao.DefinirTexto(u"edtConvEtiqPrecos"_s, QString());
    ctx_.Visao.Focar(u"edtConvEtiqPrecos"_s);
    return false;
}

void TPrecosCadProd::edtUnidAposConvExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaUnidadeConversao();
}

bool TPrecosCadProd::FValidaUnidadeConversao()
{
    const QString unidade = ctx_.Visao.Texto(u"edtUnidAposConv"_s).trimmed();
    // The unit is optional, and the blank test comes first so that no lookup is made for it.
    if (unidade.isEmpty() || !rotinas_.FUnidadeNaoCadastrada(unidade))
        return true;
    TMessageUtil::MostrarAlerta(u"Unidade não cadastrada."_s);
    ctx_.Visao.MostrarAba(kPrecosAba);
    ctx_.Visao.DefinirTexto(u"edtUnidAposConv"_s, QString());
    ctx_.Visao.Focar(u"edtUnidAposConv"_s);
    return false;
}

bool TPrecosCadProd::FValidaPercMaxAcrescimo()
{
    const double perc = numero(u"PercMaxAcrescimo"_s);
    if (perc >= 0 && perc <= 100)
        return true;
    TMessageUtil::MostrarAlerta(u"O percentual máximo de acréscimo deve estar entre 0% e 100%."_s);
    // An out-of-range value is replaced by 0 and the tabs are shown, but the focus isn't moved to
    // the field.
    definirNumero(u"PercMaxAcrescimo"_s, 0, 2);
    mostraPrecoPadrao();
    return false;
}

void TPrecosCadProd::PercMaxAcrescimoExit()
{
    // Runs however the field was left; a refused percentage also cancels the jump to the personal
    // fields.
    if (!FValidaPercMaxAcrescimo())
        return;
    saltaCamposPessoais();
}

void TPrecosCadProd::PrecosShow()
{
    // Opening the tab starts the user at CodFabric, and changes nothing if that control can't take
    // the focus.
    if (podeFocar(u"CodFabric"_s))
        ctx_.Visao.Focar(u"CodFabric"_s);
}

void TPrecosCadProd::BtDadosEstatisticosClick()
{
    if (ctx_.Visao.Texto(u"CodProd"_s).trimmed().isEmpty())
        TMessageUtil::MostrarAlerta(u"Dados estatísticos disponíveis apenas para registros já gravados."_s);
}

void TPrecosCadProd::PGravaLogPrecos()
{
    // Read once because the cost goes into the log twice, as a number and inside the remark, for
    // example "Cadastro de Produto. Custo: 10,5".
    const double custo = numero(u"PrecoCusto"_s);
    TLogprecosprodutoDao(ctx_.Conexao)
        .RegistraAlteracaoPrecos(ValoresLogin().FilialLogada, ctx_.Visao.Texto(u"CodProd"_s),
                                 ValoresLogin().UsuarioLogado, numero(u"Preco"_s), numero(u"Preco2"_s),
                                 numero(u"Preco3"_s), numero(u"Preco4"_s), numero(u"PrecoPromocional"_s), custo,
                                 u"Cadastro de Produto. Custo: "_s + precosTextoSimples(custo), false);
}

// The prices come from the caller and not from the screen fields; position 0 is price 1 and
// position 3 is price 4.
void TPrecosCadProd::PGravaLogPrecosUnidade(const QString& CodProd, const QString& Unidade,
                                            const std::array<double, 4>& Precos)
{
    TLogprecosprodutoDao(ctx_.Conexao)
        .RegistraAlteracaoPrecosUnidade(ValoresLogin().FilialLogada, CodProd, ValoresLogin().UsuarioLogado, Unidade,
                                        Precos[0], Precos[1], Precos[2], Precos[3]);
}

void TPrecosCadProd::AtualizaCustoLista(const QString& CodProd)
{
    TItemBaixarBO* derivados = TItemBaixarBO::getInstancia();
    if (derivados->ExisteComponente(CodProd, ctx_.Conexao))
        derivados->AtualizarCustoProdutosBase(CodProd, false, ctx_.Conexao);
}

void TPrecosCadProd::PGravaLogAlteracaoPreco()
{
    if (paracad()->GetUsarlog() != u"S")
        return;
    const QString codProd = ctx_.Visao.Texto(u"CodProd"_s);
    // Reads the prices still in the database; once the new values were stored, both sides would
    // match and no difference would be found. A product with no stored row gets no log.
    const TPrecosGravadosProduto gravados = TConsultasProdutosPrecos(ctx_.Conexao).PrecosGravados(codProd);
    if (!gravados.Existe)
        return;
    const int casasPreco = decimaisPreco();
    const int casasCusto = decimaisCusto();
    auto texto = [](double v) { return precosTextoSimples(v); };
    QString precos;
    const char* rotulos[4] = {"Preco1: ", " - Preco2: ", " - Preco3: ", " - Preco4: "};
    for (int n = 1; n <= 4; ++n) {
        // Both sides are rounded to the same decimals before the comparison, so a difference the
        // price format can't show isn't logged: at two decimals, 10.004 and 10 count as equal.
        const double antes = FArredondaFormato(casasPreco, gravados.Precos[n - 1]);
        const double agora = FArredondaFormato(casasPreco, numero(precosControlePreco(n)));
        // Only changed prices add text: price 2 going from 10 to 10.5 adds " - Preco2: 10 -> 10,5"
        // and a carriage return.
        if (antes != agora)
            precos += QLatin1String(rotulos[n - 1]) + texto(antes) + u" -> "_s + texto(agora) + u"\r"_s;
    }
    const double custoTela = FArredondaFormato(casasCusto, numero(u"PrecoCusto"_s));
    // With cbxPropagar on, the stored cost of every branch is compared with the screen; otherwise
    // only that of the logged branch.
    const bool todas = ctx_.Visao.Texto(u"cbxPropagar"_s) == u"S";
    for (const TCustoGravadoFilial& c : gravados.Custos) {
        if (!todas && c.CodEmpresa != ValoresLogin().FilialLogada)
            continue;
        const double antes = FArredondaFormato(casasCusto, c.PrecoCusto);
        if (antes != custoTela) {
            precos += u" - Preco Custo: "_s + texto(antes) + u" -> "_s + texto(custoTela) + u"\r"_s;
            // One cost entry is enough, so with several branches only the first differing cost
            // appears in the text.
            break;
        }
    }
    QString fornecedor;
    const QString fornecTela = ctx_.Visao.Texto(u"edCodFornec"_s).trimmed();
    // Both codes are trimmed first, so padding in the stored code isn't reported as a change of
    // supplier.
    if (gravados.PrincipalFornec.trimmed() != fornecTela)
        fornecedor = u"Principal fornecedor alterado: "_s + gravados.PrincipalFornec.trimmed() + u" -> "_s
                     + fornecTela + u"\r"_s;
    // The "Preco alterado." heading appears only when a price or the cost changed; a change of
    // supplier alone is logged without it. The row is written even when nothing differs, with an
    // empty remark.
    const QString observacao = precos.isEmpty() ? fornecedor : u"Preco alterado. "_s + precos + fornecedor;
    TSQLQuery log(ctx_.Conexao);
    PGravaMovLogDbx(u"Produto"_s, codProd, u"A"_s, log, observacao);
}
