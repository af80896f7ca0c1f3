#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "support/falha.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace teste_core_funcoes_funcoes_sistema_test {

using ::testing::UnorderedElementsAre;

namespace {

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A zip as the maker's downloads come: files at the top level, a folder with
// a file, and an entry that tries to climb out of the destination.
void criarZip(const QString& caminho)
{
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_NE(z, nullptr);
    const auto adicionar = [z](const char* nome, const char* conteudo) {
        zip_source_t* fonte = zip_source_buffer(z, conteudo, strlen(conteudo), 0);
        ASSERT_GE(zip_file_add(z, nome, fonte, ZIP_FL_OVERWRITE), 0);
    };
    adicionar("nota.xml", "<nfe/>");
    adicionar("leia.txt", "texto");
    adicionar("esquemas/nfe_v4.00.xsd", "<xs/>");
    adicionar("../fora.txt", "invasor");
    ASSERT_EQ(zip_close(z), 0);
}

TEST(FuncoesSistema, NomeDoComputadorENumerosDeSerie)
{
    const QString nome = TFuncoes::RetornarNomeComputador();
    EXPECT_FALSE(nome.isEmpty());
    EXPECT_LE(nome.size(), 15);
    EXPECT_TRUE(QSysInfo::machineHostName().startsWith(nome));

    const QString volume = TFuncoes::LerSerialVolume();
    EXPECT_TRUE(volume.isEmpty() || QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(volume).hasMatch())
        << volume.toStdString();
    const QString disco = TFuncoes::LerSerialDisco().trimmed();
    EXPECT_EQ(TFuncoes::RetornarSerialHD(), disco.isEmpty() ? volume : disco);
}

TEST(FuncoesSistema, SemConexaoSoAvisaQuandoPedido)
{
    if (TFuncoes::VerificarConexaoInternet(false)) {
        EXPECT_TRUE(TFuncoes::VerificarConexaoInternet(true));
        return;
    }
    EXPECT_EQ(falha([] { TFuncoes::VerificarConexaoInternet(true); }),
              QStringLiteral("Não foi encontrada conexão com a internet!             \r"
                             "Verifique as configurações de seus adaptadores de rede \r"
                             "ou seu provedor de acesso à internet."));
}

TEST(FuncoesSistema, ExtraiRecursoSoQuandoOArquivoFalta)
{
    PastaProgramaTemporaria pasta;
    const QByteArray original = ler(QStringLiteral(":/schema/dominios.sql"));
    ASSERT_FALSE(original.isEmpty());

    TFuncoes::ExtrairRecurso(QStringLiteral("schema/dominios.sql"), QStringLiteral("dominios.sql"), QString(), 0);
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("dominios.sql"))), original);

    pasta.escrever(QStringLiteral("existente.sql"), QStringLiteral("meu"));
    TFuncoes::ExtrairRecurso(QStringLiteral("schema/dominios.sql"), QStringLiteral("existente.sql"), pasta.caminho(), 3);
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("existente.sql"))), QByteArray("meu"));

    TFuncoes::ExtrairRecurso(QStringLiteral("schema/dominios.sql"), QStringLiteral("tipo9.sql"), QString(), 9);
    EXPECT_FALSE(QFile::exists(pasta.arquivo(QStringLiteral("tipo9.sql"))));
}

TEST(FuncoesSistema, DescompactaTudoOuOsItensDoFiltroSemSairDoDestino)
{
    PastaProgramaTemporaria pasta;
    const QString zip = pasta.arquivo(QStringLiteral("pacote.zip"));
    criarZip(zip);

    const QString tudo = pasta.arquivo(QStringLiteral("tudo"));
    QDir().mkpath(tudo);
    TFuncoes::DescompactarZip(zip, tudo, QString());
    EXPECT_EQ(ler(tudo + QStringLiteral("/nota.xml")), QByteArray("<nfe/>"));
    EXPECT_EQ(ler(tudo + QStringLiteral("/leia.txt")), QByteArray("texto"));
    EXPECT_EQ(ler(tudo + QStringLiteral("/esquemas/nfe_v4.00.xsd")), QByteArray("<xs/>"));
    EXPECT_FALSE(QFile::exists(pasta.arquivo(QStringLiteral("fora.txt"))));

    // A second extraction overwrites without asking.
    QFile::remove(tudo + QStringLiteral("/nota.xml"));
    pasta.escrever(QStringLiteral("tudo/leia.txt"), QStringLiteral("velho"));
    TFuncoes::DescompactarZip(zip, tudo, QString());
    EXPECT_EQ(ler(tudo + QStringLiteral("/leia.txt")), QByteArray("texto"));

    const QString filtrado = pasta.arquivo(QStringLiteral("filtrado"));
    QDir().mkpath(filtrado);
    TFuncoes::DescompactarZip(zip, filtrado, QStringLiteral("*.XML"));
    EXPECT_THAT(QDir(filtrado).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), UnorderedElementsAre("nota.xml"));

    EXPECT_FALSE(falha([&] { TFuncoes::DescompactarZip(pasta.arquivo(QStringLiteral("nao.zip")), tudo, QString()); })
                     .isEmpty());
}

TEST(FuncoesSistema, PastasDoSistema)
{
    PastaProgramaTemporaria pasta;
    TFuncoes::CriarDiretorioSistema(QStringLiteral("XML"));
    EXPECT_TRUE(QDir(pasta.arquivo(QStringLiteral("XML"))).exists());
    TFuncoes::CriarDiretorioSistema(QStringLiteral("XML"));  // already there

    pasta.escrever(QStringLiteral("XML/a.xml"), QStringLiteral("a"));
    pasta.escrever(QStringLiteral("XML/.oculto"), QStringLiteral("b"));
    QDir().mkpath(pasta.arquivo(QStringLiteral("XML/Enviados")));
    pasta.escrever(QStringLiteral("XML/Enviados/c.xml"), QStringLiteral("c"));
    TFuncoes::LimparDiretorio(pasta.arquivo(QStringLiteral("XML")));
    EXPECT_THAT(QDir(pasta.arquivo(QStringLiteral("XML"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                UnorderedElementsAre("Enviados"));
    EXPECT_TRUE(QFile::exists(pasta.arquivo(QStringLiteral("XML/Enviados/c.xml"))));
}

}  // namespace

}  // namespace teste_core_funcoes_funcoes_sistema_test
