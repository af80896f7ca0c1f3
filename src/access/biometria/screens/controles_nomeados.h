#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

// The access screens' buttons and labels carry the names the tests and the
// keyboard handlers find them by; a button never takes Enter for itself.
namespace controlesNomeados {

inline QPushButton* botao(const QString& Nome, const QString& Texto, QWidget* Pai, const QString& Dica = {})
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(Nome);
    b->setAutoDefault(false);
    if (!Dica.isEmpty())
        b->setToolTip(Dica);
    return b;
}

inline QLabel* rotulo(const QString& Nome, const QString& Texto, QWidget* Pai)
{
    auto* l = new QLabel(Texto, Pai);
    l->setObjectName(Nome);
    return l;
}

}  // namespace controlesNomeados
