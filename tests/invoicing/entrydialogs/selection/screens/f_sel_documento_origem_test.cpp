// "Seleção de Documentos de Origem" driven headless: the searches, the rows
// typed and moved, and the hand-back of the selection.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "invoicing/entrydialogs/selection/screens/f_sel_documento_origem.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "params/parametros_bo.h"
#include "support/sessao_teste.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_f_sel_documento_origem_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmSelDocumentoOrigem;

// Customer 00000001 bought product 000123 (CAFÉ) at 10.00 on invoice 77 (3
// units, five days ago) and 78 (4 units, three days ago); invoice 70 (9
// units) is two months old, out of the default period.
class SelDocumentoOrigemTela : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    // Collects the texts of the messages shown and supplies the scripted answers. Texts pile up
    // until limpar(), so a test clears them before checking the next step.
    DialogosRoteirizados dialogos;
    // Declared before item, which is given a pointer to it in SetUp: members are destroyed in
    // reverse order, so the sale outlives the item.
    TVenda venda;
    TItem item;

    void SetUp() override
    {
        // The product and stock objects an earlier test left hold its own,
        // gone database.
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        banco.executar("UPDATE PARATLM SET DEVOLSEMPRECREDITO = 'N', DECIMAISQTDEDIGNF = 2");
        banco.executar("UPDATE PARAFAT SET DECIMAISPRECODIGNF = 2");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '12345678909')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        // Operation 001 is the sale the invoices were issued under; 002 is the return, and the
        // order being typed carries it.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO) VALUES ('001', 'N', 'V')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO, ATUALEST) VALUES ('002', 'S', 'D', 'N')");
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '1202')");
        // The third invoice exists to prove the period filter: its 9 units would show up in the
        // searches if the default period reached sixty days back.
        nota(u"00000077"_s, u"00000010"_s, 3, -5);
        nota(u"00000078"_s, u"00000011"_s, 4, -3);
        nota(u"00000070"_s, u"00000012"_s, 9, -60);

        // The return order being typed lives in memory only; no PEDIDOC row is written for
        // 00000099.
        auto cab = std::make_shared<TPedidoc>();
        cab->SetCodempresa(u"01"_s);
        cab->SetTipopedido(u"51"_s);
        cab->SetCodpedido(u"00000099"_s);
        cab->SetCodcliente(u"00000001"_s);
        cab->SetCodoper(u"002"_s);
        venda.vCabecalho = cab;
        item.SetVenda(&venda);
        // The shared pointer takes ownership of the product that BuscaProduto returns. The PRODUTO
        // row must already be there, so this comes after the inserts.
        item.SetProduto(std::shared_ptr<TProduto>(TProdutoBO::getInstancia()->BuscaProduto(u"000123"_s, true)));
        // Five is less than the 3 + 4 units on the two recent invoices, so a full return takes all
        // of one and part of the other.
        item.SetQuantidade(5);
    }
    void TearDown() override
    {
        // The registered function refers to locals of the test that has just ended, so it is
        // removed before another dialog could call it.
        Registro<dialogoModal::Executor>::registrar({});
        // These singletons would otherwise carry this test's objects over into the next test,
        // which works on another database.
        TDevolucaoVendaBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    // Writes all that a billed sale needs to be found as an origin: the order, the invoice naming
    // it, one item at 10.00 and the NF-e status. Dias counts from today, negative for the past, so
    // the invoices keep their place in the default period whenever the test runs.
    void nota(const QString& Numero, const QString& Pedido, double Quantidade, int Dias,
              const QString& Produto = u"000123"_s)
    {
        const QString data = relogio::hoje().addDays(Dias).toString(u"yyyy-MM-dd"_s);
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) "
                       "VALUES ('01', '51', '%1', '00000001', '001', 'S')"_s.arg(Pedido));
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CANCELADO, TIPOPEDIDO, "
                       "CODPEDIDO, DT_EMISSAO) VALUES ('01', '%1', '01', '00000001', '001', 'N', '51', '%2', '%3')"_s
                           .arg(Numero, Pedido, data));
        // Each arg() call fills the lowest placeholder still open, so the calls go number,
        // quantity, product, although %3 stands before %2 in the text.
        banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                       "PRECOUNIT, CODTRIBUT, ALIQICM, PERCBASEICMS) VALUES ('01', '%1', '01', '%3', '0000', 1, "
                       "%2, 10, '000', 18, 100)"_s.arg(Numero)
                           .arg(Quantidade)
                           .arg(Produto));
        // Status A is the authorised NF-e. With another status the invoice is still listed by a
        // search but cannot stay in the selection.
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS) VALUES ('01', '%1', '01', 'A')"_s
                           .arg(Numero));
    }
    // The common opening: a sale return for the customer with two header CFOPs. Whether the dialog
    // works by item or by document is not set here; it follows from the item pointer given to
    // Executar.
    static IDialogosDigEmNf::TAberturaDocumentoOrigem abertura()
    {
        IDialogosDigEmNf::TAberturaDocumentoOrigem a;
        a.DevolucaoVenda = true;
        a.CodEmpresa = u"01"_s;
        a.CFOPCabec = u"1202/2202"_s;
        a.CodGrade = u"0000"_s;
        a.CodCliente = u"00000001"_s;
        return a;
    }
    // Setting the cell's text raises the grid's change signal, which stands for a finished typing
    // without opening an editor. EnterNaQuantidadeDigitada opens the real editor instead.
    static void digita(QTableWidget& Grade, int Linha, int Coluna, const QString& Texto)
    {
        Grade.setCurrentCell(Linha, Coluna);
        Grade.item(Linha, Coluna)->setText(Texto);
    }
    static bool marcada(const QTableWidget& Grade, int Linha) { return Grade.item(Linha, 0)->checkState() == Qt::Checked; }
    // Runs the dialog with Passos standing in for the clerk.
    bool executa(TItem* Item, TColPedidoidevolucao& Linhas, const std::function<void(Tela&)>& Passos)
    {
        // Takes the place of the modal loop: Executar builds the dialog and hands it over here,
        // the steps run on it at once, and the result code they leave tells Executar whether the
        // selection was confirmed.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            auto& tela = static_cast<Tela&>(d);
            Passos(tela);
            // The result stays 0, which is Rejected, until the dialog is accepted, so steps that
            // end without a successful OK make Executar return false.
            return d.result();
        });
        // With an item the rows come back on the item itself; with a null item they go into
        // Linhas.
        return Tela::Executar(abertura(), Item, Linhas);
    }
};

// By item 5: the period search lists the two recent invoices; typed
// quantities are checked row by row, "Selecionar" moves them with their
// balances lowered, a deleted selection row gives its balance back, and OK
// hands the rows back on the item.
TEST_F(SelDocumentoOrigemTela, PorItemPesquisaSelecionaEDevolve)
{
    TColPedidoidevolucao nenhuma;
    // An ASSERT that fails inside the steps leaves just this lambda, not the test, so the outcome
    // is asserted again after executa.
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        EXPECT_EQ(t.StatusBar->text(), u"Devolução de Venda por item"_s);
        EXPECT_EQ(t.lblProduto->text(), u"000123 - CAFÉ"_s);
        EXPECT_TRUE(t.btnOrigemNaoIndetificada->isEnabled());
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        QTableWidget& r = *t.dbGridPesquisa;
        // Invoices 77 and 78 are listed, the older first; 70 lies outside the period.
        ASSERT_EQ(r.rowCount(), 2);
        EXPECT_EQ(r.item(0, 6)->text(), u"00000077"_s);
        // Column 13 is the balance still returnable and column 14 the quantity typed; the steps
        // below read the one and write the other.
        EXPECT_EQ(r.item(1, 13)->text(), u"4,00"_s);

        digita(r, 0, 14, u"abc"_s);
        digita(r, 0, 14, u"3"_s);
        // Five is within the item's quantity but above this invoice's balance of 4, so the row
        // stays unmarked.
        digita(r, 1, 14, u"5"_s);
        EXPECT_FALSE(marcada(r, 1));
        digita(r, 1, 14, u"2"_s);
        EXPECT_TRUE(marcada(r, 0));
        EXPECT_TRUE(marcada(r, 1));
        // The mark-all box follows the rows: it is checked once both are marked.
        EXPECT_TRUE(t.chkMarcarTodosI->isChecked());
        // One text for "abc" and one for the 5; the accepted 3 and 2 add none.
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{u"Quantidade inválida."_s,
                               u"Quantidade de devolução informada é maior que o saldo (Venda - Devoluções)."_s}));

        QTest::mouseClick(t.btSelecionaItensGrid, Qt::LeftButton);
        QTableWidget& s = *t.dbVendaItensSelecionados;
        ASSERT_EQ(s.rowCount(), 2);
        // Moving lowers the balances at once: 3 - 3 = 0 and 4 - 2 = 2. The marks are cleared, so a
        // second click would not move the same rows again.
        EXPECT_EQ(r.item(0, 13)->text(), u"0,00"_s);
        EXPECT_EQ(r.item(1, 13)->text(), u"2,00"_s);
        EXPECT_FALSE(marcada(r, 0));
        // Automatic distribution is offered only while nothing is selected.
        EXPECT_FALSE(t.btnOrigemNaoIndetificada->isEnabled());

        // Deleted, the row's quantity goes back to its balance; moved again.
        dialogos.responder(true);
        // The shortcut acts on the current row of the selection grid; row 1 is the one from
        // invoice 78.
        s.setFocus();
        s.setCurrentCell(1, 0);
        QTest::keyClick(&s, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(s.rowCount(), 1);
        // The 2 units given back bring the balance from 2 to 4 again, so the same quantity can be
        // typed once more.
        EXPECT_EQ(r.item(1, 13)->text(), u"4,00"_s);
        digita(r, 1, 14, u"2"_s);
        QTest::mouseClick(t.btSelecionaItensGrid, Qt::LeftButton);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    const auto& linhas = item.GetDevolucaoItens();
    ASSERT_TRUE(linhas);
    ASSERT_EQ(linhas->Count(), 2);
    QStringList origens;
    // Kind, document and quantity are joined into one text per row, so a single comparison checks
    // the contents and the order of the rows.
    for (int i = 0; i < linhas->Count(); ++i)
        origens << linhas->GetItem(i)->GetTipoDoctoOrigem() + u"/"_s + linhas->GetItem(i)->GetDoctoOrigem() + u"/"_s +
                       QString::number(linhas->GetItem(i)->GetQuantidade());
    EXPECT_EQ(origens, (QStringList{u"NF/00000077/3"_s, u"NF/00000078/2"_s}));
}

// Enter in the quantity being typed: above the balance it is refused with
// the typing going on and the row untouched; a good one is taken and marks
// the row.
TEST_F(SelDocumentoOrigemTela, EnterNaQuantidadeDigitada)
{
    TColPedidoidevolucao nenhuma;
    executa(&item, nenhuma, [&](Tela& t) {
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        QTableWidget& r = *t.dbGridPesquisa;
        ASSERT_EQ(r.rowCount(), 2);
        r.setCurrentCell(1, 14);
        // Opens the cell's real editor, a line edit that the view creates inside its viewport,
        // which is why it is looked up there.
        r.editItem(r.item(1, 14));
        auto* editor = r.viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(u"5"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Quantidade de devolução informada é maior que o saldo."_s});
        // The same editor is still on the cell: the refusal kept it open and did not close and
        // reopen it.
        EXPECT_EQ(r.indexWidget(r.model()->index(1, 14)), editor);
        EXPECT_FALSE(marcada(r, 1));
        // The typed 5 exists just in the editor; the cell keeps 0,00 because a refused value is
        // not handed over.
        EXPECT_EQ(r.item(1, 14)->text(), u"0,00"_s);
        editor->setText(u"2"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(r.indexWidget(r.model()->index(1, 14)), nullptr);
        EXPECT_TRUE(marcada(r, 1));
        EXPECT_EQ(r.item(1, 14)->text(), u"2,00"_s);
        // Still the one message from the refused 5: the second Enter raised none.
        EXPECT_EQ(dialogos.textos().size(), 1);
        t.reject();
    });
}

// "Origem não identificada": 5 over balances 3 and 4 at one price gives 3 +
// 2; OK is refused before anything is selected.
TEST_F(SelDocumentoOrigemTela, OrigemNaoIdentificadaDistribui)
{
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        // The refusal leaves the dialog open, which lets the following steps go on.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Nenhum documento foi selecionado para a devolução"_s));
        dialogos.limpar();
        QTest::mouseClick(t.btnOrigemNaoIndetificada, Qt::LeftButton);
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos()[0].startsWith(
            u"Utilizando a opção \"Origem não identificada\" o sistema selecionará automaticamente"_s));
        // The item's 5 units are spread in row order: all 3 of invoice 77, then 2 of the 4 on
        // invoice 78.
        EXPECT_EQ(t.dbVendaItensSelecionados->rowCount(), 2);
        EXPECT_FALSE(t.btnOrigemNaoIndetificada->isEnabled());
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    ASSERT_EQ(item.GetDevolucaoItens()->Count(), 2);
    EXPECT_DOUBLE_EQ(item.GetDevolucaoItens()->GetItem(0)->GetQuantidade(), 3.0);
    EXPECT_DOUBLE_EQ(item.GetDevolucaoItens()->GetItem(1)->GetQuantidade(), 2.0);
}

// The typed invoice: its number padded to the field; Esc clears what was
// typed, then asks before closing; the single invoice found goes straight
// into the selection with what it still holds.
TEST_F(SelDocumentoOrigemTela, DocumentoDigitadoEEsc)
{
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        // Choosing the kind sets up the fields for it: an invoice shows the series and takes a
        // number of 8 digits.
        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        EXPECT_FALSE(t.edtSerie->isHidden());
        EXPECT_EQ(t.edtDocumento->maxLength(), 8);
        t.edtDocumento->setText(u"123"_s);
        // Setting a line edit's text from code does not emit editingFinished, so the signal is
        // emitted by hand to trigger the padding.
        emit t.edtDocumento->editingFinished();
        EXPECT_EQ(t.edtDocumento->text(), u"00000123"_s);
        // While a document is typed, Esc just clears it. The next Esc finds nothing to clear and
        // therefore asks about closing.
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(t.cbTipoDoctoOrigem->currentIndex(), -1);
        EXPECT_TRUE(t.edtDocumento->text().isEmpty());

        dialogos.responder(false);
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhum documento de origem foi confirmado para o item.\rConfirma "
                                                 "cancelamento da operação."_s});
        // Answering no keeps the dialog in use; the steps below go on working with it.
        EXPECT_EQ(t.result(), 0);
        dialogos.limpar();

        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"O número do documento de origem não pode ficar em branco."_s});
        dialogos.limpar();
        // No editingFinished here: the button itself must pad 77 and 1 to find invoice 00000077 of
        // series 01.
        t.edtDocumento->setText(u"77"_s);
        t.edtSerie->setText(u"1"_s);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{});
        ASSERT_EQ(t.dbVendaItensSelecionados->rowCount(), 1);
        EXPECT_EQ(t.dbVendaItensSelecionados->item(0, 3)->text(), u"00000077"_s);
        // The whole balance of 3 is taken without asking for a quantity, as it fits in the item's
        // 5.
        EXPECT_EQ(t.dbVendaItensSelecionados->item(0, 5)->text(), u"3,00"_s);
        // The typed fields are cleared once the document is in, ready for the next one.
        EXPECT_EQ(t.cbTipoDoctoOrigem->currentIndex(), -1);
        // Typed again: refused as already selected.
        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        t.edtDocumento->setText(u"77"_s);
        // Written 01 this time and 1 before: both name the same series, so the repeated document
        // is recognised.
        t.edtSerie->setText(u"01"_s);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"O documento informado já foi selecionado\rFavor informar um "
                                                 "documento diferente."_s});
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    // A cancelled dialog leaves the item without rows, although one was in the selection; a null
    // list and an empty one both count.
    EXPECT_FALSE(item.GetDevolucaoItens() && item.GetDevolucaoItens()->Count() > 0);
}

// By document: the documents of the period with their items; a CFOP outside
// the header is refused with the header's texts, one of it is taken; the
// marked item moves with its CFOP and lands in the list handed in.
TEST_F(SelDocumentoOrigemTela, PorDocumentoCfopDoCabecalho)
{
    TColPedidoidevolucao lista;
    // The null item is what switches the dialog to the by-document mode.
    const bool ok = executa(nullptr, lista, [&](Tela& t) {
        EXPECT_EQ(t.StatusBar->text(), u"Devolução de Venda por documento"_s);
        EXPECT_TRUE(t.pnlProduto->isHidden());
        EXPECT_TRUE(t.btnOrigemNaoIndetificada->isHidden());
        // Nor the series/lot search.
        EXPECT_TRUE(t.grpSerieLote->isHidden());
        EXPECT_TRUE(t.rdgPesqSerieLote->isHidden());
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        ASSERT_EQ(t.dbgDoctoOrigem->rowCount(), 2);
        // The upper grid lists the documents and the lower one shows the items of its current row.
        // Row 1 is invoice 78, with 4 units.
        t.dbgDoctoOrigem->setCurrentCell(1, 0);
        QTableWidget& itens = *t.dbgItensOrigem;
        ASSERT_EQ(itens.rowCount(), 1);
        EXPECT_EQ(itens.item(0, 6)->text(), u"000123"_s);
        // Two CFOPs in the header: none proposed.
        EXPECT_TRUE(itens.item(0, 12)->text().isEmpty());
        digita(itens, 0, 12, u"5102"_s);
        EXPECT_EQ(dialogos.textos(), QStringList{u"CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do "
                                                 "cabeçalho da nota. \r\rConforme consta abaixo:\r\"1202/2202\""_s});
        // The refused CFOP does not stay in the cell, which goes back to the blank it had.
        EXPECT_TRUE(itens.item(0, 12)->text().isEmpty());
        dialogos.limpar();
        digita(itens, 0, 12, u"1202"_s);
        // The CFOP is typed before the quantity because typing a quantity also marks the row, and
        // a row is moved with the CFOP it has.
        digita(itens, 0, 14, u"4"_s);
        EXPECT_TRUE(marcada(itens, 0));
        QTest::mouseClick(t.btSelecionaItensGrid, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{});
        ASSERT_EQ(t.dbVendaItensSelecionados->rowCount(), 1);
        EXPECT_EQ(t.dbVendaItensSelecionados->item(0, 11)->text(), u"1202"_s);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    // The row comes back in the caller's list, since there is no item to hold it, and it names its
    // own product.
    ASSERT_EQ(lista.Count(), 1);
    EXPECT_EQ(lista.GetItem(0)->GetDoctoOrigem(), u"00000078"_s);
    EXPECT_DOUBLE_EQ(lista.GetItem(0)->GetQuantidade(), 4.0);
    EXPECT_EQ(lista.GetItem(0)->GetCodprod(), u"000123"_s);
}

// Invoices whose NF-e is not authorised: moved by "Selecionar" they empty
// the selection and the dialog searches the period again; typed, the single
// invoice is not added.
TEST_F(SelDocumentoOrigemTela, NotaNaoAutorizadaNaoEntraNaSelecao)
{
    // Done before the dialog opens, so that invoice 78 is listed as usual and fails at the
    // selection; 77 keeps status A.
    banco.executar("UPDATE COMPLNFE SET STATUS = 'E' WHERE NUMNF = '00000078'");
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        QTableWidget& r = *t.dbGridPesquisa;
        ASSERT_EQ(r.rowCount(), 2);
        digita(r, 0, 14, u"3"_s);
        digita(r, 1, 14, u"2"_s);
        QTest::mouseClick(t.btSelecionaItensGrid, Qt::LeftButton);
        // Only the invoice that fails is named, although both were moved.
        EXPECT_EQ(dialogos.textos(), QStringList{u"As Notas Fiscais relacionadas a seguir não estão \"Autorizadas\".\r"
                                                 "00000078,\rVerifique a rotina de \"Pesquisa Status NF-e\"."_s});
        // One invoice without authorisation empties the whole selection, so the 3 units of the
        // authorised 77 leave it too.
        EXPECT_EQ(t.dbVendaItensSelecionados->rowCount(), 0);
        // Searched again: both invoices with their whole balances.
        ASSERT_EQ(r.rowCount(), 2);
        // The new search brings back the balances of before the move, 3 and 4, not the lowered 0
        // and 2.
        EXPECT_EQ(r.item(0, 13)->text(), u"3,00"_s);
        EXPECT_EQ(r.item(1, 13)->text(), u"4,00"_s);
        EXPECT_TRUE(t.btnOrigemNaoIndetificada->isEnabled());
        dialogos.limpar();

        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        t.edtDocumento->setText(u"78"_s);
        t.edtSerie->setText(u"01"_s);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"A Nota Fiscal selecionada não está \"Autorizada\".\rVerifique a "
                                                 "rotina de \"Pesquisa Status NF-e\"."_s});
        EXPECT_EQ(t.dbVendaItensSelecionados->rowCount(), 0);
        dialogos.limpar();
        // The kind is chosen again before each typed document, as its fields are filled from the
        // start.
        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        t.edtDocumento->setText(u"77"_s);
        t.edtSerie->setText(u"01"_s);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        // On the typed path the status is checked for that document alone, so 77 enters while 78
        // stays out.
        EXPECT_TRUE(dialogos.textos().isEmpty());
        EXPECT_EQ(t.dbVendaItensSelecionados->rowCount(), 1);
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
}

// A pending delivery of the product on the typed order refuses the typed
// document and clears the dialog, while the delivery parameters ask for
// the delivery to be cancelled first.
TEST_F(SelDocumentoOrigemTela, EntregaPendenteNoDocumentoDigitado)
{
    banco.executar("UPDATE PARAFAT SET UTILIZACONTROLEENTREGA = 'S'");
    banco.executar("UPDATE PARAMENTREGA SET INCLUIITEMDETROCA = 'N'");
    // The delivery names the invoice number as its document; its item holds 2 units of the same
    // product the clerk is returning.
    banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '00000077', '55')");
    banco.executar("INSERT INTO ENTREGAI (IDENTREGAI, CODEMPRESA, IDENTREGAC, CODPROD, QUANTIDADE, STATUS) VALUES "
                   "(1, '01', 5, '000123', 2, '01')");
    // Parameters already read stay in the singleton, so it is dropped for the two updates above to
    // take effect.
    TParametrosBO::destruirInstancia();
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        // A start date unlike the default one, so that the check further down can tell that
        // clearing the dialog also reset the period.
        t.edtDataIni->setText(u"01/01/2000"_s);
        t.cbTipoDoctoOrigem->setCurrentIndex(0);
        t.edtDocumento->setText(u"77"_s);
        t.edtSerie->setText(u"01"_s);
        QTest::mouseClick(t.btnSelecionar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"Existe entrega pendente para o produto \"000123 - CAFÉ\" no pedido \"00000077\".\r"
                              "Faça o cancelamento da entrega no módulo Dravelin e em seguida faça a devolução desse "
                              "item."_s});
        EXPECT_EQ(t.dbVendaItensSelecionados->rowCount(), 0);
        EXPECT_EQ(t.cbTipoDoctoOrigem->currentIndex(), -1);
        EXPECT_NE(t.edtDataIni->text(), u"01/01/2000"_s);
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
}

// A serial product by item: the series/lot search is offered with the
// serial column; Insert adds no more codes than the item's quantity; an
// empty grid and an unknown serial are refused; the serial sold on invoice
// 79 finds its order.
TEST_F(SelDocumentoOrigemTela, PesquisaPorSerieDoProduto)
{
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CONTROLESERIE) VALUES ('000124', 'TV', 'R', 'S')");
    nota(u"00000079"_s, u"00000013"_s, 1, -2, u"000124"_s);
    // The serial is tied to the order, 51/00000013, and not to the invoice number. That is why the
    // search at the end shows the order.
    banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, "
                   "ID_ITEM) VALUES ('SN1', '000124', '01', '51', '00000013', '00000001', 'S', 1)");
    // The origin found by serial is an order, so the order item is needed as well, with its price
    // and taxes.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "QUANTIDADE, PRECOUNIT, CODTRIBUT, ALIQICM) VALUES ('01', '51', '00000013', '000124', '0000', 1, 1, "
                   "1, 10, '000', 18)");
    TParametrosBO::destruirInstancia();
    // Replaces the fixture's product before the dialog opens, because the series search and its
    // column are shown according to the product.
    item.SetProduto(std::shared_ptr<TProduto>(TProdutoBO::getInstancia()->BuscaProduto(u"000124"_s, true)));
    // This is also the limit of serial codes that may be typed: one.
    item.SetQuantidade(1);
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        EXPECT_FALSE(t.grpSerieLote->isHidden());
        EXPECT_EQ(t.grpSerieLote->title(), u"Pesquisar documentos por Séries"_s);
        EXPECT_FALSE(t.dbGridPesquisa->isColumnHidden(7));
        EXPECT_EQ(t.dbGridPesquisa->horizontalHeaderItem(7)->text(), u"Série"_s);
        QTest::mouseClick(t.btnLocalizaSerieLotes, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhuma série foi informada para localizar o documento de origem."_s});
        dialogos.limpar();

        QTableWidget& g = *t.dbGridSerieLotes;
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Insert);
        QTest::keyClick(&g, Qt::Key_Insert);
        // The second Insert is ignored, since a row for the single unit already exists.
        ASSERT_EQ(g.rowCount(), 1);
        g.item(0, 0)->setText(u"XYZ"_s);
        QTest::mouseClick(t.btnLocalizaSerieLotes, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Não existe dados de documento de origem para os filtros informados."_s});
        // A search that finds nothing also empties the code grid, so the next code needs a new
        // row.
        EXPECT_EQ(g.rowCount(), 0);
        dialogos.limpar();

        QTest::keyClick(&g, Qt::Key_Insert);
        g.item(0, 0)->setText(u"SN1"_s);
        QTest::mouseClick(t.btnLocalizaSerieLotes, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{});
        QTableWidget& r = *t.dbGridPesquisa;
        ASSERT_EQ(r.rowCount(), 1);
        // The order that moved the serial out.
        EXPECT_EQ(r.item(0, 6)->text(), u"00000013"_s);
        // The quantity arrives already filled: a serial stands for one unit.
        EXPECT_EQ(r.item(0, 14)->text(), u"1,00"_s);

        // Ctrl+Delete asks before removing a code.
        dialogos.responder(false);
        g.setCurrentCell(0, 0);
        QTest::keyClick(&g, Qt::Key_Delete, Qt::ControlModifier);
        // Answering no leaves the code in the grid; the same keys with a yes remove it.
        EXPECT_EQ(g.rowCount(), 1);
        dialogos.responder(true);
        QTest::keyClick(&g, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(g.rowCount(), 0);
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
}

// By document, a delivery invoice of a future-delivery sale (its operation
// a remittance) carries no PIS or COFINS: its rows take those of the sale's
// billing invoice, which the delivery names. Invoice 78 keeps its own.
TEST_F(SelDocumentoOrigemTela, EntregaFuturaLevaPisCofinsDoFaturamento)
{
    // The value 2 makes operation 003 the remittance of a future delivery; the update below puts
    // invoice 77 under it.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO, FATURAMENTOENTREGAFUTURA) VALUES ('003', 'N', "
                   "'V', 2)");
    banco.executar("UPDATE NFSAIDC SET CODOPER = '003' WHERE NUMNF = '00000077'");
    // The billing invoice is seventy days old, so it stays out of the period and the document grid
    // still has two rows.
    nota(u"00000060"_s, u"00000015"_s, 3, -70);
    banco.executar("UPDATE NFSAIDI SET ALIQPIS = 1.65, VLRPIS = 0.5, CSTPIS = '01', BASEPIS = 30, ALIQCOFINS = 7.6, "
                   "VLRCOFINS = 2.28, CSTCOFINS = '01', BASECOFINS = 30 WHERE NUMNF = '00000060'");
    // The delivery side names order 00000010, which belongs to invoice 77, and the origin side
    // names item 1 of invoice 00000060. Following this link leads from the delivery to the taxes
    // of the billing.
    banco.executar("INSERT INTO PEDIDOIRELACIONADO (TIPORELACIONADO, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                   "CODGRADE, SEQUENCIA, ID_ITEM, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, "
                   "QUANTIDADE) VALUES (0, '01', '51', '00000010', '000123', '0000', 1, 1, '00000060', '01', 'NF', 1, 3)");
    TColPedidoidevolucao lista;
    const bool ok = executa(nullptr, lista, [&](Tela& t) {
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        ASSERT_EQ(t.dbgDoctoOrigem->rowCount(), 2);
        QStringList pis;
        for (int d = 0; d < 2; ++d) {
            t.dbgDoctoOrigem->setCurrentCell(d, 0);
            ASSERT_EQ(t.dbgDetalhesItem->rowCount(), 1);
            QStringList linha{t.dbgDoctoOrigem->item(d, 3)->text()};
            // Columns 7 to 14 hold rate, value, CST and base, first for PIS and then for COFINS.
            for (int c = 7; c <= 14; ++c)
                linha << t.dbgDetalhesItem->item(0, c)->text();
            pis << linha.join(u" "_s);
        }
        // Each text begins with the invoice number, so sorting makes the comparison independent of
        // the order of the grid.
        pis.sort();
        // Invoice 78 has no CST, which leaves two spaces in a row where the empty text was joined.
        EXPECT_EQ(pis, (QStringList{u"00000077 1,65 0,50 01 30,00 7,60 2,28 01 30,00"_s,
                                    u"00000078 0,00 0,00  0,00 0,00 0,00  0,00"_s}));
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
}

// Enter on a blank period date opens the period at that end; a final date
// that is no date is cleared. Leaving the kind with "PDV" beside invoices
// already referred to is refused and clears the typed document.
TEST_F(SelDocumentoOrigemTela, PeriodoEmBrancoETipoDeOutraFamilia)
{
    TColPedidoidevolucao nenhuma;
    // Registers its own steps instead of calling executa, because the opening data has to be
    // changed below before the dialog runs.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<Tela&>(d);
        t.edtDataIni->clear();
        QTest::keyClick(t.edtDataIni, Qt::Key_Return);
        // A blank end of the period is filled with a far date, so the search stays open on that
        // side without any message.
        EXPECT_EQ(t.edtDataIni->text(), u"01/01/1950"_s);
        t.edtDataFim->clear();
        QTest::keyClick(t.edtDataFim, Qt::Key_Return);
        EXPECT_EQ(t.edtDataFim->text(), u"01/01/2999"_s);
        EXPECT_TRUE(dialogos.textos().isEmpty());
        t.edtDataFim->setText(u"99/99/9999"_s);
        QTest::keyClick(t.edtDataFim, Qt::Key_Return);
        EXPECT_TRUE(t.edtDataFim->text().isEmpty());
        EXPECT_TRUE(dialogos.textos().contains(u"Data final inválida."_s));
        dialogos.limpar();

        t.cbTipoDoctoOrigem->setCurrentIndex(6);
        // The focus event is sent straight to the combo box, since without a real window the focus
        // might not move.
        QFocusEvent saida(QEvent::FocusOut);
        QApplication::sendEvent(t.cbTipoDoctoOrigem, &saida);
        EXPECT_EQ(dialogos.textos(), QStringList{u"O tipo de documento origem informado não poderá ser associado em "
                                                 "conjunto com os documentos já selecionados para o item."_s});
        // The refused kind is cleared, so the clerk cannot go on with it.
        EXPECT_EQ(t.cbTipoDoctoOrigem->currentIndex(), -1);
        return d.result();
    });
    auto a = abertura();
    // Stands for invoices already referred to by the item; PDV belongs to the other family and
    // cannot join them.
    a.TipoDocumentoOrigem = u"NF"_s;
    EXPECT_FALSE(Tela::Executar(a, &item, nenhuma));
}

// A column title orders the result rows, and the selection's, by its value.
TEST_F(SelDocumentoOrigemTela, TituloDaColunaOrdena)
{
    TColPedidoidevolucao nenhuma;
    const bool ok = executa(&item, nenhuma, [&](Tela& t) {
        QTest::mouseClick(t.btnLocalizar, Qt::LeftButton);
        QTableWidget& r = *t.dbGridPesquisa;
        ASSERT_EQ(r.rowCount(), 2);
        EXPECT_EQ(r.item(0, 6)->text(), u"00000077"_s);
        digita(r, 0, 14, u"3"_s);
        // Ordering by the typed quantity puts 0 before 3, so invoice 78 comes first. The mark must
        // travel with its row and not stay at position 0.
        emit r.horizontalHeader()->sectionClicked(14);
        EXPECT_EQ(r.item(0, 6)->text(), u"00000078"_s);
        EXPECT_FALSE(marcada(r, 0));
        EXPECT_TRUE(marcada(r, 1));
        // Row 0 is now invoice 78. The 2 has to reach that invoice's data and not those of the row
        // that stood there before.
        digita(r, 0, 14, u"2"_s);
        QTest::mouseClick(t.btSelecionaItensGrid, Qt::LeftButton);
        QTableWidget& s = *t.dbVendaItensSelecionados;
        ASSERT_EQ(s.rowCount(), 2);
        // By quantity, the 2 of invoice 78 comes before the 3 of 77; by document number the order
        // turns round.
        emit s.horizontalHeader()->sectionClicked(5);
        EXPECT_EQ(s.item(0, 3)->text(), u"00000078"_s);
        emit s.horizontalHeader()->sectionClicked(3);
        EXPECT_EQ(s.item(0, 3)->text(), u"00000077"_s);
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
}

// A purchase return by document offers the series/lot search once a kind
// is chosen ("Lote": lots, 20 characters); a customer linked to no supplier
// is refused before searching.
TEST_F(SelDocumentoOrigemTela, CompraPorDocumentoPesquisaLotes)
{
    TColPedidoidevolucao lista;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<Tela&>(d);
        EXPECT_EQ(t.StatusBar->text(), u"Devolução de Compra por documento"_s);
        EXPECT_FALSE(t.rdgPesqSerieLote->isHidden());
        EXPECT_TRUE(t.grpSerieLote->isHidden());
        // Choosing a kind opens the search group; by document there is no product to tell whether
        // series or lots are meant.
        t.rdgPesqSerieLote->SetItemIndex(1);
        EXPECT_FALSE(t.grpSerieLote->isHidden());
        EXPECT_EQ(t.grpSerieLote->title(), u"Pesquisar documentos por Lotes"_s);
        EXPECT_EQ(t.dbCompraItensSelecionados->horizontalHeaderItem(4)->text(), u"Série | Lote | Grade"_s);
        QTableWidget& g = *t.dbGridSerieLotes;
        QTest::keyClick(&g, Qt::Key_Insert);
        QTest::keyClick(&g, Qt::Key_Insert);
        // Without an item there is no quantity to limit the codes, so both rows are added, unlike
        // in PesquisaPorSerieDoProduto.
        EXPECT_EQ(g.rowCount(), 2);
        if (g.rowCount() > 0) {
            // A text of 25 characters is cut to the 20 that a lot code may have.
            g.item(0, 0)->setText(QString(25, u'L'));
            EXPECT_EQ(g.item(0, 0)->text().size(), 20);
        }
        QTest::mouseClick(t.btnLocalizaSerieLotes, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"O cliente informado não possui amaração com nenhum fornecedor."_s});
        // Esc in the grid empties it.
        QTest::keyClick(&g, Qt::Key_Escape);
        // Here Esc belongs to the grid: it drops both typed codes and does not reach the dialog's
        // own handling of the key.
        EXPECT_EQ(g.rowCount(), 0);
        return d.result();
    });
    auto a = abertura();
    // Both flags are changed together, because the common opening starts as a sale return.
    a.DevolucaoVenda = false;
    a.DevolucaoCompra = true;
    EXPECT_FALSE(Tela::Executar(a, nullptr, lista));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_f_sel_documento_origem_test
