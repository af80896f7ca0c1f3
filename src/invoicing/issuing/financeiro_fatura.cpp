/*
 * Answers true at once when the document has no order or the order's imported-order code is blank,
 * so such invoices pass without further checking.
 */
#include "invoicing/issuing/financeiro_fatura.h"

// --- added by Execucao ---

#include "core/funcoes/registro.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/pedidos/pedido/pedidoc.h"

bool TFinanceiroFatura::FValidaValorLiquidoImportado()
{
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    if (!pedido || pedido->GetCodpedidoimportado().trimmed().isEmpty())
        return true;
    registroDetalhe::naoImplementada();
}
