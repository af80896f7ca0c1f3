#pragma once

#include "access/cadastro_usuarios/acessos_usuario.h"
#include "access/cadastro_usuarios/campos_usuario.h"
#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "access/cadastro_usuarios/screens/frm_perm_usua.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_child_basico.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class IItemMenuAcesso;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TFDlgTpOperUsua;
class TRadioGroup;
class TSQLConnection;

// The user register ("Cadastro de Usuários"): creates, changes, deactivates
// and deletes the program's users, with their access rights to the menu
// options, their authorisation lists and their fingerprints. It has its own
// modes: "I" inclusion, "A" alteration, "E" exclusion, "C" consultation and
// "P" a found user shown; empty when idle. Passwords are stored only as
// salted hashes: a shown user's password fields hold a placeholder that
// keeps the stored hash when OK is pressed without retyping it. The screen
// holds the controls and the flow of the modes; the checks, the column map
// and the reads and writes are the business code's (cadastroUsuarios,
// camposUsuario, acessosUsuario).
class TCadUsuarios : public TFrmChildBasico {
    Q_OBJECT
public:
    // Menu is the main window's menu, walked to build the rights grid.
    explicit TCadUsuarios(IItemMenuAcesso* Menu, QWidget* Pai = nullptr);
    ~TCadUsuarios() override;

    // The user search the "&Pesquisar" button opens: answers the chosen
    // login (empty: none). Registered by the search dialog; without one the
    // button tells the user the routine is not available.
    struct PesquisaUsuario : FuncaoRegistrada<QString(QWidget* Dono)> {};

    // The rights report of "&Lista" (every user's rights): the destination
    // dialog, the page set-up and the printing, run by the text printing
    // layer, which registers it at start-up. Without one the button tells
    // the user the routine is not available.
    struct ImpressorRelatorio : FuncaoRegistrada<void(TCadUsuarios& Form)> {};
    void BtListaClick();

    // The per-installation options of the register ("ExibeOpcaoPipedrive",
    // "SenhaExclusivaPorUsuario" in [Instalacao] of the installation file).
    QString Modo() const { return modo_; }

    // Buttons and field checks, as the keys and clicks run them.
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void btnConsultarClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelarClick();
    void BtImportarClick();
    void BtAcessoClick();
    void BtAtivaTpOperUsuaClick();
    void BtCadDigitaisClick();
    void BtAutorPrecoClick();
    // "Cartão de identificação": a new card code for the edited user, kept
    // until the user is saved.
    void btnCartaoIdentificacaoClick();
    // One of the five code-list buttons, by object name.
    void SelecionaLista(const QString& NomeBotao);
    bool UsuarioExit();
    bool SenhaExit();
    bool ReSenhaExit();
    void TipoAcessoClick();
    // Double-click or Enter on a level column (1 to 4) of the grid row.
    void EditaCelula(int Linha, int Coluna);
    void edtFiltrarChange();
    void btnAplicarPermissaoClick();
    void ChkAlteraExcluiClienteClick();
    // The station check of every paint; closes the form when it fails.
    bool VerificaEstacao();

    // The grid rows as the screen holds them (every row, filter or not).
    const QList<acessosUsuario::TLinhaAcesso>& Linhas() const { return linhas_; }
    // The lists kept for the shown or edited user, by CADUSUA column.
    QString Lista(const QString& Coluna) const { return listas_.value(Coluna); }
    QList<TMarcaPermissao>& SdsPermissao() { return permissao_; }

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool PodeFechar(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void criarControles();
    QPushButton* botao(const char* Nome, const QString& Caption);
    QLineEdit* edit(const char* Nome) const;
    QCheckBox* check(const char* Nome) const;
    QPushButton* btn(const char* Nome) const;

    void botoesOcioso();
    void habilitaCampos(bool Habilitar);
    void limpaCampos();
    void valoresNovoUsuario();
    void mostraUsuario(const QVariantMap& Linha);
    // The fields as plain values, and the values into the fields.
    TCamposUsuario leCampos() const;
    void escreveCampos(const TCamposUsuario& Campos);
    void mostraEncontrado();
    void entraModo(const QString& Modo);
    void defineTipoAcesso(int Tipo);
    void montaGrade();
    void mostraGrade();
    void atualizaCheckCliente();
    void fluxoExclusao();
    bool gravaUsuario();
    void gravaAcessos();
    void voltaOcioso();
    void resetaMarcas();
    bool confirmaAbandono();
    bool podeGerarCartao() const;
    void esquecerTiposOperacao();
    QString nivelForm() const;
    bool numeroValido(QLineEdit* Campo);
    bool codigoValido(QLineEdit* Campo);
    void carregaLookup(QComboBox* Combo, cadastroUsuarios::TLookup Qual);
    // The focus moves of Enter around the look-ups and the access type;
    // true when it moved the focus itself.
    bool saltoDoFoco(QWidget* Foco);
    void compradorEscolhido();

    TSQLConnection* conexao_;
    IItemMenuAcesso* menu_;
    QString modo_;
    bool encontrado_ = false;
    int errosSenha_ = 0;
    int tipoGravacao_ = 0;
    bool senhaGuardada_ = false;  // the password fields hold the placeholder
    QString hashGuardado_;
    int codigoCartao_ = 0;           // the card code to be saved
    int codigoCartaoCarregado_ = 0;  // the card code as read
    bool naoAlteraCliente_ = false;  // as stored for the shown user
    QHash<QString, QString> listas_;  // the five lists and PrecosAAlterar
    QString digitais_[3];
    QString origemImportacao_;
    bool importar_ = false;
    bool utilizaControleEntrega_ = false;
    bool conferenciaOc_ = false;
    bool exibePipedrive_ = false;
    QList<acessosUsuario::TLinhaAcesso> linhas_;
    QList<int> linhasVisiveis_;
    QList<TMarcaPermissao> permissao_;
    QPointer<TFDlgTpOperUsua> tiposOperacao_;

    QTableWidget* grade_ = nullptr;
    TRadioGroup* tipoAcesso_ = nullptr;
    TRadioGroup* mudarData_ = nullptr;
    TRadioGroup* marcarTodos_ = nullptr;
    QWidget* painelFiltro_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* lbReSenha_ = nullptr;
    QComboBox* vendedor_ = nullptr;
    QComboBox* empresa_ = nullptr;
    QComboBox* comprador_ = nullptr;
    QComboBox* perfilCE_ = nullptr;
    QLabel* lbPerfilCE_ = nullptr;
    QGroupBox* autorizacoes_ = nullptr;
    bool verificandoEstacao_ = false;
    QObject* vistaComprador_ = nullptr;  // the buyer's list
    int teclaListaComprador_ = 0;        // the last key pressed in it
};
