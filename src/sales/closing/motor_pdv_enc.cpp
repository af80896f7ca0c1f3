/*
 * Runs the payment screen of a counter sale: it takes over the totals, customer and term, keeps
 * the cash box and change up to date and leaves recording to the transaction class. Money lives in
 * the screen's text boxes, read through Valor and written through DefinirValor, while estado_
 * holds what the boxes cannot show, such as the cash part of the amount paid. The payment pages
 * are separate objects that receive this engine and share both. The screen is created once on
 * demand, then shown and closed; closing and clearing empty those objects together with the
 * matching parts of estado_.
 */
#include "sales/closing/motor_pdv_enc.h"

#include "core/datas/rotinas_data.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/consultas_gravacao_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/documentos_pdv_enc.h"
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/proposta_pdv_enc.h"
#include "sales/closing/troca_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// The optional pages of the screen, hidden until their button shows them.
const QStringList& motorPdvEncPaginasOpcionais()
{
    static const QStringList paginas{u"TabCheque"_s,   u"TabReceber"_s,  u"TabConvenio"_s,
                                     u"TabDeposito"_s, u"TabProposta"_s, u"TabFinanciamento"_s};
    return paginas;
}

double motorPdvEncArredonda(double Valor) { return FArredondaFormato(2, Valor); }

// A date or time box with nothing typed (its mask's separators only).
bool motorPdvEncVazio(QString Texto)
{
    // An untouched "__/__/____" becomes empty, while "1_/__/____" keeps its "1" and counts as
    // typed.
    Texto.remove(u'/').remove(u':').remove(u'_');
    return Texto.trimmed().isEmpty();
}

}  // namespace

// Members are initialised in the header's declaration order, so v_, lanca_ and estado_ exist
// before the first topic object receives *this. A topic constructor must not reach for a topic
// declared after its own: that pointer is not set yet.
TMotorPDVEnc::TMotorPDVEnc(IVisaoPDVEnc& Visao, TMotorLancamento& Lancamento)
    : v_(Visao),
      lanca_(Lancamento),
      checagens_(std::make_unique<TChecagensPDVEnc>(*this)),
      cheques_(std::make_unique<TChequesPDVEnc>(*this)),
      receber_(std::make_unique<TContasReceberPDVEnc>(*this)),
      convenios_(std::make_unique<TConveniosPDVEnc>(*this)),
      credito_(std::make_unique<TCreditoPDVEnc>(*this)),
      deposito_(std::make_unique<TDepositoPDVEnc>(*this)),
      documentos_(std::make_unique<TDocumentosPDVEnc>(*this)),
      financiamento_(std::make_unique<TFinanciamentoPDVEnc>(*this)),
      gravacao_(std::make_unique<TGravacaoPDVEnc>(*this)),
      liberacoes_(std::make_unique<TLiberacoesPDVEnc>(*this)),
      proposta_(std::make_unique<TPropostaPDVEnc>(*this)),
      troca_(std::make_unique<TTrocaPDVEnc>(*this))
{
}

// Defined here because the header only forward-declares the topic classes, and unique_ptr needs
// the complete types to delete them.
TMotorPDVEnc::~TMotorPDVEnc() = default;

// --- the hand-over ------------------------------------------------------------------

void TMotorPDVEnc::criarUmaVez()
{
    // DesabilitarBotoes, Receber and Mostrar each call this first, so whichever comes first
    // creates the screen. The flag is raised before FormCreate runs, so a nested call returns at
    // once instead of creating it again.
    if (criado_)
        return;
    criado_ = true;
    FormCreate();
}

void TMotorPDVEnc::DesabilitarBotoes(const QStringList& Botoes)
{
    criarUmaVez();
    // The counter screen names the buttons by their captions.
    static const QList<QPair<QString, QString>> botoes{{u"F5 &Proposta"_s, u"btProposta"_s},
                                                       {u"F6 C&onvênio"_s, u"BtConvenio"_s},
                                                       {u"F7 &Financiamento"_s, u"btFinanciamento"_s},
                                                       {u"F8 C&heque"_s, u"BtCheque"_s},
                                                       {u"F9 &Receber"_s, u"BtReceber"_s},
                                                       {u"F10 &Troca"_s, u"BtTroca"_s},
                                                       {u"F11 &Bancos"_s, u"BtDeposito"_s}};
    // Matches a caption exactly, "&" included, or the control's own name. Buttons are only
    // switched off here; one absent from the list keeps its state.
    for (const auto& [legenda, nome] : botoes)
        if (Botoes.contains(legenda) || Botoes.contains(nome))
            v_.Habilitar(nome, false);
}

void TMotorPDVEnc::Receber(const TEntrega& Dados)
{
    // Creation must come before the values, because FormCreate resets estado_ and would otherwise
    // run over a sale already handed in.
    criarUmaVez();
    DefinirValor(u"TotalGeral"_s, Dados.TotalGeral);
    DefinirValor(u"TotalVenda"_s, Dados.TotalVenda);
    v_.DefinirTexto(u"CodCliente"_s, Dados.CodCliente);
    v_.DefinirTexto(u"MostraCliente"_s, Dados.NomeCliente);
    v_.DefinirTexto(u"CodPrazo"_s, Dados.CodPrazo);
    v_.DefinirTexto(u"MostraPrazo"_s, Dados.DescricaoPrazo);
    DefinirValor(u"Desconto"_s, Dados.DescVrl);
    v_.DefinirTexto(u"Observacao"_s, Dados.Observacao);
    // Runs last because it reads TotalGeral and Desconto back from their boxes. It also rewrites
    // TotalVenda as their difference: 100 less 10 leaves 90 there.
    PValorTroco();
}

void TMotorPDVEnc::Mostrar()
{
    criarUmaVez();
    aberto_ = true;
    FormActivate();
}

// True from Mostrar until FormClose; receiving a sale alone does not open the screen.
bool TMotorPDVEnc::Aberto() const { return criado_ && aberto_; }

QString TMotorPDVEnc::DataEntrega() const { return v_.Texto(u"DataEntrega"_s); }

QString TMotorPDVEnc::HoraEntrega() const { return v_.Texto(u"HoraEntrega"_s); }

QString TMotorPDVEnc::CodClienteCh() const { return v_.Texto(u"CodClienteCh"_s); }

bool TMotorPDVEnc::EntradaCobreVenda() const { return estado_.PagoNaEntrada; }

bool TMotorPDVEnc::ObservacaoVisivel() const { return v_.Visivel(u"Observacao"_s); }

QString TMotorPDVEnc::Observacao() const { return v_.Texto(u"Observacao"_s); }

void TMotorPDVEnc::DefinirRotuloPedido(const QString& Texto) { v_.DefinirTexto(u"LCodPedido"_s, Texto); }

// Held outside estado_, so estado_.Limpar() does not touch the release.
void TMotorPDVEnc::DefinirLiberacaoLimite(bool Liberado) { liberacaoLimite_ = Liberado; }

// --- creation, activation, closing --------------------------------------------------

void TMotorPDVEnc::FormCreate()
{
    criado_ = true;
    estado_.Limpar();
    v_.DefinirTexto(u"LCodPedido"_s, {});
    v_.DefinirTexto(u"LbSenha"_s, {});
    checagens_->PCarregaTiposDocto();
    v_.DefinirTexto(u"DataEntrega"_s, ValoresLogin().DataMovimento);
    // With option "A" the surcharge box starts from the value the query returns for the order code
    // on the counter screen.
    if (lanca_.Opcao() == u"A"_s)
        DefinirValor(u"Acrescimo"_s, TConsultasGravacaoPDVEnc(Conexao()).AcrescimoPedido(
                                         ValoresLogin().FilialLogada, u"55"_s, TextoLanca(u"CodPedido"_s)));
    calcularLucro();
    for (const QString& p : motorPdvEncPaginasOpcionais())
        v_.MostrarAba(p, false);
    DefinirValor(u"Troco"_s, 0);
    // Remembered before PBloqueiaCliente and the credit offer run; FormClose and BtLimparClick
    // write this code back to the counter screen.
    estado_.CodClienteOriginal = TextoLanca(u"CodCliente"_s).trimmed();
    checagens_->PBloqueiaCliente();
    travarPrazo();
    estado_.OfertaCreditoFeita = false;
    v_.MostrarPagina(u"TabEncerra"_s);
}

void TMotorPDVEnc::FormActivate()
{
    v_.MostrarPagina(u"TabEncerra"_s);
    for (const QString& c : {u"PageEnc"_s, u"PanelBot"_s, u"BtOkEncerra"_s})
        v_.Habilitar(c, true);
    v_.DefinirTexto(u"HoraEntrega"_s, {});
    v_.Focar(u"Entrada"_s);
    estado_.PagoNaEntrada = false;
    // The credit offer, once per screen, when the installation uses credit.
    const QString cliente = TextoLanca(u"CodCliente"_s).trimmed();
    const auto parafat = TParametrosBO::getInstancia(Conexao())->RetornaParafat();
    // The flag goes up only after an offer was made, so an activation without a customer leaves a
    // later one free to offer. Without parameters there is no offer.
    if (parafat && parafat->GetUsarcredito().trimmed() == u"S"_s && !cliente.isEmpty() &&
        !estado_.OfertaCreditoFeita) {
        credito_->POfereceCredito(cliente);
        estado_.OfertaCreditoFeita = true;
    }
}

void TMotorPDVEnc::FormClose()
{
    // The topic objects are emptied first, then the flags and lists in estado_ that describe the
    // same payments; leaving either side filled would carry payments into the next sale.
    liberacoes_->Limpar();
    proposta_->Limpar();
    receber_->Limpar();
    cheques_->Limpar();
    convenios_->Limpar();
    credito_->Limpar();
    deposito_->Limpar();
    financiamento_->Limpar();
    // The screen goes away: nothing goes back into its discount.
    troca_->Limpar(false);
    estado_.ReceberInformado = estado_.ChequeInformado = estado_.ConvenioInformado = estado_.DepositoInformado =
        estado_.FinanciamentoInformado = false;
    estado_.ArrayParcelas.clear();
    estado_.ArrayParcelasFrete.clear();
    estado_.ListaCheques.clear();
    estado_.ListaConvenios.clear();
    estado_.AcrescimoPrazo = 0;
    VisaoLanca().DefinirTexto(u"CodCliente"_s, estado_.CodClienteOriginal);
    v_.DefinirTexto(u"Observacao"_s, {});
    // criado_ stays true, so the next Mostrar goes straight to FormActivate without running
    // FormCreate again.
    aberto_ = false;
}

// --- profit and term lock -----------------------------------------------------------

QString TMotorPDVEnc::CodificarLucro(const QString& Texto, const QString& Codigo)
{
    QString t = Texto;
    const auto trocar = [&](QChar De, QChar Para) {
        if (De == Para)
            return;
        for (QChar& c : t)
            if (c == De)
                c = Para;
    };
    // With the code "ABCDEFGHIJ;+" the text "12,50" becomes "BC;FA". A code shorter than twelve
    // characters leaves the symbols it does not reach unchanged.
    for (int n = 0; n <= 9 && n < Codigo.size(); ++n)
        trocar(QChar(u'0' + n), Codigo[n]);
    if (Codigo.size() > 10)
        trocar(u',', Codigo[10]);
    if (Codigo.size() > 11)
        trocar(u'-', Codigo[11]);
    return t;
}

void TMotorPDVEnc::calcularLucro()
{
    TConsultasGravacaoPDVEnc consultas(Conexao());
    const QList<QStringList>& grade = lanca_.Grade();
    // Row 0 holds the column titles. When "Quantidade" is not among them, or the grid is empty,
    // column 2 is used.
    int colQtde = grade.isEmpty() ? -1 : static_cast<int>(grade.first().indexOf(u"Quantidade"_s));
    if (colQtde < 0)
        colQtde = 2;
    double custo = 0;
    for (int r = 1; r < grade.size(); ++r) {
        const QString prod = grade[r].value(0).trimmed();
        if (prod.isEmpty())
            continue;
        // Thousands dots go before parsing, so "1.250" counts as 1250. An empty or unreadable
        // quantity adds no cost.
        const QString qtde = grade[r].value(colQtde).remove(u'.').trimmed();
        const double q = qtde.isEmpty() ? 0 : formatoBR::lerNumero(qtde).value_or(0);
        custo += consultas.PrecoCusto(ValoresLogin().FilialLogada, prod) * q;
    }
    // Stored before the display check, so the total cost is available even when the profit is not
    // shown.
    estado_.CustoTotal = custo;
    const auto parafat = TParametrosBO::getInstancia(Conexao())->RetornaParafat();
    const int exibir = parafat ? parafat->GetExibirlucropdv() : 0;
    // Missing parameters give 0 and end here, so parafat is known to be non-null in the lines
    // below.
    if (exibir <= 0) {
        v_.DefinirTexto(u"Lucro"_s, {});
        return;
    }
    const double total = formatoBR::lerNumero(TextoLanca(u"TotalPedido"_s)).value_or(0);
    const double frete = formatoBR::lerNumero(TextoLanca(u"Frete"_s)).value_or(0);
    double perc = 0;
    // A cost of zero leaves the percentage at 0 and avoids the division. With total 150, freight
    // 10 and cost 100 the result is 50 when the parameter is "S" and 40 otherwise.
    if (custo > 0)
        perc = (parafat->GetNaoinserefrete() == u"S"_s ? total / custo - 1 : (total - frete) / custo - 1) * 100;
    QString texto = formatoBR::numero(perc, 2, false);
    const QString codigo = parafat->GetCodificacaolucro();
    if (exibir == 2 && !codigo.trimmed().isEmpty()) {
        // Kept in estado_ along with the coded text; BtLimparClick carries it over.
        estado_.CodigoLucro = codigo.left(12);
        texto = CodificarLucro(texto, estado_.CodigoLucro);
    }
    v_.DefinirTexto(u"Lucro"_s, texto);
}

void TMotorPDVEnc::travarPrazo()
{
    const QString prazo = TextoLanca(u"CodPrazo"_s).trimmed();
    // Nothing to lock when the counter screen has no term or its term box is already disabled.
    if (!VisaoLanca().Habilitado(u"CodPrazo"_s) || prazo.isEmpty())
        return;
    const double aumento = TConsultasGravacaoPDVEnc(Conexao()).AumentoPreco(prazo);
    // Compared in thousandths: 0.0004 rounds to 0 and leaves the term free, 0.001 locks it.
    if (qRound64(aumento * 1000) == 0)
        return;
    // BtLimparClick later reads the enabled state of CodPrazo to decide whether the term is
    // blanked or restored.
    for (const QString& c : {u"CodPrazo"_s, u"MostraPrazo"_s, u"ValorRec"_s})
        v_.Habilitar(c, false);
}

// --- the cash box and the totals ---------------------------------------------------

void TMotorPDVEnc::PValorTroco()
{
    const double geral = Valor(u"TotalGeral"_s);
    const double desconto = Valor(u"Desconto"_s);
    const double acrescimo = Valor(u"Acrescimo"_s);
    const double pago = Valor(u"ValorPago"_s);
    double venda = geral - desconto;
    if (venda < 0)
        venda = 0;
    DefinirValor(u"TotalVenda"_s, venda);
    // When the discount covers the whole total, the clamped sale value would hide the excess, so
    // the unclamped difference is used: total 100, discount 130, nothing paid gives 30. Otherwise
    // paid 100, sale 90 and surcharge 5 give 5.
    double troco = motorPdvEncArredonda(venda) != 0 ? pago - venda - acrescimo : pago + desconto - geral - acrescimo;
    if (troco < 0)
        troco = 0;
    DefinirValor(u"Troco"_s, troco);
    // The surplus is labelled credit when it comes from the discount, or when a cheque was given
    // and the surplus exceeds the cash received: cash 20 and a surplus of 30 show "Crédito".
    const bool credito = motorPdvEncArredonda(troco) != 0 &&
                         (desconto > geral || (estado_.ChequeInformado && troco > estado_.ValorDinheiro));
    v_.DefinirTexto(u"LabelTroco"_s, credito ? u"Crédito"_s : u"Troco"_s);
}

void TMotorPDVEnc::ValorPagoChange() { PValorTroco(); }

void TMotorPDVEnc::EntradaKeyDown(int Tecla)
{
    const double entrada = Valor(u"Entrada"_s);
    // Enter adds the entry to both the amount paid and its cash part. Both must be updated before
    // PValorTroco, which compares the change with the cash.
    if (Tecla == 13) {
        DefinirValor(u"ValorPago"_s, Valor(u"ValorPago"_s) + entrada);
        estado_.ValorDinheiro += entrada;
        PValorTroco();
        v_.DefinirTexto(u"Entrada"_s, {});
    } else if (Tecla == 109) {
        // Key 109 takes the entry back out, but only up to the cash received, so amounts paid by
        // other means stay untouched: with 50 in cash, 30 leaves 20 and 60 is ignored.
        if (entrada <= estado_.ValorDinheiro) {
            DefinirValor(u"ValorPago"_s, Valor(u"ValorPago"_s) - entrada);
            estado_.ValorDinheiro -= entrada;
            PValorTroco();
        }
        DefinirValor(u"Entrada"_s, 0);
    }
}

void TMotorPDVEnc::EntradaKeyUp(int Tecla)
{
    // The key press left 0 in the box; its release empties it for the next entry.
    if (Tecla == 109)
        v_.DefinirTexto(u"Entrada"_s, {});
}

void TMotorPDVEnc::EntradaExit()
{
    // Only raises the flag; a smaller entry does not lower it. FormActivate resets it.
    if (motorPdvEncArredonda(Valor(u"Entrada"_s)) >= motorPdvEncArredonda(Valor(u"TotalVenda"_s)))
        estado_.PagoNaEntrada = true;
}

bool TMotorPDVEnc::AcrescimoExit2()
{
    // The surcharge must fit in what was already paid: with 100 paid on a sale of 90, 10 is
    // accepted and 10.01 refused.
    if (motorPdvEncArredonda(Valor(u"ValorPago"_s)) >=
        motorPdvEncArredonda(Valor(u"TotalVenda"_s) + Valor(u"Acrescimo"_s)))
        return true;
    TMessageUtil::MostrarAlerta(u"Total da venda e acréscimo maior que valor pago."_s);
    DefinirValor(u"Acrescimo"_s, 0);
    // Forgetting the Enter makes SaiuComEnter false, so exit handlers that ask it do not act while
    // the focus moves back.
    estado_.UltimaTecla = 0;
    v_.MostrarPagina(u"TabEncerra"_s);
    v_.Focar(u"Entrada"_s);
    return false;
}

bool TMotorPDVEnc::DataEntregaExit2()
{
    if (!v_.Habilitado(u"DataEntrega"_s))
        return true;
    const QString movimento = ValoresLogin().DataMovimento;
    QString texto = v_.Texto(u"DataEntrega"_s);
    // An empty date is not an error: it takes the movement date.
    if (motorPdvEncVazio(texto)) {
        v_.DefinirTexto(u"DataEntrega"_s, movimento);
        return true;
    }
    texto = FCompletaData(texto.trimmed());
    const QDate data = formatoBR::lerData(texto);
    // Shared by both checks below: warns, empties the box, returns the focus to it and yields
    // false, so each check can return it directly.
    const auto recusar = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v_.DefinirTexto(u"DataEntrega"_s, {});
        v_.Focar(u"DataEntrega"_s);
        return false;
    };
    if (!data.isValid())
        return recusar(u"Data inválida."_s);
    // The movement date itself is accepted; only earlier days are refused.
    if (data < formatoBR::lerData(movimento))
        return recusar(u"Data de entrega não pode ser menor que a data de movimento."_s);
    v_.DefinirTexto(u"DataEntrega"_s, formatoBR::data(data));
    return true;
}

bool TMotorPDVEnc::HoraEntregaExit2()
{
    if (!v_.Habilitado(u"HoraEntrega"_s))
        return true;
    const QString texto = v_.Texto(u"HoraEntrega"_s);
    // An empty time takes the current one. A typed time must exist on the clock, so "25:00" is
    // refused.
    if (motorPdvEncVazio(texto))
        v_.DefinirTexto(u"HoraEntrega"_s, relogio::agora().time().toString(u"hh:mm"_s));
    else if (!QTime::fromString(texto.trimmed(), u"hh:mm"_s).isValid()) {
        TMessageUtil::MostrarAlerta(u"Hora inválida."_s);
        v_.Focar(u"HoraEntrega"_s);
        v_.DefinirTexto(u"HoraEntrega"_s, {});
        return false;
    }
    v_.Focar(u"BtOkEncerra"_s);
    return true;
}

// --- buttons ------------------------------------------------------------------------

void TMotorPDVEnc::BtLimparClick()
{
    // What the screen keeps for its whole life survives the clearing.
    const TEstadoFechamento antes = estado_;
    // Resets the whole state, then the six fields below are copied back from the snapshot. A new
    // field that must outlive the clearing has to be added to them.
    estado_.Limpar();
    estado_.CodClienteOriginal = antes.CodClienteOriginal;
    estado_.CodigoLucro = antes.CodigoLucro;
    estado_.CustoTotal = antes.CustoTotal;
    estado_.OfertaCreditoFeita = antes.OfertaCreditoFeita;
    estado_.UltimaTecla = antes.UltimaTecla;
    estado_.EncerramentoEmAndamento = antes.EncerramentoEmAndamento;
    for (const QString& c : {u"Entrada"_s, u"ValorPago"_s, u"Acrescimo"_s, u"Troco"_s, u"LCodPedido"_s, u"ValorRec"_s})
        v_.DefinirTexto(c, {});
    cheques_->Limpar();
    receber_->Limpar();
    convenios_->Limpar();
    deposito_->Limpar();
    financiamento_->Limpar();
    proposta_->Limpar();
    liberacoes_->Limpar();
    credito_->Limpar();
    DefinirValor(u"Desconto"_s, formatoBR::lerNumero(TextoLanca(u"DescVrl"_s)).value_or(0));
    // An exchange kept by the clearing goes back into the discount just set.
    troca_->Limpar();
    v_.DefinirTexto(u"Observacao"_s, TextoLanca(u"Observacao"_s));
    v_.DefinirTexto(u"CodCliente"_s, TextoLanca(u"CodCliente"_s));
    // A term that can be edited is blanked for a new choice; a locked one is restored from the
    // counter screen, since the user could not type it again.
    v_.DefinirTexto(u"CodPrazo"_s, v_.Habilitado(u"CodPrazo"_s) ? QString() : TextoLanca(u"CodPrazo"_s));
    lanca_.DefinirValorAcrescimo(0);
    VisaoLanca().DefinirTexto(u"CodCliente"_s, estado_.CodClienteOriginal);
    // Comes last, once the discount is restored and the paid and surcharge boxes are empty, so
    // sale total, change and label are worked out from the cleared values.
    PValorTroco();
}

void TMotorPDVEnc::BtOkEncerraClick() { gravacao_->BtOkEncerraClick(); }

// --- values -------------------------------------------------------------------------

double TMotorPDVEnc::Valor(const QString& Controle) const
{
    QString texto = v_.Texto(Controle).trimmed();
    // Dots are taken as thousands separators and the comma as the decimal mark: "1.234,56" reads
    // as 1234.56, but "12.50" reads as 1250. Empty or unreadable text gives 0.
    texto.remove(u'.');
    if (texto.isEmpty())
        return 0;
    texto.replace(u',', u'.');
    return texto.toDouble();
}

void TMotorPDVEnc::DefinirValor(const QString& Controle, double Valor)
{
    // Rounds before formatting, so what a later Valor reads back has at most two decimals.
    v_.DefinirTexto(Controle, formatoBR::numero(FArredondaFormato(2, Valor), 2, false));
}

QString TMotorPDVEnc::TextoLanca(const QString& Controle) const { return lanca_.Visao().Texto(Controle); }

// Order code 1234 gives "551234".
QString TMotorPDVEnc::DocumentoOrigem() const { return u"55"_s + TextoLanca(u"CodPedido"_s); }
