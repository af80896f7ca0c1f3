/*
 * Drives the several-orders invoice screen from its menu entry through the payment dialog, and
 * checks that the cash entered there comes back into the invoice's totals. The fixture writes the
 * orders, pins the clock and login, and replaces the modal executor, so dialogs passed to it are
 * answered by code instead of waiting for a user. The test then clicks the screen's own buttons in
 * the clerk's order, from locating the orders to closing the selection and opening the payment
 * forms. Login values, singletons and menu registrations outlive a test, so TearDown resets them.
 */
#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/screens/frm_forma_pagamento.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/dois_pedidos_teste.h"
#include "support/estoque_itens_programa.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_caminho_varios_pedidos_test {

namespace {

// The clerk's road from the menu's "Emitir Nota Fiscal": two orders of one
// customer selected and closed, "Formas Pagamento" opens the real
// "Formas de Pagamento", the whole value goes to cash and OK hands it back.
class CaminhoVariosPedidos : public TesteComBanco {
protected:
    const EstoqueItensDoPrograma itens;
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFNfVarPed> tela;
    QStringList titulos;
    // Declared after titulos, so it is destroyed before the list its lambda appends to. The
    // payment form gets its cash and a click on OK, and result() then reports what that click
    // decided.
    Registro<dialogoModal::Executor>::Substituicao executor{[this](QDialog& Dialogo) {
        titulos << Dialogo.windowTitle();
        if (auto* forma = qobject_cast<TFrmFormaPagamento*>(&Dialogo)) {
            auto* dinheiro = forma->findChild<QLineEdit*>(QStringLiteral("edtDinheiro"));
            dinheiro->setText(QStringLiteral("30,00"));
            QTest::mouseClick(forma->findChild<QPushButton*>(QStringLiteral("BtConfirmar")), Qt::LeftButton);
            return Dialogo.result();
        }
        // Another kind of dialog counts as cancelled. The cast gives both returns of the lambda
        // the same type, which its deduced return type needs.
        return int(QDialog::Rejected);
    }};

    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        doisPedidos::gravar(banco);
        TParametrosBO::destruirInstancia();
        registrarTelasInvoicing();
        TFrmFormaPagamento::Registrar();
        // The registrations above must come before this menu lookup. A screen of another type
        // gives null, and the assertion then skips the test body while TearDown still runs.
        tela = qobject_cast<TFNfVarPed*>(TelaMenu(QStringLiteral("EmisNf"))());
        ASSERT_NE(tela, nullptr);
        mostrarAtiva(*tela);
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    }
    void TearDown() override
    {
        // The QPointer is null if the screen was not created or is already gone, and deleting null
        // does nothing.
        delete tela.data();
        RemoverTelaMenu(QStringLiteral("EmisNf"));
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    // A click near the top left corner lands on a check box's indicator; the default, the centre
    // of a wide box, can fall outside its clickable part.
    void clica(const char* Nome) { QTest::mouseClick(w(Nome), Qt::LeftButton, {}, QPoint(5, 5)); }
    std::string mensagens() const { return dialogos.textos().join(QLatin1Char('|')).toStdString(); }
};

TEST_F(CaminhoVariosPedidos, FormasPagamentoAbreATelaDePagamentoEDevolveODinheiro)
{
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    clica("BtLocaliza");
    ASSERT_EQ(tela->Motor().Pedidos().size(), 2u) << mensagens();
    clica("chkMarcarTodos");
    clica("BtEncerraSelecao");
    ASSERT_TRUE(w("btnFormaPagamento")->isEnabled()) << mensagens();

    dialogos.limpar();
    clica("btnFormaPagamento");
    // The list is not emptied during the test, so this also proves that no other dialog went
    // through the executor.
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Formas de Pagamento")}) << mensagens();
    EXPECT_EQ(w<QLineEdit>("TotalFormasPagamento")->text(), QStringLiteral("30,00")) << mensagens();
    EXPECT_EQ(w<QLineEdit>("DiferencaTotal")->text(), QStringLiteral("0,00"));
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_caminho_varios_pedidos_test
