// "Informa Valores de Retenção de Impostos" driven headless over a real
// PARATLM row: what it proposes for the customer, the rate and the value
// following each other as the clerk types, and what it hands back.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/screens/f_inf_ret_impostos.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_taxes_screens_f_inf_ret_impostos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixes the figures the proposals come from: an invoice of 1000, one parameter row and a company
// customer. Tests drive the dialog with aoAbrir and open it with abrir, whose optional result
// tells retentions apart from none.
class TelaRetencoes : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    TVendaNF venda;
    TCliente cliente;

    void SetUp() override
    {
        // Parameters held from an earlier test are dropped first, so the row inserted below is the
        // one read.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        // Leaves PARATLM with just the row inserted next, so the rates are known.
        banco.executar(QStringLiteral("DELETE FROM PARATLM"));
        banco.executar(QStringLiteral("INSERT INTO PARATLM (PERCPIS, PERCCOFINS, PERCCSLL, ALIQUOTAINSS, ALIQIRRFPROD) "
                                      "VALUES (0.65, 3, 0, 11, 0)"));
        venda.TotalNF = 1000;
        cliente.SetRetempisconfis(QStringLiteral("S"));
        cliente.SetOptantesimples(QStringLiteral("N"));
        cliente.SetPessoa_fj(QStringLiteral("J"));
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void aoAbrir(std::function<void(TFrmInfRetImpostos&)> Acao)
    {
        // Acao is captured by value because the executor is called later, after aoAbrir has
        // returned.
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TFrmInfRetImpostos&>(d));
            return d.result();
        });
    }
    std::optional<TRetencoesimpostosprodutos> abrir(const std::optional<TRetencoesimpostosprodutos>& Atuais = {})
    {
        // Passes 1000 as the amount and 1.5 as the city's rate; with no Atuais the dialog makes
        // its own proposal.
        return TFrmInfRetImpostos::InformarRetencoes(Atuais, &venda, &cliente, 1000, 0, 1.5);
    }
    // Types as a clerk would: the old text is selected so the keys replace it, and Return ends the
    // entry. This sets off the link between rate and value, which a rate still being typed may not
    // have completed.
    static void digita(TNumEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
};

TEST_F(TelaRetencoes, ProposalAndTypingDriveRateAndValue)
{
    aoAbrir([](TFrmInfRetImpostos& f) {
        EXPECT_DOUBLE_EQ(f.Irrf.Aliq->Value(), 1.5);  // the city's rate: none on the customer
        // 1.5% of 1000.
        EXPECT_DOUBLE_EQ(f.Irrf.Vlr->Value(), 15);
        // The 11% of ALIQUOTAINSS over 1000.
        EXPECT_DOUBLE_EQ(f.Inss.Vlr->Value(), 110);
        EXPECT_DOUBLE_EQ(f.Csll.Aliq->Value(), 1);  // the parameter's 0 becomes 1
        // 15 of IRRF plus 110 of INSS. The CSLL rate of 1 is proposed but adds nothing to the
        // total.
        EXPECT_DOUBLE_EQ(f.edtTotalRetencoes->Value(), 125);
        digita(f.Irrf.Vlr, QStringLiteral("20"));  // the value drives: the rate follows on leaving
        // 20 over a base of 1000 is 2%, so the rate is worked back from the value.
        EXPECT_DOUBLE_EQ(f.Irrf.Aliq->Value(), 2);
        digita(f.Inss.Aliq, QStringLiteral("5"));  // the rate drives: the value follows as typed
        EXPECT_DOUBLE_EQ(f.Inss.Vlr->Value(), 50);
        QTest::keyClicks(f.Inss.Aliq, QStringLiteral("-"));  // no sign
        EXPECT_FALSE(f.Inss.Aliq->text().contains(QLatin1Char('-')));
        // 20 of IRRF plus 50 of INSS; the refused sign changed neither.
        EXPECT_DOUBLE_EQ(f.edtTotalRetencoes->Value(), 70);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    // The script above runs inside this call, and its click on OK is what turns the fields into
    // the result.
    const auto r = abrir();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->GetAliqIrrf(), 2);
    EXPECT_DOUBLE_EQ(r->GetVlrIrrf(), 20);
    EXPECT_DOUBLE_EQ(r->GetAliqInss(), 5);
    EXPECT_DOUBLE_EQ(r->GetVlrInss(), 50);
    EXPECT_DOUBLE_EQ(r->GetBaseIrrf(), 1000);
    EXPECT_DOUBLE_EQ(r->GetTotalRetencoes(), 70);
}

TEST_F(TelaRetencoes, RefusalsKeepTheDialogOpen)
{
    aoAbrir([this](TFrmInfRetImpostos& f) {
        // A rate above 100 is refused on leaving the field, which falls back to 0.
        digita(f.Csll.Aliq, QStringLiteral("101"));
        EXPECT_DOUBLE_EQ(f.Csll.Aliq->Value(), 0);
        f.Irrf.Vlr->SetValue(1000);  // all of the invoice withheld
        // The total is the IRRF alone. Retentions were handed in to abrir, so the 110 of INSS from
        // the first test is not proposed here.
        EXPECT_DOUBLE_EQ(f.edtTotalRetencoes->Value(), 1000);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // Brings the total below the invoice, so the next OK gets past that check and reaches the
        // one on the bases.
        f.Irrf.Vlr->SetValue(10);
        // Changes the PIS base alone, so it no longer equals the COFINS base.
        digita(f.Pis.Base, QStringLiteral("5"));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("A alíquota de CSLL não pode ser maior que 100%."),
                                QStringLiteral("O valor total de retenções de impostos não pode ser maior que o valor "
                                               "da nota fiscal. \rVerifique os valores lançados."),
                                QStringLiteral("O valor da base do PIS deve ser igual a base do COFINS.")));
        f.reject();
    });
    TRetencoesimpostosprodutos antes;
    antes.SetVlrIrrf(3);
    const auto r = abrir(antes);
    // Cancelling returns what was handed in, with its 3, and discards the 10 typed for IRRF.
    ASSERT_TRUE(r.has_value());  // left: the retentions handed in
    EXPECT_DOUBLE_EQ(r->GetVlrIrrf(), 3);
}

TEST_F(TelaRetencoes, NothingWithheldGivesNoneAndNoCustomerNoDialog)
{
    aoAbrir([](TFrmInfRetImpostos& f) {
        QTest::mouseClick(f.btnLimpar, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.Irrf.Base->Value(), 1000);  // the bases stay
        EXPECT_DOUBLE_EQ(f.edtTotalRetencoes->Value(), 0);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    // Retentions are handed in on purpose: the empty result below must come from clearing and OK,
    // not from having had none.
    TRetencoesimpostosprodutos antes;
    antes.SetVlrIrrf(3);
    antes.SetBaseIrrf(1000);
    // OK with a total of 0 gives no retentions at all, unlike leaving the dialog, which gives back
    // the old ones.
    EXPECT_FALSE(abrir(antes).has_value());

    int aberturas = 0;
    aoAbrir([&](TFrmInfRetImpostos&) { ++aberturas; });
    // Without a customer the executor is not reached and the retentions handed in are returned as
    // they were.
    const auto r = TFrmInfRetImpostos::InformarRetencoes(antes, &venda, nullptr, 1000, 0, 0);
    EXPECT_EQ(aberturas, 0);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(r->GetVlrIrrf(), 3);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_f_inf_ret_impostos_test
