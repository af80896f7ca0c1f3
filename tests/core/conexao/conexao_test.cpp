// The business layer's connection: where the database is, the shared
// transaction and the advice for database failures.
#include "core/conexao/conexao.h"
#include "core/db/database.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"
#include "core/seguranca/criptografia.h"
#include "support/banco_teste.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace teste_core_conexao_conexao_test {

namespace {

// The program folder of one settings case, with the key of the scrambled
// credentials and none of the three environment variables.
class Configuracoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Environment variables belong to the whole process, so values left by the shell or by an
        // earlier test would outrank the alias and change the results.
        for (const char* v : {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"})
            qunsetenv(v);
        // The default password written here is the 'padrao' expected below wherever no other
        // source supplies a password.
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nChaveCredenciais=4711\nSenhaPadraoAdministrador=padrao\n"));
    }
    void TearDown() override
    {
        for (const char* v : {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"})
            qunsetenv(v);
    }
    // Scrambles with the program's own routine, so the tests check that a login survives the round
    // trip and do not fix its stored form.
    static QString cripto(const QString& texto) { return FCriptografa(texto, texto.size()); }
    // Sets the three variables together, because the resolver ignores the environment when one is
    // missing.
    static void ambiente(const char* caminho, const char* usuario, const char* senha)
    {
        qputenv("CAMINHOBANCOMOVANTA", caminho);
        qputenv("USUARIOBANCOMOVANTA", usuario);
        qputenv("SENHABANCOMOVANTA", senha);
    }
    PastaProgramaTemporaria pasta;
};

// Compares path, user and password but not the origin, which has its own test. An expected "" also
// matches a null QString. The texts are read as UTF-8 because one password has an accented letter.
void esperar(const TConexao::Configuracao& c, const char* caminho, const char* usuario, const char* senha)
{
    EXPECT_EQ(c.caminho, QString::fromUtf8(caminho));
    EXPECT_EQ(c.usuario, QString::fromUtf8(usuario));
    EXPECT_EQ(c.senha, QString::fromUtf8(senha));
}

}  // namespace

TEST_F(Configuracoes, AmbienteSoValeComAsTresVariaveis)
{
    pasta.escrever(QStringLiteral("AliasBDE.ini"), QStringLiteral("[MOVANTA]\nSERVER NAME=srv:/dados/MOVANTA.FDB\n"));
    // With the password variable absent, the path and user of the environment are dropped as well,
    // not mixed with the alias. The path comes from SERVER NAME and the login falls back to SYSDBA
    // with the default password.
    qputenv("CAMINHOBANCOMOVANTA", "/env/a.fdb");
    qputenv("USUARIOBANCOMOVANTA", "ENVUSER");
    esperar(TConexao::ResolverConfiguracao(), "srv:/dados/MOVANTA.FDB", "SYSDBA", "padrao");

    // The third variable makes the environment count, and the blanks around the password are
    // trimmed.
    qputenv("SENHABANCOMOVANTA", "  envsenha ");
    esperar(TConexao::ResolverConfiguracao(), "/env/a.fdb", "ENVUSER", "envsenha");
}

TEST_F(Configuracoes, CaminhoDirSubstituiOAmbiente)
{
    ambiente("/env/a.fdb", "ENVUSER", "envsenha");
    // The first line of the file is the path and the rest is ignored. Replacing the path also
    // discards the login of the environment: ENVUSER gives way to SYSDBA and the default password.
    pasta.escrever(QStringLiteral("Caminho.Dir"), QStringLiteral("/dados/dir.fdb\nsegunda linha\n"));
    esperar(TConexao::ResolverConfiguracao(), "/dados/dir.fdb", "SYSDBA", "padrao");
}

TEST_F(Configuracoes, CaminhoIniUsaDatabaseEstoqueQuandoDatabaseNfVazia)
{
    // The DATABASENF section exists but has no path, so the resolver moves on to DATABASEESTOQUE
    // and takes path and login from there, unscrambling the login.
    pasta.escrever(QStringLiteral("Caminho.ini"),
                   QStringLiteral("[DATABASENF]\n[DATABASEESTOQUE]\nCaminho=srv:/estoque.fdb\nUsuario=%1\nSenha=%2\n")
                       .arg(cripto(QStringLiteral("ESTOQUE")), cripto(QStringLiteral("s3nhá"))));
    // Caminho.ini ranks above Caminho.Dir, so this path must not show up in the result.
    pasta.escrever(QStringLiteral("Caminho.Dir"), QStringLiteral("/ignorado.fdb\n"));
    esperar(TConexao::ResolverConfiguracao(), "srv:/estoque.fdb", "ESTOQUE", "s3nhá");

    // A path without a user leaves the user blank unless a later file gives one.
    pasta.escrever(QStringLiteral("Caminho.ini"), QStringLiteral("[DATABASENF]\nCaminho=srv:/nf.fdb\n"));
    // The blanks are deliberate expectations: a path from Caminho.ini does not bring in SYSDBA or
    // the default password by itself.
    esperar(TConexao::ResolverConfiguracao(), "srv:/nf.fdb", "", "");
}

TEST_F(Configuracoes, MovantaIniDecideOLoginComPadraoParaVazios)
{
    pasta.escrever(QStringLiteral("Caminho.ini"),
                   QStringLiteral("[DATABASENF]\nCaminho=srv:/nf.fdb\nUsuario=%1\n").arg(cripto(QStringLiteral("OUTRO"))));
    // Movanta.ini replaces the login but leaves the path alone. Its empty user does not keep OUTRO
    // from Caminho.ini; it becomes SYSDBA, while the password given here is used.
    pasta.escrever(QStringLiteral("Movanta.ini"),
                   QStringLiteral("[Conexao]\nUsuario=\nSenha=%1\n").arg(cripto(QStringLiteral("segredo"))));
    esperar(TConexao::ResolverConfiguracao(), "srv:/nf.fdb", "SYSDBA", "segredo");
}

TEST_F(Configuracoes, MovantaCheckoutIniDecideTudo)
{
    ambiente("/env/a.fdb", "ENVUSER", "envsenha");
    // An empty path in this file still wins over the environment, so the result has no path at all
    // instead of /env/a.fdb. The password is in the numeric form of TCriptografia, not the form
    // that cripto produces.
    pasta.escrever(QStringLiteral("MovantaCheckout.ini"),
                   QStringLiteral("[CONEXAO]\nCaminho=\nUsuario=CAIXA\nSenha=%1\n")
                       .arg(TCriptografia().CriptografarNumerico(QStringLiteral("pdv123"))));
    esperar(TConexao::ResolverConfiguracao(), "", "CAIXA", "pdv123");
}

TEST_F(Configuracoes, AliasPegaOTextoDepoisDoPrimeiroIgual)
{
    // The section is found although its name is in mixed case here. The backslashes and the second
    // colon must survive as written, which a reader that interprets escapes, as QSettings does,
    // would not guarantee. USER NAME does not influence the login, which stays SYSDBA.
    pasta.escrever(QStringLiteral("AliasBDE.ini"),
                   QStringLiteral("[Movanta]\nSERVER NAME=host:C:\\dados\\MOVANTA.GDB\nUSER NAME=X\n"));
    esperar(TConexao::ResolverConfiguracao(), "host:C:\\dados\\MOVANTA.GDB", "SYSDBA", "padrao");
}

TEST_F(Configuracoes, AliasSemServerNameNaoTemBancoEmVezDeUsarOutraEntrada)
{
    // Entries written by hand in any order: the path is SERVER NAME's.
    pasta.escrever(QStringLiteral("AliasBDE.ini"),
                   QStringLiteral("[MOVANTA]\nUSER NAME=SYSDBA\nSERVER NAME=host:/dados/MOVANTA.FDB\n"));
    esperar(TConexao::ResolverConfiguracao(), "host:/dados/MOVANTA.FDB", "SYSDBA", "padrao");

    // A missing SERVER NAME and one holding a single blank are the same mistake and must give the
    // same message.
    for (const char* secao : {"[MOVANTA]\nUSER NAME=SYSDBA\n", "[MOVANTA]\nSERVER NAME= \nUSER NAME=SYSDBA\n"}) {
        SCOPED_TRACE(secao);
        pasta.escrever(QStringLiteral("AliasBDE.ini"), QString::fromLatin1(secao));
        try {
            TConexao::ResolverConfiguracao();
            // ADD_FAILURE lets the loop go on to the second text, where FAIL would leave the test
            // at once.
            ADD_FAILURE() << "o alias sem banco de dados foi aceito";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível conectar ao banco de dados. \rO alias 'MOVANTA' de "
                                                  "%1 não indica o banco de dados: falta a entrada SERVER NAME.")
                                       .arg(pasta.arquivo(QStringLiteral("AliasBDE.ini"))));
        }
    }
}

TEST_F(Configuracoes, FalhaAoResolverTemOTextoDoPrograma)
{
    // No file at all and no alias.
    try {
        // The folder holds just the installation settings from SetUp, which name no database.
        TConexao::ResolverConfiguracao();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível conectar ao banco de dados. \r")));
    }
    // The letter in the password does not fit the numeric form, so resolving fails instead of
    // carrying on with a broken password.
    pasta.escrever(QStringLiteral("MovantaCheckout.ini"), QStringLiteral("[CONEXAO]\nSenha=12a456\n"));
    EXPECT_THROW(TConexao::ResolverConfiguracao(), Exception);
}

TEST_F(Configuracoes, OrigemDoCaminhoEhAUltimaFonteQueODa)
{
    using O = TConexao::Origem;
    // Asking for the origin does not read the alias, so it answers here, where
    // ResolverConfiguracao would throw. Each step below adds a stronger source and leaves the
    // weaker ones in place, giving the order alias, environment, Caminho.Dir, Caminho.ini and
    // MovantaCheckout.ini. Adding the files in another order would no longer show which one wins.
    EXPECT_EQ(TConexao::OrigemDoCaminho(), O::Alias);  // answered before the alias exists
    ambiente("/env/a.fdb", "ENVUSER", "envsenha");
    EXPECT_EQ(TConexao::OrigemDoCaminho(), O::Ambiente);
    pasta.escrever(QStringLiteral("Caminho.Dir"), QStringLiteral("/dados/dir.fdb\n"));
    EXPECT_EQ(TConexao::OrigemDoCaminho(), O::CaminhoDir);
    EXPECT_EQ(TConexao::ResolverConfiguracao().origem, O::CaminhoDir);
    // The name is written in lower case here and with a capital in other tests; both spellings
    // have to be found.
    pasta.escrever(QStringLiteral("caminho.ini"), QStringLiteral("[DATABASENF]\nCaminho=srv:/nf.fdb\n"));
    EXPECT_EQ(TConexao::OrigemDoCaminho(), O::CaminhoIni);
    pasta.escrever(QStringLiteral("MovantaCheckout.ini"), QStringLiteral("[CONEXAO]\nCaminho=/pdv.fdb\n"));
    EXPECT_EQ(TConexao::OrigemDoCaminho(), O::Checkout);
}

TEST_F(Configuracoes, BancosAdicionaisDoCaminhoIniComOLoginDesembaralhado)
{
    EXPECT_FALSE(TConexao::TemCaminhoIni());
    // Without the file an additional database is simply blank; it is not an error.
    EXPECT_TRUE(TConexao::BancoAdicional(QStringLiteral("DATABASEPAGAR")).caminho.isEmpty());
    pasta.escrever(QStringLiteral("caminho.ini"),
                   QStringLiteral("[DATABASEESTOQUE]\nCAMINHO=srv:/estoque.fdb\n"
                                  "[DATABASEPAGAR]\nCAMINHO=srv:/pagar.fdb\nUSUARIO=%1\nSENHA=%2\n")
                       .arg(cripto(QStringLiteral("PAGAR")), cripto(QStringLiteral("segredo"))));
    EXPECT_TRUE(TConexao::TemCaminhoIni());
    esperar(TConexao::BancoAdicional(QStringLiteral("DATABASEPAGAR")), "srv:/pagar.fdb", "PAGAR", "segredo");
    // A section that is absent gives three blanks. It takes neither the path of DATABASEESTOQUE
    // nor the SYSDBA default, so the caller can tell that this database is not configured.
    esperar(TConexao::BancoAdicional(QStringLiteral("DATABASEINTEGRAOC")), "", "", "");
}

TEST_F(Configuracoes, ConexaoSemBancoEhRecusadaDizendoQual)
{
    // The alias names a database, but a connection given none does not take
    // it in silence.
    pasta.escrever(QStringLiteral("AliasBDE.ini"), QStringLiteral("[MOVANTA]\nSERVER NAME=/dados/MOVANTA.FDB\n"));
    // Two kinds of connection go through the same check: one with an alias name but no path, and
    // one whose path is just blanks.
    TDatabase bde;
    bde.DatabaseName = QStringLiteral("DbMovanta");
    bde.AliasName = QStringLiteral("MOVANTA");
    TSQLConnection local;
    local.ConnectionName = QStringLiteral("CnMovantaLocal");
    local.DefinirBanco(QStringLiteral("  "), QStringLiteral("SYSDBA"), {});
    // The pointers refer to the local objects above, and the base type lets one loop open both
    // kinds.
    const std::pair<TCustomConnection*, QString> casos[] = {{&bde, QStringLiteral("DbMovanta")},
                                                              {&local, QStringLiteral("CnMovantaLocal")}};
    for (const auto& [conexao, nome] : casos) {
        try {
            conexao->Open();
            FAIL() << nome.toStdString();
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("A conexão %1 não tem banco de dados configurado.").arg(nome));
        }
        // A refused opening must leave the connection closed, not half open.
        EXPECT_FALSE(conexao->Connected());
    }
}

class ConexaoNoBanco : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral("CREATE TABLE PEDIDO (NUMERO INTEGER NOT NULL PRIMARY KEY, TOTAL NUMERIC(15,2))"));
    }
    // Counts through the connection of banco, not the shared one, so rows inside a transaction
    // still running do not appear. The tests rely on this to tell inserted rows from committed
    // ones.
    int pedidos() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM PEDIDO")).toInt(); }
    // Inserts through the shared connection, so the row joins whatever transaction is running
    // there. With none running, the statement commits by itself.
    void inserir(int numero)
    {
        TSQLQuery q(TConexao::getInstancia()->GetConexao());
        q.SQL() << QStringLiteral("INSERT INTO PEDIDO VALUES (:N, 10)");
        q.ParamByName(QStringLiteral("N")).SetAsInteger(numero);
        q.ExecSQL();
    }
};

TEST_F(ConexaoNoBanco, SegundoInicioEntraNaTransacaoEAConfirmacaoDeForaEncerra)
{
    TConexao* con = TConexao::getInstancia();
    // The two starts give the transaction two holds. The first confirmation leaves one and writes
    // nothing; the second releases the last and commits, so the outside count goes from 0 straight
    // to 2.
    con->IniciarTransacao();
    inserir(1);
    con->IniciarTransacao();  // a nested routine joins
    inserir(2);
    EXPECT_EQ(pedidos(), 0);  // nothing visible to others yet
    con->ConfirmarTransacao();  // the nested routine's commit only lets go of its hold
    EXPECT_TRUE(con->GetConexao()->InTransaction());
    EXPECT_EQ(pedidos(), 0);
    con->ConfirmarTransacao();  // the outer routine's commits
    EXPECT_FALSE(con->GetConexao()->InTransaction());
    EXPECT_EQ(pedidos(), 2);
    con->ConfirmarTransacao();  // nothing running: nothing to do
    con->CancelarTransacao();
    EXPECT_EQ(pedidos(), 2);
}

TEST_F(ConexaoNoBanco, CancelamentoDescartaDeVerdade)
{
    TConexao* con = TConexao::getInstancia();
    con->IniciarTransacao();
    inserir(1);
    inserir(2);
    // A single start is cancelled, so both rows go together and the connection is back to
    // committing statement by statement.
    con->CancelarTransacao();
    EXPECT_EQ(pedidos(), 0);
    inserir(3);  // without a transaction a statement commits on its own
    EXPECT_EQ(pedidos(), 1);
}

TEST_F(ConexaoNoBanco, ConfirmacaoDepoisDeCancelamentoInternoFalhaSemGravarNada)
{
    TConexao* con = TConexao::getInstancia();
    con->IniciarTransacao();
    inserir(1);
    con->IniciarTransacao();  // a nested routine joins
    inserir(2);
    con->CancelarTransacao();  // and rolls back
    // This row comes after the inner rollback but still belongs to the cancelled operation. If the
    // connection had gone back to committing each statement, it would be stored alone and the
    // count would be 1.
    inserir(3);
    EXPECT_EQ(pedidos(), 0);
    // The outer routine does not know that its work was discarded, so its confirmation has to fail
    // loudly instead of appearing to succeed.
    EXPECT_EQ(falha([&] { con->ConfirmarTransacao(); }),
              QStringLiteral("Não foi possível confirmar a transação. \rA transação foi cancelada por uma rotina "
                             "interna desta operação; as alterações não foram gravadas."));
    // The failed confirmation does not end the matter for the outer routine: it cancels as well,
    // as an error handler would, and afterwards no transaction may remain open.
    con->CancelarTransacao();
    EXPECT_FALSE(con->GetConexao()->InTransaction());
    EXPECT_EQ(pedidos(), 0);
}

TEST_F(ConexaoNoBanco, ConexaoPrivadaEhIndependente)
{
    TConexao* con = TConexao::getInstancia();
    auto privada = con->CriarConexao();
    // The transaction is started on the connection passed in, so the shared one must stay out of
    // it. The cancellation names the same connection to end the right transaction.
    con->IniciarTransacao(1, privada.get());
    EXPECT_TRUE(privada->InTransaction());
    EXPECT_FALSE(con->GetConexao()->InTransaction());
    con->CancelarTransacao(1, privada.get());
    EXPECT_FALSE(privada->InTransaction());
}

TEST_F(ConexaoNoBanco, ConexaoQueNaoAbreEhRegistradaEExplicada)
{
    // Points the settings at a file that does not exist before the shared connection is asked for,
    // so the opening itself fails.
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.pasta().arquivo(QStringLiteral("nao-existe.fdb")));
    try {
        TConexao::getInstancia()->GetConexao();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral(
            "Ocorreu um erro ao tentar comunicar com o banco de dados.\rMotivo: Banco de dados inacessível. \r")))
            << e.Message().toStdString();
    }
    // The log is written in the background, so the test waits for pending lines before reading the
    // file.
    AguardarGravacaoLog();
    QFile log(GetLogArquivo()->GetNomeArquivo());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray linhas = log.readAll();
    // The search text stops before the accented letter of the message, so the comparison holds
    // whatever encoding the log file uses.
    EXPECT_TRUE(linhas.contains("ERRO : [TConexao                        ] Banco de dados inacess")) << linhas.constData();
    // A failed opening leaves nothing behind: the next call tries again.
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.caminho());
    EXPECT_TRUE(TConexao::getInstancia()->GetConexao()->Connected());
}

// Pairs a server message with the advice it must lead to. Just the start of the advice is
// compared, so its later wording may change freely.
struct CasoConselho {
    const char* mensagem;
    const char* inicio;  // start of the advice
};

// Gives googletest a readable form of the parameter instead of the raw bytes of the struct; it is
// found because it shares the struct's namespace. The message is cut to 40 characters and each run
// of other signs becomes one underscore, so the text I/O error for file "x" turns into
// I_O_error_for_file_x_.
void PrintTo(const CasoConselho& c, std::ostream* os)
{
    *os << QString::fromUtf8(c.mensagem).left(40).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_")).toStdString();
}

class Conselhos : public ::testing::TestWithParam<CasoConselho> {};

// Needs no database: each case wraps the text in a plain Exception, so the advice has to be found
// from the words alone, without error codes.
TEST_P(Conselhos, PrimeiraLinhaQueCasaDaOTexto)
{
    const Exception e(QString::fromUtf8(GetParam().mensagem));
    EXPECT_TRUE(TraduzirMensagemErroBanco(e).startsWith(QString::fromUtf8(GetParam().inicio)))
        << TraduzirMensagemErroBanco(e).toStdString();
}

// Several messages resemble each other, and the finer match has to win. A null in a validation
// error names the field, with or without the quoted table name, while the value "12" leaves the
// message as it was. An I/O error that mentions opening the file gets other advice than a plain
// one. Text that matches nothing comes back unchanged, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Conselhos,
    ::testing::Values(
        CasoConselho{"violation of PRIMARY or UNIQUE KEY constraint \"PK\"", "O registro não pode ser gravado, os dados"},
        CasoConselho{"validation error for column CODCLI, value \"*** null ***\"",
                     "O registro não pode ser gravado, o campo 'CODCLI' possui um valor inválido."},
        CasoConselho{"validation error for column \"CLIENTE\".\"CODCLI\", value \"*** null ***\"",
                     "O registro não pode ser gravado, o campo 'CODCLI' possui"},
        CasoConselho{"validation error for column X, value \"12\"", "validation error for column X"},
        CasoConselho{"database file appears corrupt ()", "O arquivo Banco de Dados está inacessível no momento.\rAcione"},
        CasoConselho{"I/O error for file \"x\"", "O arquivo Banco de Dados está inacessível no momento.\rCertifique"},
        CasoConselho{"Dynamic SQL Error\n-Table unknown\n-X", "O Banco de Dados está com a estrutura incorreta"},
        CasoConselho{"Column unknown\n-X", "Campo não existe."},
        CasoConselho{"violation of FOREIGN KEY constraint", "O Banco de Dados está com a estrutura incorreta"},
        CasoConselho{"arithmetic exception, numeric overflow, or string truncation", "A informação preenchida"},
        CasoConselho{"lock conflict on no wait transaction", "Interrompa o processo"},
        CasoConselho{"conversion error from string \"a\"", "Possivelmente existe uma divergência"},
        CasoConselho{"The operation timed out", "Durante a integração dos dados"},
        CasoConselho{"unavailable database", "Banco de Dados inacessível.\rCaso este alerta esteja ocorrendo apenas "
                                             "neste computador, recomendo reinicia-lo."},
        CasoConselho{"I/O error during \"open\" operation for file \"x\"\n-Error while trying to open file",
                     "Banco de dados inacessível. \rA situação"},
        CasoConselho{"Unable to complete network request to host \"srv\"",
                     "Banco de dados inacessível.\rCaso este alerta esteja ocorrendo apenas neste computador, recomendo "
                     "verificar a sua conexão e\\ou cabo"},
        CasoConselho{"qualquer outra coisa", "qualquer outra coisa"}));

TEST_F(ConexaoNoBanco, ConselhoPeloCodigoQuandoOTextoDoServidorMudou)
{
    // The server of this platform words a lock wait differently from the
    // text of the advice table; the codes still find the advice.
    banco.executar(QStringLiteral("INSERT INTO PEDIDO VALUES (1, 0)"));
    // Written before the two connections are created so that they take the short lock wait;
    // otherwise the second UPDATE could hold up the test for longer.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
    auto a = banco.novaConexao();
    auto b = banco.novaConexao();
    TSQLQuery qa(a.get()), qb(b.get());
    qa.SQL() << QStringLiteral("UPDATE PEDIDO SET TOTAL = 1");
    qb.SQL() << QStringLiteral("UPDATE PEDIDO SET TOTAL = 2");
    // Both transactions are started explicitly. Without them the first UPDATE would commit at once
    // and release the row, and there would be no conflict.
    a->StartTransaction({});
    b->StartTransaction({});
    qa.ExecSQL();
    try {
        // The row is still held by the uncommitted UPDATE of the other connection, so this one
        // waits and then fails.
        qb.ExecSQL();
        FAIL();
    } catch (const db::EDatabaseError& e) {
        // This is the advice that the table gives for a lock conflict without waiting, reached
        // here although the server's wording is different.
        EXPECT_TRUE(TraduzirMensagemErroBanco(e).startsWith(QStringLiteral("Interrompa o processo")));
    }
}

}  // namespace teste_core_conexao_conexao_test
