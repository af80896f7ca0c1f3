#pragma once

#include <QString>
#include <QStringList>

struct _xmlDoc;
using xmlDocPtr = _xmlDoc*;

// Validation of NF-e documents against the published schemas of their
// layout, with libxml2 and without network. The schema files of one list
// (folder, file names in their order, target namespace) are compiled once per
// process and kept; every later validation with the same list reuses them.
// Where the first error of a validation lies in the document (1-based; 0
// when the library gave no position).
struct TPosicaoErroXML {
    int Linha = 0;
    int Coluna = 0;
};

class TEsquemaNFe {
public:
    // Empty when valid; otherwise the first error, as libxml2 words it, with
    // the path of the element it is about on a second line ("\r\n"). A list
    // whose schemas cannot be compiled raises "Erro ao carregar os XSD's: "
    // with the reason.
    // Posicao, when given, receives where that error lies.
    static QString ValidarDocumento(xmlDocPtr Documento, const QString& Pasta, const QStringList& Arquivos,
                                    const QString& Namespace, TPosicaoErroXML* Posicao = nullptr);
    // The same for a file, parsed without network, entities or DTD; a file
    // that cannot be parsed gives "Erro ao carregar o XML. " with the reason.
    static QString ValidarArquivo(const QString& Arquivo, const QString& Pasta, const QStringList& Arquivos,
                                  const QString& Namespace, TPosicaoErroXML* Posicao = nullptr);
    // The version of the XML library, as "2.9.14".
    static QString VersaoBiblioteca();
};
