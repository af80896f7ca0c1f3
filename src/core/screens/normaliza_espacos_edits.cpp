#include "core/screens/normaliza_espacos_edits.h"

#include "core/texto/rotinas_texto.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

void PNormalizaEspacosEdits(QWidget* Form)
{
    if (!Form)
        return;
    const QList<QLineEdit*> edits = Form->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (!edit->inputMask().isEmpty())
            continue;
        QWidget* pai = edit->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(pai) || qobject_cast<QComboBox*>(pai))
            continue;
        const QString texto =
            FSubstituiTexto(Aparar(edit->text()), QStringLiteral("  "), QStringLiteral(" "), false);
        if (texto != edit->text())
            edit->setText(texto);
    }
}
