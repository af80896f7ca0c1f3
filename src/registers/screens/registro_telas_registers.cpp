#include "registers/screens/registro_telas_registers.h"

#include "access/filiais/screens/cad_fili.h"
#include "registers/accounts/screens/cad_p_contas.h"
#include "registers/customers/local_entrega_controller.h"
#include "registers/customers/screens/aut_abast.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/lib_cad.h"
#include "registers/customers/screens/local_entrega.h"
#include "registers/ecommerce/screens/cad_produto_ecom.h"
#include "registers/ecommerce/screens/ecommerce_produto_telas.h"
#include "registers/operations/screens/cad_tipo_op.h"
#include "registers/partners/screens/cad_cd_pra.h"
#include "registers/partners/screens/cad_tip_for.h"
#include "registers/partners/screens/cad_meta_vend.h"
#include "registers/partners/screens/cad_trans.h"
#include "registers/partners/screens/cd_prac_tr.h"
#include "registers/partners/screens/cd_forne.h"
#include "registers/partners/screens/cd_vende.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/sales/screens/cad_cl_cli.h"
#include "registers/sales/screens/cad_fabri.h"
#include "registers/sales/screens/cad_segm.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/sales/screens/cad_tipo_venda.h"
#include "registers/sales/screens/cd_rotas.h"
#include "registers/sales/screens/cd_unid.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_nfe.h"
#include "registers/settings/screens/cd_pa_ped.h"
#include "registers/taxes/gtin_controller.h"
#include "registers/taxes/parceiro/consulta_parceiro_tributario_bo.h"
#include "registers/taxes/screens/cd_clas_fi.h"
#include "registers/taxes/screens/cd_men_tb.h"
#include "registers/taxes/screens/config_alerta_documento_fiscal.h"
#include "registers/taxes/screens/f_nat_receita.h"
#include "registers/taxes/screens/frm_cad_cnae.h"
#include "registers/taxes/screens/frm_cnae_filial.h"
#include "registers/taxes/screens/frm_perfil_imposto.h"
#include "registers/taxes/screens/frm_processo_referenciado.h"
#include "sales/dialogs/screens/frm_informativo_ajuda.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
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
    // Fiscal classifications
    RegistrarTelaMenu(QStringLiteral("ClasFis"), [] { return new TFCdClasFi; });
    // Tax messages: opened by the product register's "Inclui Mensagem
    // Tributária", under its form name.
    RegistrarTelaForm(TFCdMenTb::NomeForm(), [] { return new TFCdMenTb; });
    // Revenue natures: opened by the product register, under its form name.
    RegistrarTelaForm(TFNatReceita::NomeForm(), [] { return new TFNatReceita; });
    // Sale types: opened by the entry form's button, under its form name.
    RegistrarTelaForm(QStringLiteral("FCadTipoVenda"), [] { return new TFCadTipoVenda; });
    // The store's product data: opened by the product register's
    // "E-Commerce", under its form name.
    RegistrarTelaForm(TFCadProdutoECom::NomeForm(), [] { return new TFCadProdutoECom; });
    // Its progressive discount's help notice.
    Registro<TFCadTipoVenda::InformativoAjuda>::registrar(&TFrmInformativoAjuda::Mostrar);
    // The customer register: the menu item, and the "Inclui Clientes" buttons
    // that open it through the item.
    TFCadClie::Registrar();
    // The customer registration release: the menu item.
    TFLiBCad::Registrar();
    TFCdPaPed::Registrar();
    TFCdPaFa::Registrar();
    // The branch's NF-e settings: the menu item "NF-e".
    TFCdPaNfe::Registrar();
    // A customer's delivery places window, opened by the customer register
    // and the invoice entry's delivery-place dialog.
    TFrmLocalEntrega::Registrar();
    // The supply contracts, as the customer register's button opens them.
    TFAutAbast::Registrar();
    // A customer's delivery places, as the invoice entry's delivery-place
    // dialog and the customer register ask them.
    TLocalEntregaController::Registrar();
    // The supplier register: the menu item "Fornecedores".
    TFCdForne::Registrar();
    // The online-store screens the product register opens.
    TEcommerceProdutoTelas::Registrar();
    // The carrier register: the menu item, and the "Inclui Transportadora"
    // buttons that open it through the item.
    TFCadTrans::Registrar();
    // The payment terms: opened by the "+" beside the payment term of the
    // entry form and the customer register, under its form name.
    TCadCdPra::Registrar();
    // The seller register: the menu item "&Vendedores", and the include-seller
    // buttons that open it through the item.
    TFCdVende::Registrar();
    // The sales territories: opened by the seller register's "Inclui Praça".
    TFCdPracTr::Registrar();
    // A seller's goals per month: opened by the seller register's "Metas".
    TFrmCadMetaVend::Registrar();
    // The exchange screen's "Inclui Clientes": the register opened for an
    // inclusion whose new code goes back to the exchange.
    Registro<TCadastroClienteTrocas>::registrar(
        [](std::function<void(const QString&)> AoIncluir) { TFCadClie::IncluirParaOS(std::move(AoIncluir)); });
    // The barcode check the product register's grade and unit dialogs run.
    TGTINController::Registrar();
    // The tax-data partner the invoicing screens ask for an item's taxation.
    TConsultaParceiroTributarioBO::Registrar();
    // The branch register's "CNAEs da Filial" button.
    Registro<TCadFili::AbridorCNAEFilial>::registrar([](QWidget* Dono) { TfrmCNAEFilial::Abrir(Dono); });
    // The fiscal-document alert settings the branch register opens for the branch it shows.
    Registro<TCadFili::ConfiguracaoAlertaFiscal>::registrar(
        [](const QString& CodEmpresa) { TfrmConfigAlertaDocumentoFiscal::Exibir(CodEmpresa); });
    // The referenced processes, opened by the branch register's "+" beside
    // the process list for the kind of the branch's process origin.
    Registro<TCadFili::CadastroProcesso>::registrar(&TfrmProcessoReferenciado::Executar);
    // CNAE codes
    RegistrarTelaMenu(QStringLiteral("CodCNAE"), [] { return new TfrmCadCNAE; });
    // Tax profiles
    TfrmPerfilImposto::Registrar();
    // Operation types
    TCadTipoOP::Registrar();
    // Supplier types: opened by the supplier register under its form name.
    TCadTipFor::Registrar();
    // Products: the menu item, its tool button and the entry form's "+".
    TFCdProd::Registrar();
    // The cash accounts: opened by the supplier register under its form
    // name, and by the "+" beside the cash accounts of the parameter screens.
    TCadPContas::Registrar();
    Registro<TFCdPaPed::AbridorContasCaixa>::registrar([] { AbrirTelaForm(QStringLiteral("CadPContas")); });
}
