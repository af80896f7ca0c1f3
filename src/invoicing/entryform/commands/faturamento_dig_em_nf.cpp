/*
 * Takes a typed document from the click on the billing button to the invoice form on screen. One
 * long run checks the document in a fixed order, then builds or reuses the sale held by VendaNF(),
 * calculates its taxes, applies the wholesale discount and hands the result to the form. A check
 * that fails ends the run, usually after a message and with the header back in consultation. The
 * sale, the screen fields and the current operation are shared by the steps, so the order matters:
 * the code after the tax calculation takes for granted that the sale exists.
 */
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/commands/consultas_faturamento_dig_em_nf.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "invoicing/entryform/specialdocs/entrega_futura_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"
#include "core/db/cache_execucao.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/engine/desconto_grupo.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/desconto_atacado_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/commands/receituarios_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/taxes/ajuste_cst_simples_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/emissao/ibpt_controller.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <cmath>

namespace {

// Sixty days in seconds, 5,184,000, to compare with QDateTime::secsTo. The LL suffix makes the
// whole product 64-bit, the type secsTo returns.
constexpr qint64 kSessentaDias = 60LL * 24 * 60 * 60;

// Only the value read is trimmed, and case counts: "S " equals "S", while "s" does not.
bool eh(const QString& Valor, const char* Texto) { return Valor.trimmed() == QLatin1String(Texto); }

// The run of the click ends with the button enabled, however it ends.
class BotaoReabilitado {
public:
    // Keeps a reference only, so the view must outlive the guard.
    explicit BotaoReabilitado(IVisaoDigEmNf& Visao) : v_(Visao) {}
    // Runs on a plain return and also while an exception unwinds through the click, so the many
    // exits of fatura() need not enable the button themselves.
    ~BotaoReabilitado() { v_.Habilitar(QStringLiteral("BtFatCab"), true); }
    // A copy would enable the button at the end of its own life, possibly while the run is still
    // going, so copying is ruled out.
    BotaoReabilitado(const BotaoReabilitado&) = delete;
    BotaoReabilitado& operator=(const BotaoReabilitado&) = delete;

private:
    IVisaoDigEmNf& v_;
};

}  // namespace

TFaturamentoDigEmNf::TFaturamentoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TFaturamentoDigEmNf::~TFaturamentoDigEmNf() = default;

void TFaturamentoDigEmNf::BtFatCabClick()
{
    // Declared before the cache and therefore destroyed after it: the button comes back only when
    // the cached readings of this run are gone.
    BotaoReabilitado botao(m_.Visao());
    // The billing start reads the branch, its parameters and the customer
    // once for all the items.
    TCacheExecucao leituras;
    // The result is not needed here, since the refusals have already put their messages and focus
    // on the screen.
    fatura();
}

QString TFaturamentoDigEmNf::texto(const QString& Controle) const { return m_.Visao().Texto(Controle); }

// Gives a reference to the operation the items hold, so each call sees it as it stands then. The
// helpers below read it through here, while fatura() works on its own copy.
const TCdoperc& TFaturamentoDigEmNf::operacao() const { return m_.Itens().Operacao(); }

// The result is false on every call, so that a failed check can return the header to consultation
// and end the run in one statement.
bool TFaturamentoDigEmNf::voltaCabecalho()
{
    m_.Itens().PVoltaCabecalho();
    return false;
}

// The message comes first and the header goes back once it has been shown. Like voltaCabecalho(),
// it yields false for the caller to return.
bool TFaturamentoDigEmNf::recusa(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    return voltaCabecalho();
}

// True means the invoice form was shown; false means a check stopped the run. It can also end in
// an exception, when the document's sale cannot be loaded. Checks that need only the screen,
// parameters or stored rows come before the tax calculation, and those that depend on calculated
// totals come after it.
bool TFaturamentoDigEmNf::fatura()
{
    IVisaoDigEmNf& v = m_.Visao();
    auto* parametros = TParametrosBO::getInstancia(m_.Conexao());
    const QString filial = sessaoAtual::codigoFilial();
    const QString codPedido = texto(QStringLiteral("CodPedido")).trimmed();

    // With no order code the CFOP is not validated at all. Focus goes to Cancel only if that
    // button is both enabled and visible, because otherwise it could not take the focus.
    if (codPedido.isEmpty() || !m_.ImpostosItem().ValidaCFOP()) {
        if (v.Habilitado(QStringLiteral("BtCancelCab")) && v.Visivel(QStringLiteral("BtCancelCab")))
            v.Focar(QStringLiteral("BtCancelCab"));
        return false;
    }
    // An item still being inserted stops the run without going through voltaCabecalho(), so the
    // user is left on the product field to finish or cancel it.
    if (m_.Quadro().OpcaoItem() == QLatin1String("I")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Foi iniciada a inclusão de um produto na digitação da nota,\r"
                                                   "finalize ou cancele o procedimento para dar continuidade."));
        v.Focar(QStringLiteral("CodProd"));
        return false;
    }
    // Blocks a second click while the checks run. The guard in BtFatCabClick() enables the button
    // again on each way out, so the returns below do not have to.
    v.Habilitar(QStringLiteral("BtFatCab"), false);

    // The operation as the click found it; saving the header below does
    // not change it.
    const TCdoperc op = operacao();
    const QString tpOperacao = op.GetTpoperacao().trimmed();
    // A freight annulment whose header is still being inserted gets that header saved as part of
    // this click, before the checks below look at the document.
    if (tpOperacao == QLatin1String("B") && op.GetNotaAnulacaoFrete() == 1 &&
        m_.Quadro().OpcaoCab() == QLatin1String("I"))
        m_.GravacaoCab().BtOkCabClick();

    m_.Itens().VoltaConsItem();
    // These marks describe one run only. They are cleared here so that an earlier click cannot
    // influence this one.
    tipoVendaRecusado_ = false;
    falhaAssinaturaA3_ = false;
    avisoImpressaoFatura_ = false;

    // Only a document that returns another is tested: with no returned document the query is
    // skipped.
    if (!m_.Devolucao().DocumentoDevolvido().trimmed().isEmpty() &&
        m_.RegimeAmbiente().FPedidoNaoFaturado(filial, m_.Devolucao().DocumentoDevolvido().trimmed(),
                                               texto(QStringLiteral("TipoPedidoDevol")).trimmed()))
        return recusa(QStringLiteral("O pedido ") + texto(QStringLiteral("CodPedidoDevol"))
                      + QStringLiteral(" não pode ser devolvido, pois o mesmo não está faturado."));

    // An insertion was turned away near the top, so an item option still open here is of another
    // kind and is cancelled before the document goes on.
    if (!m_.Quadro().OpcaoItem().isEmpty())
        m_.GravacaoItem().PCancelaItem();

    if (m_.Quadro().FNotaVinculadaPedido(QStringLiteral("faturar")))
        return voltaCabecalho();

    // Keeps a document from being billed twice. Without a loaded order header the test is passed
    // over.
    if (m_.PedidoC() && eh(m_.PedidoC()->GetFaturado(), "S"))
        return recusa(QStringLiteral("O pedido \"") + codPedido + QStringLiteral("\" já está faturado."));

    if (!m_.GravacaoCab().FValidaConferenciaPreVenda())
        return voltaCabecalho();

    // An ICMS credit note needs its credit data. The limit of 0.001 instead of zero keeps a
    // rounding residue in the double from passing as a value, while a credit of 0.01 is accepted.
    if (op.GetNotaCreditoICMS() == 1) {
        const bool temCredito = m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->CreditoICMS &&
                                m_.VendaNF().VendaAtual()->CreditoICMS->GetValor_Credito_ICMS() > 0.001;
        if (!temCredito)
            return recusa(QStringLiteral("É obrigatório informar os dados do crédito de ICMS."));
    }

    // Type A operations skip the general test for documents without items further down, so an
    // import entry has to be tested for them here.
    if (m_.FOperacaoImportacao() && tpOperacao == QLatin1String("A") && m_.PedidoI().isEmpty())
        return recusa(QStringLiteral("É obrigatório informar pelo menos um item na nota fiscal de importação."));

    if (FExisteVeiculoSemLocalEntrega())
        return recusa(QStringLiteral(
            "Existe um ou mais produtos com informação de veículos em que o tipo de operação informado é o \"2 - "
            "FATURAMENTO DIRETO PARA CONSUMIR\".\r\rPara esse tipo, a SEFAZ exige que o local de entrega seja "
            "informado através do botão \"Local Entrega\" no cabeçalho da tela. Caso o botão esteja desabilitado, "
            "é necessário habilitar o parâmetro \"Imprimir endereço de entrega nos dados adicionais\" nos "
            "parâmetros da NFe (Cadastros > Parâmetros > NFe > DANFE)."));

    // If the item grid is open it is hidden and the sale's current item is cleared, so the
    // following steps do not work on a row the user happened to have selected.
    if (v.Visivel(QStringLiteral("GridPedidoI"))) {
        v.Mostrar(QStringLiteral("GridPedidoI"), false);
        m_.VendaNF().DefinirItemAtual(nullptr);
        m_.Itens().VoltaConsItem();
    }

    // Operations with Intcxa equal to "1" are exempt from the cash period. For the others the
    // login's movement date must fall inside it.
    if (!eh(op.GetIntcxa(), "1") && !m_.Cabecalho().FDataNoPeriodoCaixa(ValoresLogin().DataMovimento)) {
        PMostraMensagemPeriodoCaixa(QString());
        return voltaCabecalho();
    }

    // Only gives notice: it returns nothing, so the run continues whatever it finds.
    m_.RegimeAmbiente().PAvisaValorZerado();

    if (!FInformaReceituarios())
        return recusa(QStringLiteral("Existem produtos que requerem receituário e o mesmo não foi informado.\rO "
                                     "pedido não poderá ser faturado."));
    // Comes after FInformaReceituarios() has accepted the document, so a document refused for a
    // missing prescription does not reach this call.
    TReceituariosDigEmNf(m_).PGravaReceituarios();
    if (!m_.GravacaoItem().FReservasSerieCompletas())
        return voltaCabecalho();
    // Sales returns skip the kit stock check, and because of the short circuit the check is not
    // even run for them.
    if (!eh(op.GetDevvenda(), "S")
        && !m_.RegrasItem().FVerificaEstoqueKitsPedido(filial, QStringLiteral("51"), codPedido,
                                                       texto(QStringLiteral("CodCliente")).trimmed()))
        return voltaCabecalho();

    // Missing parameters or a limit of zero or less turn the maximum discount check off.
    const auto paratlm = parametros->RetornaParatlm();
    const double percMaxDesc = paratlm ? paratlm->GetPercmaxdescnf() : 0;
    if (percMaxDesc > 0 && !m_.RegrasItem().FVerificaDescontoMaximoItens(percMaxDesc))
        return voltaCabecalho();

    const QString tipoVenda = texto(QStringLiteral("TipoVenda")).trimmed();
    // A deactivated sale type has two outcomes. If the parameter lets the user change it, the run
    // stops and tipoVendaRecusado_ records why. Otherwise the type is wiped and billing goes on
    // without one.
    if (!tipoVenda.isEmpty() && !m_.Cabecalho().FTipoVendaAtivo(tipoVenda)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Tipo de venda desativado."));
        const auto paranf = parametros->RetornaParanf();
        if (paranf && paranf->GetPermiteAlterarTpvCliente() == 1) {
            tipoVendaRecusado_ = true;
            return voltaCabecalho();
        }
        v.DefinirTexto(QStringLiteral("TipoVenda"), QString());
        v.DefinirTexto(QStringLiteral("MostraTipoVenda"), QString());
        // The screen and the sale must lose the type together, or the taxes and the form would
        // still work with the refused one. The sale may not be loaded yet at this point, hence the
        // tests.
        if (m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->vCabecalho)
            m_.VendaNF().VendaAtual()->vCabecalho->SetCodtvenda(QString());
    }

    if (!m_.Devolucao().FValidaDevolVendaProd())
        return voltaCabecalho();
    if (!m_.ImpostosItem().FValidaCFOPCSTItens())
        return voltaCabecalho();
    if (!m_.RegrasItem().FVerificaDescontoValorVenda())
        return voltaCabecalho();
    if (!FValidaDescontoMaximoGrupo())
        return voltaCabecalho();

    // For type C with adjustment 6 the chosen entry note later supplies the note's value and text
    // in aplicaDocumentoEspecial(), so the run cannot go on without it.
    if (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("C") && op.GetNfajusteicmsst() == 6 &&
        !ressarcimentoEscolhido())
        return recusa(QStringLiteral(
            "Atenção. É necessário que seja informada uma nota fiscal de entrada para dar sequência no "
            "preenchimento desta nota. Utilize o botão de seleção de notas posicionado à direita do campo de CFOP "
            "para executar esta ação."));

    // The age is tested only when number, series and a valid issue date are all known. The
    // comparison is strict: exactly 5,184,000 seconds still passes, and one second more is
    // refused.
    const auto& cte = m_.Devolucao().NotaAnulada();
    if (tpOperacao == QLatin1String("B") && op.GetNotaAnulacaoFrete() == 1 && !cte.Numero.trimmed().isEmpty()
        && !cte.Serie.trimmed().isEmpty() && cte.DataEmissao.isValid()
        && cte.DataEmissao.secsTo(relogio::agora()) > kSessentaDias)
        return recusa(QStringLiteral("O CT-e selecionado foi emitido há mais de 60 dias."));

    // Ends the run with a plain false: unlike most checks, it does not call voltaCabecalho() here.
    if (!validaApuracaoST())
        return false;

    // True for ordinary documents: the type is none of A, B, C or D and neither adjustment field
    // is 3. Only these go through the tests for items, negative total and lots, since the special
    // types may carry a value without items.
    const bool semAjuste = m_.Cabecalho().TpOperacaoAtual() != QLatin1String("C") &&
                           m_.Cabecalho().TpOperacaoAtual() != QLatin1String("D") &&
                           m_.Cabecalho().TpOperacaoAtual() != QLatin1String("B") &&
                           m_.Cabecalho().TpOperacaoAtual() != QLatin1String("A") && op.GetNfajusteicmsst() != 3 &&
                           !eh(op.GetNfeajuste(), "3");
    if (semAjuste) {
        // validaDocumentoSemItens() and validaLotesConsignacao() return the header to consultation
        // themselves, so a plain false is enough here.
        if (!validaDocumentoSemItens())
            return false;
        // With the item area active, its fields are locked and the current item dropped before the
        // item data is shown again. Dropping it first keeps the old item from being the one
        // displayed.
        if (m_.Quadro().EmItens()) {
            m_.Itens().PCamposNaoEnabledItem();
            m_.VendaNF().DefinirItemAtual(nullptr);
            m_.Itens().PMostraDadosItem();
            m_.Quadro().HabilitaOpcaoItem(false);
        }
        if (!validaLotesConsignacao())
            return false;
    }

    if (!usuarioPodeFaturar())
        return recusa(QStringLiteral("Este usuário não tem autorização para faturar NF's."));

    if (!TAjusteCSTSimplesDigEmNf(m_).FAjustaCSTSimplesNacional())
        return voltaCabecalho();
    if (!FValidaSaldoEntregaFutura())
        return voltaCabecalho();
    if (!FValidaDataBaixaEstoque())
        return voltaCabecalho();

    // The sale of the document is built when the header is shown; a
    // document shown before it existed gets it here.
    if (!m_.VendaNF().VendaAtual())
        m_.VendaNF().PCarregaVendaNF(codPedido, true);
    // From here on the sale is dereferenced without further tests, so a document that still has
    // none must stop the run. The exception passes through the click, whose guard enables the
    // button.
    if (!m_.VendaNF().VendaAtual())
        throw Exception(QStringLiteral("O pedido \"") + codPedido + QStringLiteral("\" não foi encontrado."));
    // The engine lets go of the previous tax document before the new one is built, so nothing can
    // pick up the old one in between.
    m_.DefinirDigitacaoEmissaoNfBO(nullptr);
    m_.DefinirDigitacaoEmissaoNfBO(m_.VendaNF().FCriaDocumentoImpostos());
    // Must come before the approximate taxes, the discount and the ICMS ST total test below, which
    // all read the sale.
    TImpostoBO::getInstancia(m_.Conexao(), filial)->CalcularImpostos(*m_.VendaNF().VendaAtual(), false);

    // Only operation types 1 to 4 get the approximate tax text. For the others it is cleared, so
    // that the text of an earlier run does not stay on this document.
    if (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}.contains(
            m_.Cabecalho().TpOperacaoAtual())) {
        TIBPTController* ibpt = TIBPTController::get();
        if (ibpt->CalculaTributosAproximados())
            m_.VendaNF().VendaAtual()->GetTextoTributosAproximados(textoTributosAproximados_);
        // Done for the items even when the approximate tax text is turned off by the test above.
        if (m_.VendaNF().VendaAtual()->vItens)
            ibpt->VerificaTributosAproximados(*m_.VendaNF().VendaAtual()->vItens, true);
    } else {
        textoTributosAproximados_.clear();
    }

    if (paratlm && eh(paratlm->GetBioliberafatcli(), "S"))
        m_.RegimeAmbiente().PLiberacaoBiometrica(texto(QStringLiteral("CodCliente")).trimmed());

    // Information only: the run continues after the user closes it.
    if (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("D") && eh(op.GetAntecipaicmsarroz(), "S"))
        TMessageUtil::MostrarInformacao(QStringLiteral(
            "De acordo com o Decreto nº 46.517 sobre a lei de antecipação do ICMS - arroz, \ros dados do "
            "destinatário da nota fiscal serão os mesmos do emitente."));

    descontoAtacado();

    // Follows the wholesale discount. In the opposite order this update would see the sale as it
    // was before the discount.
    if (m_.VendaNF().VendaAtual()->vItens)
        m_.VendaNF().PAtualizaImpostosVendaNF(*m_.VendaNF().VendaAtual(), true);

    // Set before FMudaDeOpcao(), so that the change of option finds the item area active.
    m_.Quadro().DefinirEmItens(true);
    m_.Itens().FMudaDeOpcao();

    // Type C was left out of the ordinary document tests above, so a value complement is checked
    // for items and a negative total here.
    if (tpOperacao == QLatin1String("C") && op.GetNotacomplementovalor() == 1 && !validaDocumentoSemItens())
        return false;

    // All conditions must hold: an imported order, ST in the calculated total, an operation that
    // generates no receivable, and a source order already billed. The source is looked up last, so
    // the query runs only if the rest applies.
    if (m_.PedidoC() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty() &&
        m_.VendaNF().VendaAtual()->GetTotalICMSST() > 0 && !eh(op.GetGerarec(), "S") && FPedidoImportadoFaturado())
        return recusa(QStringLiteral("O pedido não poderá ser faturado pois o sistema está configurado para "
                                     "calcular ST na saída,\rmas a operação da nota fiscal não gera receber."));

    // FNFeDevolvidaNaoAutorizada() has already shown the message. The returned order is cleared
    // and focused so another can be typed, which is why the header is not sent back to
    // consultation.
    if (eh(op.GetDevvenda(), "S") && FNFeDevolvidaNaoAutorizada()) {
        v.DefinirTexto(QStringLiteral("CodPedidoDevol"), QString());
        v.Mostrar(QStringLiteral("CodPedidoDevol"), true);
        v.Focar(QStringLiteral("CodPedidoDevol"));
        return false;
    }

    return abreFormularioFatura();
}

// Needs a filled entry note number, not just a reimbursement object. The same test guards the
// refusal in fatura() and the form's fixed value, so the two cannot disagree.
bool TFaturamentoDigEmNf::ressarcimentoEscolhido() const
{
    return m_.VendaNF().VendaAtual() && m_.VendaNF().VendaAtual()->RessarcimentoST &&
           !m_.VendaNF().VendaAtual()->RessarcimentoST->GetNumnfentrada().trimmed().isEmpty();
}

// The list holds names between slashes, and the name is searched with its slashes so that only a
// whole entry matches: in "/U1/U12/" the user U1 is found and U2 is not. Case counts. An absent
// list, or one with nothing but slashes and blanks, lets everyone bill.
bool TFaturamentoDigEmNf::usuarioPodeFaturar() const
{
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    const QString lista = paratlm ? paratlm->GetUsuariosfaturanf() : QString();
    // remove() changes the string it is called on, so it works on a copy and the list stays whole
    // for the search below.
    if (QString(lista).remove(QLatin1Char('/')).trimmed().isEmpty())
        return true;
    return lista.contains(QLatin1Char('/') + sessaoAtual::nomeUsuario().trimmed() + QLatin1Char('/'));
}

// Hands over a plain pointer, null when there is no sale or no assessment in it. Ownership stays
// with the sale.
bool TFaturamentoDigEmNf::validaApuracaoST()
{
    return TDocumentosIcmsStDigEmNf(m_).FConfereApuracaoST(
        m_.VendaNF().VendaAtual() ? m_.VendaNF().VendaAtual()->ApuracaoICMSST.get() : nullptr);
}

bool TFaturamentoDigEmNf::validaDocumentoSemItens()
{
    if (m_.Servicos().FPedidoSemItens())
        return recusa(QStringLiteral("Neste pedido não há nenhum item."));
    // A total that cannot be read counts as zero, and zero is accepted: only a value below it is
    // refused.
    if (formatoBR::lerNumero(texto(QStringLiteral("ValorTotal"))).value_or(0) < 0)
        return recusa(QStringLiteral("Não é permitido faturar um pedido com valor negativo."));
    return true;
}

// Lots matter only when lot control and the write-off of lots at the sale are both on; otherwise
// the document passes untested.
bool TFaturamentoDigEmNf::validaLotesConsignacao()
{
    const TCdoperc& op = operacao();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || !eh(parafat->GetControlelote(), "S") || !eh(parafat->GetBaixarlotenavenda(), "S"))
        return true;
    const bool consignacao =
        eh(op.GetSaidconsig(), "S") || eh(op.GetDevconsig(), "S") || eh(op.GetFaturamentoconsignacao(), "S");
    // A consignment under lot control needs a product code on the screen, because the lots are
    // validated through the product search. The run stops with the header back in consultation.
    if (consignacao && texto(QStringLiteral("CodProd")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Como se trata de uma Consignação e o sistema esta configurado "
                                                   "para usar lotes, \ré necessário pesquisar os produtos para "
                                                   "fazer a validação dos lotes."),
                                    nullptr, QStringLiteral("Atenção"));
        return voltaCabecalho();
    }
    const QString importado = m_.PedidoC() ? m_.PedidoC()->GetCodpedidoimportado().trimmed() : QString();
    if (!FVerificaLotesPedido(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                              texto(QStringLiteral("CodPedido")).trimmed(), importado)) {
        // The item leaves editing before the header does.
        m_.Itens().VoltaConsItem();
        return voltaCabecalho();
    }
    return true;
}

// Applies the discount only after a series of exclusions: returns of sales or purchases, documents
// that came from a DAV or a coupon, imported orders, and parameters that leave it off. Each
// exclusion leaves the sale as it is.
void TFaturamentoDigEmNf::descontoAtacado()
{
    const TCdoperc& op = operacao();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetDescontoAtacado() <= 0 || eh(op.GetDevvenda(), "S") || eh(op.GetDevcmp(), "S"))
        return;
    if (m_.FVerificaUtilizacaoDAV() || m_.FImportadoDeCupom() || m_.GravacaoCab().FImportadoDeCupomSat())
        return;
    // A single item linked to a return excludes the whole document, not only that item.
    if (m_.VendaNF().VendaAtual()->vItens)
        for (const auto& item : m_.VendaNF().VendaAtual()->vItens->Itens())
            if (item && item->GetDevolucaoItens() && item->GetDevolucaoItens()->Count() > 0)
                return;
    if (parafat->GetUtilizarDescAtcNFe() != 1)
        return;
    if (m_.PedidoC() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty())
        return;
    PCalculaDescontoAtacado();
}

// Last step of the run. It needs the sale and the tax document already in place, and true means
// the form was shown, not that the note was issued.
bool TFaturamentoDigEmNf::abreFormularioFatura()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The delivery address is copied at the last moment, so the sale carries what is on the screen
    // when the form opens. The state comes from the header and the other fields from the import
    // data.
    if (const auto& cab = m_.VendaNF().VendaAtual()->vCabecalho) {
        const auto& local = m_.Importacao().LocalEntrega();
        cab->SetCep_Local_Entrega(local.Cep);
        cab->SetEndereco_Local_Entrega(local.Endereco);
        cab->SetNumero_Local_Entrega(local.Numero);
        cab->SetComplemento_Local_Entrega(local.Complemento);
        cab->SetBairro_Local_Entrega(local.Bairro);
        cab->SetEstado_Local_Entrega(m_.Cabecalho().UFLocalEntrega());
        cab->SetCodCidade_Local_Entrega(local.CodCidade);
    }

    const auto& abre = Registro<TAbreFormularioFatura>::atual();
    if (!abre)
        registroDetalhe::naoImplementada();
    IFormularioFatura* fatura = nullptr;
    // A failure to open the form becomes a message and a return to consultation. Only the opening
    // is covered: an exception from the calls below goes on to the caller.
    try {
        fatura = &abre();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(MensagemDe(e));
        return voltaCabecalho();
    }

    // Done only when a form was obtained, so a failed opening leaves the header's OK button as it
    // was.
    v.Habilitar(QStringLiteral("BtOkCab"), false);
    fatura->PDefineDocumento(*m_.DigitacaoEmissaoNfBO());
    if (m_.DbNfRemota())
        fatura->setBaseNotas(m_.DbNfRemota());
    // Comes after the form has received its document, so the fixed values are set on top of it and
    // are in place before the form is shown.
    aplicaDocumentoEspecial(*fatura);
    fatura->Show();
    return true;
}

// Fills value and text for documents whose amount comes from a tax adjustment or a freight
// annulment. The cases are separate tests, not alternatives: if more than one holds, the text
// lines add up and the last value is the one left. Ordinary documents match none and keep the form
// untouched.
void TFaturamentoDigEmNf::aplicaDocumentoEspecial(IFormularioFatura& Fatura)
{
    const TCdoperc& op = operacao();
    const QString tp = op.GetTpoperacao().trimmed();
    TVendaNF& venda = *m_.VendaNF().VendaAtual();
    const auto valor = [](double Valor) { return formatoBR::numero(Valor, 2); };
    // The value goes in first, the discount percentage's exit handling then runs on it, and only
    // then is the field locked. The additional data is read, extended and written back, so lines
    // already there are kept.
    const auto fixa = [&Fatura](double Valor, const QString& Linha) {
        Fatura.SetVlrNota(Valor);
        Fatura.DescontoPercExit();
        Fatura.SetVlrNotaSomenteLeitura(true);
        Fatura.SetTipoFrete(5);
        QStringList linhas = Fatura.DadosAdic();
        linhas << Linha;
        Fatura.SetDadosAdic(linhas);
    };

    if (tp == QLatin1String("C") && op.GetNfajusteicmsst() == 6 && ressarcimentoEscolhido()) {
        const TNfsaidcressarcimentost& ressarcimento = *venda.RessarcimentoST;
        QStringList notas;
        if (const auto* itens = ressarcimento.GetItens())
            for (const auto* item : itens->Itens()) {
                // Several items may come from the same entry note, which is listed once, in the
                // order found. Items from 123/1, 123/1 and 456/2 give "<123/1>, <456/2>".
                const QString nota = QLatin1Char('<') + item->GetNumnfentrada().trimmed() + QLatin1Char('/')
                                     + item->GetSerienfentrada().trimmed() + QLatin1Char('>');
                if (!notas.contains(nota))
                    notas << nota;
            }
        // The value is the reimbursement's own total, not a sum made over its items.
        fixa(ressarcimento.GetValoricmsst(),
             QStringLiteral("Ressarcimento de ICMS/ST - art. 27 da Parte 1 do Anexo XV do RICMS no valor de R$ ")
                 + valor(ressarcimento.GetValoricmsst()) + QStringLiteral(", referente a(s) nota(s) fiscal(is) ")
                 + notas.join(QStringLiteral(", ")) + QStringLiteral("."));
    }
    if (tp == QLatin1String("A") && op.GetNfajusteicmsst() == 8)
        fixa(m_.Devolucao().ValorCreditoIcmsOp(),
             QStringLiteral("Creditamento de ICMS OP - Parágrafo 10-A do art. 66 do RICMS "
                            "no valor de R$ ") +
                 valor(m_.Devolucao().ValorCreditoIcmsOp()) + QStringLiteral("."));
    // An assessment without a valid issue date is ignored, since the period in the text is taken
    // from that date's month and year.
    if (const auto* apuracao = venda.ApuracaoICMSST.get(); apuracao && apuracao->GetDt_emissao().isValid()) {
        const QString periodo = apuracao->GetDt_emissao().toString(QStringLiteral("MM/yyyy"));
        // The note covers both parts of the assessment: 10.00 of FEM and 90.00 of ICMS ST fix its
        // value at 100.00.
        const double total = apuracao->GetValorfem() + apuracao->GetValoricmsst();
        if (tp == QLatin1String("C") && op.GetNFApuracaoICMSST() == 2)
            fixa(total, QStringLiteral("Complemento de ICMS ST - Decreto 47.547 - Periodo de apuracao: ") + periodo
                            + QStringLiteral("."));
        if (tp == QLatin1String("D") && op.GetNFApuracaoICMSST() == 1)
            fixa(total, QStringLiteral("Ressarcimento de ICMS ST - Decreto 47.547 - Periodo de apuracao: ") + periodo
                            + QStringLiteral("."));
    }
    if (tp == QLatin1String("C") && op.GetNfajusteicmsst() == 7 && venda.RestituicoesICMSST
        && venda.RestituicoesICMSST->Count() > 0) {
        QString linha = QStringLiteral("Ressarcimento de ICMS/ST - art. 27 da Parte 1 do Anexo XV do RICMS");
        // Builds one single line for all restitutions. Return 10/1 with entry 55 from issuer 7
        // adds " Devolucao NF: 10/1 Referente a NF: 55 Emitente: 7//": one slash closes the entry,
        // the other the return.
        for (const auto* restituicao : venda.RestituicoesICMSST->Itens()) {
            linha += QStringLiteral(" Devolucao NF: ") + restituicao->GetNumnfdevolucao() + QStringLiteral("/")
                   + restituicao->GetSerienfdevolucao();
            if (const auto* entradas = restituicao->GetEntradas())
                for (const auto* entrada : entradas->Itens())
                    linha += QStringLiteral(" Referente a NF: ") + entrada->GetNumnfentrada()
                           + QStringLiteral(" Emitente: ") + entrada->GetCodfornecnfentrada() + QStringLiteral("/");
            linha += QStringLiteral("/");
        }
        fixa(venda.ValorRestituicaoICMSST, linha);
    }
    const auto& cte = m_.Devolucao().NotaAnulada();
    // Number, series, key and a positive value must all be present, because the value and text of
    // the note are made from them.
    if (!cte.Numero.trimmed().isEmpty() && !cte.Serie.trimmed().isEmpty() && !cte.Chave.trimmed().isEmpty()
        && cte.Valor > 0 && tp == QLatin1String("B") && op.GetNotaAnulacaoFrete() == 1)
        fixa(cte.Valor, QStringLiteral("Referente ao CT-e número ") + cte.Numero + QStringLiteral(", série ") + cte.Serie
                            + QStringLiteral(", chave ") + cte.Chave + QStringLiteral(", ")
                            + QStringLiteral("emitido em ") + cte.DataEmissao.toString(QStringLiteral("dd/MM/yy")));
}

// --- checks of later topics ---------------------------------------------------

bool TFaturamentoDigEmNf::FExisteVeiculoSemLocalEntrega()
{
    auto* parametros = TParametrosBO::getInstancia(m_.Conexao());
    // Unless this parameter is 1 the vehicle check does not apply, and no query is made.
    if (parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"))->GetCampoInteger() != 1)
        return false;
    // A filled street address is enough to count as a delivery place; the other address fields are
    // not looked at.
    if (!m_.Importacao().LocalEntrega().Endereco.trimmed().isEmpty())
        return false;
    // The last argument is the vehicle operation type that the message in fatura() quotes as "2".
    return TPedidoiVeiculoDAO(m_.Conexao())
        .ExisteVeiculoDeOperacao(sessaoAtual::codigoFilial(), QStringLiteral("51"),
                                 texto(QStringLiteral("CodPedido")).trimmed(), QStringLiteral("2"));
}

bool TFaturamentoDigEmNf::FInformaReceituarios()
{
    // fatura() creates a second object to save the prescriptions, so nothing kept in a member of
    // this one would reach that call.
    return TReceituariosDigEmNf(m_).FInformaReceituarios();
}

bool TFaturamentoDigEmNf::FVerificaLotesPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, const QString& DocPreVenda)
{
    return m_.RegrasItem().Lotes().FVerificaLotesPedido(CodEmpresa, TipoPedido, CodPedido, DocPreVenda);
}

// Passes when the group limit is turned off or the sale is not loaded or has no item list.
// Otherwise the items are tested with the header discount added to the calculation.
bool TFaturamentoDigEmNf::FValidaDescontoMaximoGrupo()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetUltrapassarDescontoMaximoGrupo() <= 0 || !m_.VendaNF().VendaAtual() ||
        !m_.VendaNF().VendaAtual()->vItens)
        return true;
    IDescontoGrupoDigEmNf* grupos = Registro<IDescontoGrupoDigEmNf>::atual();
    if (!grupos)
        registroDetalhe::naoImplementada();
    // The header's money discount and its percentage of the sale total.
    const TColItens& itens = *m_.VendaNF().VendaAtual()->vItens;
    // A money discount of 10 and 5 percent on items totalling 200 give 10 + 5 * 200 / 100 = 20.
    // Blank or unreadable fields count as zero.
    const double desconto = formatoBR::lerNumero(texto(QStringLiteral("DescontoVlr"))).value_or(0)
        + formatoBR::lerNumero(texto(QStringLiteral("DescontoPerc"))).value_or(0) * itens.RetornaTotal() / 100;
    const auto acima = grupos->ValidaDescontoItens(itens, desconto);
    // With no item above its limit the check passes without a question. Otherwise the dialog lists
    // the excesses and its answer decides whether billing goes on.
    return acima.isEmpty() || TMotorDigEmNf::Dialogos().InconsistenciasDescontoGrupo(acima);
}

bool TFaturamentoDigEmNf::FInformaValorApuracaoST() { return TDocumentosIcmsStDigEmNf(m_).FInformaValorApuracaoST(); }

bool TFaturamentoDigEmNf::FValidaSaldoEntregaFutura() { return TEntregaFuturaDigEmNf(m_).FValidaSaldoEntregaFutura(); }

// Concerns only operations that update stock, with the write-off parameter at 1, the order's date.
// It refuses the document when that date differs from the movement date and a product is the base
// of others.
bool TFaturamentoDigEmNf::FValidaDataBaixaEstoque()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens ||
        !eh(operacao().GetAtualest().trimmed(), "S"))
        return true;
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    if (!paratlm || paratlm->GetTipobaixaestdigemnf() != 1)
        return true;
    // The sale's header is preferred, and the date on the screen serves only when the sale has
    // none.
    const TPedidoc* cab = m_.VendaNF().VendaAtual()->vCabecalho.get();
    const QDate dataPedido = cab ? cab->GetDatapedido().date()
                                 : formatoBR::lerData(texto(QStringLiteral("DataPedido")).trimmed());
    // On the same day both dates lead to the same movement, so the products need not be looked up.
    if (dataPedido == formatoBR::lerData(ValoresLogin().DataMovimento))
        return true;
    // A product that others are written off from moves its stock at billing:
    // it cannot take the order's date.
    for (const std::shared_ptr<TItem>& item : m_.VendaNF().VendaAtual()->vItens->Itens()) {
        // Items without a product or with a blank code are passed over, as there is nothing to
        // look up for them.
        const QString codProd = item->GetProduto() ? item->GetProduto()->GetCodprod().trimmed() : QString();
        if (codProd.isEmpty() || !TItemBaixarBO::get()->ExisteProdutoBase(codProd))
            continue;
        // The first such product ends the check, so the message names one even if the order has
        // more.
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O sistema está definido para baixar o estoque na data do pedido e a data do movimento "
                           "difere da data do pedido.\rDevido ao produto \"")
            + codProd
            + QStringLiteral("\" estar configurado como produto principal no Cadastro de Itens a Baixar, o pedido não "
                             "poderá ser faturado.\r\rPor favor, acesse as configurações da Nota Fiscal e ajuste o "
                             "parâmetro \"Baixar estoque pela\" altere de \"Data do pedido\" para a \"Data de "
                             "emissão\"."));
        return false;
    }
    return true;
}

void TFaturamentoDigEmNf::PCalculaDescontoAtacado() { TDescontoAtacadoDigEmNf(m_).PCalculaDescontoAtacado(); }

// Looks up the order this one was imported from, by its own branch, type and code. A source order
// that is not found counts as not billed.
bool TFaturamentoDigEmNf::FPedidoImportadoFaturado()
{
    if (!m_.PedidoC())
        return false;
    const TPedidoc& cab = *m_.PedidoC();
    const auto origem = TPedidocDaoImpl(m_.Conexao())
                            .RetornaPedido(cab.GetCodEmpresaImportado(), cab.GetTipopedidoimportado(),
                                           cab.GetCodpedidoimportado(), false);
    return origem && origem->GetFaturado().trimmed() == QLatin1String("S");
}

// Answers true when the returned NF-e is not authorized, after showing the message itself, so the
// caller only has to deal with the screen. Without a returned order there is nothing to test and
// the answer is false.
bool TFaturamentoDigEmNf::FNFeDevolvidaNaoAutorizada()
{
    const QString pedido = texto(QStringLiteral("CodPedidoDevol")).trimmed();
    if (pedido.isEmpty())
        return false;
    if (!TConsultasFaturamentoDigEmNf(m_.Conexao())
             .NFeDevolvidaNaoAutorizada(sessaoAtual::codigoFilial(), texto(QStringLiteral("TipoPedidoDevol")).trimmed(),
                                        pedido, texto(QStringLiteral("CodCliente")).trimmed()))
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("A NF-e a ser devolvida, referente ao pedido ") + pedido
                                + QStringLiteral(" não está \"Autorizada\"!\rVerifique a rotina de \"Pesquisa Status "
                                                 "NF-e\"."));
    return true;
}
