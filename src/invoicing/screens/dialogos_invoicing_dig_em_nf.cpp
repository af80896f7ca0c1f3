/*
 * Serves the entry form's requests for windows and import steps through the IDialogosDigEmNf
 * interface. Registrar publishes one static instance in Registro, and must run before the form
 * looks the interface up there. Many methods simply forward to a window or controller, adding what
 * the caller doesn't pass: the connection, the logged branch or a fixed mode. Others convert
 * between the interface's records and the window's own, or reword an error. The product search is
 * the one with shared state: it reads a result record that outlives the window and empties it
 * after use.
 */
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/dialogs/electronic/integrador_web_model_controller.h"
#include "invoicing/dialogs/taxes/screens/altera_cfop_cst_na_nf.h"
#include "invoicing/dialogs/electronic/screens/associa_certificado_view.h"
#include "invoicing/dialogs/electronic/screens/contingencia_nfe.h"
#include "invoicing/dialogs/searches/screens/data_pesq.h"
#include "invoicing/dialogs/imports/screens/f_imp_pdv.h"
#include "invoicing/dialogs/imports/screens/f_importa_cupom_fiscal.h"
#include "invoicing/dialogs/electronic/screens/f_validade_certificado.h"
#include "invoicing/dialogs/taxes/screens/frm_creditamento_icms_op.h"
#include "invoicing/dialogs/taxes/screens/frm_inf_motivo_desoneracao.h"
#include "invoicing/dialogs/taxes/screens/frm_sel_cst_ipi.h"
#include "invoicing/dialogs/electronic/screens/lista_nfe_pendente_sefaz.h"
#include "invoicing/dialogs/invoicedata/screens/selecao_cte_recebido.h"
#include "invoicing/entrydialogs/imports/expedicao_complemento_model.h"
#include "invoicing/entrydialogs/imports/gera_nfe_bo.h"
#include "invoicing/entrydialogs/selection/consultas_nota_entrada_devolvida.h"
#include "invoicing/entrydialogs/selection/pedidoi_relacionado_controller.h"
#include "invoicing/entrydialogs/invoicedata/screens/dialogos_laterais.h"
#include "invoicing/entrydialogs/quotes/screens/f_imp_orcam.h"
#include "invoicing/entrydialogs/imports/screens/f_importar_estoque_transito.h"
#include "invoicing/entrydialogs/printing/screens/f_con_ped_vend.h"
#include "invoicing/entrydialogs/selection/screens/f_sel_documento_origem.h"
#include "invoicing/entrydialogs/printing/screens/f_tab_etq_nf_config.h"
#include "invoicing/entrydialogs/invoicedata/screens/frm_dados_veiculo.h"
#include "invoicing/entrydialogs/imports/screens/frm_pesq_imp_dav.h"
#include "invoicing/entrydialogs/selection/screens/frm_produtos_repetidos.h"
#include "invoicing/entrydialogs/selection/screens/frm_sel_nf_emitida.h"
#include "invoicing/entrydialogs/selection/screens/frm_solicita_nf_entrada.h"
#include "invoicing/entrydialogs/invoicedata/screens/valores_fiscais_dialogos.h"
#include "model/estoque/screens/detalhamento_de_kit.h"
#include "model/produto/cadastro/screens/pesq_referencia.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "params/dav/formapgtoavistanodav.h"
#include "params/dav/paramdav.h"
#include "shell/pesquisa/screens/dlg_pesq.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QApplication>
#include <QPointer>

namespace {

// "Pesquisa de Produtos" shown once at a time: the code and description
// chosen, then the search's results cleared for the next caller; nothing
// when the clerk chose none (or a search is already open).
std::optional<QPair<QString, QString>> pesquisaProdutoDigEmNf()
{
    // Static, so the flag is shared by both callers, PesquisaProdutoItem and
    // PesquisaProdutoAgrupado: while one has the window open, a call from the other returns at
    // once with nothing.
    static bool aberta = false;
    if (aberta)
        return std::nullopt;
    aberta = true;
    // The destructor lowers the flag on every way out, including an exception from the window.
    // Without it, one failed search would block all later ones until the program restarts.
    struct Fecha {
        ~Fecha() { aberta = false; }
    } fecha;
    // The active window is the parent and may destroy the search while it is open. QPointer then
    // turns null, and the delete below does nothing instead of freeing the window twice.
    QPointer<TFPesqProduto> pesquisa = new TFPesqProduto(QApplication::activeWindow());
    dialogoModal::executar(*pesquisa);
    delete pesquisa.data();
    // This is a reference to the shared record, not a copy, so the code and description must be
    // taken out before the clearing starts. The clearing also happens when nothing was chosen, so
    // the next caller can't pick up an old product.
    TResultadoPesqProduto& r = ResultadoPesqProduto();
    const QString codigo = r.CodProdPesq.trimmed();
    const QString descricao = r.DescProdPesq;
    r.CodProdPesq.clear();
    r.DescProdPesq.clear();
    r.Desc2ProdPesq.clear();
    r.UnidadeProdPesq.clear();
    r.ReferenciaProdPesq.clear();
    r.PrecoProdPesq = 0;
    r.CodGradeProdPesq.clear();
    // The code was trimmed above, so one made only of spaces also counts as no choice. The
    // description is handed over untrimmed.
    if (codigo.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>{codigo, descricao};
}

// The repeated items as the entry form names them (by ID_ITEM only): the
// window lists the occurrences for the clerk to pick one.
QList<IDialogosDigEmNf::TItemRepetido> repetidosPorId(const QString& CodProd, const QList<int>& IdsItem)
{
    // The order of the ids is kept and duplicates are not removed: ids 4, 7, 4 give three entries.
    // Fields other than IdItem and CodProd keep their defaults, so the window can't rely on them
    // here.
    QList<IDialogosDigEmNf::TItemRepetido> itens;
    for (int id : IdsItem) {
        IDialogosDigEmNf::TItemRepetido i;
        i.IdItem = id;
        i.CodProd = CodProd;
        itens << i;
    }
    return itens;
}

}  // namespace

void TDialogosInvoicingDigEmNf::Registrar()
{
    // Static because the registry is given the address: the object has to outlive this function
    // for as long as the form may ask for it. A second call registers the same object again.
    static TDialogosInvoicingDigEmNf dialogos;
    Registro<IDialogosDigEmNf>::registrar(&dialogos);
    // The kit detail's own "Seleção de CST IPI", on the kit's connection.
    Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::registrar(
        [](TSQLConnection* Conexao) { return TfrmSelCstIpi::SelecionarCstIpi(Conexao); });
}

bool TDialogosInvoicingDigEmNf::PesquisaPedidos(QString& CodEmpresa, QString& CodPedido)
{
    return TDataPesq::Executar(CodEmpresa, CodPedido);
}

int TDialogosInvoicingDigEmNf::InformaMotivoDesoneracao(const QString& CST, const QString& CodCliente)
{
    return TFrmInfMotivoDesoneracao::InformarMotivo(CST, CodCliente);
}

// Makes the same call as InformaMotivoDesoneracao under the interface's second name; a change to
// one of them usually belongs in the other.
int TDialogosInvoicingDigEmNf::FInformaMotivoDesoneracao(const QString& CST, const QString& CodCliente)
{
    return TFrmInfMotivoDesoneracao::InformarMotivo(CST, CodCliente);
}

bool TDialogosInvoicingDigEmNf::InformaCreditamentoIcmsOp(QDateTime& Periodo, double& Total)
{
    // The window edits a copy of the date, so a cancelled dialog leaves Periodo untouched. Total
    // has no such copy: the window receives the caller's variable directly.
    QDate periodo = Periodo.date();
    if (!TFrmCreditamentoIcmsOp::InformarCreditamento(periodo, Total))
        return false;
    // Only the day survives the dialog: a Periodo that came in at 14:30 goes back at 00:00, even
    // when the clerk kept the same date.
    Periodo = QDateTime(periodo, QTime(0, 0));
    return true;
}

void TDialogosInvoicingDigEmNf::ConfiguraEtiquetaNF(const QString& NivelAcesso, const QString& CodEtiq)
{
    TFTabEtqNFConfig::Executar(TConexao::get()->GetConexao(), NivelAcesso, CodEtiq);
}

QString TDialogosInvoicingDigEmNf::SelecionaCstIpi()
{
    return TfrmSelCstIpi::SelecionarCstIpi(TConexao::get()->GetConexao());
}

std::optional<IDialogosDigEmNf::TPedidoImportacao>
TDialogosInvoicingDigEmNf::ImportacaoPedido(const QString& CodOperNota, bool ModoServicos, bool SemPDV)
{
    return TFImpPDV::Executar(CodOperNota, ModoServicos, SemPDV);
}

// The entry form hands over the document it has just brought in: no
// exchange deduction, the service columns only as the branch's state says.
void TDialogosInvoicingDigEmNf::AlteraCFOPCSTnaNF(const QString& CFOPs, const QString& CFOPs2,
                                                  const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodOper, const QString& CodPedido)
{
    TFAlteraCFOPCSTnaNF::Executar(CFOPs, CFOPs2, CodEmpresa, TipoPedido, false, false, CodOper, CodPedido);
}

QString TDialogosInvoicingDigEmNf::ImportaCupomFiscal(const QString& CodOperNota)
{
    return TFImportaCumpomFiscal::Executar(CodOperNota);
}

void TDialogosInvoicingDigEmNf::MostrarContingenciaNFe(int Modo)
{
    // The contingency window gets the pending-invoices list as a callback and so needs no
    // knowledge of this class. Called with Modal false, it returns the list's own answer; with
    // Modal true, the list is shown modally and the answer is always true. The callback captures
    // this, so the object has to live as long as the window may call it.
    TFContingenciaNFE::Executar(Modo, [this](bool Modal) {
        if (!Modal)
            return ExibeNotasPendentes();
        NotasPendentesSefaz();
        return true;
    });
}

bool TDialogosInvoicingDigEmNf::ExibeNotasPendentes()
{
    // The argument false asks for the non-modal form of the list; NotasPendentesSefaz passes true
    // and drops the result.
    return TFrmListaNfePendenteSefaz::ExibeNotasPendentes(false);
}

void TDialogosInvoicingDigEmNf::NotasPendentesSefaz() { TFrmListaNfePendenteSefaz::ExibeNotasPendentes(true); }

void TDialogosInvoicingDigEmNf::VerificaValidadeCertificado()
{
    // The window that ties a certificate to the branch is passed as a step to run, so it doesn't
    // open from here: VerificaValidade decides if and when.
    TFrmValidadeCertificado::VerificaValidade([] { TfrmAmarraCertificadoView::Executar(); });
}

QString TDialogosInvoicingDigEmNf::CaminhoCertutil()
{
    // The chain goes into the program's own authorities folder: there is
    // always one.
    return TIntegradorWebModelController::FPastaAutoridades();
}

void TDialogosInvoicingDigEmNf::AtualizaCadeiaCertificado()
{
    TIntegradorWebModelController(TConexao::get()->GetConexao()).PAtualizaCadeia();
}

bool TDialogosInvoicingDigEmNf::InformaPercentualDiferimento(double& Percentual, bool Editavel)
{
    return TfrmInformaICMSDiferim::InformaPercentual(Percentual, Editavel);
}

// The unique_ptr itself goes by reference, so the window can fill the object or put another in its
// place. A caller shouldn't keep a raw pointer to the old object across this call.
void TDialogosInvoicingDigEmNf::InformaValoresApuracaoICMSST(const QString& Tipo,
                                                             std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao)
{
    TUValorApuracaoICMSST::InformaValores(Tipo, Apuracao);
}

bool TDialogosInvoicingDigEmNf::SolicitaCodigoBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio,
                                                        const QString& EstadosSemCodigo, const QString& EstadoFilial)
{
    return TfrmCodBeneficio::SolicitaCodigo(CST, CodProd, Obrigatorio, EstadosSemCodigo, EstadoFilial);
}

void TDialogosInvoicingDigEmNf::SolicitaCodEnquadramentoIPI(const QString& CodProd, QString& Codigo)
{
    TFSolicitaCodEnquadramentoIPI::SolicitaCodigo(TConexao::get()->GetConexao(), CodProd, Codigo);
}

void TDialogosInvoicingDigEmNf::ObservacaoEmNf(QString& Observacao1, QString& Observacao2, QString& Observacao3)
{
    TFObsEmNf::Executar(Observacao1, Observacao2, Observacao3);
}

bool TDialogosInvoicingDigEmNf::EditarNotaProdutorRural(TNotaProdutoRural& Nota, const QString& EstadoCliente)
{
    return TfrmCadProdRural::InformaNota(Nota, EstadoCliente);
}

bool TDialogosInvoicingDigEmNf::InformaMunicipioNFSe(TMunicipionfse& Municipio, const QString& Estado,
                                                     const QString& CodCidade)
{
    return TfrmMunicipioNFSe::InformaMunicipio(Municipio, Estado, CodCidade);
}

// The returned order belongs to the caller. Cupom is only read, while Informacao and Alerta are
// the caller's own strings, there to carry texts back beside the result.
std::unique_ptr<TPedidoc> TDialogosInvoicingDigEmNf::ImportaCupom(int Tipo, const QString& CodOper,
                                                                  const TPedidoc& Cupom, QString& Informacao,
                                                                  QString& Alerta)
{
    return TGeraNFeBO::getInstancia(TConexao::get()->GetConexao())->ImportaCupom(Tipo, CodOper, Cupom, Informacao,
                                                                                 Alerta);
}

std::unique_ptr<TPedidoc> TDialogosInvoicingDigEmNf::ImportaPreVenda(const QString& CodOper, TVenda& PreVenda,
                                                                     const QString& CodPedido, QString& Informacao,
                                                                     QString& Alerta)
{
    return TGeraNFeBO::getInstancia(TConexao::get()->GetConexao())->ImportaPreVenda(CodOper, PreVenda, CodPedido,
                                                                                    Informacao, Alerta);
}

bool TDialogosInvoicingDigEmNf::GravaItensRelacionados(const TColPedidoIRelacionado& Relacionados)
{
    // The relation kind has to match the one in ExcluiItensRelacionados. If only one of them
    // changed, rows saved here would no longer be the ones the deletion asks for.
    return TPedidoIRelacionadoController::get()->FIncluiRelacionados(TPedidoIRelacionadoController::trEntregaFutura,
                                                                     &Relacionados);
}

bool TDialogosInvoicingDigEmNf::ExcluiItensRelacionados(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido, const QString& CodProd,
                                                        const QString& CodGrade, int Sequencia, int IdItem)
{
    // The seven keys together name one item of one order; Sequencia and IdItem tell apart lines
    // that repeat the same product and grade.
    return TPedidoIRelacionadoController::get()->FExcluiRelacionados(TPedidoIRelacionadoController::trEntregaFutura,
                                                                     CodEmpresa, TipoPedido, CodPedido, CodProd,
                                                                     CodGrade, Sequencia, IdItem);
}

bool TDialogosInvoicingDigEmNf::ValidaSaldoRelacionado(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, const QString& CodProd,
                                                       const QString& CodGrade, int Sequencia, int IdItem,
                                                       double Quantidade)
{
    // Takes the same seven keys as the deletion plus the quantity to check, but no relation kind,
    // unlike the other two calls.
    return TPedidoIRelacionadoController::get()->FValidaSaldoEntrega(CodEmpresa, TipoPedido, CodPedido, CodProd,
                                                                     CodGrade, Sequencia, IdItem, Quantidade);
}

std::optional<IDialogosDigEmNf::TTransferenciaImportada> TDialogosInvoicingDigEmNf::ImportaTransferencia()
{
    // The branch comes from the session and not from the caller, so the transfer is looked up for
    // whoever is logged in.
    return TFImportarEstoqueTransito::ImportaTransferencia(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial());
}

std::optional<IDialogosDigEmNf::TOrcamentoEscolhido> TDialogosInvoicingDigEmNf::ImportacaoOrcamento(
    const QString& CodPedido)
{
    // The entry form is the invoice destination (1).
    TFImpOrcam tela(TConexao::get()->GetConexao());
    // The window reports through this record and has no separate confirmation flag: an empty
    // CodOrc afterwards is what tells that no quote was chosen.
    TImportacaoOrcamento r;
    tela.ImportaOrcamento(TImportacaoOrcamentoBO::dNotaFiscal, r, CodPedido);
    if (r.CodOrc.isEmpty())
        return std::nullopt;
    // The result is copied into the interface's own type, which spares the entry form the import's
    // types. The names differ in one place: DataEmissaoNF arrives as ReceberPelaEmissao.
    TOrcamentoEscolhido e;
    e.CodOrc = r.CodOrc;
    e.CodEmpresa = r.CodEmpresa;
    e.ReceberPelaEmissao = r.DataEmissaoNF;
    e.AlterarInfoItens = r.AlterarInfoItens;
    // The values are matched by position, so their order must follow the fields of the interface's
    // item. Swapping two numbers, such as Quantidade and PrecoUnit, would still compile and would
    // bring in wrong items.
    for (const TItemImportacaoOrcamento& i : r.Itens)
        e.Itens.append({i.CodEmpresa, i.CodOrc, i.CodProd, i.CodGrade, i.Quantidade, i.PrecoUnit, i.DescontoVlr,
                        i.ControleSerie, i.Seriais});
    return e;
}

bool TDialogosInvoicingDigEmNf::IndicaDocumentoEntrada(TNfsaidcressarcimentost& Documento)
{
    return TFrmSolicitaNfEntrada::Executar(Documento);
}

bool TDialogosInvoicingDigEmNf::ValidaDocumentoDAV(TVenda& Venda, QString& Motivo)
{
    // Without a header there is no order number or type to check. The answer is false and Motivo
    // stays as the caller left it, so a refusal may come without a reason.
    if (!Venda.vCabecalho)
        return false;
    // The payments are checked when the branch's DAV settings take any
    // payment form.
    bool validaPagamento = false;
    // Missing DAV settings, or settings without the payment-form record, leave the flag false, and
    // the document is then checked without its payments.
    if (Venda.vParametrosDav)
        if (const TFormapgtoavistanodav* f = Venda.vParametrosDav->GetFormapgtoavistanodav())
            for (const QString& forma : {f->GetDinheiro(), f->GetCheque(), f->GetReceber(), f->GetConvenio(),
                                         f->GetTicket(), f->GetCartao(), f->GetDepositos(), f->GetFinanceira(),
                                         f->GetCreditos()})
                validaPagamento = validaPagamento || forma == QLatin1String("S");
    // The document is identified by the header's order number and type within the logged branch;
    // Motivo is passed on for the reason.
    return TExpdicaoComplementoModel(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial())
        .FValidaDocumento(Venda.vCabecalho->GetCodpedido(), Venda.vCabecalho->GetTipopedido(), Motivo,
                          validaPagamento);
}

bool TDialogosInvoicingDigEmNf::SelecaoDocumentoOrigem(const TAberturaDocumentoOrigem& Abertura, TItem* Item,
                                                       TColPedidoidevolucao& Linhas)
{
    return TfrmSelDocumentoOrigem::Executar(Abertura, Item, Linhas);
}

bool TDialogosInvoicingDigEmNf::InformaDadosVeiculo(TPedidoiVeiculo& Veiculo, const QString& CodProd,
                                                    const QString& Descricao, bool Editavel)
{
    return TFrmDadosVeiculo::Executar(Veiculo, CodProd, Descricao, Editavel);
}

void TDialogosInvoicingDigEmNf::PedidosPorVendedor()
{
    TFConPedVend::Executar(TConexao::get()->GetConexao(), sessaoAtual::codigoFilial());
}

bool TDialogosInvoicingDigEmNf::SelecionaCTeRecebido(TCTeRecebido& CTe, const QString& ModoCab,
                                                     const QString& CodPedido)
{
    // The window works on a separate record, so CTe keeps its values when nothing is chosen or an
    // error is raised. A field added to the exchange has to be copied twice: here and in the block
    // after the call.
    TNotaAnuladaCte nota;
    nota.NumeroNf = CTe.Numeronf;
    nota.Serie = CTe.Serie;
    nota.DtEmissao = CTe.Dt_Emissao;
    nota.CodFornec = CTe.Codfornec;
    nota.CodCliente = CTe.Codcliente;
    nota.Nop = CTe.Nop;
    nota.Chave = CTe.Chavenfe;
    nota.TotalNf = CTe.Totalnf;
    // The text flag becomes a number: "1", also with spaces around it, gives 1, and any other text
    // gives 0.
    nota.ContribIcms = CTe.Contribuinteicms.trimmed() == QLatin1String("1") ? 1 : 0;
    nota.TotalIcm = CTe.TotalIcm;
    nota.BaseIcm = CTe.BaseIcm;
    // Two separate answers: escolhido decides whether the record is copied back into CTe,
    // confirmado is what the caller gets. They are not tied to each other here, so a false return
    // doesn't prove that CTe is unchanged.
    bool confirmado = false;
    bool escolhido = false;
    try {
        escolhido = TFrmSelecaoCteRecebido::FSelecionaCte(nota, ModoCab, CodPedido, confirmado);
    } catch (const EMovanta& e) {
        // The entry form puts its own heading in front.
        const QString cabeca = QStringLiteral("Houve um erro ao verificar o CTE utilizado para anulação de frete.\r");
        // The heading is cut only when the message starts with exactly that text, line break
        // included; otherwise the clerk would read it twice. Heading plus "Nota inválida" is
        // raised again as "Nota inválida", and a message without the heading goes on whole.
        // Exceptions of other types pass through this handler untouched.
        const QString texto = e.Message();
        throw Exception(texto.startsWith(cabeca) ? texto.mid(cabeca.size()) : texto);
    }
    if (escolhido) {
        CTe.Numeronf = nota.NumeroNf;
        CTe.Serie = nota.Serie;
        CTe.Dt_Emissao = nota.DtEmissao;
        CTe.Codfornec = nota.CodFornec;
        CTe.Codcliente = nota.CodCliente;
        CTe.Nop = nota.Nop;
        CTe.Chavenfe = nota.Chave;
        CTe.Totalnf = nota.TotalNf;
        // The way back knows only "1" and "0": a flag that came in as "9" was turned into 0 above
        // and returns as "0" if the window leaves it alone.
        CTe.Contribuinteicms = nota.ContribIcms > 0 ? QStringLiteral("1") : QStringLiteral("0");
        CTe.TotalIcm = nota.TotalIcm;
        CTe.BaseIcm = nota.BaseIcm;
    }
    return confirmado;
}

bool TDialogosInvoicingDigEmNf::SelecionaNotaEmitida(const TAberturaNotaEmitida& Abertura,
                                                     TNotaEmitidaEscolhida& Escolha)
{
    return TfrmSelNFEmitida::Executar(Abertura, Escolha);
}

std::shared_ptr<TVenda> TDialogosInvoicingDigEmNf::PesquisaImportacaoDAV(const QString& CodEmpresa,
                                                                        const QString& CodOper)
{
    return TfrmPesqImpDav::SelecionaDAV(TConexao::getInstancia()->GetConexao(), CodEmpresa, CodOper, false);
}

std::shared_ptr<TVenda> TDialogosInvoicingDigEmNf::SelecionaPreVenda(const QString& CodOper, bool PeloOrcamento)
{
    // The entry form is the importing screen (destination 1).
    return TfrmPesqImpDav::SelecionaPreVenda(CodOper, 1, PeloOrcamento);
}

std::optional<int> TDialogosInvoicingDigEmNf::SelecionaItemRepetido(const QString& CodProd,
                                                                   const QList<TItemRepetido>& Itens,
                                                                   const QString& Aviso)
{
    return TfrmProdutosRepetidos::SelecionaItem(CodProd, Itens, Aviso);
}

std::optional<int> TDialogosInvoicingDigEmNf::ProdutosRepetidos(const QString& CodProd, const QList<int>& IdsItem)
{
    // No notice is passed, so the window's default applies; ProdutosRepetidosOrigem is the same
    // selection with the caller's own notice.
    return TfrmProdutosRepetidos::SelecionaItem(CodProd, repetidosPorId(CodProd, IdsItem));
}

std::optional<int> TDialogosInvoicingDigEmNf::ProdutosRepetidosOrigem(const QString& CodProd,
                                                                     const QList<int>& IdsItem, const QString& Aviso)
{
    return TfrmProdutosRepetidos::SelecionaItem(CodProd, repetidosPorId(CodProd, IdsItem), Aviso);
}

std::optional<QPair<QString, QString>> TDialogosInvoicingDigEmNf::PesquisaProdutoItem()
{
    return pesquisaProdutoDigEmNf();
}

QString TDialogosInvoicingDigEmNf::PesquisaProdutoAgrupado()
{
    const auto escolhido = pesquisaProdutoDigEmNf();
    // Only the code is of use to this caller. An empty string stands for no choice, and can't be
    // mistaken for a product because the search never returns an empty code.
    return escolhido ? escolhido->first : QString();
}

std::optional<QString> TDialogosInvoicingDigEmNf::PesquisaReferencia(const QString& CodEmpresa,
                                                                     const QString& Referencia)
{
    // The window object is created first because it also answers whether the reference is
    // repeated. When it isn't, there is nothing to choose between, and nullopt comes back without
    // the selection having been run.
    TFPesqReferencia referencias(QApplication::activeWindow());
    if (!referencias.ReferenciaRepetida(CodEmpresa, Referencia))
        return std::nullopt;
    // The variable starts as the reference and is passed to both calls; RetornaCodigo has to come
    // after Executa, as it fetches the outcome of that selection. The return is a value even when
    // blank, which lets the caller tell it from the nullopt of a reference that isn't repeated.
    QString codigo = Referencia;
    referencias.Executa(CodEmpresa, codigo);
    referencias.RetornaCodigo(codigo);
    return codigo.trimmed();
}

// The incoming invoices of the logged branch from the customer's supplier;
// the internal number of the one chosen.
QString TDialogosInvoicingDigEmNf::SelecionaNotaEntrada(const QString& CodFornec)
{
    // Starts empty and is handed to the search to be filled, so it is still empty when the search
    // writes nothing to it.
    QString escolhida;
    auto* pesquisa = new TFDlgPesq(QApplication::activeWindow());
    // The key joins the logged branch and the supplier and goes with the query text from the same
    // namespace, so a change to the query's conditions has to be matched in Chave.
    pesquisa->Pesquisa(TConexao::get()->GetConexao(), QStringLiteral("Selecione a entrada a ser devolvida"), escolhida,
                       notaEntradaDevolvida::Chave(sessaoAtual::codigoFilial(), CodFornec), QString(),
                       QStringLiteral("NUMERONF"), notaEntradaDevolvida::TextoConsulta());
    return escolhida;
}
