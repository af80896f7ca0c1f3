/*
 * Puts four widgets into one grid row; the layout gives the date edits their parent once it is
 * installed on a widget.
 */
#include "core/screens/linha_periodo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::Literals::StringLiterals;

void PMontaLinhaPeriodo(QGridLayout* Grade, int Linha, QWidget* Pai, const QString& Rotulo, QLineEdit* DataIni,
                        QLineEdit* DataFim)
{
    Grade->addWidget(new QLabel(Rotulo, Pai), Linha, 0);
    Grade->addWidget(DataIni, Linha, 1);
    Grade->addWidget(new QLabel(u"a"_s, Pai), Linha, 2);
    Grade->addWidget(DataFim, Linha, 3);
}
