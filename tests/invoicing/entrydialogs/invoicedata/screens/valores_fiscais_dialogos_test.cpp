// The single-value fiscal dialogs of the invoice entry, driven headless.
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/screens/valores_fiscais_dialogos.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "params/parametros_bo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_screens_valores_fiscais_dialogos_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Small fiscal dialogs that return a period and amount, a percentage or a code are driven here
// through their fields. Each test registers an executor with its steps, calls the dialog's static
// function and checks the value that came back through the argument. The fixture also gives
// TParametrosBO its source of connections, so the setup has to run before a dialog opens. TearDown
// undoes this before the base class finishes.
class ValoresFiscaisTela : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The function is stored, not its result: cn is read each time the source is asked.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        // The shared instance is destroyed along with its source, so the next test starts with a
        // new one on its own connection.
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
};

TEST_F(ValoresFiscaisTela, PeriodoDaApuracao)
{
    const QDate hoje = QDate::currentDate();
    // Periods are taken from today, so the second one is a month ahead whenever the test runs.
    // addMonths shortens the day if needed: 31 January gives the end of February, not a day in
    // March.
    const QDate proximo = hoje.addMonths(1);
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& f = static_cast<TUValorApuracaoICMSST&>(d);
        EXPECT_EQ(d.windowTitle(), u"Valor do Complemento"_s);
        // Month 13 is no period at all, while next month below is valid but too late; each has its
        // own message.
        f.edtData->setText(u"13/2020"_s);
        EXPECT_FALSE(f.VerificaPeriodo());
        f.edtData->setText(proximo.toString(u"MM/yyyy"_s));
        EXPECT_FALSE(f.VerificaPeriodo());
        f.edtData->setText(hoje.toString(u"MM/yyyy"_s));
        f.edtValorICMSST->setText(u"12,50"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    });
    auto apuracao = std::make_unique<TNfsaidcapuracaoicmsst>();
    apuracao->SetTipoApuracao(2);
    TUValorApuracaoICMSST::InformaValores(u"Complemento"_s, apuracao);
    EXPECT_DOUBLE_EQ(apuracao->GetValoricmsst(), 12.5);
    // A period has no day, so it is stored as the first of the month.
    EXPECT_EQ(apuracao->GetDt_emissao().date(), QDate(hoje.year(), hoje.month(), 1));
    EXPECT_EQ(dialogos.textos(),
              QStringList({u"Período inválido."_s,
                           u"O período de apuração informado não pode ser maior que o mês de movimento do sistema."_s}));
}

TEST_F(ValoresFiscaisTela, DiferimentoAcimaDeCemVoltaAZero)
{
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TfrmInformaICMSDiferim&>(d);
        f.edtPercDiferim->setText(u"150"_s);
        // The exit handler is called directly, because setText moves no focus. 150 is over 100, so
        // the field goes back to 0,0000 with a message.
        f.edtPercDiferimExit();
        EXPECT_EQ(f.edtPercDiferim->text(), u"0,0000"_s);
        // The fifth decimal is cut, not rounded: 12,34567 gives 12.3456, where rounding would give
        // 12.3457.
        f.edtPercDiferim->setText(u"12,34567"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        return d.result();
    });
    double percentual = 5;
    EXPECT_TRUE(TfrmInformaICMSDiferim::InformaPercentual(percentual, true));
    EXPECT_DOUBLE_EQ(percentual, 12.3456);
    EXPECT_EQ(dialogos.textos().last(), u"O valor de percentual deve estar entre 0% e 100%."_s);
}

TEST_F(ValoresFiscaisTela, EnquadramentoIpiAtualizaOProduto)
{
    banco.executar(u"INSERT INTO CODENQUADRAMENTOIPI (CODIGO) VALUES ('001')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'P')"_s);
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFSolicitaCodEnquadramentoIPI&>(d);
        // 1 is completed to the registered code 001, and both the caller and the product get the
        // full form.
        f.edCodEnq->setText(u"1"_s);
        // With this box set the code is also written to product 000001, whose row was inserted
        // above for that purpose.
        f.CkAtualizaProduto->setChecked(true);
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
        return d.result();
    });
    // Starts with a value that is no code, so the comparison below proves that the dialog replaced
    // it.
    QString codigo = u"X"_s;
    TFSolicitaCodEnquadramentoIPI::SolicitaCodigo(cn.get(), u"000001"_s, codigo);
    EXPECT_EQ(codigo, u"001"_s);
    EXPECT_EQ(banco.valor(u"SELECT CODENQIPI FROM PRODUTO"_s).toString(), u"001"_s);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_screens_valores_fiscais_dialogos_test
