#include "core/funcoes/registro.h"

#include <gtest/gtest.h>

namespace teste_core_funcoes_registro_test {

namespace {

// A service a lower layer asks for and a higher one provides.
class IServicoTeste {
public:
    virtual ~IServicoTeste() = default;
    virtual int Valor() const = 0;
};

class TServicoTeste : public IServicoTeste {
public:
    explicit TServicoTeste(int v) : valor_(v) {}
    int Valor() const override { return valor_; }

private:
    int valor_;
};

// Two function slots of one signature.
struct TFuncaoA : FuncaoRegistrada<int()> {};
struct TFuncaoB : FuncaoRegistrada<int()> {};

}  // namespace

TEST(Registro, UmaSubstituicaoValeSoNoSeuEscopoEDevolveAAnterior)
{
    TServicoTeste programa(1), teste(2), interno(3), ausente(0);
    EXPECT_EQ(Registro<IServicoTeste>::atual(), nullptr);
    EXPECT_EQ(Registro<IServicoTeste>::atual(ausente).Valor(), 0);

    EXPECT_EQ(Registro<IServicoTeste>::registrar(&programa), nullptr);
    {
        Registro<IServicoTeste>::Substituicao s(&teste);
        EXPECT_EQ(Registro<IServicoTeste>::atual()->Valor(), 2);
        {
            Registro<IServicoTeste>::Substituicao s2(&interno);
            EXPECT_EQ(Registro<IServicoTeste>::atual(ausente).Valor(), 3);
        }
        EXPECT_EQ(Registro<IServicoTeste>::atual(), &teste);
        // Even a replacement by none gives the previous one back.
        {
            Registro<IServicoTeste>::Substituicao nenhum(nullptr);
            EXPECT_EQ(Registro<IServicoTeste>::atual(ausente).Valor(), 0);
        }
        EXPECT_EQ(Registro<IServicoTeste>::atual(), &teste);
    }
    EXPECT_EQ(Registro<IServicoTeste>::atual(), &programa);
    EXPECT_EQ(Registro<IServicoTeste>::registrar(nullptr), &programa);
    EXPECT_EQ(Registro<IServicoTeste>::atual(), nullptr);
}

TEST(Registro, FuncoesDeMesmaAssinaturaTemCadaUmaSeuLugar)
{
    Registro<TFuncaoA>::Substituicao a([] { return 1; });
    EXPECT_FALSE(Registro<TFuncaoB>::atual());
    {
        Registro<TFuncaoB>::Substituicao b([] { return 2; });
        EXPECT_EQ(Registro<TFuncaoA>::atual()(), 1);
        EXPECT_EQ(Registro<TFuncaoB>::atual()(), 2);
    }
    EXPECT_FALSE(Registro<TFuncaoB>::atual());
    EXPECT_EQ(Registro<TFuncaoA>::atual()(), 1);
}

}  // namespace teste_core_funcoes_registro_test
