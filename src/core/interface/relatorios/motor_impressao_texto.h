#pragma once

#include <QString>

// The text report engine as the print set-up of the reports sees it: the
// page geometry, the printer model and port, text or Windows mode, the
// font, the style codes, and the start of a report. The printing library's
// engine implements it; the set-up routines (configura_impressao.h) take it.
class IMotorImpressaoTexto {
public:
    // The printer styles whose "on" and "off" codes the engine holds for
    // the chosen printer model.
    enum class Estilo { Comprimido175, Comprimido20, Elite12, Negrito, Expandido, XL_P };

    virtual ~IMotorImpressaoTexto() = default;

    // Printer model, 0 ("pfPadraoIBM") to 9 ("pfBematech").
    virtual void SetPrinterName(int Modelo) = 0;
    virtual void SetPrinterPort(const QString& Porta) = 0;
    virtual int QtLines() const = 0;
    virtual void SetQtLines(int Linhas) = 0;
    virtual void SetLinesHeader(int Linhas) = 0;
    virtual void SetLinesFooter(int Linhas) = 0;
    virtual bool Preview() const = 0;
    virtual void SetUtilizarFastReport(bool Usar) = 0;
    virtual bool Paisagem() const = 0;
    virtual void SetPaisagem(bool Paisagem) = 0;
    virtual void SetZoom(int Zoom) = 0;
    virtual void SetMargemSuperior(double Margem) = 0;

    // Windows printing and its font.
    virtual bool PrintForWindows() const = 0;
    virtual void SetPrintForWindows(bool Windows) = 0;
    // Estilo: the bits of the font style set (bold 1, italic 2, underline 4,
    // strike-out 8), as FEstiloFonte reads them from the stored text.
    virtual void SetFonteWindows(int Tamanho, const QString& Nome, int Estilo) = 0;

    // The print configuration row in use (system code, menu option,
    // workstation), for the preview to write its font and zoom back.
    virtual void SetConfiguracao(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal) = 0;

    // The choices of the print-destination dialog.
    virtual void DefinePaginasSelecionadas(const QString& Paginas) = 0;
    virtual void DefineTodasPaginas(bool Todas) = 0;
    virtual void DefineArquivoSaida(const QString& Arquivo) = 0;
    virtual void DefineReimpressao(bool Reimprimir) = 0;

    // Starts a report; false when the printer or file could not be opened.
    virtual bool IniciaImpressao() = 0;
    // Writes a printer control code at once (not in Windows mode nor when
    // the report is built in memory).
    virtual void EscreveCodigo(const QString& Codigo) = 0;
    virtual QString CodigoEstilo(Estilo Qual, bool Ligado) const = 0;
    // Prints Texto from Coluna, after the code Prefixo; NovaLinha ends the line.
    virtual void ImprimeTexto(const QString& Prefixo, const QString& Texto, bool NovaLinha, int Coluna) = 0;
};
