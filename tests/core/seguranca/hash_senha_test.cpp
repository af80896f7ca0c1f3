// Stored passwords: salted one-way hashes, checked by hashing again.
#include "core/seguranca/hash_senha.h"

#include <gtest/gtest.h>

namespace teste_core_seguranca_hash_senha_test {

namespace {

TEST(HashSenha, ConfereApenasASenhaCertaESalDiferenteACadaVez)
{
    const QString a = senha::gerarHashSenha(QStringLiteral("Segredo1"));
    const QString b = senha::gerarHashSenha(QStringLiteral("Segredo1"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains(QStringLiteral("Segredo1")));
    EXPECT_LE(a.size(), 100);
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("Segredo1"), a));
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("Segredo1"), b));
    EXPECT_FALSE(senha::conferirSenha(QStringLiteral("segredo1"), a));
    EXPECT_FALSE(senha::conferirSenha(QString(), a));
    // Accents hash as UTF-8, the same on every machine.
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("ação"), senha::gerarHashSenha(QStringLiteral("ação"))));
}

TEST(HashSenha, FormaGuardadaVaziaOuEstranhaNaoConfereNenhumaSenha)
{
    QString adulterada = senha::gerarHashSenha(QStringLiteral("x"));
    adulterada[adulterada.size() - 3] =
        adulterada[adulterada.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    for (const QString& guardada : {QString(), QStringLiteral("x"), QStringLiteral("$pbkdf2-sha256$0$AAAA$AAAA"),
                                    QStringLiteral("$md5$1$AAAA$AAAA"), adulterada}) {
        EXPECT_FALSE(senha::conferirSenha(QString(), guardada)) << guardada.toStdString();
        EXPECT_FALSE(senha::conferirSenha(QStringLiteral("x"), guardada)) << guardada.toStdString();
    }
}

}  // namespace

}  // namespace teste_core_seguranca_hash_senha_test
