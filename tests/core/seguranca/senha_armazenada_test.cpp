#include "core/seguranca/senha_armazenada.h"

#include "core/funcoes/excecao.h"
#include "support/pasta_temporaria.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace teste_core_seguranca_senha_armazenada_test {

namespace {

class SenhaArmazenada : public ::testing::Test {
protected:
    void definirChave(const QString& chave) const
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nChaveCredenciais=%1\n").arg(chave));
    }
    PastaProgramaTemporaria pasta;
};

TEST_F(SenhaArmazenada, TresDigitosPorCaractereEVoltaComAMesmaChave)
{
    definirChave(QStringLiteral("4660"));
    const QString armazenada = FCodificaSenha(QStringLiteral("Sénha12"));
    EXPECT_EQ(armazenada.size(), 7 * 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(armazenada).hasMatch());
    EXPECT_NE(armazenada.left(3).toInt(), int('S'));
    EXPECT_EQ(FDecodificaSenha(armazenada), QStringLiteral("Sénha12"));

    definirChave(QStringLiteral("1234"));
    EXPECT_NE(FDecodificaSenha(armazenada), QStringLiteral("Sénha12"));
}

TEST_F(SenhaArmazenada, SemChaveFalha)
{
    EXPECT_THROW(FCodificaSenha(QStringLiteral("abc")), Exception);
}

}  // namespace

}  // namespace teste_core_seguranca_senha_armazenada_test
