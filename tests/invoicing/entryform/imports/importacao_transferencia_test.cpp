/*
 * Exercises the import of a stock transfer into a new order, both when it succeeds and when it is
 * refused or fails midway. The fixture stores the transfer rows and the branch's costs, and a fake
 * dialog names the transfer to import. The importer is built on the shared engine, so it works on
 * the header that the base fixture typed. Results are read back from PEDIDOC and PEDIDOI, and
 * refusals from the recorded messages.
 */
#include "invoicing/entryform/imports/importacao_transferencia_dig_em_nf.h"

#include "invoicing/entryform/imports/importacao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_imports_importacao_transferencia_test {

using ::testing::Contains;

namespace {

// The transfer dialog hands back the document of the test.
class TransferenciaFalsa : public IDialogosDigEmNf {
public:
    std::optional<TTransferenciaImportada> Escolha;
    // Counts the calls, so that a test can prove the dialog was not reached.
    int Aberturas = 0;
    std::optional<TTransferenciaImportada> ImportaTransferencia() override
    {
        ++Aberturas;
        return Escolha;
    }
};

// The transfer TR-9 of branch 01: the pen twice under one grade and the
// pencil; the branch's own costs of the two products.
class ImportacaoTransferencia : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        // Each text ends with the quantity and the transfer's own cost. Those costs, 4 and 1,
        // differ from the 3.5 and 0.8 stored in COMPPROD below, so an item's price tells which
        // table it came from.
        for (const char* valores : {"'000123', '0001', 2, 4", "'000123', '0001', 3, 4", "'000456', '0000', 5, 1"})
            banco.executar(QStringLiteral("INSERT INTO TRANSFESTOQUE (EMPRESAORIGEM, EMPRESADESTINO, DOCUMENTO, "
                                          "CODPROD, CODGRADE, QUANTIDADE, PRECOCUSTO) VALUES ('01', '02', 'TR-9', %1)")
                               .arg(QLatin1String(valores)));
        banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000123', "
                       "'0001', 3.5)");
        banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, PRECOCUSTO) VALUES ('01', '000456', "
                       "'0000', 0.8)");
        // The document and the branch repeat DOCUMENTO and EMPRESAORIGEM of the rows above.
        falsa.Escolha = IDialogosDigEmNf::TTransferenciaImportada{QStringLiteral("TR-9"), QStringLiteral("01"), {}};
        Registro<IDialogosDigEmNf>::registrar(&falsa);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportacaoTeste::TearDown();
    }
    // Builds a new importer for each call, so a second run in the same test starts without the
    // members of the first.
    TImportacaoTransferenciaDigEmNf transferencia() { return TImportacaoTransferenciaDigEmNf(*motor); }
    TransferenciaFalsa falsa;
};

// Two rows of one product and grade make one item, priced at the branch's
// cost; the order names the transfer.
TEST_F(ImportacaoTransferencia, UmItemPorProdutoEGrade)
{
    transferencia().ImportarTransfernciaemTrnsito1Click();
    ASSERT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE CODPEDIDO = '00000200' AND CODTRANSFESTOQUE = 'TR-9' AND "
                     "TIPOPEDIDOIMPORTADO = '99'"),
              1)
        << textosLegiveis(dialogos.textos());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '00000200'"), 2);
    // The merged item is expected with 2, the quantity of one of its rows, and not with the sum 2
    // + 3 = 5.
    EXPECT_EQ(banco.valor("SELECT QUANTIDADE FROM PEDIDOI WHERE CODPEDIDO = '00000200' AND CODPROD = '000123'")
                  .toDouble(),
              2);
    EXPECT_EQ(banco.valor("SELECT PRECOUNIT FROM PEDIDOI WHERE CODPEDIDO = '00000200' AND CODPROD = '000456'")
                  .toDouble(),
              0.8);
}

// The header fields are checked before the dialog opens; a failed item
// leaves no order.
TEST_F(ImportacaoTransferencia, RecusasEFalhaNaoDeixamNada)
{
    visao.textos[QStringLiteral("CodVendedor")] = QString();
    transferencia().ImportarTransfernciaemTrnsito1Click();
    EXPECT_THAT(dialogos.textos(), Contains(QStringLiteral("Vendedor não pode ficar em branco.\rVerifique o vendedor "
                                                           "ou as permissões do usuário.")));
    EXPECT_EQ(falsa.Aberturas, 0);

    // With the seller back, the second run gets past the header check and reaches the items, where
    // the trigger stops the pencil. Clearing the messages makes the first one below belong to this
    // run.
    visao.textos[QStringLiteral("CodVendedor")] = QStringLiteral("0012");
    falhaAoGravar("000456");
    dialogos.limpar();
    transferencia().ImportarTransfernciaemTrnsito1Click();
    EXPECT_EQ(linhasImportadas(), 0);
    // Stops the test here if nothing was shown, since first() needs a list with at least one
    // element.
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Ocorreu um erro durante a importação do Estoque em Trânsito:\r")))
        << textosLegiveis(dialogos.textos());
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_transferencia_test
