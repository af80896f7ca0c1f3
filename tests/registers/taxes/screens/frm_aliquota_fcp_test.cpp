// "Alíquota de FCP" driven headless through its real widgets, as the
// product register opens it (per product, saving) and as a caller that
// picks states for products still to come: the 27 states, the 2% limit
// typed in the grid, the marks, and what OK writes and answers.
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/screens/frm_aliquota_fcp.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_aliquota_fcp_test {

using ::testing::ElementsAre;

namespace {

// Runs the dialog through Executar in its three uses: for a product with saving, for several
// product codes with marked states, and with a data set given by the caller and no saving. The
// test's steps replace the modal loop; they type rates in the grid, mark rows and press OK or Esc.
// What follows is checked in three places: the returned data set, the ALIQFCPPORUF table and the
// caller's own rows. Steps are registered before Executar is called and run inside it.
class FrmAliquotaFCP : public TesteComBanco {
protected:
    void SetUp() override { registrarTelasRegisters(); }
    // Removes the steps, which refer to locals of the finished test, so that a later dialog cannot
    // run them.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // The steps return the dialog's result themselves, and that value is what the modal call hands
    // back to Executar. The cast is unchecked, so the dialog opened next has to be this one.
    void aoAbrir(std::function<int(TfrmAliquotaFCP&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao = std::move(Acao)](QDialog& d) {
            auto& dlg = static_cast<TfrmAliquotaFCP&>(d);
            mostrarAtiva(dlg);
            return Acao(dlg);
        });
    }
    // Gives the product's stored rates in state order, for example "MG=1.50". The cast fixes two
    // decimals, so the text does not depend on how the column is stored. A product without rows
    // gives an empty string.
    QString fcpDe(const char* CodProd) const
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' ') FROM (SELECT UF || '=' || CAST(ALIQUOTA AS NUMERIC(9,2)) AS L "
                                  "FROM ALIQFCPPORUF WHERE CODPROD = '%1' ORDER BY UF)")
                       .arg(QLatin1String(CodProd)))
            .toString();
    }
    static QStringList coluna(QTableWidget* Grade, int Coluna)
    {
        QStringList textos;
        for (int r = 0; r < Grade->rowCount(); ++r)
            textos << Grade->item(r, Coluna)->text();
        return textos;
    }
    // Looks the row up by the state's code, so tests need not know its position; -1 means that the
    // state is not in the grid.
    static int linhaDe(QTableWidget* Grade, const char* UF)
    {
        for (int r = 0; r < Grade->rowCount(); ++r)
            if (Grade->item(r, TfrmAliquotaFCP::kColUF)->text() == QLatin1String(UF))
                return r;
        return -1;
    }
    // Types the rate into the row's cell through the grid's editor and
    // leaves it with Enter.
    static void digitaAliquota(TfrmAliquotaFCP& Dlg, const char* UF, const char* Texto)
    {
        QTableWidget* grade = Dlg.GridAliquota;
        const int linha = linhaDe(grade, UF);
        grade->setFocus();
        grade->setCurrentCell(linha, TfrmAliquotaFCP::kColAliquota);
        // F2 opens the cell's editor, which takes the focus; the two assertions make sure that the
        // keys go to the rate editor and not to another control.
        QTest::keyClick(grade, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(Dlg.focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->objectName(), "EdAliquota");
        // The current rate is selected so that typing replaces it; otherwise "2" would be added to
        // the existing "0,00".
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(Texto));
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

TEST_F(FrmAliquotaFCP, DoProdutoComOs27EstadosEOLimiteDe2)
{
    // Stored rates for three of the 27 states, so the grid has to combine saved rows with states
    // that have none: 3 at "1,50" and 24 at "0,00".
    for (const char* uf : {"SP", "MG", "RJ"})
        banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000123', '%1', 1.5)")
                           .arg(QLatin1String(uf)));
    DialogosRoteirizados dialogos;
    QStringList estados, taxas, depois;
    aoAbrir([&](TfrmAliquotaFCP& d) {
        EXPECT_EQ(d.windowTitle(), "Alíquota de FCP");
        EXPECT_EQ(d.LbInforme->text(), "Informe a Alíquota de Fundo de Combate a Pobreza para o Estado de destino.");
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        EXPECT_TRUE(d.GridAliquota->isColumnHidden(TfrmAliquotaFCP::kColMarcado));
        // The columns are copied out while the dialog exists, to be compared after Executar has
        // returned.
        estados = coluna(d.GridAliquota, TfrmAliquotaFCP::kColUF);
        taxas = coluna(d.GridAliquota, TfrmAliquotaFCP::kColAliquota);
        digitaAliquota(d, "SP", "2,5");  // refused: back to 0
        // Exactly 2 is accepted, whereas the 2,5 typed before it is over the limit and refused.
        digitaAliquota(d, "AC", "2");
        digitaAliquota(d, "BA", "1,25");
        // A double click marks nothing in the per-product use.
        d.AlternaMarcado(linhaDe(d.GridAliquota, "AC"));
        depois = coluna(d.GridAliquota, TfrmAliquotaFCP::kColAliquota);
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        return d.result();
    });
    const auto resposta = TfrmAliquotaFCP::Executar(true, true, {"000123"});
    // In the per-product use the table is the outcome and no data set is returned.
    EXPECT_EQ(resposta, nullptr);

    QStringList ordenados = estados;
    ordenados.sort();
    // The states come in alphabetical order, which the later row positions and the check on the
    // first row rely on.
    EXPECT_EQ(estados, ordenados);
    EXPECT_EQ(estados.size(), 27);
    EXPECT_EQ(taxas.count("0,00"), 24);
    EXPECT_EQ(taxas.count("1,50"), 3);
    EXPECT_EQ(depois.first(), "2,00");  // AC, the first state
    EXPECT_THAT(dialogos.textos(), ElementsAre("O valor percentual da alíquota não poder ser superior a 2%.",
                                               "Informações salvas com sucesso!"));
    // Saving writes a row for each state, zero rates included; a total of 27 also shows that the
    // three rows already there were not duplicated.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ALIQFCPPORUF WHERE CODPROD = '000123'").toInt(), 27);
    // SP had 1.5 stored. The refused 2,5 put the cell back to 0, and it is that 0 that gets saved,
    // not the earlier rate; MG, left untouched, keeps its 1.50.
    EXPECT_DOUBLE_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE UF = 'SP'").toDouble(), 0.00);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE UF = 'AC'").toDouble(), 2.00);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE UF = 'BA'").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE UF = 'MG'").toDouble(), 1.50);
}

TEST_F(FrmAliquotaFCP, EnterPercorreAGradeAteOOk)
{
    aoAbrir([&](TfrmAliquotaFCP& d) {
        QTableWidget* grade = d.GridAliquota;
        grade->setFocus();
        // Rows run from 0 to 26, so this starts at the last but one. Enter goes down to 26 in the
        // same column, and a second Enter has no row left and moves to OK.
        grade->setCurrentCell(25, TfrmAliquotaFCP::kColAliquota);
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(grade->currentRow(), 26);
        EXPECT_EQ(grade->currentColumn(), TfrmAliquotaFCP::kColAliquota);
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(d.focusWidget(), d.BtOk);
        // Esc asks before leaving; No keeps the dialog.
        QTest::keyClick(d.BtOk, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.BtOk, Qt::Key_Escape);
        return d.result();
    });
    DialogosRoteirizados dialogos;
    // The answers can be queued after the steps are registered, since those run inside Executar
    // below: No keeps the dialog open, Yes closes it.
    dialogos.responder(false).responder(true);
    EXPECT_EQ(TfrmAliquotaFCP::Executar(true, true, {"000123"}), nullptr);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Abortar operação atual?", "Abortar operação atual?"));
    // Leaving with Esc writes nothing, not even the zero rows that OK would have saved.
    EXPECT_EQ(fcpDe("000123"), "");
}

TEST_F(FrmAliquotaFCP, SemProdutoMarcaPorDuploCliqueEGravaParaCadaCodigo)
{
    DialogosRoteirizados dialogos;
    aoAbrir([&](TfrmAliquotaFCP& d) {
        EXPECT_FALSE(d.GridAliquota->isColumnHidden(TfrmAliquotaFCP::kColMarcado));
        const int mg = linhaDe(d.GridAliquota, "MG");
        const int sp = linhaDe(d.GridAliquota, "SP");
        digitaAliquota(d, "MG", "1,5");
        digitaAliquota(d, "SP", "2");
        const QPoint celula =
            d.GridAliquota->visualItemRect(d.GridAliquota->item(mg, TfrmAliquotaFCP::kColUF)).center();
        // Mouse events go to the viewport, in whose coordinates the cell's centre is given. A
        // single click comes before the double click, and the mark must be toggled just once by
        // the pair.
        QTest::mouseClick(d.GridAliquota->viewport(), Qt::LeftButton, {}, celula);
        QTest::mouseDClick(d.GridAliquota->viewport(), Qt::LeftButton, {}, celula);
        d.AlternaMarcado(sp);
        d.AlternaMarcado(sp);  // marked twice: not marked
        // The mark is read from the item's UserRole data, not from its display text.
        EXPECT_TRUE(d.GridAliquota->item(mg, TfrmAliquotaFCP::kColMarcado)->data(Qt::UserRole).toBool());
        EXPECT_FALSE(d.GridAliquota->item(sp, TfrmAliquotaFCP::kColMarcado)->data(Qt::UserRole).toBool());
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        return d.result();
    });
    const auto resposta = TfrmAliquotaFCP::Executar(false, true, {"000001", "000002"});
    ASSERT_NE(resposta, nullptr);
    // The answer holds the 27 states, not just the marked ones; the caller tells them apart by
    // MARCADO.
    EXPECT_EQ(resposta->RecordCount(), 27);
    // SP has a rate of 2 but no mark, so it is not written. The marked MG is written once for each
    // product code passed.
    EXPECT_EQ(fcpDe("000001"), "MG=1.50");
    EXPECT_EQ(fcpDe("000002"), "MG=1.50");
    ASSERT_TRUE(resposta->Locate("UF", {"SP"}));
    EXPECT_DOUBLE_EQ(resposta->FieldByName("ALIQUOTA").AsFloat(), 2.0);
    EXPECT_NE(resposta->FieldByName("MARCADO").AsString(), "S");
    // Locate leaves the cursor on the record found, and record numbers start at 1: SP is the 26th
    // state in order, just before TO.
    EXPECT_EQ(resposta->RecNo(), 26);
}

TEST_F(FrmAliquotaFCP, SemGravarDevolveAsLinhasNoDataSetDado)
{
    // The test keeps ownership and lends a raw pointer, because the rows are read back after the
    // dialog is gone.
    auto dados = std::make_unique<TClientDataSet>();
    for (const char* campo : {"CODPROD", "UF", "ALIQUOTA", "MARCADO"})
        dados->AddField(QLatin1String(campo));
    dados->CreateDataSet();
    // RS is added before AM, while the grid must show AM first, so the given rows are sorted for
    // display.
    dados->AppendRecord({"000009", "RS", 1.0, "S"});
    dados->AppendRecord({"000009", "AM", 0.5, " "});
    aoAbrir([&](TfrmAliquotaFCP& d) {
        EXPECT_EQ(coluna(d.GridAliquota, TfrmAliquotaFCP::kColUF), QStringList({"AM", "RS"}));
        digitaAliquota(d, "AM", "x,,");  // letters are refused; ",," is no number: 0
        digitaAliquota(d, "RS", "1,8");
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(TfrmAliquotaFCP::Executar(false, false, {"000009"}, dados.get()), nullptr);
    EXPECT_EQ(fcpDe("000009"), "");  // without the save flag nothing is written
    ASSERT_EQ(dados->RecordCount(), 2);
    ASSERT_TRUE(dados->Locate("UF", {"RS"}));
    EXPECT_DOUBLE_EQ(dados->FieldByName("ALIQUOTA").AsFloat(), 1.8);
    // The mark that came with the row survives the edit of its rate.
    EXPECT_EQ(dados->FieldByName("MARCADO").AsString(), "S");
    ASSERT_TRUE(dados->Locate("UF", {"AM"}));
    // AM started at 0.5; the unreadable text turns it into 0 and does not restore the earlier
    // rate.
    EXPECT_DOUBLE_EQ(dados->FieldByName("ALIQUOTA").AsFloat(), 0.0);
}

}  // namespace

}  // namespace teste_registers_taxes_screens_frm_aliquota_fcp_test
