/*
 * Judges a key press from the event and the form's button captions alone, keeping no state and
 * changing nothing.
 */
#include "model/produto/comum/screens/tratamento_tecla.h"

#include <QPushButton>
#include <QKeyEvent>
#include <QWidget>

bool TTratamentoTecla::FPermiteClique(const QKeyEvent& Tecla, const QWidget& Form)
{
    // The keypad flag is masked out, so Alt with a keypad key still counts as exactly Alt; Alt
    // with Shift does not.
    if ((Tecla.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier)
        return true;
    const QString caracteres = Tecla.text().toUpper();
    if (caracteres.isEmpty() || !caracteres.at(0).isPrint())
        return true;
    // Typing "g" gives "&G", which is found in "&Gravar" but not in a caption without the mark.
    const QString acelerador = QLatin1Char('&') + caracteres;
    for (const QPushButton* b : Form.findChildren<QPushButton*>())
        if (b->text().toUpper().contains(acelerador))
            return false;
    return true;
}

bool TTratamentoTecla::FRecusaValor(const QKeyEvent& Tecla)
{
    const QString texto = Tecla.text();
    const bool decimalTeclado = (Tecla.modifiers() & Qt::KeypadModifier)
                                && (Tecla.key() == Qt::Key_Comma || Tecla.key() == Qt::Key_Period);
    return texto.size() == 1 && texto.at(0).isPrint() && !texto.at(0).isDigit() && !decimalTeclado;
}
