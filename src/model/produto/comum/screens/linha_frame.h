#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The one row a picker frame shows: its label, the code edit and the
// read-only description beside it (Tag 99, so the screens' clearing leaves
// it to the frame).
struct TLinhaFrame {
    QLabel* Rotulo;
    QLineEdit* Codigo;
    QLineEdit* Descricao;
};
TLinhaFrame MontarLinhaFrame(QWidget* Frame, const char* NomeRotulo, const QString& Legenda, const char* NomeCodigo,
                             int TamanhoCodigo, const char* NomeDescricao);

// The button whose focus means the user leaves the field for it rather than
// asking for a search: the screen's, or else an unseen one of the frame's.
QAbstractButton* BotaoFocoDoFrame(QWidget* Frame, QAbstractButton* BotaoFoco);
