// The lookups an invoice line's taxes are worked out from: its share in the
// stored invoice's and in the order's ICMS-taxed goods, the ICMS rate of
// the customer's state and the base of the Simples Nacional ICMS credit.
#include "invoicing/issuing/impostos_linha_fatura.h"

#include "motor_fatura_teste.h"

#include <gtest/gtest.h>

namespace {

// The order's three goods items with apportioned totals 20, 30 and 50 (the
// third untaxed for ICMS), stored as invoice 00000001/U as well.
class ImpostosLinhaFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(3);
        for (const auto& [id, total, aliq] : {std::tuple{1, 20, 18}, std::tuple{2, 30, 18}, std::tuple{3, 50, 0}}) {
            banco.executar(QStringLiteral("UPDATE PEDIDOI SET TOTALRATEADO = %1, ALIQICM = %2 WHERE ID_ITEM = %3")
                               .arg(total)
                               .arg(aliq)
                               .arg(id));
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                          "TOTALRATEADO, ALIQICM) VALUES ('01', '00000001', 'U', '%1', '0000', %2, "
                                          "%3, %4)")
                               .arg(id, 6, 10, QLatin1Char('0'))
                               .arg(id)
                               .arg(total)
                               .arg(aliq));
        }
        criaMotor();
    }
    double nota(int Produto, double Valor)
    {
        return TImpostosLinhaFatura(*motor).FRateioItemNota(QStringLiteral("01"), QStringLiteral("00000001"),
                                                            QStringLiteral("U"),
                                                            QStringLiteral("%1").arg(Produto, 6, 10, QLatin1Char('0')),
                                                            QStringLiteral("0000"), Valor);
    }
    double pedidoRateio(int Produto, double Valor, bool SoTributados)
    {
        return TImpostosLinhaFatura(*motor).FRateioItemPedido(
            QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
            QStringLiteral("%1").arg(Produto, 6, 10, QLatin1Char('0')), QStringLiteral("0000"), Valor, SoTributados);
    }
};

TEST_F(ImpostosLinhaFatura, ARateioDeUmValorSegueAParticipacaoDaLinha)
{
    // Among the taxed rows of the invoice (20 and 30); an untaxed row, a
    // service or a missing row takes nothing.
    EXPECT_NEAR(nota(1, 10), 4, 1e-9);
    EXPECT_NEAR(nota(2, 10), 6, 1e-9);
    EXPECT_DOUBLE_EQ(nota(3, 10), 0);
    EXPECT_DOUBLE_EQ(nota(9, 10), 0);
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000002'"));
    EXPECT_NEAR(nota(1, 10), 10, 1e-9);
    EXPECT_DOUBLE_EQ(nota(2, 10), 0);
}

TEST_F(ImpostosLinhaFatura, ARateioDoPedidoConsideraSoOsTributadosQuandoPedido)
{
    EXPECT_NEAR(pedidoRateio(1, 10, true), 4, 1e-9);
    EXPECT_NEAR(pedidoRateio(1, 10, false), 2, 1e-9);
    EXPECT_NEAR(pedidoRateio(3, 10, false), 5, 1e-9);
    EXPECT_DOUBLE_EQ(pedidoRateio(3, 10, true), 0);
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CANCELADO = 'S' WHERE ID_ITEM = 1"));
    EXPECT_DOUBLE_EQ(pedidoRateio(1, 10, false), 0);
}

TEST_F(ImpostosLinhaFatura, AliquotaDoEstadoDoClienteEBaseDoCredito)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET ESTADO = 'RJ'"));
    TImpostosLinhaFatura linha(*motor);
    EXPECT_DOUBLE_EQ(linha.FAliqIcmsEstadoCliente(QStringLiteral("00000001")), 20);
    EXPECT_DOUBLE_EQ(linha.FAliqIcmsEstadoCliente(QStringLiteral("99999999")), 0);
    // The line (20) and its share (40%) of freight 6 and expenses 4.
    EXPECT_DOUBLE_EQ(linha.FBaseAprovCreditoIcms(QStringLiteral("00000001"), QStringLiteral("U"),
                                                 QStringLiteral("000001"), QStringLiteral("0000"), 20, 6, 4),
                     24);
}

}  // namespace
