// The product register's choice among the products of the tax-data
// partner's catalogue search, driven through its entry point.
#include "core/screens/dialogo_modal.h"
#include "registers/taxes/parceiro/json_retorno_parceiro.h"
#include "registers/taxes/screens/parceiro/frm_exibe_tributacoes.h"
#include "support/dialogos_roteirizados.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_parceiro_frm_exibe_tributacoes_test {

namespace {

// An answer of n products: codes "1".."n", EAN "000789100010010" + digit.
TJSONRetornoPesquisa pesquisa(int n)
{
    // Builds the answer as JSON text, so the test goes through the real parser. With n = 0 the
    // result is an empty array.
    QString json = QStringLiteral("[");
    for (int i = 1; i <= n; ++i) {
        if (i > 1)
            json += u',';
        // The spaces and the three zeros around the EAN are there for the picker to remove:
        // product 1 comes as " 0007891000100101 ". The last digit is i % 10, so the EANs repeat
        // every ten products while the codes do not.
        json += QStringLiteral(R"({"codParceiro":"%1","descricao":"PRODUTO %1","cest":"0100100",)"
                               R"("ean":" 000789100010010%2 ","ncm":"73181500"})")
                    .arg(i)
                    .arg(i % 10);
    }
    return TJSONRetornoPesquisa(json + u']');
}

// Shows the picker and lets Passos drive it while it is open.
std::unique_ptr<TJSONPesquisaProduto> escolher(const TJSONRetornoPesquisa& Resposta,
                                               std::function<void(TfrmExibeTributacoes&)> Passos)
{
    // Shows that the picker was really opened. Without it, a picker that never opened would skip
    // the checks in Passos unnoticed.
    bool aberto = false;
    // Takes the place of the modal loop: Passos runs where the user would act, and the result it
    // leaves in the dialog is what the caller gets.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        aberto = true;
        // The cast to a reference throws if some other dialog is opened.
        auto& tela = dynamic_cast<TfrmExibeTributacoes&>(d);
        // The dialog has to be shown for the checks on size, focus and visibility to mean
        // something.
        d.show();
        EXPECT_LE(d.width(), 1366);
        EXPECT_LE(d.height(), 768);
        Passos(tela);
        return d.result();
    });
    auto r = TfrmExibeTributacoes::SelecionaProduto(Resposta);
    // The lambda holds references to this function's locals, so it must be unregistered before
    // they go.
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_TRUE(aberto);
    return r;
}

}  // namespace

TEST(FrmExibeTributacoes, MostraAte51ProdutosELevaOEscolhido)
{
    DialogosRoteirizados dialogos;
    // Of 60 products the grid shows 51, so row 50 is the last and holds product 51.
    const auto escolhido = escolher(pesquisa(60), [](TfrmExibeTributacoes& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Pesquisa de produtos"));
        ASSERT_EQ(t.grdProdutos->rowCount(), 51);
        EXPECT_EQ(t.grdProdutos->horizontalHeaderItem(0)->text(), QStringLiteral("Referência"));
        EXPECT_EQ(t.grdProdutos->item(0, 0)->text(), QStringLiteral("7891000100101"));
        EXPECT_EQ(t.grdProdutos->item(50, 2)->text(), QStringLiteral("PRODUTO 51"));
        EXPECT_EQ(t.grdProdutos->currentRow(), 0);
        // Enter in the grid goes to "&Ok", which takes the selected row.
        t.grdProdutos->setCurrentCell(2, 0);
        t.grdProdutos->setFocus();
        // Return only moves the focus to the button; the click after it makes the choice. Row 2 is
        // product 3, whose EAN ends in 3.
        QTest::keyClick(t.grdProdutos, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.btnOk);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->codParceiro, QStringLiteral("3"));
    EXPECT_EQ(escolhido->ean, QStringLiteral("7891000100103"));
    EXPECT_EQ(escolhido->cest, QStringLiteral("0100100"));
    EXPECT_EQ(escolhido->ncm, QStringLiteral("73181500"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST(FrmExibeTributacoes, AbandonarPerguntaEVoltaSemProduto)
{
    DialogosRoteirizados dialogos;
    // Answers are used in order: No for the click on the cancel button, Yes for Esc in the grid.
    dialogos.responder(false).responder(true);
    const auto escolhido = escolher(pesquisa(2), [](TfrmExibeTributacoes& t) {
        QTest::mouseClick(t.btnCancelar, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());  // No keeps the picker open
        t.grdProdutos->setFocus();
        QTest::keyClick(t.grdProdutos, Qt::Key_Escape);
    });
    EXPECT_FALSE(escolhido);
    // The same question twice, once for each way out.
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Deseja realmente abortar essa operação?")));
}

TEST(FrmExibeTributacoes, ZerosAEsquerdaDaReferencia)
{
    const struct {
        const char* ean;
        const char* esperado;
    } casos[] = {{" 0001234 ", "1234"}, {"0000", ""}, {"7891000100103", "7891000100103"}, {"", ""}};
    // Spaces at the ends go together with the zeros, a code made only of zeros becomes empty, and
    // zeros inside a code stay, as in 7891000100103.
    for (const auto& c : casos) {
        EXPECT_EQ(TfrmExibeTributacoes::RemoveZerosEsquerda(QLatin1String(c.ean)), QLatin1String(c.esperado)) << c.ean;
    }
}

}  // namespace teste_registers_taxes_screens_parceiro_frm_exibe_tributacoes_test
