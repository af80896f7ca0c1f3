// Functions of libraries resolved at run time, and the stand-in of the other
// desktop's input block.
#include "platform/biblioteca_dinamica.h"

#include <gtest/gtest.h>

namespace teste_platform_biblioteca_dinamica_test {

TEST(BibliotecaDinamica, ResolvesFunctionsAndTheInputBlockStandIn)
{
    // Handed to each lookup by reference, and reused on purpose: a failed lookup has to overwrite
    // what an earlier success left here.
    QFunctionPointer endereco = nullptr;
    ASSERT_TRUE(plataforma::FCarregaFuncaoDll(QStringLiteral("USER32.DLL"), QStringLiteral("BlockInput"), endereco));
    EXPECT_EQ(reinterpret_cast<plataforma::TBlockInput>(endereco)(1), 0);
    EXPECT_FALSE(plataforma::FCarregaFuncaoDll(QStringLiteral("user32.dll"), QStringLiteral("SendInput"), endereco));
    EXPECT_EQ(endereco, nullptr);
    EXPECT_TRUE(plataforma::FCarregaFuncaoDll(QStringLiteral("libm.so.6"), QStringLiteral("cos"), endereco));
    EXPECT_NE(endereco, nullptr);
    EXPECT_FALSE(plataforma::FCarregaFuncaoDll(QStringLiteral("libm.so.6"), QStringLiteral("naoexiste"), endereco));
    EXPECT_FALSE(
        plataforma::FCarregaFuncaoDll(QStringLiteral("biblioteca_que_nao_existe"), QStringLiteral("f"), endereco));
    // The address of cos was stored above, so null here shows that it was cleared.
    EXPECT_EQ(endereco, nullptr);
}

}  // namespace teste_platform_biblioteca_dinamica_test
