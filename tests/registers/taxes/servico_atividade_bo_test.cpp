// The service × activity code sets without their window: which products
// load as services, the placeholder of a product being included, links of a
// municipality that several cities share, the overwrite question, and the
// save, in a transaction of its own or inside the product's, never
// committing the latter, leaving nothing when a statement fails.
#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "registers/taxes/servico_atividade_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_servico_atividade_bo_test {

using ::testing::ElementsAre;

namespace {

TServicoMarcavel servico(const char* Marca, const QString& Codigo)
{
    TServicoMarcavel s;
    s.Marcado = QLatin1String(Marca);
    s.CodServico = Codigo;
    return s;
}

class ServicoAtividade : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'SERVICOS')");
        banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('001', '002', 'MANUTENCAO')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODGRUPO, CODSUBGRUPO) VALUES "
                       "('000010', 'CONSERTO', 'S', '001', '002')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000020', 'PECA', 'P')");
        // Two cities of one municipality, and one without a municipality code.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00031', 'CAMPINAS', '3509502')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00032', 'BARAO', '3509502')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, CODMUNICIPIO) VALUES ('00040', 'SANTOS', '3548500')");
        for (const char* linha : {"'3509502', '0101', 'CONSERTO DE MAQUINAS', '14.01', 'LUBRIFICACAO', 2.5",
                                  "'3548500', '0202', 'REPARO', '14.02', 'ASSISTENCIA', 5"})
            banco.executar(QStringLiteral("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, "
                                          "DESCRICAOATIVIDADE, CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, ALIQUOTAISS) "
                                          "VALUES (%1)")
                               .arg(QLatin1String(linha)));
        banco.executar("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
                       "VALUES ('000010', '3509502', '0101', '14.01')");
    }
    int links(const char* CodProd) const
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM SERVICO_CODATIVIDADE WHERE CODPROD = '%1'")
                               .arg(QLatin1String(CodProd)))
            .toInt();
    }
    static TServAtividade entrada(const char* Municipio, const char* Atividade)
    {
        TServAtividade a;
        a.CodCidade = QLatin1String(Municipio);
        a.NomeCidade = QStringLiteral("SANTOS");
        a.CodAtividade = QLatin1String(Atividade);
        a.CodListaServico = QStringLiteral("14.02");
        a.Aliquota = 5;
        a.CodCid = QStringLiteral("00040");
        return a;
    }

    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(ServicoAtividade, SoServicosCarregamSalvoParametroOuTipoDaTelaNaAlteracao)
{
    struct Caso {
        const char* permite;
        const char* codprod;
        const char* modo;
        const char* tipoTela;
        bool carrega;
    };
    const Caso casos[] = {
        {"N", "000010", "A", "", true},   {"N", "000020", "A", "", false},  {"N", "000020", "C", "S", false},
        {"N", "000020", "A", "S", true},  {"S", "000020", "C", "", true},   {"N", "", "A", "", false},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEPRODBASEISSQN = '%1'").arg(QLatin1String(c.permite)));
        TParametrosBO::destruirInstancia();
        TServicoAtividadeBO bo(cn.get());
        bo.Modo = QLatin1String(c.modo);
        EXPECT_TRUE(
            bo.CarregarServicos(QLatin1String(c.codprod), QStringLiteral("DESCRICAO"), QLatin1String(c.tipoTela)));
        EXPECT_EQ(bo.cdsServicos.size(), c.carrega ? 1 : 0) << c.permite << c.codprod << c.modo << c.tipoTela;
    }
    TServicoAtividadeBO bo(cn.get());
    bo.Modo = QStringLiteral("A");
    bo.CarregarServicos(QStringLiteral("000010"), {}, {});
    ASSERT_EQ(bo.cdsServicos.size(), 1);
    const TServicoMarcavel& s = bo.cdsServicos.first();
    EXPECT_EQ(QStringList({s.Marcado, s.CodServico, s.DescServico, s.CodGrupo, s.DescGrupo, s.CodSubGrupo,
                           s.DescSubGrupo}),
              QStringList({"", "000010", "CONSERTO", "001", "SERVICOS", "002", "MANUTENCAO"}));
    // Its link, with the first city of the municipality; loading again adds
    // nothing.
    bo.CarregarServicos(QStringLiteral("000010"), {}, {});
    ASSERT_EQ(bo.cdsServAtividade.size(), 1);
    const TServAtividade& a = bo.cdsServAtividade.first();
    EXPECT_EQ(QStringList({a.CodProd, a.CodCidade, a.NomeCidade, a.CodAtividade, a.DescAtividade, a.CodListaServico,
                           a.DescListaServico, a.CodCid}),
              QStringList({"000010", "3509502", "CAMPINAS", "0101", "CONSERTO DE MAQUINAS", "14.01", "LUBRIFICACAO",
                           "00031"}));
    EXPECT_DOUBLE_EQ(a.Aliquota, 2.5);
}

TEST_F(ServicoAtividade, ProdutoEmInclusaoECopiaFicamSobOCodigoProvisorio)
{
    TServicoAtividadeBO bo(cn.get());
    bo.Modo = QStringLiteral("I");
    bo.CarregarServicos({}, QStringLiteral("SERVICO NOVO"), QStringLiteral("S"));
    ASSERT_EQ(bo.cdsServicos.size(), 1);
    EXPECT_EQ(bo.cdsServicos.first().CodServico, QStringLiteral("000000"));
    EXPECT_EQ(bo.cdsServicos.first().DescServico, QStringLiteral("SERVICO NOVO"));
    EXPECT_TRUE(bo.cdsServicos.first().marcado());

    // A repeated product's links come under the placeholder too.
    bo.CopiandoProduto = true;
    bo.CarregarAtividades(QStringLiteral("000010"));
    ASSERT_EQ(bo.cdsServAtividade.size(), 1);
    EXPECT_EQ(bo.cdsServAtividade.first().CodProd, QStringLiteral("000000"));
    EXPECT_EQ(bo.AtividadesDoServico(QStringLiteral("000000")), QList<int>{0});
}

TEST_F(ServicoAtividade, AplicarPerguntaAntesDeSobrescreverONaoMantemOAntigo)
{
    TServicoAtividadeBO bo(cn.get());
    bo.cdsServicos = {servico("", QStringLiteral("000010")), servico("", QStringLiteral("000011"))};
    EXPECT_FALSE(bo.AplicarAosMarcados(entrada("3548500", "0202")));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Selecione ao menos um serviço para criar um novo relacionamento.")));
    EXPECT_TRUE(bo.cdsServAtividade.isEmpty());

    dialogos.limpar();
    bo.MarcarTodos(true);
    bo.AplicarAosMarcados(entrada("3548500", "0202"));
    ASSERT_EQ(bo.cdsServAtividade.size(), 2);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The same municipality again: No keeps the links, Yes replaces them.
    dialogos.responder(false).responder(true);
    for (const char* atividade : {"9999", "0303"})
        bo.AplicarAosMarcados(entrada("3548500", atividade));
    const QString pergunta = QStringLiteral("Os seguintes serviços já possuem relação com o munícipio informado.\r"
                                            "000010,000011\rDeseja sobrescrever os relacionamentos existentes?");
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta, pergunta));
    ASSERT_EQ(bo.cdsServAtividade.size(), 2);
    for (const TServAtividade& a : bo.cdsServAtividade) {
        EXPECT_EQ(a.CodAtividade, QStringLiteral("0303")) << a.CodProd.toStdString();
    }

    // Codes of 70 characters and more (eleven of them) are summed up.
    dialogos.limpar();
    bo.cdsServicos.clear();
    for (int i = 0; i < 11; ++i)
        bo.cdsServicos.append(servico("*", QStringLiteral("%1").arg(i + 100, 6, 10, QLatin1Char('0'))));
    bo.AplicarAosMarcados(entrada("3548500", "0202"));
    dialogos.responder(false);
    bo.AplicarAosMarcados(entrada("3548500", "0202"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Exitem vários itens que possuem relação com o município "
                                                              "informado.\rDeseja sobrescrever os relacionamentos "
                                                              "existentes?")));
}

TEST_F(ServicoAtividade, GravarSubstituiOsLinksEExclusaoApagaTodos)
{
    TServicoAtividadeBO bo(cn.get());
    bo.Modo = QStringLiteral("A");
    bo.CarregarServicos(QStringLiteral("000010"), {}, {});
    bo.MarcarTodos(true);
    bo.AplicarAosMarcados(entrada("3548500", "0202"));
    EXPECT_TRUE(bo.Gravar());
    EXPECT_EQ(links("000010"), 2);
    EXPECT_EQ(banco.valor("SELECT CODIGOATIVIDADE FROM SERVICO_CODATIVIDADE WHERE CODMUNICIPIO = '3548500'").toString(),
              QStringLiteral("0202"));
    // An unmarked service keeps its rows.
    bo.cdsServicos.first().Marcado.clear();
    bo.cdsServAtividade.clear();
    bo.Gravar();
    EXPECT_EQ(links("000010"), 2);
    bo.MarcarTodos(true);
    bo.Modo = QStringLiteral("E");
    bo.Gravar();
    EXPECT_EQ(links("000010"), 0);
}

TEST_F(ServicoAtividade, GravarDentroDoSalvamentoDoProdutoNaoConfirmaEFalhaNaoDeixaNada)
{
    TServicoAtividadeBO bo(cn.get());
    bo.cdsServicos = {servico("*", QStringLiteral("000010"))};
    bo.cdsServAtividade = {entrada("3548500", "0202")};
    bo.cdsServAtividade.first().CodProd = QStringLiteral("000010");

    // The product's save holds the transaction: nothing is committed until
    // it commits, and its rollback undoes the links too.
    PIniciaTransacao(cn.get(), 1);
    bo.Gravar();
    EXPECT_NE(cn->TransacaoAtiva(), nullptr);
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000010'").toString(),
              QStringLiteral("3509502"));
    PCancelaTransacao(cn.get(), 1);
    EXPECT_EQ(links("000010"), 1);
    PIniciaTransacao(cn.get(), 1);
    bo.Gravar();
    PConfirmaTransacao(cn.get(), 1);
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000010'").toString(),
              QStringLiteral("3548500"));

    // Alone, a failing insert (a municipality code too long for its
    // column) undoes the delete before it and passes the error on.
    bo.cdsServAtividade.append(entrada("35485001234", "0202"));
    bo.cdsServAtividade.last().CodProd = QStringLiteral("000010");
    bo.cdsServAtividade.last().CodCidade = QStringLiteral("35485001234");
    EXPECT_THROW(bo.Gravar(), Exception);
    EXPECT_EQ(cn->TransacaoAtiva(), nullptr);
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000010'").toString(),
              QStringLiteral("3548500"));
    EXPECT_EQ(links("000010"), 1);

    // The same failure inside the product's save cancels that save: its
    // commit is refused and its rollback leaves the rows as they were.
    PIniciaTransacao(cn.get(), 1);
    EXPECT_THROW(bo.Gravar(), Exception);
    EXPECT_THROW(PConfirmaTransacao(cn.get(), 1), std::exception);
    PCancelaTransacao(cn.get(), 1);
    EXPECT_EQ(banco.valor("SELECT CODMUNICIPIO FROM SERVICO_CODATIVIDADE WHERE CODPROD = '000010'").toString(),
              QStringLiteral("3548500"));
}

}  // namespace teste_registers_taxes_servico_atividade_bo_test
