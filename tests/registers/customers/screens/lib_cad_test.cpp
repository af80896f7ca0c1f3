// The registration release as the program opens it: the menu item
// "&Liberação do Cadastro" opens one window that fits the 1366×768 desktop
// and holds every control its engine names; a release typed through its
// widgets writes the customer, its complement and the audit row.
#include "params/parametros_bo.h"
#include "registers/customers/controles_lib_cad.h"
#include "registers/customers/screens/lib_cad.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_lib_cad_test {

using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Releases a blocked customer through the window's own widgets and reads the outcome back from the
// customer, complement and log tables. The fixture seeds its rows before the base SetUp and sets
// the user and movement date on the session after it, in time for the window to show both. The
// window is reached through its menu action, and the main window is then made active so that typed
// keys find a focused widget.
class LibCadPeloMenu : public JanelaRegistrosTeste {
protected:
    // The same name is used by abrir to find the menu action.
    LibCadPeloMenu() : JanelaRegistrosTeste({u"LibCad"_s}) {}

    void SetUp() override
    {
        // USARLOG is set to 'S' because the release test counts the row left in MOVLOG.
        banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'N'");
        // The release test expects the credit limit field to be disabled for this user, who has
        // AUTORIZALIMCLI 'N'.
        banco.executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME, AUTORIZALIMCLI) VALUES ('ADMIN', 'ADMIN', 'N') "
                       "MATCHING (USUARIO)");
        // The customer starts blocked, so a final 'N' can only come from the release. The test
        // reads CLIENTE back without a WHERE, so a second customer here would make those checks
        // ambiguous.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CLIBLOQUEADO, LIMITECREDITO) "
                       "VALUES ('00000007', 'BRUNO', 'S', 250)");
        JanelaRegistrosTeste::SetUp();
        // Keeps a parameters instance created during the base SetUp from being carried into the
        // test.
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        // Day and month differ, so the expected 02/01/2027 would expose a swapped order.
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2027, 1, 2), QTime()));
    }
    void TearDown() override
    {
        JanelaRegistrosTeste::TearDown();
        TParametrosBO::destruirInstancia();
    }
    TFLiBCad* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"LibCad"_s);
        if (!acao)
            return nullptr;
        // trigger() does nothing on a disabled action, so the item is enabled first, whatever the
        // access level says.
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        auto* tela = aberta<TFLiBCad>();
        if (tela)
            QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return tela;
    }
    template <class W = QWidget>
    static W* controle(TFLiBCad& Tela, const QString& Nome)
    {
        // Gives null when the control is of another type than W; the tests use the pointer
        // unchecked, so name and type have to agree.
        return qobject_cast<W*>(Tela.ControlesNomeados().Controle(Nome));
    }
};

TEST_F(LibCadPeloMenu, OItemAbreUmaJanelaQueCabeEmQueEstaoOsControlesDoMotor)
{
    ASSERT_NE(janela->AcaoMenu(u"LibCad"_s), nullptr);
    EXPECT_EQ(janela->AcaoMenu(u"LibCad"_s)->text(), u"&Liberação do Cadastro"_s);
    TFLiBCad* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Liberação do Cadastro do Cliente"_s);
    EXPECT_EQ(TFLiBCad::Instancia().data(), tela);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesLibCad::Nomes), std::string());
    for (const auto& [nome, legenda] : {std::pair{u"BtOK"_s, u"&OK"_s}, std::pair{u"BtCancelar"_s, u"&Cancelar"_s},
                                        std::pair{u"BtSair"_s, u"&Sair"_s},
                                        std::pair{u"lblLimiteCredito"_s, u"Limite de Crédito"_s}})
        EXPECT_EQ(tela->Texto(nome), legenda);
    // A second click brings the same window forward.
    abrir();
    // Still one subwindow after two openings, which shows that the first window was reused.
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
}

TEST_F(LibCadPeloMenu, UmaLiberacaoPelosWidgetsComOLimiteFechado)
{
    TFLiBCad* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Texto(u"Usuario"_s), u"ADMIN"_s);
    EXPECT_EQ(tela->Texto(u"Data"_s), u"02/01/2027"_s);
    auto* limite = controle<QLineEdit>(*tela, u"edtLimiteCredito"_s);
    EXPECT_FALSE(limite->isEnabled());

    auto* cod = controle<QLineEdit>(*tela, u"CodCliente"_s);
    cod->setFocus();
    // Enter pads the 7 to eight digits, 00000007, the seeded key, and loads the customer: name,
    // blocked flag and the limit 250 shown as 250,00.
    QTest::keyClicks(cod, u"7"_s);
    QTest::keyClick(cod, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cod->text(), u"00000007"_s);
    EXPECT_EQ(tela->Texto(u"MostraCliente"_s), u"BRUNO"_s);
    EXPECT_TRUE(controle<QCheckBox>(*tela, u"CliBloqueado"_s)->isChecked());
    EXPECT_EQ(limite->text(), u"250,00"_s);

    // Enter inside a memo breaks the line.
    auto* bancarias = controle<QPlainTextEdit>(*tela, u"RefBancarias"_s);
    EXPECT_EQ(QApplication::focusWidget(), bancarias);
    QTest::keyClicks(bancarias, u"banco um"_s);
    QTest::keyClick(bancarias, Qt::Key_Return);
    QTest::keyClicks(bancarias, u"banco dois"_s);
    // The focus must still be in the memo: elsewhere Enter moves on, as it did from the code field
    // to this one.
    EXPECT_EQ(QApplication::focusWidget(), bancarias);
    auto* bloqueado = controle<QCheckBox>(*tela, u"CliBloqueado"_s);
    // A check box reacts only over its box and label, so a click in the middle of a wide one could
    // miss. Aiming 6 pixels from the left edge, at half height, hits the box.
    QTest::mouseClick(bloqueado, Qt::LeftButton, {}, QPoint(6, bloqueado->height() / 2));
    EXPECT_FALSE(bloqueado->isChecked());
    QTest::mouseClick(controle<QAbstractButton>(*tela, u"BtOK"_s), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(banco.valor("SELECT CLIBLOQUEADO FROM CLIENTE").toString(), u"N"_s);
    // The disabled limit has to come through the save unchanged.
    EXPECT_EQ(banco.valor("SELECT LIMITECREDITO FROM CLIENTE").toDouble(), 250.0);
    // The two typed lines are stored in one column, joined by a plain line feed.
    EXPECT_EQ(banco.valor("SELECT REFBANCARIAS FROM COMPCLIE WHERE CODCLIENTE = '00000007'").toString(),
              u"banco um\nbanco dois"_s);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'LIBERCAD'").toInt(), 1);
    // Emptied for the next customer.
    EXPECT_EQ(cod->text(), QString());
    EXPECT_EQ(bancarias->toPlainText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), cod);

    QTest::mouseClick(controle<QAbstractButton>(*tela, u"BtSair"_s), Qt::LeftButton);
    QApplication::processEvents();
    // Events are run once more so that the closing can finish before the instance is checked.
    QApplication::processEvents();
    EXPECT_TRUE(TFLiBCad::Instancia().isNull());
}

}  // namespace teste_registers_customers_screens_lib_cad_test
