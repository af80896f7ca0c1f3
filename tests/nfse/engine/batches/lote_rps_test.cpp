/*
 * Checks the in-memory side of a batch: how a collection spreads RPS over batches of 50, the
 * length limit of a batch number, and the list of keys that carries the city hall's answer. No
 * database is involved. The first test is one sequence, where each count depends on the additions
 * and removals before it.
 */
#include "nfse/engine/batches/lote_rps.h"

#include "core/funcoes/excecao.h"

#include <gtest/gtest.h>

// The split of an issue's RPS into batches of at most 50.

namespace teste_nfse_engine_batches_lote_rps_test {

namespace {

std::unique_ptr<TObjRPS> rpsNumero(int Numero)
{
    auto rps = std::make_unique<TObjRPS>();
    rps->SetNumeroRPS(QString::number(Numero));
    return rps;
}

TEST(LoteRPS, CentoEVinteRPSEmTresLotes)
{
    TColecaoObjLoteRPS colecao;
    EXPECT_EQ(colecao.Count(), 0);
    EXPECT_EQ(colecao.MaxRPSPorLote(), 50);
    // AdicionaRPS returns the place inside the batch, not in the whole collection: RPS 51 gets 0
    // in the second batch and RPS 120 gets 19 in the third.
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(colecao.AdicionaRPS(rpsNumero(i)), (i - 1) % 50);
    ASSERT_EQ(colecao.Count(), 3);
    EXPECT_EQ(colecao.Lote(0).Count(), 50);
    EXPECT_EQ(colecao.Lote(1).Count(), 50);
    EXPECT_EQ(colecao.Lote(2).Count(), 20);
    EXPECT_EQ(colecao.TotalRPS(), 120);
    EXPECT_EQ(colecao.Lote(1).RPS(0).GetNumeroRPS(), QStringLiteral("51"));
    EXPECT_EQ(colecao.Lote(2).RPS(19).GetNumeroRPS(), QStringLiteral("120"));

    // A place freed in the first batch takes the next RPS, at its end.
    colecao.Lote(0).Delete(10);
    // The deletion left 49 RPS in the first batch, so the new one lands at index 49 and the third
    // batch stays at 20.
    EXPECT_EQ(colecao.AdicionaRPS(rpsNumero(121)), 49);
    EXPECT_EQ(colecao.Lote(0).RPS(49).GetNumeroRPS(), QStringLiteral("121"));
    EXPECT_EQ(colecao.Lote(2).Count(), 20);

    EXPECT_THROW(colecao.Lote(3), Exception);
    EXPECT_THROW(colecao.Lote(0).RPS(50), Exception);
    EXPECT_THROW(colecao.Delete(-1), Exception);
    // Dropping a batch drops its RPS too: 120 less the first 50 leaves 70.
    colecao.Delete(0);
    EXPECT_EQ(colecao.TotalRPS(), 70);
    colecao.Clear();
    EXPECT_EQ(colecao.Count(), 0);
}

TEST(LoteRPS, NumeroDoLoteAteQuinzeCaracteres)
{
    TObjLoteRPS lote;
    lote.SetNumeroLote(QStringLiteral("123456789012345"));
    try {
        lote.SetNumeroLote(QStringLiteral("1234567890123456"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tamanho do campo \"Número Lote\" excedido"));
    }
    // The refused 16 characters did not replace the 15 stored before.
    EXPECT_EQ(lote.NumeroLote(), QStringLiteral("123456789012345"));
}

TEST(LoteRPS, ChavesDaResposta)
{
    TChaveRPSNFSeLista chaves;
    auto dados = std::make_unique<TDadosRPSNFSe>();
    dados->SetNumeroRPS(QStringLiteral("15"));
    dados->SetNumeroNFSe(QStringLiteral("201500000000001"));
    dados->SetValorCredito(1.5);
    // The list takes ownership of the data and returns its index, so it is read back through Item
    // from here on.
    EXPECT_EQ(chaves.Add(std::move(dados)), 0);
    chaves.SetProtocolo(QStringLiteral("P"));
    chaves.SetErros({QStringLiteral("E1")});
    EXPECT_EQ(chaves.Count(), 1);
    EXPECT_EQ(chaves.Item(0).GetNumeroNFSe(), QStringLiteral("201500000000001"));
    EXPECT_DOUBLE_EQ(chaves.Item(0).GetValorCredito(), 1.5);
    EXPECT_FALSE(chaves.GetSucesso());
    EXPECT_THROW(chaves.Item(1), Exception);
}

}  // namespace

}  // namespace teste_nfse_engine_batches_lote_rps_test
