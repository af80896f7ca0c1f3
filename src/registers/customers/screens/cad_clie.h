#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class IHistoricoClientePesquisa;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class TChecagensEnderecoCliente;
class TChecagensFiscaisCliente;
class TChecagensProdutorRural;
class TContasFiliaisCliente;
class TContatosCliente;
class TGradePesquisa;
class TPesquisaClientes;
class TPrazosFormasCliente;
class TTeclasCadastroClientes;

// "Cadastro de Clientes": the customer register's window. Its tabs hold
// every control its engine knows by name; the form answers the engine's
// view over them, and hands the search bar and list, the keys, the
// contacts grid, the accounts per branch and the allowed terms to their
// engines. One window at a time, opened by the menu and the "Inclui
// Clientes" buttons.
class TFCadClie : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadClie> {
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

    TEstadoCadClie& Estado() { return estado_; }
    TPesquisaClientes& Pesquisa() { return *pesquisa_; }
    TContatosCliente& Contatos() { return *contatos_; }

    // Status panels 0 and 1.
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false);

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

    // What the register's checks ask of the window itself:
    // the CNPJ/CPF edit's mask, CNPJ ("99.999.999/9999-99") or CPF
    // ("999.999.999-99");
    void DefinirMascaraDocumento(bool Cnpj);
    // the supplier search, modal; false when nothing was chosen;
    bool PesquisarFornecedor(QString& CodFornec, QString& Nome);
    // the question "Atenção" with "Sim" and "Não" over the customers
    // listed (code and name); true on "Sim".
    bool ConfirmarListaClientes(const QString& Texto, const QList<QPair<QString, QString>>& Clientes);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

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
    QWidget* pagina(const QString& Nome, QVBoxLayout*& Layout);
    QGroupBox* grupo(QWidget* Dono, const QString& Nome, const QString& Titulo, QVBoxLayout*& Layout);

    void ligarEventos();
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

    QTabWidget* abas_ = nullptr;
    QTableWidget* gridContatos_ = nullptr;
    QTableWidget* gridContas_ = nullptr;
    QTableWidget* listaContas_ = nullptr;
    TGradePesquisa* gridCliente_ = nullptr;
    QListWidget* checkListPr_ = nullptr;
    QListWidget* checkListFr_ = nullptr;
    QLabel* status_[2] = {nullptr, nullptr};
    QString prazosLiberados_;
    QString formasLiberadas_;
    bool preenchendo_ = false;
    bool utilizaNFeNFSe_ = false;
};
