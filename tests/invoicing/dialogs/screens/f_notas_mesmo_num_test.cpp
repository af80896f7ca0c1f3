// "Relação de notas fiscais de mesmo número" driven headless through its
// grid, opened through the entry form's and the issuing form's ports.
#include "../notas_mesmo_num_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/screens/f_notas_mesmo_num.h"
#include "invoicing/entryform/dialogos_dig_em_nf.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "support/tela_ativa.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TelaNotasMesmoNum : public NotasMesmoNum {
protected:
    void SetUp() override
    {
        NotasMesmoNum::SetUp();
        registrarTelasInvoicing();
        // Both invoices carry the supplier number 77 but belong to different suppliers, so a
        // lookup by number alone has two candidates.
        entrada(QStringLiteral("000001"), QStringLiteral("000020"), QStringLiteral("77"));
        entrada(QStringLiteral("000002"), QStringLiteral("000021"), QStringLiteral("77"), QStringLiteral("NFSE9"));
    }
    // The registrations are global and would outlast the test; the executor in particular holds
    // lambdas that capture the locals of a test by reference.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IDialogosFatura>::registrar(nullptr);
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
};

TEST_F(TelaNotasMesmoNum, EnterNaGradeEscolheALinha)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TNotasMesmoNum&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Relação de notas fiscais de mesmo número"));
        EXPECT_EQ(f.DbGridNotas->rowCount(), 2);
        EXPECT_EQ(f.DbGridNotas->horizontalHeaderItem(2)->text(), QStringLiteral("Numero NF"));
        // The row is found by its text, so the test does not depend on the grid's order. Column 2
        // shows NFSE9 for the second invoice, not its 77.
        int linhaNfse = f.DbGridNotas->item(0, 2)->text() == QLatin1String("NFSE9") ? 0 : 1;
        EXPECT_EQ(f.DbGridNotas->item(linhaNfse, 8)->text(), QStringLiteral("99,90"));
        f.DbGridNotas->setFocus();
        f.DbGridNotas->setCurrentCell(linhaNfse, 0);
        QTest::keyClick(f.DbGridNotas, Qt::Key_Return);
        return d.result();
    });
    // This local hides the fixture's entrada() for the rest of the test, so further invoices have
    // to be inserted above it.
    QString entrada;
    QString fornec;
    Registro<IDialogosFatura>::exigido().PSelecionaNota(QStringLiteral("77"), QStringLiteral("01"), entrada, fornec);
    EXPECT_EQ(entrada, QStringLiteral("000021"));
    EXPECT_EQ(fornec, QStringLiteral("000002"));
}

TEST_F(TelaNotasMesmoNum, CancelarDevolveONumeroDigitado)
{
    // Stored as 0077 yet found when 77 is asked for. Three invoices now match the number, two of
    // them from supplier 000001.
    entrada(QStringLiteral("000001"), QStringLiteral("000022"), QStringLiteral("0077"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TNotasMesmoNum&>(d);
        EXPECT_EQ(f.DbGridNotas->rowCount(), 2);  // only supplier 000001's
        QTest::mouseClick(f.BtCancelar, Qt::LeftButton);
        return d.result();
    });
    // The supplier goes in as 1 and still finds the rows of 000001. Cancelling gives back the 77
    // that was passed, neither the stored 0077 nor an entry number.
    EXPECT_EQ(Registro<IDialogosDigEmNf>::exigido().PSelecionaNotaFornecedor(QStringLiteral("77"), QStringLiteral("1"),
                                                                           QStringLiteral("01")),
              QStringLiteral("77"));
}

}  // namespace
