/*
 * Compares the row and column reads in `db` with a TSQLQuery opened on the same SQL and
 * connection, so the expected values are mostly what the query's fields return rather than
 * literals. It then runs the helpers that repeat statements: reabre gives one open query a second
 * statement, while TPreparadas and executaPreparada must hand back the query object they already
 * made. That reuse is judged by the object's address, and the rows counted afterwards show that
 * new values still reached it.
 */
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "support/banco_teste.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_base_consulta_fatura_test {

namespace {

using db::TLinhaLida;

class ConsultaFatura : public TesteComConexao {};

// One row of each kind of column the reads take, with and without a value.
const QString kLinhaDeTipos = QStringLiteral(
    "SELECT CAST('abc ' AS VARCHAR(10)) AS TEXTO, CAST(NULL AS VARCHAR(10)) AS TEXTONULO, "
    "CAST(12.5 AS NUMERIC(15, 2)) AS VALOR, CAST(NULL AS NUMERIC(15, 2)) AS VALORNULO, "
    "CAST(1234.5678 AS DOUBLE PRECISION) AS DOBRO, 7 AS INTEIRO, CAST(NULL AS INTEGER) AS INTEIRONULO, "
    "CAST('2026-03-05 00:00:00' AS TIMESTAMP) AS DATA, CAST('2026-03-05 14:30:00' AS TIMESTAMP) AS DATAHORA "
    "FROM RDB$DATABASE");

TEST_F(ConsultaFatura, ARowReadsEachColumnAsTheQueryFieldDoes)
{
    TSQLQuery q(cn.get());
    q.SQL() << kLinhaDeTipos;
    q.Open();
    const TLinhaLida l = db::PrimeiraLinha(cn.get(), kLinhaDeTipos);
    // Stops the test here when no row came back, since reads of an empty row give empty values and
    // the comparisons below would say little.
    ASSERT_FALSE(l.Vazia());
    for (const char* c : {"TEXTO", "TEXTONULO", "VALOR", "VALORNULO", "DOBRO", "INTEIRO", "INTEIRONULO", "DATA",
                          "DATAHORA"}) {
        SCOPED_TRACE(c);
        const TField& f = q.FieldByName(QLatin1String(c));
        // TEXTO ends in a blank, so this fails if only one of the two reads trims it.
        EXPECT_EQ(l.Texto(c), f.AsString());
        EXPECT_EQ(l.Nulo(c), f.IsNull());
    }
    // Number reads are compared on the numeric columns alone; the two NULL ones must give whatever
    // number the field gives for NULL.
    for (const char* c : {"VALOR", "VALORNULO", "DOBRO", "INTEIRO", "INTEIRONULO"}) {
        SCOPED_TRACE(c);
        const TField& f = q.FieldByName(QLatin1String(c));
        EXPECT_EQ(l.Real(c), f.AsFloat());
        EXPECT_EQ(l.Inteiro(c), f.AsInteger());
    }
    // A column the query does not give reads empty, like a read of no row.
    EXPECT_EQ(l.Texto("OUTRA"), QString());
    EXPECT_EQ(l.Real("OUTRA"), 0.0);
    EXPECT_EQ(l.Inteiro("OUTRA"), 0);
    // The added condition keeps the statement valid but returns no row, which must show as Vazia.
    EXPECT_TRUE(TLinhaLida(db::PrimeiraLinha(cn.get(), kLinhaDeTipos + QStringLiteral(" WHERE 1 = 0"))).Vazia());
    // A column's values read as the field reads them, NULL as empty.
    const QString coluna = QStringLiteral("SELECT CAST(2.5 AS NUMERIC(15, 2)) FROM RDB$DATABASE UNION ALL "
                                          "SELECT CAST(NULL AS NUMERIC(15, 2)) FROM RDB$DATABASE");
    TSQLQuery c(cn.get());
    c.SQL() << coluna;
    QStringList pelosCampos;
    // UNION ALL gives two rows, 2.5 and NULL, so the list must keep an entry for the NULL instead
    // of skipping it.
    for (c.Open(); !c.Eof(); c.Next())
        pelosCampos << c.Fields(0).AsString();
    EXPECT_EQ(consultaFatura::textos(db::ValoresColuna(cn.get(), coluna)), pelosCampos);
    // Pins the NULL entry itself; the comparison above would also pass if both reads gave the same
    // wrong text.
    EXPECT_EQ(pelosCampos.last(), QString());
}

TEST_F(ConsultaFatura, ReopeningAQueryGivesItTheNewStatementWithItsValuesByKind)
{
    TSQLQuery q(cn.get());
    // Leaves the query open on a statement without parameters, so the next call has to replace the
    // text, the fields and the parameters of a query in use.
    consultaFatura::reabre(q, QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"), {});
    ASSERT_EQ(q.FieldByName(QStringLiteral("N")).AsInteger(), 1);

    const QDateTime quando(QDate(2026, 12, 19), QTime(10, 15));
    // Every value comes back changed or cast, which proves it was bound: 41 + 1 reads 42, the
    // timestamp returns one day later, and the invalid QVariant must arrive as NULL for COALESCE
    // to give 'nulo'.
    consultaFatura::reabre(q,
                           QStringLiteral("SELECT CAST(:S AS VARCHAR(10)) AS S, CAST(:I AS INTEGER) + 1 AS I, "
                                          "DATEADD(1 DAY TO CAST(:D AS TIMESTAMP)) AS D, "
                                          "COALESCE(CAST(:NADA AS VARCHAR(10)), 'nulo') AS NADA FROM RDB$DATABASE"),
                           {{QStringLiteral("S"), QStringLiteral("xyz")},
                            {QStringLiteral("I"), 41},
                            {QStringLiteral("D"), quando},
                            {QStringLiteral("NADA"), QVariant()}});
    EXPECT_EQ(q.FieldByName(QStringLiteral("S")).AsString(), QStringLiteral("xyz"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("I")).AsInteger(), 42);
    EXPECT_EQ(q.FieldByName(QStringLiteral("D")).AsDateTime(), quando.addDays(1));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NADA")).AsString(), QStringLiteral("nulo"));
}

TEST_F(ConsultaFatura, KeptStatementsArePreparedOnceAndRunAgainWithNewValues)
{
    consultaFatura::TPreparadas preparadas(cn.get());
    const QString porCodigo = QStringLiteral("SELECT COUNT(*) AS N FROM CFOP WHERE CFOP = :C");
    // The reference is used again at the end of the test, after another statement has been added,
    // so entries must keep their address as the set grows.
    TSQLQuery& primeira = preparadas[porCodigo];
    EXPECT_EQ(&preparadas[porCodigo], &primeira);
    EXPECT_NE(&preparadas[QStringLiteral("SELECT 1 FROM RDB$DATABASE")], &primeira);

    // Starts empty: the first call creates the query in it, and the second must find and keep that
    // one.
    std::unique_ptr<TSQLQuery> insere;
    const QString sql = QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, :D)");
    consultaFatura::executaPreparada(insere, cn.get(), sql,
                                     {{QStringLiteral("C"), QStringLiteral("8881")},
                                      {QStringLiteral("D"), QStringLiteral("um")}});
    const TSQLQuery* feita = insere.get();
    consultaFatura::executaPreparada(insere, cn.get(), sql,
                                     {{QStringLiteral("C"), QStringLiteral("8882")},
                                      {QStringLiteral("D"), QStringLiteral("dois")}});
    EXPECT_EQ(insere.get(), feita);

    // One row for each code shows that the second run inserted its own values and did not repeat
    // the first ones.
    for (const char* codigo : {"8881", "8882"}) {
        primeira.ParamByName(QStringLiteral("C")).SetAsString(QLatin1String(codigo));
        primeira.Open();
        EXPECT_EQ(primeira.FieldByName(QStringLiteral("N")).AsInteger(), 1) << codigo;
        // Closed before the next code is set, so that the following Open runs the statement again
        // with the new value.
        primeira.Close();
    }
}

}  // namespace

}  // namespace teste_invoicing_issuing_base_consulta_fatura_test
