#include "registers/screens/registro_telas_registers.h"

#include "registers/customers/screens/cad_clie.h"

#include "registers/sales/screens/cad_cl_cli.h"
#include "registers/sales/screens/cad_fabri.h"
#include "registers/sales/screens/cad_segm.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/sales/screens/cad_tipo_venda.h"
#include "registers/sales/screens/cd_rotas.h"
#include "registers/sales/screens/cd_unid.h"
#include "registers/taxes/screens/frm_cad_cnae.h"
#include "shell/menu/screens/menu_itens.h"

void registrarTelasRegisters()
{
    // Units and document types
    RegistrarTelaMenu(QStringLiteral("UniVenda"), [] { return new TFCdUnid; });
    RegistrarTelaForm(QStringLiteral("CadTipoDoc"), [] { return new TCadTipoDoc; });
    // Customer statuses, market segments and manufacturers
    RegistrarTelaMenu(QStringLiteral("StClient"), [] { return new TFCdClCli; });
    RegistrarTelaMenu(QStringLiteral("SegMerca"), [] { return new TCdSegm; });
    RegistrarTelaForm(QStringLiteral("FCdFabri"), [] { return new TFCdFabri; });
    // Routes
    RegistrarTelaMenu(QStringLiteral("CadRota"), [] { return new TFCdRotas; });
    // Sale types: opened by the entry form's button, under its form name.
    RegistrarTelaForm(QStringLiteral("FCadTipoVenda"), [] { return new TFCadTipoVenda; });
    // The customer register: the menu item, and the "Inclui Clientes" buttons
    // that open it through the item.
    TFCadClie::Registrar();
    // CNAE codes
    RegistrarTelaMenu(QStringLiteral("CodCNAE"), [] { return new TfrmCadCNAE; });
}
