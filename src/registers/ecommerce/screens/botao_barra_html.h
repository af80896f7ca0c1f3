#pragma once

#include <QString>
#include <QToolButton>

// A flat button of an HTML editor's tool bar: named, captioned, with its
// hint, never taking the focus from the text.
inline QToolButton* botaoBarraHtml(QWidget* Pai, const char* Nome, const QString& Texto, const QString& Dica)
{
    auto* b = new QToolButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setText(Texto);
    b->setToolTip(Dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
