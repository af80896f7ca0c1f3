/*
 * Pulls one element's text out of XML received from outside, using libxml2. The bytes are screened
 * first, then parsed in memory, and a depth-first walk overwrites the value at each match.
 */
#include "nfe/exchange/leitura_retorno_evento.h"

#include "core/rede/xml_externo.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>

namespace retornoEvento {

namespace {
// Lets unique_ptr free the tree on every way out of lerTag.
struct LiberaDoc {
    void operator()(xmlDoc* D) const { xmlFreeDoc(D); }
};
}  // namespace

std::optional<QString> lerTag(const QByteArray& Conteudo, const QString& Grupo, const QString& Elemento)
{
    if (!xmlExterno::recusa(Conteudo).isEmpty())
        return std::nullopt;
    std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlReadMemory(Conteudo.constData(), int(Conteudo.size()), nullptr,
                                                         nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR
                                                                      | XML_PARSE_NOWARNING));
    // A null document was not well formed; an internal subset means the text carries a DTD.
    if (!doc || doc->intSubset)
        return std::nullopt;
    const QByteArray grupo = Grupo.toUtf8(), elemento = Elemento.toUtf8();
    QString valor;
    // A std::function because the lambda calls itself for the children.
    const std::function<void(xmlNodePtr)> percorrer = [&](xmlNodePtr No) {
        for (xmlNodePtr n = No; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            // Only the direct parent counts: a cStat under retEvento/infEvento is found with Grupo
            // "infEvento", not "retEvento".
            if (elemento == reinterpret_cast<const char*>(n->name) && n->parent
                && n->parent->type == XML_ELEMENT_NODE && grupo == reinterpret_cast<const char*>(n->parent->name)) {
                // libxml2 returns a copy, which must be released with xmlFree.
                xmlChar* t = xmlNodeGetContent(n);
                valor = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("Null");
                xmlFree(t);
            }
            percorrer(n->children);
        }
    };
    percorrer(xmlDocGetRootElement(doc.get()));
    return valor;
}

}  // namespace retornoEvento
