#include "platform/win1252.h"

#include <gtest/gtest.h>

namespace teste_platform_win1252_test {

using namespace plataforma;

TEST(Win1252, EveryByteSurvivesARoundTrip)
{
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(static_cast<char>(b));

    const QString texto = win1252::decodificar(todos);
    ASSERT_EQ(texto.size(), 256);
    EXPECT_EQ(texto[0x41], QChar(u'A'));
    EXPECT_EQ(texto[0x80], QChar(0x20AC));  // euro sign
    EXPECT_EQ(texto[0x8A], QChar(0x0160));  // S with caron
    EXPECT_EQ(texto[0x96], QChar(0x2013));  // en dash
    EXPECT_EQ(texto[0x81], QChar(0x0081));  // undefined in the set: kept as the C1 control
    EXPECT_EQ(texto[0xE7], QChar(u'ç'));
    EXPECT_EQ(texto[0xC3], QChar(u'Ã'));
    EXPECT_EQ(QSet<QChar>(texto.begin(), texto.end()).size(), 256);  // no two bytes read alike

    qsizetype posicao = -1;
    const std::optional<QByteArray> bytes = win1252::codificar(texto, &posicao);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, todos);
    EXPECT_EQ(posicao, -1);
    EXPECT_EQ(win1252::codificarComPerda(texto), todos);
}

TEST(Win1252, CharacterOutsideTheSetIsRefused)
{
    const struct {
        QString texto;
        qsizetype posicao;
    } casos[] = {
        {QStringLiteral("Ação\u4E2D"), 4},       // CJK
        {QStringLiteral("\u0141odz"), 0},        // L with stroke: Latin-2, not Latin-1
        {QStringLiteral("ab\u0080"), 2},         // a C1 control the set gives to the euro sign
        {QStringLiteral("x\U0001F600y"), 1},    // outside the BMP
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        qsizetype posicao = -1;
        EXPECT_FALSE(win1252::codificar(c.texto, &posicao).has_value());
        EXPECT_EQ(posicao, c.posicao);
        const QByteArray comPerda = win1252::codificarComPerda(c.texto);
        EXPECT_EQ(comPerda.size(), c.texto.size());
        EXPECT_EQ(comPerda[c.posicao], '?');
    }
    EXPECT_EQ(win1252::codificarComPerda(QStringLiteral("Pão\u4E2D")), QByteArray("P\xE3o?"));
}

}  // namespace teste_platform_win1252_test
