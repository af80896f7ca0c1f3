/*
 * Builds the sale on which the entry form's taxes are worked out and keeps it in step with the
 * stored order and the screen. PCarregaVendaNF reads the order into vendaAtual_, overlays the
 * saved rows through PAtualizaImpostosVendaNF and ends with the special documents; a repeated call
 * for the same order just refreshes the items. The item under edit lives apart in itemAtual_:
 * FAtualizaImpostosItemAtual fills it from the form fields, and PAtribuiGradeItemAtual needs it
 * and its product to exist already. FCriaDocumentoImpostos goes the other way, turning the typed
 * rows into an issuing document whose ST figures can flow back into the sale's items.
 */
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"
#include "core/db/cache_execucao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/movimento/estoque.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/motor/converter_tipos.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/produnid.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/fiscal/info_importacao_nfe.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

namespace {

// The entry form's documents are sales orders of type "51".
const QString kTipoPedidoVenda = QStringLiteral("51");

// The match is exact: a lowercase "s", a padded "S " or an empty flag all count as no.
bool simVendaNF(const QString& Valor)
{
    return Valor == QLatin1String("S");
}

// Grade stock kinds, whose items name the COMPPROD grade they take.
bool estoqueDeGrade(uint8_t Tipo)
{
    // The test is a numeric range, so it depends on the order of the TProduto stock constants; a
    // new kind placed between these two would be taken as a grade stock.
    return Tipo >= TProduto::EstoqueSimples && Tipo <= TProduto::EstoqueGradeComposta;
}

QString codEmpresa()
{
    return sessaoAtual::codigoFilial();
}

}  // namespace

TVendaNFDigEmNf::TVendaNFDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TVendaNFDigEmNf::~TVendaNFDigEmNf() = default;

QString TVendaNFDigEmNf::texto(const QString& Campo) const
{
    return m_.Visao().Texto(Campo);
}

// Blank or unreadable text comes back as 0, so a caller cannot tell an empty field from a typed
// zero.
double TVendaNFDigEmNf::numero(const QString& Campo) const
{
    return formatoBR::lerNumero(texto(Campo).trimmed()).value_or(0);
}

// The header's operation; the sale's own when the header has none loaded.
const TCdoperc* TVendaNFDigEmNf::operacao(const TVendaNF* Venda) const
{
    if (m_.CdOperc())
        return &*m_.CdOperc();
    // The result may be null, when the header has no operation and the sale, its order or the
    // order's operation is absent; callers test it before use.
    return Venda && Venda->vCabecalho ? Venda->vCabecalho->GetCdoperc().get() : nullptr;
}

const TCliente* TVendaNFDigEmNf::clienteDaVenda() const
{
    return vendaAtual_ && vendaAtual_->vCabecalho ? vendaAtual_->vCabecalho->GetCliente().get() : nullptr;
}

// --- the sale of the document ---------------------------------------------------

void TVendaNFDigEmNf::PCarregaVendaNF(const QString& CodPedido, bool AplicaDadosGravados)
{
    // The result is left in vendaAtual_ and nothing is returned. When the order is not found,
    // vendaAtual_ stays empty, so users of the sale must test it first.
    TCacheExecucao leituras;
    const QString empresa = codEmpresa();
    // The sale of another document is not this one's: a document shown in
    // its place is built afresh.
    if (vendaAtual_) {
        const TPedidoc* atual = vendaAtual_->vCabecalho.get();
        // A sale without an order header, or one with the same order number and branch, is taken
        // as the current one. Only its items are reread and retaxed: the CNAE, note type, FCP and
        // special document steps below do not run again, and AplicaDadosGravados has no effect on
        // this path.
        if (!atual || (atual->GetCodpedido() == CodPedido && atual->GetCodempresa() == empresa)) {
            PAtualizaImpostosVendaNF(*vendaAtual_, true);
            return;
        }
        // The edited item goes together with the sale, otherwise values typed for the former
        // document would carry over into the next one.
        itemAtual_.reset();
        vendaAtual_.reset();
    }

    TVendaBC* vendaBC = TVendaBC::getInstancia(m_.Conexao(), 0, empresa);
    std::shared_ptr<TPedidoc> pedido(vendaBC->RetornaPedidoC(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                     {{QStringLiteral("CODEMPRESA"), empresa},
                      {QStringLiteral("TIPOPEDIDO"), kTipoPedidoVenda},
                      {QStringLiteral("CODPEDIDO"), CodPedido}}),
        true, false));
    if (!pedido)
        return;
    pedido->SetTipodav(QStringLiteral("3"));
    // Read on the form's connection, so a billing run sees its own rows.
    TVendaBO vendaBO(m_.Conexao());
    const std::shared_ptr<TVenda> venda = vendaBO.ConsultaDAV(pedido, 9);
    // The member is set before the remaining steps because the helpers called from here on, such
    // as aplicaLinhaGravada and defineIcmsDesonerado, look up the operation and the customer
    // through vendaAtual_ rather than through a parameter.
    vendaAtual_ = std::shared_ptr<TVendaNF>(TVendaNF::CreateDeVenda(*venda));
    TVendaNF& vendaNF = *vendaAtual_;
    TPedidoc& cab = *vendaNF.vCabecalho;

    const TCdoperc* op = operacao(&vendaNF);
    // A CNAE typed on the form wins. If the field is blank the branch's code is written to both
    // the form and the order, so the two agree; with no branch found both become empty.
    if ((op && op->GetTpoperacao() == QLatin1String("1")) || m_.GravacaoCab().EmiteNFSe()) {
        const QString cnae = texto(QStringLiteral("edtCodCNAE")).trimmed();
        if (!cnae.isEmpty()) {
            cab.SetCodCNAE(cnae);
        } else {
            // The order's own branch object is reused only if it is the session's branch;
            // otherwise the branch is read again, so the CNAE does not come from another one.
            std::shared_ptr<TFiliais> filial = cab.GetFilial();
            if (!filial || filial->GetCodempresa() != empresa)
                filial = std::shared_ptr<TFiliais>(TFiliaisDao(m_.Conexao()).Busca(empresa));
            const QString daFilial = filial ? filial->GetCodcnae() : QString();
            m_.Visao().DefinirTexto(QStringLiteral("edtCodCNAE"), daFilial);
            cab.SetCodCNAE(daFilial);
        }
    }

    TEmissorNFBO::getInstancia(m_.Conexao(), empresa, nullptr)->DefineTipoNota(vendaNF, false);

    // The returned rows of a return's items.
    const bool devolucao = op && (simVendaNF(op->GetDevvenda()) || simVendaNF(op->GetDevcmp()));
    if (devolucao && vendaNF.vItens && vendaNF.vItens->Count() > 0)
        TDocumentosOrigemDigEmNf(m_, op).PCarregaItensDevolucao(vendaNF);

    // A purchase return of a Simples Nacional branch hands back the FCP it
    // was charged.
    const TFiliais* filialPedido = cab.GetFilial().get();
    if (filialPedido && simVendaNF(filialPedido->GetRegimetributario()) && op && simVendaNF(op->GetDevcmp())
        && vendaNF.GetTotalFCP() > 0 && vendaNF.vItens) {
        for (const std::shared_ptr<TItem>& item : vendaNF.vItens->Itens()) {
            TFCP* fcp = item->GetImpostos()->GetICMS()->GetFCP();
            // All three figures must be positive. An item with base 100, rate 2 and value 2 gets
            // the same three as returned FCP, while one with base 100 and rate 0 is passed over
            // and keeps its return fields as they were.
            if (fcp && fcp->GetBase() > 0 && fcp->GetValor() > 0 && fcp->GetAliquota() > 0) {
                fcp->SetBaseDevol(fcp->GetBase());
                fcp->SetValorDevol(fcp->GetValor());
                fcp->SetAliquotaDevol(fcp->GetAliquota());
            }
        }
    }

    // Passing false skips rereading the order's rows, since the order has just been loaded.
    if (AplicaDadosGravados)
        PAtualizaImpostosVendaNF(vendaNF, false);

    // Runs whatever AplicaDadosGravados says, and last, because it can replace the sale's ICMS
    // totals with those of a credit or an annulled freight document.
    carregaDocumentosEspeciais(vendaNF);
}

void TVendaNFDigEmNf::carregaDocumentosEspeciais(TVendaNF& Venda)
{
    // The place of service: the sale already holds the order's stored
    // place (ConsultaDAV); the header takes it and shows it.
    m_.Tributos().PPreparaMunicipioNFSe();
    m_.Tributos().PMostraMunicipioNFSe();
    // One filled field among state, city code and city name is enough to tick the box. With none
    // filled, a DF branch gets the box cleared, and for other branches the box is left as it
    // stands.
    const TMunicipionfse* lugar = m_.GravacaoCab().MunicipioNFSeCab().get();
    if (lugar && !(lugar->GetUf().trimmed().isEmpty() && lugar->GetCodcidade().trimmed().isEmpty()
                   && lugar->GetDescricaoCidade().trimmed().isEmpty()))
        m_.Visao().DefinirTexto(QStringLiteral("chkTodosServMesmoMunic"), QStringLiteral("S"));
    else if (m_.GravacaoCab().UFEmpresa() == QLatin1String("DF"))
        m_.Visao().DefinirTexto(QStringLiteral("chkTodosServMesmoMunic"), QStringLiteral("N"));

    // ICMS ST refund, restitution and apuration, ICMS OP crediting, the
    // freight annulment and the ICMS credit note.
    const TCdoperc* op = operacao(&Venda);
    // Without an operation the method ends here, so the ST apuration, restitution and ICMS credit
    // loaders at the bottom are skipped too.
    if (!op)
        return;
    const QString tipo = op->GetTpoperacao();
    const int ajusteSt = op->GetNfajusteicmsst();
    if (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("C") && m_.Devolucao().RessarcimentoST() && ajusteSt == 6)
        Venda.RessarcimentoST = m_.Devolucao().RessarcimentoST();
    // Each adjustment code opens one transfer: 6 takes the refund, 7 the restitutions with their
    // total, 8 the crediting date and value. Data held by Devolucao for a different code stays out
    // of the sale.
    if (tipo == QLatin1String("C") && ajusteSt == 7 && m_.Devolucao().RestituicoesST()) {
        Venda.RestituicoesICMSST = m_.Devolucao().RestituicoesST();
        Venda.ValorRestituicaoICMSST = m_.Devolucao().ValorRestituicaoST();
    }
    if (tipo == QLatin1String("A") && ajusteSt == 8) {
        Venda.DtCreditamentoIcmsOp = m_.Devolucao().DataCreditamentoIcmsOp();
        // The credit value replaces the sale's ICMS total; it is not added to it.
        Venda.SetTotalICMS(m_.Devolucao().ValorCreditoIcmsOp());
    }
    const auto& cte = m_.Devolucao().NotaAnulada();
    // The annulled document must have a number, a series and a positive value, and the operation
    // must be of type "B" with its annulment flag at 1. If one of these fails, the sale's
    // annulment fields are not touched.
    if (!cte.Numero.trimmed().isEmpty() && !cte.Serie.trimmed().isEmpty() && cte.Valor > 0
        && tipo == QLatin1String("B") && op->GetNotaAnulacaoFrete() == 1) {
        Venda.NumeroCTEAnulacao = cte.Numero;
        Venda.SerieCTEAnulacao = cte.Serie;
        Venda.ValorCTEAnulacao = cte.Valor;
        // The ICMS total and base are replaced only when the contributor field is "1"; otherwise
        // the reference to the annulled document is stored and the sale keeps its own totals.
        if (cte.ContribuinteIcms.trimmed() == QLatin1String("1")) {
            Venda.SetTotalICMS(cte.TotalIcm);
            Venda.SetTotalBaseICMS(cte.BaseIcm);
        }
    }
    // These loaders are called for whatever operation was found, outside the type and adjustment
    // tests above. The credit is loaded before it is shown.
    TDocumentosIcmsStDigEmNf icmsSt(m_);
    icmsSt.PCarregaApuracaoST();
    icmsSt.PCarregaRestituicaoST();
    TCreditoIcmsDigEmNf credito(m_);
    credito.PCarregaCreditoICMS();
    credito.PMostraCreditoICMS();
}

void TVendaNFDigEmNf::PAtualizaImpostosVendaNF(TVendaNF& Venda, bool RecarregaItens)
{
    // The order of steps per item matters, as later ones override earlier ones: registered rates
    // first, then ST from the issuing document, then the saved row. The benefit code and the ICMS
    // relief flag come last because they depend on the CST those steps leave behind.
    TPedidoc* cab = Venda.vCabecalho.get();
    if (RecarregaItens && cab)
        TPedidocDaoImpl(m_.Conexao()).CarregaItens(*cab);
    if (!Venda.vItens)
        return;

    const QString empresa = codEmpresa();
    TImpostoBO* impostos = TImpostoBO::getInstancia(m_.Conexao(), empresa);
    const TCdoperc* op = operacao(&Venda);
    const bool stDigitado = op && (simVendaNF(op->GetDevcmp()) || simVendaNF(op->GetSubstribmanual()));
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        const TProduto* produto = item->GetProduto().get();
        if (!produto)
            continue;
        // A grade stock without its COMPPROD row names no grade.
        QString grade = QStringLiteral("0000");
        // The variation's grade counts only for a grade stock kind. With grade "0003" such an item
        // looks for its row under "0003"; a product of another stock kind is searched under "0000"
        // even if its variation names a grade.
        if (item->GetEstoqueVariacao() && estoqueDeGrade(produto->GetTipoEstoque())
            && !item->GetEstoqueVariacao()->Codgrade().isEmpty())
            grade = item->GetEstoqueVariacao()->Codgrade();
        // The row is matched by product, grade and item id. A null result is normal and means that
        // the values loaded for the item stand, with no saved row laid over them.
        const TPedidoi* linha = cab && cab->GetItens()
                                    ? cab->GetItens()->RetornaItemProduto(produto->GetCodprod(), grade, item->GetIdItem())
                                    : nullptr;

        impostos->CarregarAliquotasItem(item.get());

        // An existing issuing document is rebuilt from the form's present rows before its ST is
        // read, so the item does not receive figures from older typing. If the form holds no
        // document, none is created here.
        if (m_.DigitacaoEmissaoNfBO() && stDigitado) {
            m_.DefinirDigitacaoEmissaoNfBO(FCriaDocumentoImpostos());
            aplicaStDoDocumento(*item);
        }

        if (linha)
            aplicaLinhaGravada(*item, *linha);

        TICMS& icms = *item->GetImpostos()->GetICMS();
        // Must follow the saved row, which may have changed the CST used as the search key.
        icms.SetCodigoBeneficio(TCodigoBeneficioController::getInstancia()->RetornaCodigoBeneficio(
            produto->GetCodprod(), icms.GetCST(), TTipoCodigoTributario::CST));
        defineIcmsDesonerado(*item, linha);
    }
}

void TVendaNFDigEmNf::aplicaStDoDocumento(TItem& Item)
{
    // The caller must have checked that the issuing document exists, as it is dereferenced without
    // a test. The first entry with the same product and item id supplies the ST; the grade is not
    // compared, and with no match the item's ST stays unchanged.
    const TDigitacaoEmissaoNfBO& documento = *m_.DigitacaoEmissaoNfBO();
    const QString codProd = TProduto::CodprodDe(Item.GetProduto().get());
    for (int i = 0; i < documento.Count(); ++i) {
        const documentoImpostos::TItemDocumento& d = *documento.Item(i);
        if (d.CodProd != codProd || d.IdItem != Item.GetIdItem())
            continue;
        TICMS& icms = *Item.GetImpostos()->GetICMS();
        icms.SetAliquotaICMSST(d.AliqIcmsST);
        icms.SetBaseICMSST(FArredonda(2, d.VlrBaseIcmsST()));
        icms.SetValorICMSST(d.VlrIcmsST());
        icms.SetPercMVAICMSST(d.PercIvaSubstribSaida);
        return;
    }
}

void TVendaNFDigEmNf::aplicaLinhaGravada(TItem& Item, const TPedidoi& Linha)
{
    // The row's values replace the item's even when they are zero or blank, apart from the IPI CST
    // and the ST group, which have conditions of their own below.
    Item.SetQuantidade(Linha.GetQuantidade());
    Item.SetDesconto(Linha.GetDescontovlr());
    Item.SetAcrescimo(Linha.GetAcrescimovlr());
    Item.SetPrecoVenda(Linha.GetPrecounit());
    Item.SetUnidade(Linha.GetUnidadesaida());
    const TProduto* produto = Item.GetProduto().get();
    // Only a product of type "S" keeps the row's city of service; other items, and items without a
    // product, have it cleared.
    Item.SetCodCidadeServPrest(produto && produto->GetTipoprod() == QLatin1String("S") ? Linha.GetCodcidadeservprest()
                                                                                        : QString());
    TImposto& impostos = *Item.GetImpostos();
    impostos.SetCFOP(Linha.GetCfop());

    TICMS& icms = *impostos.GetICMS();
    icms.SetCST(Linha.GetCodtribut());
    icms.SetCSOSN(Linha.GetCodcsosn());
    const auto paranfe = TParametrosBO::getInstancia(m_.Conexao())->RetornaParanfe(codEmpresa());
    // This rate comes from the branch's NF-e parameters and not from the row, and is 0 when the
    // branch has none.
    icms.SetAliquotaAprovCreditoICMS(paranfe ? paranfe->GetAliqcredito() : 0);
    icms.SetAliquota(Linha.GetAliqicm());
    icms.SetBasePerc(Linha.GetBaseicm());

    TIPI& ipi = *impostos.GetIPI();
    ipi.SetAliquota(Linha.GetAliqipi());
    // A blank CST in the row leaves the one already on the item, whereas the enquadramento code
    // below is copied even if blank.
    if (!Linha.GetCSTIPI().trimmed().isEmpty())
        ipi.SetCST(Linha.GetCSTIPI());
    ipi.SetCodEnq(Linha.GetCodEnqIPI());
    impostos.GetISS()->SetAliquota(Linha.GetAliqiss());
    impostos.GetPIS()->SetCST(Linha.GetCstpis());
    impostos.GetPIS()->SetAliquota(Linha.GetAliqpis());
    impostos.GetCOFINS()->SetCST(Linha.GetCstcofins());
    impostos.GetCOFINS()->SetAliquota(Linha.GetAliqcofins());

    icms.SetMensagemTrib(Linha.GetMensagemtrib());
    icms.SetBaseDest(Linha.GetBaseDest());
    icms.SetAliqFCPUFDest(Linha.GetAliqFCPUfDest());
    icms.SetAliqIcmsUfDest(Linha.GetAliqIcmsUfDest());
    icms.SetAliqIcmsInter(Linha.GetAliqIcmsInter());
    icms.SetAliqIcmsOpInterestadual(Linha.GetAliqIcmsOpInterestadual());
    icms.SetVlrFCPUFDest(Linha.GetVlrFCPUfDest());
    icms.SetVlrIcmsUfDest(Linha.GetVlrIcmsUfDest());
    icms.SetVlrIcmsUfOrig(Linha.GetVlrIcmsUfOrig());
    if (TFCP* fcpSt = icms.GetFCPST()) {
        fcpSt->SetBase(Linha.GetBaseFCPST());
        fcpSt->SetAliquota(Linha.GetAliqFCPST());
        fcpSt->SetValor(Linha.GetValorFCPST());
    }
    Item.SetMotivoDesoneracao(Linha.GetMotivoDesoneracao());

    // A row whose taxes were settled (by the clerk or the tax partner) keeps
    // its ST; so does an item under the Simples Nacional profile priority.
    const TCdoperc* op = operacao(vendaAtual_.get());
    const TPedidoc* cab = vendaAtual_ ? vendaAtual_->vCabecalho.get() : nullptr;
    // The two flags treat blanks differently: an empty Imprimenf passes because it is not "N", but
    // Devvenda must be exactly "N", so an empty one fails. Orders imported from type "56" are
    // excluded, and so is a sale with no operation.
    const bool stDoPerfil = m_.ImpostosItem().FPriorizaPerfilSimplesBA()
                            && !(cab && cab->GetTipopedidoimportado() == QLatin1String("56")) && op
                            && op->GetImprimenf() != QLatin1String("N") && op->GetDevvenda() == QLatin1String("N");
    // When neither case applies, the ST already on the item survives, including what
    // aplicaStDoDocumento may have put there just before.
    if (Linha.GetTributacaoAtualizada() || stDoPerfil) {
        icms.SetAliquotaICMSST(Linha.GetAliqicmsst());
        icms.SetBaseICMSST(FArredonda(2, Linha.GetVlrbaseicmsst()));
        icms.SetValorICMSST(Linha.GetVlricmsst());
        icms.SetPercMVAICMSST(Linha.GetPERCIVASUBSTRIBSAIDA());
        // The base percentage is taken from settled rows only; under the profile priority alone
        // the item keeps its own.
        if (Linha.GetTributacaoAtualizada())
            icms.SetBasePercICMSST(Linha.GetBASEPERCICMSST());
    }
}

void TVendaNFDigEmNf::defineIcmsDesonerado(TItem& Item, const TPedidoi* Linha)
{
    const QString caixa = QStringLiteral("chkIcmsDesonerado");
    // With the box on screen the user's choice rules: the saved row's flag if there is a row,
    // otherwise the box itself. With the box hidden, the decision is left to the controller, based
    // on CST, operation, customer, rate and base percentage; the customer passed may be null.
    if (m_.Visao().Visivel(caixa)) {
        Item.SetTemICMSDesonerado(Linha ? Linha->GetIcmsdesonerado() == 1 : texto(caixa) == QLatin1String("S"));
        return;
    }
    const TICMS& icms = *Item.GetImpostos()->GetICMS();
    const TCdoperc* op = operacao(vendaAtual_.get());
    Item.SetTemICMSDesonerado(TMotivoDesoneracaoController::getInstancia()->ExigeIcmsDesonerado(
        icms.GetCST(), op ? op->GetGeraicmsdesonerado() : 0, clienteDaVenda(), icms.GetAliquota(), icms.GetBasePerc(),
        0, false));
}

// --- the item being edited ------------------------------------------------------

bool TVendaNFDigEmNf::FAtualizaImpostosItemAtual()
{
    // A standard exception raised along the way is shown as an alert and turned into false.
    // Nothing is rolled back, so itemAtual_ keeps the fields set before the failure.
    try {
        // The item is created once and reused by later calls, so whatever is not assigned below
        // keeps its earlier value.
        if (!itemAtual_)
            itemAtual_ = std::make_shared<TItem>();
        TItem& item = *itemAtual_;
        item.SetIdItem(m_.Itens().IdItemAtual());
        item.SetDesconto(numero(QStringLiteral("DescVlr")));
        item.SetQuantidade(numero(QStringLiteral("Quantidade")));
        item.SetPrecoVenda(numero(QStringLiteral("PrecoNf")));
        item.SetUsaICMSSTDifal(texto(QStringLiteral("chkIcmsStDifal")) == QLatin1String("S"));
        item.SetMotivoDesoneracao(m_.ImpostosItem().MotivoDesoneracaoItem());
        TImposto& impostos = *item.GetImpostos();
        impostos.SetCFOP(texto(QStringLiteral("CFOPItens")));
        TICMS& icms = *impostos.GetICMS();
        icms.SetCST(texto(QStringLiteral("CT")));
        icms.SetCSOSN(texto(QStringLiteral("CodCsosn")));
        icms.SetAliquota(numero(QStringLiteral("AliqIcm")));
        icms.SetBasePerc(numero(QStringLiteral("BaseIcm")));
        impostos.GetIPI()->SetCST(texto(QStringLiteral("edtCstIpi")));
        impostos.GetIPI()->SetCodEnq(m_.ImpostosItem().CodEnqIPIItem());
        impostos.GetIPI()->SetAliquota(numero(QStringLiteral("AliqIpi")));
        impostos.GetISS()->SetAliquota(numero(QStringLiteral("AliqISS")));
        impostos.GetPIS()->SetCST(texto(QStringLiteral("CSTPis")));
        impostos.GetPIS()->SetAliquota(numero(QStringLiteral("AliqPis")));
        impostos.GetCOFINS()->SetCST(texto(QStringLiteral("CSTCofins")));
        impostos.GetCOFINS()->SetAliquota(numero(QStringLiteral("AliqCofins")));
        item.SetCodFCI(texto(QStringLiteral("EdtCodFCI")));

        // Uses the base percentage just read, while the two interstate rates are those already on
        // the item. With a 50 percent base, quantity 10 and price 20, the destination base is 50 /
        // 100 * 10 * 20 = 100; the discount plays no part. If one of the three is zero, the
        // previous base remains.
        if (icms.GetAliqIcmsInter() > 0 && icms.GetAliqIcmsOpInterestadual() > 0 && icms.GetBasePerc() > 0)
            icms.SetBaseDest(icms.GetBasePerc() / 100 * item.GetQuantidade() * item.GetPrecoVenda());

        if (!item.GetProduto())
            item.SetProduto(std::make_shared<TProduto>());
        TProduto& produto = *item.GetProduto();
        // The product receives its own copy of the unit, so changing one later does not alter the
        // other.
        if (m_.Itens().ProdunidAtual())
            produto.SetProdunid(std::make_unique<TProdunid>(*m_.Itens().ProdunidAtual()));

        // The free description takes precedence over the displayed one; with both blank the
        // product keeps the description it has.
        const QString livre = texto(QStringLiteral("DescLivre")).trimmed();
        const QString mostrada = texto(QStringLiteral("MostraProduto")).trimmed();
        if (!livre.isEmpty())
            produto.SetDescricao(livre);
        else if (!mostrada.isEmpty())
            produto.SetDescricao(mostrada);

        // This only ever clears the city. A service item, when the box is not ticked, keeps the
        // city it already had.
        if (texto(QStringLiteral("chkTodosServMesmoMunic")) == QLatin1String("S")
            || produto.GetTipoprod() != QLatin1String("S"))
            item.SetCodCidadeServPrest(QString());

        // No row is passed, so a visible box is read straight from the form. The call has to come
        // after the CST, rate and base percentage are set, since the hidden-box decision uses
        // them.
        defineIcmsDesonerado(item, nullptr);

        // The two characters after the first are compared: "051" and "151" give "51" and take the
        // deferral percentage, while a bare "51" gives "1" and gets 0.
        icms.SetPercDiferimento(
            texto(QStringLiteral("CT")).mid(1, 2) == QLatin1String("51") ? m_.ImpostosItem().PercDiferimentoItem() : 0);
        // Zero or blank does not reset the additional quantity; the former value stays on the
        // item.
        const double adicional = numero(QStringLiteral("edtQtdAdic"));
        if (adicional != 0)
            item.SetQuantidade_Adicional(adicional);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao atualizar dados de impostos. \r") + MensagemDe(e));
        return false;
    }
}

void TVendaNFDigEmNf::PAtribuiGradeItemAtual()
{
    const QString escolhida = texto(QStringLiteral("ComboGrade"));
    // An item that already has a stock variation is left alone, so choosing another grade in the
    // combo does not replace it through this method.
    if (escolhida.isEmpty() || !itemAtual_ || !itemAtual_->GetProduto() || itemAtual_->GetEstoqueVariacao())
        return;
    TItem& item = *itemAtual_;
    const TProduto& produto = *item.GetProduto();
    const std::shared_ptr<IEstoque>& grades = produto.GetEstoqueGrade();
    if (!grades || grades->Count() == 0)
        return;
    const uint8_t tipo = produto.GetTipoEstoque();
    // Lots and serials tell the item's stock apart themselves.
    if (tipo < TProduto::EstoqueSimples) {
        item.SetCodGrade(QStringLiteral("0000"));
        return;
    }
    // The combo text must start with the four-character grade code; a text beginning with "0012"
    // assigns grade "0012" and the rest is ignored.
    AtribuiVariacaoGrade(item, escolhida.left(4));
}

// --- the issuing object -----------------------------------------------------------

std::unique_ptr<TDigitacaoEmissaoNfBO> TVendaNFDigEmNf::FCriaDocumentoImpostos()
{
    // The document is made afresh from the form fields and the rows in PedidoI, and the caller
    // owns it. It is not stored here: PAtualizaImpostosVendaNF does that through
    // DefinirDigitacaoEmissaoNfBO.
    TSQLConnection* cn = m_.Conexao();
    const QString empresa = codEmpresa();
    auto documento = std::make_unique<TDigitacaoEmissaoNfBO>(cn);
    TDigitacaoEmissaoNfBO& d = *documento;
    // With no operation, the incidence flags and the other settings in this block keep the
    // defaults of the new document.
    if (const TCdoperc* op = operacao(vendaAtual_.get())) {
        documentoImpostos::TIncidenciasPisCofins& inc = d.Incidencias;
        inc.PisCofinsIncideFrete = simVendaNF(op->GetPiscofinsincidefrete());
        inc.PisCofinsIncideEncargos = simVendaNF(op->GetPiscofinsincideencargos());
        inc.PisCofinsIncideSeguro = simVendaNF(op->GetPiscofinsincideseguro());
        inc.PisCofinsIncideOutrasDespesas = simVendaNF(op->GetPiscofinsincideoutrasdespesas());
        inc.PisCofinsIncideImpImportacao = simVendaNF(op->GetPiscofinsincideimpimportacao());
        inc.PisCofinsIncideDescontos = simVendaNF(op->GetPiscofinsincidedescontos());
        inc.PisCofinsIncideIpi = simVendaNF(op->GetPiscofinsincideipi());
        inc.PisCofinsIncideIcmsst = simVendaNF(op->GetPiscofinsincideicmsst());
        d.OutrasDespesasTributadas = op->GetOutrasdespesastributadas();
        // Unlike the flags above, which need an explicit "S", this one is on unless the operation
        // says "N", so a blank means that IPI falls on freight.
        d.IpiIncideFrete = op->GetIpiincidefrete() != QLatin1String("N");
        d.NaoGeraPisCofins = op->GetNaogerapiscofins();
    }
    TParametrosBO* parametros = TParametrosBO::getInstancia(cn);
    if (const auto paranf = parametros->RetornaParanf())
        d.SomarFreteCifTotalNF = paranf->GetSomarfreteciftotalnf();
    d.CodEmpresa = empresa;
    d.CodOper = texto(QStringLiteral("CodOper"));
    d.Nop = texto(QStringLiteral("CFOPCabec"));
    // Freight, other expenses and freight type start at zero here, while the discounts come from
    // the form.
    d.SetFrete(0);
    d.SetOutrasDespesas(0);
    d.SetDescontoVlr(numero(QStringLiteral("DescontoVlr")));
    d.SetDescontoPerc(numero(QStringLiteral("DescontoPerc")));
    d.SetTipoFrete(0);
    if (const auto paratlm = parametros->RetornaParatlm()) {
        d.PercCsll = paratlm->GetPerccsll();
        d.PercPis = paratlm->GetPercpis();
        d.PercCofins = paratlm->GetPerccofins();
        d.VlrMinPisCofins = paratlm->GetVlrminpiscofins();
    }
    d.InfoImportacaoNFE = FCriaInfoImportacao();

    for (const TPedidoi& linha : m_.PedidoI()) {
        // The item is given a raw pointer to its document. The document lives on the heap, so its
        // address does not change when the unique_ptr is returned, but the items must not be used
        // after the document is destroyed.
        auto item = std::make_shared<documentoImpostos::TItemDocumento>(documento.get());
        item->CodProd = linha.GetCodprod();
        item->CodGrade = linha.GetCodgrade();
        item->SetQuantidade(linha.GetQuantidade());
        // Declared inside the loop so that each row starts with an empty type and cannot inherit
        // the previous product's if the lookup fills in nothing.
        QString tipoProd;
        consultasTributarias::FTipoProduto(linha.GetCodprod(), cn, tipoProd);
        item->SetTipoProd(tipoProd);
        item->CFOP = linha.GetCfop();
        item->CodTribut = linha.GetCodtribut();
        item->SetPrecoUnit(linha.GetPrecounit());
        item->SetDescontoVlr(linha.GetDescontovlr());
        item->SetAliqIpi(linha.GetAliqipi());
        item->CstIpi = linha.GetCSTIPI();
        item->CodEnqIPI = linha.GetCodEnqIPI();
        item->SetAliqIcm(linha.GetAliqicm());
        item->CodCsosn = linha.GetCodcsosn();
        classproduto::TClassProdutoDAO::RetornaCodigoNCM(cn, linha.GetCodprod(), item->CodigoNCM);
        classproduto::TClassProdutoDAO::RetornaCodigoNBS(cn, linha.GetCodprod(), item->CodigoNBS);
        item->IdItem = linha.GetId_Item();
        // A Simples Nacional branch pays PIS and COFINS in its single levy.
        if (m_.GravacaoCab().CRTSimplesNacional()) {
            // The row's own PIS and COFINS codes and rates are ignored in this case, even if
            // typed.
            item->CstPis = item->CstCofins = QStringLiteral("99");
            item->AliqPis = item->AliqCofins = 0;
        } else {
            item->CstPis = linha.GetCstpis();
            item->AliqPis = linha.GetAliqpis();
            item->CstCofins = linha.GetCstcofins();
            item->AliqCofins = linha.GetAliqcofins();
        }
        item->SetVlrBaseIcmsST(linha.GetVlrbaseicmsst());
        item->SetVlrIcmsST(linha.GetVlricmsst());
        item->AliqIcmsST = linha.GetAliqicmsst();
        item->PercIvaSubstribSaida = linha.GetPERCIVASUBSTRIBSAIDA();
        item->AliqIss = linha.GetAliqiss();
        item->CarregarCargaTributaria(empresa, cn);
        // The pointer is moved away, so the item must be complete by this point and must not be
        // touched afterwards.
        d.AdicionarItem(std::move(item));
    }
    return documento;
}

std::unique_ptr<TInfoImportacaoNFE> TVendaNFDigEmNf::FCriaInfoImportacao()
{
    // Null is the ordinary answer for an operation that is not an import, and the issuing document
    // then carries no import information.
    if (!m_.FOperacaoImportacao())
        return nullptr;
    return TInfoImportacaoNFE::CreateDoPedido(m_.Conexao(), texto(QStringLiteral("CodPedido")), kTipoPedidoVenda,
                                              texto(QStringLiteral("CodCliente")), codEmpresa());
}

void TVendaNFDigEmNf::PCriaValidaPisCofins()
{
    // An existing validator is kept, so the header's CFOP is read only at creation; if the CFOP
    // changes later, calling this again does not change the operation type the validator was built
    // with.
    if (m_.ValidaPisCofins())
        return;
    m_.DefinirValidaPisCofins(std::make_unique<TValidaPisCofins>(
        static_cast<uint8_t>(TConverterTipos::TipoOperacaoCFOP(texto(QStringLiteral("CFOPCabec"))))));
}
