#pragma once

#include "model/fiscal/devolucoes/devolucao_compra_bo.h"

// What purchase returns ask of the sale-return side, answered by the sale
// returns' own business object (TDevolucaoVendaBO). The program registers
// it at start-up.
class TDevolucaoVendaCompra : public IDevolucaoVendaCompra {
public:
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(TSelecaoDoctoOrigemFiltro& Filtro,
                                                                 int Opcao) override;
    // Valor1 tells that the typed number is the fiscal document's own
    // number, Valor2 that an order imported into another may be returned
    // (a return of a ready delivery); the rows of no return order are left
    // out of what was already returned.
    bool ValidaDocumentoItem(TDocumentoOrigem& Documento, TSelecaoDoctoOrigemFiltro& Filtro, const Aviso& Aviso,
                             double Quantidade, const QString& CodCliente, const QString& CodGrade,
                             const QString& CodProd, const QVariant& Valor1, const QVariant& Valor2) override;
    // The row's origin order, price, discount and surcharge.
    void CompletaItemDevolucao(TPedidoidevolucao& Linha) override;
};
