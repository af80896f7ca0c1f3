// The price of a product right now against a real database: list prices,
// the branch's price row, promotions, grade prices, the sale type's rules,
// sale units and special prices.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "model/produto/precos/precosespeciais.h"
#include "params/parametros_bo.h"
#include "sales/dialogs/preco_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/estoque_itens_programa.h"

#include <gtest/gtest.h>

namespace teste_sales_dialogs_preco_bo_test {

namespace {

// Each test starts from the same small set of rows in branch 01, with prices and costs chosen far
// enough apart that a result tells which column it came from. Tests add or change rows on top of
// these, so a new value in SetUp can shift the expected numbers of several tests.
class PrecoBO : public TesteComBanco {
protected:
    void SetUp() override
    {
        // 15 July is the last day of the promotion used below, so the fixed time puts the tests
        // right on that boundary.
        relogio::fixar(QDateTime(QDate(2025, 7, 15), QTime(10, 0)));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        banco.executar("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = '', CHAVE3 = ''");
        // With 'N' the list prices come from PRODUTO; the branch test turns this to 'S' itself.
        banco.executar("UPDATE PARAFAT SET PRECOPORFILIAL = 'N'");
        // A plain product: four list prices and a cost row in the branch.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, PRECO2, PRECO3, PRECO4) "
                       "VALUES ('000100', 'CAFE', 0, 10, 20, 30, 40)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "VALUES ('000100', '01', '0000', 5, 100, 90)");
        // A grade product with two grades; the second has its own price.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO) VALUES ('000200', 'CAMISA', 1, 50)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "VALUES ('000200', '01', '0001', 5, 20, 21)");
        banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "VALUES ('000200', '01', '0002', 5, 30, 31)");
        // Price 0 here means the grade has no price of its own, so the product's 50 applies to it.
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE, ATIVA) "
                       "VALUES ('000200', '0001', 0, 'S')");
        banco.executar("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE, ATIVA) "
                       "VALUES ('000200', '0002', 65, 'S')");
        // Dropped after the UPDATEs above, so that parameters held from an earlier test are not
        // used in place of these rows.
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        // The clock outlives the fixture, so the fixed time is taken off here and does not reach
        // later tests.
        relogio::fixar({});
        TSessao::destruirInstancia();
    }
    // Builds a new object on each call. The default origin 8 leaves the sale type's discount and
    // surcharge out; a test that wants them passes 1.
    TPrecoBO bo(int Origem = 8) { return TPrecoBO(TConexao::getInstancia()->GetConexao(), "01", Origem); }
    // Inserts one sale type. UsarPreco picks the rule that gives the price, and L1 to L4 are the
    // profit percentages, which the tests fill only for rule 8.
    void tipoVenda(const char* Cod, int UsarPreco, double Desc, double Acresc, double L1 = 0, double L2 = 0,
                   double L3 = 0, double L4 = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, DESCPERC, "
                                      "ACRESCIMOPERC, PERC_LUCRO_P1, PERC_LUCRO_P2, PERC_LUCRO_P3, PERC_LUCRO_P4) "
                                      "VALUES ('%1', 'TV', %2, %3, %4, %5, %6, %7, %8)")
                           .arg(QLatin1String(Cod))
                           .arg(UsarPreco)
                           .arg(Desc)
                           .arg(Acresc)
                           .arg(L1)
                           .arg(L2)
                           .arg(L3)
                           .arg(L4));
    }

    // Kept as members so that they last from before SetUp until after TearDown.
    ConexaoDosParametros parametros;
    EstoqueItensDoPrograma estoque;
};

}  // namespace

TEST_F(PrecoBO, PrecoAtualPorListaPromocaoEGrade)
{
    auto precos = bo();
    // Lists count from 0: list 0 reads PRECO and gives 10, list 3 reads PRECO4 and gives 40.
    for (int lista = 0; lista < 4; ++lista)
        EXPECT_DOUBLE_EQ(precos.RetornaPrecoAtual(lista, "000100", "0000", true, false), 10.0 * (lista + 1));
    // A list past the last one and an unknown product both give price 0, while RetornaPreco
    // answers null for the product, so its result must be tested before use.
    EXPECT_EQ(precos.RetornaPrecoAtual(4, "000100", "0000", true, false), 0);
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "999999", "0000", true, false), 0);
    EXPECT_EQ(precos.RetornaPreco("999999", "0000", true), nullptr);

    // A promotion in force wins over the list, even at 0; the day after its
    // end the list price is back.
    banco.executar("UPDATE PRODUTO SET PRECOPROMO = 0, DATAINIPROMO = '2025-07-01', DATAFIMPROMO = '2025-07-15' "
                   "WHERE CODPROD = '000100'");
    // The end date counts as a whole day: at 10:00 on the 15th the promotion still holds, and its
    // 0 replaces the 20 of list 1.
    EXPECT_EQ(precos.RetornaPrecoAtual(1, "000100", "0000", true, false), 0);
    // The same object is asked again, so the date has to be compared on each call and not once at
    // construction.
    relogio::fixar(QDateTime(QDate(2025, 7, 16), QTime(0, 1)));
    EXPECT_EQ(precos.RetornaPrecoAtual(1, "000100", "0000", true, false), 20);

    // The grade's own price when asked and above 0; a grade at 0 is skipped.
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "000200", "0002", true, true), 65);
    // Without the last flag the grade's 65 is ignored and the product's 50 is returned.
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "000200", "0002", true, false), 50);
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "000200", "0001", true, true), 50);
}

TEST_F(PrecoBO, CustoDaEntradaDeEstoqueDaGrade)
{
    auto precos = bo();
    // Both grades have a stock row, so 30 and 31 show that the row was matched by grade and not
    // simply taken as the first.
    const auto segunda = precos.RetornaPreco("000200", "0002", true);
    ASSERT_NE(segunda, nullptr);
    EXPECT_EQ(segunda->GetCusto(), 30);
    EXPECT_EQ(segunda->GetPrecoMedio(), 31);
    EXPECT_EQ(segunda->GetPrecoGrade(), 65);
    // A grade no stock entry has: the first entry's cost.
    const auto outra = precos.RetornaPreco("000200", "0009", true);
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(outra->GetCusto(), 20);
    EXPECT_EQ(outra->GetPrecoMedio(), 21);
}

TEST_F(PrecoBO, PrecosDaFilialQuandoOParametroPede)
{
    banco.executar("UPDATE PARAFAT SET PRECOPORFILIAL = 'S'");
    // The parameters are dropped again so that the object built next works with 'S'.
    TParametrosBO::destruirInstancia();
    auto precos = bo();
    // No row for the branch: every list price and the promotion are 0.
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "000100", "0000", true, false), 0);
    // The grade's price comes from PRODGRADE, so it still applies when the branch has no price
    // row.
    EXPECT_EQ(precos.RetornaPrecoAtual(0, "000200", "0002", true, true), 65);
    // Inserted after the object was built and used: the next call must find the row, giving PRECO4
    // = 14 for list 3.
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO, PRECO2, PRECO3, PRECO4) "
                   "VALUES ('01', '000100', 11, 12, 13, 14)");
    EXPECT_EQ(precos.RetornaPrecoAtual(3, "000100", "0000", true, false), 14);
}

TEST_F(PrecoBO, PrecoPeloTipoDeVenda)
{
    // Rules 1, 2, 3 and 5 give lists 1 to 4, and rule 4 gives the first list again. Rule 6 gives
    // the cost, 7 the average cost, and 9 gives 0. Rule 8 needs percentages and is checked after
    // the loop.
    struct Caso {
        int usarPreco;
        double esperado;
    };
    // Cost 100, average 90, lists 10/20/30/40.
    const Caso casos[] = {{1, 10}, {2, 20}, {3, 30}, {4, 10}, {5, 40}, {6, 100}, {7, 90}, {9, 0}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usarPreco);
        // Codes run from 0001 to 0008, clear of the 0080, 0081 and 0090 inserted further down.
        const QString cod = QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'));
        tipoVenda(cod.toLatin1().constData(), c.usarPreco, 0, 0);
        // Starts at -1, which no case uses, so the check below proves that the call wrote the rule
        // back.
        int usado = -1;
        EXPECT_DOUBLE_EQ(bo().RetornaPrecoTipoVenda(usado, cod, "000100", "0000", false, false), c.esperado);
        EXPECT_EQ(usado, c.usarPreco);
    }
    // Calculated: the last positive profit percentage over the cost.
    tipoVenda("0080", 8, 0, 0, 10, 0, 20, 0);
    // The percentages are 10, 0, 20, 0: the trailing 0 is passed over and 20 is used alone, so 100
    // * 1.20 = 120, neither 110 nor 130.
    int usado = -1;
    EXPECT_DOUBLE_EQ(bo().RetornaPrecoTipoVenda(usado, "0080", "000100", "0000", false, false), 120);
    tipoVenda("0081", 8, 0, 0);
    // With no positive percentage the result is 0, not the bare cost of 100.
    EXPECT_EQ(bo().RetornaPrecoTipoVenda(usado, "0081", "000100", "0000", false, false), 0);

    // Discount then surcharge, only for a screen below 3; a grade price too.
    banco.executar("UPDATE PRODUTO SET PRECO = 100 WHERE CODPROD = '000100'");
    // The surcharge applies to the discounted price: 100 - 10% = 90, then 90 + 10% = 99.
    tipoVenda("0090", 1, 10, 10);
    EXPECT_DOUBLE_EQ(bo(1).RetornaPrecoTipoVenda(usado, "0090", "000100", "0000", false, false), 99);
    EXPECT_DOUBLE_EQ(bo(8).RetornaPrecoTipoVenda(usado, "0090", "000100", "0000", false, false), 100);
    // The grade's 65 takes the place of the product's 50 before the percentages are applied.
    EXPECT_DOUBLE_EQ(bo(1).RetornaPrecoTipoVenda(usado, "0090", "000200", "0002", false, true), 65 * 0.9 * 1.1);

    // A missing sale type or product leaves UsarPreco as it was.
    usado = 77;
    EXPECT_EQ(bo().RetornaPrecoTipoVenda(usado, "9999", "000100", "0000", false, false), 0);
    // Sale type 0090 exists here, so its rule 1 must not be written to usado before the product is
    // found.
    EXPECT_EQ(bo().RetornaPrecoTipoVenda(usado, "0090", "999999", "0000", false, false), 0);
    EXPECT_EQ(usado, 77);
}

TEST_F(PrecoBO, PrecoDaUnidadeOuOAtual)
{
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, FATORCONVERSAO, CODEMPRESA, PRECO, PRECO2) "
                   "VALUES ('000100', 'CX', 6, '01', 55, 0.0005)");
    auto precos = bo();
    // The unit's price is returned as stored, with no use of the conversion factor 6.
    EXPECT_EQ(precos.RetornaPrecoUnidade(0, "000100", "CX"), 55);
    // 0.0005 counts as no price: the current price of the list.
    EXPECT_EQ(precos.RetornaPrecoUnidade(1, "000100", "CX"), 20);
    // PC has no row for this product, so the third list's price is returned.
    EXPECT_EQ(precos.RetornaPrecoUnidade(2, "000100", "PC"), 30);
}

TEST_F(PrecoBO, PrecoEspecialPelaOrdemDaLista)
{
    TColPrecosespeciais lista;
    // Appends one special price: Titular says whom it is for, and the rows keep the order of the
    // calls, which decides the results below.
    const auto linha = [&](const char* Titular, const char* Grade, double Preco) {
        auto* p = new TPrecosespeciais;
        p->SetCodcliente_status(QLatin1String(Titular));
        p->SetCodgrade(QLatin1String(Grade));
        p->SetPreco(Preco);
        p->SetDatafinal(QDateTime(QDate(2025, 7, 31), QTime(0, 0)));
        lista.Adicionar(p);
    };
    linha("00000001", "0001", 5);  // another grade
    linha("ZZZZZZZZ", "0000", 7);
    linha("00000001", "0000", 6);
    // The lowest price of the list, so a search for the cheapest row would show up as 4.
    linha("CLCLI03", "0000", 4);
    auto precos = bo();
    // Filled beforehand so that the check proves the call replaces the text.
    QString mensagem = QStringLiteral("x");
    // The first row is skipped for its grade, then ZZZZZZZZ fits any client and gives 7. The
    // client's own row with 6 comes later and is not reached, so order wins over the closer match.
    EXPECT_EQ(precos.RetornaPrecoEspecial("0000", "00000001", "", "", &lista, mensagem), 7);
    EXPECT_EQ(mensagem, QStringLiteral("Preço especial por período, válido até: 31/07/2025."));
    EXPECT_EQ(precos.RetornaPrecoEspecial("0001", "00000001", "", "", &lista, mensagem), 5);
    EXPECT_EQ(mensagem, QStringLiteral("Preço especial por cliente, válido até: 31/07/2025."));

    TColPrecosespeciais classe;
    auto* p = new TPrecosespeciais;
    // The holder is TVEN followed by the sale type's code; the call below passes that code with
    // blanks around it and must still match.
    p->SetCodcliente_status(QStringLiteral("TVEN0002"));
    p->SetCodgrade(QStringLiteral("0000"));
    p->SetPreco(3);
    p->SetDatafinal(QDateTime(QDate(2025, 8, 1), QTime(0, 0)));
    classe.Adicionar(p);
    EXPECT_EQ(precos.RetornaPrecoEspecial("0000", "00000009", "03", " 0002 ", &classe, mensagem), 3);
    EXPECT_EQ(mensagem, QStringLiteral("Preço especial por tipo de venda, válido até: 01/08/2025."));
    // Another sale type finds no row: the price is 0 and the message left by the previous call is
    // emptied.
    EXPECT_EQ(precos.RetornaPrecoEspecial("0000", "00000009", "03", "0001", &classe, mensagem), 0);
    EXPECT_TRUE(mensagem.isEmpty());
    // A blank grade gives 0 although the list has rows for this client, and a null list is
    // accepted and gives 0 too.
    EXPECT_EQ(precos.RetornaPrecoEspecial(" ", "00000001", "", "", &lista, mensagem), 0);
    EXPECT_EQ(precos.RetornaPrecoEspecial("0000", "00000001", "", "", nullptr, mensagem), 0);
}

TEST_F(PrecoBO, FabricaRegistradaServeAFilialEAOrigemDeCadaChamada)
{
    // Empties the factory slot first, so the objects obtained below can only come from the
    // Registrar call that follows.
    Registro<precoBO::Fabrica>::Substituicao vazio({});
    TPrecoBO::Registrar();
    tipoVenda("0090", 1, 10, 0);
    int usado = 0;
    // Origin 1 takes the sale type's discount, origin 8 not: each call gets
    // its own object.
    EXPECT_DOUBLE_EQ(precoBO::getInstancia("01", 1)->RetornaPrecoTipoVenda(usado, "0090", "000100", "0000", false,
                                                                          false),
                     9);
    EXPECT_DOUBLE_EQ(precoBO::getInstancia("01", 8)->RetornaPrecoTipoVenda(usado, "0090", "000100", "0000", false,
                                                                          false),
                     10);
}

}  // namespace teste_sales_dialogs_preco_bo_test
