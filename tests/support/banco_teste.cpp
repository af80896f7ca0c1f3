#include "support/banco_teste.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/construtor_banco.h"
#include "platform/pasta_programa.h"
#include "support/consultas_teste.h"
#include "support/copia_arquivo.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

const char* const kVariaveis[3] = {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"};

QString pastaModelos()
{
    return raizTemporariaTestes() + QLatin1Char('/');
}

}  // namespace

namespace {

// What the template is made of: the schema compiled into the executable and
// the builder's library of this build. Every test executable of a build
// has the same, so the first one to need the template builds it for all.
QString chaveModelo()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList nomes;
    QDirIterator it(QStringLiteral(":/schema"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        nomes << it.next();
    nomes.sort();
    for (const QString& nome : nomes) {
        QFile arquivo(nome);
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        hash.addData(nome.toUtf8());
        hash.addData(arquivo.readAll());
    }
    const QFileInfo construtor(QStringLiteral(MOVANTA_BIBLIOTECA_CONSTRUTOR));
    // Without the library (an executable moved away from its build) the
    // executable itself stands for the builder.
    const QFileInfo origem = construtor.exists() ? construtor : QFileInfo(plataforma::caminhoExecutavel());
    hash.addData(QByteArray::number(origem.lastModified().toMSecsSinceEpoch()));
    hash.addData(origem.absoluteFilePath().toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace

QString BancoDeTeste::modelo()
{
    static const QString nome = QStringLiteral("modelo-%1.fdb").arg(chaveModelo());
    const QString caminho = pastaModelos() + nome;
    if (QFile::exists(caminho))
        return caminho;
    QLockFile trava(caminho + QStringLiteral(".lock"));
    trava.setStaleLockTime(120000);
    trava.lock();
    // The template is a new database as the program builds it on first
    // start, from the schema compiled into the test executable; the builder
    // gives it its name only when it is complete.
    if (!QFile::exists(caminho)) {
        ConstruirBancoNovo(caminho);
        // Templates of older builds pile up otherwise; those untouched for
        // hours are no longer being copied.
        const QDir pasta(pastaModelos());
        for (const QFileInfo& antigo : pasta.entryInfoList({QStringLiteral("modelo-*.fdb")}, QDir::Files))
            if (antigo.fileName() != nome && antigo.lastModified().secsTo(QDateTime::currentDateTime()) > 6 * 3600)
                QFile::remove(antigo.absoluteFilePath());
    }
    return caminho;
}

void BancoDeTeste::copiaDanificada(const QString& destino)
{
    QFile modeloBanco(modelo());
    QFile copia(destino);
    if (!modeloBanco.open(QIODevice::ReadOnly) || !copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QByteArray bytes = modeloBanco.readAll();
    // The header page stays (the file is still taken for a database); the
    // system pages after it are gone.
    constexpr qsizetype pagina = 8192;
    bytes.replace(3 * pagina, 300 * pagina, QByteArray(300 * pagina, '\0'));
    copia.write(bytes);
}

BancoDeTeste::BancoDeTeste()
{
    for (int i = 0; i < 3; ++i) {
        envAnterior_[i] = qgetenv(kVariaveis[i]);
        qunsetenv(kVariaveis[i]);
    }
    caminho_ = pasta_.arquivo(QStringLiteral("MOVANTA.FDB"));
    if (!copiarArquivo(modelo(), caminho_))
        throw std::runtime_error("não foi possível copiar o banco modelo");
    QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner);
    pasta_.escrever(QStringLiteral("Caminho.Dir"), caminho_ + QStringLiteral("\n"));
    TConexao::destruirInstancia();
}

BancoDeTeste::~BancoDeTeste()
{
    TConexao::destruirInstancia();
    for (int i = 0; i < 3; ++i) {
        if (!envAnterior_[i].isEmpty())
            qputenv(kVariaveis[i], envAnterior_[i]);
    }
}

std::unique_ptr<TSQLConnection> BancoDeTeste::novaConexao() const
{
    return consultaTeste::conectar(caminho_);
}

void BancoDeTeste::executar(const QString& sql) const
{
    consultaTeste::executar(novaConexao().get(), sql);
}

QVariant BancoDeTeste::valor(const QString& sql) const
{
    return consultaTeste::valor(novaConexao().get(), sql);
}

int leiturasDaTabela(TSQLConnection* Conexao, const QString& Tabela)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT COALESCE(SUM(R.MON$RECORD_IDX_READS + R.MON$RECORD_SEQ_READS), 0) "
        "FROM MON$ATTACHMENTS A JOIN MON$TABLE_STATS T ON T.MON$STAT_ID = A.MON$STAT_ID "
        "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
        "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$TABLE_NAME = :TABELA");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    q.Open();
    return q.Fields(0).AsInteger();
}
