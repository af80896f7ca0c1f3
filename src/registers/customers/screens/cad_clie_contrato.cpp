#include "registers/customers/screens/aut_abast.h"
#include "registers/customers/screens/cad_clie.h"
#include "shell/menu/screens/menu_itens.h"

#include <QAbstractButton>

using namespace Qt::Literals::StringLiterals;

// "Contrato de Abastec." opens the supply contracts as a child window of
// the main window, one window brought forward on later clicks.
void TFCadClie::ligarContrato()
{
    if (!controles_.Tem(u"btContratoAbastec"_s))
        return;
    connect(static_cast<QAbstractButton*>(controles_.Controle(u"btContratoAbastec"_s)), &QAbstractButton::clicked,
            this, [this] { protegido([] { ::AbrirTelaForm(QString::fromLatin1(TFAutAbast::kNomeForm)); }); });
}
