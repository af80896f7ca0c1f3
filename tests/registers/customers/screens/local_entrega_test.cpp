// The delivery places window as the program opens it: the customer
// register's button shows one child window that fits the 1366×768 desktop,
// holds every control its engine names and saves what is typed through its
// widgets; the invoice entry's delivery-place dialog opens a new modal
// window each time, here for a user who may only look.
#include "core/funcoes/registro.h"
#include "invoicing/entrydialogs/invoicedata/local_entrega_controller.h"
#include "registers/customers/controles_local_entrega.h"
#include "registers/customers/locais_entrega_teste.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"
#include "registers/customers/screens/local_entrega.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_local_entrega_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Works the list of delivery places as a child window and as a modal dialog, comparing what the
// grid shows with what the database keeps. The base SetUp calls the two preparar hooks, so the
// places are seeded before the window connects and the login takes the name held in usuario. The
// helpers find controls by name and send real key and mouse events, then let pending events run,
// so a test can check the outcome straight after calling them.
class JanelaLocaisEntrega : public JanelaCadClieTeste {
protected:
    void prepararBanco() override { semearLocaisEntrega(banco); }
    // Runs after the base has put ADMIN in the login and before it sets the branch and access
    // level, so this name is the one in force from then on.
    void prepararLogin() override { ValoresLogin().UsuarioLogado = usuario; }
    void TearDown() override
    {
        // Reached with a window still open when a test stops halfway. It is deleted before the
        // base destroys the main window and the session; deleting the enclosing subwindow takes
        // the form with it, and a form without a parent is deleted directly.
        if (TFrmLocalEntrega::Instancia()) {
            QWidget* janelaFilha = TFrmLocalEntrega::Instancia()->parentWidget();
            delete (janelaFilha ? janelaFilha : static_cast<QWidget*>(TFrmLocalEntrega::Instancia().data()));
        }
        JanelaCadClieTeste::TearDown();
    }

    template <class W = QWidget>
    static W* controle(TFrmLocalEntrega& Tela, const QString& Nome)
    {
        // Null if the control is not a W, and the helpers below do not check for it.
        return qobject_cast<W*>(Tela.ControlesNomeados().Controle(Nome));
    }
    static QStringList descricoes(TFrmLocalEntrega& Tela)
    {
        QStringList r;
        auto* grade = controle<QTableWidget>(Tela, u"grdLocaisEntrega"_s);
        // A row whose first cell has no item yields an empty string, so it still counts as a row
        // and shows up in the comparison.
        for (int i = 0; i < grade->rowCount(); ++i)
            r << (grade->item(i, 0) ? grade->item(i, 0)->text() : QString());
        return r;
    }
    // Linha counts from zero, so 1 is the second place. Ctrl+Delete may raise a question, whose
    // answer has to be given to dialogos before this is called.
    static void excluirLinha(TFrmLocalEntrega& Tela, int Linha)
    {
        auto* grade = controle<QTableWidget>(Tela, u"grdLocaisEntrega"_s);
        grade->setFocus();
        grade->selectRow(Linha);
        QTest::keyClick(grade, Qt::Key_Delete, Qt::ControlModifier);
        QApplication::processEvents();
    }
    static void clicar(TFrmLocalEntrega& Tela, const QString& Botao)
    {
        // A disabled button ignores the mouse, so the tests that click also depend on the button
        // being enabled at that moment.
        QTest::mouseClick(controle<QAbstractButton>(Tela, Botao), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Read during SetUp; a test body that changes it no longer affects the login.
    QString usuario = u"ADMIN"_s;
};

// Follows one list through deletion, inclusion and saving.
TEST_F(JanelaLocaisEntrega, OCadastroDeClientesAbreUmaJanelaFilhaQueGravaOQueSeDigita)
{
    TFCadClie* cadastro = abrir();
    ASSERT_NE(cadastro, nullptr);
    cadastro->DefinirTexto(u"CodCliente"_s, u"00000001"_s);
    // The code was set directly instead of loading a customer, so the button is enabled by hand.
    cadastro->Habilitar(u"btnLocaisEntrega"_s, true);
    cadastro->Clicar(u"btnLocaisEntrega"_s);
    QApplication::processEvents();

    TFrmLocalEntrega* tela = TFrmLocalEntrega::Instancia();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Locais de Entrega"_s);
    // The parent is an MDI subwindow only when the form is opened as a child; the modal test below
    // expects no parent at all.
    auto* filha = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(filha, nullptr);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesLocalEntrega::Nomes), std::string());
    EXPECT_LE(filha->frameGeometry().width(), 1366);
    // 738 is the height SetUp gives the main window, less than the full 768 of the desktop.
    EXPECT_LE(filha->frameGeometry().height(), 738);
    EXPECT_LE(tela->minimumSizeHint().width(), 1366);
    EXPECT_LE(tela->minimumSizeHint().height(), 738);
    EXPECT_EQ(tela->frameCliente->edMostraCliente->text().trimmed(), u"ANA"_s);
    EXPECT_THAT(descricoes(*tela), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"DEPOSITO"_s));
    EXPECT_FALSE(tela->Habilitado(u"btnGravar"_s));
    EXPECT_EQ(QApplication::focusWidget(), controle(*tela, u"edtLocalEntrega"_s));

    // A second click brings the same window forward.
    cadastro->Clicar(u"btnLocaisEntrega"_s);
    QApplication::processEvents();
    EXPECT_EQ(TFrmLocalEntrega::Instancia().data(), tela);

    // The answer is set beforehand because the question is raised while the key is being handled.
    dialogos.responder(true);
    excluirLinha(*tela, 1);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja excluir este local de entrega?"_s));
    EXPECT_THAT(descricoes(*tela), ElementsAre(u"PADRÃO"_s, u"DEPOSITO"_s));
    // Saving was disabled when the window opened; removing a line is enough to enable it.
    EXPECT_TRUE(tela->Habilitado(u"btnGravar"_s));

    const QPair<QString, QString> campos[] = {
        {u"edtLocalEntrega"_s, u"LOJA"_s}, {u"edtCEP"_s, u"13000002"_s}, {u"edtEndereco"_s, u"RUA D"_s},
        {u"edtNumero"_s, u"1"_s},          {u"edtBairro"_s, u"BOSQUE"_s}, {u"edtEstado"_s, u"SP"_s},
        {u"edtCodCidade"_s, u"3"_s},
    };
    for (const auto& [campo, valor] : campos)
        tela->DefinirTexto(campo, valor);
    clicar(*tela, u"btnIncluirEntrega"_s);
    EXPECT_THAT(descricoes(*tela), ElementsAre(u"PADRÃO"_s, u"DEPOSITO"_s, u"LOJA"_s));
    // Including a place empties the entry fields for the next one.
    EXPECT_EQ(tela->Texto(u"edtLocalEntrega"_s), QString());

    // Drops the deletion question already recorded, so that only the message from saving is
    // compared.
    dialogos.limpar();
    clicar(*tela, u"btnGravar"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Locais de entrega gravados com sucesso."_s));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOCAL_ENTREGA WHERE DESCRICAO = 'OBRA'").toInt(), 0);
    // The city typed as 3 is stored with five digits, 00003, while the postal code keeps its eight
    // digits without a hyphen.
    EXPECT_EQ(banco.valor("SELECT CODCIDADE || ' ' || CEP FROM LOCAL_ENTREGA WHERE DESCRICAO = 'LOJA'").toString(),
              u"00003 13000002"_s);
    EXPECT_FALSE(tela->Habilitado(u"btnGravar"_s));

    clicar(*tela, u"btnSair"_s);
    QApplication::processEvents();
    EXPECT_TRUE(TFrmLocalEntrega::Instancia().isNull());
}

// Opened with an empty customer code, the window has no places and its entry fields are disabled
// until a customer is given.
TEST_F(JanelaLocaisEntrega, SemClienteOCodigoDigitadoComEnterCarregaALista)
{
    TFrmLocalEntrega* tela = TFrmLocalEntrega::AbrirFilho(QString());
    ASSERT_NE(tela, nullptr);
    // Without an active window QApplication::focusWidget() would be null, and the focus check and
    // the Esc below depend on it.
    QApplication::setActiveWindow(janela.get());
    QApplication::processEvents();
    EXPECT_THAT(descricoes(*tela), IsEmpty());
    EXPECT_FALSE(tela->Habilitado(u"edtLocalEntrega"_s));
    QLineEdit* codigo = tela->frameCliente->edCodCliente;
    EXPECT_EQ(QApplication::focusWidget(), codigo);

    QTest::keyClicks(codigo, u"1"_s);
    // Enter turns 1 into 00000001, and only then are the places listed and the fields enabled.
    QTest::keyClick(codigo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(codigo->text(), u"00000001"_s);
    EXPECT_THAT(descricoes(*tela), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"DEPOSITO"_s));
    EXPECT_TRUE(tela->Habilitado(u"edtLocalEntrega"_s));

    // Esc with a customer asks, and Yes empties the screen.
    dialogos.responder(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja cancelar essa operação?"_s));
    EXPECT_THAT(descricoes(*tela), IsEmpty());
    EXPECT_EQ(codigo->text(), QString());
    // Esc has cleared the customer but the window stays open for another code.
    EXPECT_FALSE(TFrmLocalEntrega::Instancia().isNull());
}

class JanelaLocaisEntregaConsulta : public JanelaLocaisEntrega {
protected:
    // Set in the constructor because SetUp, which reads it for the login, runs afterwards.
    JanelaLocaisEntregaConsulta() { usuario = u"CONSULTA"_s; }
};

TEST_F(JanelaLocaisEntregaConsulta, ODialogoDaEntradaAbreUmaJanelaModalQueSoMostra)
{
    // A QPointer turns null when the dialog is destroyed, which lets the test check this after the
    // call.
    QPointer<TFrmLocalEntrega> vista;
    QStringList desligados;
    // Replaces the executor from SetUp. It holds the test's local variables by reference, so it is
    // valid only for dialogs opened within this test.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        vista = qobject_cast<TFrmLocalEntrega*>(&d);
        // Any other dialog is dismissed with 0 and leaves vista null.
        if (!vista)
            return 0;
        EXPECT_EQ(vista->parentWidget(), nullptr);
        EXPECT_THAT(descricoes(*vista), ElementsAre(u"PADRÃO"_s, u"OBRA"_s, u"DEPOSITO"_s));
        for (const char* c : {"edtLocalEntrega", "edtCEP", "edtCodCidade", "btnIncluirEntrega", "btnGravar"})
            if (!vista->Habilitado(QString::fromLatin1(c)))
                desligados << QString::fromLatin1(c);
        // For this user the deletion is refused with a message instead of a question, so no answer
        // is prepared and the three lines remain.
        excluirLinha(*vista, 1);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(u"Usuário não tem permissão para excluir locais de entrega."_s));
        EXPECT_EQ(descricoes(*vista).size(), 3);
        // Closed by hand, as no event loop is waiting on the dialog.
        vista->close();
        return 0;
    });
    ILocalEntregaController::get().CadastroLocaisEntrega(u"00000001"_s);
    QApplication::processEvents();
    EXPECT_THAT(desligados,
                ElementsAre(u"edtLocalEntrega"_s, u"edtCEP"_s, u"edtCodCidade"_s, u"btnIncluirEntrega"_s,
                            u"btnGravar"_s));
    EXPECT_TRUE(vista.isNull());
    EXPECT_TRUE(TFrmLocalEntrega::Instancia().isNull());
    // The grid showed three lines while the table holds two rows, so the list is not a plain copy
    // of the table; the refused deletion removed neither row.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOCAL_ENTREGA").toInt(), 2);
}

}  // namespace teste_registers_customers_screens_local_entrega_test
