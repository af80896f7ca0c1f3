#include "invoicing/screens/registro_telas_invoicing.h"

#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"
#include "invoicing/screens/dialogos_invoicing_fatura.h"
#include "invoicing/dialogs/searches/screens/notas_mesmo_num.h"
#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"
#include "invoicing/entryform/screens/f_dig_em_nf.h"
#include "invoicing/issuing/screens/f_fatura.h"
#include "invoicing/issuing/transport/screens/frm_mv_abast.h"
#include "invoicing/several_orders/screens/f_nf_var_ped.h"
#include "shell/menu/screens/menu_itens.h"

void registrarTelasInvoicing()
{
    RegistrarTelaMenu(QStringLiteral("DigEmNf"), []() -> QWidget* {
        auto* tela = new TFDigEmNf;
        if (tela->Abrir())
            return tela;
        delete tela;
        return nullptr;
    });
    RegistrarTelaMenu(QStringLiteral("EmisNf"), []() -> QWidget* {
        auto* tela = new TFNfVarPed;
        if (tela->Abrir())
            return tela;
        delete tela;
        return nullptr;
    });
    // The entry form's engine opens its modal windows through these.
    TDialogosTelaDigEmNf::Registrar();
    // ... with the import and data dialogs of the invoicing dialogs folder.
    TDialogosInvoicingDigEmNf::Registrar();
    // The choice among entry invoices that share a supplier number.
    TNotasMesmoNum::Registrar();
    // The entry form opens the issuing form through this.
    TFFatura::Registrar();
    // ... and the issuing form its own modal windows, with the data
    // dialogs of the invoicing dialogs folder.
    TDialogosInvoicingFatura::Registrar();
}
