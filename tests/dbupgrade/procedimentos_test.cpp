// The stored procedures, generators and triggers a new database gets from the
// schema files, run against a real database.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace teste_dbupgrade_procedimentos_test {

namespace {

// Runs stored procedures, generators and triggers against a real database and compares what they
// return or leave in the tables with values worked out by hand. Each test inserts the rows it
// needs, calls the database code, then reads the result back. Two routes to the database are
// mixed: banco takes fixed statements and single-value reads, while parameterised queries go
// through conexao, so the tests count on each route seeing what the other wrote. Derived fixtures
// add table-driven deduction cases and small row builders for the invoice list. Several checks
// expect first generator values or read a table without a filter, so a test must start without
// rows left by another.
class Procedimentos : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }

    // The first row of a selectable procedure call, column by column.
    QVariant primeiro(const QString& sql, const QString& coluna)
    {
        // ASSERT macros need a void function, so a missing row is reported with EXPECT and an
        // invalid QVariant is returned. The caller's comparison then fails as well, instead of a
        // column being read past the end.
        TSQLQuery q(conexao.get());
        q.SQL() << sql;
        q.Open();
        EXPECT_FALSE(q.Eof()) << sql.toStdString();
        return q.Eof() ? QVariant() : q.FieldByName(coluna).Value();
    }

    // Owned by the fixture. Queries receive only the raw pointer and are locals of a test or
    // helper, so they are gone before the connection is released.
    std::unique_ptr<TSQLConnection> conexao;
};

// ---------------------------------------------------------------- UUIDs

TEST_F(Procedimentos, HexadecimalDeInteiro)
{
    // The values sit on the borders of the conversion: 9 to 10 switches to letters, 15 to 16 adds
    // a second digit, and 2147483647 is the largest signed 32-bit integer. The expected texts are
    // upper case without padding, so 15 gives "F" and not "0F".
    const struct {
        int numero;
        const char* hexa;
    } casos[] = {
        {0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}, {16, "10"}, {255, "FF"}, {4096, "1000"}, {2147483647, "7FFFFFFF"},
    };
    for (const auto& c : casos) {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT OUTPUTNUMBER FROM QVD_INTTOHEX(:N)";
        q.ParamByName("N").SetAsInteger(c.numero);
        q.Open();
        // Fatal on purpose: without a row there is no field to read below.
        ASSERT_FALSE(q.Eof());
        EXPECT_EQ(q.FieldByName("OUTPUTNUMBER").AsString(), QString::fromLatin1(c.hexa)) << c.numero;
    }
}

TEST_F(Procedimentos, UuidEmTextoComHifensEOctetosAltos)
{
    // Every octet here is below 16, so each one needs its leading zero. Dropping a single one
    // would shorten the text and shift all that follows.
    EXPECT_EQ(primeiro("SELECT UUID FROM QVD_UUID_TO_CHAR(X'000102030405060708090A0B0C0D0E0F')", "UUID").toString(),
              "00010203-0405-0607-0809-0A0B0C0D0E0F");
    // Octets above 127 keep two digits and their value.
    EXPECT_EQ(primeiro("SELECT UUID FROM QVD_UUID_TO_CHAR(X'FF807F10A0B0C0D0E0F00102030405FE')", "UUID").toString(),
              "FF807F10-A0B0-C0D0-E0F0-0102030405FE");

    // Anchored at both ends, so extra blanks or lower-case digits fail too. Generated values can't
    // be predicted; only their shape and their difference can be checked.
    const QRegularExpression forma(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    const QString a = primeiro("SELECT ID FROM QVD_UUID", "ID").toString();
    EXPECT_TRUE(forma.match(a).hasMatch()) << a.toStdString();

    // Called as an executable procedure, as the identity triggers do.
    TSQLQuery q(conexao.get());
    // Opened rather than executed, because the output value ID has to be read back.
    q.SQL() << "EXECUTE PROCEDURE QVD_UUID";
    q.Open();
    const QString b = q.FieldByName("ID").AsString();
    EXPECT_TRUE(forma.match(b).hasMatch()) << b.toStdString();
    // The two values come from different ways of calling the same procedure, and must still
    // differ.
    EXPECT_NE(a, b);
}

// ---------------------------------------------------------------- identity triggers

TEST_F(Procedimentos, GeradoresPreenchemChaveNulaOuZero)
{
    // Three ways to supply the key: left out and therefore null, an explicit zero, and a real
    // value. The first two must take 1 and 2 from the generator, which holds only while nothing
    // has drawn from it before; 500 must be kept as given.
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODPROD, CODLOTE) VALUES ('01', '01', '000001', 'A')");
    banco.executar("INSERT INTO LOTES (ID, CODEMPRESA, TIPOMOV, CODPROD, CODLOTE) VALUES (0, '01', '01', '000001', 'B')");
    banco.executar(
        "INSERT INTO LOTES (ID, CODEMPRESA, TIPOMOV, CODPROD, CODLOTE) VALUES (500, '01', '01', '000001', 'C')");
    EXPECT_EQ(banco.valor("SELECT ID FROM LOTES WHERE CODLOTE = 'A'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT ID FROM LOTES WHERE CODLOTE = 'B'").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT ID FROM LOTES WHERE CODLOTE = 'C'").toInt(), 500);

    // Same three ways as for LOTES, on a table whose key has another name and its own generator.
    banco.executar("INSERT INTO RESERVASC (CODEMPRESA, CODPEDIDO) VALUES ('01', 'P1')");
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO) VALUES (0, '01', 'P2')");
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO) VALUES (77, '01', 'P3')");
    EXPECT_EQ(banco.valor("SELECT CODRESERVA FROM RESERVASC WHERE CODPEDIDO = 'P1'").toInt(), 1);
    EXPECT_EQ(banco.valor("SELECT CODRESERVA FROM RESERVASC WHERE CODPEDIDO = 'P2'").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT CODRESERVA FROM RESERVASC WHERE CODPEDIDO = 'P3'").toInt(), 77);
    // The sale screens draw codes from the same generator.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_RESERVASC_ID, 1) FROM RDB$DATABASE").toInt(), 3);
}

// ---------------------------------------------------------------- movement types

TEST_F(Procedimentos, NomeDoTipoDeMovimento)
{
    // The texts are compared exactly, including the trailing blank and missing accent of "Saida "
    // for type 51. Types 03 and 99 must still return a row, with a null name, so an unnamed type
    // is not the same as an empty result.
    const struct {
        const char* tipo;
        const char* nome;  // nullptr: no name
    } casos[] = {
        {"01", "Entrada"},
        {"03", nullptr},
        {"45", "Ent. Medição Física"},
        {"51", "Saida "},
        {"56", "Saída NFC-e"},
        {"59", "Venda Acum. NFC-e"},
        {"66", "Lanç. Saída Pedidos"},
        {"96", "Saída Encerrante"},
        {"99", nullptr},
    };
    for (const auto& c : casos) {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT MRETORNO FROM PTIPO_MOV(:T)";
        q.ParamByName("T").SetAsString(QString::fromLatin1(c.tipo));
        q.Open();
        ASSERT_FALSE(q.Eof());
        if (c.nome == nullptr)
            EXPECT_TRUE(q.FieldByName("MRETORNO").IsNull()) << c.tipo;
        else
            EXPECT_EQ(q.FieldByName("MRETORNO").AsString(), QString::fromUtf8(c.nome)) << c.tipo;
    }
}

// ---------------------------------------------------------------- proportional deduction

struct Parcela {
    // Must be in ascending order within a case, because the results are read back sorted by this
    // column and matched by position.
    const char* coddocto;
    double valor;
    // In the cases below, "1" can take part in a deduction and "6" is what an installment gets
    // once its value reaches zero. "2" is never deducted from.
    const char* situacao;
    const char* nossoNumero;
    // "S" appears together with a filled NOSSONUMERO in the case where one installment is skipped
    // while the others are still deducted from.
    const char* gerouRemessa;
};

struct CasoAbatimento {
    // Contains spaces, which test names don't allow, so the suite is numbered caso0, caso1 and so
    // on, and this text appears in the messages.
    const char* nome;
    std::vector<Parcela> parcelas;
    double abater;
    // Needs exactly one entry per installment, in the same order: the check loop uses one index
    // for both vectors.
    std::vector<double> valoresFinais;
    QString situacoesFinais;  // one character per installment, CODDOCTO order
};

// Named by its description in the test output.
void PrintTo(const CasoAbatimento& c, std::ostream* os) { *os << c.nome; }

// Inherits the connection from the base fixture and adds only the case parameter.
class AbatimentoProporcional : public Procedimentos, public ::testing::WithParamInterface<CasoAbatimento> {};

TEST_P(AbatimentoProporcional, Distribui)
{
    const CasoAbatimento& c = GetParam();
    for (const Parcela& p : c.parcelas) {
        TSQLQuery q(conexao.get());
        // All installments of a case share one origin number, company and client, the three values
        // the procedure later uses to find them.
        q.SQL() << "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                   "SITUACAO, NOSSONUMERO, GEROUREMESSA) VALUES ('01', 'C1', '01', :D, '5601000123', :V, :S, :N, :R)";
        q.ParamByName("D").SetAsString(QString::fromLatin1(p.coddocto));
        q.ParamByName("V").SetAsFloat(p.valor);
        q.ParamByName("S").SetAsString(QString::fromLatin1(p.situacao));
        q.ParamByName("N").SetAsString(QString::fromLatin1(p.nossoNumero));
        q.ParamByName("R").SetAsString(QString::fromLatin1(p.gerouRemessa));
        q.ExecSQL();
    }
    // Another client's installment of the same origin is never touched.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, VALORDOCTO, "
                   "SITUACAO, NOSSONUMERO) VALUES ('01', 'C2', '01', 'X', '5601000123', 100, '1', '')");
    {
        // The block ends this query before the results are read, and leaves the name q free for
        // the next one.
        TSQLQuery q(conexao.get());
        q.SQL() << "EXECUTE PROCEDURE SP_ABATER_DOCUREC_PROPORCIONAL (:PNUMDOCORIG, :PCODEMPRESA, :PCODCLIENTE, "
                   ":PVALORASERABATIDO)";
        q.ParamByName("PNUMDOCORIG").SetAsString("5601000123");
        q.ParamByName("PCODEMPRESA").SetAsString("01");
        q.ParamByName("PCODCLIENTE").SetAsString("C1");
        q.ParamByName("PVALORASERABATIDO").SetAsFloat(c.abater);
        q.ExecSQL();
    }
    TSQLQuery q(conexao.get());
    q.SQL() << "SELECT VALORDOCTO, SITUACAO, VALORORIGABATIMENTO FROM DOCUREC WHERE CODCLIENTE = 'C1' ORDER BY "
               "CODDOCTO";
    q.Open();
    // Collects one character per row, so the final comparison also catches missing rows: the text
    // would come out shorter than expected.
    QString situacoes;
    for (size_t i = 0; !q.Eof(); q.Next(), ++i) {
        // Stops before an unexpected extra row could index past the end of the expected values.
        ASSERT_LT(i, c.valoresFinais.size());
        EXPECT_NEAR(q.FieldByName("VALORDOCTO").AsFloat(), c.valoresFinais[i], 0.0001) << c.nome << " #" << i;
        situacoes += q.FieldByName("SITUACAO").AsString();
        // Whatever was deducted can be given back from the value kept.
        if (q.FieldByName("VALORDOCTO").AsFloat() != c.parcelas[i].valor) {
            EXPECT_NEAR(q.FieldByName("VALORORIGABATIMENTO").AsFloat(), c.parcelas[i].valor, 0.0001) << c.nome;
        }
    }
    EXPECT_EQ(situacoes, c.situacoesFinais) << c.nome;
    EXPECT_EQ(banco.valor("SELECT VALORDOCTO FROM DOCUREC WHERE CODCLIENTE = 'C2'").toDouble(), 100.0);
}

// The deduction is shared in proportion to the open values. In the first case A and B each owe 100
// x 150 / 300.01 = 49.998, taken as 50.00, and C takes the remaining 50.00, leaving 50.01. With 80
// and 20 open, 50 splits into 40 and 10. An excess of 0.01 is absorbed and leaves zero, not a
// negative value; 0.02 changes nothing. The bank case is all or nothing: A alone could cover the
// 50, yet it stays at 100.
INSTANTIATE_TEST_SUITE_P(
    Casos, AbatimentoProporcional,
    ::testing::Values(
        CasoAbatimento{"tres parcelas, a ultima fica com o resto",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "1", "", "N"}, {"C", 100.01, "1", "", "N"}},
                       150.00,
                       {50.00, 50.00, 50.01},
                       "111"},
        CasoAbatimento{"abate tudo e quita o documento",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "1", "", "N"}, {"C", 100.00, "1", "", "N"}},
                       300.00,
                       {0, 0, 0},
                       "666"},
        CasoAbatimento{"um centavo acima do aberto e aceito",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "1", "", "N"}, {"C", 100.00, "1", "", "N"}},
                       300.01,
                       {0, 0, 0},
                       "666"},
        CasoAbatimento{"dois centavos acima do aberto nao abate",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "1", "", "N"}, {"C", 100.00, "1", "", "N"}},
                       300.02,
                       {100.00, 100.00, 100.00},
                       "111"},
        CasoAbatimento{"parcela com o banco bloqueia o documento",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "2", "000123", "N"}},
                       50.00,
                       {100.00, 100.00},
                       "12"},
        CasoAbatimento{"parcela em remessa fica de fora",
                       {{"A", 100.00, "1", "", "N"}, {"B", 100.00, "1", "", "N"}, {"C", 100.00, "1", "000123", "S"}},
                       200.00,
                       {0, 0, 100.00},
                       "661"},
        CasoAbatimento{"parcela ja quitada nao entra na divisao",
                       {{"A", 0, "6", "", "N"}, {"B", 80.00, "1", "", "N"}, {"C", 20.00, "1", "", "N"}},
                       50.00,
                       {0, 40.00, 10.00},
                       "611"},
        CasoAbatimento{"sem parcela aberta nao faz nada",
                       {{"A", 100.00, "2", "", "N"}},
                       10.00,
                       {100.00},
                       "2"}),
    [](const ::testing::TestParamInfo<CasoAbatimento>& info) { return "caso" + std::to_string(info.index); });

// ---------------------------------------------------------------- invoices of an installment

class NotasDaParcela : public Procedimentos {
protected:
    // Only the keys and the origin are filled, as the invoice search starts from these. An origin
    // such as 0101000777 reads as order type 01 followed by order code 01000777.
    void parcela(const QString& coddocto, const QString& numDocOrig)
    {
        TSQLQuery q(conexao.get());
        q.SQL() << "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG) "
                   "VALUES ('01', 'C1', '01', :D, :O)";
        q.ParamByName("D").SetAsString(coddocto);
        q.ParamByName("O").SetAsString(numDocOrig);
        q.ExecSQL();
    }
    // The order type and code tie the invoice to an order. It counts as live unless the caller
    // passes "S".
    void nota(const QString& numnf, const QString& serie, const QString& tipo, const QString& pedido,
              const QString& cancelado = "N")
    {
        TSQLQuery q(conexao.get());
        q.SQL() << "INSERT INTO NFSAIDC (CODEMPRESA, CODCLIENTE, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                   "VALUES ('01', 'C1', :N, :S, :T, :P, :C)";
        q.ParamByName("N").SetAsString(numnf);
        q.ParamByName("S").SetAsString(serie);
        q.ParamByName("T").SetAsString(tipo);
        q.ParamByName("P").SetAsString(pedido);
        q.ParamByName("C").SetAsString(cancelado);
        q.ExecSQL();
    }
    // The last two arguments name the order this one was imported from. Matching them to an
    // installment's origin leads from the installment to the invoices of this order.
    void pedido(const QString& tipo, const QString& codigo, const QString& tipoImportado,
                const QString& codigoImportado)
    {
        TSQLQuery q(conexao.get());
        q.SQL() << "INSERT INTO PEDIDOC (CODEMPRESA, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', 'C1', :T, :P, :TI, :PI)";
        q.ParamByName("T").SetAsString(tipo);
        q.ParamByName("P").SetAsString(codigo);
        q.ParamByName("TI").SetAsString(tipoImportado);
        q.ParamByName("PI").SetAsString(codigoImportado);
        q.ExecSQL();
    }
    // Asks for the list under the same company, client and document type that the builders use.
    // Exactly this contract is checked on each call: a row always comes back, and a list without
    // invoices is an empty text, never null.
    QString nfs(const QString& coddocto)
    {
        TSQLQuery q(conexao.get());
        q.SQL() << "SELECT NFS FROM PRETORNANUMNF(:PCODEMPRESA, :PCODDOCTO, :PTIPODOCTO, :PCODCLIENTE)";
        q.ParamByName("PCODEMPRESA").SetAsString("01");
        q.ParamByName("PCODDOCTO").SetAsString(coddocto);
        q.ParamByName("PTIPODOCTO").SetAsString("01");
        q.ParamByName("PCODCLIENTE").SetAsString("C1");
        q.Open();
        EXPECT_FALSE(q.Eof());
        EXPECT_FALSE(q.FieldByName("NFS").IsNull());
        return q.FieldByName("NFS").AsString();
    }
};

TEST_F(NotasDaParcela, VendaAoConsumidorTrazANotaNoProprioDocumento)
{
    parcela("L", "560112345678");  // long form: eight-digit number
    parcela("C", "5601123456");    // short form: padded to eight
    // No invoice rows exist in this test, so the answer can come only from the origin. After the
    // leading 56, the 01 goes behind the slash and the rest is the number: 12345678 as it stands,
    // 123456 filled up to 00123456.
    EXPECT_EQ(nfs("L"), "12345678/01");
    EXPECT_EQ(nfs("C"), "00123456/01");
}

TEST_F(NotasDaParcela, NotasDoPedidoEDosImportadosDele)
{
    parcela("P1", "0101000777");
    nota("1001", "1", "01", "01000777");
    nota("1003", "1", "01", "01000777");
    nota("1009", "1", "01", "01000777", "S");  // cancelled
    // Order 02/00000055 was imported from the origin order, so its invoice 1002 belongs to the
    // installment although it carries another order code.
    pedido("02", "00000055", "01", "01000777");
    nota("1002", "1", "02", "00000055");
    // The list is ordered by number, not by insertion or by path: 1002 was inserted last and comes
    // through the imported order, yet stands between the two direct ones.
    EXPECT_EQ(nfs("P1"), "1001/1 || 1002/1 || 1003/1");

    // A service order: orders imported from it carry type "65".
    parcela("OS1", "OS01000888");
    // The origin starts with OS while the imported type is 65, so a plain comparison of the first
    // two characters would not find this order.
    pedido("65", "00000066", "65", "01000888");
    nota("2001", "2", "65", "00000066");
    EXPECT_EQ(nfs("OS1"), "2001/2");
}

TEST_F(NotasDaParcela, NFeQueReuniuPedidos)
{
    parcela("P1", "0101000777");
    // Links invoices to the order through NFEPEDI. The invoice rows themselves carry the order
    // codes X and Y, so they can't be found by order code and this table is the only path.
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '3001', '1', '01', '01000777')");
    banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '3002', '1', '01', '01000777')");
    nota("3001", "1", "01", "X");
    nota("3002", "1", "01", "Y", "S");  // cancelled: not listed
    // The link row of 3002 has no cancelled mark; the mark sits on the invoice, so both tables
    // have to be consulted.
    EXPECT_EQ(nfs("P1"), "3001/1");
}

TEST_F(NotasDaParcela, AgrupamentoEmFatura)
{
    // The installment of the fatura: its code starts with the fatura code.
    parcela("F0000001-1", "");
    // Supplies the origin that the installment itself leaves empty. Fatura F0000001 is found as
    // the start of the code F0000001-1, and from there the imported orders are followed as usual.
    banco.executar("INSERT INTO DOCURECFATURA (CODEMPRESA, CODCLIENTE, FATURA, NUMDOCORIG) "
                   "VALUES ('01', 'C1', 'F0000001', '0101000777')");
    pedido("02", "00000055", "01", "01000777");
    nota("4001", "1", "02", "00000055");
    // A consumer sale imported from the same origin: coupon 000123 of register 0102.
    pedido("56", "02000123", "01", "01000777");
    // The order code 02000123 holds the last two digits of register 0102 and the coupon 000123,
    // which is how the sale leads to this row.
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, CODCLIENTE, CUPOM, PDV, CANCELADO) "
                   "VALUES ('01', 'C1', '000123', '0102', 'N')");
    // Coupons are written as coupon/register and share one ordered list with the invoices, so
    // 000123 comes before 4001.
    EXPECT_EQ(nfs("F0000001-1"), "000123/0102 || 4001/1");
}

TEST_F(NotasDaParcela, SemOrigemNemFaturaFicaVazio)
{
    parcela("P1", "");
    // An order not imported from anything must not match an empty origin.
    pedido("02", "00000055", "", "");
    nota("5001", "1", "02", "00000055");
    // The direct counterpart of the order above: an invoice with no order at all must not match
    // the empty origin either.
    nota("5002", "1", "", "");
    EXPECT_EQ(nfs("P1"), "");
    // An unknown installment behaves like one without invoices; nfs also checks that a row with a
    // non-null text comes back.
    EXPECT_EQ(nfs("NAOEXISTE"), "");
}

TEST_F(NotasDaParcela, ListaParaAntesDeQuatrocentosCaracteres)
{
    parcela("P1", "0101000777");
    QStringList esperadas;
    for (int i = 1; i <= 21; ++i) {  // 21 entries of 18 characters with the separator: 378
        // The counter is padded to two digits so that text order and insertion order agree, from
        // 1000000001 to 1000000021. Each entry is 10 digits plus "/001", 14 characters, and 4 more
        // for the separator.
        const QString numero = QStringLiteral("10000000%1").arg(i, 2, 10, QLatin1Char('0'));
        nota(numero, "001", "01", "01000777");
        esperadas << numero + "/001";
    }
    nota("20000022", "1", "01", "01000777");  // 14 more: 392
    esperadas << "20000022/1";
    nota("3000000000", "001", "01", "01000777");  // would reach 410: left out
    // An entry that does not fit is skipped without ending the list: 392 + 3 + 4 = 399 stays under
    // the limit.
    nota("4", "1", "01", "01000777");             // a shorter one still fits: 399
    esperadas << "4/1";
    const QString r = nfs("P1");
    EXPECT_EQ(r, esperadas.join(" || "));
    // The running lengths above count a separator for each entry. The joined text has one fewer,
    // so it is 399 - 4 = 395 characters long.
    EXPECT_LT(r.size(), 400);
}

// ---------------------------------------------------------------- order totals

TEST_F(Procedimentos, TotalizaPedidoComDescontosEAcrescimo)
{
    // The header carries all three adjustments: 10 percent and 5 off, 2 added. The X in
    // FLAGINTEGRACAO is a marker that shows whether the procedure rewrote the column.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DESCONTOPERC, DESCONTOVLR, "
                   "VLRACRESCIMO, FLAGINTEGRACAO) VALUES ('01', '02', '00000010', 'C1', 10, 5, 2, 'X')");
    // Each text completes the VALUES list below, closing parenthesis included: product, quantity,
    // unit price, discount, surcharge and cancelled mark. Discount and surcharge apply per unit,
    // before the multiplication.
    const char* const itens[] = {
        // live: 2 x (10 - 1 + 0.5) = 19
        "'A', 2, 10, 1, 0.5, NULL)",
        // live, blank counts as not cancelled: 1 x 33.36
        "'B', 1, 33.36, 0, 0, ' ')",
        // cancelled: left out of the totals
        "'C', 5, 100, 0, 0, 'S')",
    };
    for (const char* i : itens)
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODGRADE, "
                                      "CODPROD, QUANTIDADE, PRECOUNIT, DESCONTOVLR, ACRESCIMOVLR, CANCELADO) "
                                      "VALUES ('01', '02', '00000010', 'C1', '0000', %1")
                           .arg(QString::fromLatin1(i)));
    // Another order is left alone.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FLAGINTEGRACAO) "
                   "VALUES ('01', '02', '00000012', 'C2', 'X')");

    TSQLQuery q(conexao.get());
    q.SQL() << "EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI (:E, :T, :P, :C)";
    q.ParamByName("E").SetAsString("01");
    q.ParamByName("T").SetAsString("02");
    q.ParamByName("P").SetAsString("00000010");
    q.ParamByName("C").SetAsString("C1");
    q.ExecSQL();

    // Items 52.36; 10 % is 5.236, cut (not rounded) to 5.23.
    const double cabecalho = 52.36 - 5.23 - 5 + 2;
    EXPECT_NEAR(banco.valor("SELECT TOTALPEDIDO FROM PEDIDOC WHERE CODCLIENTE = 'C1'").toDouble(), cabecalho, 1e-9);
    // The marker is replaced by a blank on the order that was totalled, and the other client's
    // order keeps its X.
    EXPECT_EQ(banco.valor("SELECT FLAGINTEGRACAO FROM PEDIDOC WHERE CODCLIENTE = 'C1'").toString(), " ");
    EXPECT_EQ(banco.valor("SELECT FLAGINTEGRACAO FROM PEDIDOC WHERE CODCLIENTE = 'C2'").toString(), "X");

    // A cancelled item is not skipped altogether: its total becomes 0 and its flag "%", where live
    // items get a blank.
    const struct {
        const char* produto;
        double total;
        const char* flag;
    } esperados[] = {{"A", 19, " "}, {"B", 33.36, " "}, {"C", 0, "%"}};
    for (const auto& e : esperados) {
        TSQLQuery i(conexao.get());
        i.SQL() << "SELECT TOTALITEM, TOTALRATEADO, FLAGINTEGRACAO FROM PEDIDOI WHERE CODPROD = :P";
        i.ParamByName("P").SetAsString(QString::fromLatin1(e.produto));
        i.Open();
        ASSERT_FALSE(i.Eof());
        EXPECT_NEAR(i.FieldByName("TOTALITEM").AsFloat(), e.total, 1e-9) << e.produto;
        // The header total is spread over the items by their share of 52.36: A gets 19 x 44.13 /
        // 52.36, about 16.01, and B about 28.12, together 44.13 again. The narrow tolerance means
        // the shares are not rounded to cents.
        EXPECT_NEAR(i.FieldByName("TOTALRATEADO").AsFloat(), e.total * cabecalho / 52.36, 1e-9) << e.produto;
        EXPECT_EQ(i.FieldByName("FLAGINTEGRACAO").AsString(), QString::fromLatin1(e.flag)) << e.produto;
    }
}

TEST_F(Procedimentos, TotalizaPedidoSemValorNaoDivide)
{
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', '02', '00000011', 'C1')");
    // Three units at price 0 make the sum of the items zero, which is the divisor when the order
    // total is spread over them.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                   "QUANTIDADE, PRECOUNIT) VALUES ('01', '02', '00000011', 'C1', 'A', '0000', 3, 0)");
    banco.executar("EXECUTE PROCEDURE PTOTALIZA_PEDIDOCI ('01', '02', '00000011', 'C1')");
    // Neither read has a WHERE clause, so each relies on its table holding just the one row
    // inserted here.
    EXPECT_EQ(banco.valor("SELECT TOTALPEDIDO FROM PEDIDOC").toDouble(), 0.0);
    EXPECT_EQ(banco.valor("SELECT TOTALRATEADO FROM PEDIDOI").toDouble(), 0.0);
}

}  // namespace

}  // namespace teste_dbupgrade_procedimentos_test
