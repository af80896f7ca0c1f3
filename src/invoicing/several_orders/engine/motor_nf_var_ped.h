#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/issuing/printing/impressao_notas_formulario.h"
#include "invoicing/several_orders/engine/carga_nf_var_ped.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class IDialogosNfVarPed;
class IVisaoNfVarPed;
class TCdoperc;
class TCliente;
class TColPedidoc;
class TColVendaNF;
class TComplnf;
class TComplnfe;
class TColPedidoi;
class TNfsaidc;
class TFormaPagamentoMovanta;
class TItem;
class TMunicipionfse;
class TPedidoc;
class TPedidoi;
class TSQLConnection;
class TTranspnf;
struct TTributacaoParceiro;
class TVendaNF;
struct TDadosFaturamentoNfVarPed;
// topics: selection, header, checks, closing
class TCabecalhoNfVarPed;
class TTextosNfVarPed;
class TEncerramentoNfVarPed;
class TChecagensNfVarPed;
class TSelecaoNfVarPed;

// One row of the order grid: an order the search found, its totals and
// its mark.
struct TLinhaPedidoNfVarPed {
    int Selecionado = 0;
    QString Tipopedido;
    QString Codpedido;
    QDate Datapedido;
    QString CodTipoOperacao;
    double Totalpedido = 0;
    double Totaldesconto = 0;
    QString Codempresa;
    double Valoracrescimo = 0;
    QString TPPED;
    int Tipodocumentopedido = 0;
    double Totalsemdesconto = 0;
    QString Conferido;
    // 0 none, 1 wholly returned or exchanged, 2 partly.
    int TipoDevolucao = 0;
    QString MsgDevolucao;
};

// One row of the tax-message grid: the message code (3 digits), the item
// references that use it ("r1, r2 e r3") and the message text.
struct TMensagemTribNfVarPed {
    QString Codigo;
    QString Referencias;
    QString Mensagem;
};

// One product of the marked orders in the item viewer: what the invoice
// will print (reference and description, which the clerk may change) and
// the register's own texts, the summed quantity and the serial control.
struct TItemVisualizadoNfVarPed {
    QString Codigo;
    QString Referencia;
    QString Descricao;
    QString Descricao2;
    QString Descricao3;
    QString ReferenciaCadastro;
    QString DescricaoCadastro;
    double Quantidade = 0;
    QString ControleSerie;
};

// What this installation sets for the screen.
struct TOpcoesNfVarPed {
    // Every refill of the observation also appends its lines to the
    // additional data (the installation's CopiaObservacaoDadosAdic).
    bool CopiaObservacaoParaDadosAdicionais = false;
    // Settled receivables of an order do not keep it from the invoice.
    bool IgnoraRecebimentosBaixados = false;
    // The outgoing substitution tax comes from the customer's state.
    bool STPorEstado = false;
};

// The walk-in customer's data typed on the screen, for an invoice to the
// walk-in customer code.
struct TClienteAvulsoNfVarPed {
    QString Nome;
    QString Endereco;
    QString Bairro;
    QString CodCidade;
    QString Estado;
    QString Fone;
    QString Cep;
    QString CgcCpf;
    QString InscEst;
    QString PessoaFJ;
    QString Numero;
    QString Complemento;
};

// The engine of the several-orders invoice screen: its state and what it
// decides, reads and writes, without a widget. The screen holds the
// widgets, calls these operations from its handlers and shows what the
// engine sets through the view. Messages go through TMessageUtil.
class TMotorNfVarPed {
public:
    explicit TMotorNfVarPed(IVisaoNfVarPed& Visao);
    ~TMotorNfVarPed();
    TMotorNfVarPed(const TMotorNfVarPed&) = delete;
    TMotorNfVarPed& operator=(const TMotorNfVarPed&) = delete;

    // What the screen settles when it is created: whether the branch
    // issues NF-e and NFS-e, the partner mode and the release of the
    // user's selection and of every older one.
    void FormCreate();
    // True, after telling the clerk to set it, when the branch has no tax
    // regime.
    bool FRegimeTributarioNaoInformado();
    // The branch's regime and its NF-e regime code disagree (checked only
    // with an NF-e environment of 1 or 2).
    bool FRegimeTributarioInconsistente();
    void PValidaRegimeTributario();
    // Shown: the NF-e left in contingency are transmitted (listed, or
    // directly, as the branch's state says).
    void FormShowNFe(IDialogosNfVarPed& Dialogos);
    // Activated: the certificate's validity warning, the pending-NF-e
    // button, and once per opening the authority's certificate chain
    // (whose failures are only recorded).
    void FormActivateNFe(IDialogosNfVarPed& Dialogos);
    void btnStatusNfeClick(IDialogosNfVarPed& Dialogos);
    // The user's selection goes with the screen.
    void FormClose();
    // Back to the empty state: no rows, no totals, the search controls
    // enabled, the user's selection released.
    void PCamposLimpa();

    // "&Cancelar": the empty state, payment and ISS deduction off.
    void BtCancelarClick();
    // What Escape does outside the order grid: a typed operation clears
    // the screen; a screen still in its initial state closes; anything
    // else cancels. In the grid it closes the selection.
    enum class TResultadoEsc { Nada, Fechar };
    TResultadoEsc TeclaEsc(bool NaGrade);
    // The buttons of the user's access level: consult-only ("1") can
    // neither close a selection nor bill nor reprint.
    void PAjustaBotoesNivelAcesso(const QString& Nivel);

    // --- the screen's windows ---------------------------------------------------
    // The windows the closing and "&Não Faturados" open, set by the screen
    // (none: "Rotina não implementada!" when one is needed).
    void DefinirDialogos(IDialogosNfVarPed* Dialogos) { Dialogos_ = Dialogos; }

    // Before an electronic billing the serial numbers of the items of the
    // orders made here ("VL") go into their free descriptions: after the
    // text already there, else after the product's description.
    void PGravaNumeroSerieItens();
    void PGravaPrdNCad(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                       const QString& CodProd, int IdItem, const QString& Texto);
    // The three print lines of a free description: 50-character slices of
    // the trimmed text, each trimmed (empty when the text ran out).
    static QStringList FLinhasDescricao(const QString& Texto);

    // --- services of the other steps ------------------------------------
    // The product's municipal activity code and service-list item, or
    // "SERVICO" when service invoices go on paper.
    QString FCodigoServico(const QString& CodProd, const QString& CodCidade);
    double FPrecoMaxVenda(const QString& CodProd);
    // The first billing region (0 to 3) that lists the state (the
    // alternative one when it is empty); 0 when none does.
    int FRegiaoEstado(const QString& Estado, const QString& EstadoAlternativo);
    int FRegiaoCliente(const TCliente& Cliente);
    // The outgoing substitution-tax numbers of a product for a customer.
    struct TDadosSTSaida {
        double PercBase = 0;
        double PercIcms = 0;
        double PercIVA = 0;
        double PercBaseRedST = 0;
        double PrecoMaxVenda = 0;
    };
    TDadosSTSaida PDadosSubstTribSaida(const QString& CodProd, const QString& CodCliente);
    // Set 0 is the base set, 1 to 4 the sets R1 to R4.
    TDadosSTSaida PLeConjuntoST(const QString& CodProd, int Conjunto);
    double FPercReducaoBaseST(const QString& CodProd, int Conjunto);
    TDadosSTSaida PDadosSTEstado(const QString& CodProd, const QString& UF);
    // The service city of a city code (its state and code); nullptr for an
    // empty or unknown code.
    std::unique_ptr<TMunicipionfse> FMunicipioServico(const QString& CodCidade);

    // --- the operation and the coupons ----------------------------------
    bool FOperacaoGeraReceber();
    // The operation invoices goods sold on coupons (CFOP 5929 or 6929).
    bool FOperacaoNFCupom();
    // "5929" for a customer in the branch's state (delivery state first),
    // else "6929".
    void PRetornaCFOPCupom(QString& CFOP);
    // A customer other than a final consumer needs the coupon CFOP in the
    // operation; otherwise the order (or the CFOP) is listed as refused.
    bool FValidaCFOPOperacaoCupom(const QString& Pedido);

    // --- printing on pre-printed forms -------------------------------------
    // The invoices of the last billing (or of a reprint) and their series,
    // in print order.
    QStringList NotasImpressao;
    QStringList SeriesImpressao;
    // The series of the billing's service invoices (empty for a reprint)
    // and whether the billing made one. When the branch's NF-e runs in
    // production, or the services of a branch without NFS-e go on the
    // continuous form that the layout prints them on, only the service
    // invoices of the billing are printed.
    QString SerieServicoImpressao;
    bool GerouServicoImpressao = false;
    // Prints them: "S" in USAIMPRESSAONFNOVA hands both lists to the invoice
    // print module; otherwise the screen's own layout walk prints them
    // (TImpressaoFormularioNfVarPed). "C" in the destination asked stops the
    // printing only. Reads only.
    void PImprimeNota(IDialogosNfVarPed& Dialogos);
    bool FSomenteServicosImpressao();
    // "&Reimpressão": an invoice issued earlier printed again; writes
    // nothing and leaves the series "U" and the screen cleared.
    void BtReimpressaoClick(IDialogosNfVarPed& Dialogos);
    // The order (type, code) of the invoice last reprinted.
    QStringList PedidoReimpressao;

    // --- the billing run ---------------------------------------------------
    // "&Faturar": the dashes of the additional data made plain, then the run.
    void BtFaturaClick(IDialogosNfVarPed& Dialogos);
    // The whole run: the checks, the billing transaction (paper invoices or
    // the merged order) and what follows its commit. Any failure is shown;
    // nothing of a failed run is kept.
    void PExecutaFaturamento(IDialogosNfVarPed& Dialogos);
    // How a failed run is told: an item of the signed NF-e named by its
    // code, a signing without root node sent to the certificate binding,
    // anything else with its reason.
    void PTrataFalhaFaturamento(const QString& Mensagem, IDialogosNfVarPed& Dialogos);
    // The checks before a billing; false after the refusal's message.
    bool FValidaFaturamento(IDialogosNfVarPed& Dialogos);
    // The checks of a paper run, the billing transaction and, after its
    // commit, the screen back to its empty state.
    void PValidaEFaturaSelecao(IDialogosNfVarPed& Dialogos);
    // The billing transaction and what follows its commit; reports through
    // messages. True when it committed.
    bool PFaturaSelecao(IDialogosNfVarPed& Dialogos);
    // Raises when the branch's data an invoice needs are blank.
    void PValidaDadosFilial();
    // No marked order has a service item.
    bool FSemItensServico();
    // What the screen holds for the billing, read from its fields.
    TDadosFaturamentoNfVarPed FDadosFaturamento();
    // The invoices (number, series) the last billing wrote.
    QStringList NotasGeradas;
    QStringList SeriesGeradas;
    // The code of the merged order of the last billing without invoice.
    QString CodPedidoAgrupado;
    bool FaturamentoEmAndamento() const { return Faturando_; }

    // --- the invoice documents of an electronic billing --------------------
    // The closed selection gathered into at most one goods document and one
    // service document per service key, with their taxes and totals; false
    // when the tax lists refuse (outside the partner mode).
    bool FMontaNotasAgrupadas();
    // One order item added into a line of the document.
    void PAcumulaItemNota(TItem& Item, const TPedidoi& Pedidoi, bool PreVendaDAV, bool ContemCupom,
                          TVendaNF& VendaNF);
    // The recipient of the screen's customer (its address for electronic
    // documents when it has one); nullptr when the customer is unknown.
    std::shared_ptr<TComplnf> FRetornaComplementoNF();
    bool FContemCupomFiscal(const TColPedidoc& Pedidos) const;
    std::shared_ptr<TColVendaNF> Documentos;
    bool ValorServicoDesconsiderado = false;
    bool NotaProdutoPresente = false;
    int ContadorItensNotas = 0;
    // Every document goes out as an NF-e or an NFS-e (none on paper).
    bool FDocumentosEletronicos() const;
    // The electronic run: the documents numbered, written through the
    // invoice issuer and committed together, then sent one by one; a
    // document the authority refuses undoes them all, and an SVC
    // substitution undoes them and bills them again under new numbers.
    void PFaturaEletronica(IDialogosNfVarPed& Dialogos);
    // The checks of a run that issues documents, before any other: retained
    // FCP without rate, NCM, benefit codes and the G2KA folder; false when
    // the run stops (the list shown, or the folder warned).
    bool FChecagensEmissao();
    // Products with retained FCP on their last purchase and no FCP rate for
    // the branch's state, each once, added to the inconsistency list; the
    // list as text, one "code - description" line each.
    QString FVerificaFCPRetido();
    // A branch with the G2KA integration on in an NFS-e environment has its
    // folder, with "Remessa" in it (created when missing); false warned.
    bool FValidaDiretorioG2KA();
    // The stock reservations of the selection's pre-sales given back, on a
    // branch that works with pre-sales.
    void PLiberaReservasDAV();
    // "Deseja gerar integração bancária?", asked once per run.
    void PPerguntaIntegracaoBancaria();
    // 0 not asked, 1 yes, 2 no.
    int IntegracaoBancaria() const { return IntegracaoBancaria_; }
    // After an electronic run: the duplicatas and bank slips of the goods
    // invoice on the screen; a duplicata that cannot be printed is told and
    // no slip follows.
    void PImprimeBoletos(IDialogosNfVarPed& Dialogos);
    // After a paper run: the same for the invoice printed; a failure of
    // the duplicatas is raised.
    void PImprimeDuplicatasBoletosPapel(IDialogosNfVarPed& Dialogos);
    // The duplicatas of the receivables of NumDocOrig, after the print
    // destination "DUPLINF": one per receivable, or one for the whole
    // invoice when the sale settings ask for it.
    void PEmiteDuplicata(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig);
    // The order's digital-wallet payments deleted (nothing with a key
    // blank); a failure raised with "Ocorreu uma falha ao recriar o
    // pagamento digital.".
    void PExcluiPagamentoDigital(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The issued NFS-e of the document offered by e-mail to the customer.
    void PEnviaNFSeEmail(const TVendaNF& Documento);
    // The run itself, once the checks passed; raises what failed, after
    // undoing every document the failure left billed.
    void PFaturaDocumentos(IDialogosNfVarPed& Dialogos);
    // Each document's number and series; the goods one shown on the screen.
    void PGeraNumeroNotas(IDialogosNfVarPed& Dialogos);
    // The invoice data of the payment composite and its cash movement.
    void PDadosFormaPagamentoNota();
    void PPreparaMovimentoCaixa();
    // What the screen adds to a document before it is written.
    void PCompletaDocumento(TVendaNF& Documento);
    // Empties the NF-e complement of a document billed again.
    static void PLimpaComplementoNFe(TComplnfe& Complemento);

    // --- partner service orders -------------------------------------------
    // "&OS Porto Seguro": imports one partner service order and closes the
    // selection of its new order.
    void btOSPortoSeguroClick(IDialogosNfVarPed& Dialogos);
    bool FImportaOSParceiro(IDialogosNfVarPed& Dialogos);
    // The code of an earlier unbilled import of the DAV (type "55"); empty
    // when there is none or the first one found was billed.
    QString FPedidoDAVNaoFaturado(const QString& DAV);
    void PExcluiPedidoDAVDuplicado(const QString& CodPedido);
    void PSelecionaPedidosImportados();
    // The imported orders left unbilled go, in one transaction.
    void PExcluiPedidosImportados();
    const QStringList& PedidosImportados() const { return PedidosImportados_; }
    bool ImportacaoRealizada() const { return ImportacaoRealizada_; }

    TOpcoesNfVarPed Opcoes;

    const std::vector<TLinhaPedidoNfVarPed>& Pedidos() const { return pedidos_; }
    int QtdeSelecionados() const { return QtdeSelecionados_; }
    double TotalSelecionados() const { return TotalSelecionados_; }
    double LiquidoSelecionados() const { return LiquidoSelecionados_; }
    bool ModoParceiro() const { return ModoParceiro_; }
    bool UsaNFe() const { return UsaNFe_; }
    const TColPedidoc* PedidosCarregados() const { return PedidosCarregados_.get(); }
    IVisaoNfVarPed& Visao() { return v_; }

    // topics: selection, header, checks, closing
    // Each topic owns its part of the screen's state and reaches the others
    // through the engine.
    TCabecalhoNfVarPed& Cabecalho() { return *cabecalho_; }
    TTextosNfVarPed& Textos() { return *textos_; }
    TEncerramentoNfVarPed& Encerramento() { return *encerramento_; }
    const TEncerramentoNfVarPed& Encerramento() const { return *encerramento_; }
    TChecagensNfVarPed& Checagens() { return *checagens_; }
    TSelecaoNfVarPed& Selecao() { return *selecao_; }
    double DescontosSelecionados() const { return DescontosSelecionados_; }
    bool UsaNFSe() const { return UsaNFSe_; }
    // The number a field of the screen holds; 0 when it holds none.
    double valorCampo(const QString& Controle) const;

private:
    IVisaoNfVarPed& v_;
    IDialogosNfVarPed* Dialogos_ = nullptr;
    std::vector<TLinhaPedidoNfVarPed> pedidos_;
    bool ModoParceiro_ = false;
    bool UsaNFe_ = false;
    bool UsaNFSe_ = false;
    bool CadeiaCertificadoAtualizada_ = false;
    bool Buscando_ = false;
    int QtdeSelecionados_ = 0;
    double TotalSelecionados_ = 0;
    double LiquidoSelecionados_ = 0;
    double DescontosSelecionados_ = 0;
    int PedidosEncontrados_ = 0;
    std::unique_ptr<TColPedidoc> PedidosCarregados_;
    QString DAVsImportados_;
    QStringList PedidosImportados_;
    QString ClienteImportado_;
    bool ImportacaoRealizada_ = false;
    bool Faturando_ = false;
    int IntegracaoBancaria_ = 0;
    // A run with a document on paper beside electronic ones gives the
    // pre-sales' reservations back inside its billing.
    bool LiberaReservasNoFaturamento_ = false;
    bool GuardaFaturamento_ = false;
    // topics: selection, header, checks, closing
    std::unique_ptr<TCabecalhoNfVarPed> cabecalho_;
    std::unique_ptr<TTextosNfVarPed> textos_;
    std::unique_ptr<TEncerramentoNfVarPed> encerramento_;
    std::unique_ptr<TChecagensNfVarPed> checagens_;
    // The item tax pre-check builds its documents as the electronic run does.
    friend class TChecagensNfVarPed;
    std::unique_ptr<TSelecaoNfVarPed> selecao_;
    // The selection fills and marks the order rows, loads the orders and
    // keeps the running totals that every topic reads here.
    friend class TSelecaoNfVarPed;
    std::shared_ptr<TVendaNF> novoDocumentoNfVarPed(uint8_t Tipo, const TPedidoi& Origem, bool ContemCupom);
    // One electronic run; true when an SVC substitution asks for another.
    bool faturaDocumentos(IDialogosNfVarPed& Dialogos);
    // Duplicatas and slips of the receivables of NumDocOrig, the slips
    // looked up by Padrao.
    void imprimeDuplicatasBoletos(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig, const QString& Padrao,
                                  bool MostraFalhaDuplicata);
};
