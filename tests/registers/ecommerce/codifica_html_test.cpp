// The HTML texts of the store descriptions: the preview's character
// references outside tags only, the tags the source toolbar writes, and the
// media type an embedded picture is labelled with.
#include "registers/ecommerce/codifica_html.h"

#include <gtest/gtest.h>

namespace teste_registers_ecommerce_codifica_html_test {

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CodificaHTML, ReferenciasSoForaDasTags)
{
    struct Caso {
        QString texto;
        QString esperado;
    };
    const Caso casos[] = {
        {u"São Paulo"_s, u"S&#227;o Paulo"_s},
        {u"<p title=\"Preço\">Preço</p>"_s, u"<p title=\"Preço\">Pre&#231;o</p>"_s},
        // A "<" starts a tag: what follows is copied up to the next ">".
        {u"a < b é > ção"_s, u"a < b é > &#231;&#227;o"_s},
        {u"R$ 5 & 10 €"_s, u"R$ 5 & 10 &#128;"_s},
        {u"ÿ"_s, u"&#255;"_s},
        {QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(CodificaHTML(c.texto), c.esperado);
    }
}

TEST(CodificaHTML, MarcasDaBarraDeCodigo)
{
    EXPECT_EQ(FormataTagHTML(u"b"_s, QString()), u"<b></b>"_s);
    EXPECT_EQ(FormataTagHTML(u"p"_s, u"100%"_s), u"<p>100%</p>"_s);
    EXPECT_EQ(FormataCorFonteHTML(255, 0, 0, u"x"_s), u"<span style=\"color: #FF0000\">x</span>"_s);
    EXPECT_EQ(FormataCorFonteHTML(10, 171, 205, QString()), u"<span style=\"color: #0AABCD\"></span>"_s);
    EXPECT_EQ(FormataImagemHTML(u"http://loja/a.png"_s, u"%1"_s), u"<img src=\"http://loja/a.png\">%1</img>"_s);
    EXPECT_EQ(FormataLinkHTML(u"http://loja"_s, u"Loja"_s), u"<a href=\"http://loja\">Loja</a>"_s);
}

TEST(CodificaHTML, TipoDaImagemPelosBytes)
{
    struct Caso {
        QByteArray bytes;
        const char* tipo;
    };
    const Caso casos[] = {
        {QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "image/png"},
        {QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10), "image/jpeg"},
        {QByteArray("GIF89a\x01\0\x01\0", 10), "image/gif"},
        {QByteArray("BM\x36\0\0\0\0\0\0\0\x36\0\0\0", 14), "image/bmp"},
        {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), "image/webp"},
        {QByteArray("<html></html>"), "image/png"},
        {QByteArray(), "image/png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(TipoImagemHTML(c.bytes), QLatin1String(c.tipo));
    }
}

}  // namespace

}  // namespace teste_registers_ecommerce_codifica_html_test
