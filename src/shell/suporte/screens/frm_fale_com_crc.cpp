#include "shell/suporte/screens/frm_fale_com_crc.h"

#include "core/funcoes/excecao.h"
#include "core/interface/formulario_email.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/radio_group.h"
#include "shell/suporte/mascara_util.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

QLineEdit* campoFaleComCRC(const char* Nome, int Tamanho, QWidget* Pai)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    return e;
}

QPushButton* botaoFaleComCRC(const char* Nome, const QString& Texto, QWidget* Pai)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    return b;
}

}  // namespace

TfrmFaleComCRC::TfrmFaleComCRC(QWidget* Pai) : TFrmChildBasico(Pai)
{
    setObjectName(QStringLiteral("frmFaleComCRC"));
    setWindowTitle(QStringLiteral("Fale com o CRC"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(507, 528);

    imgLogoQVD = new QLabel(this);
    imgLogoQVD->setObjectName(QStringLiteral("imgLogoQVD"));
    auto* apresentacao = new QLabel(
        QStringLiteral("Este é um canal para você, nosso cliente, falar diretamente com a Central de Relacionamento "
                       "da QVD. Envie sua sugestão, elogio ou reclamação, queremos saber o que você tem a nos dizer."),
        this);
    apresentacao->setWordWrap(true);

    auto* dados = new QGroupBox(QStringLiteral(" Informe seus dados "), this);
    edtNome = campoFaleComCRC("edtNome", 60, dados);
    edtEmail = campoFaleComCRC("edtEmail", 60, dados);
    edtTelefone = campoFaleComCRC("edtTelefone", 15, dados);
    edtTelefone->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9()\\-]*")), edtTelefone));
    auto* grade = new QGridLayout(dados);
    grade->addWidget(new QLabel(QStringLiteral("Nome"), dados), 0, 0);
    grade->addWidget(edtNome, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("E-mail"), dados), 1, 0);
    grade->addWidget(edtEmail, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Telefone"), dados), 1, 2);
    grade->addWidget(edtTelefone, 1, 3);

    rdgTipoContato = new TRadioGroup(
        QStringLiteral(" Tipo de contato "),
        {QStringLiteral("Sugestão"), QStringLiteral("Elogio"), QStringLiteral("Reclamação"), QStringLiteral("Outros")},
        4, this);
    rdgTipoContato->setObjectName(QStringLiteral("rdgTipoContato"));
    rdgTipoContato->SetItemIndex(-1);

    auto* mensagem = new QGroupBox(QStringLiteral(" Mensagem "), this);
    memMensagem = new QPlainTextEdit(mensagem);
    memMensagem->setObjectName(QStringLiteral("memMensagem"));
    lblRestam = new QLabel(mensagem);
    lblRestam->setObjectName(QStringLiteral("lblRestam"));
    auto* lm = new QVBoxLayout(mensagem);
    lm->addWidget(memMensagem);
    lm->addWidget(lblRestam, 0, Qt::AlignRight);

    BtEnviar = botaoFaleComCRC("BtEnviar", QStringLiteral("&Enviar"), this);
    BtLimpar = botaoFaleComCRC("BtLimpar", QStringLiteral("&Limpar"), this);
    BtSair = botaoFaleComCRC("BtSair", QStringLiteral("&Sair"), this);
    BtConfigurarEmail = botaoFaleComCRC("BtConfigurarEmail", QStringLiteral("Configurar envio e-mail"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BtConfigurarEmail);
    botoes->addStretch();
    botoes->addWidget(BtEnviar);
    botoes->addWidget(BtLimpar);
    botoes->addWidget(BtSair);

    auto* topo = new QHBoxLayout;
    topo->addWidget(imgLogoQVD);
    topo->addWidget(apresentacao, 1);
    auto* geral = new QVBoxLayout(this);
    geral->addLayout(topo);
    geral->addWidget(dados);
    geral->addWidget(rdgTipoContato);
    geral->addWidget(mensagem, 1);
    geral->addLayout(botoes);

    edtTelefone->installEventFilter(this);
    connect(memMensagem, &QPlainTextEdit::textChanged, this, [this] {
        PLimitaMensagem();
        PAtualizaRestantes();
    });
    connect(BtEnviar, &QPushButton::clicked, this, [this] { PEnviaContato(); });
    connect(BtLimpar, &QPushButton::clicked, this, &TfrmFaleComCRC::PLimpaCampos);
    connect(BtSair, &QPushButton::clicked, this, &TfrmFaleComCRC::Fechar);
    connect(BtConfigurarEmail, &QPushButton::clicked, this, &TfrmFaleComCRC::BtConfigurarEmailClick);
    PAtualizaRestantes();
}

void TfrmFaleComCRC::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TfrmFaleComCRC::PLimitaMensagem()
{
    const QString texto = memMensagem->toPlainText();
    if (texto.size() <= kMaximoMensagem)
        return;
    const QSignalBlocker bloqueio(memMensagem);
    memMensagem->setPlainText(texto.left(kMaximoMensagem));
    memMensagem->moveCursor(QTextCursor::End);
}

void TfrmFaleComCRC::PAtualizaRestantes()
{
    const int tamanho = static_cast<int>(memMensagem->toPlainText().size());
    if (tamanho > kMaximoMensagem)
        return;
    lblRestam->setText(QStringLiteral("Restam [%1/%2] caracteres   ").arg(kMaximoMensagem - tamanho).arg(kMaximoMensagem));
}

void TfrmFaleComCRC::PFormataTelefone()
{
    // A number too short to format is left as typed, so that its check can
    // tell the user instead of the field going blank behind his back.
    const QString formatado = TMascaraUtil::FormataTelefone(edtTelefone->text());
    if (!formatado.isEmpty())
        edtTelefone->setText(formatado);
}

bool TfrmFaleComCRC::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Leaving the phone by any way shows it in the one form the system uses.
    if (Objeto == edtTelefone && Evento->type() == QEvent::FocusOut)
        PFormataTelefone();
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TfrmFaleComCRC::TeclaEnter(int& Tecla)
{
    QWidget* foco = focusWidget();
    bool aceito = true;
    if (foco == edtNome) {
        aceito = FValidaNome();
    } else if (foco == edtEmail) {
        aceito = FValidaEmail();
    } else if (foco == edtTelefone) {
        PFormataTelefone();
        aceito = FValidaTelefone();
    }
    if (!aceito) {
        Tecla = 0;
        return false;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TfrmFaleComCRC::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (TMessageUtil::Confirmar(QStringLiteral("Deseja sair da rotina?")))
        Fechar();
    return true;
}

bool TfrmFaleComCRC::aceita(const TContatoCRC::TRecusa& Recusa)
{
    using Campo = TContatoCRC::Campo;
    QWidget* campo = nullptr;
    switch (Recusa.Em) {
    case Campo::Nenhum: return true;
    case Campo::Nome: campo = edtNome; break;
    case Campo::EmailOuTelefone: campo = edtEmail->isEnabled() ? edtEmail : edtTelefone; break;
    case Campo::Email: campo = edtEmail; break;
    case Campo::Telefone: campo = edtTelefone; break;
    case Campo::Tipo: {
        QFont f = rdgTipoContato->font();
        f.setBold(true);
        rdgTipoContato->setFont(f);
        campo = rdgTipoContato;
        break;
    }
    case Campo::Mensagem: campo = memMensagem; break;
    }
    TMessageUtil::MostrarAlerta(Recusa.Texto, campo);
    return false;
}

TContatoCRC TfrmFaleComCRC::contato() const
{
    TContatoCRC c;
    c.Nome = edtNome->text();
    c.Email = edtEmail->text();
    c.Telefone = edtTelefone->text();
    c.Tipo = rdgTipoContato->ItemIndex();
    if (c.Tipo >= 0)
        c.TextoTipo = rdgTipoContato->Botao(c.Tipo)->text();
    c.Mensagem = memMensagem->toPlainText();
    return c;
}

bool TfrmFaleComCRC::FValidaNome()
{
    return aceita(TContatoCRC::ConfereNome(edtNome->text()));
}

bool TfrmFaleComCRC::FValidaEmail()
{
    return aceita(TContatoCRC::ConfereEmail(edtEmail->text()));
}

bool TfrmFaleComCRC::FValidaTelefone()
{
    return aceita(TContatoCRC::ConfereTelefone(edtTelefone->text()));
}

bool TfrmFaleComCRC::FValidaContato()
{
    if (!aceita(contato().Confere()))
        return false;
    edtNome->setText(edtNome->text().trimmed());
    edtEmail->setText(edtEmail->text().trimmed());
    edtTelefone->setText(edtTelefone->text().trimmed());
    return true;
}

QString TfrmFaleComCRC::PMontaMensagem() const
{
    return contato().CorpoHtml();
}

bool TfrmFaleComCRC::PEnviaContato()
{
    if (!FValidaContato())
        return false;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    setEnabled(false);
    try {
        contato().Envia();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        setEnabled(true);
        TMessageUtil::MostrarErro(QStringLiteral("Falha ao enviar e-mail ao CRC.\rVerifique as configurações do e-mail.")
                                  + MensagemDe(e));
        return false;
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    TMessageUtil::MostrarInformacao(QStringLiteral("E-mail enviado com sucesso.\rObrigado pelo contato."));
    PLimpaCampos();
    return true;
}

void TfrmFaleComCRC::BtConfigurarEmailClick()
{
    try {
        IFormularioEmail::Criar()->Configurar();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TfrmFaleComCRC::PLimpaCampos()
{
    edtNome->clear();
    edtEmail->clear();
    edtTelefone->clear();
    memMensagem->clear();
    rdgTipoContato->SetItemIndex(-1);
    QFont f = rdgTipoContato->font();
    f.setBold(false);
    rdgTipoContato->setFont(f);
    PAtualizaRestantes();
    edtNome->setFocus();
}
