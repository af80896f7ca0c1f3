#pragma once

#include <QPushButton>
#include <QString>

// A button of the product screens, named for the tests and the key handling,
// that Enter never presses by default (Enter moves to the next control).
inline QPushButton* BotaoTela(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setAutoDefault(false);
    return b;
}
