/*
 * Passes three requests of the entry form to their dialogs: the ICMS-ST refund notes, the
 * exchanges and the delivery place. The work here is conversion between the dialogs' types and
 * those of the interface, so a cancelled dialog becomes false or an empty optional and leaves the
 * caller's address as it was.
 */
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"

#include "invoicing/entrydialogs/invoicedata/screens/f_define_local_entrega.h"
#include "invoicing/entrydialogs/selection/screens/frm_restituicao_icms_st.h"
#include "invoicing/entrydialogs/selection/screens/frm_selecao_de_trocas.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/pedidos/pedido/pedidoc.h"

bool TDialogosInvoicingDigEmNf::SelecionaNotasRestituicaoST(std::shared_ptr<TColRestituicaoicmsstdev>& Notas,
                                                            QString& CodCliente, double& Valor)
{
    return TfrmRestituicaoICMSST::SelecionaNotas(Notas, CodCliente, Valor);
}

// The dialog tells the variant from the operation code itself.
std::optional<IDialogosDigEmNf::TTrocasSelecionadas> TDialogosInvoicingDigEmNf::SelecionaTrocas(const QString& CodOper,
                                                                                              bool SemDocumento)
{
    (void)SemDocumento;
    int tipo = 0;
    // The dialog call requires this list, but its contents go no further than this method; the
    // result carries the document and the type.
    QStringList ids;
    std::unique_ptr<TPedidoc> documento = TFrmSelecaoDeTrocas::SelecionaTrocas(tipo, ids, CodOper);
    if (!documento)
        return std::nullopt;
    // The unique_ptr is turned into a shared_ptr, so the caller can share the document without
    // copying it.
    return TTrocasSelecionadas{std::shared_ptr<TPedidoc>(std::move(documento)), tipo};
}

bool TDialogosInvoicingDigEmNf::DefineLocalEntrega(const QString& CodCliente, TLocalEntregaDialogo& Local)
{
    // The dialog edits this copy. Both aggregates are filled by position, so the field order here
    // and in the assignment below must follow the structs.
    TFDefineLocalEntrega::TEndereco e{Local.Cep,    Local.Endereco, Local.Numero,   Local.Complemento,
                                      Local.Bairro, Local.Estado,   Local.CodCidade};
    if (!TFDefineLocalEntrega::Executar(CodCliente, e))
        return false;
    Local = {e.Cep, e.Endereco, e.Numero, e.Complemento, e.Bairro, e.Estado, e.CodCidade};
    return true;
}
