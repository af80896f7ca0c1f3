// The CSOSN codes of a product against a fresh database: the existence
// check and the search of the CSOSN register, the rows the product dialog
// shows from a list or from CSOSN_PROD, the OK rules of a Simples Nacional
// branch and the list handed back.
#include "registers/taxes/edicao_csosn_produto.h"

#include "core/conexao/conexao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "support/filial_tributaria_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_edicao_csosn_produto_test {

using ::testing::ElementsAre;
using Edicao = TEdicaoCsosnProduto;
using Resultado = TEdicaoCsosnProduto::TResultadoOk;

namespace {

// Rows reach the dialog's object from two sources, a list built with linha or the CSOSN_PROD rows
// written by guardado. mostradas turns what it holds into short texts, so both sources can be
// compared in the same form.
class CsosnProduto : public TesteFilialTributaria {
protected:
    TSQLConnection* conexao() { return TConexao::get()->GetConexao(); }
    void guardado(const char* Codigo, int Pessoa, int Operacao, int Padrao = 0, const char* Produto = "000001")
    {
        banco.executar(QStringLiteral("INSERT INTO CSOSN_PROD (CODCSOSN, CODPROD, TIPOPESSOA, OPERACAO, PADRAO) "
                                      "VALUES ('%1', '%2', %3, %4, %5)")
                           .arg(QLatin1String(Codigo), QLatin1String(Produto))
                           .arg(Pessoa)
                           .arg(Operacao)
                           .arg(Padrao));
    }
    static TCSOSNPorProduto* linha(const char* Codigo, int Pessoa, int Operacao, int Padrao = 0)
    {
        auto* l = new TCSOSNPorProduto;
        l->SetCodcsosn(QLatin1String(Codigo));
        // The product is deliberately another one, so a test can see that loading the list
        // replaces it with the dialog's product.
        l->SetCodprod(QStringLiteral("OUTRO"));
        l->SetTipopessoa(Pessoa);
        l->SetOperacao(Operacao);
        l->SetPadrao(Padrao);
        return l;
    }
    // Writes each row as code, person, operation, S or N for the default, and the first ten
    // characters of the description in brackets. The cut can fall on a blank, as in [TRIBUTADA ],
    // and brackets with nothing inside mean the register has no description for the code.
    static QStringList mostradas(const Edicao& E)
    {
        QStringList r;
        for (const auto& l : E.Linhas())
            r << QStringLiteral("%1 %2 %3 %4 [%5]")
                     .arg(l.Codigo, l.TipoPessoa, l.Operacao, l.Padrao ? QStringLiteral("S") : QStringLiteral("N"),
                          l.Descricao.left(10));
        return r;
    }
};

}  // namespace

TEST_F(CsosnProduto, AExistenciaComparaOCodigoExatoEAPesquisaAchaPorCodigoOuDescricao)
{
    TCsosnDao dao(conexao());
    struct Caso {
        const char* codigo;
        bool existe;
    };
    // The code is compared exactly as given: 101 is not completed to 0101, and an empty code does
    // not exist.
    for (const Caso& c : {Caso{"0101", true}, Caso{"101", false}, Caso{"2900", true}, Caso{"0100", false},
                          Caso{"", false}})
        EXPECT_EQ(dao.FExisteCsosn(QLatin1String(c.codigo)), c.existe) << c.codigo;

    // A search text of blanks alone returns the whole register in code order.
    const auto todos = dao.Pesquisar(QStringLiteral("  "));
    ASSERT_EQ(todos->Count(), 30);
    EXPECT_EQ(todos->Itens().front()->GetCodcsosn(), QStringLiteral("0101"));
    EXPECT_EQ(todos->Itens().back()->GetCodcsosn(), QStringLiteral("2900"));

    // Puts "10" into the description of a code that does not contain it. 0300 can then be found
    // only by its description, while the others match by code, with the digits anywhere in it, as
    // in 2101.
    banco.executar("UPDATE CSOSN SET DESCRICAO = 'ITEM 10 POR CENTO' WHERE CODCSOSN = '0300'");
    QStringList achados;
    const auto dez = dao.Pesquisar(QStringLiteral("10"));
    for (const TCsosn* c : dez->Itens())
        achados << c->GetCodcsosn();
    EXPECT_THAT(achados, ElementsAre("0101", "0102", "0103", "0300", "1101", "1102", "1103", "2101", "2102", "2103"));
    // The description is compared in upper case; a quote is only a value.
    EXPECT_EQ(dao.Pesquisar(QStringLiteral("item 10"))->Count(), 1);
    EXPECT_EQ(dao.Pesquisar(QStringLiteral("X' OR '1'='1"))->Count(), 0);
}

TEST_F(CsosnProduto, DaListaSaemOsCodigosCurtosEOZeroEOProdutoPassaASerODoDialogo)
{
    filial(QStringLiteral("PR"));
    TColCSOSNPorProduto lista;
    // Two of the four are dropped when loaded: 0000, and 101 for having three digits. 0999 stays
    // although the register does not have it, so a list is not filtered by the register.
    lista.Add(linha("0000", 0, 0));
    lista.Add(linha("101", 0, 1));
    lista.Add(linha("0102", 1, 0, 1));
    lista.Add(linha("0999", 0, 2));
    Edicao e(conexao(), QStringLiteral("000001"));

    EXPECT_TRUE(e.Carregar(&lista, false));
    EXPECT_THAT(mostradas(e), ElementsAre("0102 J Est S [TRIBUTADA ]", "0999 F Ext N []"));
    // The product is replaced in the caller's own lines, including those that are not shown.
    for (const TCSOSNPorProduto* l : lista.Itens()) {
        EXPECT_EQ(l->GetCodprod(), QStringLiteral("000001"));
    }

    // The new list turns the shown texts back into numbers: J becomes 1, Est becomes 0, Ext
    // becomes 2 and a default becomes 1.
    const auto nova = e.MontarLista();
    ASSERT_EQ(nova->Count(), 2);
    const TCSOSNPorProduto& primeira = *nova->Itens().front();
    EXPECT_EQ(primeira.GetCodcsosn(), QStringLiteral("0102"));
    EXPECT_EQ(primeira.GetCodprod(), QStringLiteral("000001"));
    EXPECT_EQ(primeira.GetTipopessoa(), 1);
    EXPECT_EQ(primeira.GetOperacao(), 0);
    EXPECT_EQ(primeira.GetPadrao(), 1);
    EXPECT_EQ(nova->Itens().back()->GetOperacao(), 2);
}

TEST_F(CsosnProduto, DoBancoOCadastroDecideSemListaAOrdemEDoCodigo)
{
    // Stored out of code order, so the sorted result further down cannot come from the order of
    // insertion.
    guardado("0500", 0, 0, 1);
    guardado("0999", 1, 0);
    guardado("0102", 0, 1);
    Edicao e(conexao(), QStringLiteral("000001"));

    // A copy of the product: codes the register lacks stay out.
    EXPECT_TRUE(e.Carregar(nullptr, true));
    // The order is left open here because a copy is only held to which rows it brings.
    EXPECT_THAT(mostradas(e), ::testing::UnorderedElementsAre("0500 F Est S [ICMS COBRA]", "0102 F Int N [TRIBUTADA ]"));
    // Without a list: the stored rows by code, an unknown one without
    // description.
    EXPECT_TRUE(e.Carregar(nullptr, false));
    EXPECT_THAT(mostradas(e), ElementsAre("0102 F Int N [TRIBUTADA ]", "0500 F Est S [ICMS COBRA]", "0999 J Est N []"));
    Edicao vazio(conexao(), QStringLiteral("000002"));
    // With no list and no stored rows, loading answers false and nothing counts as shown.
    EXPECT_FALSE(vazio.Carregar(nullptr, false));
    EXPECT_FALSE(vazio.MostrouLinhas());
}

TEST_F(CsosnProduto, OkDeUmaFilialDoSimplesPedeLancamentoEPadrao)
{
    struct Caso {
        const char* caso;
        const char* regime;
        const char* crt;
        bool considerar;
        bool vinculado;
        int linhas;  // 0 none, 1 one without default, 2 one default
        Resultado esperado;
    };
    // A regime of S or a CRT of 2 is enough to demand rows, and then a default among them; regime
    // N with CRT 3 demands neither. A linked profile leaves the caller's list as it is only when
    // the configuration also says to consider it. With just one of the two conditions the usual
    // rules apply.
    const Caso casos[] = {
        {"fora do Simples sem linhas", "N", "3", false, false, 0, Resultado::NovaLista},
        {"regime S sem linhas", "S", "3", false, false, 0, Resultado::SemLancamento},
        {"CRT 2 sem padrao", "N", "2", false, false, 1, Resultado::SemPadrao},
        {"CRT 1 com padrao", "N", "1", false, false, 2, Resultado::NovaLista},
        {"perfil vinculado e considerado", "S", "1", true, true, 0, Resultado::ListaDoChamador},
        {"perfil considerado sem vinculo", "S", "1", true, false, 1, Resultado::SemPadrao},
        {"vinculado sem considerar", "S", "1", false, true, 0, Resultado::SemLancamento},
    };
    for (const Caso& c : casos) {
        liberar();
        filial(QStringLiteral("PR"), QLatin1String(c.regime), QLatin1String(c.crt));
        // Leaves a single configuration row, so the setting of an earlier case cannot be the one
        // that is read.
        banco.executar(QStringLiteral("DELETE FROM PERFILIMPOSTO_CONFIG"));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_CONFIG (CONSIDERARCSOSNPERFIL) VALUES (%1)")
                           .arg(c.considerar ? 1 : 0));
        Edicao e(conexao(), QStringLiteral("000001"));
        // -1 adds a row instead of replacing one. Only a case with linhas at 2 marks it as the
        // default, which separates SemPadrao from NovaLista.
        if (c.linhas > 0)
            e.Gravar(-1, {QStringLiteral("101"), {}, QStringLiteral("Est"), QStringLiteral("F"), c.linhas == 2});
        EXPECT_EQ(e.ConfereOk(c.vinculado), c.esperado) << c.caso;
    }
}

}  // namespace teste_registers_taxes_edicao_csosn_produto_test
