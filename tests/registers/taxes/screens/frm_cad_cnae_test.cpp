// The CNAE register through its real widgets: the checks of code and
// description, inclusion of a code already there, deletion of a code in
// use, Anterior and Próximo going round, the search by part of the code
// and a consulting user's buttons.
#include "registers/taxes/screens/frm_cad_cnae.h"

#include "core/sessao/tabela_acessos.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"

#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_cad_cnae_test {

using ::testing::ElementsAre;

namespace {

// Fixture that drives the CNAE screen by keys and clicks and then checks the outcome in three
// places: the widgets, the texts of the dialogs shown, and the CNAE table read back by SQL. Each
// test seeds its rows with cnaes() before it opens the screen. Dialog texts pile up until limpar()
// is called, so an exact list also proves that no other message appeared since then.
class FrmCadCnae : public TesteComDbMovanta, protected ComandosTela<TfrmCadCNAE> {
protected:
    void TearDown() override
    {
        // The screen goes before the base takes the database down. A test may already have deleted
        // it, so this relies on tela turning null by itself, since deleting null does nothing.
        delete tela.data();
        // Access levels live outside the fixture, so they are cleared to keep one test's level
        // from reaching the next.
        TabelaAcessos().Limpar();
        TesteComDbMovanta::TearDown();
    }
    // Gives each code a description derived from it, so 6201501 becomes "ATIVIDADE 6201501" and a
    // test can tell which record a screen shows. The code goes straight into the SQL text, so pass
    // plain literals without quotes.
    void cnaes(std::initializer_list<const char*> Codigos)
    {
        for (const char* c : Codigos)
            banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('%1', 'ATIVIDADE %1')")
                               .arg(QLatin1String(c)));
    }
    int contar(const char* Sql) const { return banco.valor(QLatin1String(Sql)).toInt(); }
    // Types the description and leaves the memo with Enter.
    void descrever(const QString& Texto)
    {
        // The text is set in one go, so it is the Enter below that sets off the length check; a
        // refused description keeps the focus in the memo.
        tela->mmoDescricao->setFocus();
        tela->mmoDescricao->setPlainText(Texto);
        QTest::keyClick(tela->mmoDescricao, Qt::Key_Return);
    }
    ConexaoDosParametros parametros;
};

}  // namespace

// One screen runs through the whole test, so each block starts from the mode and focus the
// previous one left.
TEST_F(FrmCadCnae, InclusaoRecusaCodigoCurtoDescricaoCurtaECodigoRepetido)
{
    // Seeded for the duplicate attempt further down.
    cnaes({"6201501"});
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de CNAEs"));
    // With no operation chosen, neither the code nor OK can be used.
    EXPECT_FALSE(tela->edtCodigo->isEnabled());
    EXPECT_FALSE(tela->btnOk->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->edtCodigo->hasFocus());
    // Letters cannot be typed.
    QTest::keyClicks(tela->edtCodigo, QStringLiteral("62a0b"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("620"));
    tela->edtCodigo->clear();
    // Six digits are one short of the seven required: the field is emptied and gets the focus
    // back.
    digitar(tela->edtCodigo, QStringLiteral("620150"));
    EXPECT_EQ(tela->edtCodigo->text(), QString());
    EXPECT_TRUE(tela->edtCodigo->hasFocus());
    digitar(tela->edtCodigo, QStringLiteral("6209100"));
    EXPECT_TRUE(tela->mmoDescricao->hasFocus());
    // Nine characters are one below the limit of ten; the ten typed later are just enough.
    descrever(QStringLiteral("123456789"));
    EXPECT_TRUE(tela->mmoDescricao->hasFocus());
    // The list holds both refusals in the order they came, and nothing for the valid 6209100 typed
    // between them.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código CNAE não pode conter menos de 7 dígitos."),
                                               QStringLiteral("Descrição do CNAE não pode ter menos que 10 caracteres.")));
    dialogos.limpar();
    descrever(QStringLiteral("1234567890"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro gravado com sucesso!")));
    EXPECT_EQ(banco.valor("SELECT DESCRICAO FROM CNAE WHERE CODIGOCNAE = '6209100'").toString(),
              QStringLiteral("1234567890"));
    // A successful save ends the inclusion and puts the focus on its button.
    EXPECT_TRUE(tela->Modo.isEmpty());
    EXPECT_TRUE(tela->btnInclusao->hasFocus());

    // A code already there: warned, nothing written, still including.
    dialogos.limpar();
    tecla(Qt::Key_F2);
    digitar(tela->edtCodigo, QStringLiteral("6201501"));
    descrever(QStringLiteral("OUTRA DESCRICAO"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNAE já cadastrado.")));
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));
    EXPECT_TRUE(tela->edtCodigo->hasFocus());
    // The stored row still has its seeded description, so the refused inclusion did not overwrite
    // it.
    EXPECT_EQ(banco.valor("SELECT DESCRICAO FROM CNAE WHERE CODIGOCNAE = '6201501'").toString(),
              QStringLiteral("ATIVIDADE 6201501"));
    // Esc in an inclusion asks first; No keeps it going.
    dialogos.responder(false).responder(true);
    // Answers are used up in the order queued: this Esc gets the No and the next one the Yes.
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Modo.isEmpty());
    // The confirmed Esc ends only the inclusion and does not close the screen.
    EXPECT_TRUE(tela->isVisible());
}

// An alteration needs OK twice: the first loads the record of the typed code, the second writes
// the new description.
TEST_F(FrmCadCnae, AlteracaoCarregaPeloCodigoEGravaADescricao)
{
    cnaes({"6201501"});
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->edtCodigo, QStringLiteral("6201501"));
    // Here a complete code leads to OK, while in an inclusion it leads to the description, because
    // the record must be loaded first.
    EXPECT_TRUE(tela->btnOk->hasFocus());
    clicar(tela->btnOk);
    // The rest of the test works on the loaded record, so it stops here if there is none.
    ASSERT_NE(tela->CNAE(), nullptr);
    // The code identifies the row being altered, so it is locked once loaded.
    EXPECT_FALSE(tela->edtCodigo->isEnabled());
    EXPECT_TRUE(tela->mmoDescricao->hasFocus());
    EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("ATIVIDADE 6201501"));
    descrever(QStringLiteral("DESENVOLVIMENTO DE PROGRAMAS"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro atualizado com sucesso.")));
    EXPECT_EQ(banco.valor("SELECT DESCRICAO FROM CNAE WHERE CODIGOCNAE = '6201501'").toString(),
              QStringLiteral("DESENVOLVIMENTO DE PROGRAMAS"));
    EXPECT_TRUE(tela->Modo.isEmpty());

    // A code not there cancels.
    dialogos.limpar();
    tecla(Qt::Key_F3);
    digitar(tela->edtCodigo, QStringLiteral("9999999"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNAE não cadastrado.")));
    // An unknown code drops the operation, unlike a duplicate in an inclusion, which leaves the
    // user in it.
    EXPECT_TRUE(tela->Modo.isEmpty());
}

TEST_F(FrmCadCnae, ExclusaoRecusadaParaCodigoDaFilialEPermitidaParaCodigoLivre)
{
    cnaes({"6201501", "4711302"});
    // This row ties 6201501 to a branch and so blocks its deletion; 4711302 has no such tie.
    banco.executar("INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE, CNAEPRINCIPAL) VALUES ('01', '6201501', 'S')");
    abrir();
    // One answer for each pass of the loop: Yes for 6201501, which is then refused for its link,
    // No for the first try at 4711302, and Yes for the second.
    dialogos.responder(true).responder(false).responder(true);
    for (const char* codigo : {"6201501", "4711302", "4711302"}) {
        tecla(Qt::Key_F4);
        digitar(tela->edtCodigo, QLatin1String(codigo));
        clicar(tela->btnOk);
        // Refused, declined or carried out, a deletion ends with no operation active.
        EXPECT_TRUE(tela->Modo.isEmpty()) << codigo;
    }
    // The passes give two, one and two messages. The link is reported only after the user has
    // confirmed, and a declined deletion says nothing more.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma a exclusão do registro?"),
                            QStringLiteral("CNAE já vinculado a uma NFe ou Filial, impossível excluir."),
                            QStringLiteral("Confirma a exclusão do registro?"),
                            QStringLiteral("Confirma a exclusão do registro?"),
                            QStringLiteral("Registro excluído com sucesso.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CNAE WHERE CODIGOCNAE = '6201501'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CNAE WHERE CODIGOCNAE = '4711302'"), 0);
}

TEST_F(FrmCadCnae, ConsultaNavegaEmVolta)
{
    // Inserted out of order, so the steps below show that browsing follows the code and not the
    // order of insertion: 1062700, 4711302, 6201501.
    cnaes({"6201501", "4711302", "1062700"});
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->edtCodigo, QStringLiteral("6201501"));
    clicar(tela->btnOk);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_FALSE(tela->mmoDescricao->isEnabled());
    // Past the highest code comes the lowest, before the lowest the highest.
    for (const auto& [botao, esperado] : {std::pair{"btnProximo", "1062700"},
                                          {"btnProximo", "4711302"},
                                          {"btnAnterior", "1062700"},
                                          {"btnAnterior", "6201501"}}) {
        // Starting at 6201501, Próximo wraps to 1062700 and then reaches 4711302; Anterior returns
        // to 1062700 and wraps to 6201501.
        clicar(botao);
        EXPECT_EQ(tela->edtCodigo->text(), QLatin1String(esperado)) << botao;
        EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("ATIVIDADE ") + QLatin1String(esperado));
        EXPECT_FALSE(tela->btnOk->isEnabled());
        EXPECT_FALSE(tela->edtCodigo->isEnabled());
    }
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Modo.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

TEST_F(FrmCadCnae, BotoesNuncaPassamDoNivelNemDaIntegracaoOffline)
{
    cnaes({"6201501", "4711302"});
    // The levels are tried with an ordinary user, as ADMIN would not be held to them.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    struct Caso {
        const char* nivel;
        bool offline;  // a client machine of the offline integration
        bool inclui, altera, exclui;
    };
    // Level 1 only consults, level 2 also includes and alters, level 3 also deletes. On an offline
    // client even level 3 keeps only the inclusion.
    for (const Caso& c : {Caso{"1", false, false, false, false}, Caso{"2", false, true, true, false},
                          Caso{"3", false, true, true, true}, Caso{"3", true, true, false, false}}) {
        const std::string nome = std::string(c.nivel) + (c.offline ? " offline" : "");
        // Emptied first so that a single row holds for each case, and set before the screen opens.
        // Only the web service flag varies: N makes the client offline.
        banco.executar("DELETE FROM PARAWEB");
        banco.executar(QStringLiteral("INSERT INTO PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE) "
                                      "VALUES ('CLIENTE', '%1')")
                           .arg(c.offline ? QLatin1Char('N') : QLatin1Char('S')));
        abrir(QLatin1String(c.nivel));
        EXPECT_EQ(tela->btnInclusao->isEnabled(), c.inclui) << nome;
        EXPECT_EQ(tela->btnAlteracao->isEnabled(), c.altera) << nome;
        EXPECT_EQ(tela->btnExclusao->isEnabled(), c.exclui) << nome;
        EXPECT_TRUE(tela->btnConsulta->isEnabled()) << nome;
        EXPECT_TRUE(tela->btnPesquisa->isEnabled()) << nome;
        EXPECT_FALSE(tela->btnOk->isEnabled()) << nome;
        EXPECT_FALSE(tela->btnCancelar->isEnabled()) << nome;
        // The first focus goes to Inclusão, or to Consulta when the level does not allow
        // inclusion.
        EXPECT_TRUE((c.inclui ? tela->btnInclusao : tela->btnConsulta)->hasFocus()) << nome;
        // The same on a code consulted and after browsing on from it.
        tecla(Qt::Key_F5);
        digitar(tela->edtCodigo, QStringLiteral("4711302"));
        clicar(tela->btnOk);
        // Pass 0 checks the consulted code and pass 1 the one after it. With two codes, the two
        // clicks go from 4711302 to 6201501 and back.
        for (int passo = 0; passo < 2; ++passo) {
            EXPECT_EQ(tela->btnAlteracao->isEnabled(), c.altera) << nome << passo;
            EXPECT_EQ(tela->btnExclusao->isEnabled(), c.exclui) << nome << passo;
            // Inclusion is off during a consultation at every level, which is why F2 can be
            // pressed below in all cases.
            EXPECT_FALSE(tela->btnInclusao->isEnabled()) << nome << passo;
            EXPECT_TRUE(tela->btnProximo->isEnabled()) << nome << passo;
            EXPECT_TRUE(tela->btnAnterior->isEnabled()) << nome << passo;
            clicar(tela->btnProximo);
        }
        EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("4711302")) << nome;
        // Function keys of buttons that are off do nothing.
        tecla(Qt::Key_F2);
        // F3 and F4 are pressed only where their button is off; elsewhere they could start an
        // operation and leave mode C.
        if (!c.altera)
            tecla(Qt::Key_F3);
        if (!c.exclui)
            tecla(Qt::Key_F4);
        EXPECT_EQ(tela->Modo, QStringLiteral("C")) << nome;
        // The next case needs a new screen, opened with its own level and parameters.
        delete tela.data();
    }
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

TEST_F(FrmCadCnae, PesquisaPorParteDoCodigoAbreOCodigoEscolhido)
{
    cnaes({"6201501", "6202300", "4711302", "1062700"});
    abrir();
    tecla(Qt::Key_F8);
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    EXPECT_TRUE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(tela->btnVoltar->isEnabled());
    // The quote and the trailing space do not spoil the search for 62. It matches anywhere in the
    // code, so 1062700 is found and 4711302 is not.
    tela->edtPesquisa->setText(QStringLiteral("\"62 "));
    clicar(tela->btnPesquisar);
    QStringList achados;
    for (int i = 0; i < tela->grdPesquisa->rowCount(); ++i)
        achados << tela->grdPesquisa->item(i, 0)->text();
    // Sorted so that the check does not depend on the order of the grid.
    achados.sort();
    EXPECT_EQ(achados, (QStringList{"1062700", "6201501", "6202300"}));
    tela->edtPesquisa->clear();
    clicar(tela->btnPesquisar);
    // With an empty filter the button lists all four codes.
    EXPECT_EQ(tela->grdPesquisa->rowCount(), 4);
    tela->edtPesquisa->setText(QStringLiteral("999"));
    clicar(tela->btnPesquisar);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum registro encontrado.")));
    // A search without results also empties the filter, which the next step relies on.
    EXPECT_TRUE(tela->edtPesquisa->text().isEmpty());
    dialogos.limpar();

    // Leaving the empty filter with Enter warns.
    tela->edtPesquisa->setFocus();
    QTest::keyClick(tela->edtPesquisa, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código CNAE em branco.")));
    dialogos.limpar();
    // The button accepts the same empty filter that Enter has just warned about.
    clicar(tela->btnPesquisar);
    int linha = -1;
    for (int i = 0; i < tela->grdPesquisa->rowCount(); ++i)
        if (tela->grdPesquisa->item(i, 0)->text() == QLatin1String("4711302"))
            linha = i;
    // Without the row there is no cell to select, so the test stops here.
    ASSERT_GE(linha, 0);
    tela->grdPesquisa->setCurrentCell(linha, 0);
    tela->grdPesquisa->setFocus();
    // Enter on a row closes the search panel and opens that code as a consultation, in the same
    // state as one reached by typing.
    QTest::keyClick(tela->grdPesquisa, Qt::Key_Return);
    EXPECT_FALSE(tela->pnlPesquisa->isVisible());
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("4711302"));
    EXPECT_FALSE(tela->edtCodigo->isEnabled());
    EXPECT_FALSE(tela->btnOk->isEnabled());
    EXPECT_TRUE(tela->btnAlteracao->hasFocus());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();

    // Voltar leaves the search idle.
    tecla(Qt::Key_Escape);
    // The Esc before this ended the consultation, so the search opens from the idle screen.
    tecla(Qt::Key_F8);
    clicar(tela->btnVoltar);
    EXPECT_FALSE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(tela->Modo.isEmpty());
}

}  // namespace teste_registers_taxes_screens_frm_cad_cnae_test
