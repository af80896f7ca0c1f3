/*
 * Drives the exchange detail dialog through the interface in its registered slot, so both the form
 * and the values passed back to the caller are checked. roteiro installs the steps for the next
 * dialogs; the slot call then shows the form, runs them and takes its result, and the assertions
 * after the call look at the structure that was passed in. The tests cover confirming with
 * quantity and reason, leaving with Esc, asking for the reason only, and typing lots in the grid.
 */
#include "sales/exchanges/screens/frm_detalhe_troca.h"

#include "../detalhe_troca_teste.h"
#include "core/screens/dialogo_modal.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_detalhe_troca {

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog opened through the exchange entry's slot; Passos drives it
// while it is shown (not called when the dialog never shows).
class TelaDetalheTroca : public DetalheTrocaTeste {
protected:
    void SetUp() override
    {
        DetalheTrocaTeste::SetUp();
        TFrmDetalheTroca::Registrar();
    }
    void TearDown() override
    {
        // The slot is emptied, then pending deletions are delivered while the base fixture's
        // resources still exist.
        Registro<IDetalheTroca>::registrar(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DetalheTrocaTeste::TearDown();
    }
    // Installs Passos as the answer to the dialogs opened from now on, until the next roteiro or
    // the end of the fixture. Passos runs later, inside the slot call, so what it captures by
    // reference must still be alive then.
    void roteiro(std::function<void(TFrmDetalheTroca&)> Passos)
    {
        // The old replacement is ended before the new one is built. With the assignment alone the
        // new one would be built first and the old one destroyed after it, upsetting the order in
        // which scoped replacements have to be undone.
        executor_.reset();
        executor_ = std::make_unique<Registro<dialogoModal::Executor>::Substituicao>(
            [this, Passos](QDialog& d) {
                ++mostrados;
                d.show();
                QApplication::setActiveWindow(&d);
                QApplication::processEvents();
                Passos(static_cast<TFrmDetalheTroca&>(d));
                return d.result();
            });
    }
    static IDetalheTroca& slot() { return Registro<IDetalheTroca>::exigido(); }
    template <class W>
    static W* w(TFrmDetalheTroca& T, const char* Nome)
    {
        return T.findChild<W*>(QLatin1String(Nome));
    }
    static void enter(QWidget* W)
    {
        QTest::keyClick(W, Qt::Key_Return);
        QApplication::processEvents();
    }

    int mostrados = 0;
    std::unique_ptr<Registro<dialogoModal::Executor>::Substituicao> executor_;
};

// The engine's controls stand on the form, which fits the screen; the
// quantity, reason and justification are keyed in with Enter between
// them, and OK hands them back.
TEST_F(TelaDetalheTroca, DetalharDigitadoEConfirmado)
{
    executar(u"UPDATE PARAMTROCAS SET ALTERACREDITOITEM = 0"_s);
    // The list order gives the codes: DEFEITO is 1 and ARREPENDIMENTO is 2.
    motivos({"DEFEITO", "ARREPENDIMENTO"});
    int alturaSemComplementos = 0;
    roteiro([&](TFrmDetalheTroca& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesDetalheTroca::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Detalhe da Troca"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_FALSE(w<QWidget>(t, "pnlComplem")->isVisible());
        alturaSemComplementos = t.height();
        EXPECT_EQ(w<QLabel>(t, "lblSaldo")->text(), u"2"_s);
        EXPECT_EQ(w<QLabel>(t, "lblContador")->text(), u"Restam 250/250 Caracteres"_s);

        auto* qtde = w<QLineEdit>(t, "edtQtdeTroca");
        EXPECT_EQ(t.focusWidget(), qtde);
        qtde->selectAll();
        QTest::keyClicks(qtde, u"5"_s);
        enter(qtde);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"A quantidade da troca não pode ser maior que a quantidade disponível."_s});
        EXPECT_EQ(t.focusWidget(), qtde);
        // Typed without a new selectAll: getting 2 and not 52 depends on the refusal leaving the
        // old text selected or removed.
        QTest::keyClicks(qtde, u"2"_s);
        enter(qtde);
        auto* codMotivo = w<QLineEdit>(t, "edtCodMotivo");
        EXPECT_EQ(t.focusWidget(), codMotivo) << "the credit field is hidden without the setting";
        // The letter is dropped, leaving 02, and Enter turns this into the code 2, which picks the
        // reason in the combo box.
        QTest::keyClicks(codMotivo, u"x02"_s);
        EXPECT_EQ(codMotivo->text(), u"02"_s) << "only digits";
        enter(codMotivo);
        EXPECT_EQ(codMotivo->text(), u"2"_s);
        EXPECT_EQ(w<QComboBox>(t, "cmbMotivos")->currentText(), u"ARREPENDIMENTO"_s);

        auto* justificativa = w<QPlainTextEdit>(t, "edtJustificativa");
        justificativa->setFocus();
        QTest::keyClicks(justificativa, u"caixa amassada"_s);
        // The text typed has 14 characters: 250 - 14 = 236.
        EXPECT_EQ(w<QLabel>(t, "lblContador")->text(), u"Restam 236/250 caracteres."_s);
        // A text one character over the limit is refused whole, not cut to 250: the 14 typed
        // before are still there.
        justificativa->setPlainText(QString(251, u'x'));
        EXPECT_EQ(justificativa->toPlainText().size(), 14) << "no more than 250 characters";
        // Enter leaves the field and does not add a line break; otherwise the text returned below
        // would differ.
        enter(justificativa);
        EXPECT_EQ(t.focusWidget(), w<QPushButton>(t, "btnOk"));
        QTest::mouseClick(w<QPushButton>(t, "btnOk"), Qt::LeftButton);
    });
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 1;
    d.ValorCredito = 10;
    slot().Detalhar(d, u"55"_s, 2, 10, u"000011"_s);
    EXPECT_EQ(mostrados, 1);
    // The dialog writes over the caller's structure: 1 has become 2, while the credit value, whose
    // field was hidden, stays 10.
    EXPECT_DOUBLE_EQ(d.Quantidade, 2);
    EXPECT_DOUBLE_EQ(d.ValorCredito, 10);
    EXPECT_EQ(d.CodMotivo, u"2"_s);
    EXPECT_EQ(d.DescMotivo, u"ARREPENDIMENTO"_s);
    EXPECT_EQ(d.Justificativa, u"caixa amassada"_s);
    EXPECT_EQ(d.UsuarioLiberacao, u""_s);

    // The same dialog with its complement panel is taller.
    executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
             "VALUES ('01', '51', '00000500', '000010', 'L1', 7, 3)"_s);
    roteiro([&](TFrmDetalheTroca& t) {
        EXPECT_TRUE(w<QWidget>(t, "pnlComplem")->isVisible());
        EXPECT_GT(t.height(), alturaSemComplementos);
        EXPECT_LE(t.frameGeometry().height(), 768);
        QTest::keyClick(&t, Qt::Key_Escape);
    });
    IDetalheTroca::TOrigemComplementos o;
    // The document, product and item 7 match the row just inserted, whose 3 units are also the
    // available quantity.
    o.QtdeDisponivel = 3;
    o.ValorUnitario = 10;
    o.CodProd = u"000010"_s;
    o.TipoPedido = u"51"_s;
    o.CodPedido = u"00000500"_s;
    o.Fracionado = u"N"_s;
    o.ControlaLote = true;
    o.IdItem = 7;
    slot().DetalharComplementos(d, o);
}

// Leaving with Esc gives the cancel values: zeros and empty texts.
TEST_F(TelaDetalheTroca, SairDevolveZerosETextosVazios)
{
    motivos({"DEFEITO"});
    roteiro([&](TFrmDetalheTroca& t) {
        EXPECT_EQ(w<QLineEdit>(t, "edtCodMotivo")->text(), u"1"_s);
        QTest::keyClick(t.focusWidget(), Qt::Key_Escape);
    });
    IDetalheTroca::TDetalhe d;
    // The fields start with values, so the zeros and empty texts checked below can only come from
    // the cancel.
    d.Quantidade = 1;
    d.ValorCredito = 10;
    d.CodMotivo = u"1"_s;
    d.Justificativa = u"riscado"_s;
    d.DescMotivo = u"DEFEITO"_s;
    d.UsuarioLiberacao = u"GERENTE"_s;
    slot().Detalhar(d, u"55"_s, 2, 10, u"000011"_s);
    EXPECT_DOUBLE_EQ(d.Quantidade, 0);
    EXPECT_DOUBLE_EQ(d.ValorCredito, 0);
    for (const QString& texto : {d.CodMotivo, d.Justificativa, d.DescMotivo, d.UsuarioLiberacao})
        EXPECT_EQ(texto, u""_s);

    // Only the reason: confirmed, the texts come back.
    roteiro([&](TFrmDetalheTroca& t) {
        // InformarMotivo reuses the form with the quantity hidden, and the focus starts at the
        // reason.
        EXPECT_FALSE(w<QWidget>(t, "edtQtdeTroca")->isVisible());
        EXPECT_FALSE(w<QWidget>(t, "lblSaldo")->isVisible());
        EXPECT_EQ(t.focusWidget(), w<QLineEdit>(t, "edtCodMotivo"));
        QTest::keyClicks(t.focusWidget(), u"1"_s);
        QTest::mouseClick(w<QPushButton>(t, "btnOk"), Qt::LeftButton);
    });
    // The justification passed in returns unchanged, as the steps don't touch it.
    QString motivo, descricao, justificativa = u"sem uso"_s;
    EXPECT_TRUE(slot().InformarMotivo(motivo, u"000011"_s, 10, 1, descricao, justificativa));
    EXPECT_EQ(motivo, u"1"_s);
    EXPECT_EQ(descricao, u"DEFEITO"_s);
    EXPECT_EQ(justificativa, u"sem uso"_s);
}

// The lots typed in the grid's "Qtde.Troca" column come back as the list;
// an item whose lots cannot be found shows nothing and keeps its values.
TEST_F(TelaDetalheTroca, LotesDigitadosNaGrade)
{
    motivos({"DEFEITO"});
    // Two lots of 1 unit each, which together make up the 2 available.
    for (const char* lote : {"L1", "L2"})
        executar(u"INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
                 "VALUES ('01', '51', '00000500', '000010', '%1', 7, 1)"_s.arg(QLatin1String(lote)));
    IDetalheTroca::TOrigemComplementos o;
    o.QtdeDisponivel = 2;
    o.ValorUnitario = 10;
    o.CodProd = u"000010"_s;
    o.TipoPedido = u"51"_s;
    o.CodPedido = u"00000500"_s;
    o.Fracionado = u"N"_s;
    o.ControlaLote = true;
    o.IdItem = 7;
    roteiro([&](TFrmDetalheTroca& t) {
        auto* grade = w<QTableView>(t, "grdLotes");
        EXPECT_TRUE(grade->isVisible());
        EXPECT_EQ(grade->model()->headerData(2, Qt::Horizontal).toString(), u"Qtde.Troca"_s);
        grade->setFocus();
        for (int linha : {0, 1}) {
            grade->setCurrentIndex(grade->model()->index(linha, 2));
            QApplication::processEvents();
            // Typing on the grid may open a cell editor that takes the focus. In that case Return
            // goes to the editor, to commit the value before the loop moves to the next row.
            QTest::keyClicks(grade, u"1"_s);
            QApplication::processEvents();
            if (QWidget* editor = QApplication::focusWidget(); editor && editor != grade)
                QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
        }
        EXPECT_EQ(grade->model()->index(1, 2).data().toString(), u"1"_s);
        QTest::mouseClick(w<QPushButton>(t, "btnOk"), Qt::LeftButton);
    });
    IDetalheTroca::TDetalhe d;
    d.Quantidade = 2;
    d.ValorCredito = 10;
    d.CodMotivo = u"1"_s;
    const auto c = slot().DetalharComplementos(d, o);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
    ASSERT_TRUE(c.Lotes);
    ASSERT_EQ(c.Lotes->Count(), 2);
    EXPECT_DOUBLE_EQ(c.Lotes->GetItem(1)->GetQuantidade(), 1);
    EXPECT_DOUBLE_EQ(d.Quantidade, 2);

    // The count carries over from the first call and is cleared, so that 0 proves the second call
    // showed no window. The earlier steps are still installed and would raise it.
    mostrados = 0;
    // No lot row has this document number, so loading fails before the form is shown: the result
    // holds neither lots nor series, and d keeps the justification the caller put in it.
    o.CodPedido = u"00000999"_s;
    d.Justificativa = u"fica"_s;
    const auto nada = slot().DetalharComplementos(d, o);
    EXPECT_EQ(mostrados, 0);
    EXPECT_FALSE(nada.Carregou);
    EXPECT_FALSE(nada.Lotes || nada.Series);
    EXPECT_EQ(d.Justificativa, u"fica"_s);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhum lote disponível para esse produto nesse pedido."_s});
}

}  // namespace

}  // namespace teste_sales_exchanges_screens_detalhe_troca
