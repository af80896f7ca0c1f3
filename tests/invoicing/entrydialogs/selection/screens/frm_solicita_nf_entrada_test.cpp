// "Indicação do Último Documento de Entrada" driven headless through its
// widgets from the entry form's dialog port: an invoice included, an item
// marked with the space bar, the SPED data chosen and the refund handed
// back into the entry form's object, then shown again.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"
#include "invoicing/entrydialogs/selection/notas_entrada_st_teste.h"
#include "invoicing/entrydialogs/selection/screens/frm_solicita_nf_entrada.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "support/dialogos_roteirizados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_frm_solicita_nf_entrada_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

using Tela = TFrmSolicitaNfEntrada;

// Invoice 000123/1 of supplier 0001 with ST 3.00 on its item 1 (000001).
class SolicitaNfEntradaTela : public BancoNotasEntradaST {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        BancoNotasEntradaST::SetUp();
        nota("0001", 3, "2026-12-01");
        item("0001", "000001", 1, 3, 18);
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        BancoNotasEntradaST::TearDown();
    }
    void aoAbrir(std::function<void(Tela&)> Passos)
    {
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            d.show();
            Passos(static_cast<Tela&>(d));
            return d.result();
        });
    }
};

TEST_F(SolicitaNfEntradaTela, IncluiMarcaEDevolveORessarcimento)
{
    TDialogosInvoicingDigEmNf::Registrar();
    aoAbrir([](Tela& t) {
        EXPECT_FALSE(t.btnOk->isEnabled());
        QTest::mouseClick(t.btnIncluir, Qt::LeftButton);
        t.edtNotaEntrada->setText(u"000123"_s);
        t.edtSerie->setText(u"1"_s);
        QTest::mouseClick(t.btnIncluir, Qt::LeftButton);
        EXPECT_EQ(t.edtNotaEntrada->text(), QString());
        ASSERT_EQ(t.grdNotasSelec->rowCount(), 1);
        EXPECT_EQ(t.grdNotasSelec->item(0, 1)->text(), u"0001-DISTRIBUIDORA"_s);
        ASSERT_EQ(t.grdItens->rowCount(), 1);
        t.grdItens->setFocus();
        QTest::keyClick(t.grdItens, Qt::Key_Space);
        EXPECT_EQ(t.edtIcmsST->text(), u"3,00"_s);
        EXPECT_TRUE(t.btnOk->isEnabled());
        // Without the SPED data OK is refused and names the reason first.
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_EQ(t.focusWidget(), t.cmbMotivo);
        t.cmbMotivo->setCurrentIndex(5);
        t.cmbResponsavel->setCurrentIndex(2);
        t.cmbModelo->setCurrentIndex(2);  // "1 - GNRE" clears and disables the number
        EXPECT_FALSE(t.edtDocumento->isEnabled());
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    TNfsaidcressarcimentost ressarcimento;
    ASSERT_TRUE(Registro<IDialogosDigEmNf>::exigido().IndicaDocumentoEntrada(ressarcimento));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe o número da nota fiscal."_s,
                                               u"Informe o motivo do ressarcimento."_s));
    EXPECT_EQ(ressarcimento.GetMotivo(), u"9"_s);
    EXPECT_EQ(ressarcimento.GetResponsavel(), u"3"_s);
    EXPECT_EQ(ressarcimento.GetModelo(), u"1"_s);
    EXPECT_EQ(ressarcimento.GetNumnfentrada(), u"000123"_s);
    EXPECT_DOUBLE_EQ(ressarcimento.GetValoricmsst(), 3);
    ASSERT_EQ(ressarcimento.GetItens()->Count(), 1);
    EXPECT_EQ(ressarcimento.GetItens()->GetItem(0)->GetCodprod(), u"000001"_s);

    // Shown again with its choices; leaving keeps the entry form's object.
    dialogos.responder(true);
    aoAbrir([](Tela& t) {
        EXPECT_EQ(t.cmbMotivo->currentText(), u"9 - Outros"_s);
        EXPECT_EQ(t.cmbModelo->currentText(), u"1 - GNRE"_s);
        ASSERT_EQ(t.grdItens->rowCount(), 1);
        EXPECT_EQ(t.grdItens->item(0, Tela::cMarcador)->data(Qt::UserRole).toString(), u"S"_s);
        EXPECT_EQ(t.edtIcmsST->text(), u"3,00"_s);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    EXPECT_FALSE(Registro<IDialogosDigEmNf>::exigido().IndicaDocumentoEntrada(ressarcimento));
    EXPECT_EQ(dialogos.textos().last(),
              u"Confirma a finalização da tela descartando as informações selecionadas (S/N)?"_s);
    EXPECT_EQ(ressarcimento.GetItens()->Count(), 1);
}

// The period listing of the month lists the invoice; a period without
// invoices says so.
TEST_F(SolicitaNfEntradaTela, ListagemDoPeriodo)
{
    aoAbrir([](Tela& t) {
        t.edtDataIni->setText(u"01/11/2026"_s);
        t.edtDataFim->setText(u"30/11/2026"_s);
        QTest::mouseClick(t.btnProcurar, Qt::LeftButton);
        EXPECT_EQ(t.grdNotasSelec->rowCount(), 0);
        EXPECT_EQ(t.focusWidget(), t.edtDataIni);
        t.edtDataIni->setText(u"01/12/2026"_s);
        t.edtDataFim->setText(u"31/12/2026"_s);
        QTest::mouseClick(t.btnProcurar, Qt::LeftButton);
        EXPECT_EQ(t.grdNotasSelec->rowCount(), 1);
        EXPECT_EQ(t.focusWidget(), t.grdNotasSelec);
        t.reject();
    });
    TNfsaidcressarcimentost ressarcimento;
    EXPECT_FALSE(Tela::Executar(ressarcimento));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Nenhuma nota encontrada nesse período."_s));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_frm_solicita_nf_entrada_test
