#pragma once

// What the tests of the XML bindings share: validation against a schema
// file, compiled once per run, and the names of an element's children.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <string>

namespace xmlTeste {

// The schema's complaints about the document, empty when it is valid.
inline QString errosDeEsquema(const QByteArray& Xml, const QString& Esquema)
{
    static std::map<std::string, xmlSchemaPtr> compilados;
    xmlSchemaPtr& esquema = compilados[Esquema.toStdString()];
    if (!esquema) {
        xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(QFile::encodeName(Esquema).constData());
        esquema = xmlSchemaParse(leitor);
        xmlSchemaFreeParserCtxt(leitor);
        if (!esquema)
            return QStringLiteral("esquema ilegível: ") + Esquema;
    }
    xmlDocPtr doc = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return QStringLiteral("documento mal formado");
    QString erros;
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidStructuredErrors(
        validador,
        [](void* Destino, xmlErrorPtr Erro) {
            *static_cast<QString*>(Destino) +=
                QStringLiteral("linha %1: %2").arg(Erro->line).arg(QString::fromUtf8(Erro->message));
        },
        &erros);
    const int resultado = xmlSchemaValidateDoc(validador, doc);
    xmlSchemaFreeValidCtxt(validador);
    xmlFreeDoc(doc);
    if (resultado != 0 && erros.isEmpty())
        erros = QStringLiteral("inválido (%1)").arg(resultado);
    return erros;
}

// The local names of the element's child elements, in order.
inline QList<QByteArray> nomesDosFilhos(xmlNodePtr Elemento)
{
    QList<QByteArray> nomes;
    for (xmlNodePtr f = xmlFirstElementChild(Elemento); f; f = xmlNextElementSibling(f))
        nomes << QByteArray(reinterpret_cast<const char*>(f->name));
    return nomes;
}

}  // namespace xmlTeste
