// The balance of a product of a manifest order: its quantity less billed
// sales naming it and returns of it.
#include "invoicing/entryform/items/regras_item_teste.h"
#include "invoicing/entryform/specialdocs/manifesto_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_manifesto_test {

namespace {

// Each order written here carries one line of product 000010, so orders differ only in their
// quantity and in the header columns that link them to the manifest.
class SaldoManifesto : public TesteRegrasItem {
protected:
    // The lists colunas and valores are spliced in parallel into the header INSERT, so they need
    // the same number of entries and string values bring their own quotes. The leading comma is
    // added only for a list that is not empty; with {} the header has just its three key columns.
    void pedido(const QString& codigo, const QString& colunas, const QString& valores, double quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO%1) VALUES ('01', '51', "
                                      "'%2'%3)")
                           .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas, codigo,
                                valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, ID_ITEM, QUANTIDADE) VALUES ('01', '51', '%1', '000010', '0000', "
                                      "1, 1, %2)")
                           .arg(codigo)
                           .arg(quantidade));
    }
    double saldo(QString& mensagem)
    {
        // The message goes both ways: the caller supplies the opening words and the balance call
        // completes the sentence. It is refilled on each call, so the second text does not build
        // on the first.
        mensagem = QStringLiteral("Não é possível devolver ");
        return TManifestoDigEmNf(*motor).FSaldoPedidoManifesto("01", "51", "00000100", "000010", "0000", mensagem);
    }
};

// 10 in the manifest, 6 billed, 1 returned: 3 left; a sale not billed does
// not count.
TEST_F(SaldoManifesto, InicialMenosVendidoEDevolvido)
{
    pedido("00000100", {}, {}, 10);
    pedido("00000101", "PEDIDOCLIENTE, FATURADO", "'00000100', 'S'", 6);
    pedido("00000102", "PEDIDOCLIENTE, FATURADO", "'00000100', 'N'", 2);
    // This order names the manifest but leaves FATURADO out altogether, a different case from the
    // explicit 'N' above. Neither quantity of 2 reaches the sold total.
    pedido("00000103", "PEDIDOCLIENTE", "'00000100'", 2);
    pedido("00000104", "TIPOPEDIDODEVOLUCAO, CODPEDIDODEVOLUCAO", "'51', '00000100'", 1);
    QString mensagem;
    EXPECT_DOUBLE_EQ(saldo(mensagem), 3);
    EXPECT_EQ(mensagem, QStringLiteral("Não é possível devolver uma quantidade maior do que 3,00, pois essa é a "
                                       "quantidade\rde saldo restante deste produto para o pedido de manifesto "
                                       "\"00000100\".\rSaldo inicial: 10,00.\rSaldo vendido: 6,00.\rSaldo devolvido: "
                                       "1,00.\r"));
    // Sold becomes 6 + 5 = 11, so 10 - 11 - 1 gives -2. The balance is reported as 0, not
    // negative, and the message changes to the wording for an exhausted manifest.
    pedido("00000105", "PEDIDOCLIENTE, FATURADO", "'00000100', 'S'", 5);
    EXPECT_DOUBLE_EQ(saldo(mensagem), 0);
    EXPECT_EQ(mensagem, QStringLiteral("Não é possível devolver este produto, pois não há saldo restante para o "
                                       "pedido de manifesto \"00000100\".\rSaldo inicial: 10,00.\rSaldo vendido: "
                                       "11,00.\rSaldo devolvido: 1,00.\r"));
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_manifesto_test
