// The database layer: named parameters, text in WIN1252, the types of
// dialect 1, blobs, cursors across a commit and server errors with codes.
#include "core/db/anexo.h"
#include "core/db/comando.h"
#include "core/db/erro_banco.h"
#include "core/db/parametros_nomeados.h"
#include "core/db/transacao.h"
#include "support/banco_teste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace teste_core_db_db_comando_test {

using namespace db;

// Checks the database layer from two sides. A table of cases feeds SQL texts to
// converterParametros with no database, while the remaining tests run Comando objects against a
// real one prepared by the ComandoNoBanco fixture. There, a Comando takes its values by name
// through definir, runs inside a Transacao with executar, and moves onto a row with proximo before
// valor is read. Writes that a later transaction must see are committed with confirmar first. The
// last tests cover what outlives a commit, a closed attachment, a schema change or a failed
// statement.
struct CasoParametros {
    const char* sql;
    const char* esperado;
    // One entry per ? in the result, in marker order and upper case, so a name used three times
    // appears three times.
    QStringList nomes;
};

// Short legible names for the test list.
void PrintTo(const CasoParametros& c, std::ostream* os)
{
    *os << QString::fromUtf8(c.sql).left(40).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9:?]+")), QStringLiteral("_")).toStdString();
}

class ParametrosNomeados : public ::testing::TestWithParam<CasoParametros> {};

TEST_P(ParametrosNomeados, ViramMarcadoresPosicionais)
{
    const CasoParametros& c = GetParam();
    // Conversion works on the text alone, so these cases need neither a server nor an attachment.
    const SqlPosicional r = converterParametros(QString::fromUtf8(c.sql));
    EXPECT_EQ(r.sql, QString::fromUtf8(c.esperado));
    EXPECT_EQ(r.nomes, c.nomes);
}

// In the UPDATE case :A, :B, :A and :a become four markers with the names A, B, A, A: two distinct
// values feed four positions. A colon inside quotes or a comment stays as it is, and a ? already
// in the text keeps its place in the list, leaving B at index 1. The CREATE PROCEDURE body is
// untouched, while EXECUTE BLOCK has just its header converted, since :V after AS is a variable of
// the block.
INSTANTIATE_TEST_SUITE_P(
    Casos, ParametrosNomeados,
    ::testing::Values(
        CasoParametros{"SELECT * FROM PRODUTO WHERE CODPROD = :PCodProd", "SELECT * FROM PRODUTO WHERE CODPROD = ?",
                       {"PCODPROD"}},
        CasoParametros{"UPDATE T SET A = :A, B = :B WHERE A = :A OR X = :a", "UPDATE T SET A = ?, B = ? WHERE A = ? OR X = ?",
                       {"A", "B", "A", "A"}},
        CasoParametros{"SELECT ':NAO', \":NAO\" FROM T WHERE C = :SIM", "SELECT ':NAO', \":NAO\" FROM T WHERE C = ?",
                       {"SIM"}},
        CasoParametros{"SELECT 'it''s :NAO' FROM T WHERE C=:SIM", "SELECT 'it''s :NAO' FROM T WHERE C=?", {"SIM"}},
        CasoParametros{"SELECT 1 FROM T -- :NAO\nWHERE C = :SIM /* :NAO */", "SELECT 1 FROM T -- :NAO\nWHERE C = ? /* :NAO */",
                       {"SIM"}},
        CasoParametros{"SELECT * FROM T WHERE A = ? AND B = :B", "SELECT * FROM T WHERE A = ? AND B = ?", {"", "B"}},
        CasoParametros{"CREATE PROCEDURE P AS DECLARE X INTEGER; BEGIN SELECT 1 FROM RDB$DATABASE INTO :X; END",
                       "CREATE PROCEDURE P AS DECLARE X INTEGER; BEGIN SELECT 1 FROM RDB$DATABASE INTO :X; END", {}},
        CasoParametros{"EXECUTE BLOCK (V INTEGER = :V) AS DECLARE X INTEGER; BEGIN X = :V; END",
                       "EXECUTE BLOCK (V INTEGER = ?) AS DECLARE X INTEGER; BEGIN X = :V; END", {"V"}},
        CasoParametros{"SELECT TIME '10:20:30' FROM T", "SELECT TIME '10:20:30' FROM T", {}}));

class ComandoNoBanco : public TesteComBanco {
protected:
    void SetUp() override
    {
        // SetUp runs before every test, so this CREATE TABLE needs a database that does not have
        // the table yet. CODCLI is CHAR(8), which the server pads with blanks; the test that
        // compares it therefore uses an eight-character key.
        banco.executar(QStringLiteral(
            "CREATE TABLE CLIENTE_TESTE (CODCLI CHAR(8) NOT NULL PRIMARY KEY, NOME VARCHAR(40), LIMITE NUMERIC(15,2), "
            "DESCONTO NUMERIC(9,2), QTDE INTEGER, CADASTRO DATE, OBS BLOB SUB_TYPE 1, FOTO BLOB SUB_TYPE 0)"));
        anexo = std::make_unique<Anexo>(OpcoesAnexo{banco.caminho(), QStringLiteral("SYSDBA"), {}, 1});
    }
    // Held by pointer so that a test can close the attachment halfway with reset().
    std::unique_ptr<Anexo> anexo;
};

TEST_F(ComandoNoBanco, GravaELeTodosOsTiposDoDialeto1)
{
    // The time of day is part of the check: in dialect 1 a DATE column stores date and time
    // together.
    const QDateTime cadastro(QDate(2024, 1, 31), QTime(13, 45, 10));
    // 17 characters repeated 5000 times make 85,000, and the photo has 100,000 bytes. Both exceed
    // the 65,535 bytes one blob segment can carry, so writing and reading must go through several
    // segments.
    const QString obs = QStringLiteral("Observação longa ").repeated(5000);
    const QByteArray foto(100000, '\x7f');
    {
        // The write has a scope and a transaction of its own, committed before the read begins, so
        // the values compared below come from stored data.
        Transacao t(*anexo);
        Comando c(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE VALUES (:COD, :NOME, :LIM, :DESC, :QTDE, :CAD, :OBS, :FOTO)"));
        // Lower case on purpose: the name must still find :COD.
        c.definir(QStringLiteral("cod"), QStringLiteral("00000001"));
        // The euro sign exists in WIN1252 but not in Latin-1, so a Latin-1 conversion would fail
        // this comparison.
        c.definir(QStringLiteral("NOME"), QStringLiteral("José da Conceição Ñandú €"));
        c.definir(QStringLiteral("LIM"), 1234.56);
        c.definir(QStringLiteral("DESC"), 12.5);
        c.definir(QStringLiteral("QTDE"), 42);
        c.definir(QStringLiteral("CAD"), cadastro);
        c.definir(QStringLiteral("OBS"), obs);
        c.definir(QStringLiteral("FOTO"), foto);
        c.executar(t);
        EXPECT_EQ(c.linhasAfetadas(), 1);
        t.confirmar();
    }
    Transacao t(*anexo);
    Comando c(*anexo, QStringLiteral("SELECT * FROM CLIENTE_TESTE WHERE CODCLI = :COD"));
    c.definir(QStringLiteral("COD"), QStringLiteral("00000001"));
    c.executar(t);
    ASSERT_TRUE(c.proximo());
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("nome"))).toString(), QStringLiteral("José da Conceição Ñandú €"));
    // In dialect 1 a NUMERIC with more than nine digits of precision is stored as double
    // precision, hence a Double for NUMERIC(15,2). DESCONTO, with precision 9, is stored as a
    // scaled integer and must still read back as 12.5.
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("LIMITE"))).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(c.valor(c.indiceColuna(QStringLiteral("LIMITE"))).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(c.valor(c.indiceColuna(QStringLiteral("DESCONTO"))).toDouble(), 12.5);
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("QTDE"))).toInt(), 42);
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("CADASTRO"))).toDateTime(), cadastro);
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("OBS"))).toString(), obs);
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("FOTO"))).toByteArray(), foto);
    EXPECT_EQ(c.valor(c.indiceColuna(QStringLiteral("CODCLI"))).toString(), QStringLiteral("00000001"));
    EXPECT_FALSE(c.proximo());
}

TEST_F(ComandoNoBanco, NuloEntraESaiComoNulo)
{
    Transacao t(*anexo);
    Comando ins(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI, NOME, LIMITE, CADASTRO) VALUES (:C, :N, :L, :D)"));
    ins.definir(QStringLiteral("C"), QStringLiteral("1"));
    // An invalid QVariant stands for NULL, whatever the type of the column it goes to.
    ins.definir(QStringLiteral("N"), QVariant());
    ins.definir(QStringLiteral("L"), QVariant());
    ins.definir(QStringLiteral("D"), QVariant());
    ins.executar(t);
    Comando sel(*anexo, QStringLiteral("SELECT NOME, LIMITE, CADASTRO FROM CLIENTE_TESTE"));
    // The SELECT shares the transaction of the INSERT, so it sees the row without a commit.
    sel.executar(t);
    ASSERT_TRUE(sel.proximo());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sel.valor(i).isNull()) << i;
    // A null value still carries the type of its column, so callers can ask for the type before
    // testing for null.
    EXPECT_EQ(sel.valor(0).typeId(), QMetaType::QString);
}

TEST_F(ComandoNoBanco, CaractereForaDoWin1252EhRecusadoComMensagemClara)
{
    Transacao t(*anexo);
    Comando c(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI, NOME) VALUES ('1', :NOME)"));
    // U+4E2D has no WIN1252 equivalent. The value is set outside the try, so the refusal has to
    // come from executar and not from definir.
    c.definir(QStringLiteral("NOME"), QStringLiteral("Loja \u4E2D"));
    try {
        c.executar(t);
        FAIL() << "deveria recusar";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("WIN1252"))) << e.Message().toStdString();
        // The message names the parameter too, which tells the user which of several values to
        // correct.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("NOME")));
    }
}

TEST_F(ComandoNoBanco, ErrosDoServidorTrazemCodigos)
{
    Transacao t(*anexo);
    Comando c(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI) VALUES (:C)"));
    c.definir(QStringLiteral("C"), QStringLiteral("1"));
    c.executar(t);
    try {
        // Nothing is set again between the runs: the command keeps its values, so the second run
        // repeats key '1' and hits the primary key.
        c.executar(t);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.TemGds(gds::unique_key_violation));
        EXPECT_EQ(e.SqlCode(), -803);
        EXPECT_TRUE(e.Message().toUpper().contains(QStringLiteral("VIOLATION OF PRIMARY OR UNIQUE KEY")));
        // The exception carries the text of the command that failed, as the command itself reports
        // it.
        EXPECT_EQ(e.Sql(), c.sql());
    }
    // Constructed outside the try: a missing table must go unnoticed until the command runs.
    Comando ruim(*anexo, QStringLiteral("SELECT NADA FROM TABELA_QUE_NAO_EXISTE"));
    try {
        ruim.executar(t);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.TemGds(gds::dsql_relation_err));
    }
    Comando nome(*anexo, QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE 1 = :A"));
    // A name absent from the text is refused at once by definir, before anything runs.
    EXPECT_THROW(nome.definir(QStringLiteral("B"), 1), EDatabaseError);
}

TEST_F(ComandoNoBanco, CursorAbertoSobreviveAoFimDaTransacao)
{
    {
        Transacao t(*anexo);
        Comando ins(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI, QTDE) VALUES (:C, :Q)"));
        // One command serves 50 inserts; each lap replaces both values before running again.
        for (int i = 1; i <= 50; ++i) {
            ins.definir(QStringLiteral("C"), QString::number(i));
            ins.definir(QStringLiteral("Q"), i);
            ins.executar(t);
        }
        t.confirmar();
    }
    auto t = std::make_unique<Transacao>(*anexo);
    Comando sel(*anexo, QStringLiteral("SELECT QTDE FROM CLIENTE_TESTE ORDER BY QTDE"));
    sel.executar(*t);
    ASSERT_TRUE(sel.proximo());
    // The commit comes after the first fetch, with 49 rows still unread. Row one must stay
    // readable and the others must still arrive.
    t->confirmar();
    int soma = sel.valor(0).toInt();
    while (sel.proximo())
        soma += sel.valor(0).toInt();
    // The sum 1 + 2 + ... + 50 is 1275; a lost or repeated row would change it.
    EXPECT_EQ(soma, 50 * 51 / 2);
}

TEST_F(ComandoNoBanco, ConflitoDeBloqueioEntreDoisAnexosViraErroComCodigo)
{
    banco.executar(QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI, QTDE) VALUES ('1', 0)"));
    // A second attachment to the same database, declared before t2 and u2 so that it is destroyed
    // after them.
    Anexo outro(OpcoesAnexo{banco.caminho(), QStringLiteral("SYSDBA"), {}, 1});
    Transacao t1(*anexo);
    Transacao t2(outro);
    Comando u1(*anexo, QStringLiteral("UPDATE CLIENTE_TESTE SET QTDE = 1 WHERE CODCLI = '1'"));
    Comando u2(outro, QStringLiteral("UPDATE CLIENTE_TESTE SET QTDE = 2 WHERE CODCLI = '1'"));
    u1.executar(t1);
    try {
        // t1 still holds the row uncommitted. Both updates run in this one thread, so t1 cannot
        // finish while u2 waits: the wait has to end by itself, with an error, or the test would
        // hang.
        u2.executar(t2);
        FAIL() << "a segunda atualização deveria esperar e falhar";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
    }
}

TEST_F(ComandoNoBanco, ComandoSobreviveAoFechamentoDoAnexo)
{
    Comando c(*anexo, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    {
        Transacao t(*anexo);
        c.executar(t);
        t.confirmar();
    }
    // The statement outlives its attachment: it must only stop working.
    anexo.reset();
    // The one row of the query was never fetched, so false here comes from the closed attachment
    // and not from the end of the data.
    EXPECT_FALSE(c.proximo());
}

TEST_F(ComandoNoBanco, MudancaDeEsquemaRepetidaVeOCatalogoAtual)
{
    // The same schema change run again after the catalogue changed must be
    // checked against the catalogue as it is now.
    Comando criar(*anexo, QStringLiteral("CREATE TABLE TEMP_X (A INTEGER)"));
    Comando apagar(*anexo, QStringLiteral("DROP TABLE TEMP_X"));
    for (int volta = 0; volta < 2; ++volta) {
        {
            Transacao t(*anexo);
            criar.executar(t);
            t.confirmar();
        }
        Transacao t(*anexo);
        apagar.executar(t);
        t.confirmar();
    }
    Transacao t(*anexo);
    // The second lap already dropped the table, so a third DROP through the same command must
    // fail.
    EXPECT_THROW(apagar.executar(t), EDatabaseError);
}

TEST_F(ComandoNoBanco, FalhasEmCadaEtapaNaoDeixamNadaAbertoNoAnexo)
{
    // Statements the server still holds for this attachment, counted in a
    // transaction of its own so the count is taken afresh.
    auto comandosNoServidor = [this] {
        Transacao t(*anexo);
        // The counting query may appear in its own result, but both counts are taken the same way,
        // so the comparison holds.
        Comando c(*anexo, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS "
                                         "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"));
        c.executar(t);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns an
        // int.
        EXPECT_TRUE(c.proximo());
        return c.valor(0).toInt();
    };
    struct Falha {
        const char* sql;
        QVariant valor;  // for :V, when the text has it
    };
    const Falha falhas[] = {
        {"SELECT NADA FROM TABELA_QUE_NAO_EXISTE", {}},                        // refused when prepared
        {"INSERT INTO CLIENTE_TESTE (CODCLI, NOME) VALUES (NULL, :V)", "x"},  // refused when run
        {"INSERT INTO CLIENTE_TESTE (CODCLI, NOME) VALUES ('1', :V)", QStringLiteral("\u4E2D")},  // by the client
        {"SELECT 1 / (QTDE - QTDE) FROM CLIENTE_TESTE", {}},                   // refused when fetched
        {"INSERT INTO CLIENTE_TESTE (CODCLI, OBS) VALUES (:V, 'a')", QStringLiteral("123456789")},  // too long
    };
    // Gives the division case a row to fail on: QTDE is 1, so it computes 1 / (1 - 1).
    banco.executar(QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI, QTDE) VALUES ('0', 1)"));
    const int antes = comandosNoServidor();
    // 20 laps of five failures make 100, so even one kind of failure that leaves its statement
    // open adds 20 to the count.
    for (int volta = 0; volta < 20; ++volta) {
        // The five failures of a lap share one transaction, which must stay usable after each of
        // them.
        Transacao t(*anexo);
        for (const Falha& f : falhas) {
            Comando c(*anexo, QString::fromUtf8(f.sql));
            // Two of the texts have no :V, and definir throws for an unknown name.
            if (c.temParametro(QStringLiteral("V")))
                c.definir(QStringLiteral("V"), f.valor);
            // The fetch loop belongs inside the check, as a SELECT may be accepted by executar and
            // fail when its rows are read.
            EXPECT_THROW(
                {
                    c.executar(t);
                    while (c.proximo()) {
                    }
                },
                EDatabaseError)
                << f.sql;
        }
    }
    EXPECT_EQ(comandosNoServidor(), antes);

    // The attachment goes on working.
    Transacao t(*anexo);
    Comando ins(*anexo, QStringLiteral("INSERT INTO CLIENTE_TESTE (CODCLI) VALUES ('2')"));
    ins.executar(t);
    EXPECT_EQ(ins.linhasAfetadas(), 1);
    t.confirmar();
}

}  // namespace teste_core_db_db_comando_test
