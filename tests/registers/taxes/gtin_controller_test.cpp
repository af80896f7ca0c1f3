// The GTIN check of product references: which check a code fails first, the
// question with Perguntar, and keeping a refused reference.
#include "registers/taxes/gtin_controller.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_gtin_controller_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kPrefixo = QStringLiteral("O prefixo da referência do produto é inválida de acordo com a GS1.");
const QString kDigito = QStringLiteral("O dígito verificador da referência do produto é inválido.");
const QString kNacional = QStringLiteral("Referência com prefixo diferente do Brasil (iniciado em 789 ou 790).");

// Builds the full question expected after a refusal: the failure text first, then the SEFAZ
// warning and the keep question, parted by carriage returns. The tests compare whole texts, so a
// changed accent or line break in the controller's message fails them.
QString pergunta(const QString& Falha)
{
    return Falha + QStringLiteral("\rAtenção: A SEFAZ pode rejeitar a emissão da sua NFe/NFCe por conta das "
                                  "validações do GTIN(código de barras).\rDeseja manter essa referência?");
}

class ChecagemGtin : public ::testing::Test {
protected:
    // The controller is a singleton and holds Mantida, so it is destroyed after each test to stop
    // a kept mark from reaching the next one.
    void TearDown() override { TGTINController::destruirInstancia(); }
    TGTINController* gtin() { return TGTINController::get(); }
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(ChecagemGtin, APrimeiraChecagemQueFalhaDecideAMensagem)
{
    struct Caso {
        const char* codigo;
        const QString* falha;  // nullptr: passes
    };
    // Codes that break two rules fix the order of the checks. 9912345678900 has a wrong digit (the
    // right one is 9) and a foreign prefix, and the digit text is expected, so the digit is
    // checked before the country.
    for (const Caso& c : {
             Caso{"", nullptr},
             Caso{"   ", nullptr},
             Caso{"7891234567895", nullptr},
             Caso{"7901234567891", nullptr},
             Caso{"78912345678", &kPrefixo},      // 11 digits
             Caso{"789123456789A", &kPrefixo},    // not only digits
             Caso{"7891234567890", &kDigito},
             Caso{"5601234567892", &kNacional},   // a right GS1 code from abroad
             Caso{"0000012345670", &kPrefixo},    // "00000": right digit, no company prefix
             // Internal ranges pass the prefix; the other checks still apply.
             Caso{"0000123456784", &kNacional},
             Caso{"0001234567895", &kNacional},
             Caso{"0009234567891", &kNacional},
             Caso{"0000923456786", &kNacional},
             Caso{"9912345678909", &kNacional},
             Caso{"9912345678900", &kDigito},
         }) {
        SCOPED_TRACE(c.codigo);
        const QString codigo = QString::fromLatin1(c.codigo);
        // Silent without Perguntar.
        EXPECT_EQ(gtin()->FValidaGTIN(codigo, false), c.falha == nullptr);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        // An answer is queued just for the codes that must raise the question; a passing code has
        // to finish without any dialog.
        if (c.falha)
            dialogos.responder(false);
        EXPECT_EQ(gtin()->FValidaGTIN(codigo, true), c.falha == nullptr);
        EXPECT_FALSE(gtin()->Mantida);
        if (c.falha)
            EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta(*c.falha)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        // Empties the recorded texts, because the next code starts by expecting silence and
        // ElementsAre accepts exactly one question.
        dialogos.limpar();
    }
}

TEST_F(ChecagemGtin, SimMantemAReferenciaENaoVaiAdianteSemPerguntar)
{
    bool mantida = false;
    // Yes turns the refusal into acceptance: the call returns true and marks both the caller's
    // flag and the controller's Mantida.
    dialogos.responder(true);
    EXPECT_TRUE(gtin()->FValidaGTINMantida(QStringLiteral("5601234567892"), mantida, true));
    EXPECT_TRUE(mantida);
    EXPECT_TRUE(gtin()->Mantida);
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta(kNacional)));

    // A valid code clears the kept mark; No leaves the caller's value alone.
    EXPECT_TRUE(gtin()->FValidaGTINMantida(QStringLiteral("7891234567895"), mantida, true));
    EXPECT_FALSE(mantida);
    mantida = true;
    dialogos.responder(false);
    EXPECT_FALSE(gtin()->FValidaGTINMantida(QStringLiteral("7891234567890"), mantida, true));
    EXPECT_TRUE(mantida);
    EXPECT_FALSE(gtin()->Mantida);
    // With asking off, the foreign code is refused outright: nothing is queued to answer, and the
    // caller's true must survive.
    mantida = true;
    EXPECT_FALSE(gtin()->FValidaGTINMantida(QStringLiteral("5601234567892"), mantida, false));
    EXPECT_TRUE(mantida);
}

}  // namespace teste_registers_taxes_gtin_controller_test
