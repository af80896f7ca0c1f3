#include "sales/exchanges/screens/frm_modal_mensagem_generica.h"

#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMensagemGenericaLargura = 460;
constexpr int kMensagemGenericaAlturaTexto = 110;
constexpr int kMensagemGenericaAlturaBotoes = 50;
constexpr int kMensagemGenericaEspaco = 10;
constexpr int kMensagemGenericaBotaoMinimo = 90;

}  // namespace

TfrmModalMensagemGenerica::TfrmModalMensagemGenerica(QWidget* Pai) : TFrmBasico(Pai)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("frmModalMensagemGenerica"));
    setWindowTitle(QStringLiteral("Alerta"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlMensagem = new QFrame(this);
    pnlMensagem->setObjectName(QStringLiteral("pnlMensagem"));
    pnlMensagem->setFixedSize(kMensagemGenericaLargura, kMensagemGenericaAlturaTexto);
    lblMensagem = new QLabel(pnlMensagem);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setAlignment(Qt::AlignCenter);
    lblMensagem->setWordWrap(false);

    pnlBotoes = new QFrame(this);
    pnlBotoes->setObjectName(QStringLiteral("pnlBotoes"));
    pnlBotoes->setFixedSize(kMensagemGenericaLargura, kMensagemGenericaAlturaBotoes);
    QPushButton** botoes[] = {&btnPersonalizado1, &btnPersonalizado2, &btnPersonalizado3, &btnPersonalizado4};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(pnlBotoes);
        b->setObjectName(QStringLiteral("btnPersonalizado%1").arg(i + 1));
        b->setAutoDefault(false);
        b->setGeometry(0, 12, kMensagemGenericaBotaoMinimo, 28);
        *botoes[i] = b;
    }
    connect(btnPersonalizado1, &QPushButton::clicked, this, &TfrmModalMensagemGenerica::btnPersonalizado1Click);
    connect(btnPersonalizado2, &QPushButton::clicked, this, &TfrmModalMensagemGenerica::btnPersonalizado2Click);
    connect(btnPersonalizado3, &QPushButton::clicked, this, &TfrmModalMensagemGenerica::btnPersonalizado3Click);
    connect(btnPersonalizado4, &QPushButton::clicked, this, &TfrmModalMensagemGenerica::btnPersonalizado4Click);

    layout->addWidget(pnlMensagem);
    layout->addWidget(pnlBotoes);
    setFixedSize(kMensagemGenericaLargura, kMensagemGenericaAlturaTexto + kMensagemGenericaAlturaBotoes);
    FormCreate();
}

TfrmModalMensagemGenerica::~TfrmModalMensagemGenerica() = default;

void TfrmModalMensagemGenerica::FormCreate()
{
    Resposta = 4;
}

void TfrmModalMensagemGenerica::FormShow() {}

void TfrmModalMensagemGenerica::Preparar(const QString& Mensagem, const QStringList& Botoes)
{
    setWindowTitle(QStringLiteral("Confirmação"));
    lblMensagem->setText(Mensagem);
    lblMensagem->adjustSize();
    lblMensagem->move((pnlMensagem->width() - lblMensagem->width()) / 2,
                      (pnlMensagem->height() - lblMensagem->height()) / 2);

    QPushButton* botoes[] = {btnPersonalizado1, btnPersonalizado2, btnPersonalizado3, btnPersonalizado4};
    QList<QPushButton*> visiveis;
    for (int i = 0; i < 4; ++i) {
        const QString legenda = i < Botoes.size() ? Botoes.at(i) : QString();
        botoes[i]->setText(legenda);
        botoes[i]->setVisible(!legenda.isEmpty());
        if (!legenda.isEmpty()) {
            botoes[i]->resize(qMax(kMensagemGenericaBotaoMinimo, botoes[i]->sizeHint().width()),
                              botoes[i]->height());
            visiveis << botoes[i];
        }
    }
    if (visiveis.isEmpty())
        return;
    int total = kMensagemGenericaEspaco * (static_cast<int>(visiveis.size()) - 1);
    for (const QPushButton* b : visiveis)
        total += b->width();
    int esquerda = (pnlMensagem->width() - total) / 2;
    for (QPushButton* b : visiveis) {
        b->move(esquerda, b->y());
        esquerda += b->width() + kMensagemGenericaEspaco;
    }
}

int TfrmModalMensagemGenerica::Exibir(const QString& Mensagem, const QStringList& Botoes, QWidget* Controle)
{
    QPointer<QWidget> controle(Controle);
    int resposta = 4;
    {
        TfrmModalMensagemGenerica form;
        form.Preparar(Mensagem, Botoes);
        dialogoModal::executar(form);
        resposta = form.Resposta;
    }
    if (controle && controle->isEnabled() && controle->isVisible())
        controle->setFocus();
    return resposta;
}

void TfrmModalMensagemGenerica::Registrar()
{
    Registro<TMensagemGenericaTrocas>::registrar(
        [](const QString& Mensagem, const QStringList& Botoes) { return Exibir(Mensagem, Botoes); });
}

void TfrmModalMensagemGenerica::responde(int Indice)
{
    Resposta = Indice;
    accept();
}

void TfrmModalMensagemGenerica::btnPersonalizado1Click() { responde(0); }
void TfrmModalMensagemGenerica::btnPersonalizado2Click() { responde(1); }
void TfrmModalMensagemGenerica::btnPersonalizado3Click() { responde(2); }
void TfrmModalMensagemGenerica::btnPersonalizado4Click() { responde(3); }

bool TfrmModalMensagemGenerica::TeclaEsc(int& Tecla)
{
    Resposta = 4;
    Tecla = 0;
    reject();
    return true;
}
