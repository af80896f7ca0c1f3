#pragma once

#include "nfe/danfe/itens_danfe.h"
#include "nfe/danfe/parametros_danfe.h"
#include "nfe/danfe/projeto_danfe.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;

// Everything one DANFE prints: the chosen layout variant, the item lines
// with the empty ones that fill the pages, and the named texts.
struct TDocumentoDanfe {
    TEscolhaProjetoDanfe Projeto;
    QList<TLinhaDanfe> Linhas;
    TParametrosDanfe Parametros;
    QByteArray Logotipo;  // the picture's bytes, empty without one
};

// One drawn element of a page, in millimetres from the page's top left.
struct TElementoDanfe {
    enum Tipo { Caixa, Texto, Barras, Imagem };
    Tipo tipo = Caixa;
    QRectF Retangulo;
    QString Conteudo;   // the text, the modules of the bar code
    double Pontos = 6;  // font size
    bool Negrito = false;
    int Alinhamento = 0;  // Qt alignment flags; 0: left, vertically centred
    QByteArray Bytes;  // the picture's file
};

struct TPaginaDanfe {
    double LarguraMm = 210;
    double AlturaMm = 297;
    QList<TElementoDanfe> Elementos;
};

// The page description used to compare printouts: one line per element,
// its kind, its rectangle rounded to tenths of a millimetre and its text
// (bar codes by their module count).
QString descricaoPaginasDanfe(const QList<TPaginaDanfe>& Paginas);

// Draws the pages on a paged device (a PDF writer, a printer, a preview),
// each in its orientation; the number of pages drawn, 0 when the device
// cannot be painted on.
int desenharPaginasDanfe(QPagedPaintDevice& Dispositivo, const QList<TPaginaDanfe>& Paginas);

// Draws the pages on a PDF file; false when it cannot be written.
bool gerarPdfDanfe(const QList<TPaginaDanfe>& Paginas, const QString& Arquivo, const QString& Titulo);
