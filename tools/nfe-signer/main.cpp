// Stand-in of the workstation's signer program.
//
//   QVD_Assinatura_NF-e.exe assina <group> "<unsigned file>" "<signed file>"
//   QVD_Assinatura_NF-e.exe config
//   QVD_Assinatura_NF-e.exe <verb> "<url>" "<cUF>;<version>" "<request>" "<answer>"
//
// The exchange verbs (envia, resultado, status, consultanota, cartacorrecao,
// inutiliza, epecrecepcao) post the request file in a SOAP 1.2 envelope of
// the verb's service over TLS, with the workstation's certificate as client
// certificate; the server's certificate must come from an authority of the
// authorities folder (the environment's MOVANTA_AUTORIDADES, else
// "Autoridades" in the program folder) and name the URL's host. The
// authority's answer element is written to the answer file as one line of
// UTF-8, moved into place once complete.
//
// assina signs the element of that name (infNFe, infEvento, infInut) by its
// Id with an enveloped XML signature as the NF-e manual asks (inclusive C14N,
// SHA-1, RSA-SHA1, the signer's certificate only) and writes the document as
// one line without XML declaration, moved into place once complete. config
// writes the configuration file "QVD_NFe.ini" of the program folder with the
// name of the workstation's certificate.
//
// The certificate is a PKCS#12 file of the certificate folder (the
// environment's MOVANTA_CERTIFICADOS, else "Certificados" in the program
// folder) whose subject name is nomeCertificado of the configuration file;
// its password comes from the environment's MOVANTA_SENHA_CERTIFICADO and is
// never written anywhere. A failure prints "Erro Fatal" and, on the next
// line, the reason, and ends with exit code 1.

#include "assinatura_nfe.h"
#include "transmissao_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmlsec.h>

#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs::path pastaPrograma()
{
    if (const char* home = std::getenv("MOVANTA_HOME"); home && *home)
        return fs::path(home);
    std::error_code erro;
    const fs::path exe = fs::read_symlink("/proc/self/exe", erro);
    return erro ? fs::current_path() : exe.parent_path();
}

fs::path arquivoConfiguracao()
{
    return pastaPrograma() / "QVD_NFe.ini";
}

fs::path pastaCertificados()
{
    if (const char* p = std::getenv("MOVANTA_CERTIFICADOS"); p && *p)
        return fs::path(p);
    return pastaPrograma() / "Certificados";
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
    return t.substr(i, t.find_last_not_of(" \t\r\n") - i + 1);
}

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

// The value of a key of section [NFe]; empty when absent.
std::string valorIni(const std::vector<std::string>& Linhas, const std::string& Chave)
{
    bool naSecao = false;
    for (const std::string& l : Linhas) {
        const std::string a = aparar(l);
        if (!a.empty() && a.front() == '[') {
            naSecao = a == "[NFe]";
            continue;
        }
        const auto igual = a.find('=');
        if (naSecao && igual != std::string::npos && aparar(a.substr(0, igual)) == Chave)
            return aparar(a.substr(igual + 1));
    }
    return {};
}

struct Certificado {
    fs::path arquivo;
    std::string nome;
};

// The certificates of the folder that open with the workstation's password.
std::vector<Certificado> certificados()
{
    std::vector<Certificado> lista;
    std::error_code erro;
    const std::string senha = senhaCertificado();
    for (const auto& e : fs::directory_iterator(pastaCertificados(), erro)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".pfx" && ext != ".p12"))
            continue;
        FILE* f = std::fopen(e.path().c_str(), "rb");
        if (!f)
            continue;
        PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
        std::fclose(f);
        if (!p12)
            continue;
        EVP_PKEY* chave = nullptr;
        X509* cert = nullptr;
        STACK_OF(X509)* ca = nullptr;
        if (PKCS12_parse(p12, senha.c_str(), &chave, &cert, &ca) == 1 && cert) {
            char cn[512] = {};
            if (X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn) > 0)
                lista.push_back({e.path(), cn});
        }
        EVP_PKEY_free(chave);
        X509_free(cert);
        sk_X509_pop_free(ca, X509_free);
        PKCS12_free(p12);
    }
    return lista;
}

Certificado certificadoDe(const std::string& Nome)
{
    if (Nome.empty())
        throw Falha("Certificado não configurado (nomeCertificado).");
    for (const Certificado& c : certificados())
        if (c.nome == Nome)
            return c;
    throw Falha("Certificado \"" + Nome + "\" não encontrado ou senha inválida.");
}

const xmlChar* x(const char* Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto);
}

// The element of that local name that carries an Id.
xmlNodePtr grupoComId(xmlNodePtr No, const std::string& Nome)
{
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (Nome == reinterpret_cast<const char*>(n->name) && xmlHasProp(n, x("Id")))
            return n;
        if (xmlNodePtr achado = grupoComId(n->children, Nome))
            return achado;
    }
    return nullptr;
}

struct Documento {
    xmlDocPtr doc = nullptr;
    ~Documento() { xmlFreeDoc(doc); }
};

// Writes the text beside the file and moves it into place once complete.
void gravarNoLugar(const fs::path& Saida, const std::string& Texto)
{
    const fs::path temporario = Saida.string() + ".tmp";
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        f << Texto;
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

void assina(const std::string& Grupo, const fs::path& Entrada, const fs::path& Saida)
{
    if (Grupo != "infNFe" && Grupo != "infEvento" && Grupo != "infInut")
        throw Falha("Grupo a assinar desconhecido: " + Grupo);
    const Certificado cert = certificadoDe(valorIni(linhasDe(arquivoConfiguracao()), "nomeCertificado"));

    Documento d;
    d.doc = xmlReadFile(Entrada.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!d.doc)
        throw Falha("Não foi possível ler o arquivo " + Entrada.string());
    if (d.doc->intSubset || d.doc->extSubset)
        throw Falha("O arquivo " + Entrada.string() + " tem DOCTYPE.");
    xmlNodePtr grupo = grupoComId(xmlDocGetRootElement(d.doc), Grupo);
    if (!grupo)
        throw Falha("Grupo " + Grupo + " com Id não encontrado no arquivo.");
    xmlAttrPtr id = xmlHasProp(grupo, x("Id"));
    xmlChar* valorId = xmlNodeListGetString(d.doc, id->children, 1);
    const std::string uri = std::string("#") + reinterpret_cast<const char*>(valorId);
    xmlAddID(nullptr, d.doc, valorId, id);
    xmlFree(valorId);

    const std::string senha = senhaCertificado();
    xmlSecKeyPtr chave =
        xmlSecCryptoAppKeyLoad(cert.arquivo.c_str(), xmlSecKeyDataFormatPkcs12, senha.c_str(), nullptr, nullptr);
    if (!chave)
        throw Falha("Não foi possível abrir o certificado \"" + cert.nome + "\".");
    const std::string falha = assinaturaNFe::assinarGrupo(d.doc, grupo, uri, chave);
    xmlSecKeyDestroy(chave);
    if (!falha.empty())
        throw Falha(falha);

    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, d.doc, xmlDocGetRootElement(d.doc), 0, 0);
    std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
    xmlBufferFree(buf);

    gravarNoLugar(Saida, texto);
}

// Writes nomeCertificado of section [NFe] with the folder's one certificate
// (or keeps a configured one that is there); every other line stays.
void config()
{
    const fs::path ini = arquivoConfiguracao();
    std::vector<std::string> linhas = linhasDe(ini);
    const auto lista = certificados();
    const std::string atual = valorIni(linhas, "nomeCertificado");
    std::string nome;
    for (const Certificado& c : lista)
        if (c.nome == atual)
            nome = atual;
    if (nome.empty()) {
        if (lista.size() != 1)
            throw Falha(lista.empty() ? "Nenhum certificado encontrado." : "Mais de um certificado encontrado.");
        nome = lista.front().nome;
    }
    bool naSecao = false, temSecao = false, escrito = false;
    std::vector<std::string> saida;
    for (const std::string& l : linhas) {
        const std::string a = aparar(l);
        if (!a.empty() && a.front() == '[') {
            if (naSecao && !escrito) {
                saida.push_back("nomeCertificado=" + nome);
                escrito = true;
            }
            naSecao = a == "[NFe]";
            temSecao = temSecao || naSecao;
        } else if (naSecao && aparar(a.substr(0, a.find('='))) == "nomeCertificado") {
            saida.push_back("nomeCertificado=" + nome);
            escrito = true;
            continue;
        }
        saida.push_back(l);
    }
    if (!temSecao)
        saida.insert(saida.begin(), "[NFe]");
    if (!escrito) {
        auto pos = saida.begin();
        while (pos != saida.end() && aparar(*pos) != "[NFe]")
            ++pos;
        saida.insert(pos == saida.end() ? pos : pos + 1, "nomeCertificado=" + nome);
    }
    const fs::path temporario = ini.string() + ".tmp";
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        for (const std::string& l : saida)
            f << l << "\r\n";
        if (!f.flush())
            throw Falha("Não foi possível gravar o arquivo " + ini.string());
    }
    fs::rename(temporario, ini);
}

fs::path pastaAutoridades()
{
    if (const char* p = std::getenv("MOVANTA_AUTORIDADES"); p && *p)
        return fs::path(p);
    return pastaPrograma() / "Autoridades";
}

void transmite(const std::string& Verbo, const std::string& Url, const std::string& Cabecalho,
               const fs::path& Requisicao, const fs::path& Resposta)
{
    std::ifstream f(Requisicao, std::ios::binary);
    if (!f)
        throw Falha("Não foi possível ler o arquivo " + Requisicao.string());
    std::stringstream texto;
    texto << f.rdbuf();
    const std::vector<std::string> ini = linhasDe(arquivoConfiguracao());
    transmissaoNFe::Pedido p;
    p.verbo = Verbo;
    p.url = Url;
    p.cabecalho = Cabecalho;
    p.certificado = certificadoDe(valorIni(ini, "nomeCertificado")).arquivo;
    p.senha = senhaCertificado();
    p.autoridades = pastaAutoridades();
    try {
        gravarNoLugar(Resposta, transmissaoNFe::transmitir(p, texto.str()));
    } catch (const transmissaoNFe::Falha& e) {
        throw Falha(e.what());
    }
}

bool verboDeTransmissao(const std::string& Verbo)
{
    for (const char* v : {"envia", "resultado", "status", "consultanota", "cartacorrecao", "inutiliza", "epecrecepcao"})
        if (Verbo == v)
            return true;
    return false;
}

struct Xmlsec {
    Xmlsec()
    {
        if (!assinaturaNFe::iniciar())
            throw Falha("Falha ao iniciar a biblioteca de assinatura.");
    }
    ~Xmlsec()
    {
        assinaturaNFe::encerrar();
        xmlCleanupParser();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string verbo = argc > 1 ? argv[1] : "";
        if (verbo == "assina") {
            if (argc != 5)
                throw Falha("Uso: assina <grupo> <arquivo> <arquivo assinado>");
            Xmlsec xmlsec;
            assina(argv[2], argv[3], argv[4]);
        } else if (verboDeTransmissao(verbo)) {
            if (argc != 6)
                throw Falha("Uso: " + verbo + " <url> <cUF;versao> <arquivo> <arquivo de retorno>");
            transmite(verbo, argv[2], argv[3], argv[4], argv[5]);
        } else if (verbo == "config") {
            config();
        } else {
            throw Falha("Comando desconhecido: " + verbo);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cout << "Erro Fatal\n" << e.what() << std::endl;
        return 1;
    }
}
