/*
 * Builds the password edit that the release dialogs share, owned by its parent widget.
 */
#include "sales/release/screens/campo_senha.h"

#include <QLineEdit>

namespace campoSenha {

QLineEdit* criar(QWidget* Pai, const QString& Nome)
{
    auto* edit = new QLineEdit(Pai);
    edit->setObjectName(Nome);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& Texto) {
        // setText sends the cursor to the end, hence the restore, and emits no textEdited, so this
        // doesn't recurse.
        const int posicao = edit->cursorPosition();
        edit->setText(Texto.toUpper());
        edit->setCursorPosition(posicao);
    });
    return edit;
}

}  // namespace campoSenha
