#include "sales/closing/screens/senha_alcada_pdv_enc.h"

#include "access/liberacao/screens/senha_alcada.h"
#include "sales/closing/checagens_pdv_enc.h"

#include <QApplication>

void senhaAlcadaPDVEnc::Registrar()
{
    Registro<TSenhaAlcadaPDVEnc>::registrar([] {
        TFSenhaAlcada dialogo(QApplication::activeWindow());
        dialogo.Mostrar();
        return dialogo.Liberado;
    });
}
