// The units of a product, driven through the dialog's widgets over a real
// database.
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/screens/relacao_produto_unidade.h"
#include "params/parametros_bo.h"
#include "model/produto/screens/sessao_produto_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QDialog>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_cadastro_screens_relacao_produto_unidade_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Product 000123 sold by the unit UN at 2.50, 3, 4 and 5. Units CX (12) and
// FD (6) multiply; UN and PC (factor 1) and KG (divides) are not offered by
// default. The product is already sold by the box (stored factor 10) and by
// the pack. Another product, 000999, has the reference 555.
class UnidadesDoProduto : public TesteComBanco {
protected:
    // The CX entry deliberately disagrees with UNIDADES, 10 against 12, so a test can tell which
    // factor the dialog used. Prices in the list are per unit: 30 for the box is 12 times 2.50.
    void SetUp() override
    {
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, PRECO, PRECO2, PRECO3, PRECO4) "
                       "VALUES ('000123', 'CAFE', 'UN', 2.5, 3, 4, 5)");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFERENCIA) VALUES ('000999', 'ACUCAR', '555')");
        for (const char* u : {"('CX', 'CAIXA', 12, 'M')", "('FD', 'FARDO', 6, 'M')", "('UN', 'UNIDADE', 1, 'M')",
                              "('PC', 'PACOTE', 1, 'M')", "('KG', 'QUILO', 1000, 'D')"})
            banco.executar(QStringLiteral("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) "
                                          "VALUES ")
                           + QLatin1String(u));
        banco.executar("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 2, PRECOPORFILIAL = 'N'");
        // The parameters are kept in a single instance. Dropping it after the UPDATE makes the
        // next use read the new values; the same pair of steps is needed whenever a test changes
        // PARAFAT.
        TParametrosBO::destruirInstancia();
        lista = std::make_unique<TColProdunid>();
        lista->Adicionar(relacionada("CX", 10, 30));
        lista->Adicionar(relacionada("PC", 1, 9));
    }
    void TearDown() override
    {
        // The business objects hold this test's connection.
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
    }
    static TProdunid* relacionada(const char* Unidade, double Fator, double Preco)
    {
        auto* p = new TProdunid;
        p->SetCodprod(QStringLiteral("000123"));
        p->SetUnidade(QLatin1String(Unidade));
        p->SetMultdivide(QStringLiteral("M"));
        p->SetFatorconversao(Fator);
        p->SetPreco(Preco);
        return p;
    }
    // Prepares the dialog without the modal loop, so a test can call its methods directly. The
    // list is lent as a plain pointer and stays with the fixture, so it must outlive the dialog.
    std::unique_ptr<TfrmRelProdUnid> abrir()
    {
        auto t = std::make_unique<TfrmRelProdUnid>();
        t->Preparar(lista.get(), QStringLiteral("000123"), QStringLiteral("UN"), false, QStringLiteral("CAFE"));
        return t;
    }
    // One entry per grid row, unit and mark joined: "CX:S" is a marked box, "FD:N" an unmarked
    // pack. Row order matters to the callers.
    static QStringList unidades(const TfrmRelProdUnid& t)
    {
        QStringList r;
        for (int l = 0; l < t.grdProdutos->rowCount(); ++l)
            r << t.grdProdutos->item(l, TfrmRelProdUnid::ColUnidade)->text() + QLatin1Char(':') + t.Marcador(l);
        return r;
    }

    ConexaoDosParametros conexaoParametros;
    SessaoProdutoTeste sessao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TColProdunid> lista;
};

}  // namespace

TEST_F(UnidadesDoProduto, OfereceAsQueMultiplicamEDevolveOsFatoresDoCadastro)
{
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<TfrmRelProdUnid&>(d);
        EXPECT_THAT(unidades(t), ElementsAre("CX:S", "FD:N"));
        // The price comes from the product's list and is shown with the two decimals set in
        // PARAFAT.
        EXPECT_EQ(t.grdProdutos->item(0, TfrmRelProdUnid::ColPreco)->text(), QStringLiteral("30,00"));
        EXPECT_EQ(t.edtPrecoPadrao[0]->text(), QStringLiteral("2,50"));
        EXPECT_FALSE(t.chkMarcaTodos->isChecked());
        // Row 1 is FD, the one row still unmarked. Marking it completes the grid, and the "mark
        // all" box follows by itself.
        t.AlternaMarca(1);
        EXPECT_TRUE(t.chkMarcaTodos->isChecked());
        // Typed in lower case on purpose: the returned list holds it as ABC1.
        t.grdProdutos->item(1, TfrmRelProdUnid::ColCodbarra)->setText(QStringLiteral("abc1"));
        t.btnOkClick();
        return d.result();
    });
    // Unlike Preparar, this takes the owning pointer itself, and afterwards lista holds the
    // outcome of the accepted dialog.
    TfrmRelProdUnid::Executa(lista, QStringLiteral("000123"), QStringLiteral("UN"), false, QStringLiteral("CAFE"));
    ASSERT_EQ(lista->Count(), 2);
    // The box is returned with the register's factor; the pack, no longer
    // offered, is dropped.
    EXPECT_EQ(lista->GetItem(0)->GetUnidade(), QStringLiteral("CX"));
    EXPECT_DOUBLE_EQ(lista->GetItem(0)->GetFatorconversao(), 12);
    EXPECT_DOUBLE_EQ(lista->GetItem(0)->GetPreco(), 30);
    EXPECT_EQ(lista->GetItem(1)->GetUnidade(), QStringLiteral("FD"));
    EXPECT_EQ(lista->GetItem(1)->GetCodbarra(), QStringLiteral("ABC1"));

    banco.executar("UPDATE PARAFAT SET INCLUIFATORCONVERSAOUM = 1");
    TParametrosBO::destruirInstancia();
    // The list now holds CX and FD from the run above, hence both marked. With the parameter on,
    // PC appears despite its factor of 1, unmarked because that run dropped it. UN, the product's
    // own unit, and KG, which divides, stay out.
    EXPECT_THAT(unidades(*abrir()), ElementsAre("CX:S", "FD:S", "PC:N"));
}

TEST_F(UnidadesDoProduto, GeraEan13PeloCodigoDoProduto)
{
    // Digits are weighted 1 and 3 alternately from the left. For 700100000123 that gives 9 + 3 * 5
    // = 24, and 6 more reach the next multiple of ten; for 700200000123 it gives 9 + 3 * 6 = 27,
    // hence 3.
    EXPECT_EQ(TfrmRelProdUnid::DigitoEAN13(QStringLiteral("700100000123")), 6);
    EXPECT_EQ(TfrmRelProdUnid::DigitoEAN13(QStringLiteral("700200000123")), 3);
    auto t = abrir();
    // Marks FD so that both rows receive a code. The fourth digit moves on from 1 to 2 for the
    // second row, while the last six digits remain the product code.
    t->AlternaMarca(1);
    t->btnGerarCodBarraClick();
    EXPECT_EQ(t->CodBarra(0), QStringLiteral("7001000001236"));
    EXPECT_EQ(t->CodBarra(1), QStringLiteral("7002000001233"));

    // A candidate stored as a unit barcode is skipped.
    banco.executar("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, CODBARRA) VALUES ('000777', 'CX', '', "
                   "'7001000001236')");
    // A fresh dialog, where FD is unmarked again. With 7001... taken, the box gets the next
    // candidate, and the unmarked row gets no code.
    t = abrir();
    t->btnGerarCodBarraClick();
    EXPECT_EQ(t->CodBarra(0), QStringLiteral("7002000001233"));
    EXPECT_EQ(t->CodBarra(1), QString());
}

TEST_F(UnidadesDoProduto, PercentualSobreOPrecoPadrao)
{
    auto t = abrir();
    t->DefinePercentual(0, QStringLiteral("10"));
    // The standard price is multiplied by the unit's factor and then raised: 2.50 * 12 * 1.10 =
    // 33, and for the fourth price 5 * 12 * 1.10 = 66. The factor 10 stored in the list would have
    // given 27.5.
    EXPECT_NEAR(t->Preco(0, 1), 33.0, 1e-9);
    EXPECT_NEAR(t->Preco(0, 4), 66.0, 1e-9);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // For the pack, 2.50 * 6 = 15, and minus 150 percent would make it -7.50. The percentage and
    // the price both fall back to zero, with one message naming the first price.
    t->DefinePercentual(1, QStringLiteral("-150"));
    EXPECT_DOUBLE_EQ(t->Percentual(1), 0);
    EXPECT_DOUBLE_EQ(t->Preco(1, 1), 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O preço 1 não pode ser menor que zero."));
    dialogos.limpar();
    // Text that is not a number is reported by the return value as well as by a message.
    EXPECT_FALSE(t->DefinePreco(1, 2, QStringLiteral("x")));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Valor inválido para o campo."));
}

TEST_F(UnidadesDoProduto, ReferenciaDeOutroProdutoBloqueiaOk)
{
    auto t = abrir();
    // Setting the cell directly does not run the check made on leaving it, so the OK button meets
    // the bad reference first.
    t->grdProdutos->item(1, TfrmRelProdUnid::ColCodbarra)->setText(QStringLiteral("555"));
    // Even on an unmarked row.
    t->btnOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Referência já informada."));
    // A refused OK leaves no list to take, so a caller cannot receive half-checked units.
    EXPECT_EQ(t->TomarLista(), nullptr);
    t->SaiCodBarra(1);
    EXPECT_EQ(t->CodBarra(1), QString());

    // A barcode another row holds is refused too.
    dialogos.limpar();
    t->grdProdutos->item(0, TfrmRelProdUnid::ColCodbarra)->setText(QStringLiteral("42"));
    t->grdProdutos->item(1, TfrmRelProdUnid::ColCodbarra)->setText(QStringLiteral("42"));
    // The row being left is the one that gives way: row 1 is emptied and row 0 keeps its 42.
    t->SaiCodBarra(1);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Referência já informada."));
    EXPECT_EQ(t->CodBarra(1), QString());
    EXPECT_EQ(t->CodBarra(0), QStringLiteral("42"));
}

}  // namespace teste_model_produto_cadastro_screens_relacao_produto_unidade_test
