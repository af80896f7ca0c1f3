/*
 * An event filter on the application object watches mouse releases and moves the cursor of an
 * empty masked edit to position 0.
 */
#include "core/screens/cursor_mascara.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace cursorMascara {

namespace {

// Only the mask's literals are left when nothing was typed.
bool mascaraVazia(const QLineEdit& Edit)
{
    const QString texto = Edit.text();
    for (const QChar c : texto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

class TCursorMascara final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        // The press has already placed the cursor by now, so the move holds. A selection made by
        // dragging is left alone.
        if (Evento->type() == QEvent::MouseButtonRelease)
            if (auto* edit = qobject_cast<QLineEdit*>(Objeto);
                edit && !edit->inputMask().isEmpty() && !edit->isReadOnly() && !edit->hasSelectedText()
                && mascaraVazia(*edit))
                edit->setCursorPosition(0);
        return false;
    }
};

}  // namespace

void instalar()
{
    static TCursorMascara* filtro = nullptr;
    // Without an application nothing is installed, and a later call can still do it.
    if (filtro || !qApp)
        return;
    filtro = new TCursorMascara(qApp);
    qApp->installEventFilter(filtro);
}

}  // namespace cursorMascara
