/*
 * Drives TClassGeraXMLNFSeCMP against the fake Campinas service through issue, cancellation and
 * the query of a batch's situation. The send brings back just a batch number, kept as the
 * protocol, so the NFS-e numbers come from ConsultarLoteRps, repeated while the city reports that
 * it is processing. Tests script the city first, call the fixture's emite, which returns the error
 * text or an empty string, and then read the recorded requests, waits and rows. The cancellation
 * and situation tests issue a batch first, because they work on its stored rows.
 */
#include "nfse/engine/generator/gera_xml_nfse_cmp.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "emissao_nfse_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The Campinas city's issue end to end: the send answers only the city's
// batch number, and the batch is consulted, 20 s apart, until the keys of
// its RPS arrive; the cancellation.

namespace teste_nfse_engine_generator_emissao_nfse_cmp_test {

namespace {

using ::testing::HasSubstr;

class EmissaoNFSeCMP : public TesteEmissaoNFSe {
protected:
    void configuraCidade() override
    {
        banco.executar("UPDATE CIDADES SET CIDADE = 'CAMPINAS', ESTADO = 'SP', CODSIAFI = '6291'");
        banco.executar("UPDATE FILIAIS SET RAZAOSOCIAL = 'PRESTADORA LTDA' WHERE CODEMPRESA = '01'");
        TSQLQuery p(cn.get());
        // The row selects city 3. TIPOAMBIENTE '2' goes with the URLWSHOMOLOGACAO column, which
        // receives the fake city's address.
        p.SQL() << QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, SERIERPS, TIPORPS, "
                                  "OPTANTESIMPLES, EXIBIRJANELACERTIFICADO, URLWSHOMOLOGACAO, NATUREZAOPERACAO, "
                                  "REGIMEESPECIALTRIBUTACAO) VALUES ('01', 3, '2', 'NF', '1', '1', 'N', :URL, '50', "
                                  "'6')");
        p.ParamByName(QStringLiteral("URL")).SetAsString(cidade->urlNFSeCMP());
        p.ExecSQL();
        // Client and branch get the same SIAFI code, 6291, which also matches the CIDADES row
        // above. The lambda captures nothing, so it can be kept after this method returns.
        ajusteRPS = [](TObjRPS& R) {
            R.SetCodigoTributacaoMunicipio(QStringLiteral("412040000"));
            R.SetCodigoSIAFICliente(QStringLiteral("6291"));
            R.SetNomeMunicipioCliente(QStringLiteral("CAMPINAS"));
            R.SetCodigoSIAFIFilial(QStringLiteral("6291"));
            R.SetNomeMunicipioFilial(QStringLiteral("CAMPINAS"));
        };
    }
    // The base class name is needed: this method hides the inherited template of the same name,
    // and an unqualified call would not find it.
    QString emite(int Quantidade) { return TesteEmissaoNFSe::emite<TClassGeraXMLNFSeCMP>(Quantidade); }
};

TEST_F(EmissaoNFSeCMP, LoteConsultadoAteAsChavesChegarem)
{
    // The answers are used in order: two "processando" and one "ok" make three consultations, with
    // one 20 s wait for each.
    cidade->definirCidade(QStringLiteral("ConsultarLoteRps"),
                          {QStringLiteral("processando"), QStringLiteral("processando"), QStringLiteral("ok")});
    ASSERT_EQ(emite(2), QString());
    // value(0) gives an empty string when nothing was sent, so a lost request shows up as a failed
    // match and not as an index out of range.
    EXPECT_THAT(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).value(0).toStdString(),
                HasSubstr("ReqEnvioLoteRPS"));
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 3);
    EXPECT_EQ(esperas, QList<int>(3, 20000));
    // The city's batch number is the batch's protocol.
    EXPECT_EQ(coluna("SELECT PROTOCOLO FROM COMPLNFSE"), QStringLiteral("7001"));
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC ORDER BY NUMNF"),
              cidade->nfseDoRps(QStringLiteral("1")) + QLatin1Char(',') + cidade->nfseDoRps(QStringLiteral("2")));
    EXPECT_EQ(sincronizacao.fila.size(), 2);
}

// A script with one entry keeps giving it, so the city never finishes. After nine consultations
// the issue ends in an error and the RPS leave the batch, whereas MOC and NL leave such a batch at
// status 2.
TEST_F(EmissaoNFSeCMP, NoveConsultasSemProcessarDesistem)
{
    cidade->definirCidade(QStringLiteral("ConsultarLoteRps"), {QStringLiteral("processando")});
    EXPECT_EQ(emite(1), QStringLiteral("Erro ao gerar o XML da NFS-e: Erro ao Consultar Lote: Nota fiscal não "
                                       "processada pela prefeitura. Verificar no site a ocorrência de problemas."));
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 9);
    EXPECT_EQ(status(), QStringLiteral("7"));
}

TEST_F(EmissaoNFSeCMP, CidadeEmSilencioNoEnvio)
{
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("silencio")});
    EXPECT_THAT(emite(1).toStdString(), HasSubstr("Não houve comunicação com a prefeitura."));
    // One run, its answer awaited four times.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    // Four waits of 5 s, 20 s in all, and the request is not sent again, unlike BH and NL, which
    // repeat the send after silence.
    EXPECT_EQ(esperas, QList<int>(4, 5000));
    EXPECT_EQ(status(), QStringLiteral("7"));
}

TEST_F(EmissaoNFSeCMP, CancelamentoDoNFSeEmitido)
{
    ASSERT_EQ(emite(1), QString());
    TClassGeraXMLNFSeCMP gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                                     QStringLiteral("A"), QStringLiteral("Erro de digitação")));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("6"));
    EXPECT_THAT(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).value(0).toStdString(),
                HasSubstr("ReqCancelamentoNFSe"));
}

}  // namespace

namespace {

// Asking for the situation only records the city's answer. It must leave the batch at status 5, as
// the issue set it.
TEST_F(EmissaoNFSeCMP, SituacaoDoLoteConsultadaNoFormatoABRASFSemMexerNasNotas)
{
    ASSERT_EQ(emite(1), QString());
    const int lote = coluna("SELECT MAX(LOTE) FROM COMPLNFSE").toInt();
    // Emptied so that the text found in RETORNOXML at the end can only come from this query and
    // not from the issue.
    banco.executar("UPDATE COMPLNFSE SET RETORNOXML = NULL");
    TClassGeraXMLNFSeCMP gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLConsultaSituacao(lote));
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("ConsultarSituacaoLoteRps"));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_THAT(pedidos[0].toStdString(), HasSubstr("<ConsultarSituacaoLoteRpsEnvio "));
    // The number the send returned, 7001, is what identifies the batch in the query.
    EXPECT_THAT(pedidos[0].toStdString(), HasSubstr(">7001</Protocolo>"));
    EXPECT_FALSE(coluna("SELECT RETORNOXML FROM COMPLNFSE").isEmpty());
    EXPECT_EQ(status(), QStringLiteral("5"));
}

}  // namespace

}  // namespace teste_nfse_engine_generator_emissao_nfse_cmp_test
