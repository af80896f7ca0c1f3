// The routes register driven through its real widgets: the flows of its
// function keys, the checks, the search grid, the customer counts, the
// listing into the preview and its opening from the main menu.
#include "registers/sales/screens/cd_rotas.h"

#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/num_edit.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "printing/janela_preview.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "access/menu/niveis_acesso_menu.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cd_rotas_test {

using ::testing::ElementsAre;

namespace {

// Stands in for the preview window and keeps only the text. The progress calls are ignored, and a
// clear empties the list, so what remains is what was sent after the last clear. The list belongs
// to the caller and must outlive this object.
class PreviewGravado : public IJanelaPreview {
public:
    explicit PreviewGravado(QStringList& Linhas) : linhas_(Linhas) {}
    void AdicionaTexto(const QString& Texto) override { linhas_ << Texto; }
    void LimpaTexto() override { linhas_.clear(); }
    void DefineCarregando(bool) override {}
    void DefineMaximoProgresso(int) override {}
    void PPaginaStatus(int) override {}
    void PConcluiStatus() override {}
    void Exibe(const TDadosExibicao&) override {}

private:
    QStringList& linhas_;
};

// Puts routes straight into the table, opens the screen on them and reads the columns back. The
// numbers seeded are the same for each route, so a test can tell a value left alone from one the
// screen wrote.
class CdRotas : public TesteCadastroProduto<TFCdRotas> {
protected:
    // Several checks rest on the fixed values here: 9 customers show that a count was not saved
    // yet, and a freight of 12.5 comes back as 12,5 in the listing.
    void rota(const char* Codigo, const char* Nome, const QString& Composicao = QStringLiteral("BAIRRO A"))
    {
        banco.executar(QStringLiteral("INSERT INTO ROTAS (CODROTA, NOMEROTA, COMPOSICAO, NUMLOCALIDADES, NUMCLIENTES, "
                                      "PERIODICIDADE, FRETE) VALUES ('%1', '%2', '%3', 3, 9, 'SEMANAL', 12.5)")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome), Composicao));
    }
    // Coluna may be an expression, as it goes into the SELECT without quotes. Nothing is trimmed,
    // so blanks left in a column would show up in the comparison.
    QString coluna(const char* Coluna, const char* Codigo) const
    {
        return banco
            .valor(QStringLiteral("SELECT %1 FROM ROTAS WHERE CODROTA = '%2'").arg(QLatin1String(Coluna), QLatin1String(Codigo)))
            .toString();
    }
    // Sets the values without keys or a change of focus, so the checks made on leaving a field are
    // not run from here and it is Ok that checks them.
    void preencher(const char* Nome, const char* Composicao, const char* Localidades)
    {
        tela->NomeRota->setText(QLatin1String(Nome));
        tela->Composicao->setPlainText(QLatin1String(Composicao));
        tela->NLocalidades->setText(QLatin1String(Localidades));
    }
};

TEST_F(CdRotas, InclusaoNumeraChecaOsCamposEGravaComALinhaDeIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Rotas"));
    EXPECT_EQ(tela->BtOk->text(), QStringLiteral("&OK"));
    EXPECT_EQ(tela->BtCancelar->text(), QStringLiteral("C&ancelar"));
    EXPECT_TRUE(tela->BtOk->isVisible());
    // The buttons change with the state. At idle Ok and the count of one route are off and the
    // count of all routes is on; in inclusion the two count buttons swap.
    EXPECT_FALSE(tela->BtOk->isEnabled());
    EXPECT_FALSE(tela->BtContaClientes->isEnabled());
    EXPECT_TRUE(tela->BtContaTodosClientes->isEnabled());

    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00001"));
    EXPECT_FALSE(tela->CodRota->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->NomeRota);
    EXPECT_TRUE(tela->BtContaClientes->isEnabled());
    EXPECT_FALSE(tela->BtContaTodosClientes->isEnabled());

    // Each field refused on Enter keeps the focus.
    digitar(tela->NomeRota, QStringLiteral("   "));
    EXPECT_EQ(tela->focusWidget(), tela->NomeRota);
    // The blanks around the name are cut on leaving the field, which is also why three blanks
    // alone were refused as an empty name above.
    tela->NomeRota->setText(QStringLiteral("  CENTRO  "));
    QTest::keyClick(tela->NomeRota, Qt::Key_Return);
    EXPECT_EQ(tela->NomeRota->text(), QStringLiteral("CENTRO"));
    EXPECT_EQ(tela->focusWidget(), tela->Composicao);
    EXPECT_TRUE(tela->Dica->isVisible());
    // Enter in the memo starts a new line.
    QTest::keyClicks(tela->Composicao, QStringLiteral("VILA A"));
    QTest::keyClick(tela->Composicao, Qt::Key_Return);
    QTest::keyClicks(tela->Composicao, QStringLiteral("VILA B"));
    EXPECT_EQ(tela->Composicao->toPlainText(), QStringLiteral("VILA A\nVILA B"));
    // A bad freight is set while the localities are still empty, to fix the order of the checks:
    // the first Ok stops at the localities, and only the second reaches the freight.
    tela->Frete->SetValue(-1);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->NLocalidades);
    // The hint goes with the focus of the memo: it was shown while the composition was being typed
    // and hides once the focus is elsewhere.
    EXPECT_FALSE(tela->Dica->isVisible());
    tela->NLocalidades->setText(QStringLiteral("2"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->Frete);
    tela->Frete->SetValue(20);
    clicar(tela->BtOk);

    // Each refused try adds one message, and the last one comes from the save that worked, telling
    // the code given to the route.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O nome da rota não pode ficar em branco!"),
                            QStringLiteral("Nº de localidades não pode ficar em branco!"),
                            QStringLiteral("Valor do frete não pode ser menor que 0 (zero)!"),
                            QStringLiteral("O código da rota é 00001!")));
    // The number of customers was left empty in the form and is stored as 0, not as null; a null
    // would have emptied the whole joined text.
    EXPECT_EQ(coluna("NOMEROTA || '|' || NUMLOCALIDADES || '|' || NUMCLIENTES", "00001"), QStringLiteral("CENTRO|2|0"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT FRETE FROM ROTAS").toDouble(), 20);
    EXPECT_EQ(coluna("COMPOSICAO", "00001"), QStringLiteral("VILA A\nVILA B"));
    // Still in inclusion, with the next code.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00002"));
    EXPECT_TRUE(tela->NomeRota->text().isEmpty());
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("ROTAS 00001 I")));
    EXPECT_FALSE(dbMovanta::atual()->InTransaction());
}

TEST_F(CdRotas, UmaFalhaAoGravarEDesfeitaEMostrada)
{
    // Needed for the failure to happen at all: the trigger below fires on the integration row,
    // which is written only with this on.
    ValoresSistema().UsaIntegracao = true;
    banco.executar("CREATE EXCEPTION E_TESTE 'falha do teste'");
    // The save fails when the integration row is written. The count of zero routes below shows
    // that the route and that row share one transaction and are undone together.
    banco.executar("CREATE TRIGGER MVINTEG_FALHA FOR MVINTEG AFTER INSERT AS BEGIN EXCEPTION E_TESTE; END");
    abrir();
    tecla(Qt::Key_F2);
    preencher("CENTRO", "VILA A", "1");
    clicar(tela->BtOk);
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_TRUE(dialogos.textos(TipoMensagem::Erro).first().contains(QStringLiteral("falha do teste")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROTAS"), 0);
    // After the failure the form keeps its state and the name typed, so the user can press Ok
    // again without filling it in once more.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->NomeRota->text(), QStringLiteral("CENTRO"));
    EXPECT_FALSE(dbMovanta::atual()->InTransaction());
}

TEST_F(CdRotas, AlteracaoConsultaENavegacao)
{
    ValoresSistema().UsaIntegracao = true;
    rota("00007", "CENTRO");
    rota("00009", "NORTE");
    abrir();

    // Ok right after the typed code saves the route shown, unchanged.
    tecla(Qt::Key_F3);
    // The text is set without Enter, so it is Ok that has to complete 7 to 00007 and find the
    // route.
    tela->CodRota->setText(QStringLiteral("7"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("NOMEROTA", "00007"), QStringLiteral("CENTRO"));
    // An altered route is sent with I, where the document types register sends A. The routes
    // seeded by SQL leave no row of their own.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("ROTAS 00007 I")));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
    // After saving, the screen stays in alteration with the code free, ready for another route.
    EXPECT_TRUE(tela->CodRota->isEnabled());

    // Left with Enter, the code opens the route for alteration.
    digitar(tela->CodRota, QStringLiteral("9"));
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00009"));
    EXPECT_EQ(tela->focusWidget(), tela->NomeRota);
    EXPECT_TRUE(tela->BtContaClientes->isEnabled());
    tela->NomeRota->setText(QStringLiteral("NORTE II"));
    // An emptied customer count is accepted and stored as 0 in place of the 9 seeded.
    tela->NClientes->clear();
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("NOMEROTA || '|' || NUMCLIENTES", "00009"), QStringLiteral("NORTE II|0"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->Opcao, QString());

    // A code typed as 7 in consultation is read as 00007; Ok stays off.
    tecla(Qt::Key_F5);
    EXPECT_FALSE(tela->BtOk->isEnabled());
    digitar(tela->CodRota, QStringLiteral("7"));
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00007"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    EXPECT_FALSE(tela->BtOk->isEnabled());
    EXPECT_FALSE(tela->BtContaClientes->isEnabled());
    // The next route is the next code that exists: 00008 is missing, so 00007 is followed by
    // 00009.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00009"));
    clicar(tela->BtProximo);  // past the last: the first
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00007"));
    EXPECT_EQ(tela->Frete->Value(), 12.5);

    // Alteration of the route shown goes back to showing it.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->focusWidget(), tela->NomeRota);
    EXPECT_FALSE(tela->BtProximo->isEnabled());
    tela->Periodicidade->setText(QStringLiteral("MENSAL"));
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("PERIODICIDADE", "00007"), QStringLiteral("MENSAL"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_TRUE(tela->Navegando());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->Navegando());
    EXPECT_EQ(tela->Opcao, QString());

    tecla(Qt::Key_F5);
    // Code 8 lies between two existing routes and still counts as not registered. An empty code is
    // refused with a message of its own.
    digitar(tela->CodRota, QStringLiteral("8"));
    EXPECT_EQ(tela->focusWidget(), tela->CodRota);
    digitar(tela->CodRota, QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código não cadastrado!"), QStringLiteral("Código não pode ficar em branco!")));
}

TEST_F(CdRotas, RotaUsadaNaoEExcluidaEAPesquisaExcluiComDeleteNoNivel3)
{
    ValoresSistema().UsaIntegracao = true;
    rota("00001", "CENTRO");
    rota("00002", "NORTE");
    rota("00003", "SUL");
    // The seller refers to 00002 through CODROTA7 alone, so the exclusion is refused only if that
    // column is looked at as well.
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODROTA7) VALUES ('0001', 'JOSE', '00002')");
    abrir();
    tecla(Qt::Key_F4);
    digitar(tela->CodRota, QStringLiteral("2"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROTAS"), 3);
    // A refusal because of use keeps the screen in exclusion, so another code can be typed right
    // away.
    EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
    // The no given here is for route 00001, which no seller uses; the question comes up and the
    // route stays.
    dialogos.responder(false);
    digitar(tela->CodRota, QStringLiteral("1"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROTAS"), 3);
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F8);
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("GridRota"));
    EXPECT_FALSE(tela->BtContaTodosClientes->isVisible());
    EXPECT_FALSE(tela->BtSair->isVisible());
    auto* modelo = qobject_cast<QStandardItemModel*>(tela->GridPesq->model());
    ASSERT_EQ(modelo->rowCount(), 3);
    EXPECT_EQ(modelo->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Valor Frete"));
    // The rows follow the code, so row 2 is 00003. Once it is excluded, row 1 is still 00002, the
    // one picked with Enter further down.
    tela->GridPesq->setCurrentIndex(modelo->index(2, 0));
    dialogos.responder(true);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROTAS"), 2);
    EXPECT_TRUE(tela->GridPesq->isVisible());  // the grid stays
    // The same model is read again through the pointer taken earlier, so the grid was refreshed in
    // place and not given a new model.
    EXPECT_EQ(modelo->rowCount(), 2);
    tela->GridPesq->setCurrentIndex(modelo->index(1, 0));
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00002"));
    EXPECT_TRUE(tela->BtContaClientes->isVisible());
    // The route is only being shown, so the count button is back in view but stays off until
    // alteration.
    EXPECT_FALSE(tela->BtContaClientes->isEnabled());
    // Exclusão of the route shown: refused, and the route is still shown.
    clicar(tela->BtExcluir);
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->CodRota->text(), QStringLiteral("00002"));
    EXPECT_TRUE(tela->BtProximo->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->BtContaTodosClientes->isVisible());
    EXPECT_TRUE(tela->CodRota->text().isEmpty());

    // A route in use is refused without a question. The two questions are for 00001, answered no,
    // and for 00003, answered yes.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("A rota não pode ser excluída porque existem vendedores utilizando a mesma."),
                            QStringLiteral("Confirma exclusão desta rota?"),
                            QStringLiteral("Confirma exclusão desta rota?"),
                            QStringLiteral("A rota não pode ser excluída porque existem vendedores utilizando a mesma.")));
    // Only the exclusion that went through leaves a row; the refused and the declined ones send
    // nothing.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("ROTAS 00003 E")));
}

TEST_F(CdRotas, NivelDoisNaoExcluiNemComDeleteNaPesquisa)
{
    rota("00001", "CENTRO");
    // With an ordinary user's name the level given to abrir() decides what is enabled.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    abrir(QStringLiteral("2"));
    EXPECT_FALSE(tela->BtExcluir->isEnabled());
    EXPECT_TRUE(tela->BtContaTodosClientes->isEnabled());
    tecla(Qt::Key_F8);
    // Delete in the grid follows the same level as the exclusion button: at level 2 the row stays
    // and not even the question is asked.
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ROTAS"), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    tecla(Qt::Key_Escape);
    delete tela.data();

    abrir(QStringLiteral("1"));
    EXPECT_FALSE(tela->BtIncluir->isEnabled());
    EXPECT_TRUE(tela->BtConsulta->isEnabled());
    // Counting all routes writes to the table, and at level 1, which can only look, it is off even
    // at idle.
    EXPECT_FALSE(tela->BtContaTodosClientes->isEnabled());
    delete tela.data();

    // Without a level nothing is enabled, and Esc at idle still closes.
    abrir(QStringLiteral("0"));
    for (QPushButton* b : tela->findChildren<QPushButton*>()) {
        // BtSair is left out, since leaving the screen needs no level.
        if (b != tela->BtSair) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        }
    }
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    // Closing may destroy the screen or just hide it, and either is fine. The null test comes
    // first, so a destroyed screen is not touched.
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
}

TEST_F(CdRotas, AComposicaoEChecadaAoPerderOFoco)
{
    abrir();
    tecla(Qt::Key_F2);
    tela->NomeRota->setText(QStringLiteral("CENTRO"));
    tela->Composicao->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(tela->Dica->isVisible());
    QTest::keyClicks(tela->Composicao, QStringLiteral("   "));
    // Tab moves the focus out, which is what sets off the check, since Enter in the memo only
    // starts a new line.
    QTest::keyClick(tela->Composicao, Qt::Key_Tab);
    // Lets queued events run before the checks, so that a focus handed back to the memo has
    // arrived by then.
    QApplication::processEvents();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("A composição da rota não pode ficar em branco!")));
    EXPECT_EQ(tela->focusWidget(), tela->Composicao);
    // The blanks refused are also cleared, so the next text starts in an empty memo.
    EXPECT_TRUE(tela->Composicao->toPlainText().isEmpty());
    QTest::keyClicks(tela->Composicao, QStringLiteral("VILA A  "));
    QTest::keyClick(tela->Composicao, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(tela->Composicao->toPlainText(), QStringLiteral("VILA A"));
    EXPECT_EQ(tela->focusWidget(), tela->NLocalidades);
    EXPECT_FALSE(tela->Dica->isVisible());
    // Still the one message from the blank try: the valid composition, trimmed to VILA A, raised
    // none.
    EXPECT_EQ(dialogos.textos().size(), 1);
}

TEST_F(CdRotas, RegistroVazioAvisaEEscNoOciosoFecha)
{
    abrir();
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F8})
        tecla(k);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não existem rotas cadastradas!"), QStringLiteral("Não existem rotas cadastradas!"),
                            QStringLiteral("Não existem rotas cadastradas!"), QStringLiteral("Não existem rotas cadastradas!")));
    // The title keeps the name of the last function tried, although that function never started
    // and Opcao is empty.
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    EXPECT_EQ(tela->Opcao, QString());
    // Inclusion is the one of these functions that works on an empty table. The first Esc only
    // cancels it, and the next one, at idle, closes the screen.
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->Opcao, QString());
    EXPECT_TRUE(tela->CodRota->text().isEmpty());
    ASSERT_FALSE(tela.isNull());
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
}

TEST_F(CdRotas, ContaOsClientesDaRotaEDeTodasAsRotas)
{
    rota("00001", "CENTRO");
    rota("00002", "NORTE");
    // Both customers are on route 00001 and none on 00002. As each route starts with 9, a count of
    // 2 or 0 can only come from counting.
    for (const char* c : {"00000001", "00000002"})
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODROTA) VALUES ('%1', 'X', '00001')")
                           .arg(QLatin1String(c)));
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->CodRota, QStringLiteral("1"));
    clicar(tela->BtContaClientes);
    EXPECT_EQ(tela->NClientes->text(), QStringLiteral("2"));
    // The count only fills the field; the column still holds the 9 seeded.
    EXPECT_EQ(coluna("NUMCLIENTES", "00001"), QStringLiteral("9"));  // saved by the next Ok
    clicar(tela->BtOk);
    EXPECT_EQ(coluna("NUMCLIENTES", "00001"), QStringLiteral("2"));
    tecla(Qt::Key_Escape);

    // Two answers queued in order: the no goes to the first click, which leaves the 9 alone, and
    // the yes to the second, which writes the 0.
    dialogos.responder(false).responder(true);
    clicar(tela->BtContaTodosClientes);
    EXPECT_EQ(coluna("NUMCLIENTES", "00002"), QStringLiteral("9"));
    clicar(tela->BtContaTodosClientes);
    EXPECT_EQ(coluna("NUMCLIENTES", "00002"), QStringLiteral("0"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(QStringLiteral("Confirma a atualização da quantidade de clientes\rpara TODAS as rotas?"),
                            QStringLiteral("Confirma a atualização da quantidade de clientes\rpara TODAS as rotas?")));
}

TEST_F(CdRotas, ListaNoPreviewQuebraAComposicaoEm105Colunas)
{
    // 250 letters break into lines of 105, 105 and 40, which are the three pieces looked for
    // below.
    rota("00001", "CENTRO", QString(250, u'A'));
    rota("00002", "NORTE", QStringLiteral("VILA A, VILA B   "));
    QStringList linhas;
    // The factory replaced is kept so that it can be put back after the listing. The new one
    // refers to the local list and must not stay registered.
    const auto anterior =
        Registro<janelaPreview::Fabrica>::registrar([&](TPrintFast&) { return std::make_unique<PreviewGravado>(linhas); });
    abrir();
    // Plays the user in the destination dialog: shows it, lets it be laid out and clicks the
    // preview button, so that the listing goes on to the factory above.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        d.show();
        QApplication::processEvents();
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtVisualizar")), Qt::LeftButton);
        return d.result();
    });
    tecla(Qt::Key_F6);
    Registro<janelaPreview::Fabrica>::registrar(anterior);

    const QString texto = linhas.join(QLatin1Char('\n'));
    ASSERT_TRUE(texto.contains(QStringLiteral("Relatório de Rotas"))) << texto.toStdString();
    // The first full line of 105 letters is the anchor, and the other lines of the route are
    // checked by their distance from it. value() gives an empty string past either end, so a
    // shorter listing fails the check without a crash.
    const qsizetype a = linhas.indexOf(QString(105, u'A'));
    ASSERT_GE(a, 0) << texto.toStdString();
    EXPECT_EQ(linhas.value(a + 1), QString(105, u'A'));
    EXPECT_EQ(linhas.value(a + 2), QString(40, u'A'));
    // The line of 105 dashes right after the third piece closes the route, so no blank line or
    // fourth piece got in.
    EXPECT_EQ(linhas.value(a + 3), QString(105, u'-'));
    EXPECT_EQ(linhas.value(a - 1), QStringLiteral("Composição"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("VILA A, VILA B")));
    const QString primeira = linhas.value(a - 3);
    // 5 digits, 2 blanks and the 6 letters of CENTRO make up the 13 characters compared.
    EXPECT_EQ(primeira.left(13), QStringLiteral("00001  CENTRO"));
    // The periodicity starts at position 66 and takes 30 characters, so the freight starts at 96.
    // mid() goes to the end of the line, so anything after 12,5 would fail too.
    EXPECT_EQ(primeira.mid(66), QStringLiteral("SEMANAL").leftJustified(30) + QStringLiteral("12,5"));
    EXPECT_EQ(tela->Opcao, QString());
}

// The main window as the program starts it, the registers' screens
// registered as at start-up.
class RotasPeloMenu : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Branch 01 has to exist before the session is set to it further down; the statement works
        // whether or not the row is already there.
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        // The connection is pointed at the test's own database file before it is opened.
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        // Copies the settings from the connection just opened, so it has to come after them and
        // before CnMovanta is opened.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A failure here ends the set-up and the test body is not run, but TearDown still is.
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        registrarTelasRegisters();
        // Marks the login as done, so the menu can be used without going through the login screen.
        janela->LoginRealizado = true;
        // The size counts: the check at the end measures the routes screen against the room this
        // window leaves inside.
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        QApplication::processEvents();
    }
    // Undoes the state shared by the whole process, which the next test would otherwise inherit:
    // the registered screen, the handlers, the access table, the session and the three sets of
    // values.
    void TearDown() override
    {
        RemoverTelaMenu(QStringLiteral("CadRota"));
        // The window goes before the session and the values are reset, so that whatever it uses
        // while being destroyed is still there.
        janela.reset();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};

TEST_F(RotasPeloMenu, OItemRotasAbreARotaUmaVezECabeEm1366x768)
{
    const TItemMenu* item = ItemMenu(QStringLiteral("CadRota"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Rotas"));
    // The hint carries the form's name, the same that the opened screen has as its object name
    // below.
    EXPECT_EQ(item->Hint, QStringLiteral("FCdRotas"));
    janela->ExecutaItem(QStringLiteral("CadRota"));
    QApplication::processEvents();
    auto* tela = qobject_cast<TFCdRotas*>(janela->TelaAberta(QStringLiteral("CadRota")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->objectName(), QStringLiteral("FCdRotas"));
    // The second call finds the screen already open, so the main window still holds one subwindow.
    janela->ExecutaItem(QStringLiteral("CadRota"));
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    // Measures the inner area and not the window, so the menu, the bars and the panels around it
    // are already taken off.
    const int largura = janela->AreaMdi()->viewport()->width();
    const int altura = janela->AreaMdi()->viewport()->height();
    EXPECT_LE(tela->minimumSizeHint().width(), largura);
    EXPECT_LE(tela->minimumSizeHint().height(), altura);
    // The preferred width has to fit as well, while for the height only the minimum is required.
    EXPECT_LE(tela->sizeHint().width(), largura);
    // The screen is closed and the events are run here, so the closing is over before TearDown
    // takes the window down.
    tela->close();
    QApplication::processEvents();
}

}  // namespace

}  // namespace teste_registers_sales_screens_cd_rotas_test
