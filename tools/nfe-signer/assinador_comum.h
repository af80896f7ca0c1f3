#pragma once

// What the signer stand-ins share: the program folder, their configuration
// file's [NFe] section, the workstation's certificate (a PKCS#12 file of the
// certificate folder, its password from the environment only), the search
// of the element to sign, files moved into place once complete and the XML
// security library's start.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlSecKey;

namespace assinadorComum {

struct Falha : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// MOVANTA_HOME, else the folder of the running program.
std::filesystem::path pastaPrograma();
// MOVANTA_CERTIFICADOS, else "Certificados" in the program folder.
std::filesystem::path pastaCertificados();
// MOVANTA_AUTORIDADES, else "Autoridades" in the program folder.
std::filesystem::path pastaAutoridades();
// MOVANTA_SENHA_CERTIFICADO; never written anywhere.
std::string senhaCertificado();

std::string aparar(const std::string& Texto);
// The file's lines without their line ends; none when it cannot be read.
std::vector<std::string> linhasDe(const std::filesystem::path& Arquivo);
// The value of a key of section [NFe]; empty when absent.
std::string valorIni(const std::vector<std::string>& Linhas, const std::string& Chave);
// The value of a key of that section; empty when absent.
std::string valorIni(const std::vector<std::string>& Linhas, const std::string& Secao, const std::string& Chave);

struct Certificado {
    std::filesystem::path arquivo;
    std::string nome;
};
// The certificates of the folder that open with the workstation's password.
std::vector<Certificado> certificados();
// The one whose subject's common name is Nome; Falha otherwise.
Certificado certificadoDe(const std::string& Nome);

// The first element of that local name that carries an Id, depth first.
_xmlNode* grupoComId(_xmlNode* No, const std::string& Nome);
// Signs the element by its Id (registered here) with the enveloped
// signature of assinaturaNFe, placed right after it; Falha with the reason.
// With Apos the signature follows that element instead.
void assinarElemento(_xmlDoc* Documento, _xmlNode* Elemento, _xmlSecKey* Chave, _xmlNode* Apos = nullptr);
// The key of the certificate of that name, opened with the workstation's
// password; the caller destroys it.
_xmlSecKey* chaveDe(const std::string& NomeCertificado);
// The text as a document parsed with those libxml2 options; null when it
// cannot be parsed or carries a DOCTYPE (ComDoctype then true), which stops
// the parser before any of its declarations is read.
_xmlDoc* lerXmlSemDoctype(const std::string& Texto, int Opcoes, bool& ComDoctype);
// The file as a document: no network, no DTD; Falha when unreadable.
_xmlDoc* lerDocumento(const std::filesystem::path& Arquivo);
// The root element as one line, without XML declaration.
std::string textoDe(_xmlDoc* Documento);

// The whole file; Falha when it cannot be read.
std::string lerArquivo(const std::filesystem::path& Arquivo);
// Writes the text beside the file and moves it into place once complete.
void gravarNoLugar(const std::filesystem::path& Saida, const std::string& Texto);

// Starts the XML security library for one-line signatures while it lives.
struct Xmlsec {
    Xmlsec();
    ~Xmlsec();
    Xmlsec(const Xmlsec&) = delete;
    Xmlsec& operator=(const Xmlsec&) = delete;
};

}  // namespace assinadorComum
