// "Importação de Orçamento" and "Validação de Ítens do Orçamento" driven
// headless through their widgets, the quote import from the entry form's
// dialog port.
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"
#include "invoicing/entrydialogs/quotes/orcamento_importacao_teste.h"
#include "invoicing/entrydialogs/quotes/screens/f_imp_orcam.h"
#include "invoicing/entrydialogs/quotes/screens/f_pesq_orc.h"
#include "invoicing/entrydialogs/quotes/screens/f_valida_itens_orcamento.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_quotes_screens_f_imp_orcam_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Adds scripted modal windows to the seeded quote. A test registers an executor first and then
// makes the call that opens the window; the steps run inside that call, and the value the executor
// returns stands for the dialog's result.
class ImpOrcamTela : public BancoOrcamentoImportacao {
protected:
    // The executors of some tests capture local variables by reference, so none may stay
    // registered once the test body has ended.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
    }
    // Runs the steps on the quote window; any other window is left.
    template <class Tela>
    void aoAbrir(std::function<void(Tela&)> Passos)
    {
        // Passos is captured by value because the executor runs after aoAbrir has returned, when
        // the parameter no longer exists.
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            if (auto* t = qobject_cast<Tela*>(&d)) {
                d.show();
                Passos(*t);
                return d.result();
            }
            // A window of another type ends as if cancelled, so an unexpected dialog can't block
            // the headless run.
            return static_cast<int>(QDialog::Rejected);
        });
    }
};

// Through the entry form's port: the code typed as 123 and Enter show the
// quote and move to OK; OK hands back the quote and its items.
TEST_F(ImpOrcamTela, ImportaOrcamentoPelaPortaDaDigitacao)
{
    // The port has to be registered before exigido() asks for it below.
    TDialogosInvoicingDigEmNf::Registrar();
    aoAbrir<TFImpOrcam>([](TFImpOrcam& t) {
        EXPECT_EQ(t.CodEmpresa->text(), u"01"_s);
        EXPECT_FALSE(t.chkAlterarInfoItens->isVisibleTo(&t));
        t.CodOrc->setFocus();
        QTest::keyClicks(t.CodOrc, u"123"_s);
        // Enter pads the code to eight digits, 123 to 00000123, and loads the quote's data into
        // the window.
        QTest::keyClick(t.CodOrc, Qt::Key_Return);
        EXPECT_EQ(t.CodOrc->text(), u"00000123"_s);
        EXPECT_EQ(t.NomeCliente->text(), u"MARIA"_s);
        EXPECT_EQ(t.DataOrcamento->text(), u"19/12/2026"_s);
        EXPECT_EQ(t.NumeroItens->text(), u"2"_s);
        EXPECT_EQ(t.MostraPrazo->text(), u"A VISTA"_s);
        EXPECT_EQ(t.focusWidget(), t.BtOK);
        // Index 1 is what makes ReceberPelaEmissao false in the result.
        t.rgDtEmissao->SetItemIndex(1);
        QTest::mouseClick(t.BtOK, Qt::LeftButton);
    });
    // The code passed in differs from the one typed, which shows that the result follows the quote
    // chosen in the window.
    const auto e = Registro<IDialogosDigEmNf>::exigido().ImportacaoOrcamento(u"00000777"_s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->CodOrc, u"00000123"_s);
    EXPECT_EQ(e->CodEmpresa, u"01"_s);
    EXPECT_FALSE(e->ReceberPelaEmissao);
    EXPECT_FALSE(e->AlterarInfoItens);
    ASSERT_EQ(e->Itens.size(), 2);
    EXPECT_EQ(e->Itens.at(0).CodProd, u"000001"_s);
    EXPECT_DOUBLE_EQ(e->Itens.at(0).Quantidade, 2);
    // 5 is the unit price stored in the quote item; the product's own price is 8.
    EXPECT_DOUBLE_EQ(e->Itens.at(1).PrecoUnit, 5);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// A blank code opens the quote search; closing it without a choice is
// refused; an unknown branch is cleared; Sair hands back no quote.
TEST_F(ImpOrcamTela, CodigoEmBrancoEEmpresaDesconhecida)
{
    bool pesquisou = false;
    // This executor is entered twice, nested: Enter on the blank code opens the search while the
    // steps of the quote window are still running.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) -> int {
        if (qobject_cast<TFPesqOrc*>(&d)) {
            pesquisou = true;
            return static_cast<int>(QDialog::Rejected);
        }
        // The cast is unchecked, so the steps rely on the quote window being the only other dialog
        // opened here.
        auto& t = static_cast<TFImpOrcam&>(d);
        d.show();
        t.CodOrc->setFocus();
        QTest::keyClick(t.CodOrc, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.CodOrc);
        // The fixture writes only branches 01 and 02, so 9 matches neither and Enter empties the
        // field.
        t.CodEmpresa->setText(u"9"_s);
        t.CodEmpresa->setFocus();
        QTest::keyClick(t.CodEmpresa, Qt::Key_Return);
        EXPECT_EQ(t.CodEmpresa->text(), QString());
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
        return d.result();
    });
    // The window is built directly, not through the port, so that r can be inspected after Sair.
    TFImpOrcam tela(TConexao::get()->GetConexao());
    TImportacaoOrcamento r;
    tela.ImportaOrcamento(TImportacaoOrcamentoBO::dNotaFiscal, r);
    EXPECT_TRUE(pesquisou);
    EXPECT_TRUE(r.CodOrc.isEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Código do orçamento não pode ficar em branco!"_s, u"Empresa não cadastrada!"_s));
}

// For a counter order with the item check switched on, OK opens the check;
// the quote's goods read by bar code (a reading twice summed in one row)
// let the import go on.
TEST_F(ImpOrcamTela, ValidacaoDosItensParaOPDV)
{
    // FORMACONFERENCIA 0 selects the checked mode, which refuses goods outside the quote; 1 would
    // be the blind mode.
    banco.executar("UPDATE PARAPDV SET VALIDAITENSORCAMENTO = 'S', FORMACONFERENCIA = 0");
    banco.executar("UPDATE PARAFAT SET VALIDARESTOQUEPDV = 'S', MASCQUANT = '###,##0.00', NUMPDVIGUALORC = 'N', "
                   "NUMERARPDVAUTO = 'S'");
    // MULTIPLO sets the quantity proposed after a reading: 4 for the sugar, which covers its quote
    // item at once, while 0 proposes 1 for the coffee, which therefore has to be read twice to
    // reach 2.
    banco.executar("UPDATE PRODUTO SET REFERENCIA = '789CAFE', MULTIPLO = 0 WHERE CODPROD = '000001'");
    banco.executar("UPDATE PRODUTO SET REFERENCIA = '789ACUCAR', MULTIPLO = 4 WHERE CODPROD = '000002'");
    bool validou = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) -> int {
        d.show();
        if (auto* v = qobject_cast<TFValidaItensOrcamento*>(&d)) {
            validou = true;
            const auto le = [&](const QString& Codigo) {
                v->CodBarra->setFocus();
                QTest::keyClicks(v->CodBarra, Codigo);
                QTest::keyClick(v->CodBarra, Qt::Key_Return);
            };
            // No product has this reference, so the reading is refused with the first of the two
            // messages expected at the end, and the field is emptied for the next one.
            le(u"789XXX"_s);
            EXPECT_EQ(v->CodBarra->text(), QString());
            le(u"789ACUCAR"_s);
            EXPECT_TRUE(v->Quantidade->isEnabled());
            // The proposed 4 is shown with the two decimals of MASCQUANT.
            EXPECT_EQ(v->Quantidade->text(), u"4,00"_s);
            EXPECT_EQ(v->focusWidget(), v->Quantidade);
            QTest::keyClick(v->Quantidade, Qt::Key_Return);
            // Only the sugar has been read so far, so OK is refused with a message naming 000001
            // and the window can go on reading.
            QTest::mouseClick(v->btnOk, Qt::LeftButton);
            EXPECT_EQ(d.result(), QDialog::Rejected);
            le(u"789CAFE"_s);
            QTest::keyClick(v->Quantidade, Qt::Key_Return);
            le(u"789CAFE"_s);
            QTest::keyClick(v->Quantidade, Qt::Key_Return);
            // Three accepted readings give two rows, because the second coffee reading adds to the
            // first: 1 + 1 = 2.
            EXPECT_EQ(v->grdItens->rowCount(), 2);
            // A failed EXPECT doesn't stop the steps, and ASSERT can't be used in a lambda that
            // returns a value, so this guard keeps item() from being dereferenced when the row is
            // absent.
            if (v->grdItens->rowCount() == 2) {
                EXPECT_EQ(v->grdItens->item(1, 3)->text(), u"2,00"_s);
            }
            QTest::mouseClick(v->btnOk, Qt::LeftButton);
            return d.result();
        }
        // The code is set without Enter, so OK itself has to find the quote. The item check opens
        // inside this click, and its steps finish before the click returns.
        auto& t = static_cast<TFImpOrcam&>(d);
        t.CodOrc->setText(u"123"_s);
        QTest::mouseClick(t.BtOK, Qt::LeftButton);
        return d.result();
    });
    TFImpOrcam tela(TConexao::get()->GetConexao());
    TImportacaoOrcamento r;
    tela.ImportaOrcamento(TImportacaoOrcamentoBO::dPDV, r);
    EXPECT_TRUE(validou);
    EXPECT_EQ(r.CodOrc, u"00000123"_s);
    ASSERT_EQ(r.Itens.size(), 2);
    // The items come back in the order they were read, sugar first, and not in the order of the
    // quote.
    EXPECT_EQ(r.Itens.at(0).CodProd, u"000002"_s);
    EXPECT_DOUBLE_EQ(r.Itens.at(1).Quantidade, 2);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto não informado no orçamento!"_s,
                                               u"O produto \"000001\" não foi encontrado na validação!"_s));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_quotes_screens_f_imp_orcam_test
