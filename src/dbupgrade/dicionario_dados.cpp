/*
 * Parses the bytes of the data dictionary into a libxml2 tree and serves the look-ups that the
 * element handles are built on. A file is read whole and goes through the same parser as bytes
 * already in memory, so both routes give the same result and the same errors. The root handle
 * receives the shared document, and the handles taken from it pass that pointer on, which keeps
 * their raw node pointers valid. Values leave the tree as QString copies.
 */
#include "dbupgrade/dicionario_dados.h"

#include <QFile>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace dicionario {

std::vector<_xmlNode*> itens(_xmlNode* no, const char* tag)
{
    std::vector<_xmlNode*> lista;
    if (!no)
        return lista;
    // Only direct children are visited: a tag nested deeper is not found, and the text nodes that
    // indentation produces fail the type test.
    for (xmlNode* f = no->children; f; f = f->next) {
        if (f->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(f->name), tag) == 0)
            lista.push_back(f);
    }
    return lista;
}

void erroIndice(int indice)
{
    throw EListError(QStringLiteral("Índice da lista fora dos limites (%1)").arg(indice));
}

}  // namespace dicionario

QString TXMLNode::atributo(const char* nome) const
{
    if (!no_)
        return {};
    // The first attribute of that name without a namespace: the document has
    // none.
    xmlChar* valor = xmlGetNoNsProp(no_, reinterpret_cast<const xmlChar*>(nome));
    if (!valor)
        return {};
    QString texto = QString::fromUtf8(reinterpret_cast<const char*>(valor));
    // xmlGetNoNsProp hands over a newly allocated copy, so it is freed here, after the text has
    // been copied into the QString.
    xmlFree(valor);
    return texto;
}

_xmlNode* TXMLNode::filho(const char* tag) const
{
    if (!no_)
        return nullptr;
    for (xmlNode* f = no_->children; f; f = f->next) {
        if (f->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(f->name), tag) == 0)
            return f;
    }
    return nullptr;
}

TXMLDicionarioDeDadosType CarregarDicionarioDeDados(const QByteArray& conteudo)
{
    // No network access and no entity expansion: the document is plain
    // attributes, nothing else may come in through it.
    xmlParserCtxtPtr ctx = xmlNewParserCtxt();
    if (!ctx)
        throw EDicionarioDeDados(QStringLiteral("Memória insuficiente para ler o dicionário de dados"));
    // The name METADATA.XML is only a label for the document; no such file is opened. The two NO
    // flags silence libxml2's printing, while the error stays readable in the context.
    xmlDocPtr doc = xmlCtxtReadMemory(ctx, conteudo.constData(), static_cast<int>(conteudo.size()), "METADATA.XML",
                                      nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        // The error belongs to the context, so its message and line must be copied before the
        // context is freed.
        const xmlError* erro = xmlCtxtGetLastError(ctx);
        QString motivo =
            erro && erro->message ? QString::fromUtf8(erro->message).trimmed() : QStringLiteral("documento inválido");
        if (erro && erro->line > 0)
            motivo += QStringLiteral(" (linha %1)").arg(erro->line);
        xmlFreeParserCtxt(ctx);
        throw EDicionarioDeDados(motivo);
    }
    xmlFreeParserCtxt(ctx);
    // From here the tree has an owner: xmlFreeDoc runs when the last handle lets go, including
    // when an exception leaves this function.
    dicionario::Documento documento(doc, xmlFreeDoc);
    xmlNode* raiz = xmlDocGetRootElement(doc);
    if (raiz && std::strcmp(reinterpret_cast<const char*>(raiz->name), "DicionarioDeDados") != 0)
        raiz = nullptr;
    return TXMLDicionarioDeDadosType(documento, raiz);
}

TXMLDicionarioDeDadosType LoadDicionarioDeDados(const QString& FileName)
{
    QFile arquivo(FileName);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EDicionarioDeDados(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(FileName, arquivo.errorString()));
    return CarregarDicionarioDeDados(arquivo.readAll());
}
