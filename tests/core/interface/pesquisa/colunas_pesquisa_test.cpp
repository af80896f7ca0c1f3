#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>

namespace teste_core_interface_pesquisa_colunas_pesquisa_test {

using ::testing::ElementsAre;

namespace {

TEST(ColunasPesquisa, ListaGuardadaLidaComoOsCadastrosGravam)
{
    EXPECT_THAT(FListaCamposPesquisa(QStringLiteral(" codprod# descricao#  preco")),
                ElementsAre(QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("PRECO")));
    EXPECT_THAT(FListaCamposPesquisa(QStringLiteral("A##B#")), ElementsAre(QStringLiteral("A"), QString(), QStringLiteral("B")));
    EXPECT_TRUE(FListaCamposPesquisa(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(FJuntaCamposPesquisa({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("A#B#"));
}

TEST(ColunasPesquisa, PesquisaDeProdutosDaTitulosEDescricoesAosCodigos)
{
    const QStringList campos = {QStringLiteral("CODPROD"), QStringLiteral("DESCRICAO"), QStringLiteral("CODGRUPO"),
                                QStringLiteral("LUCRO2"),  QStringLiteral("PRINCIPALFORNEC"), QStringLiteral("CODCLASFIS"),
                                QStringLiteral("LOCALIZACAO")};
    using C = TColunaPesquisa;
    EXPECT_THAT(FColunasPesquisa(QStringLiteral("comboproduto"), campos, TMontadorColunas::Dbx),
                ElementsAre(C{QStringLiteral("CODPROD"), QStringLiteral("PROD"), true}, C{QStringLiteral("DESCRICAO"), {}, true},
                            C{QStringLiteral("CODGRUPO"), {}, true}, C{QStringLiteral("GRUPO"), {}, true},
                            C{QStringLiteral("LUCRO2"), QStringLiteral("LUCRO2 %"), true},
                            C{QStringLiteral("PRINCIPALFORNEC"), QStringLiteral("CODFORNEC"), true},
                            C{QStringLiteral("FORNECEDOR"), {}, true}, C{QStringLiteral("CODCLASFIS"), {}, false},
                            C{QStringLiteral("DESCCLASFISCAL"), QStringLiteral("DESC. CLAS. FISCAL"), true},
                            C{QStringLiteral("LOCALIZACAO"), {}, true}));
    // The older screens' builder: the fiscal class stays as it is and a
    // location column is doubled.
    EXPECT_THAT(FColunasPesquisa(QStringLiteral("COMBOPRODUTO"),
                                 {QStringLiteral("CODCLASFIS"), QStringLiteral("LOCALIZACAO")}, TMontadorColunas::Bde),
                ElementsAre(C{QStringLiteral("CODCLASFIS"), {}, true}, C{QStringLiteral("LOCALIZACAO"), {}, true},
                            C{QStringLiteral("LOCALIZACAO"), {}, true}));
    // Other searches show the list as it stands.
    EXPECT_THAT(FColunasPesquisa(QStringLiteral("PRODUTO"), {QStringLiteral("CODPROD"), QStringLiteral("CODGRUPO")},
                                 TMontadorColunas::Bde),
                ElementsAre(C{QStringLiteral("CODPROD"), {}, true}, C{QStringLiteral("CODGRUPO"), {}, true}));
}

TEST(ColunasPesquisa, MensagemDeCampoInexistente)
{
    EXPECT_EQ(FMensagemCampoInexistente(QStringLiteral("QryProduto: Field 'CAMPOLIVRE5' not found")),
              QStringLiteral("Atenção a Tabela QryProduto está sem o seguinte campo -> CAMPOLIVRE5"));
    EXPECT_EQ(FMascaraDecimaisPesquisa(0), QStringLiteral("##0."));
    EXPECT_EQ(FMascaraDecimaisPesquisa(2), QStringLiteral("##0.00"));
}

class PesquisaCliente : public TesteComBanco {};

TEST_F(PesquisaCliente, ComandoDaPesquisaDeClientes)
{
    auto cn = banco.novaConexao();
    EXPECT_EQ(FTextoPesquisaCliente(cn.get(), QStringLiteral("CLIENTE"), {QStringLiteral("NOME"), QStringLiteral("CIDADE")})
                  .split(QLatin1Char('\r')),
              QStringList({QStringLiteral("select"), QStringLiteral("CLIENTE.NOME,"), QStringLiteral("CIDADES.CIDADE,"),
                           QStringLiteral("CODCLIENTE"), QStringLiteral("from CLIENTE"), QString(),
                           QStringLiteral("left join CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE"), QString()}));
    EXPECT_EQ(FTextoPesquisaCliente(cn.get(), QStringLiteral("CLIENTE"), {}), QStringLiteral("select * from CLIENTE"));
    // A stored name that is no column of the table never reaches the
    // statement.
    EXPECT_EQ(FTextoPesquisaCliente(cn.get(), QStringLiteral("CLIENTE"),
                                    {QStringLiteral("CODCLIENTE"), QStringLiteral("NOME FROM RDB$DATABASE --")}),
              QStringLiteral("select\rCLIENTE.CODCLIENTE\rfrom CLIENTE\r"));
    EXPECT_THROW(FTextoPesquisaCliente(cn.get(), QStringLiteral("NAOEXISTE"), {}), std::exception);
}

}  // namespace

}  // namespace teste_core_interface_pesquisa_colunas_pesquisa_test
