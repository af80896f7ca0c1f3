// The numbering and checks of an insurer's order import on a real database:
// client codes from the numbering row (created when missing), pre-sale
// numbers stepping over taken ones, the client lookup and the NCM check.
#include "core/funcoes/excecao.h"
#include "invoicing/dialogs/class_porto_seguro.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace {

// Runs TClassPortoSeguro for company 01 on a test database. Each classe() call builds a new
// object, while the parameters are held in the TParametrosBO instance, which is destroyed before
// and after a test so that changed PARACAD and PARAFAT rows are read again.
class ClassPortoSeguro : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The sequence may already exist in the database, and creating it a second time would
        // fail.
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GENPDV01'"))
                .toInt()
            == 0)
            banco.executar(QStringLiteral("CREATE SEQUENCE GENPDV01"));
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    TClassPortoSeguro classe() { return TClassPortoSeguro(cn.get(), QStringLiteral("01"), QStringLiteral("19/12/2026")); }
    // Faturado goes into the statement as given, so the caller passes its quotes or the word NULL.
    void preVenda(const QString& Codigo, const QString& Faturado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                      "VALUES ('01', '55', '%1', '00000001', %2)")
                           .arg(Codigo, Faturado));
    }
};

TEST_F(ClassPortoSeguro, PreSaleNumberStepsOverTakenOnes)
{
    // The next value is 42. Numbers 42 ('S') and 43 (NULL) belong to live pre-sales and are passed
    // over, so 44 is returned.
    banco.executar(QStringLiteral("SET GENERATOR GENPDV01 TO 41"));
    preVenda(QStringLiteral("00000042"), QStringLiteral("'S'"));
    preVenda(QStringLiteral("00000043"), QStringLiteral("NULL"));
    preVenda(QStringLiteral("00000045"), QStringLiteral("'X'"));
    EXPECT_EQ(classe().FProximoCodigoPedido(), 44);
    // Adding 0 reads the generator without moving it: it stands at the number just returned, so
    // the skipped ones were drawn from it too.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT GEN_ID(GENPDV01, 0) FROM RDB$DATABASE")).toInt(), 44);
    EXPECT_EQ(classe().FProximoCodigoPedido(), 45) << "a voided pre-sale's number is free";
}

TEST_F(ClassPortoSeguro, ClientCodesComeFromTheNumberingRowCreatedWhenMissing)
{
    banco.executar(QStringLiteral("DELETE FROM NCLIENTE"));
    banco.executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = 'S'"));
    // With CODCLIENTEEMP at S the code is the company, 01, followed by a six-digit count. The
    // missing NCLIENTE row is created by this call, and the next one goes on from it.
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("01000001"));
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("01000002"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '01'")).toInt(), 2);

    banco.executar(QStringLiteral("UPDATE PARACAD SET CODCLIENTEEMP = 'N'"));
    banco.executar(QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('00', 41)"));
    // Without this the flag S could still be in force. With N the count comes from the row of
    // company 00: 41 + 1, written in eight digits.
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(classe().PGeraCodigoCliente(), QStringLiteral("00000042"));
}

TEST_F(ClassPortoSeguro, ClientLookupFallsBackOnTheWalkInClient)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEAV = NULL"));
    auto c = classe();
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("99999999999")), QStringLiteral("00000000"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CLIENTEAV = '00000009'"));
    // The same object c must return the new walk-in client after this, so the parameter is looked
    // up at the call and not kept from construction.
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("99999999999")), QStringLiteral("00000009"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000777', 'Maria', "
                                  "'12345678909')"));
    EXPECT_EQ(c.FRetornaCodigoCliente(QStringLiteral("12345678909")), QStringLiteral("00000777"));
    EXPECT_TRUE(c.FExisteCodigoCliente(QStringLiteral("00000777")));
    EXPECT_FALSE(c.FExisteCodigoCliente(QStringLiteral("ZZ999999")));
}

TEST_F(ClassPortoSeguro, GoodsLineWithoutNcmIsRefused)
{
    PortoCAPS::buscarDAV d;
    PortoCAPS::produto servico;
    servico.clas = QStringLiteral("S");
    PortoCAPS::produto peca;
    peca.clas = QStringLiteral("P");
    peca.cProd = QStringLiteral("P1");
    peca.xProd = QStringLiteral("Filtro");
    d.produto = QList<PortoCAPS::produto>{servico};
    // A service line needs no NCM. The goods line appended next has none and makes the same check
    // throw.
    EXPECT_TRUE(classe().FValidaNCMProdutos(d));
    d.produto->append(peca);
    try {
        classe().FValidaNCMProdutos(d);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ao importar a O.S. da Porto Seguro foi identificado que o produto\rP1-"
                                              "Filtro não possui o código de NCM cadastrado.\rFavor realizar a "
                                              "correção do cadastro no CapsWeb e em seguida importar novamente a O.S. "
                                              "para Emissão da NF-e."));
    }
}

}  // namespace
