// First start of an installation: the local database is made only where the
// connection settings would take the path from the alias.
#include "shell/inicio/banco_local.h"

#include "dbupgrade/construtor_banco_novo.h"

#include "platform/ini_file.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace teste_shell_inicio_banco_local_test {

namespace {

class BancoLocal : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* v : {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"})
            qunsetenv(v);
        Registro<TConstrutorBancoNovo>::registrar([this](const QString& caminho) { construidos << caminho; });
    }
    void TearDown() override { Registro<TConstrutorBancoNovo>::registrar({}); }

    PastaProgramaTemporaria pasta;
    QStringList construidos;
};

}  // namespace

TEST_F(BancoLocal, InstalacaoNovaGanhaOAliasEOBancoPadrao)
{
    const QString padrao = pasta.arquivo(QStringLiteral("dados/MOVANTA.FDB"));
    EXPECT_EQ(PrepararBancoLocal(), padrao);
    EXPECT_EQ(TIniFile(pasta.arquivo(QStringLiteral("AliasBDE.ini")))
                  .ReadString(QStringLiteral("MOVANTA"), QStringLiteral("SERVER NAME")),
              padrao);
    EXPECT_EQ(construidos, QStringList{padrao});
}

TEST_F(BancoLocal, OutraFonteOuOutroCaminhoNaoCriamNada)
{
    // An alias someone pointed elsewhere: that path is not made up.
    pasta.escrever(QStringLiteral("AliasBDE.ini"), QStringLiteral("[MOVANTA]\nSERVER NAME=srv:/dados/MOVANTA.FDB\n"));
    EXPECT_EQ(PrepararBancoLocal(), QStringLiteral("srv:/dados/MOVANTA.FDB"));
    // The path comes from another source: the alias is not even read.
    pasta.escrever(QStringLiteral("Caminho.Dir"), QStringLiteral("/dados/dir.fdb\n"));
    EXPECT_EQ(PrepararBancoLocal(), QString());
    EXPECT_TRUE(construidos.isEmpty());
}

TEST_F(BancoLocal, PastaQueNaoAceitaOAliasEhNomeadaNaFalha)
{
    // Something the program cannot replace stands where the alias goes.
    ASSERT_TRUE(QDir().mkpath(pasta.arquivo(QStringLiteral("AliasBDE.ini"))));
    EXPECT_EQ(falha([] { PrepararBancoLocal(); }),
              QStringLiteral("Não foi possível gravar o alias MOVANTA em %1.\rVerifique se a pasta do programa %2 "
                             "permite gravação.")
                  .arg(pasta.arquivo(QStringLiteral("AliasBDE.ini")), QDir::cleanPath(pasta.caminho())));
    EXPECT_TRUE(construidos.isEmpty());
}

}  // namespace teste_shell_inicio_banco_local_test
