#pragma once

#include <QString>

class QTextDocument;

// The body of a rich-text document as plain HTML, the way the store and the
// line's other programs read a description: paragraphs, headings, lists,
// rules, tables, links and pictures, with formatting as inline tags (b, i,
// u, s, sub, sup, font size) and inline styles (colour, font, alignment,
// margins); no document head and none of the editor's own markup, and
// nothing between the elements. An empty document gives an empty text.
// Characters that Windows-1252 lacks are written as numeric references, so
// the text keeps them in the database's character set.
QString EscreveCorpoHTML(const QTextDocument& Documento);
