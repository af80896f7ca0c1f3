/*
 * Issues and cancels NFS-e with TClassGeraXMLNFSeMOC, which talks to the same fake service as the
 * BH tests but follows another path. The batch goes out through RecepcionarLoteRps, its situation
 * is asked for until it is final, and only then does ConsultarLoteRps fetch the numbers. One test
 * stops before the send and compares the written request with a stored example.
 */
#include "nfse/engine/generator/gera_xml_nfse_cidades.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "emissao_nfse_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The MOC city's issue end to end against the standard city's fake web
// service: each RPS signed on its own, the batch sent with "envialoterps",
// up to eleven situation consultations 20 s apart, and the cancellation.

namespace teste_nfse_engine_generator_emissao_nfse_moc_test {

namespace {

using ::testing::HasSubstr;

class EmissaoNFSeMOC : public TesteEmissaoNFSe {
protected:
    void configuraCidade() override
    {
        gravaParanfse(4, cidade->urlNFSe());
    }
    QString emite(int Quantidade) { return TesteEmissaoNFSe::emite<TClassGeraXMLNFSeMOC>(Quantidade); }
};

TEST_F(EmissaoNFSeMOC, LoteSemNamespaceComCadaRPSAssinadoEConsultado)
{
    ASSERT_EQ(emite(2), QString());
    const QStringList envios = cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps"));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_THAT(envios[0].toStdString(), HasSubstr("<EnviarLoteRpsEnvio xmlns:xsd="));
    // Without Id attributes, and with two signatures for two RPS, nothing signs the batch as a
    // whole; BH would have a third.
    EXPECT_THAT(envios[0].toStdString(), ::testing::Not(HasSubstr("Id=")));
    EXPECT_EQ(envios[0].count(QStringLiteral("</Signature>")), 2);
    // Situation 4 at the first consultation, then the batch's NFS-e.
    EXPECT_EQ(esperas, QList<int>({20000}));
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 1);
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE STARTING WITH '2024'"), QStringLiteral("2"));
}

TEST_F(EmissaoNFSeMOC, PedidoDoLoteComoOLeiauteDaCidade)
{
    TClassGeraXMLNFSeMOC gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    // Builds and checks the request without sending it, which is why no batch row exists at the
    // end of the test.
    ASSERT_TRUE(gerador.FGerarValidarXmlNfse(true));
    QFile lote(FDiretorioXSDNFSe() + QStringLiteral("/temp_envio_loterps_") + gerador.Lotes().Lote(0).NumeroLote()
               + QStringLiteral(".xml"));
    ASSERT_TRUE(lote.open(QIODevice::ReadOnly));
    // The macro has to be a string literal, since it is joined to the path at compile time.
    QFile golden(QStringLiteral(MOVANTA_DADOS_TESTE "/nfse/engine/dados/moc_enviar_lote_rps.xml"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Only white space at the two ends is ignored; inside, the texts must match character by
    // character, so a deliberate change of layout needs the stored file changed too.
    EXPECT_EQ(QString::fromUtf8(lote.readAll()).trimmed().toStdString(),
              QString::fromUtf8(golden.readAll()).trimmed().toStdString());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE"), QStringLiteral("0"));
}

// Eleven waits of 20 s, 220 s in all, end without an error: the batch stays at status 2, still
// open to a later consultation, and the user gets one notice.
TEST_F(EmissaoNFSeMOC, OnzeSituacoesEmProcessamentoInformamSemErro)
{
    cidade->definirCidade(QStringLiteral("ConsultarSituacaoLoteRps"), {QStringLiteral("processando")});
    ASSERT_EQ(emite(1), QString());
    EXPECT_EQ(esperas, QList<int>(11, 20000));
    EXPECT_EQ(status(), QStringLiteral("2"));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), HasSubstr("Foram efetuadas várias tentativas de consulta do lote."));
}

TEST_F(EmissaoNFSeMOC, CancelamentoSoDeNFSeEmitido)
{
    ASSERT_EQ(emite(1), QString());
    // The RPS number is read back from the batch row instead of being assumed.
    const QString nfse = cidade->nfseDoRps(coluna("SELECT NUMERORPS FROM LOTENFSE"));
    TClassGeraXMLNFSeMOC gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {}));
    EXPECT_EQ(status(), QStringLiteral("6"));
    EXPECT_THAT(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).value(0).toStdString(),
                HasSubstr("<CodigoCancelamento>E46</CodigoCancelamento>"));
    try {
        // The first cancellation left status 6, so this repeat is refused with an exception; BH
        // and NL return quietly here.
        gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nota de serviço eletrônica com status diferente de processado ou "
                                              "faturado."));
    }
}

}  // namespace

}  // namespace teste_nfse_engine_generator_emissao_nfse_moc_test
