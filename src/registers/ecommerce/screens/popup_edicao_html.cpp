/*
 * Runs a modal editor in which HTML source is typed below a rendered preview of it. A change to
 * the source starts a timer, and its tick stops the timer and renders the text; showing or
 * activating the window renders at once. EditaHTML loads the caller's text, runs the dialog and
 * copies the text back on acceptance. Line ends are "\n" inside the editor and "\r\n" in what
 * Texto hands out.
 */
#include "registers/ecommerce/screens/popup_edicao_html.h"

#include "core/screens/dialogo_modal.h"
#include "registers/ecommerce/codifica_html.h"
#include "registers/ecommerce/screens/frame_insercao_codigo_html.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

TFPopupEdicaoHTML::TFPopupEdicaoHTML(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FPopupEdicaoHTML"));
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(800, 600);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    wbbPreview = new QTextBrowser(Splitter1);
    wbbPreview->setObjectName(QStringLiteral("wbbPreview"));
    // With both settings off, a click on a link neither replaces the rendered page inside the
    // preview nor opens an outside browser.
    wbbPreview->setOpenLinks(false);
    wbbPreview->setOpenExternalLinks(false);
    auto* painel = new QWidget(Splitter1);
    painel->setObjectName(QStringLiteral("panHTML"));
    auto* edicao = new QVBoxLayout(painel);
    edicao->setContentsMargins(0, 0, 0, 0);
    edicao->setSpacing(0);
    FrameInsercaoCodigoHTML = new TFrameInsercaoCodigoHTML(painel);
    edicao->addWidget(FrameInsercaoCodigoHTML);
    meHTML = new QPlainTextEdit(painel);
    meHTML->setObjectName(QStringLiteral("meHTML"));
    edicao->addWidget(meHTML, 1);
    // Spare height is shared 3 to 1 between the preview and the editing panel when the window
    // grows.
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 1);
    coluna->addWidget(Splitter1, 1);

    auto* rodape = new QWidget(this);
    rodape->setObjectName(QStringLiteral("panBotoes"));
    auto* botoes = new QHBoxLayout(rodape);
    botoes->setContentsMargins(6, 6, 6, 6);
    botoes->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&Ok"), rodape);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setAutoDefault(false);
    BtCancelar = new QPushButton(QStringLiteral("Ca&ncelar"), rodape);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    coluna->addWidget(rodape);

    tmrAtualiza = new QTimer(this);
    tmrAtualiza->setObjectName(QStringLiteral("tmrAtualiza"));
    tmrAtualiza->setInterval(500);
    // The timer repeats by itself, so tmrAtualizaTimer has to stop it; otherwise the page would be
    // rendered every 500 ms without any change.
    tmrAtualiza->setSingleShot(false);

    // The frame is created before the editor because it stands above it in the layout, so its Memo
    // can be set only once meHTML exists.
    FrameInsercaoCodigoHTML->Memo = meHTML;
    connect(meHTML, &QPlainTextEdit::textChanged, this, [this] { meHTMLChange(); });
    connect(tmrAtualiza, &QTimer::timeout, this, [this] { tmrAtualizaTimer(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    setWindowState(Qt::WindowMaximized);
    meHTML->setFocus();
}

QString TFPopupEdicaoHTML::Texto() const
{
    QString texto = meHTML->toPlainText();
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return texto;
}

// Does not render: EditaHTML calls it before the dialog is shown, and showEvent then draws the
// preview.
void TFPopupEdicaoHTML::SetTexto(const QString& Texto)
{
    QString texto = Texto;
    // The pair is replaced before the lone "\r": "a\r\nb\rc" becomes "a\nb\nc". In the other order
    // each "\r\n" would turn into two line breaks.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    meHTML->setPlainText(texto);
    // The text given is no change of the user's: nothing waits to render.
    tmrAtualiza->stop();
}

void TFPopupEdicaoHTML::Atualiza()
{
    pagina_ = QStringLiteral("<html>\r\n") + CodificaHTML(meHTML->toPlainText()) + QStringLiteral("\r\n</html>");
    wbbPreview->setHtml(pagina_);
}

void TFPopupEdicaoHTML::meHTMLChange()
{
    // The first change after a rendering starts the wait; the rendering then
    // shows every change made meanwhile.
    if (!tmrAtualiza->isActive())
        tmrAtualiza->start();
}

void TFPopupEdicaoHTML::tmrAtualizaTimer()
{
    tmrAtualiza->stop();
    Atualiza();
}

void TFPopupEdicaoHTML::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    Atualiza();
}

bool TFPopupEdicaoHTML::event(QEvent* Evento)
{
    const bool resultado = TFrmBasico::event(Evento);
    if (Evento->type() == QEvent::WindowActivate)
        Atualiza();
    return resultado;
}

bool EditaHTML(const QString& Titulo, QString& Texto)
{
    auto* dialogo = new TFPopupEdicaoHTML();
    // The unique_ptr owns the dialog. If closing deleted it as well, Texto() below would read a
    // destroyed object and the pointer would delete it twice.
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    std::unique_ptr<TFPopupEdicaoHTML> dono(dialogo);
    dialogo->SetTexto(Texto);
    dialogo->setWindowTitle(Titulo);
    if (dialogoModal::executar(*dialogo) != QDialog::Accepted)
        return false;
    // Even unedited text can come back changed: a lone "\n" or "\r" in it returns as "\r\n".
    Texto = dialogo->Texto();
    return true;
}
