/*
 * Drives the several-orders invoicing screen through its own widgets against a test database, from
 * the search for a customer's orders to the stored invoice and receivables. The fixture fixes the
 * clock, login and session, gets the screen from the menu's registry, and puts lambdas in place of
 * the payment-forms screen and the modal dialog runner. Clicks follow the order the screen needs:
 * search, mark, close the selection, and only then pay, bill or open the transport window. Results
 * are read from the widgets, the screen's engine, the recorded dialog texts and the tables.
 */
#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "support/estoque_itens_programa.h"
#include "params/parametros_bo.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/dois_pedidos_teste.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include "../travas_teste.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_screens_faturamento_tela_nf_var_ped_test {

namespace {

// A clerk of branch "01" bills two orders of customer 00000001 on one paper
// invoice from the screen itself; the payment-forms screen is a fake that
// puts the whole amount on one installment, and the print destination is
// cancelled.
class FaturamentoTelaNfVarPed : public TesteComBanco {
protected:
    // The closing taxes the orders' items as the program does.
    const EstoqueItensDoPrograma itens;
    // Same branch and user as SetUp writes to the login values; the lock check later expects this
    // user's name beside each order.
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    // A QPointer turns null if the screen is destroyed by another owner, so the delete in TearDown
    // can't hit a dead object.
    QPointer<TFNfVarPed> tela;
    // Counts the openings of the fake payment screen, so a test can tell one opening from none or
    // several.
    int pagamentos = 0;
    Registro<TTelaFormasPagamentoNfVarPed>::Substituicao telaPagamento{
        [this](std::shared_ptr<TFormaPagamentoMovanta> Forma, const TAberturaFormasPagamentoNfVarPed& Abertura) {
            ++pagamentos;
            TCondicaoPagamento& c = Forma->GetCondicao();
            c.SetCodPrazo(QStringLiteral("030"));
            c.SetValorTotal(Abertura.ValorNota);
            auto parcelas = std::make_unique<TColParcelas>();
            // One installment carries the full invoice value, which is what brings the difference
            // shown on the screen to 0,00. Its date is 30 days after the fixed day, 19/12/2026, in
            // line with the term code 030.
            parcelas->Adicionar(new TParcelas(QString(), 0, Abertura.ValorNota, QDate(2027, 1, 18), QString()));
            c.SetParcelas(std::move(parcelas));
            return Forma;
        }};
    // The print destination is cancelled: the invoice stays unprinted.
    Registro<dialogoModal::Executor>::Substituicao destino{[](QDialog& Dialogo) {
        // The dialog is never executed, so no nested event loop can block the test. Its cancel
        // button is clicked if it has one, and the caller gets Rejected either way.
        if (auto* cancelar = Dialogo.findChild<QPushButton*>(QStringLiteral("BtCancelar")))
            cancelar->click();
        return int(QDialog::Rejected);
    }};

    // The orders are stored and the parameter singleton is dropped before the screen is built, so
    // that the screen starts from this test's data and not from values held since an earlier test.
    // The screens must be registered before the menu is asked for one by name.
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        doisPedidos::gravar(banco);
        TParametrosBO::destruirInstancia();
        registrarTelasInvoicing();
        // The cast gives null if the name leads to another class. The assertion then ends SetUp
        // and the test body is not run, while TearDown still is.
        tela = qobject_cast<TFNfVarPed*>(TelaMenu(QStringLiteral("EmisNf"))());
        ASSERT_NE(tela, nullptr);
        mostrarAtiva(*tela);
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    }
    void TearDown() override
    {
        // The screen goes first, while the session and parameter singletons it may use still
        // exist. Deleting null is harmless when SetUp stopped early.
        delete tela.data();
        RemoverTelaMenu(QStringLiteral("EmisNf"));
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    // Searches all descendants by object name and type, and gives null if either doesn't match.
    // Callers use the result directly, so the name must be exactly the one the screen sets.
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    // Sends a real mouse event, which a disabled widget ignores, unlike a direct call of click
    // handlers. The point near the top left corner lands on the indicator of a check box, where
    // the centre of a wide one could miss it.
    void clica(const char* Nome) { QTest::mouseClick(w(Nome), Qt::LeftButton, {}, QPoint(5, 5)); }
    std::string texto(const QString& Sql) const { return banco.valor(Sql).toString().toStdString(); }
    std::string mensagens() const { return dialogos.textos().join(QLatin1Char('|')).toStdString(); }
};

// Goes through the whole billing in one test because each step depends on the state left by the
// one before: the payment button is enabled only after the selection is closed, and billing is
// accepted only after the payment.
TEST_F(FaturamentoTelaNfVarPed, SelectCloseInformThePaymentAndBill)
{
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    w<QCheckBox>("CheckImprimir")->setChecked(true);
    clica("BtLocaliza");
    ASSERT_EQ(tela->Motor().Pedidos().size(), 2u) << mensagens();
    clica("chkMarcarTodos");
    ASSERT_EQ(tela->Motor().QtdeSelecionados(), 2) << mensagens();
    EXPECT_FALSE(w("btnFormaPagamento")->isEnabled());

    clica("BtEncerraSelecao");
    // Closing the selection is what locks the orders. The locks are read on another connection, so
    // they must be committed by now.
    EXPECT_EQ(travasDoBanco(banco), QStringLiteral("00000001:JOAO 00000002:JOAO"));
    ASSERT_TRUE(w("btnFormaPagamento")->isEnabled()) << mensagens();
    // Billing before the payment is informed is refused.
    dialogos.limpar();
    clica("BtFatura");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")), "0");
    // Exactly one message, because the list was cleared just before the click.
    EXPECT_EQ(dialogos.textos().size(), 1) << mensagens();

    dialogos.limpar();
    clica("btnFormaPagamento");
    EXPECT_EQ(pagamentos, 1);
    // Asks whether the label would show if the screen did, so the answer doesn't depend on the
    // state of the window itself.
    EXPECT_TRUE(w("FPagto1")->isVisibleTo(tela));
    EXPECT_EQ(w<QLabel>("FPagto1")->text(), QStringLiteral("      Receber: R$ 30,00"));
    EXPECT_FALSE(w("FPagto2")->isVisibleTo(tela));
    EXPECT_EQ(w<QLineEdit>("TotalFormasPagamento")->text(), QStringLiteral("30,00"));
    EXPECT_EQ(w<QLineEdit>("DiferencaTotal")->text(), QStringLiteral("0,00"));

    clica("BtFatura");
    // The sole message is about the print report, so the billing itself raised none; the queries
    // below show that the invoice was stored all the same.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Relatório não configurado.\rClique no botão CONFIGURAR "
                                                            "para configurá-lo.")});
    // The total is compared in cents to avoid decimal formatting: 30,00 becomes 3000, between the
    // invoice number and the term code given by the fake payment screen.
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF || '/' || CAST(TOTALNF * 100 AS INTEGER) || '/' || CODPRAZO FROM "
                                   "NFSAIDC")),
              "00000001/3000/030");
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODPEDIDO, ' ') FROM (SELECT * FROM NFEPEDI ORDER BY CODPEDIDO)")),
              "00000001 00000002");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(SUM(VALORDOCTO) * 100 AS INTEGER) FROM DOCUREC WHERE NUMDOCORIG "
                                   "STARTING WITH 'VP'")),
              "3000");
    // The screen is back to its empty state, the orders free again.
    EXPECT_TRUE(tela->Motor().Pedidos().empty());
    EXPECT_FALSE(w("FPagto1")->isVisibleTo(tela));
    EXPECT_EQ(travasDoBanco(banco), QString());
}

// "Dados para Transporte" opens from the closed selection on the weight of
// its goods; the carrier chosen there comes back to the screen.
TEST_F(FaturamentoTelaNfVarPed, TheTransportWindowOpensOnTheSelectionsWeight)
{
    // With 1.5 per unit, the 4.5 expected below stands for three units over the closed selection.
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 1.5 WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, INSCEST) VALUES ('0007', 'RAPIDO', '123')"));
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    clica("BtLocaliza");
    clica("chkMarcarTodos");
    clica("BtEncerraSelecao");
    ASSERT_TRUE(w("btDadosTransp")->isEnabled()) << mensagens();
    w<QLineEdit>("CodTranspt")->setText(QStringLiteral("0007"));
    QString janela;
    // Stays at -1 if the window never opens or has no such field, so a missing window can't pass
    // for a weight of zero.
    double peso = -1;
    // Takes the place of the fixture's runner for this test, and notes the window's name and
    // weight instead of showing it.
    Registro<dialogoModal::Executor>::Substituicao transporte{[&](QDialog& Dialogo) {
        janela = Dialogo.objectName();
        if (auto* e = Dialogo.findChild<TNumEdit*>(QStringLiteral("PesoBruto")))
            peso = e->Value();
        return int(QDialog::Rejected);
    }};
    clica("btDadosTransp");
    EXPECT_EQ(janela, QStringLiteral("FDadosTransp")) << mensagens();
    EXPECT_DOUBLE_EQ(peso, 4.5);
    // The window was rejected, so the carrier typed on the screen beforehand must still be there.
    EXPECT_EQ(w<QLineEdit>("CodTranspt")->text(), QStringLiteral("0007"));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_screens_faturamento_tela_nf_var_ped_test
