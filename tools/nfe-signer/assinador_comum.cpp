/*
 * Finds signing certificates in a folder of PKCS#12 files, turns them into xmlsec keys, and reads,
 * signs and writes XML documents. Settings come from environment variables, with folders beside
 * the program as the fallback. Certificate lookups go through one folder walk that opens each file
 * and hands it to a callback, which may take the key out of it or stop the walk. A document is
 * parsed with DOCTYPE refused, has one element signed by Id, and is turned back into text. Most
 * failures surface as Falha, and raw libxml2 and xmlsec pointers that are returned belong to the
 * caller.
 */
#include "assinador_comum.h"

#include "assinatura_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/xmlsec.h>

#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace assinadorComum {

// An empty MOVANTA_HOME counts as unset. Without it the folder is that of the running executable,
// read from the /proc link, or the current directory when the link cannot be read.
fs::path pastaPrograma()
{
    if (const char* home = std::getenv("MOVANTA_HOME"); home && *home)
        return fs::path(home);
    std::error_code erro;
    const fs::path exe = fs::read_symlink("/proc/self/exe", erro);
    return erro ? fs::current_path() : exe.parent_path();
}

fs::path pastaCertificados()
{
    if (const char* p = std::getenv("MOVANTA_CERTIFICADOS"); p && *p)
        return fs::path(p);
    return pastaPrograma() / "Certificados";
}

fs::path pastaAutoridades()
{
    if (const char* p = std::getenv("MOVANTA_AUTORIDADES"); p && *p)
        return fs::path(p);
    return pastaPrograma() / "Autoridades";
}

std::string senhaCertificado()
{
    const char* s = std::getenv("MOVANTA_SENHA_CERTIFICADO");
    return s ? std::string(s) : std::string();
}

std::string aparar(const std::string& t)
{
    const auto i = t.find_first_not_of(" \t\r\n");
    if (i == std::string::npos)
        return {};
    // The search for the last character cannot fail here, since a non-blank one was found above.
    // For "  ab " i is 2 and the last is at 3, so the length is 3 - 2 + 1 = 2.
    return t.substr(i, t.find_last_not_of(" \t\r\n") - i + 1);
}

// A file that cannot be opened gives an empty list, not an error. Lines ending in CR LF lose the
// CR too, so values read from them carry no stray character.
std::vector<std::string> linhasDe(const fs::path& Arquivo)
{
    std::vector<std::string> linhas;
    std::ifstream f(Arquivo);
    for (std::string l; std::getline(f, l);) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        linhas.push_back(l);
    }
    return linhas;
}

std::string valorIni(const std::vector<std::string>& Linhas, const std::string& Chave)
{
    return valorIni(Linhas, "NFe", Chave);
}

// The first match wins, and section and key compare case-sensitively after trimming. The line
// splits at its first equals sign, so "a = b=c" gives key "a" and value "b=c". An absent key and a
// key with no value both return empty, so the caller cannot tell them apart.
std::string valorIni(const std::vector<std::string>& Linhas, const std::string& Secao, const std::string& Chave)
{
    bool naSecao = false;
    for (const std::string& l : Linhas) {
        const std::string a = aparar(l);
        if (!a.empty() && a.front() == '[') {
            naSecao = a == "[" + Secao + "]";
            continue;
        }
        const auto igual = a.find('=');
        if (naSecao && igual != std::string::npos && aparar(a.substr(0, igual)) == Chave)
            return aparar(a.substr(igual + 1));
    }
    return {};
}

namespace {

// What one PKCS#12 file holds once opened with the workstation's password.
struct Pkcs12Aberto {
    // The struct owns these three and its destructor frees whatever is left. Code that hands one
    // to another owner must set it to null here, and the struct must be passed by reference, since
    // a copy would free the same objects twice.
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    std::string nome;
    ~Pkcs12Aberto()
    {
        EVP_PKEY_free(chave);
        X509_free(cert);
        sk_X509_pop_free(ca, X509_free);
    }
};

// Opens each certificate file of the folder once, in the folder's order,
// and hands the ones that open to Visita until it answers true. Opening a
// PKCS#12 file costs several thousand key-derivation rounds: each file is
// opened once per run.
void percorreCertificados(const std::function<bool(const fs::path&, Pkcs12Aberto&)>& Visita)
{
    // With the error code, a missing or unreadable folder yields an empty walk instead of an
    // exception, and callers then report the certificate as not found.
    std::error_code erro;
    const std::string senha = senhaCertificado();
    for (const auto& e : fs::directory_iterator(pastaCertificados(), erro)) {
        const std::string ext = e.path().extension().string();
        // The extension is compared as written, so "a.pfx" is taken and "a.PFX" is skipped.
        if (!e.is_regular_file() || (ext != ".pfx" && ext != ".p12"))
            continue;
        FILE* f = std::fopen(e.path().c_str(), "rb");
        if (!f)
            continue;
        PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
        std::fclose(f);
        if (!p12)
            continue;
        Pkcs12Aberto aberto;
        // A certificate is required but a private key is not: a file without a key is still
        // visited, and chaveDoPkcs12 is what turns it down.
        const bool abriu = PKCS12_parse(p12, senha.c_str(), &aberto.chave, &aberto.cert, &aberto.ca) == 1 && aberto.cert;
        PKCS12_free(p12);
        if (!abriu)
            continue;
        char cn[512] = {};
        // Certificates are looked up by common name, so one without it is passed over.
        if (X509_NAME_get_text_by_NID(X509_get_subject_name(aberto.cert), NID_commonName, cn, sizeof cn) <= 0)
            continue;
        aberto.nome = cn;
        if (Visita(e.path(), aberto))
            return;
    }
}

// The signing key of an opened file, with its certificate and the rest of
// its chain as the key's X.509 data (the certificate last unless the chain
// holds it), as the XML security library builds it from the file.
xmlSecKeyPtr chaveDoPkcs12(Pkcs12Aberto& Aberto)
{
    if (!Aberto.chave)
        return nullptr;
    xmlSecKeyDataPtr valor = xmlSecOpenSSLEvpKeyAdopt(Aberto.chave);
    if (!valor)
        return nullptr;
    // The key data now owns the private key; leaving the pointer set would make the destructor
    // free it a second time.
    Aberto.chave = nullptr;
    xmlSecKeyDataPtr x509 = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    xmlSecKeyPtr chave = xmlSecKeyCreate();
    // Destroys what has not yet been handed over. Each pointer is set to null once another object
    // adopts it, so every failure exit below can call this without a double free.
    const auto falhou = [&] {
        if (chave)
            xmlSecKeyDestroy(chave);
        if (valor)
            xmlSecKeyDataDestroy(valor);
        if (x509)
            xmlSecKeyDataDestroy(x509);
        return nullptr;
    };
    if (!x509 || !chave)
        return falhou();
    // A file with no extra certificates leaves the stack null, and the push below needs a real
    // one.
    if (!Aberto.ca)
        Aberto.ca = sk_X509_new_null();
    bool naCadeia = false;
    for (int i = 0; i < sk_X509_num(Aberto.ca); ++i)
        naCadeia = naCadeia || X509_cmp(sk_X509_value(Aberto.ca, i), Aberto.cert) == 0;
    if (!naCadeia) {
        X509* copia = X509_dup(Aberto.cert);
        if (!copia || sk_X509_push(Aberto.ca, copia) <= 0) {
            X509_free(copia);
            return falhou();
        }
    }
    if (xmlSecOpenSSLKeyDataX509AdoptKeyCert(x509, Aberto.cert) < 0)
        return falhou();
    Aberto.cert = nullptr;
    // Adopting takes ownership, so the key data gets duplicates while the stack keeps its own
    // certificates for the destructor to free.
    for (int i = 0; i < sk_X509_num(Aberto.ca); ++i) {
        X509* copia = X509_dup(sk_X509_value(Aberto.ca, i));
        if (!copia || xmlSecOpenSSLKeyDataX509AdoptCert(x509, copia) < 0) {
            X509_free(copia);
            return falhou();
        }
    }
    if (xmlSecKeySetValue(chave, valor) < 0)
        return falhou();
    valor = nullptr;
    if (xmlSecKeyAdoptData(chave, x509) < 0)
        return falhou();
    x509 = nullptr;
    return chave;
}

}  // namespace

std::vector<Certificado> certificados()
{
    std::vector<Certificado> lista;
    percorreCertificados([&](const fs::path& Arquivo, Pkcs12Aberto& Aberto) {
        lista.push_back({Arquivo, Aberto.nome});
        // Answering false keeps the walk going to the end; files sharing a common name are each
        // listed.
        return false;
    });
    return lista;
}

Certificado certificadoDe(const std::string& Nome)
{
    if (Nome.empty())
        throw Falha("Certificado não configurado (nomeCertificado).");
    std::optional<Certificado> achado;
    percorreCertificados([&](const fs::path& Arquivo, Pkcs12Aberto& Aberto) {
        if (Aberto.nome == Nome)
            achado = Certificado{Arquivo, Aberto.nome};
        return achado.has_value();
    });
    if (!achado)
        throw Falha("Certificado digital não encontrado ou senha inválida: \"" + Nome + "\".");
    return *achado;
}

// Depth-first in document order, an element before its children, matching the local name whatever
// its namespace. The search also covers the siblings after No, not just its subtree. An element of
// the right name without an Id is passed over, but its children are still searched.
xmlNodePtr grupoComId(xmlNodePtr No, const std::string& Nome)
{
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (Nome == reinterpret_cast<const char*>(n->name) && xmlHasProp(n, reinterpret_cast<const xmlChar*>("Id")))
            return n;
        if (xmlNodePtr achado = grupoComId(n->children, Nome))
            return achado;
    }
    return nullptr;
}

void assinarElemento(xmlDocPtr Documento, xmlNodePtr Elemento, xmlSecKeyPtr Chave, xmlNodePtr Apos)
{
    xmlAttrPtr id = xmlHasProp(Elemento, reinterpret_cast<const xmlChar*>("Id"));
    if (!id)
        throw Falha(std::string("Grupo ") + reinterpret_cast<const char*>(Elemento->name) + " sem Id.");
    xmlChar* valorId = xmlNodeListGetString(Documento, id->children, 1);
    const std::string uri = std::string("#") + (valorId ? reinterpret_cast<const char*>(valorId) : "");
    // Without a DTD the parser does not know that Id is an identifier, so it is registered for the
    // "#..." reference to resolve. The check avoids registering the same value twice when the
    // document is signed again.
    if (!xmlGetID(Documento, valorId))
        xmlAddID(nullptr, Documento, valorId, id);
    xmlFree(valorId);
    const std::string falha = assinaturaNFe::assinarGrupo(Documento, Elemento, uri, Chave, Apos);
    if (!falha.empty())
        throw Falha(falha);
}

// The caller must destroy the returned key. The walk stops at the first file with this name even
// if its key cannot be built, which is why the two failures have separate messages.
xmlSecKeyPtr chaveDe(const std::string& NomeCertificado)
{
    if (NomeCertificado.empty())
        throw Falha("Certificado não configurado (nomeCertificado).");
    xmlSecKeyPtr chave = nullptr;
    bool achado = false;
    percorreCertificados([&](const fs::path&, Pkcs12Aberto& Aberto) {
        if (Aberto.nome != NomeCertificado)
            return false;
        achado = true;
        chave = chaveDoPkcs12(Aberto);
        return true;
    });
    if (!achado)
        throw Falha("Certificado digital não encontrado ou senha inválida: \"" + NomeCertificado + "\".");
    if (!chave)
        throw Falha("Não foi possível abrir o certificado \"" + NomeCertificado + "\".");
    return chave;
}

namespace {

// A DOCTYPE stops the parser where it starts, before any declaration of it
// is read.
void pararNoDoctype(void* Contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* contexto = static_cast<xmlParserCtxtPtr>(Contexto);
    // Any non-null value serves as the mark that a DOCTYPE was met; lerXmlSemDoctype reads it back
    // after parsing.
    contexto->_private = contexto;
    xmlStopParser(contexto);
}

}  // namespace

// Returns null for malformed text, oversized text or a DOCTYPE; ComDoctype tells the last case
// apart. The caller frees the returned document.
xmlDocPtr lerXmlSemDoctype(const std::string& Texto, int Opcoes, bool& ComDoctype)
{
    ComDoctype = false;
    // The parser takes the length as an int, so a larger size would not survive the cast below.
    if (Texto.size() > size_t(std::numeric_limits<int>::max()))
        return nullptr;
    xmlParserCtxtPtr contexto = xmlNewParserCtxt();
    if (!contexto)
        return nullptr;
    contexto->sax->internalSubset = pararNoDoctype;
    xmlDocPtr doc = xmlCtxtReadMemory(contexto, Texto.data(), int(Texto.size()), nullptr, nullptr, Opcoes);
    ComDoctype = contexto->_private != nullptr;
    xmlFreeParserCtxt(contexto);
    // Some parse options can yield a tree even after the parser stopped, so a document with a
    // DOCTYPE is discarded here as well.
    if (doc && (ComDoctype || doc->intSubset || doc->extSubset)) {
        ComDoctype = true;
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

xmlDocPtr lerDocumento(const fs::path& Arquivo)
{
    bool comDoctype = false;
    xmlDocPtr doc = lerXmlSemDoctype(lerArquivo(Arquivo), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING,
                                     comDoctype);
    // Tested before the null check, because a DOCTYPE also leaves doc null and would otherwise get
    // the general message.
    if (comDoctype)
        throw Falha("O arquivo " + Arquivo.string() + " tem DOCTYPE.");
    if (!doc)
        throw Falha("Não foi possível ler o arquivo " + Arquivo.string());
    return doc;
}

std::string textoDe(xmlDocPtr Documento)
{
    xmlBufferPtr buf = xmlBufferCreate();
    // Dumps from the root element, so the XML declaration and anything outside the root are left
    // out. Formatting is off because added indentation would change the signed content.
    xmlNodeDump(buf, Documento, xmlDocGetRootElement(Documento), 0, 0);
    std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);
    return texto;
}

std::string lerArquivo(const fs::path& Arquivo)
{
    std::ifstream f(Arquivo, std::ios::binary);
    if (!f)
        throw Falha("Não foi possível ler o arquivo " + Arquivo.string());
    std::stringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

void gravarNoLugar(const fs::path& Saida, const std::string& Texto)
{
    // The text goes to a file beside the target and is then renamed over it, so a reader does not
    // find it half written and a failed write leaves the old content in place.
    const fs::path temporario = Saida.string() + ".tmp";
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        f << Texto;
        // Flushing brings out write errors, such as a full disk, before the rename; the enclosing
        // block closes the file first.
        if (!f.flush())
            throw Falha("Não foi possível gravar o arquivo " + Saida.string());
    }
    std::error_code erro;
    fs::rename(temporario, Saida, erro);
    if (erro) {
        fs::remove(temporario, erro);
        throw Falha("Não foi possível gravar o arquivo " + Saida.string());
    }
}

Xmlsec::Xmlsec()
{
    if (!assinaturaNFe::iniciar())
        throw Falha("Falha ao iniciar a biblioteca de assinatura.");
}

// Ends the signing library and then libxml2's global state, so keys and documents must be released
// before this object goes.
Xmlsec::~Xmlsec()
{
    assinaturaNFe::encerrar();
    xmlCleanupParser();
}

}  // namespace assinadorComum
