/*
 * Wraps one TPainelCalendario in a window and sets it to today, which also fills the panel's month
 * and year labels.
 */
#include "refdata/agenda/screens/calendario.h"

#include "core/funcoes/relogio.h"
#include "refdata/agenda/screens/painel_calendario.h"

#include <QVBoxLayout>

TFCalendario::TFCalendario(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("FCalendario"));
    setWindowTitle(QStringLiteral("Calendário"));
    painel_ = new TPainelCalendario(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(painel_);
    painel_->DefineData(relogio::hoje());
}
