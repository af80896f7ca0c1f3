// Shared code over either kind of connection: the query and stored-procedure
// wrappers, the screens' transaction routines and the start-up helpers that
// keep both connections on one database.
#include "core/conexao/credenciais_bde.h"
#include "core/conexao/query_bde_dbexpress.h"
#include "core/conexao/stored_proc_bde_dbexpress.h"
#include "core/conexao/transacoes.h"
#include "core/db/database.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/funcoes/excecao.h"
#include "core/seguranca/criptografia.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_conexao_query_bde_dbexpress_test {

namespace {

// Adds nothing to TSQLConnection and serves only through its distinct dynamic type: a check by
// inheritance accepts it, a check for the exact class does not, and the refusal test below needs
// both outcomes.
class ConexaoDerivada : public TSQLConnection {};

// Puts one test database behind both kinds of connection: cn and bde point at the same file. A row
// committed through one is there for the other too, so a test that reuses key values must delete
// its rows first.
class Wrappers : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral("CREATE TABLE PRODUTO_TESTE (CODPROD CHAR(6) NOT NULL PRIMARY KEY, "
                                      "DESCRICAO VARCHAR(60), PRECO NUMERIC(15,2))"));
        banco.executar(QStringLiteral(
            "CREATE PROCEDURE PROXIMO_NUMERO RETURNS (NUMERO INTEGER) AS BEGIN NUMERO = 41 + 1; SUSPEND; END"));
        banco.executar(QStringLiteral(
            "CREATE PROCEDURE SOMA (A INTEGER, B INTEGER) RETURNS (TOTAL INTEGER, TEXTO VARCHAR(20)) AS "
            "BEGIN TOTAL = :A + :B; TEXTO = 'ok'; END"));
        cn = banco.novaConexao();
        bde.AliasName = QStringLiteral("MOVANTA");
        bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    }
    // Counts through banco, not through cn or bde, so rows of a transaction still open on either
    // are left out. The transaction tests read 0 here as "nothing committed yet".
    int produtos() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PRODUTO_TESTE")).toInt(); }

    std::unique_ptr<TSQLConnection> cn;
    TDatabase bde;
};

}  // namespace

TEST_F(Wrappers, ConsultaRodaNosDoisTiposDeConexaoEPodeSerReutilizada)
{
    for (TCustomConnection* conexao : {static_cast<TCustomConnection*>(cn.get()), static_cast<TCustomConnection*>(&bde)}) {
        TQueryBdeDbExpress q(conexao);
        EXPECT_EQ(q.EhBDE(), conexao == &bde);
        q.SQL().clear();
        q.SQL() << QStringLiteral("INSERT INTO PRODUTO_TESTE VALUES (:COD, :DESCR, :PRECO)");
        for (int i = 1; i <= 3; ++i) {
            // Pads to the full width of CHAR(6): 1 becomes 000001. The stored codes then carry no
            // trailing blanks, and ORDER BY CODPROD sorts them in numeric order.
            q.ParamByName(QStringLiteral("COD")).SetAsString(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
            q.ParamByName(QStringLiteral("DESCR")).SetAsString(QStringLiteral("Café %1").arg(i));
            // Gives 1.5, 3.0 and 4.5, each exact in NUMERIC(15,2) and in a double, so the total of
            // 9.0 checked below carries no rounding.
            q.ParamByName(QStringLiteral("PRECO")).SetAsFloat(i * 1.5);
            q.ExecSQL();
            EXPECT_EQ(q.RowsAffected(), 1);
        }
        q.SQL().clear();
        q.SQL() << QStringLiteral("SELECT CODPROD, DESCRICAO, PRECO FROM PRODUTO_TESTE ORDER BY CODPROD");
        q.Open();
        q.Open();  // still open: closed first, then opened again
        double soma = 0;
        QStringList nomes;
        for (q.First(); !q.Eof(); q.Next()) {
            // The column was declared as PRECO: field lookup ignores case.
            soma += q.FieldByName(QStringLiteral("preco")).AsFloat();
            nomes << q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        }
        EXPECT_DOUBLE_EQ(soma, 9.0);
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("Café 1"), QStringLiteral("Café 2"), QStringLiteral("Café 3")}));
        // FindField is the lookup for columns that may be absent and answers null; FieldByName and
        // ParamByName raise instead, so their callers need no null check.
        EXPECT_EQ(q.FindField(QStringLiteral("NAO_EXISTE")), nullptr);
        EXPECT_THROW(q.FieldByName(QStringLiteral("NAO_EXISTE")), Exception);
        EXPECT_THROW(q.ParamByName(QStringLiteral("NAO_EXISTE")), Exception);
        q.Close();
        // The second pass inserts 000001 to 000003 again; without this delete the primary key
        // would reject its first insert.
        banco.executar(QStringLiteral("DELETE FROM PRODUTO_TESTE"));
    }
}

TEST_F(Wrappers, ConexaoAusenteOuDeOutroTipoEhRecusada)
{
    try {
        TQueryBdeDbExpress q(nullptr);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Objeto de conexão não informado"));
    }
    // A subclass of the newer connection serves the query wrapper, but the
    // stored-procedure wrapper takes only the two classes themselves.
    ConexaoDerivada derivada;
    EXPECT_NO_THROW(TQueryBdeDbExpress q(&derivada));
    for (TCustomConnection* c : {static_cast<TCustomConnection*>(nullptr), static_cast<TCustomConnection*>(&derivada)}) {
        try {
            TStoredProcBdeDbExpress p(c);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Objeto de conexão inválido"));
        }
    }
}

TEST_F(Wrappers, ProcedimentoComSaidasNasDuasCamadas)
{
    TStoredProcBdeDbExpress novo(cn.get());
    novo.StoredProcName(QStringLiteral("PROXIMO_NUMERO"));
    // PROXIMO_NUMERO declares no such input. The run must drop it rather than fail: afterwards
    // NUMERO, which the caller did not add, is found and IGNORADO gives null.
    novo.AddParam(std::make_unique<TParam>(QStringLiteral("IGNORADO"), ptInput, ftInteger));
    novo.ExecProc();
    ASSERT_NE(novo.ParamByName(QStringLiteral("NUMERO")), nullptr);
    EXPECT_EQ(novo.ParamByName(QStringLiteral("NUMERO"))->AsInteger(), 42);
    EXPECT_EQ(novo.ParamByName(QStringLiteral("IGNORADO")), nullptr);

    TStoredProcBdeDbExpress antigo(&bde);
    antigo.StoredProcName(QStringLiteral("SOMA"));
    // Added out of the declared order: matched by name.
    auto b = std::make_unique<TParam>(QStringLiteral("B"), ptInput, ftInteger);
    b->SetAsInteger(5);
    auto a = std::make_unique<TParam>(QStringLiteral("A"), ptInput, ftInteger);
    a->SetAsInteger(10);
    antigo.AddParam(std::move(b));
    antigo.AddParam(std::move(a));
    // The caller adds TOTAL but not TEXTO, yet both can be read after ExecProc: an output need not
    // be announced beforehand.
    antigo.AddParam(std::make_unique<TParam>(QStringLiteral("TOTAL"), ptOutput, ftInteger));
    antigo.ExecProc();
    EXPECT_EQ(antigo.ParamByName(QStringLiteral("TOTAL"))->AsInteger(), 15);
    EXPECT_EQ(antigo.ParamByName(QStringLiteral("TEXTO"))->AsString(), QStringLiteral("ok"));

    TStoredProc injetado(cn.get());
    injetado.StoredProcName = QStringLiteral("SOMA; DELETE FROM PRODUTO_TESTE");
    EXPECT_THROW(injetado.ExecProc(), Exception);
}

// Follows the holds on one connection: a begin that joins takes one, a confirm gives one back, and
// the commit comes with the last. In the first run they go 1, 2, 1, 0, and the row is visible
// outside only at 0.
TEST_F(Wrappers, RotinasDeTransacaoCompartilhamUmaTransacao)
{
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("INSERT INTO PRODUTO_TESTE (CODPROD) VALUES (:C)");
    PCancelaTransacao(cn.get(), 1);  // nothing running: nothing happens
    PIniciaTransacao(cn.get(), 1);
    q.ParamByName(QStringLiteral("C")).SetAsString(QStringLiteral("000001"));
    q.ExecSQL();
    PIniciaTransacao(cn.get(), 1);  // a nested routine joins
    PConfirmaTransacao(cn.get(), 1);  // and its commit only lets go of its hold
    EXPECT_TRUE(cn->InTransaction());
    EXPECT_EQ(produtos(), 0);
    PConfirmaTransacao(cn.get(), 1);  // the outermost one commits
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(produtos(), 1);
    PConfirmaTransacao(cn.get(), 1);

    // -1 always asks the driver for a new transaction, which refuses a second
    // one; the descriptor it leaves behind does not keep another connection's
    // routine from joining the transaction of its own connection.
    PIniciaTransacao(cn.get(), 1);
    EXPECT_THROW(PIniciaTransacao(cn.get(), -1), db::EDatabaseError);
    auto outra = banco.novaConexao();
    PIniciaTransacao(outra.get(), -1);
    PIniciaTransacao(cn.get(), 1);
    // Two cancels pair with the two begins that succeeded on cn. The refused -1 call added no
    // hold, or the transaction would still be open below.
    PCancelaTransacao(cn.get(), 1);
    PCancelaTransacao(cn.get(), 1);
    PCancelaTransacao(outra.get(), 1);
    EXPECT_FALSE(cn->InTransaction());

    // The BDE routines nest in the same way: one confirm for two begins leaves the insert pending,
    // the cancel discards it, and the count stays at the row committed earlier.
    PIniciaTransacaoBDE(&bde);
    PIniciaTransacaoBDE(&bde);
    TSQLQuery qb(&bde);
    qb.SQL() << QStringLiteral("INSERT INTO PRODUTO_TESTE (CODPROD) VALUES ('000002')");
    qb.ExecSQL();
    PConfirmaTransacaoBDE(&bde);
    EXPECT_TRUE(bde.InTransaction());
    PCancelaTransacaoBDE(&bde);
    EXPECT_FALSE(bde.InTransaction());
    EXPECT_EQ(produtos(), 1);
}

// What must be kept whatever becomes of the caller's run is committed in a
// transaction of its own; the run goes on as it was.
TEST_F(Wrappers, TransacaoPropriaAoLadoDaDoChamador)
{
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("INSERT INTO PRODUTO_TESTE (CODPROD) VALUES (:C)");
    // The same query object serves inside and outside the separate transaction: the connection
    // settles which one a statement belongs to when ExecSQL runs, not when q is created.
    const auto inserir = [&](const char* codigo) {
        q.ParamByName(QStringLiteral("C")).SetAsString(QString::fromLatin1(codigo));
        q.ExecSQL();
    };
    PIniciaTransacao(cn.get(), 1);
    inserir("000001");
    PIniciaTransacao(cn.get(), 1);
    cn->ExecutarEmTransacaoPropria([&] { inserir("000002"); });
    EXPECT_EQ(produtos(), 1) << "only the routine's own row";
    // The second insert breaks the primary key. The error must reach the caller and the first
    // 000003 must be undone with it, hence a count still at 1.
    const auto repetida = [&] {
        inserir("000003");
        inserir("000003");
    };
    EXPECT_THROW(cn->ExecutarEmTransacaoPropria(repetida), db::EDatabaseError);
    EXPECT_EQ(produtos(), 1);
    // The caller's two holds are as they were.
    PConfirmaTransacao(cn.get(), 1);
    EXPECT_TRUE(cn->InTransaction());
    PCancelaTransacao(cn.get(), 1);
    EXPECT_FALSE(cn->InTransaction());
    // LIST joins the codes into one string, so a single comparison shows that 000001 went with the
    // caller's rollback, 000003 was undone and 000002 alone survived.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODPROD) FROM PRODUTO_TESTE")).toString(), "000002");
}

// Once an inner routine cancels, the run can only be rolled back: a confirm at either level raises
// the same message, and the mark lasts until the outermost cancel.
TEST_F(Wrappers, CancelamentoInternoNaoDeixaAOperacaoDeForaConfirmarPelaMetade)
{
    const QString cancelada =
        QStringLiteral("A transação foi cancelada por uma rotina interna desta operação; as alterações não foram gravadas.");
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("INSERT INTO PRODUTO_TESTE (CODPROD) VALUES (:C)");
    const auto inserir = [&](const char* codigo) {
        q.ParamByName(QStringLiteral("C")).SetAsString(QString::fromLatin1(codigo));
        q.ExecSQL();
    };

    PIniciaTransacao(cn.get(), 1);  // the screen
    inserir("000001");
    PIniciaTransacao(cn.get(), 1);  // a routine it calls joins
    inserir("000002");
    PCancelaTransacao(cn.get(), 1);  // the routine fails and rolls back
    // The screen goes on: its statements stay framed, none commits on its own.
    EXPECT_TRUE(cn->InTransaction());
    inserir("000003");
    EXPECT_EQ(produtos(), 0);

    // A further routine joining the cancelled run cannot confirm it either;
    // its own failure path leaves the screen still framed.
    PIniciaTransacao(cn.get(), 1);
    // A refused confirm keeps its hold: the count stays at 2 and the cancel that follows brings it
    // to 1. Were the hold released here, that cancel would end the screen's transaction.
    EXPECT_EQ(falha([&] { PConfirmaTransacao(cn.get(), 1); }), cancelada);
    PCancelaTransacao(cn.get(), 1);
    EXPECT_TRUE(cn->InTransaction());

    // The screen's confirmation fails visibly; its rollback ends the run.
    EXPECT_EQ(falha([&] { PConfirmaTransacao(cn.get(), 1); }), cancelada);
    PCancelaTransacao(cn.get(), 1);
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(produtos(), 0);

    // The next run is an ordinary one.
    PIniciaTransacao(cn.get(), 1);
    inserir("000004");
    PConfirmaTransacao(cn.get(), 1);
    EXPECT_EQ(produtos(), 1);
}

// PAtribuiConexao goes by Qt ownership: the children of tela get the connection, while alheia
// belongs to outro and stays without one. The parents also delete these components, at the end of
// the test body and so before the fixture's cn goes.
TEST_F(Wrappers, AtribuiConexaoAosComponentesDaTela)
{
    QObject tela;
    auto* consulta = new TSQLQuery(nullptr, &tela);
    auto* proc = new TStoredProc(nullptr, true, &tela);
    QObject outro;
    auto* alheia = new TSQLQuery(nullptr, &outro);
    PAtribuiConexao(&tela, cn.get());
    EXPECT_EQ(consulta->SQLConnection(), cn.get());
    EXPECT_EQ(proc->SQLConnection(), cn.get());
    EXPECT_EQ(alheia->SQLConnection(), nullptr);
    consulta->SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO_TESTE");
    consulta->Open();
    EXPECT_EQ(consulta->Fields(0).AsInteger(), 0);
}

// Follows the start-up order: ini files into TDatabase, then TDatabase into TSQLConnection. The
// second step copies what the first has set, so swapping them would leave cn without the password.
TEST(CredenciaisBDE, AplicaCopiaEAchaAPastaDoAlias)
{
    PastaProgramaTemporaria pasta;
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=77\n"));
    // A blank Usuario leaves the name already in db untouched, so ANTIGO survives, while Senha is
    // stored encrypted and arrives decrypted in PASSWORD.
    pasta.escrever(QStringLiteral("Movanta.ini"),
                   QStringLiteral("[Conexao]\nUsuario=\nSenha=%1\n").arg(FCriptografa(QStringLiteral("segredo"), 12)));
    pasta.escrever(QStringLiteral("AliasBDE.ini"),
                   QStringLiteral("[Movanta]\nSERVER NAME=servidor:C:\\Sistemas\\Dados\\MOVANTA.GDB\n"));

    TDatabase db;
    db.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("ANTIGO"));
    PAplicaCredenciaisBDE(&db);
    EXPECT_EQ(db.ParamValue(QStringLiteral("USER NAME")), QStringLiteral("ANTIGO"));
    EXPECT_EQ(db.ParamValue(QStringLiteral("PASSWORD")), QStringLiteral("segredo"));

    EXPECT_EQ(PPastaAliasBDE(QStringLiteral("Movanta"), 13), QStringLiteral("servidor:C:\\Sistemas\\Dados\\"));

    TSQLConnection cn;
    PCopiaParametrosBDE(&cn, &db);  // blank server name: the alias's
    EXPECT_EQ(cn.ParamValue(QStringLiteral("Database")), QStringLiteral("servidor:C:\\Sistemas\\Dados\\MOVANTA.GDB"));
    EXPECT_EQ(cn.ParamValue(QStringLiteral("User_Name")), QStringLiteral("ANTIGO"));
    EXPECT_EQ(cn.ParamValue(QStringLiteral("Password")), QStringLiteral("segredo"));

    // A server name set on db wins over the alias, and a repeated copy replaces the Database value
    // left by the first.
    db.SetParamValue(QStringLiteral("SERVER NAME"), QStringLiteral("/local/x.fdb"));
    PCopiaParametrosBDE(&cn, &db);
    EXPECT_EQ(cn.ParamValue(QStringLiteral("Database")), QStringLiteral("/local/x.fdb"));
}

}  // namespace teste_core_conexao_query_bde_dbexpress_test
