#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/log/log_arquivo.h"
#include "params/parametros_bo.h"
#include "shell/inicio/troca_executavel.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace teste_shell_inicio_troca_executavel_test {

using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

const QDateTime kAgora(QDate(2026, 12, 17), QTime(10, 0));
// The versions folder as the Windows installations store it; the
// installation maps it to a local folder.
const QString kPastaGravada = QStringLiteral("\\\\SERVIDOR\\Versoes");

void escreverArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void definirGravacao(const QString& caminho, const QDateTime& momento)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Append));
    ASSERT_TRUE(f.setFileTime(momento, QFileDevice::FileModificationTime));
}

class TrocaExecutavel : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        relogio::fixar(kAgora);
        exe = instalacao.path() + QStringLiteral("/Movanta");
        candidato = versoes.path() + QStringLiteral("/Movanta");
        copia = instalacao.path() + QStringLiteral("/VERSOES_OLD/OLD-Movanta");
        escreverArquivo(exe, "versao atual");
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner | QFile::ExeUser);
        escreverArquivo(candidato, "versao nova");
        // A share often drops the right to run: the installed copy keeps it.
        QFile::setPermissions(candidato, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Caminhos]\n\\\\servidor\\versoes=") + versoes.path() + QStringLiteral("\n"));
        pastaVersoes(kPastaGravada, QStringLiteral("1"));
        LiberarLogArquivo();
    }
    void TearDown() override
    {
        LiberarLogArquivo();
        relogio::fixar({});
        TParametrosBO::destruirInstancia();
    }

    void pastaVersoes(const QString& pasta, const QString& valido)
    {
        banco.executar(QStringLiteral("DELETE FROM VERSOESCAB"));
        banco.executar(QStringLiteral("INSERT INTO VERSOESCAB (CAMINHOVERSOES, CAMINHOVALIDO) VALUES ('%1', %2)")
                           .arg(pasta, valido));
    }
    void tempos(const QDateTime& doCandidato, const QDateTime& doExecutavel)
    {
        definirGravacao(candidato, doCandidato);
        definirGravacao(exe, doExecutavel);
    }
    void liberarRetorno(const QDate& dia)
    {
        TParametrosBO::getInstancia()->GravaParaDiv(QStringLiteral("DATADOWNGRADE"), QStringLiteral("D"),
                                                    dia.toString(QStringLiteral("dd/MM/yyyy")));
    }

    QTemporaryDir instalacao;
    QTemporaryDir versoes;
    QString exe;
    QString candidato;
    QString copia;
    DialogosRoteirizados dialogos;
};

TEST_F(TrocaExecutavel, CandidatoMaisNovoTomaOLugarDoExecutavelComSuaDataEPermissaoDeExecutar)
{
    const QDateTime novo = kAgora.addDays(-1);
    tempos(novo, kAgora.addDays(-10));
    QDir().mkpath(instalacao.path() + QStringLiteral("/VERSOES_OLD"));
    escreverArquivo(copia, "copia de uma troca anterior");

    EXPECT_TRUE(FAtualizaExecutavel(exe));

    EXPECT_EQ(ler(exe), "versao nova");
    EXPECT_EQ(ler(copia), "versao atual");
    EXPECT_EQ(QFileInfo(exe).lastModified().toSecsSinceEpoch(), novo.toSecsSinceEpoch());
    EXPECT_TRUE(QFileInfo(exe).isExecutable());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The copy started next finds the same time and stays.
    EXPECT_FALSE(FAtualizaExecutavel(exe));
}

TEST_F(TrocaExecutavel, MesmaDataNaoTrocaMasCriaAPastaDeVersoesAntigas)
{
    tempos(kAgora.addDays(-3), kAgora.addDays(-3));
    EXPECT_FALSE(FAtualizaExecutavel(exe));
    EXPECT_EQ(ler(exe), "versao atual");
    EXPECT_TRUE(QFileInfo(instalacao.path() + QStringLiteral("/VERSOES_OLD")).isDir());
    EXPECT_FALSE(QFile::exists(copia));
}

TEST_F(TrocaExecutavel, CandidatoMaisAntigoSoDentroDeDoisDiasDaLiberacao)
{
    struct Caso {
        int diasLiberacao;  // from today; INT_MIN: no key
        bool troca;
    };
    const Caso casos[] = {{-2, true}, {2, true}, {0, true}, {-3, false}, {3, false}, {INT_MIN, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.diasLiberacao);
        escreverArquivo(exe, "versao atual");
        escreverArquivo(candidato, "versao antiga");
        tempos(kAgora.addDays(-20), kAgora.addDays(-1));
        banco.executar(QStringLiteral("DELETE FROM PARADIV WHERE ID_DESCRICAO = 'DATADOWNGRADE'"));
        if (c.diasLiberacao != INT_MIN)
            liberarRetorno(kAgora.date().addDays(c.diasLiberacao));
        EXPECT_EQ(FAtualizaExecutavel(exe), c.troca);
        EXPECT_EQ(ler(exe), c.troca ? "versao antiga" : "versao atual");
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TrocaExecutavel, PastaForaDoMapeamentoDaInstalacaoEhAvisadaNoLogENaoTroca)
{
    tempos(kAgora.addDays(-1), kAgora.addDays(-2));
    // A newer candidate beside the mapped folder.
    QTemporaryDir vizinha;
    escreverArquivo(vizinha.filePath(QStringLiteral("Movanta")), "versao de fora");
    definirGravacao(vizinha.filePath(QStringLiteral("Movanta")), kAgora);
    const QString fora[] = {
        versoes.path(),                               // a local folder no key names
        QStringLiteral("\\\\OUTRO\\Versoes"),       // another share
        kPastaGravada + QStringLiteral("\\..\\") + QFileInfo(vizinha.path()).fileName(),  // out of the mapped one
    };
    for (const QString& pasta : fora) {
        SCOPED_TRACE(pasta.toStdString());
        pastaVersoes(pasta, QStringLiteral("1"));
        EXPECT_EQ(BuscaCaminhoVersoes(), pasta);
        EXPECT_FALSE(FAtualizaExecutavel(exe));
        EXPECT_EQ(ler(exe), "versao atual");
        EXPECT_FALSE(QFile::exists(copia));
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    AguardarGravacaoLog();
    const QString log = QString::fromUtf8(ler(GetLogArquivo()->GetNomeArquivo()));
    for (const QString& pasta : fora)
        EXPECT_TRUE(log.contains(QStringLiteral("A pasta de versões %1 não está mapeada").arg(pasta)));
}

TEST_F(TrocaExecutavel, SemPastaValidaNadaAconteceNemAparece)
{
    tempos(kAgora.addDays(-1), kAgora.addDays(-2));
    const QString antigas = instalacao.path() + QStringLiteral("/VERSOES_OLD");
    const auto semTroca = [&] {
        EXPECT_TRUE(BuscaCaminhoVersoes().isEmpty());
        EXPECT_FALSE(FAtualizaExecutavel(exe));
        EXPECT_EQ(ler(exe), "versao atual");
        EXPECT_FALSE(QFileInfo::exists(antigas));
    };
    {
        SCOPED_TRACE("CAMINHOVALIDO 0");
        pastaVersoes(versoes.path(), QStringLiteral("0"));
        semTroca();
    }
    {
        SCOPED_TRACE("CAMINHOVALIDO nulo");
        pastaVersoes(versoes.path(), QStringLiteral("NULL"));
        semTroca();
    }
    {
        SCOPED_TRACE("sem linha");
        banco.executar(QStringLiteral("DELETE FROM VERSOESCAB"));
        semTroca();
    }
    {
        SCOPED_TRACE("uma coluna só");
        pastaVersoes(versoes.path(), QStringLiteral("1"));
        banco.executar(QStringLiteral("ALTER TABLE VERSOESCAB DROP CAMINHOVALIDO"));
        semTroca();
    }
    {
        SCOPED_TRACE("sem a tabela");
        banco.executar(QStringLiteral("DROP TABLE VERSOESCAB"));
        semTroca();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TrocaExecutavel, SemCandidatoNaPastaNaoTroca)
{
    QFile::remove(candidato);
    EXPECT_FALSE(FAtualizaExecutavel(exe));
    EXPECT_EQ(ler(exe), "versao atual");
}

TEST_F(TrocaExecutavel, FalhaAoGuardarOExecutavelEhAvisadaEOSistemaSegueNaVersaoAtual)
{
    tempos(kAgora.addDays(-1), kAgora.addDays(-2));
    // A folder in the backup's place cannot be replaced by the running file.
    QDir().mkpath(copia);
    escreverArquivo(copia + QStringLiteral("/ocupado"), "x");

    EXPECT_FALSE(FAtualizaExecutavel(exe));
    EXPECT_EQ(ler(exe), "versao atual");
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].tipo, TipoMensagem::Erro);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), StartsWith("Não foi possível instalar a nova versão do sistema.\r"
                                                               "Não foi possível mover o executável em uso"));
}

TEST_F(TrocaExecutavel, FalhaNaCopiaDevolveOExecutavelAoLugarEAvisa)
{
    // A candidate that cannot be copied: a folder of the same name.
    QFile::remove(candidato);
    QDir().mkpath(candidato);
    definirGravacao(exe, kAgora.addYears(-5));

    EXPECT_FALSE(FAtualizaExecutavel(exe));
    EXPECT_EQ(ler(exe), "versao atual");
    EXPECT_TRUE(QFileInfo(exe).isExecutable());
    EXPECT_FALSE(QFile::exists(copia));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              QStringLiteral("Não foi possível instalar a nova versão do sistema.\rNão foi possível copiar %1 para %2."
                             "\rO sistema será iniciado na versão atual.")
                  .arg(candidato, exe));
}

TEST_F(TrocaExecutavel, ErroDeBancoEhMostradoEAPartidaSegueNormal)
{
    banco.executar(QStringLiteral("DROP TABLE VERSOESCAB"));
    banco.executar(QStringLiteral("CREATE TABLE VERSOESCAB (CAMINHOVERSOES VARCHAR(250), CAMINHOVALIDO VARCHAR(5))"));
    banco.executar(QStringLiteral("INSERT INTO VERSOESCAB VALUES ('x', 'sim')"));
    EXPECT_FALSE(FAtualizaExecutavel(exe));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), StartsWith("Erro ao buscar caminho de novas versões: "));
}

TEST_F(TrocaExecutavel, BancoQueNaoAbreEhAFalhaDaConexaoNaoDaBuscaDeVersoes)
{
    banco.pasta().escrever(QStringLiteral("Caminho.Dir"), banco.pasta().arquivo(QStringLiteral("NADA.FDB")) + "\n");
    TConexao::destruirInstancia();
    EXPECT_THAT(falha([&] { FAtualizaExecutavel(exe); }).toStdString(),
                StartsWith("Ocorreu um erro ao tentar comunicar com o banco de dados.\r"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(ler(exe), "versao atual");
}

}  // namespace

}  // namespace teste_shell_inicio_troca_executavel_test
