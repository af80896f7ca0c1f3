// Quantities short of stock released by the supervisor's password: each
// product and grade keeps the quantity released, any other quantity asks
// again; a list of short products needs one password.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/items/liberacao_quantidade_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_liberacao_quantidade_test {

using ::testing::ElementsAre;

namespace {

// The passwords queued in senhas answer the prompts in order, and a prompt that finds the queue
// empty counts as cancelled. vezes counts the prompts, so it shows whether a call asked at all.
class LiberacaoQuantidade : public TesteRegrasItem {};

TEST_F(LiberacaoQuantidade, UmaLiberacaoValeSoParaAQuantidadeLiberada)
{
    senhas.senhas << QStringLiteral("Lib3r@") << QStringLiteral("Lib3r@") << QStringLiteral("Lib3r@");

    EXPECT_TRUE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 10));
    EXPECT_EQ(senhas.vezes, 1);
    EXPECT_EQ(senhas.titulo, QStringLiteral("Informe a Senha de Liberação"));
    EXPECT_EQ(senhas.rotulo, QStringLiteral("Senha:"));
    // The same quantity again: no password.
    EXPECT_TRUE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 10));
    EXPECT_EQ(senhas.vezes, 1);
    // More, then less: each a new release.
    EXPECT_TRUE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 12));
    EXPECT_EQ(senhas.vezes, 2);
    EXPECT_TRUE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 8));
    EXPECT_EQ(senhas.vezes, 3);
    EXPECT_TRUE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 8));
    // The release for 8 replaced the earlier ones, so 10 is refused although it was released at
    // the start.
    EXPECT_FALSE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 10));
    // Another grade of the product was never released.
    EXPECT_FALSE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0001"), 8));
    // Releases of 10, 12 and 8 leave a single row, because each new one overwrites the quantity
    // kept for that product and grade.
    EXPECT_EQ(motor->RegrasItem().Liberacao().ProdutosAutoriz().RecordCount(), 1);
}

TEST_F(LiberacaoQuantidade, SenhaErradaPedeDeNovoECancelarRecusa)
{
    // The password is compared as typed: letter case counts.
    senhas.senhas << QStringLiteral("lib3r@");

    EXPECT_FALSE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 10));
    // The first prompt takes the wrong password and shows the message; the second finds no answer
    // queued and is cancelled, which ends the loop with a refusal.
    EXPECT_EQ(senhas.vezes, 2);
    EXPECT_THAT(mensagens.textos(TipoMensagem::Informacao), ElementsAre(QStringLiteral("Senha de liberação incorreta.")));
    EXPECT_FALSE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 10));
}

TEST_F(LiberacaoQuantidade, ProdutosEmFaltaDeUmaImportacaoPedemUmaSoSenha)
{
    TClientDataSet emFalta;
    // The data set is passed with no fields defined by the test, and the rows are logged through
    // static calls, without a release object.
    TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(emFalta, QStringLiteral("000010"), QStringLiteral("0000"), 3);
    TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(emFalta, QStringLiteral("000020"), QStringLiteral("0000"), 5);
    // A product logged again keeps one row with the new quantity.
    TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(emFalta, QStringLiteral("000020"), QStringLiteral("0000"), 6);
    EXPECT_EQ(emFalta.RecordCount(), 2);
    senhas.senhas << QStringLiteral("Lib3r@");

    // One password releases every row of the list, each with its own logged quantity: 3 for the
    // first product and 6, not the earlier 5, for the second.
    EXPECT_TRUE(regras().FAutorizQteProds(emFalta));
    EXPECT_EQ(senhas.vezes, 1);
    EXPECT_TRUE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 3));
    EXPECT_TRUE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000020"), QStringLiteral("0000"), 6));
    // All released already: no password.
    EXPECT_TRUE(regras().FAutorizQteProds(emFalta));
    EXPECT_EQ(senhas.vezes, 1);
}

TEST_F(LiberacaoQuantidade, ListaRecusadaQuandoASenhaECancelada)
{
    TClientDataSet emFalta;
    TLiberacaoQuantidadeDigEmNf::PLogaQuantProd(emFalta, QStringLiteral("000010"), QStringLiteral("0000"), 3);

    // No password is queued, so the prompt is cancelled, and the refusal must leave no release
    // behind for the listed product.
    EXPECT_FALSE(regras().FAutorizQteProds(emFalta));
    EXPECT_FALSE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 3));
}

TEST_F(LiberacaoQuantidade, KitPadraoNuncaPedeLiberacao)
{
    // The KITPADRAO row is what makes 000030 a standard kit. No password is queued either, so a
    // prompt would be cancelled and the call would return false.
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000030', '000010', 2)");

    EXPECT_TRUE(regras().FAutorizQteProd(QStringLiteral("000030"), QStringLiteral("0000"), 50));
    EXPECT_EQ(senhas.vezes, 0);
}

TEST_F(LiberacaoQuantidade, QuantidadesComparadasNasCasasDoCampoQuantidade)
{
    // With two decimals, 1.251 and 1.249 both round to 1.25 and count as the same quantity, while
    // 1.26 differs and is not covered by the release.
    paratlm(QStringLiteral("DECIMAISQTDEDIGNF = 2"));
    senhas.senhas << QStringLiteral("Lib3r@") << QStringLiteral("Lib3r@");
    // This has to succeed for the checks below to mean anything, since they compare against the
    // quantity released here.
    ASSERT_TRUE(regras().FAutorizQteProd(QStringLiteral("000010"), QStringLiteral("0000"), 1.251));

    EXPECT_TRUE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 1.249));
    EXPECT_FALSE(regras().Liberacao().FQteProdAutorizada(QStringLiteral("000010"), QStringLiteral("0000"), 1.26));
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_liberacao_quantidade_test
