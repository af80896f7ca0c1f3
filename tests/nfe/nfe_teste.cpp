/*
 * Builds the fixtures that tests of NF-e XML generation and signing rely on. novaNFe assembles a
 * one-item invoice tree through the production XML helpers, and textoDe and lerTexto convert
 * between such trees and UTF-8 bytes. NFeGerada loads an XML file and answers XPath queries
 * through a shared helper. AssinadorTeste prepares a folder with a throwaway certificate, a
 * settings file and a password in the process environment, then runs the signer there. Its
 * certificate can afterwards be handed to assinaturaConfere, which verifies the signature with
 * xmlsec.
 */
#include "nfe_teste.h"

#include "support/dados_publicos.h"

#include "nfe/generator/gerar_xml_nfe.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace nfeteste {

namespace {

using G = TClassGerarXmlNfe;

// The node is attached as soon as it is created, so the order of calls is the order of elements in
// the document. The NF-e schema fixes the order of siblings, so calls cannot be rearranged freely.
xmlNodePtr grupo(xmlDocPtr d, xmlNodePtr pai, const char* nome)
{
    xmlNodePtr n = G::FCriarElemento(d, QString::fromLatin1(nome));
    G::PAdicionarNo(pai, n);
    return n;
}

// Adds the pairs in list order, which makes each initializer list order-sensitive for the same
// schema reason.
void tags(xmlDocPtr d, xmlNodePtr pai, std::initializer_list<std::pair<const char*, QString>> valores)
{
    for (const auto& [nome, valor] : valores)
        G::PAdicionarTag(d, pai, QString::fromLatin1(nome), valor, true);
}

// One fixed address serves both issuer and recipient; only the name of the enclosing group
// differs.
void endereco(xmlDocPtr d, xmlNodePtr pai, const char* nome)
{
    xmlNodePtr e = grupo(d, pai, nome);
    tags(d, e,
         {{"xLgr", QStringLiteral("RUA DAS FLORES")}, {"nro", QStringLiteral("100")},
          {"xBairro", QStringLiteral("CENTRO")}, {"cMun", QStringLiteral("3550308")},
          {"xMun", QStringLiteral("SAO PAULO")}, {"UF", QStringLiteral("SP")}, {"CEP", QStringLiteral("01001000")},
          {"cPais", QStringLiteral("1058")}, {"xPais", QStringLiteral("BRASIL")}});
}

}  // namespace

QString pastaEsquemas()
{
    // MOVANTA_DADOS_TESTE has to be defined by the build as a string literal, since QStringLiteral
    // accepts nothing else.
    return pastaDadosPublicos(QStringLiteral("nfe/schemas/PL_009_V4"), QStringLiteral(MOVANTA_DADOS_TESTE));
}

QStringList esquemasNFe()
{
    return {QStringLiteral("nfe_v4.00.xsd")};
}

// Expects the full 44-digit access key, because the fields below are cut from fixed positions in
// it. The returned tree belongs to the caller, who releases it with xmlFreeDoc.
xmlDocPtr novaNFe(const QString& Chave)
{
    xmlDocPtr d = G::FCriarDocumentoNFe();
    xmlNodePtr inf = G::FCriarElemento(d, QStringLiteral("infNFe"));
    G::PAdicionarAtributo(d, inf, QStringLiteral("Id"), QStringLiteral("NFe") + Chave);
    G::PAdicionarAtributo(d, inf, QStringLiteral("versao"), QStringLiteral("4.00"));
    G::PAdicionarNo(xmlDocGetRootElement(d), inf);
    xmlNodePtr ide = grupo(d, inf, "ide");
    // Positions count from zero: 0-1 give cUF, 6-19 the issuer's CNPJ, 25-33 nNF, 34 tpEmis, 35-42
    // cNF and the last digit cDV. The model, series and emission date are constants, so a key
    // meant to agree with the whole document must carry model 55, series 1 and May 2024.
    tags(d, ide,
         {{"cUF", Chave.left(2)}, {"cNF", Chave.mid(35, 8)}, {"natOp", QStringLiteral("VENDA")},
          {"mod", QStringLiteral("55")}, {"serie", QStringLiteral("1")}, {"nNF", G::FRemoveZerosEsquerda(Chave.mid(25, 9))},
          {"dhEmi", QStringLiteral("2024-05-10T10:00:00-03:00")}, {"tpNF", QStringLiteral("1")},
          {"idDest", QStringLiteral("1")}, {"cMunFG", QStringLiteral("3550308")}, {"tpImp", QStringLiteral("1")},
          {"tpEmis", Chave.mid(34, 1)}, {"cDV", Chave.right(1)}, {"tpAmb", QStringLiteral("2")},
          {"finNFe", QStringLiteral("1")}, {"indFinal", QStringLiteral("1")}, {"indPres", QStringLiteral("1")},
          {"procEmi", QStringLiteral("0")}, {"verProc", QStringLiteral("1.0")}});
    xmlNodePtr emitente = grupo(d, inf, "emit");
    tags(d, emitente, {{"CNPJ", Chave.mid(6, 14)}, {"xNome", QStringLiteral("LOJA TESTE LTDA")}});
    endereco(d, emitente, "enderEmit");
    // IE and CRT go in a second call because the address group has to sit between xNome and them.
    tags(d, emitente, {{"IE", QStringLiteral("111111111119")}, {"CRT", QStringLiteral("3")}});
    xmlNodePtr dest = grupo(d, inf, "dest");
    // The ampersand in the name has to appear as an entity in the serialized XML, so this value
    // also exercises escaping.
    tags(d, dest, {{"CPF", QStringLiteral("12345678909")}, {"xNome", QStringLiteral("CLIENTE A & B")}});
    endereco(d, dest, "enderDest");
    tags(d, dest, {{"indIEDest", QStringLiteral("9")}});
    xmlNodePtr det = grupo(d, inf, "det");
    G::PAdicionarAtributo(d, det, QStringLiteral("nItem"), QStringLiteral("1"));
    xmlNodePtr prod = grupo(d, det, "prod");
    // The amounts are tied together: 2 units at 50 make vProd 100, and the taxes below use that as
    // their base, 18% giving 18.00, 1.65% giving 1.65 and 7.6% giving 7.60. Changing quantity or
    // price means updating the tax groups, the totals and vPag as well.
    tags(d, prod,
         {{"cProd", QStringLiteral("000123")}, {"cEAN", QStringLiteral("SEM GTIN")},
          {"xProd", QStringLiteral("CAMISETA")}, {"NCM", QStringLiteral("61091000")},
          {"CFOP", QStringLiteral("5102")}, {"uCom", QStringLiteral("UN")}, {"qCom", G::FFormataNumero(2, 4)},
          {"vUnCom", G::FFormataNumero(50, 10)}, {"vProd", G::FFormataNumero(100, 2)},
          {"cEANTrib", QStringLiteral("SEM GTIN")}, {"uTrib", QStringLiteral("UN")},
          {"qTrib", G::FFormataNumero(2, 4)}, {"vUnTrib", G::FFormataNumero(50, 10)},
          {"indTot", QStringLiteral("1")}});
    xmlNodePtr imposto = grupo(d, det, "imposto");
    xmlNodePtr icms = grupo(d, grupo(d, imposto, "ICMS"), "ICMS00");
    tags(d, icms,
         {{"orig", QStringLiteral("0")}, {"CST", QStringLiteral("00")}, {"modBC", QStringLiteral("3")},
          {"vBC", QStringLiteral("100.00")}, {"pICMS", QStringLiteral("18.00")}, {"vICMS", QStringLiteral("18.00")}});
    xmlNodePtr pis = grupo(d, grupo(d, imposto, "PIS"), "PISAliq");
    tags(d, pis,
         {{"CST", QStringLiteral("01")}, {"vBC", QStringLiteral("100.00")}, {"pPIS", QStringLiteral("1.6500")},
          {"vPIS", QStringLiteral("1.65")}});
    xmlNodePtr cofins = grupo(d, grupo(d, imposto, "COFINS"), "COFINSAliq");
    tags(d, cofins,
         {{"CST", QStringLiteral("01")}, {"vBC", QStringLiteral("100.00")}, {"pCOFINS", QStringLiteral("7.6000")},
          {"vCOFINS", QStringLiteral("7.60")}});
    xmlNodePtr tot = grupo(d, grupo(d, inf, "total"), "ICMSTot");
    // Repeats the single item's figures, with every other component at zero. vNF stays at 100.00
    // because ICMS, PIS and COFINS are contained in the price rather than added to it.
    tags(d, tot,
         {{"vBC", QStringLiteral("100.00")}, {"vICMS", QStringLiteral("18.00")}, {"vICMSDeson", QStringLiteral("0.00")},
          {"vFCP", QStringLiteral("0.00")}, {"vBCST", QStringLiteral("0.00")}, {"vST", QStringLiteral("0.00")},
          {"vFCPST", QStringLiteral("0.00")}, {"vFCPSTRet", QStringLiteral("0.00")}, {"vProd", QStringLiteral("100.00")},
          {"vFrete", QStringLiteral("0.00")}, {"vSeg", QStringLiteral("0.00")}, {"vDesc", QStringLiteral("0.00")},
          {"vII", QStringLiteral("0.00")}, {"vIPI", QStringLiteral("0.00")}, {"vIPIDevol", QStringLiteral("0.00")},
          {"vPIS", QStringLiteral("1.65")}, {"vCOFINS", QStringLiteral("7.60")}, {"vOutro", QStringLiteral("0.00")},
          {"vNF", QStringLiteral("100.00")}});
    tags(d, grupo(d, inf, "transp"), {{"modFrete", QStringLiteral("9")}});
    xmlNodePtr detPag = grupo(d, grupo(d, inf, "pag"), "detPag");
    tags(d, detPag, {{"tPag", QStringLiteral("01")}, {"vPag", QStringLiteral("100.00")}});
    return d;
}

// Leaves the document with the caller. The bytes are copied into the QByteArray, so the libxml2
// buffer can be freed before returning.
QByteArray textoDe(xmlDocPtr Documento)
{
    xmlChar* mem = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(Documento, &mem, &tamanho, "UTF-8");
    QByteArray texto(reinterpret_cast<const char*>(mem), tamanho);
    xmlFree(mem);
    return texto;
}

// Returns null when the text is not well-formed; otherwise the caller owns the tree.
// XML_PARSE_NONET keeps the parser from fetching anything over the network.
xmlDocPtr lerTexto(const QByteArray& Texto)
{
    return xmlReadMemory(Texto.constData(), int(Texto.size()), nullptr, nullptr, XML_PARSE_NONET);
}

NFeGerada::NFeGerada(const QString& Arquivo)
{
    // A missing or malformed file leaves doc_ null, which the queries treat as a document with no
    // matches.
    doc_ = xmlReadFile(QFile::encodeName(Arquivo).constData(), nullptr, XML_PARSE_NONET);
}

NFeGerada::~NFeGerada()
{
    xmlFreeDoc(doc_);
}

namespace {

// Applies Ler to each node selected by the path and collects the results. A null document, an
// invalid expression or one that yields no node set, such as count(), gives an empty list.
template <typename F>
QStringList consultar(xmlDocPtr Doc, const char* Caminho, F Ler)
{
    QStringList r;
    if (!Doc)
        return r;
    xmlXPathContextPtr ctx = xmlXPathNewContext(Doc);
    // XPath 1.0 matches unprefixed names only outside any namespace, so paths must write NF-e
    // elements with this prefix, as in //n:ide/n:cUF.
    xmlXPathRegisterNs(ctx, BAD_CAST "n", BAD_CAST "http://www.portalfiscal.inf.br/nfe");
    xmlXPathObjectPtr o = xmlXPathEvalExpression(BAD_CAST Caminho, ctx);
    for (int i = 0; o && o->nodesetval && i < o->nodesetval->nodeNr; ++i)
        r << Ler(o->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(o);
    xmlXPathFreeContext(ctx);
    return r;
}

}  // namespace

QString NFeGerada::texto(const char* Caminho) const
{
    const QStringList t = textos(Caminho);
    // The marker separates an absent element from one that is present but empty, which yields an
    // empty string.
    return t.isEmpty() ? QStringLiteral("<ausente>") : t.first();
}

QStringList NFeGerada::textos(const char* Caminho) const
{
    return consultar(doc_, Caminho, [](xmlNodePtr No) {
        xmlChar* c = xmlNodeGetContent(No);
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(c));
        xmlFree(c);
        return t;
    });
}

QStringList NFeGerada::textosNomes(const char* Caminho) const
{
    return consultar(doc_, Caminho,
                     [](xmlNodePtr No) { return QString::fromUtf8(reinterpret_cast<const char*>(No->name)); });
}

AssinadorTeste::AssinadorTeste(const QString& PastaPrograma, const QString& Nome) : pasta_(PastaPrograma)
{
    if (!pasta_.endsWith(QLatin1Char('/')))
        pasta_ += QLatin1Char('/');
    QDir().mkpath(pasta_ + QStringLiteral("Certificados"));
    // Kept so the destructor can restore it. The variable is process-wide, so overlapping
    // instances must be destroyed in reverse order of creation or the test password could be left
    // behind.
    senhaAnterior_ = qgetenv("MOVANTA_SENHA_CERTIFICADO");
    qputenv("MOVANTA_SENHA_CERTIFICADO", "senha-de-teste");
    // Succeeds only if the program starts, ends within 60 seconds and exits normally with code 0.
    // Relative file names in the arguments resolve against pasta_.
    const auto openssl = [this](const QStringList& Args) {
        QProcess p;
        p.setWorkingDirectory(pasta_);
        p.start(QStringLiteral("openssl"), Args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The first command creates a self-signed certificate with an unencrypted key, and the second
    // packs both into a PFX under the password set above. The second needs the first one's files
    // and is skipped if that fails.
    valido_ = openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                       QStringLiteral("chave.pem"), QStringLiteral("-out"), QStringLiteral("certificado.pem"),
                       QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=") + Nome})
              && openssl({QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"),
                          QStringLiteral("chave.pem"), QStringLiteral("-in"), QStringLiteral("certificado.pem"),
                          QStringLiteral("-out"), QStringLiteral("Certificados/loja.pfx"), QStringLiteral("-passout"),
                          QStringLiteral("pass:senha-de-teste")});
    QFile ini(pasta_ + QStringLiteral("QVD_NFe.ini"));
    // The certificate name written here is the same Nome used as the subject's CN, so the two must
    // stay equal.
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QByteArray("[NFe]\r\nTipoAmbiente=2\r\nnomeCertificado=") + Nome.toUtf8() + "\r\n");
}

AssinadorTeste::~AssinadorTeste()
{
    // A null value means the variable did not exist before, so it is removed instead of being set
    // to empty.
    if (senhaAnterior_.isNull())
        qunsetenv("MOVANTA_SENHA_CERTIFICADO");
    else
        qputenv("MOVANTA_SENHA_CERTIFICADO", senhaAnterior_);
}

QString AssinadorTeste::certificado() const
{
    return pasta_ + QStringLiteral("certificado.pem");
}

// Returns the signer's exit code, or -1 if it fails to start, crashes or exceeds 60 seconds. The
// child inherits the environment, including the password set by the constructor. Saida may be
// null, and it is left untouched when the wait fails.
int AssinadorTeste::executar(const QStringList& Argumentos, QString* Saida) const
{
    QProcess p;
    p.setWorkingDirectory(pasta_);
    p.start(QStringLiteral(MOVANTA_ASSINADOR), Argumentos);
    if (!p.waitForFinished(60000))
        return -1;
    if (Saida)
        *Saida = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool assinaturaConfere(const QByteArray& Documento, const QString& CertificadoPem)
{
    // xmlsec is initialized once per process, on the first call; a failure is remembered and makes
    // every later call return false.
    static const bool iniciado = [] {
        return xmlSecInit() >= 0 && xmlSecCryptoAppInit(nullptr) >= 0 && xmlSecCryptoInit() >= 0;
    }();
    if (!iniciado)
        return false;
    xmlDocPtr doc = lerTexto(Documento);
    if (!doc)
        return false;
    bool confere = false;
    xmlNodePtr assinatura =
        xmlSecFindNode(xmlDocGetRootElement(doc), xmlSecNodeSignature, xmlSecDSigNs);
    // The signed groups are referenced by their Id.
    for (xmlNodePtr n = xmlDocGetRootElement(doc)->children; n; n = n->next)
        if (xmlAttrPtr id = n->type == XML_ELEMENT_NODE ? xmlHasProp(n, BAD_CAST "Id") : nullptr) {
            xmlChar* v = xmlNodeListGetString(doc, id->children, 1);
            // Without a DTD, libxml2 does not treat Id as an identifier, so a reference such as
            // #NFe... would not resolve. Registration must therefore precede verification, and it
            // covers only direct children of the root.
            xmlAddID(nullptr, doc, v, id);
            xmlFree(v);
        }
    if (assinatura) {
        xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
        // Presetting the key ties the check to the given certificate instead of whatever key
        // information the signature carries. The context owns the key and frees it when destroyed.
        ctx->signKey = xmlSecCryptoAppKeyLoad(QFile::encodeName(CertificadoPem).constData(),
                                              xmlSecKeyDataFormatCertPem, nullptr, nullptr, nullptr);
        // A non-negative return only says that processing finished; the status tells whether the
        // digests and the signature value matched.
        confere = ctx->signKey && xmlSecDSigCtxVerify(ctx, assinatura) >= 0
                  && ctx->status == xmlSecDSigStatusSucceeded;
        xmlSecDSigCtxDestroy(ctx);
    }
    xmlFreeDoc(doc);
    return confere;
}

}  // namespace nfeteste
