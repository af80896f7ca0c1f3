#include "access/atualizar_nfe.h"

#include "params/parametros_bo.h"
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
    if (SomenteSeNecessario && TParametrosBO::NovaInstancia(conexao_)->RetornaAtualizouXSDNFe(codEmpresa_))
        return false;
    gravaRecursos(QStringLiteral("nfe"));
    return true;
}

bool TAtualizarNFe::AtualizarXSDNFCe(bool SomenteSeNecessario)
{
    gravados_ = 0;
    const auto parametros = TParametrosBO::NovaInstancia(conexao_);
    if (SomenteSeNecessario && parametros->RetornaAtualizouXSDNFCe(codEmpresa_))
        return false;
    gravaRecursos(QStringLiteral("nfce"));
    parametros->GravaAtualizouXSDNFCe(codEmpresa_);
    return true;
}
