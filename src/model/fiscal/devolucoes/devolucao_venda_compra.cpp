/*
 * Forwards the origin-document requests of purchase returns to the single TDevolucaoVendaBO
 * instance, fetched again on each call. The adapter keeps no state of its own, so results and
 * exceptions pass straight back to the caller.
 */
#include "model/fiscal/devolucoes/devolucao_venda_compra.h"

#include "model/pedidos/devolucoes/devolucao_venda_bo.h"

std::unique_ptr<TColDocumentoOrigem> TDevolucaoVendaCompra::RetornaDocumentosOrigem(TSelecaoDoctoOrigemFiltro& Filtro,
                                                                                    int Opcao)
{
    return TDevolucaoVendaBO::getInstancia()->RetornaDocumentosOrigem(Filtro, Opcao, {});
}

bool TDevolucaoVendaCompra::ValidaDocumentoItem(TDocumentoOrigem& Documento, TSelecaoDoctoOrigemFiltro& Filtro,
                                                const Aviso& Aviso, double Quantidade, const QString& CodCliente,
                                                const QString& CodGrade, const QString& CodProd,
                                                const QVariant& Valor1, const QVariant& Valor2)
{
    // An empty QVariant converts to false, so an unset Valor1 or Valor2 counts as a no.
    return TDevolucaoVendaBO::getInstancia()->ValidaDocumentoOrigemItem(
        &Documento, {}, {}, CodProd, CodGrade, CodCliente, 0, Valor1.toBool(), Valor2.toBool(), Quantidade, 0, Aviso,
        &Filtro);
}

void TDevolucaoVendaCompra::CompletaItemDevolucao(TPedidoidevolucao& Linha)
{
    TDevolucaoVendaBO::getInstancia()->CarregaDadosOrigem(Linha);
}
