#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;
struct TOpcoesPaginas;

// The desktop dialogs and devices that the print screens reach and tests must
// drive without a user or a printer: choosing a file to open or a printer,
// printing laid-out pages through the system's printing, sending text to a
// port, and the main window's active child window. Each goes through one
// replaceable handler; an empty function puts the default back. Saving a
// file goes through core/screens/dialogo_arquivo.h, modal forms through
// core/screens/dialogo_modal.h.
namespace dialogosImpressao {

// A file to open (it must exist); empty when the user gave up.
struct PedidoAbrir {
    QString Titulo;
    QString PastaInicial;
    QString Filtro;            // "Arquivos de Texto|*.txt"
};
struct Abridor : FuncaoRegistrada<QString(const PedidoAbrir& Pedido)> {};
QString abrirArquivo(const PedidoAbrir& Pedido, QWidget* Pai = nullptr);

// The printer dialog over a printer of the caller's; true when confirmed.
struct EscolhaImpressora : FuncaoRegistrada<bool(QWidget* Pai, QPrinter* Impressora)> {};
bool escolherImpressora(QWidget* Pai, QPrinter* Impressora);

// A report's text laid out as pages on the system's printer Impressora
// (empty: the default one); true when printed.
struct ImpressorPaginas
    : FuncaoRegistrada<bool(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes)> {};
bool imprimirPaginas(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes);

// Lines of report text printed on a port (empty: the default printer) by a
// text report of their own: converted to the printer's code page, each but
// the last with a line end.
struct ImpressorTexto : FuncaoRegistrada<bool(const QStringList& Linhas, const QString& Porta)> {};
bool imprimirTexto(const QStringList& Linhas, const QString& Porta);

// A file of device text (already converted, with its control codes) sent to
// a port as it stands.
struct ImpressorArquivo : FuncaoRegistrada<bool(const QString& Arquivo, const QString& Porta)> {};
bool imprimirArquivo(const QString& Arquivo, const QString& Porta);

// The main window's active child window (nullptr: none); the main window
// registers it.
struct JanelaAtiva : FuncaoRegistrada<QWidget*()> {};
QWidget* janelaFilhaAtiva();

}  // namespace dialogosImpressao
