/*
 * Checks the writes of TClassProcessaNFSe directly on the tables, without any city answer. The
 * fixture surrounds one batch with rows that must not change: a removed RPS in another batch, and
 * a batch of the same number in another branch. Each test calls the methods in turn and reads all
 * the statuses as one list, so a write that reaches too far shows up.
 */
#include "nfse/engine/processing/processa_nfse.h"

#include "core/funcoes/excecao.h"
#include "access/sessao/sessao.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <gtest/gtest.h>

// The bookkeeping writes the return processors share.

namespace teste_nfse_engine_processing_processa_nfse_test {

namespace {

class ProcessaNFSe : public TesteComConexao {
protected:
    // Read in the order of status(), the rows are branch 01 batch 10 RPS 1, 2 and 3, branch 01
    // batch 11 RPS 1, and branch 02 batch 10 RPS 1. They start as "0,0,0,7,0", where 7 marks a
    // removed row.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        for (const char* rps : {"1", "2", "3"})
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) "
                                          "VALUES ('01', 10, '%1', 'A', '1', 0)")
                               .arg(QLatin1String(rps)));
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) "
                       "VALUES ('01', 11, '1', 'A', '1', 7)");
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) "
                       "VALUES ('02', 10, '1', 'A', '1', 0)");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE) VALUES ('01', 10)");
    }

    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }

    QString status()
    {
        return coluna(QStringLiteral("SELECT STATUS FROM LOTENFSE ORDER BY CODEMPRESA, LOTE, NUMERORPS"));
    }
};

TEST_F(ProcessaNFSe, StatusDoLoteEDoRPS)
{
    TClassProcessaNFSe p(cn.get(), QStringLiteral("01"));
    p.AtualizaStatusRPS(10, 2, QStringLiteral("A"), QStringLiteral("1"), 5, true);
    EXPECT_EQ(status(), QStringLiteral("0,5,0,7,0"));
    // RPS numbers stored with leading zeros are the same RPS.
    banco.executar("UPDATE LOTENFSE SET NUMERORPS = '00000003' WHERE NUMERORPS = '3'");
    p.AtualizaStatusRPS(10, 3, QStringLiteral("A"), QStringLiteral("1"), 1, true);
    // NUMERORPS is text, so '00000003' now sorts before '1': the first value is RPS 3, and the 5
    // of RPS 2 has moved to third place.
    EXPECT_EQ(status(), QStringLiteral("1,0,5,7,0"));
    // Without a series the whole batch changes, and only the branch's.
    p.AtualizaStatusRPS(10, 2, QString(), QStringLiteral("1"), 2, true);
    EXPECT_EQ(status(), QStringLiteral("2,2,2,7,0"));
    // RPS number 0 also means the whole batch, even with a series given.
    p.AtualizaStatusRPS(10, 0, QStringLiteral("A"), QStringLiteral("1"), 4, false);
    EXPECT_EQ(status(), QStringLiteral("4,4,4,7,0"));

    p.GravaProtocolo(10, QStringLiteral("PROT-1"), true);
    p.GravaListaErros(10, QStringLiteral("E1 - Erro\r"), true);
    EXPECT_EQ(coluna(QStringLiteral("SELECT PROTOCOLO || '|' || LISTAERROS FROM COMPLNFSE")),
              QStringLiteral("PROT-1|E1 - Erro"));
    // Storing the error list also puts the batch at status 3; no separate status call is needed.
    EXPECT_EQ(status(), QStringLiteral("3,3,3,7,0"));
}

TEST_F(ProcessaNFSe, DadosDoLoteNuncaEmRPSRemovido)
{
    TClassProcessaNFSe p(cn.get(), QStringLiteral("01"));
    // Batch 0 matches the RPS in any batch, but never a removed row.
    p.AtualizaDadosLote(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("00000001"), {}, {},
                        {}, {}, QStringLiteral("123"), QStringLiteral("A"), QStringLiteral("201500000000001"),
                        QStringLiteral("AB12"), QStringLiteral("<CompNfse/>"), {}, 0);
    // Three rows have RPS 1: the one in batch 10 is filled, the removed one in batch 11 and the
    // one in branch 02 are not. The ninth argument, 123, is what lands in NUMNF, not the 00000001
    // given as the fourth.
    EXPECT_EQ(coluna(QStringLiteral("SELECT LOTE || ':' || COALESCE(NUMERONFSE, '-') || ':' || COALESCE(NUMNF, '-') "
                                    "|| ':' || COALESCE(NFSEGERADA, '-') FROM LOTENFSE WHERE NUMERORPS = '1' "
                                    "ORDER BY CODEMPRESA, LOTE")),
              QStringLiteral("10:201500000000001:123:<CompNfse/>,11:-:-:-,10:-:-:-"));
    // Batch 10 has an invoice number and an NFS-e by now, but no receivable document, and only
    // such a document counts as a link.
    EXPECT_TRUE(p.LoteVinculadoDocumento(10) == false);
    p.AtualizaDadosLote(QStringLiteral("2"), QStringLiteral("A"), QStringLiteral("1"), {}, QStringLiteral("DP"),
                        QStringLiteral("000001"), {}, {}, {}, {}, {}, {}, {}, {}, 10);
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODDOCTO FROM LOTENFSE WHERE NUMERORPS = '2'")), QStringLiteral("000001"));
    // A batch that does not exist gives false, not an error.
    EXPECT_FALSE(p.LoteVinculadoDocumento(99));
}

TEST_F(ProcessaNFSe, RemocaoDeLoteOuRPS)
{
    TClassProcessaNFSe p(cn.get(), QStringLiteral("01"));
    try {
        // Without a batch, an RPS number whose type is empty does not count as one given. The call
        // is refused before any row changes.
        p.AtualizaStatusLote(0, 1, QStringLiteral("A"), QString());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao excluir Lote/RPS. Motivo: Informe ao menos um lote ou número de "
                                              "RPS para ser removido"));
    }
    EXPECT_EQ(status(), QStringLiteral("0,0,0,7,0"));
    p.AtualizaStatusLote(0, 3, QStringLiteral("A"), QStringLiteral("1"));
    // Removing means setting status 7; the row itself stays. Batch 0 with a full RPS
    // identification finds the RPS without knowing its batch.
    EXPECT_EQ(status(), QStringLiteral("0,0,7,7,0"));
    p.AtualizaStatusLote(10, 0, QString(), QString());
    // RPS number 0 removes the whole of batch 10, in this branch only.
    EXPECT_EQ(status(), QStringLiteral("7,7,7,7,0"));
}

TEST_F(ProcessaNFSe, ProximoNumeroEEstado)
{
    // The branch's generator comes with the branch.
    banco.executar("ALTER SEQUENCE GEN_NUMERONFSE01 RESTART WITH 41");
    TClassProcessaNFSe p(cn.get(), QStringLiteral("01"));
    // The sequence was set to 41 and the next value is taken, so 42 comes out, padded to eight
    // digits. Each call uses up a number, as the next line shows.
    EXPECT_EQ(p.ProximoNumeroNF(cn.get()), QStringLiteral("00000042"));
    EXPECT_EQ(p.ProximoNumeroNF(cn.get()), QStringLiteral("00000043"));
    banco.executar("UPDATE FILIAIS SET ESTADO = 'MG' WHERE CODEMPRESA = '01'");
    // The state was changed after p was built, so it is not a value kept from the constructor.
    EXPECT_EQ(p.EstadoEmpresa(), QStringLiteral("MG"));
    EXPECT_FALSE(p.LogAtivo());
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_test
