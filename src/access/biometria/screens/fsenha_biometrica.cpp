/*
 * Checks a fingerprint in a modal window against the customers who have templates on file. Showing
 * the window starts the shared reader and asks for one reading; the reader answers through
 * OnMensagem, and the finger is then looked up among the loaded candidates. A match fills the
 * labels and waits for OK, while a miss uses up one of three attempts and the third asks for a
 * manager release. The result goes to the check behind verificacao_. Closing or destroying the
 * window takes its callback off the reader.
 */
#include "access/biometria/screens/fsenha_biometrica.h"

#include "access/biometria/leitor_biometrico.h"
#include "access/biometria/screens/controles_nomeados.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMensagemEspera = QStringLiteral("Coloque o dedo sobre o leitor e aguarde a identificação.");
const QString kCaptionReativar = QStringLiteral("F2 - &Reativar Leitor");

}  // namespace

TFSenhaBiometrica::TFSenhaBiometrica(TSQLConnection* Conexao, QWidget* Pai) : TFrmBasico(Pai), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FSenhaBiometrica"));
    setWindowTitle(QStringLiteral("Senha biométrica"));

    ImgFotoCliente = controlesNomeados::rotulo(QStringLiteral("ImgFotoCliente"), QString(), this);
    ImgFotoCliente->setFixedSize(160, 160);
    ImgFotoCliente->setScaledContents(true);
    ImgAux = controlesNomeados::rotulo(QStringLiteral("ImgAux"), QStringLiteral("Sem foto"), this);
    ImgAux->setFixedSize(160, 160);
    ImgAux->setAlignment(Qt::AlignCenter);
    ImgAux->setFrameShape(QFrame::Box);
    imgCapturaDigital = controlesNomeados::rotulo(QStringLiteral("imgCapturaDigital"), QStringLiteral("Aguardando digital"), this);
    imgCapturaDigitalAux =
        controlesNomeados::rotulo(QStringLiteral("imgCapturaDigitalAux"), QStringLiteral("Digital não reconhecida"), this);
    lblMensagem = controlesNomeados::rotulo(QStringLiteral("lblMensagem"), kMensagemEspera, this);
    lblCodigoCliente = controlesNomeados::rotulo(QStringLiteral("lblCodigoCliente"), QString(), this);
    lblNomeCliente = controlesNomeados::rotulo(QStringLiteral("lblNomeCliente"), QString(), this);
    btnBtOk = controlesNomeados::botao(QStringLiteral("btnBtOk"), QStringLiteral("&Ok"), this);
    btnBtCancelar = controlesNomeados::botao(QStringLiteral("btnBtCancelar"), QStringLiteral("&Cancelar"), this);
    btnBtReativarLeitor = controlesNomeados::botao(QStringLiteral("btnBtReativarLeitor"), kCaptionReativar, this);

    auto* fotos = new QHBoxLayout;
    fotos->addWidget(ImgFotoCliente);
    fotos->addWidget(ImgAux);
    fotos->addWidget(imgCapturaDigital);
    fotos->addWidget(imgCapturaDigitalAux);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(lblCodigoCliente);
    cliente->addWidget(lblNomeCliente, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnBtReativarLeitor);
    botoes->addStretch();
    botoes->addWidget(btnBtOk);
    botoes->addWidget(btnBtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fotos);
    layout->addWidget(lblMensagem);
    layout->addLayout(cliente);
    layout->addLayout(botoes);

    MostraFotoEspera();
    MostraDedoNaoReconhecido(false);

    connect(btnBtOk, &QPushButton::clicked, this, &TFSenhaBiometrica::btnBtOkClick);
    connect(btnBtCancelar, &QPushButton::clicked, this, &TFSenhaBiometrica::btnBtCancelarClick);
    connect(btnBtReativarLeitor, &QPushButton::clicked, this, &TFSenhaBiometrica::PReativaLeitorBiometrico);
}

TFSenhaBiometrica::~TFSenhaBiometrica()
{
    // Covers a screen destroyed without a close event; after closeEvent the call returns at once,
    // because leitorDesligado_ is already set.
    DesligaLeitor();
}

void TFSenhaBiometrica::Identifica(TSQLConnection* Conexao, const QString& CodClienteEsperado,
                                   TVerificacaoBiometrica* Verificacao, QWidget* Dono)
{
    auto tela = std::make_unique<TFSenhaBiometrica>(Conexao, Dono);
    // The unique_ptr deletes the screen, so Qt must not delete it on close as well.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->CodClienteEsperado = CodClienteEsperado;
    if (Verificacao)
        tela->verificacao_ = Verificacao;
    dialogoModal::executar(*tela);
}

void TFSenhaBiometrica::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    leitorDesligado_ = false;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Coloque o dedo sobre o leitor, clique em \"OK\" e aguarde a identificação."));
    PVerificaLeitorBiometrico();
}

void TFSenhaBiometrica::closeEvent(QCloseEvent* Evento)
{
    DesligaLeitor();
    TFrmBasico::closeEvent(Evento);
}

// Lets go of the shared reader once per activation: leitorDesligado_ blocks a second pass until
// showEvent or PVerificaLeitorBiometrico clears it.
void TFSenhaBiometrica::DesligaLeitor()
{
    if (leitorDesligado_)
        return;
    leitorDesligado_ = true;
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor)
        return;
    // The handler holds a pointer to this screen, so it is removed before Desativar can fail; left
    // in place, a later reading would call a destroyed screen.
    leitor->OnMensagem = nullptr;
    // This also runs from the destructor, where an escaping exception would end the program, so
    // the failure is shown instead.
    try {
        leitor->Desativar();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFSenhaBiometrica::MostraFotoEspera()
{
    ImgFotoCliente->clear();
    ImgFotoCliente->setVisible(false);
    ImgAux->setVisible(true);
}

void TFSenhaBiometrica::MostraDedoNaoReconhecido(bool NaoReconhecido)
{
    imgCapturaDigital->setVisible(!NaoReconhecido);
    imgCapturaDigitalAux->setVisible(NaoReconhecido);
}

std::unique_ptr<TColecaoUsuarioBiometrico> TFSenhaBiometrica::FRetornaClientesBiometria()
{
    return leitorBiometrico::ClientesComDigitais(conexao_, true);
}

// Called when the screen is shown, and again by OK while nobody is identified. With no model
// configured, or no reader created for it, it returns without a message.
void TFSenhaBiometrica::PVerificaLeitorBiometrico()
{
    const QString modelo = leitorBiometrico::ModeloConfigurado(conexao_);
    if (modelo.isEmpty())
        return;
    try {
        TSenhaBiometrica* leitor = leitorBiometrico::Atual();
        if (!leitor)
            leitor = leitorBiometrico::Cria(modelo);
        if (!leitor)
            return;
        leitor->Ativar();
        leitor->OnCaptura = nullptr;
        // The callback has to be in place before DefineOperacao, as the outcome of the reading
        // arrives through it. The message text is ignored; the templates held by the reader
        // decide.
        leitor->OnMensagem = [this](TSenhaBiometrica*, const QString&) { PVerificaSenhaBiometrica(); };
        leitorDesligado_ = false;
        // Loaded once per screen, so each reading is compared with the same list and templates
        // saved meanwhile are not seen.
        if (!candidatos_)
            candidatos_ = FRetornaClientesBiometria();
        leitor->DefineOperacao(TSenhaBiometrica::OperacaoLeitura);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problemas ao iniciar leitor biométrico.\rMotivo: ") + MensagemDe(e));
    }
}

void TFSenhaBiometrica::PVerificaSenhaBiometrica()
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    // A message may come before the candidates are loaded, since the handler is set first; such a
    // reading is dropped without costing an attempt.
    if (!leitor || !candidatos_ || leitorBiometrico::ModeloConfigurado(conexao_).isEmpty())
        return;
    const std::unique_ptr<TUsuarioBiometrico> identificado = leitor->IdentificaUsuario(*candidatos_);
    const QString codigo = identificado ? identificado->Senha : QString();

    // With "00000042" expected, a finger of "00000042" passes and one of "00000043" goes on to the
    // failure branch below. The codes are compared as text, so "42" would not match. With no code
    // expected, any identified customer passes.
    if (identificado && (CodClienteEsperado.isEmpty() || codigo == CodClienteEsperado)) {
        const std::optional<QByteArray> foto = leitorBiometrico::FotoCliente(conexao_, codigo);
        if (foto)
            PCarregaImagem(*foto);
        else
            MostraFotoEspera();
        Tentativas = 0;
        // A candidate without a code is displayed but does not count as identified, so OK starts
        // another reading instead of confirming.
        ClienteIdentificado = !codigo.isEmpty();
        lblNomeCliente->setText(QStringLiteral(" - ") + identificado->Usuario.left(20));
        lblCodigoCliente->setText(codigo);
        // Only a search reports a code; in a confirmation the caller already knows it and
        // CodCliente is left alone.
        if (CodClienteEsperado.isEmpty())
            verificacao_->CodCliente = codigo;
        return;
    }

    if (CodClienteEsperado.isEmpty()) {
        // The customer shown before is no longer on screen: OK must not take
        // him for the finger that was just refused.
        ClienteIdentificado = false;
        verificacao_->CodCliente.clear();
        lblNomeCliente->clear();
        lblCodigoCliente->clear();
        MostraFotoEspera();
        FalhaTentativa(QStringLiteral("Não há nenhum cliente que tenha essa digital cadastrada. Tentativas restantes: "));
    } else {
        FalhaTentativa(QStringLiteral("Digital não corresponde ao cliente informado no cabeçalho. Tentativas restantes: "));
    }
}

// Counts a miss and tells how many are left: the first makes Tentativas 1 and announces 2, the
// second announces 1, the third goes to the manager release. A refused release does not reset the
// count, so each later miss asks again until a match sets it to zero.
void TFSenhaBiometrica::FalhaTentativa(const QString& Aviso)
{
    ++Tentativas;
    if (Tentativas > 2) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Limite de tentativas expirado, informe a senha de alçada."));
        PInformaSenha();
        return;
    }
    const QString texto = Aviso + QString::number(3 - Tentativas) + QStringLiteral(".");
    if (CodClienteEsperado.isEmpty()) {
        MostraDedoNaoReconhecido(true);
        lblMensagem->setText(QStringLiteral("Digital não reconhecida"));
        TMessageUtil::MostrarAlerta(texto);
        lblMensagem->setText(kMensagemEspera);
        MostraDedoNaoReconhecido(false);
    } else {
        TMessageUtil::MostrarAlerta(texto);
    }
}

void TFSenhaBiometrica::PCarregaImagem(const QByteArray& Foto)
{
    ImgFotoCliente->clear();
    QPixmap imagem;
    if (!imagem.loadFromData(Foto, "BMP") && imagem.isNull())
        imagem.loadFromData(Foto, "JPEG");
    ImgFotoCliente->setPixmap(imagem);
    ImgFotoCliente->setVisible(true);
    ImgAux->setVisible(false);
}

bool TFSenhaBiometrica::FVerificaSenhaAlcada()
{
    // An error while asking for the release is shown and counts as a refusal, so the screen stays
    // open.
    try {
        // A manager's release stands for the customer's finger.
        return verificacao_->AplicaLiberacao(ILiberacaoGerente::SolicitaRegistrada(true, this));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
}

void TFSenhaBiometrica::PInformaSenha()
{
    if (!FVerificaSenhaAlcada())
        return;
    // A release names no customer, so a search ends with an empty code.
    if (CodClienteEsperado.isEmpty())
        verificacao_->CodCliente.clear();
    Fechar();
}

// OK has two jobs: it confirms and closes once a customer is identified, and until then it starts
// the reader again for another reading.
void TFSenhaBiometrica::btnBtOkClick()
{
    if (ClienteIdentificado) {
        verificacao_->NaoConfirmada = false;
        Fechar();
        return;
    }
    PVerificaLeitorBiometrico();
}

void TFSenhaBiometrica::btnBtCancelarClick()
{
    // Leaves the check owed, so the caller can tell a cancelled screen from a confirmed one.
    verificacao_->NaoConfirmada = true;
    Fechar();
}

bool TFSenhaBiometrica::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    btnBtCancelarClick();
    return false;
}

bool TFSenhaBiometrica::TeclaF2(int& Tecla)
{
    Tecla = 0;
    PReativaLeitorBiometrico();
    return false;
}

void TFSenhaBiometrica::PReativaLeitorBiometrico()
{
    btnBtReativarLeitor->setText(QStringLiteral("Reativando..."));
    // Paints the new caption at once; the reader calls below would hold up a normal update until
    // this handler ends.
    repaint();
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor) {
        btnBtReativarLeitor->setText(kCaptionReativar);
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi encontrado leitor biométrico para ativar.\rVerifique se o "
                                                   "leitor esta instalado corretamente e reinicie o sistema."));
        btnBtOk->setFocus();
        return;
    }
    try {
        if (leitor->Reativar()) {
            leitor->Ativar();
            leitor->OnCaptura = nullptr;
            btnBtReativarLeitor->setText(kCaptionReativar);
            TMessageUtil::MostrarInformacao(QStringLiteral("Reativação feita com sucesso."));
            // Reactivating asks for no reading, so focus goes to OK, which requests one when no
            // customer is identified.
            btnBtOk->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
    // Reached both when Reativar answers false and after an exception; in the second case the user
    // sees the error first and then this message.
    btnBtReativarLeitor->setText(kCaptionReativar);
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Reativação não realizada.\rVerifique se o leitor está instalado corretamente."));
}
