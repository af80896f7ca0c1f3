// The customer statuses register through its real widgets: the modes by
// the user's level, the typed code's checks, the browsing, the search grid,
// the keys and the integration rows of its saves.
#include "registers/sales/screens/cad_cl_cli.h"

#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"

#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cad_cl_cli_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Plays the customer status screen by key presses and clicks, then checks the widgets, the dialogs
// told, the CLASCLI rows and the integration rows. The fixture adds a beep counter to the shared
// base, with helpers that insert and read rows by SQL and one that consults a code. A test usually
// inserts its rows, calls abrir and then acts on tela, starting from idle, where Opcao is empty.
// Dialog texts pile up as a test goes on, so an expected list also holds what earlier steps told.
class CadClCli : public TesteCadastroProduto<TFCdClCli> {
protected:
    void SetUp() override
    {
        TesteCadastroProduto<TFCdClCli>::SetUp();
        // The screen's beep goes through this registered hook, so counting its calls lets a test
        // see a beep. The lambda holds this and must not stay registered longer than the fixture
        // lives.
        Registro<TNumEdit::Bipe>::registrar([this] { ++bipes; });
    }
    void TearDown() override
    {
        // The empty hook goes in before the base tears down, so that no later beep reaches a
        // counter that is gone.
        Registro<TNumEdit::Bipe>::registrar({});
        TesteCadastroProduto<TFCdClCli>::TearDown();
    }
    // Writes by SQL and not through the screen, so these rows bring no dialogs and no integration
    // rows. Codes go in exactly as given: write "001" for the screen to find it when "1" is typed.
    void statuses(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('%1', '%2')")
                               .arg(QLatin1String(codigo), QString::fromUtf8(descricao)));
    }
    // Reads the table itself, so a test sees what was saved and not what the screen shows. Trimmed
    // so that padding doesn't upset the comparison.
    QString descricao(const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT DESCRICAO FROM CLASCLI WHERE CODCLASCLI = '%1'")
                               .arg(QLatin1String(Codigo)))
            .toString()
            .trimmed();
    }
    // Needs a screen at idle whose level allows consultation. digitar also commits the code, so
    // the row is already loaded on return, and "1" finds "001".
    void consultar(const char* Codigo)
    {
        tecla(Qt::Key_F5);
        digitar(tela->CodClasCli, QLatin1String(Codigo));
    }

    // The framework builds a new fixture for each test, so the count starts at zero every time.
    int bipes = 0;
};

}  // namespace

TEST_F(CadClCli, BotoesPeloNivelDoUsuario)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");  // no level of its own
    statuses({{"001", "ATIVO"}});
    struct Caso {
        const char* nivel;
        bool incluir, alterar, excluir, consultar, listar;
    };
    // The flags follow the order of the fields in Caso. The one for consultar also stands for the
    // search button, which has no column of its own.
    const Caso casos[] = {
        {"3", true, true, true, true, true},
        {"2", true, true, false, true, true},
        {"1", false, false, false, true, false},
        {"", false, false, false, false, false},  // no level: every button off
    };
    for (const Caso& c : casos) {
        // Puts the level in the failure messages, since the same checks run for four levels.
        SCOPED_TRACE(c.nivel);
        abrir(QString::fromLatin1(c.nivel));
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.alterar);
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.excluir);
        EXPECT_EQ(tela->BtConsulta->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtPesquisa->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtLista->isEnabled(), c.listar);
        // At idle there is nothing to confirm, so Ok is off even for the highest level.
        EXPECT_FALSE(tela->BtOk->isEnabled());
        // Only a level that consults can bring up a row. With the row shown, Alterar and Excluir
        // must still follow the level and not be turned on by the loading.
        if (c.consultar) {
            consultar("1");
            EXPECT_EQ(tela->Descricao->text(), QStringLiteral("ATIVO"));
            EXPECT_EQ(tela->BtAlterar->isEnabled(), c.alterar);
            EXPECT_EQ(tela->BtExcluir->isEnabled(), c.excluir);
            EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
            // Delete in the search grid only for the level that deletes.
            tecla(Qt::Key_Escape);
            tecla(Qt::Key_F8);
            ASSERT_TRUE(tela->GridPesq->isVisible());
            // An answer is set only when a question is expected. Answering no at level 3 keeps the
            // row for the levels tried after it.
            if (c.excluir)
                dialogos.responder(false);
            // Only the difference counts, so questions from an earlier pass don't matter: level 3
            // must add one, levels 2 and 1 none.
            const auto perguntas = dialogos.textos(TipoMensagem::Pergunta).size();
            tecla(Qt::Key_Delete);
            EXPECT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), perguntas + (c.excluir ? 1 : 0));
        }
        // The next pass opens a screen of its own with another level, so this one goes first.
        delete tela.data();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLASCLI"), 1);
}

TEST_F(CadClCli, TabelaVaziaAvisaEInclusaoPropoeOPrimeiro)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Status de Clientes"));
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    // One message for each of the four buttons, and none of them enters a mode.
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Não existe status cadastrado!")));
    EXPECT_TRUE(tela->Opcao.isEmpty());

    // Turned on with the screen already open, and the save below still writes its row, so the
    // setting isn't fixed at opening.
    ValoresSistema().UsaIntegracao = true;
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("001"));
    EXPECT_EQ(tela->focusWidget(), tela->CodClasCli);
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    QTest::keyClicks(tela->Descricao, QStringLiteral("ativo"));
    clicar(tela->BtOk);
    // Typed in small letters and stored in capitals.
    EXPECT_EQ(descricao("001"), QStringLiteral("ATIVO"));
    // After a save the inclusion goes on with the next code, 001 + 1 = 002, so several statuses
    // can be entered in a row.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("002"));
    // A code already there, and one of letters.
    digitar(tela->CodClasCli, QStringLiteral("1"));
    digitar(tela->CodClasCli, QStringLiteral("7A"));
    // The first four texts are the warnings of the empty table, so the list is read from the
    // fifth. "1" is taken as 001, which was just saved.
    EXPECT_THAT(dialogos.textos().mid(4),
                ElementsAre(QStringLiteral("Código já Cadastrado !"), QStringLiteral("Código inválido !")));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASCLI 001 I")));
}

TEST_F(CadClCli, ProximoCodigoDepoisDe999EMaiorQueNaoENumero)
{
    statuses({{"999", "ULTIMO"}});
    abrir();
    tecla(Qt::Key_F2);
    // 999 + 1 would need four digits, so the proposal goes round to 000 instead of growing.
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("000"));
    tecla(Qt::Key_Escape);
    // As text "A1" comes after "999", so it is now the highest code, and no number follows it. It
    // goes in with the screen open, which shows that F2 looks up the highest code again.
    statuses({{"A1", "LETRAS"}});
    tecla(Qt::Key_F2);
    EXPECT_TRUE(tela->CodClasCli->text().isEmpty());
    // Asserted, not just expected, because first() on an empty list is not allowed.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("A1")));
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));  // the user types the code
}

TEST_F(CadClCli, OkDepoisDeDigitarOCodigoNaAlteracaoGravaALinhaComoEsta)
{
    ValoresSistema().UsaIntegracao = true;
    statuses({{"001", "ATIVO"}, {"002", "BLOQUEADO"}});
    abrir();
    tecla(Qt::Key_F3);
    // setText sends no Enter, so the row is not loaded when Ok is clicked, and Ok has to deal with
    // the bare "2" itself.
    tela->CodClasCli->setText(QStringLiteral("2"));
    clicar(tela->BtOk);
    // The description field was never filled by the user, and the row must not be overwritten with
    // an empty text. The save still counts as an alteration for the integration.
    EXPECT_EQ(descricao("002"), QStringLiteral("BLOQUEADO"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASCLI 002 A")));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));  // waiting for the next code
    EXPECT_TRUE(tela->CodClasCli->text().isEmpty());
    EXPECT_TRUE(tela->CodClasCli->isEnabled());

    // Tab leaves the code unchecked; Enter loads the row and Ok saves it.
    tela->CodClasCli->setFocus();
    // No status has code 9, so a check made on leaving the field would show itself as a dialog.
    tela->CodClasCli->setText(QStringLiteral("9"));
    tecla(Qt::Key_Tab);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    digitar(tela->CodClasCli, QStringLiteral("1"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("ATIVO"));
    // Once the row is loaded its code is locked, so the save can't land on another status.
    EXPECT_FALSE(tela->CodClasCli->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("ATIVO ESPECIAL"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("001"), QStringLiteral("ATIVO ESPECIAL"));
    // 002 was saved first but comes second, so this list does not follow the order of the saves.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASCLI 001 A"), QStringLiteral("CLASCLI 002 A")));
    // The save must leave no transaction open on the connection.
    EXPECT_EQ(dbMovanta::atual()->TransacaoAtiva(), nullptr);

    // The status consulted, altered, is shown again in consultation.
    tecla(Qt::Key_Escape);
    consultar("2");
    // Altering from consultation keeps the row on screen, so the focus goes straight to the
    // description with no code to type.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_FALSE(tela->CodClasCli->isEnabled());
    tela->Descricao->setText(QStringLiteral("SUSPENSO"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("002"), QStringLiteral("SUSPENSO"));
    // Unlike the alteration begun with F3, which waits for another code, this one returns to the
    // row it came from.
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("002"));
    EXPECT_TRUE(tela->BtProximo->isVisible());
}

TEST_F(CadClCli, ConsultaNavegaEmVoltaComBipeEPesquisaPelaDescricao)
{
    // Code order and description order differ on purpose: by code TINTAS, BEBIDAS, LIMPEZA; by
    // description BEBIDAS, LIMPEZA, TINTAS. The buttons follow the first and the grid the second.
    statuses({{"001", "TINTAS"}, {"002", "BEBIDAS"}, {"003", "LIMPEZA"}});
    abrir();
    consultar("3");
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    clicar(tela->BtProximo);  // past the last: the first, with a beep
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("001"));
    EXPECT_EQ(bipes, 1);
    clicar(tela->BtAnterior);  // before the first: the last
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("003"));
    EXPECT_EQ(bipes, 2);
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("002"));
    // From 003 to 002 there is no going round, so the count stays at 2.
    EXPECT_EQ(bipes, 2);

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_FALSE(tela->BtSair->isVisible());
    const auto* modelo = tela->GridPesq->model();
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("BEBIDAS"));  // description order
    QTest::keyClicks(tela->GridPesq, QStringLiteral("l"));
    // "l" leads to LIMPEZA, row 1 by description, and Enter then shows its code, 003.
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 1);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("003"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_TRUE(tela->BtSair->isVisible());
}

TEST_F(CadClCli, EscEmCadaEstado)
{
    statuses({{"001", "ATIVO"}});
    abrir();
    for (Qt::Key modo : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5}) {
        tecla(modo);
        // Stops here if the mode was not entered, since an Esc at idle would close the screen and
        // spoil the rest of the loop.
        ASSERT_FALSE(tela->Opcao.isEmpty());
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(tela->Opcao.isEmpty());
        EXPECT_TRUE(tela->isVisible());
    }
    consultar("1");
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_FALSE(tela->BtProximo->isVisible());
    tecla(Qt::Key_F8);
    // Sent to the grid itself: it closes only the grid and leaves the screen at idle.
    QTest::keyClick(tela->GridPesq, Qt::Key_Escape);
    EXPECT_FALSE(tela->GridPesq->isVisible());
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->isVisible());
    tecla(Qt::Key_Escape);  // at idle: the screen closes
    QApplication::processEvents();
    // Closing may delete the screen or just hide it, and both pass. The null test comes first so
    // that a deleted screen isn't read.
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
}

TEST_F(CadClCli, StatusEmUsoNaoEExcluidoEExclusaoConfirmada)
{
    ValoresSistema().UsaIntegracao = true;
    statuses({{"001", "ATIVO"}, {"002", "INATIVO"}});
    // One customer with status 001 is enough to hold it; 002 stays free to be deleted.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCLASCLI) VALUES ('00000001', 'JOSE', '001')");
    abrir();
    tecla(Qt::Key_F4);
    digitar(tela->CodClasCli, QStringLiteral("1"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);  // ATIVO, first by description
    // Both refusals, by F4 and by Delete in the grid, leave the two rows.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLASCLI"), 2);
    tecla(Qt::Key_Escape);

    consultar("2");
    // Set before the click, because the question comes up while the click is being handled.
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CLASCLI"), 1);
    EXPECT_EQ(tela->CodClasCli->text(), QStringLiteral("001"));  // the row now current is shown
    EXPECT_TRUE(tela->Navegando());
    const QString emUso = QStringLiteral("Este Status está sendo utilizado no Cadastro de Clientes,\rnão é possível "
                                         "excluí-lo!");
    // A status in use is refused without a question; only the free one gets as far as the
    // confirmation.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(emUso, emUso, QStringLiteral("Confirma Exclusão desta classificação de Cliente ?")));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CLASCLI 002 E")));
}

TEST_F(CadClCli, ListaPelaDescricao)
{
    statuses({{"001", "TINTAS"}, {"002", "BEBIDAS"}});
    abrir();
    const QByteArray lista = imprimirLista();
    EXPECT_TRUE(lista.contains("Classificacao de Clientes")) << lista.constData();
    EXPECT_TRUE(lista.contains("MERCADO MODELO")) << lista.constData();
    const auto bebidas = lista.indexOf("002                      BEBIDAS");
    const auto tintas = lista.indexOf("001                      TINTAS");
    EXPECT_GE(bebidas, 0) << lista.constData();
    // indexOf gives -1 for a missing text. With bebidas already at 0 or more, this one check
    // proves both that TINTAS is there and that it comes later.
    EXPECT_GT(tintas, bebidas);
    EXPECT_TRUE(tela->Opcao.isEmpty());
}

TEST_F(CadClCli, VoltarDeOutraJanelaLargaAInclusao)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->Descricao->setText(QStringLiteral("PELA METADE"));
    QEvent saida(QEvent::WindowDeactivate);
    // Sent straight to the screen, so the result doesn't depend on how the desktop hands out the
    // focus. sendEvent returns after delivery, so events on the stack are fine.
    QCoreApplication::sendEvent(tela.data(), &saida);
    QEvent volta(QEvent::WindowActivate);
    QCoreApplication::sendEvent(tela.data(), &volta);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->Descricao->text().isEmpty());
}

}  // namespace teste_registers_sales_screens_cad_cl_cli_test
