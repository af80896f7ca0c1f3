#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file dialogs of the screens go through here, so that tests answer them
// without a window.
namespace dialogoArquivo {

struct PedidoSalvar {
    QString Titulo;           // the dialog's caption
    QString PastaInicial;     // folder shown first
    QString NomeArquivo;      // file name offered
    QString Filtro;           // "Arquivos de Texto|*.txt"
    QString ExtensaoPadrao;   // ".txt": added when the name typed has none
};

using Salvador = std::function<QString(const PedidoSalvar& Pedido)>;

// Asks where to save a file; the platform's dialog asks before overwriting.
// Empty when the user cancelled.
QString salvar(const PedidoSalvar& Pedido, QWidget* Pai = nullptr);

// Installs a handler; an empty function restores the real dialog.
void definirSalvador(Salvador Funcao);

struct PedidoAbrir {
    QString Titulo;   // the dialog's caption
    QString Filtro;   // "Imagens(JPEG, BMP)|*.bmp;*.jpg;*.jpeg"
};

using Abridor = std::function<QString(const PedidoAbrir& Pedido)>;

// Asks for an existing file to open. Empty when the user cancelled.
QString abrir(const PedidoAbrir& Pedido, QWidget* Pai = nullptr);

// Installs a handler; an empty function restores the real dialog.
void definirAbridor(Abridor Funcao);

}  // namespace dialogoArquivo
