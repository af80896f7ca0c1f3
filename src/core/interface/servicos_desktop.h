#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TSQLConnection;

// The desktop actions that screens ask for and tests must see without
// performing them: ending the program, opening an address or a document
// with the desktop's default handler and starting a program. Each goes through one replaceable
// handler; tests install their own and restore the default afterwards.
namespace servicosDesktop {

using Encerrador = std::function<void(int Codigo)>;
using AbridorUrl = std::function<bool(const QString& Endereco)>;

// Ends the program: the event loop leaves with the code given. The caller
// returns right after; nothing else of its routine runs.
void encerrarPrograma(int Codigo = 0);
bool encerramentoPedido();

// Opens a screen's training video (VIDEOS_TREINAMENTO by the screen's form
// name, read on Conexao) with abrirUrl; nothing opens without an address. A
// failure is told: "Ocorreu um erro ao tentar abrir a URL do vídeo" and its
// text.
void abrirVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm);

// Opens a web or mail address (http, https, mailto; text without a scheme
// reads as http) with the desktop's handler, without a shell. Any other
// address (a file, another scheme) is refused with a line in the log. True
// when the handler was started.
bool abrirUrl(const QString& Endereco);

// A message handed to the desktop's mail program, which shows it to the user
// for sending with the user's own account.
struct TEmailDesktop {
    QStringList Para;
    QString Assunto;
    QString Texto;
    QStringList Anexos;  // file paths
};
using AbridorEmail = std::function<bool(const TEmailDesktop& Mensagem)>;

// Opens the desktop's mail program with the message (xdg-email, without a
// shell; every address goes as a mailto: address, so none reads as an
// option). True when the program was started.
bool abrirEmail(const TEmailDesktop& Mensagem);
using AbridorArquivo = std::function<bool(const QString& Arquivo)>;

// Opens a local document (a PDF the program saved) with the desktop's
// handler for its kind, without a shell. True when the handler was started.
bool abrirDocumento(const QString& Arquivo);
// Starts a program file with no arguments, in its own folder, without a
// shell. True when it was started.
bool iniciarPrograma(const QString& Arquivo);

// Installs a handler; an empty function restores the default.
void definirEncerrador(Encerrador Funcao);
void definirAbridorUrl(AbridorUrl Funcao);
void definirAbridorEmail(AbridorEmail Funcao);
void definirAbridorDocumento(AbridorArquivo Funcao);
void definirIniciadorPrograma(AbridorArquivo Funcao);

}  // namespace servicosDesktop
