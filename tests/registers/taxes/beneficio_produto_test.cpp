// The benefit codes of a state against a fresh database: its settings as the
// "Configuração" dialog edits and saves them, and the products' codes as the
// benefit-code screen shows them and hands them back in the caller's list.
#include "registers/taxes/configuracao_beneficio_estado.h"
#include "registers/taxes/edicao_beneficio_produto.h"

#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/codigobeneficio.h"
#include "model/produto/cadastro/produto.h"
#include "support/filial_tributaria_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_beneficio_produto_test {

using ::testing::ElementsAre;

namespace {

// Fixture whose helpers write rows straight to the tables, past the classes under test, and turn
// results into short strings that one comparison can check whole.
class BeneficioEstado : public TesteFilialTributaria {
protected:
    // The controller is reached through one shared instance, so it is destroyed together with the
    // base fixture's state and cannot carry anything over to another test.
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TCodigoBeneficioController::destruirInstancia();
    }
    // The two strings are filled in by one arg call and the numbers by later calls, which take the
    // lowest marker left. The order of the calls therefore has to follow %3, %4 and %5.
    void config(const char* Uf, const char* Codigo, int Tipo, int Habilitado, int Obrigatorio = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO_CONFIG (UF, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "HABILITADO, OBRIGATORIO) VALUES ('%1', '%2', %3, %4, %5)")
                           .arg(QLatin1String(Uf), QLatin1String(Codigo))
                           .arg(Tipo)
                           .arg(Habilitado)
                           .arg(Obrigatorio));
    }
    void codigo(const char* Uf, const char* Produto, const char* Tributario, const char* Beneficio, int Tipo = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO CODIGOBENEFICIO (UF, CODPROD, CODIGOTRIBUTARIO, TIPOCODTRIBUTARIO, "
                                      "CODIGOBENEFICIO) VALUES ('%1', '%2', '%3', %4, '%5')")
                           .arg(QLatin1String(Uf), QLatin1String(Produto), QLatin1String(Tributario))
                           .arg(Tipo)
                           .arg(QLatin1String(Beneficio)));
    }
    // One entry per row: state, code, type, then the enabled and required flags as two adjoining
    // digits. "PR 40 0 10" is code 40 of type 0, enabled and not required. The sorted inner select
    // gives LIST its order.
    QString configuracoes() const
    {
        return banco
            .valor("SELECT LIST(L, ' | ') FROM (SELECT UF || ' ' || CODIGOTRIBUTARIO || ' ' || TIPOCODTRIBUTARIO || "
                   "' ' || HABILITADO || OBRIGATORIO AS L FROM CODIGOBENEFICIO_CONFIG ORDER BY UF, CODIGOTRIBUTARIO)")
            .toString();
    }
    // The second description is fixed, so it shows up in the composed text a test expects.
    static void produto(TColProduto& Lista, const char* Codigo, const char* Descricao, const char* Referencia = "")
    {
        auto* p = new TProduto;
        p->SetCodprod(QLatin1String(Codigo));
        p->SetDescricao(QLatin1String(Descricao));
        p->SetDescricao2(QStringLiteral("D2"));
        p->SetReferencia(QLatin1String(Referencia));
        Lista.Add(p);
    }
    // Writes a row as state, product, code/type and the benefit code in brackets; "[]" is a row
    // present with no benefit code.
    static QStringList linhas(const TColCodigobeneficio& Lista)
    {
        QStringList r;
        for (const TCodigobeneficio* c : Lista.Itens())
            r << QStringLiteral("%1 %2 %3/%4 [%5]")
                     .arg(c->GetUf(), c->GetCodprod(), c->GetCodigotributario())
                     .arg(c->GetTipocodtributario())
                     .arg(c->GetCodigobeneficio());
        return r;
    }
    // The type is left as the constructor sets it, and the state is fixed to PR. The unique_ptr
    // lets the caller hand the row over to a list.
    static std::unique_ptr<TCodigobeneficio> linha(const char* Produto, const char* Tributario, const char* Beneficio)
    {
        auto c = std::make_unique<TCodigobeneficio>();
        c->SetUf(QStringLiteral("PR"));
        c->SetCodprod(QLatin1String(Produto));
        c->SetCodigotributario(QLatin1String(Tributario));
        c->SetCodigobeneficio(QLatin1String(Beneficio));
        return c;
    }
};

}  // namespace

// Three PR rows and one SP row with the same code as a PR one: loading, toggling and saving PR
// must leave the SP row alone.
TEST_F(BeneficioEstado, AsConfiguracoesDoEstadoSaemEmOrdemEGravamSoAsBandeiras)
{
    config("PR", "90", 0, 1);
    config("PR", "40", 0, 0, 1);
    config("PR", "101", 1, 1);
    config("SP", "40", 0, 1);
    TConfiguracaoBeneficioEstado c(QStringLiteral("PR"));
    ASSERT_TRUE(c.Carregar());
    QStringList titulos;
    for (const auto& l : c.Linhas())
        titulos << l.CodTribCompleto;
    // Ordered by the full title, and "CSOSN" sorts before "CST". Index 1, used below, is therefore
    // CST 40, the one row inserted as disabled and required.
    EXPECT_THAT(titulos, ElementsAre("CSOSN 101", "CST 40", "CST 90"));
    // One disabled row, CST 40, is enough to make this false.
    EXPECT_FALSE(c.TodosHabilitados());

    // The "Obrigatório" toggle leaves "Habilitado" alone.
    c.Alternar(1, true);
    // Required went from 1 to 0, while the row is still not enabled.
    EXPECT_FALSE(c.Linhas()[1].Obrigatorio);
    EXPECT_FALSE(c.Linhas()[1].Selecionado);
    // With false as second argument the other flag is flipped. CST 40 was the last disabled row,
    // so now all are enabled.
    c.Alternar(1, false);
    EXPECT_TRUE(c.TodosHabilitados());
    c.Gravar();
    // PR 40 went from "01" to "10"; the other rows read as they were inserted. Codes sort as text
    // here, which puts 101 before 40.
    EXPECT_EQ(configuracoes(), QStringLiteral("PR 101 1 10 | PR 40 0 10 | PR 90 0 10 | SP 40 0 10"));

    // Changes the loaded rows in memory; nothing is saved after this point.
    c.HabilitarTodos(false);
    EXPECT_FALSE(c.AlgumHabilitado());
    // A state without configuration rows makes Carregar return false, so callers have to check the
    // result.
    EXPECT_FALSE(TConfiguracaoBeneficioEstado(QStringLiteral("RJ")).Carregar());
}

// Each case differs from the first in one respect that should keep it out of the list: enabled,
// used in another state, of the other type, or unused.
TEST_F(BeneficioEstado, SoOsCstsDesmarcadosQueProdutosDoEstadoUsamEntramNaConfirmacao)
{
    struct Caso {
        const char* codigo;
        int tipo;
        int habilitado;
        const char* usadoEm;  // the state of a product's benefit code, "" none
    };
    // Listed: 40 alone (a disabled CST with a code in PR).
    const Caso casos[] = {
        {"40", 0, 0, "PR"},   // disabled CST in use
        {"41", 0, 1, "PR"},   // enabled
        {"20", 0, 0, "SP"},   // in use in another state only
        {"101", 1, 0, "PR"},  // a CSOSN never asks
        {"90", 0, 0, ""},     // nobody uses it
    };
    for (const Caso& c : casos) {
        config("PR", c.codigo, c.tipo, c.habilitado);
        // An empty usadoEm skips the product row, leaving a configuration that no product refers
        // to.
        if (*c.usadoEm)
            codigo(c.usadoEm, "000001", c.codigo, "X0000001", c.tipo);
    }
    TConfiguracaoBeneficioEstado c(QStringLiteral("PR"));
    ASSERT_TRUE(c.Carregar());
    // 20 is disabled too, but its product row belongs to SP, so it does not count for PR.
    EXPECT_THAT(c.CstsDesabilitadosEmUso(), ElementsAre("40"));
}

// Follows the codes through a full round: database to screen, screen to the caller's list, list
// back to screen, and finally the database again.
TEST_F(BeneficioEstado, OsCodigosDoProdutoVemDoBancoOuDaListaEVoltamEmMaiusculas)
{
    config("PR", "40", 0, 1);
    config("PR", "90", 0, 1);
    // A disabled code that has a stored benefit code below: it must appear neither among the
    // columns nor in the list handed back.
    config("PR", "20", 0, 0);
    config("PR", "101", 1, 1);
    codigo("PR", "000001", "40", "PR800001");
    codigo("PR", "000001", "20", "PR800020");
    // Same product under another state; this value must not show up when PR is loaded.
    codigo("SP", "000001", "90", "SP000090");
    TColProduto produtos;
    produto(produtos, "000001", "CAMISA", "REF-1");

    TEdicaoBeneficioProduto e;
    // Loaded before the products, since the enabled codes decide which rows PreencherLista writes.
    ASSERT_TRUE(e.CarregarConfiguracao(QStringLiteral("PR")));
    QStringList chaves;
    for (const auto& h : e.Habilitados())
        chaves << h.Chave + QLatin1Char('/') + h.Titulo;
    // The key joins kind and code without a blank, the title with one. Code 20 is absent because
    // it is disabled.
    EXPECT_THAT(chaves, ElementsAre("CSOSN101/CSOSN 101", "CST40/CST 40", "CST90/CST 90"));

    // An empty caller's list: the stored codes of the state.
    TColCodigobeneficio lista;
    // The last argument decides the source: false prefers the caller's list when it has rows, true
    // goes back to the database whatever the list holds.
    e.CarregarProdutos(QStringLiteral("PR"), produtos, &lista, false);
    ASSERT_EQ(e.Produtos().size(), 1);
    const auto& p = e.Produtos().front();
    // The trailing blank belongs to the expected text, and the product's reference does not appear
    // in it.
    EXPECT_EQ(p.DescProd, QStringLiteral("CAMISA D2 "));
    EXPECT_EQ(p.Produto, QStringLiteral("000001-CAMISA"));
    EXPECT_EQ(p.Codigos.value(QStringLiteral("CST40")), QStringLiteral("PR800001"));
    // PR has no stored code for 90; the one inserted for SP is left out.
    EXPECT_EQ(p.Codigos.value(QStringLiteral("CST90")), QString());

    // Typed with blanks around it and in lower case, to see it come back trimmed and in capitals
    // as PR809090.
    e.DefinirCodigo(0, QStringLiteral("CST90"), QStringLiteral(" pr809090 "));
    e.PreencherLista(lista, QStringLiteral("PR"));
    // One row per enabled code, including 101, which has no benefit code. The stored PR800020 of
    // the disabled 20 is not carried over.
    EXPECT_THAT(linhas(lista), ElementsAre("PR 000001 101/1 []", "PR 000001 40/0 [PR800001]",
                                           "PR 000001 90/0 [PR809090]"));

    // The list filled once is shown again, not the stored codes.
    e.DefinirCodigo(0, QStringLiteral("CST40"), QStringLiteral("x"));
    e.CarregarProdutos(QStringLiteral("PR"), produtos, &lista, false);
    // CST90 tells the two sources apart: the list has PR809090, while the database has nothing for
    // it in PR. The "x" typed for CST40 was never written to the list.
    EXPECT_EQ(e.Produtos().front().Codigos.value(QStringLiteral("CST90")), QStringLiteral("PR809090"));
    // A reload after "Cancelar" reads the database again.
    e.CarregarProdutos(QStringLiteral("PR"), produtos, &lista, true);
    EXPECT_EQ(e.Produtos().front().Codigos.value(QStringLiteral("CST90")), QString());
}

// A product still being included has no rows in the database, so the caller's list is the sole
// place its codes live between two openings of the screen.
TEST_F(BeneficioEstado, UmProdutoEmInclusaoGuardaOsCodigosDigitadosENovoCodigoHabilitadoNaoSePerde)
{
    config("PR", "40", 0, 1);
    TColProduto produtos;
    // "-" takes the place of the product code until there is a real one, and the list rows have to
    // use the same mark to be matched.
    produto(produtos, "-", "Produto em processo de inclusão");
    TColCodigobeneficio lista;
    lista.Add(linha("-", "40", "PR800040"));

    TEdicaoBeneficioProduto e;
    ASSERT_TRUE(e.CarregarConfiguracao(QStringLiteral("PR")));
    e.CarregarProdutos(QStringLiteral("PR"), produtos, &lista, false);
    EXPECT_EQ(e.Produtos().front().Codigos.value(QStringLiteral("CST40")), QStringLiteral("PR800040"));

    // A code enabled after the list was filled gets its row in the list.
    config("PR", "90", 0, 1);
    // The configuration is read again so that the newly enabled 90 becomes known; the products are
    // then loaded against the new set of codes.
    ASSERT_TRUE(e.CarregarConfiguracao(QStringLiteral("PR")));
    e.CarregarProdutos(QStringLiteral("PR"), produtos, &lista, false);
    e.DefinirCodigo(0, QStringLiteral("CST90"), QStringLiteral("pr800090"));
    e.PreencherLista(lista, QStringLiteral("PR"));
    // The row for 40 keeps its value and 90 is added beside it, both still under the "-" product.
    EXPECT_THAT(linhas(lista), ElementsAre("PR - 40/0 [PR800040]", "PR - 90/0 [PR800090]"));
}

}  // namespace teste_registers_taxes_beneficio_produto_test
