// The check of a quote's goods by bar code over a real database: the
// checked mode's readings and stock rule, the proposed quantity and the
// blind mode's divergences.
#include "invoicing/entrydialogs/quotes/valida_itens_orcamento_bo.h"

#include "core/conexao/conexao.h"
#include "orcamento_importacao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_quotes_valida_itens_orcamento_bo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

using BO = TValidaItensOrcamentoBO;

// Products 000001 (reference "789CAFE") and 000002 ("789ACUCAR") of quote
// 00000123 with 10 in stock; 000005 ("789SAL") is no item of the quote.
class ValidaItensOrcamento : public BancoOrcamentoImportacao {
protected:
    void SetUp() override
    {
        BancoOrcamentoImportacao::SetUp();
        banco.executar("UPDATE PRODUTO SET REFERENCIA = '789CAFE', MULTIPLO = 6 WHERE CODPROD = '000001'");
        banco.executar("UPDATE PRODUTO SET REFERENCIA = '789ACUCAR', MULTIPLO = 0 WHERE CODPROD = '000002'");
        produto("000005", "SAL", "02", ", REFERENCIA", ", '789SAL'");
        banco.executar("UPDATE PARAFAT SET MASCQUANT = '##0.000', VALIDARESTOQUEPDV = 'S'");
    }
    std::unique_ptr<BO> bo(int Forma = 0)
    {
        banco.executar(QStringLiteral("UPDATE PARAPDV SET FORMACONFERENCIA = %1").arg(Forma));
        TParametrosBO::destruirInstancia();
        return std::make_unique<BO>(TConexao::get()->GetConexao(), u"00000123"_s, u"01"_s, itens);
    }
    QList<TItemImportacaoOrcamento> itens;
};

// Reading the same code twice adds both quantities in one row, and the
// stock rule counts both: 6 + 5 is more than the 10 in stock.
TEST_F(ValidaItensOrcamento, MesmoCodigoSomadoEEstoqueDeAmbos)
{
    auto b = bo();
    EXPECT_FALSE(b->ModoCego());
    EXPECT_EQ(b->CasasQuantidade(), 3);
    EXPECT_FALSE(b->Localiza(u"789SAL"_s));
    ASSERT_TRUE(b->Localiza(u"789CAFE"_s));
    EXPECT_DOUBLE_EQ(b->QuantidadeProposta(u"789CAFE"_s), 6);
    EXPECT_DOUBLE_EQ(b->QuantidadeProposta(u"789ACUCAR"_s), 1);
    EXPECT_TRUE(b->Registra(u"789CAFE"_s, 6));
    EXPECT_TRUE(b->Registra(u"789CAFE"_s, 4));
    ASSERT_EQ(itens.size(), 1);
    EXPECT_DOUBLE_EQ(itens.at(0).Quantidade, 10);
    EXPECT_EQ(itens.at(0).Descricao, u"CAFE"_s);
    EXPECT_FALSE(b->Registra(u"789CAFE"_s, 1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há estoque para este produto!"_s));
    EXPECT_DOUBLE_EQ(itens.at(0).Quantidade, 10);
    EXPECT_FALSE(b->Registra(u"789CAFE"_s, 0));
    EXPECT_EQ(dialogos.textos().last(), u"A quantidade não pode ser menor ou igual a zero!"_s);
}

// A rule other than "N" and "S" warns of the shortage and takes the entry;
// "N" does not check at all.
TEST_F(ValidaItensOrcamento, RegraQueSoAvisa)
{
    banco.executar("UPDATE PARAFAT SET VALIDARESTOQUEPDV = 'A'");
    auto b = bo();
    EXPECT_TRUE(b->Registra(u"789CAFE"_s, 12));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há estoque para este produto!"_s));
    EXPECT_DOUBLE_EQ(itens.at(0).Quantidade, 12);
    banco.executar("UPDATE PARAFAT SET VALIDARESTOQUEPDV = 'N'");
    dialogos.limpar();
    auto semRegra = bo();
    EXPECT_TRUE(semRegra->Registra(u"789ACUCAR"_s, 50));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The checked mode's OK wants every item of the quote read.
TEST_F(ValidaItensOrcamento, ItemDoOrcamentoNaoLido)
{
    auto b = bo();
    b->Registra(u"789CAFE"_s, 1);
    EXPECT_EQ(b->ItemNaoValidado(), u"O produto \"000002\" não foi encontrado na validação!"_s);
    b->Registra(u"789ACUCAR"_s, 1);
    EXPECT_EQ(b->ItemNaoValidado(), QString());
}

// In the blind mode any product is read; a product outside the quote is a
// divergence with quote quantity 0 and a quote item not read one with read
// quantity 0.
TEST_F(ValidaItensOrcamento, DivergenciasDoModoCego)
{
    auto b = bo(1);
    EXPECT_TRUE(b->ModoCego());
    EXPECT_TRUE(b->Registra(u"789CAFE"_s, 2));
    EXPECT_TRUE(b->Registra(u"789SAL"_s, 3));
    EXPECT_THAT(b->Divergencias(),
                ElementsAre(BO::LinhaDivergencia(u"000005"_s, u"789SAL"_s, 0, 3, u"SAL"_s),
                            BO::LinhaDivergencia(u"000002"_s, u"789ACUCAR"_s, 4, 0, u"ACUCAR"_s)));
    EXPECT_EQ(BO::LinhaDivergencia(u"000005"_s, u"789SAL"_s, 0, 3, u"SAL"_s),
              u"000005 789SAL          0,00      3,00      -3,00   SAL"_s + QString(47, u' '));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_quotes_valida_itens_orcamento_bo_test
