#include "core/sessao/tabela_acessos.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/modo_offline.h"
#include "core/sessao/valores_login.h"
#include "support/banco_dbmovanta.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_sessao_tabela_acessos_test {

namespace {

class AcessosDoUsuario : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        conexao = banco.novaConexao();
        PCriaTabelaAcessos(conexao.get());
    }
    void TearDown() override
    {
        PLiberaTabelaAcessos();
        modoOffline::definir(false);
        TesteComDbMovanta::TearDown();
    }

    std::unique_ptr<TSQLConnection> conexao;
};

QString nivelForm(const QString& nome)
{
    QString nivel;
    FNivelAcessoForm(nome, nivel);
    return nivel;
}

TEST_F(AcessosDoUsuario, TabelaComecaVaziaEOPrimeiroRegistroDeUmFormValeNaLeitura)
{
    EXPECT_TRUE(TabelaAcessos().Linhas().isEmpty());
    ASSERT_NE(QueryAcessos(), nullptr);
    ASSERT_NE(QueryCadUsua(), nullptr);
    EXPECT_TRUE(QueryCadUsua()->Active());

    TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QStringLiteral("2"));
    TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QStringLiteral("3"));
    TabelaAcessos().Adicionar(QStringLiteral("FCADPROD"), QStringLiteral("1"));

    EXPECT_EQ(nivelForm(QStringLiteral("FCadClie")), QStringLiteral("2"));
    EXPECT_EQ(nivelForm(QStringLiteral("fcadprod")), QStringLiteral("1"));
    EXPECT_EQ(nivelForm(QStringLiteral("FCadVend")), QStringLiteral("0"));
}

TEST_F(AcessosDoUsuario, DefineNivelTodosPoupaAsExcecoes)
{
    TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QStringLiteral("3"));
    TabelaAcessos().Adicionar(QStringLiteral("FPDVNFISC"), QStringLiteral("3"));
    TabelaAcessos().Adicionar(QStringLiteral("FCADPROD"), QStringLiteral("2"));

    const QStringList excecoes{QStringLiteral("fpdvnfisc")};
    PDefineNivelTodos(QStringLiteral("1"), &excecoes);
    EXPECT_EQ(nivelForm(QStringLiteral("FCADCLIE")), QStringLiteral("1"));
    EXPECT_EQ(nivelForm(QStringLiteral("FPDVNFISC")), QStringLiteral("3"));
    EXPECT_EQ(nivelForm(QStringLiteral("FCADPROD")), QStringLiteral("1"));

    PDefineNivelTodos(QStringLiteral("0"), nullptr);
    EXPECT_EQ(nivelForm(QStringLiteral("FPDVNFISC")), QStringLiteral("0"));
}

TEST_F(AcessosDoUsuario, NivelDoFormPorUsuarioEModoOffline)
{
    TabelaAcessos().Adicionar(QStringLiteral("FCADCLIE"), QStringLiteral("3"));
    TabelaAcessos().Adicionar(QStringLiteral("FPDVNFISC"), QStringLiteral("3"));
    TabelaAcessos().Adicionar(QStringLiteral("FCONSULT"), QStringLiteral("1"));

    struct Caso {
        const char* usuario;
        bool offline;
        const char* form;
        const char* nivel;
    };
    const Caso casos[] = {
        {"JOAO", false, "FCadClie", "3"},
        {"JOAO", true, "FCadClie", "1"},
        {"JOAO", true, "FPDVNFISC", "3"},  // the fiscal point of sale keeps its level offline
        {"JOAO", true, "FConsult", "1"},
        {"JOAO", false, "FCadVend", "0"},
        {"ADMIN", false, "FCadVend", "3"},
        {"MESTRE", false, "FCadVend", "3"},
        {"ADMIN", true, "FPDVNFISC", "1"},
        {"admin", false, "FCadVend", "0"},  // the super users are compared exactly
    };
    for (const Caso& c : casos) {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(c.usuario);
        modoOffline::definir(c.offline);
        EXPECT_EQ(FNivelAcessoNomeForm(QString::fromLatin1(c.form)), QString::fromLatin1(c.nivel))
            << c.usuario << " offline=" << c.offline << " " << c.form;
    }
}

TEST_F(AcessosDoUsuario, GerenteNaFilialLogadaOuEmQualquerFilial)
{
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE, ATIVO) VALUES ('ANA', '01', 'S', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE, ATIVO) VALUES ('BETO', '02', 'S', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE, ATIVO) VALUES ('CAIO', '01', 'S', 'N')"));
    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, GERENTE, ATIVO) VALUES ('DIVA', '01', 'N', 'S')"));

    struct Caso {
        const char* usuario;
        bool logadoGerente;
        bool gerente;
    };
    const Caso casos[] = {
        {"ANA", true, true},
        {"BETO", false, true},   // manager only in another branch
        {"CAIO", false, true},   // inactive
        {"DIVA", false, false},
        {"NINGUEM", false, false},
        {"ADMIN", true, true},
        {"MESTRE", true, true},
        {"admin", true, false},  // upper-cased for the logged user, exact for the other check
    };
    for (const Caso& c : casos) {
        ValoresLogin().UsuarioLogado = QString::fromLatin1(c.usuario);
        EXPECT_EQ(FUsuarioLogadoGerente(conexao.get()), c.logadoGerente) << c.usuario;
        EXPECT_EQ(FUsuarioGerente(conexao.get(), QString::fromLatin1(c.usuario)), c.gerente) << c.usuario;
    }
}

TEST_F(AcessosDoUsuario, FalhaAoVerificarGerente)
{
    PLiberaTabelaAcessos();
    conexao.reset();
    banco.executar(QStringLiteral("ALTER TABLE CADUSUA DROP GERENTE"));
    conexao = banco.novaConexao();
    ValoresLogin().UsuarioLogado = QStringLiteral("ANA");

    const QString msg = falha([&] { FUsuarioLogadoGerente(conexao.get()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao verificar permissão do usuário.\r"))) << msg.toStdString();
    EXPECT_GT(msg.size(), 40);
    const QString direta = falha([&] { FUsuarioGerente(conexao.get(), QStringLiteral("ANA")); });
    EXPECT_FALSE(direta.startsWith(QStringLiteral("Erro ao verificar"))) << direta.toStdString();
}

TEST_F(AcessosDoUsuario, ContextoDoBancoSoQuandoAProcedureExiste)
{
    EXPECT_FALSE(FExisteProcedure(QStringLiteral("paltera_contexto"), conexao.get()));

    banco.executar(QStringLiteral("CREATE TABLE CONTEXTO_TESTE (USUARIO VARCHAR(20), CODEMPRESA VARCHAR(2), "
                                  "CONTEXTO VARCHAR(60))"));
    banco.executar(QStringLiteral(
        "CREATE PROCEDURE PALTERA_CONTEXTO (USUARIO VARCHAR(20), CODEMPRESA VARCHAR(2), CONTEXTO VARCHAR(60)) AS "
        "BEGIN INSERT INTO CONTEXTO_TESTE VALUES (:USUARIO, :CODEMPRESA, :CONTEXTO); END"));
    EXPECT_TRUE(FExisteProcedure(QStringLiteral("paltera_contexto"), conexao.get()));

    // Quotes in the caption reach the procedure as they are.
    PAlteraContexto(QStringLiteral("JOAO"), QStringLiteral("01"), QStringLiteral("Loja d'Água - Movanta"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIO || '|' || CODEMPRESA || '|' || CONTEXTO FROM CONTEXTO_TESTE"))
                  .toString(),
              QStringLiteral("JOAO|01|Loja d'Água - Movanta"));
}

TEST_F(AcessosDoUsuario, FalhaDaProcedureChegaAoChamador)
{
    Registro<TDatabase>::registrar(&bde);
    EXPECT_FALSE(falha([] { PAlteraContexto(QStringLiteral("A"), QStringLiteral("01"), QStringLiteral("x")); })
                     .isEmpty());
}

}  // namespace

}  // namespace teste_core_sessao_tabela_acessos_test
