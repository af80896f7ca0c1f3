/*
 * Builds HTML fragments from strings and recognises picture formats by their leading bytes. The
 * functions share no state, and the Formata ones insert S as it is, so markup already in it stays
 * markup.
 */
#include "registers/ecommerce/codifica_html.h"

#include "platform/win1252.h"

QString CodificaHTML(const QString& Texto)
{
    QString resultado;
    resultado.reserve(Texto.size());
    bool dentroTag = false;
    for (const QChar c : Texto) {
        if (dentroTag) {
            resultado += c;
            if (c == QLatin1Char('>'))
                dentroTag = false;
            continue;
        }
        if (c == QLatin1Char('<')) {
            resultado += c;
            dentroTag = true;
            continue;
        }
        // Codes below 128 get -1 and fall to the plain copy, while "ã" has byte 227 and becomes
        // "&#227;". A character whose byteDe result is under 128 is copied too.
        const int codigo = c.unicode() < 128 ? -1 : plataforma::win1252::byteDe(c);
        if (codigo >= 128)
            resultado += QStringLiteral("&#%1;").arg(codigo);
        else
            resultado += c;
    }
    return resultado;
}

QString FormataTagHTML(const QString& Tag, const QString& S)
{
    return QStringLiteral("<%1>%2</%3>").arg(Tag, S, Tag);
}

QString FormataCorFonteHTML(int Vermelho, int Verde, int Azul, const QString& S)
{
    // The mask keeps the low byte, so each part has exactly two digits: 10 gives "0A", 256 gives
    // "00".
    auto hex = [](int v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')).toUpper(); };
    return QStringLiteral("<span style=\"color: #%1\">%2</span>").arg(hex(Vermelho) + hex(Verde) + hex(Azul), S);
}

QString FormataImagemHTML(const QString& Url, const QString& S)
{
    return QStringLiteral("<img src=\"%1\">%2</img>").arg(Url, S);
}

QString FormataLinkHTML(const QString& Url, const QString& S)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(Url, S);
}

QString TipoImagemHTML(const QByteArray& Conteudo)
{
    if (Conteudo.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("image/png");
    if (Conteudo.startsWith("\xff\xd8\xff"))
        return QStringLiteral("image/jpeg");
    if (Conteudo.startsWith("GIF87a") || Conteudo.startsWith("GIF89a"))
        return QStringLiteral("image/gif");
    // Two letters are a weak signature, so the length of a BMP file header is required as well.
    if (Conteudo.startsWith("BM") && Conteudo.size() >= 14)
        return QStringLiteral("image/bmp");
    // RIFF is a container shared with formats such as WAV; bytes 8 to 11 name the content.
    if (Conteudo.size() >= 12 && Conteudo.startsWith("RIFF") && Conteudo.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return QStringLiteral("image/png");
}
