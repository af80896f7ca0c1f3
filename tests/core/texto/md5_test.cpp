/*
 * Checks the MD5 routines against fixed digests, written as 32 uppercase hexadecimal digits. Text
 * and lists are hashed from their characters, while file, stream and buffer all carry one shared
 * byte block, so a single expected digest proves the three readers agree.
 */
#include "core/texto/md5.h"

#include "core/funcoes/excecao.h"
#include "support/pasta_temporaria.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace teste_core_texto_md5_test {

namespace {

TEST(MD5, DeTextoEmWin1252)
{
    EXPECT_EQ(MD5ParaTexto(MD5DeTexto(QStringLiteral("abc"))),
              QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5ParaTexto(MD5DeTexto(QString())), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // One byte per character: the accented letters as Windows-1252, not UTF-8.
    EXPECT_EQ(MD5ParaTexto(MD5DeTexto(QStringLiteral("ação"))),
              QStringLiteral("AE4A7803202641A834921DAD2D15BB2C"));
    // The raw digest is 16 bytes; MD5ParaTexto writes two hexadecimal digits for each.
    EXPECT_EQ(MD5DeTexto(QStringLiteral("abc")).size(), 16);
}

TEST(MD5, DaListaComFinsDeLinhaCrLf)
{
    QString resultado;
    TManipulaMD5::PGeraMD5DaLista({QStringLiteral("abc"), QStringLiteral("def")}, resultado);
    EXPECT_EQ(resultado, QStringLiteral("B39F47746FBEC7076F210638E9B8BC0D"));
    TManipulaMD5::PGeraMD5DaLista({QStringLiteral("Preço R$ 1,00"), QStringLiteral("Linha 2")}, resultado);
    EXPECT_EQ(resultado, QStringLiteral("22F248D3059E1B7A7E5A7769D24773F5"));
    // The variable still holds the previous digest, so this also shows it is replaced. An empty
    // list hashes as zero bytes, the same as the empty text above.
    TManipulaMD5::PGeraMD5DaLista({}, resultado);
    EXPECT_EQ(resultado, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

QByteArray blocoDeTeste()
{
    QByteArray dados;
    // The block covers every byte value, zero included, so a reader that stops at a null byte
    // gives another digest.
    for (int r = 0; r < 20; ++r)
        for (int i = 0; i < 256; ++i)
            dados.append(char(i));
    return dados;  // 5120 bytes: more than one read block
}

TEST(MD5, DeArquivoStreamEBuffer)
{
    const QString esperado = QStringLiteral("CDF42AA40DD5D52B504E8A068136B905");
    const QByteArray dados = blocoDeTeste();

    PastaProgramaTemporaria pasta;
    QFile arquivo(pasta.arquivo(QStringLiteral("dados.bin")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(dados);
    arquivo.close();
    EXPECT_EQ(MD5ParaTexto(MD5DeArquivo(arquivo.fileName())), esperado);

    QBuffer buffer;
    buffer.setData(dados);
    buffer.open(QIODevice::ReadOnly);
    // From here only 4120 bytes remain, yet the digest must cover all 5120 and the position must
    // return to 1000.
    buffer.seek(1000);
    EXPECT_EQ(MD5ParaTexto(MD5DeStream(buffer)), esperado);
    EXPECT_EQ(buffer.pos(), 1000);

    EXPECT_EQ(MD5ParaTexto(MD5DeBuffer(dados.constData(), dados.size())), esperado);
}

TEST(MD5, ArquivoInexistenteFalha)
{
    PastaProgramaTemporaria pasta;
    EXPECT_THROW(MD5DeArquivo(pasta.arquivo(QStringLiteral("nao_existe.bin"))), Exception);
}

}  // namespace

}  // namespace teste_core_texto_md5_test
