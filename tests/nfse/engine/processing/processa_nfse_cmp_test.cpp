/*
 * Drives the Campinas return processor against a test database that holds batch 30 with a single
 * RPS, number 15, tied to one invoice. Each test writes an answer file, runs a processor method on
 * it and reads the tables back. In the consultation tests the processor calls back once a round,
 * and the callback rewrites the same file, so the answer can change from round to round. The waits
 * go to a substitute that only records their milliseconds, so no test sleeps.
 */
#include "nfse/engine/processing/processa_nfse_cmp.h"

#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The Campinas answers and the consultation rounds, with the waits counted.

namespace teste_nfse_engine_processing_processa_nfse_cmp_test {

namespace {

using ::testing::ElementsAre;

// Code 203 is what makes the consultation go on to another round. An alert without it, as in
// RecusaEEnvio, is raised as a refusal.
const char* kAindaCMP = "<Sucesso>false</Sucesso><Alertas><Alerta><Codigo>203</Codigo>\r\n<Descricao>Lote nao "
                        "processado ainda</Descricao></Alerta></Alertas>";

class RetornoCMP : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // NUMNF and SERIENF tie the batch row to the invoice inserted next; that link is how the
        // NFS-e number can reach NFSAIDC. The row starts at status 0.
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, "
                       "SERIENF) VALUES ('01', 30, '15', 'NF', '1', 0, '00000015', 'A')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000015', 'A')");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS) VALUES ('01', 30, 1)");
    }
    // Puts Corpo inside Cabecalho, after the city's batch number 8842. WriteOnly truncates the
    // file, so each call replaces the answer before it, and QFile closes it on return, before the
    // processor reads it.
    void resposta(const QString& Corpo)
    {
        QFile f(arquivo_);
        f.open(QIODevice::WriteOnly);
        f.write((QStringLiteral("<ns1:RetornoConsultaLote><Cabecalho><NumeroLote>8842</NumeroLote>") + Corpo
                 + QStringLiteral("</Cabecalho></ns1:RetornoConsultaLote>"))
                    .toUtf8());
    }
    QString estado()
    {
        // COALESCE is needed because joining a null NUMERONFSE would make the whole text null. A
        // batch that was sent but not numbered reads "2:-".
        return banco.valor("SELECT STATUS || ':' || COALESCE(NUMERONFSE, '-') FROM LOTENFSE").toString();
    }

    const QString arquivo_ = banco.pasta().arquivo(QStringLiteral("temp_resposta_lote_30.xml"));
    QList<int> esperas_;
    // Declared after esperas_, which the lambda appends to: members are built in this order and
    // destroyed in reverse.
    Registro<TEsperaNFSe>::Substituicao espera_{[this](int Ms) { esperas_ << Ms; }};
};

TEST_F(RetornoCMP, NoveRodadasSemProcessarFalham)
{
    TClassProcessaNFSeCMP p(cn.get(), QStringLiteral("01"));
    int rodadas = 0;
    try {
        p.FConsultaLoteRPS(30, arquivo_, [&] {
            ++rodadas;
            resposta(QLatin1String(kAindaCMP));
        });
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao Consultar Lote: Nota fiscal não processada pela prefeitura. "
                                              "Verificar no site a ocorrência de problemas."));
    }
    EXPECT_EQ(rodadas, 9);
    // One wait of 20000 ms for each of the nine rounds, three minutes if they were real.
    EXPECT_EQ(esperas_, QList<int>(9, 20000));
    EXPECT_EQ(estado(), QStringLiteral("2:-"));
}

TEST_F(RetornoCMP, TerceiraRodadaTrazANota)
{
    SincronizacaoFalsa sincronizacao;
    TClassProcessaNFSeCMP p(cn.get(), QStringLiteral("01"));
    int rodadas = 0;
    p.FConsultaLoteRPS(30, arquivo_, [&] {
        // Rounds 1 and 2 answer "not processed yet"; the increment comes first, so round 3 is the
        // one that brings the NFS-e.
        if (++rodadas < 3)
            resposta(QLatin1String(kAindaCMP));
        else
            resposta(QStringLiteral("<Sucesso>true</Sucesso><ListaNFSe><ConsultaNFSe><NumeroNFe>4410</NumeroNFe>"
                                    "<CodigoVerificacao>X1</CodigoVerificacao><NumeroRPS>15</NumeroRPS><SerieRPS>NF"
                                    "</SerieRPS></ConsultaNFSe></ListaNFSe>"));
    });
    EXPECT_EQ(rodadas, 3);
    // Three waits for three rounds: the round that succeeds has waited too.
    EXPECT_EQ(esperas_.size(), 3);
    EXPECT_EQ(estado(), QStringLiteral("5:4410"));
    EXPECT_EQ(banco.valor("SELECT NUMERONFSE FROM NFSAIDC").toString(), QStringLiteral("4410"));
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/0 01 00000015-A"));
}

TEST_F(RetornoCMP, RecusaEEnvio)
{
    TClassProcessaNFSeCMP p(cn.get(), QStringLiteral("01"));
    resposta(QStringLiteral("<Sucesso>false</Sucesso><Alertas><Alerta><Descricao>CNPJ invalido</Descricao></Alerta>"
                            "</Alertas>"));
    try {
        p.PProcessaRetornoConsLote(30, arquivo_);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Prefeitura não autorizou nota de serviço. Retorno: Alerta: CNPJ "
                                              "invalido\r"));
    }
    // The send answer keeps the city's batch number.
    resposta(QStringLiteral("<Sucesso>true</Sucesso>"));
    p.PProcessaRetornoEnvioLoteRPS(30, arquivo_);
    EXPECT_EQ(banco.valor("SELECT PROTOCOLO FROM COMPLNFSE").toString(), QStringLiteral("8842"));
    // Read only after the send answer, so it does not tell which status the refusal above left.
    EXPECT_EQ(estado(), QStringLiteral("2:-"));
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_cmp_test
