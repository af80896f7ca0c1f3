/*
 * Checks the log by what it leaves on disk. A test writes through its own TLog, or through the
 * shared log reached by CriarLog and GetLog, ends that log, and then compares the resulting text
 * with expected lines built here. The log must end before the comparison, because its closing line
 * is among those expected. The fixture pins the clock, which fixes both the timestamp of a line
 * and the date in the log's name. The exception tests also compare the text that TLog builds in
 * memory.
 */
#include "core/log/log.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "platform/pasta_programa.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gmock/gmock.h>
#include <stdexcept>
#include <unistd.h>

namespace teste_core_log_log_test {

namespace {

using ::testing::ElementsAre;

// Gives an empty list both when the file cannot be opened and when it is empty. Only one trailing
// empty piece is dropped, so "a\r\n" gives one line while "a\r\n\r\n" gives "a" and an empty line.
QStringList linhasDe(const QString& arquivo)
{
    QFile f(arquivo);
    // Opened without the Text flag, so Qt leaves each "\r\n" intact for the split below.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

// The thread id is that of the caller, in eight hexadecimal digits (4660 becomes 00001234), so
// expected lines match only what the same thread logged. Level and sender are inserted as given;
// callers pad them.
QString linha(const QString& nivel, const QString& remetente, const QString& msg)
{
    return QStringLiteral("2024-01-31 10:20:30 %1 %2 : [%3] %4")
        .arg(QString::asprintf("%08X", static_cast<unsigned>(gettid())), nivel, remetente, msg);
}

const QString kTLog = QStringLiteral("TLog").leftJustified(32);

// Overrides the class name so that a test can tell the real class of an exception from its base in
// the logged text.
class EDatabaseError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EDatabaseError"; }
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { relogio::fixar(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30))); }
    // The shared log goes first, while the clock is still pinned and the folder still exists; left
    // alive, it would decide the log of the next test. This also runs when no shared log is left.
    void TearDown() override
    {
        LiberarLog();
        relogio::fixar(QDateTime());
    }

    // "NFe" gives log/LogNFe20240131.txt. The date repeats the one pinned in SetUp, so both must
    // change together.
    QString arquivo(const QString& nome) const
    {
        return pasta.arquivo(QStringLiteral("log/Log") + nome + QStringLiteral("20240131.txt"));
    }

    PastaProgramaTemporaria pasta;
};

TEST_F(LogTest, LogHabilitadoGravaCadaNivelComSeisCaracteres)
{
    {
        // The inner block ends the log, which writes its closing line before the comparison below.
        TLog log(QStringLiteral("NFe"), QStringLiteral("S"));
        log.Gravar(nullptr, 0, QStringLiteral("depuração"));
        log.Info("TNFeBO", QStringLiteral("enviada"));
        log.Gravar(nullptr, 2, QStringLiteral("lenta"));
        log.Erro(nullptr, QStringLiteral("rejeitada"));
        // Level 9 is not a known one: it comes out as ERRO, without the two blanks that pad the
        // known error level.
        log.Gravar(nullptr, 9, QStringLiteral("desconhecido"));
    }
    EXPECT_THAT(linhasDe(arquivo(QStringLiteral("NFe"))),
                ElementsAre(linha("INFO  ", kTLog, "**** Log iniciado ****"),
                            linha("DEBUG ", "*", "depuração"),
                            linha("INFO  ", QStringLiteral("TNFeBO").leftJustified(32), "enviada"),
                            linha("ALERTA", "*", "lenta"),
                            linha("ERRO  ", "*", "rejeitada"),
                            linha("ERRO", "*", "desconhecido"),
                            linha("INFO  ", kTLog, "**** Log finalizado ****")));
}

TEST_F(LogTest, PrimeiroCriarLogDecideArquivoEChave)
{
    CriarLog(QStringLiteral("NFe"), QStringLiteral("N"));
    // Ignored because a shared log already exists: neither the new name nor the "S" takes effect,
    // so no log appears under either name.
    CriarLog(QStringLiteral("CancNfe"), QStringLiteral("S"));
    GetLog()->Info(nullptr, QStringLiteral("não gravada"));
    GetLog()->Erro(nullptr, QStringLiteral("também não"));
    LiberarLog();

    // Disabled means nothing at all: no start or end line, no file.
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("NFe"))));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("CancNfe"))));

    // LiberarLog cleared the earlier choice, so this call decides again, and the "N" that follows
    // cannot switch the log off.
    CriarLog(QStringLiteral("PExecutarWs"), QStringLiteral("S"));
    CriarLog(QStringLiteral("NFe"), QStringLiteral("N"));
    GetLog()->Info(nullptr, QStringLiteral("gravada"));
    LiberarLog();
    EXPECT_THAT(linhasDe(arquivo(QStringLiteral("PExecutarWs"))),
                ElementsAre(linha("INFO  ", kTLog, "**** Log iniciado ****"), linha("INFO  ", "*", "gravada"),
                            linha("INFO  ", kTLog, "**** Log finalizado ****")));
    EXPECT_FALSE(QFile::exists(arquivo(QStringLiteral("NFe"))));
}

TEST_F(LogTest, GetLogSemCriarLogFicaDesligadoComONomeDoPrograma)
{
    GetLog()->Erro(nullptr, QStringLiteral("ninguém vê"));
    LiberarLog();
    EXPECT_FALSE(QFile::exists(arquivo(plataforma::nomeModulo())));
}

TEST_F(LogTest, DesligarTraceDuasVezesGravaUmaLinha)
{
    {
        TLog log(QStringLiteral("NFe"), QStringLiteral("S"));
        // Only the first change from on to off leaves a line; the repeated call and both calls
        // that switch it on add none.
        log.SetTrace(false);
        log.SetTrace(false);
        log.SetTrace(true);
        log.SetTrace(true);
    }
    EXPECT_THAT(linhasDe(arquivo(QStringLiteral("NFe"))),
                ElementsAre(linha("INFO  ", kTLog, "**** Log iniciado ****"),
                            linha("INFO  ", kTLog, "Trace desabilitado."),
                            linha("INFO  ", kTLog, "**** Log finalizado ****")));
}

TEST_F(LogTest, TextoExcecaoTrazClasseMensagemEPilha)
{
    // Created with "N", yet the text below still carries the stack: only SetTrace(false) removes
    // it.
    TLog log(QStringLiteral("NFe"), QStringLiteral("N"));
    const EDatabaseError erro(QStringLiteral("Tabela bloqueada"));
    // Splitting an empty stack would still give one empty piece and so a false extra line in the
    // expected text.
    ASSERT_FALSE(erro.Pilha().isEmpty());
    const QStringList quadros = erro.Pilha().split(QLatin1Char('\n'));

    const QString texto = log.TextoExcecao(erro);
    QStringList esperado{QStringLiteral("Exceção EDatabaseError: Tabela bloqueada")};
    for (const QString& q : quadros)
        esperado << QString(74, QLatin1Char(' ')) + q;
    EXPECT_EQ(texto, esperado.join(QStringLiteral("\r\n")));
    // TextoPilha answers for the latest TextoExcecao call, so it must be read before the next one,
    // which empties it.
    EXPECT_EQ(log.TextoPilha(), esperado.mid(1).join(QStringLiteral("\r\n")));

    // Other exceptions carry no stack.
    EXPECT_EQ(log.TextoExcecao(std::runtime_error("falha de leitura")), QStringLiteral("Exceção Exception: falha de leitura"));
    EXPECT_EQ(log.TextoPilha(), QString());

    log.SetTrace(false);
    EXPECT_EQ(log.TextoExcecao(erro), QStringLiteral("Exceção EDatabaseError: Tabela bloqueada"));
}

TEST_F(LogTest, ErroExcecaoGravaAPilhaNasLinhasSeguintes)
{
    const Exception erro(QStringLiteral("Objeto de conexão inválido"));
    {
        TLog log(QStringLiteral("NFe"), QStringLiteral("S"));
        log.ErroExcecao("TNFeBO", erro);
    }
    const QStringList linhas = linhasDe(arquivo(QStringLiteral("NFe")));
    const QStringList quadros = erro.Pilha().split(QLatin1Char('\n'));
    // The three are the opening line, the exception line and the closing line; five frames would
    // make eight lines. It asserts because the indexes below rely on this size.
    ASSERT_EQ(linhas.size(), 3 + quadros.size());
    EXPECT_EQ(linhas[1], linha("ERRO  ", QStringLiteral("TNFeBO").leftJustified(32),
                               "Exceção Exception: Objeto de conexão inválido"));
    for (int i = 0; i < quadros.size(); ++i)
        EXPECT_EQ(linhas[2 + i], QString(74, QLatin1Char(' ')) + quadros[i]);
}

}  // namespace

}  // namespace teste_core_log_log_test
