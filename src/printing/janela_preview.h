#pragma once

#include "core/funcoes/registro.h"

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class TPrintFast;

// What the text report engine sees of its preview window. The window lives
// in the screens library and registers a factory at start-up; with no
// factory registered (console runs, tests of the engine) a preview report
// collects its text and shows nothing.
//
// The engine creates the window at the start of a preview report (the
// factory receives the engine, whose fields the window may read and write:
// TamFonteWin, Zoom, Sistema, OpcaoMenu, ConfigLocal, ...), hands it the
// lines as they are printed, and shows it modally at the end (Exibe).
// A reprint loads its pages inside the visible window: the window, when
// shown while marked as loading, starts the engine's TimerReimpressao();
// the pages then arrive through LimpaTexto/AdicionaTexto with the progress
// calls, and PConcluiStatus ends the loading.
class IJanelaPreview {
public:
    // What the window receives before it is shown.
    struct TDadosExibicao {
        QString Path;                  // device text of the report (converted, with codes)
        QFont Fonte;                   // Windows.Font
        int QtLines = 60;              // lines per page (also for its own engine)
        bool Win = false;              // the Windows view chosen (ImpressaoWindows)
        int RowSp = 20;                // Windows.LineSpace
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        int Largura = 80;              // PageWidth
        QString PortaSaida;            // port of its own engine
        // FastReport view (UtilizarFastReport):
        bool FastReport = false;
        bool Paisagem = false;
        int TamFonteWin = 0;
        QString Dados;                 // the content list's text, or "''" when blank
        int TotalLinhas = 0;
        double MargemSuperior = 0;
        bool RelatorioVazio = false;
    };

    virtual ~IJanelaPreview() = default;

    // One line of the report (or a page's text in a reprint).
    virtual void AdicionaTexto(const QString& Texto) = 0;
    virtual void LimpaTexto() = 0;

    // Reprint loading.
    virtual void DefineCarregando(bool Flag) = 0;
    virtual void DefineMaximoProgresso(int Maximo) = 0;
    virtual void PPaginaStatus(int Pagina) = 0;
    virtual void PConcluiStatus() = 0;

    // Shows the window modally; returns when it is closed.
    virtual void Exibe(const TDadosExibicao& Dados) = 0;
};

namespace janelaPreview {

// The preview screens register how the window is made.
struct Fabrica : FuncaoRegistrada<std::unique_ptr<IJanelaPreview>(TPrintFast& Motor)> {};

}  // namespace janelaPreview
