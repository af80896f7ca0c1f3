#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace campoSenha {

// A password edit named Nome: what is typed shows as "*" and is turned to
// upper case as it is typed.
QLineEdit* criar(QWidget* Pai, const QString& Nome);

}  // namespace campoSenha
