#include "sales/tef/screens/f_form_message.h"

#include "core/screens/dialogo_modal.h"
#include "sales/tef/funcoes_tef.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace {
// The design size, which the box only grows from.
constexpr int kLarguraProjeto = 178;
constexpr int kAlturaProjeto = 81;
constexpr int kLarguraBotao = 75;
constexpr int kAlturaBotao = 25;
// So that the box fits a screen of 1366 x 768.
constexpr int kLarguraMaximaTexto = 1200;
}  // namespace

TFFormMessage::TFFormMessage(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FFormMessage"_s);
    // The box lives on the stack of its one call.
    setAttribute(Qt::WA_DeleteOnClose, false);
    imagem(u"ImgErro"_s, QStyle::SP_MessageBoxCritical);
    imagem(u"ImgAlerta"_s, QStyle::SP_MessageBoxWarning);
    imagem(u"ImgInformacao"_s, QStyle::SP_MessageBoxInformation);
    imagem(u"ImgConfirmation"_s, QStyle::SP_MessageBoxQuestion);
    VpLabel = new QLabel(this);
    VpLabel->setObjectName(u"VpLabel"_s);
    QFont negrito = VpLabel->font();
    negrito.setBold(true);
    VpLabel->setFont(negrito);
    VpLabel->move(64, 8);
    VpLabel->setProperty("Tag", 0);
    BtOk = botao(this, u"BtOk"_s, u"F4 - &Ok"_s, RespostaTefOk);
    BtOk->setProperty("Tag", 1);
    PanelSimNao = new QFrame(this);
    PanelSimNao->setObjectName(u"PanelSimNao"_s);
    PanelSimNao->setProperty("Tag", 2);
    PanelSimNao->resize(2 * kLarguraBotao + 12, kAlturaBotao + 8);
    btSim = botao(PanelSimNao, u"btSim"_s, u"&Sim - F4"_s, RespostaTefSim);
    btCanc = botao(PanelSimNao, u"btCanc"_s, u"&Não - F5"_s, RespostaTefNao);
    btSim->setProperty("Tag", 2);
    btCanc->setProperty("Tag", 2);
    btSim->move(4, 4);
    btCanc->move(kLarguraBotao + 8, 4);
    BtOk->hide();
    PanelSimNao->hide();
    btSim->hide();
    btCanc->hide();
    resize(kLarguraProjeto, kAlturaProjeto);
}

QLabel* TFFormMessage::imagem(const QString& Nome, int Icone)
{
    auto* img = new QLabel(this);
    img->setObjectName(Nome);
    img->setProperty("Tag", 0);
    img->setGeometry(8, 8, 51, 52);
    img->setPixmap(style()->standardIcon(static_cast<QStyle::StandardPixmap>(Icone)).pixmap(48, 48));
    img->hide();
    return img;
}

QPushButton* TFFormMessage::botao(QWidget* Pai, const QString& Nome, const QString& Texto, int Resposta)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(Nome);
    b->resize(kLarguraBotao, kAlturaBotao);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, Resposta] { done(Resposta); });
    return b;
}

void TFFormMessage::SetMensagem(const QString& Texto)
{
    QString texto = Texto;
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    VpLabel->setText(texto);
    VpLabel->adjustSize();
    // A text wider than the screen breaks into lines.
    if (VpLabel->width() > kLarguraMaximaTexto) {
        VpLabel->setWordWrap(true);
        VpLabel->setFixedWidth(kLarguraMaximaTexto);
        VpLabel->setFixedHeight(VpLabel->heightForWidth(kLarguraMaximaTexto));
    }
    int largura = width();
    int altura = height();
    if (VpLabel->width() + 70 >= largura)
        largura = VpLabel->width() + 70;
    if (VpLabel->height() + 100 >= altura)
        altura = VpLabel->height() + 100;
    resize(largura, altura);
}

void TFFormMessage::SetTipo(const QString& Tipo)
{
    setWindowTitle(Tipo);
    const QString nome = Tipo == u"Alerta"_s         ? u"ImgAlerta"_s
                         : Tipo == u"Informação"_s   ? u"ImgInformacao"_s
                         : Tipo == u"Erro"_s         ? u"ImgErro"_s
                         : Tipo == u"Confirmação"_s ? u"ImgConfirmation"_s
                                                     : QString();
    if (auto* img = findChild<QLabel*>(nome))
        img->show();
}

void TFFormMessage::PMostraBotoes(int Botoes)
{
    const int tag = Botoes == BotoesTefOk ? 1 : Botoes == BotoesTefSimNao ? 2 : -1;
    // Every component after the first whose tag is the wanted one.
    const QList<QWidget*> componentes = findChildren<QWidget*>();
    for (qsizetype i = 1; i < componentes.size(); ++i)
        if (componentes[i]->property("Tag").toInt() == tag && componentes[i]->property("Tag").isValid())
            componentes[i]->show();
}

void TFFormMessage::resizeEvent(QResizeEvent* Evento)
{
    TFrmBasico::resizeEvent(Evento);
    // The buttons stand at the bottom.
    BtOk->move((width() - BtOk->width()) / 2, height() - BtOk->height() - 8);
    PanelSimNao->move((width() - PanelSimNao->width()) / 2, height() - PanelSimNao->height() - 4);
}

bool TFFormMessage::TeclaF4(int& Tecla)
{
    Tecla = 0;
    if (BtOk->isVisibleTo(this))
        BtOk->click();
    if (btSim->isVisibleTo(this))
        btSim->click();
    return false;
}

bool TFFormMessage::TeclaF5(int& Tecla)
{
    Tecla = 0;
    if (btCanc->isVisibleTo(this))
        btCanc->click();
    return false;
}

bool TFFormMessage::TeclaEsc(int& Tecla)
{
    // The box is answered only by its buttons.
    Tecla = 0;
    return false;
}

void TFFormMessage::reject()
{
    done(RespostaTefFechada);
}

void TFFormMessage::Registrar()
{
    Registro<TMensagemModalTef>::registrar([](const QString& Mensagem, const QString& Tipo, int Botoes) {
        TFFormMessage caixa;
        caixa.SetMensagem(Mensagem);
        caixa.SetTipo(Tipo);
        caixa.PMostraBotoes(Botoes);
        caixa.move(caixa.screen()->availableGeometry().center() - caixa.rect().center());
        QCoreApplication::processEvents();
        return dialogoModal::executar(caixa);
    });
}
