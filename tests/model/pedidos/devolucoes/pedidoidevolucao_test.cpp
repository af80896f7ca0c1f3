// Returned-item rows of return orders: written and read back, deleted by the
// values given, and the quantity already returned of an origin item.
#include "core/db/sql_connection.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_devolucoes_pedidoidevolucao_test {

namespace {

// Exercises the in-memory list of returned items and the DAO that writes, reads, deletes and
// totals them in PEDIDOIDEVOLUCAO. Rows come from two helpers: linha builds an object to pass
// through the list or the DAO, with Id_item serving as both sequence and item ID, while devolvido
// writes straight to the table so that totals are checked against known rows. Both use company 01
// and order type 51. The DAOs work on the fixture's connection, and banco runs the raw SQL that
// seeds and inspects the table.
std::shared_ptr<TPedidoidevolucao> linha(int Id_item, int Id_itemOrigem, double Quantidade)
{
    auto d = std::make_shared<TPedidoidevolucao>();
    d->SetCodempresa(QStringLiteral("01"));
    d->SetTipopedido(QStringLiteral("51"));
    d->SetCodpedido(QStringLiteral("00000001"));
    d->SetCodprod(QStringLiteral("000001"));
    d->SetCodgrade(QStringLiteral("0000"));
    d->SetSequencia(Id_item);
    d->SetId_item(Id_item);
    d->SetTipoEstoque(QStringLiteral("N"));
    d->SetDoctoOrigem(QStringLiteral("000123"));
    d->SetCompDoctoOrigem(QStringLiteral("1"));
    d->SetTipoDoctoOrigem(QStringLiteral("NF"));
    d->SetId_itemOrigem(Id_itemOrigem);
    d->SetQuantidade(Quantidade);
    d->SetQuantidadeOrigem(10);
    return d;
}

class Devolucao : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }

    int linhas() const { return banco.valor("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO").toInt(); }
    // The arguments fill the lowest markers still free, so their order in the chain matters: order
    // and product take %1 and %2, Id_item takes both %3 (sequence and item ID), then the lot goes
    // to %4 and the series to %5, the reverse of the parameter order.
    void devolvido(const char* Codpedido, int Id_item, const char* Codprod, const char* Comp, const char* CodEstoque,
                   int Id_itemOrigem, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, "
                                      "COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) VALUES ('01', "
                                      "'51', '%1', '%2', '0000', %3, %3, '%4', 'L', '000123', '%5', 'NF', %6, %7)")
                           .arg(QLatin1String(Codpedido), QLatin1String(Codprod))
                           .arg(Id_item)
                           .arg(QLatin1String(CodEstoque), QLatin1String(Comp))
                           .arg(Id_itemOrigem)
                           .arg(Quantidade));
    }

    // Owned by the fixture. The DAOs take the bare pointer and are locals of each test, so they
    // are gone before the connection is.
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Devolucao, ListaSomaQuantidadesEAoLimparNaoLiberaAsLinhas)
{
    TColPedidoidevolucao lista;
    EXPECT_DOUBLE_EQ(lista.RetornaTotalQuantidade(), 0);
    // Kept in a variable so that the row can still be examined once the list has been cleared.
    auto a = linha(1, 1, 1.5);
    lista.Adiciona(a);
    lista.Adiciona(linha(2, 2, 2.25));
    EXPECT_DOUBLE_EQ(lista.RetornaTotalQuantidade(), 3.75);
    EXPECT_EQ(lista.GetItem(1)->GetId_item(), 2);
    // linha sets no taxes, so the row has to provide its tax object by itself.
    ASSERT_TRUE(lista.GetItem(0)->GetImpostos());

    // Another list holding the same row keeps it after the first is cleared.
    TColPedidoidevolucao outra;
    // Compartilhado hands over shared ownership, which GetItem's plain pointer would not, so the
    // row now has another owner besides the first list.
    outra.Adiciona(lista.Compartilhado(0));
    lista.Limpa();
    EXPECT_EQ(lista.Count(), 0);
    EXPECT_DOUBLE_EQ(a->GetQuantidade(), 1.5);
    EXPECT_EQ(outra.GetItem(0), a.get());
}

TEST_F(Devolucao, GravadasELidasPeloItemComSuaUnidadeOuPorCondicao)
{
    // The order item these returns belong to, with the same company, type, order, product, grade,
    // sequence and ID that linha(1, ...) uses. It is where the unit CX comes from, as the return
    // rows never set one.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "NUMSERIE, CONTRATO, UNIDADESAIDA) VALUES ('01', '51', '00000001', '000001', '0000', 1, 1, '', '', 'CX')");
    TPedidoidevolucaoDao dao(cn.get());
    // With no rows the answer is a null pointer, not an empty list, so callers must test it before
    // asking for Count.
    EXPECT_FALSE(dao.RetornaDevolucoesItem("01", "51", "00000001", "000001", "0000", 1, 1));
    EXPECT_FALSE(dao.RetornaDevolucoes({}));

    TColPedidoidevolucao lista;
    EXPECT_TRUE(dao.InsereLista(lista));  // nothing to write
    auto d = linha(1, 7, 2.5);
    d->SetCodEstoque(QStringLiteral("L-01"));
    d->SetTipoEstoque(QStringLiteral("L"));
    d->SetForneceDoctoOrigem(QStringLiteral("000321"));
    d->SetIdTroca(QStringLiteral("2600000004"));
    d->SetIdItemTroca(3);
    d->SetPreco(9.9);  // memory only
    d->SetTipopedidoOrigem(QStringLiteral("55"));
    lista.Adiciona(d);
    // A second return of the same order item 1, this time from origin item 8. Reading by item must
    // bring both.
    lista.Adiciona(linha(1, 8, 1));
    ASSERT_TRUE(dao.InsereLista(lista));
    EXPECT_EQ(linhas(), 2);

    auto lidas = dao.RetornaDevolucoesItem("01", "51", "00000001", "000001", "0000", 1, 1);
    ASSERT_TRUE(lidas);
    ASSERT_EQ(lidas->Count(), 2);
    // No order between the two rows is assumed, so the one from origin item 7 is picked by its
    // value.
    const TPedidoidevolucao* l = lidas->GetItem(0)->GetId_itemOrigem() == 7 ? lidas->GetItem(0) : lidas->GetItem(1);
    EXPECT_EQ(l->GetUnidade(), QStringLiteral("CX"));
    EXPECT_EQ(l->GetCodEstoque(), QStringLiteral("L-01"));
    EXPECT_EQ(l->GetTipoEstoque(), QStringLiteral("L"));
    EXPECT_EQ(l->GetDoctoOrigem(), QStringLiteral("000123"));
    EXPECT_EQ(l->GetTipoDoctoOrigem(), QStringLiteral("NF"));
    EXPECT_EQ(l->GetForneceDoctoOrigem(), QStringLiteral("000321"));
    EXPECT_EQ(l->GetIdTroca(), QStringLiteral("2600000004"));
    EXPECT_EQ(l->GetIdItemTroca(), 3);
    EXPECT_DOUBLE_EQ(l->GetQuantidade(), 2.5);
    EXPECT_DOUBLE_EQ(l->GetQuantidadeOrigem(), 10);
    // The price 9.9 and the origin order type 55 were set on d before writing. They are not
    // stored, so a row read back has 0 and an empty text.
    EXPECT_DOUBLE_EQ(l->GetPreco(), 0);
    EXPECT_TRUE(l->GetTipopedidoOrigem().isEmpty());
    ASSERT_TRUE(l->GetImpostos());
    // The last two values must both match: changing just the final one from 1 to 2 finds nothing.
    EXPECT_FALSE(dao.RetornaDevolucoesItem("01", "51", "00000001", "000001", "0000", 1, 2));

    // A free condition, with or without its WHERE; its values are parameters.
    for (const char* texto : {"ID_ITEMORIGEM = :ORIGEM", " where ID_ITEMORIGEM = :ORIGEM"}) {
        auto porCondicao = dao.RetornaDevolucoes(TCondicaoSQL(QLatin1String(texto), {{QStringLiteral("ORIGEM"), 8}}));
        ASSERT_TRUE(porCondicao) << texto;
        ASSERT_EQ(porCondicao->Count(), 1);
        // This row belongs to the same order item as the one above, yet a read by condition leaves
        // the unit empty. Use RetornaDevolucoesItem where the unit is needed.
        EXPECT_TRUE(porCondicao->GetItem(0)->GetUnidade().isEmpty());
        EXPECT_DOUBLE_EQ(porCondicao->GetItem(0)->GetQuantidade(), 1);
    }
    // An empty condition filters nothing and lists both rows.
    EXPECT_EQ(dao.RetornaDevolucoes({})->Count(), 2);

    // The same row again breaks the key.
    try {
        // InsereLista has already written d, so a single insert of it must be refused.
        dao.Insere(*d);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPedidoidevolucaoDao.\rMotivo: ")));
    }
}

TEST_F(Devolucao, BancoSemFornecedorDaOrigemLeEGrava)
{
    // Stands for a database whose table lacks the origin supplier column. Reading and writing must
    // both adapt to the columns present.
    banco.executar("ALTER TABLE PEDIDOIDEVOLUCAO DROP CODFORNECDOCTOORIGEM");
    TPedidoidevolucaoDao dao(cn.get());
    auto d = linha(1, 7, 2);
    d->SetForneceDoctoOrigem(QStringLiteral("000321"));
    ASSERT_TRUE(dao.Insere(*d));
    auto lidas = dao.RetornaDevolucoes({});
    ASSERT_TRUE(lidas);
    // The supplier 000321 is dropped without an error, while the rest of the row is stored.
    EXPECT_TRUE(lidas->GetItem(0)->GetForneceDoctoOrigem().isEmpty());
    EXPECT_DOUBLE_EQ(lidas->GetItem(0)->GetQuantidade(), 2);
}

TEST_F(Devolucao, ExcluiPelosValoresDadosERecusaSemCondicao)
{
    TPedidoidevolucaoDao dao(cn.get());
    // Two rows of item 1, from origins 1 and 2. With the row of item 2 added below, the table
    // starts with three.
    for (int origem : {1, 2})
        dao.Insere(*linha(1, origem, 1));
    dao.Insere(*linha(2, 1, 1));

    // Empty texts and numbers of 0 or less filter nothing.
    EXPECT_TRUE(dao.Exclui("01", "51", "00000001", "", "", 0, 1, "", "", "", "", "", 2));
    // Origin 2 matched one of the two rows of item 1, so the one from origin 1 is left.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOIDEVOLUCAO WHERE ID_ITEM = 1").toInt(), 1);
    // Just the company and item 1 filter here, since -1 as origin is ignored. The remaining row of
    // item 1 goes and the row of item 2 stays.
    EXPECT_TRUE(dao.Exclui("01", "", "", "", "", 0, 1, "", "", "", "", "", -1));
    EXPECT_EQ(linhas(), 1);

    try {
        // With every value empty there would be no WHERE and the whole table would be emptied, so
        // the DAO throws instead.
        dao.Exclui("", "", "", "", "", 0, 0, "", "", "", "", "", 0);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TPedidoidevolucaoDao.\rMotivo: "
                                 "Condição não informada."));
    }
    EXPECT_EQ(linhas(), 1);
}

// Rows returned against origin invoice 000123 series 1, product 000001:
//   order 00000001: item 1 (origin item 0) 1; item 2 (origin 5) 2; item 3 (origin 5) 4
//   order 00000002: item 3 (origin 5, lot L1, lot already moved) 8
//   order 00000003: item 9 (origin 5, lot L1) 16
// and rows of another product (32) and another series (64) that never count.
TEST_F(Devolucao, TotalDevolvidoDoItemDeOrigem)
{
    // Each quantity is a different power of two, so a total tells exactly which rows were counted:
    // 27 can only be 1 + 2 + 8 + 16.
    devolvido("00000001", 1, "000001", "1", "", 0, 1);
    devolvido("00000001", 2, "000001", "1", "", 5, 2);
    devolvido("00000001", 3, "000001", "1", "", 5, 4);
    devolvido("00000002", 3, "000001", "1", "L1", 5, 8);
    devolvido("00000003", 9, "000001", "1", "L1", 5, 16);
    devolvido("00000004", 1, "000002", "1", "", 5, 32);
    devolvido("00000005", 1, "000001", "2", "", 5, 64);
    // Matches order 00000002, item 3, lot L1, which marks the row of 8 as already moved.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTRESERVADA) "
                   "VALUES ('01', '51', '00000002', '000001', 'L1', 3, 0)");

    struct Caso {
        const char* nome;
        const char* codpedido;
        const char* tipopedido;
        const char* codEstoque;
        // -1 takes any origin item, whereas 0 is a real value that matches rows whose origin item
        // is 0.
        int idItemOrigem;
        // Works together with codpedido: -1 leaves out the whole order being edited, a positive
        // number just that item of it.
        int idItem;
        double total;
        double semMovimentoLote;
    };
    // The five countable rows add up to 31. Leaving out order 00000001 takes off 1 + 2 + 4 and
    // gives 24; without the moved 8 it is 16. Leaving out just its item 3 takes off 4 and gives
    // 27, as item 3 of order 00000002 still counts. Asking for lot L1 gives 16 from both methods,
    // because there the plain total also skips what was moved.
    const Caso casos[] = {
        {"todo o item de origem", "", "", "", -1, 0, 31, 23},
        {"item de origem 0", "", "", "", 0, 0, 1, 1},
        {"item de origem 5", "", "", "", 5, 0, 30, 22},
        {"sem o pedido em edição", "00000001", "51", "", -1, -1, 24, 16},
        {"sem o item 3 do pedido em edição", "00000001", "51", "", -1, 3, 27, 19},
        {"só o tipo do pedido não exclui", "", "51", "", -1, -1, 31, 23},
        {"lote sem os já movimentados", "", "", "L1", -1, 0, 16, 16},
        {"lote de outro item de origem", "", "", "L1", 7, 0, 0, 0},
    };
    TPedidoidevolucaoDao dao(cn.get());
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(dao.RetornaTotalDevolvido("01", c.codpedido, c.tipopedido, "000123", "000001", "0000", "1",
                                                   c.codEstoque, c.idItemOrigem, c.idItem),
                         c.total)
            << c.nome;
        EXPECT_DOUBLE_EQ(dao.RetornaTotalDevolvidoSemMovimentoLote("01", c.codpedido, c.tipopedido, "000123", "000001",
                                                                   "0000", "1", c.codEstoque, c.idItemOrigem, c.idItem),
                         c.semMovimentoLote)
            << c.nome;
    }
    // Another company has no returns, and the sum over no rows is 0, not a failure.
    EXPECT_DOUBLE_EQ(dao.RetornaTotalDevolvido("02", "", "", "000123", "000001", "0000", "1", "", -1, 0), 0);
}

}  // namespace teste_model_pedidos_devolucoes_pedidoidevolucao_test
