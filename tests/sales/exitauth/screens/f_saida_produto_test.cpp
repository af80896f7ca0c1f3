/*
 * Drives the product exit screen through its widgets, as a clerk would, and checks both what it
 * shows and what it stores. The usual path is F2, an order code with Enter, a tick in the order
 * list, quantities in the grid and OK. A stored exit becomes rows of type '66', while the order's
 * own rows, type '55', have their delivered quantity raised. F5, F4 and F8 then consult, delete
 * and search stored exits. Dialog texts are recorded and answered by a script, so the log is
 * cleared before a step whose messages are compared as a whole.
 */
#include "sales/exitauth/screens/f_saida_produto.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "model/pedidos/venda/venda_bo.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "sales/exitauth/screens/f_dig_periodo.h"
#include "sales/exitauth/screens/f_visualiza_aut.h"
#include "sales/prints/impressao_saida_pedido.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exitauth_screens_f_saida_produto_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The screen over a fresh database with one billed order "00000010" of two
// products, on branch "01".
class TelaSaidaProduto : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s, u"JOAO"_s};
    DialogosRoteirizados dialogos;
    // Made last in SetUp and destroyed first in TearDown, so the connection and the registered
    // services are there for its whole life.
    std::unique_ptr<TFSaidaProduto> tela;

    // The base runs first because it provides the connection and the database used below. The
    // registrations, login values and rows all come before the screen is constructed.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The lambda captures the fixture and reads the connection at call time, so it must be
        // unregistered before the fixture goes away.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().DataMovimento = u"10/12/2026"_s;
        banco.executar(u"UPDATE PARAPED SET CODOPERSAI = '066', PERMITIRPEDIDOSAIDA = 2"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s);
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, DATAPEDIDO) "
                       "VALUES ('01', '55', '00000010', '00000001', 'S', '2026-12-01')"_s);
        // Balances of 10 and 4 give the total of 14 checked after a full exit. At a unit price of
        // 2 the order is worth 28.
        for (const auto& [prod, qt] : {std::pair{u"000001"_s, 10}, std::pair{u"000002"_s, 4}}) {
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'P%1')"_s.arg(prod));
            banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "QUANTIDADE, PRECOUNIT, SEQUENCIA) VALUES ('01', '55', '00000010', '00000001', '%1', "
                           "'0000', %2, 2, 1)"_s.arg(prod)
                               .arg(qt));
        }
        tela = std::make_unique<TFSaidaProduto>();
        mostrarAtiva(*tela);
    }
    // The screen goes before the services it was built on. The registrations and singletons are
    // global and would otherwise carry this test's connection and state into the next one.
    void TearDown() override
    {
        tela.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        // PesquisaPeloPeriodoEEscolheComEnter installs its own executor, which must not answer
        // dialogs in later tests.
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        TSessao::destruirInstancia();
        TVendaBO::destruirInstancia();
        TConexao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
    }
    // Finds a child by object name and type, a line edit unless told otherwise. A wrong name or
    // type gives null, which the callers dereference without a check.
    template <class W = QLineEdit>
    W* w(const QString& Nome)
    {
        return tela->findChild<W*>(Nome);
    }
    // setText replaces the whole content and skips the filtering of single keystrokes, so tests of
    // what may be typed use keyClicks instead. The Return key is what makes the screen act on the
    // text.
    void enter(const QString& Campo, const QString& Texto)
    {
        auto* c = w(Campo);
        c->setFocus();
        c->setText(Texto);
        QTest::keyClick(c, Qt::Key_Return);
    }
    // A key as the clerk presses it: to the control that has the focus.
    void tecla(Qt::Key Tecla)
    {
        QWidget* foco = tela->focusWidget();
        QTest::keyClick(foco ? foco : tela.get(), Tecla);
    }
    QTableWidget* grade() { return w<QTableWidget>(u"GridProdutos"_s); }
    // Column 4 holds the quantity to take out. The text is set straight into the cell, and Return
    // then goes to the grid, not to a cell editor.
    void digitaQuantidade(int Linha, const QString& Texto)
    {
        grade()->setFocus();
        grade()->setCurrentCell(Linha, 4);
        grade()->item(Linha, 4)->setText(Texto);
        QTest::keyClick(grade(), Qt::Key_Return);
    }
    // Returns the first column of the first row, or -1 when there is no row, so a missing record
    // is not mistaken for a stored zero.
    double valor(const QString& Sql)
    {
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        q.Open();
        return q.IsEmpty() ? -1 : q.Fields(0).AsFloat();
    }
};

// Follows one partial exit from typing to consultation: 3 of the 10 units of the first product
// leave, and none of the second.
TEST_F(TelaSaidaProduto, IncluiPeloPedidoDigitadoEConsultaDepois)
{
    EXPECT_EQ(tela->windowTitle(), u"Saída de Pedidos"_s);
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->OpcaoSaida, u"I"_s);
    // The order code takes digits only, the plate upper-cased letters and digits.
    QTest::keyClicks(w(u"CodPedido"_s), u"1a-0"_s);
    EXPECT_EQ(w(u"CodPedido"_s)->text(), u"10"_s);
    // A disabled line edit ignores key presses, so the field is enabled by hand just to test its
    // filter.
    w(u"Placa"_s)->setEnabled(true);
    QTest::keyClicks(w(u"Placa"_s), u"abc-12"_s);
    EXPECT_EQ(w(u"Placa"_s)->text(), u"ABC12"_s);
    // Enter completes the code with zeros to eight digits, 10 becoming 00000010, and brings the
    // customer's name.
    enter(u"CodPedido"_s, u"10"_s);
    EXPECT_EQ(w(u"CodPedido"_s)->text(), u"00000010"_s);
    EXPECT_EQ(w(u"MostraCliente"_s)->text(), u"MARIA"_s);
    auto* lista = w<QListWidget>(u"ckPedidos"_s);
    ASSERT_EQ(lista->count(), 1);
    // The tick selects the order for the exit. With the order merely listed, OK refuses, as
    // PedidoLiquidadoENenhumPedidoMarcado shows.
    lista->item(0)->setCheckState(Qt::Checked);
    ASSERT_EQ(grade()->rowCount(), 2);
    EXPECT_EQ(grade()->item(0, 1)->text(), u"000001 - P000001"_s);
    EXPECT_EQ(grade()->item(0, 4)->text(), u"10"_s);

    // Above the balance: refused, the cell back to zero.
    digitaQuantidade(0, u"11"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Quantidade solicitada é maior que o saldo a entregar."_s);
    EXPECT_EQ(grade()->item(0, 4)->text(), u"0"_s);
    digitaQuantidade(0, u"3"_s);
    // A quantity of zero leaves the product out of the exit, which is why only one item of type
    // '66' is counted below.
    digitaQuantidade(1, u"0"_s);
    // The seller: a typed code is looked up, a choice in the list writes its code.
    enter(u"CodVendedor"_s, u"7"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Vendedor não cadastrado."_s);
    auto* vendedores = tela->findChild<QComboBox*>(u"MostraVendedor"_s);
    ASSERT_EQ(vendedores->count(), 1);
    vendedores->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it itself.
    emit vendedores->activated(0);
    EXPECT_EQ(w(u"CodVendedor"_s)->text(), u"0001"_s);
    dialogos.limpar();
    w<QPushButton>(u"bbOKPedidoC"_s)->click();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Autorização nº: 00000001"_s});
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 1);
    // The order's item keeps the delivered quantity, from which later exits get their balance.
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000001'"_s), 3);
    // Include starts afresh.
    EXPECT_EQ(tela->OpcaoSaida, u"I"_s);
    EXPECT_TRUE(w(u"CodPedido"_s)->text().isEmpty());

    // Including stays active after OK, so it is cancelled before F5 starts a consultation.
    tela->bbCancPedCClick();
    tecla(Qt::Key_F5);
    enter(u"CodAutorizacao"_s, u"1"_s);
    EXPECT_TRUE(tela->AutorizacaoCarregada);
    EXPECT_EQ(w(u"MostraCliente"_s)->text(), u"MARIA"_s);
    ASSERT_EQ(grade()->rowCount(), 1);
    EXPECT_EQ(grade()->item(0, 4)->text(), u"3"_s);
    // Column 5 shows what is still to be delivered: 10 ordered less 3 taken out leaves 7.
    EXPECT_EQ(grade()->item(0, 5)->text(), u"7"_s);

    // An unknown code.
    tela->bbCancPedCClick();
    tecla(Qt::Key_F5);
    dialogos.limpar();
    enter(u"CodAutorizacao"_s, u"99"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Autorização não cadastrada."_s});
}

// The status bar tells how to move between the order list and the item
// grid while either has the focus, and clears when the focus leaves them.
TEST_F(TelaSaidaProduto, BarraDeStatusEntreAsListas)
{
    auto* painel = w<QLabel>(u"StatusPainel1"_s);
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    grade()->setFocus();
    // Pending events are run first, so that an update queued by the focus change has reached the
    // label.
    QApplication::processEvents();
    EXPECT_EQ(painel->text(), u"  Pressione <- (Seta Esquerda) para ir para Lista de Pedidos Lançados..."_s);
    w<QListWidget>(u"ckPedidos"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(painel->text(), u"  Pressione -> (Seta Direita) para ir para Lista de Saídas de Pedidos..."_s);
    w(u"CodVendedor"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(painel->text().isEmpty());
}

// Covers two refusals: OK with the order listed but not ticked, and an order with nothing left to
// deliver.
TEST_F(TelaSaidaProduto, PedidoLiquidadoENenhumPedidoMarcado)
{
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    dialogos.limpar();
    w<QPushButton>(u"bbOKPedidoC"_s)->click();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhum pedido foi selecionado."_s});

    // Delivering every item in full brings the balances to zero without storing an exit, so the
    // refusal depends on the items' quantities alone.
    banco.executar(u"UPDATE PEDIDOI SET QTDEENTREGUE = QUANTIDADE"_s);
    tela->bbCancPedCClick();
    tecla(Qt::Key_F2);
    dialogos.limpar();
    enter(u"CodPedido"_s, u"10"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Pedido já liquidado."_s});
}

TEST_F(TelaSaidaProduto, ExcluiPelaConsultaComConfirmacao)
{
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    w<QListWidget>(u"ckPedidos"_s)->item(0)->setCheckState(Qt::Checked);
    w<QPushButton>(u"bbOKPedidoC"_s)->click();
    // No quantity was typed, so each item left with its full balance: 10 + 4 = 14.
    ASSERT_EQ(valor(u"SELECT SUM(QTDEENTREGUE) FROM PEDIDOI WHERE TIPOPEDIDO = '55'"_s), 14);

    tela->bbCancPedCClick();
    tecla(Qt::Key_F4);
    dialogos.limpar();
    // The reply is set before the code is entered, because in delete mode Enter on a known code
    // asks at once.
    dialogos.responder(true);
    enter(u"CodAutorizacao"_s, u"00000001"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Deseja excluir esta autorização de saída de produto?"_s});
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), 0);
    // Deleting also gives the quantities back to the order, taking the delivered sum from 14 to 0.
    EXPECT_EQ(valor(u"SELECT SUM(QTDEENTREGUE) FROM PEDIDOI WHERE TIPOPEDIDO = '55'"_s), 0);
    // Ready for the next code.
    EXPECT_EQ(tela->OpcaoSaida, u"E"_s);
    EXPECT_TRUE(w(u"CodAutorizacao"_s)->isEnabled());
}

TEST_F(TelaSaidaProduto, PesquisaPeloPeriodoEEscolheComEnter)
{
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    w<QListWidget>(u"ckPedidos"_s)->item(0)->setCheckState(Qt::Checked);
    w<QPushButton>(u"bbOKPedidoC"_s)->click();
    tela->bbCancPedCClick();

    // Both dates empty: the whole range.
    Registro<dialogoModal::Executor>::registrar([](QDialog& Dialogo) {
        // Stands in for the clerk pressing OK in the period dialog. The cast is valid only while
        // that is the one dialog run through this executor.
        static_cast<TFDigPeriodo&>(Dialogo).btOkClick();
        return Dialogo.result();
    });
    tecla(Qt::Key_F8);
    auto* pesquisa = w<QTableWidget>(u"GridPesqPedido"_s);
    ASSERT_TRUE(pesquisa->isVisible());
    ASSERT_EQ(pesquisa->rowCount(), 1);
    EXPECT_EQ(pesquisa->item(0, 1)->text(), u"MARIA"_s);
    pesquisa->setFocus();
    QTest::keyClick(pesquisa, Qt::Key_Return);
    // Choosing a row hides the search grid and loads the exit as if its code had been typed.
    EXPECT_FALSE(pesquisa->isVisible());
    EXPECT_TRUE(tela->AutorizacaoCarregada);
    EXPECT_EQ(w(u"CodAutorizacao"_s)->text(), u"00000001"_s);
    EXPECT_EQ(grade()->rowCount(), 2);
}

// The exit is stored through the business object, without the screen, and then opened from the
// viewer, whose exit screen must not outlive it.
TEST_F(TelaSaidaProduto, VisualizadorAbreAAutorizacaoDoPedidoEFechaComEla)
{
    tela.reset();
    TSaidaPedidosBO bo(cn.get());
    bo.PCarregaParametros();
    auto lista = bo.FMostraPedidos(bo.FMontaSqlPedidoC(u"01"_s, {}, u"00000010"_s, u"55"_s));
    // Does the work of the tick in the screen's list: the order must be marked before its products
    // are gathered and the exit is stored.
    lista[0].Marcado = true;
    TCabecalhoSaida cab;
    cab.CodCliente = u"00000001"_s;
    cab.DataSaida = QDate(2026, 12, 10);
    const QString codigo = bo.PIncluiSaidaProduto(cab, lista, bo.PMostraProdutosPed(lista));

    // QPointer turns null when its object is destroyed, which lets the end of the test see that
    // closing deleted both windows.
    QPointer<TFVisualizaAut> visualizador = new TFVisualizaAut;
    visualizador->EmpresaConsulta = u"01"_s;
    visualizador->PedidoConsulta = u"00000099"_s;
    // An order without exits returns false, and the same viewer can then be pointed at another
    // order.
    EXPECT_FALSE(visualizador->FMostraPedidos());
    visualizador->PedidoConsulta = u"00000010"_s;
    ASSERT_TRUE(visualizador->FMostraPedidos());
    mostrarAtiva(*visualizador);
    EXPECT_EQ(visualizador->findChild<QLabel*>(u"Titulo"_s)->text(), u" Pedido Nº: 00000010"_s);
    auto* gradeAut = visualizador->findChild<QTableWidget*>(u"GridAut"_s);
    ASSERT_EQ(gradeAut->rowCount(), 1);
    EXPECT_EQ(gradeAut->item(0, 1)->text(), codigo);
    QTest::keyClick(gradeAut, Qt::Key_Return);
    QPointer<TFSaidaProduto> saida = visualizador->TelaSaida();
    ASSERT_TRUE(saida);
    EXPECT_EQ(saida->OpcaoSaida, u"P"_s);
    EXPECT_TRUE(saida->AutorizacaoCarregada);
    // Opened from the viewer, the screen is in mode "P" with the exit already loaded, and
    // including is not offered.
    EXPECT_FALSE(saida->findChild<QPushButton*>(u"btIncSai"_s)->isEnabled());
    EXPECT_EQ(saida->findChild<QTableWidget*>(u"GridProdutos"_s)->rowCount(), 2);

    visualizador->close();
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // explicitly before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(visualizador);
    EXPECT_FALSE(saida);
}

// The print's pages reach a paint device, one page per block of items.
TEST(ImpressaoSaidaPedidoDesenho, UmaPaginaPorBlocoDeItens)
{
    TDadosImpressaoSaida dados;
    dados.CodAutorizacao = u"00000001"_s;
    for (int i = 0; i < 5; ++i)
        dados.Itens << TDadosImpressaoSaida::Item{u"00000%1"_s.arg(i), u"ITEM"_s, u"UN"_s, 1};
    QTemporaryDir pasta;
    // Declared after the temporary folder, the writer is destroyed first and lets go of its file
    // before the folder is removed.
    QPdfWriter pdf(pasta.filePath(u"saida.pdf"_s));
    // Five items in blocks of two give pages of 2, 2 and 1, so three pages.
    EXPECT_EQ(TImpressaoSaidaPedido(dados, 2, true).Desenhar(pdf), 3);
}

}  // namespace

namespace {

// An unbilled order is marked in use while ticked; one held elsewhere
// cannot be ticked nor typed in.
TEST_F(TelaSaidaProduto, MarcaDeUsoDoPedidoNaoFaturado)
{
    banco.executar(u"UPDATE PARAPED SET PERMITEFAZERSAIDASDEPDV = 1"_s);
    banco.executar(u"UPDATE PEDIDOC SET FATURADO = 'N'"_s);
    // The screen from SetUp was made before these updates, so a new one takes its place.
    tela.reset();
    tela = std::make_unique<TFSaidaProduto>();
    mostrarAtiva(*tela);
    // Joins the three columns of the mark as state/user/application. COALESCE is needed because
    // joining a NULL would make the whole text NULL; a free order reads "N//".
    auto marca = [this] {
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT COALESCE(REGISTROEMUSO, 'N') || '/' || COALESCE(USADOPOR, '') || '/' || "
                   "COALESCE(APLICATIVOUSANDOREGISTRO, '') FROM PEDIDOC WHERE CODPEDIDO = '00000010'"_s;
        q.Open();
        return q.Fields(0).AsString();
    };
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    auto* lista = w<QListWidget>(u"ckPedidos"_s);
    ASSERT_EQ(lista->count(), 1);
    lista->item(0)->setCheckState(Qt::Checked);
    // The mark is in the database as soon as the order is ticked, without waiting for OK, so other
    // users can see it.
    EXPECT_EQ(marca(), u"S/JOAO/SAIDADEPEDIDOS"_s);
    lista->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(marca(), u"N//"_s);
    lista->item(0)->setCheckState(Qt::Checked);
    // Cancelled with the order still ticked: leaving the operation must release the mark just as
    // unticking does.
    tela->bbCancPedCClick();
    EXPECT_EQ(marca(), u"N//"_s);

    // Payments that do not add up to the order's total keep it unticked.
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 28"_s);
    tecla(Qt::Key_F2);
    enter(u"CodPedido"_s, u"10"_s);
    dialogos.limpar();
    // The order now totals 28 and has no payments stored, so the sums differ and the tick is taken
    // back before any mark is written.
    lista->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialogos.textos(), QStringList{u"O pedido não pode ser autorizado, pois o total das formas de "
                                             "pagamento não é igual ao total do documento."_s});
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(marca(), u"N//"_s);
    tela->bbCancPedCClick();
    // Back to a total that matches the absent payments, so the next refusal can come only from the
    // mark held by another user.
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 0"_s);

    banco.executar(u"UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'ana', APLICATIVOUSANDOREGISTRO = 'CHECKOUT', "
                   "NOMEMAQUINA = 'CAIXA02', USUARIOWINDOWS = 'LOJA'"_s);
    tecla(Qt::Key_F2);
    dialogos.limpar();
    enter(u"CodPedido"_s, u"10"_s);
    // The message shows the user in upper case, 'ana' as ANA, and a readable name in place of the
    // stored application code.
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"O pedido não pode ser autorizado, pois está sendo utilizado pelo usuário \"ANA\" no "
                          "Movanta Checkout,\rna máquina CAIXA02,pelo usuário Windows LOJA."_s});
    EXPECT_TRUE(w(u"CodPedido"_s)->text().isEmpty());
}

}  // namespace

}  // namespace teste_sales_exitauth_screens_f_saida_produto_test
