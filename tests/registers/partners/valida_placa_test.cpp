// The vehicle plate check: the older and the newer plate accepted by the
// loose rule, the length and the first three letters refused with their
// messages, blanks and control characters trimmed from the ends only.
#include "refdata/fiscal/valida_placa_veiculo.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_valida_placa_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kTamanho = QStringLiteral("O padrão são 7 dígitos para Placa de Veículo.");
const QString kPadrao = QStringLiteral("Placa de veículo incompatível com o padrão da legislação.");

struct CasoPlaca {
    const char* placa;
    bool aceita;
    QString mensagem;  // empty: none
};

TEST(ValidaPlaca, CasosDaLegislacao)
{
    const CasoPlaca casos[] = {
        {"", true, {}},
        {"     ", true, {}},
        {" ABC1234 ", true, {}},
        {"\tABC1234\r\n", true, {}},
        {"ABC1234", true, {}},
        {"ABC1D23", true, {}},
        {"abc1d23", true, {}},
        {"ABCD123", true, {}},
        {"ABC-123", true, {}},
        {"ABCDEF1", true, {}},
        {"ABC123", false, kTamanho},
        {"ABC12345", false, kTamanho},
        {"AB C1234", false, kTamanho},
        {"AB1C234", false, kPadrao},
        {"A C1234", false, kPadrao},
        {"ÁBC1234", false, kPadrao},
        {"ABC1D2E", false, kPadrao},
        {"ABCDEFG", false, kPadrao},
    };
    for (const CasoPlaca& c : casos) {
        DialogosRoteirizados dialogos;
        const QString placa = QString::fromUtf8(c.placa);
        EXPECT_EQ(TValidaPlacaVeiculo(placa).FValidaPlaca(placa), c.aceita) << c.placa;
        if (c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.placa;
        else
            EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao), ElementsAre(c.mensagem)) << c.placa;
    }
}

TEST(ValidaPlaca, TextoGuardadoNaoMuda)
{
    DialogosRoteirizados dialogos;
    TValidaPlacaVeiculo v(QStringLiteral("abc1d23"));
    EXPECT_TRUE(v.FValidaPlaca());
    // A blank inside stays: seven characters with a blank among the first
    // three are refused by the letter rule, not trimmed into a valid plate.
    EXPECT_FALSE(v.FValidaPlaca(QStringLiteral("A BC123")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(kPadrao));
}

}  // namespace teste_registers_partners_valida_placa_test
