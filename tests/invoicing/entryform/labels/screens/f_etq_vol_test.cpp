// The volume-label window through its real widgets.
#include "invoicing/entryform/motor_teste.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/entryform/labels/controles_etiquetas_volume.h"
#include "invoicing/entryform/labels/screens/f_etq_vol.h"
#include "support/tabela_controles_tela.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_labels_screens_f_etq_vol_test {

namespace {

// Both invoices belong to branch 01, the branch the base fixture logs in, and differ in number and
// in volumes (3 and 1). The second test types only the first number, so the other row shows
// whether the filter really narrows the grid.
class JanelaEtiquetas : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        // The base must run first: it prepares the database these inserts go into and builds the
        // motor both tests hand to the window.
        MotorDigEmNfTeste::SetUp();
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, QTDVOLUMES, CODCLIENTE) VALUES "
                       "('01', '00000123', '1', '2026-03-02', 3, '00000001')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, QTDVOLUMES, CODCLIENTE) VALUES "
                       "('01', '00000124', '1', '2026-03-02', 1, '00000001')");
    }
    void TearDown() override
    {
        // The executor slot is static and the registered lambda captures locals of the test body
        // by reference. Left in place, it would be called by a later dialog after those locals are
        // gone.
        Registro<dialogoModal::Executor>::registrar({});
        MotorDigEmNfTeste::TearDown();
    }
};

// Cada controle da tabela do motor das etiquetas é um controle da janela
// real, achado pela busca que as chamadas do motor usam.
TEST_F(JanelaEtiquetas, TabelaDeControlesDoMotorEstaNaJanela)
{
    // Set only inside the executor, so the test fails if the window never opens instead of passing
    // with nothing checked.
    bool aberta = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* janela = dynamic_cast<TFEtqVol*>(&d);
        // EXPECT with an if, not ASSERT: ASSERT returns without a value, which a lambda returning
        // int does not allow.
        EXPECT_NE(janela, nullptr);
        if (janela) {
            aberta = true;
            EXPECT_EQ(controlesAusentes(janela->ControlesNomeados(), controlesEtiquetasVolume::Nomes), "");
        }
        return int(QDialog::Rejected);
    });
    TFEtqVol::Executar(*motor, nullptr);
    EXPECT_TRUE(aberta);
}

// The number typed and left with Enter is padded; "&Processar" fills the
// grid with that invoice; Space marks it; Esc clears the filled
// window, then closes the empty one.
TEST_F(JanelaEtiquetas, NumeroProcessarMarcarEEsc)
{
    bool fechada = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        // The executor replaces the modal loop, so the window has to be shown here. Hidden, it
        // would make the isVisible check at the end pass without any Esc.
        d.show();
        auto* numero = d.findChild<QLineEdit*>(QStringLiteral("NumNf"));
        numero->setFocus();
        QTest::keyClicks(numero, QStringLiteral("123"));
        QTest::keyClick(numero, Qt::Key_Return);
        EXPECT_EQ(numero->text(), QStringLiteral("00000123"));
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("BtEmiteEtq"))->isEnabled());
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtFiltrar")), Qt::LeftButton);
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GridNf"));
        // Row 0 holds the captions, as "VOLUME" in column 4 shows, so two rows mean one invoice,
        // found in row 1.
        EXPECT_EQ(grade->rowCount(), 2);
        EXPECT_EQ(grade->item(1, 1)->text(), QStringLiteral("00000123"));
        EXPECT_EQ(grade->item(0, 4)->text(), QStringLiteral("VOLUME"));
        EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("BtEmiteEtq"))->isEnabled());
        grade->setFocus();
        grade->setCurrentCell(1, 1);
        QTest::keyClick(grade, Qt::Key_Space);
        EXPECT_EQ(grade->item(1, 0)->text(), QStringLiteral("*"));
        QTest::keyClick(grade, Qt::Key_Escape);
        EXPECT_EQ(numero->text(), QString());
        // The first Esc empties the cells and the number but leaves the window open; the second
        // one closes it.
        EXPECT_EQ(grade->item(1, 1)->text(), QString());
        QTest::keyClick(numero, Qt::Key_Escape);
        fechada = !d.isVisible();
        return int(QDialog::Rejected);
    });
    TFEtqVol::Executar(*motor, nullptr);
    EXPECT_TRUE(fechada);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_labels_screens_f_etq_vol_test
