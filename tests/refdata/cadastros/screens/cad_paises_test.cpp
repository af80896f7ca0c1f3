/*
 * Drives the country register through its buttons and fields against a test database, then checks
 * the PAISES table, the status text and the messages shown. The fixture puts the access right and
 * three countries in place before it creates the window, so the tests start from the same rows.
 * They act on the screen with clicar, digitar and campo, script the answers to questions through
 * dialogos, and read the outcome back with paises(). The window has to be gone before the database
 * fixture is torn down.
 */
#include "refdata/cadastros/screens/cad_paises.h"

#include "core/db/sql_query.h"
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

namespace teste_refdata_cadastros_screens_cad_paises_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

class Paises : public TesteComDbMovanta, protected ComandosTela<TFCadPaises> {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // The test runs on one thread, so a delete blocked by the rival transaction must give up
        // by itself: the rollback that would free the row comes after it. This short lock wait
        // makes that happen quickly.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(QStringLiteral("FCADPAISES"), QStringLiteral("3"));
        pais("0105", "ALEMANHA");
        pais("1058", "BRASIL");
        pais("2496", "ESTADOS UNIDOS");
        tela = new TFCadPaises;
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        if (tela)
            tela->close();
        // No event loop runs here, so an object released with deleteLater would stay alive. The
        // null receiver flushes the deferred deletions of all objects, while the database is still
        // there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabelaAcessos().Limpar();
        TesteComDbMovanta::TearDown();
    }
    void pais(const char* codigo, const char* nome)
    {
        // The values are pasted between quotes as they are, so a name must not contain an
        // apostrophe.
        banco.executar(QStringLiteral("INSERT INTO PAISES (CODPAIS, NOMEPAIS) VALUES ('%1', '%2')")
                           .arg(QLatin1String(codigo), QLatin1String(nome)));
    }
    QStringList paises()
    {
        // One "code=name" text per row, in code order, lets ElementsAre check the whole table, so
        // an extra or missing row fails too.
        return consultaTeste::coluna(&bde, QStringLiteral("SELECT CODPAIS || '=' || NOMEPAIS FROM PAISES ORDER BY CODPAIS"));
    }
};

TEST_F(Paises, InclusaoComChecagensDoCodigoEDaDescricao)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Países"));
    clicar("BtIncluir");
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // 1058 is BRASIL from SetUp, so the code is refused and the field emptied for another try.
    digitar("EdCodPais", QStringLiteral("1058"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código já cadastrado!")));
    EXPECT_TRUE(campo("EdCodPais")->text().isEmpty());
    // only digits go into the code
    campo("EdCodPais")->setFocus();
    QTest::keyClicks(campo("EdCodPais"), QStringLiteral("6x3"));
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("63"));
    // Blanks alone count as an empty description.
    campo("EdNomePais")->setText(QStringLiteral("   "));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código já cadastrado!"),
                                               QStringLiteral("Descrição não pode ficar em branco!")));
    campo("EdNomePais")->setFocus();
    // keyClicks adds to the text already there, so the three blanks have to go first.
    campo("EdNomePais")->clear();
    QTest::keyClicks(campo("EdNomePais"), QStringLiteral("argentina"));
    clicar("BtOk");
    // The code typed as 63 is stored padded to 0063, and the name typed in small letters is stored
    // in capitals.
    EXPECT_THAT(paises(), ElementsAre(QStringLiteral("0063=ARGENTINA"), QStringLiteral("0105=ALEMANHA"),
                                      QStringLiteral("1058=BRASIL"), QStringLiteral("2496=ESTADOS UNIDOS")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(campo("EdCodPais")->text().isEmpty());
    // Still the two earlier refusals: a successful inclusion shows no message.
    EXPECT_EQ(dialogos.textos().size(), 2);
}

TEST_F(Paises, ConsultaNavegaEAlteraMostrandoOPrimeiro)
{
    clicar("BtConsulta");
    digitar("EdCodPais", QStringLiteral("105"));  // completed to 0105
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("0105"));
    EXPECT_EQ(campo("EdNomePais")->text(), QStringLiteral("ALEMANHA"));
    EXPECT_FALSE(campo("EdNomePais")->isEnabled());
    clicar("BtAnterior");  // before the first: the last
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("2496"));
    clicar("BtProximo");  // past the last: the first
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("0105"));
    clicar("BtProximo");
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("1058"));

    // alteration of the country on screen
    ASSERT_TRUE(botao("BtAlterar")->isEnabled());
    clicar("BtAlterar");
    EXPECT_FALSE(campo("EdCodPais")->isEnabled());
    EXPECT_TRUE(campo("EdNomePais")->isEnabled());
    campo("EdNomePais")->setText(QStringLiteral("BRASIL REPUBLICA"));
    clicar("BtOk");
    EXPECT_THAT(paises(), ElementsAre(QStringLiteral("0105=ALEMANHA"), QStringLiteral("1058=BRASIL REPUBLICA"),
                                      QStringLiteral("2496=ESTADOS UNIDOS")));
    // back in the consult display, on the first country of the list
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // The altered country was 1058, so 0105 here shows that the list was placed on its first row
    // again.
    EXPECT_EQ(campo("EdCodPais")->text(), QStringLiteral("0105"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(Paises, ExclusaoSemChecagemERecusaDoBanco)
{
    // from the search: No keeps the country, yes deletes it
    clicar("BtPesquisa");
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("GridPesq"));
    ASSERT_TRUE(grade->isVisible());
    // Row 2 is the third country, 2496, counting from zero.
    grade->setCurrentIndex(grade->model()->index(2, 0));
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(campo("EdNomePais")->text(), QStringLiteral("ESTADOS UNIDOS"));
    // The answers are used in order: the first click on BtExcluir gets the no, the second the yes.
    dialogos.responder(false).responder(true);
    clicar("BtExcluir");
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(paises().size(), 3);
    clicar("BtExcluir");
    EXPECT_THAT(paises(), ElementsAre(QStringLiteral("0105=ALEMANHA"), QStringLiteral("1058=BRASIL")));

    // a row the database will not let go
    auto rival = banco.novaConexao();
    TSQLQuery trava(rival.get());
    // Writing the name it already has keeps the row's content the same, yet the open transaction
    // holds the row against the delete.
    trava.SQL() << QStringLiteral("UPDATE PAISES SET NOMEPAIS = 'BRASIL' WHERE CODPAIS = '1058'");
    rival->StartTransaction(TTransactionDesc{});
    trava.ExecSQL();
    dialogos.limpar();
    dialogos.responder(true);
    clicar("BtCancelar");
    clicar("BtExcluir");
    // With no country on screen after BtCancelar, the question comes once the code is entered, not
    // on the click as above.
    digitar("EdCodPais", QStringLiteral("1058"));
    // Rolled back before the ASSERT, which leaves the test when it fails, and before the table is
    // read again.
    rival->Rollback(TTransactionDesc{});
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().at(0), QStringLiteral("Confirma exclusão deste país?"));
    // The start of the message is compared and the text after the line break is left open.
    EXPECT_THAT(dialogos.textos().at(1).toStdString(), StartsWith("Ocorreu um erro durante a exclusão dos dados:\r"));
    EXPECT_EQ(paises().size(), 2);
}

}  // namespace

}  // namespace teste_refdata_cadastros_screens_cad_paises_test
