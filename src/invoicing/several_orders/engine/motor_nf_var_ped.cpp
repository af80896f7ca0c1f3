/*
 * Runs the screen that bills several orders of one customer in a single invoice, from its opening
 * to the closing of the selection. PLocalizaPedidos searches by the header's filters and
 * preencheLinha turns the orders found into the rows of pedidos_, which the clerk marks and
 * FTotalizaSelecionados sums. BtEncerraSelecaoClick then checks the marked rows, unmarks the
 * refused ones, registers the rest under the user's name, loads them in full and prepares payment
 * and carrier. The rows, the loaded orders and the per-user registrations are the shared state, so
 * the ways out that abandon a billing clear them together. Screen values live in the view's
 * controls, read and written by control name.
 */
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
// topics: selection, header, checks, closing
#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/closing/textos_nf_var_ped.h"
#include "invoicing/several_orders/electronic/agrupamento_nf_var_ped.h"

#include "core/conexao/conexao.h"
#include "core/db/cache_execucao.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/decimal_exato.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/dav/paramdav.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/financeiro/rotinas_financeiras.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "model/fiscal/pdv/cupom_retem_pis_cofins_csll.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"

#include <cmath>

namespace nfvarped_motor {

// Used twice by PLocalizaPedidos: when the query returns nothing, and when preencheLinha skipped
// every order it did return.
const QString TextoNadaLocalizado =
    QStringLiteral("Nenhum pedido faturado foi localizado para este cliente neste período.");

// The controls of the search, locked while orders are listed.
const QStringList ControlesBusca = {
    QStringLiteral("BtLocaliza"),  QStringLiteral("CodCliente"),     QStringLiteral("MostraCliente"),
    QStringLiteral("DataIni"),     QStringLiteral("DataFim"),        QStringLiteral("CbSelecionaFiliais"),
    QStringLiteral("CkPedObs"),    QStringLiteral("cbTipoFrete"),    QStringLiteral("tpSituacaoPedido"),
    QStringLiteral("CkDesconsiderarCliente"), QStringLiteral("rdgTipopedido")};

// The totals set back to zero both when the screen is cleared and when a new search starts, so
// figures of a former selection do not stand beside new rows.
const QStringList RotulosTotais = {QStringLiteral("lblTotSelecionados"), QStringLiteral("labDesconto"),
                                   QStringLiteral("lblAcrescimo"), QStringLiteral("lbTotalNota")};

// Writes amounts with two decimals through formatoBR, the same helper family valorCampo reads them
// back with. Totals travel between steps as control text, so the two must keep agreeing on the
// format.
QString formataValor(double Valor)
{
    return formatoBR::numero(Valor, 2);
}

// An untouched date mask still holds its slashes, so they are removed before the test: "  /  /
// " leaves only blanks and counts as empty, while "01/  /    " leaves "01" and does not.
bool dataVazia(const QString& Texto)
{
    QString t = Texto;
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

}  // namespace nfvarped_motor

using namespace nfvarped_motor;

// Each topic receives the engine while the engine is still being built: when cabecalho_ is
// created, the topics below it are still null. A topic's constructor must therefore not reach its
// siblings through the engine; they can be used once this constructor has ended.
TMotorNfVarPed::TMotorNfVarPed(IVisaoNfVarPed& Visao) : v_(Visao)
{
    Opcoes_.CopiaObservacaoParaDadosAdicionais = instalacao::CopiaObservacaoDadosAdic();
    // topics: selection, header, checks, closing
    cabecalho_ = std::make_unique<TCabecalhoNfVarPed>(*this);
    textos_ = std::make_unique<TTextosNfVarPed>(*this);
    encerramento_ = std::make_unique<TEncerramentoNfVarPed>(*this);
    checagens_ = std::make_unique<TChecagensNfVarPed>(*this);
    selecao_ = std::make_unique<TSelecaoNfVarPed>(*this);
    criaTopicosFaturamento();
}

// Defined here, where the included topic headers give the complete types, because a unique_ptr
// needs the complete type to delete what it holds.
TMotorNfVarPed::~TMotorNfVarPed() = default;

// The selection owns the rows, the totals and the loaded orders; these accessors only forward to
// it, so the engine keeps no second copy that could fall out of step.
const std::vector<TLinhaPedidoNfVarPed>& TMotorNfVarPed::Pedidos() const { return selecao_->Pedidos(); }
int TMotorNfVarPed::QtdeSelecionados() const { return selecao_->QtdeSelecionados(); }
double TMotorNfVarPed::TotalSelecionados() const { return selecao_->TotalSelecionados(); }
double TMotorNfVarPed::LiquidoSelecionados() const { return selecao_->LiquidoSelecionados(); }
double TMotorNfVarPed::DescontosSelecionados() const { return selecao_->DescontosSelecionados(); }
const TColPedidoc* TMotorNfVarPed::PedidosCarregados() const { return selecao_->PedidosCarregados(); }
// Hands out the same collection as PedidosCarregados, but open to changes. Whatever a caller
// alters here is what later readers of the loaded orders see.
TColPedidoc* TMotorNfVarPed::PedidosParaFaturar() { return selecao_->PedidosCarregados(); }

// True, with a warning, when the session's branch has no tax regime. A branch that is not found at
// all is treated the same way, because the early return needs both a record and a filled regime.
bool TMotorNfVarPed::FRegimeTributarioNaoInformado()
{
    const QString filial = sessaoAtual::codigoFilial();
    const std::unique_ptr<TFiliais> f = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(filial);
    if (f && !f->GetRegimetributario().trimmed().isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar a configuração "
                                               "do regime tributário para a\rfilial: ") +
                                filial + QLatin1Char('.'));
    return true;
}

// Compares the branch's regime with the regime code of its NF-e parameters, and only when the
// environment is "1" or "2". Missing NF-e parameters leave ambiente empty and return at that test,
// which is what allows paranfe to be used without a null check further down.
bool TMotorNfVarPed::FRegimeTributarioInconsistente()
{
    const QString filial = sessaoAtual::codigoFilial();
    const std::unique_ptr<TFiliais> f = TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(filial);
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(filial);
    const QString ambiente = paranfe ? paranfe->GetTipoambiente().trimmed() : QString();
    if (ambiente != QLatin1String("1") && ambiente != QLatin1String("2"))
        return false;
    const bool simples = f && f->GetRegimetributario().trimmed() == QLatin1String("S");
    const bool codigoNormal = paranfe->GetCodregtribut().trimmed() == QLatin1String("3");
    // The two flags must be opposite, so equality is the inconsistency. Regime "S" with code "3"
    // gives true == true, and another regime with code "1" gives false == false: both are
    // reported. "S" with "1", or another regime with "3", passes. A branch not found counts as not
    // "S".
    return simples == codigoNormal;
}

void TMotorNfVarPed::PValidaRegimeTributario()
{
    if (FRegimeTributarioInconsistente())
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção. Há uma inconsistência entre o regime tributário e o código de regime\r"
                           "tributário configurados nas telas de cadastro de filiais e parâmetros da nfe.\r"
                           "Solicite ao administrador do sistema que corrija a configuração pois erros\r"
                           "poderão ser gerados na nota fiscal se esta ação não for executada."));
}

void TMotorNfVarPed::FormCreate()
{
    // Both warnings only inform: the screen opens anyway.
    if (!FRegimeTributarioNaoInformado())
        PValidaRegimeTributario();
    const QString usuario = sessaoAtual::nomeUsuario();
    // The configuration button appears only for these two user names; the comparison is exact,
    // including upper case.
    v_.Mostrar(QStringLiteral("BtConfigurar"), usuario == QLatin1String("MESTRE") || usuario == QLatin1String("ADMIN"));
    const std::unique_ptr<TFiliais> filial =
        TFiliaisDao(TConexao::getInstancia()->GetConexao()).Busca(sessaoAtual::codigoFilial());
    // The branch's own series is suggested when it has one; otherwise the text already in the
    // control stays.
    if (filial && !filial->GetSeriefiliais().trimmed().isEmpty())
        v_.DefinirTexto(QStringLiteral("Serie"), filial->GetSeriefiliais());
    const auto paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    // In partner mode the search is limited to orders of type 55, whatever the clerk chose in
    // rdgTipopedido, and it also sets the SemOperacao filter.
    ModoParceiro_ = paramecf && paramecf->GetImportaosportoseguro() == QLatin1String("S");
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    UsaNFe_ = configuracoesFiscais::FUtilizaNFe(conexao);
    UsaNFSe_ = configuracoesFiscais::FUtilizaNFSe(conexao);
    // Orders still registered to this user, for instance after a session that ended without
    // FormClose, are released on opening. Otherwise other users would go on being told that those
    // orders are in use.
    TNFVariosPedidosBO::getInstancia()->LimpaPedidosSelecionados(sessaoAtual::nomeUsuario());
    cabecalho_->PCarregaListas();
    // The grouping warning and its help while the items are grouped.
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool agrupar = paranf && paranf->GetAgruparItensVariosPedidos() == 1;
    v_.Mostrar(QStringLiteral("lblAgruparItens"), agrupar);
    v_.Mostrar(QStringLiteral("btnInfAgruparItens"), agrupar);
    // Orders that never moved the stock are refused unless the branch takes them; the legend names exchanges
    // only while exchanged quantities are taken off the orders.
    v_.Mostrar(QStringLiteral("lblMensagemPedidoEstoque"),
               !(paranf && paranf->GetNfvarpedaceitapedsembxestoque() == QLatin1String("S")));
    const bool trocas = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    v_.DefinirTexto(QStringLiteral("lblDevIntegral"),
                    trocas ? QStringLiteral("Devolução/Troca Integral") : QStringLiteral("Devolução Integral"));
    v_.DefinirTexto(QStringLiteral("lblDevParcial"),
                    trocas ? QStringLiteral("Devolução/Troca Parcial") : QStringLiteral("Devolução Parcial"));
    selecao_->EncerraBusca();
    v_.Mostrar(QStringLiteral("panelValidaPedidos"), false);
}

// Leaving the screen undoes what an unfinished billing holds: the imported partner orders first,
// then the registrations that keep the selected orders from other users.
void TMotorNfVarPed::FormClose()
{
    PExcluiPedidosImportados();
    TNFVariosPedidosBO::getInstancia()->LimpaPedidosSelecionados(sessaoAtual::nomeUsuario());
}

// Brings the screen back to the state of a new billing. It empties the lists that record the
// imported partner orders, so a caller abandoning a billing must run PExcluiPedidosImportados
// before it, as the cancel button, Esc and the aborted closing do.
void TMotorNfVarPed::PCamposLimpa()
{
    // The imported partner orders are the billing's or were deleted by now.
    DAVsImportados_.clear();
    PedidosImportados_.clear();
    ClienteImportado_.clear();
    ImportacaoRealizada_ = false;
    selecao_->Limpa();
    for (const char* c : {"NumerNf", "CodCliente", "MostraCliente", "CodTranspt", "MostraTransportadora", "DataIni",
                          "DataFim", "CodOper", "edtCodCNAE", "MostraCNAE"})
        v_.DefinirTexto(QString::fromLatin1(c), QString());
    // The issue date restarts from the movement date of the login, not from the computer's clock.
    v_.DefinirTexto(QStringLiteral("Dt_Emissao"), ValoresLogin().DataMovimento);
    for (const char* c : {"DescontoPerc", "DescontoVlr", "OutrasDespesas"})
        v_.DefinirTexto(QString::fromLatin1(c), formataValor(0));
    for (const QString& r : RotulosTotais)
        v_.DefinirTexto(r, formataValor(0));
    for (const char* c : {"CbSelecionaFiliais", "CkDesconsiderarCliente", "CkPedObs", "chkDestacarINSS"})
        v_.DefinirTexto(QString::fromLatin1(c), QStringLiteral("N"));
    for (const char* c : {"chkAlterarInfoItens", "BtEncerraSelecao", "LbInformacao", "btNaoFaturados",
                          "chkDestacarINSS", "btnInfRetImpostos"})
        v_.Mostrar(QString::fromLatin1(c), false);
    // No freight type is chosen at first. PLocalizaPedidos replaces this -1 by index 5 when the
    // clerk leaves it so, because the totals need a freight code made from index + 1.
    v_.DefinirIndice(QStringLiteral("cbTipoFrete"), -1);
    // Index 2 is the resting state of this control, and TeclaEsc compares against the same number
    // to decide whether the screen is untouched. Both have to change together, or Esc would no
    // longer close a cleared screen.
    v_.DefinirIndice(QStringLiteral("tpSituacaoPedido"), 2);
    Cabecalho().PHabilitaDescontos(false);
    QString dadosAdic;
    Textos().PRetornaDadosAdicPadrao(dadosAdic);
    v_.DefinirTexto(QStringLiteral("DadosAdic"), dadosAdic);
    v_.DefinirTexto(QStringLiteral("Observacao"), Textos().PRetornaObservacaoPadrao());
    // The carrier controls stay locked while orders are being chosen; BtEncerraSelecaoClick
    // enables them once a selection has been closed successfully.
    for (const char* c : {"LbTranspt", "CodTranspt", "BtIncluirTransp", "MostraTransportadora", "btDadosTransp"})
        v_.Habilitar(QString::fromLatin1(c), false);
    // Undoes the lock PLocalizaPedidos puts on the search controls once it has listed orders.
    for (const QString& c : ControlesBusca)
        v_.Habilitar(c, true);
    v_.Habilitar(QStringLiteral("CodOper"), true);
    v_.Habilitar(QStringLiteral("MostraOperacao"), true);
    v_.DefinirTexto(QStringLiteral("chkMarcarTodos"), QStringLiteral("N"));
    v_.Habilitar(QStringLiteral("chkMarcarTodos"), false);
    Encerramento().PZeraFormasPagamento();
    v_.AtualizarPedidos();
    v_.Focar(QStringLiteral("CodOper"));
    // The orders registered by a closed selection are released here too, so that clearing the
    // screen makes them available to other users at once.
    TNFVariosPedidosBO::getInstancia()->LimpaPedidosSelecionados(sessaoAtual::nomeUsuario());
}

void TMotorNfVarPed::BtCancelarClick()
{
    // Must come before PCamposLimpa, which forgets which partner orders were imported.
    PExcluiPedidosImportados();
    PCamposLimpa();
    Encerramento().PLimpaFormasPagamento();
    v_.Habilitar(QStringLiteral("btnFormaPagamento"), false);
    v_.Habilitar(QStringLiteral("btnDeducaoBaseISS"), false);
}

// Esc works in stages. With an operation typed, it clears the screen and stays; in the grid it
// acts as the closing button; elsewhere it closes the window only if the search fields are in
// their initial state, and otherwise cancels. Since clearing empties CodOper and resets the search
// fields, a first Esc on a filled screen clears it and a second one outside the grid returns
// Fechar.
TMotorNfVarPed::TResultadoEsc TMotorNfVarPed::TeclaEsc(bool NaGrade)
{
    if (!v_.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        PExcluiPedidosImportados();
        PCamposLimpa();
        v_.Focar(QStringLiteral("CodOper"));
        return TResultadoEsc::Nada;
    }
    if (NaGrade) {
        // The key does not pass through the button, so the button's state is tested by hand.
        // Without this, a user whose access level disables BtEncerraSelecao could still close a
        // selection with Esc.
        if (v_.Visivel(QStringLiteral("BtEncerraSelecao")) && v_.Habilitado(QStringLiteral("BtEncerraSelecao")))
            Selecao().BtEncerraSelecaoClick();
        return TResultadoEsc::Nada;
    }
    // These tests mirror the values PCamposLimpa writes: empty customer and dates, boxes at "N"
    // and situation at index 2. A new search filter that should keep Esc from closing the window
    // belongs in both places.
    const bool inicial = v_.Texto(QStringLiteral("CodCliente")).trimmed().isEmpty() &&
                         v_.Texto(QStringLiteral("CbSelecionaFiliais")) != QLatin1String("S") &&
                         v_.Texto(QStringLiteral("CkPedObs")) != QLatin1String("S") &&
                         dataVazia(v_.Texto(QStringLiteral("DataIni"))) &&
                         dataVazia(v_.Texto(QStringLiteral("DataFim"))) &&
                         v_.Indice(QStringLiteral("tpSituacaoPedido")) == 2;
    if (inicial)
        return TResultadoEsc::Fechar;
    BtCancelarClick();
    return TResultadoEsc::Nada;
}

// Level "1" may only consult: reprinting, billing and closing a selection are disabled. The box
// for changing item data is hidden for that level but not shown for the others, since its
// visibility is decided elsewhere.
void TMotorNfVarPed::PAjustaBotoesNivelAcesso(const QString& Nivel)
{
    const bool consulta = Nivel == QLatin1String("1");
    v_.Habilitar(QStringLiteral("BtReimpressao"), !consulta);
    v_.Habilitar(QStringLiteral("BtFatura"), !consulta);
    v_.Habilitar(QStringLiteral("BtEncerraSelecao"), !consulta);
    if (consulta)
        v_.Mostrar(QStringLiteral("chkAlterarInfoItens"), false);
}

// Checks one end of the period. An empty end is filled with a limit far enough to include
// everything and accepted without looking at the other end. With an empty start and a typed end,
// the first call writes 01/01/1950 and returns true; the second then validates the whole period,
// start included.
bool TSelecaoNfVarPed::validaData(bool Inicial)
{
    QString ini = v_.Texto(QStringLiteral("DataIni"));
    QString fim = v_.Texto(QStringLiteral("DataFim"));
    if (dataVazia(Inicial ? ini : fim)) {
        v_.DefinirTexto(Inicial ? QStringLiteral("DataIni") : QStringLiteral("DataFim"),
                        Inicial ? QStringLiteral("01/01/1950") : QStringLiteral("01/01/2999"));
        return true;
    }
    const bool ok = FValidaPeriodo(ini, fim, v_.Habilitado(QStringLiteral("DataIni")),
                                   v_.Habilitado(QStringLiteral("DataFim")),
                                   Inicial ? QStringLiteral("Data inicial") : QStringLiteral("data inicial"),
                                   Inicial ? QStringLiteral("data final") : QStringLiteral("Data final"),
                                   Inicial ? QStringLiteral("Ini") : QStringLiteral("Fim"));
    // Both texts are written back whatever the result, because FValidaPeriodo works on the local
    // copies and not on the controls.
    v_.DefinirTexto(QStringLiteral("DataIni"), ini);
    v_.DefinirTexto(QStringLiteral("DataFim"), fim);
    return ok;
}

bool TSelecaoNfVarPed::FValidaDataInicial()
{
    return validaData(true);
}

bool TSelecaoNfVarPed::FValidaDataFinal()
{
    return validaData(false);
}

// Builds the label of the grid's type column. The document type is tested first because type 56
// covers three documents. The text is more than display: FCupomDevolvido recognises an NFC-e by
// comparing it with "56 - NFC-e", so changing that wording here would send NFC-e through the
// fiscal coupon branch.
QString TSelecaoNfVarPed::RotuloTipoPedido(const TPedidoc& Pedido)
{
    switch (Pedido.GetTipoDocumentoPedido()) {
    case tiposPedido::tdCupomFiscal:
        return QStringLiteral("56 - Cupom Fiscal");
    case tiposPedido::tdNFCe:
        return QStringLiteral("56 - NFC-e");
    case tiposPedido::tdSAT:
        return QStringLiteral("56 - SAT");
    default:
        break;
    }
    const QString tipo = Pedido.GetTipopedido();
    // Type 55 covers two origins: without an Id_davpv it is a sale of the PDV, with one it is a
    // pre-sale. FTotalPedidoGrade relies on the same distinction to choose the truncation rule.
    if (tipo == QLatin1String("55"))
        return Pedido.GetId_davpv().trimmed().isEmpty() ? QStringLiteral("55 - PDV") : QStringLiteral("55 - Pré-venda");
    if (tipo == QLatin1String("51"))
        return QStringLiteral("51 - NF");
    if (tipo == QLatin1String("65"))
        return QStringLiteral("65 - OS");
    return {};
}

// Total shown for the order in the grid. Type 56 is calculated by FCalculaTotalPedido with a
// database query; the other types are added up from the order in memory. The surcharge is added
// and the percentage discount taken off afterwards, on the total without discount the caller
// passes.
double TSelecaoNfVarPed::FTotalPedidoGrade(const TPedidoc& Pedido, double TotalSemDesconto) const
{
    const QString tipo = Pedido.GetTipopedido();
    double total = 0;
    if (tipo == QLatin1String("56")) {
        TSQLQuery consulta(TConexao::getInstancia()->GetConexao());
        // The freight control's index starts at zero while the calculation takes a code as text,
        // hence the + 1: index 5 is passed as "6". preencheLinha builds the code the same way and
        // the two must stay equal.
        total = FCalculaTotalPedido(Pedido.GetCodempresa(), tipo, Pedido.GetCodpedido(), consulta, true,
                                    Pedido.GetDescontoperc(), Pedido.GetDescontovlr(), Pedido.GetFrete(), 0,
                                    Pedido.GetOutrasdespesas(), Pedido.GetSeguro(),
                                    QString::number(v_.Indice(QStringLiteral("cbTipoFrete")) + 1),
                                    0, true);
    } else {
        bool trunca = false;
        // A PDV sale follows the truncation parameter of the PDV; pre-sales and the other types
        // carry their own flag on the order.
        if (tipo == QLatin1String("55") && Pedido.GetId_davpv().trimmed().isEmpty()) {
            const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
            trunca = parapdv && parapdv->GetTruncarvalores() == QLatin1String("S");
        } else {
            trunca = Pedido.GetTruncaValor() == 1;
        }
        total = TDocumentoBO::getInstancia()->RetornaTotais(&Pedido, trunca, true, true)->TotalPedido();
    }
    double resultado = Pedido.GetVlracrescimo() + total;
    // With a total of 200, a surcharge of 10, a discount of 5% and 210 as total without discount,
    // the result is 210 - 10.50 = 199.50. At net values the caller passes 0 as total without
    // discount, so the percentage takes nothing off.
    if (Pedido.GetDescontoperc() > 0)
        resultado -= Pedido.GetDescontoperc() / 100 * TotalSemDesconto;
    return resultado;
}

// Turns one order found into a grid row, or into none when its destination excludes it. Item
// prices are adjusted in the order itself before any total is taken, because the totals, the
// discount and the exchange check below all read those items.
void TSelecaoNfVarPed::preencheLinha(TPedidoc& Pedido, const TBuscaPedidos& Busca)
{
    // A NFC-e's items are billed at its invoice's prices, unless the net
    // values of the items already stand for them.
    std::shared_ptr<TNfsaidc> nfce;
    if (!Busca.ValorLiquido && Pedido.GetTipopedido() == QLatin1String("56") &&
        Pedido.GetTipoDocumentoPedido() == tiposPedido::tdNFCe)
        m_.Encerramento().PAjustaPrecosNFCe(Pedido, nfce);
    // An order whose destination is another one (2) is not billed here
    // when the branch's pre-sales name their destination.
    if (Busca.SemDestinoOutro && Pedido.GetDestinoPedido() == 2)
        return;
    // Has to precede the totals: from here on the items carry net values. For the same reason
    // totalSemDesconto stays at 0 in this mode, which keeps FTotalPedidoGrade from applying the
    // percentage discount.
    if (Busca.ValorLiquido)
        m_.Encerramento().PAplicaValorLiquidoItens(Pedido);
    double totalSemDesconto = 0;
    if (!Busca.ValorLiquido) {
        const QString tipoFrete = QString::number(v_.Indice(QStringLiteral("cbTipoFrete")) + 1);
        TSQLQuery consulta(TConexao::getInstancia()->GetConexao());
        totalSemDesconto =
            FCalculaTotalPedido(Pedido.GetCodempresa(), Pedido.GetTipopedido(), Pedido.GetCodpedido(), consulta,
                                false, Pedido.GetDescontoperc(), Pedido.GetDescontovlr(), Pedido.GetFrete(), 0,
                                Pedido.GetOutrasdespesas(), Pedido.GetSeguro(), tipoFrete, 0, true) +
            Pedido.GetVlracrescimo();
    }
    TLinhaPedidoNfVarPed l;
    l.Tipopedido = Pedido.GetTipopedido();
    l.Codpedido = Pedido.GetCodpedido();
    l.Datapedido = Pedido.GetDatapedido().date();
    l.CodTipoOperacao = Pedido.GetCodoper();
    // When PAjustaPrecosNFCe supplied the invoice, its total is shown as issued; in the other
    // cases the total is calculated from the order.
    l.Totalpedido = nfce ? nfce->GetTotalnf() : FTotalPedidoGrade(Pedido, totalSemDesconto);
    l.Totaldesconto = Pedido.GetItens() ? Pedido.RetornaValorDesconto() : 0;
    l.Codempresa = Pedido.GetCodempresa();
    l.Valoracrescimo = Pedido.GetVlracrescimo();
    l.TPPED = RotuloTipoPedido(Pedido);
    l.Tipodocumentopedido = Pedido.GetTipoDocumentoPedido();
    l.Totalsemdesconto = totalSemDesconto;
    l.Conferido = Pedido.GetConferido();
    QString mensagem;
    // TipoDevolucao drives the rest of the screen: 1 is wholly returned or exchanged, 2 partly, 0
    // neither. Rows with 1 are skipped by "mark all" and refused by FValidaPedidoImportacao with
    // the message kept here. A coupon already returned in full does not go through the exchange
    // check.
    if (l.Tipopedido == QLatin1String("56") && FCupomDevolvido(l.Tipopedido, l.Codpedido, mensagem, l.TPPED)) {
        l.TipoDevolucao = 1;
        l.MsgDevolucao = mensagem.left(500);
    } else if (Busca.AbaterTrocas) {
        // The order's exchanges: all its goods exchanged make it wholly
        // exchanged; some of them, partly; either way what was exchanged
        // leaves its total. At net values the exchanged quantities leave
        // the items themselves and the total is what remains of them.
        double trocada = 0;
        double valorTrocado = 0;
        TTrocaBO::getInstancia()->VerificaTrocasPedido(&Pedido, trocada, mensagem, valorTrocado);
        // Counted before AbateTrocasPedido changes the items. Counted afterwards, an order of 10
        // with 4 exchanged would compare 4 with the 6 remaining instead of with the 10 sold.
        const double produtos = Pedido.RetornaQuantidadeProdutos();
        if (Busca.ValorLiquido) {
            TTrocaBO::getInstancia()->AbateTrocasPedido(true, &Pedido);
            // The exchanged goods have already left the items and the total is recalculated from
            // what remains, so the value is zeroed to keep the subtraction further down from
            // taking it off twice.
            valorTrocado = 0;
            l.Totalpedido =
                TDocumentoBO::getInstancia()->RetornaTotais(&Pedido, Pedido.GetTruncaValor() == 1, true, true)
                    ->TotalPedido();
        }
        // Quantities are compared with a tolerance of 0.0005 because they are doubles. With 10
        // units sold, 10 exchanged give type 1. With 4 exchanged, worth 40 in an order of 100, the
        // row becomes type 2 and its total 60.
        if (trocada > 0 && std::fabs(trocada - produtos) < 0.0005) {
            l.TipoDevolucao = 1;
            l.MsgDevolucao = mensagem.left(500);
        } else {
            l.TipoDevolucao = trocada > 0 && trocada < produtos ? 2 : 0;
            // The absolute value makes the subtraction independent of the sign
            // VerificaTrocasPedido reports the amount with.
            l.Totalpedido -= std::fabs(valorTrocado);
        }
    }
    pedidos_.push_back(std::move(l));
}

// True only when a type 56 order has been returned in full, with Mensagem then explaining the
// refusal. Without a return, or after a partial one, it gives false and leaves Mensagem untouched.
// Sold and returned quantities are rounded to three decimals and compared with a tolerance of
// 0.001, so residues of the additions do not hide a full return.
bool TSelecaoNfVarPed::FCupomDevolvido(const QString& TipoPedido, const QString& CodPedido, QString& Mensagem,
                                       const QString& Rotulo) const
{
    if (TipoPedido != QLatin1String("56"))
        return false;
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    const QString filial = sessaoAtual::codigoFilial();
    const auto arredonda3 = [](double v) { return TFuncoes::Arredondar(3, v); };
    if (Rotulo == QLatin1String("56 - NFC-e")) {
        // For an NFC-e the order code holds the series in its first two characters and the number
        // in the next eight: "0100001234" becomes series "01" and number "00001234".
        const QString serie = CodPedido.left(2);
        const QString numero = FStrZero(CodPedido.mid(2, 8), 8);
        QStringList devolucoes;
        double devolvido = 0;
        // One NFC-e may have been returned in several orders, so the quantities are added up and
        // every order number is collected for the message. Sold 5 and returned 2 + 3 counts as a
        // full return.
        for (const TPedidoidevolucaoDao::TDevolucaoPedido& d :
             TPedidoidevolucaoDao(cn).DevolucoesNFCe(filial, numero, serie)) {
            devolucoes << d.CodPedido.trimmed();
            devolvido += arredonda3(d.Quantidade);
        }
        if (devolucoes.isEmpty())
            return false;
        const double vendido = arredonda3(TNfsaidiDao(cn).QuantidadeItensNFCe(filial, numero, serie));
        if (std::fabs(devolvido - vendido) > 0.001)
            return false;
        Mensagem = QStringLiteral("A NFC-e não poderá ser selecionada, pois todos os itens já foram devolvidos") +
                   (devolucoes.size() == 1 ? QStringLiteral(" no pedido de nota ") : QStringLiteral(" nos pedidos de nota ")) +
                   devolucoes.join(QStringLiteral(" e ")) + QLatin1Char('.');
        return true;
    }
    // A coupon's code is split differently: the first two characters, prefixed with "00", form the
    // origin and the next six the document. "03012345" gives "0003" and "012345".
    const QString origem = QStringLiteral("00") + CodPedido.left(2);
    const QString documento = CodPedido.mid(2, 6);
    TPedidoidevolucaoDao devolucoes(cn);
    const std::optional<TPedidoidevolucaoDao::TChaveDevolucao> d = devolucoes.PrimeiraDevolucaoCupom(origem, documento);
    if (!d)
        return false;
    const QString devolucao = d->CodPedido.trimmed();
    const double vendido = arredonda3(TPedidoiDaoImpl(cn).QuantidadePedido(filial, TipoPedido, CodPedido));
    const double devolvido = arredonda3(devolucoes.QuantidadeDevolvidaPedido(d->CodEmpresa, d->TipoPedido, devolucao));
    if (std::fabs(vendido - devolvido) > 0.001)
        return false;
    Mensagem = QStringLiteral("O cupom não poderá ser selecionado, pois já foi totalmente devolvido no pedido de nota ") +
               devolucao + QLatin1Char('.');
    return true;
}

// Runs the search and fills the grid; true only when at least one row was listed. The period, the
// customer and the ICMS rate of the customer's state are checked first, each with its own alert,
// so that the slow query does not start on input that cannot be billed. On success the search
// controls are locked, which keeps the filters on screen equal to those the rows came from.
bool TSelecaoNfVarPed::PLocalizaPedidos()
{
    if (!FValidaDataInicial() || !FValidaDataFinal())
        return false;
    // The search only reads: the registers its orders share are read once.
    const TCacheExecucao leituras;
    const QString codCliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    if (codCliente.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor informar um cliente."));
        v_.Focar(QStringLiteral("CodCliente"));
        return false;
    }
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(codCliente);
    if (!cliente) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente não cadastrado."));
        v_.Focar(QStringLiteral("CodCliente"));
        return false;
    }
    // A customer of another state needs that state's ICMS rate.
    const QString estadoCliente =
        cliente->GetEstadoent().trimmed().isEmpty() ? cliente->GetEstado().trimmed() : cliente->GetEstadoent().trimmed();
    // The delivery state is used when it is filled, the main one otherwise. A customer in the
    // branch's own state does not go through the rate check.
    QString estadoFilial;
    TFiliaisDao(TConexao::getInstancia()->GetConexao()).RetornaEstado(sessaoAtual::codigoFilial(), estadoFilial);
    if (estadoCliente != estadoFilial.trimmed() && !FEstadoTemAliquota(estadoCliente)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi identificado a alíquota de ICMS no cadastro do estado \"") +
                                    estadoCliente +
                                    QStringLiteral("\".\rFavor alterar o cadastro do estado e informar a devida "
                                                   "alíquota."));
        return false;
    }

    // Its destructor takes the progress panel away, ends the searching state and redraws the grid
    // on every way out from here, including the two "nothing found" returns and exceptions. The
    // checks above return before it exists, as they have shown no panel.
    struct Restaura {
        TSelecaoNfVarPed& s;
        ~Restaura()
        {
            s.Buscando_ = false;
            s.v_.Mostrar(QStringLiteral("panelValidaPedidos"), false);
            s.v_.AtualizarPedidos();
        }
    } restaura{*this};

    v_.Mostrar(QStringLiteral("panelValidaPedidos"), true);
    v_.DefinirTexto(QStringLiteral("lblValidaPedidos"),
                    QStringLiteral("Localizando pedidos. Isso pode demorar alguns segundos."));
    v_.Progresso(0, 0);
    // Must be settled before the rows are filled, because the totals read this control; an index
    // of -1 would give the freight code "0".
    if (v_.Indice(QStringLiteral("cbTipoFrete")) < 0)
        v_.DefinirIndice(QStringLiteral("cbTipoFrete"), 5);
    for (const QString& r : RotulosTotais)
        v_.DefinirTexto(r, formataValor(0));

    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto parapdv = parametros->RetornaParapdv();
    const auto paranf = parametros->RetornaParanf();
    TFiltros filtros;
    filtros.Codempresa = sessaoAtual::codigoFilial();
    filtros.Codcliente = codCliente;
    filtros.DataInicial = v_.Texto(QStringLiteral("DataIni"));
    filtros.DataFinal = v_.Texto(QStringLiteral("DataFim"));
    // Coupons (56) are searched apart from the other types, so one listing does not hold both.
    // FValidaMisturaCupomFiscal guards the same rule at the closing.
    if (m_.ModoParceiro())
        filtros.TiposPedido = {QStringLiteral("55")};
    else if (v_.Indice(QStringLiteral("rdgTipopedido")) == 0)
        filtros.TiposPedido = {QStringLiteral("55"), QStringLiteral("65"), QStringLiteral("51")};
    else
        filtros.TiposPedido = {QStringLiteral("56")};
    filtros.SituacaoReceber = v_.Indice(QStringLiteral("tpSituacaoPedido"));
    filtros.SemOperacao = m_.ModoParceiro();
    filtros.TodosClientes = v_.Texto(QStringLiteral("CkDesconsiderarCliente")) == QLatin1String("S");
    filtros.TodasFiliais = v_.Texto(QStringLiteral("CbSelecionaFiliais")) == QLatin1String("S");
    filtros.IncluiEncerramento2 = parapdv && parapdv->GetPermiteimpf12() == QLatin1String("S");
    // The same parameter decides in FormCreate whether the notice about orders that did not move
    // the stock is visible, so the notice and the search filter agree.
    filtros.SemAtualizaEstoque = paranf && paranf->GetNfvarpedaceitapedsembxestoque() == QLatin1String("S");

    TBuscaPedidos busca;
    busca.AbaterTrocas = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    busca.ValorLiquido = m_.Encerramento().FUsaValorLiquidoTrocas();
    // Orders meant for another destination are left out only when three things hold: the search is
    // for ordinary orders outside partner mode, the branch has UTILIZADAV at 1, and its DAV
    // parameters ask for the destination. Otherwise the flag keeps its default.
    if (!m_.ModoParceiro() && v_.Indice(QStringLiteral("rdgTipopedido")) == 0) {
        const TLinhaParaDivEmp dav = parametros->RetornaParaDivEmp(filtros.Codempresa, QStringLiteral("UTILIZADAV"));
        if (dav && dav->GetCampoInteger() == 1) {
            const auto paramdav = parametros->RetornaParamdav(filtros.Codempresa);
            busca.SemDestinoOutro = paramdav && paramdav->GetInformarDestinoPedido() == 1;
        }
    }

    Buscando_ = true;
    const std::unique_ptr<TColPedidoc> lista = TDocumentoBO::getInstancia()->RetornaPedidos(
        filtros, [this](int Total, int Atual) { v_.Progresso(Total, Atual); });
    // The former rows are dropped only after the query has returned, so a query that raises leaves
    // them as they were.
    pedidos_.clear();
    if (!lista || lista->Count() == 0) {
        TMessageUtil::MostrarAlerta(TextoNadaLocalizado);
        return false;
    }
    v_.DefinirTexto(QStringLiteral("lblValidaPedidos"),
                    QStringLiteral("Carregando pedidos. Isso pode demorar alguns segundos."));
    for (int i = 0; i < lista->Count(); ++i) {
        v_.Progresso(lista->Count() - 1, i);
        preencheLinha(*lista->GetItem(i), busca);
    }
    // The query may find orders and the grid still be empty, when each of them was skipped by
    // preencheLinha for its destination.
    if (pedidos_.empty()) {
        TMessageUtil::MostrarAlerta(TextoNadaLocalizado);
        return false;
    }
    for (const QString& c : ControlesBusca)
        v_.Habilitar(c, false);
    v_.Focar(QStringLiteral("grdPedidos"));
    if (ValoresLogin().EstadoFilial == QLatin1String("DF"))
        v_.Mostrar(QStringLiteral("chkAlterarInfoItens"), false);
    v_.Mostrar(QStringLiteral("BtEncerraSelecao"), true);
    v_.Mostrar(QStringLiteral("LbInformacao"), true);
    v_.Mostrar(QStringLiteral("btNaoFaturados"), true);
    v_.Habilitar(QStringLiteral("chkMarcarTodos"), true);
    PedidosEncontrados_ = static_cast<int>(pedidos_.size());
    return true;
}

// Empty or unreadable text counts as zero, so the totals can be calculated while a field is still
// blank.
double TMotorNfVarPed::valorCampo(const QString& Controle) const
{
    return formatoBR::lerNumero(v_.Texto(Controle)).value_or(0);
}

// Recalculates the totals from the marked rows and shows them; true when at least one row is
// marked. Nothing is kept incrementally, so it has to run after each change of marks or of the
// header's discount and expenses.
bool TSelecaoNfVarPed::FTotalizaSelecionados()
{
    double descontos = 0;
    double acrescimos = 0;
    TotalSelecionados_ = 0;
    QtdeSelecionados_ = 0;
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        ++QtdeSelecionados_;
        TotalSelecionados_ += l.Totalpedido;
        descontos += l.Totaldesconto;
        acrescimos += l.Valoracrescimo;
    }
    const double descontoVlr = m_.valorCampo(QStringLiteral("DescontoVlr"));
    const double outrasDespesas = m_.valorCampo(QStringLiteral("OutrasDespesas"));
    descontos += descontoVlr;
    acrescimos += outrasDespesas;
    // Only the header's discount is taken off here, because the rows' own discounts are just
    // shown. Orders of 100 and 50 with a header discount of 10 and other expenses of 5 give 5 +
    // 150 - 10 = 145; if the orders carry discounts of 3 and 2, the discount label reads 15 and
    // the net stays 145.
    LiquidoSelecionados_ = outrasDespesas + TotalSelecionados_ - descontoVlr;
    DescontosSelecionados_ = descontos;
    v_.DefinirTexto(QStringLiteral("lblAcrescimo"), formataValor(acrescimos));
    v_.DefinirTexto(QStringLiteral("labDesconto"), formataValor(descontos));
    v_.DefinirTexto(QStringLiteral("lblTotSelecionados"), formataValor(LiquidoSelecionados_));
    // The invoice total is what the payment covers; with exchanges taken
    // off, less the difference the payment leaves, but for a consumer the
    // simple profile is preferred for.
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool abater = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    // A net total below half a cent counts as zero and ends the test before the customer's state
    // is looked up. With exchanges taken off, payments of 145 and a difference of 5, positive or
    // negative, show 140; in the other branch the text of the payment total is copied unchanged.
    if (abater && !(std::fabs(LiquidoSelecionados_) >= 0.005 &&
                    m_.Encerramento().FPriorizaPerfilSimplesNacional(
                        m_.Encerramento().FEstadoCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed()))))
        v_.DefinirTexto(QStringLiteral("lbTotalNota"),
                        formataValor(m_.valorCampo(QStringLiteral("TotalFormasPagamento")) -
                                     std::fabs(m_.valorCampo(QStringLiteral("DiferencaTotal")))));
    else
        v_.DefinirTexto(QStringLiteral("lbTotalNota"), v_.Texto(QStringLiteral("TotalFormasPagamento")));
    return QtdeSelecionados_ > 0;
}

// Marks or unmarks one row and recalculates the totals; a row number outside the list is ignored.
// It does not judge whether the order may be billed, which is left to the closing. Redrawing the
// grid and refreshing the additional data are left to the caller, so that a loop over many rows
// does them once.
void TSelecaoNfVarPed::PMarcaPedido(int Linha, bool Marcar)
{
    if (Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return;
    TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    l.Selecionado = Marcar ? 1 : 0;
    // An unmarked order no longer holds the financing of the selection.
    if (!Marcar)
        FFinanciamentoDiferente(l.Codempresa, l.Tipopedido, l.Codpedido);
    // The payment of the former selection is no longer the invoice's.
    v_.Habilitar(QStringLiteral("btnFormaPagamento"), false);
    v_.Habilitar(QStringLiteral("btnDeducaoBaseISS"), false);
    m_.Encerramento().PZeraFormasPagamento();
    FTotalizaSelecionados();
}

// Unmarking one row is enough to know that not all are marked, so the box goes straight to "N";
// marking has to look through the list to find out.
void TSelecaoNfVarPed::grdPedidosDblClick(int Linha)
{
    if (Linha < 0 || Linha >= static_cast<int>(pedidos_.size()))
        return;
    if (pedidos_[Linha].Selecionado == 1) {
        PMarcaPedido(Linha, false);
        v_.DefinirTexto(QStringLiteral("chkMarcarTodos"), QStringLiteral("N"));
    } else {
        PMarcaPedido(Linha, true);
        PAtualizaMarcarTodos();
    }
    m_.Textos().PAtualizaDadosAdicionais();
    v_.AtualizarPedidos();
}

void TSelecaoNfVarPed::PMarcaTodosPedidos(bool Marcar)
{
    // Rows wholly returned or exchanged are left as they are, since the closing would refuse them.
    // PAtualizaMarcarTodos ignores the same rows; if it did not, one returned order would keep the
    // "all" box from ever being ticked.
    for (int i = 0; i < static_cast<int>(pedidos_.size()); ++i)
        if (pedidos_[i].TipoDevolucao != 1)
            PMarcaPedido(i, Marcar);
    m_.Textos().PAtualizaDadosAdicionais();
    v_.AtualizarPedidos();
}

void TSelecaoNfVarPed::PAtualizaMarcarTodos()
{
    bool todos = !pedidos_.empty();
    for (const TLinhaPedidoNfVarPed& l : pedidos_)
        if (l.TipoDevolucao != 1 && l.Selecionado != 1)
            todos = false;
    v_.DefinirTexto(QStringLiteral("chkMarcarTodos"), todos ? QStringLiteral("S") : QStringLiteral("N"));
}

// Records the refusal in the inconsistency list and nothing more. The row is unmarked by
// PValidaPedidosSelecionados when the check returns false, and the list is shown when the closing
// ends.
void TSelecaoNfVarPed::recusaPedido(int Linha, const QString& Descricao, const QString& Motivo)
{
    listaInconsistencias::Adicionar(pedidos_[Linha].Codpedido, Descricao, QStringLiteral("PEDIDO NÃO SELECIONADO"),
                                    Motivo, 1);
}

// Compares the row with the marked ones of the other kind. As the caller unmarks a refused row
// before going on, the kind checked last remains: with a 55 followed by a 56, the 55 is refused
// because of the coupon, and the coupon then finds no conflict. The list names the order that
// caused the conflict, not the one refused.
bool TSelecaoNfVarPed::FValidaMisturaCupomFiscal(int Linha)
{
    const bool cupom = pedidos_[Linha].Tipopedido == QLatin1String("56");
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1 || (l.Tipopedido == QLatin1String("56")) == cupom)
            continue;
        // This check words its row the other way round: the reason as the
        // message, the refusal as the detail.
        listaInconsistencias::Adicionar(
            l.Codpedido, QStringLiteral("CUMPOM FISCAL"),
            QStringLiteral("Não é permitido selecionar pedido de cupom fiscal junto com outro tipo de pedido."),
            QStringLiteral("PEDIDO NÃO SELECIONADO"), 1);
        return false;
    }
    return true;
}

// Decides whether a marked order may enter the invoice. The checks run in sequence and stop at the
// first refusal, so the clerk gets one reason per order from here. Orders under the partner bypass
// are accepted without any of them.
bool TSelecaoNfVarPed::FValidaPedidoImportacao(int Linha)
{
    if (FIgnorarValidacaoPedido(Linha))
        return true;
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    try {
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        const std::unique_ptr<TCdoperc> operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
        const std::unique_ptr<TPedidoc> pedido =
            TPedidocDaoImpl(conexao).RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
        const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
        if (!FValidaMisturaCupomFiscal(Linha))
            return false;
        QString ecommerce;
        PRetornaPedidoEcommerce(conexao, l.Tipopedido, l.Codpedido, l.Codempresa, ecommerce);
        if (!ecommerce.trimmed().isEmpty()) {
            recusaPedido(Linha, QStringLiteral("LOJA VIRTUAL"),
                         QStringLiteral("Não é possível a emissão de nota fiscal de vários pedidos para pedidos "
                                        "oriundos da loja virtual."));
            return false;
        }
        if (l.TipoDevolucao == 1) {
            recusaPedido(Linha, QStringLiteral("DEVOLUÇÃO/TROCA INTEGRAL"), l.MsgDevolucao);
            return false;
        }
        QString gerado;
        TPedidocDaoImpl(conexao).RetornaCodigoImportador(l.Codempresa, l.Tipopedido, l.Codpedido, gerado);
        if (!gerado.trimmed().isEmpty()) {
            listaInconsistencias::Adicionar(l.Codpedido, QStringLiteral("PEDIDO IMPORTADO"),
                                            QStringLiteral("PEDIDO JÁ IMPORTADO"),
                                            QStringLiteral("Pedido já importado. Número do pedido gerado: ") + gerado,
                                            1);
            return false;
        }
        if (l.Tipopedido == QLatin1String("56") &&
            FCupomRetemPisCofinsCsll(conexao, l.Codempresa, l.Codpedido, cliente)) {
            // The coupon the open entry form is importing is forgotten too.
            if (IDocumentoEntrada* entrada = entryform::atual())
                entrada->DefinirChaveCupomImportacao({});
            recusaPedido(Linha, QStringLiteral("RETENÇÃO DE PIS/COFINS"),
                         QStringLiteral("Não é permitido importar cupom fiscal quando o cliente estiver configurado "
                                        "para reter PIS/COFINS/CSLL."));
            return false;
        }
        // With blind checking in use, only an order marked "S" as checked passes; an empty mark is
        // refused like any other value. The mark is the one read at the search, not read again
        // here.
        const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
        if (parapdv && parapdv->GetUsaconfcegapdv() == QLatin1String("S") && l.Conferido != QLatin1String("S")) {
            recusaPedido(Linha, QStringLiteral("CONFERÊNCIA CEGA"),
                         QStringLiteral("pedido não pode ser importado pois o mesmo não passou pela conferência."));
            return false;
        }
        // An empty text means the operation and the order agree on how receivables are generated.
        // A text that mentions "CARTEIRA" is shown as it comes; any other is a fragment that the
        // longer sentence is built around.
        QString financeiro;
        if (pedido && operacao)
            TFormaPagamentoBO::getInstancia(conexao, sessaoAtual::codigoFilial())
                ->ValidarImportacaoFinanceiro(*operacao, pedido.get(), financeiro);
        if (!financeiro.isEmpty()) {
            recusaPedido(Linha, QStringLiteral("GERAÇÃO DE FINANCEIRO"),
                         financeiro.toUpper().contains(QLatin1String("CARTEIRA"))
                             ? financeiro
                             : QStringLiteral("As operações do documento importado e da nota fiscal\r\npossuem "
                                              "configurações para geração do financeiro divergentes:\r\nO ") +
                                   financeiro + QStringLiteral(".\r\nO documento não poderá ser importado."));
            return false;
        }
        // This check remembers the first financing it meets, so it stands after the refusals that
        // do not depend on the other orders: an order turned down above does not take the
        // financing's place. One turned down later gives it back when PMarcaPedido unmarks it.
        if (FFinanciamentoDiferente(l.Codempresa, l.Tipopedido, l.Codpedido)) {
            recusaPedido(Linha, QStringLiteral("FINANCIAMENTO"),
                         QStringLiteral("Somente é permitido selecionar um pedido com forma de pagamento "
                                        "financiamento."));
            return false;
        }
        if (l.Tipodocumentopedido == tiposPedido::tdCupomFiscal && !FValidaCupomECF(Linha))
            return false;
        if (!FSemRecebimentosBaixados(Linha)) {
            recusaPedido(Linha, QStringLiteral("LIQUIDAÇÃO"),
                         QStringLiteral("Um ou mais dos documentos do contas a receber foi total ou parcialmente "
                                        "liquidado."));
            return false;
        }
        if (FPedidoDocumentosAgrupados(l.Codempresa, cliente, l.Tipopedido, l.Codpedido)) {
            recusaPedido(Linha, QStringLiteral("DOCUMENTOS AGRUPADOS"),
                         QStringLiteral("Existe agrupamento de documentos a receber para este pedido.\rNão é possível "
                                        "emitir nota para pedidos com agrupamento de documentos a receber."));
            return false;
        }
        QString troca;
        if (!FValidaTrocaPedido(Linha, troca)) {
            recusaPedido(Linha, QStringLiteral("PEDIDO TROCA"), troca);
            return false;
        }
        // The operation's observation joins the additional data once.
        if (operacao) {
            // The text is looked for without regard to case before being added. The second and
            // later orders of the selection therefore find it already there and do not repeat it.
            const QString observacao = operacao->GetObservacao();
            const QString dados = v_.Texto(QStringLiteral("DadosAdic"));
            if (!observacao.isEmpty() && !dados.contains(observacao, Qt::CaseInsensitive))
                v_.DefinirTexto(QStringLiteral("DadosAdic"),
                                dados.isEmpty() ? observacao : dados + QLatin1Char('\n') + observacao);
        }
    } catch (const std::exception&) {
        // Any standard exception of the checks reaches the clerk as this single message, its own
        // text being dropped. It goes up to BtEncerraSelecaoClick, which releases the
        // registrations and passes it on.
        throw Exception(QStringLiteral("Erro ao validar pedido(s) selecionado(s)."));
    }
    return true;
}

// Checks each marked order and unmarks those refused. A refusal does not make it false: false
// means only that the operation is missing or not accepted, and the caller finds out what is left
// by totalling again. An empty list returns true.
bool TSelecaoNfVarPed::PValidaPedidosSelecionados()
{
    if (pedidos_.empty())
        return true;
    if (v_.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor informar o tipo de operação antes de selecionar os pedidos."));
        return false;
    }
    // The operation typed must still be one this billing may use.
    if (!m_.Cabecalho().CodOperExit2())
        return false;
    // The financing met first among the orders checked is the selection's.
    FinanciamentoLembrado_.clear();
    for (int i = 0; i < static_cast<int>(pedidos_.size()); ++i) {
        // The maximum is the number of rows plus 10, the same the closing uses, so the bar does
        // not fill up before the steps that follow the checks.
        v_.Progresso(static_cast<int>(pedidos_.size()) + 10, i);
        // The short circuit matters: items and taxation are examined only for an order the former
        // check accepted, which avoids needless reads and further reasons for an order already
        // refused.
        if (pedidos_[i].Selecionado == 1 &&
            (!FValidaPedidoImportacao(i) || !FValidaItensPedido(i) || !m_.Checagens().FValidaTributacaoPedido(i)))
            PMarcaPedido(i, false);
    }
    PAtualizaMarcarTodos();
    v_.AtualizarPedidos();
    return true;
}

// Registers the marked orders under the user's name and reads them in full, since the grid rows
// hold only summaries. The loop does not stop at an order in use elsewhere, so the alert can name
// them all. Returning false makes the closing release whatever had been registered by then.
bool TSelecaoNfVarPed::FCarregaPedidosSelecionados()
{
    PedidosCarregados_ = std::make_unique<TColPedidoc>();
    TNFVariosPedidosBO* selecao = TNFVariosPedidosBO::getInstancia();
    const QString usuario = sessaoAtual::nomeUsuario();
    TPedidocDaoImpl dao(TConexao::getInstancia()->GetConexao());
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool abater = paranf && paranf->GetAbaterQuantidadeTrocaNfVarPed() == 1;
    QString emUso;
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        // The check and the registration are one step for the table: an
        // order that another station registered after the check is
        // refused by the registration.
        if (selecao->PedidoSelecionadoOutroUsuario(usuario, l.Codempresa, l.Tipopedido, l.Codpedido) ||
            !selecao->RegistraPedidoSelecionado(usuario, l.Codempresa, l.Tipopedido, l.Codpedido))
            emUso += l.Tipopedido + QLatin1Char('/') + l.Codpedido + QLatin1Char('\r');
        if (auto pedido = dao.RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true)) {
            // What was exchanged leaves the order's items, at their net
            // values when the branch takes them so.
            bool liquido = false;
            if (abater) {
                // Net values have to be applied before the exchanged quantities are taken off, and
                // AbateTrocasPedido is told which of the two bases the items carry. An order
                // without exchanges still receives net values, so the whole selection is on the
                // same basis.
                liquido = m_.Encerramento().FUsaValorLiquidoTrocas();
                if (liquido)
                    m_.Encerramento().PAplicaValorLiquidoItens(*pedido);
                if (l.TipoDevolucao != 0)
                    TTrocaBO::getInstancia()->AbateTrocasPedido(liquido, pedido.get());
            }
            // The NFC-e's prices are not applied over net values; preencheLinha keeps the two
            // apart in the same way.
            if (!liquido && pedido->GetTipopedido() == QLatin1String("56") &&
                pedido->GetTipoDocumentoPedido() == tiposPedido::tdNFCe) {
                std::shared_ptr<TNfsaidc> nfce;
                m_.Encerramento().PAjustaPrecosNFCe(*pedido, nfce);
            }
            PedidosCarregados_->Add(std::move(pedido));
        }
    }
    if (!emUso.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Os seguintes pedidos estão em uso por outros usuários:\r") + emUso +
                                    QStringLiteral("\rNão será possível encerrar a seleção."));
        return false;
    }
    return true;
}

// Closes the selection: checks, totals, registration and loading, document grouping, then payment,
// retentions and carrier. Each step relies on the former ones, and a failure in between ends the
// closing with the registrations released and the rows still listed, so the clerk can correct and
// try again.
void TSelecaoNfVarPed::BtEncerraSelecaoClick()
{
    // The closing writes only the locks: the registers, parameters and
    // orders it reads are read once.
    const TCacheExecucao leituras;
    // Tells fim whether the registrations are to be kept. They must outlive a successful closing,
    // because the orders remain reserved until they are billed or the screen is cleared; every
    // other way out gives them back.
    bool concluido = false;
    const int maximo = static_cast<int>(pedidos_.size()) + 10;
    // Called before each return and before an exception is passed on. It also empties the
    // inconsistency list, so the list has to be shown before fim runs.
    const auto fim = [&] {
        v_.Progresso(maximo, 0);
        v_.Mostrar(QStringLiteral("pgbBarraCarregamento"), false);
        v_.Mostrar(QStringLiteral("panelValidaPedidos"), false);
        if (!concluido)
            TNFVariosPedidosBO::getInstancia()->LimpaPedidosSelecionados(sessaoAtual::nomeUsuario());
        listaInconsistencias::Limpar();
    };
    try {
        v_.Mostrar(QStringLiteral("pgbBarraCarregamento"), true);
        v_.Mostrar(QStringLiteral("panelValidaPedidos"), true);
        v_.DefinirTexto(QStringLiteral("lblValidaPedidos"),
                        QStringLiteral("Validando pedidos. Isso pode demorar alguns segundos."));
        v_.Progresso(maximo, 0);
        // Without an operation nothing after the checks can run: the
        // closing ends there rather than locking unchecked orders.
        if (!PValidaPedidosSelecionados()) {
            fim();
            return;
        }
        FTotalizaSelecionados();
        // Reached when nothing was marked, when the checks refused everything, or when the marked
        // orders add up to no value. The reasons are shown before the question, so the clerk knows
        // why nothing is left. Answering no keeps the listing as it is.
        if (TotalSelecionados_ <= 0.001) {
            v_.Progresso(maximo, maximo);
            if (listaInconsistencias::Quantidade() > 0)
                listaInconsistencias::Exibir();
            if (TMessageUtil::Confirmar(QStringLiteral("Nenhum pedido selecionado. Abortar este faturamento?"))) {
                m_.PExcluiPedidosImportados();
                m_.PCamposLimpa();
            }
            fim();
            return;
        }
        PCFOPItensSelecao();
        if (!FCarregaPedidosSelecionados()) {
            fim();
            return;
        }
        m_.Textos().PPedidosObs();
        v_.Mostrar(QStringLiteral("chkDestacarINSS"), m_.UsaNFSe());
        m_.Cabecalho().PHabilitaDescontos(false);
        // Documents grouped by an earlier closing are thrown away before new ones are built; they
        // would otherwise describe orders that may no longer be in the selection.
        m_.Agrupamento().DescartaDocumentos();
        // Grouping is needed only when the branch issues NF-e or NFS-e. A refusal ends the closing
        // before any payment is prepared.
        if ((m_.UsaNFe() || m_.UsaNFSe()) && !m_.Agrupamento().FMontaNotasAgrupadas()) {
            fim();
            return;
        }
        // Goods without a valid NCM are listed with the closing's rows.
        FNCMItensValido();
        m_.Encerramento().PChecagensDocumentosEncerramento();
        m_.Encerramento().PPreparaFormaPagamento();
        m_.Encerramento().PRateiaRetencoesPagamento();
        m_.Encerramento().PExibeFormasPagamento();
        m_.Encerramento().PVerificaSomenteServicos();
        PAvisaServicosDesconsiderados();
        m_.Cabecalho().PTransportadoraDoCliente();
        m_.Encerramento().PHabilitaRetencoesEncerramento();
        v_.Progresso(maximo, maximo);
        if (listaInconsistencias::Quantidade() > 0)
            listaInconsistencias::Exibir();
        // Set only after the steps that prepare the invoice have run, so an exception in any of
        // them still releases the orders.
        concluido = true;
        for (const char* c : {"btnFormaPagamento", "LbTranspt", "CodTranspt", "BtIncluirTransp",
                              "MostraTransportadora", "btDadosTransp"})
            v_.Habilitar(QString::fromLatin1(c), true);
        m_.Encerramento().PExibeFormasPagamento();
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// Warns that the services in the selection will not be billed, for a branch outside DF that issues
// NF-e but not NFS-e. It reads DiferencaTotal, so it comes after the payment has been prepared,
// and it must come before the list is shown. The row carries "*" instead of an order number
// because it concerns the whole selection.
void TSelecaoNfVarPed::PAvisaServicosDesconsiderados()
{
    if (m_.valorCampo(QStringLiteral("DiferencaTotal")) == 0 || !m_.UsaNFe() || m_.UsaNFSe() ||
        ValoresLogin().EstadoFilial == QLatin1String("DF") || !m_.Agrupamento().ValorServicoDesconsiderado())
        return;
    listaInconsistencias::Adicionar(
        QStringLiteral("*"), QStringLiteral("PEDIDOS COM SERVIÇOS"), QStringLiteral("VALOR DO SERVIÇO SERÁ DESCONSIDERADO"),
        QStringLiteral("Foi identificado que o(s) pedido(s) selecionado(s) possui(em) serviço,\rmas o sistema não está "
                       "configurado para emissão de NFS-e!\rPortanto o valor do serviço será desconsiderado!\rFavor "
                       "atualizar as formas de pagamento."),
        0);
}

void TSelecaoNfVarPed::PValidaRegimePrazo()
{
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    TDadosEmpresa empresa;
    TValidaRegimeTributario::PCarregaRegimeEmpresa(conexao, sessaoAtual::codigoFilial(), empresa);
    TDadosPrazoPagamento prazo;
    // Without a payment form the term code stays empty, and the check still runs with the branch's
    // regime and the movement date.
    if (m_.Encerramento().FormaPagamento())
        prazo.CodPrazo = m_.Encerramento().FormaPagamento()->GetCondicao().GetCodPrazo().trimmed();
    prazo.DataEmissao = formatoBR::lerData(ValoresLogin().DataMovimento);
    // The term alone is judged here; the refusal is only told.
    TValidaRegimeTributario::FPagamentoNaoPermitido(conexao, empresa, prazo);
}

// Tells whether a quantity is not a whole number of multiples, by writing the quotient with 15
// significant digits and looking for a decimal point. The rounding absorbs binary residue: 0.3 /
// 0.1 is 2.9999999999999996 as a double but is written "3", so it is accepted, while 7 / 2 gives
// "3.5" and is not. A multiple of zero or less means there is no rule.
bool TSelecaoNfVarPed::QuantidadeForaDoMultiplo(double Quantidade, double Multiplo)
{
    if (Multiplo <= 0)
        return false;
    const double quociente = Quantidade / Multiplo;
    QByteArray texto;
    // Beyond the plain notation a quotient is either below 1e-5 (a
    // fraction) or past 15 integer digits (whole).
    if (!decimalExato::geral15(quociente, texto))
        return std::fabs(quociente) < 1;
    return texto.contains('.');
}

// True means refused, the opposite of the FValida methods beside it. An order without items is
// accepted at once. The adjustment type and the complement type are tested independently, so one
// order may add two rows to the list.
bool TSelecaoNfVarPed::FOperacaoNaoAceitaItens(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido)
{
    if (!Pedido.GetItens() || Pedido.GetItens()->Count() == 0)
        return false;
    bool recusa = false;
    const QString ajuste = Operacao.GetNfeajuste().trimmed();
    if (ajuste == QLatin1String("1")) {
        recusaPedido(Linha, QStringLiteral("PEDIDO COM ITENS"),
                     QStringLiteral("Não será possível faturar o pedido, o tipo de operação é uma transferência de "
                                    "crédito e o pedido não pode possuir itens."));
        recusa = true;
    } else if (ajuste == QLatin1String("2")) {
        recusaPedido(Linha, QStringLiteral("PEDIDO COM ITENS"),
                     QStringLiteral("Não será possível faturar o pedido, o tipo de operação utiliza ICMS ST de "
                                    "transporte e o pedido não pode possuir itens."));
        recusa = true;
    }
    if (Operacao.GetTpoperacao().trimmed() == QLatin1String("C")) {
        recusaPedido(Linha, QStringLiteral("PEDIDO COM ITENS"),
                     QStringLiteral("Não será possível faturar o pedido, o tipo de operação é uma nota de complemento "
                                    "e o pedido não pode possuir itens."));
        recusa = true;
    }
    const QString tipo = Operacao.GetTpoperacao().trimmed();
    // Besides judging the order, this shows or hides the CNAE fields: they are needed for types
    // "1" and "4", the two that FValidaServicosOperacao lets carry services. An order without
    // items returns before this and leaves them unchanged.
    const bool cnae = tipo == QLatin1String("1") || tipo == QLatin1String("4");
    for (const char* c : {"lblCNAE", "MostraCNAE", "edtCodCNAE"}) {
        v_.Habilitar(QString::fromLatin1(c), cnae);
        v_.Mostrar(QString::fromLatin1(c), cnae);
    }
    return recusa;
}

// Matches the order's items with the operation's type. Type "1" takes services only and type "4"
// takes both kinds; any other type refuses an order with services, with one message for mixed
// orders and another for services alone, each naming the operation to use instead.
bool TSelecaoNfVarPed::FValidaServicosOperacao(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido)
{
    const QString tipo = Operacao.GetTpoperacao().trimmed();
    bool temServico = false;
    bool somenteServicos = true;
    if (Pedido.GetItens()) {
        const TColPedidoi& itens = *Pedido.GetItens();
        for (int i = 0; i < itens.Count(); ++i) {
            const TPedidoi* item = itens.GetItem(i);
            // An item whose product is not loaded counts as goods, so under type "1" it is enough
            // to refuse the order.
            const bool servico = item->GetProduto() && item->GetProduto()->GetTipoprod() == QLatin1String("S");
            if (servico) {
                temServico = true;
                continue;
            }
            somenteServicos = false;
            if (tipo == QLatin1String("1")) {
                recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"),
                             QStringLiteral("A operação selecionada permite apenas itens de serviço, e esse pedido "
                                            "possui itens que não são do tipo serviço. Para esse pedido utilize "
                                            "operação de \"Venda\", \"Revenda\", ou \"Revenda/Serviço\"."));
                return false;
            }
        }
    }
    if (tipo != QLatin1String("1") && tipo != QLatin1String("4")) {
        if (temServico && !somenteServicos) {
            recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"),
                         QStringLiteral("A operação selecionada não permite selecionar esse pedido, pois o mesmo "
                                        "possui itens de serviço. Para esse pedido utilize operação de "
                                        "\"Revenda/Serviço\"."));
            return false;
        }
        if (somenteServicos) {
            recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"),
                         QStringLiteral("A operação selecionada não permite selecionar esse pedido, pois o mesmo "
                                        "possui itens de serviço. Para esse pedido utilize operação de \"Serviço\"."));
            return false;
        }
    }
    // Only operations of type "1" or "4" get here with services alone. Such an order must not
    // carry freight, other expenses or insurance, and the first of them found above zero is the
    // one reported.
    if (somenteServicos) {
        const QString base =
            QStringLiteral("Não é permitido selecionar esse pedido pois o mesmo possui apenas serviços e possui valor de");
        if (Pedido.GetFrete() > 0) {
            recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"), base + QStringLiteral(" frete."));
            return false;
        }
        if (Pedido.GetOutrasdespesas() > 0) {
            recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"), base + QStringLiteral(" outras despesas."));
            return false;
        }
        if (Pedido.GetSeguro() > 0) {
            recusaPedido(Linha, QStringLiteral("ITENS DE SERVIÇO"), base + QStringLiteral(" seguro."));
            return false;
        }
    }
    return true;
}

// Applies only when the PDV parameter asks for it. The loop goes through all the items before
// refusing, so one message lists every product to correct instead of one per attempt.
bool TSelecaoNfVarPed::FValidaMultiplosPedido(int Linha, const TPedidoc& Pedido)
{
    const auto parapdv = TParametrosBO::getInstancia()->RetornaParapdv();
    if (!parapdv || parapdv->GetValidarmultiplos() != QLatin1String("S") || !Pedido.GetItens())
        return true;
    QString produtos;
    const TColPedidoi& itens = *Pedido.GetItens();
    for (int i = 0; i < itens.Count(); ++i) {
        const TPedidoi* item = itens.GetItem(i);
        // An item without its product gets a multiple of zero, which QuantidadeForaDoMultiplo
        // takes as having no rule.
        const double multiplo = item->GetProduto() ? item->GetProduto()->GetMultiplo() : 0;
        if (QuantidadeForaDoMultiplo(item->GetQuantidade(), multiplo))
            produtos += item->GetCodprod() + QStringLiteral(" - ");
    }
    if (produtos.isEmpty())
        return true;
    recusaPedido(Linha, QStringLiteral("MÚLTIPLOS ITENS"),
                 QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPDV (movimentos => "
                                "vendas => PDV => botão \"configurar\" =>   \raba produtos => Validar múltiplos).\r"
                                "Quantidade informada para o(s) produto(s) ") +
                     produtos + QStringLiteral("\rno pedido ") + pedidos_[Linha].Codpedido +
                     QStringLiteral(" não é múltiplo do valor informado\rno cadastro do produto.\r"
                                    "Altere a quantidade para continuar."));
    return false;
}

// The second stage of the checks, on the order's items, run only for orders that passed
// FValidaPedidoImportacao. The question to the database about loose items comes first because it
// does not need the whole order loaded.
bool TSelecaoNfVarPed::FValidaItensPedido(int Linha)
{
    const TLinhaPedidoNfVarPed& l = pedidos_[Linha];
    TPedidocDaoImpl dao(TConexao::getInstancia()->GetConexao());
    // Under the partner bypass only the multiples and the ST highlight.
    if (FIgnorarValidacaoPedido(Linha)) {
        const std::unique_ptr<TPedidoc> pedido =
            dao.RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
        if (pedido && !FValidaMultiplosPedido(Linha, *pedido))
            return false;
        return l.Tipopedido == QLatin1String("55") || l.Tipopedido == QLatin1String("65") ||
               m_.Checagens().FCSOSNPermiteSTPedido(l.Codempresa, l.Tipopedido, true, l.Codpedido);
    }
    if (m_.UsaNFe() && dao.PossuiItemAvulso(l.Codempresa, l.Tipopedido, l.Codpedido)) {
        recusaPedido(Linha, QStringLiteral("ITEM AVULSO"),
                     QStringLiteral("Pedido não pode ser importado para NF-e pois o mesmo possui produto ou serviço "
                                    "avulso."));
        return false;
    }
    const std::unique_ptr<TPedidoc> pedido = dao.RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
    if (!pedido)
        return true;
    if (const std::unique_ptr<TCdoperc> operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed())) {
        // The test for operations that take no items comes first; when it refuses, the services
        // are not examined and the order gets no second, misleading reason.
        if (FOperacaoNaoAceitaItens(Linha, *operacao, *pedido) ||
            !FValidaServicosOperacao(Linha, *operacao, *pedido))
            return false;
    }
    if ((m_.UsaNFe() || m_.UsaNFSe()) && v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") &&
        FPedidoItemAvulsoNFe(*pedido)) {
        recusaPedido(Linha, QStringLiteral("ITEM AVULSO"),
                     QStringLiteral("Não é possível emitir nota fiscal eletrônica de pedidos com produto(s) ou "
                                    "serviços(s) avulso(s)."));
        return false;
    }
    // A loose item may not repeat one found in another selected order. The counter is current even
    // in the middle of the closing's loop, because PMarcaPedido totals again each time a refused
    // order is unmarked. The caller unmarks this row once more, which changes nothing.
    if (QtdeSelecionados_ > 0 && fVerificaProdutoAvulso(Linha)) {
        PMarcaPedido(Linha, false);
        recusaPedido(Linha, QStringLiteral("ITEM AVULSO"),
                     QStringLiteral("Este pedido não poderá ser selecionado, pois o mesmo possui item(s) avulso(s) "
                                    "já encontrado(s) no(s) outro(s) pedido(s) selecionado(s)."));
        return false;
    }
    if (!FValidaMultiplosPedido(Linha, *pedido))
        return false;
    // The ST highlight of the codes: pre-sales and service orders are
    // checked item by item later.
    if (l.Tipopedido == QLatin1String("55") || l.Tipopedido == QLatin1String("65"))
        return true;
    // Types other than pre-sales and service orders get their ST check here, for the order as a
    // whole, and its answer is the result of this stage.
    return m_.Checagens().FCSOSNPermiteSTPedido(l.Codempresa, l.Tipopedido, true, l.Codpedido);
}
