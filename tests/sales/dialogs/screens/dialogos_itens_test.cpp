#include "sales/dialogs/screens/controle_receituario.h"
#include "sales/dialogs/screens/frm_informativo_ajuda.h"
#include "sales/dialogs/screens/med_prod.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_sales_dialogs_screens_dialogos_itens_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Each dialog shown runs the test's hands over it, as the user would.
class DialogosItens : public ::testing::Test {
protected:
    DialogosRoteirizados dialogos;
    std::function<void(QDialog&)> usuario;

    void SetUp() override
    {
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            if (usuario)
                usuario(d);
            return d.result();
        });
        TFMedProd::Registrar();
        TFControleReceituario::Registrar();
    }
    void TearDown() override
    {
        Registro<TDialogoMedidasDigEmNf>::registrar({});
        Registro<TDialogoReceituarioDigEmNf>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
    }
    static void digitar(TNumEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
    }
};

// The entry form's measures reach the dialog through the slot its set of
// dialogs hands the call to: "M2" hides the thickness, which comes back as 1; the status bar follows
// the typing.
TEST_F(DialogosItens, MedidasEmM2EM3)
{
    const auto& medidas = Registro<TDialogoMedidasDigEmNf>::atual();
    usuario = [&](QDialog& d) {
        auto& m = static_cast<TFMedProd&>(d);
        EXPECT_FALSE(m.Espessura->isVisible());
        EXPECT_EQ(m.PainelQuantidade->text(), u"Quantidade: 0 M2"_s);
        digitar(m.NumPecas, u"2"_s);
        digitar(m.Comprimento, u"1,5"_s);
        digitar(m.Largura, u"0,8"_s);
        EXPECT_EQ(m.PainelQuantidade->text(), u"Quantidade: 2,400 M2"_s);
        m.BtOk->click();
    };
    double pecas = 0, comprimento = 0, largura = 0, espessura = 0;
    ASSERT_TRUE(medidas(u"M2"_s, pecas, comprimento, largura, espessura));
    EXPECT_DOUBLE_EQ(pecas * comprimento * largura * espessura, 2.4);
    EXPECT_DOUBLE_EQ(espessura, 1);

    // The kept measures are offered; in "M3" the thickness is asked.
    usuario = [&](QDialog& d) {
        auto& m = static_cast<TFMedProd&>(d);
        EXPECT_TRUE(m.Espessura->isVisible());
        EXPECT_EQ(m.NumPecas->Value(), 2);
        digitar(m.Espessura, u"0,1"_s);
        EXPECT_EQ(m.PainelQuantidade->text(), u"Quantidade: 0,240 M3"_s);
        m.BtOk->click();
    };
    ASSERT_TRUE(medidas(u"M3"_s, pecas, comprimento, largura, espessura));
    EXPECT_NEAR(pecas * comprimento * largura * espessura, 0.24, 1e-12);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Enter checks the field left; Tab does not; OK checks all four. Esc
// empties typed measures first and cancels on empty ones.
TEST_F(DialogosItens, MedidasChecagensETeclas)
{
    usuario = [&](QDialog& d) {
        auto& m = static_cast<TFMedProd&>(d);
        EXPECT_EQ(m.focusWidget(), m.NumPecas);
        QTest::keyClick(m.NumPecas, Qt::Key_Tab);
        EXPECT_TRUE(dialogos.textos().isEmpty());
        m.NumPecas->setFocus();
        QTest::keyClick(m.NumPecas, Qt::Key_Return);
        EXPECT_EQ(m.focusWidget(), m.NumPecas);
        digitar(m.NumPecas, u"1000"_s);
        digitar(m.Comprimento, u"1000"_s);
        digitar(m.Largura, u"1000"_s);
        digitar(m.Espessura, u"0,001"_s);
        m.BtOk->click();
        EXPECT_EQ(m.NumPecas->Value(), 0);
        EXPECT_EQ(m.focusWidget(), m.NumPecas);
        QTest::keyClick(m.NumPecas, Qt::Key_Escape);
        EXPECT_EQ(m.PainelQuantidade->text(), u"Quantidade: 0 UN"_s);
        EXPECT_TRUE(m.isVisible());
        QTest::keyClick(m.NumPecas, Qt::Key_Escape);
    };
    TFMedProd m;
    EXPECT_EQ(m.Medir(u"UN"_s, true), 0);
    EXPECT_FALSE(m.Confirmado());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe o número de peças do produto."_s,
                                               u"A quantidade ultrapassou o valor máximo de 999.999,999."_s));
}

class Receituario : public DialogosItens {
protected:
    QList<TReceituarioItem> lista{{u"000001"_s, u"AMOXICILINA"_s, {}},
                                  {u"000002"_s, u"DIPIRONA"_s, u"55"_s},
                                  {u"000003"_s, u"IBUPROFENO"_s, {}}};
};

// Enter on the first number with the box checked fills the rows that have
// none; OK hands back every row, all numbered.
TEST_F(Receituario, RepeteONumeroNasLinhasSeguintes)
{
    usuario = [&](QDialog& d) {
        auto& r = static_cast<TFControleReceituario&>(d);
        ASSERT_EQ(r.GridProdutos->rowCount(), 3);
        EXPECT_EQ(r.GridProdutos->horizontalHeaderItem(2)->text(), u"Receituário"_s);
        EXPECT_FALSE(r.GridProdutos->item(0, 1)->flags() & Qt::ItemIsEditable);
        r.CbRepete->setChecked(true);
        // The number is typed into the column's editor: digits only.
        r.GridProdutos->setFocus();
        r.GridProdutos->setCurrentCell(0, 2);
        r.GridProdutos->editItem(r.GridProdutos->item(0, 2));
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_EQ(editor->objectName(), u"EditorReceituario"_s);
        QTest::keyClicks(editor, u"12a3"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(r.GridProdutos->item(0, 2)->text(), u"123"_s);
        EXPECT_EQ(r.GridProdutos->currentRow(), 1);
        r.GridProdutos->setCurrentCell(2, 2);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(r.focusWidget(), r.BtOk);
        r.BtOk->click();
    };
    EXPECT_TRUE(Registro<TDialogoReceituarioDigEmNf>::atual()(lista));
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista.at(0).NumReceituario, u"123"_s);
    EXPECT_EQ(lista.at(1).NumReceituario, u"55"_s);
    EXPECT_EQ(lista.at(2).NumReceituario, u"123"_s);
}

// OK with a row left empty answers false and keeps the numbered rows;
// "&Sair" answers false and leaves the list alone; an empty list shows
// nothing.
TEST_F(Receituario, LinhaSemNumeroESair)
{
    usuario = [&](QDialog& d) { static_cast<TFControleReceituario&>(d).BtOk->click(); };
    QList<TReceituarioItem> copia = lista;
    EXPECT_FALSE(TFControleReceituario::FControleReceituario(copia));
    ASSERT_EQ(copia.size(), 1);
    EXPECT_EQ(copia.at(0).CodProd, u"000002"_s);

    usuario = [&](QDialog& d) {
        auto& r = static_cast<TFControleReceituario&>(d);
        r.BtLimpar->click();
        EXPECT_TRUE(r.GridProdutos->item(1, 2)->text().isEmpty());
        r.BtSair->click();
    };
    copia = lista;
    EXPECT_FALSE(TFControleReceituario::FControleReceituario(copia));
    EXPECT_EQ(copia.size(), 3);
    EXPECT_EQ(copia.at(1).NumReceituario, u"55"_s);

    bool mostrado = false;
    usuario = [&](QDialog&) { mostrado = true; };
    QList<TReceituarioItem> vazia;
    EXPECT_TRUE(TFControleReceituario::FControleReceituario(vazia));
    EXPECT_FALSE(mostrado);
}

// The notice takes the caller's caption, size and lines, read-only; Esc
// closes it.
TEST_F(DialogosItens, InformativoAjuda)
{
    usuario = [&](QDialog& d) {
        auto& i = static_cast<TFrmInformativoAjuda&>(d);
        EXPECT_EQ(i.windowTitle(), u"Informativo do Desconto Progressivo"_s);
        EXPECT_EQ(i.width(), 550);
        EXPECT_TRUE(i.MemMensagem->isReadOnly());
        EXPECT_EQ(i.MemMensagem->toPlainText(), u"Linha 1\nLinha 2"_s);
        QTest::keyClick(&i, Qt::Key_Escape);
        EXPECT_FALSE(i.isVisible());
    };
    TFrmInformativoAjuda::Mostrar(nullptr, u"Informativo do Desconto Progressivo"_s, 100, 550,
                                  {u"Linha 1"_s, u"Linha 2"_s});
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_dialogos_itens_test
