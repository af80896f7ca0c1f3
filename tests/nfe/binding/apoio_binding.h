#pragma once

#include "support/dados_publicos.h"

// What the binding's tests share: the official schemas, read where the test
// data lies (never copied here), and files written for one test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <map>
#include <string>

namespace apoioBinding {

// The folder of the NF-e 4.00 schemas: MOVANTA_ESQUEMAS_NFE, or the shared
// test data beside one of the folders above the tests.
inline QString pastaEsquemas()
{
    const QString variavel = qEnvironmentVariable("MOVANTA_ESQUEMAS_NFE");
    if (!variavel.isEmpty())
        return variavel;
    return pastaDadosPublicos(QStringLiteral("nfe/schemas/PL_009_V4"), QStringLiteral(MOVANTA_DADOS_TESTE));
}

// The schema's complaints about a document, empty when it is valid. Each
// schema is compiled once per run.
inline QString errosDeEsquema(const QByteArray& Xml, const QString& Esquema)
{
    static std::map<std::string, xmlSchemaPtr> compilados;
    const std::string caminho = QDir(pastaEsquemas()).filePath(Esquema).toStdString();
    xmlSchemaPtr& esquema = compilados[caminho];
    if (!esquema) {
        xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(caminho.c_str());
        esquema = xmlSchemaParse(leitor);
        xmlSchemaFreeParserCtxt(leitor);
        if (!esquema)
            return QStringLiteral("esquema ilegível: ") + QString::fromStdString(caminho);
    }
    xmlDocPtr doc = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!doc)
        return QStringLiteral("documento mal formado");
    QString erros;
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema);
    xmlSchemaSetValidStructuredErrors(
        validador,
        [](void* Destino, xmlErrorPtr Erro) {
            *static_cast<QString*>(Destino) += QStringLiteral("linha %1: %2").arg(Erro->line).arg(
                QString::fromUtf8(Erro->message));
        },
        &erros);
    const int resultado = xmlSchemaValidateDoc(validador, doc);
    xmlSchemaFreeValidCtxt(validador);
    xmlFreeDoc(doc);
    if (resultado != 0 && erros.isEmpty())
        erros = QStringLiteral("inválido (%1)").arg(resultado);
    return erros;
}

// Files of one test, removed with it.
class Arquivos {
public:
    QString gravar(const QString& Nome, const QByteArray& Conteudo)
    {
        const QString caminho = pasta_.filePath(Nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(Conteudo);
        return caminho;
    }

private:
    QTemporaryDir pasta_;
};

}  // namespace apoioBinding
