#include "sales/tef/screens/f_inf_consulta_cdc.h"

#include "core/screens/dialogo_modal.h"
#include "sales/tef/dialogos_tef_dedicado.h"

#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

TFInfConsultaCDC::TFInfConsultaCDC(QWidget* Pai) : TFrmBasico(Pai)
{
    // Created for one request by its caller and freed by it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FInfConsultaCDC"_s);
    setWindowTitle(u"Consulta CDC"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Mensagem = new QTextEdit(this);
    Mensagem->setObjectName(u"Mensagem"_s);
    Mensagem->setReadOnly(true);
    Mensagem->setAcceptRichText(false);
    QFont f(u"Courier New"_s);
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(10);
    Mensagem->setFont(f);
    Mensagem->setLineWrapMode(QTextEdit::NoWrap);
    Mensagem->setGeometry(10, 10, 620, 400);

    BtOk = new QPushButton(u"F4 - &Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtOk->setAutoDefault(false);
    BtOk->setGeometry(520, 420, 110, 30);
    setFixedSize(640, 460);
    connect(BtOk, &QPushButton::clicked, this, [this] { done(IDialogosTefDedicado::ResultadoOk); });
}

void TFInfConsultaCDC::PExecuta(const QString& Texto)
{
    QString texto = Texto;
    texto.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    // The library's text as it stands: never read as markup.
    Mensagem->setPlainText(texto);
    dialogoModal::executar(*this);
}

// Enter goes on to the next control, from the text box too.
bool TFInfConsultaCDC::TeclaEnter(int& Tecla)
{
    Tecla = 0;
    FocaProximo(true);
    return true;
}

bool TFInfConsultaCDC::TeclaF4(int& Tecla)
{
    Tecla = 0;
    BtOk->click();
    return true;
}

void TFInfConsultaCDC::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
}
