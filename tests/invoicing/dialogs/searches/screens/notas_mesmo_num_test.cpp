// The choice among entry invoices of one supplier number, driven headless
// through its widgets.
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/searches/screens/notas_mesmo_num.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_searches_screens_notas_mesmo_num_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class NotasMesmoNumTela : public ::testing::Test {
protected:
    // Withdraws the last registered function, since the registration is global and would otherwise
    // reach dialogs opened by later tests.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }

    // The list order is the row order, and Executar() answers with an index into it. The second
    // number is not numeric, so the column has to be treated as text.
    static QList<TNotaMesmoNumero> notas()
    {
        TNotaMesmoNumero a, b;
        a.CodEmpresa = b.CodEmpresa = u"01"_s;
        a.Fornecedor = u"000007 -  ARROZ SUL"_s;
        a.NumeroNF = u"00000500"_s;
        a.NumeroNFOriginal = u"77"_s;
        a.TotalNF = 1234.5;
        b.Fornecedor = u"000008 -  OUTRO"_s;
        b.NumeroNF = u"00000501"_s;
        b.NumeroNFOriginal = u"S-9"_s;
        return {a, b};
    }
};

TEST_F(NotasMesmoNumTela, EscolheComEnterOuCancela)
{
    aoAbrir([](QDialog& d) {
        auto& t = static_cast<TNotasMesmoNum&>(d);
        EXPECT_EQ(d.windowTitle(), u"Relação de notas fiscais de mesmo número"_s);
        EXPECT_EQ(t.DbGridNotas->rowCount(), 2);
        EXPECT_EQ(t.DbGridNotas->horizontalHeaderItem(2)->text(), u"Numero NF"_s);
        // Column 2 shows NumeroNFOriginal, not the entry number 00000501.
        EXPECT_EQ(t.DbGridNotas->item(1, 2)->text(), u"S-9"_s);
        // 1234.5 appears with a point for thousands, a decimal comma and two places.
        EXPECT_EQ(t.DbGridNotas->item(0, 8)->text(), u"1.234,50"_s);
        t.DbGridNotas->setCurrentCell(1, 0);
        QTest::keyClick(t.DbGridNotas, Qt::Key_Return);
        return d.result();
    });
    EXPECT_EQ(TNotasMesmoNum::Executar(notas()), 1);

    aoAbrir([](QDialog& d) {
        QTest::mouseClick(static_cast<TNotasMesmoNum&>(d).BtCancelar, Qt::LeftButton);
        return d.result();
    });
    // Cancelling gives an empty optional and not a number, because 0 is a valid choice: the first
    // row.
    EXPECT_EQ(TNotasMesmoNum::Executar(notas()), std::nullopt);

    // No cell is selected before OK, so the answer 0 shows that the dialog opens with the first
    // row current.
    aoAbrir([](QDialog& d) {
        QTest::mouseClick(static_cast<TNotasMesmoNum&>(d).BtOK, Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(TNotasMesmoNum::Executar(notas()), 0);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_searches_screens_notas_mesmo_num_test
