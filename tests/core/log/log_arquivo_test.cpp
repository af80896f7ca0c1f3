#include "core/log/log_arquivo.h"

#include "core/funcoes/relogio.h"
#include "platform/pasta_programa.h"
#include "support/pasta_temporaria.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <gmock/gmock.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

namespace teste_core_log_log_arquivo_test {

namespace {

using ::testing::ElementsAre;

const QDateTime kMeioDia(QDate(2024, 1, 31), QTime(10, 20, 30));

QString idThreadAtual()
{
    return QString::asprintf("%08X", static_cast<unsigned>(gettid()));
}

QByteArray bytesDe(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The lines of a log file, without their CRLF.
QStringList linhasDe(const QString& arquivo)
{
    QStringList linhas = QString::fromUtf8(bytesDe(arquivo)).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

QString linha(const QString& nivel, const QString& remetente, const QString& msg)
{
    return QStringLiteral("2024-01-31 10:20:30 %1 %2 : [%3] %4").arg(idThreadAtual(), nivel, remetente, msg);
}

// Senders as the program's classes would pass themselves.
class TConexao : public QObject {
    Q_OBJECT
};

namespace negocio {
class TPedidoBO {
public:
    virtual ~TPedidoBO() = default;
};
class TVendaBO : public TPedidoBO {};
}  // namespace negocio

struct TComNome {
    static const char* NomeClasse() { return "TNotaFiscalEletronica"; }
};

class LogArquivoTest : public ::testing::Test {
protected:
    void SetUp() override { relogio::fixar(kMeioDia); }
    void TearDown() override
    {
        LiberarLogArquivo();
        AguardarGravacaoLog();
        relogio::fixar(QDateTime());
    }

    QString pastaLog() const { return pasta.arquivo(QStringLiteral("log/")); }

    PastaProgramaTemporaria pasta;
};

TEST_F(LogArquivoTest, LinhaTrazDataThreadNivelRemetenteEMensagem)
{
    TConexao conexao;
    negocio::TVendaBO venda;
    const negocio::TPedidoBO* pedido = &venda;
    TComNome nota;
    const TConexao* nenhuma = nullptr;
    const QString nomeLongo = QStringLiteral("TIntegracaoNotaFiscalServicoEletronica");  // 38 characters

    {
        TLogArquivo log(QStringLiteral("Teste"), false);
        log.Info(nullptr, QStringLiteral("sem remetente"));
        log.Info(nenhuma, QStringLiteral("ponteiro nulo"));
        log.Erro("TConexao", QStringLiteral("Falha na conexão"));
        log.Debug(&conexao, QStringLiteral("objeto Qt"));
        log.Alerta(pedido, QStringLiteral("classe derivada"));
        log.Info(&nota, QStringLiteral("nome da classe"));
        log.Info(nomeLongo.toLatin1().constData(), QStringLiteral("nome longo"));
        log.Gravar(nullptr, QStringLiteral("AVISO"), QStringLiteral("primeira\r\nsegunda"));
    }

    const QString t32 = QStringLiteral("TConexao") + QString(24, QLatin1Char(' '));
    EXPECT_THAT(linhasDe(pastaLog() + QStringLiteral("LogTeste.txt")),
                ElementsAre(linha("INFO", "*", "sem remetente"),
                            linha("INFO", "*", "ponteiro nulo"),
                            linha("ERRO", t32, "Falha na conexão"),
                            linha("DEBUG", t32, "objeto Qt"),
                            linha("ALERTA", QStringLiteral("TVendaBO").leftJustified(32), "classe derivada"),
                            linha("INFO", QStringLiteral("TNotaFiscalEletronica").leftJustified(32), "nome da classe"),
                            linha("INFO", nomeLongo, "nome longo"),
                            linha("AVISO", "*", "primeira"),
                            QStringLiteral("segunda"),
                            linha("INFO", QStringLiteral("TLogArquivo").leftJustified(32), "**** Log finalizado ****")));
    // Accents are stored as UTF-8, which this platform's tools read.
    EXPECT_TRUE(bytesDe(pastaLog() + QStringLiteral("LogTeste.txt")).contains("conex\xc3\xa3o"));
}

TEST_F(LogArquivoTest, LogCompartilhadoEDatadoComONomeDoPrograma)
{
    GetLogArquivo()->Info(nullptr, QStringLiteral("conectado"));
    EXPECT_EQ(GetLogArquivo(), GetLogArquivo());
    LiberarLogArquivo();

    const QString remetente = QStringLiteral("TLogArquivo").leftJustified(32);
    EXPECT_THAT(linhasDe(pastaLog() + QStringLiteral("Log") + plataforma::nomeModulo() + QStringLiteral("20240131.txt")),
                ElementsAre(linha("INFO", remetente, "**** Log iniciado ****"),
                            linha("INFO", "*", "conectado"),
                            linha("INFO", remetente, "**** Log finalizado ****")));
}

TEST_F(LogArquivoTest, LinhasDeMuitasThreadsChegamTodasInteiras)
{
    constexpr int kThreads = 8;
    constexpr int kLinhas = 300;
    const QString recheio(60, QLatin1Char('x'));
    QStringList idsEsperados;
    std::mutex travaIds;
    {
        TLogArquivo log(QStringLiteral("Threads"), false);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                {
                    std::lock_guard g(travaIds);
                    idsEsperados << idThreadAtual();
                }
                for (int i = 0; i < kLinhas; ++i)
                    log.Info("TThread", QStringLiteral("t%1 l%2 %3").arg(t).arg(i).arg(recheio));
            });
        }
        for (auto& th : threads)
            th.join();
        AguardarGravacaoLog();
    }

    const QStringList linhas = linhasDe(pastaLog() + QStringLiteral("LogThreads.txt"));
    ASSERT_EQ(linhas.size(), kThreads * kLinhas + 1);  // + the end line
    const QRegularExpression forma(QStringLiteral("^2024-01-31 10:20:30 ([0-9A-F]{8}) INFO : \\[TThread {25}\\] t(\\d) l(\\d+) x{60}$"));
    std::vector<int> proxima(kThreads, 0);
    QHash<int, QString> idDaThread;
    for (int i = 0; i < kThreads * kLinhas; ++i) {
        const auto m = forma.match(linhas[i]);
        ASSERT_TRUE(m.hasMatch()) << linhas[i].toStdString();
        const int t = m.captured(2).toInt();
        // Each thread's lines arrive complete and in the order it wrote them.
        EXPECT_EQ(m.captured(3).toInt(), proxima[t]++);
        if (!idDaThread.contains(t))
            idDaThread[t] = m.captured(1);
        EXPECT_EQ(idDaThread[t], m.captured(1));
    }
    EXPECT_EQ(proxima, std::vector<int>(kThreads, kLinhas));
    // The id is that of the thread that logged, not of the writer.
    EXPECT_EQ(QSet<QString>(idDaThread.begin(), idDaThread.end()),
              QSet<QString>(idsEsperados.begin(), idsEsperados.end()));
}

TEST_F(LogArquivoTest, LogDatadoMudaDeArquivoNaPrimeiraLinhaAposMeiaNoite)
{
    relogio::fixar(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59)));
    TLogArquivo datado(QStringLiteral("Dia"), true);
    TLogArquivo semData(QStringLiteral("Geral"), false);
    datado.Info(nullptr, QStringLiteral("antes"));
    semData.Info(nullptr, QStringLiteral("antes"));

    relogio::fixar(QDateTime(QDate(2024, 2, 1), QTime(0, 0, 1)));
    datado.Info(nullptr, QStringLiteral("depois"));
    semData.Info(nullptr, QStringLiteral("depois"));
    AguardarGravacaoLog();

    EXPECT_EQ(datado.GetNomeArquivo(), pastaLog() + QStringLiteral("LogDia20240201.txt"));
    const QStringList ontem = linhasDe(pastaLog() + QStringLiteral("LogDia20240131.txt"));
    ASSERT_EQ(ontem.size(), 2);
    EXPECT_THAT(ontem[1].toStdString(), ::testing::StartsWith("2024-01-31 23:59:59 "));
    EXPECT_THAT(ontem[1].toStdString(), ::testing::EndsWith("] antes"));
    const QStringList hoje = linhasDe(pastaLog() + QStringLiteral("LogDia20240201.txt"));
    ASSERT_EQ(hoje.size(), 1);
    EXPECT_THAT(hoje[0].toStdString(), ::testing::StartsWith("2024-02-01 00:00:01 "));
    EXPECT_THAT(hoje[0].toStdString(), ::testing::EndsWith("] depois"));

    EXPECT_EQ(semData.GetNomeArquivo(), pastaLog() + QStringLiteral("LogGeral.txt"));
    EXPECT_EQ(linhasDe(pastaLog() + QStringLiteral("LogGeral.txt")).size(), 2);
}

// A batch keeps the thread's lines until it ends, each with the time of its
// call; a batch opened inside it adds to it, and lines of two logs reach
// each its own file.
TEST_F(LogArquivoTest, LoteGuardaAsLinhasAteTerminarCadaUmaComSuaHora)
{
    TLogArquivo a(QStringLiteral("LoteA"), false);
    TLogArquivo b(QStringLiteral("LoteB"), false);
    {
        const TLoteLogArquivo lote;
        relogio::fixar(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 1)));
        a.Debug(nullptr, QStringLiteral("um"));
        b.Debug(nullptr, QStringLiteral("outro"));
        {
            const TLoteLogArquivo dentro;
            relogio::fixar(QDateTime(QDate(2024, 1, 31), QTime(10, 0, 2)));
            a.Debug(nullptr, QStringLiteral("dois"));
        }
        a.Info(nullptr, QStringLiteral("tres"));
        AguardarGravacaoLog();
        EXPECT_FALSE(QFile::exists(pastaLog() + QStringLiteral("LogLoteA.txt")));
    }
    AguardarGravacaoLog();
    const QStringList linhas = linhasDe(pastaLog() + QStringLiteral("LogLoteA.txt"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_THAT(linhas[0].toStdString(), ::testing::StartsWith("2024-01-31 10:00:01 "));
    EXPECT_THAT(linhas[0].toStdString(), ::testing::EndsWith("] um"));
    EXPECT_THAT(linhas[1].toStdString(), ::testing::StartsWith("2024-01-31 10:00:02 "));
    EXPECT_THAT(linhas[1].toStdString(), ::testing::EndsWith("] dois"));
    EXPECT_THAT(linhas[2].toStdString(), ::testing::EndsWith("] tres"));
    EXPECT_EQ(linhasDe(pastaLog() + QStringLiteral("LogLoteB.txt")).size(), 1);
    // Without a batch a line goes at once.
    a.Info(nullptr, QStringLiteral("quatro"));
    AguardarGravacaoLog();
    EXPECT_EQ(linhasDe(pastaLog() + QStringLiteral("LogLoteA.txt")).size(), 4);
}

// The program ends with lines still queued and the shared log never freed by
// hand: a child run of this executable logs and returns from main.
TEST(LogArquivoFimDoProcessoTest, FilaEFimDoLogCompartilhadoChegamAoArquivo)
{
    if (qEnvironmentVariableIsSet("MOVANTA_LOG_FILHO")) {
        for (int i = 0; i < 2000; ++i)
            GetLogArquivo()->Info(nullptr, QStringLiteral("linha %1").arg(i));
        return;
    }
    PastaProgramaTemporaria pasta;
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("MOVANTA_LOG_FILHO"), QStringLiteral("1"));
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LogArquivoFimDoProcessoTest.*")});
    ASSERT_TRUE(filho.waitForFinished(60000));
    ASSERT_EQ(filho.exitCode(), 0) << filho.readAll().toStdString();

    const QStringList arquivos = QDir(pasta.arquivo(QStringLiteral("log"))).entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(arquivos.size(), 1);
    const QStringList linhas = linhasDe(pasta.arquivo(QStringLiteral("log/")) + arquivos[0]);
    ASSERT_EQ(linhas.size(), 2002);
    EXPECT_TRUE(linhas.first().endsWith(QStringLiteral("] **** Log iniciado ****")));
    for (int i = 0; i < 2000; ++i)
        EXPECT_TRUE(linhas[i + 1].endsWith(QStringLiteral("[*] linha %1").arg(i))) << linhas[i + 1].toStdString();
    EXPECT_TRUE(linhas.last().endsWith(QStringLiteral("] **** Log finalizado ****")));
}

// ---- archiver ----

constexpr qint64 kLimite = 10485760;

QByteArray conteudoDeLog(qint64 tamanho)
{
    const QByteArray modelo("2024-01-31 10:20:30 00001A2B INFO : [*] linha de log\r\n");
    QByteArray bytes;
    bytes.reserve(tamanho);
    while (bytes.size() < tamanho)
        bytes += modelo;
    bytes.truncate(tamanho);
    return bytes;
}

void escreverBytes(const QString& arquivo, const QByteArray& bytes)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct EntradaZip {
    QStringList nomes;
    QByteArray conteudo;  // of the first entry
};

EntradaZip lerZip(const QString& arquivoZip)
{
    EntradaZip r;
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivoZip).constData(), ZIP_RDONLY, &erro);
    if (!zip)
        return r;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        r.nomes << QString::fromUtf8(zip_get_name(zip, i, 0));
    zip_stat_t st;
    if (n > 0 && zip_stat_index(zip, 0, 0, &st) == 0) {
        r.conteudo.resize(st.size);
        zip_file_t* f = zip_fopen_index(zip, 0, 0);
        if (f) {
            r.conteudo.resize(zip_fread(f, r.conteudo.data(), st.size));
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return r;
}

class ArquivadorLogTest : public LogArquivoTest {
protected:
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
        QDir().mkpath(pastaLog());
    }
};

TEST_F(ArquivadorLogTest, SoArquivaLogsMaioresQueDezMegabytes)
{
    struct Caso {
        const char* nome;
        qint64 tamanho;
        const char* zip;  // nullptr: left alone
    };
    const Caso casos[] = {
        {"LogX20240131.txt", kLimite + 1, "LogX20240131-2024-02-01.zip"},
        {"LogNFe20240130.txt", kLimite, nullptr},
        {"LogAntigo.txt.bak", kLimite + 10, "LogAntigo.txt-2024-02-01.zip"},
        {"dados.bin", kLimite + 1, nullptr},
    };
    for (const Caso& c : casos)
        escreverBytes(pastaLog() + c.nome, conteudoDeLog(c.tamanho));
    QDir().mkpath(pastaLog() + QStringLiteral("pasta.txt"));

    ValidarPastaLog(pastaLog());

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.zip) {
            EXPECT_EQ(QFileInfo(pastaLog() + c.nome).size(), c.tamanho);
            continue;
        }
        EXPECT_FALSE(QFile::exists(pastaLog() + c.nome));
        const EntradaZip zip = lerZip(pastaLog() + c.zip);
        EXPECT_THAT(zip.nomes, ElementsAre(QString::fromLatin1(c.nome)));
        EXPECT_EQ(zip.conteudo, conteudoDeLog(c.tamanho));
    }
    EXPECT_THAT(QDir(pastaLog()).entryList({QStringLiteral("*.zip")}, QDir::Files),
                ElementsAre(QStringLiteral("LogAntigo.txt-2024-02-01.zip"), QStringLiteral("LogX20240131-2024-02-01.zip")));
}

TEST_F(ArquivadorLogTest, ArquivoQueNaoPodeSerArquivadoContinuaNoLugar)
{
    const QString log = pastaLog() + QStringLiteral("LogX20240131.txt");
    const QString zip = pastaLog() + QStringLiteral("LogX20240131-2024-02-01.zip");
    const QByteArray conteudo = conteudoDeLog(kLimite + 1);

    // Something that is not an archive already has the archive's name.
    escreverBytes(log, conteudo);
    escreverBytes(zip, "isto não é um zip");
    EXPECT_FALSE(CompactarArquivoLog(zip, log));
    EXPECT_EQ(bytesDe(log), conteudo);
    EXPECT_EQ(bytesDe(zip), QByteArray("isto não é um zip"));

    // The day's archive already holds a file of that name: the earlier lines
    // are not replaced, and the file waits for another day.
    QFile::remove(zip);
    EXPECT_TRUE(CompactarArquivoLog(zip, log));
    escreverBytes(log, "novas linhas\r\n");
    EXPECT_FALSE(CompactarArquivoLog(zip, log));
    EXPECT_EQ(bytesDe(log), QByteArray("novas linhas\r\n"));
    EXPECT_EQ(lerZip(zip).conteudo, conteudo);
}

TEST_F(ArquivadorLogTest, LinhasGravadasDuranteOArquivamentoNaoSePerdem)
{
    const QString arquivo = pastaLog() + QStringLiteral("LogX20240201.txt");
    escreverBytes(arquivo, conteudoDeLog(kLimite + 1));
    constexpr int kLinhas = 3000;
    {
        TLogArquivo log(QStringLiteral("X"), true);
        std::thread escritor([&] {
            for (int i = 0; i < kLinhas; ++i)
                log.Info(nullptr, QStringLiteral("durante %1").arg(i));
        });
        ValidarPastaLog(pastaLog());
        escritor.join();
        AguardarGravacaoLog();
    }
    const QByteArray arquivado = lerZip(pastaLog() + QStringLiteral("LogX20240201-2024-02-01.zip")).conteudo;
    ASSERT_TRUE(arquivado.startsWith(conteudoDeLog(kLimite + 1)));
    const QByteArray todas = arquivado.mid(kLimite + 1) + bytesDe(arquivo);
    for (int i = 0; i < kLinhas; ++i)
        ASSERT_TRUE(todas.contains("] durante " + QByteArray::number(i) + "\r\n")) << i;
    EXPECT_TRUE(todas.contains("**** Log iniciado ****"));
    EXPECT_TRUE(todas.contains("**** Log finalizado ****"));
}

TEST_F(ArquivadorLogTest, IniciarValidacaoLogArquivaEmSegundoPlano)
{
    const QString arquivo = pastaLog() + QStringLiteral("LogAntigo.txt");
    escreverBytes(arquivo, conteudoDeLog(kLimite + 1));

    IniciarValidacaoLog(GetLogArquivo());

    const QString zip = pastaLog() + QStringLiteral("LogAntigo-2024-02-01.zip");
    for (int i = 0; i < 200 && QFile::exists(arquivo); ++i)
        QThread::msleep(50);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_THAT(lerZip(zip).nomes, ElementsAre(QStringLiteral("LogAntigo.txt")));
}

}  // namespace

}  // namespace teste_core_log_log_arquivo_test

#include "log_arquivo_test.moc"
