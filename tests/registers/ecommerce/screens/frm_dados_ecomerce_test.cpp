// "Dados E-Comerce" headless through its real widgets, opened as the
// running program opens it (the product register's slot, filled by the
// registers' own start-up registration), on a real database: it fits the
// screen and names every control its engine uses; the division fields,
// weight and prices take only their characters; divisions 1 and 1 are
// refused on OK and the corrected window saves; the spin button's arrows
// and a double click on "Ativa" change what is saved.
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "registers/ecommerce/controles_dados_ecomerce.h"
#include "registers/ecommerce/ecommerce_produto.h"
#include "registers/ecommerce/screens/frm_dados_ecomerce.h"
#include "registers/ecommerce/screens/janela_modal_loja_teste.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/consultas_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_screens_frm_dados_ecomerce_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fixture for the window tests. Each test first stores its product, then hands its steps to
// aoMostrar, then calls abrirPeloSlot. The steps run inside that last call, while the window is
// up, and what was saved is checked after it returns.
class TelaDadosEComerce : public JanelaRegistrosTeste {
protected:
    TelaDadosEComerce() : JanelaRegistrosTeste({}) {}

    void SetUp() override
    {
        // The base set-up comes first because the inserts below go through banco, which it shares
        // with the base fixture.
        JanelaRegistrosTeste::SetUp();
        // QString::arg fills every %1 with the same name, so MARCA gives table ECOM_LISTAMARCA,
        // code MARCA-1 and description MARCA UM. The first test relies on both: MARCA UM shown in
        // DBLMarca and MARCA-1 in the saved product.
        for (const char* tabela : {"MARCA", "FORNECEDOR", "FAMILIA", "GRUPO"})
            banco.executar(u"INSERT INTO ECOM_LISTA%1 (CODIGO, DESCRICAO) VALUES ('%1-1', '%1 UM')"_s.arg(
                QLatin1String(tabela)));
        banco.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('01')"_s);
    }
    // Passos drive the window while it is shown modally.
    void aoMostrar(std::function<void(TFrmDadosEComerce&)> Passos) { aoMostrarJanelaLoja(mostrada, std::move(Passos)); }
    static void clicar(QWidget& Tela, const char* Botao) { clicarNaJanelaLoja(Tela, Botao); }
    // The text goes in key by key, so the field's own filtering of characters takes part, which
    // setText would bypass. A failed ASSERT leaves only this helper; the calling steps go on.
    static void digitar(QWidget& Tela, const char* Campo, const QString& Texto)
    {
        auto* e = Tela.findChild<QLineEdit*>(QString::fromLatin1(Campo));
        ASSERT_NE(e, nullptr) << Campo;
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, Texto);
    }
    // Campo must name a QLineEdit that exists in the window.
    static QString texto(QWidget& Tela, const char* Campo)
    {
        return Tela.findChild<QLineEdit*>(QString::fromLatin1(Campo))->text();
    }
    // Reads the cells from the top row down, so a comparison checks the order of the rows as well
    // as their contents. Each row needs an item in that column.
    static QStringList coluna(QTableWidget* Grade, int Coluna)
    {
        QStringList c;
        for (int l = 0; l < Grade->rowCount(); ++l)
            c << Grade->item(l, Coluna)->text();
        return c;
    }
    // One string per saved child, SKU, active mark and position joined by bars, sorted by
    // position. A single comparison then covers order and status together.
    QStringList filhos()
    {
        return consultaTeste::coluna(&janela->CnMovanta,
                                     u"SELECT COD_SKU || '|' || SKUATIVA || '|' || ORDEM FROM ECOM_PRODUTO_FILHO "
                                     "ORDER BY ORDEM"_s);
    }
    // Product 000123 must be stored and the steps registered before this call, since the window is
    // shown and driven within it.
    static void abrirPeloSlot() { Registro<IEcommerceProduto>::exigido().AbrirVisaoEcommerce(u"000123"_s); }

    // Counts the showings. The tests expect 1, because with a window that never opened the checks
    // inside the steps would not run and could not fail.
    int mostrada = 0;
};

}  // namespace

TEST_F(TelaDadosEComerce, DivisoesIguaisRecusadasEAJanelaCorrigidaGrava)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO) VALUES ('000123', 'CAMISETA', 3, 20)"_s);
    banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)"_s);
    banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('10', 'Azul', 2)"_s);
    // The grid code 0110 is subgrid 01 (P) followed by subgrid 10 (Azul), which is why the grid's
    // description is expected as "P Azul".
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '0110', 'S')"_s);
    // Starts at a value that is neither Accepted nor Rejected, so steps that never reach their end
    // are not taken for a result.
    int resultado = -1;
    aoMostrar([&](TFrmDadosEComerce& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesDadosEComerce::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Dados E-Comerce");
        EXPECT_LE(t.frameGeometry().width(), kLarguraTela);
        EXPECT_LE(t.frameGeometry().height(), kAlturaUtil);
        // The frame can fit while its contents are squeezed, so the smallest size the layout asks
        // for is held to the same limits.
        EXPECT_LE(t.minimumSizeHint().height(), kAlturaUtil);
        EXPECT_LE(t.minimumSizeHint().width(), kLarguraTela);
        auto* cod = t.findChild<QLineEdit*>(u"EdCodProd"_s);
        EXPECT_EQ(cod->text(), u"000123");
        EXPECT_FALSE(cod->isEnabled());
        EXPECT_EQ(texto(t, "EdDescricaoKXE"), u"CAMISETA");
        EXPECT_EQ(texto(t, "EdPrecoProd"), u"20,0000");
        EXPECT_EQ(t.findChild<QComboBox*>(u"DBLMarca"_s)->currentText(), u"MARCA UM");
        // isHidden tells whether the group itself was hidden. isVisible would also be false merely
        // because its page was not the one showing.
        EXPECT_TRUE(t.findChild<TRadioGroup*>(u"RgAtivo"_s)->isHidden());
        auto* paginas = t.findChild<QTabWidget*>(u"PageControl1"_s);
        EXPECT_TRUE(paginas->isTabVisible(paginas->indexOf(t.findChild<QWidget*>(u"TSGrades"_s))));
        // A composite product's grids are named by their subgrids: only the
        // subgrids' descriptions are typed in.
        EXPECT_THAT(coluna(t.Grades(), 1), ElementsAre("P Azul"));
        EXPECT_FALSE(t.Grades()->item(0, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_TRUE(t.Subgrades()->item(0, 1)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(t.Subgrades()->item(0, 0)->flags() & Qt::ItemIsEditable);

        digitar(t, "EdDivGradeCor", u"x1"_s);
        EXPECT_EQ(texto(t, "EdDivGradeCor"), u"1");
        // The refused letter sits in the middle, so 12a5 giving 125 shows that typing goes on
        // after a refusal.
        digitar(t, "EdPesoProd", u"12a5"_s);
        EXPECT_EQ(texto(t, "EdPesoProd"), u"125");
        digitar(t, "EdPrazoRemanejar", u"7x"_s);
        EXPECT_EQ(texto(t, "EdPrazoRemanejar"), u"7");
        // The comma is kept as the decimal separator and only the x is dropped.
        digitar(t, "EdPrecoProd", u"15,5x"_s);
        EXPECT_EQ(texto(t, "EdPrecoProd"), u"15,5");

        // EdDivGradeCor was left at 1 by the typing above, while EdDivGradeSku still has the value
        // it was loaded with.
        clicar(t, "BtOk");
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre("Os Tipos divisão devem estar com 1 ou 2 estando todos os valores preenchidos."));
        EXPECT_TRUE(t.isVisible());
        // The window's own focusWidget is asked, which remembers the field even if a message has
        // taken the application's focus meanwhile.
        EXPECT_EQ(t.focusWidget(), t.findChild<QLineEdit*>(u"EdDivGradeSku"_s));

        // Forgets the refusal, so the next check sees only the message of the second OK.
        dialogos.limpar();
        digitar(t, "EdDivGradeCor", u"2"_s);
        clicar(t, "BtOk");
        EXPECT_THAT(dialogos.textos(), ElementsAre("Dados do produto gravados."));
        EXPECT_FALSE(t.isVisible());
        // Taken while the window is still in hand, as t is not to be used once the opening call
        // has returned.
        resultado = t.result();
    });
    abrirPeloSlot();
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(resultado, QDialog::Accepted);
    // 15.5 is whole in the store as 16.
    EXPECT_EQ(banco.valor(u"SELECT DESCRICAO || '|' || PESO || '|' || PRAZO_REMANEJA_PROD_LOJA || '|' || "
                          "CAST(PRECO AS INTEGER) || '|' || COD_MARCA_ECOM FROM ECOM_PRODUTO_PAI"_s)
                  .toString(),
              u"CAMISETA|125|7|16|MARCA-1");
    // The SKU is the product code 000123 followed by the grid code 0110; the grid's S is saved as
    // 1, and positions start at 1.
    EXPECT_THAT(filhos(), ElementsAre("0001230110|1|1"));
}

// Follows three grids through reordering and deactivation to the saved rows, where both changes
// must show.
TEST_F(TelaDadosEComerce, SetasDoOrdenadorEDuploCliqueNaAtivaMudamOQueSeGrava)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000123', 'CAMISETA', 1)"_s);
    for (const char* g : {"0001", "0002", "0003"}) {
        banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('%1', 'GRADE %1')"_s.arg(QLatin1String(g)));
        banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000123', '%1', 'S')"_s.arg(
            QLatin1String(g)));
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA, ESTOQUE, QUANTBLOQUEADA) "
                       "VALUES ('000123', '%1', '01', 1, 0)"_s.arg(QLatin1String(g)));
    }
    aoMostrar([&](TFrmDadosEComerce& t) {
        EXPECT_THAT(coluna(t.Grades(), 3), ElementsAre("S", "S", "S"));
        // Here the descriptions are typed in the grids themselves and the subgrid table is
        // disabled, the reverse of the composite product in the first test.
        EXPECT_TRUE(t.Grades()->item(0, 1)->flags() & Qt::ItemIsEditable);
        // As the status cell is not editable, a double click on it opens no editor and is free to
        // switch the value.
        EXPECT_FALSE(t.Grades()->item(0, 3)->flags() & Qt::ItemIsEditable);
        EXPECT_FALSE(t.Subgrades()->isEnabled());

        t.Grades()->setFocus();
        // Row 2 holds 0003. The first click up gives 0001, 0003, 0002 and the second 0003, 0001,
        // 0002. The selection has to travel with the row, or the second click would move a
        // different one.
        t.Grades()->setCurrentCell(2, 1);
        t.OrdenadorAcima()->click();
        t.OrdenadorAcima()->click();
        EXPECT_THAT(coluna(t.Grades(), 0), ElementsAre("0003", "0001", "0002"));
        EXPECT_EQ(t.Grades()->currentRow(), 0);
        t.OrdenadorAbaixo()->click();
        EXPECT_THAT(coluna(t.Grades(), 0), ElementsAre("0001", "0003", "0002"));

        // visualItemRect gives viewport coordinates, so the cell must be scrolled into view or the
        // clicks would land outside it.
        t.Grades()->scrollToItem(t.Grades()->item(2, 3));
        const QRect celula = t.Grades()->visualItemRect(t.Grades()->item(2, 3));
        ASSERT_TRUE(t.Grades()->viewport()->rect().contains(celula.center()));
        // The view accepts a double click only on the cell last pressed, so a plain click goes
        // first.
        QTest::mouseClick(t.Grades()->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(t.Grades()->viewport(), Qt::LeftButton, {}, celula.center());
        EXPECT_THAT(coluna(t.Grades(), 3), ElementsAre("S", "S", "N"));

        t.findChild<TRadioGroup*>(u"RgGradeComum"_s)->Botao(1)->click();
        clicar(t, "BtOk");
        EXPECT_THAT(dialogos.textos(), ElementsAre("Dados do produto gravados."));
    });
    abrirPeloSlot();
    EXPECT_EQ(mostrada, 1);
    // Positions follow the rows from the top, 0001, 0003, 0002, and the N set on the last row is
    // saved as 0.
    EXPECT_THAT(filhos(), ElementsAre("0001230001|1|1", "0001230003|1|2", "0001230002|0|3"));
}

}  // namespace teste_registers_ecommerce_screens_frm_dados_ecomerce_test
