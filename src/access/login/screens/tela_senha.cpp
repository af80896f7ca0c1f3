/*
 * Runs the login dialog and brings a typed, fingerprint, idle or automatic login to the same
 * completion. The entry fields are validated first, TLoginBO judges the user, and PBlocoProtegido
 * then fills the session, runs TFinalizacaoLogin and closes the screen. PBlocoProtegido works from
 * usuarioLogin_, codEmpresaLogin_ and dataMovimento_, which must be set before it is called.
 * modoOcioso_ keeps the logged user and branch locked when the screen returns after idle time.
 * Several steps can end the program and still return, so callers stop or ask encerramentoPedido
 * before going on.
 */
#include "access/login/screens/tela_senha.h"

#include "access/usuarios/cadusua.h"
#include "access/login/checagens_inicio.h"
#include "access/login/finalizacao_login.h"
#include "access/login/janela_principal.h"
#include "access/biometria/leitor_biometrico.h"
#include "access/login/login_bo.h"
#include "access/menu/niveis_acesso_menu.h"
#include "access/biometria/screens/controles_nomeados.h"
#include "access/login/screens/nova_senha.h"
#include "access/sessao/sessao.h"
#include "access/login/tempo_ocioso.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "refdata/filiais/config_alerta_fiscal_controller.h"
#include "rotinas/screens/frm_bol_qvd.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
// What the masked date field displays when nothing is typed: the mask's separators with blanks
// between them.
const QString kDataVazia = QStringLiteral("  /  /    ");
const QString kTituloInformacao = QStringLiteral("Informação! ");

const QString kUsuarioEmBranco = QStringLiteral("O usuário não pode ficar em branco!");
// Used when the name is checked as a field; the text with the exclamation mark belongs to the
// credential check of a login attempt.
const QString kUsuarioInvalidoCampo = QStringLiteral("Usuário inválido.");
const QString kUsuarioInvalido = QStringLiteral("Usuário inválido!");
const QString kSenhaInvalida = QStringLiteral("Senha inválida!");
const QString kUsuarioDesativado = QStringLiteral("Usuário desativado!");
const QString kSemCampoAtivo =
    QStringLiteral("Atualize a base de dados!\rO campo ativo do cadastro de usuários não foi criado!");
const QString kSemPermissao = QStringLiteral("Você não tem permissão para usar o sistema!");
const QString kFilialEmBranco = QStringLiteral("Filial não pode ficar em branco.");
const QString kFilialInvalida = QStringLiteral("Código de filial inválido.");
const QString kDataEmBranco = QStringLiteral("Data de movimento não pode ficar em branco!");
const QString kDataInvalida = QStringLiteral("Data de movimento inválida!");
const QString kDataMaiorServidor = QStringLiteral("Data de movimento não pode ser maior que a data do servidor.");

// PContaFalhaLogin lets four failures pass and ends the program at the fifth.
constexpr int kFalhasPermitidas = 5;

// User and password fields keep what is typed in upper case.
class EditMaiusculo : public QLineEdit {
public:
    EditMaiusculo(const QString& nome, int tamanho, QWidget* pai) : QLineEdit(pai)
    {
        setObjectName(nome);
        setMaxLength(tamanho);
        TFuncoesTela::ManterMaiusculas(this);
    }
};

// A label that answers a click (the technical requirements link).
class RotuloClicavel : public QLabel {
public:
    RotuloClicavel(const QString& texto, QWidget* pai, std::function<void()> aoClicar)
        : QLabel(texto, pai), aoClicar_(std::move(aoClicar))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QLabel::mousePressEvent(e);
        // Answers the press itself, not the release, after the label has had its normal handling.
        if (aoClicar_)
            aoClicar_();
    }

private:
    std::function<void()> aoClicar_;
};

using controlesNomeados::botao;
using controlesNomeados::rotulo;

bool ehEnter(int tecla)
{
    // Qt reports the main key as Key_Return and the one on the numeric keypad as Key_Enter.
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

}  // namespace

TTelaSenha::TTelaSenha(TSQLConnection* Conexao, IJanelaPrincipal* Janela, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      conexao_(Conexao),
      janela_(Janela),
      login_(std::make_unique<TLoginBO>(Conexao)),
      finalizacao_(std::make_unique<TFinalizacaoLogin>(Conexao, Janela))
{
    // The callback keeps a pointer to this screen. That holds because finalizacao_ belongs to the
    // screen and is destroyed with it.
    finalizacao_->AoMudarTitulo = [this](const QString& Titulo) { setWindowTitle(Titulo); };
    setObjectName(QStringLiteral("TelaSenha"));
    setWindowTitle(QStringLiteral("Senha Inicial"));

    Usuario = new EditMaiusculo(QStringLiteral("Usuario"), 10, this);
    Senha = new EditMaiusculo(QStringLiteral("Senha"), 8, this);
    Senha->setEchoMode(QLineEdit::Password);
    DataMov = new QLineEdit(this);
    DataMov->setObjectName(QStringLiteral("DataMov"));
    // With a mask the separators are part of the displayed text, so a blank date is not an empty
    // string; DataMovExit2 allows for that.
    DataMov->setInputMask(QStringLiteral("99/99/9999"));
    // Stays disabled until UsuarioExit2 knows whether the user may change the date.
    DataMov->setEnabled(false);
    CodEmpresa = new QLineEdit(this);
    CodEmpresa->setObjectName(QStringLiteral("CodEmpresa"));
    CodEmpresa->setMaxLength(2);
    CodEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), CodEmpresa));
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(QStringLiteral("MostraEmpresa"));
    MostraEmpresa->setEnabled(false);
    BtOk = botao(QStringLiteral("BtOk"), QStringLiteral("&Ok"), this);
    BtCancelar = botao(QStringLiteral("BtCancelar"), QStringLiteral("&Sair"), this);
    BtCancelar->setToolTip(QStringLiteral("Sair"));
    BtReativarLeitor = botao(QStringLiteral("BtReativarLeitor"), QStringLiteral("F2 - Reativar Leitor"), this);
    Image1 = botao(QStringLiteral("Image1"), QString(), this);
    Image1->setFlat(true);
    Image1->setFocusPolicy(Qt::NoFocus);
    Image1->setMinimumSize(64, 64);
    LbEmpresa = rotulo(QStringLiteral("LbEmpresa"), QString(), this);
    LbAguardaLeitor = rotulo(QStringLiteral("LbAguardaLeitor"), QStringLiteral("Aguarde..."), this);
    LbUsuario = rotulo(QStringLiteral("LbUsuario"), QStringLiteral("Usuário"), this);
    LbSenha = rotulo(QStringLiteral("LbSenha"), QStringLiteral("Senha"), this);
    LbData = rotulo(QStringLiteral("LbData"), QStringLiteral("Data"), this);
    LbFilial = rotulo(QStringLiteral("LbFilial"), QStringLiteral("Filial"), this);
    lblinformacoes = new RotuloClicavel(QStringLiteral("Requisitos Técnicos"), this, [this] { lblinformacoesClick(); });
    lblinformacoes->setObjectName(QStringLiteral("lblinformacoes"));
    btnBaixarBoletos = botao(QStringLiteral("btnBaixarBoletos"), QStringLiteral("Baixar boletos"), this);
    btnBaixarBoletos->setToolTip(QStringLiteral("Baixar boletos"));

    auto* campos = new QGridLayout;
    campos->addWidget(LbUsuario, 0, 0);
    campos->addWidget(Usuario, 0, 1, 1, 2);
    campos->addWidget(LbSenha, 1, 0);
    campos->addWidget(Senha, 1, 1, 1, 2);
    campos->addWidget(LbData, 2, 0);
    campos->addWidget(DataMov, 2, 1, 1, 2);
    campos->addWidget(LbFilial, 3, 0);
    campos->addWidget(CodEmpresa, 3, 1);
    campos->addWidget(MostraEmpresa, 3, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtReativarLeitor);
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* topo = new QHBoxLayout;
    topo->addWidget(Image1);
    topo->addWidget(LbEmpresa, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(campos);
    layout->addWidget(LbAguardaLeitor);
    layout->addLayout(botoes);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblinformacoes);
    rodape->addStretch();
    rodape->addWidget(btnBaixarBoletos);
    layout->addLayout(rodape);

    setTabOrder(Usuario, Senha);
    setTabOrder(Senha, DataMov);
    setTabOrder(DataMov, CodEmpresa);
    setTabOrder(CodEmpresa, MostraEmpresa);
    setTabOrder(MostraEmpresa, BtOk);
    setTabOrder(BtOk, BtCancelar);
    setTabOrder(BtCancelar, BtReativarLeitor);

    // Entry controls and buttons stay hidden until the deferred start shows them.
    for (QWidget* w : std::initializer_list<QWidget*>{Usuario, Senha, DataMov, CodEmpresa, MostraEmpresa, BtOk,
                                                     BtCancelar, BtReativarLeitor, LbEmpresa, LbAguardaLeitor,
                                                     LbUsuario, LbSenha, LbData, LbFilial})
        w->setVisible(false);

    for (QWidget* w : std::initializer_list<QWidget*>{Usuario, Senha, DataMov, CodEmpresa, MostraEmpresa, BtOk,
                                                     BtCancelar, BtReativarLeitor})
        w->installEventFilter(this);
    // The open list is a widget of its own and receives the keys itself. Without the filter here,
    // F2 and Escape would not be handled while it is open.
    MostraEmpresa->view()->installEventFilter(this);

    connect(BtOk, &QPushButton::clicked, this, &TTelaSenha::BtOkClick);
    connect(BtReativarLeitor, &QPushButton::clicked, this, &TTelaSenha::PReativaLeitor);
    // However the dialog finishes, accepted or rejected, the reader stops calling this screen.
    connect(this, &QDialog::finished, this, &TTelaSenha::PFechaLeitor);
    connect(BtCancelar, &QPushButton::clicked, this, &TTelaSenha::PEncerraSistema);
    connect(Image1, &QPushButton::clicked, this, &TTelaSenha::Image1Click);
    connect(btnBaixarBoletos, &QPushButton::clicked, this, &TTelaSenha::btnBaixarBoletosClick);
    // The code field drives the list. While "01" is being typed, "0" matches no branch, findData
    // gives -1 and the list shows no selection until the code is complete.
    connect(CodEmpresa, &QLineEdit::textChanged, this, [this](const QString& texto) {
        const QSignalBlocker bloqueio(MostraEmpresa);
        MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(texto));
    });
    // The signal activated comes only from a choice by the user, not from setCurrentIndex, so the
    // two connections do not call each other in a circle.
    connect(MostraEmpresa, &QComboBox::activated, this, [this](int indice) {
        CodEmpresa->setText(MostraEmpresa->itemData(indice).toString());
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &TTelaSenha::Timer1Timer);

    TempoOcioso1 = new TTempoOcioso(this);
    TempoOcioso1->setObjectName(QStringLiteral("TempoOcioso1"));
    // Off until a login is completed; PAplicaLoginConcluido sets the user's minutes and switches
    // it on.
    TempoOcioso1->SetActive(false);
    TempoOcioso1->SetTempoOcioso(0);
    TempoOcioso1->SetOnOcioso([this](QObject*) { TempoOcioso1Ocioso(); });

    // Must come last: it writes to the labels, fields and branch list created above.
    FormCreate();
}

TTelaSenha::~TTelaSenha()
{
    // The screen lives for the whole run: its end is the reader's.
    if (TSenhaBiometrica* leitor = leitorBiometrico::Atual()) {
        // Unhooked before anything else, so that a late message from the reader cannot call a
        // screen that is being destroyed.
        leitor->OnMensagem = nullptr;
        try {
            leitor->Desativar();
        } catch (const std::exception&) {
            // The program is ending; a reader that will not close changes nothing.
        }
        leitorBiometrico::Define(nullptr);
    }
}

void TTelaSenha::FormCreate()
{
    modoOcioso_ = false;
    PAtribuiConexao(this, conexao_);

    // The installation's company name.
    const QString empresa = login_->NomeEmpresa();
    TSessao::getInstancia()->DefineEmpresa(empresa);
    LbEmpresa->setText(empresa);

    falhas_ = 0;
    logins_ = 0;

    // HoraServ: the server date, read once; later defaults reuse it. It is
    // asked of the server alone: a new database has no EMPRESA row yet, and
    // even ADMIN would then have to type the date.
    dataServidor_ = login_->DataServidorAgora();
    DataMov->setText(dataServidor_);

    // The list has to be filled before PAplicaFilialLocal below, which selects the locked branch
    // by searching it.
    AbreFiliais();

    PAplicaComboFiliais();
    login_->MontaConsultaTriggers();
    PAplicaFilialLocal();

    // The tooltip shows the installation's own address; a click asks login_, where a setting in
    // PARADIV takes precedence.
    lblinformacoes->setToolTip(instalacao::EnderecoRequisitosTecnicos());

    TFinalizacaoLogin::PExtraiLogosBancos();
}

void TTelaSenha::AbreFiliais()
{
    // Refilling moves the current index several times; the blocked signals keep those steps from
    // being seen as changes.
    const QSignalBlocker bloqueio(MostraEmpresa);
    MostraEmpresa->clear();
    for (const auto& [codigo, nome] : login_->FiliaisAtivas())
        MostraEmpresa->addItem(nome, codigo);
    // Clearing the list lost the selection, so it is found again from the code field. A code no
    // longer in the list leaves nothing selected.
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(CodEmpresa->text()));
}

bool TTelaSenha::FilialAtiva(const QString& Codigo) const
{
    // Judges by the list as AbreFiliais last filled it, without a new query. The code must match
    // the stored form: "1" does not find "01".
    return !Codigo.isEmpty() && MostraEmpresa->findData(Codigo) >= 0;
}

void TTelaSenha::PAplicaComboFiliais()
{
    // A database without the setting leaves the list as it is.
    if (!login_->TemComboFiliais())
        return;
    if (login_->AbreComboFiliais())
        MostraEmpresa->setEnabled(true);
    else
        PAplicaFilialLocal();
}

void TTelaSenha::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // FormShow goes first because it may discard the settings of the previous login, which
    // FormActivate then reads.
    FormShow();
    FormActivate();
}

void TTelaSenha::FormShow()
{
    // The screen closes only on a successful login: a show after one begins
    // the next login, which reads the settings again.
    if (logins_ > 0)
        login_->NovoLogin();
    // Registered before the title is put back, so the routine is recorded under the title the
    // screen had until now.
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    setWindowTitle(QStringLiteral("Senha Inicial"));
    PIniciaLeitorBiometrico();
    Timer1->start();
}

void TTelaSenha::Timer1Timer()
{
    // The timer repeats by nature; stopping it here makes it fire once per show.
    Timer1->stop();
    AbreFiliais();
    if (MostraEmpresa->count() == 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{LbFilial, CodEmpresa, MostraEmpresa}) {
            w->setEnabled(false);
            w->setVisible(false);
        }
        // With no active branch there is nothing to choose. The branch controls are hidden and
        // CodEmpresaExit2 passes over the disabled field.
        CodEmpresa->setText(QStringLiteral("00"));
    } else if (!modoOcioso_) {
        // Skipped in idle mode, where the branch must stay the one of the interrupted session.
        for (QWidget* w : std::initializer_list<QWidget*>{LbFilial, CodEmpresa, MostraEmpresa}) {
            w->setEnabled(true);
            w->setVisible(true);
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LbEmpresa, LbData, DataMov, LbUsuario, Usuario, LbSenha, Senha,
                                                     BtOk, BtCancelar})
        w->setVisible(true);
    // The lines above may have enabled the branch controls, so the installation's lock has to be
    // applied again after them.
    PAplicaFilialLocal();
    // In an idle re-login the user field is disabled and must not be given the focus.
    if (Usuario->isEnabled())
        Usuario->setFocus();
}

void TTelaSenha::FormActivate()
{
    // The screen can still be shown while the program is closing; no check or message is wanted
    // then.
    if (servicosDesktop::encerramentoPedido())
        return;
    // The check shows its own message, so here the program just ends.
    if (!login_->TriggersMvGeralAtivos()) {
        PEncerraSistema();
        return;
    }
    // In idle mode TempoOcioso1Ocioso has already enabled what is needed, and clearing the user
    // name here would lose the person who has to log in again.
    if (!modoOcioso_)
        PHabilitaControles();
}

void TTelaSenha::PHabilitaControles()
{
    // The date field is left out on purpose: whether it opens depends on the user and is decided
    // in UsuarioExit2.
    for (QWidget* w : std::initializer_list<QWidget*>{Usuario, Senha, CodEmpresa, BtOk, BtCancelar, BtReativarLeitor})
        w->setEnabled(true);
    // A database without the setting leaves the list open here; where the setting exists, only "S"
    // opens it.
    MostraEmpresa->setEnabled(!login_->TemComboFiliais() || login_->AbreComboFiliais());
    Usuario->clear();
    Senha->clear();
}

bool TTelaSenha::ListaAberta() const
{
    return MostraEmpresa->view()->isVisible();
}

void TTelaSenha::keyPressEvent(QKeyEvent* Evento)
{
    // Catches Escape from controls without the event filter, such as the slip button. QDialog
    // alone would just reject the dialog and leave the program running.
    if (Evento->key() == Qt::Key_Escape) {
        PEncerraSistema();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

void TTelaSenha::closeEvent(QCloseEvent* Evento)
{
    // Alt+F4 ends the program.
    if (ultimaTecla_ == Qt::Key_F4) {
        PEncerraSistema();
        Evento->accept();
        return;
    }
    QDialog::closeEvent(Evento);
}

bool TTelaSenha::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyRelease) {
        ultimaTecla_ = 0;
        return QDialog::eventFilter(Objeto, Evento);
    }
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);

    auto* tecla = static_cast<QKeyEvent*>(Evento);
    // Stored before the key is handled, since closeEvent may need it even if the key is not used
    // here.
    ultimaTecla_ = tecla->key();
    if (tecla->key() == Qt::Key_F2) {
        PReativaLeitor();
        return true;
    }
    const bool naLista = Objeto == MostraEmpresa->view();
    // Enter inside the open list is left to Qt, which turns it into a choice. Elsewhere it is
    // consumed even if the check fails, so it does not reach the dialog.
    if (ehEnter(tecla->key()) && !naLista) {
        TrataEnter(Objeto);
        return true;
    }
    if (tecla->key() == Qt::Key_Escape) {
        // With the list open, Escape means "no branch chosen": the list closes and the code starts
        // again empty. Only with the list closed does it end the program.
        if (naLista || ListaAberta()) {
            MostraEmpresa->hidePopup();
            CodEmpresa->clear();
            CodEmpresa->setFocus();
        } else {
            PEncerraSistema();
        }
        return true;
    }
    // In the list, Up has to move between the rows, so it steps back to the previous control only
    // outside it.
    if (tecla->key() == Qt::Key_Up && !naLista && !ListaAberta()) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

bool TTelaSenha::TrataEnter(QObject* Objeto)
{
    if (Objeto == Usuario) {
        if (!UsuarioExit2())
            return false;
    } else if (Objeto == DataMov) {
        if (!DataMovExit2())
            return false;
    } else if (Objeto == CodEmpresa) {
        // Leaving a blank code towards the branch list opens the list.
        if (CodEmpresa->text().trimmed().isEmpty() && MostraEmpresa->isEnabled() && MostraEmpresa->isVisible()) {
            MostraEmpresa->setFocus();
            // Gives the list a starting row. This does not fill the code field, because
            // setCurrentIndex does not emit activated.
            if (MostraEmpresa->count() > 0 && MostraEmpresa->currentIndex() < 0)
                MostraEmpresa->setCurrentIndex(0);
            MostraEmpresa->showPopup();
            return true;
        }
        if (!CodEmpresaExit2())
            return false;
    } else if (Objeto == MostraEmpresa) {
        // A row that was preselected but not chosen has not reached the code field yet, so its
        // code is copied before the check.
        if (MostraEmpresa->currentIndex() >= 0 && CodEmpresa->text().trimmed().isEmpty())
            CodEmpresa->setText(MostraEmpresa->currentData().toString());
        if (!CodEmpresaExit2())
            return false;
    }
    focusNextChild();
    return true;
}

bool TTelaSenha::EhSuperUsuario(const QString& Nome) const
{
    // The comparison is exact; the user field keeps its text in upper case, so the names match as
    // typed there.
    return Nome == QLatin1String("ADMIN") || Nome == QLatin1String("MESTRE");
}

bool TTelaSenha::UsuarioExit2()
{
    // A disabled field belongs to an idle re-login: the name is already known and PEfetuaLogin
    // reads its row again.
    if (!Usuario->isEnabled())
        return true;
    if (Usuario->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kUsuarioEmBranco, Usuario);
        return false;
    }
    // Besides checking the name, this leaves the row in login_, where the later password and right
    // checks look for it.
    if (!login_->LeUsuario(Usuario->text())) {
        TMessageUtil::MostrarAlerta(kUsuarioInvalidoCampo, Usuario);
        return false;
    }
    // Cleared first, so that the right of a name typed earlier does not pass to this one when the
    // column is missing.
    podeMexerData_.clear();
    if (login_->TemColunaPodeMexerData()) {
        const TCadusua* usuario = login_->Usuario();
        podeMexerData_ = usuario->GetPodemexerdata();
        // A user with a branch of his own is tied to it. For a user without one the controls are
        // opened again, as a name typed before may have locked them.
        if (!usuario->GetCodempresa().trimmed().isEmpty()) {
            CodEmpresa->setText(usuario->GetCodempresa());
            CodEmpresa->setEnabled(false);
            MostraEmpresa->setEnabled(false);
        } else {
            CodEmpresa->setEnabled(true);
            PAplicaComboFiliais();
        }
    }
    // Needs the right read just above: without it the date goes back to the server's.
    PDefineDataMovimento();
    DataMov->setEnabled(EhSuperUsuario(Usuario->text()) || podeMexerData_ == QLatin1String("S"));
    // Last, so that the installation's branch overrides both the user's own branch and the
    // controls opened above.
    PAplicaFilialLocal();
    return true;
}

bool TTelaSenha::CodEmpresaExit2()
{
    // A locked or hidden code was set by the program, not typed, and is not questioned here.
    if (!CodEmpresa->isEnabled() || !CodEmpresa->isVisible())
        return true;
    const QString digitado = CodEmpresa->text().trimmed();
    if (!digitado.isEmpty()) {
        // The code is put in FStrZero's form before the lookup, and the field keeps that form,
        // because FilialAtiva wants an exact match with the list.
        const QString codigo = FStrZero(digitado, 2);
        CodEmpresa->setText(codigo);
        if (!FilialAtiva(codigo)) {
            TMessageUtil::MostrarAlerta(kFilialInvalida);
            CodEmpresa->clear();
            CodEmpresa->setFocus();
            return false;
        }
        return true;
    }
    // A blank code passes when there is no branch to choose or the focus is already in the list.
    // PEfetuaLogin refuses a blank code later in any case.
    if (MostraEmpresa->count() > 0 && !MostraEmpresa->hasFocus()) {
        TMessageUtil::MostrarAlerta(kFilialEmBranco);
        CodEmpresa->clear();
        CodEmpresa->setFocus();
        return false;
    }
    return true;
}

bool TTelaSenha::DataMovExit2()
{
    // A date the user cannot edit was set by PDefineDataMovimento and needs no check.
    if (!DataMov->isEnabled())
        return true;
    const QString texto = DataMov->displayText();
    if (texto == kDataVazia || texto.trimmed() == QLatin1String("/  /")) {
        TMessageUtil::MostrarAlerta(kDataEmBranco, DataMov);
        return false;
    }
    const QDate data = QDate::fromString(FCompletaData(texto), kFormatoData);
    if (!data.isValid()) {
        DataMov->clear();
        TMessageUtil::MostrarAlerta(kDataInvalida, DataMov);
        return false;
    }
    // The field is rewritten from the parsed date, so that PBlocoProtegido can read it back with
    // the same format.
    DataMov->setText(data.toString(kFormatoData));

    if (login_->BloqueiaDataAposServidor()) {
        // Asked again now, because dataServidor_ dates from the creation of the screen and may be
        // a day old or more in a long run.
        const QString servidor = login_->DataServidorAgora();
        const QDate dataServidor = QDate::fromString(servidor, kFormatoData);
        // The server's own day is accepted. With the server at 10/05/2024, that date passes, while
        // 11/05/2024 is refused and replaced by 10/05/2024. If the server's date cannot be parsed,
        // the comparison is left out.
        if (dataServidor.isValid() && data > dataServidor) {
            TMessageUtil::MostrarAlerta(kDataMaiorServidor);
            DataMov->setText(servidor);
            DataMov->setFocus();
            return false;
        }
    }
    return true;
}

void TTelaSenha::PAplicaFilialLocal()
{
    const QString filialLocal = login_->FilialLocal();
    // No lock changes nothing: this method closes the branch controls but never opens them. It is
    // called again after steps that enable them, so that the lock has the last word.
    if (filialLocal.isEmpty())
        return;
    CodEmpresa->setText(filialLocal);
    MostraEmpresa->setCurrentIndex(MostraEmpresa->findData(filialLocal));
    CodEmpresa->setEnabled(false);
    MostraEmpresa->setEnabled(false);
}

void TTelaSenha::PDefineDataMovimento()
{
    // Whatever stands in the field is replaced for a user without the right to change the date.
    if (!EhSuperUsuario(Usuario->text()) && podeMexerData_ != QLatin1String("S"))
        DataMov->setText(dataServidor_);
    // The copy PBlocoProtegido uses; later changes in the field do not affect it.
    dataMovimento_ = DataMov->displayText();
}

void TTelaSenha::Bipe()
{
    QApplication::beep();
}

void TTelaSenha::CaixaInformacao(const QString& Texto)
{
    TMessageUtil::MostrarInformacao(Texto, nullptr, kTituloInformacao);
}

bool TTelaSenha::PContaFalhaLogin()
{
    ++falhas_;
    // True means the caller may show its message and go on. False means the program is already
    // being ended and nothing more should be shown. A successful login does not set the count
    // back.
    if (falhas_ < kFalhasPermitidas)
        return true;
    Bipe();
    TMessageUtil::MostrarAlerta(kSemPermissao);
    PEncerraSistema();
    return false;
}

void TTelaSenha::PEncerraSistema()
{
    // Finishing the dialog first ends its modal loop and, through the finished signal, releases
    // the reader before the main window closes.
    if (isVisible())
        done(QDialog::Rejected);
    if (janela_)
        janela_->EncerrarSistema();
    // Also asked for directly, so that the program ends when there is no main window.
    servicosDesktop::encerrarPrograma(0);
}

void TTelaSenha::BtOkClick()
{
    try {
        if (!checagensInicio::FChecaVersoesFirebird(conexao_)) {
            PEncerraSistema();
            return;
        }
        // Messages during the login let events through; a disabled button keeps a second click
        // from starting another login inside the first.
        BtOk->setEnabled(false);
        try {
            PEfetuaLogin();
        } catch (...) {
            // The exception goes on to the handler below, which shows it, but the button must be
            // usable again for the next attempt.
            BtOk->setEnabled(true);
            throw;
        }
        BtOk->setEnabled(true);
        PAplicaFilialLocal();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // Reports follow successful, refused and failed attempts alike, but not one that is ending the
    // program.
    if (servicosDesktop::encerramentoPedido())
        return;
    finalizacao_->IniciarRelatorios();
}

bool TTelaSenha::PEfetuaLogin()
{
    // A click on OK can come before any field was left with Enter, so the three checks run again.
    // The user goes first because his row may set the date and the branch.
    if (!UsuarioExit2() || !DataMovExit2() || !CodEmpresaExit2())
        return false;

    if (janela_)
        janela_->HabilitarTrocaUsuario(true);
    // The access levels of the previous user are removed before the new ones are worked out.
    TabelaAcessos().Limpar();

    // A disabled user field (idle re-login) keeps the logged user: his row
    // is read again so the password is checked against what is stored now.
    if (!Usuario->isEnabled())
        login_->LeUsuario(Usuario->text());

    if (!CredenciaisAceitas(Senha->text(), true))
        return false;

    Usuario->setText(Usuario->text().trimmed());
    usuarioLogin_ = Usuario->text();

    // CodEmpresaExit2 lets some blank codes through, for example while the list has the focus;
    // here a branch is required.
    if (CodEmpresa->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kFilialEmBranco);
        CodEmpresa->setFocus();
        return false;
    }
    codEmpresaLogin_ = CodEmpresa->text();
    if (!FilialAtiva(codEmpresaLogin_)) {
        TMessageUtil::MostrarInformacao(kFilialInvalida);
        CodEmpresa->clear();
        CodEmpresa->setFocus();
        return false;
    }

    // The name is passed on because the answer can depend on the user; a refusal ends the program.
    if (!checagensInicio::FPermiteLoginDuranteAtualizacao(usuarioLogin_)) {
        PEncerraSistema();
        return false;
    }

    // Takes the final date just before the guarded block reads it.
    PDefineDataMovimento();

    PBlocoProtegido(true);
    // PBlocoProtegido returns even after it has asked for the program to end, so this has to be
    // tested before the login goes on.
    if (servicosDesktop::encerramentoPedido())
        return false;

    modoOffline::definir(false);
    PAplicaFilialLocal();
    POrdenaMenu();
    // From now on the next show counts as a new login and FormShow drops the settings read for
    // this one.
    ++logins_;

    // Runs outside the guarded block: an error here leaves through this method to the caller's
    // handler.
    finalizacao_->PosLogin();
    return true;
}

bool TTelaSenha::CredenciaisAceitas(const QString& SenhaDigitada, bool Interativa)
{
    // After a fingerprint match no password is passed at all, which tells ConfereCredenciais to
    // leave out that one check.
    const TResultadoCredenciais resultado =
        login_->ConfereCredenciais(identificadoPorDigital_ ? std::nullopt : std::optional<QString>(SenhaDigitada));
    if (resultado == TResultadoCredenciais::Aceitas) {
        // The missing column does not refuse the login; the user is only told that the database
        // needs updating.
        if (!login_->TemColunaAtivo())
            CaixaInformacao(kSemCampoAtivo);
        return true;
    }
    // Only attempts at the screen are counted. At the last permitted failure the program is
    // already ending, so the specific message below is skipped.
    if (Interativa && !PContaFalhaLogin())
        return false;
    Bipe();
    switch (resultado) {
    case TResultadoCredenciais::UsuarioInvalido:
        TMessageUtil::MostrarAlerta(kUsuarioInvalido);
        break;
    case TResultadoCredenciais::SenhaInvalida:
        TMessageUtil::MostrarAlerta(kSenhaInvalida);
        break;
    case TResultadoCredenciais::UsuarioDesativado:
        CaixaInformacao(kUsuarioDesativado);
        break;
    case TResultadoCredenciais::Aceitas:
        break;
    }
    // On the automatic road the caller opens the login screen next, so the fields are not touched.
    if (!Interativa)
        return false;
    // A wrong password keeps the name so that only the password is typed again. With an unknown or
    // disabled user the name itself is in question and both fields are emptied.
    if (resultado == TResultadoCredenciais::SenhaInvalida) {
        Senha->clear();
        Senha->setFocus();
    } else {
        Usuario->clear();
        Senha->clear();
        Usuario->setFocus();
    }
    return false;
}

void TTelaSenha::PIniciaLeitorBiometrico()
{
    // Hidden at the start and shown again only when the reader has been set up completely.
    BtReativarLeitor->setVisible(false);
    const QString modelo = login_->ModeloLeitorDigital();
    if (modelo.isEmpty())
        return;
    try {
        // A reader created at an earlier show is used again, since PFechaLeitor only puts it at
        // rest.
        TSenhaBiometrica* leitor = leitorBiometrico::Atual();
        if (!leitor) {
            // A reader that cannot be set up leaves the login without one,
            // silently: the password is still there.
            try {
                leitor = leitorBiometrico::Cria(modelo);
            } catch (const std::exception&) {
                leitor = nullptr;
            }
        }
        if (!leitor)
            return;
        leitor->Ativar();
        leitor->LimpaDigitais();
        leitor->OnCaptura = nullptr;
        // The handler points to this screen; PFechaLeitor and the destructor remove it.
        leitor->OnMensagem = [this](TSenhaBiometrica*, const QString&) { LeitorIdentificou(); };
        // Loaded once and kept while the screen is open, also across a reactivation; PFechaLeitor
        // drops it, so the next show reads the users again.
        if (!usuariosBiometria_)
            usuariosBiometria_ = leitorBiometrico::UsuariosComDigitais(conexao_);
        // Without stored fingerprints there is nobody to identify, so reading is not started.
        if (usuariosBiometria_->Count() == 0)
            identificaAoIniciar_ = false;
        if (identificaAoIniciar_)
            leitor->DefineOperacao(TSenhaBiometrica::OperacaoLeitura);
        BtReativarLeitor->setVisible(true);
    } catch (const std::exception& e) {
        BtReativarLeitor->setVisible(false);
        TMessageUtil::MostrarAlerta(QStringLiteral("Problemas ao iniciar leitor biométrico.\rMotivo: ") + MensagemDe(e));
    }
}

bool TTelaSenha::LeitorIdentificou()
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    // A message may arrive after the list was dropped or when no model is configured; it is then
    // ignored.
    if (!leitor || !usuariosBiometria_ || login_->ModeloLeitorDigital().isEmpty())
        return false;
    const std::unique_ptr<TUsuarioBiometrico> identificado = leitor->IdentificaUsuario(*usuariosBiometria_);
    if (!identificado) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Permissão não concedida."));
        return false;
    }
    // The stored password is a one-way hash: nothing goes into the password
    // field, and the routine accepts the identified user without it.
    Usuario->setText(identificado->Usuario);
    Senha->clear();
    // Holds for this single call and is reset on both ways out below. If it stayed set, the next
    // typed login would be accepted without its password being checked.
    identificadoPorDigital_ = true;
    bool logado = false;
    try {
        logado = PEfetuaLogin();
    } catch (...) {
        identificadoPorDigital_ = false;
        throw;
    }
    identificadoPorDigital_ = false;
    return logado;
}

void TTelaSenha::PReativaLeitor()
{
    LbAguardaLeitor->setVisible(true);
    BtReativarLeitor->setEnabled(false);
    // Lets the "Aguarde..." label be painted before the reader keeps this thread busy.
    QApplication::processEvents();
    try {
        TSenhaBiometrica* leitor = leitorBiometrico::Atual();
        if (!leitor) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                                                       "leitor está instalado corretamente e reinicie o sistema."));
        } else if (leitor->Reativar()) {
            // Reactivating alone is not enough: the handler, the user list and the reading
            // operation are set up again here.
            PIniciaLeitorBiometrico();
            TMessageUtil::MostrarInformacao(QStringLiteral("Reativação feita com sucesso."));
        } else {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Reativação não realizada.\rVerifique se o leitor está instalado corretamente."));
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // The lines from here on run after success, refusal and error alike, so the waiting label and
    // the disabled button do not remain.
    if (Usuario->isEnabled())
        Usuario->setFocus();
    LbAguardaLeitor->setVisible(false);
    BtReativarLeitor->setEnabled(true);
}

void TTelaSenha::PFechaLeitor()
{
    if (TSenhaBiometrica* leitor = leitorBiometrico::Atual()) {
        // The reader stays available for the next show, without operation, captured prints or a
        // handler. It is deactivated only in the destructor.
        leitor->LimpaOperacao();
        leitor->LimpaDigitais();
        leitor->OnMensagem = nullptr;
    }
    usuariosBiometria_.reset();
}

void TTelaSenha::PBlocoProtegido(bool AtivarJanela)
{
    // The controls stay disabled while the access levels are worked out; the
    // next activation enables them again (an idle re-login keeps them so).
    for (QWidget* w : std::initializer_list<QWidget*>{Usuario, Senha, DataMov, CodEmpresa, MostraEmpresa, BtOk,
                                                     BtCancelar, BtReativarLeitor})
        w->setEnabled(false);
    try {
        // The session first takes the branch, date and user of this login:
        // the completion reads them from the login values it fills.
        TSessao* sessao = TSessao::getInstancia();
        sessao->DefineFilial(codEmpresaLogin_);
        QDateTime data(QDate::fromString(dataMovimento_, kFormatoData), QTime(0, 0));
        // A date that cannot be parsed is replaced by today's date from the program's clock, so
        // the session always receives a valid one.
        if (!data.date().isValid())
            data = QDateTime(relogio::hoje(), QTime(0, 0));
        sessao->DefineDataMovimento(data);
        sessao->DefineUsuario(usuarioLogin_);

        // This may already close the dialog, but closing only hides it and ends its modal loop.
        // The steps below still run before the code that opened the screen continues.
        PAplicaLoginConcluido(finalizacao_->PFinalizaLogin(instalacao::CodigoCliente()));
        PPreencheSessao();

        login_->CarregaServicoDeUso();

        // The automatic road passes false and leaves the main window's activation work out.
        if (AtivarJanela && janela_)
            janela_->AoAtivarAposLogin();
    } catch (const EMenuInvalido&) {
        // The menu's definition is at fault: the walk has told the user and
        // the program cannot be used as it stands.
        PEncerraSistema();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Foram identificados problemas ao iniciar o sistema.\rProblema: ") +
                                    MensagemDe(e) + QStringLiteral("\r") +
                                    QStringLiteral("Atualizar a base de dados pode solucionar o problema."));
    }
}

void TTelaSenha::PPreencheSessao()
{
    TSessao* sessao = TSessao::getInstancia();
    // Second part of the session. Branch, date and user were set before the completion ran; these
    // values follow once it has succeeded.
    sessao->DefineColecaoFiliais();
    sessao->DefineEmpresa(LbEmpresa->text());
    sessao->DefineSistema(ValoresLogin().CodigoSistema);
    sessao->DefineVersao(ValoresLogin().Versao);
    TConfigAlertaFiscalController::getInstancia()->VerificaAlertaFiscal(CodEmpresa->text().trimmed());
    sessao->DefineCodigoCliente(instalacao::CodigoCliente());
}

void TTelaSenha::PAplicaLoginConcluido(int MinutosOcioso)
{
    // Stopped first, so that the interval of the previous user does not go on running when the new
    // one has no idle limit.
    TempoOcioso1->SetActive(false);
    if (MinutosOcioso >= 1) {
        // Minutes become milliseconds: 5 gives 300000. With 0 or less the timer stays off.
        TempoOcioso1->SetTempoOcioso(static_cast<quint32>(MinutosOcioso) * 60000u);
        TempoOcioso1->SetActive(true);
    }
    logadoUmaVez_ = true;
    modoOcioso_ = false;
    // On the automatic road the screen is not showing, so there is nothing to close and only the
    // result is stored.
    if (isVisible())
        done(QDialog::Accepted);
    else
        setResult(QDialog::Accepted);
}

void TTelaSenha::POrdenaMenu()
{
    IItemMenuAcesso* raiz = janela_ ? janela_->MenuRaiz() : nullptr;
    // Without a main window or a menu there is nothing to arrange.
    if (!raiz)
        return;
    TNiveisAcessoMenu(conexao_, usuarioLogin_, codEmpresaLogin_, ValoresLogin().CodigoSistema).POrdenaMenu(raiz);
}

void TTelaSenha::TempoOcioso1Ocioso()
{
    // A visible screen already asks for a login.
    if (isVisible())
        return;
    // User, date and branch are not in this list: they stay as PBlocoProtegido disabled them, so
    // the re-login is for the same user and branch.
    for (QWidget* w : std::initializer_list<QWidget*>{Senha, BtOk, BtReativarLeitor, BtCancelar})
        w->setEnabled(true);
    Senha->clear();
    // Set before the screen is shown, because FormActivate and Timer1Timer read it to leave the
    // locked fields alone.
    modoOcioso_ = true;
    TempoOcioso1->SetActive(false);
    // With the program in front the screen is only prepared for the
    // re-login, not shown; the idle timer stays off until the next login.
    const bool ativa = AplicacaoAtiva ? AplicacaoAtiva()
                                      : QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!ativa)
        dialogoModal::executar(*this);
}

void TTelaSenha::Image1Click()
{
    // Also loads the user's row, which the password check below needs.
    if (!UsuarioExit2())
        return;
    // ADMIN's password is not changed from this screen; the click just returns to the user field.
    if (Usuario->text() == QLatin1String("ADMIN")) {
        Usuario->setFocus();
        return;
    }
    // Here the password must be the stored one as typed.
    if (!login_->SenhaConfere(Senha->text(), false)) {
        TMessageUtil::MostrarAlerta(kSenhaInvalida, Senha);
        return;
    }
    // The dialog receives the fields themselves, so that it can read the name and put the new
    // password back for an immediate login.
    TFNovaSenha novaSenha(this, Usuario, Senha, conexao_);
    dialogoModal::executar(novaSenha);
}

void TTelaSenha::lblinformacoesClick()
{
    try {
        const QString endereco = login_->EnderecoRequisitosTecnicos();
        if (!endereco.isEmpty())
            servicosDesktop::abrirUrl(endereco);
    } catch (const std::exception&) {
        // Opening the document is a courtesy; a failure changes nothing.
    }
}

bool TTelaSenha::FPermiteBaixarBoletos()
{
    return login_->PermiteBaixarBoletos(Usuario->text().trimmed(), ValoresLogin().CodigoSistema);
}

bool TTelaSenha::FValidaAcessoBoletos()
{
    // Asked before the field checks, so that incomplete data gives one message about the whole
    // instead of one per field.
    if (Usuario->text().trimmed().isEmpty() || Senha->text().trimmed().isEmpty()
        || CodEmpresa->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Para baixar os boletos é necessário informar todos os dados de acesso ao sistema."));
        return false;
    }
    if (!UsuarioExit2() || !CodEmpresaExit2())
        return false;
    // The user field may be locked (idle re-login): the row checked is the typed user's.
    if (!login_->LeUsuario(Usuario->text().trimmed())) {
        TMessageUtil::MostrarAlerta(kUsuarioInvalidoCampo, Usuario);
        return false;
    }
    // The stored password is a one-way hash: the typed one is checked against it.
    if (!login_->SenhaConfere(Senha->text())) {
        TMessageUtil::MostrarAlerta(kSenhaInvalida, Senha);
        return false;
    }
    const QString nome = Usuario->text().trimmed();
    // Managers and the two special names need no further right; for others the level on the slip
    // option or the module access type decides.
    const bool gerente = login_->Usuario()->GetGerente().trimmed() == QLatin1String("S") || EhSuperUsuario(nome);
    if (!gerente && !FPermiteBaixarBoletos()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Apenas usuários gerente ou com acesso total a rotina Boleto QVD "
                                                   "podem baixar os boletos."));
        return false;
    }
    return true;
}

void TTelaSenha::btnBaixarBoletosClick()
{
    try {
        TFuncoes::VerificarConexaoInternet(true);
        if (!FValidaAcessoBoletos())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QString codEmpresa = CodEmpresa->text().trimmed();
        if (!frmBolQVD_)
            frmBolQVD_ = new TfrmBolQVD(instalacao::CodigoCliente(), login_->CnpjFilial(codEmpresa), this);
        frmBolQVD_->show();
        QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
        // The error may come before the wait cursor was set, so it is restored only if there is
        // one.
        if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

TfrmBolQVD* TTelaSenha::TelaBoletos() const
{
    return frmBolQVD_.data();
}

bool TTelaSenha::PLoginAutomatico(const QString& NomeUsuario, const QString& SenhaUsuario, const QString& Filial,
                                  const QString& DataMovimento)
{
    // Refused data does not end the attempt: the screen opens and the result is that of the typed
    // login.
    auto telaDeLogin = [this] { return dialogoModal::executar(*this) == QDialog::Accepted; };

    // FormActivate makes this check when the screen is shown; on this road it may never be shown.
    if (!login_->TriggersMvGeralAtivos()) {
        PEncerraSistema();
        return false;
    }

    // The result is not needed here: without a row, ConfereCredenciais answers UsuarioInvalido.
    login_->LeUsuario(NomeUsuario);
    if (janela_)
        janela_->HabilitarTrocaUsuario(true);
    TabelaAcessos().Limpar();

    if (!CredenciaisAceitas(SenhaUsuario, false))
        return telaDeLogin();

    usuarioLogin_ = NomeUsuario;
    codEmpresaLogin_ = Filial;
    Usuario->setText(NomeUsuario);
    CodEmpresa->setText(Filial);
    // UsuarioExit2 does not run on this road, so the right to change the date is read here, before
    // PDefineDataMovimento depends on it.
    podeMexerData_ = login_->TemColunaPodeMexerData() ? login_->Usuario()->GetPodemexerdata() : QString();

    if (Filial.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kFilialEmBranco);
        return telaDeLogin();
    }
    // The code is looked up exactly as it was handed over: "1" is refused when the list holds
    // "01".
    if (!FilialAtiva(Filial)) {
        TMessageUtil::MostrarInformacao(kFilialInvalida);
        return telaDeLogin();
    }

    DataMov->setText(DataMovimento);
    // The date handed over counts only for a user who may change it; for others it is replaced by
    // the server's date.
    PDefineDataMovimento();

    PBlocoProtegido(false);
    // The guarded block may have ended the program; the login must not then be reported as done.
    if (servicosDesktop::encerramentoPedido())
        return false;

    modoOffline::definir(false);
    PAplicaFilialLocal();
    POrdenaMenu();
    ++logins_;
    return true;
}
