// The schema probes and single-value reads the fiscal screens ask before
// they offer a feature, over a real database.
#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_esquema_sondas_fiscais_test {

using namespace sondasFiscais;

namespace {

class SondasFiscais : public TesteComBanco {
protected:
    std::unique_ptr<TSQLConnection> cn = banco.novaConexao();
};

TEST_F(SondasFiscais, TabelasColunasETipos)
{
    EXPECT_TRUE(FExisteTabela(cn.get(), QStringLiteral("filiais")));
    EXPECT_FALSE(FExisteTabela(cn.get(), QStringLiteral("NAOEXISTE")));
    EXPECT_TRUE(FExisteCampo(cn.get(), QStringLiteral("Filiais"), QStringLiteral("estado")));
    EXPECT_FALSE(FExisteCampo(cn.get(), QStringLiteral("FILIAIS"), QStringLiteral("NAOEXISTE")));


    QString tipo = QStringLiteral("lixo");
    PRetornaTipoCampo(cn.get(), QStringLiteral("filiais"), QStringLiteral("codempresa"), tipo);
    EXPECT_EQ(tipo, QStringLiteral("VARCHAR"));
    PRetornaTipoCampo(cn.get(), QStringLiteral("ESTADOS"), QStringLiteral("ALIQICM"), tipo);
    EXPECT_EQ(tipo, QStringLiteral("DOUBLE"));
    PRetornaTipoCampo(cn.get(), QStringLiteral("FILIAIS"), QStringLiteral("NAOEXISTE"), tipo);
    EXPECT_EQ(tipo, QString());
}

TEST_F(SondasFiscais, ValorDeUmaColuna)
{
    banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    QString valor = QStringLiteral("lixo");
    PRetornaValorCampo(QStringLiteral("FILIAIS"), QStringLiteral("ESTADO"), cn.get(), valor);
    EXPECT_EQ(valor, QStringLiteral("SP"));  // the first row of the whole table
    PRetornaValorCampo(QStringLiteral("FILIAIS"), QStringLiteral("ESTADO"), cn.get(), valor,
                       TCondicaoSQL(QStringLiteral("CODEMPRESA = :C"), {{QStringLiteral("C"), QStringLiteral("99")}}));
    EXPECT_EQ(valor, QString());
    EXPECT_EQ(FMontaSelectCampo(QStringLiteral("ESTADO"), QStringLiteral("FILIAIS"),
                                TCondicaoSQL(QStringLiteral("CODEMPRESA = :C")))
                  .simplified(),
              QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :C"));
    // A name that is not a plain identifier never reaches the statement.
    EXPECT_EQ(falha([&] {
                  PRetornaValorCampo(QStringLiteral("FILIAIS; DROP TABLE X"), QStringLiteral("ESTADO"), cn.get(), valor);
              }),
              QStringLiteral("Nome inválido para o banco de dados: FILIAIS; DROP TABLE X"));
    EXPECT_FALSE(falha([&] {
                     PRetornaValorCampo(QStringLiteral("FILIAIS"), QStringLiteral("NAOEXISTE"), cn.get(), valor);
                 }).isEmpty());
}

TEST(SondasFiscaisSemBanco, CfopDeDevolucao)
{
    EXPECT_TRUE(FCFOPDevolucao(QStringLiteral("5202")));
    EXPECT_TRUE(FCFOPDevolucao(QStringLiteral("202")));
    EXPECT_TRUE(FCFOPDevolucao(QStringLiteral("7556")));
    EXPECT_FALSE(FCFOPDevolucao(QStringLiteral("5102")));
    EXPECT_FALSE(FCFOPDevolucao(QString()));
}

}  // namespace

}  // namespace teste_core_esquema_sondas_fiscais_test
