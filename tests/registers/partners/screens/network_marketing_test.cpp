// The commission levels dialog through its real widgets: the rows made for
// the number of levels, the stored values shown without clearing each
// other, typing one value clearing the other, OK saving and Esc not.
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"
#include "registers/partners/comissaonivel_dao.h"
#include "registers/partners/controles_niveis_comissao.h"
#include "registers/partners/screens/network_marketing.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_network_marketing_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the commission levels dialog against the table it saves to. Executa takes the number of
// levels and the seller's code, loads the stored rows and shows the dialog through the executor
// registered in SetUp, where the test's roteiro edits fields and closes it. Afterwards gravados
// reads the levels back through the DAO, so the tests compare what reached the database and not
// what was on the screen.
class TelaNetworkMarketing : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Only the executor is registered: the dialog gets its connection through the constructor.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            mostrarAtiva(d);
            if (roteiro)
                roteiro(static_cast<TFNetworkMarketing&>(d));
            return d.result();
        });
    }
    // Drops the lambda, which captures this, before the fixture is destroyed.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Gives one line per stored level, as level, value and percentage: "2 5 0" is level 2 with
    // value 5 and no percentage. The seller is fixed at 0005, the code the tests pass to Executa.
    QStringList gravados()
    {
        QStringList r;
        const auto niveis = TComissaonivelDao(cn.get()).NiveisDoVendedor(u"0005"_s);
        for (const TComissaonivel* n : niveis->Itens())
            r << u"%1 %2 %3"_s.arg(n->GetNivel()).arg(n->GetComissaovalor()).arg(n->GetComissaopercentual());
        return r;
    }
    static TNumEdit* edit(QWidget& D, const QString& Nome) { return D.findChild<TNumEdit*>(Nome); }

    DialogosRoteirizados dialogos;
    std::function<void(TFNetworkMarketing&)> roteiro;
};

}  // namespace

TEST_F(TelaNetworkMarketing, DezNiveisMostradosDigitarZeraOOutroEOkGrava)
{
    // Level 2 holds both a value and a percentage, a pair that typing would not leave, to show
    // that loading does not trigger the clearing.
    banco.executar(u"INSERT INTO COMISSAONIVEL VALUES ('0005', 2, 3, 4)"_s);
    roteiro = [](TFNetworkMarketing& d) {
        EXPECT_EQ(controlesAusentes(d.ControlesNomeados(), controlesNiveisComissao::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Comissões"_s);
        // Each level takes 25 pixels and the rest of the dialog 93, so ten levels give 343.
        EXPECT_EQ(d.height(), 10 * 25 + 93);
        EXPECT_LE(d.width(), 1366);
        EXPECT_EQ(d.findChild<QLabel*>(u"Nivel10"_s)->text(), u"Nível 10"_s);
        // Row 3 starts at 3 x 25 = 75.
        EXPECT_EQ(edit(d, u"Valor03"_s)->geometry().top(), 75);
        // Loaded: both values of level 2, neither cleared.
        EXPECT_EQ(edit(d, u"Valor02"_s)->Value(), 3);
        EXPECT_EQ(edit(d, u"Percentual02"_s)->Value(), 4);
        TNumEdit* valor = edit(d, u"Valor02"_s);
        valor->setFocus();
        // With the loaded 3 selected, the typed 5 replaces it instead of being added beside it.
        valor->selectAll();
        QTest::keyClicks(valor, u"5-"_s);
        QApplication::processEvents();
        EXPECT_EQ(valor->Value(), 5) << "the sign is refused";
        EXPECT_EQ(edit(d, u"Percentual02"_s)->Value(), 0);
        QTest::mouseClick(d.findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    };
    TFNetworkMarketing dialogo(nullptr, cn.get());
    dialogo.Executa(10, u"0005"_s);
    const QStringList linhas = gravados();
    // One row was stored and ten are expected: OK saves untouched levels too, with zeros. The
    // ASSERT protects the indexes below, where level n sits at n - 1.
    ASSERT_EQ(linhas.size(), 10);
    EXPECT_EQ(linhas[1], u"2 5 0"_s);
    EXPECT_EQ(linhas[9], u"10 0 0"_s);
}

TEST_F(TelaNetworkMarketing, EscFechaSemGravar)
{
    banco.executar(u"INSERT INTO COMISSAONIVEL VALUES ('0005', 1, 3, 0)"_s);
    roteiro = [](TFNetworkMarketing& d) {
        EXPECT_EQ(d.height(), 2 * 25 + 93);
        TNumEdit* percentual = edit(d, u"Percentual01"_s);
        percentual->setFocus();
        QTest::keyClicks(percentual, u"9"_s);
        // The stored 3 is already cleared on the screen here, so finding it in the table
        // afterwards proves that Esc wrote nothing.
        EXPECT_EQ(edit(d, u"Valor01"_s)->Value(), 0);
        QTest::keyClick(percentual, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(d.isVisible());
    };
    TFNetworkMarketing dialogo(nullptr, cn.get());
    dialogo.Executa(2, u"0005"_s);
    // Still a single row: level 2, shown but never stored, was not created either.
    EXPECT_THAT(gravados(), ElementsAre(u"1 3 0"_s));
}

}  // namespace teste_registers_partners_screens_network_marketing_test
