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

// topics: grouping, billing, money, transmission, printing
class TAberturaNFeNfVarPed;
class TAgrupamentoNfVarPed;
class TEmissaoEletronicaNfVarPed;
class TExecucaoNfVarPed;
class TFinanceiroNfVarPed;
class TImpressaoNfVarPed;
class TSeriesItensNfVarPed;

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
    // The default additional data: the branch's, else the billing
    // settings'; Texto stays as it was when neither has one.
    void PRetornaDadosAdicPadrao(QString& Texto);
    // The default observation: the branch's, else the billing settings',
    // else empty.
    QString PRetornaObservacaoPadrao();
    // The user's selection goes with the screen.
    void FormClose();
    // Back to the empty state: no rows, no totals, the search controls
    // enabled, the user's selection released.
    void PCamposLimpa();
    // "Configurar" of the memos' menu: the default texts are set in their
    // dialog and the memos take them again.
    void Configurar1Click(IDialogosNfVarPed& Dialogos);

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

    // A blank start is 01/01/1950, a blank end 01/01/2999; otherwise the
    // period is checked from the edit that was left.
    bool FValidaDataInicial();
    bool FValidaDataFinal();
    // The search of the customer's billable orders of the period into the
    // grid; whether orders were listed.
    bool PLocalizaPedidos();
    // Totalpedido of an order's row.
    double FTotalPedidoGrade(const TPedidoc& Pedido, double TotalSemDesconto) const;
    // Whether a coupon order (type "56") was wholly returned in return
    // orders, with the reason in Mensagem; Rotulo is its grid label.
    bool FCupomDevolvido(const QString& TipoPedido, const QString& CodPedido, QString& Mensagem,
                         const QString& Rotulo) const;
    // The grid's type label of an order.
    static QString RotuloTipoPedido(const TPedidoc& Pedido);

    // --- net item values of exchanges ----------------------------------------
    // In use when exchanged quantities are deducted and the branch takes
    // the exchanged items at their net value (setting present and on).
    bool FUsaValorLiquidoTrocas() const;
    // The order's total as billing counts it: pre-sales without a DAV by the
    // till's truncation, the others by their own; its surcharge added.
    double FRetornaTotalPedido(const TPedidoc& Pedidoc) const;
    // Moves the order's discount and surcharge into its items' unit prices
    // (their apportioned totals), keeping its total: the last item takes the
    // cents left over. Only when the setting is on and the order has items.
    void PAplicaValorLiquidoItens(TPedidoc& Pedidoc);
    // A NFC-e order's items take the unit price and surcharge of the
    // invoice's lines where the order's price is higher or the line has a
    // surcharge; Nfsaidc receives the order's invoice (none without one).
    void PAjustaPrecosNFCe(TPedidoc& Pedidoc, std::shared_ptr<TNfsaidc>& Nfsaidc);
    // Some product occurs more than once among the items.
    static bool FPossuiProdutoRepetido(const TColPedidoi& Itens);

    // Running totals of the marked rows; whether a row is marked.
    bool FTotalizaSelecionados();
    // A double click (or Enter, Space) on the row: unmarks a marked row,
    // marks an unmarked one.
    void grdPedidosDblClick(int Linha);
    // Marks or unmarks every row not wholly returned.
    void PMarcaTodosPedidos(bool Marcar);
    // "Marcar Todos" checked when every row not wholly returned is marked.
    void PAtualizaMarcarTodos();
    void PMarcaPedido(int Linha, bool Marcar);

    // "&Encerrar Seleção": checks the marked orders (refused ones are
    // unmarked and listed), loads and locks the rest for the user; a
    // closing that does not end releases the user's selection.
    void BtEncerraSelecaoClick();
    // A quantity that is not a whole number of times the product's
    // multiple, the quotient written with 15 significant digits as the
    // check always did (12 of 5 is refused, 0.3 of 0.1 passes).
    static bool QuantidadeForaDoMultiplo(double Quantidade, double Multiplo);
    // The checks of every marked order; a refused order is unmarked with
    // its reason in the inconsistency list. False, after its warning, when
    // no operation is chosen.
    bool PValidaPedidosSelecionados();
    // Loads the marked orders and takes them for the user; false, with
    // the orders another user holds named, when some are taken.
    bool FCarregaPedidosSelecionados();
    void PHabilitaDescontos(bool Habilitar);

    // --- the items' CFOPs at closing and the screen's windows ----------------
    // The windows the closing and "&Não Faturados" open, set by the screen
    // (none: "Rotina não implementada!" when one is needed).
    void DefinirDialogos(IDialogosNfVarPed* Dialogos) { Dialogos_ = Dialogos; }
    // Before the orders are loaded: the clerk confirms the pre-sales' items
    // in their window, or the items without a CFOP get the operation's.
    void PCFOPItensSelecao();
    // The confirmation window once per marked pre-sale ("55"), in grid order.
    void PConfirmaItensPreVenda();
    // Every marked order's items without a CFOP (every item of a pre-sale)
    // take the operation's first CFOP that their tax code allows.
    void PDefineCFOPItens();
    void PDefineCFOPItensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FCFOPPermitidoCST(const QString& CodTribut, const QString& CFOP);
    // "&Não Faturados" (F10): the customer's orders of the period still to
    // be billed, read-only.
    void btNaoFaturadosClick();

    // --- carrier, exit date and time, discounts, CNAE --------------------
    // Each check passes a disabled or empty field; a refusal clears the
    // field and focuses it.
    bool CodTransptExit2();
    bool FValidaDataSaida();
    bool FValidaHoraSaida();
    bool FValidaCNAE();
    // The discount percentage and value follow each other while the one
    // typed has the focus; without a selected total both are 0.
    void DescontoPercChange();
    void DescontoVlrChange();
    // A discount of the whole selection or more is refused: both fields 0,
    // the focus back on Campo.
    void DescontoKeyUp(const QString& Campo);
    // The transport data of the invoice, made by the carrier check.
    std::shared_ptr<TTranspnf> Transporte;
    // "Dados para Transporte": the record takes the typed carrier, the
    // selection's goods weight (when no weight is set) and volumes, and the
    // window edits it; the carrier field follows the record.
    void btDadosTranspClick(IDialogosNfVarPed& Dialogos);
    // The transport of an invoice of these goods lines: the screen's record
    // with its carrier; with a carrier and weights worked out per line
    // (PARAFAT PesoPorNota 0), the lines' weight and, when none was
    // informed, their volumes (whole multiples with VOLUMEMULTIPLO "S").
    TTranspnf PPreencheTransporte(const std::vector<TItemCargaNfVarPed>& Itens);
    // The weight of a line: a kit's is its components'; a unit other than
    // the product's is converted by that unit's factor.
    double FPesoItem(const QString& CodProd, const QString& Unidade, double Quantidade);
    bool FProdutoKit(const QString& CodProd);
    double FPesoKit(const QString& CodKit, const QString& Unidade, double Quantidade);
    // The goods items of the loaded orders.
    std::vector<TItemCargaNfVarPed> FItensCargaSelecao();

    // --- questions about the orders, products and registers ------------
    // The order of the grid row has no settled receivable that keeps it
    // from an operation generating receivables.
    bool FSemRecebimentosBaixados(int Linha);
    // The invoice (DOCURECFATURA) of an origin document; empty when none.
    QString FFaturaPedido(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // A walk-in product ("P…", "S…") occurs more than once in the marked
    // orders; with a grid row, only a product of that row's order counts.
    bool fVerificaProdutoAvulso(int Linha = -1);
    // The order has walk-in items an electronic invoice cannot carry
    // (services alone pass while services go on paper).
    bool FPedidoItemAvulsoNFe(const TPedidoc& Pedido);
    // The receivables of the order were gathered into an invoice or group.
    bool FPedidoDocumentosAgrupados(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                    const QString& CodPedido);
    // The fiscal-printer coupon behind the order of a grid row exists and is
    // the screen's customer's; otherwise the order is listed as refused.
    bool FValidaCupomECF(int Linha);
    // Under the partner import, once a partner order was imported, an
    // order without a cancelled invoice skips most of the closing's checks.
    bool FIgnorarValidacaoPedido(int Linha);
    // The order was billed on an invoice that is now cancelled.
    bool FPedidoNFCancelada(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The order is sold on a financing other than the one remembered from
    // the marked orders; the first financing met is remembered, and meeting
    // the remembered one again forgets it.
    bool FFinanciamentoDiferente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The exchange credit an order used as payment.
    double FValorTrocaPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    // False, with the reason, for an order paid with an exchange credit under
    // an operation generating receivables.
    bool FValidaTrocaPedido(int Linha, QString& Mensagem);
    // A service, a blank code or a product with an NCM.
    bool FProdutoTemNCM(const QString& CodProd);
    // Every item of the marked orders has a valid NCM; the others listed.
    bool FNCMItensValido();
    // The registers allow the branch's electronic documents; otherwise the
    // clerk is told why.
    bool FValidaCadastrosDocumentoEletronico();
    bool FAmbienteProducao();
    bool FEstadoTemAliquota(const QString& Estado);
    bool FProdutoTipoServico(const QString& CodProd);
    // The item was refused (its quantity 0 and some quantity refused).
    bool FItemRecusado(const TPedidoi& Item);
    // Under an operation with IPI, an item of the order carries IPI (its
    // own rate, else its product's rate or value).
    bool FPedidoTemIPI(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                       const QString& TipoPedido);
    // The order, or another marked one, has an item without ISS rate;
    // without any, false only for a branch of MG issuing services apart.
    bool FNFeTemItemICMS(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente,
                         const QString& TipoPedido);
    // The clerk declined to invoice services of the order without ISS rate.
    bool FRecusaServicosSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- services of the other steps ------------------------------------
    // The invoice's customer record: the register row of the customer
    // typed, with the walk-in data when it is the walk-in customer.
    void PMontaClienteNota();
    std::shared_ptr<TCliente> ClienteNota;
    TClienteAvulsoNfVarPed ClienteAvulso;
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

    // --- tax codes of the items -----------------------------------------
    // One list of problems: up to 11 entries, one per key when a key is
    // given.
    struct TListaProblemas {
        QStringList Entradas;
        QStringList Chaves;
        bool Adiciona(const QString& Entrada, const QString& Chave);
    };
    struct TListasTributarias {
        TListaProblemas CfopCsosn;
        TListaProblemas CsosnSemST;
        TListaProblemas CfopCst;
        TListaProblemas STSemCodigo;
        TListaProblemas IPI;
        TListaProblemas Retencao;
        TListaProblemas ServicoSemISS;
        TListaProblemas ServicoSemTipo;
        // An NF-e of services only where it needs an item under ICMS.
        bool NFeSemItemICMS = false;
        bool Vazias() const;
    };
    TListasTributarias ListasTrib;
    void PLimpaListasTributarias();
    // Files the item's tax-code problems in the lists; true while every
    // list is empty and the NF-e keeps an item under ICMS.
    bool FValidaImpostosItem(TItem& Item, const TPedidoi& PedidoI, TVendaNF& Venda);
    // False when the CSOSN forbids substitution tax and the product has it
    // for the screen's customer (NF-e printed, Simples Nacional only).
    bool FCSOSNPermiteST(const QString& CodProd, const QString& CSOSN);
    bool FCSOSNPermiteSTPedido(const QString& CodEmpresa, const QString& TipoPedido, bool MostrarEmLista,
                               const QString& CodPedido);
    // Reports the lists as refusals of Codigo (grouped with their entries,
    // or each in one sentence), asks about services without ISS rate when
    // nothing else blocks, and empties the lists; whether billing may go on.
    bool FExibeInconsistenciasTributarias(bool Agrupado, const QString& Codigo);
    // The tax checks of the order of a grid row at the closing: services
    // without ISS rate, codes without ST on products with ST, an NF-e without
    // an item under ICMS, IPI, ST typed by hand.
    bool FValidaTributacaoPedido(int Linha);
    bool FValidaSTPorCST(int Linha);
    // The operation takes ST typed by hand and the order is of type 51.
    bool FPedidoSTManual(const QString& TipoPedido);
    // A coupon order's items all allow, by their tax codes, the CFOP of the
    // invoice of coupons; otherwise the first that does not is listed.
    bool FValidaCFOPCupom(int Linha);
    // The order, or a marked one, has an item not cancelled without ISS rate.
    bool FPedidosItemSemISS(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- the observation and additional-data texts ----------------------
    // The marked orders as a line of the observation, after the default
    // observation; only while "CkPedObs" is checked.
    void PPedidosObs();
    void CkPedObsClick();
    // The line of the products of the marked orders whose PIS/COFINS is
    // withheld, added to the additional data.
    void PListaProdutosRetencaoPisCofins();
    // Registers the message code for the item reference in the grid.
    void PAdicionaMensagemTrib(const QString& Referencia, const QString& Codigo);
    // Whether the message is valid on the movement date; its text in
    // Descricao.
    bool FMensagemVigente(const QString& Codigo, QString* Descricao = nullptr);
    void PLimpaMensagensTrib() { MensagensTrib_.clear(); }
    // The tax messages of the grid as they enter the additional data,
    // each after a blank; empty when none.
    void PMensagensTributarias(QString& Texto) const;
    // The heading of the documents a document gathers.
    static void PTituloDocumentosOrigem(const TVendaNF& Documento, QString& Texto);
    // The final additional data of one document of the billing (all of
    // them in Documentos); sets the observation of its order header.
    QString FMontaDadosAdicionais(TVendaNF& Documento, const TColVendaNF& Documentos);
    // The observation rebuilt with the substitution tax paid in advance on
    // the cost of the marked orders' goods (PARATLM CalcSubstCusto "S" on
    // the current cost, "T" on the last purchase; anything else leaves the
    // memo untouched).
    void PObservacaoSTCusto();
    void PSTCustoPreco(double& Base, double& Debito, double& Credito);
    void PSTCustoUltimaEntrada(double& Base, double& Debito, double& Credito);
    // The plates and mileages of the service orders behind the selection.
    QString FMontaPlacaKm();
    // The withheld-tax sentence of a document; empty without one.
    QString FMontaTextoRetencoes(const TVendaNF& Documento) const;

    // --- the item viewer ---------------------------------------------------
    // One row per product of the marked orders, in the orders' and items'
    // order, with its quantity summed over them.
    void PMontaGradeItens();
    std::vector<TItemVisualizadoNfVarPed>& ItensVisualizados() { return ItensVisualizados_; }
    // "&Visualizar Itens": false, after its warning, when stock is kept by
    // grade; otherwise the header controls are disabled and the rows filled.
    bool BtVisualizarItensClick();
    // "&Voltar": the header controls back, the closed selection's fields
    // kept disabled.
    void BtVoltarClick();
    // The row picked in the viewer (0 based; -1 none): its product and
    // quantity for the serial reservation; whether its texts may be edited.
    bool GridAlteraDescProdSelectCell(int Linha);
    QString ProdutoSelecionado;
    double QuantidadeSelecionada = 0;

    // --- the billing run ---------------------------------------------------
    // The second pass right before the billing transaction: the operation,
    // the periods, the marked orders' receivables and services, the rules
    // of an issued invoice, the exit date and time and the registers.
    bool FValidaDadosFaturamento(IDialogosNfVarPed& Dialogos);
    // The rules of a loaded order on an issued invoice: no loose items on
    // an electronic one and, except for pre-sales and service orders, the
    // NF-e withholding, no IPI, an item under ICMS and the CSOSN's ST.
    bool FValidaPedidoEmissao(const TPedidoc& Pedido);
    // The branch works on presumed profit on a cash basis.
    bool FLucroPresumidoCaixa();
    // Under that regime the payment of an issued invoice must go to
    // receivables as the regime says; false after its message.
    bool FValidaPagamentoRegime(const TCdoperc* Operacao);
    // With the customer's fingerprint release on (PARATLM), the release
    // of the customer; false when it was refused.
    bool FLiberacaoBiometricaCliente(IDialogosNfVarPed& Dialogos);
    // Without "Emitir NF" the invoice entry window may not be open: the
    // clerk is told, the box ticked again and the window brought forward.
    bool FJanelaEmissaoFechada(IDialogosNfVarPed& Dialogos);
    // A fuel-station branch bills no stock-moving operation; false after
    // its message, the operation cleared.
    bool FValidaOperacaoPosto(const TCdoperc& Operacao);
    // The steps both passes share; each false after its message.
    bool FValidaOperacaoInformada();
    // An NF-e whose operation puts the freight in the ICMS base may not take
    // the destination state's rate for it: the operation is cleared.
    bool FValidaFreteICMS(const TCdoperc* Operacao);
    // Orders were listed and some are marked.
    bool FValidaPedidosMarcados();
    // A selection of coupons only needs the coupon invoice's CFOP in the
    // operation.
    bool FValidaCFOPCupons(const TCdoperc* Operacao);
    // The exit date and time, the registers of the electronic documents and
    // no other expenses on services alone.
    bool FValidaSaidaECadastros();
    // --- fiscal checks of the marked orders' items --------------------------
    // Each false refuses after its message.
    // The branch's NF-e regime code is the simple regime's ("1").
    bool FSimplesNacional();
    bool FProdutoServico(const QString& CodProd);
    // A MEI of the simple regime may not have ISS withheld (true refuses);
    // the twin raises a failure under its own heading.
    bool FRetencaoISSMEI();
    bool FValidaRetencaoISSMEI();
    // An NF-e cannot carry withheld PIS/COFINS, nor ISS outside "DF".
    bool FValidaRetencaoNFe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The NF-e items have what the document needs: services a service type
    // (unless services go on paper), goods a tax code.
    bool FValidaItensNFe(bool ServicosEmPapel);
    // Every service has an NFS-e activity code.
    bool FValidaAtividadeNFSe();
    // The items' CFOPs are registered for their tax codes (a simple-regime
    // branch passes).
    bool FValidaCFOPCSTPedidos();
    bool FValidaCFOPCSTPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // True when the tax code has no CFOP registered or has this one.
    bool FCFOPCadastradoCST(const QString& CFOP, const QString& CodTribut, const QString& Descricao,
                            const QString& CodProd);
    // Services inside an NF-e: a valid service-list code and the branch's
    // ISS indicators.
    bool FValidaNFeConjugada();
    // The ISS credit rate of the branch and customer; 0 when none.
    double FAliquotaCreditoISS();
    bool FConfirmaCreditoISS();
    // For an invoice to the walk-in customer the clerk confirms the
    // recipient (filled from its register rows); raises without a name.
    bool FDadosClienteAvulso(IDialogosNfVarPed& Dialogos);
    // The walk-in customer's typed data replace the recipient of every
    // document wherever they are filled; false when the copy failed.
    bool FCopiaClienteAvulsoNotas();
    // A customer who withholds PIS/COFINS on goods, with the retention
    // button shown and nothing informed on the last document: the clerk is
    // asked to inform it; true (refuse) when the retention window was
    // opened for that.
    bool FRetencoesNaoInformadas(IDialogosNfVarPed& Dialogos, const TCdoperc* Operacao);

    // The smaller checks of a billing; each false after its message.
    // The branch's cash period holds the date.
    bool FDataNoPeriodoCaixa(const QDate& Data);
    // Every marked order is a consumer coupon.
    bool FSomenteCupons() const;
    // The payment goes on installments alone.
    bool FSomenteParcelas() const;
    // A return CFOP under an operation that is not a return warns; the
    // billing goes on.
    bool FValidaCFOPDevolucao(const QString& CFOP, const TCdoperc& Operacao);
    // No installment of a billing that generates receivables falls due
    // before the movement date, unless the installation allows it.
    bool FValidaVencimentosReceber(const TCdoperc* Operacao);
    // The issue date lies in the branch's open fiscal period.
    bool FValidaPeriodoFiscal();
    // An exit time needs an exit date and the other way round.
    bool FValidaSaidaInformada();
    // The loaded orders can be billed as the screen is set: services with
    // ISS, no loose items on an electronic invoice, no IPI, an item under
    // ICMS on an NF-e, CSOSNs that allow the ST shown, and the coupon CFOP
    // in the operation when every order is a coupon.
    bool FValidaPedidosFaturamento();
    // An order with taxes (ISS withheld, PIS/COFINS, substitution tax) on
    // an invoice; " code" of each such marked order in Texto.
    bool FPedidoTemImpostos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PPedidosComImpostos(QString& Texto);
    // Taxed orders on a printed invoice are paid on installments alone;
    // false after telling which orders.
    bool FValidaImpostosParcelas();
    // The customer's credit limit and overdue documents, with the release
    // by password; false refuses the billing.
    bool FValidaCreditoCliente(IDialogosNfVarPed& Dialogos);
    bool FClienteEmAtraso(const QString& CodEmpresa, const QString& CodCliente);
    // The open balance of the receivables already made for the marked
    // orders.
    double FSaldoReceberPedidos();
    // No loaded order has receivables settled in whole or in part (directly
    // or on the bill that gathered them); each one found is told.
    bool FValidaRecebimentosLiquidados();
    // The simple-regime notice of an NF-e, with the ICMS credit the
    // customer may take on the goods items, added to the additional data.
    void PIncluiMensagemSimplesNacional();
    // The CSOSN (origin digit and code) lets the customer take a credit.
    static bool FCsosnSemCredito(const QString& CSOSN);
    // Valor spread by the item's share of its order's goods.
    double FRateioPorTotalRateado(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                  const QString& CodProd, const QString& CodGrade, double Valor);
    // --- the item tax pre-check of an order --------------------------------
    // Every item of the order (but those of a confirmed warranty and refused
    // services) taxed as it would be invoiced and put through the item
    // checks; false when one failed, when the order cannot be loaded, or
    // when the simple profile rejects the order (which is then unmarked).
    bool FPreValidaTributacaoItens(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The item's own rates, with the tax-data partner's taxation over them
    // when the partner has a profile for it.
    void PConsultaParceiroTributario(TItem& Item, TVendaNF& Documento);
    static bool FAplicaTributacaoParceiro(TItem* Item, const TTributacaoParceiro* Tributacao);

    // --- the invoice documents of an electronic billing --------------------
    // An item of the documents failed a tax check that stops the billing.
    bool ProblemaTributarioBloqueante = false;
    // "Retenção Impostos": the taxes the customer withholds on the last
    // goods document; a changed total with payment forms informed has them
    // informed again.
    void btnInfRetImpostosClick(IDialogosNfVarPed& Dialogos);
    // "Destacar INSS" (its new state): the INSS on the selection's total at
    // the parameters' rate on every document, or none.
    void chkDestacarINSSClick(bool Marcado);
    // "Dedução base ISS": the deduction window over the documents, then
    // their totals again.
    void btnDeducaoBaseISSClick(IDialogosNfVarPed& Dialogos);
    void PInformaDeducaoBaseISS(IDialogosNfVarPed& Dialogos);
    // A simple-regime document's ST base is the sum of its items' (the
    // items whose CSOSN takes no ST listed); false refuses.
    bool FValidaSomaST();
    // The IPI of the documents' items: a fractional rate the DANFE cannot
    // show, or a rate without tax profile, listed; false when one was.
    bool PCarregaIPIDocumentos();
    // The checks of the documents a closing makes, and the retention and
    // deduction buttons it leaves.
    void PChecagensDocumentosEncerramento();
    // The documents' items carry the benefit codes the branch's state asks
    // for (an NF-e branch outside the simple regime whose state both lists
    // name); false with the items listed.
    bool FCodigosBeneficioDocumentos();
    void PHabilitaRetencoesEncerramento();
    // The closing's warning that the services of an NF-e without NFS-e are
    // left out of the invoice, when the payment no longer matches.
    void PAvisaServicosDesconsiderados();
    // The customer's carrier, when it has one, proposed for the invoice.
    void PTransportadoraDoCliente();
    // The payment term of the selection against the branch's tax regime;
    // a refusal is told, the closing goes on.
    void PValidaRegimePrazo();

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

    // --- the payment forms -------------------------------------------------
    // "Formas Pa&gamento": the payment-forms screen edits the composite
    // (TTelaFormasPagamentoNfVarPed), then the summary is shown.
    void btnFormaPagamentoClick();
    void PInformaFormasPagamento();
    // The summary lines in FPagto1 to FPagto9 and the two totals
    // TotalFormasPagamento and DiferencaTotal.
    void PExibeFormasPagamento();
    // The summary hidden, both totals 0, the retention button off.
    void PZeraFormasPagamento();
    // Every form of the composite emptied.
    void PLimpaFormasPagamento();
    // A branch of "BA" under the simple regime that prefers the simple
    // profile, and a consumer (a natural person) of its own state.
    bool FPriorizaPerfilSimplesNacional(const QString& UF);
    // The customer's state (CLIENTE.ESTADO), empty when unknown.
    QString FEstadoCliente(const QString& CodCliente);
    // The composite made for the closed selection: its orders, branch,
    // customer, numbers, the amount to cover and the forms the orders were
    // already paid with.
    void PPreparaFormaPagamento();
    // SomenteServicos for the closed selection: an electronic billing whose
    // marked orders hold services only.
    void PVerificaSomenteServicos();
    // What the payment forms must cover, and the taxes withheld on it.
    double ValorNotaPagamento = 0;
    double TotalRetidoPagamento = 0;
    // The payment screen rebuilds the payment from the orders.
    bool ReformularPagamento = false;
    // Every item of the billing is a service.
    bool SomenteServicos = false;

    const std::vector<TMensagemTribNfVarPed>& MensagensTrib() const { return MensagensTrib_; }
    TOpcoesNfVarPed Opcoes;
    // The payment composite of the selection.
    std::shared_ptr<TFormaPagamentoMovanta> FormaPagamento;

    const std::vector<TLinhaPedidoNfVarPed>& Pedidos() const { return pedidos_; }
    int QtdeSelecionados() const { return QtdeSelecionados_; }
    double TotalSelecionados() const { return TotalSelecionados_; }
    double LiquidoSelecionados() const { return LiquidoSelecionados_; }
    bool ModoParceiro() const { return ModoParceiro_; }
    bool UsaNFe() const { return UsaNFe_; }
    const TColPedidoc* PedidosCarregados() const { return PedidosCarregados_.get(); }
    IVisaoNfVarPed& Visao() { return v_; }

private:
    // What the search asks of every order it lists.
    struct TBuscaPedidos {
        bool SemDestinoOutro = false;  // orders bound for another destination (2) left out
        bool AbaterTrocas = false;     // exchanges marked and taken off the totals
        bool ValorLiquido = false;     // exchanged items at their net values
    };
    void preencheLinha(TPedidoc& Pedido, const TBuscaPedidos& Busca);
    bool validaData(bool Inicial);
    bool FValidaPedidoImportacao(int Linha);
    bool FValidaItensPedido(int Linha);
    bool FOperacaoNaoAceitaItens(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido);
    bool FValidaServicosOperacao(int Linha, const TCdoperc& Operacao, const TPedidoc& Pedido);
    bool FValidaMultiplosPedido(int Linha, const TPedidoc& Pedido);
    bool FValidaMisturaCupomFiscal(int Linha);
    void recusaPedido(int Linha, const QString& Descricao, const QString& Motivo);
    double valorCampo(const QString& Controle) const;

    IVisaoNfVarPed& v_;
    IDialogosNfVarPed* Dialogos_ = nullptr;
    std::vector<TLinhaPedidoNfVarPed> pedidos_;
    bool ModoParceiro_ = false;
    bool UsaNFe_ = false;
    bool UsaNFSe_ = false;
    bool Buscando_ = false;
    int QtdeSelecionados_ = 0;
    double TotalSelecionados_ = 0;
    double LiquidoSelecionados_ = 0;
    double DescontosSelecionados_ = 0;
    int PedidosEncontrados_ = 0;
    std::unique_ptr<TColPedidoc> PedidosCarregados_;
    std::vector<TMensagemTribNfVarPed> MensagensTrib_;
    std::vector<TItemVisualizadoNfVarPed> ItensVisualizados_;
    QString DAVsImportados_;
    QStringList PedidosImportados_;
    QString ClienteImportado_;
    bool ImportacaoRealizada_ = false;
    bool DestaqueINSSProprio_ = false;
    QString TextoCEST_;
    // The financing (sale code and type) of a marked order.
    QString FinanciamentoLembrado_;
    // The product's outgoing ST flag of the set the customer falls in.
    QString flagSTCliente(const QString& CodProd, const TCliente& Cliente);

    // topics: grouping, billing, money, transmission, printing
public:
    // The NF-e checks when the screen opens, the invoice documents of an
    // electronic billing, the serials written into the items, the
    // electronic run, the duplicatas and bank slips, the printing on
    // pre-printed forms and the billing run.
    TAberturaNFeNfVarPed& AberturaNFe();
    TAgrupamentoNfVarPed& Agrupamento();
    TSeriesItensNfVarPed& SeriesItens();
    TEmissaoEletronicaNfVarPed& Emissao();
    TFinanceiroNfVarPed& Financeiro();
    TImpressaoNfVarPed& Impressao();
    TExecucaoNfVarPed& Execucao();
    // What those topics read of the engine.
    bool UsaNFSe() const { return UsaNFSe_; }
    TColPedidoc* PedidosParaFaturar() { return PedidosCarregados_.get(); }
    double ValorCampo(const QString& Controle) const { return valorCampo(Controle); }
    // The closing of the selection, in the engine's own room (below the
    // electronic one), reaches the invoice documents through these.
    void DescartaDocumentos();
    bool FMontaNotasAgrupadas();
    bool ValorServicoDesconsiderado() const;

private:
    // The topics live in rooms above the engine's: they are built and
    // destroyed where those rooms are seen (topicos_nf_var_ped.cpp).
    struct TTopicosFaturamentoNfVarPed;
    struct TApagaTopicosFaturamento {
        void operator()(TTopicosFaturamentoNfVarPed* Topicos) const;
    };
    void criaTopicosFaturamento();
    std::unique_ptr<TTopicosFaturamentoNfVarPed, TApagaTopicosFaturamento> topicosFaturamento_;
};
