#pragma once

#include "core/funcoes/registro.h"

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

struct Salvador : FuncaoRegistrada<QString(const PedidoSalvar& Pedido)> {};

// Asks where to save a file; the platform's dialog asks before overwriting.
// Empty when the user cancelled.
QString salvar(const PedidoSalvar& Pedido, QWidget* Pai = nullptr);


struct PedidoAbrir {
    QString Titulo;   // the dialog's caption
    QString Filtro;   // "Imagens(JPEG, BMP)|*.bmp;*.jpg;*.jpeg"
};

struct Abridor : FuncaoRegistrada<QString(const PedidoAbrir& Pedido)> {};

// Asks for an existing file to open. Empty when the user cancelled.
QString abrir(const PedidoAbrir& Pedido, QWidget* Pai = nullptr);


struct PedidoPasta {
    QString Titulo;         // the dialog's caption
    QString PastaInicial;   // folder shown first, when it exists
};

struct EscolhaPasta : FuncaoRegistrada<QString(const PedidoPasta& Pedido)> {};

// Asks for an existing folder. Empty when the user cancelled.
QString pasta(const PedidoPasta& Pedido, QWidget* Pai = nullptr);


}  // namespace dialogoArquivo
