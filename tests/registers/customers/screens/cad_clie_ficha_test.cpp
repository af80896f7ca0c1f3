// The customer register's "&Ficha Cadastral " as a user reaches it: for a
// consulted customer without a sheet the question names the customer, and
// the one sheet window opens with the CPF/CNPJ box closed; a second click
// brings the same window; a customer without CPF/CNPJ is refused.
#include "core/sessao/valores_login.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/customers/screens/ficha_cadastral.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_cad_clie_ficha {

using ::testing::Contains;
using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

// Presses the customer register's sheet button with one customer that has a CPF/CNPJ and one that
// has none. prepararBanco seeds both, consultar brings one onto the screen through the
// consultation, and clicar presses the button. The outcome is read from the scripted dialogs and
// from TFFichaCadastral::Instancia(). That instance is shared by the whole process, so TearDown
// has to clear it before the next test looks at it.
class FichaPeloCadastro : public JanelaCadClieTeste {
protected:
    void prepararBanco() override
    {
        banco.executar(u"UPDATE PARATLM SET EXIBEFICHACADASTRALCLIENTE = 'S'"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, PESSOA_FJ) "
                       "VALUES ('00000001', 'ANA', '11144477735', 'F')"_s);
        // No CGCCPF is given here; the refusal in the second test depends on that.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ) VALUES ('00000002', 'BIA', 'F')"_s);
    }
    void TearDown() override
    {
        // The sheet is deleted directly, not left to a deferred delete, so it is gone before the
        // base class takes its own objects down.
        if (TFFichaCadastral::Instancia())
            delete TFFichaCadastral::Instancia().data();
        QApplication::processEvents();
        JanelaCadClieTeste::TearDown();
    }
    static void clicar(TFCadClie* Tela, const QString& Botao)
    {
        auto* b = Tela->findChild<QAbstractButton*>(Botao);
        ASSERT_NE(b, nullptr) << Botao.toStdString();
        // click() on a disabled button does nothing and reports nothing, so this check keeps a
        // dead click from passing as a press. A failed ASSERT leaves this helper, not the test
        // that called it.
        ASSERT_TRUE(b->isEnabled()) << Botao.toStdString();
        b->click();
        QApplication::processEvents();
    }
    static void consultar(TFCadClie* Tela, const QString& Codigo)
    {
        clicar(Tela, u"BtCons"_s);
        // The focus has to be on the code field first, because the Return below goes to whichever
        // widget holds it.
        Tela->Focar(u"CodCliente"_s);
        QApplication::processEvents();
        Tela->DefinirTexto(u"CodCliente"_s, Codigo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(FichaPeloCadastro, ClienteSemFichaPerguntaEAbreAUnicaJanelaDaFicha)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    consultar(tela, u"00000001"_s);
    ASSERT_EQ(tela->Texto(u"Nome"_s), u"ANA"_s);
    ASSERT_TRUE(tela->Visivel(u"btFichaCadastral"_s));

    dialogos.limpar();
    // The answer is "Não", and the sheet window is still expected to open below.
    dialogos.responder(false);
    clicar(tela, u"btFichaCadastral"_s);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(u"Não existe ficha cadastral para o cliente \"ANA\".\r"
                            "Deseja que o sistema crie uma nova ficha com os dados do cliente?"_s));
    QPointer<TFFichaCadastral> ficha = TFFichaCadastral::Instancia();
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_TRUE(ficha->Estado().ChamadoCadastroCliente);
    EXPECT_FALSE(ficha->Habilitado(u"CGCCPFCLI"_s));

    // Again from the register: the same window, no warning.
    dialogos.limpar();
    dialogos.responder(false);
    clicar(tela, u"btFichaCadastral"_s);
    EXPECT_EQ(TFFichaCadastral::Instancia().data(), ficha.data());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ::testing::IsEmpty());

    // Opened on its own, the register is told the sheet is busy.
    ficha->Estado().ChamadoCadastroCliente = false;
    // The flag was true after the first click and the window is the same one, so this flag is the
    // difference that turns a silent click into the alert.
    dialogos.limpar();
    clicar(tela, u"btFichaCadastral"_s);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(u"A rotina de ficha cadastral está ativa. Conclua as operações pendentes."_s));
}

TEST_F(FichaPeloCadastro, ClienteSemCpfCnpjNaoAbreAFicha)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    consultar(tela, u"00000002"_s);
    ASSERT_EQ(tela->Texto(u"Nome"_s), u"BIA"_s);
    dialogos.limpar();
    clicar(tela, u"btFichaCadastral"_s);
    // Fatal, because the lines below index the first message.
    ASSERT_FALSE(dialogos.mensagens().isEmpty());
    EXPECT_EQ(dialogos.mensagens()[0].texto, u"O CPF/CNPJ do cliente não pode ser vazio."_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
    EXPECT_EQ(TFFichaCadastral::Instancia(), nullptr);
}

}  // namespace teste_registers_customers_screens_cad_clie_ficha
