/*
 * Runs the enrolment screen from start to finish without a user. A replacement for the modal
 * executor receives the dialog, runs the test's aoMostrar script of clicks, keys and simulated
 * touches, and returns the dialog's result. The tests then compare the templates given to the
 * screen with those it returns, and the message boxes it showed. The screen works with the shared
 * reader, which SetUp creates before the dialog opens.
 */
#include "access/biometria/screens/cad_digitais.h"

#include "core/screens/dialogo_modal.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/leitor_simulado_teste.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Found by argument lookup, which TDigitais (global) leads to the global namespace.
static bool operator==(const TDigitais& a, const TDigitais& b)
{
    return a.Digital1 == b.Digital1 && a.Digital2 == b.Digital2 && a.Digital3 == b.Digital3;
}

// Called by gtest to show the templates when a comparison fails. It is reached only through
// templates, so the attribute keeps the compiler from warning about an unused static function.
[[maybe_unused]] static void PrintTo(const TDigitais& d, std::ostream* os)
{
    *os << '{' << d.Digital1.toStdString() << ',' << d.Digital2.toStdString() << ',' << d.Digital3.toStdString()
        << '}';
}

namespace teste_access_biometria_screens_cad_digitais_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Builds a complete set from one text, the form that three equal captures produce.
TDigitais tres(const QString& t)
{
    return {t, t, t};
}

class CadDigitais : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The stored texts are what a simulated touch must send to count as that person's finger.
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3) "
                                      "VALUES ('ANA', 'ha', 'DEDO-ANA', 'DEDO-ANA', 'DEDO-ANA')"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3) "
                                      "VALUES ('BETO', 'hb', 'DEDO-BETO', 'DEDO-BETO', 'DEDO-BETO')"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, DIGITAL1, DIGITAL2, DIGITAL3) "
                                      "VALUES ('00000001', 'CLIENTE UM', 'DEDO-C1', 'DEDO-C1', 'DEDO-C1')"));
        simulado.criar();
        // No event loop is entered: the script runs and the executor returns at once. The result
        // is read after the script, so a click on OK inside it still counts. Scripts use tela only
        // while the dialog is in this callback.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            tela = qobject_cast<TCadDigitais*>(&d);
            EXPECT_NE(tela, nullptr);
            if (tela && aoMostrar)
                aoMostrar();
            return d.result();
        });
    }
    // The registered function holds this fixture's address, so it must go before the fixture does.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    TDigitais cadastrar(const QString& chave, bool modoCliente, const TDigitais& atuais)
    {
        return TCadDigitais::PCadastraDigitais(cn.get(), atuais, chave, modoCliente);
    }
    QString mensagem() const { return tela->LbMensagem->text(); }
    void clicar(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A key as the user presses it: to the control that has the focus.
    void tecla(Qt::Key k) { QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela, k); }

    // Built from the folder of banco, a base class member that already exists at this point.
    LeitorSimuladoTeste simulado{banco.pasta()};
    DialogosRoteirizados dialogos;
    TCadDigitais* tela = nullptr;
    std::function<void()> aoMostrar;
};

TEST_F(CadDigitais, EnrolmentOfAUserReturnsTheNewTemplatesAndHisOwnFingerIsNoDuplicate)
{
    aoMostrar = [this] {
        EXPECT_EQ(mensagem(), QStringLiteral("Dispositivo pronto."));
        // The caption depends on the templates passed in: a filled set gives "&Alteração", while
        // the empty set of a later test gives "&Inclusão".
        EXPECT_EQ(tela->BtnCadastrar->text(), QStringLiteral("&Alteração"));
        EXPECT_EQ(tela->LbNumLeitores->text(), QStringLiteral("1"));
        EXPECT_EQ(tela->LbLeitorAtual->text(), QStringLiteral("0"));
        EXPECT_EQ(tela->MeNumSerie->toPlainText(), QStringLiteral("SIMULADO"));

        // F3 starts the enrolment just as BtnCadastrar does in the other tests. Testing stays
        // disabled until the three captures are complete.
        tecla(Qt::Key_F3);
        EXPECT_EQ(mensagem(), QStringLiteral("Posicione o dedo 3 vezes."));
        EXPECT_FALSE(tela->BtnTestar->isEnabled());
        simulado.dedo(QStringLiteral("DEDO-ANA"));
        EXPECT_EQ(mensagem(), QStringLiteral("Posicione o dedo mais 2 vezes."));
        simulado.dedo(QStringLiteral("DEDO-ANA"));
        simulado.dedo(QStringLiteral("DEDO-ANA"));
        EXPECT_EQ(mensagem(), QStringLiteral("Captura realizada com sucesso."));
        EXPECT_TRUE(tela->BtnTestar->isEnabled());
        EXPECT_EQ(tela->focusWidget(), tela->BtnOK);

        // The test of the new templates.
        clicar(tela->BtnTestar);
        // This fourth touch is compared with the captures just made, not with "VELHO", the set the
        // screen was opened with.
        simulado.dedo(QStringLiteral("DEDO-ANA"));
        EXPECT_EQ(mensagem(), QStringLiteral("Digitais comparadas com sucesso."));
        clicar(tela->BtnOK);
    };
    // "DEDO-ANA" is already stored in CADUSUA, yet no box appears, because the key "ANA" keeps her
    // own row out of the search for duplicates.
    EXPECT_EQ(cadastrar(QStringLiteral("ANA"), false, tres(QStringLiteral("VELHO"))),
              tres(QStringLiteral("DEDO-ANA")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Closing gave the reader back to the next screen.
    EXPECT_FALSE(simulado.leitor()->OnMensagem);
    EXPECT_FALSE(simulado.leitor()->OnCaptura);
}

TEST_F(CadDigitais, FingerOfSomeoneElseIsRefusedAndTheCurrentTemplatesAreKept)
{
    struct Caso {
        const char* nome;
        QString chave;
        bool modoCliente;
        QString dedo;
    };
    for (const Caso& caso : {Caso{"another user's finger", QStringLiteral("ANA"), false, QStringLiteral("DEDO-BETO")},
                             // In customer mode the customer himself is among the candidates.
                             Caso{"the customer's own stored finger", QStringLiteral("00000001"), true,
                                  QStringLiteral("DEDO-C1")}}) {
        SCOPED_TRACE(caso.nome);
        dialogos.limpar();
        // The script refers to caso, which is valid because cadastrar runs it within the same loop
        // pass.
        aoMostrar = [&] {
            clicar(tela->BtnCadastrar);
            // Two touches are enough for the refusal and give exactly one box. The captures are
            // dropped, so the next enrolment starts from nothing.
            simulado.dedo(caso.dedo);
            simulado.dedo(caso.dedo);
            EXPECT_EQ(mensagem(), QStringLiteral("Informe outra digital no leitor biométrico."));
            EXPECT_FALSE(AlgumaDigital(simulado.leitor()->Digitais));
            clicar(tela->BtnOK);
        };
        // OK alone does not mean success: after a refusal the caller gets back "ANTES", although
        // the reader's own templates are empty by then.
        EXPECT_EQ(cadastrar(caso.chave, caso.modoCliente, tres(QStringLiteral("ANTES"))), tres(QStringLiteral("ANTES")));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Digital já cadastrada na base de dados.")));
    }
}

TEST_F(CadDigitais, ClosingWithoutSuccessKeepsTheCurrentTemplates)
{
    aoMostrar = [this] {
        EXPECT_EQ(tela->BtnCadastrar->text(), QStringLiteral("&Inclusão"));
        // With nothing stored or captured the test button only shows a message, and the enrolment
        // below can still be started.
        clicar(tela->BtnTestar);
        EXPECT_EQ(mensagem(), QStringLiteral("Não existem digitais cadastradas."));
        // An enrolment whose second finger differs is not finished.
        clicar(tela->BtnCadastrar);
        simulado.dedo(QStringLiteral("X"));
        simulado.dedo(QStringLiteral("Y"));
        EXPECT_EQ(mensagem(), QStringLiteral("Digital não confere com digital anterior."));
        // A mismatch gives the enrolment button back, so the user can start over without leaving
        // the screen.
        EXPECT_TRUE(tela->BtnCadastrar->isEnabled());
        tecla(Qt::Key_F5);
    };
    // One accepted "X" is not a set. The caller receives the empty templates it passed in, not a
    // partly filled one.
    EXPECT_EQ(cadastrar(QStringLiteral("NOVO"), false, TDigitais{}), TDigitais{});
}

TEST_F(CadDigitais, Reactivation)
{
    aoMostrar = [this] {
        tecla(Qt::Key_F2);
        EXPECT_EQ(mensagem(), QStringLiteral("Reativação feita com sucesso."));
        EXPECT_TRUE(simulado.leitor()->Disponivel());
        // Takes the shared reader away while the screen is open. The screen has to ask for the
        // current reader at the click, since one remembered from opening would be gone.
        leitorBiometrico::Define(nullptr);
        clicar(tela->BtReativarLeitor);
        EXPECT_EQ(mensagem(), QStringLiteral("Reativação não realizada."));
        EXPECT_TRUE(tela->BtReativarLeitor->isEnabled());
        EXPECT_TRUE(tela->BtnCadastrar->isEnabled());
        clicar(tela->BtnOK);
    };
    cadastrar(QStringLiteral("ANA"), false, TDigitais{});
    // Only the failed attempt opens a box; the earlier success is told in the label alone.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não foi encontrado leitor biométrico para ativar.\r"
                                                              "Verifique se o leitor esta instalado corretamente e "
                                                              "reinicie o sistema.")));
}

TEST_F(CadDigitais, RegistersReachTheEnrolmentThroughTheInterface)
{
    TCadastroDigitaisTela cadastro;
    EXPECT_TRUE(cadastro.LeitorDisponivel());
    // The reader is closed on purpose before the screen opens. The "Dispositivo pronto." below
    // shows that opening the screen activates it again.
    simulado.leitor()->Desativar();
    aoMostrar = [this] {
        EXPECT_EQ(mensagem(), QStringLiteral("Dispositivo pronto."));
        clicar(tela->BtnOK);
    };
    // The null connection is enough here because OK is pressed before a finger is captured.
    EXPECT_EQ(cadastro.Cadastra(nullptr, QStringLiteral("00000001"), true, tres(QStringLiteral("C"))),
              tres(QStringLiteral("C")));
    // Availability follows the shared reader, so it turns false as soon as that reader is removed.
    leitorBiometrico::Define(nullptr);
    EXPECT_FALSE(cadastro.LeitorDisponivel());
}

}  // namespace

}  // namespace teste_access_biometria_screens_cad_digitais_test
