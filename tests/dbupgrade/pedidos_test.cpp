// The database logic of the orders, on a real database: the stock
// reservations of the print-shop orders' items, the header's service status,
// the reports and status trace of the items, the order totals, the numbering
// of the items, the daily cash balance, and the rebuild of the order keys.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/reconstrucao_chave_pedidos.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace teste_dbupgrade_pedidos_test {

namespace {

// Writes orders, items and movements with plain SQL and reads back what the database's triggers
// did with them. Reservations are checked in two places that have to agree: the rows of
// RESERVAPROD and the blocked quantity of each product in COMPPROD. Tests usually insert a header,
// add items and then change or delete them, because the triggers react to the difference between
// the old and the new row. ChavePedidos builds on the same helpers but first gives the order
// tables the keys of an older database, and then runs the rebuild on the application's own
// connection.
class Pedidos : public TesteComBanco, protected ConsultasNaConexao {
protected:
    void SetUp() override
    {
        // The connection is opened before the first statement, since the query helpers get it
        // through conexaoDasConsultas.
        conexao = banco.novaConexao();
        // P1 a plain product, SV a service, KIT sold as a kit of A and B.
        for (const char* p : {"'P1', 'R'", "'SV', 'S'", "'KIT', 'R'", "'A', 'R'", "'B', 'R'"})
            sql(QStringLiteral("INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES (%1)").arg(QLatin1String(p)));
        // Each product gets one stock row, with nothing blocked, in the grade "0000" that item()
        // uses. The quantities read by bloqueado() therefore start from 0.
        for (const char* p : {"P1", "SV", "KIT", "A", "B"})
            sql(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, QUANTBLOQUEADA) "
                               "VALUES ('01', '%1', '0000', 0)")
                    .arg(QLatin1String(p)));
    }

    // The pointer stays owned by the fixture. It is null while reconstruir() has the connection
    // closed, so no query helper may run in that interval.
    TCustomConnection* conexaoDasConsultas() override { return conexao.get(); }

    // An order of branch "01", type "02", customer C1; origem is SQL ("'VQ'", "NULL").
    void pedido(const QString& codigo, const QString& origem = QStringLiteral("'VQ'"))
    {
        // The origin is placed in the statement without quotes, so callers pass either a quoted
        // literal or NULL. The header starts with status "01", which later checks use to see
        // whether a trigger changed it.
        sql(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, SISTEMAORIGEM, "
                           "STATUSPEDIDO) VALUES ('01', '02', '%1', 'C1', %2, '01')")
                .arg(codigo, origem));
    }

    // An item of grade "0000"; status and formula are SQL ("'01'", "NULL").
    void item(const QString& pedido, const QString& produto, double quantidade,
              const QString& status = QStringLiteral("'01'"), const QString& formula = QStringLiteral("NULL"))
    {
        // SEQUENCIA is left out so that the database numbers the item. The fixed price of 10 is
        // what the expected order totals are computed from.
        sql(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "QUANTIDADE, PRECOUNIT, STATUS, FORMULA, NUMSERIE, CONTRATO) "
                           "VALUES ('01', '02', '%1', 'C1', '%2', '0000', %3, 10, %4, %5, ' ', ' ')")
                .arg(pedido, produto, QString::number(quantidade), status, formula));
    }

    // Changes items of an order: SET text, and the items by product and
    // (when given) sequence.
    void alterar(const QString& pedido, const QString& produto, const QString& atribuicoes, int sequencia = 0)
    {
        // A sequence of 0 means no filter, so the change reaches every line of that product in the
        // order. A line whose own sequence is 0 cannot be picked out this way.
        sql(QStringLiteral("UPDATE PEDIDOI SET %1 WHERE CODPEDIDO = '%2' AND CODPROD = '%3'%4")
                .arg(atribuicoes, pedido, produto,
                     sequencia ? QStringLiteral(" AND SEQUENCIA = %1").arg(sequencia) : QString()));
    }

    double bloqueado(const QString& produto)
    {
        // The grade is not filtered, which is enough because SetUp writes a single stock row per
        // product.
        return valor(QStringLiteral("SELECT QUANTBLOQUEADA FROM COMPPROD WHERE CODEMPRESA = '01' AND CODPROD = '%1'")
                         .arg(produto))
            .toDouble();
    }

    // The reservations: "order/item product/sequence:reserved product" -> quantity.
    QMap<QString, double> reservas()
    {
        // Two reservations with the same key would show as one, since the later row replaces the
        // earlier in the map. A double reservation is therefore caught by the blocked quantity,
        // not by this map.
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT TRIM(CODPEDIDO) || '/' || TRIM(CODPROD) || '/' || SEQUENCIA || ':' || "
                   "TRIM(PRODRESERVADO), QUANTIDADE FROM RESERVAPROD";
        q.Open();
        QMap<QString, double> r;
        for (; !q.Eof(); q.Next())
            r.insert(q.Fields(0).AsString(), q.Fields(1).AsFloat());
        return r;
    }

    std::unique_ptr<TSQLConnection> conexao;
};

using Reservas = QMap<QString, double>;

// ---------------------------------------------------------------- reservations

TEST_F(Pedidos, ItemSimplesReservaEnquantoAberto)
{
    pedido("1");
    item("1", "P1", 3);
    EXPECT_EQ(bloqueado("P1"), 3);
    // The key reads as order 1, item P1, sequence 1, reserving P1 itself. For a kit, the part
    // after the colon is a component instead.
    EXPECT_EQ(reservas(), (Reservas{{"1/P1/1:P1", 3}}));

    // Without a status, and a service, nothing is reserved.
    item("1", "P1", 2, "NULL");
    // SV was registered with TIPOPROD 'S', and that is why its open item reserves nothing although
    // it has a status.
    item("1", "SV", 1);
    EXPECT_EQ(bloqueado("P1"), 3);
    EXPECT_EQ(bloqueado("SV"), 0);
    EXPECT_EQ(reservas().size(), 1);

    // An open item's quantity change follows; "07" keeps the reservation.
    alterar("1", "P1", "QUANTIDADE = 5", 1);
    alterar("1", "P1", "STATUS = '07'", 1);
    EXPECT_EQ(bloqueado("P1"), 5);
    EXPECT_EQ(reservas(), (Reservas{{"1/P1/1:P1", 5}}));

    // Invoiced: released; brought back to "07": reserved again.
    alterar("1", "P1", "STATUS = '08'", 1);
    EXPECT_EQ(bloqueado("P1"), 0);
    EXPECT_TRUE(reservas().isEmpty());
    // Status and quantity change in one statement, and the new reservation has to use the new 4,
    // not the 5 held before invoicing.
    alterar("1", "P1", "STATUS = '07', QUANTIDADE = 4", 1);
    EXPECT_EQ(bloqueado("P1"), 4);
    EXPECT_EQ(reservas(), (Reservas{{"1/P1/1:P1", 4}}));

    // Deleting an open item releases what it holds.
    sql("DELETE FROM PEDIDOI WHERE CODPEDIDO = '1' AND CODPROD = 'P1' AND SEQUENCIA = 1");
    EXPECT_EQ(bloqueado("P1"), 0);
    EXPECT_TRUE(reservas().isEmpty());
}

TEST_F(Pedidos, BloqueadoSegueSempreAsReservas)
{
    // Stock released at invoicing is not released again by deleting the item.
    pedido("1");
    item("1", "P1", 3);
    item("1", "A", 2);
    // Invoicing takes the 3 units off the blocked quantity and removes the reservation. Deleting
    // the item next must find nothing to release, or the quantity would fall to -3.
    alterar("1", "P1", "STATUS = '08'");
    EXPECT_EQ(bloqueado("P1"), 0);
    sql("DELETE FROM PEDIDOI WHERE CODPEDIDO = '1' AND CODPROD = 'P1'");
    EXPECT_EQ(bloqueado("P1"), 0);

    // An item that reserved nothing (inserted without status) blocks
    // nothing when its quantity changes later.
    item("1", "P1", 1, "NULL");
    // Gaining a status is not enough to reserve. The later change to 6 must not block stock
    // either, since there is no reservation for it to adjust.
    alterar("1", "P1", "STATUS = '03'");
    alterar("1", "P1", "QUANTIDADE = 6");
    EXPECT_EQ(bloqueado("P1"), 0);
    // The item of product A has sequence 2 because numbering runs over the whole order, not per
    // product.
    EXPECT_EQ(reservas(), (Reservas{{"1/A/2:A", 2}}));
}

TEST_F(Pedidos, KitReservaSeusComponentes)
{
    pedido("1");
    // The quantities in PEDIDOIKIT are per kit: 1.5 of A and 4 of B. The rows are in place before
    // the item, whose reservation is computed from them.
    sql("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
        "VALUES ('01', '02', '1', 'KIT', 'A', 1.5)");
    sql("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE) "
        "VALUES ('01', '02', '1', 'KIT', 'B', 4)");
    auto componentes = [&] { return QPair<double, double>(bloqueado("A"), bloqueado("B")); };

    item("1", "KIT", 2, "'03'", "'KIT'");
    // Two kits need 2 x 1.5 = 3 of A and 2 x 4 = 8 of B. The stock of the kit product itself stays
    // unblocked.
    EXPECT_EQ(componentes(), qMakePair(3.0, 8.0));
    EXPECT_EQ(reservas(), (Reservas{{"1/KIT/1:A", 3}, {"1/KIT/1:B", 8}}));
    EXPECT_EQ(bloqueado("KIT"), 0);

    alterar("1", "KIT", "QUANTIDADE = 3");
    EXPECT_EQ(componentes(), qMakePair(4.5, 12.0));
    EXPECT_EQ(reservas(), (Reservas{{"1/KIT/1:A", 4.5}, {"1/KIT/1:B", 12}}));

    // Back from the report stage: reserved anew, not twice.
    alterar("1", "KIT", "STATUS = '04'");
    alterar("1", "KIT", "STATUS = '02'");
    // Going back from "04" to "02" must end at the same 4.5 and 12. Reserving on top of what was
    // held would give 9 and 24.
    EXPECT_EQ(componentes(), qMakePair(4.5, 12.0));
    EXPECT_EQ(reservas(), (Reservas{{"1/KIT/1:A", 4.5}, {"1/KIT/1:B", 12}}));

    alterar("1", "KIT", "STATUS = '08'");
    EXPECT_EQ(componentes(), qMakePair(0.0, 0.0));
    EXPECT_TRUE(reservas().isEmpty());
    // Brought back with a new quantity in the same change: reserved for it.
    alterar("1", "KIT", "STATUS = '07', QUANTIDADE = 2");
    EXPECT_EQ(componentes(), qMakePair(3.0, 8.0));
    EXPECT_EQ(reservas(), (Reservas{{"1/KIT/1:A", 3}, {"1/KIT/1:B", 8}}));

    // Two lines of the kit: the order's kit stays until the last one goes.
    item("1", "KIT", 1, "'03'", "'KIT'");
    // The new line adds one kit, 1.5 of A and 4 of B, to the 3 and 8 of the first line.
    EXPECT_EQ(componentes(), qMakePair(4.5, 12.0));
    sql("DELETE FROM PEDIDOI WHERE CODPEDIDO = '1' AND SEQUENCIA = 2");
    EXPECT_EQ(componentes(), qMakePair(3.0, 8.0));
    // Both component rows are still there because the first line uses them. They go with the
    // deletion of the last kit line below.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOIKIT").toInt(), 2);
    sql("DELETE FROM PEDIDOI WHERE CODPEDIDO = '1'");
    EXPECT_EQ(componentes(), qMakePair(0.0, 0.0));
    EXPECT_TRUE(reservas().isEmpty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOIKIT").toInt(), 0);
}

TEST_F(Pedidos, SuspensaoDevolveEReservaDeNovo)
{
    pedido("1");
    item("1", "P1", 3);
    // The suspended row names the item by product and sequence 1. The tests insert it to suspend
    // and delete it to resume, without touching PEDIDOI.
    const QString suspenso = QStringLiteral("INSERT INTO PEDSUSI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                            "CODPROD, CODGRADE, QUANTIDADE, FORMULA, SEQUENCIA) VALUES ('01', '02', "
                                            "'1', 'C1', '%1', '0000', %2, %3, 1)");
    sql(suspenso.arg("P1", "3", "NULL"));
    EXPECT_EQ(bloqueado("P1"), 0);
    EXPECT_TRUE(reservas().isEmpty());
    sql("DELETE FROM PEDSUSI");
    EXPECT_EQ(bloqueado("P1"), 3);
    EXPECT_EQ(reservas(), (Reservas{{"1/P1/1:P1", 3}}));

    // A suspended item with a formula: its components come from the register.
    sql("INSERT INTO FORMULAI (CODIGO, CODITEM, CONSUMO) VALUES ('F1', 'A', 2)");
    sql(suspenso.arg("KIT", "2", "'F1'"));
    // There was no reservation for this kit, so suspending it leaves A at 0 and does not push it
    // below.
    EXPECT_EQ(bloqueado("A"), 0);
    sql("DELETE FROM PEDSUSI");
    // Resuming reserves from FORMULAI: 2 kits x 2 of A = 4. No row in PEDIDOI or PEDIDOIKIT exists
    // for this kit, so the suspended row and the formula supply all the data.
    EXPECT_EQ(bloqueado("A"), 4);
    EXPECT_EQ(reservas().value("1/KIT/1:A"), 4.0);
    sql(suspenso.arg("KIT", "2", "'F1'"));
    EXPECT_EQ(bloqueado("A"), 0);
    EXPECT_FALSE(reservas().contains("1/KIT/1:A"));
}

// ---------------------------------------------------------------- origin of the order

TEST_F(Pedidos, SoPedidosDoSistemaVQ)
{
    // A null origin and a missing header count as the system's own orders. Of these cases, just
    // the order that names another origin is left alone.
    const struct {
        const char* pedido;
        const char* origem;  // nullptr: the order has no header
        bool tratado;
    } casos[] = {{"10", "'XX'", false}, {"11", "NULL", true}, {"12", "'VQ'", true}, {"13", nullptr, true}};
    for (const auto& c : casos) {
        const QString p = QString::fromLatin1(c.pedido);
        if (c.origem)
            pedido(p, QString::fromLatin1(c.origem));
        item(p, "P1", 1, "'02'");
        sql(QStringLiteral("INSERT INTO LAUDO (CODEMPRESA, CODLAUDO, TIPOPEDIDO, CODPEDIDO, CODPROD, SEQUENCIA) "
                           "VALUES ('01', 'L%1', '02', '%1', 'P1', 1)")
                .arg(p));
        alterar(p, "P1", "STATUS = '04'");

        const QString onde = QStringLiteral(" WHERE CODPEDIDO = '%1'").arg(p);
        // The item is at "04" by now, a status that keeps the reservation, so a handled order
        // still has its row. The step from "02" to "04" is also what writes the single trace row.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVAPROD" + onde).toInt(), c.tratado ? 1 : 0) << c.pedido;
        EXPECT_EQ(valor("SELECT COUNT(*) FROM RASTREASERIE" + onde).toInt(), c.tratado ? 1 : 0) << c.pedido;
        if (c.origem) {
            // The only item is at "04", so a handled header follows it, while the other keeps the
            // "01" it was inserted with. Order 13 has no header to compare.
            EXPECT_EQ(valor("SELECT STATUSPEDIDO FROM PEDIDOC" + onde).toString(), c.tratado ? "04" : "01")
                << c.pedido;
        }
        sql("DELETE FROM PEDIDOI" + onde);
        // Deleting the item takes its report along in a handled order. In the order of another
        // origin the report stays.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM LAUDO" + onde).toInt(), c.tratado ? 0 : 1) << c.pedido;
    }
    // What was reserved went with the deleted items, and nothing more.
    EXPECT_EQ(bloqueado("P1"), 0);
}

// ---------------------------------------------------------------- header status, reports, trace

TEST_F(Pedidos, CabecalhoSegueSituacaoDosItens)
{
    // Equal items give the header their own status. A mix of "02", "04" and "06" gives "05", while
    // the mixes with "07", or of "01" and "03", give "01".
    const struct {
        QStringList itens;
        const char* cabecalho;
    } casos[] = {
        {{"04", "02", "06"}, "05"}, {{"07", "07"}, "07"}, {{"06", "07"}, "01"}, {{"02", "02"}, "02"},
        {{"04", "04"}, "04"},       {{"06", "06"}, "06"}, {{"01", "03"}, "01"},
    };
    int n = 0;
    for (const auto& c : casos) {
        const QString p = QString::number(++n);
        pedido(p);
        for (const QString& s : c.itens)
            item(p, "P1", 1, "'" + s + "'");
        // The change touches neither status nor quantity, and one line of the order is enough: the
        // header is worked out from all its items whenever one is updated.
        alterar(p, "P1", "ALIQISS = 1", 1);
        EXPECT_EQ(valor("SELECT STATUSPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '" + p + "'").toString(),
                  QLatin1String(c.cabecalho))
            << c.itens.join(',').toStdString();
    }

    // Items of another customer under the same order number count too.
    pedido("20");
    item("20", "P1", 1, "'02'");
    sql("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, STATUS, "
        "NUMSERIE, CONTRATO) VALUES ('01', '02', '20', 'C2', 'A', '0000', 1, '04', ' ', ' ')");
    alterar("20", "P1", "ALIQISS = 1");
    // The item of C1 alone would give "02". The "05" comes from adding the "04" item that belongs
    // to C2.
    EXPECT_EQ(valor("SELECT STATUSPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '20'").toString(), "05");
}

TEST_F(Pedidos, ItemExcluidoLevaSeusLaudos)
{
    pedido("1");
    item("1", "P1", 1);
    item("1", "A", 1);
    for (const char* l : {"'L1', 'P1', 1", "'L2', 'P1', 2", "'L3', 'A', 1"})
        sql(QStringLiteral("INSERT INTO LAUDO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODLAUDO, CODPROD, SEQUENCIA) "
                           "VALUES ('01', '02', '1', %1)")
                .arg(QLatin1String(l)));
    sql("DELETE FROM PEDIDOI WHERE CODPROD = 'P1'");
    // The deleted item has sequence 1, yet the report L2 with sequence 2 went too. Reports are
    // removed by order and product, so L3 of product A is the one that remains.
    EXPECT_EQ(coluna("SELECT CODLAUDO FROM LAUDO"), QStringList{"L3"});
}

TEST_F(Pedidos, RastreioDaSituacaoPorSerie)
{
    pedido("1");
    item("1", "P1", 1);
    item("1", "A", 1, "NULL");
    // Serial numbers take up to 30 characters.
    const QString serie = QStringLiteral("SN-2024-000000000000000000001");
    // The serial number and report are set before the status moves, because the trace row copies
    // them at that moment. This update leaves the status as it was and writes no row.
    alterar("1", "P1", QStringLiteral("NUMSERIE = '%1', CODLAUDO = 'L7'").arg(serie));
    alterar("1", "P1", "STATUS = '02'");
    // The status is assigned again with the same value. A trace row is written for a real change,
    // so this one must not add a second.
    alterar("1", "P1", "STATUS = '02', ALIQISS = 5");
    alterar("1", "A", "STATUS = '01'");  // from no status: not a change of status

    TSQLQuery q(conexao.get());
    q.SQL() << "SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODLAUDO, CODPRODUTO, NUMEROSERIE, STATUS, DATAHORA "
               "FROM RASTREASERIE";
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("CODPRODUTO").AsString(), "P1");
    EXPECT_EQ(q.FieldByName("NUMEROSERIE").AsString(), serie);
    EXPECT_EQ(q.FieldByName("CODLAUDO").AsString(), "L7");
    EXPECT_EQ(q.FieldByName("STATUS").AsString(), "02");
    EXPECT_EQ(q.FieldByName("CODPEDIDO").AsString(), "1");
    EXPECT_FALSE(q.FieldByName("DATAHORA").IsNull());
    // Moving past the first row has to reach the end, which proves that the four updates left
    // exactly one trace.
    q.Next();
    EXPECT_TRUE(q.Eof());
}

// ---------------------------------------------------------------- order totals

TEST_F(Pedidos, TotalDoPedidoSegueValoresDosItens)
{
    // The origin 'XX' shows that totals are kept for orders of other systems too, unlike the
    // reservations and the header status.
    pedido("1", "'XX'");
    item("1", "P1", 2);      // 2 x 10
    item("1", "A", 1);       // 1 x 10
    // Sets the cancel flag and the discount to known values, so that the first cases below start
    // from 'N' and from no discount at all.
    alterar("1", "A", "CANCELADO = 'N', DESCONTOVLR = NULL");

    const struct {
        const char* produto;
        const char* mudanca;
        double total;  // < 0: the totals are left alone
    } casos[] = {
        {"P1", "ALIQISS = 7", -1},
        {"A", "CANCELADO = 'S'", 20},
        {"A", "CANCELADO = 'N'", 30},
        {"P1", "QUANTIDADE = 3", 40},
        {"P1", "PRECOUNIT = 12", 46},
        {"P1", "DESCONTOVLR = 2", 40},
        // A discount set where there was none changes the total as well.
        {"A", "DESCONTOVLR = 4", 36},
    };
    for (const auto& c : casos) {
        // The 999 is a marker. An update that recalculates the total replaces it, and one that
        // should not, such as the change of ALIQISS, has to leave it.
        sql("UPDATE PEDIDOC SET TOTALPEDIDO = 999");
        alterar("1", QLatin1String(c.produto), QLatin1String(c.mudanca));
        // The discount is per unit: 3 x (12 - 2) for P1 plus 10 for A gives 40, and a discount of
        // 4 on A then gives 30 + 6 = 36.
        EXPECT_DOUBLE_EQ(valor("SELECT TOTALPEDIDO FROM PEDIDOC").toDouble(), c.total < 0 ? 999 : c.total)
            << c.mudanca;
    }
}

// ---------------------------------------------------------------- item numbering

TEST_F(Pedidos, NumeracaoDosItens)
{
    pedido("1");
    item("1", "P1", 1);
    item("1", "P1", 1);
    // The sequences 1 and 2 become 0 and 3, which separates the highest number from the count of
    // lines. The next item gets 3 + 1 = 4, where counting two lines would give 3.
    alterar("1", "P1", "SEQUENCIA = 0", 1);
    alterar("1", "P1", "SEQUENCIA = 3", 2);
    item("1", "A", 1);
    EXPECT_EQ(valor("SELECT SEQUENCIA FROM PEDIDOI WHERE CODPROD = 'A'").toInt(), 4);

    pedido("2");
    item("2", "P1", 1);
    // Order 2 starts again at 1, so the numbering belongs to the order.
    EXPECT_EQ(valor("SELECT SEQUENCIA FROM PEDIDOI WHERE CODPEDIDO = '2'").toInt(), 1);

    sql("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
        "NUMSERIE, CONTRATO) VALUES ('01', '02', '2', 'C1', 'A', '0000', 7, ' ', ' ')");
    // A sequence given in the insert is kept; the trigger does not replace it with the next free
    // number.
    EXPECT_EQ(valor("SELECT SEQUENCIA FROM PEDIDOI WHERE CODPEDIDO = '2' AND CODPROD = 'A'").toInt(), 7);
}

// ---------------------------------------------------------------- cash balance

TEST_F(Pedidos, SaldoDeCaixaSegueMovimentos)
{
    // Branch "02" has a balance dated before most of the movements below, so a change that leaked
    // from one branch to the other would show in it.
    for (const char* s : {"'01', '10.01.2024', 100", "'01', '20.01.2024', 150", "'02', '05.01.2024', 70"})
        sql(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDO) VALUES (%1)").arg(QLatin1String(s)));
    int numero = 0;
    // The running number gives each movement its own NUMORD. It is filled in first, and the second
    // call then replaces the remaining places %2 to %5 in order.
    auto movimento = [&](const char* filial, const char* data, const char* valor, const char* dc) {
        sql(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, DT_MOVIMENTO, VALORMOV, DC) "
                           "VALUES ('%1', '%2', '%3', %4, '%5')")
                .arg(++numero)
                .arg(QLatin1String(filial), QLatin1String(data), QLatin1String(valor), QLatin1String(dc)));
    };
    auto saldos = [&] {
        return coluna("SELECT CODEMPRESA || ' ' || EXTRACT(DAY FROM DATASALDO) || '=' || CAST(SALDO AS INTEGER) "
                      "FROM SALDOST ORDER BY CODEMPRESA, DATASALDO");
    };

    // Before every balance of the branch: that day opens from 0.
    movimento("01", "01.01.2024", "30", "C");
    // The new day has no earlier balance and ends at 0 + 30. The later days of the same branch
    // rise by 30 as well, 100 to 130 and 150 to 180.
    EXPECT_EQ(saldos(), (QStringList{"01 1=30", "01 10=130", "01 20=180", "02 5=70"}));
    // A debit between two days opens from the day before.
    movimento("01", "15.01.2024", "20", "D");
    // The 15th opens with the 130 of the 10th and closes at 110. The 20th follows from 180 to 160,
    // while the earlier days stay as they were.
    EXPECT_EQ(saldos(), (QStringList{"01 1=30", "01 10=130", "01 15=110", "01 20=160", "02 5=70"}));
    // On a day that has its balance; without a value nothing moves.
    movimento("01", "20.01.2024", "NULL", "C");
    movimento("02", "05.01.2024", "5", "X");
    // The null value left 160 on the 20th. The movement marked "X" was added, 70 + 5 = 75, so it
    // is not just "C" that raises a balance.
    EXPECT_EQ(saldos(), (QStringList{"01 1=30", "01 10=130", "01 15=110", "01 20=160", "02 5=75"}));
}

// ---------------------------------------------------------------- key rebuild

class ChavePedidos : public Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        // Without a row in PARATLM the update below would change nothing, and the later checks of
        // INTEGGERAL would read null as 0 and pass for no reason.
        ASSERT_GT(valor("SELECT COUNT(*) FROM PARATLM").toInt(), 0);
        sql("UPDATE PARATLM SET INTEGGERAL = 0");
    }

    // Gives the tables the keys of an older database (no key when the list
    // is empty), before their rows are written.
    void chaves(const QString& pedidoC, const QString& pedidoI, const QString& nomePedidoI = "PK_PEDIDOI")
    {
        // The constraint names are read from the catalogue because a test may have given the key
        // another name, and this method can run more than once in a test.
        for (const char* tabela : {"PEDIDOC", "PEDIDOI"}) {
            for (const QString& nome :
                 coluna(QStringLiteral("SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                                       "RDB$RELATION_NAME = '%1' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                            .arg(QLatin1String(tabela))))
                sql(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(QLatin1String(tabela), nome));
        }
        // A column has to leave the primary key before it can accept nulls, so this follows the
        // drop above. Older items may have no sequence.
        if (valor("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PEDIDOI' "
                  "AND RDB$FIELD_NAME = 'SEQUENCIA'")
                .toInt()
            != 0)
            sql("ALTER TABLE PEDIDOI ALTER SEQUENCIA DROP NOT NULL");
        const QPair<QString, QString> alvos[] = {{"PEDIDOC", pedidoC}, {"PEDIDOI", pedidoI}};
        for (const auto& [tabela, campos] : alvos) {
            if (campos.isEmpty())
                continue;
            for (const QString& c : campos.split(',')) {
                // A primary key needs columns that refuse nulls. This also gives the constraint
                // back to SEQUENCIA when the list of a test includes it.
                if (valor(QStringLiteral("SELECT COALESCE(RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS WHERE "
                                         "RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                              .arg(tabela, c))
                        .toInt()
                    == 0)
                    sql(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(tabela, c));
            }
            const QString nome = tabela == "PEDIDOI" ? nomePedidoI : QStringLiteral("PK_PEDIDOC");
            sql(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)").arg(tabela, nome, campos));
        }
        // Items written before the numbering existed carry no number.
        sql("ALTER TRIGGER PEDIDOI_BI0 INACTIVE");
    }

    // "NAME:COL,COL" of the table's primary key, empty when it has none.
    QString chave(const QString& tabela)
    {
        // The segments are read by position, so the column order of the key is compared too, not
        // just its set of columns.
        const QStringList campos =
            coluna(QStringLiteral("SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S "
                                  "ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME = '%1' AND "
                                  "C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' ORDER BY S.RDB$FIELD_POSITION")
                       .arg(tabela));
        if (campos.isEmpty())
            return {};
        return valor(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                                    "RDB$RELATION_NAME = '%1' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'")
                         .arg(tabela))
                   .toString()
               + ":" + campos.join(',');
    }

    void reconstruir()
    {
        // The upgrade screen works alone on the database.
        conexao.reset();
        // Errors and progress go into the lists of the fixture, each progress line as
        // "number:message". Nothing clears them between calls, so a test that rebuilds more than
        // once has to do it.
        PAtualizaChavePedidoComSequencia(
            TConexao::getInstancia()->GetConexao(), true,
            [this](const QString& f, const QString& d) { erros << qMakePair(f, d); },
            [this](const QString& m, int n) { progresso << QStringLiteral("%1:%2").arg(n).arg(m); });
        // The procedure has to end its transaction on failure as well as on success, as this check
        // runs in both kinds of test.
        EXPECT_FALSE(TConexao::getInstancia()->GetConexao()->InTransaction());
        conexao = banco.novaConexao();
    }

    // The item rows as "customer/product/sequence/quantity".
    QStringList itens()
    {
        // A null sequence is shown as -1, which keeps it apart from a real 0. Without the
        // COALESCE, one null would turn the whole row text into null.
        return coluna("SELECT CODCLIENTE || '/' || TRIM(CODPROD) || '/' || COALESCE(SEQUENCIA, -1) || '/' || "
                      "CAST(QUANTIDADE AS INTEGER) FROM PEDIDOI ORDER BY CODCLIENTE, CODPROD");
    }

    QList<QPair<QString, QString>> erros;
    QStringList progresso;
};

// In these older keys the customer is part of the identity of an order. The rebuilt keys leave it
// out, and the item key gains SEQUENCIA.
const QString kChaveIAntiga = QStringLiteral("CODEMPRESA,TIPOPEDIDO,CODCLIENTE,CODPEDIDO,CODPROD,CODGRADE");
const QString kChaveCAntiga = QStringLiteral("CODEMPRESA,TIPOPEDIDO,CODCLIENTE,CODPEDIDO");

TEST_F(ChavePedidos, ChavesComClienteSaoRefeitas)
{
    chaves(kChaveCAntiga, kChaveIAntiga);
    pedido("1");
    sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '02', '2', 'C2')");
    item("1", "P1", 2, "NULL");
    item("1", "A", 5, "NULL");
    sql("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, QUANTIDADE, "
        "NUMSERIE, CONTRATO) VALUES ('01', '02', '2', 'C2', 'P1', '0000', 3, ' ', ' ')");
    // The sequences are set to null outright, so the 0 found after the rebuild is the work of the
    // rebuild and not of the insert.
    sql("UPDATE PEDIDOI SET SEQUENCIA = NULL");
    ASSERT_EQ(itens(), (QStringList{"C1/A/-1/5", "C1/P1/-1/2", "C2/P1/-1/3"}));

    reconstruir();
    EXPECT_TRUE(erros.isEmpty()) << (erros.isEmpty() ? "" : erros.last().second.toStdString());
    ASSERT_GE(progresso.size(), 3);
    // The first two messages and the last are fixed. Those in between are left open, which is why
    // the size check asks for at least three.
    EXPECT_EQ(progresso.mid(0, 2), (QStringList{"0:Script 16.08", "1:Atualizando chave da PedidoC e PedidoI"}));
    EXPECT_EQ(progresso.last(), "0:Fim da Atualização");
    EXPECT_EQ(chave("PEDIDOI"), "PK_PEDIDOI:CODEMPRESA,TIPOPEDIDO,CODPEDIDO,CODPROD,CODGRADE,SEQUENCIA");
    EXPECT_EQ(chave("PEDIDOC"), "PK_PEDIDOC:CODEMPRESA,TIPOPEDIDO,CODPEDIDO");
    // The rows stay, the old items with sequence 0.
    EXPECT_EQ(itens(), (QStringList{"C1/A/0/5", "C1/P1/0/2", "C2/P1/0/3"}));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOC").toInt(), 2);
    // MAX proves that no row of PARATLM was left switched off. The failing cases use MIN, which
    // proves that every row was.
    EXPECT_EQ(valor("SELECT MAX(INTEGGERAL) FROM PARATLM").toInt(), 0);

    // New items are numbered again.
    item("1", "B", 1, "NULL");
    // The item trigger was inactive while the old rows were written. Getting 1, the highest
    // sequence 0 plus one, shows that the rebuild switched it on again.
    EXPECT_EQ(valor("SELECT SEQUENCIA FROM PEDIDOI WHERE CODPROD = 'B'").toInt(), 1);
    EXPECT_TRUE(FExisteChavePrimaria("pedidoc"));
}

TEST_F(ChavePedidos, ChavesQueJaTemTodasAsColunasFicam)
{
    // Both keys already contain all the columns the new ones need, with the customer as an extra
    // one. That is enough for the rebuild to leave them as they are.
    const QString chaveI = kChaveIAntiga + ",SEQUENCIA";
    chaves(kChaveCAntiga, chaveI);
    pedido("1");
    item("1", "P1", 2, "NULL");
    reconstruir();
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(chave("PEDIDOI"), "PK_PEDIDOI:" + chaveI);
    EXPECT_EQ(chave("PEDIDOC"), "PK_PEDIDOC:" + kChaveCAntiga);
    EXPECT_EQ(valor("SELECT MAX(INTEGGERAL) FROM PARATLM").toInt(), 0);
    EXPECT_EQ(itens(), QStringList{"C1/P1/0/2"});
}

TEST_F(ChavePedidos, DuplicadosNaNovaChaveSaoInformados)
{
    const struct {
        const char* tabela;
        // With "P1" the two items become equal once the customer leaves the key, so PEDIDOI fails.
        // With "A" the items still differ, and the clash comes from the two headers numbered 1.
        const char* produtoC2;  // product of customer C2's item in the same order number
    } casos[] = {{"PEDIDOI", "P1"}, {"PEDIDOC", "A"}};
    bool primeiro = true;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tabela);
        // The second round clears what the first left behind: its rows, the INTEGGERAL of 1 and
        // its errors. With the old rows still there, inserting the same orders again would break
        // the older keys.
        if (!std::exchange(primeiro, false)) {
            sql("DELETE FROM PEDIDOI");
            sql("DELETE FROM PEDIDOC");
            sql("UPDATE PARATLM SET INTEGGERAL = 0");
            erros.clear();
        }
        chaves(kChaveCAntiga, kChaveIAntiga);
        // Order 1 written for two customers: one order number, two orders.
        pedido("1");
        sql("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES ('01', '02', '1', 'C2')");
        item("1", "P1", 2, "NULL");
        sql(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "QUANTIDADE, NUMSERIE, CONTRATO) VALUES ('01', '02', '1', 'C2', '%1', '0000', 3, ' ', ' ')")
                .arg(QLatin1String(c.produtoC2)));

        reconstruir();
        const QString tabela = QString::fromLatin1(c.tabela);
        bool duplicados = false;
        // The whole list is searched because the message about duplicates need not be the last
        // entry; the closing entry of the procedure is checked separately below.
        for (const auto& e : erros)
            duplicados |= e.second.contains("Existem registros duplicados em relação a chave primaria da tabela "
                                            + tabela);
        EXPECT_TRUE(duplicados);
        ASSERT_FALSE(erros.isEmpty());
        EXPECT_EQ(erros.last().first, "PAtualizaChavePedidoComSequencia");
        EXPECT_TRUE(erros.last().second.startsWith("Ocorreu problemas na atualização\nExceção: "));
        // The rows are kept; the table is left without a key; the integration
        // stays switched off until the user switches it on again.
        EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOI").toInt(), 2);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM PEDIDOC").toInt(), 2);
        EXPECT_FALSE(FExisteChavePrimaria(tabela));
        EXPECT_EQ(valor("SELECT MIN(INTEGGERAL) FROM PARATLM").toInt(), 1);
    }
}

TEST_F(ChavePedidos, ChaveComOutroNomeInterrompe)
{
    // The columns are those of an older key and just the name differs. The rebuild reports an
    // error and leaves both keys alone, even that of PEDIDOC, which has its usual name.
    chaves(kChaveCAntiga, kChaveIAntiga, "PEDIDOI_CHAVE");
    pedido("1");
    item("1", "P1", 2, "NULL");
    reconstruir();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0].first, "PAtualizaChavePedidoComSequencia");
    EXPECT_EQ(chave("PEDIDOI"), "PEDIDOI_CHAVE:" + kChaveIAntiga);
    EXPECT_EQ(chave("PEDIDOC"), "PK_PEDIDOC:" + kChaveCAntiga);
    // The integration had already been switched off when the rebuild stopped, and it stays off, as
    // it does with duplicates.
    EXPECT_EQ(valor("SELECT MIN(INTEGGERAL) FROM PARATLM").toInt(), 1);
    EXPECT_EQ(itens(), QStringList{"C1/P1/0/2"});
}

TEST_F(ChavePedidos, ConsultaDeChaveETabelaDeErros)
{
    // The empty list leaves PEDIDOI without a primary key, which gives the query one table of each
    // kind. The lower-case name has to be found as well.
    chaves(kChaveCAntiga, QString());
    EXPECT_TRUE(FExisteChavePrimaria("pedidoc"));
    EXPECT_FALSE(FExisteChavePrimaria("PEDIDOI"));

    QList<QPair<QString, QString>> linhas;
    PGravaTabErro([&](const QString& f, const QString& d) { linhas << qMakePair(f, d); }, "Funcao",
                  QString(150, QLatin1Char('x')));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].first, "Funcao");
    // The description is cut to its first 100 characters, while the short function name passes
    // through whole.
    EXPECT_EQ(linhas[0].second, QString(100, QLatin1Char('x')));
}

}  // namespace

}  // namespace teste_dbupgrade_pedidos_test
