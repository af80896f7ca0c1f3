// Order items through PEDIDOI: their products and the texts of unregistered
// ones, the order's item list and its filters, writes by key with and
// without the grade, and the renumbering of a pre-sale.
#include "access/sessao/sessao.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/precofilial.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_pedidoi_dao_test {

namespace {

// Exercises TPedidoiDaoImpl, with TPrdncadDao beside it, on the database the base class supplies
// as banco. Rows go in through banco, mostly by linha, while the DAOs work on the separate
// connection cn; results are checked on the returned objects or by SELECTs back through banco, so
// what a DAO writes must be visible there. SetUp gives the tests one registered product, 000123,
// and branch 01. linha and cabecalho build the same order key, 01/55/00000009, and have to change
// together. Parameters and session are process-wide objects: they are dropped when their source
// changes or the test ends.
class PedidoiDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Items with code 000123 find a registered product; a code such as P00001, used below,
        // finds none.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFÉ', 'R')");
        cn = banco.novaConexao();
        // The same branch that linha writes in CODEMPRESA; the branch price test also depends on
        // it.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    // The session is a singleton that would otherwise carry branch 01 into the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Inserts by plain SQL, without the DAO, so the reading tests do not depend on Inserir. The
    // defaults describe a live item of client 00000001 at price 10; the quantity is 1 in every
    // row.
    void linha(const char* Codprod, const char* Codgrade, int Sequencia, int IdItem, const char* Cancelado = "N",
               double Preco = 10, const char* Cliente = "00000001")
    {
        // The three-string arg fills %1 to %3 in one pass, then each single arg takes the lowest
        // marker left: %4 sequence, %5 item id, %6 cancelled, %7 price. Moving a call shifts the
        // values to other columns.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, QUANTIDADE) "
                                      "VALUES ('01', '55', '00000009', '%1', '%2', '%3', %4, %5, '', '', '%6', %7, 1)")
                           .arg(QLatin1String(Cliente), QLatin1String(Codprod), QLatin1String(Codgrade))
                           .arg(Sequencia)
                           .arg(IdItem)
                           .arg(QLatin1String(Cancelado))
                           .arg(Preco));
    }
    // Header of the order that linha fills, with a client code or with no client object at all.
    TPedidoc cabecalho(bool ComCliente)
    {
        TPedidoc p;
        p.SetCodempresa(QStringLiteral("01"));
        p.SetTipopedido(QStringLiteral("55"));
        p.SetCodpedido(QStringLiteral("00000009"));
        // A new TPedidoc already owns a client object, so its code can be set directly. The other
        // branch removes the object, and RetornaItensPedido then stops filtering by client.
        if (ComCliente)
            p.GetCliente()->SetCodcliente(QStringLiteral("00000001"));
        else
            p.SetCliente(nullptr);
        return p;
    }

    // Declared before cn, so it is built first and destroyed after that connection.
    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

// Item ids in list order, so a comparison checks the sorting as well as the filter. A null list,
// which is how the DAO reports no items, gives an empty result instead of a crash.
QList<int> ids(const TColPedidoi* Lista)
{
    QList<int> r;
    if (Lista) {
        for (const TPedidoi* i : Lista->Itens())
            r << i->GetId_Item();
    }
    return r;
}

}  // namespace

TEST_F(PedidoiDao, CodigoPSemCadastroLeSuasDescricoesDoPrdncad)
{
    // Ids 71 and 72 are part of the key: the PRDNCAD text below belongs to item 71 alone.
    linha("P00001", "0000", 1, 71);
    linha("000123", "0000", 2, 72);
    TPrdncad texto;
    texto.SetCodempresa(QStringLiteral("01"));
    texto.SetTipopedido(QStringLiteral("55"));
    texto.SetCodpedido(QStringLiteral("00000009"));
    texto.SetCodprod(QStringLiteral("P00001"));
    texto.SetId_item(71);
    texto.SetLinha1(QStringLiteral("PARAFUSO ESPECIAL"));
    texto.SetLinha3(QStringLiteral("INOX"));
    texto.SetDesclivre(QStringLiteral("Parafuso especial de inox, sob medida"));
    TPrdncadDao prdncad(cn.get());
    ASSERT_TRUE(prdncad.Inserir(texto));

    TPedidoiDaoImpl dao(cn.get());
    // Full key, with grade "0000" and sequence 1 before the item id.
    const auto avulso = dao.RetornaItemChave(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009"),
                                             QStringLiteral("P00001"), QStringLiteral("0000"), 1, 71);
    // Stops here on a missing item or product, since the checks below dereference both.
    ASSERT_TRUE(avulso && avulso->GetProduto());
    // Without a PRODUTO row the item still carries a product object, holding the code from the
    // item and the texts from PRDNCAD.
    EXPECT_EQ(avulso->GetProduto()->GetCodprod(), QStringLiteral("P00001"));
    EXPECT_EQ(avulso->GetProduto()->GetDescricao(), QStringLiteral("PARAFUSO ESPECIAL"));
    EXPECT_EQ(avulso->GetProduto()->GetDescricao2(), QString());  // a NULL line reads empty
    EXPECT_EQ(avulso->GetProduto()->GetDescricao3(), QStringLiteral("INOX"));
    EXPECT_EQ(avulso->GetDescricaoLivre(), QStringLiteral("Parafuso especial de inox, sob medida"));

    // The same key without the grade. Item 72 has no PRDNCAD row, so its description comes from
    // PRODUTO and its free description stays empty.
    const auto cadastrado = dao.RetornaItemSemGrade(QStringLiteral("01"), QStringLiteral("55"),
                                                    QStringLiteral("00000009"), QStringLiteral("000123"), 2, 72);
    ASSERT_TRUE(cadastrado);
    EXPECT_EQ(cadastrado->GetProduto()->GetDescricao(), QStringLiteral("CAFÉ"));
    EXPECT_TRUE(cadastrado->GetDescricaoLivre().isEmpty());

    // A key with no row changes nothing and still answers true.
    texto.SetId_item(99);
    EXPECT_TRUE(prdncad.Atualizar(texto));
    // The update that matched nothing did not insert a row for item 99 either.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PRDNCAD").toInt(), 1);
    // The key is passed by value here because texto now holds id 99; the stored row is still the
    // one of item 71.
    EXPECT_TRUE(prdncad.Excluir(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009"),
                                QStringLiteral("P00001"), 71));
    EXPECT_FALSE(prdncad.RetornaPrdncad(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000009"),
                                        QStringLiteral("P00001"), 71));
}

// The list of items reads the rows with the free description of each one
// (by product and item id, within its own order) and no product.
TEST_F(PedidoiDao, LinhasComADescricaoLivreSemOProduto)
{
    // All three items share one product, so only the item id tells their descriptions apart. Item
    // 3 is cancelled and falls to the condition below.
    linha("000123", "0000", 1, 1);
    linha("000123", "0000", 2, 2);
    linha("000123", "0000", 3, 3, "S");
    banco.executar("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '55', '00000009', '000123', 2, 'CAFÉ TORRADO EM GRÃOS')");
    // Same product and item id as item 1 but another order: a match that ignored CODPEDIDO would
    // give item 1 this text.
    banco.executar("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '55', '00000010', '000123', 1, 'DE OUTRO PEDIDO')");
    TPedidoiDaoImpl dao(cn.get());
    // The value for :P is bound by the name "P" without the colon. The second argument is the sort
    // order, which the index checks below rely on.
    const QList<TPedidoi> linhas = dao.RetornaLinhas(
        TCondicaoSQL(QStringLiteral("CODPEDIDO = :P AND CANCELADO = 'N'"), {{QStringLiteral("P"), "00000009"}}),
        QStringLiteral("ID_ITEM"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].GetId_Item(), 1);
    EXPECT_EQ(linhas[0].GetDescricaoLivre(), QString());
    EXPECT_EQ(linhas[1].GetDescricaoLivre(), QStringLiteral("CAFÉ TORRADO EM GRÃOS"));
    EXPECT_EQ(linhas[1].GetPrecounit(), 10);
    // The product object exists but is blank, although PRODUTO holds a description for 000123.
    EXPECT_EQ(linhas[1].GetProduto()->GetDescricao(), QString());  // the product is not read
    // No match gives an empty list here, whereas RetornaItens and RetornaItensPedido answer with a
    // null pointer.
    EXPECT_TRUE(dao.RetornaLinhas(TCondicaoSQL(QStringLiteral("CODPEDIDO = 'NENHUM'"))).isEmpty());
}

// Inside a run the items of an order read the order's free descriptions
// and the products' branch prices once, not once per item; a description
// written in the run is read again.
TEST_F(PedidoiDao, NaExecucaoDescricoesEPrecosDaFilialSaoLidosUmaVez)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000124', 'CHÁ', 'R')");
    // Product 000124 has a price in the session's branch 01, while 000123 has one only in branch
    // 02, so just the second item may receive a branch price.
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('01', '000124', 7.5)");
    banco.executar("INSERT INTO PRECOFILIAL (CODEMPRESA, CODPROD, PRECO) VALUES ('02', '000123', 9)");
    linha("000123", "0000", 1, 1);
    linha("000124", "0000", 2, 2);
    banco.executar("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) VALUES "
                   "('01', '55', '00000009', '000124', 2, 'CHÁ VERDE')");
    const TCondicaoSQL doPedido(QStringLiteral("CODPEDIDO = :P"), {{QStringLiteral("P"), "00000009"}});
    // The run lasts as long as this object, so it has to be created before the first read and stay
    // in scope until the last check.
    const TCacheExecucao execucao;
    TPedidoiDaoImpl dao(cn.get());
    // This read loads the order's descriptions and prices that the later calls must find
    // remembered.
    auto itens = dao.RetornaItens(doPedido, QStringLiteral("ID_ITEM"));
    ASSERT_TRUE(itens);
    ASSERT_EQ(itens->Count(), 2);
    EXPECT_EQ(itens->GetItem(0)->GetProduto()->GetPrecofilial(), nullptr);  // only another branch's row
    ASSERT_NE(itens->GetItem(1)->GetProduto()->GetPrecofilial(), nullptr);
    EXPECT_DOUBLE_EQ(itens->GetItem(1)->GetProduto()->GetPrecofilial()->GetPreco(), 7.5);
    EXPECT_EQ(itens->GetItem(1)->GetDescricaoLivre(), QStringLiteral("CHÁ VERDE"));

    // Read again in the run: no branch price and no description is read.
    const quint64 antes = cn->ComandosExecutados();
    EXPECT_EQ(dao.RetornaDescricaoLivre("01", "55", "00000009", "000124", 2), QStringLiteral("CHÁ VERDE"));
    // Item 1 has no PRDNCAD row: the absence is remembered too, otherwise asking again would cost
    // a command.
    EXPECT_EQ(dao.RetornaDescricaoLivre("01", "55", "00000009", "000123", 1), QString());
    // The counter belongs to cn, the connection the DAO uses, so an equal count means neither call
    // reached the database.
    EXPECT_EQ(cn->ComandosExecutados(), antes);

    TPrdncad nova;
    nova.SetCodempresa(QStringLiteral("01"));
    nova.SetTipopedido(QStringLiteral("55"));
    nova.SetCodpedido(QStringLiteral("00000009"));
    nova.SetCodprod(QStringLiteral("000123"));
    nova.SetId_item(1);
    nova.SetDesclivre(QStringLiteral("CAFÉ MOÍDO"));
    // Item 1 was just answered as empty from the run's memory. A write through TPrdncadDao must
    // make that memory stale, or the next call would still return the empty text.
    TPrdncadDao(cn.get()).Inserir(nova);
    EXPECT_EQ(dao.RetornaDescricaoLivre("01", "55", "00000009", "000123", 1), QStringLiteral("CAFÉ MOÍDO"));
}

TEST_F(PedidoiDao, ItensDoPedidoSegundoValidadeClienteEDav)
{
    // One item for each reason to be left out: 1 is plain, 2 is cancelled, 3 has price zero and 4
    // belongs to another client.
    linha("000123", "0000", 1, 1);
    linha("000123", "0000", 2, 2, "S");
    linha("000123", "0000", 3, 3, "N", 0);
    linha("000123", "0000", 4, 4, "N", 10, "00000002");
    TPedidoiDaoImpl dao(cn.get());
    const QString ordem = QStringLiteral("ID_ITEM");
    // With the flag false, only the client filters: cancelled and zero-price items stay. With it
    // true, items 2 and 3 go as well.
    EXPECT_EQ(ids(dao.RetornaItensPedido(cabecalho(true), false, 0, {}, ordem).get()), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ids(dao.RetornaItensPedido(cabecalho(true), true, 0, {}, ordem).get()), (QList<int>{1}));
    // No client object in the header, so item 4 of the other client is included.
    EXPECT_EQ(ids(dao.RetornaItensPedido(cabecalho(false), false, 0, {}, ordem).get()), (QList<int>{1, 2, 3, 4}));
    // The extra condition is added to the order's own: sequences above 2 leave items 3 and 4. The
    // returned list is a temporary that lives until the end of the statement, long enough for ids
    // to read it.
    EXPECT_EQ(ids(dao.RetornaItensPedido(cabecalho(false), false, 0,
                                         TCondicaoSQL(QStringLiteral("SEQUENCIA > :S"), {{QStringLiteral("S"), 2}}), ordem)
                      .get()),
              (QList<int>{3, 4}));

    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', 1)");
    // Parameters already read are kept by the singleton; without dropping it the new UTILIZADAV
    // row could go unnoticed.
    TParametrosBO::destruirInstancia();
    // With UTILIZADAV at 1 the cancelled item 2 is left out even though the flag is false, while
    // the zero-price item 3 remains.
    EXPECT_EQ(ids(dao.RetornaItensPedido(cabecalho(true), false, 0, {}, ordem).get()), (QList<int>{1, 3}));

    TPedidoc outro = cabecalho(true);
    outro.SetCodpedido(QStringLiteral("00000010"));
    // An order without items gives a null pointer, not an empty list.
    EXPECT_FALSE(dao.RetornaItensPedido(outro, false));
    EXPECT_FALSE(dao.RetornaItens(TCondicaoSQL(QStringLiteral("CODPEDIDO = 'NENHUM'"))));
}

TEST_F(PedidoiDao, GravaPorChaveComESemGrade)
{
    TPedidoiDaoImpl dao(cn.get());
    TPedidoi item;
    item.SetCodempresa(QStringLiteral("01"));
    item.SetTipopedido(QStringLiteral("55"));
    item.SetCodpedido(QStringLiteral("00000009"));
    item.GetProduto()->SetCodprod(QStringLiteral("000123"));
    item.SetCodgrade(QStringLiteral("0101"));
    item.SetSequencia(1);
    // The SELECTs below find the row by this id alone.
    item.SetId_Item(500);
    item.SetIdSeqKit(3);
    item.SetQuantidade(2);
    item.SetImportadoComReserva(true);
    item.SetDatainclusao(QDateTime(QDate(2024, 5, 6), QTime(15, 30)));
    ASSERT_TRUE(dao.Inserir(item));
    EXPECT_EQ(banco.valor("SELECT IMPORTADOCOMRESERVA FROM PEDIDOI WHERE ID_ITEM = 500").toInt(), 1);
    // A NULL column and an empty one both pass, as a null QString equals an empty one.
    EXPECT_EQ(banco.valor("SELECT CODPRODAGRUPADO FROM PEDIDOI WHERE ID_ITEM = 500").toString(), QString());

    // The stored row still has grade 0101, kit sequence 3 and quantity 2; the object now differs
    // in all three.
    item.SetCodgrade(QStringLiteral("0102"));
    item.SetIdSeqKit(9);
    item.SetQuantidade(5);
    EXPECT_FALSE(dao.Atualizar(item));  // the full key with the new grade finds nothing
    // Finds the row without using the grade and writes the grade as a value. Atualizar uses it as
    // part of the key and answers false when no row matches, unlike TPrdncadDao::Atualizar.
    ASSERT_TRUE(dao.AtualizarIncluindoGrade(item));
    EXPECT_EQ(banco.valor("SELECT CODGRADE FROM PEDIDOI WHERE ID_ITEM = 500").toString(), QStringLiteral("0102"));
    EXPECT_EQ(banco.valor("SELECT IDSEQKIT FROM PEDIDOI WHERE ID_ITEM = 500").toInt(), 3);  // never changed

    // Reads the row again by the key in item, whose grade now agrees with the stored one.
    const auto gravado = dao.RetornaItemGravado(item);
    ASSERT_TRUE(gravado);
    EXPECT_EQ(gravado->GetQuantidade(), 5);
    EXPECT_TRUE(gravado->GetImportadoComReserva());
    EXPECT_EQ(gravado->GetDatainclusao().date(), QDate(2024, 5, 6));

    // The answer tells whether a row was deleted, so repeating the call gives false.
    EXPECT_TRUE(dao.Excluir(item));
    EXPECT_FALSE(dao.Excluir(item));
}

TEST_F(PedidoiDao, RenumeraAsSequenciasDaPreVenda)
{
    // The sequences have gaps and the rows go in out of order. Taken in ascending order, 2, 5 and
    // 9 become 1, 2 and 3, for items 11, 12 and 13.
    linha("000123", "0000", 2, 11);
    linha("000123", "0000", 9, 13);
    linha("000123", "0000", 5, 12);
    TPedidoiDaoImpl dao(cn.get());
    // The order code comes first here and the branch second, the reverse of RetornaIdItemDAV
    // below; both are strings, so a swap would still compile.
    EXPECT_TRUE(dao.AjustaSequenciaItensDAV(QStringLiteral("00000009"), QStringLiteral("01"), QStringLiteral("55")));
    for (const auto& [id, sequencia] : {std::pair{11, 1}, std::pair{12, 2}, std::pair{13, 3}})
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT SEQUENCIA FROM PEDIDOI WHERE ID_ITEM = %1").arg(id)).toInt(), sequencia);
    // Found by its new sequence 2, which was 5 before the renumbering.
    EXPECT_EQ(dao.RetornaIdItemDAV(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("000123"),
                                   QStringLiteral("0000"), 2),
              12);
    // Zero stands for no item with that sequence.
    EXPECT_EQ(dao.RetornaIdItemDAV(QStringLiteral("01"), QStringLiteral("00000009"), QStringLiteral("000123"),
                                   QStringLiteral("0000"), 7),
              0);
    // False when the order has no items to renumber.
    EXPECT_FALSE(dao.AjustaSequenciaItensDAV(QStringLiteral("00000010"), QStringLiteral("01"), QStringLiteral("55")));
}

// What the entry form reads of its invoice order's items: the data shared by
// the items grouped under one product (cancelled ones left out), whether an
// item names a purchase-order line (cancelled or not) and the highest item id.
TEST_F(PedidoiDao, AgrupamentoLinhaDePedidoDeCompraEMaiorItemDoPedidoNota)
{
    // %1 occurs twice and a single arg replaces both, so sequence and item id are equal. %5 has no
    // quotes, which lets Linha be a number or the word NULL.
    const auto item = [&](int IdItem, const char* Cancelado, const char* CodTribut, const char* Cfop,
                          const char* Linha) {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, "
                                      "QUANTIDADE, CODPRODAGRUPADO, CODTRIBUT, CFOP, LINHAPEDIDOCOMPRA) VALUES ('01', "
                                      "'51', '00000007', '00000001', '000123', '0000', %1, %1, '', '', '%2', 10, 1, "
                                      "'000900', '%3', '%4', %5)")
                           .arg(IdItem)
                           .arg(QLatin1String(Cancelado), QLatin1String(CodTribut), QLatin1String(Cfop),
                                QLatin1String(Linha)));
    };
    // The two items differ in tax code and CFOP, which shows which one was read. Their
    // purchase-order lines, 0 and NULL, must both count as none.
    item(1, "S", "060", "5405", "0");
    item(3, "N", "000", "5102", "NULL");
    TPedidoiDaoImpl dao(cn.get());

    // The answer maps column names to values, here those of item 3. Trimming keeps any column
    // padding out of the comparison.
    const QVariantHash grupo = dao.DadosDoAgrupamento("01", "51", "00000007", "000900");
    EXPECT_EQ(grupo.value(QStringLiteral("CODTRIBUT")).toString().trimmed(), QStringLiteral("000"));
    EXPECT_EQ(grupo.value(QStringLiteral("CFOP")).toString().trimmed(), QStringLiteral("5102"));
    EXPECT_EQ(grupo.value(QStringLiteral("CODGRADE")).toString(), QStringLiteral("0000"));
    // An unknown group gives an empty map.
    EXPECT_TRUE(dao.DadosDoAgrupamento("01", "51", "00000007", "000901").isEmpty());

    EXPECT_FALSE(dao.TemLinhaPedidoCompra("01", "00000007"));
    banco.executar("UPDATE PEDIDOI SET LINHAPEDIDOCOMPRA = 2 WHERE ID_ITEM = 1");
    EXPECT_TRUE(dao.TemLinhaPedidoCompra("01", "00000007"));

    // The highest id, 3, not the number of items, 2; an order without items gives 0.
    EXPECT_EQ(dao.MaiorIdItemPedidoNota("01", "00000007"), 3);
    EXPECT_EQ(dao.MaiorIdItemPedidoNota("01", "00000008"), 0);
}

}  // namespace teste_model_pedidos_itens_pedidoi_dao_test
