/*
 * Shows a warning with lines chosen by Modo and a clickable address laid over them. The
 * constructor creates the widgets and fills in the address, while showEvent sets the text and
 * sizes everything around it, because Modo is only known by then.
 */
#include "invoicing/dialogs/taxes/screens/f_alerta_aliq.h"

#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/servicos_desktop.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/taxes/alerta_aliq_iss.h"

#include <QFontMetrics>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace alertaAliqTela {

// The address box: a click opens the address with the desktop's handler.
class EnderecoClicavel : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mousePressEvent(QMouseEvent* Evento) override
    {
        // The base class handles the press first, so cursor and selection keep working; a blank
        // address opens nothing.
        QLineEdit::mousePressEvent(Evento);
        if (Evento->button() == Qt::LeftButton && !text().trimmed().isEmpty())
            servicosDesktop::abrirUrl(text().trimmed());
    }
};

}  // namespace alertaAliqTela

TFAlertaAliq::TFAlertaAliq(QWidget* Dono) : QDialog(Dono)
{
    setObjectName(QStringLiteral("FAlertaAliq"));
    setWindowTitle(QStringLiteral("Alerta"));
    auto* icone = new QLabel(this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    icone->setGeometry(10, 10, 32, 32);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1 = new alertaAliqTela::EnderecoClicavel(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFrame(false);
    Edit1->setCursor(Qt::PointingHandCursor);
    Edit1->setText(instalacao::EnderecoAliquotasISS());
    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAlertaAliq::Mostrar(const QString& Modo)
{
    TFAlertaAliq alerta;
    alerta.Modo = Modo;
    dialogoModal::executar(alerta);
}

void TFAlertaAliq::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    const QStringList linhas = alertaAliqISS::Linhas(Modo);
    Label1->setText(linhas.join(QLatin1Char('\n')));
    const QFontMetrics medida(Label1->font());
    const int linha = medida.lineSpacing();
    // The first line sets the width for all of them, so alertaAliqISS::Linhas must return at least
    // one line.
    const int largura = medida.horizontalAdvance(linhas.first()) + 10;
    Label1->setGeometry(52, 10, largura, linha * linhas.size() + 4);
    // The address sits over the message's empty third line.
    Edit1->setGeometry(52, 10 + 2 * linha, largura, linha + 2);
    // The height for the mode is a minimum; a tall label raises it so that the button stays below
    // the text.
    const int altura = std::max(alertaAliqISS::Altura(Modo), Label1->geometry().bottom() + 45);
    // Centres the 80-pixel button: a text width of 300 gives a dialog of 362 and x = 141, leaving
    // 141 on either side.
    Button1->setGeometry((largura + 62) / 2 - 40, altura - 35, 80, 25);
    setFixedSize(largura + 62, altura);
    // Cleared last, since both Linhas and Altura read it above.
    Modo.clear();
}
