#pragma once

#include "support/dados_publicos.h"
#include "support/xml_teste.h"

// What the binding's tests share: the official schemas, read where the test
// data lies (never copied here), and files written for one test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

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
    return xmlTeste::errosDeEsquema(Xml, QDir(pastaEsquemas()).filePath(Esquema));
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
