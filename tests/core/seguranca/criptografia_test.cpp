/*
 * Checks the reversible scrambling of credentials through FCriptografa, FDescriptografa and the
 * class TCriptografia. There are two text forms: pairs of digits and capital letters, which can be
 * padded to a fixed length, and groups of three digits, which are not padded. The key comes from
 * an ini file that the fixture writes into a temporary program folder, so a test changes the key
 * by rewriting that file. A scrambled text reads back only under the key that produced it.
 */
#include "core/seguranca/criptografia.h"

#include "core/funcoes/excecao.h"
#include "platform/win1252.h"
#include "support/pasta_temporaria.h"

#include <QRegularExpression>
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_seguranca_criptografia_test {

namespace {

// The same message is expected for a missing file, an empty key and a key that is not accepted.
const QString kSemChave = QStringLiteral("Chave de credenciais não configurada em MovantaInstalacao.ini.");

// An installation whose MovantaInstalacao.ini holds the scrambler's key.
class Criptografia : public ::testing::Test {
protected:
    // The literals in SchemeIsFixedForValuesAlreadyStored belong to this key, so another one here
    // would break them.
    void SetUp() override { definirChave(QStringLiteral("4660")); }

    // Can be called in the middle of a test: the new key applies from the next call on, which
    // AnotherKeyReadsAnotherText relies on.
    void definirChave(const QString& chave) const
    {
        pasta.escrever(QStringLiteral("MovantaInstalacao.ini"),
                       QStringLiteral("[Instalacao]\nChaveCredenciais=%1\n").arg(chave));
    }

    PastaProgramaTemporaria pasta;
};


QString todosOsCaracteresWin1252()
{
    QByteArray bytes;
    // Starts at 1, so byte 0 takes no part. The counter is an int because an 8-bit one could never
    // reach 256 and end the loop.
    for (int b = 1; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return plataforma::win1252::decodificar(bytes);
}

}  // namespace

TEST_F(Criptografia, ScrambledTextsComeBackInBothForms)
{
    const struct {
        QString texto;
        int tamanho;
    } casos[] = {
        {QStringLiteral("SYSDBA"), 0},
        {QStringLiteral("masterkey"), 30},
        {QStringLiteral("x"), 1},
        {QStringLiteral("Ação Çé ü € ÿ ñ"), 20},
        {QStringLiteral("aaaaaaaaaaaaaaaa"), 0},
        {QStringLiteral("chave-de-acesso/PIX 0123456789 ~!@#$%^&*()"), 64},
        {todosOsCaracteresWin1252(), 0},
    };
    const QRegularExpression pares(QStringLiteral("^[0-9A-Z]*$"));
    const QRegularExpression grupos(QStringLiteral("^[0-9]*$"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const QString embaralhado = FCriptografa(c.texto, c.tamanho);
        // Each character takes two in the output, after padding: "SYSDBA" with 0 gives 12,
        // "masterkey" with 30 gives 60. The template argument is needed because size() is a
        // qsizetype and tamanho an int.
        EXPECT_EQ(embaralhado.size(), 2 * qMax<qsizetype>(c.texto.size(), c.tamanho));
        EXPECT_TRUE(pares.match(embaralhado).hasMatch());
        EXPECT_NE(embaralhado, c.texto);
        EXPECT_EQ(FDescriptografa(embaralhado), c.texto);
        EXPECT_EQ(TCriptografia().Descriptografar(embaralhado), c.texto);
        QString resultado = QStringLiteral("lixo");
        FDescriptografa(embaralhado, resultado);
        EXPECT_EQ(resultado, c.texto);

        const QString numerico = TCriptografia().CriptografarNumerico(c.texto);
        EXPECT_EQ(numerico.size(), 3 * c.texto.size());
        EXPECT_TRUE(grupos.match(numerico).hasMatch());
        EXPECT_EQ(TCriptografia().DescriptografarNumerico(numerico, int(numerico.size() / 3)), c.texto);
    }
}

TEST_F(Criptografia, EveryCharacterDependsOnTheOnesBefore)
{
    // Repeated letters must not show as repeated pairs, or a stored password
    // would give away its shape.
    const QString embaralhado = FCriptografa(QStringLiteral("aaaaaaaa"), 0);
    QStringList paresVistos;
    for (int i = 0; i < embaralhado.size(); i += 2)
        paresVistos << embaralhado.mid(i, 2);
    paresVistos.removeDuplicates();
    // Eight equal letters give eight pairs, of which at least five must be distinct.
    EXPECT_GT(paresVistos.size(), 4);
}

TEST_F(Criptografia, SchemeIsFixedForValuesAlreadyStored)
{
    // Configuration files written by the tools of an installation must keep
    // reading the same: these values pin the scheme (key 4660).
    EXPECT_EQ(FCriptografa(QStringLiteral("SYSDBA"), 8), QStringLiteral("1T1X131F3H36572X"));
    EXPECT_EQ(FDescriptografa(QStringLiteral("1T1X131F3H36572X")), QStringLiteral("SYSDBA"));
    EXPECT_EQ(TCriptografia().CriptografarNumerico(QStringLiteral("SYSDBA")), QStringLiteral("065069039051125114"));
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(QStringLiteral("065069039051125114"), 6), QStringLiteral("SYSDBA"));
}

TEST_F(Criptografia, PaddingIsCutWhenRead)
{
    const QString embaralhado = FCriptografa(QStringLiteral("senha"), 32);
    ASSERT_EQ(embaralhado.size(), 64);
    // The reader is given no length: it has to recognise the 27 characters of padding by itself
    // and drop them.
    EXPECT_EQ(FDescriptografa(embaralhado), QStringLiteral("senha"));

    // A length shorter than the text scrambles the whole text.
    EXPECT_EQ(FDescriptografa(FCriptografa(QStringLiteral("senha longa"), 4)), QStringLiteral("senha longa"));
    // Only padding: an empty credential of a fixed length.
    EXPECT_EQ(FDescriptografa(FCriptografa(QString(), 10)), QString());
}

TEST_F(Criptografia, NumericFormReadsOnlyTheGroupsAskedFor)
{
    const QString numerico = TCriptografia().CriptografarNumerico(QStringLiteral("masterkey"));
    // Six of the nine groups are read. In the next check, 27 digits plus a stray one make 28, and
    // 28 / 3 still gives 9.
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(numerico, 6), QStringLiteral("master"));
    // The count is the stored length divided by 3: a stray digit at the end is not read.
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(numerico + QLatin1Char('7'), int((numerico.size() + 1) / 3)),
              QStringLiteral("masterkey"));
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(numerico, 0), QString());
}

TEST_F(Criptografia, EmptyTextNeedsNoKey)
{
    // With no file there is no key, so these calls pass only if an empty text returns before a key
    // is required. An empty text with a padding length does need one, as
    // WithoutAKeyNothingIsReadOrWritten checks.
    QFile::remove(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")));

    EXPECT_EQ(FDescriptografa(QString()), QString());
    QString resultado = QStringLiteral("lixo");
    FDescriptografa(QString(), resultado);
    EXPECT_EQ(resultado, QString());
    EXPECT_EQ(TCriptografia().Descriptografar(QString()), QString());
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(QString(), 0), QString());
    EXPECT_EQ(TCriptografia().DescriptografarNumerico(QString(), 4), QString());
    EXPECT_EQ(FCriptografa(QString(), 0), QString());
    EXPECT_EQ(TCriptografia().CriptografarNumerico(QString()), QString());
}

TEST_F(Criptografia, AnotherKeyReadsAnotherText)
{
    const QString embaralhado = FCriptografa(QStringLiteral("masterkey"), 0);
    const QString numerico = TCriptografia().CriptografarNumerico(QStringLiteral("masterkey"));

    // No error marks the wrong key here: the old text simply reads as something else.
    definirChave(QStringLiteral("4661"));
    EXPECT_NE(FCriptografa(QStringLiteral("masterkey"), 0), embaralhado);
    EXPECT_NE(FDescriptografa(embaralhado), QStringLiteral("masterkey"));
    EXPECT_NE(TCriptografia().DescriptografarNumerico(numerico, 9), QStringLiteral("masterkey"));

    definirChave(QStringLiteral("0"));  // zero is a key like any other
    EXPECT_EQ(FDescriptografa(FCriptografa(QStringLiteral("masterkey"), 0)), QStringLiteral("masterkey"));
}

TEST_F(Criptografia, MalformedStoredTextsAreRefused)
{
    // Five letters give ten characters, so left(9) has an odd length, and left(8) plus two
    // characters replaces the fifth pair. Pairs count in base 36: "73" is 7 * 36 + 3 = 255, the
    // largest byte, and "74" is the first value past it.
    const QString valido = FCriptografa(QStringLiteral("senha"), 0);
    const struct {
        QString texto;
        const char* mensagem;
    } pares[] = {
        {valido.left(9), "Credencial criptografada inválida: o tamanho do texto deve ser par."},
        {valido.toLower(), "Credencial criptografada inválida: só são aceitos os dígitos de 0 a 9 e as letras maiúsculas de A a Z."},
        {valido.left(8) + QStringLiteral(" 1"), "Credencial criptografada inválida: só são aceitos os dígitos de 0 a 9 e as letras maiúsculas de A a Z."},
        {valido.left(8) + QStringLiteral("É1"), "Credencial criptografada inválida: só são aceitos os dígitos de 0 a 9 e as letras maiúsculas de A a Z."},
        {valido.left(8) + QStringLiteral("74"), "Credencial criptografada inválida: o par 5 está fora da faixa de 00 a 73."},
        {QStringLiteral("ZZ"), "Credencial criptografada inválida: o par 1 está fora da faixa de 00 a 73."},
    };
    for (const auto& c : pares) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(falha([&] { FDescriptografa(c.texto); }), QString::fromUtf8(c.mensagem));
    }

    // Fifteen digits, or five groups, so asking for a sixth finds nothing and is refused as not a
    // number. " 12" and "-12" fail too, because a group must be three plain digits, while "256" is
    // a number but does not fit a byte.
    const QString numerico = TCriptografia().CriptografarNumerico(QStringLiteral("senha"));
    const struct {
        QString texto;
        int quantidade;
        const char* mensagem;
    } grupos[] = {
        {numerico.left(6) + QStringLiteral("1a2"), 3, "Credencial criptografada inválida: o grupo 3 não é um número."},
        {numerico.left(3) + QStringLiteral(" 12"), 2, "Credencial criptografada inválida: o grupo 2 não é um número."},
        {QStringLiteral("-12"), 1, "Credencial criptografada inválida: o grupo 1 não é um número."},
        {numerico, 6, "Credencial criptografada inválida: o grupo 6 não é um número."},
        {numerico.left(3) + QStringLiteral("256"), 2, "Credencial criptografada inválida: o grupo 2 está fora da faixa de 000 a 255."},
    };
    for (const auto& c : grupos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(falha([&] { TCriptografia().DescriptografarNumerico(c.texto, c.quantidade); }), QString::fromUtf8(c.mensagem));
    }
}

TEST_F(Criptografia, CredentialOutsideWindows1252IsRefused)
{
    // Such characters are refused rather than replaced, since a substitute would read back as a
    // different credential.
    EXPECT_EQ(falha([] { FCriptografa(QStringLiteral("senha\u4E2D"), 0); }),
              QStringLiteral("A credencial tem caractere fora do conjunto Windows-1252."));
    EXPECT_EQ(falha([] { TCriptografia().CriptografarNumerico(QStringLiteral("\u0141odz")); }),
              QStringLiteral("A credencial tem caractere fora do conjunto Windows-1252."));
}

TEST_F(Criptografia, WithoutAKeyNothingIsReadOrWritten)
{
    // Scrambled while the key is still valid, so that the reads below fail because of the key and
    // not the text.
    const QString embaralhado = FCriptografa(QStringLiteral("senha"), 0);
    const QString numerico = TCriptografia().CriptografarNumerico(QStringLiteral("senha"));
    for (const QString& chave : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("70000"), QStringLiteral("-1")}) {
        SCOPED_TRACE(chave.toStdString());
        definirChave(chave);
        EXPECT_EQ(falha([&] { FDescriptografa(embaralhado); }), kSemChave);
        EXPECT_EQ(falha([&] { TCriptografia().DescriptografarNumerico(numerico, 5); }), kSemChave);
        EXPECT_EQ(falha([] { FCriptografa(QStringLiteral("senha"), 0); }), kSemChave);
        // The padding itself has to be scrambled, so even an empty text needs the key when a
        // length of 8 is asked for.
        EXPECT_EQ(falha([] { FCriptografa(QString(), 8); }), kSemChave);
    }
    QFile::remove(pasta.arquivo(QStringLiteral("MovantaInstalacao.ini")));
    EXPECT_EQ(falha([&] { FDescriptografa(embaralhado); }), kSemChave);
}

}  // namespace teste_core_seguranca_criptografia_test
