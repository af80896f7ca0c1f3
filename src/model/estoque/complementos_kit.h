#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The checks the kit detail dialog runs at OK over its components' lots,
// serials and grades, on the values of its grids: one row per item built
// from a component (only those with a product).
namespace complementosKit {

struct TComponente {
    QString CodProd;
    QString Descricao;
    uint8_t TipoEstoque = 0;     // TProduto::GetTipoEstoque
    bool ComSelecao = false;     // the item carries its lots/serials/grade chosen
    int SeriesEscolhidas = 0;    // serials of that choice
    double LotesEscolhidos = 0;  // quantity of the lots of that choice
    int LinhasSeries = 0;        // the component's rows in the serials grid
    double Exigida = 0;          // kit quantity times the component's quantity
};

// Quantities are compared at the scale of the lots grid's quantity column
// (the invoice's quantity decimals; three when it shows none, since a
// component may take fractions of a unit), not as exact floats: 0.1 + 0.2
// equals 0.3.
bool QuantidadesIguais(double A, double B, int Casas);

// Whether a component's serials (those chosen, or the grid's rows without a
// choice, and the grid's rows) or lots (where the sale takes lots out)
// differ from what the kit needs of it.
bool QuantidadeDiferente(const QList<TComponente>& Componentes, bool BaixaLote, int Casas);

// The first component still waiting for its lots (where the sale takes lots
// out), serials or grade: Tipo 1, 2, 3 (0 for a component of plain stock)
// and the warning "Informe o lote/a série/a grade do produto ...".
struct TPendencia {
    int Tipo = 0;
    QString CodProd;
    QString Mensagem;
};
std::optional<TPendencia> Pendente(const QList<TComponente>& Componentes, bool BaixaLote);

}  // namespace complementosKit
