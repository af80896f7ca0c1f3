// "Informações sobre o veículo" driven headless.
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/screens/frm_dados_veiculo.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "support/dialogos_roteirizados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_screens_frm_dados_veiculo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The vehicle dialog is filled in, checked and read back here, with no database behind it. Each
// test prepares a TPedidoiVeiculo and passes it to executa, which registers the steps and opens
// the dialog for editing or for reading only. Messages are collected in dialogos and cleared
// between checks, so each comparison sees just those of the latest step. The record is examined
// after the dialog has closed.
class DadosVeiculoTela : public ::testing::Test {
protected:
    DialogosRoteirizados dialogos;
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    bool executa(TPedidoiVeiculo& Veiculo, bool Editavel, const std::function<void(TFrmDadosVeiculo&)>& Passos)
    {
        // Passos is held by reference, which is enough because Executar runs the dialog before
        // executa returns. The executor must not be used after that, and TearDown replaces it with
        // an empty one.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            Passos(static_cast<TFrmDadosVeiculo&>(d));
            return d.result();
        });
        return TFrmDadosVeiculo::Executar(Veiculo, u"000123"_s, u"MOTO"_s, Editavel);
    }
};

// A stored vehicle type the list lacks loads unselected and stops OK; a
// field left blank with Enter is refused alone; the record written holds
// the codes of the lists and "0" for a blank power.
TEST_F(DadosVeiculoTela, PreencheVerificaEGrava)
{
    TPedidoiVeiculo v;
    // Type 12 is not in the list, so its combo box opens at -1; restriction 9 is, and shows its
    // text.
    v.SetTipoVeiculo(u"12"_s);
    v.SetRestricao(u"9"_s);
    const bool ok = executa(v, true, [&](TFrmDadosVeiculo& t) {
        EXPECT_EQ(t.lblInfoProduto->text(), u"Produto: 000123 - MOTO"_s);
        EXPECT_EQ(t.cmbTipoVeiculo->currentIndex(), -1);
        EXPECT_EQ(t.cmbRestricao->currentText(), u"9 - OUTRAS."_s);
        t.edtTipoPintura->setFocus();
        QTest::keyClick(t.edtTipoPintura, Qt::Key_Return);
        // Enter checks just the field being left: one message appears although many other fields
        // are still blank.
        EXPECT_EQ(dialogos.textos(), QStringList{u"Tipo de pintura não pode ficar em branco."_s});
        dialogos.limpar();

        t.cmbTipoOperacao->setCurrentIndex(0);
        QTest::keyClicks(t.edtChassi, u"9bwzzz377vt004251"_s);
        EXPECT_EQ(t.edtChassi->text(), u"9BWZZZ377VT004251"_s);
        QTest::keyClicks(t.edtCor, u"a1"_s);
        QTest::keyClicks(t.edtDescCor, u"azul"_s);
        // The minus sign is dropped while typing, leaving 12. The field is then cleared so that
        // the record can show what a blank power becomes.
        QTest::keyClicks(t.edtPotencia, u"-12"_s);
        EXPECT_EQ(t.edtPotencia->text(), u"12"_s);
        t.edtPotencia->clear();
        QTest::keyClicks(t.edtSerie, u"123"_s);
        t.cmbTipoCombustivel->setCurrentIndex(1);
        QTest::keyClicks(t.edtNumeroMotor, u"m1"_s);
        QTest::keyClicks(t.edtAnoModeloFabricacao, u"2023"_s);
        // 2024 is later than the model year 2023 on purpose, to make the first OK fail.
        QTest::keyClicks(t.edtAnoFabricacao, u"2024"_s);
        QTest::keyClicks(t.edtTipoPintura, u"s"_s);
        t.cmbEspecieVeiculo->setCurrentIndex(0);
        t.cmbCondicaoVIN->setCurrentIndex(1);
        t.cmbCondicaoVeiculo->setCurrentIndex(0);
        QTest::keyClicks(t.edtCodMarcaModelo, u"123456"_s);
        t.cmbCodigoCor->setCurrentIndex(1);
        QTest::mouseClick(t.btnInfoAdicProduto, Qt::LeftButton);
        EXPECT_TRUE(t.memoInfoAdicProduto->toPlainText().startsWith(u"Tipo: 1 - VENDA CONCESSIONÁRIA|"_s));
        // The text built by the button uses up part of the 500 characters, so the counter can no
        // longer show them all as left.
        EXPECT_NE(t.lblContador->text(), u"Restam 500/500 caracteres"_s);

        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        // Two things are wrong at this point, yet one message appears: the years are checked
        // before the vehicle type, and the first failure ends the check.
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"O ano de fabricação não pode ser maior que o ano modelo de fabricação."_s});
        dialogos.limpar();
        t.edtAnoFabricacao->setText(u"2022"_s);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Tipo de veículo não pode ficar em branco."_s});
        // The fifth entry carries code 06, and the record gets that code rather than the position
        // 4.
        t.cmbTipoVeiculo->setCurrentIndex(4);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    // Stops here if the dialog was not accepted, as the record would then hold nothing worth
    // comparing.
    ASSERT_TRUE(ok);
    EXPECT_EQ(v.GetTipoOperacao(), u"1"_s);
    EXPECT_EQ(v.GetChassi(), u"9BWZZZ377VT004251"_s);
    EXPECT_EQ(v.GetTipoVeiculo(), u"06"_s);
    EXPECT_EQ(v.GetCombustivel(), u"02"_s);
    EXPECT_EQ(v.GetRestricao(), u"9"_s);
    EXPECT_EQ(v.GetPotenciaMotor(), u"0"_s);
}

// Read-only: every field locked but "Sair"; Esc leaves at once and the
// record stays as it was.
TEST_F(DadosVeiculoTela, SomenteLeitura)
{
    TPedidoiVeiculo v;
    v.SetChassi(u"ABC"_s);
    const bool ok = executa(v, false, [&](TFrmDadosVeiculo& t) {
        EXPECT_FALSE(t.edtChassi->isEnabled());
        EXPECT_FALSE(t.cmbTipoOperacao->isEnabled());
        EXPECT_FALSE(t.btnOk->isEnabled());
        EXPECT_TRUE(t.btnSair->isEnabled());
        EXPECT_EQ(t.edtChassi->text(), u"ABC"_s);
        // Nothing can have changed in this mode, so Esc closes without a question; the empty
        // message list below confirms it.
        QTest::keyClick(&t, Qt::Key_Escape);
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(v.GetChassi(), u"ABC"_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_screens_frm_dados_veiculo_test
