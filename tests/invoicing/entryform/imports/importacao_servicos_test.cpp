/*
 * Exercises the import of the services of a pre-sale into a new order, from the click down to the
 * rows written. The fixture stores a pre-sale of type 55 with one service and one good, then
 * registers a fake dialog that answers with its key. Each test calls ImportarServicosClick and
 * judges the outcome by the order tables, the messages shown and the engine's import state. The
 * fake must be registered before the click, since the import gets its pre-sale through it.
 */
#include "invoicing/entryform/imports/importacao_teste.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_imports_importacao_servicos_test {

using ::testing::ElementsAre;

namespace {

// The order-import dialog hands back the pre-sale of the test.
class ImportacaoPedidoFalsa : public IDialogosDigEmNf {
public:
    std::optional<TPedidoImportacao> Escolha;
    // Starts false, so finding it true later proves both that the dialog was asked and that it was
    // asked for services.
    bool ModoServicos = false;
    std::optional<TPedidoImportacao> ImportacaoPedido(const QString&, bool Servicos, bool) override
    {
        ModoServicos = Servicos;
        return Escolha;
    }
};

// The pre-sale 00000300 of the client: the service 000789 (50,00) and the
// pen 000123 (40,00 and a 10,00 surcharge on the line), 10,00 of value
// discount on 90,00 net.
class ImportacaoServicos : public ImportacaoTeste {
protected:
    void SetUp() override
    {
        ImportacaoTeste::SetUp();
        produto("000789", "INSTALACAO", 50, 0);
        // produto() writes TIPOPROD 'R', so without this change the pre-sale would hold no service
        // to copy.
        banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000789'");
        // The total follows from the two lines below: 50,00 + (40,00 + 10,00) - 10,00 = 90,00.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, FATURADO, "
                       "DESCONTOVLR, TOTALPEDIDO) VALUES ('01', '55', '00000300', '00000001', '0012', 'N', 10, 90)");
        item("000789", 1, 50, 0);
        item("000123", 2, 40, 10);
        falsa.Escolha = IDialogosDigEmNf::TPedidoImportacao{QStringLiteral("01"), QStringLiteral("55"),
                                                              QStringLiteral("00000300"), false};
        Registro<IDialogosDigEmNf>::registrar(&falsa);
    }
    void TearDown() override
    {
        // Unregistered before the fixture goes away, because the registry was given the address of
        // its member.
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportacaoTeste::TearDown();
    }
    // Id fills both SEQUENCIA and ID_ITEM. The quantity is fixed at 1, so the line total is price
    // plus surcharge: 40 + 10 = 50 for the pen.
    void item(const char* CodProd, int Id, double Preco, double Acrescimo)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, ACRESCIMOVLR, TOTALITEM, "
                                      "UNIDADESAIDA, CODTRIBUT, CANCELADO) VALUES ('01', '55', '00000300', '00000001', "
                                      "'%1', '0000', %2, %2, 1, %3, %4, %5, 'UN', '000', 'N')")
                           .arg(QLatin1String(CodProd))
                           .arg(Id)
                           .arg(Preco)
                           .arg(Acrescimo)
                           .arg(Preco + Acrescimo));
    }
    ImportacaoPedidoFalsa falsa;
};

// Only the service is copied, with the services' share of the discount
// (10,00 x 50,00 / 100,00 = 5,00), and the new order is not tied to the
// pre-sale as an import.
TEST_F(ImportacaoServicos, SomenteOsServicosComSuaParteDoDesconto)
{
    importacao().ImportarServicosClick();
    EXPECT_TRUE(falsa.ModoServicos);
    ASSERT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200' AND "
                     "DESCONTOVLR = 5 AND COALESCE(CODPEDIDOIMPORTADO, '') = ''"),
              1)
        << textosLegiveis(dialogos.textos());
    // LIST joins the codes of all items into one text, so a copied pen would add a second code and
    // break the equality.
    EXPECT_EQ(banco.valor("SELECT LIST(CODPROD) FROM PEDIDOI WHERE TIPOPEDIDO = '51' AND CODPEDIDO = '00000200'")
                  .toString(),
              QStringLiteral("000789"));
    EXPECT_TRUE(motor->Importacao().CodPedidoImp().isEmpty());
}

// A pre-sale of another client is refused before anything is written.
TEST_F(ImportacaoServicos, OutroClienteRecusado)
{
    // The stored pre-sale stays with client 00000001; changing the form alone makes the two
    // differ.
    visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000009");
    importacao().ImportarServicosClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O cliente do pedido é diferente do cliente que você já "
                                                              "informou.\rA importação não será efetuada.")));
    EXPECT_EQ(linhasImportadas(), 0);
    EXPECT_TRUE(motor->Importacao().CodPedidoImp().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_imports_importacao_servicos_test
