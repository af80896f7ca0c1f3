#pragma once

#include "invoicing/entryform/engine/desconto_grupo.h"

// The maximum discount per product group during invoice entry: one line
// against its group's limit, and every item of a document once the
// document's own discount is spread over them. Shows nothing; the caller
// does. One shared instance, registered for the entry form at start-up.
class TDescontoGrupoBO : public IDescontoGrupoDigEmNf {
public:
    static TDescontoGrupoBO* getInstancia();
    static void Registrar();

    // True when the line sold at PrecoFinal stays within its group's limit;
    // a line without a price passes.
    bool ValidaDescontoItem(const TProdutoSimplificado& Produto, double PrecoFinal) override;
    // Copies of the lines beyond their group's limit after the document's
    // discount is spread; none for no items.
    TColProdutoSimplificado ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento) override;

    // Spreads the document's discount over the lines by their share of the
    // list total, at a rate cut to 2 places; what the rate leaves goes to
    // the line with the greatest discount. Nothing is spread when the
    // discount is below 0.001 or the lines total nothing.
    static void RateiaDescontoDocumento(TColProdutoSimplificado& Linhas, double DescontoDocumento);

private:
    TDescontoGrupoBO() = default;
};
