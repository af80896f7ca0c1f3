// The vehicle data of an order item.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_veiculos_pedidoi_veiculo_test {

// Takes the vehicle DAO through its whole cycle on a test database: insert, read, update, row by
// column name, and deletion by item or by order. Rows are selected by a condition with bound
// parameters or by the parts of the item's key. Each test creates its own database, connection and
// DAO, and its checks depend on the rows left by the statements before them. A search that finds
// nothing returns null or an empty map, while a failing statement or an update without a condition
// raises an exception.
TEST(PedidoiVeiculo, GravaLeEAlteraSoComCondicao)
{
    // Declared first so that it is destroyed last, after the DAO and the connection that use it.
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    TPedidoiVeiculoDAO dao(cn.get());
    TPedidoiVeiculo v;
    v.SetCodEmpresa(QStringLiteral("01"));
    v.SetTipoPedido(QStringLiteral("51"));
    v.SetCodPedido(QStringLiteral("00000001"));
    v.SetCodProd(QStringLiteral("000123"));
    v.SetCodGrade(QStringLiteral("0000"));
    v.SetId_Item(8);
    v.SetChassi(QStringLiteral("9BWZZZ377VT004251"));
    v.SetPesoBruto(1200.5);
    ASSERT_TRUE(dao.Inserir(v));

    // The parameters are named without the colon they have in the text. The same condition serves
    // the reads and the update, so both reach the same row.
    const TCondicaoSQL doItem(QStringLiteral("CODEMPRESA = :E AND ID_ITEM = :I"),
                              {{QStringLiteral("E"), QStringLiteral("01")}, {QStringLiteral("I"), 8}});
    const auto lido = dao.Retornar(doItem);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetChassi(), QStringLiteral("9BWZZZ377VT004251"));
    EXPECT_DOUBLE_EQ(lido->GetPesoBruto(), 1200.5);
    // Item 9 was never written: a missing row is null and not an error.
    EXPECT_FALSE(dao.Retornar(TCondicaoSQL(QStringLiteral("ID_ITEM = :I"), {{QStringLiteral("I"), 9}})));

    // Changes the object alone; the row changes when the whole object goes to the update, and the
    // condition, not the object's key, says which row that is.
    v.SetCondicaoVeiculo(QStringLiteral("1"));
    EXPECT_TRUE(dao.Atualizar(v, doItem));
    EXPECT_EQ(dao.Retornar(doItem)->GetCondicaoVeiculo(), QStringLiteral("1"));
    // An empty condition is refused with an exception instead of updating the whole table.
    EXPECT_FALSE(falha([&] { dao.Atualizar(v, {}); }).isEmpty());

    // database failures come back with the table named as the generic DAO words it
    EXPECT_TRUE(falha([&] { dao.Inserir(v); })
                    .startsWith(QStringLiteral("Não foi possível inserir o registro da tabela PEDIDOIVEICULO. ")));
    // Not empty, so it passes the check above and fails in the database, where the unknown column
    // is found.
    const TCondicaoSQL errada(QStringLiteral("COLUNA_QUE_NAO_EXISTE = 1"));
    EXPECT_TRUE(falha([&] { dao.Atualizar(v, errada); })
                    .startsWith(QStringLiteral("Não foi possível atualizar o registro na tabela PEDIDOIVEICULO. ")));
    // A failed read raises an exception, so a null result can be taken to mean that no row
    // matched.
    EXPECT_TRUE(falha([&] { dao.Retornar(errada); })
                    .startsWith(QStringLiteral("Não foi possível retornar o registro da tabela PEDIDOIVEICULO. ")));
}

// The whole row of the item's vehicle by column name, as the NF-e's vehicle
// group reads it; nothing for another item.
TEST(PedidoiVeiculo, LinhaDoItemPorNomeDeColuna)
{
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    banco.executar("INSERT INTO PEDIDOIVEICULO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, ID_ITEM, CHASSI, "
                   "PESOBRUTO) VALUES ('01', '51', '00000001', '000123', '0000', 8, '9BWZZZ377VT004251', 1200.5)");
    TPedidoiVeiculoDAO dao(cn.get());
    // The item id goes as text here, unlike the integer taken by SetId_Item and by the deletion of
    // one item.
    const QVariantMap linha = dao.RetornaLinhaItem(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                                                   QStringLiteral("000123"), QStringLiteral("0000"), QStringLiteral("8"));
    // Trimmed so that blanks padding the column do not matter to the comparison.
    EXPECT_EQ(linha.value(QStringLiteral("CHASSI")).toString().trimmed(), QStringLiteral("9BWZZZ377VT004251"));
    EXPECT_DOUBLE_EQ(linha.value(QStringLiteral("PESOBRUTO")).toDouble(), 1200.5);
    // The insert did not name this column, yet the map has its key: the row comes with its
    // unfilled columns too.
    EXPECT_TRUE(linha.contains(QStringLiteral("CODIGOCOR")));
    EXPECT_TRUE(dao.RetornaLinhaItem(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000001"),
                                     QStringLiteral("000123"), QStringLiteral("0000"), QStringLiteral("9"))
                    .isEmpty());
}

// The entry form's deletions take the vehicle of one item or of every item
// of the order; the billing asks whether an item's vehicle has an operation
// of a kind (its code trimmed).
TEST(PedidoiVeiculo, ExclusoesEOperacaoDoPedido)
{
    BancoDeTeste banco;
    const auto cn = banco.novaConexao();
    // The code is stored with a leading blank, so the question about kind 2 is answered yes only
    // if the stored value is trimmed. The other two rows are of kind 1, one in the same order and
    // one in another.
    banco.executar("INSERT INTO PEDIDOIVEICULO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, ID_ITEM, "
                   "TIPOOPERACAO) VALUES ('01', '51', '00000001', '000123', '0000', 8, ' 2')");
    banco.executar("INSERT INTO PEDIDOIVEICULO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, ID_ITEM, "
                   "TIPOOPERACAO) VALUES ('01', '51', '00000001', '000124', '0000', 9, '1')");
    banco.executar("INSERT INTO PEDIDOIVEICULO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, ID_ITEM, "
                   "TIPOOPERACAO) VALUES ('01', '51', '00000002', '000123', '0000', 1, '1')");
    TPedidoiVeiculoDAO dao(cn.get());
    const QString e = QStringLiteral("01"), t = QStringLiteral("51"), p1 = QStringLiteral("00000001");
    EXPECT_TRUE(dao.ExisteVeiculoDeOperacao(e, t, p1, QStringLiteral("2")));
    EXPECT_FALSE(dao.ExisteVeiculoDeOperacao(e, t, QStringLiteral("00000002"), QStringLiteral("2")));

    // Takes item 8 alone: kind 2 disappears from the order while item 9 still answers for kind 1.
    dao.ExcluiVeiculoDoItem(e, t, p1, QStringLiteral("000123"), QStringLiteral("0000"), 8);
    EXPECT_FALSE(dao.ExisteVeiculoDeOperacao(e, t, p1, QStringLiteral("2")));
    EXPECT_TRUE(dao.ExisteVeiculoDeOperacao(e, t, p1, QStringLiteral("1")));

    // Takes what is left of the order. Order 00000002, of the same branch and type, keeps its
    // vehicle.
    dao.ExcluiVeiculosDoPedido(e, t, p1);
    EXPECT_FALSE(dao.ExisteVeiculoDeOperacao(e, t, p1, QStringLiteral("1")));
    EXPECT_TRUE(dao.ExisteVeiculoDeOperacao(e, t, QStringLiteral("00000002"), QStringLiteral("1")));
}

}  // namespace teste_model_pedidos_itens_veiculos_pedidoi_veiculo_test
