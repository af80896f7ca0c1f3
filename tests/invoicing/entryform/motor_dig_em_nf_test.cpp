#include "invoicing/entryform/motor_dig_em_nf.h"

#include "invoicing/entryform/visao_falsa.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace {

class MotorDigEmNf : public TesteComConexao {};

// A new form starts with no header mode, in the header section, with
// nothing selected, and sale movements of type "51".
TEST_F(MotorDigEmNf, ComecaSemModoNoCabecalho)
{
    VisaoDigEmNfFalsa visao;
    TMotorDigEmNf motor(visao, cn.get());
    EXPECT_EQ(motor.OpcaoCab, QString());
    EXPECT_EQ(motor.OpcaoItem, QString());
    EXPECT_FALSE(motor.EmItens);
    EXPECT_FALSE(motor.PedidoSelecionado);
    EXPECT_EQ(motor.TipoMovSerieOperacao, QStringLiteral("51"));
    EXPECT_FALSE(motor.PedidoC.has_value());
    EXPECT_EQ(motor.Conexao(), cn.get());
}

}  // namespace
