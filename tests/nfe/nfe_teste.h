#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Texts read in test messages.
inline void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

class BancoDeTeste;
struct _xmlDoc;
using xmlDocPtr = _xmlDoc*;

// What the NF-e tests share: the published schemas read in place, a small
// NF-e of our own built with the generator's element writer, and the signer
// stand-in with a certificate made for the test.
namespace nfeteste {

QString pastaEsquemas();
// The schema list of the NF-e 4.00 (one file that brings in the others).
QStringList esquemasNFe();

// A complete one-item NF-e 4.00 of our own, unsigned, whose key is Chave.
xmlDocPtr novaNFe(const QString& Chave = QStringLiteral("35240512345678000195550010000001231000012340"));
// The document as the library saves it (with declaration).
QByteArray textoDe(xmlDocPtr Documento);
// Parses text without network.
xmlDocPtr lerTexto(const QByteArray& Texto);

// The generated file read back; texts by XPath with the prefix n for the
// layout's namespace.
class NFeGerada {
public:
    explicit NFeGerada(const QString& Arquivo);
    ~NFeGerada();
    NFeGerada(const NFeGerada&) = delete;
    NFeGerada& operator=(const NFeGerada&) = delete;
    bool existe() const { return doc_ != nullptr; }
    // The first text, "<ausente>" when there is none.
    QString texto(const char* Caminho) const;
    QStringList textos(const char* Caminho) const;
    // The names of the elements found.
    QStringList textosNomes(const char* Caminho) const;
    QStringList filhosIde() const { return textosNomes("/n:NFe/n:infNFe/n:ide/*"); }

private:
    xmlDocPtr doc_ = nullptr;
};

// A program folder with a PKCS#12 certificate "NAME:CNPJ" made by openssl,
// the configuration file naming it and the signer's password in the
// environment while the object lives.
class AssinadorTeste {
public:
    explicit AssinadorTeste(const QString& PastaPrograma,
                            const QString& Nome = QStringLiteral("LOJA TESTE LTDA:12345678000195"));
    ~AssinadorTeste();
    bool valido() const { return valido_; }
    QString certificado() const;  // the PEM certificate
    // Runs the signer with the arguments; its exit code, output in Saida.
    int executar(const QStringList& Argumentos, QString* Saida = nullptr) const;

private:
    QString pasta_;
    bool valido_ = false;
    QByteArray senhaAnterior_;
};

// Whether the enveloped signature of the document verifies with the
// certificate (PEM file), by the XML security library.
bool assinaturaConfere(const QByteArray& Documento, const QString& CertificadoPem);

// A branch in Sao Paulo under the normal regime, a final consumer in the
// same state, one product and the header of invoice 000123 series 1 of its
// order (its items are the test's).
void gravarNotaDeVenda(BancoDeTeste& Banco);

}  // namespace nfeteste
