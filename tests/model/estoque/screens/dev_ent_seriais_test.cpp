// The serials of goods entered or returned, typed in the grid over a real
// database: the rows offered, repeated serials, warranty dates, the return
// checked against the document returned (or the order it imported), and
// read-only mode.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/funcoes/relogio.h"
#include "model/estoque/screens/dev_ent_seriais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_dev_ent_seriais_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for TFDevEntSeriais. SetUp seeds two products and the serials that left earlier,
// informar opens the dialog and lets a script act on it, digitar types into the grid, and linhas
// flattens what the call left in selecionados. The notices raised on the way are read from
// dialogos.
class DevEntSeriais : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The fixed day supplies the year when a warranty date is typed without one: "15/4" is
        // expected to become 15/04/2026. With the real clock that expectation would hold only
        // during 2026.
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CONTROLESERIE) "
                       "VALUES ('000001', 'CELULAR', 'R', 0, 'S')");
        // CONTROLESERIE 'N' makes this the product that has to be refused for having no serial
        // control; 000001 above carries 'S'.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CONTROLESERIE) "
                       "VALUES ('000002', 'CAPA', 'R', 0, 'N')");
        // Order P1 sold S1 (S9 blocked); P2 imported order P7, which sold S7.
        const char* saidas[][3] = {{"S1", "P1", ""}, {"S9", "P1", "AVARIA"}, {"S7", "P7", ""}};
        // Each triple is serial, document and block reason. An empty reason is written as SQL NULL
        // rather than as an empty text, so S1 and S7 are unblocked and only S9 carries a reason.
        for (const auto& s : saidas)
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL, MOTIVOBLOQUEIO, DT_MOVIMENTO) VALUES ('%1', "
                                          "'000001', '01', '55', '%2', '0001', 'S', %3, '2026-03-01')")
                               .arg(QLatin1String(s[0]), QLatin1String(s[1]),
                                    *s[2] ? QStringLiteral("'%1'").arg(QLatin1String(s[2])) : QStringLiteral("NULL")));
        // This row links P2 to P7 through the three imported-order columns. It is the only path
        // from P2 to S7, since no CONTSER row names P2 itself.
        banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, "
                       "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', 'P2', '01', '55', 'P7')");
    }
    // The executor and the clock are set through static calls, so they would outlast the fixture
    // object and reach the next test unless they are emptied here.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        relogio::fixar({});
        TConexao::destruirInstancia();
    }

    // Runs one whole call of the dialog and returns its answer. Origem is the document being
    // returned and stays empty for entries. The dialog reads and writes selecionados, so a test
    // can fill it beforehand to preload rows, and its content carries over to a second informar in
    // the same test.
    bool informar(const QString& Produto, const QString& Tipo, int Quantidade, const QString& Origem,
                  const std::function<void(TFDevEntSeriais&)>& Roteiro, bool SomenteLeitura = false)
    {
        // The executor holds Roteiro by reference, so it is good only while this call runs; a
        // later informar registers its own and TearDown removes the last one. The cast to
        // TFDevEntSeriais is unchecked and relies on no other kind of dialog arriving here.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            ++mostrado;
            // digitar sends its keys to QApplication::focusWidget(), which is null while no window
            // of the application is active. Activating the dialog and processing the pending
            // events gives those keys a target.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFDevEntSeriais&>(d));
            // The result stays 0 (Rejected) until the script gets the dialog accepted, so a script
            // whose last OK is refused makes informar return false.
            return d.result();
        });
        TFDevEntSeriais t(cn.get());
        return t.FInformaSeriais(selecionados, "01", "51", "D1", Produto, Tipo, Quantidade, Origem, "55",
                                 SomenteLeitura);
    }
    // Types into the cell through its editor and presses Enter.
    static void digitar(TFDevEntSeriais& t, int Linha, int Coluna, const QString& Texto)
    {
        // The current cell must be set before F2, because F2 opens the editor of whichever cell is
        // current. From then on the keys go to the focused widget, which is the editor and no
        // longer the grid.
        t.SgSeriais->setFocus();
        t.SgSeriais->setCurrentCell(Linha, Coluna);
        QTest::keyClick(t.SgSeriais, Qt::Key_F2);
        // Selecting everything and erasing it first makes the typed text replace the old one
        // instead of being added to it. It also lets an empty Texto clear a cell, because
        // keyClicks then sends nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), Texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Gives one "serial|garantia" text per record, so "S1|" is a serial without a warranty date.
    // It walks the dataset's own cursor and leaves it at the end.
    QStringList linhas()
    {
        QStringList r;
        for (selecionados.First(); !selecionados.Eof(); selecionados.Next())
            r << selecionados.FieldByName("serial").AsString() + "|" + selecionados.FieldByName("garantia").AsString();
        return r;
    }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    TClientDataSet selecionados;
    // Counts the dialogs that really opened. It tells a call refused beforehand (0) from one that
    // was opened and then cancelled, as both return false.
    int mostrado = 0;
};

}  // namespace

// Both refusals come before the dialog is shown: the scripts are empty and mostrado stays 0. The
// first call fails on quantity 0 although its product has serial control, the second on the
// product although its quantity is valid.
TEST_F(DevEntSeriais, RecusadoSemQuantidadeOuSemControleDeSerie)
{
    EXPECT_FALSE(informar("000001", "E", 0, "", [](TFDevEntSeriais&) {}));
    EXPECT_FALSE(informar("000002", "E", 1, "", [](TFDevEntSeriais&) {}));
    EXPECT_EQ(mostrado, 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Informe a quantidade de itens do produto !",
                                               "Esse produto não possui controle de série!"));
}

TEST_F(DevEntSeriais, EntradaComSeriesRepetidasEDatas)
{
    // The fields must exist before CreateDataSet, and the dataset must be created before a record
    // can be appended. This set stands for serials chosen in an earlier call.
    selecionados.AddField("serial");
    selecionados.AddField("garantia");
    selecionados.CreateDataSet();
    selecionados.AppendRecord({"A1", ""});
    // Quantity 3 gives three rows, of which the preloaded A1 takes the first. The script then
    // makes each mistake in turn, corrects it and presses OK again on the same open dialog.
    EXPECT_TRUE(informar("000001", "E", 3, "", [](TFDevEntSeriais& t) {
        EXPECT_EQ(t.windowTitle(), "Entrada de Seriais");
        EXPECT_EQ(t.EProduto->text(), "000001 - CELULAR");
        ASSERT_EQ(t.SgSeriais->rowCount(), 3);
        EXPECT_EQ(t.SgSeriais->item(0, 0)->text(), "A1");
        // Two empty rows count as a repeated serial.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        // Day and month alone are enough: the cell completes them with the year of the fixed
        // clock. Enter in the warranty column then moves the selection from row 0 to row 1.
        digitar(t, 0, 1, "15/4");
        EXPECT_EQ(t.SgSeriais->item(0, 1)->text(), "15/04/2026");
        EXPECT_EQ(t.SgSeriais->currentRow(), 1);
        // Row 1 now repeats the A1 of row 0, so the next OK has to name that serial in its notice.
        digitar(t, 1, 0, "A1");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        digitar(t, 1, 0, "B2");
        digitar(t, 1, 1, "xx");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        // Clearing the cell removes the bad date. An empty warranty is accepted, which is why B2
        // comes back as "B2|".
        digitar(t, 1, 1, "");
        // The third row is still empty here and OK goes through: one empty row repeats nothing,
        // while the two at the first OK did.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    // The two spaces in the first text are the empty serial placed in the message. The notices
    // appear in the order of the mistakes, and the text "xx" accounts for two of them.
    EXPECT_THAT(dialogos.textos(), ElementsAre("A série  já foi informada!", "A série A1 já foi informada!",
                                               "Data Inválida !", "Data Inválida !"));
    // Only the filled rows return: three rows were offered and two records come back, with A1 now
    // carrying the date typed for it.
    EXPECT_THAT(linhas(), ElementsAre("A1|15/04/2026", "B2|"));
}

TEST_F(DevEntSeriais, DevolucaoSoDeSeriesQueSairamComAOrigem)
{
    // Three serials are tried against P1. S9 left with P1 but is blocked, S7 left with P7, and S1
    // left with P1 unblocked, so only the third OK closes the dialog. The second of the two rows
    // stays empty throughout.
    EXPECT_TRUE(informar("000001", "D", 2, "P1", [](TFDevEntSeriais& t) {
        EXPECT_EQ(t.windowTitle(), "Devolução de Seriais");
        digitar(t, 0, 0, "S9");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        digitar(t, 0, 0, "S7");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        digitar(t, 0, 0, "S1");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    // A blocked serial and one from another document get the same text, so this notice alone does
    // not tell which condition failed.
    EXPECT_THAT(dialogos.textos(), ElementsAre("A série S9 não está no documento de origem da devolução!",
                                               "A série S7 não está no documento de origem da devolução!"));
    // selecionados was not created by this test, so the call itself has set up the two fields that
    // linhas reads.
    EXPECT_THAT(linhas(), ElementsAre("S1|"));

    // A serial that left with the order the origin imported.
    dialogos.limpar();
    // P2 has no serials of its own, and S7 is accepted because PEDIDOC says P2 imported P7. The
    // same S7 was refused against P1, which has no such row. selecionados still holds S1 from the
    // first call, and S7 alone must be left in it.
    EXPECT_TRUE(informar("000001", "D", 1, "P2", [](TFDevEntSeriais& t) {
        digitar(t, 0, 0, "S7");
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(linhas(), ElementsAre("S7|"));
}

TEST_F(DevEntSeriais, SomenteLeituraNaoConfirmaNemExclui)
{
    selecionados.AddField("serial");
    selecionados.AddField("garantia");
    selecionados.CreateDataSet();
    selecionados.AppendRecord({"A1", "01/01/2027"});
    // The last argument opens the dialog in read-only mode. OK is disabled, so the script leaves
    // with Escape and the call returns false.
    EXPECT_FALSE(informar("000001", "E", 1, "", [](TFDevEntSeriais& t) {
        EXPECT_FALSE(t.BtOk->isEnabled());
        t.SgSeriais->setFocus();
        // The Delete key must leave the row as it was. No answer is scripted for a confirmation,
        // unlike the deletion test below, where one is queued.
        QTest::keyClick(t.SgSeriais, Qt::Key_Delete);
        EXPECT_EQ(t.SgSeriais->item(0, 0)->text(), "A1");
        QTest::keyClick(t.SgSeriais, Qt::Key_Escape);
    }, true));
    // The preloaded record must come out of the cancelled call unchanged, its date included.
    EXPECT_THAT(linhas(), ElementsAre("A1|01/01/2027"));
}

TEST_F(DevEntSeriais, DeleteExcluiALinhaConfirmada)
{
    // The answer has to be queued before the dialog opens, since the confirmation is raised inside
    // the script by the Delete key.
    dialogos.responder(true);
    EXPECT_TRUE(informar("000001", "E", 2, "", [](TFDevEntSeriais& t) {
        digitar(t, 0, 0, "A1");
        digitar(t, 1, 0, "B2");
        t.SgSeriais->setFocus();
        // Typing B2 left the selection away from the first row, so row 0 is made current again;
        // otherwise Delete would not act on A1.
        t.SgSeriais->setCurrentCell(0, 0);
        QTest::keyClick(t.SgSeriais, Qt::Key_Delete);
        // Deleting takes the row out of the grid instead of only blanking it, so the two rows
        // become one and B2 is the only serial returned.
        EXPECT_EQ(t.SgSeriais->rowCount(), 1);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma Exclusão do Serial ?"));
    EXPECT_THAT(linhas(), ElementsAre("B2|"));
}

}  // namespace teste_model_estoque_screens_dev_ent_seriais_test
