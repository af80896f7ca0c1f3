#include "invoicing/dialogs/screens/dialogos_invoicing_dig_em_nf.h"

#include "invoicing/dialogs/screens/f_imp_pdv.h"
#include "invoicing/dialogs/screens/f_importa_cupom_fiscal.h"

void TDialogosInvoicingDigEmNf::Registrar()
{
    static TDialogosInvoicingDigEmNf dialogos;
    Registro<IDialogosDigEmNf>::registrar(&dialogos);
}

std::optional<IDialogosDigEmNf::TPedidoImportacao>
TDialogosInvoicingDigEmNf::ImportacaoPedido(const QString& CodOperNota, bool ModoServicos, bool SemPDV)
{
    return TFImpPDV::Executar(CodOperNota, ModoServicos, SemPDV);
}

QString TDialogosInvoicingDigEmNf::ImportaCupomFiscal(const QString& CodOperNota)
{
    return TFImportaCumpomFiscal::Executar(CodOperNota);
}
