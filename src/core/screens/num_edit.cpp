#include "core/screens/num_edit.h"

#include "core/texto/formato_br.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

namespace {

constexpr char16_t kCtrlC = 3;
constexpr char16_t kBackspace = 8;
constexpr char16_t kCtrlV = 22;
constexpr char16_t kCtrlX = 24;

QChar separadorDecimal()
{
    return formatoBR::locale().decimalPoint().at(0);
}

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool ehControle(QChar c)
{
    return c.unicode() < 32;
}

// The value with Casas places; a value that rounds to zero shows no sign.
QString fixo(double Valor, int Casas, bool Milhares)
{
    QString texto = formatoBR::numero(Valor, Casas, Milhares);
    if (texto.startsWith(QLatin1Char('-'))
        && std::all_of(texto.begin() + 1, texto.end(), [](QChar c) { return !c.isDigit() || c == QLatin1Char('0'); }))
        texto.remove(0, 1);
    return texto;
}

// Focus that comes and goes with the window (another window activated, a
// menu popping up) is not a move between controls: no reformatting, no
// range check.
bool focoDaJanela(Qt::FocusReason Motivo)
{
    return Motivo == Qt::ActiveWindowFocusReason || Motivo == Qt::PopupFocusReason;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* Pai) : QLineEdit(Pai)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(0);
}

double TNumEdit::TextoParaValor(const QString& Texto)
{
    const QChar separador = separadorDecimal();
    QString numero = QStringLiteral("0");
    bool temSeparador = false;
    for (const QChar c : Texto) {
        if (ehDigito(c)) {
            numero += c;
        } else if (c == separador && !temSeparador) {
            numero += QLatin1Char('.');
            temSeparador = true;
        }
    }
    if (numero.endsWith(QLatin1Char('.')))
        numero.chop(1);
    const double valor = numero.toDouble();
    return Texto.startsWith(QLatin1Char('-')) ? -valor : valor;
}

double TNumEdit::Value() const
{
    if (!objectName().isEmpty() && text() == objectName())
        return 0;
    return TextoParaValor(text());
}

void TNumEdit::SetValue(double Valor)
{
    setText(fixo(Valor, decimais_, false));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetDecimals(int Casas)
{
    decimais_ = qBound(0, Casas, 255);
    SetValue(Value());
}

void TNumEdit::SetShowSeparator(bool Mostrar)
{
    if (Mostrar == mostrarSeparador_)
        return;
    mostrarSeparador_ = Mostrar;
    update();
}

void TNumEdit::SetAlignment(Qt::Alignment Alinhamento)
{
    if ((Alinhamento & Qt::AlignHorizontal_Mask) == (alignment() & Qt::AlignHorizontal_Mask))
        return;
    setAlignment((Alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

bool TNumEdit::ValidaFaixa() const
{
    if (minimo_ == 0 && maximo_ == 0)
        return true;
    const double valor = Value();
    return minimo_ <= valor && valor <= maximo_;
}

QString TNumEdit::TextoExibido() const
{
    return fixo(Value(), decimais_, mostrarSeparador_);
}

void TNumEdit::bipe()
{
    if (const auto& bipe = Registro<Bipe>::atual())
        bipe();
    else
        QApplication::beep();
}

bool TNumEdit::textoTodoSelecionado() const
{
    return selectedText().size() == text().size();
}

// Step 2 of a key press: comma and point become the decimal separator; only
// the clipboard keys, Backspace, the separator, "-" and digits pass, a digit
// not before the "-" of a negative value, and no separator without decimals.
bool TNumEdit::FiltraTecla(QChar& Tecla)
{
    const QChar separador = separadorDecimal();
    if (Tecla == QLatin1Char(',') || Tecla == QLatin1Char('.'))
        Tecla = separador;
    const char16_t c = Tecla.unicode();
    const bool permitida = c == kCtrlC || c == kBackspace || c == kCtrlV || c == kCtrlX || Tecla == separador
        || Tecla == QLatin1Char('-') || ehDigito(Tecla);
    const bool posicaoPermitida = !(Value() < 0) || cursorPosition() != 0 || hasSelectedText()
        || Tecla == QLatin1Char('-');
    const bool separadorPermitido = !(Tecla == separador && decimais_ == 0);
    return permitida && posicaoPermitida && separadorPermitido;
}

// "-" toggles the sign unless the whole text is selected (then it is typed
// over it). True when the key was consumed.
bool TNumEdit::TrocaSinal()
{
    if (textoTodoSelecionado())
        return false;
    const double valor = Value();
    const int posicao = cursorPosition();
    if (valor > 0) {
        setText(QLatin1Char('-') + text());
        setCursorPosition(posicao + 1);
    } else if (valor < 0) {
        setText(text().mid(1));
        setCursorPosition(qMax(0, posicao - 1));
    }
    return true;
}

// The decimal separator jumps to the existing one; otherwise what follows
// the caret beyond Decimals characters is cut before it is typed. True when
// the key was consumed.
bool TNumEdit::TrataSeparador()
{
    if (textoTodoSelecionado())
        return false;
    const qsizetype existente = text().indexOf(separadorDecimal());
    if (existente >= 0) {
        setCursorPosition(static_cast<int>(existente) + 1);
        return true;
    }
    const int posicao = hasSelectedText() ? selectionStart() : cursorPosition();
    if (text().size() - posicao > decimais_) {
        setText(text().left(posicao + decimais_));
        setCursorPosition(posicao);
    }
    return false;
}

// Keeps the decimal part at Decimals characters: typing inside a full
// decimal part pushes its last digit out; at its end only Backspace passes.
// True when the key was dropped.
bool TNumEdit::LimitaDecimais(QChar Tecla)
{
    const qsizetype separador = text().indexOf(separadorDecimal());
    const int posicao = cursorPosition();
    if (separador < 0 || posicao <= separador || hasSelectedText())
        return false;
    if (text().size() - separador - 1 < decimais_)
        return false;
    if (posicao < text().size()) {
        // Only a typed character makes room; Backspace and the clipboard
        // keys leave the other digits alone.
        if (!ehControle(Tecla)) {
            setText(text().chopped(1));
            setCursorPosition(posicao);
        }
        return false;
    }
    if (Tecla.unicode() != kBackspace) {
        bipe();
        return true;
    }
    return false;
}

void TNumEdit::digitar(QChar Tecla)
{
    switch (Tecla.unicode()) {
    case kCtrlC: copy(); break;
    case kCtrlV: paste(); break;
    case kCtrlX: cut(); break;
    case kBackspace: backspace(); break;
    default: {
        // The edit does not scroll: typing stops at its right edge.
        QString novo = text();
        const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
        novo.replace(inicio, selectedText().size(), Tecla);
        if (!cabe(novo)) {
            bipe();
            return;
        }
        insert(QString(Tecla));
        break;
    }
    }
}

bool TNumEdit::cabe(const QString& Texto) const
{
    if (!isVisible())
        return true;  // no width of its own yet
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opcao, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 0, -2, 0);
    return fontMetrics().horizontalAdvance(Texto) <= area.width();
}

void TNumEdit::keyPressEvent(QKeyEvent* Evento)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(Evento);
        return;
    }
    QChar tecla;
    if (Evento->matches(QKeySequence::Copy)) {
        tecla = QChar(kCtrlC);
    } else if (Evento->matches(QKeySequence::Paste)) {
        tecla = QChar(kCtrlV);
    } else if (Evento->matches(QKeySequence::Cut)) {
        tecla = QChar(kCtrlX);
    } else if (Evento->key() == Qt::Key_Backspace) {
        tecla = QChar(kBackspace);
    } else {
        switch (Evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            QLineEdit::keyPressEvent(Evento);
            return;
        default:
            break;
        }
        const QString texto = Evento->text();
        if (texto.isEmpty() || texto.at(0).unicode() == 127) {
            // Movement and function keys: the edit's own handling.
            QLineEdit::keyPressEvent(Evento);
            return;
        }
        tecla = texto.at(0);
    }
    Evento->accept();

    if (!FiltraTecla(tecla)) {
        bipe();
        return;
    }
    if (tecla == QLatin1Char('-') && TrocaSinal())
        return;
    if (tecla == separadorDecimal() && TrataSeparador())
        return;
    if (LimitaDecimais(tecla))
        return;
    digitar(tecla);
}

void TNumEdit::focusInEvent(QFocusEvent* Evento)
{
    QLineEdit::focusInEvent(Evento);
    if (focoDaJanela(Evento->reason()))
        return;
    setText(fixo(Value(), decimais_, false));
    selectAll();
    selecionarNoClique_ = Evento->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* Evento)
{
    if (focoDaJanela(Evento->reason()) || ValidaFaixa()) {
        QLineEdit::focusOutEvent(Evento);
        update();
        return;
    }
    {
        // The exit handling (editingFinished) runs only when the value passes.
        const QSignalBlocker bloqueio(this);
        QLineEdit::focusOutEvent(Evento);
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OutOfRange)))
        emit OutOfRange();
    else
        bipe();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* Evento)
{
    QLineEdit::mousePressEvent(Evento);
    if (selecionarNoClique_ && Evento->button() == Qt::LeftButton)
        selectAll();
    selecionarNoClique_ = false;
}

void TNumEdit::paintEvent(QPaintEvent* Evento)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(Evento);
        return;
    }
    QPainter pintor(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &pintor, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    area = area.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    pintor.setFont(font());
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    pintor.drawText(area, static_cast<int>((alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                    TextoExibido());
}
