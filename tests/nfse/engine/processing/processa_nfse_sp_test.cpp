/*
 * Runs the São Paulo return processor over answer files and checks the batch rows, the invoices,
 * the error list and the synchronisation queue. The fixture holds batch 30 with two unsent RPS,
 * each tied to an invoice. Every answer is written to the same file, whose path goes straight to
 * the method under test. The outcome of a send depends on the keys and errors in the answer, that
 * of a cancellation on its Sucesso element.
 */
#include "nfse/engine/processing/processa_nfse_sp.h"

#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The São Paulo answers: the keys of a send stored with their RPS and
// invoices, its errors as the batch's list, and a cancellation.

namespace teste_nfse_engine_processing_processa_nfse_sp_test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One issued NFS-e paired with its RPS. The markers are filled by number, not by place:
// chaveSP("1", "901", "2.5") gives RPS 1, NFS-e 901 with the code CV901, and a credit of 2.5. The
// credit is text so that a test can pass one that is not a number.
QString chaveSP(const char* Rps, const char* Nfse, const char* Credito)
{
    return QStringLiteral("<ChaveNFeRPS><ChaveNFe><InscricaoPrestador>39616924</InscricaoPrestador><NumeroNFe>%2"
                          "</NumeroNFe><CodigoVerificacao>CV%2</CodigoVerificacao></ChaveNFe><ChaveRPS>"
                          "<InscricaoPrestador>39616924</InscricaoPrestador><SerieRPS>NF</SerieRPS><NumeroRPS>%1"
                          "</NumeroRPS></ChaveRPS><ValorCredito>%3</ValorCredito></ChaveNFeRPS>")
        .arg(QLatin1String(Rps), QLatin1String(Nfse), QLatin1String(Credito));
}

class RetornoSP : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (int n : {1, 2}) {
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, "
                                          "STATUS, NUMNF, SERIENF) VALUES ('01', 30, '%1', 'NF', '1', 0, '0000000%1', "
                                          "'A')")
                               .arg(n));
            banco.executar(
                QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '0000000%1', 'A')").arg(n));
        }
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS) VALUES ('01', 30, 2)");
    }
    // Opens Cabecalho but does not close it: Corpo has to contain </Cabecalho>, which lets a
    // caller put elements both inside the header and after it. The file is closed when f goes out
    // of scope, before the caller can use the path.
    QString resposta(const QString& Corpo)
    {
        const QString arquivo = banco.pasta().arquivo(QStringLiteral("temp_retorno_loterps_30.xml"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RetornoEnvioLoteRPS><Cabecalho>") + Corpo
                 + QStringLiteral("</RetornoEnvioLoteRPS>"))
                    .toUtf8());
        return arquivo;
    }
    // The inner SELECT fixes the order, RPS 1 first, and '-' stands for a missing number.
    QString estado()
    {
        return banco.valor("SELECT LIST(STATUS || ':' || COALESCE(NUMERONFSE, '-'), ' ') FROM (SELECT * FROM "
                           "LOTENFSE ORDER BY NUMERORPS)")
            .toString();
    }
    TClassProcessaNFSeSP processador() { return TClassProcessaNFSeSP(cn.get(), QStringLiteral("01")); }
};

TEST_F(RetornoSP, ChavesDoEnvioGravadasMesmoSemSucesso)
{
    SincronizacaoFalsa sincronizacao;
    processador().PProcessaRetornoEnvioLoteRPS(
        30, resposta(QStringLiteral("<Sucesso>false</Sucesso></Cabecalho>") + chaveSP("1", "901", "2.5")
                     + chaveSP("2", "902", "x")));
    // Sucesso is false, yet both RPS are stored as issued, because the answer carries their keys.
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:902"));
    // Multiplying by 10 and casting to an integer avoids any question of decimal format: 2.5 reads
    // as 25. The credit "x" is not a number and is stored as 0, without stopping the rest.
    EXPECT_EQ(banco.valor("SELECT LIST(NUMERONFSE || '/' || CAST(VALORCREDITOISS * 10 AS INTEGER)) FROM NFSAIDC")
                  .toString(),
              QStringLiteral("901/25,902/0"));
    // The declaration stands once, ahead of the procNFSe wrapper, and the answer follows inside it
    // without its own.
    EXPECT_THAT(banco.valor("SELECT NFSEGERADA FROM LOTENFSE WHERE NUMERORPS = '1'").toString().toStdString(),
                HasSubstr("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procNFSe><RetornoEnvioLoteRPS>"));
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/0 01 00000001-A", "2/0 01 00000002-A"));
}

TEST_F(RetornoSP, DoisErrosViramAListaDoLote)
{
    const QString arquivo = resposta(QStringLiteral(
        "<Sucesso>false</Sucesso></Cabecalho><Erro><Codigo>1</Codigo><Descricao>Primeiro</Descricao></Erro>"
        "<Alerta><Descricao>Aviso</Descricao></Alerta><Erro><Codigo>2</Codigo><Descricao> Segundo </Descricao></Erro>"));
    try {
        processador().PProcessaRetornoEnvioLoteRPS(30, arquivo);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // "Erro: " comes once, then each description, trimmed and ended by \r. The Alerta between
        // the two errors is left out.
        EXPECT_EQ(e.Message(), QStringLiteral("Erro: Primeiro\rSegundo\r"));
    }
    EXPECT_EQ(estado(), QStringLiteral("3:- 3:-"));
    // The stored list is the same text as the exception's.
    EXPECT_EQ(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").toString(), QStringLiteral("Erro: Primeiro\rSegundo\r"));
    // Batch 31 has no rows, and the errors are raised all the same.
    EXPECT_THROW(processador().PProcessaRetornoEnvioLoteRPS(31, arquivo), Exception);
}

TEST_F(RetornoSP, CancelamentoSoComSucesso)
{
    SincronizacaoFalsa sincronizacao;
    banco.executar("UPDATE LOTENFSE SET STATUS = 5, NUMERONFSE = '90' || NUMERORPS");
    try {
        // The answer has no Sucesso element at all, which counts as a refusal, and the NFS-e stays
        // at status 5.
        processador().PProcessaRetornoCancelamentoNFSe(QStringLiteral("901"), QStringLiteral("00000001"),
                                                       resposta(QStringLiteral("</Cabecalho>")), QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A prefeitura não autorizou o cancelamento da nota fiscal."));
    }
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:902"));
    processador().PProcessaRetornoCancelamentoNFSe(QStringLiteral("901"), QStringLiteral("00000001"),
                                                   resposta(QStringLiteral("<Sucesso>true</Sucesso></Cabecalho>")),
                                                   QStringLiteral("A"));
    // Only the row of NFS-e 901 is cancelled. The answer is kept in it, wrapped in procCancNFSe,
    // and its invoice is queued once.
    EXPECT_EQ(estado(), QStringLiteral("6:901 5:902"));
    EXPECT_THAT(banco.valor("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '1'").toString().toStdString(),
                HasSubstr("<procCancNFSe>"));
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/1 01 00000001-A"));
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_sp_test
