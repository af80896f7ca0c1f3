/*
 * Runs the exchange step of a counter sale: returned products are entered on a grid, checked, and
 * handed to the sale as an exchange record. Control arrives as keys and clicks from the form;
 * Enter passes through the order gate to a handler for the current column, which moves the cursor
 * on. Ok checks the whole grid again cell by cell before it writes the record and, with a closing
 * attached, raises the discount. The product and order item looked up last are kept between steps,
 * so lookups have to come before the checks that read them. Flags and serial numbers sit in a
 * shared state object that outlives the form, which lets an attached exchange be loaded back.
 */
#include "sales/closing/motor_troca_pdv_venda.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/seguranca/hash_senha.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "sales/closing/visao_troca_pdv_venda.h"
#include "sales/quickorder/motor_lancamento.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTrocaTipo = u"55"_s;
// The first four characters are the grade code. Duplicate checks, order lookups and the record
// handed over cut the cell with left(4), so the text after the code serves display alone, and the
// code has to stay in front.
const QString kTrocaGradePadrao = u"0000 - GRADE PADRÃO"_s;
const QString kTrocaNaoExisteNoPedido = u"Este produto não existe neste pedido"_s;
const QString kTrocaNaoExisteNaVenda = u"Este produto não existe neste pedido!"_s;
const QString kTrocaJaDigitado = u"Este produto já foi digitado na relação de Troca"_s;
const QString kTrocaGradeJaDigitada = u"Esta Grade já foi digitada para este produto na relação de Troca"_s;
const QString kTrocaGradeNaoCadastrada = u"Grade não cadastrada para este produto!"_s;
const QString kTrocaQtdeMaior = u"Atenção esta sendo digitada uma quantidade maior \rque a vendida no Pedido...:  "_s;
const QString kTrocaQtdeZero = u"A quantidade não pode ser zero!"_s;
const QString kTrocaQtdeSuperiorVenda =
    u"Atenção você esta tentando fazer uma troca com quantidade superior a venda atual!"_s;
const QString kTrocaSemReserva = u"Não é permitida a troca de mercadorias sem selecionar o pedido anterior!"_s;
const QString kTrocaSerieForaPedido = u"O número de série digitado não consta do pedido original!"_s;
const QString kTrocaLimiteLinhas = u"A relação de troca já tem 99 produtos: não é possível incluir outro."_s;

// The order of the titles fixes the column numbers used as plain indexes throughout: 0 code, 1
// description, 2 grade, 3 quantity, 4 price, 5 serial number. Moving a title means changing those
// indexes and the switches on the column too.
QStringList trocaTitulos()
{
    return {u"Código"_s, u"Descriçao"_s, u"Grade"_s, u"Qtde"_s, u"Preço"_s, u"Nº Série"_s};
}

// Takes a pointer to a getter, so one null test covers all the parameters read this way. With no
// parameter object the result is empty text, and comparisons with "S" or "N" then come out false.
QString trocaParafat(QString (TParafat::*Campo)() const)
{
    const auto p = TParametrosBO::getInstancia()->RetornaParafat();
    return p ? ((*p).*Campo)().trimmed() : QString();
}

}  // namespace

TEstadoTrocaPdvVenda& TEstadoTrocaPdvVenda::Unidade()
{
    // One instance serves every engine and is built on the first call. It keeps its values after a
    // form closes: FormCreate resets the two permission flags, while the serial numbers stay for
    // PCarregaTroca to read.
    static TEstadoTrocaPdvVenda estado;
    return estado;
}

TMotorTrocaPdvVenda::TMotorTrocaPdvVenda(IVisaoTrocaPdvVenda& Visao, TMotorLancamento& Lancamento,
                                         IFechamentoTroca* Fechamento)
    : v_(Visao), lanca_(Lancamento), fechamento_(Fechamento), consultas_(Lancamento.Conexao())
{
    // Row 0 holds the titles and products start at row 1. At least one row must follow the titles,
    // since linha_ is used as an index without a further test. Fechamento may be null; its users
    // test it and otherwise take the total from the order screen.
    grade_ = {trocaTitulos(), QStringList(kColunas)};
}

TMotorTrocaPdvVenda::~TMotorTrocaPdvVenda() = default;

// --- small helpers ------------------------------------------------------------------------

QString TMotorTrocaPdvVenda::filial() const
{
    return sessaoAtual::codigoFilial();
}

QString TMotorTrocaPdvVenda::textoLanca(const QString& Controle) const
{
    return lanca_.Visao().Texto(Controle);
}

QString TMotorTrocaPdvVenda::codPedido() const
{
    return v_.Texto(u"CodPedido"_s).trimmed();
}

double TMotorTrocaPdvVenda::numeroSemPontos(const QString& Texto, bool* Ok) const
{
    // Drops the thousands separators before reading, so "1.234,50" is read as "1234,50". It suits
    // text already formatted by a mask; typed cells go through numeroComoEsta, which refuses a
    // dot.
    QString t = Texto.trimmed();
    t.remove(u'.');
    const auto v = formatoBR::lerNumero(t);
    if (Ok)
        *Ok = v.has_value();
    return v.value_or(0);
}

double TMotorTrocaPdvVenda::numeroComoEsta(const QString& Texto, bool* Ok) const
{
    const QString t = Texto.trimmed();
    // A thousands separator makes the text no number as it stands.
    const auto v = t.contains(u'.') ? std::nullopt : formatoBR::lerNumero(t);
    // Unreadable text and a typed zero both return 0. A caller that must tell them apart has to
    // pass Ok, as FValidaCelula does for quantity and price.
    if (Ok)
        *Ok = v.has_value();
    return v.value_or(0);
}

QString TMotorTrocaPdvVenda::qtde(double Valor) const
{
    return formatarMascara(lanca_.MascaraQtdePdv(), Valor);
}

QString TMotorTrocaPdvVenda::valor(double Valor) const
{
    return formatarMascara(lanca_.MascaraValorPdv(), Valor);
}

double TMotorTrocaPdvVenda::preco(double Base) const
{
    // Spreads the earlier order's discount over the unit price, so the customer is credited what
    // was paid. With PercDescontoPedido at 8, a base of 100 gives 100 * (1 - 0.08) = 92.
    return Base * (1 - TEstadoTrocaPdvVenda::Unidade().PercDescontoPedido / 100);
}

void TMotorTrocaPdvVenda::limpar(int Linha, int De, int Ate)
{
    for (int c = De; c <= Ate; ++c)
        grade_[Linha][c].clear();
}

void TMotorTrocaPdvVenda::mostrarGrade()
{
    v_.MostrarGrade(grade_, coluna_, linha_);
}

void TMotorTrocaPdvVenda::Posicionar(int Coluna, int Linha)
{
    coluna_ = std::clamp(Coluna, 0, kColunas - 1);
    // The lower bound is 1 to keep the cursor off the titles. std::clamp needs a lower bound no
    // greater than the upper one, so the grid must already hold a row below the titles.
    linha_ = std::clamp(Linha, 1, static_cast<int>(grade_.size()) - 1);
    mostrarGrade();
}

void TMotorTrocaPdvVenda::DefinirCelula(int Coluna, int Linha, const QString& Texto)
{
    // Positions outside the grid and the title row are ignored without a message. Neither the
    // total nor the screen is refreshed here; that happens when the cell is processed.
    if (Linha >= 1 && Linha < grade_.size() && Coluna >= 0 && Coluna < kColunas)
        grade_[Linha][Coluna] = Texto;
}

void TMotorTrocaPdvVenda::definirVlrTroca(double Valor)
{
    // The field keeps the unrounded amount while the screen shows two decimals. Calculations use
    // vlrTroca_, not the text, and the net value is refreshed in the same call so the amounts
    // shown agree.
    vlrTroca_ = Valor;
    v_.DefinirTexto(u"VlrTroca"_s, formatoBR::numero(Valor, 2));
    VlrTrocaChange();
}

void TMotorTrocaPdvVenda::definirVlrPedido(double Valor)
{
    vlrPedido_ = Valor;
    v_.DefinirTexto(u"VlrPedido"_s, formatoBR::numero(Valor, 2));
    VlrTrocaChange();
}

void TMotorTrocaPdvVenda::VlrTrocaChange()
{
    // The net value turns negative when the exchange is worth more than the sale: a sale of 80
    // with an exchange of 100 shows -20.
    v_.DefinirTexto(u"VlrLiquido"_s, formatoBR::numero(vlrPedido_ - vlrTroca_, 2));
}

bool TMotorTrocaPdvVenda::FTrocaVendaAtual()
{
    // When this parameter is "S", the exchange is measured against the sale being made: the
    // product must be on its grid, the price is copied from there and the quantity may not exceed
    // it. Without a parameter object the answer is false.
    const auto p = TParametrosBO::getInstancia(lanca_.Conexao())->RetornaParatlm();
    return p && p->GetAbatetrocanfentrega().trimmed() == u"S"_s;
}

bool TMotorTrocaPdvVenda::lerProduto(const QString& Codigo)
{
    // Queries again only when the code differs from the product held, so the repeated calls made
    // for one row cost a single lookup. After a failed lookup produto_ is empty, so callers must
    // test the result before they dereference it.
    if (!produto_ || produto_->CodProd != Codigo)
        produto_ = consultas_.Produto(Codigo);
    return produto_.has_value();
}

bool TMotorTrocaPdvVenda::produtoSerie() const
{
    return produto_ && produto_->ControleSerie == u"S"_s;
}

int TMotorTrocaPdvVenda::itemDaLinhaNaVendaAtual(int Linha)
{
    // Looks up the row's product in the current sale and, if it is absent, warns and clears the
    // code. The negative result must be tested before it is used as an index into the sale's grid.
    const int item = itemVendaAtual(grade_[Linha][0]);
    if (item < 0) {
        TMessageUtil::MostrarAlerta(kTrocaNaoExisteNaVenda);
        grade_[Linha][0].clear();
        v_.Focar(u"StringTroca"_s);
    }
    return item;
}

int TMotorTrocaPdvVenda::itemVendaAtual(const QString& Codigo) const
{
    const QList<QStringList>& venda = lanca_.Grade();
    // Starts at 1 because row 0 of the sale's grid is skipped as a heading. The first row with the
    // same code is returned, or -1 when none matches.
    for (int r = 1; r < venda.size(); ++r)
        if (venda[r].value(0) == Codigo)
            return r;
    return -1;
}

// --- creation, keys, closing --------------------------------------------------------------

void TMotorTrocaPdvVenda::FormCreate()
{
    grade_ = {trocaTitulos(), QStringList(kColunas)};
    coluna_ = 0;
    linha_ = 1;
    // With a closing attached, the amount to cover is the total less what is already paid: 300
    // with 100 paid gives 200. Otherwise it is read from the total on the order screen, whose
    // separators have to be removed first.
    definirVlrPedido(fechamento_ ? fechamento_->TotalVenda() - fechamento_->ValorPago()
                                 : numeroSemPontos(textoLanca(u"TotalPedido"_s)));
    definirVlrTroca(0);
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    e.TrocaSemPedido = false;
    e.SenhaTrocaLiberada = false;
    v_.Mostrar(u"PanelSenha"_s, false);
    v_.Mostrar(u"ListaGrade"_s, false);
    if (FTrocaVendaAtual())
        v_.Habilitar(u"CodPedido"_s, false);
    // Flag 1 marks an exchange already attached by an earlier Ok. It is loaded last because
    // PCarregaTroca overwrites the grid, the totals and the field states set above.
    if (lanca_.Troca().Flag == 1)
        PCarregaTroca();
    mostrarGrade();
}

void TMotorTrocaPdvVenda::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(u"Formulário de Troca"_s);
}

TMotorTrocaPdvVenda::TAcaoTecla TMotorTrocaPdvVenda::FormKeyDown(int Tecla, bool GradeAtiva)
{
    // The key is remembered because CodPedidoExit acts only when the field was left with Enter.
    // FormKeyUp clears it, so leaving by mouse does not start the order lookup.
    ultimaTecla_ = Tecla;
    if (Tecla == 13 && !GradeAtiva)
        return TAcaoTecla::Proximo;
    if (Tecla == 27) {
        // Esc works in two stages: with an order number on screen it empties the form and keeps it
        // open, and with the field empty it closes the form.
        if (!v_.Texto(u"CodPedido"_s).isEmpty()) {
            BtLimpaClick();
            Posicionar(0, linha_);
        } else {
            BtSairClick();
        }
        return TAcaoTecla::Tratada;
    }
    return TAcaoTecla::Segue;
}

void TMotorTrocaPdvVenda::FormKeyUp()
{
    ultimaTecla_ = 0;
}

void TMotorTrocaPdvVenda::FormClose()
{
    produto_.reset();
    itemPedido_.reset();
}

// --- the earlier order --------------------------------------------------------------------

void TMotorTrocaPdvVenda::perguntaSemPedido()
{
    // Yes only opens the password panel; the permission itself is granted later by SenhaExit.
    // Callers must therefore treat the step as stopped, as portaoPedido does by returning false
    // after this call.
    if (TMessageUtil::Perguntar(u"Atenção: nenhum pedido selecionado.\rtrocar mesmo assim?"_s)) {
        v_.Mostrar(u"PanelSenha"_s, true);
        v_.DefinirTexto(u"Senha"_s, {});
        v_.Focar(u"Senha"_s);
    } else {
        v_.Focar(u"CodPedido"_s);
    }
}

void TMotorTrocaPdvVenda::CodPedidoExit()
{
    if (ultimaTecla_ != 13)
        return;
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    // Permission to go without an order is withdrawn at each confirmed visit to this field, then
    // decided again below. Otherwise an order typed later would still be handled as an exchange
    // without one, with list prices and no check against its items.
    e.TrocaSemPedido = false;
    const QString digitado = codPedido();
    if (!digitado.isEmpty()) {
        const QString numero = FStrZero(digitado, 8);
        // The formatted number must be back in the field before the lookups, because
        // FLocalizaBaixado and CodPedidoExit2 read it from the screen and take no argument.
        v_.DefinirTexto(u"CodPedido"_s, numero);
        if (FLocalizaBaixado()) {
            TMessageUtil::MostrarAlerta(u"Atenção: tentando fazer a Troca de um Pedido\rjá trocado"_s);
            v_.Focar(u"CodPedido"_s);
            return;
        }
        if (!CodPedidoExit2())
            return;
        // An order that carries a sale order number is an internal record of an exchange, so it
        // cannot be the origin of another one. The field is emptied to make the user type a
        // different number.
        if (!pedido_->CodPedidoVenda.isEmpty()) {
            TMessageUtil::MostrarInformacao(u"Atenção: este pedido que você digitou é apenas para controle\rinterno "
                                            "do Sistema para a troca de mercadorias"_s);
            v_.DefinirTexto(u"CodPedido"_s, {});
            v_.Focar(u"CodPedido"_s);
            return;
        }
        PMostraDados();
        e.ValorTotalPedido = consultas_.TotalMercadorias(filial(), kTrocaTipo, numero);
        // Turns a discount in money into a percentage and adds the order's own percentage. With
        // goods of 1000, a discount of 50 and 3 percent, the result is 50 * 100 / 1000 + 3 = 8. A
        // goods total of 0 gives 0 and avoids the division.
        e.PercDescontoPedido =
            e.ValorTotalPedido == 0 ? 0 : pedido_->DescontoVlr * 100 / e.ValorTotalPedido + pedido_->DescontoPerc;
        lanca_.Troca().Comissao = pedido_->Comissao;
        return;
    }
    // With the field empty the parameters decide in this order: reservation control forbids the
    // exchange, serial control allows it at once, and otherwise the user is asked for the password
    // unless it was already accepted.
    if (trocaParafat(&TParafat::GetUsareserva) == u"S"_s) {
        TMessageUtil::MostrarAlerta(kTrocaSemReserva);
        v_.Focar(u"CodPedido"_s);
    } else if (trocaParafat(&TParafat::GetControleserie) == u"S"_s) {
        e.TrocaSemPedido = true;
    } else if (!e.SenhaTrocaLiberada) {
        perguntaSemPedido();
    }
}

bool TMotorTrocaPdvVenda::CodPedidoExit2()
{
    const auto pedido = consultas_.Pedido(filial(), kTrocaTipo, codPedido());
    if (!pedido) {
        TMessageUtil::MostrarInformacao(u"Pedido não existente."_s);
        v_.Focar(u"CodPedido"_s);
        return false;
    }
    // The order is stored before the customer is compared, so pedido_ holds it even when the
    // result is false. PMostraDados and the discount calculation need it and must run only after a
    // true result.
    pedido_ = pedido;
    const QString cliente = textoLanca(u"CodCliente"_s).trimmed();
    if (pedido->CodCliente == cliente)
        return true;
    // A sale that has no customer yet takes the one from the earlier order. Once the sale has one,
    // a different customer on the order stops the exchange.
    if (cliente.isEmpty()) {
        const QString controle = u"CodCliente"_s;
        lanca_.Visao().DefinirTexto(controle, pedido->CodCliente);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"O cliente da troca deve ser o mesmo da venda!"_s);
    v_.Focar(u"CodPedido"_s);
    return false;
}

void TMotorTrocaPdvVenda::PMostraDados()
{
    v_.DefinirTexto(u"CodCliente"_s, pedido_->CodCliente);
    v_.DefinirTexto(u"MostraCliente"_s, consultas_.NomeCliente(pedido_->CodCliente));
    v_.DefinirTexto(u"CodVendedor"_s, pedido_->CodVendedor);
    v_.DefinirTexto(u"MostraVendedor"_s, consultas_.NomeVendedor(pedido_->CodVendedor));
    v_.DefinirTexto(u"DataPedido"_s, pedido_->DataPedido);
    v_.Focar(u"StringTroca"_s);
}

bool TMotorTrocaPdvVenda::FLocalizaBaixado()
{
    const auto trocado = consultas_.PedidoJaTrocado(filial(), kTrocaTipo, codPedido());
    // On a match pedido_ is replaced by the order already exchanged. The caller stops in that
    // case; otherwise CodPedidoExit2 loads the order to be used.
    if (trocado)
        pedido_ = trocado;
    return trocado.has_value();
}

bool TMotorTrocaPdvVenda::FMontaSQLPedidoI(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodGrade, const QString& CodProd,
                                           const QString& CodCliente, const QString& CodPedido)
{
    // The item found stays in itemPedido_ as the source of price and quantity limit for the steps
    // that follow. A failed search empties it, so it may be dereferenced only after a true result.
    itemPedido_ = consultas_.ItemPedido(CodEmpresa, TipoPedido, CodGrade, CodProd, CodCliente, CodPedido);
    return itemPedido_.has_value();
}

// The order gate: whether a step on the grid goes on.
bool TMotorTrocaPdvVenda::portaoPedido()
{
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    // An order on screen is read again at each step, so a change of the sale's customer made in
    // the meantime is noticed here. With permission to go without an order and an empty field, the
    // step passes with no query.
    if (!codPedido().isEmpty() || e.TrocaSemPedido)
        return v_.Texto(u"CodPedido"_s).isEmpty() || CodPedidoExit2();
    if (trocaParafat(&TParafat::GetUsareserva) == u"S"_s) {
        TMessageUtil::MostrarAlerta(kTrocaSemReserva);
        v_.Focar(u"CodPedido"_s);
        return false;
    }
    // Under serial control or an exchange against the current sale no earlier order is demanded,
    // and the flag is set so that the column handlers skip the order item lookup.
    if (trocaParafat(&TParafat::GetControleserie) == u"S"_s || FTrocaVendaAtual()) {
        e.TrocaSemPedido = true;
        return true;
    }
    if (e.SenhaTrocaLiberada)
        return true;
    perguntaSemPedido();
    return false;
}

// --- the grid -----------------------------------------------------------------------------

bool TMotorTrocaPdvVenda::FProcCodigoGrid(const QString& Codigo, const QString& Grade)
{
    int n = 0;
    for (int r = 1; r < grade_.size(); ++r)
        if (grade_[r][0] == Codigo && grade_[r][2].left(4) == Grade.left(4))
            ++n;
    // The row being checked is already on the grid and counts itself, so one match is normal and
    // two mean a repetition. Two rows of one product with grades 0001 and 0002 pass, while two
    // rows with 0001 do not.
    return n > 1;
}

double TMotorTrocaPdvVenda::FCalcTroca()
{
    double total = 0;
    // Rows without a quantity, such as the blank one at the end, add nothing. Two units at 10,50
    // and one at 5,00 give 21 + 5 = 26.
    for (int r = 1; r < grade_.size(); ++r)
        if (!grade_[r][3].isEmpty())
            total += numeroComoEsta(grade_[r][3]) * numeroComoEsta(grade_[r][4]);
    return total;
}

void TMotorTrocaPdvVenda::PChecaEnabledCodPedido()
{
    const bool algum = std::any_of(grade_.begin() + 1, grade_.end(),
                                   [](const QStringList& l) { return !l[0].trimmed().isEmpty(); });
    // Prices and quantities on the grid come from the chosen order, so its number is locked while
    // a product is listed and is released when the last one is removed.
    v_.Habilitar(u"CodPedido"_s, !algum);
    v_.Habilitar(u"DataPedido"_s, !algum);
}

void TMotorTrocaPdvVenda::StringTrocaKeyDown(int Tecla)
{
    // Delete (46) is handled before the order gate, so a row can be removed even when the gate
    // would refuse. Enter (13) must pass the gate before any column handler runs.
    if (Tecla == 46) {
        excluirLinha();
        return;
    }
    if (Tecla != 13 || !portaoPedido())
        return;
    switch (coluna_) {
    case 0: enterCodigo(); break;
    case 2: enterGrade(); break;
    case 3: enterQuantidade(); break;
    case 4: enterPreco(); break;
    case 5: enterSerie(); break;
    default: break;
    }
    mostrarGrade();
}

bool TMotorTrocaPdvVenda::StringTrocaKeyPress(QChar Caractere)
{
    // The price takes no typing (but "(") while prices of exchanges may
    // not be changed.
    return Caractere == u'(' || !(coluna_ == 4 && trocaParafat(&TParafat::GetMexerprecotroca) == u"N"_s);
}

void TMotorTrocaPdvVenda::enterCodigo()
{
    const int r = linha_;
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    if (grade_[r][0].isEmpty()) {
        const auto escolhido = Registro<IDialogosLanca>::exigido().PesquisaProduto();
        if (!escolhido)
            return;
        grade_[r][0] = *escolhido;
    }
    grade_[r][0] = grade_[r][0].toUpper();
    ultimaTecla_ = 13;
    produto_ = consultas_.LocalizaProduto(grade_[r][0]);
    // Both outcomes clear code and description together, because these cells are filled from the
    // record before the later refusals are tested.
    const auto recusa = [&](const QString& Msg, bool Alerta) {
        Alerta ? TMessageUtil::MostrarAlerta(Msg) : TMessageUtil::MostrarInformacao(Msg);
        limpar(r, 0, 1);
    };
    if (!produto_)
        return recusa(u"Código não cadastrado !"_s, true);
    grade_[r][1] = produto_->Descricao;
    // The typed text gives way to the code of the record found, because duplicate checks, order
    // lookups and the current sale are all compared by CodProd.
    grade_[r][0] = produto_->CodProd;
    if (produto_->Ativo == u"N"_s)
        return recusa(u"Produto Desativado !"_s, true);
    if (produto_->ProdBloqueado == u"S"_s)
        return recusa(u"Atenção: Produto Bloqueado Para Venda !"_s, false);
    const QString cp = codPedido();
    // The grade is passed empty because it may not have been chosen yet. The lookup with the
    // actual grade comes further down, or in enterGrade and ListaGradeEscolhe.
    if (!cp.isEmpty() &&
        !FMontaSQLPedidoI(filial(), kTrocaTipo, {}, grade_[r][0], v_.Texto(u"CodCliente"_s).trimmed(), cp)) {
        recusa(u"Produto não cadastrado para este pedido!"_s, true);
        coluna_ = 0;
        return;
    }
    if (produto_->Grade == 0)
        grade_[r][2] = kTrocaGradePadrao;
    coluna_ = 2;
    // A product with serial control may take several rows, one unit in each, and its repetitions
    // are caught by serial number in FValidaNumSerieGrid. Other products may not repeat the same
    // code and grade.
    if (!produtoSerie()) {
        if (FProcCodigoGrid(grade_[r][0], grade_[r][2])) {
            TMessageUtil::MostrarInformacao(kTrocaJaDigitado);
            limpar(r, 0, 4);
            coluna_ = 0;
            return;
        }
    } else {
        grade_[r][3] = qtde(1);
    }
    grade_[r][4] = valor(preco(produto_->Preco));
    // A grade code is present when the product has no grades and got the standard one above, or
    // when the cell was already filled. The order item can then be read at once and the grade
    // column skipped; with a blank cell the cursor stays on column 2.
    if (!grade_[r][2].left(4).trimmed().isEmpty()) {
        bool achou = true;
        if (!e.TrocaSemPedido)
            achou = FMontaSQLPedidoI(filial(), kTrocaTipo, grade_[r][2].left(4), grade_[r][0],
                                     v_.Texto(u"CodCliente"_s).trimmed(), cp);
        if (!achou && !cp.isEmpty()) {
            TMessageUtil::MostrarInformacao(kTrocaNaoExisteNoPedido);
            grade_[r][0].clear();
            v_.Focar(u"StringTroca"_s);
            return;
        }
        if (achou) {
            // itemPedido_ is read only when an order is required, and then achou guarantees that
            // it holds a value. The discounted item price replaces the list price set earlier.
            grade_[r][4] = valor(preco(e.TrocaSemPedido ? produto_->Preco : itemPedido_->PrecoUnit));
            grade_[r][3] = qtde(!e.TrocaSemPedido && !produtoSerie() ? itemPedido_->Quantidade : 1);
            coluna_ = !produtoSerie() ? 3 : trocaParafat(&TParafat::GetMexerprecotroca) != u"S"_s ? 5 : 4;
        }
    }
    // This comes last because the price charged in the current sale has to override both the list
    // price and the one from the order.
    if (FTrocaVendaAtual()) {
        const int item = itemDaLinhaNaVendaAtual(r);
        if (item < 0)
            return;
        grade_[r][4] = lanca_.Grade()[item].value(4);
    }
}

QString TMotorTrocaPdvVenda::textoGrade(const QString& CodGrade, bool* Achou)
{
    const QString codigo = FStrZero(CodGrade, 4);
    const int tipo = produto_->Grade;
    // produto_ must be loaded before this call. Types other than 3 show the code and one
    // description, while type 3 builds the text from its subgrades.
    const auto linha = consultas_.GradeProduto(produto_->CodProd, codigo, tipo != 3);
    *Achou = linha.has_value();
    if (!linha)
        return {};
    if (tipo != 3)
        return linha->first + u" - "_s + linha->second;
    const QStringList sub = consultas_.Subgrades(linha->first);
    if (sub.isEmpty())
        return linha->first;
    // With subgrades AZUL and P, code 0012 becomes "0012 - AZUL P". If there is a single subgrade
    // it also fills the second place, giving "0012 - AZUL AZUL".
    return linha->first + u" - "_s + sub[0] + u" "_s + sub.value(1, sub[0]);
}

void TMotorTrocaPdvVenda::enterGrade()
{
    const int r = linha_;
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    // An empty grade opens the list and ends the step here; ListaGradeEscolhe then fills price and
    // quantity in place of the code below.
    if (grade_[r][2].trimmed().isEmpty()) {
        if (lerProduto(grade_[r][0]))
            PFormataListaGrade(grade_[r][0], produto_->Grade, r);
        return;
    }
    if (!lerProduto(grade_[r][0]))
        return;
    if (produto_->Grade < 1) {
        grade_[r][2] = kTrocaGradePadrao;
    } else if (produto_->Grade <= 3) {
        bool achou = false;
        const QString texto = textoGrade(grade_[r][2].left(4), &achou);
        if (!achou) {
            TMessageUtil::MostrarInformacao(kTrocaGradeNaoCadastrada);
            grade_[r][2].clear();
            coluna_ = 2;
            v_.Focar(u"StringTroca"_s);
            return;
        }
        grade_[r][2] = texto;
    }
    // The check runs after the grade has been rewritten as its full text, so a code typed in short
    // form is compared in the same four-character form as the other rows.
    if (FProcCodigoGrid(grade_[r][0], grade_[r][2])) {
        TMessageUtil::MostrarInformacao(kTrocaGradeJaDigitada);
        limpar(r, 0, 4);
        coluna_ = 0;
        return;
    }
    if (!grade_[r][0].isEmpty()) {
        const QString cp = codPedido();
        bool achou = true;
        if (!e.TrocaSemPedido)
            achou = FMontaSQLPedidoI(filial(), kTrocaTipo, grade_[r][2].left(4), grade_[r][0],
                                     v_.Texto(u"CodCliente"_s).trimmed(), cp);
        if (!achou && !cp.isEmpty()) {
            TMessageUtil::MostrarInformacao(kTrocaNaoExisteNoPedido);
            limpar(r, 0, 4);
            coluna_ = 0;
            v_.Focar(u"StringTroca"_s);
            return;
        }
        if (achou) {
            grade_[r][1] = produto_->Descricao;
            grade_[r][4] = valor(preco(e.TrocaSemPedido ? produto_->Preco : itemPedido_->PrecoUnit));
            grade_[r][3] = qtde(e.TrocaSemPedido ? 1 : itemPedido_->Quantidade);
        }
    }
    coluna_ = !produtoSerie() ? 3 : trocaParafat(&TParafat::GetMexerprecotroca) != u"S"_s ? 5 : 4;
}

void TMotorTrocaPdvVenda::enterQuantidade()
{
    const int r = linha_;
    lerProduto(grade_[r][0]);
    if (produtoSerie()) {
        grade_[r][3] = qtde(1);
        coluna_ = 5;
        return;
    }
    if (grade_[r][3].isEmpty())
        return;
    const QString cp = codPedido();
    const double digitada = numeroComoEsta(grade_[r][3]);
    // The quantity sold in the order is the ceiling. If 5 were sold and 8 is typed, the cell goes
    // back to 5 and the cursor stays for the user to confirm.
    if (!TEstadoTrocaPdvVenda::Unidade().TrocaSemPedido && !cp.isEmpty() && itemPedido_ &&
        digitada > itemPedido_->Quantidade) {
        TMessageUtil::MostrarInformacao(kTrocaQtdeMaior + cp);
        grade_[r][3] = qtde(itemPedido_->Quantidade);
        coluna_ = 3;
        return;
    }
    grade_[r][3] = qtde(digitada);
    // The formatted text is tested, not the typed number, so an amount that the mask rounds away
    // counts as zero. With a mask of two decimals, 0,001 becomes 0,00 and is refused.
    if (numeroSemPontos(grade_[r][3]) == 0) {
        TMessageUtil::MostrarAlerta(kTrocaQtdeZero);
        coluna_ = 3;
        return;
    }
    // When prices may be changed the row is finished from the price column. The comparison with
    // the current sale is then made by FValidaCelula at Ok.
    if (trocaParafat(&TParafat::GetMexerprecotroca) == u"S"_s) {
        coluna_ = 4;
        return;
    }
    if (FTrocaVendaAtual()) {
        const int item = itemDaLinhaNaVendaAtual(r);
        if (item < 0)
            return;
        // The margin absorbs floating point noise between two numbers read from text. With 3,00
        // sold, 3,00 passes and 3,01 is refused, since 0.01 exceeds 0.005.
        if (numeroSemPontos(grade_[r][3]) - numeroSemPontos(lanca_.Grade()[item].value(3)) > 0.005) {
            TMessageUtil::MostrarAlerta(kTrocaQtdeSuperiorVenda);
            grade_[r][3] = u"0,00"_s;
            v_.Focar(u"StringTroca"_s);
            return;
        }
        grade_[r][4] = lanca_.Grade()[item].value(4);
    }
    completarLinha();
}

void TMotorTrocaPdvVenda::enterPreco()
{
    if (trocaParafat(&TParafat::GetMexerprecotroca) != u"S"_s)
        return;
    // The serial column is visited only under serial control; otherwise the price is the last cell
    // and the row is completed here.
    if (trocaParafat(&TParafat::GetControleserie) != u"S"_s)
        completarLinha();
    else
        coluna_ = 5;
}

void TMotorTrocaPdvVenda::enterSerie()
{
    const int r = linha_;
    lerProduto(grade_[r][0]);
    if (!produtoSerie()) {
        grade_[r][5].clear();
        completarLinha();
        return;
    }
    const QString cp = codPedido();
    // With an earlier order, the serial number must have left on that order. Without one, just the
    // checks in FValidaNumSerieGrid apply.
    if (!cp.isEmpty() && !consultas_.SerieDoPedido(grade_[r][5], filial(), grade_[r][0], kTrocaTipo, cp)) {
        TMessageUtil::MostrarAlerta(kTrocaSerieForaPedido);
        coluna_ = 5;
        return;
    }
    if (FValidaNumSerieGrid(r))
        completarLinha();
}

void TMotorTrocaPdvVenda::completarLinha()
{
    // A new row is opened only when the last one has a product, so finishing a row in the middle
    // does not pile up blank rows. The size includes the titles, hence the minus 1 in the limit
    // test.
    if (!grade_.last()[0].trimmed().isEmpty()) {
        // The counter order records 99 lines of exchange at most: the line
        // typed last stays, and no row is opened after it.
        if (grade_.size() - 1 >= kMaxLinhas) {
            definirVlrTroca(FCalcTroca());
            PChecaEnabledCodPedido();
            TMessageUtil::MostrarAlerta(kTrocaLimiteLinhas);
            return;
        }
        grade_.append(QStringList(kColunas));
    }
    definirVlrTroca(FCalcTroca());
    linha_ = std::min(linha_ + 1, static_cast<int>(grade_.size()) - 1);
    coluna_ = 0;
    PChecaEnabledCodPedido();
}

void TMotorTrocaPdvVenda::excluirLinha()
{
    if (!TMessageUtil::Perguntar(u"Você deseja excluir este produto da lista de troca?"_s))
        return;
    const int r = linha_;
    // Rows below move up by one and the spare last row is dropped. When the titles and a single
    // row are all there is, that row is blanked and kept, because the cursor needs a row to stand
    // on.
    for (int i = r; i < grade_.size() - 1; ++i)
        grade_[i] = grade_[i + 1];
    grade_.last() = QStringList(kColunas);
    if (grade_.size() < 3)
        grade_[r] = QStringList(kColunas);
    else
        grade_.removeLast();
    // Removing the bottom row would leave linha_ past the end, so it is pulled back before
    // anything uses it as an index.
    linha_ = std::min(linha_, static_cast<int>(grade_.size()) - 1);
    definirVlrTroca(FCalcTroca());
    PChecaEnabledCodPedido();
    mostrarGrade();
}

bool TMotorTrocaPdvVenda::FValidaNumSerieGrid(int Linha)
{
    const QString serie = grade_[Linha][5].trimmed();
    if (serie.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Nº de série não pode ficar em branco!"_s);
        return false;
    }
    for (int r = 1; r < grade_.size(); ++r)
        if (r != Linha && grade_[r][0] == grade_[Linha][0] && grade_[r][5].trimmed() == serie) {
            TMessageUtil::MostrarAlerta(u"Nº de série já digitado!"_s);
            return false;
        }
    // The unit is coming back from the customer, so a serial number already in this branch's stock
    // cannot be the one returned.
    if (consultas_.SerieEmEstoque(serie, grade_[Linha][0], filial())) {
        TMessageUtil::MostrarAlerta(u"Este número de série já está em estoque!"_s);
        return false;
    }
    return true;
}

// --- the grid picker ----------------------------------------------------------------------

void TMotorTrocaPdvVenda::PFormataListaGrade(const QString& CodProd, int Tipo, int Linha)
{
    listaGrade_.clear();
    // A product without grades needs no list: the cell gets the standard grade and the picker
    // stays closed.
    if (Tipo <= 0) {
        grade_[Linha][2] = kTrocaGradePadrao;
        mostrarGrade();
        return;
    }
    if (!grade_[Linha][2].isEmpty())
        return;
    if (Tipo >= 1 && Tipo <= 3) {
        const auto grades =
            consultas_.GradesDisponiveis(filial(), kTrocaTipo, codPedido(), CodProd, Tipo != 3);
        for (const auto& [codigo, descricao] : grades) {
            if (Tipo != 3) {
                listaGrade_ << codigo + u" - "_s + descricao;
            } else {
                const QStringList sub = consultas_.Subgrades(codigo);
                listaGrade_ << (sub.isEmpty() ? codigo
                                              : codigo + u" - "_s + sub[0] + u" "_s + sub.value(1, sub[0]));
            }
        }
    }
    // Entries begin with the grade code, so sorting the text orders the list by code. The offset
    // grows with the row and stops at the seventh: row 3 gives 60, and rows 7 and 10 both give
    // 140.
    listaGrade_.sort();
    v_.MostrarListaGrade(listaGrade_, 0, std::min(Linha, 7) * 20);
}

void TMotorTrocaPdvVenda::ListaGradeEscolhe(const QString& Entrada)
{
    const int r = linha_;
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    grade_[r][2] = Entrada;
    v_.Mostrar(u"ListaGrade"_s, false);
    coluna_ = 3;
    v_.Focar(u"StringTroca"_s);
    // The chosen grade is already in the cell at this point, which the duplicate count relies on:
    // the row counts itself, and a second match means the grade was used elsewhere.
    if (FProcCodigoGrid(grade_[r][0], grade_[r][2])) {
        TMessageUtil::MostrarInformacao(kTrocaJaDigitado);
        limpar(r, 0, 4);
        coluna_ = 0;
        mostrarGrade();
        return;
    }
    if (!grade_[r][0].isEmpty() && lerProduto(grade_[r][0])) {
        // The list price is the starting value and is replaced by the order's price when an item
        // is found. If none is found, the row is wiped when an order is on screen; otherwise it
        // stays and is just redrawn.
        double base = produto_->Preco;
        if (!e.TrocaSemPedido) {
            if (FMontaSQLPedidoI(filial(), kTrocaTipo, grade_[r][2].left(4), grade_[r][0],
                                 v_.Texto(u"CodCliente"_s).trimmed(), codPedido())) {
                base = itemPedido_->PrecoUnit;
            } else {
                if (!v_.Texto(u"CodPedido"_s).isEmpty()) {
                    TMessageUtil::MostrarInformacao(kTrocaNaoExisteNoPedido);
                    limpar(r, 0, 4);
                    coluna_ = 0;
                    v_.Focar(u"StringTroca"_s);
                }
                mostrarGrade();
                return;
            }
        }
        grade_[r][4] = valor(preco(base));
        // Reaching this line without TrocaSemPedido means the lookup above succeeded, so
        // itemPedido_ holds the item whose quantity is proposed.
        grade_[r][3] = qtde(!e.TrocaSemPedido && !codPedido().isEmpty() ? itemPedido_->Quantidade : 1);
        coluna_ = 3;
    }
    mostrarGrade();
}

// --- password, buttons --------------------------------------------------------------------

void TMotorTrocaPdvVenda::SenhaExit()
{
    v_.Mostrar(u"PanelSenha"_s, false);
    const QString digitada = v_.Texto(u"Senha"_s).toUpper();
    const auto paracad = TParametrosBO::getInstancia(lanca_.Conexao())->RetornaParacad();
    const QString esperada = paracad ? paracad->GetSenhalib() : QString();
    // The field is emptied before the comparison, so the typed password does not remain in it
    // whichever way the check goes.
    v_.DefinirTexto(u"Senha"_s, {});
    if (!senha::iguaisTempoConstante(digitada.toUtf8(), esperada.toUtf8())) {
        TMessageUtil::MostrarAlerta(u"Senha inválida!"_s);
        v_.Focar(u"CodPedido"_s);
        return;
    }
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    // The two flags last for different times. TrocaSemPedido is withdrawn when Enter is pressed on
    // the order field, while SenhaTrocaLiberada stays until the form is cleared or created again,
    // so the password is not asked for twice.
    e.TrocaSemPedido = true;
    e.SenhaTrocaLiberada = true;
    v_.Focar(u"StringTroca"_s);
    if (grade_[linha_][0].trimmed().isEmpty())
        coluna_ = 0;
    mostrarGrade();
}

void TMotorTrocaPdvVenda::BtLimpaClick()
{
    for (const QString& c : {u"CodPedido"_s, u"CodCliente"_s, u"MostraCliente"_s, u"DataPedido"_s,
                             u"CodVendedor"_s, u"MostraVendedor"_s})
        v_.DefinirTexto(c, {});
    definirVlrTroca(0);
    TEstadoTrocaPdvVenda::Unidade().SenhaTrocaLiberada = false;
    grade_ = {trocaTitulos(), QStringList(kColunas)};
    linha_ = 1;
    coluna_ = 0;
    // The field may have been locked by PChecaEnabledCodPedido while products were listed. It must
    // be enabled again before it can take the focus.
    v_.Habilitar(u"CodPedido"_s, true);
    v_.Focar(u"CodPedido"_s);
    mostrarGrade();
}

void TMotorTrocaPdvVenda::BtSairClick()
{
    // Leaving this way detaches the exchange from the sale. It agrees with PCarregaTroca, which
    // has already taken the exchange amount off the closing discount when an attached exchange was
    // opened.
    lanca_.Troca().Flag = 0;
    v_.Fechar();
}

// --- Ok: every line checked, then the hand-over -------------------------------------------

void TMotorTrocaPdvVenda::BtOkClick()
{
    ultimaTecla_ = 0;
    // Nothing is handed over until every filled row passes. Validation also normalizes the cells
    // and recalculates vlrTroca_, which the lines below depend on.
    if (!FValidaGrid()) {
        mostrarGrade();
        return;
    }
    TRegistroTroca& troca = lanca_.Troca();
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    troca.PedidoOrigem = v_.Texto(u"CodPedido"_s);
    const QString cliente = v_.Texto(u"CodCliente"_s);
    troca.CodCliente = cliente.trimmed().isEmpty() ? u"00000000"_s : cliente;
    troca.CodVendedor = v_.Texto(u"CodVendedor"_s);
    troca.DataOrigem = v_.Texto(u"DataPedido"_s);
    // A divisor of 0 (nothing left of the sale) gives a percentage of 0.
    const auto percentual = [&](double Divisor) { return Divisor == 0 ? 0 : vlrTroca_ * 100 / Divisor; };
    if (fechamento_) {
        // The exchange enters the closing as an extra discount. The total is read after that, so
        // swapping these two calls could change the percentage. An exchange of 50 over a divisor
        // of 200 gives 25.
        fechamento_->DefinirDesconto(fechamento_->Desconto() + vlrTroca_);
        troca.Percentual = percentual(fechamento_->TotalVenda() + fechamento_->CreditoUtilizado());
    } else {
        troca.Percentual = percentual(numeroSemPontos(textoLanca(u"TotalPedido"_s)));
    }
    troca.Valor = vlrTroca_;
    if (fechamento_)
        fechamento_->ZerarValorDinheiro();
    troca.Itens.clear();
    e.SeriesEntregues.clear();
    for (int r = 1; r < grade_.size(); ++r) {
        const QStringList& l = grade_[r];
        if (l[0].trimmed().isEmpty())
            continue;
        TRegistroTroca::TItem item;
        item.CodProd = l[0];
        item.Quantidade = numeroSemPontos(l[3]);
        item.Preco = numeroSemPontos(l[4]);
        item.Grade = l[2].left(4);
        troca.Itens.append(item);
        // The serial goes into the list even when blank, so position i in SeriesEntregues belongs
        // to position i in troca.Itens. PCarregaTroca pairs them by that index.
        e.SeriesEntregues << l[5];
    }
    troca.Flag = 1;
    v_.Fechar();
}

bool TMotorTrocaPdvVenda::FValidaGrid()
{
    for (int r = 1; r < grade_.size(); ++r)
        for (int c = 0; c < kColunas && !grade_[r][0].isEmpty(); ++c)
            if (!FValidaCelula(c, r))
                return false;
    return true;
}

bool TMotorTrocaPdvVenda::FValidaCelula(int Coluna, int Linha)
{
    if (!portaoPedido())
        return false;
    const int r = Linha;
    QStringList& l = grade_[r];
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    const QString cp = codPedido();
    const QString cliente = v_.Texto(u"CodCliente"_s).trimmed();
    if (!l[0].isEmpty()) {
        // The code is brought to six characters before the product is read, so that the cached
        // product and the cell are compared in the same form.
        l[0] = FStrZero(l[0].toUpper(), 6);
        lerProduto(l[0]);
    }
    // The row failing becomes the current one, its cells cleared as told.
    const auto falha = [&](const QString& Msg, bool Alerta, int De, int Ate, int Coluna) {
        linha_ = r;
        Alerta ? TMessageUtil::MostrarAlerta(Msg) : TMessageUtil::MostrarInformacao(Msg);
        if (De >= 0)
            limpar(r, De, Ate);
        if (Coluna >= 0)
            coluna_ = Coluna;
        return false;
    };
    const auto naoNumerico = [&](int Coluna) {
        linha_ = r;
        TMessageUtil::MostrarAlerta(u"\""_s + grade_[r][Coluna] + u"\" não é um valor numérico!"_s);
        coluna_ = Coluna;
        return false;
    };
    const bool mexePreco = trocaParafat(&TParafat::GetMexerprecotroca) == u"S"_s;
    switch (Coluna) {
    case 0: {
        l[0] = l[0].toUpper();
        ultimaTecla_ = 13;
        if (!produto_)
            return falha(u"Código não cadastrado !"_s, true, 0, 1, -1);
        l[1] = produto_->Descricao;
        l[0] = produto_->CodProd;
        if (produto_->Ativo == u"N"_s)
            return falha(u"Produto Desativado !"_s, true, 0, 1, -1);
        if (produto_->ProdBloqueado == u"S"_s)
            return falha(u"Atenção: Produto Bloqueado Para Venda !"_s, false, 0, 1, -1);
        if (!v_.Texto(u"CodPedido"_s).isEmpty() && !FMontaSQLPedidoI(filial(), kTrocaTipo, {}, l[0], cliente, cp))
            return falha(u"Produto não cadastrado para este pedido!"_s, true, 0, 1, 0);
        if (produto_->Grade == 0)
            l[2] = kTrocaGradePadrao;
        if (!produtoSerie() && FProcCodigoGrid(l[0], l[2]))
            return falha(kTrocaJaDigitado, false, 0, 4, 0);
        if (produtoSerie())
            l[3] = qtde(1);
        // The message needs all three: a grade in the cell, an order required, and a failed lookup
        // with a number on screen. The lookup also refreshes itemPedido_ for this row and grade.
        if (!l[2].left(4).trimmed().isEmpty() && !e.TrocaSemPedido &&
            !FMontaSQLPedidoI(filial(), kTrocaTipo, l[2].left(4), l[0], cliente, cp) &&
            !v_.Texto(u"CodPedido"_s).isEmpty()) {
            falha(kTrocaNaoExisteNoPedido, false, 0, 0, -1);
            v_.Focar(u"StringTroca"_s);
            return false;
        }
        if (FTrocaVendaAtual()) {
            const int item = itemVendaAtual(l[0]);
            if (item < 0) {
                falha(kTrocaNaoExisteNaVenda, true, 0, 0, -1);
                v_.Focar(u"StringTroca"_s);
                return false;
            }
            l[4] = lanca_.Grade()[item].value(4);
        }
        return true;
    }
    case 1:
        return true;
    case 2: {
        if (l[2].trimmed().isEmpty()) {
            // The list is opened to help the user fill the gap, but the check still fails, because
            // a row cannot be handed over without a grade.
            if (produto_)
                PFormataListaGrade(l[0], produto_->Grade, r);
            return falha(u"Grade não pode ficar em branco!"_s, true, 2, 2, 2);
        }
        if (!FPreencheGrade(r, true))
            return false;
        if (FProcCodigoGrid(l[0], l[2]))
            return falha(kTrocaGradeJaDigitada, false, 0, 4, 0);
        if (!l[0].isEmpty() && !e.TrocaSemPedido &&
            !FMontaSQLPedidoI(filial(), kTrocaTipo, l[2].left(4), l[0], cliente, cp)) {
            if (v_.Texto(u"CodPedido"_s).isEmpty())
                return true;
            falha(kTrocaNaoExisteNoPedido, false, 0, 4, 0);
            v_.Focar(u"StringTroca"_s);
            return false;
        }
        if (produto_)
            l[1] = produto_->Descricao;
        return true;
    }
    case 3: {
        // A serial number identifies one unit, so the quantity is put back to 1 whatever the cell
        // held, before the total is calculated.
        if (produtoSerie()) {
            l[3] = qtde(1);
            return true;
        }
        if (l[3].isEmpty())
            return true;
        bool ok = false;
        const double q = numeroComoEsta(l[3], &ok);
        if (!ok)
            return naoNumerico(3);
        if (!e.TrocaSemPedido && !v_.Texto(u"CodPedido"_s).isEmpty() && itemPedido_ && q > itemPedido_->Quantidade) {
            falha(kTrocaQtdeMaior + v_.Texto(u"CodPedido"_s), false, -1, -1, 3);
            grade_[r][3] = qtde(itemPedido_->Quantidade);
            return false;
        }
        if (numeroSemPontos(l[3]) == 0)
            return falha(kTrocaQtdeZero, true, -1, -1, 3);
        if (FTrocaVendaAtual()) {
            const int item = itemVendaAtual(l[0]);
            if (item < 0) {
                falha(kTrocaNaoExisteNaVenda, true, 0, 0, -1);
                v_.Focar(u"StringTroca"_s);
                return false;
            }
            if (numeroSemPontos(l[3]) - numeroSemPontos(lanca_.Grade()[item].value(3)) > 0.005) {
                falha(kTrocaQtdeSuperiorVenda, true, -1, -1, -1);
                grade_[r][3] = u"0,00"_s;
                v_.Focar(u"StringTroca"_s);
                return false;
            }
            l[4] = lanca_.Grade()[item].value(4);
        }
        // With fixed prices the total can be settled here. When prices may change it is left to
        // the price or serial column, after the price text has been checked.
        if (!mexePreco)
            definirVlrTroca(FCalcTroca());
        return true;
    }
    case 4: {
        bool ok = false;
        numeroComoEsta(l[4], &ok);
        if (!ok)
            return naoNumerico(4);
        if (mexePreco && trocaParafat(&TParafat::GetControleserie) != u"S"_s) {
            definirVlrTroca(FCalcTroca());
            linha_ = r;
        }
        return true;
    }
    default: {
        // A product without serial control may not carry a number, so any text in the cell is
        // dropped before it could reach SeriesEntregues.
        if (!produtoSerie()) {
            l[5].clear();
            definirVlrTroca(FCalcTroca());
            return true;
        }
        if (!cp.isEmpty() && !consultas_.SerieDoPedido(l[5], filial(), l[0], kTrocaTipo, cp))
            return falha(kTrocaSerieForaPedido, true, -1, -1, 5);
        if (!FValidaNumSerieGrid(r))
            return false;
        definirVlrTroca(FCalcTroca());
        PChecaEnabledCodPedido();
        return true;
    }
    }
}

bool TMotorTrocaPdvVenda::FPreencheGrade(int Linha, bool ShowMessages)
{
    // True means that validation may go on, not that a grade was found: an unknown product and a
    // type above 3 also return true, with the cell left as it is.
    if (!lerProduto(grade_[Linha][0]))
        return true;
    if (produto_->Grade < 1) {
        grade_[Linha][2] = kTrocaGradePadrao;
        return true;
    }
    if (produto_->Grade > 3)
        return true;
    bool achou = false;
    const QString texto = textoGrade(grade_[Linha][2].left(4), &achou);
    if (achou) {
        grade_[Linha][2] = texto;
        return true;
    }
    // The silent mode is for PCarregaTroca: a grade no longer found keeps its stored code on the
    // grid, and loading continues with the next item.
    if (!ShowMessages)
        return true;
    TMessageUtil::MostrarInformacao(kTrocaGradeNaoCadastrada);
    linha_ = Linha;
    grade_[Linha][2].clear();
    coluna_ = 2;
    v_.Focar(u"StringTroca"_s);
    return false;
}

// --- the exchange already attached to the sale, back on the grid --------------------------

void TMotorTrocaPdvVenda::PCarregaTroca()
{
    const TRegistroTroca& troca = lanca_.Troca();
    TEstadoTrocaPdvVenda& e = TEstadoTrocaPdvVenda::Unidade();
    try {
        v_.DefinirTexto(u"CodPedido"_s, troca.PedidoOrigem);
        v_.DefinirTexto(u"CodCliente"_s, troca.CodCliente);
        v_.DefinirTexto(u"CodVendedor"_s, troca.CodVendedor);
        v_.DefinirTexto(u"DataPedido"_s, troca.DataOrigem);
        v_.DefinirTexto(u"MostraCliente"_s, consultas_.NomeCliente(troca.CodCliente));
        v_.DefinirTexto(u"MostraVendedor"_s, consultas_.NomeVendedor(troca.CodVendedor));
        // The discount and the commission come from the earlier order itself,
        // as when it was accepted.
        const QString numero = troca.PedidoOrigem.trimmed();
        const auto pedido = numero.isEmpty() ? std::nullopt : consultas_.Pedido(filial(), kTrocaTipo, numero);
        if (pedido)
            pedido_ = pedido;
        // An exchange made without an earlier order has a total of 0, which also sets the
        // percentage to 0, so that later prices carry no discount.
        e.ValorTotalPedido = numero.isEmpty() ? 0 : consultas_.TotalMercadorias(filial(), kTrocaTipo, numero);
        e.PercDescontoPedido = e.ValorTotalPedido != 0 && pedido
                                   ? pedido->DescontoVlr * 100 / e.ValorTotalPedido + pedido->DescontoPerc
                                   : 0;
        lanca_.Troca().Comissao = pedido ? pedido->Comissao : 0;
        definirVlrTroca(troca.Valor);
        // Just the titles remain here, and each stored item is appended as a row. The blank row
        // for further typing is added after the loop.
        grade_ = {trocaTitulos()};
        for (qsizetype i = 0; i < troca.Itens.size(); ++i) {
            const TRegistroTroca::TItem& item = troca.Itens[i];
            QStringList l(kColunas);
            l[0] = item.CodProd;
            l[2] = item.Grade;
            l[3] = qtde(item.Quantidade);
            l[4] = valor(item.Preco);
            // value(i) gives empty text when the list is shorter than the items, so a missing
            // serial leaves the cell blank.
            l[5] = e.SeriesEntregues.value(i);
            grade_.append(l);
            const int r = static_cast<int>(grade_.size()) - 1;
            if (lerProduto(item.CodProd))
                grade_[r][1] = produto_->Descricao;
            FPreencheGrade(r, false);
        }
        grade_.append(QStringList(kColunas));
        linha_ = 1;
        coluna_ = 0;
        definirVlrTroca(FCalcTroca());
        PChecaEnabledCodPedido();
        if (fechamento_) {
            // Ok added this amount to the discount, so it is taken off while the exchange is open
            // again; a second Ok would otherwise count it twice. The change due and the amount to
            // cover are then recalculated without it.
            fechamento_->DefinirDesconto(fechamento_->Desconto() - vlrTroca_);
            fechamento_->PValorTroco();
            definirVlrPedido(fechamento_->TotalVenda() - fechamento_->ValorPago());
        }
    } catch (const std::exception& erro) {
        // The failure may come just after the grid was cut down to its titles. A blank row is
        // restored so that linha_ still points at an existing row, and the error then goes on to
        // the caller with its cause.
        if (grade_.size() < 2)
            grade_.append(QStringList(kColunas));
        throw Exception(u"Ocorreu um erro ao carregar os dados da troca:\r"_s + QString::fromUtf8(erro.what()));
    }
}
