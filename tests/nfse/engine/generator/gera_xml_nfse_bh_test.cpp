/*
 * Runs TClassGeraXMLNFSeBH with no signer and no city, looking only at the text it builds and the
 * messages it refuses with. Test RPS come from lista, may be altered by a case, and go through
 * previa, which returns the batch file the generator wrote. The refusal tests take the same path
 * and catch the exception that previa lets through. The last test needs no database, since it
 * calls static functions for the service item format and the choice of send verb.
 */
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/transmission/transmite_nfse_bh.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/esquemas_nfse.h"
#include "support/sessao_teste.h"
#include "rps_teste.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The standard city's documents as a preview builds them (nothing signed,
// nothing stored), the checks that refuse an RPS, and the send verb.

namespace teste_nfse_engine_generator_gera_xml_nfse_bh_test {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Prepares a branch of provider 0 that does not opt for Simples; tests needing another setup
// update its PARANFSE row before building a generator.
class GeraXMLNFSeBH : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'NATAL', "
                       "'RN', '2408102')");
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', CODCIDADE = '00010' "
                       "WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, SERIERPS, TIPORPS, "
                       "NATUREZAOPERACAO, OPTANTESIMPLES) VALUES ('01', 0, '2', 'NF', '1', '50', '2')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // The preview also validates what it builds, so the schemas must be in the program's
        // folder before a test starts.
        esquemasNFSe::instalaEsquemasCidade(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        LiberarLogNFSe();
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // The batch a preview writes for the RPS.
    QString previa(std::vector<std::unique_ptr<TObjRPS>> Rps)
    {
        // A new generator for each preview, so it works from the branch's current settings and
        // holds only these RPS, in batch 0.
        TClassGeraXMLNFSeBH g(cn.get(), QStringLiteral("01"));
        for (auto& r : Rps)
            g.AdicionaRPS(std::move(r));
        // The argument asks for a preview. An exception is not caught here, which the refusal test
        // relies on to read its message.
        EXPECT_TRUE(g.FGerarValidarXmlNfse(true));
        // The file name carries the batch number, so batch 1 is read from
        // temp_envio_loterps_1.xml.
        return FLeArquivoTexto(QDir(FDiretorioXSDNFSe())
                                   .filePath(QStringLiteral("temp_envio_loterps_") + g.Lotes().Lote(0).NumeroLote()
                                             + QStringLiteral(".xml")));
    }
    // Numbers run from 15, so three RPS are 15, 16 and 17. The vector owns them and must be moved
    // into previa, as unique pointers cannot be copied.
    static std::vector<std::unique_ptr<TObjRPS>> lista(int Quantidade)
    {
        std::vector<std::unique_ptr<TObjRPS>> v;
        for (int i = 0; i < Quantidade; ++i)
            v.push_back(rpsDeTeste(QString::number(15 + i)));
        return v;
    }
};

TEST_F(GeraXMLNFSeBH, PreviaMontaOLoteValidoSemAssinarNemGravar)
{
    const std::string tres = previa(lista(3)).toStdString();
    // The whole opening is compared, spacing included. The Id "rps15NF1" reads as the first RPS
    // number, 15, followed by NF and 1, the same values as the series and type in the fixture's
    // PARANFSE row.
    EXPECT_THAT(tres, HasSubstr("<?xml version=\"1.0\" encoding=\"UTF-8\"?><GerarNfseEnvio "
                                "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps Id=\"lt1\" versao=\"1.00\">"
                                "<NumeroLote>1</NumeroLote><Cnpj>12345678000195</Cnpj><InscricaoMunicipal>998877"
                                "</InscricaoMunicipal><QuantidadeRps>3</QuantidadeRps><ListaRps "
                                "xmlns=\"http://www.abrasf.org.br/nfse.xsd\" ><Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><InfRps "
                                "Id=\"rps15NF1\">"));
    EXPECT_THAT(tres, Not(HasSubstr("Signature")));
    EXPECT_THAT(tres, HasSubstr("<ItemListaServico>01.07</ItemListaServico>"));
    // Three RPS still travel under GerarNfseEnvio; the fourth changes the root to
    // EnviarLoteRpsEnvio.
    EXPECT_THAT(previa(lista(4)).toStdString(), HasSubstr("<EnviarLoteRpsEnvio "));
    // Counted after both previews, neither of which may leave a batch behind.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOTENFSE").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFSE").toInt(), 0);
}

TEST_F(GeraXMLNFSeBH, TomadorEValoresOpcionais)
{
    // Each case alters one valid RPS and names a fragment that must appear, one that must not, or
    // both; a null pointer means there is nothing to check on that side.
    struct Caso {
        const char* nome;
        std::function<void(TObjRPS&)> ajuste;
        const char* tem;
        const char* naoTem;
    };
    // The fragments include the closing IdentificacaoTomador because the batch header also has an
    // InscricaoMunicipal, the branch's own. The shorter tag would match even when the customer's
    // is absent.
    const Caso casos[] = {
        {"inscrição do tomador da cidade", [](TObjRPS& r) { r.SetInscricaoMunicipalTomador(QStringLiteral("4455")); },
         "<InscricaoMunicipal>4455</InscricaoMunicipal></IdentificacaoTomador>", nullptr},
        {"tomador isento", [](TObjRPS& r) { r.SetInscricaoMunicipalTomador(QStringLiteral(" ISENTO ")); }, nullptr,
         "</InscricaoMunicipal></IdentificacaoTomador>"},
        {"tomador de outra cidade",
         [](TObjRPS& r) {
             // The registration is the same as in the first case; only the municipality differs
             // from the branch's 2408102, and that alone must drop it.
             r.SetInscricaoMunicipalTomador(QStringLiteral("4455"));
             r.SetCodigoMunicipioTomador(QStringLiteral("3106200"));
         },
         nullptr, "</InscricaoMunicipal></IdentificacaoTomador>"},
        {"retenção e descontos na ordem do esquema",
         [](TObjRPS& r) {
             // The fragment is one unbroken run, so it fixes the order of the elements as well as
             // their values. The tax is unaffected by these additions: 250.00 at 0.05 stays 12.50.
             r.SetValorIssRetido(QStringLiteral("1.00"));
             r.DescontoIncondicionado = QStringLiteral("2.00");
             r.DescontoCondicionado = QStringLiteral("3.00");
         },
         "<ValorIss>12.50</ValorIss><ValorIssRetido>1.00</ValorIssRetido><BaseCalculo>250.00</BaseCalculo>"
         "<Aliquota>0.05</Aliquota><DescontoIncondicionado>2.00</DescontoIncondicionado><DescontoCondicionado>3.00"
         "</DescontoCondicionado>",
         nullptr},
        {"tomador pessoa jurídica", [](TObjRPS& r) { r.SetCNPJTomador(QStringLiteral("11222333000181")); },
         "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>", "<Cpf>"},
        {"obra",
         [](TObjRPS& r) {
             // The surrounding spaces must not reach the document, where the code appears as 77.
             r.SetCodigoObra(QStringLiteral(" 77 "));
             r.SetNumeroART(QStringLiteral("123"));
         },
         "</Tomador><ContrucaoCivil><CodigoObra>77</CodigoObra><Art>123</Art></ContrucaoCivil></InfRps>", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto v = lista(1);
        // The change is made before the vector is moved into previa, after which its RPS are no
        // longer available here.
        c.ajuste(*v[0]);
        const std::string xml = previa(std::move(v)).toStdString();
        // The guards are needed because HasSubstr would try to build a string from the null
        // pointer.
        if (c.tem) {
            EXPECT_THAT(xml, HasSubstr(c.tem));
        }
        if (c.naoTem) {
            EXPECT_THAT(xml, Not(HasSubstr(c.naoTem)));
        }
    }
}

TEST_F(GeraXMLNFSeBH, RPSIncompletoERegimeDoOptanteSaoRecusados)
{
    // Returns the refusal's message, or an empty string when the RPS is accepted, so a missing
    // refusal shows up as a failed comparison.
    const auto falha = [&](const std::function<void(TObjRPS&)>& Ajuste) {
        auto v = lista(1);
        Ajuste(*v[0]);
        try {
            previa(std::move(v));
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(falha([](TObjRPS& r) { r.SetIssRetido(QString()); }),
              QStringLiteral("Erro ao validar Lote de RPS: Retenção de ISS não informada!"));
    EXPECT_THAT(falha([](TObjRPS& r) { r.SetCodigoTributacaoMunicipio(QString()); }).toStdString(),
                HasSubstr("Código de tributação do serviço [2 CONSERTO]\rnão identificado."));
    EXPECT_EQ(falha([](TObjRPS& r) { r.SetBairroTomador(QString()); }),
              QStringLiteral("Erro ao validar Lote de RPS: Bairro do Cliente [00000007 - TOMADORA SA] vazio!"));
    // From here the branch opts for Simples, and the unaltered RPS that passed in the other tests
    // is refused for lack of a regime.
    banco.executar("UPDATE PARANFSE SET OPTANTESIMPLES = '1'");
    EXPECT_EQ(falha([](TObjRPS&) {}), QStringLiteral("Erro ao validar Lote de RPS: Código de identificação do Regime "
                                                      "Especial de Tributação não informado para Optante Simples "
                                                      "Nacional"));
    // With G2KA the city does not ask for the regime.
    banco.executar("UPDATE PARANFSE SET INTEGG2KA = 'S'");
    // The branch still opts for Simples, so only the new setting can explain the acceptance. The
    // check is called directly, without building a document.
    auto v = lista(1);
    TClassGeraXMLNFSeBH g(cn.get(), QStringLiteral("01"));
    g.AdicionaRPS(std::move(v[0]));
    EXPECT_NO_THROW(g.PValidaLotesRPS());
}

// A suite name of its own, since the framework does not allow plain tests and fixture tests to
// share one.
TEST(GeraXMLNFSeBHFormatos, ItemDaListaEVerboDoEnvio)
{
    // The point goes before the last two digits, so "1401" gives "14.01" and "107" gives "1.07".
    // An item that already has its point comes back unchanged.
    EXPECT_EQ(TClassGeraXMLNFSeBH::FormataItemListaServico(QStringLiteral("1401")), QStringLiteral("14.01"));
    EXPECT_EQ(TClassGeraXMLNFSeBH::FormataItemListaServico(QStringLiteral("107")), QStringLiteral("1.07"));
    EXPECT_EQ(TClassGeraXMLNFSeBH::FormataItemListaServico(QStringLiteral("14.01")), QStringLiteral("14.01"));
    struct Caso {
        bool a3;
        int prefeitura;
        int quantidade;
        const char* verbo;
    };
    // For provider 0 the verb changes between three and four RPS, the same limit at which the
    // preview changes its root. Provider 4 uses the batch verb even for one RPS, while provider 2,
    // or a true first argument with provider 0, gives enviocompleto.
    for (const Caso& c : {Caso{false, 0, 3, "enviarps"}, Caso{false, 0, 4, "envialoterps"},
                          Caso{false, 4, 1, "envialoterps"}, Caso{false, 2, 1, "enviocompleto"},
                          Caso{true, 0, 1, "enviocompleto"}})
        EXPECT_EQ(TClassTransmiteNFSeBH::VerboEnvio(c.a3, c.prefeitura, c.quantidade), QLatin1String(c.verbo))
            << c.prefeitura << " " << c.quantidade;
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_bh_test
