/*
 * Checks that a signature made over InfNfse survives being parsed, stored and written out again.
 * Each case builds a city answer, signs it with the test client key, stores it in COMPLNFSE and
 * lets the processor for that layout handle it. The NFS-e saved on the RPS row and the list saved
 * on the batch row are then verified with the matching certificate. Because the signature covers
 * the canonical form of InfNfse, a changed namespace, prefix or text node inside it would break
 * the digest.
 */
#include "nfse/engine/processing/processa_nfse_bh.h"
#include "nfse/engine/processing/processa_nfse_nl.h"

#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/certificados_teste.h"
#include "support/consultas_teste.h"
#include "support/sincronizacao_nfse_falsa.h"
#include "../generator/emissao_nfse_teste.h"

#include <xmlsec/templates.h>

#include <functional>
#include <gtest/gtest.h>

// The NFS-e the city signed, as the batch consultation stores them: the
// signature, written back by the node layer and read again, still verifies,
// in the stored NFS-e of the RPS and in the batch's list.

namespace teste_nfse_engine_processing_assinatura_retorno_nfse_test {

namespace {

const char* const kAbrasfAssinada = "http://www.abrasf.org.br/nfse.xsd";

// The city's answer with its one NFS-e signed the way the cities sign:
// InfNfse referenced by its Id, inclusive canonicalisation, the Signature
// beside it declaring its own default namespace.
QByteArray respostaAssinada(const QString& InfNfse, const CertificadosTeste& Certificados)
{
    int total = 0;
    assinaturasQueConferem("<a/>", Certificados.clienteCertificado(), total);  // starts the library
    const QByteArray texto = (QStringLiteral("<ConsultarLoteRpsResposta xmlns=\"%1\"><Situacao>4</Situacao><ListaNfse>"
                                             "<CompNfse><Nfse>%2</Nfse></CompNfse></ListaNfse>"
                                             "</ConsultarLoteRpsResposta>")
                                  .arg(QLatin1String(kAbrasfAssinada), InfNfse))
                                 .toUtf8();
    xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return {};
    // Depth-first search by local name that ignores namespaces. It is held in a std::function
    // because the lambda has to call itself.
    std::function<xmlNodePtr(xmlNodePtr, const char*)> achar = [&](xmlNodePtr No, const char* Nome) -> xmlNodePtr {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST Nome))
                return n;
            if (xmlNodePtr f = achar(n->children, Nome))
                return f;
        }
        return nullptr;
    };
    xmlNodePtr inf = achar(xmlDocGetRootElement(doc), "InfNfse");
    xmlAttrPtr id = xmlHasProp(inf, BAD_CAST "Id");
    // Without a DTD, libxml2 does not know that the attribute Id is an identifier. Registering it
    // is what lets the reference "#N1" resolve, so each InfNfse passed in must carry Id="N1".
    xmlAddID(nullptr, doc, BAD_CAST "N1", id);
    xmlNodePtr assinatura = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    // Added to the parent of InfNfse, so the signature is its sibling and lies outside the content
    // it signs.
    xmlAddChild(inf->parent, assinatura);
    xmlNodePtr referencia =
        xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr, BAD_CAST "#N1", nullptr);
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(referencia, xmlSecTransformInclC14NId);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    ctx->signKey = xmlSecCryptoAppKeyLoad(QFile::encodeName(Certificados.clienteChave()).constData(),
                                          xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr);
    QByteArray assinado;
    // Signing fills the digest and signature values into the document tree, so the text can be
    // dumped only afterwards. The dump is copied into the QByteArray before libxml2's buffer is
    // freed.
    if (ctx->signKey && xmlSecDSigCtxSign(ctx, assinatura) >= 0) {
        xmlChar* saida = nullptr;
        int tamanho = 0;
        xmlDocDumpMemory(doc, &saida, &tamanho);
        assinado = QByteArray(reinterpret_cast<const char*>(saida), tamanho);
        xmlFree(saida);
    }
    // Destroying the context also frees the key held in signKey, so the key needs no release of
    // its own.
    xmlSecDSigCtxDestroy(ctx);
    xmlFreeDoc(doc);
    return assinado;
}

class RetornoAssinadoNFSe : public TesteComConexao {
protected:
    // One RPS in batch 30, tied to invoice 00000001-A, with QUANTIDADERPS at 1 to agree with the
    // single NFS-e in the answer.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
                       "VALUES ('01', 30, '1', 'A', '1', 2, '00000001', 'A')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000001', 'A')");
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS) VALUES ('01', 30, 1)");
    }
    // Updates without a WHERE, relying on the one COMPLNFSE row that SetUp inserted.
    void resposta(const QByteArray& Texto)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET RETORNOXML = :R");
        q.ParamByName(QStringLiteral("R")).SetAsMemo(QString::fromUtf8(Texto));
        q.ExecSQL();
    }
    QString valor(const char* Sql) { return consultaTeste::valor(cn.get(), QString::fromLatin1(Sql)).toString(); }

    // Initialised from banco, which is a base class member and so already exists at this point.
    CertificadosTeste certificados{banco.pasta().arquivo(QStringLiteral("certs/"))};
};

TEST_F(RetornoAssinadoNFSe, AssinaturaDaCidadeConfereNasNFSeGuardadas)
{
    ASSERT_TRUE(certificados.valido());
    // The layouts differ in where the RPS identification sits: directly under InfNfse in the
    // first, and inside the service declaration in the second. Each case therefore names its own
    // processor.
    const struct {
        const char* leiaute;
        QString infNfse;
        std::function<void(TSQLConnection*)> processar;
    } casos[] = {
        {"ABRASF 1",
         QStringLiteral("<InfNfse Id=\"N1\"><Numero>901</Numero><CodigoVerificacao>CV1</CodigoVerificacao>"
                        "<IdentificacaoRps><Numero>1</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                        "</InfNfse>"),
         [](TSQLConnection* C) { TClassProcessaNFSeBH(C, QStringLiteral("01")).PProcessaRetornoConsLote(30); }},
        {"ABRASF 2",
         QStringLiteral("<InfNfse Id=\"N1\"><Numero>901</Numero><CodigoVerificacao>CV1</CodigoVerificacao>"
                        "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>1"
                        "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps><Servico><Valores>"
                        "<ValorServicos>100.00</ValorServicos></Valores></Servico></InfDeclaracaoPrestacaoServico>"
                        "</DeclaracaoPrestacaoServico></InfNfse>"),
         [](TSQLConnection* C) { TclassProcessaNFSENL(C, QStringLiteral("01")).PProcessaRetornoConsLote(30); }},
    };
    for (const auto& c : casos) {
        SincronizacaoFalsa sincronizacao;
        // Puts the row back to an unprocessed state, so that the second layout cannot pass on the
        // status and number left by the first.
        banco.executar("UPDATE LOTENFSE SET STATUS = 2, NUMERONFSE = NULL, NFSEGERADA = NULL");
        const QByteArray assinada = respostaAssinada(c.infNfse, certificados);
        int total = 0;
        // Proves that the signature is valid before storage, so a later failure points to the
        // processing and not to the signing.
        ASSERT_EQ(assinaturasQueConferem(assinada, certificados.clienteCertificado(), total), 1) << c.leiaute;
        resposta(assinada);
        c.processar(cn.get());
        ASSERT_EQ(valor("SELECT STATUS || ':' || NUMERONFSE FROM LOTENFSE"), QStringLiteral("5:901")) << c.leiaute;
        for (const char* sql : {"SELECT NFSEGERADA FROM LOTENFSE", "SELECT NFSEGERADA FROM COMPLNFSE"}) {
            const QString guardada = valor(sql);
            // libxml2 can make up a prefix beginning with "default" when it reconciles a namespace
            // that has none. The signed answer has no such text, and a new prefix inside InfNfse
            // would alter the signed form.
            EXPECT_FALSE(guardada.contains(QLatin1String("default"))) << c.leiaute << " " << sql;
            EXPECT_EQ(assinaturasQueConferem(guardada.toUtf8(), certificados.clienteCertificado(), total), 1)
                << c.leiaute << " " << sql << "\n" << guardada.toStdString();
            EXPECT_EQ(total, 1) << c.leiaute << " " << sql;
        }
    }
}

}  // namespace

}  // namespace teste_nfse_engine_processing_assinatura_retorno_nfse_test
