#include "registers/ecommerce/screens/frame_insercao_codigo_html.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"
#include "registers/ecommerce/codifica_html.h"
#include "registers/ecommerce/screens/botao_barra_html.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

namespace {

QToolButton* insercaoHtmlBotao(QWidget* Pai, const char* Nome, const QString& Texto, const QString& Dica)
{
    auto* b = botaoBarraHtml(Pai, Nome, Texto, Dica);
    b->setFixedSize(23, 22);
    return b;
}

}  // namespace

TFrameInsercaoCodigoHTML::TFrameInsercaoCodigoHTML(QWidget* Pai) : QFrame(Pai)
{
    setObjectName(QStringLiteral("FrameInsercaoCodigoHTML"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    btNegrito = insercaoHtmlBotao(this, "btNegrito", QStringLiteral("N"), QStringLiteral("Negrito"));
    btItalico = insercaoHtmlBotao(this, "btItalico", QStringLiteral("I"), QStringLiteral("Itálico"));
    btSublinhado = insercaoHtmlBotao(this, "btSublinhado", QStringLiteral("S"), QStringLiteral("Sublinhado"));
    btCorFonte = insercaoHtmlBotao(this, "btCorFonte", QStringLiteral("A"), QStringLiteral("Cor da Fonte"));
    btParagrafo = insercaoHtmlBotao(this, "btParagrafo", QStringLiteral("¶"), QStringLiteral("Parágrafo"));
    btImagem = insercaoHtmlBotao(this, "btImagem", QStringLiteral("Im"), QStringLiteral("Imagem"));
    btLink = insercaoHtmlBotao(this, "btLink", QStringLiteral("@"), QStringLiteral("Link"));
    QFont negrito = btNegrito->font();
    negrito.setBold(true);
    btNegrito->setFont(negrito);
    for (QToolButton* b : {btNegrito, btItalico, btSublinhado, btCorFonte, btParagrafo, btImagem, btLink})
        linha->addWidget(b);
    linha->addStretch(1);
    setFixedHeight(24);

    connect(btNegrito, &QToolButton::clicked, this, [this] { btNegritoClick(); });
    connect(btItalico, &QToolButton::clicked, this, [this] { btItalicoClick(); });
    connect(btSublinhado, &QToolButton::clicked, this, [this] { btSublinhadoClick(); });
    connect(btCorFonte, &QToolButton::clicked, this, [this] { btCorFonteClick(); });
    connect(btParagrafo, &QToolButton::clicked, this, [this] { btParagrafoClick(); });
    connect(btImagem, &QToolButton::clicked, this, [this] { btImagemClick(); });
    connect(btLink, &QToolButton::clicked, this, [this] { btLinkClick(); });
}

void TFrameInsercaoCodigoHTML::SetEnabled(bool Value)
{
    setEnabled(Value);
    for (QWidget* filho : findChildren<QWidget*>())
        filho->setEnabled(Value);
}

template <class Montagem>
void TFrameInsercaoCodigoHTML::substituiSelecao(Montagem Montar)
{
    if (!Memo)
        return;
    QTextCursor cursor = Memo->textCursor();
    // The selection as the memo holds it: lines joined by line ends.
    QString selecionado = cursor.selectedText();
    selecionado.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    cursor.insertText(Montar(selecionado));
    Memo->setTextCursor(cursor);
}

void TFrameInsercaoCodigoHTML::btNegritoClick()
{
    substituiSelecao([](const QString& S) { return FormataTagHTML(QStringLiteral("b"), S); });
}

void TFrameInsercaoCodigoHTML::btItalicoClick()
{
    substituiSelecao([](const QString& S) { return FormataTagHTML(QStringLiteral("i"), S); });
}

void TFrameInsercaoCodigoHTML::btSublinhadoClick()
{
    substituiSelecao([](const QString& S) { return FormataTagHTML(QStringLiteral("u"), S); });
}

void TFrameInsercaoCodigoHTML::btParagrafoClick()
{
    substituiSelecao([](const QString& S) { return FormataTagHTML(QStringLiteral("p"), S); });
}

void TFrameInsercaoCodigoHTML::btCorFonteClick()
{
    QColorDialog dlgCor(this);
    dlgCor.setObjectName(QStringLiteral("dlgCor"));
    if (dialogoModal::executar(dlgCor) != QDialog::Accepted)
        return;
    const QColor cor = dlgCor.selectedColor();
    substituiSelecao([&cor](const QString& S) { return FormataCorFonteHTML(cor.red(), cor.green(), cor.blue(), S); });
}

void TFrameInsercaoCodigoHTML::btImagemClick()
{
    const QString url = FInputBox(QStringLiteral("Imagem"), QStringLiteral("Informe a URL da imagem."),
                                  QStringLiteral("http://"));
    substituiSelecao([&url](const QString& S) { return FormataImagemHTML(url, S); });
}

void TFrameInsercaoCodigoHTML::btLinkClick()
{
    const QString url =
        FInputBox(QStringLiteral("Link"), QStringLiteral("Informe a URL do link."), QStringLiteral("http://"));
    substituiSelecao([&url](const QString& S) { return FormataLinkHTML(url, S); });
}
