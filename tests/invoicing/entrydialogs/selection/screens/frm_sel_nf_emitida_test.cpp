// "Seleção de Nota Emitida" driven headless: the search, the selection of
// an invoice, the confirmation of a reversal and the read-only openings.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/selection/screens/frm_sel_nf_emitida.h"
#include "model/estoque/screens/saida_lotes.h"
#include "support/lotes_teste.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/produto_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_frm_sel_nf_emitida_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmSelNFEmitida;

// Invoice 00000100 series 1 of order 51/00000010 (two items, CFOP 5102) to
// customer 00000001 under the sale operation 010; operation 020 reverses it.
class SelNFEmitidaTela : public TesteComBanco {
protected:
    // Members are built in this order, after the database of the base class, and destroyed in
    // reverse, so the session and the scripted dialogs live inside the lifetime of this object.
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        // A plain UPDATE: it relies on branch 01 being in the database already, since a missing
        // row would be passed over without an error.
        banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        // UPDATE OR INSERT with MATCHING works whether or not the row is there, so the seed does
        // not collide with a key that the test database already holds.
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)");
        banco.executar("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CIDADE', 'SP') "
                       "MATCHING (CODCIDADE)");
        banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING "
                       "(CODEMPRESA)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CODCIDADE) VALUES ('00000001', 'MARIA', 'SP', "
                       "'00001')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000001', 'CAFE', 'R')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000002', 'ACUCAR', 'R')");
        // Operation 010 has no return flag, while 020 below carries DEVVENDA 'S'. abertura() opens
        // the screen under 020, and the invoices of nota() are stored under 010.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST) VALUES ('010', 'VENDA', '2', "
                       "'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATUALEST, DEVVENDA) VALUES ('020', "
                       "'ESTORNO', 'A', 'S', 'S')");
        // This is the one invoice that every test starts with. The first test depends on it being
        // alone, because a single hit is selected without a double click.
        nota(u"00000100"_s, u"00000010"_s);
    }
    void TearDown() override
    {
        // The registered executor captures locals of the test by reference. It is replaced by an
        // empty one so that no later dialog can call into variables that are gone.
        Registro<dialogoModal::Executor>::registrar({});
        // These singletons outlive a test unless dropped here, and the next test would then meet
        // instances that had worked with this test's rows.
        TImpostoBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TSessao::destruirInstancia();
        TEstoqueBO::destruirInstancia();
    }
    // Writes the header, the NF-e complement and two items of one invoice. Only the number and the
    // order vary. Customer, operation and date are fixed, so two calls give invoices that differ
    // in nothing else a search could filter on.
    void nota(const QString& Numero, const QString& Pedido)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                       "CANCELADO, NOP, DT_EMISSAO) VALUES ('01', '%1', '01', '51', '%2', '00000001', '010', 'N', "
                       "'5102', '2026-12-01')"_s.arg(Numero, Pedido));
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFSUBSTITUIDASVC) VALUES ('01', '%1', '01', "
                       "0)"_s.arg(Numero));
        int id = 0;
        // Product 000001 gets ID_ITEM 1 and 000002 gets ID_ITEM 2, both with quantity 2 at 10. The
        // three-string arg() fills %1 to %3 in one pass, which leaves %4 as the lowest marker for
        // the item id.
        for (const char* p : {"000001", "000002"})
            banco.executar(u"INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                           "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT, CFOP) VALUES ('01', '%1', '01', '51', '%2', "
                           "'%3', '0000', %4, 2, 10, '5102')"_s.arg(Numero, Pedido, QLatin1String(p))
                               .arg(++id));
    }
    // The common starting point of the openings: a reversal under 020 with CFOP 1202 and no order
    // named. Tests change single fields of the returned copy.
    static IDialogosDigEmNf::TAberturaNotaEmitida abertura()
    {
        IDialogosDigEmNf::TAberturaNotaEmitida a;
        a.CodOper = u"020"_s;
        a.Cfop1 = u"1202"_s;
        return a;
    }
    // Runs the screen without an event loop: the executor receives the dialog, plays the steps on
    // it and hands back the result they left. The cast is unchecked, so this helper suits only
    // flows that open no other dialog. Capturing by reference is enough here because Executar
    // returns before the arguments die.
    bool executa(const IDialogosDigEmNf::TAberturaNotaEmitida& Abertura,
                 IDialogosDigEmNf::TNotaEmitidaEscolhida& Escolha, const std::function<void(Tela&)>& Passos)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            Passos(static_cast<Tela&>(d));
            return d.result();
        });
        return Tela::Executar(Abertura, Escolha);
    }
};

// Walks one session from the locked grid to the accepted choice. Each refusal leaves the dialog
// open, so the next steps go on from the state the refusal left behind.
TEST_F(SelNFEmitidaTela, UmaNotaEncontradaSelecionadaEConfirmada)
{
    IDialogosDigEmNf::TNotaEmitidaEscolhida escolha;
    const bool ok = executa(abertura(), escolha, [&](Tela& t) {
        EXPECT_FALSE(t.dbgNFEmitida->isEnabled());
        EXPECT_FALSE(t.btnOk->isEnabled());
        t.btnPesquisa->click();
        EXPECT_EQ(dialogos.textos(), QStringList{u"Informe pelo menos um filtro."_s});
        // Texts accumulate, so they are cleared after each check to let the next comparison see
        // new messages only.
        dialogos.limpar();
        // The search completes what was typed: "1" becomes 00000001, the name is looked up, and
        // the blank dates turn into 01/01/1950 and 01/01/2999.
        t.edtCodCliente->setText(u"1"_s);
        t.btnPesquisa->click();
        EXPECT_EQ(t.edtCodCliente->text(), u"00000001"_s);
        EXPECT_EQ(t.edtCliente->text(), u"MARIA"_s);
        EXPECT_EQ(t.edtDataIni->text(), u"01/01/1950"_s);
        EXPECT_EQ(t.edtDataFim->text(), u"01/01/2999"_s);
        // The only invoice found is selected at once and its items shown.
        EXPECT_EQ(t.pgcNFEmitidas->currentIndex(), 1);
        // An ASSERT here leaves the lambda, not the test. It stops the steps before item() could
        // return null for a row that is not there.
        ASSERT_EQ(t.dbgItensNF->rowCount(), 2);
        // The row shows 1949, which is neither the 5102 stored in the invoice item nor the 1202
        // passed in the opening.
        EXPECT_EQ(t.dbgItensNF->item(0, Tela::ciCfop)->text(), u"1949"_s);
        EXPECT_TRUE(t.btnOk->isEnabled());
        t.btnOk->click();
        EXPECT_EQ(dialogos.textos(), QStringList{u"A justificativa de estorno ao fisco deve ser preenchida."_s});
        dialogos.limpar();
        // A CFOP typed that is neither the document's nor a reversal CFOP.
        banco.executar("INSERT INTO CFOP (CFOP) VALUES ('5405')");
        // Both codes are registered before they are typed, so the refusal of 5405 shows that being
        // in the CFOP table is not enough.
        banco.executar("INSERT INTO CFOP (CFOP) VALUES ('1202')");
        // Setting the cell text runs the check at once, without an editor: the message is already
        // there on the next line and the refused code has been wiped from the cell.
        t.dbgItensNF->item(1, Tela::ciCfop)->setText(u"5405"_s);
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos()[0].startsWith(u"O CFOP \"5405\" do item não corresponde"_s));
        EXPECT_EQ(t.dbgItensNF->item(1, Tela::ciCfop)->text(), QString());
        dialogos.limpar();
        // 1202 passes when typed, being the CFOP of the opening. Its notice comes later, at OK,
        // together with an accepted dialog.
        t.dbgItensNF->item(1, Tela::ciCfop)->setText(u"1202"_s);
        t.memJustificativa->setPlainText(u"Preço errado"_s);
        t.btnOk->click();
        // 1202 is no reversal CFOP: a notice that does not stop.
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Atenção:\r\rO CFOP 1202"_s));
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(escolha.NumNF, u"00000100"_s);
    // The opening named no order, so 00000010 can only have come from the selected invoice.
    EXPECT_EQ(escolha.CodPedidoOrigem, u"00000010"_s);
    EXPECT_EQ(escolha.CodCliente, u"00000001"_s);
    EXPECT_EQ(escolha.Justificativa, u"Preço errado"_s);
    // Checked with ASSERT because the lines below dereference it. GetItem counts from zero, so
    // index 1 is the second item, product 000002, with its whole quantity of 2.
    ASSERT_TRUE(escolha.Devolvidos);
    ASSERT_EQ(escolha.Devolvidos->Count(), 2);
    EXPECT_EQ(escolha.Devolvidos->GetItem(1)->GetCodprod(), u"000002"_s);
    EXPECT_DOUBLE_EQ(escolha.Devolvidos->GetItem(1)->GetQuantidade(), 2);
}

TEST_F(SelNFEmitidaTela, SegundaSelecaoMostraTodasDeNovo)
{
    nota(u"00000101"_s, u"00000011"_s);
    IDialogosDigEmNf::TNotaEmitidaEscolhida escolha;
    // The answer is queued before the dialog runs, because the question comes up inside the click
    // on btnSair, when the test can no longer step in.
    dialogos.responder(true);  // leaving with invoices on the screen
    const bool ok = executa(abertura(), escolha, [&](Tela& t) {
        // Number 00000 matches no invoice. After the notice only the series is typed again, yet
        // the second search finds both invoices, so the fruitless search must have dropped the
        // number filter.
        t.edtNumNF->setText(u"00000"_s);
        t.edtSerie->setText(u"1"_s);
        t.btnPesquisa->click();
        EXPECT_EQ(dialogos.textos(), QStringList{u"Não foram encontradas notas fiscal para os filtros indicados."_s});
        dialogos.limpar();
        t.edtSerie->setText(u"1"_s);
        t.btnPesquisa->click();
        ASSERT_EQ(t.dbgNFEmitida->rowCount(), 2);
        // The double-click handler works on the current row, so that row is set first. Row 1 is
        // 00000101, the higher of the two numbers.
        t.dbgNFEmitida->setCurrentCell(1, 0);
        t.dbgNFEmitidaDblClick();
        ASSERT_EQ(t.dbgNFEmitida->rowCount(), 1);
        EXPECT_EQ(t.dbgNFEmitida->item(0, 0)->text(), u"00000101"_s);
        // A selection moves to the items page, index 1. Going back to page 0 and double-clicking
        // the remaining row undoes the selection, and the list grows from one row to two again.
        t.pgcNFEmitidas->setCurrentIndex(0);
        t.dbgNFEmitidaDblClick();
        EXPECT_EQ(t.dbgNFEmitida->rowCount(), 2);
        t.btnSair->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dialogos.textos().last().startsWith(u"Atenção!\r \rAs informações existentes"_s));
}

TEST_F(SelNFEmitidaTela, AberturasSomenteLeitura)
{
    // A document with items.
    auto a = abertura();
    // This flag alone locks the filters, the search and OK. No order or recorded reversal is
    // involved yet.
    a.PedidoComItens = true;
    IDialogosDigEmNf::TNotaEmitidaEscolhida escolha;
    EXPECT_FALSE(executa(a, escolha, [&](Tela& t) {
        EXPECT_FALSE(t.grpFiltros->isEnabled());
        EXPECT_FALSE(t.btnPesquisa->isEnabled());
        EXPECT_FALSE(t.btnOk->isEnabled());
        t.reject();
    }));
    // An order whose reversal is recorded shows it.
    banco.executar("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE, JUSTIFICATIVA) "
                   "VALUES ('01', '51', '00000200', '00000100', '01', 'DEVOLVIDO')");
    // A fresh opening clears PedidoComItens, so the lock checked below can come only from the
    // recorded reversal.
    a = abertura();
    a.TipoPedido = u"51"_s;
    // This is the order of the reversal, not order 00000010 of the invoice. The PEDIDOESTORNO row
    // found through it leads to invoice 00000100, which fills the grid.
    a.CodPedido = u"00000200"_s;
    EXPECT_FALSE(executa(a, escolha, [&](Tela& t) {
        EXPECT_EQ(t.memJustificativa->toPlainText(), u"DEVOLVIDO"_s);
        EXPECT_EQ(t.dbgNFEmitida->rowCount(), 1);
        EXPECT_FALSE(t.btnPesquisa->isEnabled());
        EXPECT_FALSE(t.btnOk->isEnabled());
        t.reject();
    }));
}

TEST_F(SelNFEmitidaTela, EntregaDeProdutoComLoteEscolheOLoteNoOk)
{
    // Invoice 100 billed a future delivery; product 000001 is lot-controlled
    // and no lot was chosen before OK.
    banco.executar("UPDATE CDOPERC SET FATURAMENTOENTREGAFUTURA = 1 WHERE CODOPER = '010'");
    // Value 2 marks the delivery side, against the value 1 just given to operation 010 that billed
    // it.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, FATURAMENTOENTREGAFUTURA, NOP) VALUES "
                   "('040', 'ENTREGA', '2', 2, '5117')");
    // nota() stores no order header, so this test adds one, already invoiced, for the order behind
    // the invoice.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO) VALUES ('01', '51', "
                   "'00000010', 'S')");
    // Lot control is switched on for this product and, further down, in PARAFAT. Product 000002
    // stays without it, which is why a single lot dialog is expected.
    banco.executar("UPDATE PRODUTO SET CONTROLELOTE = 'S' WHERE CODPROD = '000001'");
    // The UPDATE that follows would change nothing in an empty table, so a row is made first if
    // there is none.
    if (banco.valor(u"SELECT COUNT(*) FROM PARAFAT"_s).toInt() == 0)
        banco.executar("INSERT INTO PARAFAT (CONTROLELOTE) VALUES ('S')");
    banco.executar("UPDATE PARAFAT SET CONTROLELOTE = 'S'");
    gravarEntradaDeLote(banco, {.produto = "000001", .lote = "L7"});
    banco.executar("INSERT INTO CFOP (CFOP) VALUES ('5117')");
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) VALUES ('000002', "
                   "'01', '0000', 100, 0)");
    auto a = abertura();
    a.CodOper = u"040"_s;
    a.Cfop1 = u"5117"_s;
    int lotesAbertos = 0;
    // Called twice, the second time from within the first: the click on OK below opens the lot
    // dialog while the selection screen is still running. The lot dialog is tested for first, as
    // the unchecked cast would otherwise treat it as a Tela.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        if (auto* lotes = dynamic_cast<TfrmSaidaLotes*>(&d)) {
            ++lotesAbertos;
            // 2 is the full quantity of the invoice item, so the lot covers it entirely.
            lotes->DigitarQuantidade(u"2"_s);
            lotes->btnOkClick();
            return lotes->result();
        }
        auto& t = static_cast<Tela&>(d);
        t.btnPesquisa->click();
        EXPECT_EQ(t.dbgItensNF->rowCount(), 2);
        for (int l = 0; l < t.dbgItensNF->rowCount(); ++l)
            t.dbgItensNF->item(l, Tela::ciCfop)->setText(u"5117"_s);
        // Drops whatever the typing of the CFOPs may have raised, leaving only the messages of OK
        // for the comparison at the end.
        dialogos.limpar();
        t.btnOk->click();
        return d.result();
    });
    IDialogosDigEmNf::TNotaEmitidaEscolhida escolha;
    ASSERT_TRUE(Tela::Executar(a, escolha)) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(lotesAbertos, 1);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Existem produtos com controle de lote marcados, porém não foram "
                                             "informados seus respectivos lotes."_s});
    // One lot entry for 000001, while Relacionados below holds both items: the product without lot
    // control is delivered too, just without an entry here.
    ASSERT_EQ(escolha.Lotes.size(), 1);
    EXPECT_EQ(escolha.Lotes[0].CodProd, u"000001"_s);
    EXPECT_EQ(escolha.Lotes[0].CodLote, u"L7"_s);
    EXPECT_EQ(escolha.Lotes[0].CodFornec, u"000009"_s);
    EXPECT_DOUBLE_EQ(escolha.Lotes[0].Quantidade, 2);
    ASSERT_TRUE(escolha.Relacionados);
    EXPECT_EQ(escolha.Relacionados->Count(), 2);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_frm_sel_nf_emitida_test
