/*
 * Brings up a private Firebird 3 server for a test executable and points the process's client at
 * it. The constructor checks the installation, makes the folders, writes the configuration,
 * creates the security database once and tries up to three ports. The environment class owns the
 * single instance held in unico(), which tests reach through atual(). TesteComServidor relies on
 * that instance and only resets the connection singleton around a test. Failures inside the server
 * class are raised as exceptions, which the environment turns into a test failure.
 */
#include "support/servidor_firebird.h"

#include "core/conexao/conexao.h"
#include "support/banco_teste.h"
#include "support/copia_arquivo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Returns a reference so that the environment can assign and clear the pointer; it is null until a
// server has started and again after TearDown.
ServidorFirebird*& unico()
{
    static ServidorFirebird* servidor = nullptr;
    return servidor;
}

// Every wait on the server or its tools ends: a server that hangs fails the
// test instead of stalling the run.
constexpr int kEsperaFerramentaMs = 30000;
constexpr int kEsperaInicioMs = 30000;

// Order is preference: the first executable candidate wins. Empty entries are skipped because
// findExecutable() answers an empty string when it finds nothing.
QString primeiroExistente(const QStringList& candidatos)
{
    for (const QString& c : candidatos) {
        if (!c.isEmpty() && QFileInfo(c).isExecutable())
            return c;
    }
    return {};
}

// The package's root folder (messages, character sets, plugins): where the
// client library and the server look when FIREBIRD names no other.
QString raizPacote()
{
    QStringList candidatos;
    for (const QFileInfo& arq : QDir(QStringLiteral("/usr/lib")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        candidatos << arq.filePath() + QStringLiteral("/firebird/3.0");
    candidatos << QStringLiteral("/usr/lib/firebird/3.0") << QStringLiteral("/opt/firebird");
    for (const QString& c : candidatos) {
        // A folder counts as the root only if it holds the message file, so leftover or unrelated
        // folders under /usr/lib are passed over.
        if (QFile::exists(c + QStringLiteral("/firebird.msg")))
            return c;
    }
    return {};
}

// With no root found the last two candidates would turn into paths under /bin, which is why
// motivoIndisponivel() checks the root before calling this.
QString programaServidor()
{
    const QString raiz = raizPacote();
    return primeiroExistente({QStringLiteral("/usr/sbin/firebird"), raiz + QStringLiteral("/bin/firebird"),
                              raiz + QStringLiteral("/bin/fb_smp_server")});
}

QString programaIsql()
{
    const QString raiz = raizPacote();
    return primeiroExistente({QStandardPaths::findExecutable(QStringLiteral("isql-fb")),
                              raiz + QStringLiteral("/bin/isql")});
}

// Draws 20 characters from the system's generator. The alphabet leaves out look-alikes such as I,
// O, l, 0 and 1, and the -1 keeps the array's closing NUL out of the draw.
QString senhaAleatoria()
{
    static const char kLetras[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString senha;
    for (int i = 0; i < 20; ++i)
        senha += QLatin1Char(kLetras[QRandomGenerator::system()->bounded(int(sizeof(kLetras) - 1))]);
    return senha;
}

// Quotes are doubled inside the literal: d'agua becomes 'd''agua', so a path with an apostrophe
// does not end the string early.
QString literalSql(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A port the system has just handed out on the loopback; the server binds it
// right after (a clash is caught by its start being retried).
quint16 portaLivre()
{
    QTcpServer escuta;
    if (!escuta.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("nenhuma porta livre no endereço local");
    return escuta.serverPort();
}

QString lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

}  // namespace

QString ServidorFirebird::motivoIndisponivel()
{
    if (raizPacote().isEmpty())
        return QStringLiteral("os arquivos comuns do Firebird 3 não estão instalados (pacote firebird3.0-common)");
    if (programaServidor().isEmpty())
        return QStringLiteral("o servidor Firebird 3 não está instalado (pacote firebird3.0-server)");
    if (programaIsql().isEmpty())
        return QStringLiteral("o isql do Firebird 3 não está instalado (pacote firebird3.0-utils)");
    return {};
}

ServidorFirebird::ServidorFirebird()
    : raiz_(raizTemporariaTestes() + QStringLiteral("/servidor-XXXXXX")), senha_(senhaAleatoria())
{
    const QString motivo = motivoIndisponivel();
    if (!motivo.isEmpty())
        throw std::runtime_error(motivo.toStdString());
    if (!raiz_.isValid())
        throw std::runtime_error("não foi possível criar a pasta do servidor");
    for (const char* sub : {"conf", "cliente", "cliente-lock", "lock", "tmp", "bancos", "seguranca"})
        QDir(raiz_.path()).mkpath(QLatin1String(sub));

    QString saida;
    // Another process may take the port between its choice and the server's start, so each attempt
    // draws a new port and rewrites the configuration with it.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        porta_ = portaLivre();
        escreverConfiguracao(
            raiz_.filePath(QStringLiteral("conf")),
            QStringLiteral("RemoteServicePort = %1\n"
                           "RemoteBindAddress = 127.0.0.1\n"
                           "RemoteAuxPort = 0\n"
                           "ServerMode = Super\n"
                           "SecurityDatabase = %2\n"
                           "AuthServer = Srp\n"
                           "UserManager = Srp\n"
                           "WireCrypt = Enabled\n"
                           "DatabaseAccess = Restrict %3;%4\n")
                .arg(porta_)
                .arg(raiz_.filePath(QStringLiteral("seguranca/security3.fdb")), raiz_.filePath(QStringLiteral("bancos")),
                     raiz_.filePath(QStringLiteral("seguranca"))));
        // Runs after the configuration is written, because isql finds the security database's path
        // there. Later attempts reuse the same file and password; creating it again would fail on
        // the existing database.
        if (tentativa == 0)
            criarSeguranca();
        if (iniciar(saida)) {
            // A workstation whose Firebird knows the server's port as its default.
            escreverConfiguracao(raiz_.filePath(QStringLiteral("cliente")),
                                 QStringLiteral("RemoteServicePort = %1\n").arg(porta_));
            return;
        }
    }
    throw std::runtime_error(("o servidor Firebird não iniciou:\n" + saida).toStdString());
}

ServidorFirebird::~ServidorFirebird()
{
    if (processo_ && processo_->state() != QProcess::NotRunning) {
        // Once a database has been attached the server does not end on a
        // polite signal; its databases belong to the test and go with it.
        processo_->kill();
        // Waits for the process to be gone before the members are destroyed, as raiz_ then removes
        // the folder holding the server's files.
        processo_->waitForFinished(kEsperaFerramentaMs);
    }
}

void ServidorFirebird::escreverConfiguracao(const QString& pasta, const QString& linhasProprias) const
{
    // The package's settings, less those set here, then ours; everything else
    // of the package's root (messages, character sets, plugins) is linked.
    QStringList chaves;
    // Keys are the text before '='. A package line "RemoteServicePort = 3050" is dropped when that
    // key is set here, whatever its case, while a commented "#RemoteServicePort = 3050" has
    // another key and stays.
    for (const QString& linha : linhasProprias.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        chaves << linha.section(QLatin1Char('='), 0, 0).trimmed();
    const QString raiz = raizPacote();
    QString texto;
    for (const QString& linha : lerArquivo(raiz + QStringLiteral("/firebird.conf")).split(QLatin1Char('\n'))) {
        const QString chave = linha.section(QLatin1Char('='), 0, 0).trimmed();
        if (!chaves.contains(chave, Qt::CaseInsensitive))
            texto += linha + QLatin1Char('\n');
    }
    texto += linhasProprias;
    QFile conf(pasta + QStringLiteral("/firebird.conf"));
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write(texto.toLocal8Bit()) < 0)
        throw std::runtime_error("não foi possível gravar a configuração do servidor");
    conf.close();

    for (const QFileInfo& item : QDir(raiz).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (item.fileName() == QLatin1String("firebird.conf") || item.fileName() == QLatin1String("databases.conf"))
            continue;
        const QString destino = pasta + QLatin1Char('/') + item.fileName();
        // The server's folder is configured again on each attempt; what is already linked or
        // copied is kept, and only the two .conf files are rewritten.
        if (QFileInfo::exists(destino))
            continue;
        if (item.fileName() == QLatin1String("intl")) {
            // The character-set module is copied: loaded through a link, its
            // character sets (WIN1252 among them) are not found.
            QDir().mkpath(destino);
            for (const QFileInfo& arq : QDir(item.absoluteFilePath()).entryInfoList(QDir::Files))
                QFile::copy(arq.absoluteFilePath(), destino + QLatin1Char('/') + arq.fileName());
        } else {
            QFile::link(item.absoluteFilePath(), destino);
        }
    }
    // Left empty on purpose of isolation: the package's aliases are not carried over, so databases
    // are reached by path.
    QFile aliases(pasta + QStringLiteral("/databases.conf"));
    aliases.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void ServidorFirebird::criarSeguranca()
{
    // The security database is made through the embedded engine of isql
    // against the server's own configuration, so the SYSDBA it records is the
    // one the server checks logins against. The password goes through the
    // standard input, never the command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // FIREBIRD selects the server's own configuration for isql, and the lock and temporary folders
    // are the ones iniciar() uses.
    env.insert(QStringLiteral("FIREBIRD"), raiz_.filePath(QStringLiteral("conf")));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), raiz_.filePath(QStringLiteral("lock")));
    env.insert(QStringLiteral("FIREBIRD_TMP"), raiz_.filePath(QStringLiteral("tmp")));
    // Login data inherited from the user's environment would otherwise be picked up by isql in
    // place of the user named in the script.
    env.remove(QStringLiteral("ISC_USER"));
    env.remove(QStringLiteral("ISC_PASSWORD"));
    QProcess isql;
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    // -bail makes isql stop at the first failed statement and exit with an error code, which the
    // check below depends on.
    isql.start(programaIsql(), {QStringLiteral("-q"), QStringLiteral("-bail")});
    if (!isql.waitForStarted(kEsperaFerramentaMs))
        throw std::runtime_error("o isql do Firebird não iniciou");
    isql.write(QStringLiteral("CREATE DATABASE %1 USER 'SYSDBA';\n"
                              "CREATE USER SYSDBA PASSWORD %2 USING PLUGIN Srp;\n"
                              "COMMIT;\n"
                              "EXIT;\n")
                   .arg(literalSql(raiz_.filePath(QStringLiteral("seguranca/security3.fdb"))), literalSql(senha_))
                   .toUtf8());
    // Closing the input gives isql an end of file, so it cannot sit waiting for more commands.
    isql.closeWriteChannel();
    const bool terminou = isql.waitForFinished(kEsperaFerramentaMs);
    if (!terminou)
        isql.kill();
    if (!terminou || isql.exitStatus() != QProcess::NormalExit || isql.exitCode() != 0)
        throw std::runtime_error(("não foi possível criar a base de segurança do servidor:\n"
                                  + QString::fromLocal8Bit(isql.readAll()))
                                     .toStdString());
}

// Makes one start attempt. On failure it returns false with the reason in saida, leaving no
// process running, so the constructor can try again or report the last reason.
bool ServidorFirebird::iniciar(QString& saida)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), raiz_.filePath(QStringLiteral("conf")));
    env.insert(QStringLiteral("FIREBIRD_LOCK"), raiz_.filePath(QStringLiteral("lock")));
    env.insert(QStringLiteral("FIREBIRD_TMP"), raiz_.filePath(QStringLiteral("tmp")));
    const QString log = raiz_.filePath(QStringLiteral("servidor.log"));

    processo_ = std::make_unique<QProcess>();
    processo_->setProcessEnvironment(env);
    processo_->setWorkingDirectory(raiz_.path());
    processo_->setProcessChannelMode(QProcess::MergedChannels);
    // Standard output and, through the merged channels, standard error go to this file; its text
    // becomes the reason when the start fails.
    processo_->setStandardOutputFile(log);
    processo_->setStandardInputFile(QProcess::nullDevice());
    // Read before the fork, so that the child can compare it with its parent.
    const pid_t pai = getpid();
    // The server dies with the test process, even when that is killed.
    processo_->setChildProcessModifier([pai] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that, and the child leaves at once.
        if (getppid() != pai)
            _exit(1);
    });
    processo_->start(programaServidor(), {});
    if (!processo_->waitForStarted(kEsperaFerramentaMs)) {
        saida = processo_->errorString();
        return false;
    }

    const QDeadlineTimer prazo(kEsperaInicioMs);
    while (!prazo.hasExpired()) {
        // The 50 ms wait also paces the loop. A server that ends early, for instance because its
        // port was taken, stops the waiting at once.
        if (processo_->waitForFinished(50) || processo_->state() == QProcess::NotRunning)
            break;
        QTcpSocket sonda;
        sonda.connectToHost(QHostAddress::LocalHost, porta_);
        // An answer on the port counts only while our own process runs, since another program that
        // took the port could also accept the connection.
        if (sonda.waitForConnected(250) && processo_->state() == QProcess::Running)
            return true;
    }
    // Reached with the process alive only when the time ran out; it is killed so that the next
    // attempt does not share folders with it.
    if (processo_->state() != QProcess::NotRunning) {
        processo_->kill();
        processo_->waitForFinished(kEsperaFerramentaMs);
    }
    saida = lerArquivo(log);
    return false;
}

QString ServidorFirebird::pastaBancos() const
{
    return raiz_.filePath(QStringLiteral("bancos")) + QLatin1Char('/');
}

// Port 40123 and file /x/a.fdb give "localhost/40123:/x/a.fdb".
QString ServidorFirebird::caminhoRemoto(const QString& arquivo) const
{
    return QStringLiteral("localhost/%1:%2").arg(porta_).arg(arquivo);
}

QString ServidorFirebird::novoBanco(const QString& nome) const
{
    const QString destino = pastaBancos() + nome;
    // A database of the same name left by an earlier test is replaced, so nothing may still be
    // attached to it.
    QFile::remove(destino);
    if (!copiarArquivo(BancoDeTeste::modelo(), destino))
        throw std::runtime_error("não foi possível copiar o banco modelo para o servidor");
    // Gives the owner read and write access whatever mode the copy came with; the server runs as
    // the same user.
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    return destino;
}

void ServidorFirebird::apontarCliente() const
{
    // Changes the environment of the whole process and does not restore it; the lock folder is
    // separate from the server's.
    qputenv("FIREBIRD", raiz_.filePath(QStringLiteral("cliente")).toLocal8Bit());
    qputenv("FIREBIRD_LOCK", raiz_.filePath(QStringLiteral("cliente-lock")).toLocal8Bit());
}

ServidorFirebird* ServidorFirebird::atual()
{
    return unico();
}

// GTEST_SKIP and GTEST_FAIL both return from the function, so the last line is reached only with a
// live server and atual() is not null there.
void AmbienteServidorFirebird::SetUp()
{
    const QString motivo = ServidorFirebird::motivoIndisponivel();
    if (!motivo.isEmpty())
        GTEST_SKIP() << "Sem servidor Firebird: " << motivo.toStdString();
    try {
        unico() = new ServidorFirebird();
    } catch (const std::exception& e) {
        GTEST_FAIL() << e.what();
    }
    ServidorFirebird::atual()->apontarCliente();
}

// Also correct when SetUp skipped or failed: deleting a null pointer does nothing.
void AmbienteServidorFirebird::TearDown()
{
    delete unico();
    unico() = nullptr;
}

void TesteComServidor::SetUp()
{
    if (!ServidorFirebird::atual()) {
        const QString motivo = ServidorFirebird::motivoIndisponivel();
        // An empty reason means the server could have run here but did not start, which is a
        // failure; a missing package only skips the test.
        if (motivo.isEmpty())
            GTEST_FAIL() << "o servidor Firebird do executável não está no ar";
        GTEST_SKIP() << "Sem servidor Firebird: " << motivo.toStdString();
    }
    // A connection left by an earlier test would still point at that test's database.
    TConexao::destruirInstancia();
}

// Runs before the pasta member is destroyed, so the connection is freed while MOVANTA_HOME still
// names the test's folder.
void TesteComServidor::TearDown()
{
    TConexao::destruirInstancia();
}
