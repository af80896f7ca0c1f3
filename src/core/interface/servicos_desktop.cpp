/*
 * Carries out desktop actions through replaceable handlers held in file-level variables. An action
 * calls its installed handler if there is one; otherwise it falls back to the Qt event loop or to
 * a detached process, whose success means only that it started. Training videos go through
 * abrirUrl and so meet the same scheme check as other addresses.
 */
#include "core/interface/servicos_desktop.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/log/log_arquivo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <exception>

namespace servicosDesktop {
namespace {

Encerrador encerradorAtual;
AbridorUrl abridorAtual;
AbridorEmail abridorEmailAtual;
AbridorArquivo abridorDocumentoAtual;
AbridorArquivo iniciadorProgramaAtual;
bool encerrando = false;

}  // namespace

void encerrarPrograma(int Codigo)
{
    // Set before the handler runs, so code called from it already sees encerramentoPedido() as
    // true.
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

void abrirVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm)
{
    try {
        QString url;
        PRetornaVideoTreinamento(Conexao, NomeForm, url);
        // The result is dropped: a blank or refused address shows the user nothing, and only an
        // exception reaches the alert below.
        abrirUrl(url);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir a URL do vídeo\r") + MensagemDe(e));
    }
}

bool abrirUrl(const QString& Endereco)
{
    const QString texto = Endereco.trimmed();
    if (texto.isEmpty())
        return false;
    // Addresses come from the shared database and the settings: only web
    // pages and mail open, never a local file or a program of another scheme.
    const QUrl url = QUrl::fromUserInput(texto);
    // fromUserInput has already completed the text: a bare host name comes out as http, an
    // absolute path as file, which the test below refuses.
    const QString esquema = url.scheme();
    if (!url.isValid()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https") && esquema != QLatin1String("mailto"))) {
        // RemoveUserInfo keeps a user name or password in the address out of the log.
        GetLogArquivo()->Alerta("TServicosDesktop", QStringLiteral("Endereço não aberto (só http, https e mailto): ")
                                                        + url.toDisplayString(QUrl::RemoveUserInfo));
        return false;
    }
    // The handler gets the address as the caller wrote it, while xdg-open gets the completed one.
    if (abridorAtual)
        return abridorAtual(Endereco);
    // xdg-open receives the address as one argument; no shell reads it.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString()});
}

bool abrirEmail(const TEmailDesktop& Mensagem)
{
    if (abridorEmailAtual)
        return abridorEmailAtual(Mensagem);
    QStringList argumentos{QStringLiteral("--utf8"), QStringLiteral("--subject"), Mensagem.Assunto,
                           QStringLiteral("--body"), Mensagem.Texto};
    for (const QString& anexo : Mensagem.Anexos)
        argumentos << QStringLiteral("--attach") << anexo;
    for (const QString& para : Mensagem.Para) {
        QUrl endereco;
        endereco.setScheme(QStringLiteral("mailto"));
        // As a path, a "?" in the text is encoded as %3F and cannot start mailto fields such as
        // cc.
        endereco.setPath(para.trimmed());
        argumentos << endereco.toString(QUrl::FullyEncoded);
    }
    return QProcess::startDetached(QStringLiteral("xdg-email"), argumentos);
}

void definirAbridorEmail(AbridorEmail Funcao)
{
    abridorEmailAtual = std::move(Funcao);
}

bool abrirDocumento(const QString& Arquivo)
{
    if (Arquivo.isEmpty())
        return false;
    if (abridorDocumentoAtual)
        return abridorDocumentoAtual(Arquivo);
    // A file: URL with an absolute path keeps a name that begins with "-" from reading as an
    // option.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QUrl::fromLocalFile(QFileInfo(Arquivo).absoluteFilePath()).toString()});
}

bool iniciarPrograma(const QString& Arquivo)
{
    if (Arquivo.isEmpty())
        return false;
    if (iniciadorProgramaAtual)
        return iniciadorProgramaAtual(Arquivo);
    const QFileInfo info(Arquivo);
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
}

void definirAbridorDocumento(AbridorArquivo Funcao)
{
    abridorDocumentoAtual = std::move(Funcao);
}

void definirIniciadorPrograma(AbridorArquivo Funcao)
{
    iniciadorProgramaAtual = std::move(Funcao);
}

void definirEncerrador(Encerrador Funcao)
{
    encerradorAtual = std::move(Funcao);
    // A quit requested under the previous handler no longer counts once another is installed.
    encerrando = false;
}

void definirAbridorUrl(AbridorUrl Funcao)
{
    abridorAtual = std::move(Funcao);
}

}  // namespace servicosDesktop
