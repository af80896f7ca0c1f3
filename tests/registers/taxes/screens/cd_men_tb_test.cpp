// The tax messages register through its real widgets: the code an
// inclusion proposes and the typed code made whole, the period checks on
// Ok, the deletion a product's use refuses, the empty table's warnings, the
// list against its page file, and the register opened under its form name
// as the product register opens it.
#include "registers/taxes/screens/cd_men_tb.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/menu/screens/menu_itens.h"

#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_cd_men_tb_test {

// Readable failures for the texts compared here.
[[maybe_unused]] static void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Works the TFCdMenTb window through its modes under a fixed clock and compares what TABMENS
// holds, what the dialogs said and which integration records were left. Tests seed messages by
// SQL, open the window, send keys and clicks, and read the table back as one string. Answers to
// questions are queued before the action that asks them, and dialog texts are cleared between
// stages so that each list covers one stage. A second fixture opens the register by its form name
// inside the main window.
class CdMenTb : public TesteCadastroProduto<TFCdMenTb> {
protected:
    void SetUp() override
    {
        TesteCadastroProduto<TFCdMenTb>::SetUp();
        // The year completed in a half-typed date comes from the clock, so it is fixed at 10 March
        // 2026 to keep the expected dates steady.
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    }
    // An empty date text becomes an SQL NULL, and a filled one is quoted here. The quotes are
    // added to the value and not to the statement, since a quoted NULL would be plain text.
    void mensagens(std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, texto, inicio, fim] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) VALUES "
                                          "('%1', '%2', %3, %4)")
                               .arg(QLatin1String(codigo), QLatin1String(texto),
                                    *inicio ? QStringLiteral("'%1'").arg(QLatin1String(inicio)) : QStringLiteral("NULL"),
                                    *fim ? QStringLiteral("'%1'").arg(QLatin1String(fim)) : QStringLiteral("NULL")));
    }
    // Gives "code=text/start/end" per row, in code order. EXTRACT yields plain numbers, so 1 March
    // 2026 reads 1.3.2026 without zeros. A NULL date makes its whole joined part NULL, which
    // COALESCE turns into "-".
    QString linhas() const
    {
        return banco.valor("SELECT LIST(TRIM(CODMENSAGEM) || '=' || DESCRICAO || '/' || COALESCE(EXTRACT(DAY FROM "
                           "DATAINICIAL) || '.' || EXTRACT(MONTH FROM DATAINICIAL) || '.' || EXTRACT(YEAR FROM "
                           "DATAINICIAL), '-') || '/' || COALESCE(EXTRACT(DAY FROM DATAFINAL) || '.' || EXTRACT(MONTH "
                           "FROM DATAFINAL) || '.' || EXTRACT(YEAR FROM DATAFINAL), '-'), ' ') FROM (SELECT * FROM "
                           "TABMENS ORDER BY CODMENSAGEM)")
            .toString();
    }
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/taxes/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

TEST_F(CdMenTb, InclusaoProposCodigoSeguinteEConfereOPeriodo)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Mensagens Tributárias"));
    // An empty table: the first code, and the warnings of the other modes.
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("001"));
    // Leaves the inclusion and clears the texts, so the list below holds only the warnings of the
    // three buttons.
    tecla(Qt::Key_Escape);
    dialogos.limpar();
    clicar(tela->BtAlterar);
    // The refused alteration must leave no mode under way, or the next button would start from a
    // half-open state.
    EXPECT_TRUE(tela->Opcao.isEmpty());
    clicar(tela->BtExcluir);
    clicar(tela->BtPesquisa);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe nenhuma Mensagem Tributadas cadastradas!"),
                                               QStringLiteral("Não existe nenhuma Mensagem Tributaria cadastrada!"),
                                               QStringLiteral("Não existe nenhuma \"Mensagem Tributária\" cadastrada.")));
    dialogos.limpar();

    mensagens({{"009", "ANTIGA", "", ""}});
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // The code proposed is the highest plus one, not the first gap: 009 leads to 010 although 001
    // to 008 are free.
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("010"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // A typed 7 is made whole before the existence check.
    digitar(tela->CodMensagem, QStringLiteral("7"));
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("007"));
    digitar(tela->Descricao, QString());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // Real key presses are sent here, since the point is the change to capitals as the text is
    // typed.
    QTest::keyClicks(tela->Descricao, QStringLiteral("isento"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("ISENTO"));
    // A start without an end is refused by the end's check.
    tela->edtDataIni->setText(QStringLiteral("05/03/"));
    // The date was set without Enter, so it is Ok that completes 05/03/ with the clock's year. It
    // then finds the end blank and puts the focus there.
    clicar(tela->BtOk);

    EXPECT_EQ(tela->edtDataIni->text(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(tela->focusWidget(), tela->edtDataFim);
    // The opposite case: an end without a start sends the focus back to the start. Either both
    // dates are given or neither.
    tela->edtDataIni->clear();
    tela->edtDataFim->setText(QStringLiteral("01/03/2026"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->edtDataIni);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Descrição não pode ficar em branco."),
                                               QStringLiteral("Data final não pode ficar em branco."),
                                               QStringLiteral("Data inicial não pode ficar em branco.")));
    // Both refusals came before any writing, so only the seeded row is there.
    EXPECT_EQ(linhas(), QStringLiteral("009=ANTIGA/-/-"));
    // The same day at both ends is a period.
    tela->edtDataIni->setText(QStringLiteral("01/03/2026"));
    clicar(tela->BtOk);
    EXPECT_EQ(linhas(), QStringLiteral("007=ISENTO/1.3.2026/1.3.2026 009=ANTIGA/-/-"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TABMENS 007 I")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // 010 is proposed again, because the 007 just saved did not change the highest code, 009.
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("010"));
    EXPECT_TRUE(tela->Descricao->text().isEmpty());
}

TEST_F(CdMenTb, ConsultaAlteraEExclusaoRecusadaPorProduto)
{
    mensagens({{"001", "BASE LEGAL", "", ""}, {"002", "OUTRA", "2026-01-01", "2026-06-30"}});
    // The product refers to the message through MENSAGEM02, and that one reference is enough to
    // hold 001.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, MENSAGEM02) VALUES ('000001', 'X', '001')");
    ValoresSistema().UsaIntegracao = true;
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->CodMensagem, QStringLiteral("2"));
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("002"));
    EXPECT_EQ(tela->edtDataFim->text(), QStringLiteral("30/06/2026"));
    EXPECT_TRUE(tela->BtProximo->isVisible());
    // The focus goes to the next-record button once the code is found, ready for browsing on.
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    clicar(tela->BtProximo);  // round to the first, with a beep
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("001"));

    dialogos.responder(true);
    clicar(tela->BtExcluir);
    // The question comes first here and the check of the products after it, so a yes is needed to
    // reach the refusal.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma exclusão?"),
                            QStringLiteral("Esta mensagem não pode ser excluída, pois está vinculada a um ou mais "
                                           "produtos.")));
    EXPECT_TRUE(tela->Opcao.isEmpty());
    // A refused deletion must not be announced to the integration.
    EXPECT_THAT(integracoes(), IsEmpty());

    // Alteration by typed code: the first Ok loads, the second saves.
    tecla(Qt::Key_F3);
    // Set without Enter, so that the loading is left to the first Ok.
    tela->CodMensagem->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_TRUE(tela->Descricao->isEnabled());
    EXPECT_FALSE(tela->CodMensagem->isEnabled());
    tela->Descricao->setText(QStringLiteral("BASE LEGAL NOVA"));
    clicar(tela->BtOk);
    EXPECT_EQ(linhas(), QStringLiteral("001=BASE LEGAL NOVA/-/- 002=OUTRA/1.1.2026/30.6.2026"));

    // Deleting the one no product names.
    tecla(Qt::Key_Escape);
    dialogos.limpar();
    dialogos.responder(true);
    tecla(Qt::Key_F4);
    // Enter on the code carries the deletion through by itself: the message is loaded, the
    // question takes the queued yes and the row goes. No Ok is clicked.
    digitar(tela->CodMensagem, QStringLiteral("002"));
    EXPECT_EQ(linhas(), QStringLiteral("001=BASE LEGAL NOVA/-/-"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TABMENS 001 A"), QStringLiteral("TABMENS 002 E")));
}

TEST_F(CdMenTb, PesquisaNaGradeEVoltaAoAtivarDeNovo)
{
    mensagens({{"001", "BASE LEGAL", "", ""}, {"005", "OUTRA", "", ""}});
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("GridTabMens"));
    EXPECT_EQ(tela->GridPesq->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mensagem"));
    // The exit button is hidden while the grid is open.
    EXPECT_FALSE(tela->BtSair->isVisible());
    QTest::keyClicks(tela->GridPesq, QStringLiteral("005"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("005"));
    // Picking a row keeps the search mode on, unlike the other register's return to Consulta, and
    // inclusion stays off until Escape.
    EXPECT_EQ(tela->Opcao, QStringLiteral("P"));
    EXPECT_FALSE(tela->BtIncluir->isEnabled());

    // Coming back to the window drops what was under way.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    tela->Descricao->setText(QStringLiteral("A MEIO"));
    // A second window takes the activation away, so that showing the register again makes it
    // active anew, which is what triggers the reset.
    QWidget outra;
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->Descricao->text().isEmpty());
    EXPECT_FALSE(tela->Descricao->isEnabled());
}

TEST_F(CdMenTb, ListaNaLarguraDe130)
{
    // The codes go in as 002 and then 001, and one message has no period, so the page covers both
    // the ordering and the blank dates.
    mensagens({{"002", "SEGUNDA MENSAGEM", "2026-01-01", "2026-12-31"}, {"001", "PRIMEIRA", "", ""}});
    // The session's user is set before the list is printed.
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    abrir();
    const QByteArray impresso = imprimirLista();
    EXPECT_FALSE(impresso.isEmpty());
    EXPECT_EQ(impresso, pagina("lista_tabmens.txt"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The session is one shared instance, so it is taken down here to keep this user out of the
    // tests that follow. The checks above are all EXPECTs, which do not leave the test early, so
    // this line is reached after a failed one too.
    TSessao::destruirInstancia();
}

// As the product register opens it: under its form name, one child window
// of the main window that fits a 1366×768 desktop.
class CdMenTbPelaTela : public JanelaRegistrosTeste {
protected:
    // No menu item is asked for, only the form name, because this register is reached by name.
    CdMenTbPelaTela() : JanelaRegistrosTeste({}, {TFCdMenTb::NomeForm()}) {}
};

TEST_F(CdMenTbPelaTela, AbrePeloNomeDoFormularioECabeNaTela)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    AbrirTelaForm(TFCdMenTb::NomeForm());
    auto* tela = aberta<TFCdMenTb>();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
    // Asking for the same name again must bring back the window already open, not a second one.
    AbrirTelaForm(TFCdMenTb::NomeForm());
    EXPECT_EQ(aberta<TFCdMenTb>(), tela);
    QTest::mouseClick(tela->BtIncluir, Qt::LeftButton);
    EXPECT_EQ(tela->CodMensagem->text(), QStringLiteral("001"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_taxes_screens_cd_men_tb_test
