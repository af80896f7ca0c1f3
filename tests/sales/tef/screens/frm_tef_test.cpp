// "Transação TEF" driven headless through its real widgets on a fresh
// database: two cards typed and paid with F4, the answer edits, and Esc.
#include "sales/tef/screens/frm_tef.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "sales/tef/tef.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace teste_sales_tef_screens_frm_tef_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// A manager that approves every sale at once.
class TefAprova : public TTef {
public:
    bool FGerenciadorAtivo(int) override { return true; }
    // The values set here are what the screen test later reads back: the network shows as REDE and
    // the date 2026-12-31 as 31/12/2026. FRetornaDocumento hands out the NumeroDocumento stored
    // here, so it has one only after a sale.
    bool FRealizaTransacao(int, QString Id, QString, double V) override
    {
        Identificacao = Id;
        Valor = V;
        NomeRede = u"REDE"_s;
        NumeroDocumento = u"123"_s;
        HoraTransacao = u"10:20:30"_s;
        DataTransacao = QDate(2026, 12, 31);
        MensagemOperador = u"TRANSACAO APROVADA"_s;
        return true;
    }
    bool FConfirmaTransacao(int) override { return true; }
    bool FRetornaDocumento(QString& D) override
    {
        D = NumeroDocumento;
        return true;
    }
};

// Runs the real screen without a modal loop. The registered executor receives the dialog that
// FExecuta opens, gives it the approving driver, shows it, and lets the test's operador act on it
// before returning its result. A test must set operador before FExecuta, because calling an empty
// std::function throws.
class FrmTef : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    TColCartoes cartoes;
    std::function<void(TFrmTEF&)> operador;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.pasta().escrever(u"MovantaECF.Ini"_s, u"[TEF]\nTIPOTEF=1\nUSAGERENCDIAL=S\n"_s);
        // The only card registered here, so the combo box is expected to hold one entry, and
        // typing 7 is expected to find code 0007.
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, BANDEIRA) VALUES ('0007', 1, 'VISA', 1)");
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            auto& tela = static_cast<TFrmTEF&>(d);
            // Set before operador runs, so that the sales it makes with F4 go to TefAprova.
            tela.Motor().CriaDriver = [](int) { return std::unique_ptr<TTef>(std::make_unique<TefAprova>()); };
            mostrarAtiva(d);
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            operador(tela);
            return d.result();
        });
    }
    // The executor captures this fixture, so it is cleared before the fixture is destroyed.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    static void cartao(TFrmTEF& t, const QString& Codigo, double Valor)
    {
        t.EdtCodAdministradora->setFocus();
        QTest::keyClicks(t.EdtCodAdministradora, Codigo);
        QTest::keyClick(t.EdtCodAdministradora, Qt::Key_Return);
        t.EdtValor->SetValue(Valor);
        // The key goes to the field that has the focus, as from a real keyboard, or to the dialog
        // itself when no field has it.
        QTest::keyClick(t.focusWidget() ? t.focusWidget() : &t, Qt::Key_F4);
    }
};

}  // namespace

// Of the 100 to pay, the first card takes 60, so the screen stays open and offers the remaining
// 40. The second card pays that 40 and the dialog ends as accepted.
TEST_F(FrmTef, DoisCartoesComF4FechamATela)
{
    operador = [this](TFrmTEF& t) {
        EXPECT_EQ(t.windowTitle(), u"Transação TEF"_s);
        EXPECT_DOUBLE_EQ(t.EdtValor->Value(), 100);
        EXPECT_EQ(t.CbAdministradora->count(), 1);
        cartao(t, u"7"_s, 60);
        EXPECT_TRUE(t.isVisible());
        EXPECT_DOUBLE_EQ(t.EdtValor->Value(), 40);
        EXPECT_TRUE(t.btOk->isEnabled());
        EXPECT_TRUE(t.EdtCodAdministradora->text().isEmpty());
        ASSERT_EQ(cartoes.Count(), 1);
        EXPECT_EQ(cartoes.Items(0)->Nome, u"VISA"_s);
        cartao(t, u"7"_s, 40);
        EXPECT_EQ(t.result(), QDialog::Accepted);
        // The fields can still be read after the dialog closes, because the executor has not yet
        // returned to FExecuta.
        EXPECT_EQ(t.EdtRede->text(), u"REDE"_s);
        EXPECT_EQ(t.EdtData->text(), u"31/12/2026"_s);
    };
    TFrmTEF::FExecuta(cartoes, cn.get(), QString(), 100);
    ASSERT_EQ(cartoes.Count(), 2);
    EXPECT_EQ(cartoes.Items(1)->Cupom, u"1"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

TEST_F(FrmTef, EscFechaSemCartao)
{
    operador = [](TFrmTEF& t) { QTest::keyClick(&t, Qt::Key_Escape); EXPECT_FALSE(t.isVisible()); };
    TFrmTEF::FExecuta(cartoes, cn.get(), QString(), 100);
    EXPECT_EQ(cartoes.Count(), 0);
}

}  // namespace teste_sales_tef_screens_frm_tef_test
