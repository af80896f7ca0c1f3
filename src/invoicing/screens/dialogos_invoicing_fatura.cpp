/*
 * Connects the issuing form's requests to the dialog classes that answer them, mostly in one
 * static call each. Two of the answers come instead from services looked up in the registry, the
 * DANFE preview and the default printer, which keeps this code free of their implementations.
 * Registrar puts the single instance of the class in that same registry.
 */
#include "invoicing/screens/dialogos_invoicing_fatura.h"

#include "core/interface/impressao/impressora_padrao.h"

#include "invoicing/dialogs/electronic/screens/associa_certificado_view.h"
#include "invoicing/dialogs/taxes/screens/f_alerta_aliq.h"
#include "invoicing/dialogs/invoicedata/screens/f_conf_observ.h"
#include "invoicing/dialogs/customer/screens/f_dados_cliente_av.h"
#include "invoicing/dialogs/taxes/screens/f_inf_ret_impostos.h"
#include "invoicing/dialogs/invoicedata/screens/form_info_importacao_nfe.h"
#include "invoicing/dialogs/taxes/screens/f_prev_impostos.h"
#include "invoicing/dialogs/taxes/screens/frm_deducoes_iss.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/motor/venda_nf.h"

void TDialogosInvoicingFatura::Registrar()
{
    // The registry receives a bare pointer, so the object must outlive its users. A function-local
    // static lasts until the program ends, and a second call registers the same object again.
    static TDialogosInvoicingFatura dialogos;
    Registro<IDialogosFatura>::registrar(&dialogos);
}

// The method has the same name as the dialog class, so the body needs the leading :: to reach the
// class. The document's complement is dereferenced without a test, so it must exist before the
// call.
void TDialogosInvoicingFatura::TFDadosClienteAv(const QString& CodOperacao, const QString& CodCliente,
                                                bool SomenteConsulta, TVendaNF& Documento)
{
    ::TFDadosClienteAv::Executar(CodOperacao, CodCliente, SomenteConsulta, *Documento.GetComplnf());
}

void TDialogosInvoicingFatura::ConfiguraObservacoesNF() { TFConfObserv::Executar(); }

void TDialogosInvoicingFatura::PrevisaoImpostos(TVendaNF& Documento) { TFPrevImpostos::Executar(Documento); }

// The NF-e send form's preview, registered by the NF-e library.
void TDialogosInvoicingFatura::VisualizarDanfePrevia(TVendaNF& Documento)
{
    Registro<IDanfePreviaNF>::exigido().VisualizarDanfe(Documento);
}

void TDialogosInvoicingFatura::AssociarCertificado() { TfrmAmarraCertificadoView::Executar(); }

std::optional<TRetencoesimpostosprodutos> TDialogosInvoicingFatura::InformarRetencoesImpostos(
    const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
    double ValorNota, double Reservado, double AliqIRRFCidade)
{
    return TFrmInfRetImpostos::InformarRetencoes(Retencoes, Venda, Cliente, ValorNota, Reservado, AliqIRRFCidade);
}

void TDialogosInvoicingFatura::InformarDeducoesISS(const QList<TVendaNF*>& Vendas)
{
    TfrmDeducoesISS::Executar(Vendas);
}

std::shared_ptr<TInfoImportacaoNFE> TDialogosInvoicingFatura::InformarImportacaoNFE(
    TSQLConnection* Conexao, std::shared_ptr<TInfoImportacaoNFE> Dados)
{
    // The dialog lives on the stack without a parent window and is destroyed on return. The data
    // is held by shared_ptr, so the result outlives it.
    TFormInfoImportacaoNFE dialogo(nullptr, Conexao);
    return dialogo.FExecutar(std::move(Dados));
}

void TDialogosInvoicingFatura::AlertaAliquotaISS(const QString& Modo) { TFAlertaAliq::Mostrar(Modo); }

// The default printer the NF-e's DANFE goes to (document kind 0, NF-e), as
// the workstation's printing service answers.
bool TDialogosInvoicingFatura::ImpressoraPadraoNFe()
{
    return Registro<IImpressoraPadrao>::exigido().VerificarImpressoraPadrao(true, 0);
}
