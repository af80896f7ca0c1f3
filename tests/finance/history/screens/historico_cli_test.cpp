// The customer history frame: who may settle, the annotations dialog, the
// credit-bureau block of its "Histórico" page, and the frame inside its two
// hosts, the customer register and the customer search, opened as a user
// opens them.
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "finance/history/screens/cliente_negativado_spc_serasa.h"
#include "finance/history/screens/historico_cli.h"
#include "finance/screens/registro_telas_finance.h"
#include "params/parametros_bo.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_historico_cli_test {

using ::testing::ElementsAre;

namespace {

// A session whose user holds one level for every form.
class SessaoComNivel : public SessaoDeTeste {
public:
    // The company is fixed at 01 for these tests, so only the user and the level vary from one
    // case to the next.
    SessaoComNivel(QString Usuario, int Nivel) : SessaoDeTeste(QStringLiteral("01"), std::move(Usuario)), nivel_(Nivel)
    {
    }
    // The form name is ignored, so a permission check gets the same answer whichever form it asks
    // about, and a test needs no access rows to grant or refuse a right.
    int NivelAcesso(const QString&) override { return nivel_; }

private:
    int nivel_;
};

// Runs the credit-bureau block against a real test database, with the clock, the logged-in user
// and the dialog executor replaced by fixed ones. A test seeds with cliente() first and then
// builds the block, because the block reads the customer and the user's right while loading.
class Negativacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().DataMovimento = QStringLiteral("15/06/2026");
        // Modal dialogs are answered without an event loop: the executor hands back the result the
        // dialog already has, which for a fresh QDialog is Rejected. Without it a modal would wait
        // for a user.
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    // The executor, the parameters instance, the clock and the login values outlive the fixture,
    // so each is put back here. Otherwise the next test would start with the user JOAO and a clock
    // stopped in June 2026.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        relogio::fixar({});
        ValoresLogin() = TValoresLogin();
    }
    // Seeds one customer and the user JOAO, whose right to settle is Direito. The keys are
    // constants, so a second call in one test needs the earlier rows deleted first. The listing
    // date is written even when Negativado is 0, so the flag alone tells the two states apart.
    void cliente(int Negativado, const char* Bloqueado, int Direito)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NEGATIVADO, DATANEGATIVACAO, "
                                      "CLIBLOQUEADO) VALUES ('00000001', 'MARIA', %1, '2026-03-02', '%2')")
                           .arg(Negativado)
                           .arg(QLatin1String(Bloqueado)));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME, BAIXANEGATIVACAOCLIENTE) VALUES ('JOAO', "
                                      "'JOAO', %1)")
                           .arg(Direito));
    }
    // Returns a parentless block owned by the caller, already loaded with the customer that
    // cliente() inserts. Rows changed afterwards are not part of that load.
    std::unique_ptr<TClienteNegativadoSPCSerasa> bloco()
    {
        auto b = std::make_unique<TClienteNegativadoSPCSerasa>(nullptr);
        b->PCarregaNegativacao(QStringLiteral("00000001"));
        return b;
    }
    // Holds the scripted answers to questions and records the texts shown, which the tests read
    // back by order or by message type.
    DialogosRoteirizados dialogos;
};

}  // namespace

// Settling and unblocking are separate decisions: yes to the first question and no to the second
// must clear the listing and leave the customer blocked.
TEST_F(Negativacao, BaixaSemDesbloquearGravaABaixaEMantemOBloqueio)
{
    cliente(1, "S", 1);
    auto b = bloco();
    EXPECT_TRUE(b->rbtNegativadoSPCSerasa->isChecked());
    // The stored 2026-03-02 appears as day, month, year. Day and month differ, so a swapped format
    // would fail here.
    EXPECT_EQ(b->mskDataNegativacao->text(), QStringLiteral("02/03/2026"));
    ASSERT_TRUE(b->btnBaixar->isEnabled());
    EXPECT_TRUE(b->mskDataBaixa->isEnabled());
    // The typed day is deliberately not the clock's 15 June, so finding 10 June in the table later
    // proves that the typed date was saved and not today's.
    b->mskDataBaixa->setText(QStringLiteral("10/06/2026"));
    // Answers are consumed in the order queued: true settles the listing, false declines the
    // unblocking. The closing success message is information and needs no answer.
    dialogos.responder(true).responder(false);
    QTest::mouseClick(b->btnBaixar, Qt::LeftButton);
    // ElementsAre fixes both the order and the number of messages, so an additional prompt or a
    // missing one fails the test.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja baixar a negativação do cliente?"),
                                               QStringLiteral("O cliente encontra-se bloqueado.\rDeseja realizar o "
                                                              "desbloqueio?"),
                                               QStringLiteral("Baixa realizada com sucesso!")));
    EXPECT_EQ(banco.valor("SELECT NEGATIVADO FROM CLIENTE").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT DATABAIXANEGATIVACAO FROM CLIENTE").toDateTime().date(), QDate(2026, 6, 10));
    EXPECT_EQ(banco.valor("SELECT CLIBLOQUEADO FROM CLIENTE").toString(), QStringLiteral("S"));
    EXPECT_FALSE(b->rbtNegativadoSPCSerasa->isChecked());
    // With the listing gone there is nothing left to settle, so the button goes dead, while the
    // settlement date stays on show.
    EXPECT_FALSE(b->btnBaixar->isEnabled());
    EXPECT_EQ(b->mskDataBaixa->text(), QStringLiteral("10/06/2026"));
}

// Settling needs both the listing and the user's right. Each case takes one of them away: {1, 0}
// is a listed customer with a user lacking the right, {0, 1} an unlisted customer with a user who
// has it.
TEST_F(Negativacao, BaixarSoComNegativacaoEDireitoDoUsuario)
{
    struct Caso {
        int Negativado;
        int Direito;
    };
    for (const Caso c : {Caso{1, 0}, Caso{0, 1}}) {
        // cliente() inserts the same customer and user on every pass, so both rows must go before
        // the next case is seeded.
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM CADUSUA WHERE USUARIO = 'JOAO'");
        cliente(c.Negativado, "N", c.Direito);
        auto b = bloco();
        // The mark follows the customer's flag and not the user's right: it is set for {1, 0}
        // although the button stays disabled.
        EXPECT_EQ(b->rbtNegativadoSPCSerasa->isChecked(), c.Negativado == 1);
        EXPECT_FALSE(b->btnBaixar->isEnabled()) << c.Negativado << c.Direito;
        EXPECT_FALSE(b->mskDataBaixa->isEnabled());
        // The mask keeps its separators when empty, so a blank date still reads as spaces and
        // slashes. Removing the spaces leaves "//".
        EXPECT_EQ(b->mskDataBaixa->text().remove(QLatin1Char(' ')), QStringLiteral("//")) << "blank";
    }
}

// A refused write must leave the block as it was, still marked and still enabled, so that the user
// can try again on the same screen.
TEST_F(Negativacao, FalhaAoGravarMostraOErroEDeixaOBlocoComoEstava)
{
    cliente(1, "N", 1);
    banco.executar("CREATE EXCEPTION E_TESTE_CLIENTE 'cliente travado'");
    // The trigger rejects updates and not inserts, and it is created after seeding. Loading still
    // works, and the failure comes precisely when the settlement is written.
    banco.executar("CREATE TRIGGER T_TESTE_CLIENTE FOR CLIENTE BEFORE UPDATE AS BEGIN EXCEPTION E_TESTE_CLIENTE; END");
    auto b = bloco();
    b->mskDataBaixa->setText(QStringLiteral("10/06/2026"));
    dialogos.responder(true);
    QTest::mouseClick(b->btnBaixar, Qt::LeftButton);
    // This has to be a fatal check, because the next statement takes first() from the list, which
    // must not be empty.
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    // Only the opening sentence is pinned, which leaves what follows it in the message free to
    // vary.
    EXPECT_TRUE(dialogos.textos(TipoMensagem::Erro)
                    .first()
                    .startsWith(QStringLiteral("Não foi possível baixar a negativação do cliente.")));
    EXPECT_TRUE(dialogos.textos(TipoMensagem::Informacao).isEmpty());
    EXPECT_TRUE(b->rbtNegativadoSPCSerasa->isChecked());
    EXPECT_TRUE(b->btnBaixar->isEnabled());
    EXPECT_EQ(banco.valor("SELECT NEGATIVADO FROM CLIENTE").toInt(), 1);

    // Once the write goes through, the clearing the user typed is kept.
    banco.executar("DROP TRIGGER T_TESTE_CLIENTE");
    // One answer is enough here: the customer was seeded with CLIBLOQUEADO 'N', so no unblocking
    // question follows. The date is not typed again either.
    dialogos.responder(true);
    QTest::mouseClick(b->btnBaixar, Qt::LeftButton);
    EXPECT_EQ(banco.valor("SELECT NEGATIVADO FROM CLIENTE").toInt(), 0);
}

// A query that fails while a page is loading must end in one error message instead of escaping
// from the tab change, and must not wipe the figures already read.
TEST_F(Negativacao, FalhaDeLeituraNaTrocaDePaginaVaiParaACaixaDeErro)
{
    ConexaoDosParametros parametros;
    SessaoComNivel sessao(QStringLiteral("JOAO"), 0);
    cliente(0, "N", 0);
    // Removing a column that the page's query uses makes the read fail with a database message
    // naming that column, which the test looks for below.
    banco.executar("ALTER TABLE PRETERC DROP CHDEVOLVIDO");
    TFHistoricoCli quadro(nullptr);
    quadro.PInicializa();
    quadro.SetFCodCliente(QStringLiteral("00000001"));
    // QTabWidget signals a page change only when the index really changes, so the test leaves the
    // first page and comes back to make it load. The single error expected below covers both
    // moves.
    quadro.PageHistorico->setCurrentIndex(1);
    quadro.PageHistorico->setCurrentIndex(0);
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_TRUE(dialogos.textos(TipoMensagem::Erro).first().contains(QStringLiteral("CHDEVOLVIDO")))
        << dialogos.textos(TipoMensagem::Erro).first().toStdString();
    // What was read before the failure stays on the page.
    EXPECT_EQ(quadro.findChild<QLineEdit*>(QStringLiteral("TotalDePedidos"))->text(), QStringLiteral("0"));
}

// Settling is open to a user with access level 1 on the settlement screen, or to ADMIN whatever
// the level. JOAO at 0 is refused, JOAO at 1 is allowed, and ADMIN at 0 is allowed.
TEST(HistoricoCli, LiquidarPeloNivelDaTelaDeLiquidacaoOuAdministrador)
{
    struct Caso {
        const char* Usuario;
        int Nivel;
        bool Permite;
    };
    for (const Caso c : {Caso{"JOAO", 0, false}, Caso{"JOAO", 1, true}, Caso{"ADMIN", 0, true}}) {
        // The function under test takes no arguments, so the session with its level and the login
        // name must both be in place before the call.
        SessaoComNivel sessao(QString::fromLatin1(c.Usuario), c.Nivel);
        ValoresLogin().UsuarioLogado = QString::fromLatin1(c.Usuario);
        EXPECT_EQ(TFHistoricoCli::PermiteLiquidarUsuario(), c.Permite) << c.Usuario << c.Nivel;
    }
    ValoresLogin() = TValoresLogin();
}

TEST(HistoricoCli, AnotacoesNumDialogoProprio)
{
    TFHistoricoCli quadro(nullptr, {});
    QString titulo;
    QSize tamanho;
    QString texto;
    // The dialog is inspected from inside the executor, while it is being shown, and what matters
    // is copied into the locals for checking afterwards.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        titulo = d.windowTitle();
        tamanho = d.size();
        texto = d.findChild<QPlainTextEdit*>(QStringLiteral("MAnotacoes"))->toPlainText();
        return int(QDialog::Rejected);
    });
    quadro.Estado().MostraAnotacoes(QStringLiteral("pagou em cheque"));
    // The lambda holds references to this test's locals, so it must be unregistered before they go
    // out of scope.
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_EQ(titulo, QStringLiteral("Anotações"));
    EXPECT_EQ(tamanho, QSize(397, 118));
    EXPECT_EQ(texto, QStringLiteral("pagou em cheque"));
    // Being the parent, the frame also destroys the dialog, so nothing here deletes it.
    EXPECT_EQ(quadro.FFormAnotacoes()->parent(), &quadro);
}

TEST(HistoricoCli, EnterFicaSoNasGradesDeVencimentosEMovimentos)
{
    std::unique_ptr<IHistoricoClientePesquisa> historico = criarHistoricoClientePesquisa(nullptr);
    QWidget* quadro = historico->Quadro();
    struct Caso {
        const char* Grade;
        bool Fica;
    };
    for (const Caso c : {Caso{"GridVencCli", true}, Caso{"GridMovCliente", true}, Caso{"DBGridVendas", false}}) {
        // The frame becomes the parent of the grid, and the grid of the cell, so both are freed
        // with the frame.
        auto* grade = new QWidget(quadro);
        grade->setObjectName(QLatin1String(c.Grade));
        auto* celula = new QWidget(grade);
        EXPECT_EQ(historico->EnterFicaNaGrade(celula), c.Fica) << c.Grade;
        EXPECT_EQ(historico->EnterFicaNaGrade(grade), c.Fica) << c.Grade;
    }
    // Neither the frame itself nor the lack of a focused widget counts as being in a grid; a null
    // pointer is accepted and answers false.
    EXPECT_FALSE(historico->EnterFicaNaGrade(quadro));
    EXPECT_FALSE(historico->EnterFicaNaGrade(nullptr));
}

namespace {

// The program's main window with the receivables' screens registered, a
// customer with two purchases and an open late receivable.
class HistoricoNaJanela : public JanelaCadClieTeste {
protected:
    // The clock is stopped before the base class prepares the window and the data, so delays and
    // averages are counted from 15 June 2026 throughout.
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
        JanelaCadClieTeste::SetUp();
        registrarTelasFinance();
    }
    // The base class is torn down first, while the history factory and the fixed clock are still
    // in place. Clearing the factory keeps it from being found by later tests.
    void TearDown() override
    {
        JanelaCadClieTeste::TearDown();
        Registro<historicoClientePesquisa::Fabrica>::registrar({});
        relogio::fixar({});
    }
    void prepararBanco() override
    {
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, OBSERVACAO, DT_CADASTRO, ATIVO) VALUES ('00000001', "
                       "'MARIA DA SILVA', 'cliente antiga', '2025-01-10', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('510', 'S')");
        // Each string packs order code, total and date, cut apart at the commas, so no value may
        // contain a comma. The quotes travel with the values, and %3 fills both the order date and
        // the invoice date.
        for (const char* p : {"'00000001', 150, '2026-02-01'", "'00000002', 250, '2026-05-01'"})
            banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                          "FATURADO, CODOPER, TOTALPEDIDO, DATAPEDIDO, DATAFATURA) VALUES ('01', '51', "
                                          "%1, '00000001', 'S', '510', %2, %3, %3)")
                               .arg(QString::fromLatin1(p).section(QLatin1Char(','), 0, 0),
                                    QString::fromLatin1(p).section(QLatin1Char(','), 1, 1),
                                    QString::fromLatin1(p).section(QLatin1Char(','), 2, 2)));
        // Due on 5 June and still open on the clock's 15 June, the document is 10 days late, the
        // figure both hosts are expected to show.
        banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                       "VALORDOCTO) VALUES ('01', '00000001', 'DP', '77', '1', '2026-06-05', 100)");
    }
    // The name must belong to a QLineEdit somewhere under Quadro, since the lookup result is used
    // directly.
    QString texto(QWidget* Quadro, const char* Campo)
    {
        return Quadro->findChild<QLineEdit*>(QLatin1String(Campo))->text();
    }
};

}  // namespace

TEST_F(HistoricoNaJanela, CadastroDeClientesMostraOHistoricoNaConsulta)
{
    QAction* acao = janela->AcaoMenu(QStringLiteral("Clientes"));
    ASSERT_NE(acao, nullptr);
    // A disabled QAction ignores its shortcut, so the item is enabled before Ctrl+N is sent; the
    // window is activated for the same reason.
    acao->setEnabled(true);
    janela->activateWindow();
    QTest::keyClick(janela.get(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    auto* tela = qobject_cast<TFCadClie*>(janela->TelaAberta(QStringLiteral("Clientes")));
    ASSERT_NE(tela, nullptr);
    auto* quadro = tela->findChild<TFHistoricoCli*>();
    ASSERT_NE(quadro, nullptr);
    EXPECT_TRUE(quadro->FInicializado());
    EXPECT_TRUE(quadro->FPermiteLiquidar()) << "ADMIN";

    // Mode and customer code are set directly on the screen before the tab is shown, because
    // showing the tab is what loads the history for that code.
    tela->Estado().Opcao = QStringLiteral("C");
    tela->DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("00000001"));
    tela->MostrarAba(QStringLiteral("Histórico"));
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Histórico"));
    EXPECT_TRUE(quadro->isVisible());
    EXPECT_EQ(quadro->PNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_FALSE(quadro->PaginaVisivel(QStringLiteral("PageObs")));
    EXPECT_EQ(quadro->PageHistorico->currentWidget()->objectName(), QStringLiteral("FichaHistorico"));
    EXPECT_EQ(texto(quadro, "TotalDePedidos"), QStringLiteral("2"));
    // The larger of the two purchases, 250 against 150, belongs to order 00000002, and together
    // they make the 400,00 below.
    EXPECT_EQ(texto(quadro, "PedidoMaiorCompra"), QStringLiteral("00000002"));
    EXPECT_EQ(texto(quadro, "TotalGeralCompras"), QStringLiteral("400,00"));
    EXPECT_EQ(texto(quadro, "MaiorAtraso"), QStringLiteral("10"));
    EXPECT_EQ(texto(quadro, "DocMaiorAtraso"), QStringLiteral("DP/77"));
    EXPECT_TRUE(quadro->findChild<QWidget*>(QStringLiteral("pnlAtraso"))->isVisible());
    auto* negativacao = quadro->findChild<TClienteNegativadoSPCSerasa*>();
    ASSERT_NE(negativacao, nullptr);
    EXPECT_TRUE(negativacao->isVisible());
    EXPECT_FALSE(negativacao->rbtNegativadoSPCSerasa->isChecked());

    // The popup's choice is the installation's, and the summary follows it.
    auto* menu = quadro->findChild<QMenu*>(QStringLiteral("puFichaHistorico"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("UsaMediaCompraUltimos3Meses"))->trigger();
    EXPECT_EQ(banco.valor("SELECT FIRST 1 HISTMEDIA3MESES FROM PARACAD").toString(), QStringLiteral("S"));
    EXPECT_EQ(quadro->findChild<QLabel*>(QStringLiteral("lbMediaMensal"))->text(), QStringLiteral("Média (3 meses)"));
    // Counting back three months from 15 June leaves out the purchase of 1 February and keeps the
    // one of 1 May: 250 / 3 = 83,33. Counting both would give 133,33.
    EXPECT_EQ(texto(quadro, "MediaMensal"), QStringLiteral("83,33"));

    // The window and the frame fit a 1366 x 768 screen.
    const QSize minimo = tela->minimumSizeHint().expandedTo(quadro->minimumSizeHint());
    EXPECT_LE(minimo.width(), 1366);
    EXPECT_LE(minimo.height(), 768);

    // "Visualizar" on the quotes: none of them was sold.
    quadro->findChild<TRadioGroup*>(QStringLiteral("rgpPedidoOrcamento"))->Botao(1)->click();
    EXPECT_EQ(texto(quadro, "TotalDePedidos"), QStringLiteral("0"));
    // With no order found, the count reads "0" but the largest purchase has no code to show and is
    // blank.
    EXPECT_EQ(texto(quadro, "PedidoMaiorCompra"), QString());
    quadro->findChild<TRadioGroup*>(QStringLiteral("rgpPedidoOrcamento"))->Botao(0)->click();
    EXPECT_EQ(texto(quadro, "TotalDePedidos"), QStringLiteral("2"));

    // Moving to another customer on the tab shows that one.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_CADASTRO, ATIVO) VALUES ('00000002', 'JOSE NOVO', "
                   "'2026-06-15', 'S')");
    tela->PMostraDados(QStringLiteral("00000002"));
    EXPECT_EQ(quadro->PNomeCliente->text(), QStringLiteral("JOSE NOVO"));
    EXPECT_EQ(quadro->FCodCliente(), QStringLiteral("00000002"));
    EXPECT_EQ(texto(quadro, "TotalDePedidos"), QStringLiteral("0"));

    // Cleared, the register leaves no figure of the customer behind.
    tela->PLimpaHistorico();
    // Blank is different from the "0" seen above: zero means a customer without orders, blank
    // means that no customer is loaded.
    EXPECT_EQ(texto(quadro, "TotalDePedidos"), QString());
    EXPECT_EQ(texto(quadro, "DocMaiorAtraso"), QString());
}

// In the search, the frame is reached through a modal dialog, so the whole visit takes place
// inside the executor and the checks follow once the dialog has returned.
TEST_F(HistoricoNaJanela, PesquisaDeClientesMostraOHistoricoDoEscolhido)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    QString nome;
    QString observacao;
    bool obsVisivel = false;
    QString pedidos;
    QString atrasoAntes;
    QString atrasoDepois;
    QSize tamanho;
    bool abriu = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* pesquisa = qobject_cast<TFPesqCliente*>(&d);
        // Dialogs other than the customer search keep their own result, so the script touches just
        // the one it knows.
        if (!pesquisa)
            return d.result();
        abriu = true;
        pesquisa->rgPesquisarPor->SetItemIndex(mpcNome);
        pesquisa->edtPesquisa->setText(QStringLiteral("MARIA"));
        pesquisa->Pesquisa();
        // A hidden history tab or a missing frame ends the visit early and leaves the locals
        // empty, which the checks after the click then report. The int() casts keep the lambda's
        // return type the same on every path.
        if (!pesquisa->PageControl->isTabVisible(1))
            return int(QDialog::Rejected);
        pesquisa->PageControl->setCurrentIndex(1);
        auto* quadro = pesquisa->findChild<TFHistoricoCli*>();
        if (!quadro)
            return int(QDialog::Rejected);
        nome = quadro->PNomeCliente->text();
        observacao = quadro->findChild<QPlainTextEdit*>(QStringLiteral("Observacao"))->toPlainText();
        obsVisivel = quadro->PaginaVisivel(QStringLiteral("PageObs"));
        pedidos = texto(quadro, "TotalDePedidos");
        atrasoAntes = texto(quadro, "MaiorAtraso");
        // Another page and back: the page change loads the overdue panel.
        quadro->PageHistorico->setCurrentIndex(quadro->PageHistorico->count() - 1);
        quadro->PageHistorico->setCurrentIndex(0);
        atrasoDepois = texto(quadro, "MaiorAtraso");
        tamanho = pesquisa->frameGeometry().size();
        return int(QDialog::Rejected);
    });
    // A disabled button swallows the click, so it is enabled first; clicking it is what opens the
    // search.
    tela->Habilitar(QStringLiteral("btCopiaDados"), true);
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("btCopiaDados")), Qt::LeftButton);
    // The previous executor refers to locals of this test, so a self-contained one takes its place
    // before the fixture closes the window.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    ASSERT_TRUE(abriu);
    EXPECT_EQ(nome, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(observacao, QStringLiteral("cliente antiga"));
    // The notes page is shown in this host, whereas the customer register hides it.
    EXPECT_TRUE(obsVisivel);
    EXPECT_EQ(pedidos, QStringLiteral("2"));
    EXPECT_EQ(atrasoAntes, QStringLiteral("0")) << "the search fills the overdue panel only on a page change";
    EXPECT_EQ(atrasoDepois, QStringLiteral("10"));
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
}

}  // namespace teste_finance_history_screens_historico_cli_test
