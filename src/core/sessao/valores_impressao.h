#pragma once

#include <QString>

// A print configuration chosen in the print set-up dialog for the next
// report only. Switches hold "True" when on; pending while TamanhoForm is
// not empty.
struct TConfigImpTemporaria {
    QString TamanhoForm;
    QString LinhasCabecalho;
    QString LinhasRodape;
    QString Porta;
    QString Compressao;  // "pCompr20", "pCompr175", "pElite12" or none
    QString Negrito;
    QString Expandido;
    QString XL_P;
    QString Impressora;  // model name, "pfPadraoIBM" ... "pfBematech"
    QString Windows;
    QString Paisagem;

    bool Pendente() const { return !TamanhoForm.isEmpty(); }
    void Limpar() { *this = TConfigImpTemporaria(); }
};

// The process-wide values of text printing: the answers of the
// print-destination dialog, the one-time configuration of the set-up
// dialog, and what the configuration in use leaves for other screens.
struct TValoresImpressao {
    QString OpcaoImpressao;          // "I" print, "V" preview, "C" cancelled
    QString PaginasImpressao;        // page selection text
    bool TodasPaginasImpressao = true;
    QString ArquivoImpressao;        // output file chosen
    bool ImprimeArquivoSalvo = false;  // reprint of a saved page file
    QString OpcaoMenuImpressao;      // the caller's override of the option key
    bool ImpressaoWindows = false;   // Windows printing chosen; the engine hands it to the preview
    TConfigImpTemporaria ConfigImpTemporaria;
    int LinhasCabecalho = 0;         // header and footer lines of the configuration in use
    int LinhasRodape = 0;
};

// Single-threaded use: the screens and the reports run on the main thread.
TValoresImpressao& ValoresImpressao();
