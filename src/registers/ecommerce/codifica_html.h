#pragma once

#include <QByteArray>
#include <QString>

// The HTML texts of a product's store descriptions as the source editor
// builds them, and what the preview and the visual editor need of them.

// The text with every character of code 128 to 255 (Windows-1252) that
// stands outside a tag replaced by its numeric reference ("São" gives
// "S&#227;o"); text inside a tag, attribute values included, is copied as it
// is, and so is every other character. A "<" starts a tag, a ">" ends it.
QString CodificaHTML(const QString& Texto);

// The selected text S wrapped in the element Tag: "<b>S</b>".
QString FormataTagHTML(const QString& Tag, const QString& S);
// S in a span of that colour: "<span style=\"color: #FF0000\">S</span>",
// red, green and blue as two upper-case hexadecimal digits each.
QString FormataCorFonteHTML(int Vermelho, int Verde, int Azul, const QString& S);
// "<img src=\"Url\">S</img>".
QString FormataImagemHTML(const QString& Url, const QString& S);
// "<a href=\"Url\">S</a>".
QString FormataLinkHTML(const QString& Url, const QString& S);

// The media type a picture's bytes show (PNG, JPEG, GIF, BMP, WebP);
// "image/png" when they show none of them.
QString TipoImagemHTML(const QByteArray& Conteudo);
