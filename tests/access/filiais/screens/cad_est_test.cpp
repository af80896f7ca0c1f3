/*
 * Drives the states register screen with keys, clicks and typed text against a test database. The
 * checks cover the messages gathered in dialogos, the screen's mode, focus and enabled buttons,
 * and the rows left in ESTADOS and MVINTEG. The tests start from three seeded states, open the
 * screen with abrir() and read the tables back through estados() and integracao(), which flatten a
 * row into one string. Access rights and system values are shared state outside the screen, so
 * they are reset once the screen is gone. Within a test the steps build on one another, including
 * messages not yet cleared.
 */
#include "access/filiais/screens/cad_est.h"

#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_sistema.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/consultas_teste.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_filiais_screens_cad_est_test {

// Readable failures for the texts compared here.
[[maybe_unused]] static void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The text is compared whole, so the carriage return in the middle has to match the one the screen
// sends.
const QString kUsadoNoCep =
    QStringLiteral("Este Estado está sendo utilizado no cadastro de CEP,\rnão é possível excluí-lo.");

// The states register on MG, RJ and SP (a postal code in RJ), the
// installation integrating.
class CadastroEstados : public TesteComDbMovanta, protected ComandosTela<TCadEst> {
protected:
    // The base prepares the database first; the rows and session values below are then laid over
    // it. Moving them ahead of the base call would leave them open to being replaced.
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // ADMIN has every right: a user of the register's level instead.
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        // Starts from an empty table, because the tests compare the complete list of states and
        // not just the ones they touch.
        banco.executar(QStringLiteral("DELETE FROM ESTADOS"));
        estado("MG", "18");
        estado("RJ", "20");
        estado("SP", "18");
        // This row makes RJ the one state that cannot be deleted, while MG and SP stay free for
        // the deletion tests.
        banco.executar(QStringLiteral("INSERT INTO CEP (CEP, CIDADE, UF) VALUES ('20000000', 'RIO DE JANEIRO', 'RJ')"));
        // With integration on, the tests expect one MVINTEG row for a saved inclusion, alteration
        // or deletion, and none for a refused one.
        ValoresSistema().UsaIntegracao = true;
    }
    void TearDown() override
    {
        // A test may already have closed the screen itself, and then tela can be null here.
        if (tela)
            tela->close();
        // Deferred deletions wait for an event loop, which a test does not run. They are delivered
        // by hand so that the screen is destroyed before the session values and the database go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabelaAcessos().Limpar();
        // The whole structure is replaced, so a flag such as UsaIntegracao cannot carry over into
        // the next test.
        ValoresSistema() = TValoresSistema{};
        TesteComDbMovanta::TearDown();
    }
    // The rate goes into the SQL without quotes, so it has to be written as an SQL number, with a
    // point and not a comma.
    void estado(const char* Uf, const char* Aliquota)
    {
        banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('%1', %2)")
                           .arg(QLatin1String(Uf), QLatin1String(Aliquota)));
    }
    // One string per state: the rate with two decimals, then three flags in the order
    // USACONVENIOICMS5291, DESCABATEICMS, DESCBASEICMSST. BA=100.00/101 is a rate of 100 with the
    // first and third set. COALESCE turns a null flag into 0; otherwise one null would make the
    // whole concatenation null. Sorting by state lets the lists be compared in order.
    QStringList estados()
    {
        return consultaTeste::coluna(
            &bde, QStringLiteral("SELECT ESTADO || '=' || CAST(ALIQICM AS NUMERIC(9,2)) || '/' || "
                                 "COALESCE(USACONVENIOICMS5291, 0) || COALESCE(CAST(DESCABATEICMS AS INTEGER), 0) || "
                                 "COALESCE(CAST(DESCBASEICMSST AS INTEGER), 0) FROM ESTADOS ORDER BY ESTADO"));
    }
    QStringList integracao()
    {
        return consultaTeste::coluna(
            &bde, QStringLiteral("SELECT TABELA || '|' || CHAVE || '|' || ACAO FROM MVINTEG ORDER BY CHAVE, ACAO"));
    }
    // findChild gives null for an unknown object name and the callers use the result at once, so
    // the names must match the screen's.
    QCheckBox* caixa(const char* Nome) { return tela->findChild<QCheckBox*>(QLatin1String(Nome)); }
    QTableView* grade() { return tela->findChild<QTableView*>(QStringLiteral("GridEstados")); }
};

// One inclusion followed from start to end: a state refused, another accepted, the rate checked at
// its limits, the save, and a duplicate caught by the save itself.
TEST_F(CadastroEstados, InclusaoRecusaEstadoRepetidoEAliquotaForaDaFaixa)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Estados"));
    EXPECT_EQ(tela->focusWidget(), botao("BtInc"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->focusWidget(), campo("Estado"));
    // Typed in lower case and still recognised as the stored SP; the accepted "ba" further down is
    // shown as "BA".
    digitar("Estado", QStringLiteral("sp"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado já cadastrado.")));
    EXPECT_TRUE(campo("Estado")->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), campo("Estado"));

    digitar("Estado", QStringLiteral("ba"));
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("BA"));
    EXPECT_EQ(tela->focusWidget(), campo("AliqIcm"));
    // the rate takes no sign nor letters
    campo("AliqIcm")->clear();
    // Sent key by key so the field can reject single characters: the minus and the x are dropped,
    // and 1 and 7 remain.
    QTest::keyClicks(campo("AliqIcm"), QStringLiteral("-1x7"));
    EXPECT_EQ(campo("AliqIcm")->text(), QStringLiteral("17"));
    dialogos.limpar();
    struct Caso {
        const char* aliquota;
        bool aceita;
    };
    // The valid range is above 0 and up to 100 inclusive, so 100,01 fails and 100 passes. The -5
    // has to reach the check with its sign, since a plain 5 would be accepted. The accepted case
    // comes last because its value is the one saved below as 100.00.
    for (const Caso& c : {Caso{"0", false}, Caso{"-5", false}, Caso{"100,01", false}, Caso{"100", true}}) {
        dialogos.limpar();
        digitar("AliqIcm", QString::fromLatin1(c.aliquota));
        if (c.aceita) {
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.aliquota;
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                               "Valor da alíquota deve ser maior que zero e menor ou igual a 100.")))
                << c.aliquota;
            EXPECT_TRUE(campo("AliqIcm")->text().isEmpty()) << c.aliquota;
            EXPECT_EQ(tela->focusWidget(), campo("AliqIcm")) << c.aliquota;
        }
    }
    // Ticks the first and third flags and leaves the middle one, so a swapped column would show up
    // as something other than 101.
    caixa("chkConvenio5291")->setChecked(true);
    caixa("chkDescAbateICMSST")->setChecked(true);
    clicar("BtOk");
    EXPECT_THAT(estados(), ElementsAre(QStringLiteral("BA=100.00/101"), QStringLiteral("MG=18.00/000"),
                                       QStringLiteral("RJ=20.00/000"), QStringLiteral("SP=18.00/000")));
    // A single row, so the refused attempts before the save left nothing to integrate.
    EXPECT_THAT(integracao(), ElementsAre(QStringLiteral("ESTADOS|BA|I")));
    // ready for the next one
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(campo("Estado")->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), campo("Estado"));
    // an existing state is refused on Ok too
    campo("Estado")->setText(QStringLiteral("MG"));
    // The fields are filled with setText and not with digitar, so the duplicate is still
    // unreported when Ok is pressed.
    campo("AliqIcm")->setText(QStringLiteral("12"));
    dialogos.limpar();
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado já cadastrado.")));
    EXPECT_EQ(estados().size(), 4);
}

// Covers both ways into an alteration: from the state being browsed, and by typing the code with
// nothing shown. They end differently, the first back in browsing and the second ready for another
// code.
TEST_F(CadastroEstados, ConsultaNavegaEAlteraOEstadoMostrado)
{
    abrir();
    clicar("BtCons");
    digitar("Estado", QStringLiteral("XX"));
    // This message is left uncleared on purpose of the last check, which expects it to be still
    // the only one after both saves.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado não cadastrado.")));
    digitar("Estado", QStringLiteral("RJ"));
    EXPECT_EQ(campo("AliqIcm")->text(), QStringLiteral("20,00"));
    EXPECT_FALSE(campo("AliqIcm")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), botao("BtProximo"));
    // Browsing follows the state code, MG, RJ, SP, so the next one after RJ is SP.
    clicar("BtProximo");
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("SP"));
    clicar("BtProximo");  // past the last: the first
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("MG"));
    clicar("BtAnterior");  // before the first: the last
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("SP"));

    clicar("BtAlt");
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_FALSE(campo("Estado")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), campo("AliqIcm"));
    // Typed with a decimal comma and stored as 12.50. Only the middle flag is ticked, hence the
    // /010 expected for SP.
    campo("AliqIcm")->setText(QStringLiteral("12,5"));
    caixa("chkDescAbateICMS")->setChecked(true);
    clicar("BtOk");
    EXPECT_THAT(estados(), ElementsAre(QStringLiteral("MG=18.00/000"), QStringLiteral("RJ=20.00/000"),
                                       QStringLiteral("SP=12.50/010")));
    EXPECT_THAT(integracao(), ElementsAre(QStringLiteral("ESTADOS|SP|A")));
    // back to browsing the state
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("SP"));
    EXPECT_TRUE(caixa("chkDescAbateICMS")->isChecked());
    EXPECT_FALSE(botao("BtInc")->isEnabled());

    // alteration by typing the state: the first Enter opens it for editing
    clicar("BtCancelar");
    // After the cancel no state is shown, so this time the button has nothing to open and waits
    // for a code.
    clicar("BtAlt");
    digitar("Estado", QStringLiteral("MG"));
    EXPECT_FALSE(campo("Estado")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), campo("AliqIcm"));
    campo("AliqIcm")->setText(QStringLiteral("7"));
    clicar("BtOk");
    EXPECT_EQ(estados().first(), QStringLiteral("MG=7.00/000"));
    // A state opened by its typed code leaves the screen in alteration with the code field enabled
    // again, unlike the save that came from browsing.
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(campo("Estado")->isEnabled());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Estado não cadastrado.")));
}

// Tries the deletion from the typed code and from the browsed state, first on RJ, which a postal
// code uses, then on states that are free.
TEST_F(CadastroEstados, ExclusaoRecusaEstadoComCepEApagaOsOutros)
{
    abrir();
    // typed in deletion mode
    clicar("BtExc");
    digitar("Estado", QStringLiteral("RJ"));
    // The refusal is the only message, so the use in CEP is checked before any confirmation is
    // asked.
    EXPECT_THAT(dialogos.textos(), ElementsAre(kUsadoNoCep));
    // reached by consultation
    dialogos.limpar();
    clicar("BtCancelar");
    clicar("BtCons");
    digitar("Estado", QStringLiteral("RJ"));
    clicar("BtExc");
    EXPECT_THAT(dialogos.textos(), ElementsAre(kUsadoNoCep));
    EXPECT_EQ(estados().size(), 3);

    // No keeps the state, yes deletes it and its integration row goes first
    dialogos.limpar();
    clicar("BtProximo");
    // An ASSERT, because the deletions that follow make sense only if SP is the state shown.
    ASSERT_EQ(campo("Estado")->text(), QStringLiteral("SP"));
    // The answer is set before the click, since the question is put and answered while the click
    // is being handled.
    dialogos.responder(false);
    clicar("BtExc");
    EXPECT_EQ(estados().size(), 3);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    dialogos.responder(true);
    clicar("BtExc");
    // The list was not cleared between the two attempts, so it holds the question answered with no
    // and the one answered with yes.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma Exclusão deste Estado ?"),
                                               QStringLiteral("Confirma Exclusão deste Estado ?")));
    EXPECT_THAT(estados(), ElementsAre(QStringLiteral("MG=18.00/000"), QStringLiteral("RJ=20.00/000")));
    EXPECT_THAT(integracao(), ElementsAre(QStringLiteral("ESTADOS|SP|E")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));

    // typed: deletion mode again afterwards
    clicar("BtCancelar");
    clicar("BtExc");
    dialogos.responder(true);
    // Enter on the code asks for confirmation straight away, which is why the yes had to be
    // prepared first.
    digitar("Estado", QStringLiteral("MG"));
    EXPECT_THAT(estados(), ElementsAre(QStringLiteral("RJ=20.00/000")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    EXPECT_TRUE(campo("Estado")->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), campo("Estado"));
}

TEST_F(CadastroEstados, NivelDeConsultaSoConsultaEPesquisa)
{
    abrir(QStringLiteral("1"));
    EXPECT_EQ(tela->focusWidget(), botao("BtCons"));
    // With level 1 these keys must do nothing at all: no mode, no status and no message.
    for (Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F6})
        tecla(k);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_EQ(tela->Status(), QString());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    digitar("Estado", QStringLiteral("MG"));
    // A state is on show here, and still the level keeps alteration and deletion off.
    EXPECT_FALSE(botao("BtAlt")->isEnabled());
    EXPECT_FALSE(botao("BtExc")->isEnabled());
    // Esc leaves the browsing; a second Esc closes the register
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_FALSE(tela->EmConsulta);
    // The next key is sent to the screen, so the test stops here if the first Esc already
    // destroyed it.
    ASSERT_TRUE(tela);
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing may hide the screen or destroy it; either outcome is accepted.
    EXPECT_FALSE(tela && tela->isVisible());
}

TEST_F(CadastroEstados, PesquisaPosicionaPeloQueSeDigitaEAbreOEstado)
{
    // The extra states give the order AC, MG, MS, RJ, SP: two that share the letter M, and one
    // that sorts before the rest.
    estado("AC", "17");
    estado("MS", "17");
    abrir();
    clicar("BtPesq");
    ASSERT_TRUE(grade()->isVisible());
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    EXPECT_FALSE(campo("Estado")->isVisible());
    QTest::keyClicks(grade(), QStringLiteral("M"));
    EXPECT_EQ(grade()->currentIndex().data().toString(), QStringLiteral("MG"));
    // No state starts with MH, so the cursor goes to the first one not below it, MS. Letter case
    // must not count: compared as raw characters, S sorts before a lower-case h and the cursor
    // would pass on to RJ.
    QTest::keyClicks(grade(), QStringLiteral("h"));
    EXPECT_EQ(tela->TextoPesquisa, QStringLiteral("Mh"));
    EXPECT_EQ(grade()->currentIndex().data().toString(), QStringLiteral("MS"));
    // Moving with an arrow drops the typed text, so the Z below starts a new search instead of
    // extending "Mh".
    QTest::keyClick(grade(), Qt::Key_Down);
    EXPECT_TRUE(tela->TextoPesquisa.isEmpty());
    QTest::keyClicks(grade(), QStringLiteral("Z"));  // past the last: the first
    EXPECT_EQ(grade()->currentIndex().data().toString(), QStringLiteral("AC"));
    QTest::keyClick(grade(), Qt::Key_Escape);
    EXPECT_FALSE(grade()->isVisible());
    EXPECT_TRUE(campo("Estado")->isVisible());
    EXPECT_EQ(tela->focusWidget(), botao("BtInc"));

    clicar("BtPesq");
    QTest::keyClicks(grade(), QStringLiteral("R"));
    QTest::keyClick(grade(), Qt::Key_Return);
    EXPECT_FALSE(grade()->isVisible());
    EXPECT_EQ(campo("Estado")->text(), QStringLiteral("RJ"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_TRUE(botao("BtAlt")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), botao("BtProximo"));
}

TEST_F(CadastroEstados, SemEstadosAsOperacoesAvisam)
{
    // The postal code in RJ goes before its state, so no CEP row is left naming a state that is
    // gone.
    banco.executar(QStringLiteral("DELETE FROM CEP"));
    banco.executar(QStringLiteral("DELETE FROM ESTADOS"));
    abrir();
    for (const char* b : {"BtAlt", "BtExc", "BtCons", "BtPesq"})
        clicar(b);
    // Four commands give four equal messages, and none of them leaves the screen in a mode.
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Não existe nenhum estado cadastrado.")));
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(botao("BtInc")->isEnabled());
}

}  // namespace

TEST_F(CadastroEstados, AoVoltarAJanelaSemOperacaoRefazOEstadoInicialPeloNivel)
{
    abrir();
    // A plain second window whose only use is to take the activation away from the register and
    // give it back.
    QWidget outra;
    // An operation under way is kept when the user comes back
    tecla(Qt::Key_F2);
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_TRUE(botao("BtOk")->isEnabled());
    clicar("BtCancelar");
    ASSERT_TRUE(tela->Opcao.isEmpty());
    // With no operation the buttons follow the level read again
    TabelaAcessos().Limpar();
    // The level is changed to 1 while the screen is open, under its object name in upper case. The
    // new level shows only because coming back to the window reads the rights again.
    TabelaAcessos().Adicionar(tela->objectName().toUpper(), QStringLiteral("1"));
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtLista", "BtOk", "BtCancelar"})
        EXPECT_FALSE(botao(b)->isEnabled()) << b;
    EXPECT_TRUE(botao("BtCons")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), botao("BtCons"));
    EXPECT_EQ(tela->Status(), QString());
}

}  // namespace teste_access_filiais_screens_cad_est_test
