// The branch register's general data beyond identity and address: the fields
// NF-e issuing requires, the branch e-mail, the characters the XML documents
// refuse, the main CNAE, "Ativa", the address from the postal code, the main
// partner, the logo and NF-e e-mail recipient buttons, and the integration
// settings with the external programs they start.

#include "access/filiais/cadastro_filiais_regras.h"
#include "access/filiais/screens/cad_emails_nfe.h"
#include "access/filiais/screens/cad_fili.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Connects the general-data and integration controls, filters their keys and focus changes, and
// picks the check to run when a field is left. ligaDadosGerais needs the controls and bo_ ready,
// since it fills the CNAE list and keeps the drop-down that filtraListaCnae later watches. Checks
// go through checa to TChecagensFilial on plain copies of the fields, so the postal code and the
// partner's document lose their mask before the rule and regain one afterwards. The logo waits in
// Logo for the save, while recipients typed for an unsaved branch are removed on closing.
const Registro<TCadFili::AbridorCNAEFilial>::Valor& abridorCnaeFilial()
{
    return Registro<TCadFili::AbridorCNAEFilial>::atual();
}

// The hourglass while something slow runs.
class CursorEsperaFilial {
public:
    // Qt stacks override cursors, so each one set needs exactly one restore. The destructor gives
    // it even when the slow call throws.
    CursorEsperaFilial() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEsperaFilial() { QGuiApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time, hence no copying.
    CursorEsperaFilial(const CursorEsperaFilial&) = delete;
    CursorEsperaFilial& operator=(const CursorEsperaFilial&) = delete;
};

const QString kMsgColarCgc = QStringLiteral(
    "Não é permitido fazer uso da função colar (Ctrl + V, Shift + Insert ou botão direito do mouse).");

}  // namespace

// Qt slots must not let exceptions out, so handlers connected through here may simply throw, as
// btnCNAEFilialClick does. The checked state sent by clicked is dropped.
std::function<void()> TCadFili::protegido(void (TCadFili::*Acao)())
{
    return [this, Acao] {
        try {
            (this->*Acao)();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(MensagemDe(e));
        }
    };
}

void TCadFili::ligaDadosGerais()
{
    connect(btCep, &QPushButton::clicked, this, protegido(&TCadFili::btCepClick));
    connect(btnIncluirLogo, &QPushButton::clicked, this, protegido(&TCadFili::btnIncluirLogoClick));
    connect(sbEmails, &QPushButton::clicked, this, protegido(&TCadFili::sbEmailsClick));
    connect(btnCNAEFilial, &QPushButton::clicked, this, protegido(&TCadFili::btnCNAEFilialClick));
    // This button only shows the explanation in chkUtilizavaEcfClick; it changes no setting.
    connect(btnInfNfce, &QPushButton::clicked, this, protegido(&TCadFili::chkUtilizavaEcfClick));
    connect(btnConfiguracaoSPCSerasa, &QPushButton::clicked, this,
            protegido(&TCadFili::btnConfiguracaoSPCSerasaClick));
    connect(btnVideoTrei, &QPushButton::clicked, this, protegido(&TCadFili::btnVideoTreiClick));
    // clicked, unlike toggled, is not emitted when code sets the box, so loading a branch does not
    // run the rule.
    connect(FilialAtiva, &QCheckBox::clicked, this, protegido(&TCadFili::FilialAtivaClick));
    connect(CodCaps, &QLineEdit::editingFinished, this, [this] { CodCapsExit(); });
    btCep->setToolTip(QStringLiteral("Clique aqui p/ atualizar o endereço de acordo com o Cep digitado."));
    btnIncluirLogo->setToolTip(QStringLiteral("Cadastrar logo para filial"));
    sbEmails->setToolTip(QStringLiteral("Cadastro de emails para Nfe."));
    edtSenhaSmartTEF->setEchoMode(QLineEdit::Password);
    mail->setMaxLength(50);

    // The CNAE list follows the typed code and gives its code when chosen.
    for (const auto& [codigo, descricao] : bo_->Cnaes())
        MostraCNAEPrincipal->addItem(descricao, codigo);
    // Adding the first item to an empty combo box selects it; this goes back to no CNAE chosen.
    MostraCNAEPrincipal->setCurrentIndex(-1);
    MostraCNAEPrincipal->installEventFilter(this);
    // The view and its drop-down window are kept because key, show and hide events of the open
    // list arrive on them and not on the combo box.
    vistaListaCnae_ = MostraCNAEPrincipal->view();
    janelaListaCnae_ = vistaListaCnae_->window();
    // The lookup uses the code filled with zeros to seven characters, while the edit keeps what
    // was typed. Empty text skips the filling and clears the choice.
    connect(CNAE, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        const QString t = Texto.trimmed();
        MostraCNAEPrincipal->setCurrentIndex(
            t.isEmpty() ? -1 : MostraCNAEPrincipal->findData(FPreenche(t, QStringLiteral("0"), 7, true)));
    });
    connect(MostraCNAEPrincipal, qOverload<int>(&QComboBox::activated), this,
            [this](int I) { CNAE->setText(MostraCNAEPrincipal->itemData(I).toString()); });

    // The partner's type and its list stay in step.
    connect(edtCodTipoPes, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        // Only a capital F, a capital J or an empty type moves the list; other text leaves it
        // where it was.
        if (Texto == QLatin1String("F"))
            cmbMostraTipoPes->setCurrentIndex(0);
        else if (Texto == QLatin1String("J"))
            cmbMostraTipoPes->setCurrentIndex(1);
        else if (Texto.isEmpty())
            cmbMostraTipoPes->setCurrentIndex(-1);
        // Called here as well because currentIndexChanged stays silent when the index was already
        // right.
        sincronizaTipoPessoa();
    });
    // Index 1 is "J" and anything else "F". The focus moves on only if the last key was neither
    // Enter nor Esc.
    connect(cmbMostraTipoPes, qOverload<int>(&QComboBox::activated), this, [this](int I) {
        edtCodTipoPes->setText(I == 1 ? QStringLiteral("J") : QStringLiteral("F"));
        if (UltimaTecla != VK_RETURN && UltimaTecla != VK_ESCAPE)
            FocaProximo(true);
    });
    connect(cmbMostraTipoPes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { sincronizaTipoPessoa(); });
}

// A type that disagrees with the list leaves no document behind.
void TCadFili::sincronizaTipoPessoa()
{
    // Picking the other kind in the list changes the index before activated sets the type: going
    // from "F" to "J", the type is still "F" while the list is at 1, so the old document is
    // dropped. Typing "J" moves the list first, both agree, and the digits stay.
    const QString tipo = edtCodTipoPes->text();
    const int lista = cmbMostraTipoPes->currentIndex();
    QString digitos = FSomenteDigitos(edtCGCCPFSocio->text());
    if ((tipo == QLatin1String("F") && lista != 0) || (tipo == QLatin1String("J") && lista != 1))
        digitos.clear();
    // The document is typed in the mask of the kind chosen in the list.
    const QString mascara = lista == 0 ? kMascaraCpf : lista == 1 ? kMascaraCnpj : QString();
    // With the right mask and digits present the field is left alone, so a repeated call does not
    // retype the document.
    if (mascara != edtCGCCPFSocio->inputMask() || digitos.isEmpty())
        PMascaraDocumento(edtCGCCPFSocio, mascara, digitos);
}

// A stored document is shown in the mask of what it is, else in the list's.
void TCadFili::PMostraDocumentoSocio(const QString& Digitos)
{
    // This comes first because it may clear the document and sets the mask of the list's kind,
    // which is the one kept below when the digits form no valid CNPJ or CPF. The digits are
    // written last.
    sincronizaTipoPessoa();
    const QString mascara = FMascaraDocumentoValido(Digitos);
    PMascaraDocumento(edtCGCCPFSocio, mascara.isEmpty() ? edtCGCCPFSocio->inputMask() : mascara, Digitos);
}

namespace {
// The recorded code of the Down key.
constexpr int kTeclaBaixoListaCnae = 40;
}  // namespace

// The main-CNAE list drops down when it is entered with Enter or Down and no
// CNAE typed; closing it with a key other than Esc or Enter (or with the
// mouse) moves on to the next control.
void TCadFili::filtraListaCnae(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == MostraCNAEPrincipal && Evento->type() == QEvent::FocusIn) {
        if ((UltimaTecla == VK_RETURN || UltimaTecla == kTeclaBaixoListaCnae) && CNAE->text().trimmed().isEmpty() &&
            !MostraCNAEPrincipal->view()->isVisible())
            MostraCNAEPrincipal->showPopup();
        return;
    }
    // Both pointers become null once Qt destroys the drop-down, and events may still arrive while
    // the screen is being torn down.
    if (!janelaListaCnae_ || !vistaListaCnae_)
        return;
    // The chain remembers how the list is being closed: showing it or pressing the mouse inside
    // sets 0, a key stores its code, and hiding it reads the result. Tab or a mouse choice
    // therefore moves on, while Esc and Enter stay. The focus test keeps the focus from jumping
    // when the list closes because another control took it.
    if (Objeto == janelaListaCnae_ && Evento->type() == QEvent::Show)
        teclaListaCnae_ = 0;
    else if (Objeto == vistaListaCnae_ &&
             (Evento->type() == QEvent::KeyPress || Evento->type() == QEvent::ShortcutOverride))
        teclaListaCnae_ = static_cast<QKeyEvent*>(Evento)->key();
    else if (Evento->type() == QEvent::MouseButtonPress && Objeto->isWidgetType() &&
             janelaListaCnae_->isAncestorOf(static_cast<QWidget*>(Objeto)))
        teclaListaCnae_ = 0;
    else if (Objeto == janelaListaCnae_ && Evento->type() == QEvent::Hide && MostraCNAEPrincipal->hasFocus() &&
             teclaListaCnae_ != Qt::Key_Escape && teclaListaCnae_ != Qt::Key_Return &&
             teclaListaCnae_ != Qt::Key_Enter)
        FocaProximo(true);
}

// Answering true swallows the event; false lets the control handle it. filtraListaCnae only
// observes, so it runs first on every event passed here.
bool TCadFili::filtraEventoDadosGerais(QObject* Objeto, QEvent* Evento)
{
    filtraListaCnae(Objeto, Evento);
    if (Evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Evento);
        if (Objeto == CGC && ((k->modifiers() == Qt::ControlModifier && k->key() == Qt::Key_V) ||
                              (k->modifiers() == Qt::ShiftModifier && k->key() == Qt::Key_Insert))) {
            // Mask and digits are read before the field is cleared, then put back once the alert
            // is closed, so a refused paste leaves the CNPJ as it was.
            const QString mascara = CGC->inputMask();
            const QString digitos = FSomenteDigitos(CGC->text());
            CGC->clear();
            TMessageUtil::MostrarAlerta(kMsgColarCgc);
            PMascaraDocumento(CGC, mascara, digitos);
            return true;
        }
        if (Objeto == MostraCNAEPrincipal && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !MostraCNAEPrincipal->view()->isVisible()) {
            // Leaving the list with Enter: its code goes into the field, on to the branch CNAEs.
            const QString codigo = MostraCNAEPrincipal->currentData().toString();
            // With nothing chosen the typed CNAE stays. The event is swallowed so that the same
            // Enter is not handled again after the focus went to the branch-CNAE button.
            if (!codigo.isEmpty())
                CNAE->setText(FPreenche(codigo, QStringLiteral("0"), 7, true));
            btnCNAEFilial->setFocus();
            return true;
        }
        // Keys without printable text, such as arrows and Backspace, must pass, or the filters
        // below would block editing.
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        const QChar c = t.at(0);
        // True refuses the key. These four fields tell the user why; the process number refuses
        // silently.
        if (Objeto == NomeEmpresa || Objeto == RazaoSocial || Objeto == Endereco || Objeto == Bairro)
            return FCaracterInvalidoXML(c, true);
        if (Objeto == edtNumProcesso)
            return FCaracterInvalidoXML(c, false);
        // State registration and CNAE accept digits only.
        if (Objeto == InscEst || Objeto == CNAE)
            return !c.isDigit();
        return false;
    }
    if (Objeto == CEP && Evento->type() == QEvent::FocusIn)
        aplicaMascaraCep();
    // The phone is edited as bare digits and formatted again on leaving. Stripping it first in
    // both directions keeps old punctuation from being formatted twice.
    if (Objeto == Telefone && Evento->type() == QEvent::FocusIn)
        Telefone->setText(FSomenteDigitos(Telefone->text()));
    else if (Objeto == Telefone && Evento->type() == QEvent::FocusOut)
        Telefone->setText(FFormataTelefone(FSomenteDigitos(Telefone->text())));
    return false;
}

// True lets the user go on; false means the field's check failed. Fields not named here have no
// check in this method and pass.
bool TCadFili::saiDoCampoDadosGerais(QLineEdit* Campo)
{
    if (Campo == mail)
        return FValidaEmailFilial();
    // The second check runs only if the first passes, so a missing CNAE is not reported twice.
    if (Campo == CNAE)
        return FValidaCNAEObrigatorio() && FValidaCNAE();
    if (Campo == Bairro)
        return Checa([this](TCamposFilial& C) {
            // Despite the rule's name, Checa answers whether it passed, so true here means no
            // refused character. The form's own FTextoTemCaracterInvalidoXML answers the other way
            // round.
            return checagens_->FTextoTemCaracterInvalidoXML(C.Bairro, QStringLiteral("Bairro"), QStringLiteral("Bairro"));
        });
    if (Campo == edtCodTipoPes) {
        if (edtCodTipoPes->text().isEmpty() && edtCodTipoPes->isEnabled()) {
            // Enter on an empty type goes on to the list, which drops down on "FÍSICA".
            cmbMostraTipoPes->setFocus();
            // Setting "F" moves the list to index 0 through textChanged, so it has to come before
            // the list drops down.
            edtCodTipoPes->setText(QStringLiteral("F"));
            cmbMostraTipoPes->showPopup();
            return true;
        }
        return FValidaTipoPessoaSocio();
    }
    if (Campo == edtCGCCPFSocio)
        return FValidaDocumentoSocio();
    if (Campo == edtUsuarioSmartTEF)
        return FValidaUsuarioSmartTEF();
    if (Campo == edtSenhaSmartTEF)
        return FValidaSenhaSmartTEF();
    if (Campo == edtChaveSmartTEF)
        return FValidaChaveSmartTEF();
    return true;
}

// --- Required fields, e-mail and characters -------------------------------------------------

bool TCadFili::FValidaObrigatoriosNFe()
{
    return checa(&TChecagensFilial::FValidaObrigatoriosNFe);
}

bool TCadFili::FValidaEmailFilial()
{
    return checa(&TChecagensFilial::FValidaEmailFilial);
}

bool TCadFili::FCaracterInvalidoXML(QChar Caractere, bool Avisar)
{
    if (!regrasFilial::FCaracterInvalidoXML(Caractere))
        return false;
    if (Avisar)
        TMessageUtil::MostrarInformacao(regrasFilial::MensagemTeclaInvalidaXML());
    return true;
}

bool TCadFili::FTextoTemCaracterInvalidoXML(const QString& Texto, const QString& NomeCampo)
{
    // An empty message means the text has no refused character.
    const QString mensagem = regrasFilial::MensagemTextoInvalidoXML(Texto, NomeCampo);
    if (mensagem.isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(mensagem);
    return true;
}

bool TCadFili::FValidaCaracteresEspeciais()
{
    return checa(&TChecagensFilial::FValidaCaracteresEspeciais);
}

// --- CNAE -----------------------------------------------------------------------------------

bool TCadFili::FValidaCNAEObrigatorio()
{
    return checa(&TChecagensFilial::FValidaCNAEObrigatorio);
}

bool TCadFili::FValidaCNAE()
{
    return checa(&TChecagensFilial::FValidaCNAE);
}

void TCadFili::btnCNAEFilialClick()
{
    if (!abridorCnaeFilial())
        throw Exception(QStringLiteral("Rotina não implementada!"));
    CursorEsperaFilial cursor;
    abridorCnaeFilial()(this);
}

// --- "Ativa" --------------------------------------------------------------------------------

bool TCadFili::FOutraFilialAtiva(const QString& Codigo)
{
    return checagens_->FOutraFilialAtiva(Codigo);
}

void TCadFili::FilialAtivaClick()
{
    // The answer is not needed: checa has already written back the fields and shown the message.
    checa(&TChecagensFilial::FilialAtivaClick);
}

// --- Address from the postal code -----------------------------------------------------------

void TCadFili::CEPExit()
{
    // On leaving the field the rule decides from the current fields whether the address is filled
    // in; the button beside it does so unconditionally.
    if (TChecagensFilial::FPreencheEnderecoAoSairDoCEP(LeCampos()))
        PAtualizaEnderecoPorCEP();
}

void TCadFili::btCepClick()
{
    PAtualizaEnderecoPorCEP();
}

// The postal code is typed in its mask: eight digits, the dash not stored.
void TCadFili::aplicaMascaraCep()
{
    // The digits are taken before the mask is set, and the mask adds the dash back: "01310-100"
    // becomes "01310100" and shows as "01310-100".
    const QString digitos = FSomenteDigitos(CEP->text()).left(8);
    CEP->setInputMask(QStringLiteral("99999-999;_"));
    CEP->setText(digitos);
    // With no digits text() still returns the dash, so its size would place the cursor at 1
    // instead of on the first digit.
    CEP->setCursorPosition(digitos.isEmpty() ? 0 : CEP->text().size());
}

void TCadFili::PAtualizaEnderecoPorCEP()
{
    const QString cep = FSomenteDigitos(CEP->text());
    // The mask comes off so that the rule reads bare digits, without the dash.
    CEP->setInputMask(QString());
    CEP->setText(cep);
    // Stays empty when no web lookup is called for, and the rule receives it that way. The inner
    // block ends the hourglass before the rule shows its messages.
    std::optional<TJSONConsultaCEP> web;
    if (checagens_->FBuscaCEPWeb(cep)) {
        CursorEsperaFilial cursor;
        web = checagens_->ConsultaCEPWeb(cep);
    }
    checa(&TChecagensFilial::PAtualizaEnderecoPorCEP, web);
    aplicaMascaraCep();
}

// --- Main partner ---------------------------------------------------------------------------

bool TCadFili::FValidaTipoPessoaSocio()
{
    return checa(&TChecagensFilial::FValidaTipoPessoaSocio);
}

bool TCadFili::FValidaDocumentoSocio()
{
    // A disabled document field is not checked and does not hold up the caller.
    if (!edtCGCCPFSocio->isEnabled())
        return true;
    // Checked and typed again without the mask; a valid one takes the mask of its kind.
    const QString digitos = FSomenteDigitos(edtCGCCPFSocio->text()).left(14);
    PMascaraDocumento(edtCGCCPFSocio, QString(), digitos);
    // After a failure the digits stay unmasked, so a document of either length can be typed over
    // them.
    if (!checa(&TChecagensFilial::FValidaDocumentoSocio))
        return false;
    // A valid 11-digit document takes the CPF mask and a valid 14-digit one the CNPJ mask;
    // anything the rule let through without being valid stays unmasked.
    PMascaraDocumento(edtCGCCPFSocio, FMascaraDocumentoValido(digitos), digitos);
    return true;
}

// --- Logo and NF-e e-mail recipients --------------------------------------------------------

void TCadFili::btnIncluirLogoClick()
{
    const bool leGravada =
        Opcao == QLatin1String("C") || Opcao == QLatin1String("A") || Opcao == QLatin1String("P");
    // The stored logo is read only if none is held and none was marked as removed; otherwise a
    // logo the user had just removed would come back. Including a branch has no stored logo to
    // read.
    if (leGravada && !Logo.Imagem && Logo.Nome != TfrmCadLogoFilial::ImagemRemovida) {
        try {
            const QByteArray gravada = bo_->LogoGravado(FStrZero(CodEmpresa->text(), 2));
            if (!gravada.isEmpty())
                Logo.Imagem = gravada;
        } catch (const std::exception& e) {
            // A failed read is reported, yet the logo screen still opens with what is held.
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível carregar a logo da filial.\r") + MensagemDe(e));
        }
    }
    TfrmCadLogoFilial::Exibir(this, Logo, Opcao);
}

TFCadEmailsNfe* TCadFili::EmailsNfe() const
{
    return emailsNfe_.data();
}

void TCadFili::sbEmailsClick()
{
    const QString codigo = CodEmpresa->text().trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informe primeiro o código da empresa!"));
        return;
    }
    CursorEsperaFilial cursor;
    // The window is made once and reused while it exists; the QPointer turns null if it is
    // destroyed. Access level and recipients are therefore set again at every opening.
    if (!emailsNfe_)
        emailsNfe_ = new TFCadEmailsNfe(this);
    emailsNfe_->NivelAcesso = nivel_;
    emailsNfe_->CarregaEmails(codigo, Opcao);
    emailsNfe_->show();
}

// The recipients typed for a branch that was never saved go with it.
void TCadFili::excluiEmailsNaoGravados()
{
    // Nothing is removed while altering or consulting, where the recipients belong to a saved
    // branch, nor when no fiscal document is in use.
    if (!UsaDocumentosFiscais.Algum() || (Opcao != QLatin1String("I") && Opcao != QLatin1String("E")))
        return;
    bo_->ExcluiEmailsNaoGravados(CodEmpresa->text().trimmed());
}

void TCadFili::closeEvent(QCloseEvent* Evento)
{
    // Runs before the base form closes, while the code and the mode still tell which branch was
    // being typed.
    excluiEmailsNaoGravados();
    TFrmChildBasico::closeEvent(Evento);
}

// --- Integration ----------------------------------------------------------------------------

bool TCadFili::FValidaUsuarioSmartTEF()
{
    // Forgetting the last key keeps code that tests it, such as filtraListaCnae, from taking a
    // focus move made by the check for one made with Enter. The two checks below do the same.
    UltimaTecla = 0;
    return checa(&TChecagensFilial::FValidaUsuarioSmartTEF);
}

bool TCadFili::FValidaSenhaSmartTEF()
{
    UltimaTecla = 0;
    return checa(&TChecagensFilial::FValidaSenhaSmartTEF);
}

bool TCadFili::FValidaChaveSmartTEF()
{
    UltimaTecla = 0;
    return checa(&TChecagensFilial::FValidaChaveSmartTEF);
}

void TCadFili::CodCapsExit()
{
    checa(&TChecagensFilial::CodCapsExit);
}

void TCadFili::chkUtilizavaEcfClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Ao habilitar este campo, o sistema irá apresentar a rotina 'Pesquisa Status' no módulo Retaguarda ECF "
        "referente ao\rMovanta NFC-e. Desta forma permitindo a visualização das NFC-es emitidas antes da migração "
        "para o Movanta Checkout.\r\rAs NFC-es emitidas pelo Checkout devem ser tratadas pelo próprio Checkout."));
}

void TCadFili::btnConfiguracaoSPCSerasaClick()
{
    // The call hands back its warning as text; an empty one means there is nothing to tell the
    // user.
    const QString aviso = TCadastroFiliaisBO::PAbreConfiguracaoSPCSerasa();
    if (!aviso.isEmpty())
        TMessageUtil::MostrarAlerta(aviso);
}

void TCadFili::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(ConexaoPrincipal(), QStringLiteral("CADFIL"));
}
