/*
 * Exercises the register of mobile operators on its own window: proposing and checking codes,
 * browsing, altering, deleting, and what the access level allows. Unlike a fixture that opens the
 * window in SetUp, this one leaves it to abrir(), because the tests differ in access level and in
 * the rows that must exist beforehand. The usual order is operadora() for the rows, abrir() for
 * the window, clicks and keys on the screen, and then linhas() for the table and dialogos for the
 * messages.
 */
#include "refdata/cadastros/screens/cd_op_cel.h"

#include "core/sessao/tabela_acessos.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/consultas_teste.h"
#include "support/tela_ativa.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_refdata_cadastros_screens_cd_op_cel_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The operators register of a clerk with the given level of the customer
// register, on its own window.
class OperadorasCelular : public TesteComDbMovanta, protected ComandosTela<TFCdOpCel> {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // a clerk, whose rights come from the access table
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        // Starts from an empty access table, so the entry added by abrir() is the one that decides
        // the rights.
        TabelaAcessos().Limpar();
    }
    void TearDown() override
    {
        if (tela)
            tela->close();
        // Closing may only schedule the deletion, so it is carried out here, before the database
        // goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabelaAcessos().Limpar();
        TesteComDbMovanta::TearDown();
    }
    void abrir(const char* nivel = "3")
    {
        // The right is looked up under the customer register's name, FCADCLIE, and has to be there
        // before the window is created.
        TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QLatin1String(nivel));
        tela = new TFCdOpCel;
        mostrarAtiva(*tela);
    }
    void operadora(const char* codigo, const char* nome)
    {
        // %2 is used twice, so the address extension follows the name: CLARO gets @sms.CLARO. The
        // prefixes are 11 to 19 in each row, which the expected texts below rely on.
        banco.executar(QStringLiteral("INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO, PREFIXOFIM) "
                                      "VALUES ('%1', '%2', '@sms.%2', '11', '19')")
                           .arg(QLatin1String(codigo), QLatin1String(nome)));
    }
    QStringList linhas()
    {
        // In SQL a null operand makes the whole concatenation null, so COALESCE keeps a row
        // without prefixes readable.
        return consultaTeste::coluna(&bde, QStringLiteral("SELECT CODOPCEL || '|' || NOME || '|' || EXTENSAOENDERECO || '|' || "
                                                          "COALESCE(PREFIXO, '') || '-' || COALESCE(PREFIXOFIM, '') "
                                                          "FROM OPERADORASCEL ORDER BY CODOPCEL"));
    }
};

TEST_F(OperadorasCelular, InclusaoPropoeOProximoCodigoEExigeAExtensao)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Operadoras de Telefonia Celular"));
    clicar("BtIncluir");
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campo("EdCodOpCel")->text(), QStringLiteral("001"));  // empty table
    // Entering the proposed code unchanged is accepted without a message.
    digitar("EdCodOpCel", QStringLiteral("001"));
    QTest::keyClicks(campo("EdNome"), QStringLiteral("vivo"));
    // Three blanks must be treated like an empty extension.
    campo("EdExtensao")->setText(QStringLiteral("   "));
    campo("EdPrefixo")->setText(QStringLiteral("11"));
    campo("EdPrefixoFim")->setText(QStringLiteral("19"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Extensão de Endereço Eletrônico não pode ficar vazia!")));
    // The focus goes back to the field that was refused, so the user can correct it at once.
    EXPECT_EQ(tela->focusWidget(), campo("EdExtensao"));
    campo("EdExtensao")->setText(QStringLiteral("@torpedo.vivo"));
    clicar("BtOk");
    // The name typed as vivo is stored in capitals, while the extension put in with setText keeps
    // its small letters.
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("001|VIVO|@torpedo.vivo|11-19")));
    // a new inclusion starts with the next code
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campo("EdCodOpCel")->text(), QStringLiteral("002"));

    // an existing code is refused
    dialogos.limpar();
    // "1" is taken as 001, which was stored a moment ago.
    digitar("EdCodOpCel", QStringLiteral("1"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código já Cadastrado !")));
    EXPECT_TRUE(campo("EdCodOpCel")->text().isEmpty());

    // after 009 comes 010
    operadora("009", "TIM");
    // The row was inserted behind the screen's back, so the inclusion is started again to get a
    // fresh proposal. With 001 and 009 in the table the answer is 010: the highest code counts,
    // not the gap at 002.
    clicar("BtCancelar");
    clicar("BtIncluir");
    EXPECT_EQ(campo("EdCodOpCel")->text(), QStringLiteral("010"));
}

TEST_F(OperadorasCelular, CodigoDigitadoNaConsultaEAlteracao)
{
    operadora("007", "CLARO");
    operadora("008", "OI");
    abrir();
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    // Three different refusals: nothing typed, something that is no number, and a well-formed code
    // that no row has. The table holds 007 and 008, so 5 is free.
    const Caso casos[] = {
        {"", "O campo do Código não pode ficar em branco !"},
        {"A", "Código inválido !"},
        {"5", "Código não cadastrado !"},
    };
    clicar("BtConsulta");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Cleared on each turn so that the single expected message belongs to this case.
        dialogos.limpar();
        digitar("EdCodOpCel", QLatin1String(c.digitado));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        // After a refusal the user stays in the code field.
        EXPECT_EQ(tela->focusWidget(), campo("EdCodOpCel"));
    }
    // "7" finds 007; the consulted row is browsed, never altered from here
    dialogos.limpar();
    digitar("EdCodOpCel", QStringLiteral("7"));
    EXPECT_EQ(campo("EdNome")->text(), QStringLiteral("CLARO"));
    EXPECT_FALSE(campo("EdNome")->isEnabled());
    EXPECT_TRUE(botao("BtProximo")->isEnabled());
    clicar("BtProximo");
    EXPECT_EQ(campo("EdCodOpCel")->text(), QStringLiteral("008"));
    clicar("BtProximo");  // round to the first
    EXPECT_EQ(campo("EdCodOpCel")->text(), QStringLiteral("007"));

    // alteration: the first Ok only opens the operator
    clicar("BtCancelar");
    // BtCancelar first leaves the consultation, from which a row cannot be altered.
    clicar("BtAlterar");
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    // Set directly instead of with digitar, so that it is the click on Ok that looks the code up.
    // "8" then opens 008.
    campo("EdCodOpCel")->setText(QStringLiteral("8"));
    clicar("BtOk");
    EXPECT_EQ(campo("EdNome")->text(), QStringLiteral("OI"));
    EXPECT_TRUE(campo("EdNome")->isEnabled());
    // The key is locked once the operator is open, so an alteration cannot turn into another row.
    EXPECT_FALSE(campo("EdCodOpCel")->isEnabled());
    campo("EdNome")->setText(QStringLiteral("OI MOVEL"));
    campo("EdPrefixoFim")->setText(QStringLiteral("15"));
    clicar("BtOk");
    // 008 has the new name and end prefix, but its extension is still @sms.OI: it does not follow
    // the name. 007 is untouched.
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("007|CLARO|@sms.CLARO|11-19"),
                                      QStringLiteral("008|OI MOVEL|@sms.OI|11-15")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    // After storing, the screen waits for the next code to alter.
    EXPECT_TRUE(campo("EdCodOpCel")->text().isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(OperadorasCelular, OperadoraDeClienteNaoSeExclui)
{
    operadora("001", "VIVO");
    operadora("002", "TIM");
    // This customer refers to operator 001, which is what blocks its deletion below.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODOPCEL) VALUES ('00000001', 'MARIA', '001')"));
    const QString emUso =
        QStringLiteral("Esta Operadora está sendo utilizada no Cadastro de Clientes,\rnão é possível excluí-la!");
    abrir();
    clicar("BtExcluir");
    // The refusal comes before any question, so no answer is scripted for it.
    digitar("EdCodOpCel", QStringLiteral("1"));
    // from the search grid too
    clicar("BtCancelar");
    clicar("BtPesquisa");
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("GridPesq"));
    ASSERT_TRUE(grade->isVisible());
    // No row was chosen, so the key acts on the one the grid starts on, 001.
    QTest::keyClick(grade, Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), ElementsAre(emUso, emUso));

    // one not in use goes after the user's yes, and the grid stays
    dialogos.limpar();
    // The first press of Delete gets the no and the second the yes, hence the two questions
    // expected.
    dialogos.responder(false).responder(true);
    // Row 1 is the second operator, 002, which no customer uses.
    grade->setCurrentIndex(grade->model()->index(1, 0));
    QTest::keyClick(grade, Qt::Key_Delete);
    QTest::keyClick(grade, Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma exclusão?"), QStringLiteral("Confirma exclusão?")));
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("001|VIVO|@sms.VIVO|11-19")));
}

TEST_F(OperadorasCelular, NivelDoisNaoExcluiEConsultaNaoAltera)
{
    operadora("001", "VIVO");
    abrir("2");
    // Level 2 may alter but not delete; the other tests open the window with level 3.
    EXPECT_FALSE(botao("BtExcluir")->isEnabled());
    EXPECT_TRUE(botao("BtAlterar")->isEnabled());
    clicar("BtPesquisa");
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("GridPesq"));
    // The grid has its own way to delete, so the level must hold there too and not just on the
    // button. Not even the question may appear.
    QTest::keyClick(grade, Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(campo("EdNome")->text(), QStringLiteral("VIVO"));
    // The level allows altering, as seen before the search; it is the consultation that turns the
    // button off.
    EXPECT_FALSE(botao("BtAlterar")->isEnabled());
    EXPECT_FALSE(botao("BtExcluir")->isEnabled());
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("001|VIVO|@sms.VIVO|11-19")));
}

TEST_F(OperadorasCelular, TabelaVaziaAvisa)
{
    abrir();
    // Each button warns and leaves the screen as it was, so the next one can be clicked without
    // cancelling. Four clicks give four equal messages.
    for (const char* b : {"BtAlterar", "BtExcluir", "BtConsulta", "BtPesquisa"})
        clicar(b);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe nenhuma operadora cadastrada !"),
                                               QStringLiteral("Não existe nenhuma operadora cadastrada !"),
                                               QStringLiteral("Não existe nenhuma operadora cadastrada !"),
                                               QStringLiteral("Não existe nenhuma operadora cadastrada !")));
    // Including must stay possible, or an empty table could never get its first operator.
    EXPECT_TRUE(botao("BtIncluir")->isEnabled());
}

}  // namespace

}  // namespace teste_refdata_cadastros_screens_cd_op_cel_test
