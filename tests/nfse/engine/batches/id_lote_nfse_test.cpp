/*
 * Checks how batch and RPS numbers are drawn for a branch, which series and type its RPS takes
 * with and without a PARANFSE row, and how a recorded batch is found again. Both tests build
 * TIDLoteNFSe over the fixture's connection with a branch code. Order matters: each number drawn
 * moves the next one, and each row inserted changes what the later calls answer.
 */
#include "nfse/engine/batches/id_lote_nfse.h"

#include "core/texto/conversao_texto.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

// Batch and RPS numbers, the branch's RPS defaults and the batch of a
// recorded RPS.

namespace teste_nfse_engine_batches_id_lote_nfse_test {

namespace {

class IDLoteNFSe : public TesteComConexao {};

TEST_F(IDLoteNFSe, NumerosDosGeradores)
{
    TIDLoteNFSe ids(cn.get(), QStringLiteral("01"));
    // An increment of 0 reads the generator without moving it, so two reads agree; an increment of
    // 1 then gives that value plus one.
    const QString lido = ids.NovoNumeroLote(QStringLiteral("0"));
    EXPECT_EQ(ids.NovoNumeroLote(QStringLiteral("0")), lido);
    const qint64 primeiro = ids.NovoNumeroLote(QStringLiteral("1")).toLongLong();
    EXPECT_EQ(primeiro, lido.toLongLong() + 1);
    EXPECT_EQ(ids.NovoNumeroLote(QStringLiteral("1")).toLongLong(), primeiro + 1);
    EXPECT_THROW(ids.NovoNumeroLote(QStringLiteral("1) FROM RDB$DATABASE --")), EConvertError);

    // Each branch numbers its RPS from a generator of its own.
    banco.executar("CREATE SEQUENCE G_NUMERORPS01");
    EXPECT_EQ(ids.NovoNumeroRPS(), QStringLiteral("1"));
    EXPECT_EQ(ids.NovoNumeroRPS(), QStringLiteral("2"));
    // The test creates no sequence for branch 02, so the draw fails instead of borrowing branch
    // 01's numbers.
    EXPECT_ANY_THROW(TIDLoteNFSe(cn.get(), QStringLiteral("02")).NovoNumeroRPS());
}

TEST_F(IDLoteNFSe, PadroesDoRPSEBuscaDeLote)
{
    TIDLoteNFSe ids(cn.get(), QStringLiteral("01"));
    EXPECT_EQ(ids.SerieRPSPadrao(), QStringLiteral("00001"));
    EXPECT_EQ(ids.TipoRPSPadrao(), QStringLiteral("1"));
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, SERIERPS, TIPORPS) VALUES ('01', 'A', '2')");
    // The same object now answers from the new row, so the defaults of the first calls were not
    // kept.
    EXPECT_EQ(ids.SerieRPSPadrao(), QStringLiteral("A"));
    EXPECT_EQ(ids.TipoRPSPadrao(), QStringLiteral("2"));

    EXPECT_EQ(ids.BuscaLote({}, {}, {}, {}, {}, {}, {}), QString());
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, STATUS) "
                   "VALUES ('01', 7, '15', 'A', '1', '00000001', 0)");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, STATUS) "
                   "VALUES ('02', 8, '15', 'A''B', '1', '00000001', 0)");
    EXPECT_EQ(ids.BuscaLote({}, {}, {}, {}, {}, {}, {}), QStringLiteral("7"));
    // The object was built for branch 01, yet this finds branch 02's batch: only the arguments
    // filter, and an empty one filters nothing. The quote in the series is matched as plain text.
    EXPECT_EQ(ids.BuscaLote(QStringLiteral("15"), QStringLiteral("A'B"), {}, {}, {}, {}, {}), QStringLiteral("8"));
    EXPECT_EQ(ids.BuscaLote(QStringLiteral("15"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("00000001"),
                            QStringLiteral("01"), {}, {}),
              QStringLiteral("7"));
    EXPECT_EQ(ids.BuscaLote(QStringLiteral("15"), {}, {}, {}, QStringLiteral("03"), {}, {}), QString());
}

}  // namespace

}  // namespace teste_nfse_engine_batches_id_lote_nfse_test
