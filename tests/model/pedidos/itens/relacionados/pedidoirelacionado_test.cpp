// Related-item links of future delivery: written and read back with the
// item's unit, deleted by the values given, the quantity already linked to
// a billed item and the links of remittances whose invoice stands.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_relacionados_pedidoirelacionado_test {

namespace {

// Checks the links DAO against a test database from both sides. Rows go in either as objects built
// by link() and saved by the DAO, or as plain SQL through the fixture's helpers, so the queries
// can be tested without relying on the DAO's own insert. The DAO works on the fixture's connection
// cn, while the counts are read through banco and so show the table itself. Each test seeds its
// rows first, and the later expectations in a test build on what its earlier calls wrote or
// deleted.
std::shared_ptr<TPedidoIRelacionado> link(const char* Codempresa, int Id_item, int Id_itemOrigem, double Quantidade)
{
    auto r = std::make_shared<TPedidoIRelacionado>();
    r->SetCodempresa(QLatin1String(Codempresa));
    r->SetTipopedido(QStringLiteral("55"));
    r->SetCodpedido(QStringLiteral("00000011"));
    r->SetCodprod(QStringLiteral("000001"));
    r->SetCodgrade(QStringLiteral("0000"));
    // Sequence and item id take the same number, so a change of Id_item moves both parts of the
    // key together.
    r->SetSequencia(Id_item);
    r->SetId_item(Id_item);
    r->SetTipoEstoque(QStringLiteral("N"));
    r->SetDoctoOrigem(QStringLiteral("000500"));
    r->SetCompDoctoOrigem(QStringLiteral("1"));
    r->SetTipoDoctoOrigem(QStringLiteral("NF"));
    r->SetId_itemOrigem(Id_itemOrigem);
    r->SetQuantidade(Quantidade);
    // A fixed origin quantity, read back as 10 in the round trip. The stock code, the kind and the
    // price are not set here; a test that needs them sets them on the result.
    r->SetQuantidadeOrigem(10);
    return r;
}

// Fixture of the link tests: one connection for the DAO and helpers that write the order headers
// and links by SQL.
class Relacionado : public TesteComBanco {
protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own connection. The DAOs
    // receive the raw pointer and are locals of the test body, so they are gone before cn is
    // released.
    void SetUp() override { cn = banco.novaConexao(); }

    // Counts the whole table, with no filter by branch or kind, so a test must account for every
    // link it has written.
    int linhas() const { return banco.valor("SELECT COUNT(*) FROM PEDIDOIRELACIONADO").toInt(); }
    // Writes the order header that tells whether the order was billed and with which operation.
    // The values are pasted between quotes in the SQL text, so they must not contain a quote
    // themselves.
    void pedido(const char* Codpedido, const char* Faturado, const char* Codoper = "")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODOPER) "
                                      "VALUES ('01', '55', '%1', '%2', '%3')")
                           .arg(QLatin1String(Codpedido), QLatin1String(Faturado), QLatin1String(Codoper)));
    }
    // Writes a link directly. The marker %2 appears twice, so Id_item fills both SEQUENCIA and
    // ID_ITEM, as link() does. Kind 0 and the origin document 000500, series 1, are fixed.
    void relacionado(const char* Codpedido, int Id_item, const char* CodEstoque, int Id_itemOrigem, double Quantidade)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOIRELACIONADO (TIPORELACIONADO, CODEMPRESA, TIPOPEDIDO, "
                                      "CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, "
                                      "DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM, QUANTIDADE) "
                                      "VALUES (0, '01', '55', '%1', '000001', '0000', %2, %2, '%3', 'L', '000500', "
                                      "'1', 'NF', %4, %5)")
                           .arg(QLatin1String(Codpedido))
                           .arg(Id_item)
                           .arg(QLatin1String(CodEstoque))
                           .arg(Id_itemOrigem)
                           .arg(Quantidade));
    }

    std::unique_ptr<TSQLConnection> cn;
};

// Compares just the start of the message, since what follows the reason label may be worded by the
// database. FAIL() returns from the function it stands in, so this helper must return void, and
// the calling test goes on after a failure.
void esperaFalha(const std::function<void()>& Chamada, const QString& Inicio)
{
    try {
        Chamada();
        FAIL() << "sem falha";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(Inicio)) << e.what();
    }
}

}  // namespace

TEST_F(Relacionado, GravadosELidosPeloItemComSuaUnidade)
{
    // The links hold no unit of their own: this item row, with the same key that link() gives item
    // 1, is where the expected UN comes from.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
                   "NUMSERIE, CONTRATO, UNIDADESAIDA) VALUES ('01', '55', '00000011', '000001', '0000', 1, 1, '', '', 'UN')");
    TPedidoIRelacionadoDAO dao(cn.get());
    // The item exists but has no link yet. The answer is null and not an empty list, so callers
    // must test the pointer before counting.
    EXPECT_FALSE(dao.RetornaRelacionados(0, "01", "55", "00000011", "000001", "0000", 1, 1));

    TColPedidoIRelacionado lista;
    auto a = link("01", 1, 7, 3);
    a->SetCodEstoque(QStringLiteral("0000"));
    a->SetTipoEstoque(QStringLiteral("G"));
    a->SetPreco(12.5);                                  // memory only
    a->SetNumNFRelacionada(QStringLiteral("000900"));  // memory only
    lista.Add(a);
    lista.Add(link("01", 1, 8, 2));
    ASSERT_TRUE(dao.InserirLista(lista));
    EXPECT_EQ(linhas(), 2);

    auto lidos = dao.RetornaRelacionados(0, "01", "55", "00000011", "000001", "0000", 1, 1);
    ASSERT_TRUE(lidos);
    ASSERT_EQ(lidos->Count(), 2);
    // No order is assumed between the two rows: the one from origin item 7 is picked wherever it
    // came, which the count checked just before makes possible.
    const TPedidoIRelacionado* l = lidos->GetItem(0)->GetId_itemOrigem() == 7 ? lidos->GetItem(0) : lidos->GetItem(1);
    EXPECT_EQ(l->GetTipoRelacionado(), 0);
    EXPECT_EQ(l->GetUnidade(), QStringLiteral("UN"));
    EXPECT_EQ(l->GetCodEstoque(), QStringLiteral("0000"));
    EXPECT_EQ(l->GetTipoEstoque(), QStringLiteral("G"));
    EXPECT_EQ(l->GetDoctoOrigem(), QStringLiteral("000500"));
    EXPECT_EQ(l->GetCompDoctoOrigem(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(l->GetQuantidade(), 3);
    EXPECT_DOUBLE_EQ(l->GetQuantidadeOrigem(), 10);
    // The price 12.5 and the invoice 000900 were set on the object before saving, yet the link
    // read back has 0 and an empty text.
    EXPECT_DOUBLE_EQ(l->GetPreco(), 0);
    EXPECT_TRUE(l->GetNumNFRelacionada().isEmpty());
    // A link read back carries a tax object although the test never set one.
    ASSERT_TRUE(l->GetImpostos());
    // Another kind, another sequence: no links.
    EXPECT_FALSE(dao.RetornaRelacionados(1, "01", "55", "00000011", "000001", "0000", 1, 1));
    EXPECT_FALSE(dao.RetornaRelacionados(0, "01", "55", "00000011", "000001", "0000", 2, 1));

    // A branch code too long for its column fails the insert.
    esperaFalha([&] { dao.Inserir(*link("0123", 1, 9, 1)); },
                QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPedidoIRelacionadoDAO.\rMotivo: "));
    // The refused insert left no row behind: still the two links of the list.
    EXPECT_EQ(linhas(), 2);
}

TEST_F(Relacionado, ExcluiPelosValoresDadosERecusaSemCondicao)
{
    // The first link is of kind 0, item 1, branch 01; the others change the kind and origin item,
    // the item, or the branch. The three deletions below bring the table from 4 rows to 3, then 2,
    // then 1.
    TPedidoIRelacionadoDAO dao(cn.get());
    auto outroTipo = link("01", 1, 2, 1);
    outroTipo->SetTipoRelacionado(1);
    for (const auto& r : {link("01", 1, 1, 1), outroTipo, link("01", 2, 1, 1), link("02", 1, 1, 1)})
        dao.Inserir(*r);

    // The saving of an item's links: its full key and the origin item.
    EXPECT_TRUE(dao.Excluir(0, "01", "55", "00000011", "000001", "0000", 1, 1, "", "N", "000500", "1", "NF", 1));
    EXPECT_EQ(linhas(), 3);
    // Kind 0 keeps the links of other kinds; -1 takes any kind.
    EXPECT_TRUE(dao.Excluir(0, "01", "", "", "", "", 0, 0, "", "", "", "", "", 0));
    // Empty texts and zero ids drop out of the condition, so the call above filters by kind and
    // branch alone: item 2's link goes and the kind 1 link stays.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOIRELACIONADO WHERE CODEMPRESA = '01'").toInt(), 1);
    EXPECT_TRUE(dao.Excluir(-1, "01", "", "", "", "", 0, 0, "", "", "", "", "", 0));
    // The link of branch 02 is the one left, as both broad deletions named branch 01.
    EXPECT_EQ(linhas(), 1);

    // Nothing but the kind (or nothing at all) would empty the table.
    for (int tipo : {0, -1})
        esperaFalha([&] { dao.Excluir(tipo, "", "", "", "", "", 0, 0, "", "", "", "", "", 0); },
                    QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TPedidoIRelacionadoDAO.\rMotivo: "
                                   "Condição não informada."));
    // The refusal comes before any row is touched.
    EXPECT_EQ(linhas(), 1);
}

// Links to billed item 000500 series 1 of product 000001:
//   order 00000011 (billed): item 11 (origin item 1) 1; item 12 (origin 2) 2
//   order 00000012 (not billed): item 0 (origin 1, lot L9 already written off) 4
//   order 00000013 (billed): item 13 (origin 1, lot L9) 8
TEST_F(Relacionado, QuantidadeRelacionadaAoItemDeOrigem)
{
    pedido("00000011", "S");
    pedido("00000012", "N");
    pedido("00000013", "S");
    // The quantities 1, 2, 4 and 8 give a different sum for each combination, so a wrong total
    // tells which links were counted. Origin item 1, for example, must give 1 + 4 + 8 = 13.
    relacionado("00000011", 11, "", 1, 1);
    relacionado("00000011", 12, "", 2, 2);
    relacionado("00000012", 0, "L9", 1, 4);
    relacionado("00000013", 13, "L9", 1, 8);
    // This row, with nothing left reserved, is what marks lot L9 of order 00000012 as written off.
    // It takes the 4 out of the lot's total, which is then 8 and not 12.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTRESERVADA) "
                   "VALUES ('01', '55', '00000012', '000001', 'L9', 0, 0)");

    // In both item fields -1 means not given, while 0 is a real item id.
    struct Caso {
        const char* nome;
        const char* tipopedido;
        const char* codpedido;
        const char* codEstoque;
        int idItemOrigem;
        int idItemExcluido;
        bool somenteFaturados;
        double quantidade;
    };
    // Excluding an order takes its type and code together: order 00000011 without an item removes
    // 1 + 2 and leaves 12, with item 11 it removes 1 and leaves 14. With the type missing nothing
    // is removed. An excluded item without an order applies to all orders, so item 0 removes the
    // 4. No matching link gives 0.
    const Caso casos[] = {
        {"todos", "", "", "", -1, -1, false, 15},
        {"item de origem 1", "", "", "", 1, -1, false, 13},
        {"só pedidos faturados", "", "", "", -1, -1, true, 11},
        {"lote sem o já baixado", "", "", "L9", -1, -1, false, 8},
        {"sem o pedido em edição", "55", "00000011", "", -1, -1, false, 12},
        {"sem o item 11 do pedido", "55", "00000011", "", -1, 11, false, 14},
        {"item 0 sem pedido: só os de ID_ITEM 0", "", "", "", -1, 0, false, 11},
        {"pedido incompleto não exclui", "", "00000011", "", -1, -1, false, 15},
        {"nada", "", "", "", 9, -1, false, 0},
    };
    TPedidoIRelacionadoDAO dao(cn.get());
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(dao.RetornaQuantidadeRelacionada(0, "01", c.tipopedido, c.codpedido, "1", "000500", "000001",
                                                          "0000", c.codEstoque, c.idItemOrigem, c.idItemExcluido,
                                                          c.somenteFaturados),
                         c.quantidade)
            << c.nome;
}

TEST_F(Relacionado, RemessasComNotaValida)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, FATURAMENTOENTREGAFUTURA) VALUES ('502', 'REMESSA', 2)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, FATURAMENTOENTREGAFUTURA) VALUES ('501', 'FATURA', 1)");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
    // Remittance 11 stands; 12 was cancelled; 13 has a billing operation; 14's order is not billed.
    const struct {
        const char* codpedido;
        const char* faturado;
        const char* codoper;
        const char* cancelado;
    } notas[] = {{"00000011", "S", "502", "N"},
                 {"00000012", "S", "502", "S"},
                 {"00000013", "S", "501", "N"},
                 {"00000014", "N", "502", "N"}};
    int numero = 900;
    // Each order gets an invoice, numbered 901 to 904, and one link. A null answer below therefore
    // comes from the state of the order or invoice and not from a lack of links.
    for (const auto& n : notas) {
        pedido(n.codpedido, n.faturado, n.codoper);
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODOPER, "
                                      "CODCLIENTE, CANCELADO) VALUES ('01', '%1', '1', '55', '%2', '%3', '00000001', '%4')")
                           .arg(++numero)
                           .arg(QLatin1String(n.codpedido), QLatin1String(n.codoper), QLatin1String(n.cancelado)));
        relacionado(n.codpedido, 1, "", 1, 1);
    }
    relacionado("00000011", 2, "", 2, 2);

    TPedidoIRelacionadoDAO dao(cn.get());
    // Origin item 0 means any: both links of the order come back. The next call, with 2, narrows
    // them to the one of quantity 2.
    auto remessa = dao.RetornaRelacionadosRemessa("01", "55", "00000011", "000001", "0000", 0);
    ASSERT_TRUE(remessa);
    EXPECT_EQ(remessa->Count(), 2);
    remessa = dao.RetornaRelacionadosRemessa("01", "55", "00000011", "000001", "0000", 2);
    ASSERT_TRUE(remessa);
    ASSERT_EQ(remessa->Count(), 1);
    EXPECT_DOUBLE_EQ(remessa->GetItem(0)->GetQuantidade(), 2);
    EXPECT_EQ(remessa->GetItem(0)->GetDoctoOrigem(), QStringLiteral("000500"));
    for (const char* codpedido : {"00000012", "00000013", "00000014"})
        EXPECT_FALSE(dao.RetornaRelacionadosRemessa("01", "55", codpedido, "000001", "0000", 0)) << codpedido;
}

}  // namespace teste_model_pedidos_itens_relacionados_pedidoirelacionado_test
