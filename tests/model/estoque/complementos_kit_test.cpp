/*
 * Checks the two rules that decide whether a kit's components have the serials, lots or grid they
 * need. One compares chosen quantities with the required ones and gives a yes or no; the other
 * returns the first component still without a choice, with the message for the user. Both are pure
 * functions over a list of components, so each test is a table of cases run in a loop.
 */
#include "model/estoque/complementos_kit.h"
#include "model/produto/cadastro/produto.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_complementos_kit_test {

namespace {

using complementosKit::TComponente;

// Builds a component from the values a case cares about. The counts default to zero, so a short
// call means that nothing was chosen and the grid has no rows.
TComponente componente(const char* Codigo, uint8_t Tipo, bool ComSelecao, double Exigida, int Series = 0,
                       int LinhasSeries = 0, double Lotes = 0)
{
    TComponente c;
    c.CodProd = QLatin1String(Codigo);
    c.Descricao = QStringLiteral("PECA ") + QLatin1String(Codigo);
    c.TipoEstoque = Tipo;
    c.ComSelecao = ComSelecao;
    c.Exigida = Exigida;
    c.SeriesEscolhidas = Series;
    c.LinhasSeries = LinhasSeries;
    c.LotesEscolhidos = Lotes;
    return c;
}

// The serials chosen (or the grid's rows without a choice) and the grid's
// rows must both match what the kit needs; lots only where the sale takes
// them out; quantities compared at the grid's decimals.
TEST(ComplementosKit, QuantidadeDeSeriesELotesContraOKit)
{
    struct Caso {
        const char* nome;
        QList<TComponente> componentes;
        bool baixaLote;
        int casas;
        bool diferente;
    };
    // In the case "lotes somam" the sum 0.1 + 0.2 is not exactly 0.3 in binary, so it passes only
    // if quantities are rounded before they are compared. The last case puts a matching serial
    // before a lot that needs 2 and has 0, so a check that stopped at the first component would
    // miss it.
    const Caso casos[] = {
        {"séries iguais", {componente("S", TProduto::EstoqueSerie, true, 2, 2, 2)}, true, 0, false},
        {"escolha difere", {componente("S", TProduto::EstoqueSerie, true, 2, 1, 2)}, true, 0, true},
        {"grade difere", {componente("S", TProduto::EstoqueSerie, true, 2, 2, 1)}, true, 0, true},
        {"sem escolha, a grade conta", {componente("S", TProduto::EstoqueSerie, false, 2, 0, 2)}, true, 0, false},
        {"sem escolha nem linhas", {componente("S", TProduto::EstoqueSerie, false, 1)}, true, 0, true},
        {"lotes somam", {componente("L", TProduto::EstoqueLote, true, 0.3, 0, 0, 0.1 + 0.2)}, true, 0, false},
        {"lotes faltam", {componente("L", TProduto::EstoqueLote, true, 3, 0, 0, 2)}, true, 0, true},
        {"lotes sem baixa na venda", {componente("L", TProduto::EstoqueLote, true, 3, 0, 0, 2)}, false, 0, false},
        // Two decimals: 1.004 is 1.00; three (the default for 0) tell them apart.
        {"casas da grade", {componente("L", TProduto::EstoqueLote, true, 1.004, 0, 0, 1)}, true, 2, false},
        {"três casas", {componente("L", TProduto::EstoqueLote, true, 1.004, 0, 0, 1)}, true, 0, true},
        {"grade e simples não contam",
         {componente("G", TProduto::EstoqueGradeComum, false, 5), componente("P", TProduto::EstoqueSimples, false, 5)},
         true, 0, false},
        {"o segundo difere",
         {componente("S", TProduto::EstoqueSerie, true, 1, 1, 1), componente("L", TProduto::EstoqueLote, true, 2)},
         true, 0, true},
    };
    for (const Caso& c : casos) {
        // Adds the case's name to any failure inside this turn of the loop, as all cases share the
        // same assertion line.
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(complementosKit::QuantidadeDiferente(c.componentes, c.baixaLote, c.casas), c.diferente);
    }
}

// The first component without its choice names what it lacks.
TEST(ComplementosKit, PrimeiroComplementoPendente)
{
    struct Caso {
        const char* nome;
        QList<TComponente> componentes;
        bool baixaLote;
        // The other values follow the component's stock type: 1 for a lot, 2 for a serial, 3 for a
        // grid.
        int tipo;  // -1: nothing pending
        const char* codigo;
        QString mensagem;
    };
    // The order in the list matters: a component that already has its choice is passed over, as
    // the chosen serial is in the case "grade", where the grid product after it is reported.
    const Caso casos[] = {
        {"nada pendente", {componente("S", TProduto::EstoqueSerie, true, 1)}, true, -1, "", {}},
        {"lote", {componente("L", TProduto::EstoqueLote, false, 1)}, true, 1, "L",
         QStringLiteral("Informe o lote do produto L-PECA L.")},
        // Without lot take-out the lot product is passed over for the next.
        {"lote sem baixa na venda",
         {componente("L", TProduto::EstoqueLote, false, 1), componente("S", TProduto::EstoqueSerie, false, 1)}, false, 2, "S",
         QStringLiteral("Informe a série do produto S-PECA S.")},
        {"grade", {componente("S", TProduto::EstoqueSerie, true, 1), componente("G", TProduto::EstoqueGradeComposta, false, 1)},
         true, 3, "G", QStringLiteral("Informe a grade do produto G-PECA G.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto pendencia = complementosKit::Pendente(c.componentes, c.baixaLote);
        // Must be fatal, since the fields below can be read only when there is a result.
        ASSERT_EQ(pendencia.has_value(), c.tipo >= 0);
        if (!pendencia)
            continue;
        EXPECT_EQ(pendencia->Tipo, c.tipo);
        EXPECT_EQ(pendencia->Mensagem, c.mensagem);
        EXPECT_EQ(pendencia->CodProd, QLatin1String(c.codigo));
    }
}

}  // namespace

}  // namespace teste_model_estoque_complementos_kit_test
