// The lot dialog of the invoice entry driven through its grid, search list
// and buttons over a real database: lots suggested and converted at show,
// the exit search list, typing an entry's lots, and what OK writes into the
// entry form's lot table.
#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/screens/lanca_lote.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/lotes_teste.h"
#include "support/nota_lotes_falsa.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_lanca_lote_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One grid row as the user reads it, columns 0 to 3 as formatted text. The defaulted comparison
// makes a test check the whole row, dates included.
struct LinhaLote {
    QString lote;
    QString quantidade;
    QString fabricacao;
    QString validade;
    bool operator==(const LinhaLote&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it to print readable rows when a
// match fails.
void PrintTo(const LinhaLote& l, std::ostream* os)
{
    *os << l.lote.toStdString() << "/" << l.quantidade.toStdString() << "/" << l.fabricacao.toStdString() << "/"
        << l.validade.toStdString();
}

// One record of the entry form's lot table. The quantity is a number in the stock unit, so it can
// differ from the text in the grid: 2 boxes of 12 are 24 here.
struct LoteGravado {
    QString lote;
    double quantidade;
    QString tipoMov;
    bool operator==(const LoteGravado&) const = default;
};
void PrintTo(const LoteGravado& l, std::ostream* os)
{
    *os << l.lote.toStdString() << "/" << l.quantidade << "/" << l.tipoMov.toStdString();
}

// Fixture for scripted runs of the dialog. A test prepares database entries and the fake form,
// lancar() runs the script against the dialog, and then grade() tells what the screen showed and
// gravados() what reached the form's lot table. The form lives as long as the test, so a second
// lancar() starts from the lots the first one left.
class LancaLote : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The fake form gets a raw pointer to the connection. Since cn is declared before nota,
        // nota is destroyed first and does not outlive it.
        nota = std::make_unique<NotaLotesFalsa>(cn.get());
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("15/03/2026");
        // The pivot year is global state, so the previous value is kept for TearDown to put back.
        pivoAnterior = AnoPivo();
        // Fixes how two-digit years are read, so the typed 010124 becomes 01/01/2024 whatever
        // pivot was set before.
        DefinirAnoPivo(50);
    }
    void TearDown() override
    {
        // The registered lambda refers to the script passed to lancar(), which no longer exists
        // after that call.
        Registro<dialogoModal::Executor>::registrar({});
        ValoresLogin() = TValoresLogin();
        DefinirAnoPivo(pivoAnterior);
    }

    // Shows the dialog for an item of Total in mode "I"; the script drives it.
    int lancar(const QString& Total, const std::function<void(TFLancaLote&)>& Roteiro)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            // The scripts send keys to QApplication::focusWidget(), which is null without an
            // active window. Activation comes first, then the pending events are processed so that
            // focus has settled before the script starts.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFLancaLote&>(d));
            return d.result();
        });
        TFLancaLote dialogo(*nota);
        // The mode, mask and totals are set before the dialog runs, since the lots are loaded and
        // formatted as it is shown.
        dialogo.FModo = QStringLiteral("I");
        // Two decimals, both for the quantities shown, such as "4,00", and for the comparison of
        // the totals on OK.
        dialogo.FMascara = QStringLiteral("0.00");
        dialogo.lbProduto->setText(QStringLiteral("000001 - SEMENTE DE MILHO"));
        dialogo.TotalLancar->setText(Total);
        dialogo.QtdeDisponivel->setText(QStringLiteral("0"));
        return dialogoModal::executar(dialogo);
    }

    static QList<LinhaLote> grade(TFLancaLote& t)
    {
        QList<LinhaLote> r;
        // A cell without an item reads as an empty string, so rows that are not filled in yet can
        // be compared as well.
        const auto celula = [&](int l, int c) { return t.GridLote->item(l, c) ? t.GridLote->item(l, c)->text() : QString(); };
        for (int l = 0; l < t.GridLote->rowCount(); ++l)
            r << LinhaLote{celula(l, 0), celula(l, 1), celula(l, 2), celula(l, 3)};
        return r;
    }
    QList<LoteGravado> gravados()
    {
        QList<LoteGravado> r;
        // Reads by row number instead of moving through the records, so the current record stays
        // where the dialog left it.
        for (int l = 0; l < nota->lotes.RecordCount(); ++l)
            r << LoteGravado{nota->lotes.ValorNaLinha(l, nota->lotes.FieldByName("CODLOTE").Index()).toString(),
                             nota->lotes.ValorNaLinha(l, nota->lotes.FieldByName("QUANTIDADE").Index()).toDouble(),
                             nota->lotes.ValorNaLinha(l, nota->lotes.FieldByName("TIPOMOV").Index()).toString()};
        return r;
    }
    // Types the text into the cell through its editor (nothing for an empty
    // text) and presses Enter.
    static void digitar(TFLancaLote& t, int Linha, int Coluna, const QString& Texto)
    {
        t.GridLote->setFocus();
        // Selecting the cell comes before clearing and typing, because the keys go to whichever
        // widget has the focus at that moment.
        t.GridLote->setCurrentCell(Linha, Coluna);
        // Old text is removed so that the typed characters replace it. With an empty Texto the
        // cell is left alone, and the Enter below confirms the value already there, such as a date
        // filled in from the lot.
        if (!Texto.isEmpty() && t.GridLote->item(Linha, Coluna))
            t.GridLote->item(Linha, Coluna)->setText(QString());
        // The focus widget is looked up again for each character, because the first key can open
        // the cell editor and move the focus into it.
        for (const QChar c : Texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    int pivoAnterior = 0;
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<NotaLotesFalsa> nota;
    DialogosRoteirizados dialogos;
};

}  // namespace

// Six units are wanted. Lot A expires first and gives its 4, and lot B, which has 10, supplies the
// remaining 2.
TEST_F(LancaLote, SugereOsLotesQueVencemPrimeiro)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A", .validade = "2026-06-30", .quantidade = 4});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B", .validade = "2027-01-31", .quantidade = 10});
    // B is added before A, so the expected order A, B cannot come from the order of insertion.
    NotaLotesFalsa::adicionar(nota->pesquisa, QStringLiteral("B"), 0, QStringLiteral("2027-01-31"));
    NotaLotesFalsa::adicionar(nota->pesquisa, QStringLiteral("A"), 0, QStringLiteral("2026-06-30"));
    const int resultado = lancar(QStringLiteral("6"), [](TFLancaLote& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Lançar lote"));
        EXPECT_THAT(grade(t), ElementsAre(LinhaLote{"A", "4,00", "01/01/2026", "30/06/2026"},
                                          LinhaLote{"B", "2,00", "01/01/2026", "31/01/2027"}));
        // F12 confirms the dialog from the keyboard; the result is checked as Accepted below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // For this exit the lots are written with movement type 51, while the entry tests further down
    // expect 06.
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"A", 4, "51"}, LoteGravado{"B", 2, "51"}));
    EXPECT_EQ(nota->lotes.FieldByName("CODFORNEC").AsString(), QStringLiteral("000000"));
    EXPECT_EQ(nota->lotes.FieldByName("DOCTOORIG").AsString(), QStringLiteral("00000100"));
}

TEST_F(LancaLote, ConverteAsQuantidadesPelaUnidadeDeVenda)
{
    // The box has factor 12 with 'M', so a box quantity is multiplied to reach the stock unit: 24
    // in stock is shown as 2,00, and OK turns 2 back into 24.
    banco.executar("INSERT INTO UNIDADES (UNIDADE, DESCRICAO, FATORCONVERSAO, MULTDIVIDE) VALUES ('CX', 'CAIXA', 12, 'M')");
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A", .quantidade = 50});
    NotaLotesFalsa::adicionar(nota->lotes, QStringLiteral("A"), 24);
    nota->unidadeVisivel = true;
    nota->unidade = QStringLiteral("CX");
    lancar(QStringLiteral("2"), [](TFLancaLote& t) {
        // Stored in the stock unit, shown in boxes of 12; no spare row.
        EXPECT_THAT(grade(t), ElementsAre(LinhaLote{"A", "2,00", "01/01/2026", "31/01/2027"}));
        // The stored lot already covers the total of 2, so the dialog opens on its first cell with
        // nothing left to launch.
        EXPECT_EQ(t.SubTotal->text(), QStringLiteral("2,00"));
        EXPECT_EQ(t.GridLote->currentRow(), 0);
        EXPECT_EQ(t.GridLote->currentColumn(), 0);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"A", 24, "51"}));

    // A unit without a conversion row is refused instead of dividing by 0.
    nota->unidade = QStringLiteral("PC");
    const int resultado = lancar(QStringLiteral("2"), [](TFLancaLote& t) {
        // With no factor the stored 24 cannot be converted, so the grid holds one blank row.
        // Rejecting then leaves the 24 from the first run in the form's table.
        EXPECT_THAT(grade(t), ElementsAre(LinhaLote{"", "0,00", "", ""}));
        t.reject();
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_THAT(dialogos.textos(), ElementsAre("A unidade PC não tem fator de conversão cadastrado."));
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"A", 24, "51"}));
}

TEST_F(LancaLote, PesquisaDaSaidaDescontaOsOutrosItensDoPedido)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A", .validade = "2026-06-30", .quantidade = 5});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "A", .validade = "2027-01-31", .quantidade = 5});
    // Item 2 of the same order already takes 7 of lot A. The two entries add up to 10, so 3 remain
    // for the item being launched.
    banco.executar("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE, ID_ITEM) "
                   "VALUES ('01', '51', '00000100', '000001', 'A', 7, 2)");
    lancar(QStringLiteral("3"), [](TFLancaLote& t) {
        // Nothing stored or suggested: the search list opens at once.
        ASSERT_TRUE(t.PesquisaAberta());
        EXPECT_FALSE(t.GridLote->isVisible());
        // Both entries of lot A are joined in one row, which shows the later validity and the
        // remaining 3,00.
        ASSERT_EQ(t.GridPesq->rowCount(), 1);
        EXPECT_EQ(t.GridPesq->item(0, 2)->text(), QStringLiteral("31/01/2027"));
        EXPECT_EQ(t.GridPesq->item(0, 3)->text(), QStringLiteral("3,00"));
        // Enter picks the lot and closes the list. The lot and its dates are filled in, the
        // quantity stays at 0,00, and the cursor waits in the quantity column.
        QTest::keyClick(t.GridPesq, Qt::Key_Return);
        EXPECT_FALSE(t.PesquisaAberta());
        EXPECT_THAT(grade(t), ElementsAre(LinhaLote{"A", "0,00", "01/01/2026", "31/01/2027"}));
        EXPECT_EQ(t.GridLote->currentColumn(), TFLancaLote::colQuantidade);
        t.reject();
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(LancaLote, SaidaComOMesmoLoteDuasVezesNaoGrava)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A", .quantidade = 10});
    NotaLotesFalsa::adicionar(nota->lotes, QStringLiteral("A"), 2);
    NotaLotesFalsa::adicionar(nota->lotes, QStringLiteral("A"), 3);
    const int resultado = lancar(QStringLiteral("5"), [](TFLancaLote& t) {
        // 2 + 3 matches the total of 5, so the repeated lot is the sole reason for the refusal.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        t.reject();
    });
    EXPECT_EQ(resultado, QDialog::Rejected);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O lote A foi digitado mais de uma vez.\rNão será possível lançar estes lotes."));
    // The empty movement type shows that nothing was written, since a successful OK fills it in.
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"A", 2, ""}, LoteGravado{"A", 3, ""}));
}

TEST_F(LancaLote, EntradaDigitadaJuntaAsLinhasDoMesmoLote)
{
    // Operation "A" makes this an entry: the search list stays closed and the lots are typed by
    // hand.
    nota->tpOperacao = QStringLiteral("A");
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "L9", .quantidade = 10, .baixada = 4});
    const int resultado = lancar(QStringLiteral("5"), [](TFLancaLote& t) {
        EXPECT_FALSE(t.PesquisaAberta());
        for (const char* quantidade : {"2", "3"}) {
            // Typing goes to the last row. After the first pass, 2 of the 5 are launched and a new
            // blank row is there for the second.
            const int linha = t.GridLote->rowCount() - 1;
            digitar(t, linha, 0, QStringLiteral("L9"));
            digitar(t, linha, 1, QLatin1String(quantidade));
            // The two empty texts just press Enter on the dates, accepting those brought in when
            // lot L9 was confirmed.
            digitar(t, linha, 2, {});
            digitar(t, linha, 3, {});
        }
        // The repeated lot stays as two rows on screen; the rows are joined when OK writes them, 2
        // + 3 giving a single record of 5.
        EXPECT_THAT(grade(t), ElementsAre(LinhaLote{"L9", "2,00", "01/01/2026", "31/01/2027"},
                                          LinhaLote{"L9", "3,00", "01/01/2026", "31/01/2027"}));
        EXPECT_EQ(t.SubTotal->text(), QStringLiteral("5,00"));
        // Once the rows reach the total, Enter in the last column moves to the OK button instead
        // of a further row.
        EXPECT_EQ(QApplication::focusWidget(), t.BtOk);
        QTest::keyClick(t.BtOk, Qt::Key_Space);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"L9", 5, "06"}));
}

TEST_F(LancaLote, ConferenciasDaEntrada)
{
    nota->tpOperacao = QStringLiteral("A");
    // JA has a quantity taken out, so it passes the first check that stops XX. It is then refused
    // as already registered, under a document made of 51 followed by the order number 00000100.
    gravarEntradaDeLote(banco, {.documento = "5100000100", .lote = "JA", .quantidade = 10, .baixada = 1});
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "L9", .quantidade = 10, .baixada = 4});
    // Queued before the dialog runs, because the deletion question is asked in the middle of the
    // script. The answer is no, so L9 must survive the Delete key.
    dialogos.responder(false);
    lancar(QStringLiteral("5"), [](TFLancaLote& t) {
        digitar(t, 0, 0, QStringLiteral("XX"));
        digitar(t, 0, 0, QStringLiteral("JA"));
        EXPECT_EQ(t.GridLote->item(0, 0)->text(), QString());
        digitar(t, 0, 0, QStringLiteral("L9"));
        // Enter without typing a quantity is refused as blank.
        digitar(t, 0, 1, {});
        // 6 is more than the item's total of 5, so the cell goes back to 0,00; the 5 typed next is
        // accepted.
        digitar(t, 0, 1, QStringLiteral("6"));
        EXPECT_EQ(t.GridLote->item(0, 1)->text(), QStringLiteral("0,00"));
        digitar(t, 0, 1, QStringLiteral("5"));
        digitar(t, 0, 2, QStringLiteral("010124"));
        EXPECT_EQ(t.GridLote->item(0, 2)->text(), QStringLiteral("01/01/2024"));
        // 311223 is read as 31/12/2023, one day before the manufacture date 01/01/2024, so the
        // cell is emptied and the cursor stays on it.
        digitar(t, 0, 3, QStringLiteral("311223"));
        EXPECT_EQ(t.GridLote->item(0, 3)->text(), QString());
        EXPECT_EQ(t.GridLote->currentColumn(), 3);
        // Puts the focus back on the grid, so that Delete acts on the row and not on the text of a
        // cell editor.
        t.GridLote->setFocus();
        QTest::keyClick(t.GridLote, Qt::Key_Delete);
        EXPECT_EQ(t.GridLote->item(0, 0)->text(), QStringLiteral("L9"));
        t.reject();
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não é possível devolver esse lote, pois não há quantidades baixadas desse lote.",
                            "Lote já cadastrado!", "Quantidade não pode ficar em branco.",
                            "Quantidade do lote maior que quantidade total do item.",
                            "A data da fabricação não pode ser maior que a data da validade.",
                            "Deseja excluir o lançamento do lote 'L9'do produto '000001'?"));
}

TEST_F(LancaLote, TotaisComparadosNaEscalaDaMascara)
{
    // 0,1 + 0,2 is not exactly 0,3 as a float; to two decimals it is.
    nota->tpOperacao = QStringLiteral("A");
    NotaLotesFalsa::adicionar(nota->lotes, QStringLiteral("L8"), 0.1);
    NotaLotesFalsa::adicionar(nota->lotes, QStringLiteral("L9"), 0.2);
    // The total is typed with a decimal comma, while the stored quantities are doubles. Their sum,
    // 0.30000000000000004, has to be brought to two decimals before it equals 0,3.
    const int resultado = lancar(QStringLiteral("0,3"), [](TFLancaLote& t) {
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Just the totals are compared with rounding: the saved quantities must equal 0.1 and 0.2
    // exactly.
    EXPECT_THAT(gravados(), ElementsAre(LoteGravado{"L8", 0.1, "06"}, LoteGravado{"L9", 0.2, "06"}));
}

}  // namespace teste_model_estoque_screens_lanca_lote_test
