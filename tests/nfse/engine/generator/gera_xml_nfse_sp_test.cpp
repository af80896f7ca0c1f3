/*
 * Compares the São Paulo requests with golden files and follows an RPS from validation to its
 * stored batch row. The fixture provides the branch, its settings, a customer and two invoices
 * tied to one order, from which the generator draws its data. A batch of one RPS and a batch of
 * two give different request documents, so both are covered. The later tests use the full route,
 * first as a preview and then for real, and the cancellation, whose outcome depends on the batch
 * row's status.
 */
#include "nfse/engine/generator/gera_xml_nfse_sp.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "rps_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The São Paulo requests against golden files, and the checks of an RPS.

namespace teste_nfse_engine_generator_gera_xml_nfse_sp_test {

namespace {

using ::testing::HasSubstr;

// A file that cannot be opened yields a text with its path, so the failed comparison names the
// missing file. The content is trimmed, so a final newline does not matter.
QString golden(const char* Nome)
{
    QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/nfse/engine/dados/") + QLatin1String(Nome));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(sem arquivo ") + f.fileName() + QLatin1Char(')');
    return QString::fromUtf8(f.readAll()).trimmed();
}

class GeraXMLNFSeSP : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'SAO PAULO', "
                       "'SP', '3550308')");
        // The tax number and municipal registration identify the provider in the requests, and the
        // golden files depend on them.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '39616924', CODCIDADE = '00010' "
                       "WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, INTEGG2KA, OPTANTESIMPLES) VALUES ('01', 1, "
                       "'S', '2')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // Two invoices of one order, billed on two days.
        banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', "
                       "'00000015', 'A', 'VP', '00000055')");
        // Order 00000055 now leads to invoices 15 and 16. Their numbers match the RPS numbers used
        // below once these are padded to eight digits.
        banco.executar("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES ('01', "
                       "'00000016', 'A', 'VP', '00000055')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF) VALUES ('01', "
                       "'00000015', 'A', '2026-03-09', 250)");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF) VALUES ('01', "
                       "'00000016', 'A', '2026-03-10', 120.5)");
    }
    // The generator brings up the program's session; it goes with the test,
    // so that no later test meets it unregistered.
    void TearDown() override { TSessao::destruirInstancia(); }

    // Replaces the helper's service code with 02919. The rate repeats the helper's 0.05, so the
    // golden files stay tied to a value stated here.
    std::unique_ptr<TObjRPS> rps(const QString& Numero)
    {
        auto r = rpsDeTeste(Numero);
        r->SetAliquota(QStringLiteral("0.05"));
        r->SetCodigoTributacaoMunicipio(QStringLiteral("02919"));
        return r;
    }
    // Takes the steps in the order the generator needs: provider's data, validation, preview
    // numbering, then the text of the first batch.
    QString lote(TClassGeraXMLNFSeSP& G)
    {
        G.PAbreDadosBasicos();
        G.PValidaLotesRPS();
        G.GeraIdsLotes(true);
        return G.DocumentoLote(G.Lotes().Lote(0));
    }
};

TEST_F(GeraXMLNFSeSP, UmRPSEmPedidoEnvioRPSEDoisEmLoteComTotais)
{
    // A single RPS, with optional values the helper leaves out: a company's tax number, an address
    // complement and a PIS amount.
    TClassGeraXMLNFSeSP um(cn.get(), QStringLiteral("01"));
    auto r = rps(QStringLiteral("15"));
    r->SetCNPJTomador(QStringLiteral("11222333000181"));
    r->SetComplementoTomador(QStringLiteral("SALA 2"));
    r->SetValorPis(QStringLiteral("1.63"));
    um.AdicionaRPS(std::move(r));
    EXPECT_EQ(lote(um).toStdString(), golden("sp_pedido_envio_rps.xml").toStdString());

    // Two plain RPS on a new generator. Adding them to the first one would put three RPS in its
    // batch and miss the golden totals.
    TClassGeraXMLNFSeSP dois(cn.get(), QStringLiteral("01"));
    dois.AdicionaRPS(rps(QStringLiteral("15")));
    dois.AdicionaRPS(rps(QStringLiteral("16")));
    EXPECT_EQ(lote(dois).toStdString(), golden("sp_pedido_envio_lote_rps.xml").toStdString());

    // The cancellation document needs the provider's data but no batch of its own, so the
    // generator that already built one is reused.
    um.PAbreDadosBasicos();
    EXPECT_EQ(um.DocumentoCancelamento(QStringLiteral("2026000042")).toStdString(), golden("sp_pedido_cancelamento.xml").toStdString());
}

TEST_F(GeraXMLNFSeSP, RPSIncompletoEPreviaSemGravacao)
{
    TClassGeraXMLNFSeSP g(cn.get(), QStringLiteral("01"));
    // Goes through the full route, where the message gains the prefix about validating the batch.
    // ValidaRPS called directly, as below, gives the bare message.
    auto semRetencao = rps(QStringLiteral("15"));
    semRetencao->SetIssRetido({});
    g.AdicionaRPS(std::move(semRetencao));
    try {
        g.FGerarValidarXmlNfse(true);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao validar Lote de RPS: Retenção de ISS não informada!"));
    }

    TClassGeraXMLNFSeSP h(cn.get(), QStringLiteral("01"));
    auto semCep = rps(QStringLiteral("15"));
    semCep->SetCEPTomador({});
    // This line proves that the call raises. The try block after it has no failure of its own and
    // just checks the text.
    EXPECT_THROW(h.ValidaRPS(*semCep), Exception);
    try {
        h.ValidaRPS(*semCep);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CEP do Cliente [00000007 - TOMADORA SA] vazio!"));
    }

    TClassGeraXMLNFSeSP p(cn.get(), QStringLiteral("01"));
    p.AdicionaRPS(rps(QStringLiteral("15")));
    // The same generator is used for the preview and then for the real run, so the preview must
    // not spoil the RPS or the batch it holds.
    EXPECT_TRUE(p.FGerarValidarXmlNfse(true));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOTENFSE").toInt(), 0);
    // Outside a preview the batch's rows keep the request the signer signs.
    EXPECT_TRUE(p.FGerarValidarXmlNfse(false));
    // One RPS gives one row, and 0 is its status before anything is sent.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOTENFSE WHERE STATUS = 0").toInt(), 1);
    EXPECT_TRUE(banco.valor("SELECT LOTERPSASSINADO FROM COMPLNFSE").toString().contains(QStringLiteral("<PedidoEnvioRPS ")));
    // The request file is not left behind: the batch row holds it.
    const QDir pasta(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
    // Without this check a missing folder would also list no files, and the next line would pass
    // for the wrong reason.
    ASSERT_TRUE(pasta.exists());
    EXPECT_TRUE(pasta.entryList({QStringLiteral("temp_envio_loterps_*")}).isEmpty());
}

TEST_F(GeraXMLNFSeSP, CancelamentoSoDeNFSeEmitida)
{
    // NFS-e 77 exists with status 2, so the call returns without raising. The invoice, series and
    // reason stay empty because the number alone finds the row here.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMERONFSE) "
                   "VALUES ('01', 40, '15', 'NF', '1', 2, '77')");
    TClassGeraXMLNFSeSP g(cn.get(), QStringLiteral("01"));
    EXPECT_NO_THROW(g.GerarXMLCancelamentoNFSe(QStringLiteral("77"), {}, {}, {}));
    // The same call now raises, which shows that the status is what lets it go further.
    banco.executar("UPDATE LOTENFSE SET STATUS = 5");
    EXPECT_THROW(g.GerarXMLCancelamentoNFSe(QStringLiteral("77"), {}, {}, {}), Exception);
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_sp_test
