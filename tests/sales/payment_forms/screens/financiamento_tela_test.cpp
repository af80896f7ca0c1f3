// The financing tab of the payment-forms screen through its real widgets,
// headless: company, plan, amount and coefficient typed and chosen, the
// values it shows and the financing OK hands back.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/screens/tela_forma_pagamento_teste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_financiamento_tela_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::IsEmpty;

namespace {

// Adds one financing company with a single plan of twelve installments to the shared payment-forms
// fixture, and helpers that type and choose as an operator would.
class TelaFinanciamento : public TelaFormaPagamentoTeste {
protected:
    void SetUp() override
    {
        TelaFormaPagamentoTeste::SetUp();
        banco.executar("UPDATE PARAPDV SET RETENCAOLIMITEALEMMAXIMO = 'S'");
        banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE) VALUES ('01', 'FINAN', "
                       "'00000001')");
        banco.executar("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, DESCFORMAPGTO, NUMPARC, "
                       "ENTRADA, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO, TAC, TACLOJA, COEFICIENTE00) VALUES ('01', "
                       "'01', 1, 'Carnet', 12, 'N', 5, 50, 10, 5, 0.1)");
    }
    // Types key by key instead of setting the text, so the box's input rules and its reactions to
    // each key take part. The old content is cleared first, or the new digits would be added to
    // it.
    static void digita(TFrmFormaPagamento& Tela, const char* Campo, const char* Texto)
    {
        auto* e = Tela.findChild<QLineEdit*>(QString::fromLatin1(Campo));
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(Texto));
    }
    // Down on a closed combo chooses the next item, as the operator does.
    static void escolhe(TFrmFormaPagamento& Tela, const char* Combo, int Item)
    {
        auto* c = Tela.findChild<QComboBox*>(QString::fromLatin1(Combo));
        // Starts one item before the wanted one, so that Down lands on it: item 0 starts from -1,
        // no selection, and item 3 from 2. The key press also emits the combo's activated signal,
        // which setCurrentIndex alone does not.
        c->setCurrentIndex(Item - 1);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
    }
    static QString texto(TFrmFormaPagamento& Tela, const char* Campo)
    {
        return Tela.findChild<QLineEdit*>(QString::fromLatin1(Campo))->text();
    }
};

TEST_F(TelaFinanciamento, PlanoECoeficientePelosControles)
{
    QString coeficiente, retencao, mensalidade, totalParc, tac, semPlanos, totalComSeguro;
    bool seguroFechado = false;
    bool cabe = false;
    roteiro = [&](TFrmFormaPagamento& t) {
        cabe = t.width() <= 1366 && t.height() <= 768;
        QTest::keyClick(&t, Qt::Key_F10);
        // Counted before the company is typed: the plan list must be empty until a company is
        // given, which is why the plan is chosen only after the code.
        semPlanos = QString::number(t.findChild<QComboBox*>(u"MostraPlano"_s)->count());
        digita(t, "CodFinanc", "01");
        escolhe(t, "MostraPlano", 0);
        digita(t, "VlrFinanciar", "985,00");
        escolhe(t, "rgCoeficientesX", 3);
        coeficiente = texto(t, "Coeficiente00");
        tac = texto(t, "Tac");
        retencao = texto(t, "Retencao");
        mensalidade = texto(t, "Mensalidade");
        totalParc = texto(t, "TotalParc");
        // The insurance is typed once the box is marked, and the plan
        // recalculated with it.
        seguroFechado = !t.findChild<QLineEdit*>(u"VlrSeguro"_s)->isEnabled();
        QTest::mouseClick(t.findChild<QCheckBox*>(u"Seguro"_s), Qt::LeftButton);
        digita(t, "VlrSeguro", "20,00");
        // Read straight after the last key, with no Enter and no change of focus, so the total has
        // to follow the typing.
        totalComSeguro = texto(t, "TotalFinanc");
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    // Equal to the amount financed, so OK finds no difference to report and the dialog list stays
    // empty.
    abertura.ValorAPagar = 985;
    abertura.DAV = true;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_TRUE(cabe);
    EXPECT_EQ(semPlanos, u"0"_s);
    EXPECT_EQ(coeficiente, u"0,1000"_s);
    EXPECT_EQ(tac, u"10,00"_s);
    // Two installments of 83,33 make this 166,66.
    EXPECT_EQ(retencao, u"166,66"_s);
    // 985 financed plus the plan's 10 and 5 make 1000, and 1000 / 12 rounds to 83,33.
    EXPECT_EQ(mensalidade, u"83,33"_s);
    // Twelve times the rounded installment, 12 x 83,33 = 999,96, and not the 1000 it was divided
    // from.
    EXPECT_EQ(totalParc, u"999,96"_s);
    EXPECT_TRUE(seguroFechado);
    // The same 1000 with the insurance of 20 added.
    EXPECT_EQ(totalComSeguro, u"1.020,00"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(forma.Financiamento().GetCodPlano(), u"1"_s);
    EXPECT_DOUBLE_EQ(forma.Financiamento().GetValorRetencao(), 166.66);
    EXPECT_EQ(forma.Financiamento().GetCoeficiente(), u"00"_s);
    EXPECT_EQ(forma.Financiamento().GetSeguroFinanciamento(), 20);
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_financiamento_tela_test
