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
class IExecucaoEmissao;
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
    IDialogosNfVarPed* Dialogos() const { return Dialogos_; }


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

    // What this installation sets for the screen.
    const TOpcoesNfVarPed& Opcoes() const { return Opcoes_; }
    void DefinirOpcoes(const TOpcoesNfVarPed& Opcoes) { Opcoes_ = Opcoes; }

    // The order rows, the loaded orders and the running totals, which the
    // selection keeps and every topic reads.
    const std::vector<TLinhaPedidoNfVarPed>& Pedidos() const;
    int QtdeSelecionados() const;
    double TotalSelecionados() const;
    double LiquidoSelecionados() const;
    bool ModoParceiro() const { return ModoParceiro_; }
    bool UsaNFe() const { return UsaNFe_; }
    const TColPedidoc* PedidosCarregados() const;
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
    double DescontosSelecionados() const;
    bool UsaNFSe() const { return UsaNFSe_; }
    // The number a field of the screen holds; 0 when it holds none.
    double valorCampo(const QString& Controle) const;

private:
    IVisaoNfVarPed& v_;
    IDialogosNfVarPed* Dialogos_ = nullptr;
    bool ModoParceiro_ = false;
    bool UsaNFe_ = false;
    bool UsaNFSe_ = false;
    TOpcoesNfVarPed Opcoes_;
    QString DAVsImportados_;
    QStringList PedidosImportados_;
    QString ClienteImportado_;
    bool ImportacaoRealizada_ = false;
    // topics: selection, header, checks, closing
    std::unique_ptr<TCabecalhoNfVarPed> cabecalho_;
    std::unique_ptr<TTextosNfVarPed> textos_;
    std::unique_ptr<TEncerramentoNfVarPed> encerramento_;
    std::unique_ptr<TChecagensNfVarPed> checagens_;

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
    TColPedidoc* PedidosParaFaturar();
    double ValorCampo(const QString& Controle) const { return valorCampo(Controle); }

private:
    // The topics live in rooms above the engine's: they are built and
    // destroyed where those rooms are seen (topicos_nf_var_ped.cpp).
    struct TTopicosFaturamentoNfVarPed;
    struct TApagaTopicosFaturamento {
        void operator()(TTopicosFaturamentoNfVarPed* Topicos) const;
    };
    void criaTopicosFaturamento();
    std::unique_ptr<TTopicosFaturamentoNfVarPed, TApagaTopicosFaturamento> topicosFaturamento_;
    std::unique_ptr<TSelecaoNfVarPed> selecao_;
};
