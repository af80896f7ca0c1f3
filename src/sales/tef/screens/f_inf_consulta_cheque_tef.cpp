#include "sales/tef/screens/f_inf_consulta_cheque_tef.h"

#include "core/screens/dialogo_modal.h"
#include "sales/tef/consulta_cheque_tef.h"
#include "sales/tef/dialogos_tef_dedicado.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kPixelsPorCaractereCheque = 14;
constexpr int kMargemChequeTef = 10;

}  // namespace

TFInfConsultaChequeTEF::TFInfConsultaChequeTEF(QWidget* Pai) : TFrmBasico(Pai)
{
    // Created for one request by its caller and freed by it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FInfConsultaChequeTEF"_s);
    setWindowTitle(u"Consulta de Cheques - TEF Dedicado"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    int x = kMargemChequeTef;
    for (const consultaChequeTef::TCampo& c : consultaChequeTef::Campos()) {
        const int largura = std::max(40, c.Largura * kPixelsPorCaractereCheque + 12);
        auto* rotulo = new QLabel(c.Rotulo, this);
        rotulo->setGeometry(x, 50, std::max(largura, rotulo->sizeHint().width()), 18);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(c.Nome);
        edit->setMaxLength(c.Largura);
        edit->setGeometry(x, 70, largura, 24);
        rotulo->setBuddy(edit);
        campos_ << edit;
        x += std::max(largura, rotulo->sizeHint().width()) + 8;
    }
    const int larguraForm = x + kMargemChequeTef - 8;

    LbTitulo = new QLabel(this);
    LbTitulo->setObjectName(u"LbTitulo"_s);
    LbTitulo->setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setPixelSize(21);
    f.setBold(true);
    LbTitulo->setFont(f);
    LbTitulo->setStyleSheet(u"background-color: #9AA9C8; color: white;"_s);
    LbTitulo->setGeometry(0, 0, larguraForm, 40);

    BtOk = new QPushButton(u"F4 - &Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCanc = new QPushButton(u"&Cancelar"_s, this);
    BtCanc->setObjectName(u"BtCanc"_s);
    BtVoltar = new QPushButton(u"&Voltar"_s, this);
    BtVoltar->setObjectName(u"BtVoltar"_s);
    int xb = larguraForm - kMargemChequeTef - 3 * 110 - 2 * 10;
    for (QPushButton* b : {BtOk, BtCanc, BtVoltar}) {
        b->setAutoDefault(false);
        b->setGeometry(xb, 110, 110, 30);
        xb += 120;
    }
    setFixedSize(larguraForm, 150);
    for (int i = 1; i < campos_.size(); ++i)
        setTabOrder(campos_[i - 1], campos_[i]);
    setTabOrder(campos_.last(), BtOk);
    setTabOrder(BtOk, BtCanc);
    setTabOrder(BtCanc, BtVoltar);

    connect(BtOk, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoOk); });
    connect(BtCanc, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoCancelar); });
    connect(BtVoltar, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoVoltar); });
}

int TFInfConsultaChequeTEF::FExecuta(const QString& Titulo, QString& Resposta)
{
    Resposta.clear();
    LbTitulo->setText(Titulo);
    const int resultado = dialogoModal::executar(*this);
    if (resultado == IDialogosTefDedicado::ResultadoOk) {
        QStringList textos;
        for (const QLineEdit* e : campos_)
            textos << e->text();
        Resposta = consultaChequeTef::Resposta(textos);
    }
    return resultado;
}

bool TFInfConsultaChequeTEF::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::FocusOut) {
        const qsizetype i = campos_.indexOf(qobject_cast<QLineEdit*>(Objeto));
        if (i >= 0)
            campos_[i]->setText(
                consultaChequeTef::FPreencheZeros(campos_[i]->text(), consultaChequeTef::Campos()[i].Largura));
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

bool TFInfConsultaChequeTEF::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    BtCanc->click();
    return true;
}

// The key OK's caption names.
bool TFInfConsultaChequeTEF::TeclaF4(int& Tecla)
{
    Tecla = 0;
    BtOk->click();
    return true;
}

void TFInfConsultaChequeTEF::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    campos_.first()->setFocus();
}
