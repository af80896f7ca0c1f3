// "Seleção de Trocas" driven headless: the search by variant, the marking
// rules and the confirmation's checks up to the return document.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/selection/screens/frm_selecao_de_trocas.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_frm_selecao_de_trocas_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TFrmSelecaoDeTrocas;
using BO = TSelecaoTrocasBO;

// Branch 01 (CNPJ of its own customer 00000050); operation 101 returns
// exchanges with an origin document, 102 those without. Exchange
// 2600000001 of ANA took back two items of her invoiced order P0000001;
// 2600000002 of BRUNO one item of his DAV D0000002, never invoiced;
// 2600000003 of ANA one item without origin document.
class SelecaoTrocasTela : public TesteComBanco {
protected:
    ConexaoDosParametros parametros;
    SessaoDeTeste sessao{u"01"_s};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        // The same CNPJ is given to customer 00000050 below. That match is how the confirmation
        // finds the branch's own customer.
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
        // Names 00000099 as the walk-in customer. The walk-in test later turns an exchange into
        // that case by writing this code as its origin customer.
        banco.executar("UPDATE PARAFAT SET CLIENTEAV = '00000099'");
        // Emptied first so that the row inserted next is the only one, and 101 and 102 are the
        // operations in force.
        banco.executar("DELETE FROM PARAMTROCAS");
        banco.executar("INSERT INTO PARAMTROCAS (CODOPERDOCTOIDENT, CODOPERDOCTONAOIDENT) VALUES ('101', '102')");
        // All three operations start without stock update. The refusal about stock already moved
        // switches 101 to 'S' itself.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('101', 'DEV TROCA', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('102', 'DEV TROCA SEM', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('103', 'OUTRA', 'N')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'BRUNO')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000099', 'CONSUMIDOR')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000050', 'LOJA', '11222333000181')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAFE')");
        troca(u"2600000001"_s, u"00000001"_s);
        // Two items of the same origin document, quantities 2 and 1, which the search joins into
        // one row of 3,00.
        item(u"2600000001"_s, 1, u"51"_s, u"P0000001"_s, u"00000001"_s, 2);
        item(u"2600000001"_s, 2, u"51"_s, u"P0000001"_s, u"00000001"_s, 1);
        // This invoice is what makes P0000001 a fiscal document. D0000002 gets no such row and so
        // is listed as non-fiscal.
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CANCELADO) "
                       "VALUES ('01', '00000010', '01', '51', 'P0000001', '00000001', 'N')");
        troca(u"2600000002"_s, u"00000002"_s);
        item(u"2600000002"_s, 1, u"55"_s, u"D0000002"_s, u"00000002"_s, 1);
        troca(u"2600000003"_s, u"00000001"_s);
        item(u"2600000003"_s, 1, QString(), QString(), QString(), 4);
        // Already put into a document: never listed.
        item(u"2600000003"_s, 2, u"51"_s, u"P0000001"_s, u"00000001"_s, 9);
        // item() leaves these two columns blank, and filling them marks the item as used. Its
        // quantity of 9 is a probe: if it slipped into the search, the row of P0000001 would show
        // 12,00 instead of 3,00.
        banco.executar("UPDATE TROCA_ITEM SET TIPODOCTO = '51', CODPEDIDO = '00000077' WHERE IDITEMTROCA = 2 AND "
                       "IDTROCA = '2600000003'");
    }
    void TearDown() override
    {
        // The executors registered below may hold the fixture's this pointer, which is invalid
        // once the test ends, so an empty one takes their place.
        Registro<dialogoModal::Executor>::registrar({});
        TTrocaBO::destruirInstancia();
        TSessao::destruirInstancia();
    }
    // Writes an exchange header whose stock has not been moved yet (BAIXOUESTNATROCA 0). It needs
    // item() calls after it to have anything to list.
    void troca(const QString& Id, const QString& Cliente)
    {
        banco.executar(u"INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, CODCLIENTE, BAIXOUESTNATROCA) VALUES "
                       "('%1', '01', '2026-12-10', '%2', 0)"_s.arg(Id, Cliente));
    }
    // Adds one item at unit price 10. Empty Tipo, Doc and Cliente make an item without origin
    // document.
    void item(const QString& Id, int Seq, const QString& Tipo, const QString& Doc, const QString& Cliente,
              double Qtde)
    {
        // Chained arg() calls fill the lowest marker left, so their order must follow the numbers:
        // Id, Seq, Qtde, then the three origin texts for %4 to %6.
        banco.executar(u"INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, "
                       "VALORUNITARIOORIGINAL, CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, CODDOCTOORIGEM, "
                       "CODCLIENTEORIGEM, CODCLIENTE, TIPODOCTO, CODPEDIDO, ESTOQUEPROCESSADO) VALUES ('%1', %2, "
                       "'000001', '0000', %3, 10, '01', '%4', '%5', '%6', '', '', '', 0)"_s.arg(Id)
                           .arg(Seq)
                           .arg(Qtde)
                           .arg(Tipo, Doc, Cliente));
    }
    // Runs the search on the business object without a screen, for tests that are about rules
    // rather than widgets. The range is the one the screen fills in for blank dates, so every
    // seeded date falls inside it.
    std::unique_ptr<BO> pesquisa(const QString& Oper)
    {
        auto bo = std::make_unique<BO>(TConexao::getInstancia()->GetConexao(), u"01"_s, Oper);
        bo->Pesquisa({{}, QDate(1950, 1, 1), QDate(2999, 12, 31), {}});
        return bo;
    }
    // Finds the first row of a document, or -1 if it is not listed. Callers check for -1 where its
    // absence is a possible outcome, since the result is used as an index.
    static int linhaDa(const BO& Bo, const QString& Documento)
    {
        for (int i = 0; i < Bo.Linhas().size(); ++i)
            if (Bo.Linhas()[i].Documento == Documento)
                return i;
        return -1;
    }
};

TEST_F(SelecaoTrocasTela, PesquisaComOrigemMarcaEDevolveODocumento)
{
    // The steps sit in an inner lambda returning void because ASSERT macros leave with a bare
    // return, which the executor, having to return a result, could not compile. A failed ASSERT
    // thus skips the other steps and still reaches the return below.
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        EXPECT_TRUE(f.grpTipoPedido->isEnabled());
        EXPECT_FALSE(f.btnOk->isEnabled());
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        // Blank dates search the whole range and show it.
        EXPECT_EQ(f.edtDataIni->text(), u"01/01/1950"_s);
        EXPECT_EQ(f.edtDataFim->text(), u"31/12/2999"_s);
        EXPECT_FALSE(f.edtDataIni->isEnabled());
        EXPECT_TRUE(f.btnOk->isEnabled());
        // One row per origin document, by document descending.
        QTableWidget& g = *f.grdTrocas;
        // Three exchanges are stored but two rows appear: under operation 101 the one without
        // origin document, 2600000003, is left out.
        ASSERT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.item(0, 2)->text(), u"P0000001"_s);
        EXPECT_EQ(g.item(0, 3)->text(), u"ANA"_s);
        EXPECT_EQ(g.item(0, 4)->text(), u"3,00"_s);
        EXPECT_EQ(g.item(1, 2)->text(), u"D0000002"_s);
        // Moving the current cell is enough to refresh the label with the customer to be credited.
        g.setCurrentCell(0, 2);
        EXPECT_EQ(f.lblClienteCredito->text(), u"00000001 - ANA"_s);
        // The pop-up menu names the current row's values.
        f.PreparaMenu();
        EXPECT_EQ(f.mnuMesmoDocumento->text(), u"Marca todos do documento \"P0000001\"."_s);
        // Marking by type makes sense where rows have an origin type. The test for operation 102
        // expects the same entry hidden.
        EXPECT_TRUE(f.mnuMesmoTipo->isVisible());
        g.setFocus();
        // Space toggles the mark of the current row, and Return further down confirms straight
        // from the grid, so OK is not clicked in this test.
        QTest::keyClick(&g, Qt::Key_Space);
        EXPECT_EQ(g.item(0, 0)->checkState(), Qt::Checked);
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        }();
        return d.result();
    });
    int tipo = 0;
    // Starts with a foreign entry to show that the list is replaced on success, not appended to.
    QStringList ids{u"ANTES"_s};
    const auto doc = Tela::SelecionaTrocas(tipo, ids, u"101"_s);
    ASSERT_TRUE(doc);
    EXPECT_EQ(tipo, 1);
    // Both items belong to the same exchange, and its number is handed back once.
    EXPECT_EQ(ids, QStringList{u"2600000001"_s});
    EXPECT_EQ(doc->GetCodcliente(), u"00000001"_s);
    // With a single origin document marked, the return carries that document's type and number as
    // well as its customer.
    EXPECT_EQ(doc->GetTipopedido(), u"51"_s);
    EXPECT_EQ(doc->GetCodpedido(), u"P0000001"_s);
    ASSERT_TRUE(doc->GetItens());
    ASSERT_EQ(doc->GetItens()->Count(), 2);
    EXPECT_EQ(doc->GetItens()->Itens()[0]->GetIdTroca(), u"2600000001"_s);
}

TEST_F(SelecaoTrocasTela, SemOrigemUsaOClienteDaFilialEDesligaOsTipos)
{
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        EXPECT_FALSE(f.grpTipoPedido->isEnabled());
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        QTableWidget& g = *f.grdTrocas;
        // One row although the exchange has two items: the second is already in a document. The
        // quantity of 4 at the end, not 13, confirms the same.
        EXPECT_EQ(g.rowCount(), 1);
        // The credit customer's name and the exchange number are shown.
        EXPECT_EQ(g.item(0, 3)->text(), u"ANA"_s);
        EXPECT_EQ(g.item(0, 6)->text(), u"2600000003"_s);
        f.PreparaMenu();
        EXPECT_FALSE(f.mnuMesmoTipo->isVisible());
        // Triggering the action directly marks all rows without opening a pop-up menu, which would
        // wait for input.
        f.mnuMarcaTodos->trigger();
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        }();
        return d.result();
    });
    int tipo = 0;
    QStringList ids;
    const auto doc = Tela::SelecionaTrocas(tipo, ids, u"102"_s);
    ASSERT_TRUE(doc);
    // The grid shows ANA, yet the document goes to 00000050: without an origin document the return
    // is made out to the customer with the branch's CNPJ.
    EXPECT_EQ(doc->GetCodcliente(), u"00000050"_s);
    EXPECT_TRUE(doc->GetCodpedido().isEmpty());
    EXPECT_EQ(ids, QStringList{u"2600000003"_s});
    EXPECT_EQ(tipo, 1);
    ASSERT_EQ(doc->GetItens()->Count(), 1);
    EXPECT_DOUBLE_EQ(doc->GetItens()->Itens()[0]->GetQuantidade(), 4.0);
}

TEST_F(SelecaoTrocasTela, PesquisaVaziaAvisaEVoltaAosFiltros)
{
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        // None of the seeded exchanges fits this filter, which is what makes the search come back
        // empty. The box is expected to be cleared again afterwards.
        f.chkOS->setChecked(true);
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Não existem registros para essa consulta."_s});
        EXPECT_TRUE(f.edtDataIni->isEnabled());
        // The field may still show its slashes and blanks, so these are stripped before testing
        // that no date is left.
        EXPECT_TRUE(f.edtDataIni->text().remove(u'/').trimmed().isEmpty());
        EXPECT_FALSE(f.chkOS->isChecked());
        EXPECT_FALSE(f.btnOk->isEnabled());
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        }();
        return d.result();
    });
    // Odd starting values for both output arguments, so that any write to them on the way out
    // without a choice would show.
    int tipo = 7;
    QStringList ids{u"X"_s};
    EXPECT_FALSE(Tela::SelecionaTrocas(tipo, ids, u"101"_s));
    EXPECT_EQ(tipo, 7);
    EXPECT_EQ(ids, QStringList{u"X"_s});
}

// Leaving a blank date with Enter fills the first or the last day; a
// typed end before the start is refused on its own Enter.
TEST_F(SelecaoTrocasTela, DatasEmBrancoComEnterMostramOPeriodoInteiro)
{
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        QTest::keyClick(f.edtDataIni, Qt::Key_Return);
        EXPECT_EQ(f.edtDataIni->text(), u"01/01/1950"_s);
        // Enter on the start date fills that field alone. The end date stays blank until its own
        // Enter.
        EXPECT_TRUE(f.edtDataFim->text().remove(u'/').trimmed().isEmpty());
        QTest::keyClick(f.edtDataFim, Qt::Key_Return);
        EXPECT_EQ(f.edtDataFim->text(), u"31/12/2999"_s);
        EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
        // The start lies nine days after the end set next. Exactly one message is expected, raised
        // by the Enter on the end date.
        f.edtDataIni->setText(u"10/12/2026"_s);
        f.edtDataFim->setText(u"01/12/2026"_s);
        QTest::keyClick(f.edtDataFim, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Data final não pode ser menor que data inicial."_s});
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        }();
        return d.result();
    });
    int tipo = 0;
    QStringList ids;
    EXPECT_FALSE(Tela::SelecionaTrocas(tipo, ids, u"101"_s));
}

// The confirmation's refusals, each on a fresh search.
TEST_F(SelecaoTrocasTela, RecusasDaConfirmacao)
{
    const QString semFilial =
        u"Para fazer a nota de devolução de itens de troca sem documento de origem ou \rpara trocas de vários "
        "clientes ou para troca de cliente avulso, é necessário\r um cliente cadastrado que tenha o mesmo CNPJ da "
        "filial.\rAcesse a rotina de \"Cadastro de Clientes\" e faça essa configuração."_s;
    struct Caso {
        // Shown in failure traces, but also compared in the loop to pick the case that needs a
        // second statement, so renaming it there means changing both places.
        const char* Nome;
        const char* Oper;
        // Origin documents of the rows to mark. An empty string stands for the row without origin
        // document.
        QStringList Marcar;
        // SQL run before the search, or an empty string for none. Its effect stays in the database
        // for the cases after it.
        const char* Preparo;
        QString Mensagem;
        // Whether the refusal also takes the marks off the rows.
        bool LimpaMarcas;
    };
    // The order matters, as the cases share one database. The first two mark the same rows, and
    // once customer 00000050 is deleted the message changes, so the missing customer is reported
    // ahead of the mixed kinds. It stays deleted: the third case has just one customer and does
    // not need it, and the fourth is refused for its operation first.
    const Caso casos[] = {
        {"NF junto com pedido", "101", {u"P0000001"_s, u"D0000002"_s}, "",
         u"Não é permtido fazer um documento de devolução de trocas que tenha pedidos junto com Notas Fiscais/ECF."_s,
         true},
        {"vários clientes sem cliente da filial", "101", {u"P0000001"_s, u"D0000002"_s},
         "DELETE FROM CLIENTE WHERE CODCLIENTE = '00000050'", semFilial, true},
        {"estoque já movimentado", "101", {u"P0000001"_s},
         "UPDATE TROCA_CAB SET BAIXOUESTNATROCA = 1 WHERE IDTROCA = '2600000001'",
         u"Não é permtido fazer um documento de devolução com tipo de operação que movimenta estoque para trocas "
         "que já fizeram a movimentação."_s,
         true},
        {"operação de outra variante", "103", {u""_s}, "",
         u"O tipo de operação a ser utilizado para este documento de trocas deve ser \"102-DEV TROCA SEM."_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Tests the first character, which is the terminator when there is nothing to run.
        if (*c.Preparo)
            banco.executar(QString::fromLatin1(c.Preparo));
        // This case needs two changes, an exchange with its stock already moved and an operation
        // that moves stock, and Preparo holds a single statement.
        if (QLatin1String(c.Nome) == QLatin1String("estoque já movimentado"))
            banco.executar("UPDATE CDOPERC SET ATUALEST = 'S' WHERE CODOPER = '101'");
        // A new object searched after the preparation, so its rows reflect the changed data and no
        // marks remain from the case before.
        auto bo = pesquisa(QLatin1String(c.Oper));
        for (const QString& doc : c.Marcar) {
            const int l = linhaDa(*bo, doc);
            ASSERT_GE(l, 0);
            // Alterna returns whether the row could be toggled. The marks themselves must succeed
            // so that the refusal comes from Confirma.
            ASSERT_TRUE(bo->Alterna(l));
        }
        dialogos.limpar();
        EXPECT_FALSE(bo->Confirma({{}, QDate(1950, 1, 1), QDate(2999, 12, 31), {}}));
        EXPECT_EQ(dialogos.textos(), QStringList{c.Mensagem});
        // The first three refusals clear the marks. The one about the operation keeps them.
        const bool algumMarcado = std::any_of(bo->Linhas().cbegin(), bo->Linhas().cend(),
                                              [](const BO::TLinha& l) { return l.Marcado; });
        EXPECT_EQ(algumMarcado, !c.LimpaMarcas);
    }
}

// A DAV never invoiced is no fiscal document: its return is of kind 2; a
// walk-in exchange goes to the branch's customer after a notice.
TEST_F(SelecaoTrocasTela, PedidoSemNotaETrocaAvulsa)
{
    auto bo = pesquisa(u"101"_s);
    const int dav = linhaDa(*bo, u"D0000002"_s);
    EXPECT_EQ(bo->Linhas()[dav].DoctoFiscal, u"N"_s);
    // The contrast comes from the NFSAIDC row that SetUp stores for P0000001 alone.
    EXPECT_EQ(bo->Linhas()[linhaDa(*bo, u"P0000001"_s)].DoctoFiscal, u"S"_s);
    ASSERT_TRUE(bo->Alterna(dav));
    auto r = bo->Confirma({{}, QDate(1950, 1, 1), QDate(2999, 12, 31), {}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Tipo, 2);
    // One customer and a known origin: the return goes to BRUNO himself, without the branch's
    // customer.
    EXPECT_EQ(r->Documento->GetCodcliente(), u"00000002"_s);

    // 00000099 is the walk-in customer set in PARAFAT, so the same exchange now counts as a
    // walk-in one.
    banco.executar("UPDATE TROCA_ITEM SET CODCLIENTEORIGEM = '00000099' WHERE IDTROCA = '2600000002'");
    // Searched again because the rows held by the previous object were read before the update.
    bo = pesquisa(u"101"_s);
    ASSERT_TRUE(bo->Alterna(linhaDa(*bo, u"D0000002"_s)));
    r = bo->Confirma({{}, QDate(1950, 1, 1), QDate(2999, 12, 31), {}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Documento->GetCodcliente(), u"00000050"_s);
    // The texts are not cleared between the halves, so a list of exactly one also shows that the
    // first confirmation raised no notice.
    EXPECT_EQ(dialogos.textos(), QStringList{u"Nas trocas selecionadas existem trocas para cliente avulso.\rO sistema "
                                             "vai gerar a nota para o cliente com o mesmo CNPJ da filial."_s});
}

// On a branch with NF-e and NFC-e an NFC-e origin without access key cannot
// be marked by itself, only through the pop-up menu.
TEST_F(SelecaoTrocasTela, NfceSemChaveSoPeloMenu)
{
    // A row for the branch is needed in both tables, PARANFE and PARANFCE, for it to count as
    // issuing both kinds of document.
    banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') MATCHING (CODEMPRESA)");
    banco.executar("UPDATE OR INSERT INTO PARANFCE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') MATCHING "
                   "(CODEMPRESA)");
    troca(u"2600000004"_s, u"00000001"_s);
    // The document number packs series and number: "01123" is read as series 01 and number 123,
    // shown as 00000123 in the message below. No access key is stored for it.
    item(u"2600000004"_s, 1, u"56"_s, u"01123"_s, u"00000001"_s, 1);
    auto bo = pesquisa(u"101"_s);
    const int l = linhaDa(*bo, u"01123"_s);
    ASSERT_GE(l, 0);
    // The refusal shows in three ways: a false return, the message, and a mark that stays off.
    EXPECT_FALSE(bo->Alterna(l));
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Não é permitido fazer devolução de NFC-e sem chave de acesso.\r\rAcesse o Movanta ECF, e "
                          "verifique o status da NFC-e 00000123 série 01 na rotina:\r\"F12 - Funções > Pesq/Status "
                          "NFC-e\"."_s});
    EXPECT_FALSE(bo->Linhas()[l].Marcado);
    // Marks the rows that share the document of row l. The final count of 1 shows that the rows of
    // the other documents were left alone.
    bo->MarcaPorCriterio(BO::Criterio::Documento, l);
    EXPECT_TRUE(bo->Linhas()[l].Marcado);
    EXPECT_EQ(std::count_if(bo->Linhas().cbegin(), bo->Linhas().cend(), [](const BO::TLinha& x) { return x.Marcado; }),
              1);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_frm_selecao_de_trocas_test
