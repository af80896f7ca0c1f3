/*
 * Connects the invoice issuing form to its modal windows, each method running one screen to its
 * end before returning. The screens work directly on the caller's TVendaNF, so what they change is
 * in the document when the call returns.
 */
#include "invoicing/dialogs/screens/dialogos_invoicing_fatura.h"

#include "invoicing/dialogs/screens/associa_certificado_view.h"
#include "invoicing/dialogs/screens/f_conf_observ.h"
#include "invoicing/dialogs/screens/f_dados_cliente_av.h"
#include "invoicing/dialogs/screens/f_prev_impostos.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/motor/venda_nf.h"

void TDialogosInvoicingFatura::Registrar()
{
    static TDialogosInvoicingFatura dialogos;
    Registro<IDialogosFatura>::registrar(&dialogos);
}

// The method has the same name as the screen class and hides it inside this scope, hence the
// leading :: in the body. The complement is dereferenced without a check, so Documento must
// already have one.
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
    // The preview is reached by its interface alone, so its registration must have run before this
    // call.
    Registro<IDanfePreviaNF>::exigido().VisualizarDanfe(Documento);
}

void TDialogosInvoicingFatura::AssociarCertificado() { TfrmAmarraCertificadoView::Executar(); }
