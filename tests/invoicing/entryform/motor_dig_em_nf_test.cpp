#include "invoicing/entryform/motor_dig_em_nf.h"

#include "invoicing/entryform/motor_teste.h"
#include "support/banco_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_motor_dig_em_nf_test {

namespace {

class MotorDigEmNf : public TesteComConexao {};

// A new form starts with no header mode, in the header section, with
// nothing selected, and sale movements of type "51".
TEST_F(MotorDigEmNf, ComecaSemModoNoCabecalho)
{
    VisaoDigEmNfFalsa visao;
    TMotorDigEmNf motor(visao, cn.get());
    EXPECT_EQ(motor.Quadro().OpcaoCab(), QString());
    EXPECT_EQ(motor.Quadro().OpcaoItem(), QString());
    EXPECT_FALSE(motor.Quadro().EmItens());
    EXPECT_FALSE(motor.Quadro().PedidoSelecionado());
    EXPECT_EQ(motor.GravacaoCab().TipoMovSerieOperacao(), QStringLiteral("51"));
    EXPECT_FALSE(motor.PedidoC().has_value());
    EXPECT_EQ(motor.Conexao(), cn.get());
}

}  // namespace

namespace {

class PredicadosDigEmNf : public MotorDigEmNfTeste {};

// A DAV is an order whose TIPODAV is D, P or F; with no key given, the
// order the shown header was imported from is asked.
TEST_F(PredicadosDigEmNf, UtilizacaoDeDAV)
{
    for (const auto& [pedido, tipo] : {std::pair{"00000011", "D"}, std::pair{"00000012", " "}})
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPODAV) "
                                      "VALUES ('01', '55', '%1', '000001', '%2')")
                           .arg(QLatin1String(pedido), QLatin1String(tipo)));
    EXPECT_TRUE(motor->FVerificaUtilizacaoDAV(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000011")));
    EXPECT_FALSE(motor->FVerificaUtilizacaoDAV(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000012")));
    EXPECT_FALSE(motor->FVerificaUtilizacaoDAV());
    TPedidoc cab;
    cab.SetCodEmpresaImportado(QStringLiteral("01"));
    cab.SetTipopedidoimportado(QStringLiteral("55"));
    cab.SetCodpedidoimportado(QStringLiteral("00000011"));
    motor->PedidoC() = cab;
    EXPECT_TRUE(motor->FVerificaUtilizacaoDAV());
    EXPECT_TRUE(motor->FImportadoDeDAV());
}

}  // namespace

}  // namespace teste_invoicing_entryform_motor_dig_em_nf_test
