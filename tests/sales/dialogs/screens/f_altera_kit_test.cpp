#include "sales/dialogs/screens/f_altera_kit.h"

#include "../kit_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_screens_f_altera_kit_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaAlteraKit : public KitTeste {
protected:
    void SetUp() override
    {
        KitTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        KitTeste::TearDown();
    }
    // Plays the clerk on the dialog as it is shown.
    void roteiro(std::function<void(QDialog&, QTableWidget&)> Passos)
    {
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            Passos(d, *d.findChild<QTableWidget*>(u"GridItens"_s));
            return d.result();
        });
    }
    // Types Texto into the current cell's editor and leaves it with Enter.
    static void digitar(QTableWidget& Grade, const QString& Texto)
    {
        Grade.editItem(Grade.currentItem());
        QApplication::processEvents();
        QWidget* editor = Grade.window()->focusWidget();
        ASSERT_TRUE(editor && editor != &Grade) << "no editor opened";
        QTest::keyClicks(editor, Texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

const QList<TComponenteAlteraKit> kPadrao = {{u"000001"_s, 2, 10}, {u"000002"_s, 1, 5}};

// The clerk adds a row with Insert, types a code and a quantity (letters
// are not taken) and confirms: the new list has the three components.
TEST_F(TelaAlteraKit, IncluiComponentePeloTeclado)
{
    roteiro([](QDialog& d, QTableWidget& g) {
        EXPECT_EQ(d.windowTitle(), u"Componentes do Kit"_s);
        EXPECT_EQ(d.findChild<QLineEdit*>(u"DescricaoKit"_s)->text(), u"CESTA"_s);
        EXPECT_TRUE(d.findChild<QLabel*>(u"LblInsert"_s)->isVisible());
        EXPECT_EQ(g.item(0, 1)->text(), u"CAFÉ"_s);
        g.setFocus();
        g.setCurrentCell(1, 0);
        QTest::keyClick(&g, Qt::Key_Insert);
        ASSERT_EQ(g.rowCount(), 3);
        EXPECT_EQ(g.currentRow(), 2);
        digitar(g, u"13"_s);
        EXPECT_EQ(g.item(2, 0)->text(), u"000013"_s);
        EXPECT_EQ(g.item(2, 1)->text(), u"PRATO"_s);
        EXPECT_EQ(g.currentColumn(), 1);
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(g.currentColumn(), 2);
        digitar(g, u"3x"_s);
        EXPECT_EQ(g.item(2, 2)->text(), u"3"_s);
        EXPECT_EQ(g.currentColumn(), 3);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
    });
    const auto novos = TFAlteraKit::Abrir(u"000010"_s, kPadrao, true, 0);
    ASSERT_TRUE(novos.has_value());
    // Each row priced again by the kit price (PRECO2) on OK.
    EXPECT_THAT(*novos, ElementsAre(TComponenteAlteraKit{u"000001"_s, 2, 12}, TComponenteAlteraKit{u"000002"_s, 1, 7},
                                    TComponenteAlteraKit{u"000013"_s, 3, 0}));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
}

// Read-only: the components show, nothing opens for typing, "&OK" is off
// and the hints are hidden; the list comes back unchanged.
TEST_F(TelaAlteraKit, SomenteLeitura)
{
    roteiro([](QDialog& d, QTableWidget& g) {
        EXPECT_FALSE(d.findChild<QPushButton*>(u"BtOk"_s)->isEnabled());
        EXPECT_FALSE(d.findChild<QLabel*>(u"LblDelete"_s)->isVisible());
        EXPECT_EQ(g.item(1, 2)->text(), u"1"_s);
        g.setFocus();
        g.setCurrentCell(0, 2);
        g.editItem(g.currentItem());
        QApplication::processEvents();
        EXPECT_EQ(d.focusWidget(), &g);
        QTest::keyClick(&g, Qt::Key_Delete);
        EXPECT_EQ(g.rowCount(), 2);
        QTest::keyClick(&g, Qt::Key_Escape);
    });
    TFAlteraKit dialogo;
    EXPECT_EQ(dialogo.Executar(u"000010"_s, kPadrao, false), kPadrao);
    EXPECT_FALSE(dialogo.Confirmado());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The entry form's dialog checks the units of a component (Origem 2);
// cancelled, it gives nothing back.
TEST_F(TelaAlteraKit, DialogoDaDigitacaoDeNotas)
{
    Registro<TAlteraKitDigEmNf>::Substituicao antes({});
    TFAlteraKit::RegistrarDigEmNf();
    roteiro([](QDialog& d, QTableWidget& g) {
        g.setFocus();
        g.setCurrentCell(1, 0);
        QTest::keyClick(&g, Qt::Key_Insert);
        digitar(g, u"9"_s);
        EXPECT_EQ(g.item(2, 0)->text(), QString());
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtCancelar"_s), Qt::LeftButton);
    });
    const auto r = Registro<TAlteraKitDigEmNf>::atual()(
        u"000010"_s, {{u"000001"_s, 2, 10}, {u"000002"_s, 1, 5}}, true);
    EXPECT_FALSE(r.has_value());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"O produto possui fator de conversão zerado"_s));
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_f_altera_kit_test
