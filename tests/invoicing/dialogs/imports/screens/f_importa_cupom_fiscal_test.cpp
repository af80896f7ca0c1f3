// "Importa Cupom Fiscal" driven headless through its widgets, opened the way
// the entry form opens it: through its dialog port.
#include "../importa_cupom_fiscal_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/imports/screens/f_importa_cupom_fiscal.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_imports_screens_f_importa_cupom_fiscal_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Does for the coupon dialog what the order dialog's fixture does: registers the screens, replaces
// the modal loop and opens the dialog through the port.
class TelaImportaCupomFiscal : public ImportaCupomFiscal {
protected:
    void SetUp() override
    {
        ImportaCupomFiscal::SetUp();
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        // Cleared before the inherited TearDown, so no test function or dialog port outlives the
        // session they were used with.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        ImportaCupomFiscal::TearDown();
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    // Returns the chosen coupon as text, and an empty string when the dialog was left without a
    // choice.
    QString importa(const QString& Operacao = QStringLiteral("700"))
    {
        return Registro<IDialogosDigEmNf>::exigido().ImportaCupomFiscal(Operacao);
    }
};

TEST_F(TelaImportaCupomFiscal, EcfDigitadoEConfirmado)
{
    ecf(QStringLiteral("0001"), QStringLiteral("000123"));
    ecf(QStringLiteral("0002"), QStringLiteral("000009"));
    // The order belonging to the coupon joins the last two digits of the register and the coupon
    // number: 0001 and 000123 give 01000123. Without this row there would be no order to lock.
    pedido56(QStringLiteral("01000123"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFImportaCumpomFiscal&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Importa Cupom Fiscal"));
        // The period opens three days before the fixed date of 19/12, so the coupons of the 18th
        // written by ecf() fall inside it.
        EXPECT_EQ(f.DataInicial->text(), QStringLiteral("16/12/2026"));
        EXPECT_EQ(f.DataFinal->text(), QStringLiteral("19/12/2026"));
        EXPECT_EQ(f.cbxTipoVenda->currentText(), QStringLiteral("ECF"));
        EXPECT_EQ(f.dbgDocumentos->rowCount(), 2);
        EXPECT_EQ(f.dbgDocumentos->horizontalHeaderItem(5)->text(), QStringLiteral("Total Venda"));
        // OK stays disabled until a coupon is chosen, and becomes enabled once the number below is
        // accepted.
        EXPECT_FALSE(f.BtOK->isEnabled());
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Caixa"));
        f.Caixa->setFocus();
        QTest::keyClicks(f.Caixa, QStringLiteral("1"));
        QTest::keyClick(f.Caixa, Qt::Key_Return);
        EXPECT_EQ(f.Caixa->text(), QStringLiteral("0001"));
        // Register 0002 also has a coupon, so the drop from two rows to one shows that the filter
        // works.
        EXPECT_EQ(f.dbgDocumentos->rowCount(), 1);  // filtered to the cash register
        EXPECT_TRUE(f.Cupom->hasFocus());
        QTest::keyClicks(f.Cupom, QStringLiteral("123"));
        QTest::keyClick(f.Cupom, Qt::Key_Return);
        EXPECT_EQ(f.Cupom->text(), QStringLiteral("000123"));
        EXPECT_TRUE(f.BtOK->isEnabled());
        EXPECT_TRUE(f.BtOK->hasFocus());
        // Typing the number also marks the coupon's row, so the grid and the fields show the same
        // choice.
        EXPECT_EQ(f.dbgDocumentos->item(0, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(f.dbgDocumentos->item(0, 5)->text(), QStringLiteral("80,25"));
        QTest::mouseClick(f.BtOK, Qt::LeftButton);
        return d.result();
    });
    // An ECF coupon is returned as register and number separated by a bar, both in their completed
    // form.
    EXPECT_EQ(importa(), QStringLiteral("0001|000123"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(travas(), 1);
}

TEST_F(TelaImportaCupomFiscal, SatComUmSerialMarcadoNaGrade)
{
    // The two numbers of a SAT coupon differ so that they can be told apart: the field shows the
    // SAT number 000046, while the result is built from the internal number, SAT00000078.
    sat(QStringLiteral("900001"), QStringLiteral("00000077"), QStringLiteral("000045"));
    sat(QStringLiteral("900001"), QStringLiteral("00000078"), QStringLiteral("000046"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFImportaCumpomFiscal&>(d);
        mostrarAtiva(d);
        // Changing the index is enough for this dialog to switch, so no activated signal has to be
        // sent as in the order dialog's test.
        f.cbxTipoVenda->setCurrentIndex(1);
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Serial"));
        EXPECT_TRUE(f.Caixa->isHidden());
        EXPECT_FALSE(f.cbxSerialSat->isHidden());
        EXPECT_EQ(f.cbxSerialSat->currentText(), QStringLiteral("900001"));  // the only serial
        // The register field is hidden but still carries the chosen serial, so it must follow the
        // combo box even when the serial was selected automatically.
        EXPECT_EQ(f.Caixa->text(), QStringLiteral("900001"));
        EXPECT_TRUE(f.dbgDocumentos->isColumnHidden(5));
        f.dbgDocumentos->setFocus();
        // Row 1 is the second coupon. Picking it instead of the first shows that the current row
        // decides, not the top of the list.
        f.dbgDocumentos->setCurrentCell(1, 1);
        // The space key toggles the mark: marking fills the coupon number and enables OK, and
        // unmarking undoes both. It is pressed a third time below so that a coupon is marked when
        // OK is clicked.
        QTest::keyClick(f.dbgDocumentos, Qt::Key_Space);
        EXPECT_EQ(f.Cupom->text(), QStringLiteral("000046"));
        EXPECT_TRUE(f.BtOK->isEnabled());
        QTest::keyClick(f.dbgDocumentos, Qt::Key_Space);  // unmarked again
        EXPECT_TRUE(f.Cupom->text().isEmpty());
        EXPECT_FALSE(f.BtOK->isEnabled());
        QTest::keyClick(f.dbgDocumentos, Qt::Key_Space);
        QTest::mouseClick(f.BtOK, Qt::LeftButton);
        return d.result();
    });
    // An operation without CFOP 5929 or 6929 takes SAT coupons; the order of
    // type 56 is missing, so nothing is locked.
    EXPECT_EQ(importa(QStringLiteral("500")), QStringLiteral("SAT00000078"));
    EXPECT_EQ(travas(), 0);
}

// Begins with no ECF coupon in the database, then switches to NFC-e, where one document exists,
// and tries to import it with an operation that lacks the needed CFOP.
TEST_F(TelaImportaCupomFiscal, SemCuponsERecusaMantemAberto)
{
    // Writes the billed order as well, so the refusal cannot be blamed on a missing order.
    nfce(QStringLiteral("00000501"), QStringLiteral("00000031"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFImportaCumpomFiscal&>(d);
        mostrarAtiva(d);
        EXPECT_FALSE(f.NaoHaCupons->isHidden());  // no ECF coupons
        EXPECT_TRUE(f.Caixa->isHidden());
        f.cbxTipoVenda->setCurrentIndex(2);
        EXPECT_TRUE(f.NaoHaCupons->isHidden());
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Série"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("Número"));
        f.Caixa->setText(QStringLiteral("1"));
        QTest::keyClick(f.Caixa, Qt::Key_Return);
        // For an NFC-e the number is completed to eight digits, so 501 becomes 00000501; the ECF
        // number earlier had six.
        f.Cupom->setText(QStringLiteral("501"));
        QTest::keyClick(f.Cupom, Qt::Key_Return);
        EXPECT_EQ(f.Cupom->text(), QStringLiteral("00000501"));
        // Choosing the document raises no message; the operation is judged only on OK, and its
        // refusal leaves the dialog open.
        QTest::mouseClick(f.BtOK, Qt::LeftButton);  // the operation lacks the CFOP
        EXPECT_TRUE(d.isVisible());
        // Esc with a period clears it and the list; a second Esc closes.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(f.DataInicial->text().isEmpty());
        EXPECT_EQ(f.dbgDocumentos->rowCount(), 0);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    // The second Esc closes without a choice, so the port returns empty text.
    EXPECT_TRUE(importa(QStringLiteral("500")).isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Para gerar nota fiscal de NFC-e o tipo de operação deve "
                                                              "possuir o CFOP 5929 ou 6929.")));
    // Order 00000031 exists and could have been locked, so zero shows that the refusal came before
    // the lock.
    EXPECT_EQ(travas(), 0);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_imports_screens_f_importa_cupom_fiscal_test
