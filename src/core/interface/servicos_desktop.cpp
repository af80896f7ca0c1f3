#include "core/interface/servicos_desktop.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace servicosDesktop {
namespace {

Encerrador encerradorAtual;
AbridorUrl abridorAtual;
bool encerrando = false;

}  // namespace

void encerrarPrograma(int Codigo)
{
    encerrando = true;
    if (encerradorAtual) {
        encerradorAtual(Codigo);
        return;
    }
    QCoreApplication::exit(Codigo);
}

bool encerramentoPedido()
{
    return encerrando;
}

bool abrirUrl(const QString& Endereco)
{
    if (abridorAtual)
        return abridorAtual(Endereco);
    const QUrl url = QUrl::fromUserInput(Endereco.trimmed());
    if (!url.isValid())
        return false;
    // xdg-open receives the address as one argument; no shell reads it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

void definirEncerrador(Encerrador Funcao)
{
    encerradorAtual = std::move(Funcao);
    encerrando = false;
}

void definirAbridorUrl(AbridorUrl Funcao)
{
    abridorAtual = std::move(Funcao);
}

}  // namespace servicosDesktop
