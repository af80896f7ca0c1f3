/*
 * Checks XML against a set of XSD files and words the first error found. ValidarArquivo reads and
 * parses a file, then hands the tree to ValidarDocumento, which gets the compiled schema from
 * esquemaDe and validates with a context of its own. esquemaDe compiles on the first request for a
 * list and afterwards answers from a map shared by the process under a mutex. Errors arrive
 * through libxml2 callbacks that write into a local object of the caller, so each callback must
 * match the type of its context pointer.
 */
#include "nfe/generator/esquema_nfe.h"

#include "core/funcoes/excecao.h"
#include "core/rede/xml_externo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>
#include <libxml/xmlversion.h>

#include <memory>
#include <mutex>

namespace esquemaNFeDetalhe {

struct LiberaEsquema {
    void operator()(xmlSchemaPtr s) const { xmlSchemaFree(s); }
};

// The compiled schemas of the process, by their list.
std::mutex travaEsquemas;
// Guarded by travaEsquemas. A compiled entry is never dropped, so XSD files changed on disk take
// effect only in a new process.
QHash<QString, std::shared_ptr<xmlSchema>> esquemas;

QString textoErro(const xmlError* Erro)
{
    return Erro && Erro->message ? QString::fromUtf8(Erro->message).trimmed() : QString();
}

// Contexto must be a QStringList. Warnings lie below XML_ERR_ERROR and are dropped. Serves both
// schema compilation and the parsing in ValidarArquivo.
void errosCompilacao(void* Contexto, xmlErrorPtr Erro)
{
    auto* textos = static_cast<QStringList*>(Contexto);
    if (Erro && Erro->level >= XML_ERR_ERROR)
        *textos << textoErro(Erro);
}

// The target namespace a schema file declares, read without network.
QString namespaceDoArquivo(const QString& Caminho)
{
    xmlDocPtr doc = xmlReadFile(QFile::encodeName(Caminho).constData(), nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return {};
    QString ns;
    if (xmlNodePtr raiz = xmlDocGetRootElement(doc)) {
        // xmlGetProp returns a copy, which has to be released with xmlFree.
        if (xmlChar* v = xmlGetProp(raiz, reinterpret_cast<const xmlChar*>("targetNamespace"))) {
            ns = QString::fromUtf8(reinterpret_cast<const char*>(v));
            xmlFree(v);
        }
    }
    xmlFreeDoc(doc);
    return ns;
}

// Network addresses are never fetched while the schemas compile.
xmlExternalEntityLoader carregadorAnterior = nullptr;
// Local files still load through this loader, which the includes and imports of the XSD files
// need.
xmlParserInputPtr carregadorSemRede(const char* Url, const char* Id, xmlParserCtxtPtr Contexto)
{
    return xmlNoNetExternalEntityLoader(Url, Id, Contexto);
}

std::shared_ptr<xmlSchema> compilar(const QString& Pasta, const QStringList& Arquivos, const QString& Namespace)
{
    // One schema document that brings in every listed file under the
    // namespace: included when the file has that target namespace, imported
    // under its own otherwise.
    QByteArray texto = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"";
    texto += Namespace.toHtmlEscaped().toUtf8() + "\" elementFormDefault=\"qualified\">";
    // Kept apart so that all imports precede the includes, whatever the order of the list; within
    // each group the list's order holds.
    QByteArray importacoes, inclusoes;
    for (const QString& nome : Arquivos) {
        const QString caminho = QDir(Pasta).absoluteFilePath(nome);
        if (!QFile::exists(caminho))
            throw Exception(QStringLiteral("Erro ao carregar os XSD's: ") + QStringLiteral("arquivo não encontrado: ")
                            + caminho);
        // Encoded twice, as a URL and then as an attribute value: a space in the path becomes %20,
        // an ampersand an XML entity.
        const QByteArray url = QString::fromUtf8(QUrl::fromLocalFile(caminho).toEncoded()).toHtmlEscaped().toUtf8();
        const QString ns = namespaceDoArquivo(caminho);
        if (ns == Namespace)
            inclusoes += "<xs:include schemaLocation=\"" + url + "\"/>";
        else
            importacoes += "<xs:import namespace=\"" + ns.toHtmlEscaped().toUtf8() + "\" schemaLocation=\"" + url
                           + "\"/>";
    }
    texto += importacoes + inclusoes + "</xs:schema>";

    QStringList erros;
    // The entity loader is a setting of the whole process. The lock held by esquemaDe keeps two
    // compilations from mixing up the saved loader, and nothing between here and the restore may
    // return early.
    carregadorAnterior = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(carregadorSemRede);
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewMemParserCtxt(texto.constData(), int(texto.size()));
    xmlSchemaSetParserStructuredErrors(ctx, errosCompilacao, &erros);
    xmlSchemaPtr esquema = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    xmlSetExternalEntityLoader(carregadorAnterior);
    if (!esquema)
        throw Exception(QStringLiteral("Erro ao carregar os XSD's: ")
                        + (erros.isEmpty() ? QStringLiteral("esquema inválido") : erros.join(QStringLiteral("\r\n"))));
    return std::shared_ptr<xmlSchema>(esquema, LiberaEsquema());
}

std::shared_ptr<xmlSchema> esquemaDe(const QString& Pasta, const QStringList& Arquivos, const QString& Namespace)
{
    // Folder /x with a.xsd and b.xsd gives "/x", "a.xsd;b.xsd" and the namespace on three lines.
    // The same files in another order are a separate entry.
    const QString chave = QDir(Pasta).absolutePath() + QLatin1Char('\n') + Arquivos.join(QLatin1Char(';'))
                          + QLatin1Char('\n') + Namespace;
    // Held during compilation too, so simultaneous first requests compile a list once; validation
    // itself runs after the release.
    std::lock_guard<std::mutex> trava(travaEsquemas);
    auto& esquema = esquemas[chave];
    if (!esquema) {
        try {
            esquema = compilar(Pasta, Arquivos, Namespace);
        } catch (...) {
            // The lookup above has already inserted an empty entry; removing it keeps failed lists
            // out of the map, and the next request compiles again.
            esquemas.remove(chave);
            throw;
        }
    }
    return esquema;
}

// Local names from the root down to the element.
QString caminhoDoNo(xmlNodePtr No)
{
    QStringList nomes;
    // Stops at the document node, which is not an element. A node that is no element itself, or
    // null, gives an empty path.
    for (xmlNodePtr n = No; n && n->type == XML_ELEMENT_NODE; n = n->parent)
        nomes.prepend(QString::fromUtf8(reinterpret_cast<const char*>(n->name)));
    return nomes.isEmpty() ? QString() : QLatin1Char('/') + nomes.join(QLatin1Char('/'));
}

struct PrimeiroErro {
    QString texto;
    TPosicaoErroXML posicao;
};

void guardaPrimeiroErro(void* Contexto, xmlErrorPtr Erro)
{
    auto* primeiro = static_cast<PrimeiroErro*>(Contexto);
    // A text already stored marks the first error as taken, so later ones are ignored.
    if (!primeiro->texto.isEmpty() || !Erro || Erro->level < XML_ERR_ERROR)
        return;
    primeiro->texto = textoErro(Erro);
    primeiro->posicao = {Erro->line, Erro->int2};
    const QString caminho = caminhoDoNo(static_cast<xmlNodePtr>(Erro->node));
    if (!caminho.isEmpty())
        primeiro->texto += QStringLiteral("\r\n") + caminho;
}

}  // namespace esquemaNFeDetalhe

QString TEsquemaNFe::ValidarDocumento(xmlDocPtr Documento, const QString& Pasta, const QStringList& Arquivos,
                                      const QString& Namespace, TPosicaoErroXML* Posicao)
{
    const auto esquema = esquemaNFeDetalhe::esquemaDe(Pasta, Arquivos, Namespace);
    xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(esquema.get());
    esquemaNFeDetalhe::PrimeiroErro erro;
    xmlSchemaSetValidStructuredErrors(ctx, esquemaNFeDetalhe::guardaPrimeiroErro, &erro);
    const int r = xmlSchemaValidateDoc(ctx, Documento);
    xmlSchemaFreeValidCtxt(ctx);
    // An empty result means valid, so a failure that reported no message needs a text of its own.
    if (r != 0 && erro.texto.isEmpty())
        erro.texto = QStringLiteral("Documento inválido.");
    // Written on success as well, which resets the caller's position to 0, 0.
    if (Posicao)
        *Posicao = erro.posicao;
    return erro.texto;
}

QString TEsquemaNFe::ValidarArquivo(const QString& Arquivo, const QString& Pasta, const QStringList& Arquivos,
                                    const QString& Namespace, TPosicaoErroXML* Posicao)
{
    // The file may be an answer: too large, or with a DOCTYPE, it is not
    // parsed at all.
    if (QFile f(Arquivo); !f.open(QIODevice::ReadOnly))
        return QStringLiteral("Erro ao carregar o XML. ") + f.errorString();
    // The document is parsed from these bytes; an empty answer from lerArquivo means they were
    // read.
    QByteArray conteudo;
    if (const QString recusa = xmlExterno::lerArquivo(Arquivo, conteudo); !recusa.isEmpty())
        return QStringLiteral("Erro ao carregar o XML. ") + recusa;
    QStringList erros;
    xmlParserCtxtPtr ctx = xmlNewParserCtxt();
    xmlSetStructuredErrorFunc(&erros, esquemaNFeDetalhe::errosCompilacao);
    xmlDocPtr doc = xmlCtxtReadMemory(ctx, conteudo.constData(), int(conteudo.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The handler stays set after the call and points to the local list, so it is removed as soon
    // as parsing ends.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!doc) {
        const xmlError* ultimo = xmlCtxtGetLastError(ctx);
        if (Posicao && ultimo)
            *Posicao = {ultimo->line, ultimo->int2};
        // Must be built before the context is freed, since ultimo belongs to it.
        const QString motivo = erros.isEmpty() ? esquemaNFeDetalhe::textoErro(ultimo) : erros.first();
        xmlFreeParserCtxt(ctx);
        return QStringLiteral("Erro ao carregar o XML. ") + motivo;
    }
    xmlFreeParserCtxt(ctx);
    // Frees the tree on every way out, including the exception raised when the schemas do not
    // compile.
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> dono(doc, xmlFreeDoc);
    if (doc->intSubset || doc->extSubset)
        return QStringLiteral("Erro ao carregar o XML. ") + QStringLiteral("DOCTYPE não é aceito.");
    return ValidarDocumento(doc, Pasta, Arquivos, Namespace, Posicao);
}

QString TEsquemaNFe::VersaoBiblioteca()
{
    // The macro gives the version of the headers compiled against, not that of the library loaded
    // at run time.
    return QStringLiteral(LIBXML_DOTTED_VERSION);
}
