// "Dados do Cliente Avulso" of the issuing form driven headless through its
// widgets, opened the way the issuing form opens it: through its dialog port.
#include "invoicing/dialogs/imports/importacao_pedido_teste.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/customer/screens/f_dados_cliente_av.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/impostos/motor/venda_nf.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_customer_screens_f_dados_cliente_av_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Seeds the rows the customer form looks up and lets each test act inside the modal dialog. The
// lambda given to aoAbrir() takes the place of the modal loop: abre() goes through the registered
// port, the form is built, and the lambda receives it, works its widgets and returns its result
// code. venda is shared by both sides, so a test fills its complement before abre() and reads it
// again afterwards. aoAbrir() must therefore come before abre().
class TelaDadosClienteAv : public ImportacaoPedido {
protected:
    TVendaNF venda;

    void SetUp() override
    {
        ImportacaoPedido::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // MATCHING turns the insert into an update when an SP row already exists. The state goes
        // in before the city that names it.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
        // The code is stored padded to five digits, which is the form that typing 42 has to reach.
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00042', 'CAMPINAS', "
                                      "'SP')"));
        // Operation 800 is the one abre() hands to the dialog.
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2) VALUES ('800', "
                                      "'AVULSO', '1', '5102', '5102')"));
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        // The registered lambda captures locals of the test by reference, so it must not outlive
        // the test.
        Registro<dialogoModal::Executor>::registrar({});
        // Registry entries outlive the fixture, so both ports go back to null. The base teardown
        // runs last, the reverse of SetUp().
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IDialogosFatura>::registrar(nullptr);
        ImportacaoPedido::TearDown();
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    void abre(bool SomenteConsulta = false)
    {
        Registro<IDialogosFatura>::exigido().TFDadosClienteAv(QStringLiteral("800"), QStringLiteral("00000001"),
                                                              SomenteConsulta, venda);
    }
    // Selecting everything first makes the typed text replace the old content. Return ends the
    // entry, and the tests rely on the padding, lookups and messages it brings about.
    static void digita(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
};

TEST_F(TelaDadosClienteAv, DigitadoEConfirmadoNoComplemento)
{
    // The dialog is not asked to edit this number; it is set to show that confirming keeps what
    // was already in the complement.
    venda.GetComplnf()->SetNumnf(QStringLiteral("0000123"));
    aoAbrir([&](QDialog& d) {
        // The executor only knows QDialog; the cast holds because abre() opens this one form.
        auto& f = static_cast<TFDadosClienteAv&>(d);
        // hasFocus() is true only in the active window, so the focus checks below need this.
        mostrarAtiva(d);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dados do Cliente Avulso"));
        digita(f.Nome, QStringLiteral("jose da silva"));
        EXPECT_EQ(f.Nome->text(), QStringLiteral("JOSE DA SILVA"));
        digita(f.Endereco, QStringLiteral("rua a"));
        digita(f.NumeroNfe, QStringLiteral("10"));
        digita(f.Telefone, QStringLiteral("(19) 3232-1000"));
        f.Estado->setFocus();  // leaving the phone formats it again
        // The exact mask is left open: the text only has to differ from the bare digits that are
        // stored in the end.
        EXPECT_NE(f.Telefone->text(), QStringLiteral("1932321000"));
        EXPECT_FALSE(f.Telefone->text().isEmpty());
        digita(f.Estado, QStringLiteral("sp"));
        digita(f.CodCidade, QStringLiteral("42"));
        // 42 becomes 00042, the key of the seeded city, and the combo box then finds its name.
        EXPECT_EQ(f.CodCidade->text(), QStringLiteral("00042"));
        EXPECT_EQ(f.MostraCidade->currentText(), QStringLiteral("CAMPINAS"));
        digita(f.CodTipoPes, QStringLiteral("F"));
        EXPECT_EQ(f.MostraTipoPes->currentText(), QStringLiteral("FÍSICA"));
        digita(f.CGCCPF, QStringLiteral("52998224726"));  // wrong check digit: emptied
        EXPECT_TRUE(f.CGCCPF->hasFocus());
        // For the second check digit the first ten digits are weighted 11 down to 2, giving 347;
        // 3470 mod 11 is 5. So the ending 25 is accepted and 26 above is refused.
        digita(f.CGCCPF, QStringLiteral("52998224725"));
        EXPECT_EQ(f.CGCCPF->text(), QStringLiteral("529.982.247-25"));
        digita(f.docEstrangeiro, QStringLiteral("12345"));
        // Five characters is the longest length still refused, since the message asks for more
        // than 5. The focus stays on the field.
        EXPECT_TRUE(f.docEstrangeiro->hasFocus());
        // Emptied so that the form is confirmed without the refused number.
        f.docEstrangeiro->clear();
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    abre();
    // The list must match exactly, so the other entries and the confirmation itself raised no
    // message.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O CPF digitado não é válido."),
                                               QStringLiteral("Número do documento estrangeiro deve possuir mais de 5 "
                                                              "caracteres.")));
    const TComplnf& c = *venda.GetComplnf();
    EXPECT_EQ(c.GetNumnf(), QStringLiteral("0000123"));
    EXPECT_EQ(c.GetNome(), QStringLiteral("JOSE DA SILVA"));
    // The complement takes the phone and the CPF as bare digits, although the fields show them
    // formatted.
    EXPECT_EQ(c.GetFone(), QStringLiteral("1932321000"));
    EXPECT_EQ(c.GetCgccpf(), QStringLiteral("52998224725"));
    EXPECT_EQ(c.GetCodcidade(), QStringLiteral("00042"));
    // This mark is set by confirming; the tests that leave without confirming expect it empty.
    EXPECT_EQ(c.GetClienteavulso(), QStringLiteral("S"));
}

TEST_F(TelaDadosClienteAv, EscLimpaDepoisFechaSemMudarComplemento)
{
    // Gives the first Esc something to clear; with an empty form it would close at once.
    venda.GetComplnf()->SetNome(QStringLiteral("MARIA"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFDadosClienteAv&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.Nome->text(), QStringLiteral("MARIA"));
        QTest::keyClick(&d, Qt::Key_Escape);  // a field is filled: cleared
        EXPECT_TRUE(f.Nome->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape);  // all empty: closed
        return d.result();
    });
    abre();
    // The first Esc emptied the widgets only, and closing without confirming wrote nothing back.
    EXPECT_EQ(venda.GetComplnf()->GetNome(), QStringLiteral("MARIA"));
    EXPECT_TRUE(venda.GetComplnf()->GetClienteavulso().isEmpty());
}

TEST_F(TelaDadosClienteAv, SomenteConsultaSoSai)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFDadosClienteAv&>(d);
        mostrarAtiva(d);
        // Disabling the panel also disables the fields inside it, as Qt passes the state on to
        // child widgets.
        EXPECT_FALSE(f.Painel->isEnabled());
        EXPECT_FALSE(f.BtOk->isEnabled());
        EXPECT_FALSE(f.BtLimpar->isEnabled());
        EXPECT_TRUE(f.BtSair->isEnabled());
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
        return d.result();
    });
    abre(true);
    EXPECT_TRUE(venda.GetComplnf()->GetClienteavulso().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_customer_screens_f_dados_cliente_av_test
