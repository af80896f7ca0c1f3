// The reader of the event answers the signer leaves.
#include "nfe/exchange/evento_nfe.h"
#include "nfe/exchange/leitura_retorno_evento.h"
#include "support/pasta_temporaria.h"

#include "core/funcoes/excecao.h"

#include <QFile>

#include <gtest/gtest.h>

namespace teste_nfe_exchange_retorno_evento_test {

namespace {

// Holds a cStat but no nProt, so it serves both the found and the absent tag below.
const QByteArray kRetorno = "<retEnvEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\"><retEvento><infEvento>"
                            "<cStat>135</cStat><chNFe>35240512345678000195550010000001231000012340</chNFe>"
                            "</infEvento></retEvento></retEnvEvento>";

}  // namespace

TEST(RetornoEventoNFe, AnswerWithADoctypeIsRefusedBeforeItExpands)
{
    using retornoEvento::lerTag;
    EXPECT_EQ(lerTag(kRetorno, QStringLiteral("infEvento"), QStringLiteral("cStat")), QStringLiteral("135"));
    // A tag that is absent gives an empty string, whereas a refused document gives nullopt;
    // callers can tell the two apart.
    EXPECT_EQ(lerTag(kRetorno, QStringLiteral("infEvento"), QStringLiteral("nProt")), QString());
    // A few hundred bytes of declarations name some hundred million characters.
    QByteArray bomba = "<!DOCTYPE retEnvEvento [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    // Each entity from b to h names the one before it ten times, so h alone stands for 10^7 copies
    // of a's text.
    for (char c = 'b'; c <= 'h'; ++c)
        bomba += QByteArray("<!ENTITY ") + c + " \"" + QByteArray("&") + char(c - 1) + ";" + QByteArray("&")
                 + char(c - 1) + ";&" + char(c - 1) + ";&" + char(c - 1) + ";&" + char(c - 1) + ";&" + char(c - 1)
                 + ";&" + char(c - 1) + ";&" + char(c - 1) + ";&" + char(c - 1) + ";&" + char(c - 1) + ";\">";
    // The reference sits inside cStat, the very tag that is asked for, so a reader that expanded
    // entities would have to expand it.
    bomba += "]>" + QByteArray(kRetorno).replace("<cStat>135", "<cStat>&h;135");
    EXPECT_EQ(lerTag(bomba, QStringLiteral("infEvento"), QStringLiteral("cStat")), std::nullopt);

    PastaProgramaTemporaria pasta;
    const QString arquivo = pasta.arquivo(QStringLiteral("RetEvento1.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bomba);
    f.close();
    // The connection is null, so the refusal must come before the constructor needs the database.
    try {
        // Nothing of the answer is looked up, nor written, once it is refused.
        TProcessaRetornoEventoXML retorno(nullptr, arquivo);
        // Without this, a constructor that raised nothing would let the test pass.
        ADD_FAILURE() << "the answer was read";
    } catch (const Exception& e) {
        // The message joins its text and the file's path with a lone CR.
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao ler retorno do xml.\r") + arquivo);
    }
}

}  // namespace teste_nfe_exchange_retorno_evento_test
