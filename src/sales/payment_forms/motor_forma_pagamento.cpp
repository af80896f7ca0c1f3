/*
 * Drives the payment-forms screen: it owns the objects behind the tabs and routes keys, page
 * changes and confirmation between them, reaching the controls by name through the view. Create
 * opens lookups and parameters, PPreparaEdicao loads the composite, FormShow completes the
 * display, and once BtConfirmarClick has accepted, PConcluiEdicao writes the controls back.
 * FConfirmado decides whether anything is handed back, FAbaAnterior is the page an open edit
 * returns to, and revertendo_ silences the page-change handling while the engine switches pages
 * itself.
 */
#include "sales/payment_forms/motor_forma_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paramsped.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/creditos_forma_pagamento.h"
#include "sales/payment_forms/financiamento_forma_pagamento.h"
#include "sales/payment_forms/receber_forma_pagamento.h"
#include "sales/payment_forms/totais_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPaginas = u"PageControl"_s;
const QString kPaginasReceber = u"PageControlReceber"_s;

const QString kColar =
    u"Não é permitido fazer uso da função colar (Ctrl + V, Shift + Insert ou botão direito do mouse)."_s;

}  // namespace

const QStringList& TMotorFormaPagamento::Paginas()
{
    static const QStringList paginas{u"TabBanco"_s,         u"TabCheque"_s,  u"TabConvenio"_s,
                                     u"TabFinanciamento"_s, u"TabReceber"_s, u"tabCartDigital"_s};
    return paginas;
}

// The parts receive *this while the engine is still being built, so their constructors may keep
// the reference but must not count on the other parts being there yet.
TMotorFormaPagamento::TMotorFormaPagamento(IVisaoFormaPagamento& Visao, const TEntradaFormaPagamento& Entrada)
    : v_(Visao),
      e_(Entrada),
      consultas_(Entrada.Conexao),
      banco_(std::make_unique<TAbaBanco>(*this)),
      cheque_(std::make_unique<TAbaCheque>(*this)),
      convenio_(std::make_unique<TAbaConvenio>(*this)),
      carteira_(std::make_unique<TAbaCarteiraDigital>(*this)),
      receber_(std::make_unique<TReceberFormaPagamento>(*this)),
      financiamento_(std::make_unique<TFinanciamentoFormaPagamento>(*this)),
      creditos_(std::make_unique<TCreditosFormaPagamento>(*this)),
      totais_(std::make_unique<TTotaisFormaPagamento>(*this))
{
}

TMotorFormaPagamento::~TMotorFormaPagamento() = default;

// ---------------------------------------------------------------- creation

void TMotorFormaPagamento::Create()
{
    // PAbreTabelas: the lookups, in the order the screen opens them.
    cartCon_ = consultas_.CartCon(TAbaConvenio::FUsaTEF());
    // The list is also kept in cartCon_, where FDescricaoConvenio looks up names.
    v_.DefinirLista(u"MostraConvenio"_s, cartCon_);
    v_.DefinirLista(u"MostraPrazo"_s, consultas_.CondPag());
    v_.DefinirLista(u"MostraTipoDoc"_s, consultas_.TiposDocumento());
    v_.DefinirLista(u"MostraContaCxa"_s, consultas_.ContasCaixa());
    v_.DefinirLista(u"MostraBancoDep"_s, consultas_.Bancos());
    financiamento_->AbrirFinanceiras(e_.TodasFinanceiras);
    // The key joins bank and agency, because an agency code may repeat in another bank: bank 001
    // and agency 1234 give 0011234. The accounts below add the account number for the same reason.
    TConsultasFormasPagamento::TLista agencias;
    for (const auto& a : consultas_.Agencias())
        agencias.append({a.CodBanco + a.CodAgen, a.NomeAgen});
    v_.DefinirLista(u"MostraAgenciaDep"_s, agencias);
    TConsultasFormasPagamento::TLista contas;
    for (const auto& c : consultas_.Contas())
        contas.append({c.CodBanco + c.CodAgen + c.Conta, c.Conta});
    v_.DefinirLista(u"MostraContaDep"_s, contas);
    banco_->PAbreRegistros();
    carteira_->PCarregaCarteirasDigitais();
    // Settles regimeCaixa_, which decides what PPreparaEdicao loads and what FormShow offers, so
    // Create has to run before both.
    PCarregaParametros();
    cheque_->Create();
    receber_->PIniciaGrade();
    // The casts give the braced list one common pointer type; with the four different classes it
    // would not compile. The entry tabs all start with their fields closed and without OK or
    // Cancel.
    for (TAbaEntrada* aba : {static_cast<TAbaEntrada*>(banco_.get()), static_cast<TAbaEntrada*>(cheque_.get()),
                             static_cast<TAbaEntrada*>(convenio_.get()), static_cast<TAbaEntrada*>(carteira_.get())}) {
        aba->MostrarGrade();
        aba->PHabilitaCampos(false);
        v_.Habilitar(aba->Config().BtOk, false);
        v_.Habilitar(aba->Config().BtCancelar, false);
    }
    convenio_->PMostraAutorizacao(false);
    v_.Habilitar(u"MostraConvenio"_s, false);
}

void TMotorFormaPagamento::PCarregaParametros()
{
    TParametrosBO* p = TParametrosBO::getInstancia(e_.Conexao);
    // Without a PARAPDV record both settings keep the values they had.
    if (const auto parapdv = p->RetornaParapdv()) {
        FDiasSegurancaBloqCheque = parapdv->GetDiassegurancabloqcheque();
        FRetencaoLimiteAlemMaximo = parapdv->GetRetencaolimitealemmaximo();
    }
    // The branch in the presumed-profit cash regime: FILIAIS, or PARAMSPED
    // when the branch's regime is blank.
    const QString filial = sessaoAtual::codigoFilial();
    const std::unique_ptr<TFiliais> f = TFiliaisDao(e_.Conexao).Busca(filial);
    const QString regime = f ? f->GetRegimetributario().trimmed() : QString();
    if (!regime.isEmpty()) {
        // A filled regime settles the matter alone: anything but P with form 0 means no cash
        // regime, and PARAMSPED is not consulted. The pointer needs no test, since a filled text
        // can only come from a branch that was found.
        regimeCaixa_ = regime == QLatin1String("P") && f->GetFormaapuracaolpresumido() == 0;
    } else if (const std::unique_ptr<TParamsped> sped = p->BuscaParamsped(filial)) {
        // Both texts must match: regime P and calculation C.
        regimeCaixa_ = sped->GetRegimecontabil().trimmed() == QLatin1String("P") &&
                       sped->GetApuracaolucropres().trimmed() == QLatin1String("C");
    }
}

// Linear search by code; only the argument is trimmed, and an unknown code gives an empty text.
QString TMotorFormaPagamento::FDescricaoConvenio(const QString& Codigo) const
{
    for (const auto& [codigo, nome] : cartCon_)
        if (codigo == Codigo.trimmed())
            return nome;
    return {};
}

// ---------------------------------------------------------------- loading

void TMotorFormaPagamento::PPreparaEdicao(TFormaPagamentoMovanta& Forma)
{
    FSomenteReceber = e_.ApenasReceber;
    PCarregaFormaPagamento(Forma);
    // Kept apart from FCodClienteDoc, though both start with the same trimmed client code.
    codClienteLiberacao_ = Forma.CodCliente.trimmed();
    v_.MostrarPagina(kPaginas, u"TabBanco"_s);
    FAbaAnterior = u"TabBanco"_s;
    // The order of the two modes matters: the cash regime shows the convênio and financing pages,
    // and the receivables-only mode hides them again. Swapped, they would stay visible on an
    // invoice that accepts receivables only.
    if (regimeCaixa_)
        PModoRegimeCaixa();
    if (e_.ApenasReceber)
        PModoSomenteReceber();
    FValorTroco = Forma.ValorTroco;
    // Comes last, when the controls have been loaded and the modes applied.
    PMostraTotais();
}

void TMotorFormaPagamento::PCarregaFormaPagamento(TFormaPagamentoMovanta& Forma)
{
    FCodOper = Forma.CodOper.trimmed();
    FDataEmissaoDoc = e_.DtEmissao;
    FCodEmpresaDoc = Forma.CodEmpresa.trimmed();
    FCodClienteDoc = Forma.CodCliente.trimmed();
    // Reads FCodOper and FCodClienteDoc, so both must be set before it.
    PCarregaClienteOperacao(Forma);
    creditos_->FCreditoUtilizado = false;
    FCodPedidoDoc = Forma.CodPedido.trimmed();
    // The cash box takes digits and the comma only: no thousands dots.
    v_.DefinirTexto(u"edtDinheiro"_s, formatoBR::numero(Forma.ValorDinheiro, 2, false));
    convenio_->Carregar(Forma);
    convenio_->MostrarGrade();
    receber_->Carregar(Forma);
    financiamento_->Carregar(Forma);
    carteira_->Carregar(Forma);
    carteira_->MostrarGrade();
    // In the cash regime the bank and cheque pages are hidden, so neither their entries nor the
    // credits are loaded.
    if (!regimeCaixa_) {
        creditos_->Carregar(Forma);
        cheque_->Carregar(Forma);
        cheque_->MostrarGrade();
        banco_->Carregar(Forma);
        banco_->MostrarGrade();
    }
}

void TMotorFormaPagamento::PCarregaClienteOperacao(const TFormaPagamentoMovanta& Forma)
{
    const TConsultasFormasPagamento::TCliente cliente = consultas_.Cliente(FCodClienteDoc);
    v_.DefinirTexto(u"CodCliente"_s, FCodClienteDoc);
    v_.DefinirTexto(u"MostraCliente"_s, cliente.Nome);
    FPrazosPermitidos = cliente.PrazoPgtoLiberado;
    // Uses the client's permitted terms, stored just before.
    receber_->PFiltraPrazosPermitidos();
    // The gross total has to be on screen first: the retention step below reads it back from this
    // control.
    v_.DefinirTexto(u"ValorTotal"_s, formatoBR::numero(e_.ValorTotal, 2));

    TParametrosBO* p = TParametrosBO::getInstancia(e_.Conexao);
    const std::unique_ptr<TCdoperc> operacao = FCodOper.isEmpty() ? nullptr : p->BuscaCdoperc(FCodOper);
    const QString tipo = operacao ? operacao->GetTpoperacao().trimmed() : QString();
    const QString geraRec = operacao ? operacao->GetGerarec().trimmed() : QString();
    const QString descricao = operacao ? operacao->GetDescricao() : QString();

    // Withheld taxes leave less to pay, unless this is a service invoice of
    // the issuing form whose retentions are still to be apportioned.
    const auto paranf = p->RetornaParanf();
    // Retentions of up to 0.001 count as none. The reduction also needs the PARANF setting and an
    // operation type other than 1.
    if (e_.ValorRetencao > 0.001 && tipo != QLatin1String("1") && paranf &&
        paranf->GetInfvaloresretencaoimpostosnfe() == 1) {
        // A total of 1000 with 50 withheld shows 950; for a single-order, services-only invoice
        // with the retention pending it stays 1000.
        const bool cheio = !e_.VariosPedidos && e_.RetencaoPendente && e_.TipoItens == 2;
        const double total = totais_->Valor("ValorTotal");
        v_.DefinirTexto(u"ValorTotal"_s, formatoBR::numero(cheio ? e_.ValorTotal : total - e_.ValorRetencao, 2));
    }

    // Only an explicit S generates receivables; a blank or unknown operation does not, and brings
    // up the warning.
    geraReceber_ = geraRec == QLatin1String("S");
    v_.Mostrar(u"MsgReceber"_s, !geraReceber_);
    // The description is cut into two lines of 30 characters, so at most its first 60 are shown.
    if (!geraReceber_)
        v_.DefinirTexto(u"MsgReceber"_s, u"Atenção: O tipo de operação "_s + FCodOper + u" - "_s + descricao.mid(0, 30) +
                                             u"\n"_s + descricao.mid(30, 30) + u", não gera contas a receber."_s);
    // Here only N blocks, unlike the test for S above: an operation with the field blank shows the
    // warning yet still allows credit, unless its type is 9, A or D.
    FOfereceCredito = !(tipo == QLatin1String("9") || tipo == QLatin1String("A") || tipo == QLatin1String("D") ||
                        geraRec == QLatin1String("N"));
    (void)Forma;
    PMostraTotais();
}

// Changes visibility only; PCarregaFormaPagamento decides by the same flag which data is loaded.
void TMotorFormaPagamento::PModoRegimeCaixa()
{
    for (const char* p : {"TabBanco", "TabCheque", "tabCartDigital"})
        v_.Mostrar(QString::fromLatin1(p), false);
    for (const char* p : {"TabConvenio", "TabFinanciamento", "TabReceber", "TabBrancoReceber", "TabParcelas"})
        v_.Mostrar(QString::fromLatin1(p), true);
}

void TMotorFormaPagamento::PModoSomenteReceber()
{
    for (const char* p : {"TabBanco", "TabCheque", "TabConvenio", "TabFinanciamento", "tabCartDigital",
                          "TabBrancoReceber"})
        v_.Mostrar(QString::fromLatin1(p), false);
    v_.Mostrar(u"TabParcelas"_s, e_.PermiteParcelas);
    // PPreparaEdicao has just opened the bank page, which is now hidden, so both the page and the
    // remembered one move to the receivables.
    v_.MostrarPagina(kPaginas, u"TabReceber"_s);
    FAbaAnterior = u"TabReceber"_s;
    // Everything is disabled first, then each permission opens its own set. With PermitePrazo
    // alone the value box stays closed; with PermiteParcelas alone the detail button does. The
    // cash box is in neither set and stays closed.
    for (const char* c : {"edtDinheiro", "lblPrazo", "CodPrazo", "MostraPrazo", "btnLimparPrazo", "lblValorRec",
                          "ValorRec", "btnDetalheParcelas"})
        v_.Habilitar(QString::fromLatin1(c), false);
    if (e_.PermitePrazo)
        for (const char* c : {"lblPrazo", "CodPrazo", "MostraPrazo", "btnDetalheParcelas"})
            v_.Habilitar(QString::fromLatin1(c), true);
    if (e_.PermiteParcelas)
        for (const char* c : {"lblPrazo", "CodPrazo", "MostraPrazo", "btnLimparPrazo", "lblValorRec", "ValorRec"})
            v_.Habilitar(QString::fromLatin1(c), true);
    v_.MostrarPagina(kPaginasReceber, e_.PermiteParcelas ? u"TabParcelas"_s : u"TabPrazo"_s);
}

void TMotorFormaPagamento::FormShow()
{
    PMostraTotais();
    // Credits are offered only when their data was loaded and the other forms are available.
    if (!regimeCaixa_ && !FSomenteReceber)
        creditos_->POfereceCredito();
    if (regimeCaixa_) {
        // Takes over the control PCarregaClienteOperacao uses for its receivables warning,
        // replacing that text when both apply.
        v_.Mostrar(u"MsgReceber"_s, true);
        v_.DefinirTexto(u"MsgReceber"_s,
                        u"A filial utilizada possui configuração de lucro presumido em regime de caixa. Somente "
                        "ficarão disponíveis as formas de pagamento Convênio, Dinheiro, Financiamento e Receber."_s);
    }
    // The card-payment button is never offered.
    v_.Mostrar(u"btTEF"_s, false);
    banco_->PHabilitaCampos(false);
    // The button is on the bank page, which both restricted modes hide, so focus goes there only
    // outside them.
    if (v_.Habilitado(u"btInclusaoBanco"_s) && v_.Visivel(u"btInclusaoBanco"_s) && !e_.ApenasReceber && !regimeCaixa_)
        v_.Focar(u"btInclusaoBanco"_s);
}

// ---------------------------------------------------------------- confirmation and hand-back

void TMotorFormaPagamento::BtConfirmarClick()
{
    // An open edit blocks confirmation. From another page the user is warned and taken back to the
    // page being edited; on that page nothing happens.
    if (EmEdicao()) {
        const QString ativa = v_.PaginaAtiva(kPaginas);
        if (ativa != FAbaAnterior) {
            PVoltaAbaAnterior();
        }
        return;
    }
    // The checks run in this order and the first refusal ends the attempt, with the screen left
    // open.
    if (!receber_->FValidaValoresParcelas())
        return;
    if (!financiamento_->FValidaFinanceira())
        return;
    if (!receber_->FValidaReceberPrazo())
        return;
    if (!receber_->FValidaParcelas())
        return;
    if (!FValidaFormasLiberadas())
        return;
    // Set only after every check has passed, and before closing, because PConcluiEdicao tests it.
    FConfirmado = true;
    v_.Fechar();
}

void TMotorFormaPagamento::PSair()
{
    FConfirmado = false;
    v_.Fechar();
}

void TMotorFormaPagamento::PConcluiEdicao(TFormaPagamentoMovanta& Forma)
{
    // Leaving without confirmation keeps the composite exactly as it was loaded.
    if (!FConfirmado)
        return;
    // Must precede the filling, where the receivables part hands its values back.
    receber_->PZeraValorReceberSemParcelas();
    // Clearing comes before filling because a part may write nothing: the financing returns at
    // once when no company is typed.
    PLimpaResultado(Forma);
    PPreencheFormaPagamento(Forma);
    // This only warns: the composite is already filled and stays so, even when the forms do not
    // add up to the total.
    if (totais_->FValorRestante() != 0)
        TMessageUtil::MostrarAlerta(
            u"Atenção: O valor das formas de pagamento deverá ser igual ao valor total da nota fiscal."_s, nullptr,
            u"Atenção"_s);
    if (regimeCaixa_)
        PValidaRegimeTributario(Forma);
}

void TMotorFormaPagamento::PLimpaResultado(TFormaPagamentoMovanta& Forma)
{
    Forma.GetCondicao().SetParcelas(nullptr);
    PLimpaFormasPagamento(Forma);
}

void TMotorFormaPagamento::PPreencheFormaPagamento(TFormaPagamentoMovanta& Forma)
{
    creditos_->Devolver(Forma);
    // Cash has no part of its own, so its value is read straight from the box.
    Forma.ValorDinheiro = totais_->Valor("edtDinheiro");
    convenio_->Devolver(Forma);
    cheque_->Devolver(Forma);
    banco_->Devolver(Forma);
    receber_->Devolver(Forma);
    financiamento_->Devolver(Forma);
    carteira_->Devolver(Forma);
}

// ---------------------------------------------------------------- totals

void TMotorFormaPagamento::PMostraTotais() { totais_->PMostraTotais(); }

void TMotorFormaPagamento::PAtualizaTotais() { totais_->PAtualizaTotais(); }

void TMotorFormaPagamento::edtDinheiroExit() { PMostraTotais(); }

void TMotorFormaPagamento::FAbrirChequeLegal()
{
    // The address of the cheque-consultation site is an installation
    // setting; without one nothing opens.
    const QString endereco = TIniFile(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s)
                                 .ReadString(u"LOCALCONFIG"_s, u"SITECONSULTACHEQUE"_s)
                                 .trimmed();
    if (!endereco.isEmpty())
        servicosDesktop::abrirUrl(endereco);
}

// ---------------------------------------------------------------- pages and the edit protocol

void TMotorFormaPagamento::PHabilitaAbas(const QString& Pagina, bool Sim)
{
    // The named page is left alone; the others open or close together. The cash box follows them,
    // but never opens on a receivables-only invoice.
    for (const QString& p : Paginas())
        if (p != Pagina)
            v_.Habilitar(p, Sim);
    v_.Habilitar(u"edtDinheiro"_s, Sim && !e_.ApenasReceber);
    // The other pages close while a cheque is edited, and open again after.
    if (Pagina == QLatin1String("TabCheque"))
        cheque_->PModoEdicao(!Sim);
}

void TMotorFormaPagamento::PMostraOperacao(int Tipo)
{
    switch (Tipo) {
    case 1:
        v_.DefinirStatus(u"Inclusão"_s);
        break;
    case 2:
        v_.DefinirStatus(u"Alteração"_s);
        break;
    case 3:
        v_.DefinirStatus(u"Exclusão"_s);
        break;
    // Any number outside 1 to 3 blanks the status.
    default:
        v_.DefinirStatus({});
    }
}

void TMotorFormaPagamento::PGuardaAbaAtual(const QString& Anterior)
{
    // While the engine is switching pages itself the remembered page must not move, or the page to
    // go back to would be lost.
    if (!revertendo_)
        FAbaAnterior = Anterior;
}

void TMotorFormaPagamento::PVoltaAbaAnterior()
{
    TMessageUtil::MostrarAlerta(u"Confirme a gravação das informações na aba selecionada."_s, nullptr, u"Atenção"_s);
    // Going back is no page change of its own.
    PAtivaPagina(kPaginas, FAbaAnterior);
}

void TMotorFormaPagamento::PageControlChange(const QString& Nova)
{
    if (revertendo_)
        return;
    // With an edit open a change of page is undone; arriving at the remembered page itself needs
    // nothing.
    if (EmEdicao()) {
        if (Nova != FAbaAnterior) {
            PVoltaAbaAnterior();
        }
        return;
    }
    // AbaAtiva asks the view for the page on display, not for Nova, so the new page must already
    // be showing when this runs.
    if (TAbaEntrada* aba = AbaAtiva()) {
        aba->PHabilitaCampos(false);
        if (v_.Habilitado(aba->Config().BtInclusao))
            v_.Focar(aba->Config().BtInclusao);
    } else if (Nova == QLatin1String("TabFinanciamento")) {
        v_.Focar(u"CodFinanc"_s);
    } else if (Nova == QLatin1String("TabReceber")) {
        receber_->FAtivaAbaReceber(false);
    }
}

void TMotorFormaPagamento::PAtivaPagina(const QString& Paginas, const QString& Pagina)
{
    // The screen's own change handler stays out of it: the caller runs the
    // page-change handling itself.
    const bool antes = revertendo_;
    revertendo_ = true;
    v_.MostrarPagina(Paginas, Pagina);
    // Restoring the former value rather than false keeps an outer switch silent when calls nest.
    revertendo_ = antes;
}

void TMotorFormaPagamento::PMostraAba(const QString& Pagina)
{
    // The page being left is recorded before the switch, and the handling is then run by hand
    // because PAtivaPagina silences it. With an edit open on TabBanco, F8 records TabBanco, shows
    // TabCheque, finds the two different, warns and goes back to TabBanco.
    PGuardaAbaAtual(v_.PaginaAtiva(kPaginas));
    PAtivaPagina(kPaginas, Pagina);
    PageControlChange(Pagina);
}

void TMotorFormaPagamento::PMostraAbaReceber(const QString& PaginaInterna)
{
    const QString anterior = v_.PaginaAtiva(kPaginas);
    // Unlike PMostraAba, an open edit is tested before the switch, so the receivables page is
    // never shown in passing.
    if (EmEdicao() && anterior != u"TabReceber"_s) {
        PGuardaAbaAtual(anterior);
        PVoltaAbaAnterior();
        return;
    }
    PGuardaAbaAtual(anterior);
    // The outer page comes first, then the inner one. PageControlChange is not run here, so its
    // own activation of the receivables page is skipped.
    PAtivaPagina(kPaginas, u"TabReceber"_s);
    PAtivaPagina(kPaginasReceber, PaginaInterna);
}

TAbaEntrada* TMotorFormaPagamento::AbaAtiva()
{
    const QString ativa = v_.PaginaAtiva(kPaginas);
    if (ativa == QLatin1String("TabBanco"))
        return banco_.get();
    if (ativa == QLatin1String("TabCheque"))
        return cheque_.get();
    if (ativa == QLatin1String("TabConvenio"))
        return convenio_.get();
    if (ativa == QLatin1String("tabCartDigital"))
        return carteira_.get();
    // The financing and receivables pages have no entry tab behind them, so callers must test for
    // null.
    return nullptr;
}

void TMotorFormaPagamento::PInclusao()
{
    TAbaEntrada* aba = AbaAtiva();
    // The digital wallet is left out of the insert, change and delete keys, and a new entry cannot
    // start while another is being edited.
    if (aba && aba != carteira_.get() && !EmEdicao())
        aba->PInclusao();
}

void TMotorFormaPagamento::PAlteracao()
{
    TAbaEntrada* aba = AbaAtiva();
    // The key follows the button: where the change button is disabled or hidden, F3 does nothing.
    if (aba && aba != carteira_.get() && v_.Habilitado(aba->Config().BtAlteracao) &&
        v_.Visivel(aba->Config().BtAlteracao))
        aba->PAlteracao();
}

void TMotorFormaPagamento::PExclusao()
{
    TAbaEntrada* aba = AbaAtiva();
    // The same rule as for changing, applied to the delete button.
    if (aba && aba != carteira_.get() && v_.Habilitado(aba->Config().BtExclusao) &&
        v_.Visivel(aba->Config().BtExclusao))
        aba->PExclusao();
}

// ---------------------------------------------------------------- keys

void TMotorFormaPagamento::PBloqueioColar()
{
    // The clipboard is emptied before the alert, so nothing is left to paste when the message
    // closes.
    v_.LimparAreaTransferencia();
    TMessageUtil::MostrarAlerta(kColar);
}

void TMotorFormaPagamento::NaoClicarMouseDireito() { TMessageUtil::MostrarAlerta(kColar); }

bool TMotorFormaPagamento::FBloqueiaColar(int Tecla, bool SoCtrl, bool SoShift)
{
    // These are virtual-key codes; for a letter the code equals its capital character, so V
    // matches with or without Shift.
    constexpr int kV = 'V', kInsert = 45;
    if ((Tecla == kV && SoCtrl) || (Tecla == kInsert && SoShift)) {
        PBloqueioColar();
        return true;
    }
    return false;
}

// Focus is not moved along here: Enter and Up only return the direction for the caller to act on,
// Tratada reports a key already dealt with, and Segue leaves it to the control.
TMotorFormaPagamento::TAcaoTecla TMotorFormaPagamento::FormKeyDown(int Tecla)
{
    constexpr int kEnter = 13, kEsc = 27, kAcima = 38;
    switch (Tecla) {
    case kEnter:
        return TAcaoTecla::Proximo;
    case kAcima: {
        const QString foco = v_.Focado();
        // With a list open, or in the option group or the grid, the Up arrow has a use of its own
        // and must reach the control.
        if (v_.ListaAberta() || foco == QLatin1String("rgFormaPgto") || foco == QLatin1String("StrGrdRec"))
            return TAcaoTecla::Segue;
        return TAcaoTecla::Anterior;
    }
    case kEsc:
        // Esc cancels the entry only when the convênio page is being edited; in any other case it
        // leaves the screen unconfirmed.
        if (EmEdicao() && AbaAtiva() == convenio_.get()) {
            convenio_->PCancelar();
            return TAcaoTecla::Tratada;
        }
        PSair();
        return TAcaoTecla::Tratada;
    case 113:  // F2
        PInclusao();
        return TAcaoTecla::Tratada;
    case 114:  // F3
        PAlteracao();
        return TAcaoTecla::Tratada;
    case 115:  // F4
        PExclusao();
        return TAcaoTecla::Tratada;
    case 117:  // F6
        // The page keys go through PMostraAba, so an open edit sends the user back here just as a
        // click on another tab would.
        PMostraAba(u"tabCartDigital"_s);
        return TAcaoTecla::Tratada;
    case 118:  // F7
        PMostraAba(u"TabBanco"_s);
        return TAcaoTecla::Tratada;
    case 119:  // F8
        PMostraAba(u"TabCheque"_s);
        return TAcaoTecla::Tratada;
    case 120:  // F9
        PMostraAba(u"TabConvenio"_s);
        return TAcaoTecla::Tratada;
    case 121:  // F10
        PMostraAba(u"TabFinanciamento"_s);
        return TAcaoTecla::Tratada;
    case 122:  // F11
        // F11 and F12 open the same receivables page and differ only in the inner page they
        // select.
        PMostraAbaReceber(u"TabParcelas"_s);
        return TAcaoTecla::Tratada;
    case 123:  // F12
        PMostraAbaReceber(u"TabPrazo"_s);
        return TAcaoTecla::Tratada;
    default:
        return TAcaoTecla::Segue;
    }
}
