// The receivables page of the payment-forms screen through its real
// widgets, headless: "Gerar" fills the grid, Enter in a value cell moves to
// the next row's date, and the generated installments go back to the
// composite.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/screens/tela_forma_pagamento_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_receber_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::IsEmpty;

namespace {

// Drives the receivables page by script: each test stores a roteiro, opens the screen through its
// registered slot, and the base fixture's executor runs the script while the screen is up. The
// scripts copy what they see into local variables, and the expectations run once the call has
// returned. One test follows installments from the typed amount through the grid into forma; the
// other follows a term code between its box and its lookup, then cancels.
class TelaReceberFormaPagamento : public TelaFormaPagamentoTeste {
protected:
    // Handling pending events after the key lets any focus change or posted work settle before the
    // script reads the screen.
    static void tecla(QWidget* Alvo, Qt::Key Tecla)
    {
        QTest::keyClick(Alvo, Tecla);
        QApplication::processEvents();
    }
};

TEST_F(TelaReceberFormaPagamento, GeraEditaEDevolveAsParcelas)
{
    // The starting values differ from the expected ones, so a script that never ran makes the test
    // fail.
    QString paginaF11, dataInicial, valorLinha3, juros;
    int linhaAposEnter = -1, colunaAposEnter = -1;
    bool gradeAntes = true;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t.focusWidget() ? t.focusWidget() : &t, Qt::Key_F11);
        paginaF11 = t.findChild<QTabWidget*>(u"PageControlReceber"_s)->currentWidget()->objectName();
        // Read before the script types a date, so it shows the value the screen took from
        // DtMovimento.
        dataInicial = t.findChild<QLineEdit*>(u"DataInicial"_s)->text();
        auto* g = t.findChild<QTableWidget*>(u"StrGrdRec"_s);
        gradeAntes = g->isEnabled();
        for (const auto& [campo, valor] :
             {std::pair{"ValorReceberParcela", "100,00"}, {"QuantParc", "3"}, {"NeIntervalo", "30"}}) {
            auto* e = t.findChild<QLineEdit*>(QString::fromLatin1(campo));
            e->setText(QString::fromLatin1(valor));
        }
        t.findChild<QLineEdit*>(u"DataInicial"_s)->setText(u"01/07/2025"_s);
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtGeraParcela"_s), Qt::LeftButton);
        // Row 3 is the last installment: 100,00 in three gives 33,33 twice, and the last takes the
        // remaining 33,34. A missing cell yields an empty text, which fails the expectation
        // instead of crashing.
        valorLinha3 = g->item(3, 2) ? g->item(3, 2)->text() : QString();
        juros = t.findChild<QLineEdit*>(u"TotalJuros"_s)->text();
        // Enter on a value cell rewrites it and selects the next row's date.
        g->setFocus();
        // Column 2 holds the value and column 1 the date, so Enter at (1, 2) should land on (2,
        // 1).
        g->setCurrentCell(1, 2);
        // The key goes to whichever widget has the focus after the cell change, with the grid as
        // fallback.
        tecla(t.focusWidget() ? t.focusWidget() : g, Qt::Key_Return);
        linhaAposEnter = g->currentRow();
        colunaAposEnter = g->currentColumn();
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    abertura.DtMovimento = QDate(2025, 7, 1);
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_EQ(paginaF11, u"TabParcelas"_s);
    EXPECT_EQ(dataInicial, u"01/07/2025"_s);
    EXPECT_FALSE(gradeAntes);
    EXPECT_EQ(valorLinha3, u"33,34"_s);
    EXPECT_EQ(juros, u"100,00"_s);
    EXPECT_EQ(linhaAposEnter, 2);
    EXPECT_EQ(colunaAposEnter, 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    const TColParcelas* parcelas = forma.GetCondicao().GetParcelas();
    // These two checks abort the test because the lines below dereference the list and read index
    // 2.
    ASSERT_NE(parcelas, nullptr);
    ASSERT_EQ(parcelas->Count(), 3);
    // The first due date is one interval after the start: 1 July plus 30 days is 31 July, then 30
    // August, then 29 September.
    EXPECT_EQ(parcelas->Itens().at(2)->GetVencimento(), QDate(2025, 9, 29));
    EXPECT_DOUBLE_EQ(parcelas->Itens().at(2)->GetValor(), 33.34);
}

// The term code typed and left with Enter is padded and its lookup follows;
// a choice in the lookup fills the box.
TEST_F(TelaReceberFormaPagamento, CodigoDoPrazoESuaLista)
{
    // Two terms are needed so that the one picked from the list differs from the one typed.
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('002', '30 DIAS')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('003', '60 DIAS')");
    QString codigo, lista, escolhido;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t.focusWidget() ? t.focusWidget() : &t, Qt::Key_F12);
        auto* e = t.findChild<QLineEdit*>(u"CodPrazo"_s);
        auto* l = t.findChild<QComboBox*>(u"MostraPrazo"_s);
        e->setFocus();
        QTest::keyClicks(e, u"2"_s);
        tecla(e, Qt::Key_Return);
        codigo = e->text();
        lista = l->currentData().toString();
        const int i = l->findData(u"003"_s);
        l->setCurrentIndex(i);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
        // script emits it by hand.
        emit l->activated(i);
        escolhido = e->text();
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtCancelar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_EQ(codigo, u"002"_s);
    EXPECT_EQ(lista, u"002"_s);
    EXPECT_EQ(escolhido, u"003"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_receber_forma_pagamento_test
