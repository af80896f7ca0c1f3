/*
 * Runs the BH generator through issue, batch query, cancellation and failure, and judges each
 * outcome by the documents the fake city received and the rows and queue entries left behind. The
 * fixture first lays out certificate, signer, schemas and parameter rows, and only then selects
 * the branch. A test fills a generator through adicionaNotas, calls ProcessarEmissao and reads the
 * tables back as comma-joined text. Signatures are recomputed with xmlsec from the raw request, so
 * a well-formed but wrong signature fails too. Environment variables and singletons outlive a
 * test, so TearDown has to clear them.
 */
#include "nfse/engine/gera_xml_nfse_bh.h"

#include "access/sessao.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "nfse/engine/espera_nfse.h"
#include "nfse/engine/funcoes_nfse.h"
#include "nfse/engine/log_nfse.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/esquemas_nfse.h"
#include "support/sessao_teste.h"
#include "support/sincronizacao_nfse_falsa.h"
#include "rps_teste.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

// The standard city's issue end to end: the generator writes and signs the
// requests through the signer stand-in, which carries them to the fake city
// on the fake authority's HTTPS server; the answers land in the batch rows,
// the invoices and the synchronisation queue. No real waits: the waiter is
// replaced and counts.

namespace {

using ::testing::HasSubstr;

// Every signature of the document checks against the certificate.
int assinaturasQueConferem(const QByteArray& Documento, const QString& CertificadoPem, int& Total)
{
    // A function-local static runs the xmlsec start-up once per process and remembers its result.
    // If it failed, later calls return 0 as well instead of trying again.
    static const bool iniciado = [] {
        return xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
    }();
    // Zeroed before the early returns, so an unreadable document gives 0 of 0 and cannot leave a
    // count from an earlier call in the caller's variable.
    Total = 0;
    if (!iniciado)
        return 0;
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    xmlDocPtr doc = xmlReadMemory(Documento.constData(), int(Documento.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return 0;
    // Siblings are walked by the loop and children by recursion, so the whole tree is covered.
    // This pass must finish before verification, because a signature may refer to an element
    // anywhere in the document.
    std::function<void(xmlNodePtr)> registraIds = [&](xmlNodePtr No) {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            // Without a DTD, libxml2 treats Id as an ordinary attribute. A signature reference
            // such as "#x" resolves only after the value is registered as an ID; without this step
            // the verification could not find the signed element.
            if (xmlAttrPtr id = xmlHasProp(n, BAD_CAST "Id")) {
                xmlChar* v = xmlNodeListGetString(doc, id->children, 1);
                // xmlAddID keeps its own copy of the value, so the string can be freed right
                // after.
                xmlAddID(nullptr, doc, v, id);
                xmlFree(v);
            }
            registraIds(n->children);
        }
    };
    registraIds(xmlDocGetRootElement(doc));
    int conferem = 0;
    std::function<void(xmlNodePtr)> verifica = [&](xmlNodePtr No) {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            if (xmlSecCheckNodeName(n, xmlSecNodeSignature, xmlSecDSigNs)) {
                // Counted before verification, so a signature that does not check still shows up
                // in Total. With four signatures and one bad, the function returns 3 and Total is
                // 4.
                ++Total;
                xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
                // The key comes from the expected certificate and not from the document, so a
                // signature made with another key does not count. The context owns the key and
                // frees it in xmlSecDSigCtxDestroy, which is why it is loaded again for each
                // signature.
                ctx->signKey = xmlSecCryptoAppKeyLoad(QFile::encodeName(CertificadoPem).constData(),
                                                      xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
                // A return value of zero or more only says that the check could run. Whether the
                // signature matched is in the context's status, so both are needed.
                if (ctx->signKey && xmlSecDSigCtxVerify(ctx, n) >= 0 && ctx->status == xmlSecDSigStatusSucceeded)
                    ++conferem;
                xmlSecDSigCtxDestroy(ctx);
                // The contents of a Signature element are not searched for further signatures.
                continue;
            }
            verifica(n->children);
        }
    };
    verifica(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return conferem;
}

class EmissaoNFSeBH : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    SincronizacaoFalsa sincronizacao;
    DialogosRoteirizados dialogos;
    // Optional because it can only be built in SetUp, where the temporary program folder it writes
    // to is taken from banco.
    std::optional<AutoridadeNFeFalsa> cidade;
    QList<int> esperas;
    QStringList statusNasEsperas;
    // Stands in for the real wait: it notes the requested milliseconds and the batch status at
    // that very moment, then returns at once. It is declared after both lists because the lambda
    // writes to them, so they are built before it and destroyed after it.
    Registro<TEsperaNFSe>::Substituicao espera{[this](int Ms) {
        esperas << Ms;
        statusNasEsperas << coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'");
    }};

    void SetUp() override
    {
        // The base fixture goes first because everything below relies on its banco and cn.
        TesteComConexao::SetUp();
        PastaProgramaTemporaria& programa = banco.pasta();
        cidade.emplace(programa.arquivo(QStringLiteral("autoridade")));
        ASSERT_TRUE(cidade->valido());
        QDir().mkpath(programa.arquivo(QStringLiteral("Certificados")));
        ASSERT_TRUE(QFile::copy(cidade->clientePfx(), programa.arquivo(QStringLiteral("Certificados/loja.pfx"))));
        ASSERT_TRUE(QFile::link(QStringLiteral(MOVANTA_ASSINADOR_NFSE), FAssinadorNFSe()));
        // These variables belong to the whole process and are inherited by the programs it starts.
        // TearDown removes them again.
        qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
        qputenv("MOVANTA_AUTORIDADES", cidade->pastaAutoridades().toUtf8());
        esquemasNFSe::instalaEsquemasCidade(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));

        // The source of RPS numbers. It starts afresh in each test, which is why the tests can
        // name RPS 1, 2 and 3 outright.
        banco.executar("CREATE SEQUENCE G_NUMERORPS01");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'NATAL', "
                       "'RN', '2408102')");
        // CODCIDADE has to match the CIDADES row inserted just above, since that row carries the
        // branch's municipality code.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', CODCIDADE = '00010' "
                       "WHERE CODEMPRESA = '01'");
        TSQLQuery p(cn.get());
        p.SQL() << QStringLiteral("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, TIPOAMBIENTE, SERIERPS, TIPORPS, "
                                  "OPTANTESIMPLES, EXIBIRJANELACERTIFICADO, URLWSHOMOLOGACAO, NATUREZAOPERACAO) VALUES ('01', 0, '2', "
                                  "'NF', '1', '2', 'N', :URL, '50')");
        // The fake server's address is known only at run time, so it is bound as a parameter. It
        // goes into the homologation column, in line with TIPOAMBIENTE '2'.
        p.ParamByName(QStringLiteral("URL")).SetAsString(cidade->urlNFSe());
        p.ExecSQL();
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, LOG, CERTIFICADOA3) VALUES ('01', 'N', 'N')");
        TSQLQuery c(cn.get());
        c.SQL() << QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', :S, :T)");
        // The certificate row is keyed by this machine's serial as the session reports it, so a
        // fixed value here would not match on another machine.
        c.ParamByName(QStringLiteral("S")).SetAsString(TSessao::get()->RetornaSerialHD());
        c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                     + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("\r\n"));
        c.ExecSQL();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // Selected last, so that nothing the session loads for the branch can predate the rows
        // written above.
        TSessao::get()->DefineFilial(QStringLiteral("01"));
    }
    // The log, the certificate object and the session are released here so that the next test
    // starts with new ones built on its own database.
    void TearDown() override
    {
        qunsetenv("MOVANTA_SENHA_CERTIFICADO");
        qunsetenv("MOVANTA_AUTORIDADES");
        LiberarLogNFSe();
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Joins the rows of a one-column query with commas. For a DISTINCT status query, "5" therefore
    // means that all rows agree, while two differing rows would give something like "2,5" and fail
    // the comparison.
    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
    QString coluna(const char* Sql) { return coluna(QString::fromUtf8(Sql)); }

    // The RPS of invoices 11, 12, ... with their invoice rows.
    void adicionaNotas(TClassGeraXMLNFSe& G, int Quantidade, int Primeira = 11)
    {
        for (int i = 0; i < Quantidade; ++i) {
            const QString numero = QString::number(Primeira + i);
            auto rps = rpsDeTeste(numero);
            // Cleared so that the generator assigns the number itself. Invoices 11, 12 and 13 thus
            // end up with RPS 1, 2 and 3.
            rps->SetNumeroRPS(QString());
            // Takes the number from the RPS and not from the local variable, because the RPS holds
            // the form stored in the tables, such as 00000011. It must run before the move below,
            // which leaves rps empty.
            banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', 'A')")
                               .arg(rps->NumNF));
            G.AdicionaRPS(std::move(rps));
        }
    }
};

TEST_F(EmissaoNFSeBH, TresRPSSaoEmitidosDeUmaVezComAssinaturasQueConferem)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 3);
    ASSERT_NO_THROW(gerador.ProcessarEmissao());

    const QStringList envios = cidade->documentosNFSe(QStringLiteral("GerarNfse"));
    // Three RPS still fit into one synchronous GerarNfse request; the next test shows that four
    // take the batch route.
    ASSERT_EQ(envios.size(), 1);
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).isEmpty());
    EXPECT_THAT(envios[0].toStdString(), HasSubstr("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"));
    int total = 0;
    // One signature for each of the three RPS plus one for the batch makes four. Checking total as
    // well rules out an extra signature that fails.
    EXPECT_EQ(assinaturasQueConferem(envios[0].toUtf8(), cidade->clienteCertificado(), total), 4);
    EXPECT_EQ(total, 4);

    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'"), QStringLiteral("5"));
    // Ordering by NUMNF lines invoices 11, 12 and 13 up with RPS 1, 2 and 3, so a number written
    // to the wrong invoice is noticed.
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = '01' ORDER BY NUMNF"),
              QStringList({cidade->nfseDoRps(QStringLiteral("1")), cidade->nfseDoRps(QStringLiteral("2")),
                           cidade->nfseDoRps(QStringLiteral("3"))})
                  .join(QLatin1Char(',')));
    EXPECT_EQ(sincronizacao.fila.size(), 3);
    // GerarNfse brings the NFS-e back in its own answer, so there is nothing to wait for.
    EXPECT_TRUE(esperas.isEmpty());
    // The batch as signed and sent is kept with its protocol; the city's
    // NFS-e as the city wrote them.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE WHERE PROTOCOLO STARTING WITH 'PROT' AND LOTERPSASSINADO "
                     "CONTAINING 'SignatureValue' AND RETORNOXML IS NULL"),
              QStringLiteral("1"));
    EXPECT_THAT(coluna("SELECT NFSEGERADA FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(),
                HasSubstr("<CodigoVerificacao>"));
}

TEST_F(EmissaoNFSeBH, QuatroRPSVaoEmLoteQueEConsultadoDepoisDeEnviado)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 4);
    ASSERT_NO_THROW(gerador.ProcessarEmissao());

    // One send and one query: the first query already returns the finished batch, so the generator
    // does not poll again.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 1);
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 1);
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("GerarNfse")).isEmpty());
    // Sent (2) while the city works on it, then issued.
    EXPECT_EQ(esperas, QList<int>({15000}));
    EXPECT_EQ(statusNasEsperas, QStringList({QStringLiteral("2")}));
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE WHERE CODEMPRESA = '01'"), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE STARTING WITH '2024'"), QStringLiteral("4"));
    EXPECT_EQ(sincronizacao.fila.size(), 4);
}

TEST_F(EmissaoNFSeBH, RespostasDaCidadeSeguemOLeiauteVersao1)
{
    {
        // Four RPS are used on purpose, because they force the batch route and so produce both a
        // reception answer and a query answer to validate.
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 4);
        gerador.ProcessarEmissao();
    }
    // Scripts the city to answer the cancellation with error E79.
    cidade->definirCidade(QStringLiteral("CancelarNfse"), {QStringLiteral("E79")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                     QStringLiteral("A"), {});
    const QStringList respostas = cidade->respostasNFSe();
    // Three answers are expected: batch reception, batch query and cancellation. Fewer would mean
    // that a layout went unchecked.
    ASSERT_EQ(respostas.size(), 3);
    auto& esquemas = esquemasNFSe::TEsquemas::instancia();
    const QString publicado = QDir(esquemasNFSe::pastaPublicada()).filePath(QStringLiteral("nfse_v1.xsd"));
    // erros gives an empty text for a valid answer. Comparing the text itself prints the schema
    // errors on failure, followed by the answer.
    for (const QString& r : respostas)
        EXPECT_EQ(esquemas.erros(r.toUtf8(), publicado).toStdString(), "") << r.toStdString();
    // An E79 answer counts as cancelled.
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
}

TEST_F(EmissaoNFSeBH, CancelamentoConfirmadoMarcaONFSeCancelado)
{
    {
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 1);
        gerador.ProcessarEmissao();
    }
    const QString nfse = cidade->nfseDoRps(QStringLiteral("1"));
    // A new generator without any RPS added, so the cancellation has to work from its arguments
    // and the stored rows, not from the batch issued above.
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {}));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
    EXPECT_THAT(coluna("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(),
                HasSubstr("<DataHoraCancelamento>"));
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("CancelarNfse"));
    ASSERT_EQ(pedidos.size(), 1);
    int total = 0;
    EXPECT_EQ(assinaturasQueConferem(pedidos[0].toUtf8(), cidade->clienteCertificado(), total), 1);
    // The issue had already queued this invoice, so the entry for the cancellation is the last
    // one.
    EXPECT_THAT(sincronizacao.fila.last().toStdString(), HasSubstr("/1 01 00000011-A"));
    // A cancelled NFS-e is not sent again.
    gerador.GerarXMLCancelamentoNFSe(nfse, QStringLiteral("00000011"), QStringLiteral("A"), {});
    // The fake city's list is cumulative, so a count still at 1 proves that the second call sent
    // nothing.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).size(), 1);
}

TEST_F(EmissaoNFSeBH, AliquotaDiferenteDaCidadeMantemONFSeEANota)
{
    // The city will answer with a rate of 0.03 while the invoice item below is stored with 5,
    // which makes the two disagree.
    cidade->definirAliquotaCidade(QStringLiteral("0.03"));
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, ALIQISS) VALUES "
                   "('01', '00000011', 'A', '000001', 1, '0000', 5)");
    try {
        gerador.ProcessarEmissao();
        // Reached only if no exception was thrown, so a silent success fails the test. The other
        // tests that expect an error use the same pattern.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro"));
    }
    // The exception comes after the issue is complete: the batch is at status 5 and the invoice
    // has its number, so callers must not take this error to mean that nothing was issued.
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC"), cidade->nfseDoRps(QStringLiteral("1")));
}

TEST_F(EmissaoNFSeBH, CertificadoA3AssinaEEnviaDeUmaVezOuRelataOPinCancelado)
{
    // The A3 mark is set both on the certificate and in the branch parameters.
    banco.executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    {
        TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
        adicionaNotas(gerador, 2);
        ASSERT_NO_THROW(gerador.ProcessarEmissao());
    }
    // The engine signs nothing itself; the signer signs every RPS and the
    // batch as it sends.
    const QStringList envios = cidade->documentosNFSe(QStringLiteral("GerarNfse"));
    ASSERT_EQ(envios.size(), 1);
    int total = 0;
    // Two RPS signatures and one for the batch.
    EXPECT_EQ(assinaturasQueConferem(envios[0].toUtf8(), cidade->clienteCertificado(), total), 3);
    EXPECT_EQ(total, 3);
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("5"));

    TSQLQuery c(cn.get());
    c.SQL() << QStringLiteral("UPDATE NFECERT SET TEXTOCERTIFICADO = :T");
    c.ParamByName(QStringLiteral("T")).SetAsMemo(QStringLiteral("[NFe]\r\nnomeCertificado=")
                                                 + AutoridadeNFeFalsa::nomeCliente()
                                                 + QStringLiteral("\r\nrespostaA3=cancelado\r\n"));
    c.ExecSQL();
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    // Starts at invoice 21 because rows for 11 and 12 already exist from the first issue.
    adicionaNotas(gerador, 1, 21);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar o XML da NFS-e: A operação foi cancelada pelo usuário."));
    }
    // Still the single request of the first issue, so the cancelled signature sent nothing to the
    // city.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("GerarNfse")).size(), 1);
}

TEST_F(EmissaoNFSeBH, RecusaDaCidadeGuardaOsErrosEExcluiOLote)
{
    // Scripts the city to refuse the synchronous request with error E160.
    cidade->definirCidade(QStringLiteral("GerarNfse"), {QStringLiteral("E160")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro "
                                              "foi encontrado: E160 - Recusa E160 da prefeitura\r"));
    }
    // The stored list is trimmed because its lines end in a carriage return, as the message above
    // shows.
    EXPECT_EQ(coluna("SELECT LISTAERROS FROM COMPLNFSE").trimmed(), QStringLiteral("E160 - Recusa E160 da prefeitura"));
    // The error list set status 3; the RPS without document then left the
    // batch.
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("7"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeBH, CidadeEmSilencioDezVezesAvisaQueNaoHouveComunicacao)
{
    // The scripted silence leaves each GerarNfse request without a usable answer, which drives the
    // retry loop to its end.
    cidade->definirCidade(QStringLiteral("GerarNfse"), {QStringLiteral("silencio")});
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 1);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(),
                    HasSubstr("Ao transmitir o lote, o seguinte erro foi encontrado: Não houve comunicação com a "
                              "prefeitura.\rPossibilidades de correção, avaliar:\r1. Se a internet"));
    }
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("GerarNfse")).size(), 10);
    // Ten attempts come with ten waits of 15000 ms, which would be 150 seconds with the real
    // waiter.
    EXPECT_EQ(esperas, QList<int>(10, 15000));
    EXPECT_EQ(coluna("SELECT DISTINCT STATUS FROM LOTENFSE"), QStringLiteral("7"));
}

TEST_F(EmissaoNFSeBH, FalhaAntesDoEnvioNaoDeixaLinhasDoLote)
{
    // The signer cannot open the certificate: the batch is never signed.
    qputenv("MOVANTA_SENHA_CERTIFICADO", "errada");
    // The wrong password replaces the one from SetUp before the generator is used, and TearDown
    // removes the variable as usual.
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gerar o XML da NFS-e: "));
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("não encontrado ou senha inválida"));
    }
    // Unlike a refusal by the city, which keeps the rows with status 7, a failure before sending
    // leaves no rows at all.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE"), QStringLiteral("0"));
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("GerarNfse")).isEmpty());
}

// A queue that refuses its second document.
class SincronizacaoQueRecusa final : public ISincronizacaoNF {
public:
    // registrar returns the implementation that was active before. It is kept so that the
    // destructor can put it back, which lets this object replace the fixture's queue for the
    // length of one test.
    SincronizacaoQueRecusa() { anterior_ = Registro<ISincronizacaoNF>::registrar(this); }
    ~SincronizacaoQueRecusa() override { Registro<ISincronizacaoNF>::registrar(anterior_); }
    void AdicionaFilaSincronizacao(const TDocumentoSincronizacaoNF&) override
    {
        // The first document is accepted and the second throws, so the failure strikes when one
        // NFS-e has already been handled.
        if (++documentos == 2)
            throw Exception(QStringLiteral("Fila indisponível"));
    }
    void IniciaSincronizacao() override {}
    int documentos = 0;

private:
    // Not owned: it is only held to be registered again.
    ISincronizacaoNF* anterior_;
};

TEST_F(EmissaoNFSeBH, FalhaAoGuardarONFSeNaoDeixaNumerosPelaMetade)
{
    // Declared before the generator, so it is still registered while the generator works and is
    // destroyed after it.
    const SincronizacaoQueRecusa recusa;
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    try {
        gerador.ProcessarEmissao();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gravar NFS-e gerada no banco: Fila indisponível"));
    }
    // The first RPS had got past the queue before the second failed, yet neither table keeps a
    // number: the NFS-e of a batch are stored together or not at all.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeBH, RPSSemNotaGuardaSeuNFSeSemEntrarNaFila)
{
    TClassGeraXMLNFSeBH gerador(cn.get(), QStringLiteral("01"));
    adicionaNotas(gerador, 2);
    // Index 1 is the second RPS. Its invoice number is emptied after it was added, so the batch
    // carries one RPS with an invoice and one without.
    gerador.Lotes().Lote(0).RPS(1).NumNF.clear();
    ASSERT_NO_THROW(gerador.ProcessarEmissao());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE WHERE NUMERONFSE IS NOT NULL AND STATUS = 5"), QStringLiteral("2"));
    // Both RPS are issued, but a queue entry needs an invoice to refer to, so only the first one
    // has it.
    EXPECT_EQ(sincronizacao.fila.size(), 1);
}

}  // namespace
