/*
 * Checks the shared list window that collects information (type 0), alerts (1) and errors (2) and
 * shows them in a grid. Rows go in through static calls, showing the list runs a modal dialog, and
 * closing it empties the rows. The fixture replaces the modal executor: it photographs the window,
 * runs the action a test supplied and presses OK if the window is still open. The closing tests
 * reach the same rows through the business-side list, first with the window registered and then in
 * memory.
 */
#include "core/screens/lista_generica.h"

#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/screens/apresentador_qt.h"

#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "platform/win1252.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_lista_generica_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Lista = TfrmListaGenerica;

// What the window looked like while it was shown.
struct Vista {
    QString titulo;
    bool legenda = false;
    // Whether the check box is offered, not whether it is ticked.
    bool naoExibir = false;
    bool colunaMensagem = false;
    bool colunaDetalhes = false;
    bool colunaGrade = false;
    int linhas = 0;
};

class ListaGenerica : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands in for the modal loop, so showing the list returns by itself instead of waiting
        // for a user.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& dialogo) {
            ++exibicoes;
            // The cast is unchecked: dialogs that reach this executor in these tests must be the
            // list window.
            auto& form = static_cast<Lista&>(dialogo);
            auto* grid = form.findChild<QTableView*>(QStringLiteral("dbgDados"));
            vista.titulo = form.windowTitle();
            // isVisibleTo tells whether the widget is hidden within the form, regardless of the
            // form itself being on screen.
            vista.legenda = form.findChild<QWidget*>(QStringLiteral("grpLegenda"))->isVisibleTo(&form);
            vista.naoExibir = form.findChild<QCheckBox*>(QStringLiteral("chkNaoExibir"))->isVisibleTo(&form);
            vista.colunaMensagem = !grid->isColumnHidden(Lista::colMensagem);
            vista.colunaDetalhes = !grid->isColumnHidden(Lista::colDetalhes);
            vista.colunaGrade = !grid->isColumnHidden(Lista::colGrade);
            // Counted here because closing the window empties the list.
            vista.linhas = grid->model()->rowCount();
            // Runs after the snapshot, so what an action changes does not appear in vista.
            if (acao)
                acao(form);
            // An action may have closed the window already; OK is pressed just when it has not,
            // which keeps the result the action produced.
            if (form.isVisible())
                botao(QStringLiteral("btOk"))->click();
            return form.result();
        });
    }
    void TearDown() override
    {
        // The window is shared through static calls, so it is destroyed here; rows, a ticked box
        // or a prepared confirmation would otherwise reach the next test.
        Lista::Destruir();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<dialogoArquivo::Salvador>::registrar({});
    }

    // Looks in the current shared window, so the pointer must not be kept across Destruir.
    static QPushButton* botao(const QString& nome)
    {
        return Lista::frmListaGenerica()->findChild<QPushButton*>(nome);
    }
    static QCheckBox* naoExibir()
    {
        return Lista::frmListaGenerica()->findChild<QCheckBox*>(QStringLiteral("chkNaoExibir"));
    }

    DialogosRoteirizados dialogos;
    // Optional step played while the window is open. It often captures locals of the test by
    // reference, so it must run before the test ends.
    std::function<void(Lista&)> acao;
    Vista vista;
    int exibicoes = 0;
};

// A repeat is recognised by code plus the first 100 characters of the message; detail and type do
// not count. Of the five calls, the second repeats the first and the fifth repeats the fourth,
// leaving 3 rows.
TEST_F(ListaGenerica, MesmaMensagemDoMesmoCodigoEntraUmaVez)
{
    const QString longa = QString(100, QLatin1Char('x'));
    Lista::Adicionar("000001", "Parafuso", "Sem NCM", {}, 2);
    Lista::Adicionar("000001", "Parafuso", "Sem NCM", "outro detalhe", 1);
    Lista::Adicionar("000002", "Porca", "Sem NCM", {}, 2);
    Lista::Adicionar("000001", "Parafuso", longa + "A", {}, 1);
    Lista::Adicionar("000001", "Parafuso", longa + "B", {}, 1);  // same first 100 characters
    EXPECT_EQ(Lista::Quantidade(), 3);
    EXPECT_EQ(Lista::frmListaGenerica()->Linhas().at(0).CodDesc, QStringLiteral("000001 - Parafuso"));
}

TEST_F(ListaGenerica, ContagensEFechamentoLimpa)
{
    EXPECT_EQ(Lista::Quantidade(), 0);  // no window yet
    for (int i = 0; i < 4; ++i)
        Lista::Adicionar(QString::number(i), "Item", "Informação", {}, 0);
    Lista::Adicionar("A1", "Item", "Alerta", {}, 1);
    Lista::Adicionar("A2", "Item", "Alerta", {}, 1);
    Lista::Adicionar("E1", "Item", "Erro", {}, 2);
    EXPECT_EQ(Lista::Quantidade(), 7);
    // Alerts count together with errors: 2 + 1 = 3, leaving out the 4 information rows.
    EXPECT_EQ(Lista::QuantidadeErros(), 3);

    Lista::Exibir(false);
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(vista.linhas, 7);
    EXPECT_EQ(Lista::Quantidade(), 0);
}

TEST_F(ListaGenerica, SemLinhasNadaAparece)
{
    Lista::Exibir(false);
    // An empty list must not open a window at all.
    EXPECT_EQ(exibicoes, 0);
}

TEST_F(ListaGenerica, NaoExibirInformacoesNovamente)
{
    Lista::Adicionar("1", "Item", "Só informação", {}, 0);
    // Ticks the box while the window is open, as a user would; the choice outlives the closing.
    acao = [](Lista& form) { form.findChild<QCheckBox*>(QStringLiteral("chkNaoExibir"))->setChecked(true); };
    Lista::Exibir(false);
    acao = nullptr;

    Lista::Adicionar("2", "Item", "Outra informação", {}, 0);
    // With the box ticked an information row is dropped on entry, while the alert added next still
    // gets in.
    EXPECT_EQ(Lista::Quantidade(), 0);
    Lista::Adicionar("3", "Item", "Alerta", {}, 1);
    EXPECT_EQ(Lista::Quantidade(), 1);

    // Information rows already there before the box was ticked are not shown alone.
    Lista::Limpar();
    // The box is cleared so the information row can enter, then ticked again to leave the list
    // holding nothing but information.
    naoExibir()->setChecked(false);
    Lista::Adicionar("4", "Item", "Informação", {}, 0);
    naoExibir()->setChecked(true);
    Lista::Exibir(false);
    // Still 1, from the first showing: the second call found no row worth a window.
    EXPECT_EQ(exibicoes, 1);
}

TEST_F(ListaGenerica, SomenteListaEColunaGrade)
{
    Lista::Adicionar("1", "Camisa", "Sem estoque", {}, 1);
    // True asks for a plain list: no legend, no check box, and no message or detail columns.
    Lista::Exibir(true);
    EXPECT_EQ(vista.titulo, QStringLiteral("Lista"));
    EXPECT_FALSE(vista.legenda);
    EXPECT_FALSE(vista.naoExibir);
    EXPECT_FALSE(vista.colunaMensagem);
    EXPECT_FALSE(vista.colunaDetalhes);
    EXPECT_FALSE(vista.colunaGrade);

    // The same code and message is accepted again because the previous showing emptied the list.
    // The last argument fills the grade column, which is then visible.
    Lista::Adicionar("1", "Camisa", "Sem estoque", {}, 1, "AZUL/M");
    Lista::Exibir(false, "Produtos com problema");
    EXPECT_EQ(vista.titulo, QStringLiteral("Produtos com problema"));
    EXPECT_TRUE(vista.legenda);
    EXPECT_TRUE(vista.naoExibir);
    EXPECT_TRUE(vista.colunaMensagem);
    EXPECT_TRUE(vista.colunaDetalhes);
    EXPECT_TRUE(vista.colunaGrade);

    Lista::Adicionar("1", "Camisa", "Sem estoque", {}, 1);
    // An empty title falls back to the default one, and true as third argument withdraws the check
    // box.
    Lista::Exibir(false, {}, true);
    EXPECT_EQ(vista.titulo, QStringLiteral("Lista de Inconsistências"));
    EXPECT_FALSE(vista.naoExibir);
}

TEST_F(ListaGenerica, ConfirmacaoSimENao)
{
    Lista::Adicionar("000010", "Cliente", "Sem CPF", {}, 2);
    // With true as last argument the focus must open on the No button, so a hasty Enter does not
    // confirm.
    Lista::PrepararConfirmacao(false, "Deseja continuar mesmo assim?", true);
    Lista* form = Lista::frmListaGenerica();
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblConfirmacao"))->text(),
              QStringLiteral("Deseja continuar mesmo assim?"));
    EXPECT_EQ(botao(QStringLiteral("btOk"))->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(botao(QStringLiteral("btOk"))->x(), 746);
    EXPECT_EQ(botao(QStringLiteral("btNao"))->x(), 842);

    QWidget* focoAoAbrir = nullptr;
    acao = [&](Lista& f) {
        // Read before the click, since the click closes the window.
        focoAoAbrir = f.focusWidget();
        botao(QStringLiteral("btNao"))->click();
    };
    // Runs the prepared window directly instead of through Exibir, because the answer is needed as
    // the dialog result.
    EXPECT_EQ(dialogoModal::executar(*form), QDialog::Rejected);
    EXPECT_EQ(focoAoAbrir, botao(QStringLiteral("btNao")));
    // Drops the first confirmation's setup, and its row, so the second one starts from a new
    // window.
    Lista::Destruir();

    Lista::Adicionar("000010", "Cliente", "Sem CPF", {}, 2);
    // True as first argument combines the question with the plain list, hence the hidden message
    // column.
    Lista::PrepararConfirmacao(true, "Deseja continuar mesmo assim?");
    acao = nullptr;  // OK, now "&Sim"
    EXPECT_EQ(dialogoModal::executar(*Lista::frmListaGenerica()), QDialog::Accepted);
    EXPECT_EQ(vista.titulo, QStringLiteral("Atenção"));
    EXPECT_FALSE(vista.colunaMensagem);
}

TEST_F(ListaGenerica, EscPerguntaAntesDeFechar)
{
    Lista::Adicionar("1", "Item", "Erro", {}, 2);
    bool aberta = true;
    // Presses Esc twice and notes between them whether the window survived the first, which is
    // answered No.
    acao = [&](Lista& form) {
        QTest::keyClick(form.findChild<QTableView*>(QStringLiteral("dbgDados")), Qt::Key_Escape);
        aberta = form.isVisible();
        QTest::keyClick(form.findChild<QTableView*>(QStringLiteral("dbgDados")), Qt::Key_Escape);
    };
    // The answers are queued beforehand because Exibir returns after the whole exchange is over;
    // they are used in this order.
    dialogos.responder(false).responder(true);
    Lista::Exibir(false);
    EXPECT_TRUE(aberta);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja fechar esta tela?", "Deseja fechar esta tela?"));
    EXPECT_EQ(Lista::Quantidade(), 0);
}

TEST_F(ListaGenerica, TeclasEnterSetaETabNoGrid)
{
    Lista::Adicionar("1", "Item", "Erro", {}, 2);
    QStringList focos;
    acao = [&](Lista& form) {
        form.activateWindow();
        // Focus is reliable just in an active window. A failed ASSERT leaves the lambda alone,
        // after which the fixture still closes the window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dbgDados"));
        grid->setFocus();
        for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Return}) {
            // Each key goes to whichever control holds the focus at that moment, so a step depends
            // on where the previous one ended.
            QWidget* atual = QApplication::focusWidget();
            ASSERT_NE(atual, nullptr);
            QTest::keyClick(atual, tecla);
            focos << QApplication::focusWidget()->objectName();
        }
    };
    Lista::Exibir(false);
    // The grid keeps Enter; Tab goes to OK; Up and Enter move between the
    // controls instead of pressing the buttons.
    EXPECT_THAT(focos, ElementsAre("dbgDados", "btOk", "btExportar", "btOk"));
}

TEST_F(ListaGenerica, DetalheConformeOTipo)
{
    Lista::Adicionar("1", "Item", "Alerta", "Detalhe do alerta", 1);
    Lista::Adicionar("2", "Item", "Erro", "Detalhe do erro", 2);
    Lista::Adicionar("3", "Item", "Sem detalhe", {}, 2);
    acao = [](Lista& form) {
        auto* grid = form.findChild<QTableView*>(QStringLiteral("dbgDados"));
        for (int linha = 0; linha < 3; ++linha) {
            // The double-click handler takes its row and column from the current cell, so that
            // cell is set first.
            grid->setCurrentIndex(grid->model()->index(linha, Lista::colDetalhes));
            form.dbgDadosDblClick();
        }
        grid->setCurrentIndex(grid->model()->index(0, Lista::colMensagem));
        form.dbgDadosDblClick();  // not the "Detalhes" column
    };
    Lista::Exibir(false);
    // Four double-clicks but two messages: the row without detail and the click on the message
    // column open nothing.
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Alerta);
    EXPECT_EQ(dialogos.mensagens()[0].texto, QStringLiteral("Detalhe do alerta"));
    EXPECT_EQ(dialogos.mensagens()[1].tipo, TipoMensagem::Erro);
}

TEST_F(ListaGenerica, OrdenacaoPorColunaEOrdemDeEntrada)
{
    Lista::Adicionar("3", "Caneta", "c", {}, 0);
    Lista::Adicionar("1", "Borracha", "a", {}, 1);
    Lista::Adicionar("2", "Apontador", "b", {}, 2);
    Lista* form = Lista::frmListaGenerica();
    // Reads the rows of the form itself, so the test sees the data reordered and not just the
    // grid's display.
    auto codigos = [&] {
        QStringList c;
        for (const auto& linha : form->Linhas())
            c << linha.Codigo;
        return c;
    };
    // Emits the header's signal as a real click would, which also covers its connection to the
    // sorting.
    form->findChild<QTableView*>()->horizontalHeader()->sectionClicked(Lista::colDescricao);
    EXPECT_THAT(codigos(), ElementsAre("2", "1", "3"));
    form->OrdenarPorColuna(Lista::colCodigo);
    EXPECT_THAT(codigos(), ElementsAre("1", "2", "3"));
    // The details column restores the order of entry: 3, 1, 2. The details are empty here, so
    // their text could not produce that order.
    form->OrdenarPorColuna(Lista::colDetalhes);
    EXPECT_THAT(codigos(), ElementsAre("3", "1", "2"));
}

TEST(ListaGenericaCores, CoresPorTipo)
{
    EXPECT_EQ(Lista::CorFundo(0, true), QColor(66, 128, 177));
    EXPECT_EQ(Lista::CorFundo(1, false), QColor(Qt::yellow));
    EXPECT_EQ(Lista::CorFundo(1, true), QColor(128, 128, 0));
    EXPECT_EQ(Lista::CorFundo(2, false), QColor(255, 159, 159));
    EXPECT_EQ(Lista::CorFundo(2, true), QColor(Qt::red));
    EXPECT_EQ(Lista::CorFonte(2, true), QColor(Qt::black));
    EXPECT_EQ(Lista::CorFonte(1, true), QColor(Qt::white));
    // A type outside 0 to 2 yields an invalid colour instead of borrowing one from another type.
    EXPECT_FALSE(Lista::CorFundo(5, false).isValid());
}

TEST_F(ListaGenerica, ExportacaoComGrade)
{
    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo(QStringLiteral("Lista.txt"));
    dialogoArquivo::PedidoSalvar pedido;
    Registro<dialogoArquivo::Salvador>::registrar([&](const dialogoArquivo::PedidoSalvar& p) {
        // Keeps a copy of the request, so the suggested name and title can be checked after the
        // window closes.
        pedido = p;
        return arquivo;
    });
    Lista::Adicionar("000001", "Camisa", "Sem preço", {}, 2, "AZUL/M");
    Lista::Adicionar("000002", "Calça", "Sem estoque", {}, 1);
    acao = [](Lista& form) { form.Exportar(); };
    Lista::Exibir(false);

    EXPECT_EQ(pedido.NomeArquivo, QStringLiteral("Lista.txt"));
    EXPECT_EQ(pedido.Titulo, QStringLiteral("Salvar"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is written in Windows-1252 with CRLF line ends, so it is decoded before splitting;
    // read as UTF-8 the accents would not match.
    const QStringList linhas = plataforma::win1252::decodificar(f.readAll()).split(QStringLiteral("\r\n"));
    // Pads or cuts a text to n characters and adds a separating space: "000001" at width 8 takes 9
    // characters.
    auto esq = [](const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' '), true) + QLatin1Char(' '); };
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], QStringLiteral("Lista de Inconsistências"));
    EXPECT_EQ(linhas[1], QString());
    EXPECT_EQ(linhas[2], esq("Código", 8) + esq("Descrição", 50) + esq("Grade", 60) + esq("Informação/Alerta/Erro", 100));
    // In data rows the message is the last column and ends with a single space, whereas its
    // heading is padded to 100.
    EXPECT_EQ(linhas[3], esq("000001", 8) + esq("Camisa", 50) + esq("AZUL/M", 60) + QStringLiteral("Sem preço "));
    // A row without grade still fills the 60 characters, which keeps the messages aligned.
    EXPECT_EQ(linhas[4], esq("000002", 8) + esq("Calça", 50) + esq("", 60) + QStringLiteral("Sem estoque "));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Dados exportados com sucesso. Arquivo disponível em: ") + arquivo));
}

TEST_F(ListaGenerica, ExportacaoVaziaOuSemArquivo)
{
    Lista::Adicionar("1", "Item", "Erro", {}, 2);
    Lista* form = Lista::frmListaGenerica();
    // The folder does not exist, so opening the file fails and the reason must be reported.
    Registro<dialogoArquivo::Salvador>::registrar([](const auto&) { return QStringLiteral("/pasta/que/nao/existe/Lista.txt"); });
    form->Exportar();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Não foi possível exportar os dados. Motivo: ")));

    dialogos.limpar();
    // An empty path means the user gave up, which must pass without a message.
    Registro<dialogoArquivo::Salvador>::registrar([](const auto&) { return QString(); });
    form->Exportar();  // cancelled
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // With no rows, exporting ends in a notice.
    Lista::Limpar();
    form->Exportar();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há dados para exportar."));
}

}  // namespace

// Business checks reach the window through the list the desktop registers:
// they add, count, show and empty it.
TEST_F(ListaGenerica, ListaDasRegrasDeNegocioEAJanela)
{
    // Registers the implementation backed by the window; the two counts below agree because both
    // calls reach the same rows.
    apresentadorQt::instalar();
    listaInconsistencias::Adicionar("000001", "Parafuso", "Perfil de imposto não vinculado.", "detalhe", 1);
    listaInconsistencias::Adicionar("000002", "Porca", "Perfil de imposto não vinculado.", "detalhe", 1);
    EXPECT_EQ(listaInconsistencias::Quantidade(), 2);
    EXPECT_EQ(Lista::Quantidade(), 2);
    listaInconsistencias::Exibir();
    // The business call passes through the modal executor of the fixture, which is how the showing
    // gets counted.
    EXPECT_EQ(exibicoes, 1);
    EXPECT_EQ(vista.linhas, 2);
    EXPECT_TRUE(vista.legenda);  // as inconsistencies, not a plain list
    listaInconsistencias::Adicionar("000003", "Arruela", "Sem NCM", {}, 2);
    listaInconsistencias::Limpar();
    EXPECT_EQ(Lista::Quantidade(), 0);
    // Withdraws the registered list; left in place it would keep later tests from reaching the
    // in-memory rows.
    Registro<IListaInconsistencias>::registrar(nullptr);
}

TEST(ListaInconsistenciasEmMemoria, SemJanelaAsLinhasFicamEmMemoria)
{
    // The in-memory rows belong to the process, so leftovers from earlier tests are removed before
    // counting.
    listaInconsistencias::LimparEmMemoria();
    listaInconsistencias::Adicionar("000001", "Parafuso", "Sem NCM", {}, 2);
    EXPECT_EQ(listaInconsistencias::Quantidade(), 1);
    listaInconsistencias::Exibir();  // nowhere to show them
    // Without a window, showing must keep the rows, whereas closing the real window empties them.
    EXPECT_EQ(listaInconsistencias::LinhasEmMemoria().size(), 1);
    listaInconsistencias::Limpar();
    EXPECT_EQ(listaInconsistencias::Quantidade(), 0);
}

}  // namespace teste_core_screens_lista_generica_test
