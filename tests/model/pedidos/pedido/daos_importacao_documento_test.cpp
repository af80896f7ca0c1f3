// What the entry form's imports ask of the order, quote and kit DAOs: the
// reads that leave voided orders out (or keep them), the marks written on
// the origin and on the new order, the quote's kit components and total,
// and the kit write-off rows.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_daos_importacao_documento_test {

namespace {

// Checks the DAO calls that importing one document into another relies on. Tests store origin
// orders, importing orders, items or a quote through banco, call the DAO on cn, and compare either
// its answer or the column read back past the DAO. The fixture's helpers fix branch '01' and
// customer '00000001', so a test that passes another branch or customer is checking that the DAO
// filters by it. The session holds the logged branch for the length of a test and is destroyed
// afterwards.
class DaosImportacaoDocumento : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { TSessao::destruirInstancia(); }

    // An order of branch 01 and customer 00000001; Faturado as the SQL
    // literal to store (NULL, 'N', 'X').
    void pedido(const char* Tipo, const char* Codigo, const char* Faturado, const QString& Colunas = {},
                const QString& Valores = {})
    {
        // Colunas and Valores must match in number and order, and Valores is SQL text with its own
        // quotes. Each gets its leading comma only when given, so leaving both out still makes a
        // valid INSERT. With "CODOPER, CODORC" and "'501', '00000009'" the values end in NULL,
        // '501', '00000009'. All five markers are filled in one arg() call, so a percent sign
        // inside a value is not taken for a marker.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "FATURADO%1) VALUES (' ', '01', '%2', '%3', '00000001', %4%5)")
                           .arg(Colunas.isEmpty() ? QString() : QStringLiteral(", ") + Colunas, QLatin1String(Tipo),
                                QLatin1String(Codigo), QLatin1String(Faturado),
                                Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
    }
    // Looks the order up without its customer and without a DAO, so it shows what is stored even
    // when a DAO skipped the row.
    QVariant coluna(const char* Coluna, const char* Tipo, const char* Codigo)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '%2' AND "
                                          "CODPEDIDO = '%3'")
                               .arg(QLatin1String(Coluna), QLatin1String(Tipo), QLatin1String(Codigo)));
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(DaosImportacaoDocumento, LeiturasDoPedidoDeOrigem)
{
    // NULL is the case to watch: in SQL, NULL <> 'X' is not true, so a plain comparison would drop
    // this live order along with the voided one.
    pedido("55", "00000001", "NULL", "CODOPER, CODORC", "'501', '00000009'");
    pedido("55", "00000002", "'X'", "CODOPER, CODORC", "'502', '00000008'");
    TPedidocDaoImpl dao(cn.get());

    // A voided origin has no operation nor quote; a NULL FATURADO is a live order.
    EXPECT_EQ(dao.CodOperPedidoNaoCancelado("01", "55", "00000001").toString(), QStringLiteral("501"));
    // A voided order and one that does not exist both give an invalid QVariant; the caller cannot
    // tell them apart.
    EXPECT_FALSE(dao.CodOperPedidoNaoCancelado("01", "55", "00000002").isValid());
    EXPECT_FALSE(dao.CodOperPedidoNaoCancelado("01", "55", "00000003").isValid());
    EXPECT_EQ(dao.CodOrcPedidoNaoCancelado("01", "55", "00000001").toString(), QStringLiteral("00000009"));
    EXPECT_FALSE(dao.CodOrcPedidoNaoCancelado("01", "55", "00000002").isValid());

    // Every order that imported the origin counts, voided ones too, of the branch asked.
    pedido("51", "00000010", "'X'", "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO", "'55', '00000001'");
    pedido("56", "00000011", "'N'", "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO", "'55', '00000001'");
    pedido("51", "00000012", "'N'", "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO", "'55', '00000002'");
    EXPECT_TRUE(dao.ExisteImportadorNotaOuCupom("01", "55", "00000001"));
    // Origin '00000002' is voided itself and still counts as imported, because only the importing
    // orders are looked at.
    EXPECT_TRUE(dao.ExisteImportadorNotaOuCupom("01", "55", "00000002"));
    // The same type and number asked for in branch '02', where nobody imported it.
    EXPECT_FALSE(dao.ExisteImportadorNotaOuCupom("02", "55", "00000001"));
    EXPECT_FALSE(dao.ExisteImportadorNotaOuCupom("01", "55", "00000003"));
}

TEST_F(DaosImportacaoDocumento, MarcasGravadasNaOrigemENoNovoPedido)
{
    pedido("55", "00000001", "'N'");
    pedido("55", "00000002", "'N'");
    pedido("51", "00000010", "'N'");
    TPedidocDaoImpl dao(cn.get());

    // Taken by the import; a DAV is billed as well. Another customer's row is left alone.
    dao.MarcaOrigemImportada("01", "55", "00000001", "00000001", false);
    // Same call as the line before except for the last argument, which adds FATURADO = 'S' to the
    // status '02' that both write.
    dao.MarcaOrigemImportada("01", "55", "00000002", "00000001", true);
    // The customer does not match the stored '00000001'. The flag is true on purpose: if the
    // customer were ignored, FATURADO would turn to 'S' and the last check of this group would
    // fail.
    dao.MarcaOrigemImportada("01", "51", "00000010", "00000099", true);
    EXPECT_EQ(coluna("STATUSPEDIDO", "55", "00000001").toString(), QStringLiteral("02"));
    EXPECT_EQ(coluna("FATURADO", "55", "00000001").toString(), QStringLiteral("N"));
    EXPECT_EQ(coluna("STATUSPEDIDO", "55", "00000002").toString(), QStringLiteral("02"));
    EXPECT_EQ(coluna("FATURADO", "55", "00000002").toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna("FATURADO", "51", "00000010").toString(), QStringLiteral("N"));

    // The first three values find the new order; the rest describe the origin as number, type and
    // branch, the reverse of the usual order. Branch '02' differs from the order's own '01', so
    // swapped arguments would show in the columns.
    dao.GravaOrigemServicos("01", "51", "00000010", "00000001", "55", "02");
    EXPECT_EQ(coluna("CODPEDIDOSERVICOS", "51", "00000010").toString(), QStringLiteral("00000001"));
    EXPECT_EQ(coluna("TIPOPEDIDOSERVICOS", "51", "00000010").toString(), QStringLiteral("55"));
    EXPECT_EQ(coluna("EMPRESAPEDIDOSERVICOS", "51", "00000010").toString(), QStringLiteral("02"));
    dao.GravaTransferenciaEstoque("01", "51", "00000010", "T0001");
    EXPECT_EQ(coluna("CODTRANSFESTOQUE", "51", "00000010").toString().trimmed(), QStringLiteral("T0001"));
    dao.GravaRecebimentoDataOrcamento("01", "51", "00000010", 1);
    EXPECT_EQ(coluna("GERARECDTORCNF", "51", "00000010").toInt(), 1);
}

TEST_F(DaosImportacaoDocumento, QuantidadeEPrecoMedioDosItensValidos)
{
    // Chained arg() calls fill the lowest marker left, in each place it occurs, so the one Id
    // becomes both SEQUENCIA and ID_ITEM and keeps the rows distinct.
    const auto item = [&](int Id, const char* Produto, double Quantidade, double Preco, const char* Cancelado) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, QUANTIDADE, "
                                      "PRECOUNIT) VALUES ('01', '55', '00000001', '00000001', '%1', '0000', %2, %2, "
                                      "'', '', '%3', %4, %5)")
                           .arg(QLatin1String(Produto))
                           .arg(Id)
                           .arg(QLatin1String(Cancelado))
                           .arg(Quantidade)
                           .arg(Preco));
    };
    item(1, "000123", 2, 10, "N");
    item(2, "000123", 3, 20, "N");
    // Cancelled, with figures large enough to show: counted in, it would raise the quantity from 5
    // to 55 and the mean price from 15 to about 343.
    item(3, "000123", 50, 1000, "S");
    item(4, "000456", 7, 7, "N");
    TPedidoiDaoImpl dao(cn.get());
    // The quantity is the sum, 2 + 3 = 5. The price is the plain mean of the rows, (10 + 20) / 2 =
    // 15, not weighted by quantity, which would give 80 / 5 = 16.
    const auto [quantidade, preco] = dao.QuantidadeEPrecoMedioDoProduto("01", "55", "00000001", "000123");
    EXPECT_DOUBLE_EQ(quantidade, 5);
    EXPECT_DOUBLE_EQ(preco, 15);
    // Without rows SQL's sum and average are NULL; the caller gets 0 for both.
    const auto [nenhuma, semPreco] = dao.QuantidadeEPrecoMedioDoProduto("01", "55", "00000001", "000789");
    EXPECT_DOUBLE_EQ(nenhuma, 0);
    EXPECT_DOUBLE_EQ(semPreco, 0);
}

TEST_F(DaosImportacaoDocumento, OrcamentoSeusKitsETotal)
{
    banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPRAZO) VALUES ('01', '00000009', '003')");
    banco.executar("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) VALUES "
                   "('01', '00000009', '000123', '0000', 2, 10)");
    banco.executar("INSERT INTO ORCITEM (CODEMPRESA, CODORC, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) VALUES "
                   "('01', '00000009', '000456', '0000', 3, 5)");
    // CODKIT repeats the product code of a quote item, which ties the component to its kit. The
    // second kit gets a component as well, so a read that ignored CODKIT would return two.
    banco.executar("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) VALUES "
                   "('01', '00000009', '000123', '000777', 4, 2.5)");
    banco.executar("INSERT INTO ORCITENSKIT (CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE, PRECOUNIT) VALUES "
                   "('01', '00000009', '000456', '000888', 1, 1)");

    TOrccabeDaoImpl cabecalho(cn.get());
    const QVariantHash orcamento = cabecalho.ColunasDoOrcamento("01", "00000009");
    EXPECT_EQ(orcamento.value(QStringLiteral("CODPRAZO")).toString().trimmed(), QStringLiteral("003"));
    // CODIGOFEED was not given in the INSERT, yet its key is there: columns without a value are
    // kept in the hash, so contains() says nothing about whether one is filled.
    EXPECT_TRUE(orcamento.contains(QStringLiteral("CODIGOFEED")));
    // No such quote in branch '02' gives an empty hash, which is the way to recognise a missing
    // quote.
    EXPECT_TRUE(cabecalho.ColunasDoOrcamento("02", "00000009").isEmpty());
    cabecalho.GravaCodigoFeed("01", "00000009", "07");
    EXPECT_EQ(banco.valor("SELECT CODIGOFEED FROM ORCCABE WHERE CODORC = '00000009'").toString().trimmed(),
              QStringLiteral("07"));

    TOrcitemDaoImpl itens(cn.get());
    const QList<QVariantHash> componentes = itens.ComponentesDoKit("01", "00000009", "000123");
    // ASSERT, because the lines below index the first component.
    ASSERT_EQ(componentes.size(), 1);
    EXPECT_EQ(componentes[0].value(QStringLiteral("CODPROD")).toString(), QStringLiteral("000777"));
    EXPECT_DOUBLE_EQ(componentes[0].value(QStringLiteral("QUANTIDADE")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(componentes[0].value(QStringLiteral("PRECOUNIT")).toDouble(), 2.5);
    // Only the quote's items count: 2 * 10 + 3 * 5 = 35. The kit components, 4 * 2.5 + 1 * 1 = 11,
    // are not added on top.
    EXPECT_DOUBLE_EQ(itens.ValorTotalItens("01", "00000009"), 35);
    EXPECT_DOUBLE_EQ(itens.ValorTotalItens("01", "00000001"), 0);
}

TEST_F(DaosImportacaoDocumento, ComponenteDoKitBaixadoComOsPadroesDaTabela)
{
    // After the order's branch, type and number come the kit, the component, its quantity and its
    // price. No PEDIDOC row is stored first, so the write-off does not need the order to exist
    // yet.
    TBaixanfDao(cn.get()).InsereComponenteDoKit("01", "51", "00000010", "000123", "000777", 4, 2.5);
    // All the values stand in the WHERE, so a count of 1 proves both that one row was written and
    // that each value landed in its own column; swapped kit and component codes would give 0.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM BAIXANF WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND "
                          "CODPEDIDO = '00000010' AND CODKIT = '000123' AND CODPROD = '000777' AND QUANTIDADE = 4 "
                          "AND PRECOVENDA = 2.5")
                  .toInt(),
              1);
    // The cost takes its domain's default; unit and lot stay NULL, not blank.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM BAIXANF WHERE PRECOCUSTO = 0 AND UNIDADESAIDA IS NULL AND "
                          "LOTE IS NULL")
                  .toInt(),
              1);
}

}  // namespace teste_model_pedidos_pedido_daos_importacao_documento_test
