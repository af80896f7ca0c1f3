#pragma once

#include "core/funcoes/registro.h"

#include <QLineEdit>
#include <functional>

// The numeric edit of all screens (quantities, prices, percentages, line
// counts). While typing it accepts only digits, one decimal separator and a
// sign, and keeps the decimal part to Decimals digits; without the focus it
// shows the value formatted the Brazilian way ("1.234.567,89"); on leaving
// it may refuse to let the focus go while the value lies outside
// [MinValue, MaxValue].
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE SetValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE SetShowSeparator)
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)

public:
    explicit TNumEdit(QWidget* Pai = nullptr);

    // 0 while the text is still the control's name; otherwise the text read
    // by TextoParaValor.
    double Value() const;
    // The text becomes the value in fixed notation with Decimals places,
    // decimal comma, no thousands separators; selected when focused.
    void SetValue(double Valor);

    int Decimals() const { return decimais_; }
    void SetDecimals(int Casas);
    double MinValue() const { return minimo_; }
    void SetMinValue(double Valor) { minimo_ = Valor; }
    double MaxValue() const { return maximo_; }
    void SetMaxValue(double Valor) { maximo_ = Valor; }
    bool ShowSeparator() const { return mostrarSeparador_; }
    void SetShowSeparator(bool Mostrar);
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment Alinhamento);

    // True when both limits are 0 or MinValue <= Value <= MaxValue.
    bool ValidaFaixa() const;

    // What the control paints while it has no focus: the value with
    // thousands separators when ShowSeparator, else in fixed notation.
    QString TextoExibido() const;

    // Digits and the first decimal comma of the text, negated when the text
    // begins with "-": "1.234,56" is 1234.56, "12,3,4" is 12.34, "" is 0.
    static double TextoParaValor(const QString& Texto);

    // The beep of refused keys and of a failed range check with nobody
    // listening to OutOfRange. Tests install their own; an empty function
    // restores the system's beep.
    struct Bipe : FuncaoRegistrada<void()> {};

signals:
    // The value is out of range as the focus leaves (instead of the beep).
    void OutOfRange();

protected:
    void keyPressEvent(QKeyEvent* Evento) override;
    void focusInEvent(QFocusEvent* Evento) override;
    void focusOutEvent(QFocusEvent* Evento) override;
    void mousePressEvent(QMouseEvent* Evento) override;
    void paintEvent(QPaintEvent* Evento) override;

private:
    bool FiltraTecla(QChar& Tecla);
    bool TrocaSinal();
    bool TrataSeparador();
    bool LimitaDecimais(QChar Tecla);
    bool textoTodoSelecionado() const;
    void digitar(QChar Tecla);
    bool cabe(const QString& Texto) const;
    static void bipe();

    int decimais_ = 2;
    double minimo_ = 0;
    double maximo_ = 0;
    bool mostrarSeparador_ = true;
    bool selecionarNoClique_ = false;
};
