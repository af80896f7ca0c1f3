// Rebuilding the reservation of a stored order on a real database: the
// order's items become RESERVASC/RESERVASI (or RESERVASISERIES) rows, kits
// opened down to their plain products, equal products merged.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/class_reserva.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace teste_model_estoque_reservas_class_reserva_test {

namespace {

// The helpers write orders and settings through the base fixture, the reservation runs on a
// connection of its own, and the lines are read back on a third one, so a test sees only what the
// reservation has committed. Every order is of branch 01, type 55 and customer 0001, and reservar
// passes the same values.
class ReservaDePedido : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        // The prices tell where a reserved price came from: 10 is PRECO, 30 is PRECO3, 99 belongs
        // to a kit and 5 is the price on the order's item.
        for (const char* p : {"00000A", "00000B", "00000C", "00000D"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, PRECO, PRECO3) VALUES ('%1', 10, 30)").arg(p));
        // Kits: K1 = 2 A + 1 K2, K2 = 1 B + 2 C (a kit inside a kit).
        for (const char* k : {"0000K1", "0000K2"})
            banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, PRECO) VALUES ('%1', 99)").arg(k));
        // Opened fully, one K1 gives 2 A, 1 B and 2 C.
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K1', '00000A', 2)");
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K1', '0000K2', 1)");
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K2', '00000B', 1)");
        banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K2', '00000C', 2)");
        // The starting point is no stock check and kit components priced by PRECO3; tests that
        // need something else override it.
        parametro("PARAPDV", "VALIDARESERVA = 'N', PRECOKIT = 3");
    }

    // The settings table is treated as having one row: it is created when absent and updated
    // without a WHERE. Columns not named in Valores keep their value, so switching VALIDARESERVA
    // on later leaves PRECOKIT at 3.
    void parametro(const QString& Tabela, const QString& Valores)
    {
        if (banco.valor("SELECT COUNT(*) FROM " + Tabela).toInt() == 0)
            banco.executar("INSERT INTO " + Tabela + " DEFAULT VALUES");
        banco.executar("UPDATE " + Tabela + " SET " + Valores);
    }

    // Faturado is 'N' for an open order; the test of a voided order passes 'X'.
    void pedido(const QString& Codpedido, const QString& Faturado = "N")
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "CODVENDEDOR, USUARIO, DATAPEDIDO, FATURADO) VALUES ('01', '55', '%1', "
                                      "'0001', 'V1', 'ANA', '2026-03-10', '%2')")
                           .arg(Codpedido, Faturado));
    }

    void item(const QString& Codpedido, int Id, const QString& Prod, const QString& Grade, double Qtde,
              const QString& Serie = "", const QString& Cancelado = "N")
    {
        // Each arg() call fills the lowest placeholder still left, so the calls must follow the
        // numbering: quantity is %4, serial %5, Id %6 and the cancelled flag %7, although Id comes
        // second in the parameter list.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT, NUMSERIE, CONTRATO, SEQUENCIA, "
                                      "ID_ITEM, CANCELADO) VALUES ('01', '55', '%1', '0001', '%2', '%3', %4, 5, "
                                      "'%5', 'CT', 0, %6, '%7')")
                           .arg(Codpedido, Prod, Grade)
                           .arg(Qtde)
                           .arg(Serie)
                           .arg(Id)
                           .arg(Cancelado));
    }

    // The order number goes before the order type here; both are strings, so swapping them would
    // still compile.
    void reservar(const QString& Codpedido, bool UsaSerie = false)
    {
        TClassReserva::GravaReservaPedido(conexao.get(), "01", Codpedido, "55", "0001", UsaSerie);
    }

    // The reserved lines, one per line: product/grade[/serial]=quantity@price.
    std::string linhas(const char* Tabela = "RESERVASI")
    {
        // The serial is read and sorted on only for RESERVASISERIES, where lines of one product
        // and grade can differ by it alone.
        const bool serie = QString(Tabela) == "RESERVASISERIES";
        // A fresh connection reads the committed state, not work still pending on the connection
        // that made the reservation.
        auto c = banco.novaConexao();
        std::string s;
        TSQLQuery q(c.get());
        q.SQL() << QStringLiteral("SELECT * FROM %1 ORDER BY CODPROD, CODGRADE%2")
                       .arg(Tabela, serie ? ", NUMSERIE" : "");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            s += q.FieldByName("CODPROD").AsString().toStdString() + "/" +
                 q.FieldByName("CODGRADE").AsString().toStdString();
            if (serie)
                s += "/" + q.FieldByName("NUMSERIE").AsString().toStdString();
            // BAIXADO follows the price without a separator: "6@30N" is quantity 6, price 30 and
            // BAIXADO 'N'. The sum is not rounded here, so 1.5 + 2 shows as 3.5.
            s += "=" + QString::number(q.FieldByName("QUANTIDADE").AsFloat()).toStdString() + "@" +
                 QString::number(q.FieldByName("PRECO").AsFloat()).toStdString() +
                 q.FieldByName("BAIXADO").AsString().toStdString() + " ";
        }
        return s;
    }

    // The fixture owns the connection; the calls under test only borrow the raw pointer.
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(ReservaDePedido, MergesEqualLinesOpensNestedKitsAndWritesTheHeader)
{
    pedido("P1");
    item("P1", 1, "00000D", "0001", 2);
    // Same product and grade as the line before, so they merge into 2 + 1.5 = 3.5; grade 0002
    // below stays a line of its own.
    item("P1", 2, "00000D", "0001", 1.5);
    item("P1", 3, "00000D", "0002", 1);
    item("P1", 4, "0000K1", "0000", 3);
    // Were this line counted, A would read 4 + 6 = 10 instead of 6.
    item("P1", 5, "00000A", "0000", 4, "", "S");  // cancelled: not reserved
    // GEN_ID with a step of 0 reads the generator without moving it, so the next reservation must
    // get this value plus one.
    const int antes = banco.valor("SELECT GEN_ID(GEN_RESERVASC_ID, 0) FROM RDB$DATABASE").toInt();

    reservar("P1");

    // K1 x 3: A 2x3 = 6, and K2 x 3: B 3, C 6; components priced by PRECO3.
    EXPECT_EQ(linhas(), "00000A/0000=6@30N 00000B/0000=3@30N 00000C/0000=6@30N "
                        "00000D/0001=3.5@5N 00000D/0002=1@5N ");
    // In SQL a null operand makes the whole concatenation null, hence the COALESCE around CODORC,
    // which stays empty for a reservation made from an order.
    EXPECT_EQ(banco.valor("SELECT CODRESERVA || '|' || CODEMPRESA || '|' || CODVENDEDOR || '|' || CODCLIENTE || "
                          "'|' || USUARIO || '|' || CODPEDIDO || '|' || COALESCE(CODORC, '') FROM RESERVASC")
                  .toString(),
              QStringLiteral("%1|01|V1|0001|ANA|P1|").arg(antes + 1));
    // The reservation takes the order's date, not the day it is rebuilt.
    EXPECT_EQ(banco.valor("SELECT DATARESERVA FROM RESERVASC").toDateTime().date(), QDate(2026, 3, 10));
    EXPECT_TRUE(TClassReserva::ExisteReservaPedido(conexao.get(), "01", "P1"));
    // The same order number in another branch does not count as reserved.
    EXPECT_FALSE(TClassReserva::ExisteReservaPedido(conexao.get(), "02", "P1"));
}

TEST_F(ReservaDePedido, AKitThatContainsItselfIsRefusedWithNothingWritten)
{
    // Through another kit (K3 > K4 > K3) and directly (K5 > K5).
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K3', '00000A', 1)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K3', '0000K4', 1)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K4', '0000K3', 1)");
    banco.executar("INSERT INTO KITPADRAO (CODKIT, CODPROD, QUANTIDADE) VALUES ('0000K5', '0000K5', 1)");
    for (const char* k : {"0000K3", "0000K4", "0000K5"})
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('%1')").arg(k));
    // The path in the message runs from the kit on the order to the first kit that repeats, so K3
    // is named again after K4, and K5 directly after itself.
    const struct {
        const char* kit;
        const char* texto;
    } casos[] = {
        {"0000K3", "O kit \"0000K3\" contém a si mesmo (0000K3 > 0000K4 > 0000K3). Corrija a composição do kit "
                   "antes de reservar."},
        {"0000K5", "O kit \"0000K5\" contém a si mesmo (0000K5 > 0000K5). Corrija a composição do kit antes de "
                   "reservar."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.kit);
        // Each kit gets its own order number, so the two cases do not share items.
        const QString ped = QStringLiteral("X") + c.kit;
        pedido(ped);
        // The valid product stands before the bad kit: a reservation that wrote lines as it went
        // could leave this one behind.
        item(ped, 1, "00000D", "0000", 1);
        item(ped, 2, c.kit, "0000", 1);
        EXPECT_EQ(falha([&] { reservar(ped); }), QString::fromUtf8(c.texto));
        // Reserving by serial has to refuse the kit with the very same text.
        EXPECT_EQ(falha([&] { reservar(ped, true); }), QString::fromUtf8(c.texto));
    }
    // Checked after all four refusals, so neither a header nor a line may remain from any of them.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 0);
    EXPECT_EQ(linhas(), "");
}

TEST_F(ReservaDePedido, WithValidationOnlyItemsWithFreeStockAreReserved)
{
    parametro("PARAPDV", "VALIDARESERVA = 'S'");
    // D: 10 in stock, 8 held: 2 free. A: none. B of grade kind 2 checked on
    // "0000". Kit K2 passes when one of its components (B, C) has free
    // stock for its quantity per kit.
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('00000D', '01', '0001', 10, 8)");
    // For grade kind 2 the stock is looked up on "0000", yet the reserved line keeps the item's
    // own grade, 0007.
    banco.executar("UPDATE PRODUTO SET GRADE = 2 WHERE CODPROD = '00000B'");
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('00000B', '01', '0000', 1, 0)");
    banco.executar("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA) "
                   "VALUES ('00000C', '01', '0000', 1, 0)");
    pedido("P2");
    item("P2", 1, "00000D", "0001", 2);      // exactly the free stock
    item("P2", 2, "00000A", "0000", 1);      // no stock row
    item("P2", 3, "00000B", "0007", 1);      // grade kind 2: "0000" holds 1
    item("P2", 4, "0000K2", "0000", 5);      // B has 1 for its 1 per kit
    reservar("P2");
    // The kit's check does not multiply by the five kits ordered: B has 1 for 1 per kit, which is
    // enough, though C has 1 for 2. All components are then reserved in full, B 5 and C 10. A has
    // no stock row and is left out.
    EXPECT_EQ(linhas(), "00000B/0000=5@30N 00000B/0007=1@5N 00000C/0000=10@30N 00000D/0001=2@5N ");

    pedido("P3");
    item("P3", 1, "00000D", "0001", 2.001);  // above the free stock
    reservar("P3");
    // The lines of P2 are still in the table, so the count is limited to P3 through its header.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RESERVASI I JOIN RESERVASC C ON C.CODRESERVA = I.CODRESERVA "
                          "WHERE C.CODPEDIDO = 'P3'")
                  .toInt(),
              0);
    // An order whose items all fail the stock check still gets its header, so a header alone does
    // not mean that something is reserved.
    EXPECT_TRUE(TClassReserva::ExisteReservaPedido(conexao.get(), "01", "P3"));
}

TEST_F(ReservaDePedido, SerialReservationKeepsSerialsAndKitComponentsWithout)
{
    pedido("P4");
    // The first and third items share SN1 and merge into quantity 2, while SN2 stays apart; the
    // components of K2 get an empty serial.
    item("P4", 1, "00000D", "0000", 1, "SN1");
    item("P4", 2, "00000D", "0000", 1, "SN2");
    item("P4", 3, "00000D", "0000", 1, "SN1");
    item("P4", 4, "0000K2", "0000", 1);
    reservar("P4", true);
    EXPECT_EQ(linhas("RESERVASISERIES"),
              "00000B/0000/=1@30N 00000C/0000/=2@30N 00000D/0000/SN1=2@5N 00000D/0000/SN2=1@5N ");
    // A reservation by serial writes to the serial table alone.
    EXPECT_EQ(linhas(), "");
    // DISTINCT folds the D lines into one value, so "CT" also shows that no line lost the contract
    // of its item.
    EXPECT_EQ(banco.valor("SELECT LIST(DISTINCT COALESCE(CONTRATO, '')) FROM RESERVASISERIES "
                          "WHERE CODPROD = '00000D'")
                  .toString(),
              "CT");

    // Deleting the header takes its serial lines with it.
    banco.executar("DELETE FROM RESERVASC");
    EXPECT_EQ(linhas("RESERVASISERIES"), "");
}

TEST_F(ReservaDePedido, AVoidedOrMissingOrderGetsNoReservationButUsesOneCode)
{
    // The order has a valid item, so only its 'X' can be what keeps it from being reserved.
    pedido("P5", "X");
    item("P5", 1, "00000D", "0000", 1);
    const int antes = banco.valor("SELECT GEN_ID(GEN_RESERVASC_ID, 0) FROM RDB$DATABASE").toInt();
    reservar("P5");
    reservar("NAOHA");
    // Both calls, for the voided order and for one that does not exist, use up a code before they
    // write nothing, so gaps in the codes are normal.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_RESERVASC_ID, 0) FROM RDB$DATABASE").toInt(), antes + 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 0);
    EXPECT_FALSE(TClassReserva::ExisteReservaPedido(conexao.get(), "01", "P5"));
    EXPECT_FALSE(TClassReserva::ExisteReservaPedido(nullptr, "01", ""));  // no query at all
}

TEST_F(ReservaDePedido, SettingsDecideWhetherReservationIsActive)
{
    // Both settings have to be 'S'; either one at 'N' switches reservation off.
    const struct {
        const char* pdv;
        const char* fat;
        bool ativa;
    } casos[] = {{"S", "S", true}, {"S", "N", false}, {"N", "S", false}};
    for (const auto& c : casos) {
        parametro("PARAPDV", QStringLiteral("RESERVAESTOQUE = '%1'").arg(c.pdv));
        parametro("PARAFAT", QStringLiteral("USARESERVA = '%1'").arg(c.fat));
        EXPECT_EQ(TClassReserva::ReservaAtiva(conexao.get()), c.ativa) << c.pdv << c.fat;
    }
    // The setting picks the column with the same number, 1 being plain PRECO, and a value without
    // a column, such as 7, falls back to PRODUTO.PRECO.
    const struct {
        int precokit;
        const char* coluna;
    } precos[] = {{1, "PRODUTO.PRECO"}, {2, "PRODUTO.PRECO2"}, {4, "PRODUTO.PRECO4"}, {7, "PRODUTO.PRECO"}};
    for (const auto& p : precos) {
        parametro("PARAPDV", QStringLiteral("PRECOKIT = %1").arg(p.precokit));
        EXPECT_EQ(TClassReserva::RetornaPrecoKit(conexao.get()), p.coluna);
    }
}

TEST_F(ReservaDePedido, TheCancellationNamesTakeTheirArgumentsInTheirOwnOrder)
{
    pedido("P6");
    item("P6", 1, "00000D", "0000", 2);
    // Here the serial flag comes third and the customer, type and order follow, the reverse of
    // GravaReservaPedido. Most of these are plain strings, so a mix-up would compile and only show
    // as a missing reservation.
    TClassReserva::PGeraReservaPedido(conexao.get(), "01", false, "0001", "55", "P6");
    EXPECT_EQ(linhas(), "00000D/0000=2@5N ");
    EXPECT_EQ(banco.valor("SELECT CODPEDIDO FROM RESERVASC").toString(), QStringLiteral("P6"));

    // USARESERVA stays at 'S' in both rounds, so the answer has to follow RESERVAESTOQUE.
    for (const char* pdv : {"S", "N"}) {
        parametro("PARAPDV", QStringLiteral("RESERVAESTOQUE = '%1'").arg(pdv));
        parametro("PARAFAT", "USARESERVA = 'S'");
        EXPECT_EQ(TClassReserva::FUsaReserva(conexao.get()), QString(pdv) == "S") << pdv;
    }
}

}  // namespace

}  // namespace teste_model_estoque_reservas_class_reserva_test
