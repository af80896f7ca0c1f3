/*
 * Tests the field checks of the ICMS credit group: the value, the fiscal observations, the
 * description and the SPED adjustment code. The fields are typed into the fake view, and a refusal
 * is seen in the return value, the dialog text and, for the value, the focus. The last part covers
 * how the exit handler depends on the last key held by the engine.
 */
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_credito_icms_test {

using ::testing::ElementsAre;

namespace {

class CreditoIcms : public MotorDigEmNfTeste {
protected:
    // Builds a new object on the same engine at each call, so whatever must last from one call to
    // the next, such as the last key, lives in the engine or the view.
    TCreditoIcmsDigEmNf credito() { return TCreditoIcmsDigEmNf(*motor); }
};

// The credit value must be above zero and the observations filled; the
// description and the SPED code (any text) must be typed.
TEST_F(CreditoIcms, CamposDoCredito)
{
    visao.Habilitar(QStringLiteral("edtVlrCreditoICMS"), true);
    visao.Habilitar(QStringLiteral("edtObsFiscal"), true);
    // 0,01 is the smallest value that passes, and 1.500,00 shows that the thousands separator is
    // read.
    struct Caso {
        const char* valor;
        bool aceito;
    } casos[] = {{"0,00", false}, {"0,01", true}, {"1.500,00", true}};
    for (const Caso& c : casos) {
        dialogos.limpar();
        visao.DefinirTexto(QStringLiteral("edtVlrCreditoICMS"), QLatin1String(c.valor));
        EXPECT_EQ(credito().FValidaValorCreditoICMS(), c.aceito) << c.valor;
        if (!c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Valor do crédito do ICMS não pode ser menor ou "
                                                                      "igual a zero!")));
            EXPECT_EQ(visao.foco, QStringLiteral("edtVlrCreditoICMS"));
        }
    }

    dialogos.limpar();
    // None of these three fields has been typed, so each check refuses, and the texts come in the
    // order of the calls.
    EXPECT_FALSE(credito().FValidaObsFiscal());
    EXPECT_FALSE(credito().FValidaDescricaoCredito());
    EXPECT_FALSE(credito().FValidaCodAjusteSPED());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Observações fiscais não pode ficar em branco!"),
                            QStringLiteral("Campo \"Descrição a utilizar\" não pode ficar em branco."),
                            QStringLiteral("Campo \"Código ajuste SPED - Registro C197\" não pode ficar em branco.")));
    visao.DefinirTexto(QStringLiteral("edtCodAjusteSPED"), QStringLiteral("SP0"));
    EXPECT_TRUE(credito().FValidaCodAjusteSPED());

    // The exits check only after Enter.
    dialogos.limpar();
    visao.DefinirTexto(QStringLiteral("edtVlrCreditoICMS"), QStringLiteral("0,00"));
    // The value 0,00 would be refused if checked, so the absence of dialogs after key 9 (Tab)
    // shows that the exit skipped the check.
    motor->Quadro().DefinirUltimaTecla(9);
    credito().edtVlrCreditoICMSExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    motor->Quadro().DefinirUltimaTecla(13);
    credito().edtVlrCreditoICMSExit();
    EXPECT_EQ(dialogos.textos().size(), 1);
    // The exit uses up the key by setting it to 0, so a later exit does not take the same Enter as
    // its own.
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_credito_icms_test
