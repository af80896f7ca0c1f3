// The lot picker driven through its grid and buttons over a real database:
// the lots offered, the automatic spread of the quantity, typing and
// marking by the clerk, the checks at OK and what the caller gets back.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/screens/exibe_lotes.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/item.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/lotes_teste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_exibe_lotes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One grid row reduced to what the tests compare: lot code, marker ("S" marked, "N" not) and typed
// quantity.
struct Linha {
    QString lote;
    QString marcador;
    double digitada;
    // The defaulted comparison matches all three fields exactly, the double included, so the
    // expected quantities must be the very values the dataset holds.
    bool operator==(const Linha&) const = default;
};
// googletest finds this by its name and argument type and uses it when an ElementsAre fails,
// printing for example "A1/S/6" instead of raw bytes.
void PrintTo(const Linha& l, std::ostream* os)
{
    *os << l.lote.toStdString() << "/" << l.marcador.toStdString() << "/" << l.digitada;
}

// Fixture for the lot picker. Tests write lot entries to the database, exibir loads them and opens
// the picker, and the script reads rows through linhas and types through digitar. selecionados and
// quantidadeItem are the picker's outputs, and selecionados is also its input on the next call.
class ExibeLotes : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        // The quantity mask has three decimals, and adjusting the item's quantity to the lots
        // starts switched off (0). The adjustment test switches it on with an UPDATE before it
        // opens the picker.
        banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, MASCARAQUANT, PERMITEAJUSTEQUANTLOTE) "
                       "VALUES ('01', '###,##0.000', 0)");
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TDavValidaEstoqueBO::getInstancia(nullptr);
        // Reset by hand because members are destroyed only after TearDown has finished, which
        // would put this object's end after TConexao::destruirInstancia().
        parametros.reset();
        ValoresLogin() = TValoresLogin();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // Reads the lots from the database at each call, so entries written between two exibir calls
    // in one test are offered by the second.
    std::unique_ptr<TColLotes> lotesDoProduto()
    {
        return TLotesDaoImpl(cn.get()).RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE CODPROD = '000001'")));
    }

    // Opens the picker over the product's lots; the script drives the
    // dialog, whose own result is the answer. Counts how often it showed.
    std::unique_ptr<TColLotemovbaixa> exibir(double Quantidade, bool Automatica,
                                             const std::function<void(TfrmExibeLotes&)>& Roteiro,
                                             bool Fixa = false)
    {
        // The executor keeps Roteiro by reference and is meant for this call alone; the next
        // exibir replaces it. mostrado rises before the script runs, so it counts openings however
        // the dialog ends.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            ++mostrado;
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TfrmExibeLotes&>(d));
            return d.result();
        });
        // The picker gets a plain pointer to this list, so the list has to live until FExibeLotes
        // returns.
        const auto lotes = lotesDoProduto();
        return TfrmExibeLotes::FExibeLotes(lotes.get(), QStringLiteral("000123"), Quantidade, Automatica,
                                           quantidadeItem, selecionados, {}, nullptr, nullptr, Fixa, cn.get());
    }

    // Reads the dataset by row number instead of moving its cursor, so calling it in the middle of
    // a script does not change which lot is current.
    static QList<Linha> linhas(TfrmExibeLotes& t)
    {
        QList<Linha> r;
        TClientDataSet& d = *t.cdsLotes;
        for (int l = 0; l < d.RecordCount(); ++l)
            r << Linha{d.ValorNaLinha(l, TfrmExibeLotes::colCodLote).toString(),
                       d.ValorNaLinha(l, TfrmExibeLotes::colMarcador).toString(),
                       d.ValorNaLinha(l, TfrmExibeLotes::colQtdeDigitada).toDouble()};
        return r;
    }
    // Types the text into "Qtde. Digitada" of the row through the cell's
    // editor and presses Enter.
    static void digitar(TfrmExibeLotes& t, int Linha, const QString& Texto)
    {
        t.gridLotes->setFocus();
        t.gridLotes->setCurrentIndex(t.gridLotes->model()->index(Linha, TfrmExibeLotes::colQtdeDigitada));
        // The focused widget is looked up again for each character: the first key goes to the grid
        // and opens the cell's editor, and the following ones must reach that editor. toLatin1
        // limits the text to Latin-1, enough for digits and the decimal comma.
        for (const QChar c : Texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    // Kept between exibir calls of one test, as a caller would keep it, so a second opening starts
    // from the lots chosen in the first.
    std::unique_ptr<TColLotes> selecionados = std::make_unique<TColLotes>();
    // -1 is no valid quantity, so it shows whether the picker wrote a new item quantity or left
    // the caller's value alone.
    double quantidadeItem = -1;
    int mostrado = 0;
};

}  // namespace

// The spread takes lots in order and uses each one up before the next. A1 gives its 6; B2 has 10 -
// 2 = 8 left and gives the missing 4, which makes 10 and a balance of 0.
TEST_F(ExibeLotes, AutomaticoDistribuiPelaOrdemDosLotes)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 10, .baixada = 2});
    auto movs = exibir(10, true, [](TfrmExibeLotes& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Lotes"));
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "S", 6}, Linha{"B2", "S", 4}));
        EXPECT_EQ(t.ndtQntdDigitada->Value(), 10);
        EXPECT_EQ(t.ndtQntdSaldo->Value(), 0);
        // Automatic mode without adjusting: the clerk cannot change the lots.
        EXPECT_FALSE(t.btnDesmarcar->isEnabled());
        // The slot is called directly because the locked grid has to ignore it: the rows must be
        // the same before and after the double click.
        t.gridLotesDblClick();
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "S", 6}, Linha{"B2", "S", 4}));
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(movs);
    // One movement comes back per lot used. The second carries the customer code that exibir
    // passes and the document of the lot's own entry, NF2.
    ASSERT_EQ(movs->Count(), 2);
    const TLotemovbaixa& b2 = *movs->GetItem(1);
    EXPECT_EQ(b2.GetCodlote(), "B2");
    EXPECT_EQ(b2.GetTipomov(), "55");
    EXPECT_EQ(b2.GetCodCliente(), "000123");
    EXPECT_EQ(b2.GetDocumento(), "NF2");
    EXPECT_EQ(b2.GetQuantreservada(), 4);
    EXPECT_EQ(b2.GetQuantPrevista(), 0);
    ASSERT_TRUE(b2.GetLote());
    // The attached lot keeps the 10 units that entered, while the movement reserves only 4 of
    // them.
    EXPECT_EQ(b2.GetLote()->GetQuantidade(), 10);
    // The list the next call starts from: both lots chosen.
    ASSERT_EQ(selecionados->Count(), 2);
    EXPECT_EQ(selecionados->GetItem(0)->GetID(), 1);
    // In selecionados the lot's quantity is the part chosen, 4, and not the 10 that entered.
    // Reopening relies on this to show the choice again.
    EXPECT_EQ(selecionados->GetItem(1)->GetQuantidade(), 4);
    // The lots add up to the item's quantity, so there is nothing to adjust and the output is not
    // written.
    EXPECT_EQ(quantidadeItem, -1);
}

// A1 and B2 hold 6 + 8 = 14, short of the 20 asked. Instead of reserving a part, the picker gives
// notice, drops automatic mode and opens for a manual choice.
TEST_F(ExibeLotes, AutomaticoSemLotesQueBastemPassaAoManual)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    auto movs = exibir(20, true, [](TfrmExibeLotes& t) {
        EXPECT_FALSE(t.SelecaoAutomatica());
        // Both rows are unmarked although they still show the quantities the spread had reached.
        // The marker, and not the quantity, tells whether a lot is chosen.
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "N", 6}, Linha{"B2", "N", 8}));
        t.reject();
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não foi possível selecionar automaticamente o(s) lote(s) para venda. Favor "
                            "selecioná-lo(s) manualmente."));
    // Rejecting gives back a null pointer rather than an empty list, and leaves selecionados
    // empty.
    EXPECT_FALSE(movs);
    EXPECT_EQ(selecionados->Count(), 0);
}

TEST_F(ExibeLotes, LotesOferecidos)
{
    // No lots: nothing, not shown.
    EXPECT_FALSE(exibir(1, false, [](TfrmExibeLotes&) {}));
    EXPECT_EQ(mostrado, 0);

    // Nothing usable (all written off; reserved without a sale): a warning.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 5, .baixada = 5});
    // Being fully reserved has the same effect as being fully written off: 5 - 5 leaves nothing to
    // offer in either lot.
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "R1", .quantidade = 5, .reservada = 5});
    EXPECT_FALSE(exibir(1, false, [](TfrmExibeLotes&) {}));
    EXPECT_EQ(mostrado, 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há lotes disponíveis para seleção."));

    // Two entries of one lot code show as one row with their sums.
    gravarEntradaDeLote(banco, {.documento = "NF3", .lote = "C3", .quantidade = 4, .baixada = 1});
    // The sums are 4 + 6 = 10 entered and (4 - 1) + (6 - 2) = 7 available. A1 and R1 are still in
    // the database but have nothing left, so C3 is the only row.
    gravarEntradaDeLote(banco, {.documento = "NF4", .lote = "C3", .quantidade = 6, .reservada = 2});
    exibir(1, false, [](TfrmExibeLotes& t) {
        ASSERT_EQ(t.cdsLotes->RecordCount(), 1);
        t.cdsLotes->First();
        EXPECT_EQ(t.cdsLotes->FieldByName("CodLote").AsString(), "C3");
        EXPECT_EQ(t.cdsLotes->FieldByName("Quantidade").AsFloat(), 10);
        EXPECT_EQ(t.cdsLotes->FieldByName("QuantDisponivel").AsFloat(), 7);
        // The display text follows the three-decimal mask set in PARAMDAV, with a comma as the
        // decimal separator.
        EXPECT_EQ(t.cdsLotes->FieldByName("QuantDisponivel").DisplayText(), "7,000");
        EXPECT_EQ(t.edtQuantidade->Value(), 1);
        t.reject();
    });
    // Three calls were made and only the last opened the dialog.
    EXPECT_EQ(mostrado, 1);
}

TEST_F(ExibeLotes, DigitarMarcaEZeroDesmarca)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    // Queued for the single question of this test, the one at OK; yes means leaving without
    // reserving.
    dialogos.responder(true);
    auto movs = exibir(5, false, [](TfrmExibeLotes& t) {
        // Typing a quantity is enough to mark the row. 5 of 5 brings the balance to 0, and typing
        // 0 afterwards takes the mark away again.
        digitar(t, 1, "5");
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "N", 0}, Linha{"B2", "S", 5}));
        EXPECT_EQ(t.ndtQntdSaldo->Value(), 0);
        digitar(t, 1, "0");
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "N", 0}, Linha{"B2", "N", 0}));
        // Marked by the marker column but with no quantity: OK asks to leave.
        t.SelecionarColuna(TfrmExibeLotes::colMarcador);
        t.cdsLotes->First();
        // A double click on the marker column marks the current lot and fills in the quantity
        // still missing: 5, which fits within the 6 of A1.
        t.gridLotesDblClick();
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "S", 5}, Linha{"B2", "N", 0}));
        // Setting the quantity to 0 through this method leaves the lot marked, unlike the 0 typed
        // and confirmed above. That is how the script reaches the state of a marked lot without a
        // quantity.
        t.DigitarQuantidade(0);
        t.SelecionarColuna(TfrmExibeLotes::colMarcador);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre("Existem lotes selecionados, porém suas quantidades não foram "
                                               "informadas. Nenhum lote será reservado. \rDeseja sair dessa tela?"));
    // Leaving by this question counts as no choice: the result is null, just as after a rejection.
    EXPECT_FALSE(movs);
}

TEST_F(ExibeLotes, ConferenciasNoOk)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    // Every refused OK leaves the dialog open, so one script can go through all the checks and end
    // with a valid choice.
    auto movs = exibir(5, false, [this](TfrmExibeLotes& t) {
        // Nothing marked: asked, and No stays.
        dialogos.responder(false);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        // More than the lot has: refused and zeroed.
        digitar(t, 0, "7");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "N", 0}, Linha{"B2", "N", 0}));
        // A total other than the item's, no adjusting allowed.
        digitar(t, 0, "3");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_EQ(t.result(), 0);
        // Adding 2 from B2 to the 3 of A1 gives exactly 5, so this OK is accepted and two
        // movements return.
        digitar(t, 1, "2");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Nenhum lote selecionado. Deseja sair dessa tela?",
                            "A quantidade digitada não pode ser maior que a quantidade disponível do lote.",
                            "A quantidade informada para o(s) lote(s) está divergente da quantidade do item."));
    ASSERT_TRUE(movs);
    ASSERT_EQ(movs->Count(), 2);
}

TEST_F(ExibeLotes, AjusteDaQuantidadeDoItemPelosLotes)
{
    // Must run before the picker opens. With adjusting allowed, a different total leads to a
    // question instead of a refusal.
    banco.executar("UPDATE PARAMDAV SET PERMITEAJUSTEQUANTLOTE = 1");
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    dialogos.responder(true);
    auto movs = exibir(5, false, [](TfrmExibeLotes& t) {
        // The comma is the decimal separator: this is 4.5 against the item's 5. The queued yes
        // accepts the difference, so quantidadeItem goes from -1 to 4.5.
        digitar(t, 0, "4,5");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre("A quantidade selecionada de lotes é diferente da quantidade "
                                               "informada para o item.\r\nDeseja alterar a quantidade informada "
                                               "do item?"));
    ASSERT_TRUE(movs);
    EXPECT_EQ(quantidadeItem, 4.5);

    // A fixed item quantity cannot follow the lots.
    dialogos.limpar();
    // The final true fixes the item's quantity and outweighs the parameter, which is still 1: 4
    // against 5 is refused without a question. OK leaves the dialog open, so the script closes it
    // with reject().
    exibir(5, false, [](TfrmExibeLotes& t) {
        digitar(t, 0, "4");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        t.reject();
    }, true);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("A quantidade informada para o(s) lote(s) está divergente da quantidade do item."));
}

TEST_F(ExibeLotes, TotaisComparadosNaEscalaDaQuantidade)
{
    // 0,1 + 0,2 is 0,3 at the quantity's three decimals, though not as
    // binary floats.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 1});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 1});
    // As doubles, 0.1 + 0.2 gives 0.30000000000000004, so comparing the raw values would refuse
    // these lots as differing from 0.3.
    auto movs = exibir(0.3, false, [](TfrmExibeLotes& t) {
        digitar(t, 0, "0,1");
        digitar(t, 1, "0,2");
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(movs);
    EXPECT_EQ(movs->Count(), 2);
}

TEST_F(ExibeLotes, ReabertoMostraOsLotesEscolhidosEFiltra)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 6});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    // The first opening spreads 10 as 6 + 4 and leaves that choice in selecionados, which the
    // second opening takes up.
    exibir(10, true, [](TfrmExibeLotes& t) { QTest::mouseClick(t.btnOk, Qt::LeftButton); });
    ASSERT_EQ(selecionados->Count(), 2);
    // Opened in manual mode, so the marks and quantities seen here can only come from selecionados
    // and not from a new spread.
    auto movs = exibir(10, false, [](TfrmExibeLotes& t) {
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "S", 6}, Linha{"B2", "S", 4}));
        // The apostrophe is dropped while typing, leaving "b2", and the lower-case text still
        // finds lot B2.
        QTest::keyClicks(t.edtFiltroLotes, "b'2");
        EXPECT_EQ(t.edtFiltroLotes->text(), "b2");
        // Filtering only hides rows of the view. A1 remains in the dataset with its mark, and
        // clearing the filter brings it back into sight.
        EXPECT_TRUE(t.gridLotes->isRowHidden(0));
        EXPECT_FALSE(t.gridLotes->isRowHidden(1));
        QTest::mouseClick(t.btnLimpar, Qt::LeftButton);
        EXPECT_FALSE(t.gridLotes->isRowHidden(0));
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    ASSERT_TRUE(movs);
    EXPECT_EQ(movs->Count(), 2);
}

TEST_F(ExibeLotes, LotesQueOItemJaReservaAbremMarcados)
{
    // The item reserves 3 of A1: the lot shows them as its own again and
    // the automatic spread is not run over them.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10, .reservada = 3});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 8});
    // Built by hand as the reservation an existing order item would carry: branch, product and lot
    // code identify the lot, and 3 is the quantity held.
    auto reservas = std::make_shared<TColLotemovbaixa>();
    auto mov = std::make_shared<TLotemovbaixa>();
    mov->SetCodEmpresa("01");
    mov->SetCodProd("000001");
    mov->SetCodlote("A1");
    mov->SetQuantreservada(3);
    reservas->Adicionar(mov);
    TItem item;
    item.SetEstoqueVariacao(std::make_shared<TVariacaoLotes>(reservas));
    // Registered directly because exibir passes no item to the picker, and this test needs one.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& t = static_cast<TfrmExibeLotes&>(d);
        // The reserved 3 cover the whole quantity asked, so A1 opens marked with 3 and the balance
        // is 0. Automatic mode is on, yet B2 stays untouched.
        EXPECT_THAT(linhas(t), ElementsAre(Linha{"A1", "S", 3}, Linha{"B2", "N", 0}));
        t.cdsLotes->First();
        // The entry of 10 less the 3 already reserved.
        EXPECT_EQ(t.cdsLotes->FieldByName("QuantDisponivel").AsFloat(), 7);
        EXPECT_EQ(t.ndtQntdSaldo->Value(), 0);
        return int(QDialog::Rejected);
    });
    const auto lotes = lotesDoProduto();
    EXPECT_FALSE(TfrmExibeLotes::FExibeLotes(lotes.get(), "000123", 3, true, quantidadeItem, selecionados, {}, &item,
                                             nullptr, false, cn.get()));
    // The movement is shared with the item, so the test sees what opening the picker did to it:
    // the lot read from the database is now attached, even though the dialog was rejected.
    ASSERT_TRUE(mov->GetLote());
    EXPECT_EQ(mov->GetLote()->GetDocumento(), "NF1");
}

TEST_F(ExibeLotes, FalhaAoLerOsLotesDoItemEMostrada)
{
    // A lot the item holds that cannot be read again (a branch code longer
    // than the column): the clerk is told, and the lots are still offered.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    auto reservas = std::make_shared<TColLotemovbaixa>();
    auto mov = std::make_shared<TLotemovbaixa>();
    // Ten characters where the branch code is "01" elsewhere; this makes reading the lot fail
    // while the product and lot code are still right.
    mov->SetCodEmpresa("0123456789");
    mov->SetCodProd("000001");
    mov->SetCodlote("A1");
    mov->SetQuantreservada(3);
    reservas->Adicionar(mov);
    TItem item;
    item.SetEstoqueVariacao(std::make_shared<TVariacaoLotes>(reservas));
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        // The lot comes from the list passed in, so it is offered in spite of the failure, but the
        // item's 3 are not marked on it.
        EXPECT_THAT(linhas(static_cast<TfrmExibeLotes&>(d)), ElementsAre(Linha{"A1", "N", 0}));
        return int(QDialog::Rejected);
    });
    const auto lotes = lotesDoProduto();
    TfrmExibeLotes::FExibeLotes(lotes.get(), "000123", 3, false, quantidadeItem, selecionados, {}, &item, nullptr,
                                false, cn.get());
    // Stops the test here if there is no notice, because first() needs a list that is not empty.
    // Only the fixed start of the message is compared after that.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith("Houve um problema ao marcar os lotes do item.\r"))
        << dialogos.textos().first().toStdString();
}

}  // namespace teste_model_estoque_screens_exibe_lotes_test
