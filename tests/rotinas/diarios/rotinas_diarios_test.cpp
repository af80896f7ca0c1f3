// The audit (MOVLOG) and integration (MVINTEG) journals written into a real
// database.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "support/banco_dbmovanta.h"
#include "support/falha.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_diarios_rotinas_diarios_test {

namespace {

// A time of day other than midnight lets the tests tell writers that store the full moment from
// those that store the day alone: PGravaMvInteg is expected to give 14:25:36, PGravaMvIntegDbx
// 00:00.
const QDateTime kAgora(QDate(2026, 3, 10), QTime(14, 25, 36));

// Runs the journal writers against a database holding one known product, with the clock fixed so
// that dates and times can be compared exactly.
class Diarios : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        relogio::fixar(kAgora);
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'CAFÉ')");
    }
    void TearDown() override
    {
        // The clock is set through a free function, so its state outlives the fixture. Handing it
        // a null date-time keeps kAgora from staying set for later tests.
        relogio::fixar(QDateTime());
        TesteComDbMovanta::TearDown();
    }

    void usarLog(const char* valor)
    {
        // An UPDATE on an empty table changes nothing, so a row is created first when PARACAD has
        // none.
        if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
            banco.executar("INSERT INTO PARACAD (USARLOG) VALUES ('N')");
        banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = '%1'").arg(valor));
    }
    // No WHERE and no ORDER BY: the answer is meaningful while the table holds a single row. That
    // is why tests that write several times empty the table in between.
    QVariant log(const char* coluna) { return banco.valor(QStringLiteral("SELECT %1 FROM MOVLOG").arg(coluna)); }
    QVariant integ(const char* coluna) { return banco.valor(QStringLiteral("SELECT %1 FROM MVINTEG").arg(coluna)); }

    // The source of a journal row: the product, open on its record.
    std::unique_ptr<TSQLQuery> origem(const QString& sql = QStringLiteral(
                                          "SELECT CODPROD, DESCRICAO, CAST(1234.5 AS DOUBLE PRECISION) AS PRECO "
                                          "FROM PRODUTO WHERE CODPROD = '000001'"))
    {
        auto q = std::make_unique<TSQLQuery>(&bde);
        // The name matters: the writers quote it in their error messages, as in "Componente
        // QrProduto:".
        q->setObjectName("QrProduto");
        q->SQL() << sql;
        q->Open();
        return q;
    }
    // Builds the INSERT without running it; the writer under test fills the parameters and
    // executes it. Extra columns and extra parameters come as separate strings and must match in
    // number and order, each starting with a comma.
    std::unique_ptr<TSQLQuery> destino(const QString& colunasExtras = {}, const QString& parametrosExtras = {})
    {
        auto q = std::make_unique<TSQLQuery>(&bde);
        q->SQL() << "INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, CAMPO3, CAMPO4"
                        + colunasExtras + ")"
                 << "VALUES (:Data, :Acao, :Tabela, :Alias, :Chave, :Campo1, :Campo2, :Campo3, :Campo4" + parametrosExtras
                        + ")";
        return q;
    }
};

// Twelve text columns of 100 letters each ("a" to "l"): a dump too long for
// five 250-character columns.
QString doze()
{
    // With its quotes a value takes 102 characters, so two and a "#" make 205 and a third would
    // pass 250. The whole dump is 12 x 102 + 11 = 1235 characters, less than 5 x 250; it overflows
    // because a value is not split between columns.
    QStringList c;
    for (char l = 'a'; l <= 'l'; ++l)
        c << QStringLiteral("RPAD('%1', 100, '%1') AS C%1").arg(QLatin1Char(l));
    // RDB$DATABASE is Firebird's one-row system table, so this yields exactly one record without
    // touching the test data.
    return "SELECT " + c.join(", ") + " FROM RDB$DATABASE";
}
QString valor(char l)
{
    return "\"" + QString(100, QLatin1Char(l)) + "\"";
}

// One action letter with the word expected when the second argument of FAcaoMovLog is false (bde)
// and when it is true (dbx).
struct CasoAcao {
    const char* letra;
    const char* bde;
    const char* dbx;
};
class PalavraDaAcao : public ::testing::TestWithParam<CasoAcao> {};

TEST_P(PalavraDaAcao, ComoCadaEscritorGrava)
{
    const CasoAcao c = GetParam();
    EXPECT_EQ(FAcaoMovLog(c.letra, false), QString::fromUtf8(c.bde));
    EXPECT_EQ(FAcaoMovLog(c.letra, true), QString::fromUtf8(c.dbx));
}

// T and M have a word in the dbx form alone. An unknown letter, an empty string and the lower-case
// "i" give an empty word, so the lookup respects case and callers must pass capitals.
INSTANTIATE_TEST_SUITE_P(Letras, PalavraDaAcao,
                         ::testing::Values(CasoAcao{"I", "Inclusão", "Inclusão"}, CasoAcao{"E", "Exclusão", "Exclusão"},
                                           CasoAcao{"A", "Alteração", "Alteração"},
                                           CasoAcao{"F", "Transferência", "Transferência"},
                                           CasoAcao{"C", "Liberacao", "Liberacao"},
                                           CasoAcao{"X", "Erro na Gravação", "Erro na Gravação"},
                                           CasoAcao{"T", "", "Tomou ciência"}, CasoAcao{"M", "", "Marcou parâmetro"},
                                           CasoAcao{"Z", "", ""}, CasoAcao{"", "", ""}, CasoAcao{"i", "", ""}));

TEST_F(Diarios, MovLogDoBancoPrincipal)
{
    // The mixed-case table name must come out in capitals, while the key and the remark are stored
    // as given. User and system are not arguments; the writer supplies them itself.
    PGravaMovLog("MoviMen", "0100012", "L", "Pgto 1");
    EXPECT_EQ(log("NOMETAB").toString(), "MOVIMEN");
    EXPECT_EQ(log("CHAVE").toString(), "0100012");
    EXPECT_EQ(log("ACAO").toString(), "Liquidação");
    EXPECT_EQ(log("USUARIO").toString(), "ADMIN");
    EXPECT_EQ(log("HORA").toString(), "14:25:36");
    EXPECT_EQ(log("SISTEMA").toString(), "KWF");
    EXPECT_EQ(log("OBSERVACAO").toString(), "Pgto 1");
    EXPECT_FALSE(log("DATA").isNull());  // the server's timestamp
}

TEST_F(Diarios, MovLogDbxSoComOLogLigado)
{
    auto cn = banco.novaConexao();
    TSQLQuery q(cn.get());
    // An unrelated statement is loaded so the test can see that, with the log off, the caller's
    // query is left as it was.
    q.SQL() << "SELECT 1 FROM RDB$DATABASE";
    usarLog("N");
    PGravaMovLogDbx("Cliente", "00000001", "T", q, "ciente");
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);
    EXPECT_EQ(q.SQL().join(""), "SELECT 1 FROM RDB$DATABASE");

    usarLog("S");
    PGravaMovLogDbx("Cliente", "00000001", "T", q, "ciente");
    EXPECT_EQ(log("NOMETAB").toString(), "CLIENTE");
    EXPECT_EQ(log("ACAO").toString(), "Tomou ciência");
    // This writer splits the moment: DATA holds the day at midnight and HORA the time as text.
    EXPECT_EQ(log("DATA").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(log("HORA").toString(), "14:25:36");
}

TEST_F(Diarios, MovLogDoDataSetNuncaFalhaParaOChamador)
{
    // The 300-character remark makes the insert fail. The failure must stay inside the writer and
    // leave no row, and the same connection must still serve the next call.
    EXPECT_NO_THROW(PGravaMovLogDataSet("Cliente", "1", "A", &bde, QString(300, QLatin1Char('x'))));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);
    PGravaMovLogDataSet("Cliente", "1", "A", &bde, "alterou");
    EXPECT_EQ(log("ACAO").toString(), "Alteração");
    EXPECT_EQ(log("DATA").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
}

TEST(ChaveMvInteg, PartesAntesDeCadaPontoEVirgulaNaoPodemSerBrancas)
{
    EXPECT_TRUE(FChaveMvIntegValida("01;"));
    EXPECT_TRUE(FChaveMvIntegValida(""));
    EXPECT_TRUE(FChaveMvIntegValida("sem separador"));
    // The blanks after the last semicolon are accepted because no semicolon follows them. In "01;
    // ;X" the blank part is closed by one, and in ";01" the first part is empty, so both are
    // refused.
    EXPECT_TRUE(FChaveMvIntegValida("01;000123;51;  "));
    EXPECT_FALSE(FChaveMvIntegValida("01; ;X"));
    EXPECT_FALSE(FChaveMvIntegValida(";01"));
}

TEST_F(Diarios, ValorDeCadaCampoNoDump)
{
    auto q = origem("SELECT CAST(0 AS DOUBLE PRECISION) AS ZERO, CAST(-5.5 AS DOUBLE PRECISION) AS NEGATIVO, "
                    "CAST(1234.5 AS DOUBLE PRECISION) AS FLUTUANTE, 42 AS INTEIRO, TRUE AS LOGICO, "
                    "CAST('10.03.2026' AS DATE) AS DATA, RPAD('x', 300, 'x') AS LONGO FROM RDB$DATABASE");
    // Floating-point values are scaled by 10000 and padded with zeros to 16 characters: 1234.5
    // becomes 12345000 and gets eight zeros in front. The padding goes before the sign, so -5.5
    // becomes ten zeros followed by -55000. Integers are written plainly.
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("ZERO")), "0000000000000000");
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("NEGATIVO")), "0000000000-55000");
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("FLUTUANTE")), "0000000012345000");
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("INTEIRO")), "42");
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("LOGICO")), "True");
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("DATA")), "10/03/2026");
    // A text of 300 characters is cut to 250, the width of one column.
    EXPECT_EQ(FValorCampoMvInteg(q->FieldByName("LONGO")).size(), 250);
}

TEST_F(Diarios, DumpEmColunasDe250)
{
    auto dois = origem("SELECT 'A' AS A, '' AS B FROM RDB$DATABASE");
    // An empty value still contributes its pair of quotes, which keeps the field positions
    // countable. Columns left over are empty strings, so the list has as many entries as were
    // asked for.
    EXPECT_EQ(FCamposMvInteg(*dois, 5, false).Colunas, QStringList({"\"A\"#\"\"", "", "", "", ""}));

    auto longo = origem(doze());
    const QString ab = valor('a') + "#" + valor('b');
    const TCamposMvInteg tres = FCamposMvInteg(*longo, 3, false);
    // From the second column on, the separator opens the column, so joining the columns restores
    // the dump. Three columns hold a to f; with the last argument false, g to l are dropped and
    // Excedente stays empty.
    EXPECT_EQ(tres.Colunas, QStringList({ab, "#" + valor('c') + "#" + valor('d'), "#" + valor('e') + "#" + valor('f')}));
    EXPECT_EQ(tres.Excedente, "");
    const TCamposMvInteg cinco = FCamposMvInteg(*longo, 5, true);
    EXPECT_EQ(cinco.Colunas[0], ab);
    EXPECT_EQ(cinco.Colunas[4], "#" + valor('i') + "#" + valor('j'));
    // With the last argument true, what follows the fifth column is kept, and it begins without
    // the separator that opens columns two to five.
    EXPECT_EQ(cinco.Excedente, valor('k') + "#" + valor('l'));
}

TEST_F(Diarios, MvIntegDaQueryDoBancoPrincipal)
{
    auto d = destino();
    auto o = origem();
    // Table and action are passed in lower case and must be stored in capitals, unlike in
    // FAcaoMovLog, where a small "i" is not recognised.
    PGravaMvInteg("produto", "000001;", "i", *d, *o);
    EXPECT_EQ(integ("ACAO").toString(), "I");
    EXPECT_EQ(integ("TABELA").toString(), "PRODUTO");
    EXPECT_EQ(integ("ALIAS").toString(), "DBMOVANTA");
    EXPECT_EQ(integ("CHAVE").toString(), "000001;");
    EXPECT_EQ(integ("CAMPO1").toString(), "\"000001\"#\"CAFÉ\"#\"0000000012345000\"");
    EXPECT_EQ(integ("DT_MOVIMENTO").toDateTime(), kAgora);

    // With CAMPO6 in the statement the rest of a long dump goes there.
    banco.executar("DELETE FROM MVINTEG");
    auto d6 = destino(", CAMPO5, CAMPO6", ", :Campo5, :Campo6");
    auto longo = origem(doze());
    PGravaMvInteg("X", "1;", "A", *d6, *longo);
    EXPECT_EQ(integ("CAMPO5").toString(), "#" + valor('i') + "#" + valor('j'));
    EXPECT_EQ(integ("CAMPO6").toString(), valor('k') + "#" + valor('l'));
}

TEST_F(Diarios, MvIntegDbxETabela)
{
    auto cn = banco.novaConexao();
    // The destination sits on its own connection while the source reads through bde, so this
    // writer must not assume that both share one.
    TSQLQuery d(cn.get());
    d.SQL() << "INSERT INTO MVINTEG (DT_MOVIMENTO, ACAO, TABELA, ALIAS, CHAVE, CAMPO1, CAMPO2, CAMPO3, CAMPO4, CAMPO5)"
            << "VALUES (:Data, :Acao, :Tabela, :Alias, :Chave, :Campo1, :Campo2, :Campo3, :Campo4, :Campo5)";
    auto longo = origem(doze());
    PGravaMvIntegDbx("X", "1;", "E", d, *longo);
    EXPECT_EQ(integ("ALIAS").toString(), "DBMOVANTA");
    EXPECT_EQ(integ("DT_MOVIMENTO").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(integ("CAMPO5").toString(), "#" + valor('i') + "#" + valor('j'));

    banco.executar("DELETE FROM MVINTEG");
    // PGravaMvIntegTable dates the row by the login's movement date, a day/month/year text, and
    // not by the clock: 05/03/2026 must give 5 March although the clock says 10 March.
    ValoresLogin().DataMovimento = "05/03/2026";
    PGravaMvIntegTable("X", "1;", "A", &bde, *longo);
    EXPECT_EQ(integ("DT_MOVIMENTO").toDateTime(), QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(integ("ALIAS").toString(), "DBMOVANTA");
    EXPECT_EQ(integ("CAMPO3").toString(), "#" + valor('e') + "#" + valor('f'));
    // This writer takes a connection instead of a statement and fills three columns; CAMPO4 stays
    // NULL rather than empty, and g to l are not stored.
    EXPECT_TRUE(integ("CAMPO4").isNull());

    banco.executar("DELETE FROM MVINTEG");
    auto d4 = destino();
    // Given a statement with four field columns, this variant also stores g and h; i to l have no
    // column to go to.
    PGravaMvIntegTableQuery("X", "1;", "A", *d4, *longo);
    EXPECT_EQ(integ("CAMPO4").toString(), "#" + valor('g') + "#" + valor('h'));
}

TEST_F(Diarios, OrigemVaziaOuChaveInvalidaNaoGravam)
{
    auto d = destino();
    // No product has this code, so the query is open but has no record.
    auto vazia = origem("SELECT CODPROD FROM PRODUTO WHERE CODPROD = 'NADA'");
    vazia->setObjectName("QrVazio");
    const QString aviso = "\rNão será gerada a integração para este movimento.\rEntre em contado com o suporte.";
    // The three writers differ in the component class they name (TQuery, TTable, TSQLQuery),
    // although the same object is passed to them. The tests fix these texts to the letter,
    // carriage returns included.
    EXPECT_EQ(falha([&] { PGravaMvInteg("PRODUTO", "1;", "I", *d, *vazia); }),
              "O componente TQuery QrVazio está vazio!" + aviso);
    EXPECT_EQ(falha([&] { PGravaMvIntegTableQuery("PRODUTO", "1;", "A", *d, *vazia); }),
              "O componente TTable QrVazio está vazio!" + aviso);
    EXPECT_EQ(falha([&] { PGravaMvIntegDbx("PRODUTO", "1;", "A", *d, *vazia); }),
              "O componente TSQLQuery QrVazio está vazio!" + aviso);
    auto o = origem();
    // The source has a record here, so the blank second part of the key is the reason for the
    // refusal.
    EXPECT_EQ(falha([&] { PGravaMvInteg("PRODUTO", "01; ;X", "I", *d, *o); }),
              "Componente QrProduto:\rChave inválida para o MvInteg\r01; ;X" + aviso);
    // The four refusals above must come before anything is inserted.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG").toInt(), 0);

    // An exclusion is journaled from whatever the source holds.
    PGravaMvInteg("PRODUTO", "1;", "E", *d, *vazia);
    EXPECT_EQ(integ("ACAO").toString(), "E");
    // The source has one field and no record, so the dump is a single empty value in quotes.
    EXPECT_EQ(integ("CAMPO1").toString(), "\"\"");
}

}  // namespace

}  // namespace teste_rotinas_diarios_rotinas_diarios_test
