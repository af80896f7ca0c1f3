/*
 * Builds Campinas batch, consultation and cancellation requests from a database filled in SetUp
 * and compares their text with a golden file or with fragments. The generator reads the branch,
 * city and settings rows through the shared connection, while the RPS comes from the common helper
 * with the Campinas values laid over it. A batch document takes four steps in order: open the
 * provider's data, validate, number, build. The last test goes through the one-call route instead
 * and checks that a preview leaves no batch row.
 */
#include "nfse/engine/generator/gera_xml_nfse_cmp.h"

#include "core/funcoes/excecao.h"
#include "rps_teste.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The Campinas requests against a golden file, the taker's registration and
// the city's SIAFI code.

namespace teste_nfse_engine_generator_gera_xml_nfse_cmp_test {

namespace {

using ::testing::HasSubstr;

// The file's outer white space is trimmed, so a final newline in the golden file does not count.
// The generated text is compared as it is.
std::string goldenCMP(const char* Nome)
{
    QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/nfse/engine/dados/") + QLatin1String(Nome));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll()).trimmed().toStdString();
}

// The session and parameter members are built before SetUp runs, so they are already in place when
// the rows below are inserted.
class GeraXMLNFSeCMP : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        // CODSIAFI belongs to the city row, and the second test blanks it here to provoke the
        // refusal.
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI) VALUES ('00010', "
                       "'CAMPINAS', 'SP', '3509502', '6291')");
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '1234567', RAZAOSOCIAL = "
                       "'PRESTADORA LTDA', CODCIDADE = '00010' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, OPTANTESIMPLES, REGIMEESPECIALTRIBUTACAO) "
                       "VALUES ('01', 3, '1', '6')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, TOTALNF, CODPEDIDO) VALUES ('01', "
                       "'00000015', 'A', '2026-03-10', 250.004, '00000055')");
    }
    // Overrides the helper's Natal service code and adds the SIAFI codes and city names, which the
    // helper leaves unset. An empty Inscricao stands for a taker without a municipal registration.
    std::unique_ptr<TObjRPS> rps(const QString& Inscricao)
    {
        auto r = rpsDeTeste(QStringLiteral("15"));
        r->SetAliquota(QStringLiteral("0.05"));
        r->SetCodigoTributacaoMunicipio(QStringLiteral("412040000"));
        r->SetInscricaoMunicipalTomador(Inscricao);
        r->SetCodigoSIAFICliente(QStringLiteral("6291"));
        r->SetNomeMunicipioCliente(QStringLiteral("CAMPINAS"));
        r->SetCodigoSIAFIFilial(QStringLiteral("6291"));
        r->SetNomeMunicipioFilial(QStringLiteral("CAMPINAS"));
        return r;
    }
    // Returns the text of the first batch alone, which is enough for the single RPS added by the
    // callers. True asks for preview numbering.
    QString lote(TClassGeraXMLNFSeCMP& G)
    {
        G.PAbreDadosBasicos();
        G.PValidaLotesRPS();
        G.GeraIdsLotes(true);
        return G.DocumentoLote(G.Lotes().Lote(0));
    }
};

TEST_F(GeraXMLNFSeCMP, LoteDoLayoutDaCidade)
{
    TClassGeraXMLNFSeCMP g(cn.get(), QStringLiteral("01"));
    g.AdicionaRPS(rps({}));
    EXPECT_EQ(lote(g).toStdString(), goldenCMP("cmp_req_envio_lote_rps.xml"));

    // The taker's registration: its last nine characters, zero-padded.
    TClassGeraXMLNFSeCMP h(cn.get(), QStringLiteral("01"));
    // The outer blanks go first, leaving the ten characters 1234567890. The last nine of them are
    // 234567890, so the leading 1 is dropped.
    h.AdicionaRPS(rps(QStringLiteral(" 1234567890 ")));
    EXPECT_THAT(lote(h).toStdString(),
                HasSubstr("<InscricaoMunicipalTomador>234567890</InscricaoMunicipalTomador>"));

    EXPECT_THAT(g.DocumentoConsultaLote(QStringLiteral("8842")).toStdString(),
                HasSubstr("<ns1:ReqConsultaLote xmlns:ns1=\"http://localhost:8080/WsNFe2/lote\""));
    // The batch Id comes from the invoice number and the note Id from the NFS-e number. The
    // provider's 1234567 is the branch's INSCMUNICIPAL, loaded when lote(g) opened the basic data.
    EXPECT_THAT(g.DocumentoCancelamento(QStringLiteral("77"), QStringLiteral("00000015"), QStringLiteral("AB12"),
                                        QStringLiteral("Erro"))
                    .toStdString(),
                HasSubstr("<Lote Id=\"lote:00000015\"><Nota Id=\"nota:77\"><InscricaoMunicipalPrestador>1234567"
                          "</InscricaoMunicipalPrestador><NumeroNota>77</NumeroNota><CodigoVerificacao>AB12"
                          "</CodigoVerificacao><MotivoCancelamento>Erro</MotivoCancelamento></Nota></Lote>"));
}

TEST_F(GeraXMLNFSeCMP, SemCodigoSIAFIENadaGravado)
{
    // The RPS still carries 6291 of its own, yet generation fails: the city row decides, not the
    // values set on the RPS.
    banco.executar("UPDATE CIDADES SET CODSIAFI = NULL");
    TClassGeraXMLNFSeCMP g(cn.get(), QStringLiteral("01"));
    g.AdicionaRPS(rps({}));
    try {
        g.FGerarValidarXmlNfse(true);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar o XML da NFS-e: Falha ao criar cabeçalho do XML. "
                                              "Cadastre o código SIAFI no cadastro da cidade de CAMPINAS."));
    }
    // The same generator succeeds once the city has its code, so the failed attempt does not block
    // a retry. The count covers both previews.
    banco.executar("UPDATE CIDADES SET CODSIAFI = '6291'");
    EXPECT_TRUE(g.FGerarValidarXmlNfse(true));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOTENFSE").toInt(), 0);
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_cmp_test
