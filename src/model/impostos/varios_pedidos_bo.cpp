/*
 * Gives each item its share of the whole run, not of its own invoice, so every invoice must be in
 * the collection before CalcularTotais is called on one of them.
 */
#include "model/impostos/varios_pedidos_bo.h"

TVariosPedidosBO::TVariosPedidosBO(TColecaoDocumentoVariosPedidos& Colecao, TSQLConnection* Conexao)
    : TDocumento(Conexao), colecao_(Colecao)
{
}

void TVariosPedidosBO::CalcularTotais()
{
    // Read once: the run's total does not change while the shares are made.
    const double totalDaColecao = colecao_.TotalItens();
    // An item worth 50 in a run of 200 gets the share 0.25. A total that is not above 0 gives the
    // share 0, which also avoids dividing by zero.
    CalcularIncidencias(Incidencias, [totalDaColecao](const documentoImpostos::TItemDocumento& Item) {
        return totalDaColecao > 0 ? Item.ValorTotal() / totalDaColecao : 0;
    });
}

double TColecaoDocumentoVariosPedidos::TotalItens() const
{
    double total = 0;
    for (const TVariosPedidosBO* documento : documentos_)
        total += documento->TotalItens();
    return total;
}
