/*
 * Lets the operator enrol or test the three fingerprint templates of one user or customer, in a
 * modal screen over the shared reader. PCadastraDigitais prepares the screen, runs it and then
 * takes the result from the reader, which holds the templates meanwhile. The enrol and test
 * buttons choose an operation; the work happens when a finger is placed and the reader calls
 * PVerificaDuplicidade and, after its own step, PAtualizaStatus. Those handlers point at the
 * screen while the reader can outlive it, so DesligaLeitor has to remove them before the screen
 * goes.
 */
#include "access/biometria/screens/cad_digitais.h"

#include "access/biometria/leitor_biometrico.h"
#include "access/biometria/screens/controles_nomeados.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Copies of the reader's message texts; PAtualizaStatus compares them whole, so a single changed
// letter would leave the buttons disabled after a capture.
const QString kCapturaSucessoCad = QStringLiteral("Captura realizada com sucesso.");
const QString kComparadasSucessoCad = QStringLiteral("Digitais comparadas com sucesso.");
const QString kNaoConfereAnteriorCad = QStringLiteral("Digital não confere com digital anterior.");
const QString kNaoConferemCad = QStringLiteral("Digitais não conferem.");
const QString kReativacaoNaoRealizadaCad = QStringLiteral("Reativação não realizada.");

// A button's F key: clicks it when it is enabled.
bool clicaSeHabilitado(QPushButton* botao, int& Tecla)
{
    // The key is cleared even when the button is disabled and nothing is clicked.
    Tecla = 0;
    if (botao->isEnabled())
        botao->click();
    return false;
}

}  // namespace

TCadDigitais::TCadDigitais(TCustomConnection* Conexao, QWidget* Pai) : TFrmBasico(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("CadDigitais"));
    setWindowTitle(QStringLiteral("Cadastro de Digitais"));

    LbMensagem = controlesNomeados::rotulo(QStringLiteral("LbMensagem"), QStringLiteral("Nenhum dispositivo Ativado!"), this);
    LbNumLeitores = controlesNomeados::rotulo(QStringLiteral("LbNumLeitores"), QString(), this);
    LbLeitorAtual = controlesNomeados::rotulo(QStringLiteral("LbLeitorAtual"), QString(), this);
    MeNumSerie = new QPlainTextEdit(this);
    MeNumSerie->setObjectName(QStringLiteral("MeNumSerie"));
    MeNumSerie->setReadOnly(true);
    MeNumSerie->setMaximumHeight(48);
    BtnCadastrar = controlesNomeados::botao(QStringLiteral("BtnCadastrar"), QStringLiteral("&Inclusão"), this, QStringLiteral("F3"));
    BtnTestar = controlesNomeados::botao(QStringLiteral("BtnTestar"), QStringLiteral("&Testar"), this, QStringLiteral("F4"));
    BtReativarLeitor = controlesNomeados::botao(QStringLiteral("BtReativarLeitor"), QStringLiteral("Reativar Leitor"), this,
                                                QStringLiteral("F2"));
    BtnOK = controlesNomeados::botao(QStringLiteral("BtnOK"), QStringLiteral("&Sair"), this, QStringLiteral("Sair"));
    // Prepara enables both once the reader's device is open.
    BtnCadastrar->setEnabled(false);
    BtnTestar->setEnabled(false);

    auto* dados = new QGridLayout;
    dados->addWidget(new QLabel(QStringLiteral("Número de Leitores:"), this), 0, 0);
    dados->addWidget(LbNumLeitores, 0, 1);
    dados->addWidget(new QLabel(QStringLiteral("Leitor Atual:"), this), 1, 0);
    dados->addWidget(LbLeitorAtual, 1, 1);
    dados->addWidget(new QLabel(QStringLiteral("Número de Série:"), this), 2, 0);
    dados->addWidget(MeNumSerie, 2, 1);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtnCadastrar, BtnTestar, BtReativarLeitor, BtnOK})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LbMensagem);
    layout->addLayout(dados);
    layout->addLayout(botoes);

    connect(BtnCadastrar, &QPushButton::clicked, this, &TCadDigitais::BtnCadastrarClick);
    connect(BtnTestar, &QPushButton::clicked, this, &TCadDigitais::BtnTestarClick);
    connect(BtReativarLeitor, &QPushButton::clicked, this, &TCadDigitais::PReativaLeitor);
    connect(BtnOK, &QPushButton::clicked, this, &TCadDigitais::Fechar);
}

TCadDigitais::~TCadDigitais()
{
    // Covers a screen destroyed without a close event; calling it again after a close changes
    // nothing.
    DesligaLeitor();
}

TDigitais TCadDigitais::PCadastraDigitais(TCustomConnection* Conexao, const TDigitais& Atuais, const QString& Chave,
                                          bool ModoCliente, QWidget* Dono)
{
    auto tela = std::make_unique<TCadDigitais>(Conexao, Dono);
    // The unique_ptr owns the screen, so closing must not delete it too.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // Set before Prepara, which picks the list of customers or of users by it.
    tela->ModoCliente = ModoCliente;
    tela->Prepara(Atuais, Chave);
    dialogoModal::executar(*tela);
    tela->DesligaLeitor();

    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    // Success of the last operation is what hands over the reader's templates. Closing after two
    // of the three fingers leaves SituacaoNenhuma, so Atuais is returned and nothing half enrolled
    // gets out.
    if (leitor && leitor->Situacao == TSenhaBiometrica::SituacaoSucesso && !tela->duplicadaRecusada_)
        return leitor->Digitais;
    return Atuais;
}

void TCadDigitais::Prepara(const TDigitais& Atuais, const QString& Chave)
{
    chave_ = Chave;
    FCarregaDigitaisCadastradas();
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (leitor) {
        leitor->OnCaptura = [this](TSenhaBiometrica*) { PVerificaDuplicidade(); };
        leitor->OnMensagem = [this](TSenhaBiometrica*, const QString& Mensagem) { PAtualizaStatus(Mensagem); };
        // The reader starts with the stored templates, so BtnTestarClick can check a finger
        // against them, and leaving at once gives them back unchanged.
        leitor->DefineDigitais(Atuais);
    }
    BtnCadastrar->setText(AlgumaDigital(Atuais) ? QStringLiteral("&Alteração") : QStringLiteral("&Inclusão"));
    // Without an open device the screen still shows, with its first message and both operation
    // buttons disabled.
    if (leitor && leitor->Disponivel()) {
        LbMensagem->setText(QStringLiteral("Dispositivo pronto."));
        HabilitaBotoes(true);
        LbNumLeitores->setText(QString::number(leitor->NumeroDispositivo()));
        LbLeitorAtual->setText(QString::number(leitor->IdDispositivo()));
        MeNumSerie->appendPlainText(leitor->RetornaVersao());
    }
}

void TCadDigitais::FCarregaDigitaisCadastradas()
{
    // For users, chave_ leaves out the person being enrolled, whose own stored templates would
    // otherwise count as a duplicate.
    candidatos_ = ModoCliente ? leitorBiometrico::ClientesComDigitais(conexao_, false)
                              : leitorBiometrico::UsuariosComDigitais(conexao_, chave_);
}

void TCadDigitais::HabilitaBotoes(bool Habilitar)
{
    BtnCadastrar->setEnabled(Habilitar);
    BtnTestar->setEnabled(Habilitar);
}

void TCadDigitais::DesligaLeitor()
{
    if (TSenhaBiometrica* leitor = leitorBiometrico::Atual()) {
        leitor->OnCaptura = nullptr;
        leitor->OnMensagem = nullptr;
    }
}

void TCadDigitais::closeEvent(QCloseEvent* Evento)
{
    DesligaLeitor();
    TFrmBasico::closeEvent(Evento);
}

void TCadDigitais::BtnCadastrarClick()
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor)
        return;
    duplicadaRecusada_ = false;
    // Emptying the templates makes the enrolment start at its first step, Digital3.
    leitor->LimpaDigitais();
    LbMensagem->setText(QStringLiteral("Posicione o dedo 3 vezes."));
    leitor->DefineOperacao(TSenhaBiometrica::OperacaoCadastro);
    HabilitaBotoes(false);
    // Read again, so that templates stored since the screen opened take part in the duplicate
    // check.
    FCarregaDigitaisCadastradas();
    try {
        PVerificaDuplicidade();
    } catch (const ECapturaInterrompida&) {
        // Already told; the enrolment waits for another finger.
    }
    // Put back here because PReativaLeitor removes it.
    leitor->OnCaptura = [this](TSenhaBiometrica*) { PVerificaDuplicidade(); };
}

void TCadDigitais::BtnTestarClick()
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor)
        return;
    if (AlgumaDigital(leitor->Digitais)) {
        duplicadaRecusada_ = false;
        LbMensagem->setText(QStringLiteral("Posicione o dedo para testar digitais."));
        leitor->DefineOperacao(TSenhaBiometrica::OperacaoConferencia);
        HabilitaBotoes(false);
    } else {
        LbMensagem->setText(QStringLiteral("Não existem digitais cadastradas."));
    }
}

void TCadDigitais::PAtualizaStatus(const QString& Mensagem)
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (leitor && leitor->Operacao == TSenhaBiometrica::OperacaoCadastro && TodasDigitais(leitor->Digitais))
        BtnCadastrar->setText(QStringLiteral("&Alteração"));
    LbMensagem->setText(Mensagem);
    repaint();
    // Texts that ask for more fingers match neither branch, so the buttons stay disabled while an
    // enrolment is under way.
    if (Mensagem == kCapturaSucessoCad || Mensagem == kComparadasSucessoCad) {
        HabilitaBotoes(true);
        BtnOK->setFocus();
    } else if (Mensagem == kNaoConfereAnteriorCad || Mensagem == kNaoConferemCad) {
        // After a mismatch the operation is still pending: the user may place the finger again or
        // choose a button.
        HabilitaBotoes(true);
    }
}

void TCadDigitais::PVerificaDuplicidade()
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    // With no list of candidates the capture goes on unchecked.
    if (!leitor || !candidatos_)
        return;
    // IdentificaUsuario empties the reader's templates whatever it finds, hence the copy. At the
    // second finger, copia holds Digital3; without putting it back, PassoCadastro would find
    // Digital3 empty and take each finger as the first one.
    const TDigitais copia = leitor->Digitais;
    // OnCaptura runs before the operation, so what is compared here are the templates of earlier
    // fingers, not the one just placed.
    if (leitor->IdentificaUsuario(*candidatos_)) {
        duplicadaRecusada_ = true;
        TMessageUtil::MostrarInformacao(QStringLiteral("Digital já cadastrada na base de dados."));
        LbMensagem->setText(QStringLiteral("Informe outra digital no leitor biométrico."));
        // Makes PCapturou return before the enrolment step. The templates stay emptied, so the
        // next finger counts as the first of three.
        throw ECapturaInterrompida{};
    }
    leitor->DefineDigitais(copia);
}

void TCadDigitais::PReativaLeitor()
{
    LbMensagem->setText(QStringLiteral("Aguarde... reativando."));
    BtReativarLeitor->setEnabled(false);
    // Shows the waiting text before the reactivation, which may hold up the event loop.
    repaint();
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    try {
        if (!leitor) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique se o leitor esta "
                               "instalado corretamente e reinicie o sistema."));
            LbMensagem->setText(kReativacaoNaoRealizadaCad);
        } else if (leitor->Reativar()) {
            leitor->Ativar();
            leitor->OnCaptura = nullptr;
            LbMensagem->setText(QStringLiteral("Reativação feita com sucesso."));
        } else {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Reativação não realizada.\rVerifique se o leitor esta instalado corretamente."));
            LbMensagem->setText(kReativacaoNaoRealizadaCad);
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        LbMensagem->setText(kReativacaoNaoRealizadaCad);
    }
    // Reached after a caught error too. With no reader, the enabled enrol and test buttons do
    // nothing, as their handlers return at once.
    BtReativarLeitor->setEnabled(true);
    HabilitaBotoes(true);
}

bool TCadDigitais::TeclaF2(int& Tecla)
{
    return clicaSeHabilitado(BtReativarLeitor, Tecla);
}

bool TCadDigitais::TeclaF3(int& Tecla)
{
    return clicaSeHabilitado(BtnCadastrar, Tecla);
}

bool TCadDigitais::TeclaF4(int& Tecla)
{
    return clicaSeHabilitado(BtnTestar, Tecla);
}

bool TCadDigitais::TeclaF5(int& Tecla)
{
    return clicaSeHabilitado(BtnOK, Tecla);
}

bool TCadastroDigitaisTela::LeitorDisponivel() const
{
    // Tells that a reader was created, not that its device is open; Prepara finds that out.
    return leitorBiometrico::Atual() != nullptr;
}

TDigitais TCadastroDigitaisTela::Cadastra(QWidget* Dono, const QString& Chave, bool ModoCliente,
                                           const TDigitais& Atuais)
{
    // The customer register enrols on a reader it has just activated.
    if (ModoCliente) {
        if (TSenhaBiometrica* leitor = leitorBiometrico::Atual())
            leitor->Ativar();
    }
    // With no reader the screen opens all the same and Atuais comes back.
    return TCadDigitais::PCadastraDigitais(TFrmBasico::ConexaoPrincipal(), Atuais, Chave, ModoCliente, Dono);
}
