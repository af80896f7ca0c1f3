// The customer's credit through the real payment-forms screen, headless:
// offered when the screen shows, picked in the credit dialog when the
// credit of every branch is in use, and handed back with the composite.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/creditos.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/pagamento_credito.h"
#include "sales/payment_forms/screens/frm_pagamento_credito.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_carga_forma_pagamento_tela_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaCreditoFormaPagamento : public FormaPagamentoTeste {
protected:
    // The composite the screen is opened on; the test reads the credit used back from this same
    // object.
    TFormaPagamentoMovanta forma;

    void SetUp() override
    {
        // The base comes first because the registration below needs its connection.
        FormaPagamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        TFrmFormaPagamento::Registrar();
        TfrmPagamentoCredito::Registrar();
    }
    void TearDown() override
    {
        // The executor's lambda refers to locals of a finished test, so it is cleared before
        // anything else can open a dialog.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TDialogoPagamentoCredito>::registrar({});
        Registro<TTelaFormasPagamentoFatura>::registrar({});
        Registro<TTelaFormasPagamentoNfVarPed>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        FormaPagamentoTeste::TearDown();
    }
};

// A credit of 100.00 of another branch, 30.00 of it used: 70,00 is
// offered; in the credit dialog the clerk marks it and it pays the 50.00
// still open, which goes back as the credit used.
TEST_F(TelaCreditoFormaPagamento, CreditoDeOutraFilialEscolhidoNaTela)
{
    banco.executar("UPDATE PARATLM SET USARCREDITOTODASFILIAIS = 'S'");
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')");
    // Both rows belong to document 00000005 of branch 02: the credit of 100 with 30 already used,
    // and the movement that used those 30. What is left is 100 - 30 = 70.
    for (const char* linha : {"'C', '0', '00000000', 100, 30", "'M', '55', '00000099', 30, 0"})
        banco.executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, "
                                      "VALORAPROVEITADO, CODEMPRESAORIGEM) VALUES ('02', '01', '00000005', "
                                      "'00000001', %1, '02')")
                           .arg(QLatin1String(linha)));
    QString credito, restante;
    // One executor serves both dialogs. The credit dialog runs nested inside the payment form's
    // show or event processing, so the credit is already applied when the outer call reads its
    // boxes.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        d.show();
        // Makes the dialog the active window, so focus works as it would on a desktop before any
        // key is sent.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        if (auto* c = qobject_cast<TfrmPagamentoCredito*>(&d)) {
            auto* grade = c->findChild<QTableView*>(u"dbgCreditos"_s);
            // Space marks the credit on the current row and F4 then takes the marked credit, so
            // the order of the two keys matters.
            QTest::keyClick(grade, Qt::Key_Space);
            QTest::keyClick(grade, Qt::Key_F4);
        } else {
            // The texts are copied before OK, while the form still shows the open payment.
            credito = d.findChild<QLineEdit*>(u"edtAprCredito"_s)->text();
            restante = d.findChild<QLineEdit*>(u"ValorRestante"_s)->text();
            QTest::mouseClick(d.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
        }
        return d.result();
    });
    // Answers yes to the question whether the credit should be used; without that the credit
    // dialog would have no reason to open.
    dialogos.responder(true);
    IDialogosFatura::TAberturaFormasPagamento abertura;
    // Less than the 70 available, so the credit is used only in part: 50 are taken, 20 stay with
    // the customer and nothing remains to pay.
    abertura.ValorAPagar = 50;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O cliente tem um crédito de 70,00.\rDeseja utilizá-lo agora?"_s));
    EXPECT_EQ(credito, u"50,00"_s);
    EXPECT_EQ(restante, u"0,00"_s);
    EXPECT_EQ(forma.ValorCredito, 50);
    EXPECT_TRUE(forma.UsarCredito);
    // The flag and the value could be right without the chosen credit behind them, so the amount
    // used is also summed from the credits themselves.
    EXPECT_EQ(TColCreditos::TotalUtilizado(&forma.Creditos()), 50);
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_carga_forma_pagamento_tela_test
