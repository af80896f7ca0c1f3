// The reversal rows of orders: the invoice a reversal order undoes.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_devolucoes_pedidoestorno_test {

namespace {

// Takes a single reversal row through insert, read, a refused duplicate and delete. One DAO and
// one object serve the whole test, and each step relies on the rows the step before it left. The
// row is found again by company, order type and order code.
class PedidoEstorno : public TesteComConexao {};

}  // namespace

TEST_F(PedidoEstorno, RowIsWrittenReadAndDeletedWithItsSeriesConverted)
{
    TPedidoestornoDAO dao(cn.get());
    TPedidoestorno linha;
    linha.SetCodempresa(QStringLiteral("01"));
    linha.SetTipopedido(QStringLiteral("51"));
    linha.SetCodpedido(QStringLiteral("00000040"));
    linha.SetNumnf(QStringLiteral("00000077"));
    linha.SetSerie(QStringLiteral("1"));
    linha.SetChaveacesso(QStringLiteral("35201211222333000181550010000000771000000775"));
    linha.SetJustificativa(QString::fromUtf8("Mercadoria não entregue.\r\nCliente desistiu."));
    EXPECT_TRUE(dao.Insere(linha));
    // Reads the column itself, so the conversion is shown in what is stored: "1" was set, "01" is
    // held.
    EXPECT_EQ(banco.valor("SELECT SERIE FROM PEDIDOESTORNO").toString(), QStringLiteral("01"));

    const auto lida = dao.RetornaPedidoestorno(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040"));
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetSerie(), QStringLiteral("01"));
    EXPECT_EQ(lida->GetNumnf(), QStringLiteral("00000077"));
    EXPECT_EQ(lida->GetChaveacesso(), linha.GetChaveacesso());
    // The text has an accent and a CR LF inside, and both must survive the round trip.
    EXPECT_EQ(lida->GetJustificativa(), linha.GetJustificativa());

    try {
        dao.Insere(linha);
        // Records the failure without leaving the test, so the delete below still runs.
        ADD_FAILURE() << "a second row for the same order";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Ocorreu um erro ao tentar inserir os dados da TPedidoestornoDAO.\rMotivo: ")))
            << e.Message().toStdString();
    }

    EXPECT_TRUE(dao.Exclui(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040")));
    EXPECT_FALSE(dao.RetornaPedidoestorno(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040")));
    // Deleting a row already gone still answers true, so the result does not tell whether anything
    // was removed.
    EXPECT_TRUE(dao.Exclui(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040")));
}

}  // namespace teste_model_pedidos_devolucoes_pedidoestorno_test
