/*
 * Tests the object that authorises goods of an order (type 55) to leave and records each
 * authorisation as a document of type 66. The usual path is to load the parameters, list and tick
 * the orders, turn them into item lines with balance and stock, set the quantities and save. A
 * saved authorisation is then read back in a mode that says whether it is consulted, altered or
 * deleted. Results are read straight from the tables, where an authorisation touches its own
 * header and items, the delivered quantity of the order and the stock movements. All tests start
 * from the fixture's order 00000010.
 */
#include "sales/exitauth/saida_pedidos_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_sales_exitauth_saida_pedidos_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class SaidaPedidos : public TesteComConexao {
protected:
    SessaoDeTeste sessao{u"01"_s};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The parameters object is a singleton, so it is dropped here for the test to read them
        // from its own database and not from an earlier test's.
        TParametrosBO::destruirInstancia();
        // The lambda fetches the connection when asked, and it captures the fixture, which is why
        // TearDown replaces it with an empty source.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"JOAO"_s;
        ValoresLogin().DataMovimento = u"10/12/2026"_s;
        // The tests rely on these values: 066 is the operation written to the authorisation, 2
        // decimals round the kit's components, and 2 accepts both billed and unbilled orders.
        banco.executar(u"UPDATE PARAPED SET CODOPERSAI = '066', CASASDECIMAISQUANT = 2, PERMITIRPEDIDOSAIDA = 2"_s);
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('066', '1', 'S')"_s);
        // Turns on the log, whose MOVLOG rows the inclusion test looks for.
        banco.executar(u"UPDATE PARACAD SET USARLOG = 'S'"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000001', 'MARIA', 'PR')"_s);
        for (const auto& [prod, desc] : {std::pair{u"000001"_s, u"PARAFUSO"_s}, std::pair{u"000002"_s, u"PORCA"_s}}) {
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODTRIBUT00) VALUES ('%1', '%2', '00')"_s.arg(
                prod, desc));
            banco.executar(
                u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE) VALUES ('%1', '01', '0000', 50)"_s.arg(
                    prod));
        }
        // The base order: 10 x 2.5 of product 000001 plus 4 x 1 of product 000002 gives 29, the
        // total that pedido writes.
        pedido(u"00000010"_s, u"S"_s);
        item(u"00000010"_s, u"000001"_s, 10, 0, 2.5);
        item(u"00000010"_s, u"000002"_s, 4, 0, 1);
    }
    // Undoes the global state set above, so that neither the parameters, the login values nor a
    // source pointing to this fixture reach the next test.
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }

    // Original is filled only for a billed copy and names the order it was made from. The total is
    // fixed at 29 whatever items are added later.
    void pedido(const QString& Codigo, const QString& Faturado, const QString& Original = {})
    {
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, DATAPEDIDO, "
                       "CODPEDIDOORIGINAL, TOTALPEDIDO) VALUES ('01', '55', '%1', '00000001', '%2', '2026-12-01', "
                       "'%3', 29)"_s.arg(Codigo, Faturado, Original));
    }
    // The item's CODTRIBUT is 10 while the product's own is 00, so a test can tell that the
    // authorisation takes it from the order. SEQUENCIA is 1 for each item added here.
    void item(const QString& Pedido, const QString& Prod, double Qtde, double Entregue, double Preco)
    {
        // The two codes are filled in one pass and the numbers afterwards, one by one, in the
        // order of their markers.
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "QUANTIDADE, QTDEENTREGUE, PRECOUNIT, TOTALITEM, SEQUENCIA, CODTRIBUT) VALUES ('01', '55', "
                       "'%1', '00000001', '%2', '0000', %3, %4, %5, %6, 1, '10')"_s.arg(Pedido, Prod)
                           .arg(Qtde)
                           .arg(Entregue)
                           .arg(Preco)
                           .arg(Qtde * Preco));
    }
    // First column of the first row; -1 for no row, so that a missing record is not taken for a
    // zero quantity.
    double valor(const QString& Sql)
    {
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        q.Open();
        return q.IsEmpty() ? -1 : q.Fields(0).AsFloat();
    }
    // As valor, but a missing row gives a text that no expected value equals.
    QString texto(const QString& Sql)
    {
        TSQLQuery q(cn.get());
        q.SQL() << Sql;
        q.Open();
        return q.IsEmpty() ? u"<nenhum>"_s : q.Fields(0).AsString();
    }
    // Loads the parameters before building the query, so changes a test made to the tables
    // beforehand count. Each order found is then ticked, as the user would do on the screen.
    QList<TPedidoSaida> listados(TSaidaPedidosBO& bo, const QString& Pedido = {})
    {
        bo.PCarregaParametros();
        auto lista = bo.FMostraPedidos(bo.FMontaSqlPedidoC(u"01"_s, {}, Pedido, u"55"_s));
        for (auto& p : lista)
            p.Marcado = true;
        return lista;
    }
    TCabecalhoSaida cabecalho()
    {
        TCabecalhoSaida c;
        c.CodCliente = u"00000001"_s;
        c.CodTransp = u"0001"_s;
        c.NomeTransp = u"RAPIDO"_s;
        c.Placa = u"ABC1234"_s;
        c.DataSaida = QDate(2026, 12, 10);
        c.Observacoes = u"RETIRA NO BALCAO"_s;
        return c;
    }
};

TEST_F(SaidaPedidos, ListaSoPedidosComSaldoEPropoeOLiquidoDaCopiaFaturada)
{
    pedido(u"00000011"_s, u"S"_s);
    item(u"00000011"_s, u"000001"_s, 3, 3, 1);  // all delivered
    // A billed copy of order 10 that took 4 of its product 1.
    pedido(u"00000012"_s, u"S"_s, u"00000010"_s);
    item(u"00000012"_s, u"000001"_s, 4, 0, 2.5);

    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    // Order 11 has nothing left to deliver. The copy 12 is not listed either, although its 4 units
    // are undelivered: it only reduces what order 10 proposes.
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].CodPedido, u"00000010"_s);
    EXPECT_EQ(lista[0].TextoLista(true), u"00000010   01/12/2026           01          N"_s);
    EXPECT_TRUE(listados(bo, u"00000011"_s).isEmpty());

    const auto itens = bo.PMostraProdutosPed(lista);
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].Produto(), u"000001 - PARAFUSO"_s);
    EXPECT_DOUBLE_EQ(itens[0].Quantidade, 6);  // net: 10 ordered less 4 billed by the copy
    EXPECT_DOUBLE_EQ(itens[0].Saldo, 6);
    EXPECT_DOUBLE_EQ(itens[0].Estoque, 50);
    // A remembered typed quantity replaces the proposed one.
    const auto lembradas = bo.PMostraProdutosPed(lista, {{TSaidaPedidosBO::ChaveMemoria(u"00000010"_s,
                                                                                        u"000002"_s), 1.5}});
    // The memory is keyed by order and product, so only this line changes; its own proposal would
    // have been the 4 ordered.
    EXPECT_DOUBLE_EQ(lembradas[1].Quantidade, 1.5);
}

TEST_F(SaidaPedidos, PedidosAceitosConformeOFaturamento)
{
    // An unbilled order, closed at the checkout unless billed.
    pedido(u"00000020"_s, u"N"_s);
    item(u"00000020"_s, u"000001"_s, 1, 0, 1);
    banco.executar(u"UPDATE PARAPED SET PERMITEFAZERSAIDASDEPDV = 1"_s);
    struct Caso {
        int permitir;
        QStringList esperados;
    };
    // Setting 0 lists billed orders only, 1 unbilled only, and 2 both.
    for (const Caso& c : {Caso{0, {u"00000010"_s}}, Caso{1, {u"00000020"_s}},
                          Caso{2, {u"00000010"_s, u"00000020"_s}}}) {
        banco.executar(u"UPDATE PARAPED SET PERMITIRPEDIDOSAIDA = %1"_s.arg(c.permitir));
        // A new object for each setting, with listados loading its parameters after the update
        // above.
        TSaidaPedidosBO bo(cn.get());
        QStringList codigos;
        for (const auto& p : listados(bo))
            codigos << p.CodPedido;
        // Sorted because this test is about which orders are accepted, not about their order in
        // the list.
        codigos.sort();
        EXPECT_EQ(codigos, c.esperados) << c.permitir;
    }
}

TEST_F(SaidaPedidos, VendasDoDavLancadasParaSaidaSoComOControleDoDav)
{
    banco.executar(u"UPDATE PARAPED SET PERMITEFAZERSAIDASDEPDV = 1"_s);
    pedido(u"00000030"_s, u"S"_s);
    item(u"00000030"_s, u"000001"_s, 1, 0, 1);
    // Marks the order as a DAV sale already released for exit; it is otherwise an ordinary billed
    // order with a balance.
    banco.executar(u"UPDATE PEDIDOC SET ID_DAVPV = 'DAV30', LANCAMENTO_SAIDA_DAVPV = 1 WHERE CODPEDIDO = '00000030'"_s);
    auto codigos = [this] {
        // The second call comes after new parameter rows were inserted, so the singleton is
        // dropped for them to be read.
        TParametrosBO::destruirInstancia();
        TSaidaPedidosBO bo(cn.get());
        QStringList c;
        for (const auto& p : listados(bo))
            c << p.CodPedido;
        return c;
    };
    // Without the DAV control the marked sale stays out, even though it is billed and undelivered.
    EXPECT_EQ(codigos(), QStringList{u"00000010"_s});
    banco.executar(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', 1)"_s);
    banco.executar(u"INSERT INTO PARAMDAV (CODEMPRESA, CONTROLAAUTORIZACAOSAIDA) VALUES ('01', 1)"_s);
    EXPECT_EQ(codigos(), (QStringList{u"00000010"_s, u"00000030"_s}));
}

TEST_F(SaidaPedidos, ChecagemDaQuantidadeDigitada)
{
    // Switches on the stock check; it has to be set before PCarregaParametros reads it.
    banco.executar(u"UPDATE PARAFAT SET VALIDARESTOQUE = 'S'"_s);
    TSaidaPedidosBO bo(cn.get());
    bo.PCarregaParametros();
    TItemSaida item;
    // Stock is kept below the balance so that each limit can be reached on its own: 5,5 passes the
    // balance of 6 but not the stock of 5, while 6,5 exceeds both and reports the balance.
    item.Saldo = 6;
    item.Estoque = 5;
    struct Caso {
        QString texto;
        bool linhaUnica;
        QString mensagem;
    };
    // Zero is refused only when the line is the single one; among several it just leaves that item
    // out. For "-4,5" the value checked is 4.5, which is within both limits.
    const QList<Caso> casos{
        {u",,"_s, false, u"Valor inválido para quantidade."_s},
        {u"0"_s, true, u"Quantidade a entregar não pode ser zero."_s},
        {u"0"_s, false, {}},
        {u"6,5"_s, false, u"Quantidade solicitada é maior que o saldo a entregar."_s},
        {u"5,5"_s, false, u"Quantidade solicitada é maior que o estoque disponível."_s},
        {u"-4,5"_s, false, {}},  // the minus sign is dropped
        {u"5"_s, true, {}},
    };
    for (const Caso& c : casos) {
        const auto falha = bo.FValidaQuantidade(c.texto, item, c.linhaUnica);
        EXPECT_EQ(falha ? falha->Mensagem : QString(), c.mensagem) << c.texto.toStdString();
    }
}

TEST_F(SaidaPedidos, IncluiUmItemPorLinhaComQuantidadeEDaBaixaNoEstoque)
{
    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    auto itens = bo.PMostraProdutosPed(lista);
    itens[0].Quantidade = 3;
    // A line with zero is not saved, so the authorisation ends up with one item and product 000002
    // keeps its delivered quantity at 0.
    itens[1].Quantidade = 0;
    const QString codigo = bo.PIncluiSaidaProduto(cabecalho(), lista, itens);
    EXPECT_EQ(codigo, u"00000001"_s);

    // The authorisation is stored as billed, keeps the number of its source order in PEDIDOSSAIDA
    // and takes its operation from CODOPERSAI.
    EXPECT_EQ(texto(u"SELECT FATURADO || '/' || PEDIDOSSAIDA || '/' || CODPRAZO || '/' || CODOPER FROM PEDIDOC "
                    "WHERE TIPOPEDIDO = '66' AND CODPEDIDO = '00000001'"_s),
              u"S/00000010/000/066"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 1);
    EXPECT_EQ(texto(u"SELECT CODPEDIDOANT || '/' || CODPROD || '/' || SEQUENCIA || '/' || CODTRIBUT FROM PEDIDOI "
                    "WHERE TIPOPEDIDO = '66'"_s),
              u"00000010/000001/1/10"_s);
    // 3 x 2.5 = 7.5; being the only item, it is also the total of the document.
    EXPECT_DOUBLE_EQ(valor(u"SELECT TOTALITEM FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 7.5);
    EXPECT_DOUBLE_EQ(valor(u"SELECT TOTALPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), 7.5);
    // The delivered quantity is raised on the order's own item, and that is what lowers the
    // balance later.
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000001'"_s), 3);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000002'"_s), 0);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '66' AND DOCUMENTO = '00000001'"_s), 3);
    EXPECT_GT(valor(u"SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'PEDIDOC'"_s), 0);

    // The balance now counts what left.
    const auto depois = bo.PMostraProdutosPed(lista);
    // 10 ordered less 3 delivered.
    EXPECT_DOUBLE_EQ(depois[0].Saldo, 7);
}

TEST_F(SaidaPedidos, ExcluirComControleMarcaXEDevolveAsQuantidades)
{
    // With this setting a deletion keeps the document and marks it X; the next test shows that
    // without it the rows are erased.
    banco.executar(u"UPDATE PARAPED SET CONTROLAALTERACAOSAIDA = 'S'"_s);
    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    auto itens = bo.PMostraProdutosPed(lista);
    itens[0].Quantidade = 4;
    itens[1].Quantidade = 2;
    const QString codigo = bo.PIncluiSaidaProduto(cabecalho(), lista, itens);

    // The last argument is the mode: C consults, E deletes and A alters. It changes the balance
    // that is read back.
    const auto lida = bo.FLeAutorizacao(codigo, u"C"_s);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->Cabecalho.NomeCliente, u"MARIA"_s);
    EXPECT_EQ(lida->Cabecalho.Placa, u"ABC1234"_s);
    ASSERT_EQ(lida->Pedidos.size(), 1);
    ASSERT_EQ(lida->Itens.size(), 2);
    EXPECT_DOUBLE_EQ(lida->Itens[0].Quantidade, 4);
    EXPECT_DOUBLE_EQ(lida->Itens[0].Saldo, 6);  // consult: without this authorisation's quantity
    const auto paraExcluir = bo.FLeAutorizacao(codigo, u"E"_s);
    // For deletion the authorisation's own 4 count as available again: 6 still open plus 4 gives
    // 10.
    EXPECT_DOUBLE_EQ(paraExcluir->Itens[0].Saldo, 10);
    EXPECT_DOUBLE_EQ(paraExcluir->Itens[0].QtdeAutorizacao, 4);

    ASSERT_TRUE(bo.PExcluiSaidaProduto(codigo));
    EXPECT_EQ(texto(u"SELECT FATURADO FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), u"X"_s);
    // The items stay as a record, but their effects are undone: the delivered quantities return to
    // 0 and the stock movements are removed.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 2);
    EXPECT_DOUBLE_EQ(valor(u"SELECT SUM(QTDEENTREGUE) FROM PEDIDOI WHERE TIPOPEDIDO = '55'"_s), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '66'"_s), 0);
    // A kept deleted authorisation is found no more.
    EXPECT_FALSE(bo.FLeAutorizacao(codigo, u"C"_s));
    // The period search and the order's list of authorisations skip the X document too, though its
    // rows still exist.
    EXPECT_TRUE(bo.FMontaSqlAutorizacaoC(QDate(2026, 12, 1), QDate(2026, 12, 31)).isEmpty());
    EXPECT_TRUE(bo.FAutorizacoesDoPedido(u"01"_s, u"00000010"_s, false).isEmpty());
}

TEST_F(SaidaPedidos, ExcluirSemControleApagaAlterarReescreve)
{
    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    auto itens = bo.PMostraProdutosPed(lista);
    itens[0].Quantidade = 4;
    // Leaves a single item in the authorisation, so the queries below that filter only by type 66
    // read one row.
    itens[1].Quantidade = 0;
    const QString codigo = bo.PIncluiSaidaProduto(cabecalho(), lista, itens);

    // Search and viewer find it.
    const auto achadas = bo.FMontaSqlAutorizacaoC(QDate(2026, 12, 10), QDate(2026, 12, 10));
    ASSERT_EQ(achadas.size(), 1);
    EXPECT_EQ(achadas[0].CodPedido, codigo);
    EXPECT_EQ(achadas[0].Nome, u"MARIA"_s);
    EXPECT_EQ(bo.FAutorizacoesDoPedido(u"01"_s, u"00000010"_s, false).size(), 1);

    // Alteration: 4 of product 1 become 2.
    auto lida = bo.FLeAutorizacao(codigo, u"A"_s);
    ASSERT_TRUE(lida);
    lida->Itens[0].Quantidade = 2;
    lida->Cabecalho.Observacoes = u"NOVA"_s;
    // The alteration replaces the old quantity: delivered becomes 2, not 4 + 2 = 6, and the item
    // and the stock movement follow.
    bo.PAlteraSaidaProduto(lida->Cabecalho, lida->Pedidos, lida->Itens);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000001'"_s), 2);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QUANTIDADE FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 2);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '66'"_s), 2);
    EXPECT_EQ(texto(u"SELECT OBSERVACAO1 FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), u"NOVA"_s);

    ASSERT_TRUE(bo.PExcluiSaidaProduto(codigo));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOI WHERE TIPOPEDIDO = '66'"_s), 0);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000001'"_s), 0);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '66'"_s), 0);
    // Nothing is left to delete, which is reported by the result and not by an exception.
    EXPECT_FALSE(bo.PExcluiSaidaProduto(codigo));
}

// A stock movement the database refuses names the product and leaves
// nothing of the authorisation.
TEST_F(SaidaPedidos, FalhaNoEstoqueDizOProdutoENaoGravaNada)
{
    // The exception must exist before the trigger that raises it. The trigger refuses only
    // movements of type 66, so the rest of the save runs normally up to the stock step.
    banco.executar(u"CREATE EXCEPTION E_MVGERAL_TESTE 'estoque recusado'"_s);
    banco.executar(u"CREATE TRIGGER MVGERAL_RECUSA_TESTE FOR MVGERAL BEFORE INSERT AS BEGIN "
                   "IF (NEW.TIPOMOV = '66') THEN EXCEPTION E_MVGERAL_TESTE; END"_s);
    // Created before the save to capture the message, which is shown before the exception reaches
    // the caller.
    DialogosRoteirizados dialogos;
    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    const auto itens = bo.PMostraProdutosPed(lista);
    EXPECT_THROW(bo.PIncluiSaidaProduto(cabecalho(), lista, itens), std::exception);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        u"Não gravou o item \"000001\" no arquivo MvGeral, devido a ocorrência do seguinte erro:\r"_s))
        << dialogos.textos().first().toStdString();
    // The header and the delivered quantities belong to the same transaction as the refused
    // movement, so they are rolled back with it.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), 0);
    EXPECT_DOUBLE_EQ(valor(u"SELECT SUM(QTDEENTREGUE) FROM PEDIDOI WHERE TIPOPEDIDO = '55'"_s), 0);
}

TEST_F(SaidaPedidos, KitBaixaOsComponentesEUmaFalhaNaoDeixaNada)
{
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000009', 'KIT')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000008', 'MONTAGEM', 'S')"_s);
    // The standard composition says 2 units while the order's own, added below, says 2.333. The
    // expected values show that the order's composition is the one used.
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000009', '000001', 2)"_s);
    banco.executar(u"INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('000009', '000008', 1)"_s);
    item(u"00000010"_s, u"000009"_s, 2, 0, 10);
    // Sets the kit apart from the other two items, which share sequence 1; the test reads it as
    // the third line.
    banco.executar(u"UPDATE PEDIDOI SET SEQUENCIA = 3 WHERE CODPROD = '000009'"_s);
    for (const auto& [comp, qt] : {std::pair{u"000001"_s, 2.333}, std::pair{u"000008"_s, 1.0}})
        banco.executar(u"INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
                       "VALUES ('01', '55', '00000010', '000009', '%1', %2)"_s.arg(comp)
                           .arg(qt));

    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    auto itens = bo.PMostraProdutosPed(lista);
    ASSERT_EQ(itens.size(), 3);
    // A kit's stock is the number of kits its components allow: 50 / 2.333 is about 21.43. The
    // component 000008 has no stock row and, as a service, does not limit it.
    EXPECT_NEAR(itens[2].Estoque, 50 / 2.333, 1e-9);  // the service does not count
    itens[0].Quantidade = 0;
    itens[1].Quantidade = 0;
    itens[2].Quantidade = 1.5;
    bo.PIncluiSaidaProduto(cabecalho(), lista, itens);
    // 2.333 x 1.5 = 3.4995, to 2 decimals; the service is not moved.
    EXPECT_DOUBLE_EQ(valor(u"SELECT QUANTIDADE FROM MVGERAL WHERE TIPOMOV = '66' AND CODPROD = '000001'"_s), 3.5);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '66'"_s), 1);

    // A kit whose composition was not loaded fails the whole save.
    TSaidaPedidosBO outro(cn.get());
    // Only the parameters are loaded here. The composition is read when PMostraProdutosPed runs,
    // and this object did not run it, so copying the item from the other object is not enough.
    outro.PCarregaParametros();
    TItemSaida kit = itens[2];
    // Exactly what is left of the 2 ordered after the 1.5 already delivered, so the quantity is
    // not what makes the save fail.
    kit.Quantidade = 0.5;
    EXPECT_THROW(outro.PIncluiSaidaProduto(cabecalho(), lista, {kit}), std::exception);
    // The one header and the 1.5 delivered are those of the first save; the failed one added
    // nothing.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s), 1);
    EXPECT_DOUBLE_EQ(valor(u"SELECT QTDEENTREGUE FROM PEDIDOI WHERE TIPOPEDIDO = '55' AND CODPROD = '000009'"_s),
                     1.5);
}

TEST_F(SaidaPedidos, ClienteEventualLevaSeuComplementoParaAAutorizacao)
{
    // 99999999 is the code shared by occasional customers, whose real name is kept per order in
    // COMPLPEDIDO and not in CLIENTE.
    banco.executar(u"UPDATE PEDIDOC SET CODCLIENTE = '99999999'"_s);
    banco.executar(u"UPDATE PEDIDOI SET CODCLIENTE = '99999999'"_s);
    banco.executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, NOME, FONE) "
                   "VALUES ('01', '00000010', '55', 'JOSE DA SILVA', '4133334444')"_s);
    TSaidaPedidosBO bo(cn.get());
    const auto lista = listados(bo);
    auto itens = bo.PMostraProdutosPed(lista);
    TCabecalhoSaida cab = cabecalho();
    // The header has to carry the same code as the order, since cabecalho fills in the registered
    // customer.
    cab.CodCliente = u"99999999"_s;
    const QString codigo = bo.PIncluiSaidaProduto(cab, lista, itens);
    // The name comes from the complement copied to the authorisation, as the fixture registers no
    // customer under this code.
    EXPECT_EQ(bo.FLeAutorizacao(codigo, u"C"_s)->Cabecalho.NomeCliente, u"JOSE DA SILVA"_s);
    bo.PExcluiSaidaProduto(codigo);
    // The copy of type 66 is erased with its authorisation; the order's own complement is of type
    // 55 and is not counted here.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM COMPLPEDIDO WHERE TIPOPEDIDO = '66'"_s), 0);
}

}  // namespace

}  // namespace teste_sales_exitauth_saida_pedidos_bo_test
