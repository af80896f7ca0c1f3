#include "access/atualizar_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

TAtualizarNFe::TAtualizarNFe(TSQLConnection* Conexao, const QString& CodEmpresa)
    : conexao_(Conexao), codEmpresa_(CodEmpresa)
{
}

void TAtualizarNFe::gravaRecursos(const QString& Modelo)
{
    // Modelo is "nfe" or "nfce": ":/nfe/assinador/..." goes to "<program>/NFe/...".
    const QString origem = QStringLiteral(":/") + Modelo;
    if (!QDir(origem).exists())
        return;
    const QString destino = plataforma::pastaPrograma() +
                            (Modelo == QLatin1String("nfe") ? QStringLiteral("NFe") : QStringLiteral("NFCe"));
    QDirIterator it(origem, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString recurso = it.next();
        const QString alvo = destino + recurso.mid(origem.size());
        QDir().mkpath(QFileInfo(alvo).absolutePath());
        QFile::remove(alvo);
        if (!QFile::copy(recurso, alvo))
            throw std::runtime_error(("Não foi possível gravar " + alvo).toStdString());
        QFile::setPermissions(alvo, QFile::permissions(alvo) | QFileDevice::WriteOwner);
        ++gravados_;
    }
}

bool TAtualizarNFe::AtualizarXSDNFe(bool SomenteSeNecessario)
{
    gravados_ = 0;
    if (SomenteSeNecessario) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa_);
        q.Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ATUALIZOUXSD")).AsString().trimmed() == QLatin1String("S"))
            return false;
    }
    gravaRecursos(QStringLiteral("nfe"));
    return true;
}

bool TAtualizarNFe::AtualizarXSDNFCe(bool SomenteSeNecessario)
{
    gravados_ = 0;
    if (SomenteSeNecessario) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT ATUALIZOUXSD FROM PARANFCE WHERE CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa_);
        q.Open();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ATUALIZOUXSD")).AsInteger() == 1)
            return false;
    }
    gravaRecursos(QStringLiteral("nfce"));
    TSQLQuery u(conexao_);
    u.SQL() << QStringLiteral("UPDATE PARANFCE SET ATUALIZOUXSD = 1 WHERE CODEMPRESA = :CODEMPRESA");
    u.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(codEmpresa_);
    u.ExecSQL();
    return true;
}
