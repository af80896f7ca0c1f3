/*
 * Loads a customer's photos and moves the current index round them in a ring, each load starting
 * again at the first.
 */
#include "finance/history/fotos_cliente_historico.h"

#include "finance/history/consultas_historico_fotos.h"

void TFotosClienteHistorico::Carregar(TCustomConnection* Conexao, const QString& CodCliente)
{
    fotos_ = TConsultasHistoricoFotos(Conexao).FotosCliente(CodCliente);
    atual_ = 0;
}

void TFotosClienteHistorico::Anterior()
{
    if (fotos_.isEmpty())
        return;
    // With three photos the index goes 0, 2, 1, 0.
    atual_ = atual_ == 0 ? Quantidade() - 1 : atual_ - 1;
}

void TFotosClienteHistorico::Proximo()
{
    if (fotos_.isEmpty())
        return;
    atual_ = atual_ + 1 >= Quantidade() ? 0 : atual_ + 1;
}
