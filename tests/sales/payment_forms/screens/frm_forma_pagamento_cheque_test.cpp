// The cheque tab of the payment-forms screen through its real widgets,
// headless: the issue date brought in, Enter on a refused date keeping the
// focus, the reader's capture, the cheque site button and the stored cheque.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/dialogs/captura_cheque.h"
#include "sales/payment_forms/screens/tela_forma_pagamento_teste.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_forma_pagamento_cheque_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaChequeFormaPagamento : public TelaFormaPagamentoTeste {
protected:
    static void tecla(TFrmFormaPagamento& Tela, Qt::Key Tecla)
    {
        QWidget* alvo = Tela.focusWidget() ? Tela.focusWidget() : &Tela;
        QTest::keyClick(alvo, Tecla);
        QApplication::processEvents();
    }
    static QLineEdit* campo(TFrmFormaPagamento& Tela, const char* Nome)
    {
        return Tela.findChild<QLineEdit*>(QString::fromLatin1(Nome));
    }
};

// F8 then F2: the capture opens up, the issue date brings the document's
// date, an entry date before the sale is refused with the focus kept, a
// good one gives the term; the capture fills the boxes, the site button
// opens the configured address, and the page's OK stores the cheque that
// the screen's OK hands back.
TEST_F(TelaChequeFormaPagamento, ChequePelosControles)
{
    Registro<TCapturaChequeLeitor>::Substituicao captura([] {
        TChequeCapturado c;
        c.Banco = u"237"_s;
        c.Agencia = u"01234"_s;
        c.Conta = u"1234567"_s;
        c.NumCheque = u"000456"_s;
        c.DtEmissao = u"10/12/2026"_s;
        c.DtEntrada = u"09/01/2027"_s;
        c.Valor = 100;
        c.Sacado = u"JOSE"_s;
        c.NomeBanco = u"BRADESCO"_s;
        return std::optional<TChequeCapturado>(c);
    });
    QStringList abertos;
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    PastaProgramaTemporaria programa;
    programa.escrever(u"MovantaECF.Ini"_s, u"[LOCALCONFIG]\nSITECONSULTACHEQUE=https://cheques.example/consulta\n"_s);

    QString emissaoAoEntrar, focoAposRecusa, prazo, pagamento, focoAposCaptura, focoAposValor, cheques;
    bool capturarAntes = true, capturarEditando = false;
    int linhas = -1;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t, Qt::Key_F8);
        capturarAntes = t.findChild<QPushButton*>(u"btCapturar"_s)->isEnabled();
        tecla(t, Qt::Key_F2);
        capturarEditando = t.findChild<QPushButton*>(u"btCapturar"_s)->isEnabled();
        emissaoAoEntrar = campo(t, "Dt_Emissao")->text();
        // An entry date before the sale is refused and keeps the focus.
        tecla(t, Qt::Key_Return);
        QLineEdit* entrada = campo(t, "Dt_Entrada");
        EXPECT_EQ(t.focusWidget(), entrada);
        QTest::keyClicks(entrada, u"01122026"_s);
        tecla(t, Qt::Key_Return);
        focoAposRecusa = t.Focado();
        QTest::keyClicks(entrada, u"09012027"_s);
        tecla(t, Qt::Key_Return);
        prazo = campo(t, "Prazo")->text();
        pagamento = campo(t, "Pagamento")->text();

        QTest::mouseClick(t.findChild<QPushButton*>(u"btCapturar"_s), Qt::LeftButton);
        focoAposCaptura = t.Focado();
        // Enter on the value goes to the page's OK.
        campo(t, "ValorCh")->setFocus();
        tecla(t, Qt::Key_Return);
        focoAposValor = t.Focado();
        QTest::mouseClick(t.findChild<QPushButton*>(u"btChequeLegal"_s), Qt::LeftButton);
        QTest::mouseClick(t.findChild<QPushButton*>(u"btOkCheque"_s), Qt::LeftButton);
        linhas = t.findChild<QTableWidget*>(u"DBGridCheque"_s)->rowCount();
        cheques = campo(t, "edtCheque")->text();
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    abertura.DtMovimento = QDate(2026, 12, 10);
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    servicosDesktop::definirAbridorUrl({});

    EXPECT_FALSE(capturarAntes);
    EXPECT_TRUE(capturarEditando);
    EXPECT_EQ(emissaoAoEntrar, u"10/12/2026"_s);
    EXPECT_EQ(focoAposRecusa, u"Dt_Entrada"_s);
    EXPECT_EQ(prazo, u"030 DIAS."_s);
    EXPECT_EQ(pagamento, u"A PRAZO"_s);
    EXPECT_EQ(focoAposCaptura, u"btOkCheque"_s);
    EXPECT_EQ(focoAposValor, u"btOkCheque"_s);
    EXPECT_THAT(abertos, ElementsAre(u"https://cheques.example/consulta"_s));
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(cheques, u"100,00"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A data de entrada não pode ser menor que a data de venda."_s));
    ASSERT_EQ(forma.Cheques().Count(), 1);
    const TFormaCheque* c = forma.Cheques().GetItem(0);
    EXPECT_EQ(c->GetNumCheque(), u"000456"_s);
    EXPECT_EQ(c->GetNomeBanco(), u"BRADESCO"_s);
    EXPECT_EQ(c->GetDtEntrada(), QDate(2027, 1, 9));
    EXPECT_EQ(c->GetCodCliente(), u"00000001"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_forma_pagamento_cheque_test
