// Card brands and products, and the card administrator and covenant
// register read with its branch rates.
#include "core/db/sql_connection.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/cartoes/cartconcompl_dao.h"
#include "model/pagamentos/cartoes/produtobandeiracartao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_cartoes_cartcon_test {

namespace {

// Reads card administrators together with their branch rates, and checks the defaults of objects
// that were not read from the database. The DAO loads the CARTCON row by code and fills its
// collection from the CARTCONCOMPL rows that share the code. A missing administrator comes back as
// null, but an existing one without rates still carries an empty collection, so callers can loop
// over it without a null check.
class Cartcon : public TesteComConexao {};

}  // namespace

TEST(ProdutoBandeira, ChaveJuntaOperadoraEProdutoSemBrancos)
{
    TProdutobandeiracartao p;
    // With neither code set the key is empty.
    EXPECT_EQ(p.GetHashCode(), QString());
    p.SetCodoperadora(QStringLiteral(" 01 "));
    p.SetCodprodutobandeira(QStringLiteral("  10 "));
    // Each part is trimmed before joining, so " 01 " and "  10 " give 0110, and codes that differ
    // only in padding share a key.
    EXPECT_EQ(p.GetHashCode(), QStringLiteral("0110"));
}

TEST(CartconNovo, ComecaSemModeloDeCartaoEComListaVazia)
{
    const TCartcon c;
    // A new object starts at -1, which differs from the 0 that a NULL column gives when the row is
    // read.
    EXPECT_EQ(c.GetModeloCartao(), -1);
    EXPECT_EQ(c.GetIDOperadora(), 0);
    ASSERT_TRUE(c.GetColCartconcompl());
    EXPECT_EQ(c.GetColCartconcompl()->Count(), 0);
}

TEST_F(Cartcon, LidoComAsTaxasDeCadaFilial)
{
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO, DIAVENCIMENTO, TAXADEFL, "
                   "DESATIVADO, VERSION, MODELOCARTAO, IDOPERADORA, INTEGRA_SMART_TEF, CARTAODEBITO) VALUES "
                   "('0007', 2, 'REDE CREDITO', '00000100', '030', 15, 2.75, 'N', '2024-03-10 08:30:00', 3, 12, 1, 'S')");
    banco.executar("INSERT INTO CARTCONCOMPL (CODIGO, CODEMPRESA, TXCONTRATO) VALUES ('0007', '01', 1.5)");
    banco.executar("INSERT INTO CARTCONCOMPL (CODIGO, CODEMPRESA, TXCONTRATO) VALUES ('0007', '02', 1.75)");
    // This rate belongs to another administrator. If the DAO forgot to filter by code, the count
    // would be 3 and the sum 12.25.
    banco.executar("INSERT INTO CARTCONCOMPL (CODIGO, CODEMPRESA, TXCONTRATO) VALUES ('0008', '01', 9)");

    TCartconDao dao(cn.get());
    const auto c = dao.RetornarCartcon(QStringLiteral("0007"));
    ASSERT_TRUE(c);
    // TIPO is inserted as the number 2 and read back as text.
    EXPECT_EQ(c->GetTipo(), QStringLiteral("2"));
    EXPECT_EQ(c->GetNome(), QStringLiteral("REDE CREDITO"));
    EXPECT_EQ(c->GetCodcliente(), QStringLiteral("00000100"));
    EXPECT_EQ(c->GetCodprazo(), QStringLiteral("030"));
    EXPECT_EQ(c->GetDiavencimento(), 15);
    EXPECT_DOUBLE_EQ(c->GetTaxadefl(), 2.75);
    EXPECT_EQ(c->GetCartaodebito(), QStringLiteral("S"));
    EXPECT_EQ(c->GetVersion(), QDateTime(QDate(2024, 3, 10), QTime(8, 30)));
    EXPECT_EQ(c->GetModeloCartao(), 3);
    EXPECT_EQ(c->GetIDOperadora(), 12);
    EXPECT_EQ(c->GetIntegraSmartTef(), 1);
    ASSERT_EQ(c->GetColCartconcompl()->Count(), 2);
    // The rates are summed rather than compared one by one, so the test does not depend on the
    // order of the rows: 1.5 + 1.75 = 3.25.
    double taxas = 0;
    for (const TCartconcompl* t : c->GetColCartconcompl()->Itens()) {
        EXPECT_EQ(t->GetCodigo(), QStringLiteral("0007"));
        taxas += t->GetTxcontrato();
    }
    EXPECT_DOUBLE_EQ(taxas, 3.25);
}

TEST_F(Cartcon, CodigoInexistenteNuloSemTaxasListaVaziaENulosComoZero)
{
    banco.executar("INSERT INTO CARTCON (CODIGO, NOME, MODELOCARTAO, INTEGRA_SMART_TEF, IDOPERADORA) "
                   "VALUES ('0001', 'CONVENIO', NULL, NULL, NULL)");
    TCartconDao dao(cn.get());
    // An unknown code gives a null result, not an exception or a blank object.
    EXPECT_FALSE(dao.RetornarCartcon(QStringLiteral("0002")));

    const auto c = dao.RetornarCartcon(QStringLiteral("0001"));
    ASSERT_TRUE(c);
    // The NULL read from the table replaces the initial -1 with 0.
    EXPECT_EQ(c->GetModeloCartao(), 0);
    EXPECT_EQ(c->GetIntegraSmartTef(), 0);
    EXPECT_EQ(c->GetIDOperadora(), 0);
    ASSERT_TRUE(c->GetColCartconcompl());
    EXPECT_EQ(c->GetColCartconcompl()->Count(), 0);
    // The rate DAO itself answers null when there are no rows; the empty collection seen above
    // exists although this call finds nothing. Code that calls the rate DAO directly has to check
    // for null.
    EXPECT_FALSE(TCartconcomplDao(cn.get()).RetornarLista(QStringLiteral("0001")));
}

}  // namespace teste_model_pagamentos_cartoes_cartcon_test
