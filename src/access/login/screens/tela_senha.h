#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class IJanelaPrincipal;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TFinalizacaoLogin;
class TLoginBO;
class TSQLConnection;
class TColecaoUsuarioBiometrico;
class TTempoOcioso;
class TfrmBolQVD;

// "Senha Inicial": the road by which every user enters the program. The main
// window creates it once and shows it modally at its first activation, from
// its switch-user button, and the idle timer shows it again so that the user
// types the password to go on. A login takes a user, a password, a movement
// date and a branch; OK runs the database checks, the login routine and the
// completion, fills the session and hands over to the main window. The fifth
// wrong password or deactivated user of the run ends the program. What the
// screen reads and checks is the login business object's (access/login_bo.h);
// the screen keeps its widgets and the order of its events.
class TTelaSenha : public QDialog {
    Q_OBJECT
public:
    // Conexao: the main window's connection (CnMovanta); Janela: the main
    // window as the login sees it. Neither is owned.
    TTelaSenha(TSQLConnection* Conexao, IJanelaPrincipal* Janela, QWidget* parent = nullptr);
    ~TTelaSenha() override;

    // The OK sequence: engine checks, login, reports.
    void BtOkClick();
    // The login routine; true when the user was let in.
    bool PEfetuaLogin();
    // The reader's message after a reading: the finger is matched against
    // the enrolled users; the one identified goes into the user field and
    // the login routine runs for him without asking his password (every
    // other check is kept). True when he was let in.
    bool LeitorIdentificou();
    // Starts the shared fingerprint reader for the login (every show and
    // after a reactivation); the reactivation button shows when it works.
    void PIniciaLeitorBiometrico();
    // F2 or the reactivation button.
    void PReativaLeitor();
    // The login the menu launcher asks for on the command line; falls back
    // to this screen, shown modally, when a field is refused. True when a
    // user ends logged in.
    bool PLoginAutomatico(const QString& Usuario, const QString& Senha, const QString& CodEmpresa,
                          const QString& DataMovimento);

    // Field checks; true when the field is acceptable. They run when the
    // field is left with Enter and again inside the login routine.
    bool UsuarioExit2();
    bool CodEmpresaExit2();
    bool DataMovExit2();
    // The branch lock of the installation (PARACAD.ACESSOFILIALLOCAL).
    void PAplicaFilialLocal();
    // The movement date of a user who may not choose it: the server date.
    void PDefineDataMovimento();
    // Counts one failure; at the fifth the program ends (false).
    bool PContaFalhaLogin();
    // The idle timer's event: prepares the re-login and shows the screen.
    void TempoOcioso1Ocioso();
    // The picture's click: the change of password of the typed user.
    void Image1Click();
    // The link to the technical requirements document.
    void lblinformacoesClick();
    // "Baixar boletos": the maker's slips of the typed branch, for a manager
    // (or a user with full access to them) who typed his password.
    void btnBaixarBoletosClick();
    bool FValidaAcessoBoletos();
    bool FPermiteBaixarBoletos();
    // The slip screen while it is open; nullptr otherwise.
    TfrmBolQVD* TelaBoletos() const;
    // Ends the program (the exit button).
    void PEncerraSistema();

    int Falhas() const { return falhas_; }
    int Logins() const { return logins_; }
    bool ModoOcioso() const { return modoOcioso_; }
    bool LogadoUmaVez() const { return logadoUmaVez_; }

    // Whether the program is the active application when the idle event
    // comes; replaceable so tests can play either side.
    std::function<bool()> AplicacaoAtiva;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void Timer1Timer();
    void PHabilitaControles();
    void AbreFiliais();
    bool FilialAtiva(const QString& CodEmpresa) const;
    // PARACAD.AbrirComboFiliais "S" enables the branch list; another value
    // applies the branch lock; without the column nothing happens.
    void PAplicaComboFiliais();
    // The credential checks of both roads into the program on the user read
    // last; a refusal beeps and shows its message. The typed road
    // (Interativa) counts the failure first (the fifth ends the program) and
    // clears and focuses the fields.
    bool CredenciaisAceitas(const QString& SenhaDigitada, bool Interativa);
    bool EhSuperUsuario(const QString& Usuario) const;
    bool ListaAberta() const;
    bool TrataEnter(QObject* Objeto);
    // The steps after an accepted password and branch that may fail without
    // stopping the login: completion, session fill, usage-service values
    // and, for the interactive login, the main window's activation.
    void PBlocoProtegido(bool AtivarJanela);
    void PPreencheSessao();
    void PAplicaLoginConcluido(int MinutosOcioso);
    void POrdenaMenu();
    // Lets the reader go when the screen is closed: no finger placed while
    // the program is in use reaches the login.
    void PFechaLeitor();
    void Bipe();
    void CaixaInformacao(const QString& Texto);

    TSQLConnection* conexao_;
    IJanelaPrincipal* janela_;
    std::unique_ptr<TLoginBO> login_;
    std::unique_ptr<TFinalizacaoLogin> finalizacao_;

    QLineEdit* Usuario;
    QLineEdit* Senha;
    QLineEdit* DataMov;
    QLineEdit* CodEmpresa;
    QComboBox* MostraEmpresa;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QPushButton* BtReativarLeitor;
    QPushButton* Image1;
    QLabel* LbEmpresa;
    QLabel* LbAguardaLeitor;
    QLabel* LbUsuario;
    QLabel* LbSenha;
    QLabel* LbData;
    QLabel* LbFilial;
    QLabel* lblinformacoes;
    QPushButton* btnBaixarBoletos;
    QPointer<TfrmBolQVD> frmBolQVD_;
    QTimer* Timer1;
    TTempoOcioso* TempoOcioso1;

    QString dataServidor_;      // HoraServ: the server date when the screen was created
    QString usuarioLogin_;      // the user and branch the routine accepted
    QString codEmpresaLogin_;
    QString dataMovimento_;     // the movement date of the login, as typed
    QString podeMexerData_;
    int falhas_ = 0;
    int logins_ = 0;
    int ultimaTecla_ = 0;
    bool modoOcioso_ = false;
    bool logadoUmaVez_ = false;
    // The users with enrolled fingers, loaded at the reader's first start
    // after each show; the reading is asked for at start while some exist.
    std::unique_ptr<TColecaoUsuarioBiometrico> usuariosBiometria_;
    bool identificaAoIniciar_ = true;
    // The login routine runs for a user the reader identified.
    bool identificadoPorDigital_ = false;
};
