/*
 * Builds a fixed-size text dialog with a line counter, OK and Cancel, and formats and checks what
 * was typed. Leaving the text box or pressing OK runs aplicarFormato, which passes the text
 * through FormataTexto; OK then counts the lines before closing. Keys arrive through an event
 * filter on the box and both buttons. The closing paths shown end in done, which also empties the
 * caller's pointer held in Referencia.
 */
#include "core/screens/dlg_memo.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// Trailing blanks and line ends off.
QString semFinal(QString Texto)
{
    // Walks back from the end and cuts once, so inner blanks stay: "ab", a blank and a CR LF (size
    // 5) are cut to size 2. A text of blanks alone becomes empty.
    qsizetype fim = Texto.size();
    while (fim > 0) {
        const QChar c = Texto.at(fim - 1);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            break;
        --fim;
    }
    Texto.truncate(fim);
    return Texto;
}

bool quebraApos(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\t');
}

// A line broken into pieces of at most Largura characters, after the last
// blank, tab or hyphen that fits; a word longer than that stays whole.
QString quebrarLinha(const QString& Linha, int Largura)
{
    // The break character belongs to the piece it ends and counts in its width. With "aaa bbb ccc"
    // and Largura 7, the second blank (i = 7) would be the 8th character, so the piece ends after
    // the first blank: "aaa " and then "bbb ccc".
    QString resultado;
    qsizetype inicio = 0;
    qsizetype ultimaQuebra = -1;
    for (qsizetype i = 0; i < Linha.size(); ++i) {
        // When no break has been seen since inicio, ultimaQuebra is -1 and the piece goes on
        // growing past Largura until the next blank, tab or hyphen.
        if (i - inicio + 1 > Largura && ultimaQuebra >= inicio) {
            resultado += Linha.mid(inicio, ultimaQuebra - inicio + 1) + QStringLiteral("\r\n");
            inicio = ultimaQuebra + 1;
            ultimaQuebra = -1;
        }
        if (quebraApos(Linha.at(i)))
            ultimaQuebra = i;
    }
    resultado += Linha.mid(inicio);
    return resultado;
}

}  // namespace

TFDlgMemo::TFDlgMemo(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("FDlgMemo"));
    setWindowTitle(QStringLiteral("Digitação de Texto"));
    setFixedSize(440, 236);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    memo1_ = new QPlainTextEdit(this);
    memo1_->setObjectName(QStringLiteral("Memo1"));
    memo1_->setFrameShape(QFrame::NoFrame);
    memo1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(memo1_, 1);

    memoPedido_ = new QPlainTextEdit(this);
    memoPedido_->setObjectName(QStringLiteral("MemoPedido"));
    memoPedido_->hide();

    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("Panel1"));
    painel->setFixedHeight(37);
    lbLinhas_ = new QLabel(QStringLiteral("X Linha(s)"), painel);
    lbLinhas_->setObjectName(QStringLiteral("lbLinhas"));
    lbLinhas_->setGeometry(8, 10, 150, 17);
    btOk_ = new QPushButton(QStringLiteral("&Ok"), painel);
    btOk_->setObjectName(QStringLiteral("btOk"));
    // Without autoDefault, QDialog does not pick this button for Enter; eventFilter decides when
    // Enter confirms.
    btOk_->setAutoDefault(false);
    btOk_->setGeometry(272, 6, 75, 25);
    btCancela_ = new QPushButton(QStringLiteral("&Cancelar"), painel);
    btCancela_->setObjectName(QStringLiteral("btCancela"));
    btCancela_->setAutoDefault(false);
    btCancela_->setGeometry(357, 6, 75, 25);
    layout->addWidget(painel);

    connect(btOk_, &QPushButton::clicked, this, [this] { btOkClick(); });
    connect(btCancela_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(memo1_, &QPlainTextEdit::textChanged, this, [this] { atualizarLinhas(); });

    for (QWidget* filho : {static_cast<QWidget*>(memo1_), static_cast<QWidget*>(btOk_),
                           static_cast<QWidget*>(btCancela_)})
        filho->installEventFilter(this);
}

TFDlgMemo::~TFDlgMemo()
{
    soltarReferencia();
}

void TFDlgMemo::soltarReferencia()
{
    // The comparison protects a caller that has meanwhile stored another dialog in the same
    // pointer. The variable Referencia points to must still exist when the dialog is destroyed,
    // because the destructor reads it too.
    if (Referencia && *Referencia == this)
        *Referencia = nullptr;
}

int TFDlgMemo::QuantidadeLinhas() const
{
    // Counts line ends in the text, not wrapped lines on the screen; a final line end adds an
    // empty line, so "a", "b" and a closing line end give 3.
    const QString texto = memo1_->toPlainText();
    if (texto.isEmpty())
        return 0;
    return static_cast<int>(texto.count(QLatin1Char('\n'))) + 1;
}

void TFDlgMemo::atualizarLinhas()
{
    lbLinhas_->setText(QString::number(QuantidadeLinhas()) + QStringLiteral(" Linha(s)"));
}

void TFDlgMemo::MostraTextoSomenteLeitura(const QString& Titulo, const QString& Texto)
{
    setWindowTitle(Titulo);
    memo1_->setReadOnly(true);
    memo1_->setPlainText(Texto);
    atualizarLinhas();
    btOk_->setGeometry(btCancela_->geometry());
    // Hiding Cancel is also what eventFilter tests to let Enter press OK.
    btCancela_->hide();
    dialogoModal::executar(*this);
    // The dialog must have been created with new, and the caller must not use it after this call:
    // the event loop deletes it.
    deleteLater();
}

QStringList TFDlgMemo::linhasExibidas(const QString& Texto) const
{
    // The lines as the text box wraps them at its width.
    const qreal margem = memo1_->document()->documentMargin();
    // The document margin is taken off both sides, with 1 as the least width. The lines therefore
    // depend on the box's present width and font.
    const qreal largura = qMax<qreal>(1, memo1_->viewport()->width() - 2 * margem);
    QTextLayout layout(Texto, memo1_->font());
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    QStringList linhas;
    layout.beginLayout();
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        linha.setLineWidth(largura);
        linhas << Texto.mid(linha.textStart(), linha.textLength());
    }
    layout.endLayout();
    return linhas;
}

QString TFDlgMemo::FormataTexto(const QString& Texto, int Largura) const
{
    // The trim comes before the split: a line end after a single long line would otherwise make
    // two lines and miss the single-line case.
    QString texto = semFinal(Texto);
    // CR LF pairs go first; replacing lone CRs first would turn each pair into two line ends.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    QString saida;
    if (linhas.size() == 1 && linhas.constFirst().size() > 60) {
        const QStringList exibidas = linhasExibidas(linhas.constFirst());
        if (linhas.constFirst().size() <= 180) {
            // Text beyond the third displayed line is dropped, and Largura plays no part in this
            // branch.
            saida = exibidas.mid(0, 3).join(QLatin1Char('\r'));
        } else {
            for (const QString& linha : exibidas.mid(0, 17))
                saida += linha + QLatin1Char('\r');
        }
    } else {
        for (const QString& linha : linhas)
            saida += quebrarLinha(linha, Largura) + QLatin1Char('\r');
    }
    return semFinal(saida);
}

void TFDlgMemo::aplicarFormato()
{
    if (MaxColunas <= 0 || memo1_->isReadOnly())
        return;
    QString formatado = FormataTexto(memo1_->toPlainText(), MaxColunas);
    formatado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // An unchanged text is not set again, since setPlainText would reset the cursor and the undo
    // history. The formatted text is first brought to the line ends toPlainText uses, or the
    // comparison would fail on any text of several lines.
    if (formatado != memo1_->toPlainText())
        memo1_->setPlainText(formatado);
}

void TFDlgMemo::btOkClick()
{
    // Formatting comes before the count because wrapping can add lines. With MaxLinhas 10, 10
    // lines pass and 11 leave the dialog open.
    aplicarFormato();
    if (MaxLinhas > 0 && QuantidadeLinhas() > MaxLinhas) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A observação não pode conter mais do que %1 linhas!").arg(MaxLinhas));
        return;
    }
    done(QDialog::Accepted);
}

void TFDlgMemo::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // The caption is what gets registered, so it has to be set before the dialog is shown.
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    memo1_->setFocus(Qt::ActiveWindowFocusReason);
}

void TFDlgMemo::done(int Resultado)
{
    // Slots that QDialog::done triggers still find the caller's pointer filled; it is emptied just
    // after.
    QDialog::done(Resultado);
    soltarReferencia();
}

bool TFDlgMemo::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::FocusOut && Objeto == memo1_) {
        aplicarFormato();
    } else if (Evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // This is the Qt key code, not the 13 or 27 that TFrmBasico records.
        UltimaTecla = tecla->key();
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && btCancela_->isHidden()) {
            btOk_->click();
            return true;
        }
        if (tecla->key() == Qt::Key_Escape) {
            done(QDialog::Rejected);
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}
