/*
 * Checks how states and cities are read, including databases that lack some of their columns. The
 * fixture empties both tables, and each case inserts its own rows and then queries through
 * TEstadosDao or TCidadesDao. Several cases drop columns first: some reads fall back to zero or
 * false, while others raise. Lists without rows come back as null.
 */
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_refdata_localidades_estados_cidades_dao_test {

namespace {

class EstadosCidades : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Clears rows the test database may already hold, since the cases below rely on exact
        // counts and on null for an empty table.
        banco.executar(QStringLiteral("DELETE FROM CIDADES"));
        banco.executar(QStringLiteral("DELETE FROM ESTADOS"));
        conexao = banco.novaConexao();
    }
    // A null ibge becomes SQL NULL and an empty one an empty string, two different ways of having
    // no municipality code. The rates are fixed at 1.5 and 1.
    void cidade(const char* cod, const char* nome, const char* uf, const char* ibge)
    {
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, ALIQIRRF, ALIQIRRFPROD) "
                                      "VALUES ('%1', '%2', '%3', %4, 1.5, 1)")
                           .arg(QLatin1String(cod), QLatin1String(nome), QLatin1String(uf),
                                ibge ? QStringLiteral("'%1'").arg(QLatin1String(ibge)) : QStringLiteral("NULL")));
    }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(EstadosCidades, EstadoComFlagsSomenteQuandoUm)
{
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST, BASEICMSST, MVA, USACONVENIOICMS5291, "
                                  "DESCBASEICMSST, DESCABATEICMS) VALUES ('SP', 18, 12, 3, 40, 1, 2, 1)"));
    TEstadosDao dao(conexao.get());
    const auto sp = dao.Busca(QStringLiteral("SP"));
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->GetEstado(), QStringLiteral("SP"));
    EXPECT_DOUBLE_EQ(sp->GetAliqicm(), 18);
    EXPECT_DOUBLE_EQ(sp->AliqIcmsST, 12);
    EXPECT_DOUBLE_EQ(sp->BaseIcmsST, 3);
    EXPECT_DOUBLE_EQ(sp->Mva, 40);
    EXPECT_EQ(sp->UsaConvenioICMS5291, 1);
    EXPECT_FALSE(sp->DescBaseIcmsST);  // 2 is not 1
    EXPECT_TRUE(sp->DescAbateIcms);
    EXPECT_EQ(dao.Busca(QStringLiteral("RJ")), nullptr);

    auto lista = dao.Lista();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_TRUE(lista->GetItem(0)->DescAbateIcms);
}

TEST_F(EstadosCidades, EstadoSemAsColunasOpcionais)
{
    // Drops the columns before the DAO is used, leaving the table as in a database that never had
    // them.
    for (const char* c : {"USACONVENIOICMS5291", "DESCBASEICMSST", "DESCABATEICMS"})
        banco.executar(QStringLiteral("ALTER TABLE ESTADOS DROP %1").arg(QLatin1String(c)));
    banco.executar(QStringLiteral("INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('MG', 18, 18)"));
    TEstadosDao dao(conexao.get());
    const auto mg = dao.Busca(QStringLiteral("MG"));
    ASSERT_NE(mg, nullptr);
    // Busca copes with the missing columns by giving zero and false.
    EXPECT_EQ(mg->UsaConvenioICMS5291, 0);
    EXPECT_FALSE(mg->DescBaseIcmsST);
    EXPECT_FALSE(mg->DescAbateIcms);
    // Lista has no such fallback: on the same table it raises, so it needs the full set of
    // columns.
    EXPECT_ANY_THROW(dao.Lista());
}

TEST_F(EstadosCidades, ListaDeEstadosVaziaEhNula)
{
    EXPECT_EQ(TEstadosDao(conexao.get()).Lista(), nullptr);
}

TEST_F(EstadosCidades, CidadeComAliquotasOpcionais)
{
    cidade("00001", "CAMPINAS", "SP", "3509502");
    TCidadesDao dao(conexao.get());
    auto c = dao.Busca(QStringLiteral("00001"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetCidade(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(c->GetEstado(), QStringLiteral("SP"));
    EXPECT_EQ(c->GetCodmunicipio(), QStringLiteral("3509502"));
    EXPECT_DOUBLE_EQ(c->AliqIRRF, 1.5);
    EXPECT_DOUBLE_EQ(c->AliqIRRFProd, 1);
    EXPECT_EQ(dao.Busca(QStringLiteral("99999")), nullptr);

    // The same DAO has just read this column as 1. The next Busca must notice that it is gone and
    // give 0, so remembering the columns from an earlier call would break this.
    banco.executar(QStringLiteral("ALTER TABLE CIDADES DROP ALIQIRRFPROD"));
    c = dao.Busca(QStringLiteral("00001"));
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->AliqIRRF, 1.5);
    EXPECT_DOUBLE_EQ(c->AliqIRRFProd, 0);
}

TEST_F(EstadosCidades, ListasDeCidades)
{
    TCidadesDao dao(conexao.get());
    EXPECT_EQ(dao.ListaTodas(), nullptr);
    cidade("00003", "SANTOS", "SP", "3548500");
    cidade("00002", "AVARE", "SP", nullptr);
    cidade("00004", "BETIM", "MG", "3106705");
    // Together with AVARE, whose code is NULL, this gives two cities of SP without a usable
    // municipality code.
    cidade("00005", "BAURU", "SP", "");

    auto todas = dao.ListaTodas();
    ASSERT_NE(todas, nullptr);
    QStringList ordem;
    for (int i = 0; i < todas->Count(); ++i)
        ordem << todas->GetItem(i)->GetCodcidade();
    // Ordered by state and then by city name: BETIM of MG first, then AVARE, BAURU and SANTOS of
    // SP. Neither the insertion order nor the code order would give this sequence.
    EXPECT_EQ(ordem, (QStringList{"00004", "00002", "00005", "00003"}));

    auto sp = dao.ListaPorEstado(QStringLiteral("SP"), false);
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->Count(), 3);
    // With true, cities without a municipality code are left out, whether it is NULL or empty, so
    // of the three in SP only SANTOS remains.
    auto comIbge = dao.ListaPorEstado(QStringLiteral("SP"), true);
    ASSERT_NE(comIbge, nullptr);
    ASSERT_EQ(comIbge->Count(), 1);
    EXPECT_EQ(comIbge->GetItem(0)->GetCodcidade(), QStringLiteral("00003"));
    EXPECT_EQ(dao.ListaPorEstado(QStringLiteral("RJ"), false), nullptr);
}

TEST_F(EstadosCidades, FalhaDeListaTodasLevaAClasse)
{
    // Makes the query of ListaTodas fail. The insert that follows still works because it does not
    // name this column.
    banco.executar(QStringLiteral("ALTER TABLE CIDADES DROP CODSIAFI"));
    cidade("00001", "CAMPINAS", "SP", "3509502");
    try {
        TCidadesDao(conexao.get()).ListaTodas();
        // Reached only if nothing was raised, which must count as a failure; otherwise the checks
        // in the handler would be skipped silently.
        ADD_FAILURE() << "nenhuma exceção";
    } catch (const EMovanta& e) {
        // The message has to carry the database's own reason, recognisable by the missing column,
        // and a carriage return separating its parts.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CODSIAFI"))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QLatin1Char('\r')));
    }
}

}  // namespace

}  // namespace teste_refdata_localidades_estados_cidades_dao_test
