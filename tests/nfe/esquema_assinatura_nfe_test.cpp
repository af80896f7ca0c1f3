/*
 * Exercises the path an NFe document takes from generated XML to stored signature: schema
 * validation, translation of schema errors into messages for the user, signing through an
 * external-style command call, and storage in the database. The validation tests build a document
 * in memory, damage it where needed and compare the error text exactly. The signing tests write
 * the text to a temporary folder, run the signer on it and read back the output file. File names
 * are fixed, so a later write or signing in the same folder replaces the earlier one. Documents
 * from novaNFe belong to the test, which frees them once text or errors have been taken.
 */
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe_teste.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/pasta_temporaria.h"

#include <QElapsedTimer>
#include <QFile>

#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <gtest/gtest.h>

namespace teste_nfe_esquema_assinatura_nfe_test {

namespace {

const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// Gives the validator's error text; an empty string means the document conforms.
QString validar(xmlDocPtr Documento)
{
    return TEsquemaNFe::ValidarDocumento(Documento, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace);
}

// The first element of that local name.
xmlNodePtr elemento(xmlDocPtr Documento, const char* Nome)
{
    // Matching on local-name() finds elements whatever their namespace, so no prefix has to be
    // registered on the context. The name is pasted between single quotes and therefore cannot
    // contain one.
    xmlXPathContextPtr ctx = xmlXPathNewContext(Documento);
    const QByteArray expr = QByteArray("//*[local-name()='") + Nome + "']";
    xmlXPathObjectPtr r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expr.constData()), ctx);
    xmlNodePtr no = r && r->nodesetval && r->nodesetval->nodeNr > 0 ? r->nodesetval->nodeTab[0] : nullptr;
    // Freeing the result releases the node list, not the nodes, which the document still owns. The
    // returned pointer is valid only while that document lives, and is null when nothing matches.
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(ctx);
    return no;
}

// ASSERT_TRUE needs a void function and returns from this one only: if the file cannot be opened,
// the failure is recorded but the calling test carries on. The data reaches the disk when f is
// destroyed and closes, so callers can read the file right after the call.
void gravar(const QString& Arquivo, const QByteArray& Texto)
{
    QFile f(Arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Texto);
}

// A file that cannot be opened gives the same empty result as an empty file, so callers should
// compare against expected content.
QByteArray ler(const QString& Arquivo)
{
    QFile f(Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(EsquemaNFe, UnsignedDocumentLacksOnlyItsSignature)
{
    xmlDocPtr d = nfeteste::novaNFe();
    const QString erro = validar(d);
    // The schema reports the first child it still needs, so this exact text also shows that
    // everything before the signature was accepted. infNFeSupl is listed because it is optional
    // and may come ahead of Signature. The path of the failing element follows after \r\n.
    EXPECT_EQ(erro, QStringLiteral("Element '{http://www.portalfiscal.inf.br/nfe}NFe': Missing child element(s). "
                                   "Expected is one of ( {http://www.portalfiscal.inf.br/nfe}infNFeSupl, "
                                   "{http://www.w3.org/2000/09/xmldsig#}Signature ).\r\n/NFe"))
        << erro.toStdString();
    xmlFreeDoc(d);
}

TEST(EsquemaNFe, SchemaListThatDoesNotLoadIsReported)
{
    xmlDocPtr d = nfeteste::novaNFe();
    try {
        // A schema list that cannot be loaded raises an exception instead of returning text,
        // unlike a document that breaks the schema. ADD_FAILURE does not leave the test, so the
        // document is freed on either route.
        TEsquemaNFe::ValidarDocumento(d, nfeteste::pastaEsquemas(), {QStringLiteral("naoexiste.xsd")}, kNamespace);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro ao carregar os XSD's: ")));
    }
    xmlFreeDoc(d);
}

TEST(EsquemaNFe, FileWithDoctypeOrBrokenTextIsNotValidated)
{
    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo(QStringLiteral("XML_NFE1.XML"));
    // This text is well formed, so the refusal is due to the DOCTYPE and its entity declaration.
    // The second text fails for another reason, a closing tag that does not match, yet gets the
    // same prefix.
    gravar(arquivo, "<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY e \"x\">]><NFe/>");
    const QString comDoctype =
        TEsquemaNFe::ValidarArquivo(arquivo, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace);
    EXPECT_TRUE(comDoctype.startsWith(QStringLiteral("Erro ao carregar o XML. "))) << comDoctype.toStdString();
    gravar(arquivo, "<NFe><infNFe></NFe>");
    const QString quebrado =
        TEsquemaNFe::ValidarArquivo(arquivo, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace);
    EXPECT_TRUE(quebrado.startsWith(QStringLiteral("Erro ao carregar o XML. "))) << quebrado.toStdString();
}

class TraducaoErroEsquema : public TesteComConexao {};

TEST_F(TraducaoErroEsquema, UnexpectedElementNamesItsParentAndTheExpectedOne)
{
    xmlDocPtr d = nfeteste::novaNFe();
    xmlNodePtr nome = elemento(d, "xNome");
    // xmlFreeNode does not detach a node from its tree. Without unlinking first, the document
    // would keep a pointer to freed memory and xmlFreeDoc would free it again.
    xmlUnlinkNode(nome);
    xmlFreeNode(nome);
    const QString erro = validar(d);
    xmlFreeDoc(d);
    QString mensagem;
    TMensagemnfeDao(cn.get()).TraduzErroValidacao(erro, mensagem);
    // With xNome gone, the parser meets enderEmit where xNome was due. The message therefore
    // blames the element that is present, names its parent, and then gives the one that is absent.
    EXPECT_EQ(mensagem, QStringLiteral("Erro na estrutura do XML gerado.\rElemento <enderEmit> não esperado de acordo "
                                       "com modelo do elemento pai <emit>\rElemento esperado: <xNome>\rVerifique se "
                                       "foi informado valor para o elemento esperado."))
        << erro.toStdString();
}

TEST_F(TraducaoErroEsquema, FacetViolationNamesTheValueAndTheTagsGuidance)
{
    // CODIGO holds the tag name, which is how the guidance text is found for the failing element.
    // It must be in the table before the translation runs.
    banco.executar(QStringLiteral("INSERT INTO MENSAGENSNFE (ID, CODIGO, MENSAGEMAMIGAVEL) VALUES "
                                  "(1, 'CNPJ', 'Informe os 14 dígitos do CNPJ.')"));
    xmlDocPtr d = nfeteste::novaNFe();
    // Three digits break the 14-digit rule while leaving the structure intact, so the error
    // concerns the value and 123 comes back between brackets in the message.
    xmlNodeSetContent(elemento(d, "CNPJ"), reinterpret_cast<const xmlChar*>("123"));
    const QString erro = validar(d);
    xmlFreeDoc(d);
    QString mensagem;
    TMensagemnfeDao(cn.get()).TraduzErroValidacao(erro, mensagem);
    EXPECT_EQ(mensagem, QString::fromUtf8("O conteúdo [123] informado para para a tag <CNPJ> é invalido.\r\r"
                                          "Orientações:\rInforme os 14 dígitos do CNPJ."))
        << erro.toStdString();
}

class AssinaturaNFe : public ::testing::Test {
protected:
    // Must stay declared before assinador, whose initialiser reads the folder's path; members are
    // built in declaration order.
    PastaProgramaTemporaria pasta;
    nfeteste::AssinadorTeste assinador{pasta.caminho()};

    // Returns the path of the signed file when the signer exits with 0, and an empty string
    // otherwise. Grupo is the name of the element to sign. Successive calls reuse the same two
    // files, so a path kept from an earlier call points to the latest output.
    QString assinar(const QByteArray& Texto, QString* Saida = nullptr, const char* Grupo = "infNFe")
    {
        gravar(pasta.arquivo(QStringLiteral("XML_NFE1.XML")), Texto);
        const int r = assinador.executar({QStringLiteral("assina"), QString::fromLatin1(Grupo),
                                          pasta.arquivo(QStringLiteral("XML_NFE1.XML")),
                                          pasta.arquivo(QStringLiteral("NFE_ASSINADA1.XML"))},
                                         Saida);
        return r == 0 ? pasta.arquivo(QStringLiteral("NFE_ASSINADA1.XML")) : QString();
    }
};

TEST_F(AssinaturaNFe, SignedDocumentIsValidAndVerifiesUntilOneByteChanges)
{
    ASSERT_TRUE(assinador.valido());
    xmlDocPtr d = nfeteste::novaNFe();
    const QByteArray texto = nfeteste::textoDe(d);
    xmlFreeDoc(d);
    QString saida;
    const QString assinado = assinar(texto, &saida);
    ASSERT_FALSE(assinado.isEmpty()) << saida.toStdString();
    const QByteArray resultado = ler(assinado);
    // The result is expected as one line with no XML declaration, which lets it be compared and
    // embedded as a plain run of bytes. No temporary file may remain beside it.
    EXPECT_FALSE(resultado.startsWith("<?xml"));
    EXPECT_FALSE(resultado.contains('\n'));
    EXPECT_FALSE(QFile::exists(assinado + QStringLiteral(".tmp")));
    // The Reference URI is # followed by the Id of the signed element, which ties the digest to
    // that group alone.
    EXPECT_TRUE(resultado.contains("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                                   "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                                   "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
                                   "<Reference URI=\"#NFe35240512345678000195550010000001231000012340\"><Transforms>"
                                   "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
                                   "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
                                   "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/>"))
        << resultado.toStdString();
    // The signature is a sibling placed right after the signed group, not a child of it.
    EXPECT_TRUE(resultado.contains("</infNFe><Signature"));
    EXPECT_TRUE(resultado.contains("<KeyInfo><X509Data><X509Certificate>"));
    EXPECT_EQ(TEsquemaNFe::ValidarArquivo(assinado, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace),
              QString());
    EXPECT_TRUE(nfeteste::assinaturaConfere(resultado, assinador.certificado()));

    // Changing 100.00 to 100.01 alters one byte inside the signed group, so the digest no longer
    // matches. The ASSERT_NE confirms the replacement found its text; otherwise the last check
    // would fail for a misleading reason.
    QByteArray alterado = resultado;
    alterado.replace("<vProd>100.00</vProd>", "<vProd>100.01</vProd>");
    ASSERT_NE(alterado, resultado);
    EXPECT_FALSE(nfeteste::assinaturaConfere(alterado, assinador.certificado()));
}

TEST_F(AssinaturaNFe, EventAndVoidingGroupsAreSignedBesideThemselves)
{
    ASSERT_TRUE(assinador.valido());
    const QByteArray evento =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"1.00\"><idLote>1</idLote><evento versao=\"1.00\"><infEvento Id=\"ID1101113524051234567800019555"
        "001000000123100001234501\"><cOrgao>35</cOrgao></infEvento></evento></envEvento>";
    // The group sits two levels down, inside evento within envEvento. The signature has to land in
    // evento, its direct parent, rather than at the end of the root.
    const QString assinado = assinar(evento, nullptr, "infEvento");
    ASSERT_FALSE(assinado.isEmpty());
    const QByteArray r = ler(assinado);
    EXPECT_TRUE(r.contains("</infEvento><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"));
    EXPECT_TRUE(r.contains("</Signature></evento>"));
    const QByteArray inutilizacao = "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                    "<infInut Id=\"ID35241234567800019555001000000010000000010\"><tpAmb>2</tpAmb>"
                                    "</infInut></inutNFe>";
    ASSERT_FALSE(assinar(inutilizacao, nullptr, "infInut").isEmpty());
    // assinado still holds the path from the first signing, but the second one has overwritten
    // that file, so this reads the infInut result.
    EXPECT_TRUE(ler(assinado).contains("</infInut><Signature"));
}

TEST_F(AssinaturaNFe, FailuresPrintFatalErrorAndTheReason)
{
    ASSERT_TRUE(assinador.valido());
    xmlDocPtr d = nfeteste::novaNFe();
    const QByteArray texto = nfeteste::textoDe(d);
    xmlFreeDoc(d);
    QString saida;
    EXPECT_TRUE(assinar(texto, &saida, "infCanc").isEmpty());
    EXPECT_TRUE(saida.startsWith(QStringLiteral("Erro Fatal\n"))) << saida.toStdString();
    // infEvento is a group the signer accepts in the test above; here it fails because the
    // document has no such element, and the message must name it.
    EXPECT_TRUE(assinar(texto, &saida, "infEvento").isEmpty());
    EXPECT_TRUE(saida.contains(QStringLiteral("infEvento"))) << saida.toStdString();
    // The fixture and its folder are new for each test, so a file found here could only come from
    // one of the failed calls.
    EXPECT_FALSE(QFile::exists(pasta.arquivo(QStringLiteral("NFE_ASSINADA1.XML"))));

    // The default group is valid for this document, leaving the wrong password as the cause of the
    // failure. The last check makes sure that password is not echoed in the output.
    qputenv("MOVANTA_SENHA_CERTIFICADO", "outra");
    EXPECT_TRUE(assinar(texto, &saida).isEmpty());
    EXPECT_TRUE(saida.startsWith(QStringLiteral("Erro Fatal\nCertificado"))) << saida.toStdString();
    EXPECT_FALSE(saida.contains(QStringLiteral("outra")));
}

TEST_F(AssinaturaNFe, ConfigWritesTheCertificateNameAndKeepsTheOtherLines)
{
    ASSERT_TRUE(assinador.valido());
    gravar(pasta.arquivo(QStringLiteral("QVD_NFe.ini")), "[NFe]\r\nTipoAmbiente=2\r\n[Outra]\r\nx=1\r\n");
    QString saida;
    ASSERT_EQ(assinador.executar({QStringLiteral("config")}, &saida), 0) << saida.toStdString();
    // The new line goes at the end of the [NFe] section, after TipoAmbiente=2. Appended to the end
    // of the file it would belong to [Outra] instead. The \r\n endings and the other lines must
    // come back byte for byte.
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("QVD_NFe.ini"))),
              QByteArray("[NFe]\r\nTipoAmbiente=2\r\nnomeCertificado=LOJA TESTE LTDA:12345678000195\r\n[Outra]\r\n"
                         "x=1\r\n"));
}

class AssinaturaGuardadaNFe : public TesteComConexao {};

TEST_F(AssinaturaGuardadaNFe, SignedTextVerifiesAfterBeingStoredAndReadBack)
{
    PastaProgramaTemporaria pasta;
    nfeteste::AssinadorTeste assinador(pasta.caminho());
    ASSERT_TRUE(assinador.valido());
    xmlDocPtr d = nfeteste::novaNFe();
    // Accented text survives the database's code page.
    xmlNodeSetContent(elemento(d, "xBairro"), reinterpret_cast<const xmlChar*>("S\xc3\xa3o Jo\xc3\xa3o"));
    gravar(pasta.arquivo(QStringLiteral("XML_NFE1.XML")), nfeteste::textoDe(d));
    xmlFreeDoc(d);
    ASSERT_EQ(assinador.executar({QStringLiteral("assina"), QStringLiteral("infNFe"),
                                  pasta.arquivo(QStringLiteral("XML_NFE1.XML")),
                                  pasta.arquivo(QStringLiteral("NFE_ASSINADA1.XML"))}),
              0);
    const QByteArray assinado = ler(pasta.arquivo(QStringLiteral("NFE_ASSINADA1.XML")));
    {
        // The inner block ends the insert query before a second one with the same name reads the
        // row back.
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NFEASSINADAXML) "
                                  "VALUES ('01', '1', '1', :XML)");
        q.ParamByName(QStringLiteral("XML")).SetAsString(QString::fromUtf8(assinado));
        q.ExecSQL();
    }
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT NFEASSINADAXML FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = '1'");
    q.Open();
    const QByteArray lido = q.Fields(0).AsString().toUtf8();
    // Comparing bytes first separates the causes: a difference here points to storage, while a
    // failure only in the next check points to the signature. A single altered character in the
    // signed group would invalidate the digest.
    EXPECT_EQ(lido, assinado);
    EXPECT_TRUE(nfeteste::assinaturaConfere(lido, assinador.certificado()));
}

}  // namespace

}  // namespace teste_nfe_esquema_assinatura_nfe_test
