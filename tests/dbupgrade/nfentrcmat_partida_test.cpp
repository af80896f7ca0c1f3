// The received invoices of an older database take the CT-e's
// three-character series and its access key at the start, with their rows
// kept (the engine cannot take a column back to a shorter type, so the
// nine-digit number is checked as the new database has it).
#include "core/db/sql_connection.h"
#include "dbupgrade/atualizacao_partida.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <gtest/gtest.h>

namespace teste_dbupgrade_nfentrcmat_partida_test {

namespace {

class NfentrcmatNaPartida : public TesteComBanco {
protected:
    void sql(const std::unique_ptr<TSQLConnection>& Cn, const QString& S) { consultaTeste::executar(Cn.get(), S); }
};

TEST_F(NfentrcmatNaPartida, NumeroSerieEChaveDoCteChegamSemPerderLinhas)
{
    {
        auto cn = banco.novaConexao();
        sql(cn, QStringLiteral("ALTER TABLE NFENTRCMAT DROP CHAVENFE"));
        sql(cn, QStringLiteral("ALTER TABLE NFENTRCMAT DROP SERIE"));
        sql(cn, QStringLiteral("ALTER TABLE NFENTRCMAT ADD SERIE VARCHAR2"));
        sql(cn, QStringLiteral("INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, SERIE) VALUES ('01', '000005', "
                               "'000001234', '1')"));
        sql(cn, QStringLiteral("DELETE FROM SCRIPTS WHERE SCRIPT STARTING WITH 'ESTRUTURA '"));
    }
    EXPECT_EQ(atualizacaoPartida::AtualizarEstruturaNaPartida(), atualizacaoPartida::Resultado::Atualizada);
    auto cn = banco.novaConexao();
    const auto dominio = [&](const char* Campo) {
        return consultaTeste::valor(cn.get(), QStringLiteral("SELECT TRIM(RDB$FIELD_SOURCE) FROM RDB$RELATION_FIELDS "
                                                             "WHERE RDB$RELATION_NAME = 'NFENTRCMAT' AND "
                                                             "RDB$FIELD_NAME = '%1'")
                                                  .arg(QLatin1String(Campo)))
            .toString();
    };
    EXPECT_EQ(dominio("NUMERONF"), QStringLiteral("CHAR9"));
    EXPECT_EQ(dominio("SERIE"), QStringLiteral("VARCHAR3"));
    EXPECT_EQ(dominio("CHAVENFE"), QStringLiteral("VARCHAR44"));
    sql(cn, QStringLiteral("INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, CHAVENFE) VALUES ('01', "
                           "'000005', '000001235', '001', '35261212345678000195570010000012351123456780')"));
    EXPECT_EQ(consultaTeste::valor(cn.get(), QStringLiteral("SELECT COUNT(*) FROM NFENTRCMAT WHERE NUMERONF IN "
                                                            "('000001234', '000001235')"))
                  .toInt(),
              2);
}

}  // namespace

}  // namespace teste_dbupgrade_nfentrcmat_partida_test
