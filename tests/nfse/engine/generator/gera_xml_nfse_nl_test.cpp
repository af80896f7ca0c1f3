/*
 * Checks the ABRASF 2.04 generator from RPS validation to the files it writes. SetUp fills the
 * branch, city, settings and customer, installs the schemas and selects the branch in the session.
 * The tests then build documents in memory and run them through the schema, or call the full route
 * that writes files and validates them. Session and certificate singletons outlive a generator, so
 * TearDown destroys them. Settings changed in the database within a test are part of what is being
 * tested.
 */
#include "nfse/engine/generator/gera_xml_nfse_nl.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/esquemas_nfse.h"
#include "support/sessao_teste.h"
#include "rps_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The ABRASF 2.04 requests: built from the RPS, valid against the published
// schema, and the checks that refuse an incomplete RPS.

namespace teste_nfse_engine_generator_gera_xml_nfse_nl_test {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class GeraXMLNFSeNL : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'NATAL', "
                       "'RN', '2408102')");
        // INDEXIGIBILIDADEISS becomes ExigibilidadeISS in the request and also decides whether the
        // city of incidence is written.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', CODCIDADE = '00010', "
                       "INDEXIGIBILIDADEISS = '1' WHERE CODEMPRESA = '01'");
        // The 6 is the branch's special tax regime, which the helper's RPS does not set. ValidaRPS
        // has to bring it in from here.
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, SERIERPS, TIPORPS, REGIMEESPECIALTRIBUTACAO) "
                       "VALUES ('01', 5, 'NF', '1', '6')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // The installed schemas beside the program.
        esquemasNFSe::instalaEsquemasV204(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
        // Selected after the rows above are written, so that the session takes the branch with its
        // final values.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        // The certificate check of a batch keeps this test's connection.
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    static std::unique_ptr<TObjRPS> rps(const QString& Numero = QStringLiteral("15")) { return rpsDeTeste(Numero); }
    // The order matters: the provider's data is loaded and the RPS are completed by validation
    // before the text is built. Numbering runs as a preview.
    QString lote(TClassGeraXMLNFSeNL& G)
    {
        G.PAbreDadosBasicos();
        G.PValidaLotesRPS();
        G.GeraIdsLotes(true);
        return G.DocumentoLote(G.Lotes().Lote(0));
    }
    // Returns the schema's complaints as text, so an empty string means a valid document. The
    // bytes passed are UTF-8, matching the encoding that the requests declare.
    static QString errosV204(const QString& Xml)
    {
        auto& e = esquemasNFSe::TEsquemas::instancia();
        return e.erros(Xml.toUtf8(), e.versao2());
    }
};

TEST_F(GeraXMLNFSeNL, LoteValidoComAliquotaEmPercentualETomadorSemAcentos)
{
    TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
    g.AdicionaRPS(rps());
    g.AdicionaRPS(rps(QStringLiteral("16")));
    const QString xml = lote(g);
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio "
                                              "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")))
        << xml.toStdString();
    // The whole request is a single line, without line breaks between elements.
    EXPECT_FALSE(xml.contains(QLatin1Char('\n')));
    EXPECT_EQ(errosV204(xml).toStdString(), "");
    const std::string t = xml.toStdString();
    // The RPS holds the rate as a fraction and the request as a percentage: 0.05 becomes 5,
    // without trailing zeros.
    EXPECT_THAT(t, HasSubstr("<Aliquota>5</Aliquota>"));
    EXPECT_THAT(t, HasSubstr("<QuantidadeRps>2</QuantidadeRps>"));
    // The Id is the RPS number 15 followed by a 1. Both the declaration and the inner Rps element
    // carry it.
    EXPECT_THAT(t, HasSubstr("<InfDeclaracaoPrestacaoServico Id=\"151\"><Rps Id=\"151\">"));
    EXPECT_THAT(t, HasSubstr("<CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj></IdentificacaoTomador>"
                             "<RazaoSocial>JOAO DA CONCEICAO</RazaoSocial>"));
    // The helper sets no complement, telephone or e-mail. The request fills these elements with a
    // dot, a zero and a hyphen instead of leaving them out or empty.
    EXPECT_THAT(t, HasSubstr("<Complemento>.</Complemento>"));
    EXPECT_THAT(t, HasSubstr("<Telefone>0</Telefone><Email>-</Email>"));
    EXPECT_THAT(t, HasSubstr("<ExigibilidadeISS>1</ExigibilidadeISS><MunicipioIncidencia>2408102"));
    EXPECT_THAT(t, HasSubstr("<RegimeEspecialTributacao>6</RegimeEspecialTributacao>"));
    // The accents are removed in the RPS held by the batch, not just in the generated text, so
    // later readers of that object see the plain form.
    EXPECT_EQ(g.Lotes().Lote(0).RPS(0).GetEnderecoTomador(), QStringLiteral("RUA DAS ACUCENAS"));
}

TEST_F(GeraXMLNFSeNL, AliquotaEExigibilidade)
{
    // An empty aliquota stands for an RPS without a rate, and incidencia tells whether
    // MunicipioIncidencia must appear.
    struct Caso {
        QString aliquota;
        const char* exigibilidade;
        const char* esperado;
        bool incidencia;
    };
    // The rate 0.025 gives 2.5. Without a rate, ValorIss is followed directly by
    // DescontoIncondicionado, which proves that no Aliquota element stands between them. Index 2
    // drops the city of incidence, while 6 and 7 keep it.
    const Caso casos[] = {
        {QStringLiteral("0.025"), "6", "<Aliquota>2.5</Aliquota>", true},
        {QString(), "7", "<ValorIss>12.50</ValorIss><DescontoIncondicionado>", true},
        {QStringLiteral("0.05"), "2", "<Aliquota>5</Aliquota>", false},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET INDEXIGIBILIDADEISS = '%1'").arg(c.exigibilidade));
        // The branch is selected again after the update, so the session does not go on with the
        // index of the previous case. The generator is new for each case too.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
        auto r = rps();
        r->SetAliquota(c.aliquota);
        g.AdicionaRPS(std::move(r));
        const QString xml = lote(g);
        SCOPED_TRACE(c.exigibilidade);
        EXPECT_EQ(errosV204(xml).toStdString(), "");
        EXPECT_THAT(xml.toStdString(), HasSubstr(c.esperado));
        EXPECT_EQ(xml.contains(QStringLiteral("<MunicipioIncidencia>")), c.incidencia);
    }
}

TEST_F(GeraXMLNFSeNL, ConsultasCancelamentoECabecalhoValidos)
{
    TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
    // These documents carry the provider's identification, so the basic data is opened here by
    // hand; no batch is built that would do it.
    g.PAbreDadosBasicos();
    const auto r = rps();
    for (const QString& xml : {g.DocumentoConsultaLote(QStringLiteral("PROT123")), g.DocumentoConsultaRps(*r),
                               g.DocumentoCancelamento(QStringLiteral("2026000042"))})
        EXPECT_EQ(errosV204(xml).toStdString(), "") << xml.toStdString();
    // The header has two versions: 1.00 for itself and 2.04 for the data it announces.
    EXPECT_EQ(g.DocumentoCabecalho(),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cabecalho xmlns=\"http://www.abrasf.org.br/"
                             "nfse.xsd\" versao=\"1.00\"><versaoDados>2.04</versaoDados></cabecalho>"));
    // Batch 99 has no row in this database, and consulting it raises instead of producing a
    // request.
    EXPECT_THROW(g.GerarXMLConsultaLote(99), Exception);
}

TEST_F(GeraXMLNFSeNL, RPSIncompletoRecusado)
{
    // One way to spoil a complete RPS, with a part of the message that must result. As one field
    // is blanked at a time, the message can be tied to that field.
    struct Caso {
        std::function<void(TObjRPS&)> muda;
        const char* erro;
    };
    // The service in brackets is the RPS description, but the customer is named from the CLIENTE
    // row: TOMADORA SA, not the taker's name on the RPS.
    const Caso casos[] = {
        {[](TObjRPS& r) { r.SetIssRetido({}); }, "Retenção de ISS não informada!"},
        {[](TObjRPS& r) { r.SetDiscriminacao({}); }, "Discriminação do serviço prestado vazia!"},
        {[](TObjRPS& r) { r.SetCodigoTributacaoMunicipio({}); }, "Código de tributação do serviço [2 CONSERTO]\rnão"},
        {[](TObjRPS& r) { r.SetItemListaServico({}); }, "Código do serviço [2 CONSERTO] prestado vazio!"},
        {[](TObjRPS& r) { r.SetCPFTomador({}); }, "CPF/CNPJ do Cliente [00000007 - TOMADORA SA] vazio!"},
        {[](TObjRPS& r) { r.SetCEPTomador({}); }, "CEP do Cliente [00000007 - TOMADORA SA] vazio!"},
    };
    TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
    for (const Caso& c : casos) {
        auto r = rps();
        c.muda(*r);
        try {
            g.ValidaRPS(*r);
            ADD_FAILURE() << c.erro;
        } catch (const Exception& e) {
            EXPECT_THAT(e.Message().toStdString(), HasSubstr(c.erro));
        }
    }
    // The branch's settings complete the RPS; a Simples Nacional branch
    // without a special regime is refused.
    auto r = rps();
    // Validation also writes to its argument. The nature of operation, cultural incentive and
    // special regime were unset and come back as 1, 2 and 6.
    g.ValidaRPS(*r);
    EXPECT_EQ(r->GetNaturezaOperacao(), QStringLiteral("1"));
    EXPECT_EQ(r->GetIncentivadorCultural(), QStringLiteral("2"));
    EXPECT_EQ(r->GetRegimeEspecialTributacao(), QStringLiteral("6"));
    banco.executar("UPDATE PARANFSE SET REGIMEESPECIALTRIBUTACAO = NULL");
    // A fresh RPS is needed, because the first one already carries the 6 filled in above. The
    // generator is the same, so it must notice the changed setting between two calls.
    auto semRegime = rps();
    EXPECT_THROW(g.ValidaRPS(*semRegime), Exception);
}

TEST_F(GeraXMLNFSeNL, PreviaValidaENadaGrava)
{
    TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
    g.AdicionaRPS(rps());
    EXPECT_TRUE(g.FGerarValidarXmlNfse(true));
    // The file name derives from the batch number, which exists only after generation has numbered
    // the batch.
    const QString arquivo = TClassGeraXMLNFSeNL::ArquivoLote(g.Lotes().Lote(0).NumeroLote());
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(QFile::exists(TClassGeraXMLNFSeNL::ArquivoCabecalho()));
    // A broken document is refused by the installed schemas.
    const QString quebrado = QStringLiteral("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>");
    // Overwrites the generated file in place, since ValidarXML takes a path and reads the document
    // from disk.
    PGravaArquivoTexto(arquivo, quebrado);
    try {
        g.ValidarXML(arquivo);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Where the schema complains, and the text of that line.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ao validar o XML, foi encontrado o erro na linha 1, coluna ")))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\r\n") + quebrado)) << e.Message().toStdString();
    }

    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM LOTENFSE").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM COMPLNFSE").toInt(), 0);
}

TEST_F(GeraXMLNFSeNL, CancelamentoSoDeNFSeEmitidaDaFilial)
{
    // Both rows share the invoice, series and NFS-e number 77 and differ in branch and status: 5
    // for branch 02, 6 for branch 01. A lookup that ignored the branch would find the 5.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS, "
                   "NUMERONFSE) VALUES ('02', 40, '15', 'NF', '1', '00000123', 'A', 5, '77')");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS, "
                   "NUMERONFSE) VALUES ('01', 41, '16', 'NF', '1', '00000123', 'A', 6, '77')");
    TClassGeraXMLNFSeNL g(cn.get(), QStringLiteral("01"));
    // Already cancelled here; the other branch's issued row does not count.
    EXPECT_NO_THROW(g.GerarXMLCancelamentoNFSe(QStringLiteral("77"), QStringLiteral("00000123"), QStringLiteral("A"),
                                               QStringLiteral("Erro")));
    // With its own row at 5 the call goes ahead. It writes the request file and then raises in
    // this setup, so the file checked below exists despite the exception.
    banco.executar("UPDATE LOTENFSE SET STATUS = 5 WHERE CODEMPRESA = '01'");
    EXPECT_THROW(g.GerarXMLCancelamentoNFSe(QStringLiteral("77"), QStringLiteral("00000123"), QStringLiteral("A"),
                                            QStringLiteral("Erro")),
                 Exception);
    EXPECT_TRUE(QFile::exists(FDiretorioXSDNFSe() + QStringLiteral("/temp_solicita_cancelamento_77.xml")));
}

}  // namespace

}  // namespace teste_nfse_engine_generator_gera_xml_nfse_nl_test
