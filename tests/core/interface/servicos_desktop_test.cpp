#include "core/interface/servicos_desktop.h"

#include "core/log/log_arquivo.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gmock/gmock.h>

namespace teste_core_interface_servicos_desktop_test {

using ::testing::ElementsAre;

namespace {

TEST(ServicosDesktop, SoEnderecosWebEDeCorreioSaoAbertosOsOutrosVaoAoLog)
{
    PastaProgramaTemporaria pasta;
    LiberarLogArquivo();
    QStringList abertos;
    servicosDesktop::definirAbridorUrl([&](const QString& e) {
        abertos << e;
        return true;
    });

    struct Caso {
        const char* endereco;
        bool abre;
    };
    const Caso casos[] = {
        {"https://exemplo.test/requisitos", true},
        {"HTTP://exemplo.test", true},
        {"mailto:suporte@exemplo.test", true},
        {"www.exemplo.test/novidades", true},  // no scheme: a web page
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"smb://servidor/versoes", false},
        {"ftp://loja:segredo@exemplo.test/x", false},
        {"", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        EXPECT_EQ(servicosDesktop::abrirUrl(QString::fromUtf8(c.endereco)), c.abre);
    }
    servicosDesktop::definirAbridorUrl({});

    EXPECT_THAT(abertos, ElementsAre("https://exemplo.test/requisitos", "HTTP://exemplo.test",
                                     "mailto:suporte@exemplo.test", "www.exemplo.test/novidades"));
    AguardarGravacaoLog();
    QFile arquivo(GetLogArquivo()->GetNomeArquivo());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(arquivo.readAll());
    LiberarLogArquivo();
    EXPECT_EQ(log.count(QStringLiteral("Endereço não aberto")), 5);
    EXPECT_TRUE(log.contains(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(log.contains(QStringLiteral("ftp://exemplo.test/x")));
    EXPECT_FALSE(log.contains(QStringLiteral("segredo")));
}

}  // namespace

}  // namespace teste_core_interface_servicos_desktop_test
