/*
 * Checks how NFS-e batches are stored and found again. A TLoteNfse becomes a row of LOTENFSE and a
 * TComplnfse a row of COMPLNFSE, and the two belong together by company and batch number. Tests
 * write through the DAOs, then read back through them or with direct SQL, mostly around invoice
 * 00000123 of series A. Status 5 stands for an issued row and 6 for a cancelled one, which decides
 * whether cancellation data is returned.
 */
#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "support/banco_teste.h"

#include <gtest/gtest.h>
#include <tuple>

// The batch and RPS rows through their DAOs, and the data of a cancelled
// NFS-e that the cancellation message shows.

namespace teste_model_fiscal_complementos_lote_nfse_dao_test {

namespace {

class LoteNfseDao : public TesteComConexao {
protected:
    // Writes both halves of a batch, since the cancellation data takes the verification code from
    // one row and the protocol from the other. The invoice is fixed, so two calls give two batches
    // of the same invoice.
    void insereLote(int Lote, const char* NumeroRPS, int Status, const char* Protocolo)
    {
        TLoteNfse l;
        l.SetCodEmpresa(QStringLiteral("01"));
        l.SetLote(Lote);
        l.SetNumeroRPS(QString::fromLatin1(NumeroRPS));
        l.SetSerieRPS(QStringLiteral("NF"));
        l.SetTipoRPS(QStringLiteral("1"));
        l.SetNumNF(QStringLiteral("00000123"));
        l.SetSerieNF(QStringLiteral("A"));
        l.SetStatus(Status);
        l.SetCodigoVerificacao(QStringLiteral("CV%1").arg(Lote));
        ASSERT_TRUE(TLoteNfseDao(cn.get()).Inserir(l));
        TComplnfse c;
        c.SetCodEmpresa(QStringLiteral("01"));
        c.SetLote(Lote);
        c.SetProtocolo(QString::fromLatin1(Protocolo));
        // The remainder keeps the day between 1 and 28, valid in March for any batch number from 0
        // up: batch 4 gives 4 + 1 = 5 March.
        c.SetDt_Criacao(QDateTime(QDate(2026, 3, Lote % 28 + 1), QTime(0, 0)));
        ASSERT_TRUE(TComplnfseDao(cn.get()).Inserir(c));
    }
};

TEST_F(LoteNfseDao, LinhasGravadasLidasEAtualizadasPelaChave)
{
    TLoteNfse l;
    l.SetCodEmpresa(QStringLiteral("01"));
    l.SetLote(7);
    l.SetNumeroRPS(QStringLiteral("15"));
    l.SetSerieRPS(QStringLiteral("NF"));
    l.SetTipoRPS(QStringLiteral("1"));
    l.SetNumNF(QStringLiteral("00000123"));
    l.SetSerieNF(QStringLiteral("A"));
    l.SetSincEmissao(1);
    l.SetSincErro(QStringLiteral("fila fora"));
    l.SetNFSeGerada(QStringLiteral("<Nfse/>"));
    TLoteNfseDao dao(cn.get());
    ASSERT_TRUE(dao.Inserir(l));
    // Same object, new RPS number: both rows now carry the same invoice, and the search below may
    // return either one.
    l.SetNumeroRPS(QStringLiteral("16"));
    ASSERT_TRUE(dao.Inserir(l));

    std::unique_ptr<TLoteNfse> lido = dao.RetornarDaNota(QStringLiteral("01"), QStringLiteral("00000123"),
                                                         QStringLiteral("A"));
    ASSERT_TRUE(lido);
    // The status was never set, and reads back as 0.
    EXPECT_EQ(lido->GetStatus(), 0);
    EXPECT_EQ(lido->GetSincEmissao(), 1);
    EXPECT_EQ(lido->GetSincErro(), QStringLiteral("fila fora"));
    EXPECT_EQ(lido->GetNFSeGerada(), QStringLiteral("<Nfse/>"));
    EXPECT_FALSE(dao.RetornarDaNota(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("B")));

    // Updated by the key of the row read: the other RPS of the batch keeps
    // its status.
    lido->SetStatus(6);
    // All five key columns are needed: without NUMERORPS the condition would match both rows of
    // batch 7.
    ASSERT_TRUE(dao.Atualizar(*lido, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND LOTE = :LOTE AND "
                                                                 "NUMERORPS = :NUMERORPS AND SERIERPS = :SERIERPS "
                                                                 "AND TIPORPS = :TIPORPS"))));
    // The expected text depends on which row was read: 15 gives "15:6,16:0", 16 gives "15:0,16:6".
    // The inner ORDER BY fixes the order of the list.
    EXPECT_EQ(banco.valor("SELECT LIST(NUMERORPS || ':' || STATUS) FROM (SELECT NUMERORPS, STATUS FROM LOTENFSE "
                          "ORDER BY NUMERORPS)")
                  .toString(),
              lido->GetNumeroRPS() == QLatin1String("15") ? QStringLiteral("15:6,16:0") : QStringLiteral("15:0,16:6"));

    // A creation date never set is stored as NULL.
    TComplnfse c;
    c.SetCodEmpresa(QStringLiteral("01"));
    c.SetLote(7);
    c.SetQuantidadeRPS(2);
    ASSERT_TRUE(TComplnfseDao(cn.get()).Inserir(c));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFSE WHERE DT_CRIACAO IS NULL AND QUANTIDADERPS = 2").toInt(), 1);
}

TEST_F(LoteNfseDao, DadosDoNFSeCanceladoVemSoDeLinhaCancelada)
{
    insereLote(3, "10", 5, "P3");
    TLoteNfseDao dao(cn.get());
    const QString filial = QStringLiteral("01"), nota = QStringLiteral("00000123"), serie = QStringLiteral("A");
    // Issued only: no data.
    EXPECT_TRUE(dao.RetornarDadosNFSeEmitida(filial, nota, serie).NumNF.isEmpty());

    // Batch 3 stays at status 5 for the same invoice, so the values below must come from batch 4:
    // protocol P4, code CV4 and day 5.
    insereLote(4, "11", 6, "P4");
    const TDadosNFSeEmitida dados = dao.RetornarDadosNFSeEmitida(filial, nota, serie);
    EXPECT_EQ(dados.NumNF, nota);
    EXPECT_EQ(dados.Protocolo, QStringLiteral("P4"));
    EXPECT_EQ(dados.CodigoVerificacao, QStringLiteral("CV4"));
    EXPECT_EQ(dados.Data.date(), QDate(2026, 3, 5));

    // A row cancelled with a blank series still gives nothing for a blank
    // argument.
    banco.executar("UPDATE LOTENFSE SET SERIENF = ' ' WHERE LOTE = 4");
    // Each tuple blanks one part of the key. The first would match the stored ' ' if it were
    // searched for, so the empty answer shows that a blank argument is turned away.
    for (const auto& [f, n, s] : {std::tuple{filial, nota, QStringLiteral(" ")},
                                  std::tuple{filial, QString(), serie}, std::tuple{QString(), nota, serie}})
        EXPECT_TRUE(dao.RetornarDadosNFSeEmitida(f, n, s).NumNF.isEmpty());
}

// The synchronisation queue marks the invoice's rows of either series given;
// the situation goes to the row of that very series.
TEST_F(LoteNfseDao, MarcasDeSincronizacaoDasLinhasDaNota)
{
    insereLote(5, "12", 5, "P5");
    TLoteNfseDao dao(cn.get());
    // The row has series A, the second one given, and is still marked with 1; the column to mark
    // is passed by name.
    dao.MarcaSincronizacao(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("B"), QStringLiteral("A"),
                           QStringLiteral("SINCEMISSAO"));
    EXPECT_EQ(banco.valor("SELECT SINCEMISSAO FROM LOTENFSE WHERE LOTE = 5").toInt(), 1);
    // The situation 3 goes to the named column, while the error text lands in SINCERRO.
    dao.GravaSituacaoSincronizacao(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("A"),
                                   QStringLiteral("SINCCANCELAMENTO"), 3, QStringLiteral("sem resposta"));
    EXPECT_EQ(banco.valor("SELECT SINCCANCELAMENTO || '|' || SINCERRO FROM LOTENFSE WHERE LOTE = 5").toString(),
              QStringLiteral("3|sem resposta"));
}

}  // namespace

}  // namespace teste_model_fiscal_complementos_lote_nfse_dao_test
