#include "sales/tef/screens/f_inf_tef_dedicado_ecf.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "sales/tef/dialogos_tef_dedicado.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLarguraInfTef = 560;
constexpr int kTopoMemoInfTef = 50;
constexpr int kAlturaRespostaInfTef = 60;
constexpr int kAlturaBotoesInfTef = 32;

QFont fontePixelsInfTef(const QWidget* W, int Pixels, bool Negrito = false)
{
    QFont f = W->font();
    f.setPixelSize(Pixels);
    f.setBold(Negrito);
    return f;
}

// Centred on the screen the form stands on.
void centralizaInfTefNaTela(QWidget* Form)
{
    if (const QScreen* tela = Form->screen())
        Form->move(tela->availableGeometry().center() - Form->rect().center());
}

}  // namespace

TFInfTefDedicadoECF::TFInfTefDedicadoECF(QWidget* Pai) : TFrmBasico(Pai)
{
    // Created for one request by its caller and freed by it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FInfTefDedicadoECF"_s);
    setWindowTitle(u"TEF Dedicado"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    LbTitulo = new QLabel(this);
    LbTitulo->setObjectName(u"LbTitulo"_s);
    LbTitulo->setAlignment(Qt::AlignCenter);
    LbTitulo->setFont(fontePixelsInfTef(this, 21, true));
    LbTitulo->setStyleSheet(u"background-color: #9AA9C8; color: white;"_s);
    LbTitulo->setGeometry(0, 0, kLarguraInfTef, 40);

    mmoInformacao = new QPlainTextEdit(this);
    mmoInformacao->setObjectName(u"mmoInformacao"_s);
    mmoInformacao->setReadOnly(true);
    mmoInformacao->setFont(fontePixelsInfTef(this, 19));
    mmoInformacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    TabControl1 = new QFrame(this);
    TabControl1->setObjectName(u"TabControl1"_s);
    TabControl1->setFrameShape(QFrame::StyledPanel);
    LbResposta = new QLabel(TabControl1);
    LbResposta->setObjectName(u"LbResposta"_s);
    LbResposta->setFont(fontePixelsInfTef(this, 32));
    LbResposta->setGeometry(8, 4, kLarguraInfTef - 36, kAlturaRespostaInfTef - 8);

    // The input controls take the keys from outside the visible area.
    PainelControle = new QFrame(this);
    PainelControle->setObjectName(u"PainelControle"_s);
    PainelControle->setGeometry(-2000, -2000, 300, 60);
    EdtResposta = new QLineEdit(PainelControle);
    EdtResposta->setObjectName(u"EdtResposta"_s);
    EdtResposta->setGeometry(0, 0, 280, 24);
    ValorMonetario = new TNumEdit(PainelControle);
    ValorMonetario->setObjectName(u"ValorMonetario"_s);
    ValorMonetario->SetDecimals(2);
    ValorMonetario->SetShowSeparator(true);
    ValorMonetario->setGeometry(0, 30, 280, 24);
    ValorMonetario->hide();

    BtOk = new QPushButton(u"F4 - &Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCanc = new QPushButton(u"F5 - &Cancelar"_s, this);
    BtCanc->setObjectName(u"BtCanc"_s);
    BtVoltar = new QPushButton(u"&Voltar"_s, this);
    BtVoltar->setObjectName(u"BtVoltar"_s);
    BtMenuFiscal = new QPushButton(u"&Menu Fiscal"_s, this);
    BtMenuFiscal->setObjectName(u"BtMenuFiscal"_s);
    BtMenuFiscal->hide();
    for (QPushButton* b : {BtOk, BtCanc, BtVoltar, BtMenuFiscal})
        b->setAutoDefault(false);
    crescer(0);

    connect(BtOk, &QPushButton::clicked, this, &TFInfTefDedicadoECF::BtOkClick);
    connect(BtCanc, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoCancelar); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoVoltar); });
    connect(EdtResposta, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (motor_ && !motor_->EntradaMonetaria())
            digitado(Texto);
    });
    connect(ValorMonetario, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (motor_ && motor_->EntradaMonetaria())
            digitado(Texto);
    });
}

TFInfTefDedicadoECF::~TFInfTefDedicadoECF() = default;

// The text box grows by Pixels; what stands below it moves down with it.
void TFInfTefDedicadoECF::crescer(int Pixels)
{
    alturaMemo_ += Pixels;
    mmoInformacao->setGeometry(10, kTopoMemoInfTef, kLarguraInfTef - 20, alturaMemo_);
    const int topoResposta = kTopoMemoInfTef + alturaMemo_ + 10;
    TabControl1->setGeometry(10, topoResposta, kLarguraInfTef - 20, kAlturaRespostaInfTef);
    const int topoBotoes = topoResposta + kAlturaRespostaInfTef + 10;
    const int larguraBotao = (kLarguraInfTef - 50) / 4;
    int x = 10;
    for (QPushButton* b : {BtOk, BtCanc, BtVoltar, BtMenuFiscal}) {
        b->setGeometry(x, topoBotoes, larguraBotao, kAlturaBotoesInfTef);
        x += larguraBotao + 10;
    }
    setFixedSize(kLarguraInfTef, topoBotoes + kAlturaBotoesInfTef + 10);
}

int TFInfTefDedicadoECF::FExecuta(const QString& Titulo, const QString& Texto, int TipoCampo, int Comando,
                                  int TamMinimo, int TamMaximo, QString& Resposta)
{
    Resposta.clear();
    LbTitulo->setText(TInfTefDedicado::Titulo(Titulo));
    mmoInformacao->clear();
    const TInfTefDedicado::TTexto texto = TInfTefDedicado::PreparaTexto(Texto, alturaMemo_);
    crescer(texto.Crescimento);
    for (const QString& linha : texto.Linhas)
        mmoInformacao->appendPlainText(linha);
    motor_.emplace(TipoCampo, Comando, TamMinimo);
    const int limite = TInfTefDedicado::LimiteCaracteres(TamMaximo);
    EdtResposta->setMaxLength(limite);
    ValorMonetario->setMaxLength(limite);
    // What the operator types is never on screen: the echo shows asterisks
    // for the password, and the edit itself hides it as well.
    EdtResposta->setEchoMode(motor_->Senha() ? QLineEdit::Password : QLineEdit::Normal);
    PModoEntrada(Comando);

    const int resultado = dialogoModal::executar(*this);
    if (resultado == IDialogosTefDedicado::ResultadoOk)
        Resposta = motor_->EntradaMonetaria() ? TInfTefDedicado::RespostaMonetaria(ValorMonetario->Value())
                                              : EdtResposta->text();
    EdtResposta->clear();
    return resultado;
}

void TFInfTefDedicadoECF::PModoEntrada(int Comando)
{
    EdtResposta->clear();
    ValorMonetario->clear();
    const bool monetaria = Comando == TInfTefDedicado::ComandoValorMonetario;
    ValorMonetario->setVisible(monetaria);
    EdtResposta->setVisible(!monetaria);
    LbResposta->setAlignment((monetaria ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    digitado(QString());
}

void TFInfTefDedicadoECF::digitado(const QString& Texto)
{
    LbResposta->setText(motor_->EntradaMonetaria() ? Texto : motor_->Eco(Texto));
    BtOk->setEnabled(motor_->OkHabilitado(Texto));
}

void TFInfTefDedicadoECF::mostraNoMemo(const QString& Texto)
{
    QString linhas = Texto;
    linhas.replace(u'\r', u'\n');
    mmoInformacao->setPlainText(linhas);
}

void TFInfTefDedicadoECF::BtOkClick()
{
    const QString digitado = motor_->EntradaMonetaria() ? ValorMonetario->text() : EdtResposta->text();
    const auto confirmacao = motor_->ConfirmaOk(digitado);
    if (confirmacao == TInfTefDedicado::TConfirmacao::Aceita) {
        done(IDialogosTefDedicado::ResultadoOk);
        return;
    }
    mostraNoMemo(TInfTefDedicado::MensagemRecusa(confirmacao));
    if (confirmacao == TInfTefDedicado::TConfirmacao::SenhaInvalida) {
        EdtResposta->clear();
        EdtResposta->setFocus();
    }
}

bool TFInfTefDedicadoECF::clicaOk(int& Tecla)
{
    Tecla = 0;
    if (BtOk->isEnabled())
        BtOk->click();
    return true;
}

bool TFInfTefDedicadoECF::TeclaEnter(int& Tecla)
{
    return clicaOk(Tecla);
}

bool TFInfTefDedicadoECF::TeclaF4(int& Tecla)
{
    return clicaOk(Tecla);
}

bool TFInfTefDedicadoECF::TeclaF5(int& Tecla)
{
    Tecla = 0;
    BtCanc->click();
    return true;
}

bool TFInfTefDedicadoECF::TeclaEsc(int& Tecla)
{
    return TeclaF5(Tecla);
}

bool TFInfTefDedicadoECF::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // Reading the request, the operator still types into the answer.
    if (Objeto == mmoInformacao && Evento->type() == QEvent::FocusIn && EdtResposta->isVisible()
        && EdtResposta->isEnabled())
        EdtResposta->setFocus();
    return TFrmBasico::eventFilter(Objeto, Evento);
}

void TFInfTefDedicadoECF::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    centralizaInfTefNaTela(this);
    if (motor_ && motor_->EntradaMonetaria())
        ValorMonetario->setFocus();
    else
        EdtResposta->setFocus();
}
