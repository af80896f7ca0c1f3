#pragma once

class QGridLayout;
class QLineEdit;
class QString;
class QWidget;

// The period row of a search's filters, in columns 0 to 3 of Linha: the
// caption, the first date, "a" and the last date. The captions belong to
// Pai; the date edits come made (names, masks and checks are each search's).
void PMontaLinhaPeriodo(QGridLayout* Grade, int Linha, QWidget* Pai, const QString& Rotulo, QLineEdit* DataIni,
                        QLineEdit* DataFim);
