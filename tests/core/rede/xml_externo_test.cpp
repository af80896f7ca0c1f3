// The check every reader of outside XML makes before it parses.
#include "core/rede/xml_externo.h"
#include "support/pasta_temporaria.h"

#include <QFile>

#include <gtest/gtest.h>

namespace teste_core_rede_xml_externo_test {

namespace {

// A small answer that a DTD would expand to some hundred million characters.
QByteArray bombaDeEntidades()
{
    // Entity a is 10 characters and each later one is ten references to the one before: b gives
    // 100, c gives 1000, and so on up to i with 10^9.
    QByteArray dtd = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'i'; ++c) {
        dtd += "<!ENTITY ";
        dtd += c;
        dtd += " \"";
        for (int i = 0; i < 10; ++i)
            dtd += QByteArray("&") + char(c - 1) + ';';
        dtd += "\">";
    }
    // The text itself stays under a kilobyte, so a size limit alone would let it through.
    return "<?xml version=\"1.0\"?>" + dtd + "]><r>&i;</r>";
}

}  // namespace

TEST(XmlExterno, DoctypeAndOversizedTextsAreRefusedBeforeAnyParse)
{
    PastaProgramaTemporaria pasta;
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTamanhoMaximoResposta=1\n"));
    const QString doctype = QStringLiteral("Documento com DOCTYPE recusado.");
    const QString grande = QStringLiteral("Documento acima do tamanho máximo de 1 MiB.");
    // An empty recusa means the text is accepted. The oversized case has 1048576 letters plus 7
    // bytes of tags, just past the 1 MiB set above.
    const struct {
        const char* caso;
        QByteArray texto;
        QString recusa;
    } casos[] = {
        {"plain answer", "<?xml version=\"1.0\"?><retEvento><cStat>135</cStat></retEvento>", {}},
        {"the declaration's text inside the content", "<r><![CDATA[<!DOCTYPE x>]]>&lt;!DOCTYPE y&gt;</r>", {}},
        {"entity bomb", bombaDeEntidades(), doctype},
        {"external entity", "<!DOCTYPE r [<!ENTITY s SYSTEM \"file:///etc/passwd\">]><r>&s;</r>", doctype},
        {"after a comment", "<?xml version=\"1.0\"?><!-- x --><!DOCTYPE r><r/>", doctype},
        {"an encoding this reader does not know", "<?xml version=\"1.0\" encoding=\"x-nada\"?><!DOCTYPE r><r/>", doctype},
        {"larger than the bound", "<r>" + QByteArray(1024 * 1024, 'a') + "</r>", grande},
    };
    // The same text goes in as bytes, as a QString and from a file, and the three ways must agree
    // on the refusal.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(xmlExterno::recusa(c.texto), c.recusa);
        EXPECT_EQ(xmlExterno::recusa(QString::fromUtf8(c.texto)), c.recusa);
        const QString arquivo = pasta.arquivo(QStringLiteral("resposta.xml"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.texto);
        // Closing flushes the data before the reader opens the file.
        f.close();
        // Starts non-empty to show that a refused file leaves the output cleared, not holding
        // earlier content.
        QByteArray lido = "sobra";
        EXPECT_EQ(xmlExterno::lerArquivo(arquivo, lido), c.recusa);
        EXPECT_EQ(lido, c.recusa.isEmpty() ? c.texto : QByteArray());
    }
    QByteArray lido;
    EXPECT_TRUE(xmlExterno::lerArquivo(pasta.arquivo(QStringLiteral("nenhum.xml")), lido)
                    .startsWith(QStringLiteral("Não foi possível ler o arquivo ")));
}

}  // namespace teste_core_rede_xml_externo_test
