// The quantity rules of an item: multiples of the product, the factor of
// another unit and the measures of items sold by the square or cubic metre.
#include "invoicing/entryform/items/regras_item_teste.h"

#include "core/funcoes/excecao.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_quantidades_item_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The fixture reaches the quantity rules through the engine's item rules, so the texts set on the
// fake screen and the rows written to the test database are what each rule works on.
class QuantidadesItem : public TesteRegrasItem {
protected:
    TQuantidadesItemDigEmNf& quantidades() { return regras().Quantidades(); }
    // The arguments go into TMedidas by position: product, grade, item id, pieces, length, width,
    // thickness. The last four are all doubles, so a swapped pair still compiles and only shows up
    // as a wrong product of measures.
    static TQuantidadesItemDigEmNf::TMedidas medida(const QString& produto, const QString& grade, int id, double pecas,
                                                    double comprimento, double largura, double espessura)
    {
        return {produto, grade, id, pecas, comprimento, largura, espessura};
    }
};

// This text and the next one open the expected message; the tests append the sentence with the
// refused multiple to them. The \r breaks are part of the comparison.
const QString kFimPdv = QStringLiteral(
    "A validação de múltiplos está configurada nos parâmetros do \rPDV (Movimentos > Vendas > PDV > Botão "
    "'Configurar' > \rAba 'Produtos' > Validar múltiplos).\r\r");
const QString kFimPreVenda = QStringLiteral(
    "A validação de múltiplos está configurada nos parâmetros do \rPré-Venda (Movimentos > Vendas > Pré-Venda > "
    "Pré-Venda >\rBotão 'Configurações' > Aba 'Produtos e Preços' > Validar múltiplos).\r\r");

TEST_F(QuantidadesItem, MultiplosDoProduto)
{
    struct Caso {
        double multiplo;
        double quantidade;
        bool aceita;
    };
    // A multiple of zero or less switches the check off, so 1.37 passes with 0 and 1 passes with
    // -2. The pair 0.3 and 0.9 needs a tolerant comparison: neither value is exact in binary, and
    // a plain remainder leaves about 5.6e-17 instead of zero. Real refusals are 1 / 0.3 = 3.33 and
    // 25 / 12 = 2.08.
    const Caso casos[] = {{0.5, 1.5, true}, {0.3, 1, false}, {0.3, 0.9, true}, {0, 1.37, true}, {-2, 1, true},
                          {12, 24, true},   {12, 25, false}};
    produto(QStringLiteral("000010"), 10);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.multiplo);
        SCOPED_TRACE(c.quantidade);
        banco.executar(QStringLiteral("UPDATE PRODUTO SET MULTIPLO = %1").arg(c.multiplo));
        // The "9" is a marker unrelated to the quantity passed in. It is put back on every pass
        // because a refusal blanks the field, and the next accepted case must find it untouched.
        visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("9");
        EXPECT_EQ(quantidades().FValidaMultiplo(QStringLiteral("000010"), c.quantidade), c.aceita);
        // A refusal clears the quantity and keeps the focus on it.
        EXPECT_EQ(visao.textos[QStringLiteral("Quantidade")], c.aceita ? QStringLiteral("9") : QString());
    }
    // Seven cases leave exactly two messages, so the accepted ones are also shown to be silent.
    // The multiple is printed with a decimal comma, 0,3, whatever the notation in the SQL.
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(kFimPdv + QStringLiteral("Quantidade informada não é múltiplo de 0,3.\rCorrija a "
                                                     "quantidade para continuar."),
                            kFimPdv + QStringLiteral("Quantidade informada não é múltiplo de 12.\rCorrija a "
                                                     "quantidade para continuar.")));
    EXPECT_EQ(visao.foco, QStringLiteral("Quantidade"));
}

// A branch with pre-sales takes the pre-sale setting and names it; an
// import names the product, and without a product typed the form keeps
// silent.
TEST_F(QuantidadesItem, MensagensDePreVendaEImportacao)
{
    banco.executar("UPDATE PARAPDV SET VALIDARMULTIPLOS = 'N'");
    EXPECT_EQ(quantidades().FParametroValidaMultiplo(), QStringLiteral("N"));
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                   "('01', 'UTILIZADAV', 'I', 1)");
    // The parameters live in a singleton; dropping it makes the next read load the row just
    // written. The same step follows the PARAMDAV insert below.
    TParametrosBO::destruirInstancia();
    // With pre-sales on and no PARAMDAV row the answer is empty: the rule does not fall back to
    // the 'N' stored for the PDV.
    EXPECT_EQ(quantidades().FParametroValidaMultiplo(), QString());
    banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, VALIDAMULTIPLO) VALUES ('01', 'S')");
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(quantidades().FParametroValidaMultiplo(), QStringLiteral("S"));

    // No product is typed on the form yet, so 1 against 0.3 is refused without a word. The
    // identical call after the import flag is set does speak, and the single message expected
    // below proves both halves.
    EXPECT_FALSE(quantidades().FQuantidadeEhMultiplo(QStringLiteral("000010"), 1, 0.3));
    motor->Importacao().DefinirValidandoImportacao(true);
    EXPECT_FALSE(quantidades().FQuantidadeEhMultiplo(QStringLiteral("000010"), 1, 0.3));
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(kFimPreVenda + QStringLiteral("Quantidade informada para o produto 000010 não é "
                                                          "múltiplo de 0,3.\rCorrija a quantidade para continuar.")));
    motor->Importacao().DefinirValidandoImportacao(false);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    // The recorder keeps what it has collected, so the import message has to go before the wording
    // for a typed product can be matched alone.
    mensagens.limpar();
    EXPECT_FALSE(quantidades().FQuantidadeEhMultiplo(QStringLiteral("000010"), 1, 0.3));
    EXPECT_THAT(mensagens.textos(),
                ElementsAre(kFimPreVenda + QStringLiteral("Quantidade informada não é múltiplo de 0,3.\rCorrija a "
                                                          "quantidade para continuar.")));
}

// Another unit than the product's output unit converts with its factor;
// a unit without one is refused rather than divided by nothing.
TEST_F(QuantidadesItem, FatorDaUnidade)
{
    // MULTDIVIDE gives the direction: 'D' divides by the factor and 'M' multiplies by it. PC is
    // registered with factor 0, and KG, tried at the end, has no row at all.
    banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('DZ', 12, 'D')");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 6, 'M')");
    banco.executar("INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO, MULTDIVIDE) VALUES ('PC', 0, 'M')");
    // The product is held as a hash; this local copy must be handed back through DefinirProduto
    // before the rule can see UN as the output unit.
    QVariantHash produto = motor->Itens().Produto();
    produto[QStringLiteral("UNIDADESAIDA")] = QStringLiteral("UN");
    motor->Itens().DefinirProduto(produto);
    struct Caso {
        const char* unidade;
        double esperada;
    };
    // From 24: DZ gives 24 / 12 = 2 and CX gives 24 * 6 = 144. UN equals the output unit and an
    // empty unit names none, so both leave 24 as it is.
    for (const Caso& c : {Caso{"DZ", 2}, Caso{"CX", 144}, Caso{"UN", 24}, Caso{"", 24}}) {
        SCOPED_TRACE(c.unidade);
        visao.textos[QStringLiteral("Unidade")] = QString::fromLatin1(c.unidade);
        EXPECT_DOUBLE_EQ(quantidades().FConverteQuantidadeUnidade(24), c.esperada);
    }
    // While the unit field is hidden its text is ignored: DZ is still there, yet 24 stays 24
    // instead of becoming 2.
    visao.Mostrar(QStringLiteral("Unidade"), false);
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("DZ");
    EXPECT_DOUBLE_EQ(quantidades().FConverteQuantidadeUnidade(24), 24);
    // The field must be visible again, or the refusals below would never be reached and the
    // quantity would come back unchanged.
    visao.Mostrar(QStringLiteral("Unidade"), true);
    for (const char* unidade : {"PC", "KG"}) {
        visao.textos[QStringLiteral("Unidade")] = QString::fromLatin1(unidade);
        try {
            quantidades().FConverteQuantidadeUnidade(24);
            // Reached only if the conversion returned normally. It records the failure without
            // leaving the loop, so the other unit is still tried.
            ADD_FAILURE() << unidade;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A unidade %1 não tem fator de conversão cadastrado.")
                                       .arg(QString::fromLatin1(unidade)));
        }
    }
}

TEST_F(QuantidadesItem, ListaDeMedidas)
{
    // Entries 0 and 2 share product and grade and differ only in the item id, which is what the
    // searches below have to tell apart.
    QList<TQuantidadesItemDigEmNf::TMedidas> m{medida("000010", "0000", 1, 2, 3, 1, 1),
                                              medida("000020", "0001", 2, 1, 1, 1, 1),
                                              medida("000010", "0000", 3, 1, 2, 1, 1)};
    // Id, grade and product must all match: id 3 is found at index 2.
    EXPECT_EQ(TQuantidadesItemDigEmNf::FIndiceMedidas(m, 3, "0000", "000010"), 2);
    // An id of -1 matches any item, so the first entry with that product and grade wins, index 0.
    EXPECT_EQ(TQuantidadesItemDigEmNf::FIndiceMedidas(m, -1, "0000", "000010"), 0);
    // Id 2 does belong to product 000020, but under grade 0001; asking for 0000 gives -1, not
    // found.
    EXPECT_EQ(TQuantidadesItemDigEmNf::FIndiceMedidas(m, 2, "0000", "000020"), -1);
    // The first entry of the product with pieces and length decides.
    EXPECT_TRUE(TQuantidadesItemDigEmNf::FQuantidadeConfereMedidas(m, "000010", 6));
    // Entry 0 yields 2 x 3 x 1 x 1 = 6. Entry 2 would yield exactly 2, but it is not consulted
    // once entry 0 has decided.
    EXPECT_FALSE(TQuantidadesItemDigEmNf::FQuantidadeConfereMedidas(m, "000010", 2));
    // A product without any entry never agrees, not even with a quantity of zero.
    EXPECT_FALSE(TQuantidadesItemDigEmNf::FQuantidadeConfereMedidas(m, "000030", 0));
    // Removal moves the later entries up and leaves a blank one at the end, so the size stays 3.
    // Indexes found before the call are out of date after it.
    TQuantidadesItemDigEmNf::PExcluiMedidas(m, 0);
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m.at(0).CodProd, QStringLiteral("000020"));
    EXPECT_EQ(m.at(1).IdItem, 3);
    EXPECT_TRUE(m.at(2).CodProd.isEmpty());
    TQuantidadesItemDigEmNf::PLimpaMedidas(m);
    for (const auto& e : m) {
        EXPECT_TRUE(e.CodProd.isEmpty());
        EXPECT_EQ(e.IdItem, -1);
        EXPECT_EQ(e.NumPecas, 0);
    }
}

// Measures 2 x 3 x 1,5 x 1: 9 agrees; 8 is questioned, No puts 9 back and
// Yes forgets the measures.
TEST_F(QuantidadesItem, QuantidadeDiferenteDasMedidas)
{
    // Item id, product and grade set here have to match the entry below, or the rule finds no
    // measures to compare. The combo shows code and description, while the entry holds the code
    // alone.
    motor->Itens().DefinirIdItemAtual(7);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - GRADE PADRÃO");
    motor->MedidasItens() = {medida("000010", "0000", 7, 2, 3, 1.5, 1)};
    const QString pergunta = QStringLiteral(
        "A quantidade digitada para o produto 000010 está com um valor diferente das medidas informadas. \rDeseja "
        "continuar? (Caso confirme, as medidas informadas anteriormente serão zeradas.)");

    // The text is read with a decimal comma, so this is nine with three decimals and equals 2 x 3
    // x 1.5 x 1.
    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("9,000");
    quantidades().PVerificaQuantidadeMedidas(QStringLiteral("M2"));
    EXPECT_THAT(mensagens.textos(), IsEmpty());

    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("8");
    quantidades().PVerificaQuantidadeMedidas(QStringLiteral("UN"));  // other units are not measured
    mensagens.responder(false);
    quantidades().PVerificaQuantidadeMedidas(QStringLiteral("M2"));
    // Refusing rewrites the field from the measures, in the form with three decimals, and keeps
    // the entry.
    EXPECT_EQ(visao.textos[QStringLiteral("Quantidade")], QStringLiteral("9,000"));
    ASSERT_EQ(motor->MedidasItens().size(), 1);

    visao.textos[QStringLiteral("Quantidade")] = QStringLiteral("8");
    mensagens.responder(true);
    quantidades().PVerificaQuantidadeMedidas(QStringLiteral("M3"));
    EXPECT_EQ(visao.textos[QStringLiteral("Quantidade")], QStringLiteral("8"));
    EXPECT_THAT(motor->MedidasItens(), IsEmpty());
    // Two questions in all: neither the agreeing 9 nor the unit UN asked anything.
    EXPECT_THAT(mensagens.textos(), ElementsAre(pergunta, pergunta));
}

// Leaving a measured item reads its measures back from its stored row: a
// new entry when it had none, the row's values for an entry kept, and the
// entry dropped when the row has no measures.
TEST_F(QuantidadesItem, MedidasRelidasDaLinhaDoItem)
{
    produto(QStringLiteral("000010"), 10);
    // The row is found again by branch, type 51, order 00000010 and item 7, so the header's order
    // number and the current item id set below must stay equal to it.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, ID_ITEM, "
                   "QUANTIDADE, NUMPECAS, COMPRIMENTO, LARGURA, ESPESSURA) VALUES ('01', '51', '00000010', "
                   "'00000001', '000010', '0000', 7, 9, 2, 3, 1.5, 1)");
    TPedidoc cabecalho;
    cabecalho.SetCodpedido(QStringLiteral("00000010"));
    motor->PedidoC() = cabecalho;
    motor->Itens().DefinirIdItemAtual(7);
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - GRADE PADRÃO");
    // Turns each entry into one line, product:grade:item:pieces x length x width x thickness, so a
    // failure shows every value. QString::arg writes doubles with a point, hence 1.5 here.
    const auto medidas = [&] {
        QStringList r;
        for (const auto& m : motor->MedidasItens())
            r << QStringLiteral("%1:%2:%3:%4x%5x%6x%7")
                     .arg(m.CodProd, m.CodGrade)
                     .arg(m.IdItem)
                     .arg(m.NumPecas)
                     .arg(m.Comprimento)
                     .arg(m.Largura)
                     .arg(m.Espessura);
        return r;
    };

    // Through the item's cancel, only for a measured unit with the
    // measures dialog in use.
    banco.executar("UPDATE PARANF SET EXIBETELADEMEDIDA = 'N'");
    // Each cancel is given a current item of its own, and the screen fields are set again before
    // the second one, so only the dialog setting separates the two runs.
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("M2");
    motor->GravacaoItem().PCancelaItem();
    EXPECT_THAT(motor->MedidasItens(), IsEmpty());
    banco.executar("UPDATE PARANF SET EXIBETELADEMEDIDA = 'S'");
    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - GRADE PADRÃO");
    visao.textos[QStringLiteral("Unidade")] = QStringLiteral("M2");
    motor->VendaNF().DefinirItemAtual(std::make_shared<TItem>());
    motor->Itens().DefinirIdItemAtual(7);
    motor->GravacaoItem().PCancelaItem();
    EXPECT_THAT(medidas(), ElementsAre(QStringLiteral("000010:0000:7:2x3x1.5x1")));

    visao.textos[QStringLiteral("CodProd")] = QStringLiteral("000010");
    visao.textos[QStringLiteral("ComboGrade")] = QStringLiteral("0000 - GRADE PADRÃO");
    motor->Itens().DefinirIdItemAtual(7);
    // The entry starts with 1 x 1 x 1 x 1, differing from the row. Reading must overwrite it in
    // place: one line is expected, not two.
    motor->MedidasItens() = {medida("000010", "0000", 7, 1, 1, 1, 1)};
    quantidades().PCarregaMedidasItem();
    EXPECT_THAT(medidas(), ElementsAre(QStringLiteral("000010:0000:7:2x3x1.5x1")));

    // Width 1.5 and thickness 1 stay in the row; zero pieces and zero length are enough for it to
    // count as having no measures.
    banco.executar("UPDATE PEDIDOI SET NUMPECAS = 0, COMPRIMENTO = 0");
    quantidades().PCarregaMedidasItem();
    EXPECT_THAT(motor->MedidasItens(), IsEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_quantidades_item_test
