// The version register: which versions of the program ran on this
// workstation on its last day of use.
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/versao_sistema_dao.h"
#include "core/sessao/versao_sistema_model.h"
#include "core/sessao/versao_sistema_model_controller.h"
#include "support/banco_teste.h"
#include "support/maquina_teste.h"

#include <gtest/gtest.h>

namespace teste_core_sessao_versao_sistema_test {

namespace {

class VersaoSistema : public TesteComBanco {
protected:
    void SetUp() override
    {
        maquina.serieHD = QStringLiteral("WD-123456");
        maquina.serieVolume = QStringLiteral("1A2B3C4D");
        relogio::fixar(QDateTime(QDate(2024, 5, 10), QTime(9, 0)));
    }
    void TearDown() override
    {
        relogio::fixar(QDateTime());
        TVersaoSistemaModelController::destruirInstancia();
    }
    bool registrar(const QString& versao)
    {
        return TVersaoSistemaModelController::get()->RegistrarVersao(versao, QStringLiteral("KWF"));
    }
    QVariant coluna(const QString& c) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM VERSAO_SISTEMA WHERE SISTEMA = 'KWF'").arg(c));
    }
    int linhas() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM VERSAO_SISTEMA")).toInt(); }

    MaquinaDeTeste maquina{QStringLiteral("CAIXA01")};
};

}  // namespace

TEST_F(VersaoSistema, VersoesDoMesmoDiaSeJuntamENovoDiaRecomeca)
{
    EXPECT_TRUE(registrar(QStringLiteral("23.1")));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO")).toString(), QStringLiteral("23.1"));
    EXPECT_EQ(coluna(QStringLiteral("DATA")).toDateTime(), QDate(2024, 5, 10).startOfDay());
    EXPECT_EQ(coluna(QStringLiteral("MAQUINA")).toString(), QStringLiteral("CAIXA01"));
    EXPECT_EQ(coluna(QStringLiteral("SERIEHD")).toString(), QStringLiteral("WD-123456"));

    EXPECT_TRUE(registrar(QStringLiteral("23.2")));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO")).toString(), QStringLiteral("23.1,23.2"));
    EXPECT_FALSE(registrar(QStringLiteral("23.1")));
    EXPECT_FALSE(registrar(QStringLiteral("23.2")));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO")).toString(), QStringLiteral("23.1,23.2"));

    relogio::fixar(QDateTime(QDate(2024, 5, 11), QTime(8, 0)));
    EXPECT_TRUE(registrar(QStringLiteral("23.2")));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO")).toString(), QStringLiteral("23.2"));
    EXPECT_EQ(coluna(QStringLiteral("DATA")).toDateTime(), QDate(2024, 5, 11).startOfDay());
    EXPECT_EQ(linhas(), 1);
}

TEST_F(VersaoSistema, SemSerieDeDiscoUsaAVolumeESemNenhumaNaoGravaMasResponde)
{
    maquina.serieHD.clear();
    EXPECT_TRUE(registrar(QStringLiteral("23.1")));
    EXPECT_EQ(coluna(QStringLiteral("SERIEHD")).toString(), QStringLiteral("1A2B3C4D"));

    banco.executar(QStringLiteral("DELETE FROM VERSAO_SISTEMA"));
    maquina.serieVolume.clear();
    EXPECT_TRUE(registrar(QStringLiteral("23.1")));
    EXPECT_EQ(linhas(), 0);
}

TEST_F(VersaoSistema, AspasNoNomeDaMaquinaSaoApenasValor)
{
    maquina.nome = QStringLiteral("D'AVILA");
    maquina.serieHD = QStringLiteral("X' OR '1'='1");
    EXPECT_TRUE(registrar(QStringLiteral("23.1")));
    EXPECT_TRUE(registrar(QStringLiteral("23.2")));
    EXPECT_EQ(coluna(QStringLiteral("VERSAO")).toString(), QStringLiteral("23.1,23.2"));
    EXPECT_EQ(coluna(QStringLiteral("MAQUINA")).toString(), QStringLiteral("D'AVILA"));

    // Another workstation keeps its own row.
    banco.executar(QStringLiteral("INSERT INTO VERSAO_SISTEMA (SERIEHD, MAQUINA, SISTEMA, VERSAO, DATA) "
                                  "VALUES ('OUTRA', 'CAIXA02', 'KWF', '22.9', '2024-05-10')"));
    TVersaoSistemaDao dao;
    EXPECT_EQ(dao.RetornarVersao(QStringLiteral("CAIXA02"), QStringLiteral("OUTRA"), QStringLiteral("KWF")),
              QStringLiteral("22.9"));
    EXPECT_EQ(dao.RetornarVersao(QStringLiteral("D'AVILA"), QStringLiteral("X' OR '1'='1"), QStringLiteral("KWF")),
              QStringLiteral("23.1,23.2"));
}

TEST_F(VersaoSistema, DaoNaoGravaComValoresEmBrancoENaoFalhaSemTabela)
{
    TVersaoSistemaDao dao;
    const QDateTime hoje = QDate(2024, 5, 10).startOfDay();
    EXPECT_FALSE(dao.InserirVersao(QString(), QStringLiteral("M"), QStringLiteral("KWF"), QStringLiteral("1"), hoje));
    EXPECT_FALSE(dao.InserirVersao(QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("KWF"), QString(), hoje));
    EXPECT_FALSE(dao.InserirVersao(QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("KWF"), QStringLiteral("1"),
                                   datas::dataZero()));
    EXPECT_TRUE(datas::ehDataZero(dao.RetornarData(QStringLiteral(" "), QStringLiteral("S"), QStringLiteral("KWF"))));
    EXPECT_EQ(linhas(), 0);

    TConexao::destruirInstancia();
    banco.executar(QStringLiteral("DROP TABLE VERSAO_SISTEMA"));
    TVersaoSistemaDao semTabela;
    EXPECT_FALSE(semTabela.InserirVersao(QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("KWF"),
                                         QStringLiteral("1"), hoje));
    EXPECT_TRUE(datas::ehDataZero(semTabela.RetornarData(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("KWF"))));
    EXPECT_TRUE(semTabela.RetornarVersao(QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("KWF")).isEmpty());
    // The login goes on.
    EXPECT_TRUE(registrar(QStringLiteral("23.1")));

    EXPECT_TRUE(TVersaoSistemaModelController::VersaoNaLista(QStringLiteral("23.1,23.2"), QStringLiteral("23.2")));
    EXPECT_FALSE(TVersaoSistemaModelController::VersaoNaLista(QStringLiteral("23.1,23.21"), QStringLiteral("23.2")));
}

}  // namespace teste_core_sessao_versao_sistema_test
