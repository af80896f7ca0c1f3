#include "sales/dialogs/motor_valida_componentes_kit.h"

#include "kit_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_valida_componentes_kit_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class ValidaComponentesKit : public KitTeste {
protected:
    QList<TComponenteValidado> componentes;
    std::unique_ptr<TMotorValidaComponentesKit> motor;

    bool preparar(const QString& Kit, double Quantidade, TTabelaValidacaoKit Tabela = TTabelaValidacaoKit::ParaPed)
    {
        motor = std::make_unique<TMotorValidaComponentesKit>(cn.get(), componentes);
        return motor->Preparar(Kit, Tabela, Quantidade);
    }
    void escanear(const QString& Texto, int Vezes = 1)
    {
        for (int i = 0; i < Vezes; ++i) {
            QString campo = Texto;
            motor->Escanear(campo);
            EXPECT_EQ(campo, QString());
        }
    }
    double quantidade(const QString& Codigo) const
    {
        for (const TComponenteValidado& c : componentes)
            if (c.Codigo == Codigo)
                return c.Quantidade;
        return 0;
    }
};

// Three kits of two 000001 and one 000002: OK passes only after six and
// three scans; five or seven of 000001 are refused.
TEST_F(ValidaComponentesKit, QuantidadeDoKitVezesAComposicao)
{
    ASSERT_TRUE(preparar(u"000010"_s, 3));
    EXPECT_EQ(motor->Exigidos(), (QStringList{u"000001;6"_s, u"000002;3"_s}));
    EXPECT_EQ(motor->DescricaoKit(), u"CESTA"_s);
    escanear(u"1"_s, 5);
    escanear(u"REF-CAFE"_s);  // the second key, the reference
    escanear(u"000002"_s, 3);
    EXPECT_EQ(quantidade(u"000001"_s), 6);
    EXPECT_TRUE(motor->Ok());
    ASSERT_EQ(motor->LinhasDoKit().size(), 2);
    EXPECT_EQ(motor->LinhasDoKit()[0].Descricao, u"CAFÉ"_s);

    escanear(u"1"_s);
    EXPECT_FALSE(motor->Ok());
    componentes.first().Quantidade = 5;
    EXPECT_FALSE(motor->Ok());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O componente '000001' está com a quantidade inválida!"_s,
                                               u"O componente '000001' está com a quantidade inválida!"_s));
}

// A product outside the kit, an unknown one or an empty field never
// reaches the rows.
TEST_F(ValidaComponentesKit, ForaDoKitNaoEntra)
{
    ASSERT_TRUE(preparar(u"000010"_s, 1));
    escanear(u"13"_s);
    escanear(u"XYZ"_s);
    QString vazio;
    motor->Escanear(vazio);
    EXPECT_TRUE(componentes.isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este produto não faz parte do Kit!"_s,
                                               u"Este produto não faz parte do Kit!"_s, u"Informe um produto."_s));
}

// Leaving without validating drops the kit's scans, not another kit's;
// "No" stays. "&Limpar" and Delete ask first.
TEST_F(ValidaComponentesKit, SairLimparERemover)
{
    componentes << TComponenteValidado{u"000011"_s, u"000001"_s, u"CAFÉ"_s, 1};
    ASSERT_TRUE(preparar(u"000010"_s, 1));
    escanear(u"1"_s);
    escanear(u"2"_s);
    dialogos.responder(false).responder(true);
    EXPECT_FALSE(motor->Sair());
    EXPECT_EQ(componentes.size(), 3);
    EXPECT_TRUE(motor->Sair());
    ASSERT_EQ(componentes.size(), 1);
    EXPECT_EQ(componentes[0].CodKit, u"000011"_s);

    escanear(u"1"_s);
    escanear(u"2"_s);
    dialogos.responder(true).responder(true);
    motor->Remover(1);
    ASSERT_EQ(motor->LinhasDoKit().size(), 1);
    EXPECT_EQ(motor->LinhasDoKit()[0].Codigo, u"000001"_s);
    motor->Limpar();
    EXPECT_TRUE(motor->LinhasDoKit().isEmpty());
    EXPECT_EQ(componentes.size(), 1);
}

// Search keys that name no column leave the code: a scan still counts.
TEST_F(ValidaComponentesKit, ChavesSemColunaProcuramPeloCodigo)
{
    for (const QString& chave : {u"CHAVE1"_s, u"CHAVE2"_s, u"CHAVE3"_s})
        parametro(u"PARAPESQ"_s, chave, u"''"_s);
    ASSERT_TRUE(preparar(u"000010"_s, 1));
    escanear(u"2"_s);
    escanear(u"REF-CAFE"_s);
    EXPECT_EQ(quantidade(u"000002"_s), 1);
    EXPECT_EQ(quantidade(u"000001"_s), 0);
}

// Nothing to validate: the switch off, or a kit without standard rows.
TEST_F(ValidaComponentesKit, SemValidacao)
{
    EXPECT_FALSE(preparar(u"000001"_s, 1));
    EXPECT_FALSE(preparar(u"000010"_s, 1, TTabelaValidacaoKit::ParaPdv));
    parametro(u"PARAPED"_s, u"VALIDACOMPONENTESKIT"_s, u"'N'"_s);
    EXPECT_FALSE(preparar(u"000010"_s, 1));
}

// With the counter's kit price set, a zero-priced component asks for the
// release password: refused, it is not counted; typed, it is.
TEST_F(ValidaComponentesKit, PrecoZeroPedeSenha)
{
    parametro(u"PARAPDV"_s, u"PRECOKIT"_s, u"2"_s);
    QStringList esperadas;
    bool aceita = false;
    Registro<TSenhaGerenteKit>::Substituicao senha([&](const QString& Esperada) {
        esperadas << Esperada;
        return aceita;
    });
    ASSERT_TRUE(preparar(u"000020"_s, 1));
    escanear(u"13"_s);
    EXPECT_TRUE(componentes.isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O preço do produto é zero.\r  Favor digitar a senha de liberação."_s,
                                               u"Senha de Liberação incorreta!"_s));
    aceita = true;
    escanear(u"13"_s);
    EXPECT_EQ(quantidade(u"000013"_s), 1);
    EXPECT_EQ(esperadas, (QStringList{u"segredo"_s, u"segredo"_s}));
    // A priced component asks nothing.
    ASSERT_TRUE(preparar(u"000010"_s, 1));
    dialogos.limpar();
    escanear(u"1"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(esperadas.size(), 2);
}

}  // namespace

}  // namespace teste_sales_dialogs_valida_componentes_kit_test
