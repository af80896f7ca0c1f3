// A workstation of a shop with a Firebird server: where its settings say the
// database is, the program's connections reach it over the network, with the
// login of the settings, the WIN1252 texts intact, and the start-up checks
// reading the server's engine.
#include "banco_servidor.h"

#include "access/login/checagens_inicio.h"
#include "core/conexao/conexao.h"
#include "core/db/cliente_fb.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/seguranca/criptografia.h"
#include "support/dialogos_roteirizados.h"

#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_servidor_conexao_servidor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using M = DialogosRoteirizados::Mensagem;

namespace {

// The environment belongs to the whole process, so these are cleared after each case and again in
// TearDown; one left behind could steer the connection of a later test.
const char* const kVariaveis[3] = {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"};

// What a settings case may use: the program folder it writes into and the
// two databases of the server, each as "localhost/<port>:<file>" and as
// "localhost:<file>".
struct Estacao {
    PastaProgramaTemporaria& pasta;
    QString a, aSemPorta, b, bSemPorta;
};

QString cripto(const QString& texto)
{
    return FCriptografa(texto, static_cast<int>(texto.size()));
}

// One source of settings and where it must lead. preparar is a plain function pointer, so its
// lambdas capture nothing and take the folder and paths from Estacao.
struct CasoFonte {
    const char* nome;
    void (*preparar)(const Estacao&);
    const char* arquivo;  // the file the connection must reach
    const char* usuario;  // the login it must use
};

class FontesNoServidor : public TesteNoServidor {
protected:
    void SetUp() override
    {
        TesteNoServidor::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that call, so it is checked
        // here before the server is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        arquivoB = servidor().novoBanco(QStringLiteral("OUTRA.FDB"));
        // The shop's logins besides SYSDBA.
        executar(QStringLiteral("CREATE OR ALTER USER CAIXA PASSWORD 'caixa1'"));
        // Firebird normally keeps users for the server and not in the new database file, so the
        // next test's SetUp may find them there; CREATE OR ALTER accepts that.
        executar(QStringLiteral("CREATE OR ALTER USER GERENTE PASSWORD 'gerente1'"));
    }
    void TearDown() override
    {
        for (const char* v : kVariaveis)
            qunsetenv(v);
        TesteNoServidor::TearDown();
    }
    QString arquivoB;
};

// Runs each case in a folder of its own and asks the server, through anexacao, which file and
// login the connection really got. Where two sources give a path, they give different databases,
// so the file reached shows which source won.
TEST_F(FontesNoServidor, CadaFonteNaSuaOrdemLevaAoServidor)
{
    const CasoFonte casos[] = {
        {"ambiente, com as três variáveis",
         [](const Estacao& e) {
             qputenv("CAMINHOBANCOMOVANTA", e.a.toLocal8Bit());
             qputenv("USUARIOBANCOMOVANTA", "CAIXA");
             qputenv("SENHABANCOMOVANTA", "caixa1");
         },
         "MOVANTA.FDB", "CAIXA"},
        {"Caminho.ini substitui o ambiente",
         [](const Estacao& e) {
             qputenv("CAMINHOBANCOMOVANTA", e.a.toLocal8Bit());
             qputenv("USUARIOBANCOMOVANTA", "CAIXA");
             qputenv("SENHABANCOMOVANTA", "caixa1");
             // The environment still points to a as CAIXA, so OUTRA.FDB as GERENTE can come only
             // from this file.
             e.pasta.escrever(QStringLiteral("Caminho.ini"),
                              QStringLiteral("[DATABASENF]\nCaminho=%1\nUsuario=%2\nSenha=%3\n")
                                  .arg(e.b, cripto(QStringLiteral("GERENTE")), cripto(QStringLiteral("gerente1"))));
         },
         "OUTRA.FDB", "GERENTE"},
        {"Caminho.Dir sem porta, com o administrador da instalação",
         [](const Estacao& e) {
             // This file holds only a path, so the login falls to SYSDBA with the
             // SenhaPadraoAdministrador that the loop writes before each case.
             e.pasta.escrever(QStringLiteral("Caminho.Dir"), e.bSemPorta + QStringLiteral("\n"));
         },
         "OUTRA.FDB", "SYSDBA"},
        {"alias MOVANTA",
         [](const Estacao& e) {
             e.pasta.escrever(QStringLiteral("AliasBDE.ini"),
                              QStringLiteral("[MOVANTA]\nSERVER NAME=%1\nUSER NAME=SYSDBA\n").arg(e.a));
         },
         "MOVANTA.FDB", "SYSDBA"},
        {"Movanta.ini decide o login",
         [](const Estacao& e) {
             e.pasta.escrever(QStringLiteral("AliasBDE.ini"),
                              QStringLiteral("[MOVANTA]\nSERVER NAME=%1\n").arg(e.aSemPorta));
             // No path is given here: the database still comes from the alias, and only the login
             // from this file.
             e.pasta.escrever(QStringLiteral("Movanta.ini"),
                              QStringLiteral("[Conexao]\nUsuario=%1\nSenha=%2\n")
                                  .arg(cripto(QStringLiteral("CAIXA")), cripto(QStringLiteral("caixa1"))));
         },
         "MOVANTA.FDB", "CAIXA"},
        {"MovantaCheckout.ini decide tudo",
         [](const Estacao& e) {
             e.pasta.escrever(QStringLiteral("Caminho.Dir"), e.a + QStringLiteral("\n"));
             // Here Usuario is plain text and only Senha is encrypted, by CriptografarNumerico,
             // while Caminho.ini and Movanta.ini take both from cripto. Caminho.Dir points to a,
             // so reaching b shows that this file wins.
             e.pasta.escrever(QStringLiteral("MovantaCheckout.ini"),
                              QStringLiteral("[CONEXAO]\nCaminho=%1\nUsuario=GERENTE\nSenha=%2\n")
                                  .arg(e.b, TCriptografia().CriptografarNumerico(QStringLiteral("gerente1"))));
         },
         "OUTRA.FDB", "GERENTE"},
    };
    for (const CasoFonte& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaProgramaTemporaria estacao;
        estacao.escrever(QStringLiteral("MovantaInstalacao.ini"),
                         QStringLiteral("[Instalacao]\nChaveCredenciais=4711\nSenhaPadraoAdministrador=%1\n")
                             .arg(servidor().senhaSysdba()));
        // The four paths are matched by position: a with port, a without, b with port, b without.
        // All are QStrings, so swapped ones would still compile.
        caso.preparar({estacao, remoto(), remotoSemPorta(), servidor().caminhoRemoto(arquivoB),
                       QStringLiteral("localhost:") + arquivoB});
        // The singleton must go first, or getInstancia could hand back a connection made from
        // earlier settings.
        TConexao::destruirInstancia();
        try {
            const Anexacao a = anexacao(TConexao::getInstancia()->GetConexao());
            // The two parts are joined with nothing between them, so pastaBancos() has to end with
            // its separator.
            EXPECT_EQ(a.banco, servidor().pastaBancos() + QLatin1String(caso.arquivo));
            EXPECT_EQ(a.usuario, QLatin1String(caso.usuario));
            // The prefix takes both TCPv4 and TCPv6, as localhost may resolve to either; an
            // embedded connection reports no protocol and fails here.
            EXPECT_TRUE(a.protocolo.startsWith(QLatin1String("TCP"))) << a.protocolo.toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << MensagemDe(e).toStdString();
        }
        // Dropped while this case's folder still exists, since estacao is destroyed at the end of
        // the iteration.
        TConexao::destruirInstancia();
        for (const char* v : kVariaveis)
            qunsetenv(v);
    }
}

TEST_F(FontesNoServidor, SenhaQueOServidorRecusaChegaAoUsuarioComOTextoDoPrograma)
{
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nSenhaPadraoAdministrador=errada\n"));
    pasta.escrever(QStringLiteral("Caminho.Dir"), remoto());
    try {
        TConexao::getInstancia()->GetConexao();
        FAIL() << "o servidor aceitou uma senha errada";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Ocorreu um erro ao tentar comunicar com o banco de dados.\rMotivo: ")));
        // The word comes from Firebird's own English message, so the server's reason must follow
        // the program's text.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("password"))) << e.Message().toStdString();
    }
}

// The two kinds of connection of the program, each with both forms of a
// server path.
struct CasoClasse {
    const char* nome;
    bool bde;       // TDatabase (the older screens') instead of TSQLConnection
    bool semPorta;  // "localhost:<file>" instead of "localhost/<port>:<file>"
    bool alias;     // TDatabase: the path comes from the alias, not SERVER NAME
};

class ClassesNoServidor : public TesteNoServidor {
protected:
    // Opens the connection a case describes and hands it over as the common base class, so the
    // test treats both kinds alike. alias counts only when bde is true, as the first branch
    // returns before it is read.
    std::unique_ptr<TCustomConnection> abrir(const CasoClasse& c)
    {
        const QString caminho = c.semPorta ? remotoSemPorta() : remoto();
        if (!c.bde)
            return conectar(caminho);
        auto bde = std::make_unique<TDatabase>();
        bde->AliasName = QStringLiteral("MOVANTA");
        if (c.alias) {
            // The older screens' database takes the path the settings resolve
            // to, here the alias of AliasBDE.ini, as the main window gives it.
            pasta.escrever(QStringLiteral("AliasBDE.ini"), QStringLiteral("[MOVANTA]\nSERVER NAME=%1\n").arg(caminho));
            // AliasBDE.ini has to be written before this call, which resolves the path from it.
            // Only the path is taken; the login is set below.
            bde->SetParamValue(QStringLiteral("SERVER NAME"), TConexao::ResolverConfiguracao().caminho);
        } else {
            bde->SetParamValue(QStringLiteral("SERVER NAME"), caminho);
        }
        bde->SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        bde->SetParamValue(QStringLiteral("PASSWORD"), servidor().senhaSysdba());
        bde->Open();
        return bde;
    }
};

TEST_F(ClassesNoServidor, AsDuasConexoesComAsDuasFormasDeCaminho)
{
    const CasoClasse casos[] = {
        {"TSQLConnection host/porta:arquivo", false, false, false},
        {"TSQLConnection host:arquivo", false, true, false},
        {"TDatabase SERVER NAME host/porta:arquivo", true, false, false},
        {"TDatabase alias host:arquivo", true, true, true},
    };
    // The long dash exists in WIN1252 but not in Latin-1, so a conversion through Latin-1 on the
    // way would not bring this text back.
    const QString descricao = QStringLiteral("AÇÚCAR MASCAVO Nº 1 ½ kg — «café»");
    int produto = 0;
    for (const CasoClasse& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so each inserts its own code: 000001 for the first, 000004
        // for the last.
        const QString codigo = QStringLiteral("%1").arg(++produto, 6, 10, QLatin1Char('0'));
        try {
            auto cn = abrir(caso);
            EXPECT_TRUE(anexacao(cn.get()).protocolo.startsWith(QLatin1String("TCP")));
            // The added dot makes the last number match whole: a library 3.0.1 would not pass for
            // a server 3.0.12.5.
            EXPECT_TRUE(cn->VersaoServidor().startsWith(db::cliente::versaoBiblioteca() + QLatin1Char('.')));
            EXPECT_TRUE(cn->ColunasDaTabela(QStringLiteral("PRODUTO")).contains(QStringLiteral("DESCRICAO")));
            // A workstation's Firebird is its client library when the database is on a server.
            EXPECT_EQ(checagensInicio::FVersaoFirebirdLocal(cn.get()), db::cliente::versaoBiblioteca());

            TSQLQuery q(cn.get());
            q.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (:COD, :DESCR, 'KG')");
            q.ParamByName(QStringLiteral("COD")).SetAsString(codigo);
            q.ParamByName(QStringLiteral("DESCR")).SetAsString(descricao);
            // q and cn are gone when the try block ends, so the read below uses another
            // connection. Firebird shows it the row only if the insert was committed.
            q.ExecSQL();
        } catch (const std::exception& e) {
            ADD_FAILURE() << MensagemDe(e).toStdString();
        }
        // Another attachment reads the text back as it was written.
        EXPECT_EQ(valor(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '%1'").arg(codigo)).toString(),
                  descricao);
    }
}

TEST_F(TesteNoServidor, ChecagensDeInicioLeemOMotorDoServidor)
{
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nSenhaPadraoAdministrador=%1\n").arg(servidor().senhaSysdba()));
    pasta.escrever(QStringLiteral("Caminho.Dir"), remoto());
    TSQLConnection* cnMovanta = TConexao::getInstancia()->GetConexao();

    const checagensInicio::VersoesFirebird v = checagensInicio::LerVersoes(cnMovanta);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^3\\.0\\.\\d+$")).match(v.Motor).hasMatch()) << v.Motor.toStdString();
    EXPECT_EQ(v.Ods, QStringLiteral("12.0"));
    EXPECT_EQ(v.Local, db::cliente::versaoBiblioteca());
    {
        DialogosRoteirizados dialogos;
        EXPECT_TRUE(checagensInicio::FChecaVersoesFirebird(cnMovanta));
        EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    }

    // The installation refuses the server's engine.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                   QStringLiteral("[Instalacao]\nSenhaPadraoAdministrador=%1\nPrefixoMotorRecusado=%2\n")
                       .arg(servidor().senhaSysdba(), v.Motor.left(4)));
    DialogosRoteirizados dialogos;
    // The refused prefix is the first four characters of Motor, "3.0." for any version the pattern
    // above accepts. The connection is the same one that passed before, so the changed answer can
    // come only from the rewritten installation file, which the check must read anew.
    EXPECT_FALSE(checagensInicio::FChecaVersoesFirebird(cnMovanta));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(M{TipoMensagem::Erro,
                              QStringLiteral("A versão instalada do Firebird é incompatível com o sistema.\r"
                                             "Entre em contato com o Suporte Técnico."),
                              {}}));
}

}  // namespace

}  // namespace teste_servidor_conexao_servidor_test
