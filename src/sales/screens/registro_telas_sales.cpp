#include "sales/screens/registro_telas_sales.h"

#include "core/funcoes/registro.h"
#include "core/seguranca/hash_senha.h"
#include "sales/cancelform/screens/f_canc_fat.h"
#include "sales/closing/screens/f_par_lanc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/f_troca_pdv_venda.h"
#include "sales/closing/screens/senha_alcada_pdv_enc.h"
#include "sales/dialogs/motor_valida_componentes_kit.h"
#include "sales/dialogs/screens/captura_ch_rec.h"
#include "sales/dialogs/screens/controle_receituario.h"
#include "sales/dialogs/screens/f_altera_kit.h"
#include "sales/dialogs/screens/f_pede_ven_pdv.h"
#include "sales/dialogs/screens/med_prod.h"
#include "sales/dialogs/screens/sel_grupo.h"
#include "sales/dialogs/screens/valida_desconto_grupo_view.h"
#include "sales/exitauth/screens/f_saida_produto.h"
#include "sales/payment_forms/screens/frm_detalhamento_parcelas.h"
#include "sales/payment_forms/screens/frm_forma_pagamento.h"
#include "sales/payment_forms/screens/frm_pagamento_credito.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "sales/release/dialogo_liberacao_senha.h"
#include "sales/release/screens/f_inf_senha.h"
#include "sales/release/screens/f_senha_gerente.h"
#include "sales/tef/screens/dialogos_tef_dedicado_tela.h"
#include "sales/tef/screens/f_form_message.h"
#include "sales/tef/screens/frm_tef.h"
#include "sales/tef/screens/janela_mensagem_tef.h"
#include "sales/tef/screens/janela_mensagem_tef_dedicado.h"
#include "sales/exchanges/screens/frm_configura_trocas.h"
#include "sales/exchanges/screens/frm_cons_troca_por_cliente.h"
#include "sales/exchanges/screens/frm_consulta_trocas.h"
#include "sales/exchanges/screens/frm_detalhe_troca.h"
#include "sales/exchanges/screens/frm_impressao_troca.h"
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"
#include "sales/exchanges/screens/frm_modal_mensagem_generica.h"
#include "sales/exchanges/screens/frm_motivos_trocas.h"
#include "sales/exchanges/screens/frm_redistribuicao_entregas.h"

void registrarTelasSales()
{
    // "Cancelar Faturamento" and the release dialog its engine asks for.
    TFCancFat::Registrar();
    // "Saída de Pedidos".
    TFSaidaProduto::Registrar();
    // "Lançamentos" and the searches its engine opens.
    TFLanca::Registrar();
    // The supervisor's authorisation of the sale closing's overdue check.
    senhaAlcadaPDVEnc::Registrar();
    // "Finalizar Venda", to which the counter order hands its sale.
    TFPDVEnc::Registrar();
    // The operator's forms of the dedicated TEF driver.
    TDialogosTefDedicadoTela::Registrar();
    // The installment detail, the credit payment and the seller prompt that
    // the payment-forms and exchange screens open.
    TfrmDetalhamentoParcelas::Registrar();
    TfrmPagamentoCredito::Registrar();
    TFPedeVenPdv::Registrar();
    // The card-payment message box and the operator's timed message window.
    TFFormMessage::Registrar();
    TJanelaMensagemTefTela::Registrar();
    // The dedicated TEF driver's window for the card library's messages.
    TJanelaMensagemTefDedicadoTela::Registrar();
    // "Transação TEF" of the payment-forms screen's TEF button.
    TFrmTEF::Registrar();
    // "Componentes do Kit" of the invoice entry form.
    TFAlteraKit::RegistrarDigEmNf();
    // "Seleção de Grupos/Subgrupos" for the sales report by customer.
    TSelGrupo::Registrar();
    // The cheque reader's capture the payment screens call, and the entry
    // form's measures and prescriptions.
    TFCapturaChRec::Registrar();
    TFMedProd::Registrar();
    TFControleReceituario::Registrar();
    // "Informa a senha" of the issuing form.
    TFInfSenha::Registrar();
    // ... and of the payment-forms screen's overdue-client check.
    Registro<TDialogoLiberacaoSenha>::registrar(&TFInfSenha::Executar);
    // A kit component priced at zero is let in by the release password
    // typed in "Liberação".
    Registro<TSenhaGerenteKit>::registrar([](const QString& SenhaEsperada) {
        QString digitada;
        TFSenhaLib::PedeSenha(digitada);
        return senha::iguaisTempoConstante(digitada.toUtf8(), SenhaEsperada.toUtf8());
    });
    // "Inconsistências no Desconto Máximo por Grupo" for the entry form.
    TValidaDescontoGrupoView::Registrar();
    // "Formas de Pagamento" of the issuing and several-orders invoices.
    TFrmFormaPagamento::Registrar();
    // "Financiamento", the installments of the closing's receivables page.
    TFParLanc::Registrar();
    // "Formulário de Troca" of the sale closing.
    TFTrocaPdvVenda::Registrar();
    // The exchanges of goods: the entry screen and the windows it opens.
    TFrmLancamentoDeTrocas::Registrar();
    TFrmConfiguraTrocas::Registrar();
    TFrmConsultaTrocas::Registrar();
    TFrmConsTrocaPorCliente::Registrar();
    TFrmMotivosTrocas::Registrar();
    TFrmDetalheTroca::Registrar();
    TfrmRedistribuicaoEntregas::Registrar();
    TfrmImpressaoTroca::Registrar();
    TfrmModalMensagemGenerica::Registrar();
}
