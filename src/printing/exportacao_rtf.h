#pragma once

#include <QByteArray>
#include <QString>

struct TOpcoesPaginas;

// A text report as a rich-text document that word processors open: the
// report's lines in a fixed-pitch font, LinhasPorPagina lines to a page, on
// A4 in the report's orientation. The document is written in code page 1252;
// characters outside it go as Unicode escapes.
namespace exportacaoRtf {

// The document's bytes; an empty text gives an empty array.
QByteArray gerar(const QString& Texto, const TOpcoesPaginas& Opcoes);

// Writes the document to Arquivo. False when the text is empty or the file
// cannot be written.
bool gravar(const QString& Arquivo, const QString& Texto, const TOpcoesPaginas& Opcoes);

}  // namespace exportacaoRtf
