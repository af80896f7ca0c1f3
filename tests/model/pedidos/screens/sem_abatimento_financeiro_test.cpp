// The "Financeiro Troca" screen of an exchange's save, on a real database
// and driven headless through its real widgets: the choice it offers when
// a sale cannot take the financial deduction, the cash refunds and the
// credit.
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "model/pedidos/screens/sem_abatimento_financeiro.h"
#include "model/pedidos/trocas/troca_gravacao_teste.h"
#include "params/parametros_bo.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_pedidos_screens_sem_abatimento_financeiro_test {

using ::testing::ElementsAre;

namespace {

// The exchange's save with the screen registered: the modal dialogs' runner
// goes back after each test.
class TrocaGravacaoComTela : public TrocaGravacao {
protected:
    // The runner is cleared before the base tear-down because the lambdas registered by the tests
    // capture their local variables by reference; one left registered would refer to variables of
    // a test that has ended.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TrocaGravacao::TearDown();
    }
};

}  // namespace

// A sale paid in full gets its part of the exchange back in cash from the
// "Financeiro Troca" screen: the clerk is told so once the exchange is kept,
// and never when the exchange fails after the refund.
TEST_F(TrocaGravacaoComTela, CashRefundIsToldOnlyOnceTheExchangeIsKept)
{
    abrirCaixa();
    // The receivable is worth 100 and has 100 paid, so nothing is open on it and the cash refund
    // is allowed.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                   "VALORDOCTO, VALORPAGO, VALORVENDA, NOSSONUMERO, DT_EMISSAO, VALORORIGABATIMENTO) VALUES "
                   "('01', '00000001', 'DP', 'A', '5500000777', '2', 100, 100, 100, '', '2026-04-01', 0)");
    // The second exchange's stock movement is refused.
    banco.executar("CREATE EXCEPTION E_MVGERAL_TESTE 'movimento recusado'");
    // Only document 2600000002 is refused, so the same database serves both passes of the loop:
    // exchange 2600000001 goes through and the next one fails after its refund.
    banco.executar("CREATE TRIGGER MVGERAL_TESTE FOR MVGERAL BEFORE INSERT AS BEGIN "
                   "IF (NEW.DOCUMENTO = '2600000002') THEN EXCEPTION E_MVGERAL_TESTE; END");
    TfrmSemAbatimentoFinanceiro::Registrar();
    const QString gerada = QStringLiteral("Devolução gerada no valor R$ 30,00.");
    // The order matters: the pass that succeeds comes first, and the rows it leaves are the ones
    // the failing pass must find unchanged.
    for (const bool falhaDepois : {false, true}) {
        SCOPED_TRACE(falhaDepois ? "the stock movement fails after the refund" : "kept");
        // Puts the receivable back to fully paid, so that the failing pass starts from the same
        // state as the first and reaches the refund again.
        if (falhaDepois)
            banco.executar("UPDATE DOCUREC SET VALORDOCTO = 100, VALORPAGO = 100, SITUACAO = '2', "
                           "VALORORIGABATIMENTO = 0");
        DialogosRoteirizados dialogos;
        QStringList naDevolucao;
        // Stands in for the modal loop: the save calls it with the screen, it triggers the refund
        // at once and copies the texts shown up to that moment. The result of the dialog then goes
        // back to the save as if a clerk had closed it.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            auto& tela = static_cast<TfrmSemAbatimentoFinanceiro&>(d);
            tela.btnDevCxaClick();
            naDevolucao = dialogos.textos();
            return d.result();
        });
        auto t = troca(falhaDepois ? "2600000002" : "2600000001", 30, 0);
        if (falhaDepois) {
            // The refusal of the stock movement leaves the save as an exception, and the refund's
            // message, which was waiting for the exchange to be kept, is dropped with it.
            EXPECT_THROW(bo->GravaTroca(t.get(), true, true, true), std::exception);
            EXPECT_FALSE(dialogos.textos().contains(gerada));
        } else {
            ASSERT_TRUE(bo->GravaTroca(t.get(), true, true, true));
            EXPECT_THAT(dialogos.textos(), ElementsAre(gerada));
        }
        EXPECT_FALSE(naDevolucao.contains(gerada)) << "told before the exchange was kept";
        EXPECT_FALSE(cn()->InTransaction());
        // These counts hold in both passes. After the second one they show that the refund's
        // movement and withdrawal were undone together with exchange 2600000002, leaving only the
        // rows of 2600000001.
        EXPECT_THAT(coluna("SELECT IDTROCA FROM TROCA_CAB"), ElementsAre("2600000001"));
        EXPECT_EQ(linhas("MOVIMEN"), 1) << "the kept exchange's refund only";
        EXPECT_EQ(linhas("SANGRIA"), 1);
    }
}

TEST_F(TrocaGravacaoComTela, FinancialScreenDecidesWhatTheSaveGenerates)
{
    // The sale's receivable is partly paid: it cannot simply take the
    // deduction, so the save asks.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                   "VALORDOCTO, VALORPAGO, VALORVENDA, NOSSONUMERO, DT_EMISSAO, VALORORIGABATIMENTO) VALUES "
                   "('01', '00000001', 'DP', 'A', '5500000777', '2', 50, 20, 100, '', '2026-04-01', 0)");
    TfrmSemAbatimentoFinanceiro::Registrar();
    // Answers the release request with a yes, so the credit case is not stopped by the missing
    // approval of a manager.
    LiberacaoFalsa liberacao;
    liberacao.liberar = true;

    // One button of the screen and what the save must do after it. The button is looked up by its
    // object name, and gerarCredito is the flag handed to GravaTroca.
    struct Caso {
        const char* botao;
        bool gerarCredito;
        bool gravada;
        double credito;  // -1: no credit row
        bool creditoGerado;
    };
    // The flag passed in is the opposite of what each outcome suggests, to show that the screen
    // decides: btnNaoGerar saves without credit although the flag is true, and btnCredito creates
    // a credit of 30 although it is false. Cancelling makes the save return false.
    const Caso casos[] = {
        {"btnCancelar", true, false, -1, false},
        {"btnNaoGerar", true, true, -1, false},
        {"btnCredito", false, true, 30, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        DialogosRoteirizados dialogos;
        // Only the credit button asks for a confirmation, so only that case needs a scripted
        // answer.
        if (QLatin1String(caso.botao) == QLatin1String("btnCredito"))
            dialogos.responder(true);
        QStringList listados;
        // The rows are read before the click, while the screen is still waiting for a choice, and
        // then the button is pressed as a user would press it.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            auto& tela = static_cast<TfrmSemAbatimentoFinanceiro&>(d);
            for (int i = 0; i < tela.cdsPedidos->RecordCount(); ++i)
                listados << tela.cdsPedidos->TextoNaLinha(i, 2) + QLatin1Char('|') + tela.cdsPedidos->TextoNaLinha(i, 3)
                                + QLatin1Char('|') + tela.cdsPedidos->TextoNaLinha(i, 4) + QLatin1Char('|')
                                + tela.cdsPedidos->TextoNaLinha(i, 5);
            QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(caso.botao)), Qt::LeftButton);
            return d.result();
        });
        // Each case runs inside a transaction that is rolled back at its end, so the three can use
        // the same exchange number and the same partly paid receivable.
        cn()->StartTransaction({});
        auto t = troca("2600000001", 30, 0);
        EXPECT_EQ(bo->GravaTroca(t.get(), true, caso.gerarCredito, true), caso.gravada);
        EXPECT_THAT(listados, ElementsAre("00000777|00000001 - ANA|80,00|30,00")) << "the sale of 100 less 20 paid";
        EXPECT_EQ(bo->CreditoGerado(), caso.creditoGerado);
        // The -1 of the table means that no credit row may exist, so the amount is compared only
        // for cases with zero or more.
        EXPECT_EQ(bo->ExisteCreditoTroca(t.get()), caso.credito >= 0);
        if (caso.credito >= 0) {
            EXPECT_DOUBLE_EQ(bo->RetornaValorCredito(), caso.credito);
        }
        cn()->Rollback({});
    }
}

namespace {

// Drives the screen on its own, without a save around it; the tests load the sales themselves and
// work on its widgets.
class TelaFinanceiroTroca : public TrocaGravacaoComTela {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the screen is created when the database and the
        // other objects of the exchange tests are in place.
        TrocaGravacaoComTela::SetUp();
        tela = std::make_unique<TfrmSemAbatimentoFinanceiro>();
    }
    void TearDown() override
    {
        // The screen is destroyed before the base tear-down takes away what it was working with.
        tela.reset();
        TrocaGravacaoComTela::TearDown();
    }
    // Shows the screen with the sales and focuses the grid on row Linha.
    void mostra(const QStringList& Lista, int Linha = 0)
    {
        tela->CarregaPedidos(Lista, "2600000001");
        tela->show();
        // Keyboard focus goes only to widgets of the active window, and the refund button depends
        // on the grid having the focus. Without this step and the event processing after it, the
        // button could stay disabled whatever row is chosen.
        QApplication::setActiveWindow(tela.get());
        QApplication::processEvents();
        // The data set counts records from 1 and the grid counts rows from 0, hence the + 1.
        tela->cdsPedidos->SetRecNo(Linha + 1);
        tela->dbgPedidos->setFocus();
        // A real click on the first cell of the row makes the selection pass through the same
        // events as a user's choice.
        QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                          tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(Linha, 0)).center());
    }
    // Joins columns 0 to 5 of the current record with bars: branch, type, number, customer, amount
    // still open and amount of the exchange.
    QString linhaAtual()
    {
        const int l = tela->cdsPedidos->RecNo() - 1;
        return tela->cdsPedidos->TextoNaLinha(l, 0) + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 1)
               + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 2) + QLatin1Char('|')
               + tela->cdsPedidos->TextoNaLinha(l, 3) + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 4)
               + QLatin1Char('|') + tela->cdsPedidos->TextoNaLinha(l, 5);
    }
    // The hint is decided by the mouse position on the screen, so the centre of the button is
    // converted to global coordinates.
    QPoint centroDevolucao() { return tela->btnDevCxa->mapToGlobal(tela->btnDevCxa->rect().center()); }

    std::unique_ptr<TfrmSemAbatimentoFinanceiro> tela;
};

}  // namespace

TEST_F(TelaFinanceiroTroca, LinesAreReadOrRefusedWithTheirTexts)
{
    // A line holds type and number together, branch, customer, type again, exchange amount and
    // open amount. From 5100012345 the screen shows 00012345. The second line has blanks around it
    // and amounts such as 20,5, which must still be read; the total is 150,00 + 20,50 = 170,50.
    mostra({"5100012345/01/00000001/51/150,00/0,00", " 5500000777/01/00000009/55/20,5/3,25 "});
    tela->cdsPedidos->SetRecNo(1);
    EXPECT_EQ(linhaAtual(), "01|51|00012345|00000001 - ANA|0,00|150,00");
    tela->cdsPedidos->SetRecNo(2);
    EXPECT_EQ(linhaAtual(), "01|55|00000777|00000009 - |3,25|20,50") << "an unknown customer has no name";
    EXPECT_EQ(tela->lblValorTroca->text(), "170,50");
    EXPECT_EQ(tela->windowTitle(), "Financeiro Troca");

    // The first line has five fields instead of six and is refused for its shape, with the line
    // quoted. The second has the right shape but an amount that is no number, and gets the other
    // text.
    const struct {
        const char* linha;
        const char* erro;
    } recusadas[] = {
        {"5100012345/01/00000001/51/150,00", "Erro no formato da linha: 5100012345/01/00000001/51/150,00"},
        {"5100012345/01/00000001/51/abc/0,00",
         "Erro ao preencher pedidos sem abatimento financeiro: 'abc' não é um valor numérico válido"},
    };
    for (const auto& r : recusadas) {
        // A new screen for each line, so that a count of zero proves the refused line left no row
        // behind.
        TfrmSemAbatimentoFinanceiro outra;
        try {
            outra.CarregaPedidos({QLatin1String(r.linha)}, "2600000001");
            ADD_FAILURE() << r.linha;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), r.erro);
        }
        EXPECT_EQ(outra.cdsPedidos->RecordCount(), 0);
    }

    // Esc right after opening cancels.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        // The key is sent from inside the runner, when the dialog has already been loaded;
        // MostraPedidos reports the cancelled choice as 0.
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    EXPECT_EQ(TfrmSemAbatimentoFinanceiro::MostraPedidos({"5100012345/01/00000001/51/150,00/0,00"}, "2600000001"), 0);
}

TEST_F(TelaFinanceiroTroca, CashRefundOnlyForSalesWithNothingOpen)
{
    // The first sale has 20,00 open and the second nothing, so moving between the two rows must
    // switch the button.
    mostra({"5500000777/01/00000001/55/40,00/20,00", "5500000778/01/00000001/55/15,00/0,00"}, 0);
    EXPECT_FALSE(tela->btnDevCxa->isEnabled()) << "20,00 still open";
    // The test passes the position itself instead of moving the mouse. Over the disabled button
    // the hint gives the reason; once the button is enabled, the same position hides it.
    tela->AtualizaHint(centroDevolucao());
    EXPECT_TRUE(tela->lblHint->isVisibleTo(tela.get()));
    EXPECT_EQ(tela->lblHint->text(), "Não permitido para vendas parcialmente liquidadas.");

    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(1, 0)).center());
    EXPECT_TRUE(tela->btnDevCxa->isEnabled());
    tela->AtualizaHint(centroDevolucao());
    EXPECT_FALSE(tela->lblHint->isVisibleTo(tela.get()));

    // The chosen row still allows a refund; only the focus has moved. The update is called by hand
    // so that the state is recalculated at this point.
    tela->btnNaoGerar->setFocus();
    tela->AtualizaBotaoDevolucao();
    EXPECT_FALSE(tela->btnDevCxa->isEnabled()) << "only while the grid has the focus";
}

TEST_F(TelaFinanceiroTroca, RefundedRowsLeaveTheListAndTheLastClosesIt)
{
    abrirCaixa();
    DialogosRoteirizados dialogos;
    mostra({"5500000777/01/00000001/55/40,00/0,00", "5500000778/01/00000001/55/15,00/0,00"}, 0);
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    // No save is running here, so the message comes right after the refund instead of waiting for
    // an exchange to be kept.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Devolução gerada no valor R$ 40,00."));
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
    EXPECT_EQ(tela->lblValorTroca->text(), "15,00");
    // While a sale is left in the list no decision has been taken and the screen stays open. The
    // total falls from 55,00 to 15,00 because the refunded row is gone.
    EXPECT_EQ(tela->Decisao(), 0);
    EXPECT_TRUE(tela->isVisible());
    // The origin document is type and number joined, 55 and 00000777, and the history names the
    // exchange, the order and the customer. Reading a single value is enough because only one
    // movement exists yet.
    EXPECT_EQ(banco.valor("SELECT CONTACX || DC || NUMDOCORIG || '|' || HISTORICO FROM MOVIMEN").toString(),
              "1010009D5500000777|Ref. Devolução de troca nº 2600000001 do Pedido 55 - 00000777 de ANA;");
    EXPECT_EQ(banco.valor("SELECT TRIM(MOTIVO) FROM SANGRIA").toString(),
              "Troco referente a troca nº 2600000001 do pedido 00000777");

    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(0, 0)).center());
    // The second sale has moved up to row 0. Refunding it empties the list, which sets the
    // decision to 2 and closes the screen.
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    EXPECT_EQ(tela->Decisao(), 2);
    EXPECT_FALSE(tela->isVisible());
    // Two refunds, each with one cash movement and one withdrawal, make 4 rows.
    EXPECT_EQ(linhas("MOVIMEN") + linhas("SANGRIA"), 4);
}

TEST_F(TelaFinanceiroTroca, RefundThatCannotBeKeptSaysSoAndKeepsTheRow)
{
    abrirCaixa();
    // The change withdrawal is refused after the cash movement went in.
    banco.executar("CREATE EXCEPTION E_SANGRIA_TESTE 'sangria recusada'");
    banco.executar("CREATE TRIGGER SANGRIA_TESTE FOR SANGRIA BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_SANGRIA_TESTE; END");
    DialogosRoteirizados dialogos;
    mostra({"5500000777/01/00000001/55/40,00/0,00"}, 0);
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    // Exactly one message, of the error kind: the failure is reported on the screen and does not
    // escape from the click, and no text announces a refund.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    EXPECT_THAT(dialogos.textos().at(0).toStdString(), ::testing::HasSubstr("sangria recusada"));
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
    EXPECT_EQ(tela->Decisao(), 0);
    EXPECT_EQ(linhas("MOVIMEN"), 0) << "the movement went back with the withdrawal";

    // Inside the exchange's transaction the same failure takes back only
    // this refund: what the exchange wrote before stays for its commit.
    cn()->StartTransaction({});
    {
        // A row that has nothing to do with the refund, written in the same transaction, serves as
        // the witness of what survives the failure. The inner block ends the query's life before
        // the refund is tried.
        TSQLQuery antes(cn());
        antes.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BIA')");
        antes.ExecSQL();
    }
    // Forgets the error of the first attempt, so that the count of 1 below belongs to the second.
    dialogos.limpar();
    QTest::mouseClick(tela->dbgPedidos->viewport(), Qt::LeftButton, {},
                      tela->dbgPedidos->visualRect(tela->dbgPedidos->model()->index(0, 0)).center());
    QTest::mouseClick(tela->btnDevCxa, Qt::LeftButton);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    // The failed refund must leave the outer transaction open, because it belongs to the caller;
    // the commit then keeps customer 00000002 and no movement.
    EXPECT_TRUE(cn()->InTransaction());
    cn()->Commit({});
    EXPECT_EQ(linhas("CLIENTE WHERE CODCLIENTE = '00000002'"), 1);
    EXPECT_EQ(linhas("MOVIMEN"), 0);
    EXPECT_EQ(tela->cdsPedidos->RecordCount(), 1);
}

TEST_F(TelaFinanceiroTroca, CreditNeedsTheParameterAndAManagersRelease)
{
    // The fake refuses until liberar is set to true, and it counts the requests it gets, which the
    // three blocks below rely on.
    LiberacaoFalsa liberacao;
    mostra({"5500000777/01/00000001/55/40,00/20,00", "5500000778/01/00000001/55/15,00/0,00"});
    EXPECT_TRUE(tela->btnCredito->isEnabled());

    {
        DialogosRoteirizados dialogos;
        // Answering no to the question ends the matter there: a manager is not even asked, so the
        // count stays at 0.
        dialogos.responder(false);
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja gerar crédito na troca?"));
        EXPECT_EQ(liberacao.pedidos, 0);
    }
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        // The answer is now yes, so one release is requested, restricted to managers. It is
        // refused, which leaves the decision at 0 and the credit at zero.
        EXPECT_EQ(liberacao.pedidos, 1);
        EXPECT_TRUE(liberacao.somenteGerente);
        EXPECT_TRUE(tela->isVisible()) << "refused: the screen stays with nothing changed";
        EXPECT_EQ(tela->Decisao(), 0);
        EXPECT_DOUBLE_EQ(bo->ValorCreditoTroca, 0);
    }
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        liberacao.liberar = true;
        QTest::mouseClick(tela->btnCredito, Qt::LeftButton);
        // With the release granted the decision becomes 3, and the credit is the sum of the listed
        // sales, 40 + 15 = 55. The 20,00 still open on the first one does not reduce it.
        EXPECT_EQ(tela->Decisao(), 3);
        EXPECT_FALSE(tela->isVisible());
        EXPECT_DOUBLE_EQ(bo->ValorCreditoTroca, 55);
    }

    banco.executar("UPDATE PARAMTROCAS SET GERACREDITOFINALTROCA = 1");
    // The parameters are kept in a single instance once read; it is destroyed so that the value
    // just written is read by the next screen.
    TParametrosBO::destruirInstancia();
    TfrmSemAbatimentoFinanceiro semCredito;
    semCredito.AtualizaBotaoCredito();
    EXPECT_FALSE(semCredito.btnCredito->isEnabled());
}

}  // namespace teste_model_pedidos_screens_sem_abatimento_financeiro_test
