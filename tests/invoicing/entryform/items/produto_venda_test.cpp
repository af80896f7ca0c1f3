// The product checks of an item for sale: use-and-consumption products
// refused (also behind the product they move and inside a kit), units
// without conversion factors, goods without classification or NCM.
#include "invoicing/entryform/items/regras_item_teste.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_produto_venda_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test sets up its own products and calls the checks directly. Most of them answer with a
// bool and leave the reason in the message list, so the tests look at both.
class ProdutoVenda : public TesteRegrasItem {
protected:
    TProdutoVendaDigEmNf& checagens() { return regras().ProdutoVenda(); }
    // Sets the product type the sale check goes by; "07" and "08" both count as use and
    // consumption below, while "01" does not.
    void tipo(const char* codigo, const char* codTipo)
    {
        banco.executar(QStringLiteral("UPDATE PRODUTO SET CODTIPOPRODUTO = '%1' WHERE CODPROD = '%2'")
                           .arg(QLatin1String(codTipo), QLatin1String(codigo)));
    }
};

TEST_F(ProdutoVenda, UsoEConsumoNaoSeVende)
{
    // Three ways to meet a refused type: 000601 has it itself, 000603 moves the stock of 000602,
    // which has it, and kit 000604 holds 000605, which also moves the stock of 000602.
    produto(QStringLiteral("000601"), 1);
    produto(QStringLiteral("000602"), 1);
    produto(QStringLiteral("000603"), 1, 0, 0, 0, QStringLiteral("CODPRODBAIXA"), QStringLiteral("'000602'"));
    produto(QStringLiteral("000604"), 1);
    produto(QStringLiteral("000605"), 1, 0, 0, 0, QStringLiteral("CODPRODBAIXA"), QStringLiteral("'000602'"));
    tipo("000601", "07");
    tipo("000602", "08");
    // Kit 000604 holds a component sold from the stock of an "08" product.
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000604', '000605', 1)");

    // Every case is refused; the message tells by which of the three ways the type was found.
    struct Caso {
        const char* codigo;
        bool aceito;
        const char* mensagem;
    } const casos[] = {
        {"000601", false, "Este produto é somente para uso e consumo não podendo ser comercializado."},
        {"000603", false, "Este produto baixa em outro que é somente para uso e consumo não podendo ser "
                          "comercializado."},
        {"000604", false, "Este kit possui itens que são somente para uso e consumo não podendo ser "
                          "comercializados."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        mensagens.limpar();
        EXPECT_EQ(checagens().FProdutoComercializavel(QLatin1String(c.codigo)), c.aceito);
        EXPECT_THAT(mensagens.textos(TipoMensagem::Alerta), ElementsAre(QString::fromUtf8(c.mensagem)));
    }
    mensagens.limpar();
    // Changing the type of 000602 alone lets the kit through. The refusal came down the chain from
    // kit to component to the product moved, and the check reads that chain again on each call.
    tipo("000602", "01");
    EXPECT_TRUE(checagens().FProdutoComercializavel(QStringLiteral("000604")));
    EXPECT_THAT(mensagens.textos(), IsEmpty());
}

TEST_F(ProdutoVenda, MercadoriaPrecisaDeClassificacaoENCM)
{
    // Classification 001 has an NCM and 002 only blanks. Products 000701 and 000702 point to them,
    // 000703 has no classification, and 000704 is made a service further down.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('001', '22030000')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('002', '  ')");
    produto(QStringLiteral("000701"), 1, 0, 0, 0, QStringLiteral("CODCLASFIS"), QStringLiteral("'001'"));
    produto(QStringLiteral("000702"), 1, 0, 0, 0, QStringLiteral("CODCLASFIS"), QStringLiteral("'002'"));
    produto(QStringLiteral("000703"), 1);
    produto(QStringLiteral("000704"), 1);
    banco.executar("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000704'");

    EXPECT_TRUE(checagens().FProdutoTemNCM(QStringLiteral("000701")));
    EXPECT_TRUE(checagens().FProdutoTemClassificacao(QStringLiteral("000701")));
    // A classification whose NCM is blank.
    EXPECT_FALSE(checagens().FProdutoTemNCM(QStringLiteral("000702")));
    // The two checks are separate: a classification with a blank NCM fails the one above and
    // passes this one.
    EXPECT_TRUE(checagens().FProdutoTemClassificacao(QStringLiteral("000702")));
    EXPECT_FALSE(checagens().FProdutoTemNCM(QStringLiteral("000703")));
    EXPECT_FALSE(checagens().FProdutoTemClassificacao(QStringLiteral("000703")));
    // A service needs neither; no code is nothing to check.
    EXPECT_TRUE(checagens().FProdutoTemNCM(QStringLiteral("000704")));
    EXPECT_TRUE(checagens().FProdutoTemClassificacao(QStringLiteral("000704")));
    EXPECT_TRUE(checagens().FProdutoServico(QStringLiteral("000704")));
    EXPECT_FALSE(checagens().FProdutoServico(QStringLiteral("000703")));
    EXPECT_TRUE(checagens().FProdutoTemNCM(QString()));
}

TEST_F(ProdutoVenda, FatorDeConversaoDoProdutoEDaUnidadeDeVenda)
{
    // Same entry and sale unit: no factor needed.
    produto(QStringLiteral("000801"), 1);
    produto(QStringLiteral("000802"), 1);
    // The entry unit now differs from the sale unit while the product has no conversion factor,
    // and this combination is refused.
    banco.executar("UPDATE PRODUTO SET UNIDADEENT = 'CX' WHERE CODPROD = '000802'");
    // PC is in the register, but with a blank operation and a factor of 0, so it cannot convert
    // anything.
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, MULTDIVIDE, FATORCONVERSAO) VALUES ('PC', 'PECA', '', 0)");

    EXPECT_TRUE(checagens().FValidaFatorConversao(QStringLiteral("000801")));
    EXPECT_FALSE(checagens().FValidaFatorConversao(QStringLiteral("000802")));
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(QStringLiteral("O produto 000802 - PRODUTO 000802 possui fator de conversão zerado ou em "
                                           "branco e possui unidade de entrada\n\rdiferente da unidade de saída. O "
                                           "produto deve ser desativado e cadastrado novamente.")));
    // A sale unit without factor is refused even for the first product.
    mensagens.limpar();
    // The check looks at the unit on screen as well as at the product: 000801 passed above and
    // fails now through PC alone.
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("PC");
    EXPECT_FALSE(checagens().FValidaFatorConversao(QStringLiteral("000801")));
    EXPECT_EQ(mensagens.textos().size(), 1);
    // A unit not in the register is let through.
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("ZZ");
    EXPECT_TRUE(checagens().FValidaFatorConversao(QStringLiteral("000801")));
}

TEST_F(ProdutoVenda, MedicamentoSemPrecoMaximoSoAvisa)
{
    produto(QStringLiteral("000901"), 1, 0, 0, 0, QStringLiteral("TIPOLISTA"), QStringLiteral("'1'"));
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000901");

    // The method only warns and returns nothing, and it takes the product from the CodProd of the
    // view, so the message list is all there is to check.
    checagens().PAvisaPrecoMaximo();
    EXPECT_THAT(mensagens.textos(), IsEmpty());  // the branch does not issue NF-e
    // Nothing else changes between the two calls, so the warning depends on the branch issuing
    // NF-e.
    motor->GravacaoCab().DefinirEmiteNFe(true);
    checagens().PAvisaPrecoMaximo();
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(QStringLiteral(
                    "Atenção: O campo \"Preço Máximo de Venda\" não foi informado no cadastro de produtos.")));

    mensagens.limpar();
    // Until now the product had no PRODUTODETALHE row, which counted as a price not informed. With
    // 35.9 stored the warning stays away, and FPrecoMaximoVenda gives back the same value.
    banco.executar("INSERT INTO PRODUTODETALHE (CODPROD, PRECOMAXVENDA) VALUES ('000901', 35.9)");
    checagens().PAvisaPrecoMaximo();
    EXPECT_THAT(mensagens.textos(), IsEmpty());
    EXPECT_DOUBLE_EQ(checagens().FPrecoMaximoVenda(QStringLiteral("000901")), 35.9);
}

// What a quote reserved of a product: the branch's reservation of that
// quote, 0 for another product, branch or quote and for a NULL quantity.
TEST_F(ProdutoVenda, QuantidadeReservadaPeloOrcamento)
{
    // The header ties reservation 1 to a branch and a quote; the items know only the reservation
    // number, so the quantity is reached through both tables.
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODORC) VALUES (1, '01', '00000033')");
    banco.executar("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                   "VALUES (1, '000701', '0000', 1, 4)");
    banco.executar("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                   "VALUES (1, '000702', '0000', 2, NULL)");
    // Apart from the one with the NULL quantity, each case expecting 0 changes a single part of
    // the first one, be it product, branch or quote, so each part of the search is shown to count.
    struct Caso {
        const char *empresa, *orcamento, *produto;
        double quantidade;
    } const casos[] = {
        {"01", "00000033", "000701", 4},
        {"01", "00000033", "000702", 0},
        {"01", "00000033", "000703", 0},
        {"02", "00000033", "000701", 0},
        {"01", "00000034", "000701", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.produto);
        EXPECT_DOUBLE_EQ(checagens().FQuantReservaOrc(QLatin1String(c.empresa), QLatin1String(c.orcamento),
                                                      QLatin1String(c.produto)),
                         c.quantidade);
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_produto_venda_test
