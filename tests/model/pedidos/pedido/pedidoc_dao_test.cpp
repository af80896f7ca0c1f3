// The order header DAO: reading with the related objects, the coupon sale's
// fiscal document, writing, numbering by the order generator and the
// record-in-use columns.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/venda/venda_perdida.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_pedido_pedidoc_dao_test {

namespace {

// Fixture that gives a test its own connection in cn, separate from the banco object that seeds
// and inspects the tables. Members are destroyed in reverse order of declaration, so cn goes
// before conexaoParametros; keep that order when adding members that use either one.
class PedidocDao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The session is a singleton shared by the whole test program, so the branch chosen here
        // would leak into later tests if TearDown did not destroy the instance.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override { TSessao::destruirInstancia(); }

    // Inserts one order row from two parallel lists: the nth value goes to the nth column. Both
    // texts are pasted into the SQL, so string values must arrive already quoted. ID_DAVPV is
    // supplied here as a blank and must not be repeated by the caller. The two-argument arg
    // replaces both markers in one pass, so a percent sign inside the lists is not expanded again.
    void pedido(const QString& Colunas, const QString& Valores)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (ID_DAVPV, %1) VALUES (' ', %2)").arg(Colunas, Valores));
    }
    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(PedidocDao, LidoComSeusObjetosItensEVendasPerdidas)
{
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA) VALUES ('0003', 'CARLA', '01')");
    banco.executar("INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0001', 'RAPIDO')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('501', 'VENDA')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000123', 'CAFÉ', 'R', 0)");
    // The codes are picked for the checks on missing objects: the second seller is empty, and
    // operation 999 has no row in CDOPERC, where only 501 was inserted. The other codes match the
    // rows above.
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, CODVENDEDOR2, CODOPER, CODTRANSPT, TIPODAV",
           "'01', '51', '00000010', '00000001', '0003', '', '999', '0001', 'O'");
    // Item 1 costs 10 and item 2 costs 0, so that the valid-items filter has one row to keep and
    // one to drop. The first arg fills both %1 markers, giving SEQUENCIA and ID_ITEM the same
    // number, and the second fills the price.
    for (int i = 1; i <= 2; ++i)
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, QUANTIDADE) "
                                      "VALUES ('01', '51', '00000010', '00000001', '000123', '0000', %1, %1, '', '', 'N', %2, 1)")
                           .arg(i)
                           .arg(i == 1 ? 10 : 0));
    banco.executar("INSERT INTO VENDAPERDIDA (CODEMPRESA, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QTDEPERDIDA, "
                   "VALORUNITARIO) VALUES ('01', '00000010', '00000001', '000123', '0000', 2, 5)");

    TPedidocDaoImpl dao(cn.get());
    EXPECT_TRUE(dao.TemColunasDav());
    // The fourth argument asks for the items, the fifth restricts the DAV kind, the sixth keeps
    // only valid items and the last asks for the lost sales. Here the kind is left open and the
    // item filter is off, so both items are expected.
    auto p = dao.RetornaPedido("01", "51", "00000010", true, {}, false, {}, true);
    ASSERT_TRUE(p);
    // These pointers are dereferenced just below. A fatal assertion ends the test here, where a
    // plain expectation would go on and crash on a null object.
    ASSERT_TRUE(p->GetFilial() && p->GetCliente() && p->GetVendedor() && p->GetTransportadora());
    EXPECT_EQ(p->GetFilial()->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(p->GetCliente()->GetNome(), QStringLiteral("ANA"));
    EXPECT_EQ(p->GetVendedor()->GetNome(), QStringLiteral("CARLA"));
    EXPECT_EQ(p->GetTransportadora()->GetNome(), QStringLiteral("RAPIDO"));
    EXPECT_FALSE(p->GetVendedor2());  // empty code
    EXPECT_FALSE(p->GetCdoperc());    // unknown operation type
    // The row was inserted without codes for these three, and an object without a code stays null
    // instead of being created empty. Callers have to test the pointer first.
    EXPECT_FALSE(p->GetTipovenda() || p->GetCliente2() || p->GetFilialOrc());
    ASSERT_TRUE(p->GetItens());
    EXPECT_EQ(p->GetItens()->Count(), 2);
    ASSERT_TRUE(p->GetVendasPerdidas());
    // The lost value is computed from the row: 2 units lost at 5 give 10.
    EXPECT_DOUBLE_EQ(p->GetVendasPerdidas()->GetItem(0)->GetValorperdido(), 10);

    // Valid items only; the DAV kind tested only when given.
    p = dao.RetornaPedido("01", "51", "00000010", true, {}, true);
    ASSERT_TRUE(p && p->GetItens());
    // The item priced 0 is dropped, which leaves the one at 10.
    EXPECT_EQ(p->GetItens()->Count(), 1);
    EXPECT_FALSE(p->GetVendasPerdidas());
    EXPECT_TRUE(dao.RetornaPedido("01", "51", "00000010", false, "O"));
    // The order exists but its TIPODAV is O, so asking for kind F gives null, the same answer as
    // for an order that is not there.
    EXPECT_FALSE(dao.RetornaPedido("01", "51", "00000010", false, "F"));
    p = dao.RetornaPedido("01", "51", "00000010", false);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->GetItens());
    EXPECT_FALSE(dao.RetornaPedido("01", "51", "00000099"));

    // The header in p was read without items. CarregaItens fills them into that same object and
    // applies no validity filter, so the item priced 0 is back and the count is 2.
    EXPECT_TRUE(dao.CarregaItens(*p));
    ASSERT_TRUE(p->GetItens());
    EXPECT_EQ(p->GetItens()->Count(), 2);
    EXPECT_TRUE(dao.ExistePedido("01", "51", "00000010"));
    // The order type is part of the key: the same branch and number under type 55 is a different
    // order.
    EXPECT_FALSE(dao.ExistePedido("01", "55", "00000010"));
}

// Four orders of type 56 cover the ways the document kind can be settled: two candidates at once,
// one candidate, a kind already stored in the header, and none.
TEST_F(PedidocDao, VendaACupomDescobreSeuDocumentoFiscalUmaVez)
{
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO", "'01', '56', '03001234'");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO", "'01', '56', '03001235'");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODOCUMENTOPEDIDO", "'01', '56', '03001236', 2");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO", "'01', '56', '03001237'");
    // This row carries no order number. It is tied to order 03001234 by the digits: 03 is the end
    // of PDV 0003 and 001234 is the CUPOM.
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0003', '001234')");
    // A second candidate for the same order, so that the test shows which one takes precedence.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '000001', '56', '03001234')");
    banco.executar("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '900000001', '00000001', '56', '03001235')");
    // Order 03001236 has 2 stored as its kind. If the stored kind were ignored, this row would
    // turn the answer into tdSAT, as it does for 03001235.
    banco.executar("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '900000001', '00000002', '56', '03001236')");

    TPedidocDaoImpl dao(cn.get());
    // Reads the order afresh on each call and dereferences the result unchecked, so it may only be
    // given numbers inserted above.
    const auto tipo = [&](const char* Codigo) {
        return dao.RetornaPedido("01", "56", QString::fromLatin1(Codigo), false)->GetTipoDocumentoPedido();
    };
    EXPECT_EQ(tipo("03001234"), tiposPedido::tdCupomFiscal);  // the coupon wins over the NFC-e
    EXPECT_EQ(tipo("03001235"), tiposPedido::tdSAT);
    EXPECT_EQ(tipo("03001236"), tiposPedido::tdNFCe);  // stored: not probed
    EXPECT_EQ(tipo("03001237"), tiposPedido::tdNenhum);
    // With 4 as the third argument the answer is false, although this order has matching rows in
    // both ENCERRA and NFSAIDC.
    EXPECT_FALSE(dao.ExisteDocumentoFiscal("01", "56", 4, "03001234"));
}

TEST_F(PedidocDao, AtualizacaoImpressoesEReaberturaDoOrcamento)
{
    TPedidocDaoImpl dao(cn.get());
    TPedidoc p;
    p.GetFilial()->SetCodempresa(QStringLiteral("01"));
    p.SetTipopedido(QStringLiteral("55"));
    p.SetCodpedido(QStringLiteral("00000020"));
    p.SetTipodav(QStringLiteral("F"));
    p.SetFaturado(QStringLiteral("S"));
    p.SetId_davpv(QStringLiteral("1"));
    // The update never inserts: with no row under the key it answers false. The insert that
    // follows would fail on a duplicate key if it did.
    EXPECT_FALSE(dao.AtualizaPedido(p));  // not stored yet
    ASSERT_TRUE(dao.InserePedido(p));
    p.SetTotalpedido(99.5);
    p.SetDatafatura(QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
    EXPECT_TRUE(dao.AtualizaPedido(p));
    // Tail shared by the queries below. The number alone is enough as a filter because this test
    // stores a single order.
    const QString onde = QStringLiteral(" FROM PEDIDOC WHERE CODPEDIDO = '00000020'");
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALPEDIDO" + onde).toDouble(), 99.5);
    EXPECT_EQ(banco.valor("SELECT DATAFATURA" + onde).toDateTime().date(), QDate(2024, 5, 2));

    EXPECT_TRUE(dao.AtualizaVezesImpresso("01", "55", "00000020", 3));
    // The argument order differs between the pair: the write takes branch, type, number, while
    // this read takes branch, number, type. They are plain strings, so the compiler does not
    // notice a swap.
    EXPECT_EQ(dao.RetornaVezesImpresso("01", "00000020", "55"), 3);

    // Another station opened the order while this copy was held: saving the
    // copy's header keeps that station's in-use mark and the print count.
    banco.executar("UPDATE PEDIDOC SET USADOPOR = 'MARIA', REGISTROEMUSO = 'S', NOMEMAQUINA = 'CAIXA2', "
                   "HASHMAQUINA = 'H2', VERSAO = '9.1' WHERE CODPEDIDO = '00000020'");
    // p still holds the in-use fields and print count it had before the other station's change.
    // The new total, 99.5 to 120, proves that the save below really wrote the row.
    p.SetTotalpedido(120);
    EXPECT_TRUE(dao.AtualizaPedido(p));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TOTALPEDIDO" + onde).toDouble(), 120);
    // Joining the columns checks them in one comparison. In SQL a null operand makes the whole
    // concatenation null, so a single column cleared by the save is enough to fail it. TRIM
    // removes padding that would break the exact match.
    EXPECT_EQ(banco.valor("SELECT TRIM(USADOPOR) || '|' || REGISTROEMUSO || '|' || TRIM(NOMEMAQUINA) || '|' || "
                          "TRIM(HASHMAQUINA) || '|' || TRIM(VERSAO) || '|' || VEZESIMPRESSO" + onde)
                  .toString(),
              "MARIA|S|CAIXA2|H2|9.1|3");
    // An order that does not exist reads as printed 0 times, so this result alone cannot tell a
    // missing order from an unprinted one. The write does tell them apart by answering false.
    EXPECT_EQ(dao.RetornaVezesImpresso("01", "00000021", "55"), 0);
    EXPECT_FALSE(dao.AtualizaVezesImpresso("01", "55", "00000021", 3));

    dao.ReabreOrcamento(&p);  // a sale, not a quote
    EXPECT_EQ(banco.valor("SELECT FATURADO" + onde).toString(), QStringLiteral("S"));
    // Only the table changes here; p keeps kind F. That the next call reopens the order shows that
    // the decision follows the stored row and not the object passed in.
    banco.executar("UPDATE PEDIDOC SET TIPODAV = 'O'");
    dao.ReabreOrcamento(&p);
    EXPECT_EQ(banco.valor("SELECT FATURADO" + onde).toString(), QStringLiteral("N"));
    // A null order is accepted and must simply return. The test passes here if nothing is thrown.
    dao.ReabreOrcamento(nullptr);

    // A duplicate key carries the DAO's prefix.
    try {
        // p was already inserted at the start of the test, so branch, type and number collide.
        // FAIL is reached only when no exception comes.
        dao.InserePedido(p);
        FAIL();
    } catch (const std::exception& e) {
        // Only the start is compared, because the reason after the prefix is the database's own
        // text. The carriage return before Motivo is part of the expected message.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPedidocDaoImpl.\rMotivo: ")));
    }
}

// Writing some columns of the header: the others stay as the row holds them
// (another station's change included), a column kept when not empty keeps a
// value and takes one where it has none, and an absent row answers false.
TEST_F(PedidocDao, AtualizacaoDeColunasDoPedido)
{
    // The two orders differ in HORA: this one has a time and the next has an empty string, which
    // are the two cases of a column kept when not empty.
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TOTALPEDIDO, FRETE, HORA, OBSERVACAO1",
           "'01', '51', '00000030', 50, 1, '08:15:00', 'ORIGINAL'");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TOTALPEDIDO, HORA", "'01', '51', '00000031', 60, ''");
    TPedidocDaoImpl dao(cn.get());
    TPedidoc p;
    p.SetCodempresa(QStringLiteral("01"));
    p.SetTipopedido(QStringLiteral("51"));
    p.SetCodpedido(QStringLiteral("00000030"));
    p.SetFrete(7.5);
    p.SetFaturado(QStringLiteral("S"));
    p.SetHora(QStringLiteral("10:00:00"));
    p.SetTotalpedido(999);  // not among the columns written
    // HORA appears in both lists: the first says which columns are written, the second which of
    // those give way to a value already in the row. TOTALPEDIDO is in neither, so the 999 held by
    // p must not reach the table.
    const QStringList colunas{QStringLiteral("FRETE"), QStringLiteral("FATURADO"), QStringLiteral("HORA")};
    const QStringList seVazias{QStringLiteral("HORA")};
    // The change comes after p was filled, and p never receives an observation. A save of the
    // whole header would overwrite this text.
    banco.executar("UPDATE PEDIDOC SET OBSERVACAO1 = 'OUTRA ESTACAO' WHERE CODPEDIDO = '00000030'");
    EXPECT_TRUE(dao.AtualizaColunas(p, colunas, seVazias));
    // Coluna is pasted in as an SQL expression, which is why TRIM(HORA) works as well as a bare
    // column name.
    const auto coluna = [&](const char* Coluna, const char* Pedido) {
        return banco.valor(QStringLiteral("SELECT %1 FROM PEDIDOC WHERE CODPEDIDO = '%2'")
                               .arg(QLatin1String(Coluna), QLatin1String(Pedido)));
    };
    EXPECT_DOUBLE_EQ(coluna("FRETE", "00000030").toDouble(), 7.5);
    EXPECT_EQ(coluna("FATURADO", "00000030").toString(), QStringLiteral("S"));
    EXPECT_EQ(coluna("TRIM(HORA)", "00000030").toString(), QStringLiteral("08:15:00"));
    EXPECT_DOUBLE_EQ(coluna("TOTALPEDIDO", "00000030").toDouble(), 50);
    EXPECT_EQ(coluna("TRIM(OBSERVACAO1)", "00000030").toString(), QStringLiteral("OUTRA ESTACAO"));
    // The same object is pointed at another row by changing its number alone. HORA is empty there,
    // so this time the 10:00:00 of p is stored.
    p.SetCodpedido(QStringLiteral("00000031"));
    EXPECT_TRUE(dao.AtualizaColunas(p, colunas, seVazias));
    EXPECT_EQ(coluna("TRIM(HORA)", "00000031").toString(), QStringLiteral("10:00:00"));
    EXPECT_DOUBLE_EQ(coluna("TOTALPEDIDO", "00000031").toDouble(), 60);
    p.SetCodpedido(QStringLiteral("00000032"));
    EXPECT_FALSE(dao.AtualizaColunas(p, colunas, seVazias));
}

// The second argument decides whether the generator is first raised to the highest code the branch
// has in the table. Without it the code is simply the next generator value.
TEST_F(PedidocDao, CodigoDoPedidoAlinhaOGeradorAoMaiorCodigoDaFilial)
{
    banco.executar("SET GENERATOR G_CODPEDIDO TO 40");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO", "'01', '51', '00000057'");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO", "'01', '55', '00000090'");  // another type: not looked at
    TPedidocDaoImpl dao(cn.get());
    // The table is not consulted: 40 plus 1 is 41, padded with zeros to eight digits, although
    // order 57 exists.
    EXPECT_EQ(dao.GeraCodigoPedido("01", false), QStringLiteral("00000041"));
    // The previous call moved the generator to 41. Resetting it makes the next step start behind
    // the table again.
    banco.executar("SET GENERATOR G_CODPEDIDO TO 40");
    // The highest code of type 51 in branch 01 is 57, so the generator is raised to 57 and yields
    // 58. Order 90 is of type 55 and would have given 91.
    EXPECT_EQ(dao.GeraCodigoPedido("01", true), QStringLiteral("00000058"));
    // Order 58 was never inserted, so 59 can only come from the generator itself having advanced.
    // Two stations asking in turn therefore get different numbers before either one saves.
    EXPECT_EQ(dao.GeraCodigoPedido("01", true), QStringLiteral("00000059"));
    // The generator is shared by the branches: with nothing to align to, branch 02 continues the
    // same sequence.
    EXPECT_EQ(dao.GeraCodigoPedido("02", true), QStringLiteral("00000060"));  // no order of branch 02

    // The next value is 123456789, one digit too long for the code, so the leading 1 is cut off.
    banco.executar("SET GENERATOR G_CODPEDIDO TO 123456788");
    EXPECT_EQ(dao.GeraCodigoPedido("02", false), QStringLiteral("23456789"));  // the last eight digits
}

TEST_F(PedidocDao, EmUsoNaoContaOPedidoDoProprioUsuario)
{
    // Creator and current user are different people on purpose. ANA is in USUARIO and BETO in
    // USADOPOR, so the checks below show that the exemption goes by USUARIO.
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, USUARIO, REGISTROEMUSO, USADOPOR",
           "'01', '51', '00000030', 'ANA', 'S', 'BETO'");
    pedido("CODEMPRESA, TIPOPEDIDO, CODPEDIDO, USUARIO, REGISTROEMUSO, USADOPOR",
           "'01', '51', '00000031', 'ANA', 'N', 'BETO'");
    TPedidocDaoImpl dao(cn.get());
    EXPECT_FALSE(dao.EstaEmUso("01", "51", "00000030", "ANA"));
    EXPECT_TRUE(dao.EstaEmUso("01", "51", "00000030", "CARLA"));
    // REGISTROEMUSO decides: with N the order is free even though USADOPOR still names BETO.
    EXPECT_FALSE(dao.EstaEmUso("01", "51", "00000031", "CARLA"));
    EXPECT_FALSE(dao.EstaEmUso("01", "51", "00000099", "CARLA"));
    // Filled beforehand to show that the output is overwritten. The second call starts with BETO
    // in the variable and must clear it, because ANA is exempt.
    QString usadoPor = QStringLiteral("lixo");
    dao.RetornaUsadoPor("01", "51", "00000030", "CARLA", usadoPor);
    EXPECT_EQ(usadoPor, QStringLiteral("BETO"));
    dao.RetornaUsadoPor("01", "51", "00000030", "ANA", usadoPor);
    EXPECT_EQ(usadoPor, QString());

    TPedidoc p;
    p.GetFilial()->SetCodempresa(QStringLiteral("01"));  // the branch object names the row
    p.SetCodempresa(QStringLiteral("99"));
    p.SetTipopedido(QStringLiteral("51"));
    p.SetCodpedido(QStringLiteral("00000031"));
    p.SetRegistroemuso(QStringLiteral("S"));
    p.SetUsadopor(QStringLiteral("DIEGO"));
    p.SetAplicativoUsandoRegistro(QStringLiteral("VENDAS"));
    // Branch 99 has no orders, so true here means the row was located through the branch object.
    // The mark takes effect at once: CARLA, who found this order free above, now finds it in use.
    EXPECT_TRUE(dao.GravaRegistroEmUso(p));
    EXPECT_EQ(banco.valor("SELECT APLICATIVOUSANDOREGISTRO FROM PEDIDOC WHERE CODPEDIDO = '00000031'").toString(),
              QStringLiteral("VENDAS"));
    EXPECT_TRUE(dao.EstaEmUso("01", "51", "00000031", "CARLA"));

    p.SetCodpedido(QStringLiteral("00000032"));  // not stored
    EXPECT_FALSE(dao.GravaRegistroEmUso(p));
    // Marking an order that is not stored must not create it, so the table still has the two rows
    // inserted at the start.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PEDIDOC").toInt(), 2);
}

// The fields carry distinct values, so that a value bound to the wrong column shows up as a
// mismatch.
TEST_F(PedidocDao, LancamentoDeBalcaoEAutorizacaoDeSaidaGravamCadaValorNaSuaColuna)
{
    TPedidocDaoImpl dao(cn.get());
    // Filters by the full key, since this test stores orders of types 55 and 66.
    const auto coluna = [&](const char* Coluna, const char* Tipo, const char* Pedido) {
        return banco.valor(QStringLiteral("SELECT %1 FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '%2' AND "
                                          "CODPEDIDO = '%3'")
                               .arg(QLatin1String(Coluna), QLatin1String(Tipo), QLatin1String(Pedido)));
    };
    const QDateTime dia(QDate(2024, 3, 5), QTime(0, 0));

    TPedidocDaoImpl::TCabecalhoLancamento c;
    c.Codempresa = QStringLiteral("01");
    c.Tipopedido = QStringLiteral("55");
    c.Codpedido = QStringLiteral("00000040");
    c.Codcliente = QStringLiteral("00000001");
    c.Codcliente2 = QStringLiteral("00000002");
    c.Codvendedor = QStringLiteral("0003");
    c.Codprazo = QStringLiteral("001");
    c.Codoper = QStringLiteral("501");
    c.Faturado = QStringLiteral("N");
    c.Observacao = QStringLiteral("OBS");
    c.Observacao1 = QStringLiteral("OBS1");
    c.Usuario = QStringLiteral("ANA");
    c.Datapedido = dia;
    c.Frete = 2.5;
    c.Totalpedido = 30;
    dao.InsereLancamento(c);
    EXPECT_EQ(coluna("CODCLIENTE2", "55", "00000040").toString(), QStringLiteral("00000002"));
    EXPECT_EQ(coluna("CODOPER", "55", "00000040").toString(), QStringLiteral("501"));
    EXPECT_EQ(coluna("TRIM(USUARIO)", "55", "00000040").toString(), QStringLiteral("ANA"));
    EXPECT_DOUBLE_EQ(coluna("FRETE", "55", "00000040").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(coluna("TOTALPEDIDO", "55", "00000040").toDouble(), 30);

    // The update keeps the date when none is given.
    c.Datapedido = QVariant();
    c.Observacao = QStringLiteral("NOVA");
    c.Totalpedido = 45;
    // c still holds the other values of the insert, and the update sends them again; only the
    // empty date is treated as nothing to write.
    dao.AtualizaLancamento(c);
    EXPECT_EQ(coluna("DATAPEDIDO", "55", "00000040").toDateTime(), dia);
    EXPECT_EQ(coluna("TRIM(OBSERVACAO)", "55", "00000040").toString(), QStringLiteral("NOVA"));
    EXPECT_DOUBLE_EQ(coluna("TOTALPEDIDO", "55", "00000040").toDouble(), 45);

    // Each observation write touches its own column only.
    dao.AtualizaObservacao(QStringLiteral("01"), QStringLiteral("00000040"), QStringLiteral("55"),
                           QStringLiteral("PRIMEIRA"));
    dao.AtualizaObservacao1(QStringLiteral("01"), QStringLiteral("00000040"), QStringLiteral("55"),
                            QStringLiteral("SEGUNDA"));
    // Both columns are read after both writes. Checking between them would miss a second write
    // that overwrote the first column.
    EXPECT_EQ(coluna("TRIM(OBSERVACAO)", "55", "00000040").toString(), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(coluna("TRIM(OBSERVACAO1)", "55", "00000040").toString(), QStringLiteral("SEGUNDA"));

    // The exit authorisation marks the DAV exits with 1, else leaves NULL.
    TPedidocDaoImpl::TCabecalhoAutorizacao a;
    a.Codempresa = QStringLiteral("01");
    a.Codcliente = QStringLiteral("00000001");
    a.Codoper = QStringLiteral("501");
    a.Data = dia;
    // One structure serves for both inserts, changing only the number and the flag. It has no type
    // field set here: the rows are found under type 66, which the DAO supplies. After the loop the
    // structure still names order 00000042.
    for (const bool saidaDav : {true, false}) {
        a.Codautorizacao = saidaDav ? QStringLiteral("00000041") : QStringLiteral("00000042");
        a.LancamentoSaidaDav = saidaDav;
        dao.InsereAutorizacao(a);
    }
    EXPECT_EQ(coluna("LANCAMENTO_SAIDA_DAVPV", "66", "00000041").toInt(), 1);
    // A null converted with toInt gives 0, so COALESCE turns it into -1 to tell a null column from
    // a stored zero.
    EXPECT_EQ(coluna("COALESCE(LANCAMENTO_SAIDA_DAVPV, -1)", "66", "00000042").toInt(), -1);
    EXPECT_EQ(coluna("CODCLIENTE", "66", "00000042").toString(), QStringLiteral("00000001"));
    // The number left by the last pass is 00000042, so that order receives the carrier name and
    // 00000041 must stay without one.
    a.Nometransp = QStringLiteral("RAPIDO");
    dao.AtualizaAutorizacao(a);
    EXPECT_EQ(coluna("TRIM(NOMETRANSP)", "66", "00000042").toString(), QStringLiteral("RAPIDO"));
    EXPECT_EQ(coluna("TRIM(COALESCE(NOMETRANSP, ''))", "66", "00000041").toString(), QString());
}

}  // namespace teste_model_pedidos_pedido_pedidoc_dao_test
