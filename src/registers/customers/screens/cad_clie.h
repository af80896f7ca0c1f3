#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/consultas_clientes.h"
#include "registers/customers/dados_oftalmologicos_cliente.h"
#include "registers/customers/enderecos_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/gravacao_cliente.h"
#include "registers/customers/ok_cad_clie.h"
#include "registers/customers/motor_cad_clie.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/registro_cliente.h"
#include "registers/customers/relacionados_cliente.h"
#include "registers/customers/visao_cad_clie.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class IHistoricoClientePesquisa;
class IPortaAcoesLateraisCliente;
class TAcoesLateraisCliente;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QCloseEvent;
class TAmarracaoFornecedorCliente;
class TChecagensCamposCliente;
class TChecagensEnderecoCliente;
class TChecagensFiscaisCliente;
class TChecagensGeraisCliente;
class TChecagensProdutorRural;
class TChecagensRelacionadosCliente;
class TConsultaCNPJCliente;
class TConsultaCPFCNPJServico;
class TContasFiliaisCliente;
class TContatosCliente;
class TGradePesquisa;
class TPesquisaClientes;
class TPrazosFormasCliente;
class TTeclasCadastroClientes;
class TValidacaoCadClie;

// "Cadastro de Clientes": the customer register's window. Its tabs hold
// every control its engine knows by name; the form answers the engine's
// view over them, and hands the search bar and list, the keys, the
// contacts grid, the accounts per branch and the allowed terms to their
// engines. One window at a time, opened by the menu and the "Inclui
// Clientes" buttons. The modes, the record, the checks, the save, the
// addresses and the related registers are engines the window owns and
// answers through their ports.
class TFCadClie : public TFrmChildBasico,
                  public TVisaoPorControles<IVisaoCadClie>,
                  public IPortaCadClie,
                  public IPortaMotorCadClie,
                  public IPortaRegistroCliente,
                  public IPortaGravacaoCliente,
                  public IPortaEnderecosCliente,
                  public IPortaRelacionadosCliente,
                  public IPortaOkCadClie,
                  public IPortaDadosOftalmologicos {
    Q_OBJECT
public:
    explicit TFCadClie(QWidget* Pai = nullptr);
    ~TFCadClie() override;

    // Registers the menu item's factory.
    static void Registrar();
    // The open window; empty when none is.
    static QPointer<TFCadClie>& Instancia();

    // The tabs' captions, in order.
    static const QStringList& Abas();

    // --- IVisaoCadClie
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    // A field on a tab not in front brings its tab forward first.
    void Focar(const QString& Controle) override;

    TEstadoCadClie& Estado() { return estado_; }
    TPesquisaClientes& Pesquisa() { return *pesquisa_; }
    TContatosCliente& Contatos() { return *contatos_; }

    // Status panels 0 and 1.
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) override;

    TMotorCadClie& Motor() { return *motor_; }
    TDadosOftalmologicosCliente& Oftalmologicos() { return *oftalmologicos_; }
    TRegistroCliente& RegistroCliente() { return *registro_; }

    // Opened by the exchanges screen to include a customer: the window
    // starts an inclusion when shown, and once it is saved hands the new
    // code to AoIncluir and closes.
    void AbrirParaOS(std::function<void(const QString&)> AoIncluir);
    // The exchanges screen's "Inclui Clientes": the register opened by its
    // menu item (the one window) for that inclusion.
    static void IncluirParaOS(std::function<void(const QString&)> AoIncluir);

    // "&OK": the blanks of the edits normalised, the single NF-e address
    // copied, the record checked, the addresses confirmed, the pre-sale
    // operation type checked when shown, then the record saved (or, in
    // "E", deleted) by the mode.
    void BtOkClick();
    // The search list's row chosen (Enter or a double click).
    void GridClienteDblClick();
    // "&Pesquisa": the search list opened.
    void BtPesqClick();
    // "A&nterior" and "&Próximo".
    void BtAnteriorClick();
    void BtProximoClick();
    // "&Consulta".
    void BtConsClick();
    // Every edit of the window trimmed, its runs of blanks made one.
    // --- IPortaOkCadClie
    void PNormalizaEspacosEdits() override;
    void SincronizarOrigem() override;

    // --- IPortaCadClie
    void PMostraDados(const QString& CodCliente) override;
    void PTestaPermissao() override;
    void PCamposEnabled() override;
    void PCamposNaoEnabled() override;
    void PExecutaOpcao() override;
    void Voltacons() override;
    void PExclui() override;
    void AbrirPesquisa(const QString& Filtro, const QString& Texto) override;
    QString FVerificaCPFCNPJFornecedor(const QString& Digitos) override;
    void CodFornecExit() override;
    bool FVerificaCidadeSemCodMunicipio(const QString& Codigo, int Tipo) override;

    // --- IPortaMotorCadClie
    QString NivelAcesso() override;
    QString Status(int Painel) override;
    void MontarGradeContatos(const QStringList& Titulos) override;
    void PermitirEdicaoContatos(bool Sim) override;
    void DefinirSomenteLeitura(const QString& Controle, bool Sim) override;
    void RestaurarObservacao() override;
    void PCarregaHistorico(const QString& CodCliente, const QString& Opcao) override;
    void PLimpaHistorico() override;
    void PHabilitaRotaTipoVenda(bool PodeAlterarTipoVenda) override;
    bool ContasFiliaisVisiveis() override;
    void FecharContasFiliais() override;
    bool PesquisarCliente(QString& CodCliente) override;
    void FecharJanela() override;
    void DestacarRotulo(const QString& Controle) override;
    void RemoverMascaraFone() override;
    void DestacarStatus(bool Sim) override;

    // --- IPortaRegistroCliente
    void DefinirChave(const QString& Combo, const QString& Chave) override;
    int IndiceItem(const QString& Combo) const override;
    void DefinirIndiceItem(const QString& Combo, int Indice) override;
    void DefinirNegrito(const QString& Rotulo, bool Negrito) override;

    // --- IPortaGravacaoCliente
    void MostrarStatus(int Painel, const QString& Texto) override;
    void PLimpaConsultas() override;
    void PVoltaStatus() override;
    void Fechar() override;

    // --- The ophthalmic tab (cad_clie_oftalmologico.cpp)
    void MostrarConsultas(const QList<QStringList>& Linhas) override;
    QStringList ConsultaAtual() const override;
    int TipoPrisma() const override;
    void DefinirTipoPrisma(int Indice) override;
    void MostrarAbaOftalmologica(const QString& Aba) override;
    void PesquisarFabricante(QString& Codigo, QString& Nome) override;
    void AbrirCadastroFabricantes() override;
    QString EscolherImagem() override;
    // "Cadastro de Digitais": the customer's three fingerprints enrolled on
    // the session's reader, kept for the next OK.
    void BtCadDigitaisClick();
    // "Recei&tas": the customer's optical prescriptions.
    void BtReceitasClick();

    // --- IPortaEnderecosCliente
    QString TextoStatus() const override;
    void DefinirStatus(const QString& Texto) override;
    void CursorEspera(bool Ligado) override;
    void AbrirLista(const QString& Lista) override;
    void MostrarCadastroCidades() override;
    void AbrirLocaisEntrega(const QString& CodCliente) override;
    void RevalidaTPOPadraoPrevenda() override;
    void FocarAposEnderecoEntrega() override;
    bool FiltrarCep(QString& Rua, QString& Bairro, QString& CodCidade, QString& Estado, QString& Cep) override;
    bool IdentificarPorDigital(QString& CodCliente) override;

    // --- IPortaRelacionadosCliente
    void DefinirPainelStatus(int Painel, const QString& Texto) override;
    void SelecionarPrimeiraLinha(const QString& Lista) override;
    void FocarProximoControle() override;
    void AbrirTelaMenu(const QString& NomeItem) override;
    void AbrirTelaForm(const QString& NomeForm) override;
    void ConfigurarPesquisa(const QString& Tabela) override;

    // NF-e or NFS-e in use, worked out when the window is created: the
    // contacts grid's layout, the bold captions and the address checks
    // follow it.
    void DefinirUtilizaNFeNFSe(bool Sim);
    bool UtilizaNFeNFSe() const { return utilizaNFeNFSe_; }

    // The captions of the required fields in bold.
    void PDestacaCamposObrigatorios();
    // "Campos Pessoais" shown exactly while one of its fields is.
    void PVerificaAbaCamposPessoais();
    // The first field of "Campos Pessoais" that takes the focus, else the
    // contacts grid; nothing while the tab is hidden.
    void PFocaCamposPessoais();
    // The history tab for the customer on screen.
    void PCarregaHistorico();
    // The customer shown changed while the history tab is the active one.
    void PMudouClienteHistorico();

    // What the register's checks ask of the window itself:
    // the CNPJ/CPF edit's mask, CNPJ ("99.999.999/9999-99") or CPF
    // ("999.999.999-99");
    void DefinirMascaraDocumento(bool Cnpj) override;
    // the supplier search, modal; false when nothing was chosen;
    bool PesquisarFornecedor(QString& CodFornec, QString& Nome) override;
    // the question "Atenção" with "Sim" and "Não" over the customers
    // listed (code and name); true on "Sim".
    bool ConfirmarListaClientes(const QString& Texto, const QList<QPair<QString, QString>>& Clientes) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    // Builders, one per tab (cad_clie_abas.cpp).
    void montarTela();
    void montarBarraPesquisa(QVBoxLayout* Geral);
    void montarBotoes(QBoxLayout* Destino);
    QWidget* montarDadosIniciais();
    QWidget* montarComplementares();
    QWidget* montarCobrancaEntregaNfe();
    QWidget* montarCamposPessoais();
    QWidget* montarContatos();
    QWidget* montarProdutorRural();
    QWidget* montarCartoes();
    QWidget* montarHistorico();
    QWidget* montarDadosOftalmologicos();
    QWidget* pagina(const QString& Nome, QVBoxLayout*& Layout);
    QGroupBox* grupo(QWidget* Dono, const QString& Nome, const QString& Titulo, QVBoxLayout*& Layout);

    void ligarEventos();
    // The engines of the modes, record, checks, save, addresses and related
    // registers, and the field events handed to them (cad_clie_operacoes.cpp).
    void criarMotores();
    void iniciarMotores();
    void ligarBotoes();
    // "&Ficha Cadastral ": the customer's registration sheet (cad_clie_ficha.cpp).
    void ligarFichaCadastral();
    void BtFichaCadastralClick();
    // The side actions: printout, export, labels, photos and product groups
    // (cad_clie_acoes.cpp).
    void ligarAcoesLaterais();
    void ligarCampos();
    // The ophthalmic tab's buttons and fields, the fingerprints, the logo
    // and the prescriptions (cad_clie_oftalmologico.cpp).
    void ligarOftalmologicos();
    // The consultations follow the register's mode: read again for the
    // customer shown when a mode starts on one, emptied for an inclusion
    // and when idle.
    void acompanharModoOftalmologico();
    void mostrarDadosOftalmologicos();
    // "Contrato de Abastec.": the customer's supply contract
    // (cad_clie_contrato.cpp).
    void ligarContrato();
    // "Voltar": the search list left without a choice.
    void BtVoltarClick();
    // The related registers' drop-downs filled from their engine's rows.
    void preencherListas();
    // Runs a check of a field left; a refusal keeps the focus where the
    // check put it.
    void saida(const QString& Campo, const std::function<void()>& Acao);
    // After a step that may change the mode: the grids follow their engines.
    void atualizarGrades();
    // The motor's and the save's shared marks kept in step.
    // The city pickers list their groups' cities.
    void mostrarCidades();
    // Runs an engine step; a failure is shown and the screen stays as the
    // step left it.
    bool protegido(const std::function<void()>& Acao);

    // The search bar and list.
    void BtLocalizarClick();
    void EdtPesquisaExit();
    // "Configurar Pesquisa": the search configuration of the list.
    void PesquisaClick();
    void mostrarListaPesquisa();
    // The contacts grid mirrors its engine.
    void mostrarContatos();
    void GridContatosKeyDown(int Tecla);
    // The accounts per branch.
    void btListarContasClick();
    void btFecharContasClick();
    void mostrarContas();
    // Enter in the accounts grid; the chart of accounts list it opens.
    void GridContasEnter();
    void ListaContasDblClick();
    void fecharListaContas();
    // The allowed terms and forms.
    void BtIncPrazoFormaClick();
    void mostrarPrazosFormas();
    // F7: the next find-by field.
    void cicloBusca();
    // The aids of the fields as the focus leaves one control for another.
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void PAjustaColunaEmailContatos();
    void PageClienteChange(int Indice);

    TControlesNomeados controles_;
    TEstadoCadClie estado_;
    std::unique_ptr<TTeclasCadastroClientes> teclas_;
    std::unique_ptr<TPesquisaClientes> pesquisa_;
    std::unique_ptr<TContatosCliente> contatos_;
    std::unique_ptr<TContasFiliaisCliente> contas_;
    std::unique_ptr<TPrazosFormasCliente> prazos_;
    std::unique_ptr<TChecagensEnderecoCliente> endereco_;
    std::unique_ptr<TChecagensFiscaisCliente> fiscais_;
    std::unique_ptr<TChecagensProdutorRural> produtor_;
    std::unique_ptr<IHistoricoClientePesquisa> historico_;
    std::unique_ptr<TChecagensCamposCliente> campos_;
    std::unique_ptr<TChecagensGeraisCliente> gerais_;
    std::unique_ptr<TChecagensRelacionadosCliente> relacionadosChecagens_;
    std::unique_ptr<TValidacaoCadClie> validacao_;
    std::unique_ptr<TMotorCadClie> motor_;
    std::unique_ptr<TRegistroCliente> registro_;
    std::unique_ptr<TGravacaoCliente> gravacao_;
    std::unique_ptr<TOkCadClie> ok_;
    std::unique_ptr<TEnderecosCliente> enderecos_;
    std::unique_ptr<TConsultaCPFCNPJServico> servicoCnpj_;
    std::unique_ptr<TConsultaCNPJCliente> consultaCnpj_;
    std::unique_ptr<TRelacionadosCliente> relacionados_;
    std::unique_ptr<TAmarracaoFornecedorCliente> amarracao_;
    std::unique_ptr<TDadosOftalmologicosCliente> oftalmologicos_;
    QString opcaoOftalmologica_;
    QHash<QString, std::function<void()>> saidas_;
    QHash<QString, std::function<void()>> entradas_;
    QHash<QString, TMembroRelacionado> codigosDasListas_;
    QHash<QObject*, std::function<void()>> descidas_;
    std::function<void(const QString&)> aoIncluirOS_;
    QString origemAoFechar_;
    bool ativando_ = false;
    bool ligadoAoQuadro_ = false;
    // An exit's check is running: the focus it moves runs no other exit.
    bool saindo_ = false;

    QTabWidget* abas_ = nullptr;
    QTableWidget* gridContatos_ = nullptr;
    QTableWidget* gridConsultas_ = nullptr;
    QTabWidget* pageOftal_ = nullptr;
    QTableWidget* gridContas_ = nullptr;
    QTableWidget* listaContas_ = nullptr;
    TGradePesquisa* gridCliente_ = nullptr;
    QListWidget* checkListPr_ = nullptr;
    QListWidget* checkListFr_ = nullptr;
    QLabel* status_[2] = {nullptr, nullptr};
    QString prazosLiberados_;
    QString abaAnterior_ = QStringLiteral("Dados Iniciais");
    QString formasLiberadas_;
    bool preenchendo_ = false;
    bool utilizaNFeNFSe_ = false;
    std::unique_ptr<IPortaAcoesLateraisCliente> portaAcoesLaterais_;
    std::unique_ptr<TAcoesLateraisCliente> acoesLaterais_;
};
