#include "support/banco_teste.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/construtor_banco.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {

const char* const kVariaveis[3] = {"CAMINHOBANCOMOVANTA", "USUARIOBANCOMOVANTA", "SENHABANCOMOVANTA"};

QString pastaModelos()
{
    const QString raiz = qEnvironmentVariable("MOVANTA_TEST_TMP", QDir::tempPath() + QStringLiteral("/movanta-tests"));
    QDir().mkpath(raiz);
    return raiz + QLatin1Char('/');
}

}  // namespace

QString BancoDeTeste::modelo()
{
    // One template per build of the test executable: a rebuilt executable may
    // expect another schema.
    const QFileInfo exe(plataforma::caminhoExecutavel());
    const QString nome = QStringLiteral("modelo-%1-%2.fdb")
                             .arg(exe.completeBaseName())
                             .arg(exe.lastModified().toMSecsSinceEpoch());
    const QString caminho = pastaModelos() + nome;
    if (QFile::exists(caminho))
        return caminho;
    QLockFile trava(caminho + QStringLiteral(".lock"));
    trava.setStaleLockTime(120000);
    trava.lock();
    // The template is a new database as the program builds it on first
    // start, from the schema compiled into the test executable; the builder
    // gives it its name only when it is complete.
    if (!QFile::exists(caminho))
        ConstruirBancoNovo(caminho);
    return caminho;
}

BancoDeTeste::BancoDeTeste()
{
    for (int i = 0; i < 3; ++i) {
        envAnterior_[i] = qgetenv(kVariaveis[i]);
        qunsetenv(kVariaveis[i]);
    }
    caminho_ = pasta_.arquivo(QStringLiteral("MOVANTA.FDB"));
    if (!QFile::copy(modelo(), caminho_))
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
    auto c = std::make_unique<TSQLConnection>();
    c->Params << QStringLiteral("Database=") + caminho_ << QStringLiteral("User_Name=SYSDBA");
    c->Open();
    return c;
}

void BancoDeTeste::executar(const QString& sql) const
{
    auto c = novaConexao();
    TSQLQuery q(c.get());
    q.SQL() << sql;
    q.ExecSQL();
}

QVariant BancoDeTeste::valor(const QString& sql) const
{
    auto c = novaConexao();
    TSQLQuery q(c.get());
    q.SQL() << sql;
    q.Open();
    return q.Eof() ? QVariant() : q.Fields(0).Value();
}
