#pragma once

#include "core/funcoes/registro.h"
#include "core/interface/visao_controles.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class ICancelaFatur;
class TSQLConnection;

// The billing-cancellation screen as its engine sees it: the named controls
// ("TipoPedido", "CodPedido", "NumNf", "Serie", "Motivo", "BtOk" ...), the
// type list, the preview grids and the main window's open screens.
class IVisaoCancFat : public IVisaoControles {
public:
    // The entries of the type list and the chosen one (-1 none).
    virtual void DefinirItens(const QString& Controle, const QStringList& Itens) = 0;
    virtual int Indice(const QString& Controle) const = 0;
    virtual void DefinirIndice(const QString& Controle, int Indice) = 0;
    // Whether the type list is dropped down; drops it down or up.
    virtual bool ListaAberta(const QString& Controle) const = 0;
    virtual void AlternarLista(const QString& Controle) = 0;
    // The cells of a grid, row by row.
    virtual QList<QStringList> Grade(const QString& Controle) const = 0;
    virtual void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) = 0;
    // The object names of the main window's child screens.
    virtual QStringList TelasAbertas() const = 0;
    // Starts the one-shot timer that closes the screen after 20 ms.
    virtual void AgendarFechamento() = 0;
    virtual void Fechar() = 0;
    // Keys reach the form's handlers (and a close request is accepted)
    // only while this is on; the run switches it off.
    virtual void DefinirPreviaTeclado(bool Sim) = 0;
};

// The dialogs the cancellation opens besides the message boxes; with none
// registered each raises "Rotina não implementada!".
class IDialogosCancFat {
public:
    virtual ~IDialogosCancFat() = default;
    // The release of a second user ("Senha Alçada"), who must hold the
    // right Permissao when one is named; true and the user when released.
    virtual bool SolicitaLiberacao(const QString& Permissao, QString& UsuarioLiberacao)
    {
        (void)Permissao, (void)UsuarioLiberacao;
        registroDetalhe::naoImplementada();
    }
};

// What the cancellation asks of the NF-e layer; with none registered each
// raises "Rotina não implementada!".
class IServicosNFeCancFat {
public:
    virtual ~IServicosNFeCancFat() = default;
    // The SVC contingency switch is on, or the invoice was sent through SVC.
    virtual bool FNotaEmContingenciaSVC(TSQLConnection* Conexao, const QString& NumNf, const QString& CodEmpresa,
                                        const QString& Serie)
    {
        (void)Conexao, (void)NumNf, (void)CodEmpresa, (void)Serie;
        registroDetalhe::naoImplementada();
    }
    virtual void DesligaContingenciaSVC() { registroDetalhe::naoImplementada(); }
    // The authority's service status: empty when in operation.
    virtual QString FConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, const QString& Url,
                                           const QString& CodEmpresa)
    {
        (void)Conexao, (void)Marca, (void)Url, (void)CodEmpresa;
        registroDetalhe::naoImplementada();
    }
    // The address of the authority's web service of that kind for the
    // state, environment and layout version.
    virtual QString PRetornaURLWebService(const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                                          const QString& VersaoXML)
    {
        (void)UFWS, (void)TipoWs, (void)TipoAmb, (void)VersaoXML;
        registroDetalhe::naoImplementada();
    }
    // The stored two-character form of a contingency series ("901" -> "91").
    virtual QString FSerieCodificada(const QString& Serie)
    {
        (void)Serie;
        registroDetalhe::naoImplementada();
    }
    // The summary of the stored cancellation event of the invoice.
    virtual QString PResumoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                        const QString& NumNf)
    {
        (void)Conexao, (void)CodEmpresa, (void)Serie, (void)NumNf;
        registroDetalhe::naoImplementada();
    }
};

// Whether the orders of an invoice may be cancelled while remittances of
// simple billing point to it (the related-items controller); false after
// its own warning.
struct TPermiteCancelarFaturamento
    : FuncaoRegistrada<bool(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)> {};

// Puts the related-items controller's check in that slot (program start).
void registrarPermiteCancelarFaturamento();

// The billing-cancellation screen's work: naming a billed order or an
// invoice, loading and previewing what its billing produced through the
// billing cancellation, the checks before the run, and the run itself.
// Everything reads and writes on one attachment; the run is one
// transaction: the checks' writes, the cancellation, the quote reopened,
// the stock reversed, the cost returned, the delivery and conference rows.
// The release audit rows are kept at once, and a failed run keeps only its
// "CANCFAT" audit row.
class TMotorCancFat {
public:
    TMotorCancFat(IVisaoCancFat& Visao, TSQLConnection* Conexao);
    ~TMotorCancFat();

    // --- creation, activation, closing
    void FormCreate();
    void FormActivate();
    void TmrFecharTelaTimer();
    bool FTelaEmissaoAberta() const;
    QString FSeriePadrao();
    // Whether a close request is accepted now (not during the run).
    bool PodeFechar() const { return !executando_; }

    // --- keys: Esc, with the screen's answer whether it closes
    void TeclaEsc();

    // --- order type and the two modes
    void TipoPedidoChange(bool NumNfFocado);
    void MostraTipoPedidoClick(int UltimaTecla);
    void MostraTipoPedidoEnter(int UltimaTecla);
    bool TipoPedidoExit2();
    void CodPedidoChange();
    void NumNfChange(bool NumNfFocado);
    void NumNfExit();

    // --- loading
    bool CodPedidoExit();
    bool CodPedidoExit2();
    void SerieExit();
    bool FNotaVariosPedidos();
    bool FLocalizaPedidoDaNota();
    bool FCarregaNota();
    QString PRetornaUltimaNF(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    bool FPermiteCancelar();

    // --- preview
    void PMostraDadosCliente(const QString& NumNf, const QString& Serie);
    void PMostraMovimentosGerados();
    void PMostraValores();
    struct TDadosNota {
        QString NumNf;
        QString Serie;
    };
    TDadosNota PRetornaNumeroSerie();

    // --- reason
    void MotivoChange();
    // Whether a typed character reaches the reason field.
    static bool MotivoAceita(QChar Tecla);
    void PCarregaOperacao(const QString& CodEmpresa, const QString& CodPedido, const QString& Serie,
                          const QString& NumNf, const QString& TipoPedido);

    // --- buttons
    void BtOkClick();
    void BtDesistirClick();
    void PCamposLimpa();
    void PLimpaMovimentos();

    // --- checks before the run (true: refused, unless noted)
    bool FPedidoEmUso(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FFaturamentoDeOS();
    bool FImportadoECF();
    bool FValidaNumerosSerie(const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente);
    bool FPossuiPedidoDevolucao(const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente);
    bool FValidaEntregaOrcamento(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    bool FConfirmaDevolucaoCompra();  // false: declined
    bool FValidaEntrega(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                        bool Validar);  // false: refused
    void PAvisaCheques(const QString& NumDocOrig);
    bool PVerificaBonusProfissional(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                    const QString& CodCliente);  // false: the click ends
    bool FPossuiNotaComplementar(const QString& NumNf);
    bool FSemPedidinhos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FGerouComissao(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido);
    bool FValidaPrazoCancelamento();  // false: refused
    bool FLiberaCaixaFechado();       // false: refused

    // --- electronic side
    bool FNotaEletronica(const QString& Serie);
    void PHabilitaMotivo(bool EhNFe);
    void PDesabilitaMotivo();
    bool FExisteNFe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    bool FPrefeituraCampinas();
    bool FNotaIntegradaG2KA();
    int RetornaPrefeitura();
    TDadosNota PRetornaDadosNFe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    bool FValidaNFeCancelavel(const QString& CodEmpresa, const QString& Serie, const QString& NumNf);
    QString PConsultaStatusSefaz(const QString& NumNf, const QString& Serie);
    bool FSerieContingencia(const QString& Serie);
    // The machine's clock warnings for the NF-e: a time zone other than
    // Brasília's after a load; a clock that does not follow daylight-saving
    // time, at most once a day for the installation, at creation.
    void PVerificaFusoHorario();
    void PAvisaHorarioVerao();
    // False when the reason's length is refused for the city hall.
    bool FValidaMotivoServico();
    // False when the NF-e part stops the click; E receives the NF-e found.
    bool FValidaParteNFe(const TDadosNota& N, TDadosNota& E);

    // --- the run
    void PExecutaCancelamento(const TDadosNota& N, const TDadosNota& E);
    QString PRetornaTipoMovimento(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                  const QString& NumNf, const QString& Serie);
    bool FRetornaCustoAnterior();
    void PRetornaCustoAnterior();
    bool FCfopCalculaCusto(const QString& Cfop);
    void PReabreOrcamento();
    // The delivery history of a blind-conference counter, in its own
    // transaction after the cancellation.
    void PGravaConferenciaCega();
    void PGravaLogEntrega();
    void PAvisaPedidoControle();

    bool UtilizaNFe = false;
    bool UtilizaREDF = false;
    bool UtilizaNFSe = false;
    bool OperacaoServico = false;
    bool RetornaCusto = false;
    QString PedidosVinculados;

private:
    QString texto(const QString& Controle) const;
    void define(const QString& Controle, const QString& Valor);
    QString filial() const;
    QDate dataMovimento() const;
    void criaCancelaFatur();
    // Writes to run inside the cancellation's transaction, gathered by the
    // checks that pass.
    void adiaEscrita(std::function<void()> Escrita) { escritasAdiadas_.push_back(std::move(Escrita)); }
    void gravaLog(const QString& Tabela, const QString& Chave, const QString& Observacao);
    void gravaCancFat(const TDadosNota& E);
    QString usuarioCampo(const QString& Coluna);

    IVisaoCancFat& visao_;
    TSQLConnection* conexao_;
    std::shared_ptr<ICancelaFatur> cancela_;
    std::vector<std::function<void()>> escritasAdiadas_;
    bool executando_ = false;
    bool motivoHabilitado_ = false;
};
