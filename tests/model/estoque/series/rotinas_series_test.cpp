// The removal of a serial from a screen's grid of CONTSER rows, on a real
// database.
#include "model/estoque/series/rotinas_series.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_series_rotinas_series_test {

using ::testing::ElementsAre;

namespace {

// Checks FApagaSerie on real CONTSER rows, with a query of the test's own playing the part of the
// screen's grid. SetUp opens the connection, builds the query on it and logs in branch 01; serie()
// then adds rows by plain SQL. The test opens the grid, hands it to the routine and looks at the
// outcome twice: in the table through banco, and in the grid itself.
class RotinasSeries : public TesteComBanco {
protected:
    void SetUp() override
    {
        conexao = banco.novaConexao();
        query = std::make_unique<TSQLQuery>(conexao.get());
        ValoresLogin().FilialLogada = QStringLiteral("01");
    }
    // The login values are shared state, so they go back to their defaults or branch 01 would
    // carry over into the next test.
    void TearDown() override { ValoresLogin() = TValoresLogin(); }

    void serie(const QString& empresa, const QString& tipoMov, const QString& documento, const QString& agente,
               const QString& numSerie, int ultimoMov, int idItem = 0)
    {
        // The five texts go in through one arg call, which fills %1 to %5 in a single pass; a
        // percent sign inside a value is therefore not taken for a later marker.
        banco.executar(QStringLiteral("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                                      "NUMSERIE, ULTIMOMOV, ID_ITEM) VALUES ('%1', '000010', '%2', '%3', '%4', '%5', %6, %7)")
                           .arg(empresa, tipoMov, documento, agente, numSerie)
                           .arg(ultimoMov)
                           .arg(idItem));
    }

    // Declared before query, which keeps its raw pointer: members are destroyed in reverse order,
    // so the query goes first and its connection after.
    std::unique_ptr<TSQLConnection> conexao;
    std::unique_ptr<TSQLQuery> query;
};

TEST_F(RotinasSeries, ApagaASerieSoNoSeuUltimoMovimento)
{
    serie(QStringLiteral("01"), QStringLiteral("07"), QStringLiteral("NF1"), QStringLiteral("F001"), QStringLiteral("SN1"), 1);
    // Same serial and product as the row above with a higher ULTIMOMOV, so SN1 now stands at
    // movement 2.
    serie(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("000100"), QStringLiteral("C001"), QStringLiteral("SN1"), 2);
    // The screen's grid of the serials of the sale, standing on SN1.
    query->SQL() = QStringList{QStringLiteral("Select * From ContSer Where TipoMov = :PTipoMov")};
    query->ParamByName(QStringLiteral("PTipoMov")).SetAsString(QStringLiteral("51"));
    query->Open();

    EXPECT_FALSE(FApagaSerie(*query, QStringLiteral("SN1"), QStringLiteral("000010"), 1));  // moved again since
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONTSER")).toInt(), 2);
    // Movement 0 matches neither row and is refused as well.
    EXPECT_FALSE(FApagaSerie(*query, QStringLiteral("SN1"), QStringLiteral("000010"), 0));

    // 2 is the serial's latest movement, so the sale's row goes and the type 07 row stays: two
    // rows become one.
    EXPECT_TRUE(FApagaSerie(*query, QStringLiteral("SN1"), QStringLiteral("000010"), 2));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV = '51'")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONTSER")).toInt(), 1);
    // The grid must come back usable, with its own SQL text and still open. It is empty because
    // its filter, type 51, matched just the deleted row.
    EXPECT_THAT(query->SQL(), ElementsAre("Select * From ContSer Where TipoMov = :PTipoMov"));
    EXPECT_TRUE(query->Active());
    EXPECT_TRUE(query->IsEmpty());
}

}  // namespace

}  // namespace teste_model_estoque_series_rotinas_series_test
