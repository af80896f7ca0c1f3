// The serial picker driven through its grid and buttons: marking by hand up
// to the quantity, the automatic and optical-reader modes, rows reserved for
// the item, and what OK and cancel hand back.
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/screens/exibe_series.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_exibe_series_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test hands a script to exibir, which runs it in place of the dialog's modal loop, and then
// checks the list that comes back. All the tests start from the same four serials built in SetUp.
class ExibeSeries : public ::testing::Test {
protected:
    void SetUp() override
    {
        // S2 and S3 are both reserved by document P1 but for different items, 7 and 8, so a test
        // can tell a match on the item from a match on the document alone. S1 and S4 carry no
        // reservation.
        const struct {
            const char* numero;
            const char* reserva;
            int item;
        } linhas[] = {{"S1", "", 0}, {"S2", "P1", 7}, {"S3", "P1", 8}, {"S4", "", 0}};
        for (const auto& l : linhas) {
            auto s = std::make_unique<TContser>();
            s->SetNumserie(l.numero);
            s->SetCodprod("000001");
            s->SetCodempresa("01");
            s->SetDoctoreserva(l.reserva);
            s->SetId_Item_Reserva(l.item);
            s->SetValor(12.5);
            // release() gives up the unique_ptr's hold, so from here on the collection has the
            // only pointer to the serial.
            series.Adicionar(s.release());
        }
    }
    // The executor registered by exibir captures its arguments by reference, so it must not stay
    // registered once the test is over.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    // Runs the picker; Leitor answers the optical reader's prompts in order.
    std::unique_ptr<TColContser> exibir(double Quantidade, int IdItem,
                                        const std::function<void(TFrmExibeSeries&)>& Roteiro)
    {
        // One executor receives both the picker and the reader's prompt, which opens while the
        // script is still running. The prompt has to be recognised first, by object name, because
        // the cast further down is unchecked.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (d.objectName() == "InputBox") {
                // Each prompt uses up one entry, so a test must queue at least as many answers in
                // leitor as it makes clicks on btLeitor.
                d.findChild<QLineEdit*>("Valor")->setText(leitor.takeFirst());
                return int(QDialog::Accepted);
            }
            // Simulated keys and focus changes need an active window, and the pending events must
            // be handled before the script touches the grid.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFrmExibeSeries&>(d));
            // The answer is whatever the script's clicks left in the dialog, so a script that
            // never closes it returns 0.
            return d.result();
        });
        return TFrmExibeSeries::FExibeSeries(nullptr, series, Quantidade, "P1", "CELULAR", IdItem);
    }
    static QStringList marcadas(TFrmExibeSeries& t)
    {
        // The mark is a "." in column 0 and the serial number sits in column 1. The result follows
        // the order of the rows, not the order in which they were marked.
        QStringList r;
        for (int l = 0; l < t.cdsSeries->RecordCount(); ++l)
            if (t.cdsSeries->ValorNaLinha(l, 0).toString() == ".")
                r << t.cdsSeries->ValorNaLinha(l, 1).toString();
        return r;
    }
    static void marcarNaGrade(TFrmExibeSeries& t, int Linha)
    {
        // Space toggles the current row, so a second call on a marked row takes the mark away.
        t.gridSeries->setFocus();
        t.gridSeries->setCurrentIndex(t.gridSeries->model()->index(Linha, 1));
        QTest::keyClick(t.gridSeries, Qt::Key_Space);
    }
    static QStringList numeros(const TColContser& l)
    {
        QStringList r;
        for (const TContser* s : l.Itens())
            r << s->GetNumserie();
        return r;
    }

    TColContser series{true};
    QStringList leitor;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(ExibeSeries, MarcacaoManualAteAQuantidade)
{
    auto escolhidas = exibir(2, 0, [](TFrmExibeSeries& t) {
        EXPECT_EQ(t.windowTitle(), "Séries");
        EXPECT_EQ(t.edtProduto->text(), "000001 - CELULAR");
        EXPECT_EQ(t.edtDocumento->text(), "P1");
        // Reserved for other items: nothing opens marked.
        EXPECT_THAT(marcadas(t), IsEmpty());
        // With one serial marked out of two, OK is refused and the result stays at 0, which shows
        // that the dialog is still open.
        marcarNaGrade(t, 0);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        EXPECT_EQ(t.result(), 0);
        marcarNaGrade(t, 3);
        marcarNaGrade(t, 2);  // the quantity is reached
        EXPECT_THAT(marcadas(t), ElementsAre("S1", "S4"));
        // RecNo counts from 1, so 3 is row index 2: the cursor moved to S3 although the mark was
        // refused.
        EXPECT_EQ(t.cdsSeries->RecNo(), 3);
        // Unmarking S1 makes room for S3, leaving S3 and S4 marked, which is exactly the quantity.
        marcarNaGrade(t, 0);
        marcarNaGrade(t, 2);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    // The single message comes from the early OK. The mark refused past the quantity is silent.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O número de seriais selecionados está diferente da quantidade informada para o produto."));
    // S4 was marked before S3, yet the list comes back in row order.
    EXPECT_THAT(numeros(*escolhidas), ElementsAre("S3", "S4"));
    EXPECT_EQ(escolhidas->GetItem(0)->GetDoctoreserva(), "P1");
    EXPECT_EQ(escolhidas->GetItem(0)->GetValor(), 12.5);
}

TEST_F(ExibeSeries, ReservadasParaOItemAbremMarcadasECancelarDevolveListaVazia)
{
    // Item 7 matches S2 only. S3 belongs to the same document but to item 8, so it opens unmarked.
    auto escolhidas = exibir(1, 7, [](TFrmExibeSeries& t) {
        EXPECT_THAT(marcadas(t), ElementsAre("S2"));
        QTest::mouseClick(t.BtCancel, Qt::LeftButton);
    });
    // Cancelling gives an empty list and not a null pointer.
    ASSERT_TRUE(escolhidas);
    EXPECT_EQ(escolhidas->Count(), 0);
}

TEST_F(ExibeSeries, AutomaticoELeitorOptico)
{
    leitor = {"S3", "X9", "S1"};
    // The quantity of 10 is more than the four serials there are, so the first automatic run marks
    // them all.
    auto escolhidas = exibir(10, 0, [](TFrmExibeSeries& t) {
        EXPECT_FALSE(t.BtProcessar->isEnabled());
        t.RdSelecionar->Botao(1)->click();
        EXPECT_TRUE(t.BtProcessar->isEnabled());
        EXPECT_FALSE(t.btLeitor->isEnabled());
        QTest::mouseClick(t.BtProcessar, Qt::LeftButton);
        EXPECT_THAT(marcadas(t), ElementsAre("S1", "S2", "S3", "S4"));
        // Running again with 2 leaves only S1 and S2: the automatic mode redoes the marks from the
        // start and does not add to the earlier ones.
        t.edtQuantidade->SetValue(2);
        QTest::mouseClick(t.BtProcessar, Qt::LeftButton);
        EXPECT_THAT(marcadas(t), ElementsAre("S1", "S2"));
        // The reader marks past the quantity; OK then refuses.
        t.RdSelecionar->Botao(2)->click();
        EXPECT_FALSE(t.BtProcessar->isEnabled());
        // The first click reads S3 and makes three marks. The second reads X9, which only brings
        // the not-found message.
        QTest::mouseClick(t.btLeitor, Qt::LeftButton);
        QTest::mouseClick(t.btLeitor, Qt::LeftButton);
        EXPECT_THAT(marcadas(t), ElementsAre("S1", "S2", "S3"));
        // Three marks against the 2 now in edtQuantidade are refused. The later OK passes with
        // two, so the check uses the edited quantity and not the 10 given at the start.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        QTest::mouseClick(t.BtDesmarcar, Qt::LeftButton);
        EXPECT_THAT(marcadas(t), IsEmpty());
        QTest::mouseClick(t.btLeitor, Qt::LeftButton);
        // Marking by hand still works in the reader mode: S1 comes from the reader and S4 from the
        // grid.
        marcarNaGrade(t, 3);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Número de serial informado não encontrado.",
                            "O número de seriais selecionados está diferente da quantidade informada para o produto."));
    EXPECT_THAT(numeros(*escolhidas), ElementsAre("S1", "S4"));
}

}  // namespace teste_model_estoque_screens_exibe_series_test
