/*
 * Checks the lots, serials and grades given for a kit's components against what the kit needs.
 * Pendente looks for a component with no choice yet, while QuantidadeDiferente compares quantities
 * through the tolerance of QuantidadesIguais. Both only read the list and stop at the first hit.
 */
#include "model/estoque/complementos_kit.h"

#include "model/produto/cadastro/produto.h"

#include <cmath>

namespace complementosKit {

bool QuantidadesIguais(double A, double B, int Casas)
{
    // Zero or negative places mean three, giving a tolerance of 0.0005: 1.0004 equals 1, 1.001
    // does not.
    const int casas = Casas > 0 ? Casas : 3;
    return std::fabs(A - B) < 0.5 * std::pow(10.0, -casas);
}

bool QuantidadeDiferente(const QList<TComponente>& Componentes, bool BaixaLote, int Casas)
{
    for (const TComponente& c : Componentes) {
        if (c.TipoEstoque == TProduto::EstoqueSerie) {
            const int quantas = c.ComSelecao ? c.SeriesEscolhidas : c.LinhasSeries;
            // The grid's rows must match the need even when a choice exists.
            if (!QuantidadesIguais(c.Exigida, quantas, Casas) || !QuantidadesIguais(c.LinhasSeries, c.Exigida, Casas))
                return true;
        } else if (c.TipoEstoque == TProduto::EstoqueLote && BaixaLote) {
            if (!QuantidadesIguais(c.Exigida, c.LotesEscolhidos, Casas))
                return true;
        }
    }
    return false;
}

std::optional<TPendencia> Pendente(const QList<TComponente>& Componentes, bool BaixaLote)
{
    for (const TComponente& c : Componentes) {
        if (c.ComSelecao)
            continue;
        TPendencia p;
        QString nome;
        if (c.TipoEstoque == TProduto::EstoqueLote) {
            if (!BaixaLote)
                continue;
            nome = QStringLiteral("o lote");
            p.Tipo = 1;
        }
        if (c.TipoEstoque == TProduto::EstoqueSerie) {
            nome = QStringLiteral("a série");
            p.Tipo = 2;
        }
        // Types from EstoqueGradeComum upwards all count as grade. A type matching none of these
        // tests is still returned, with Tipo 0.
        if (c.TipoEstoque >= TProduto::EstoqueGradeComum) {
            nome = QStringLiteral("a grade");
            p.Tipo = 3;
        }
        p.CodProd = c.CodProd;
        p.Mensagem = QStringLiteral("Informe ") + nome + QStringLiteral(" do produto ") + c.CodProd +
                     QLatin1Char('-') + c.Descricao + QLatin1Char('.');
        return p;
    }
    return std::nullopt;
}

}  // namespace complementosKit
