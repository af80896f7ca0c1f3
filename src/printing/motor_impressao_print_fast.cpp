/*
 * Forwards the calls of the text printing interface to one TPrintFast, which holds all the state:
 * the adapter keeps nothing but the reference. Set-up values go straight into the engine's fields,
 * while page selection, output file and reprint go through the engine's own methods, which check
 * or expand what they get. Settings are expected before IniciaImpressao, since the engine reads
 * the port, the preview flag and the printer model there; text and codes come after it.
 */
#include "printing/motor_impressao_print_fast.h"

#include "core/texto/rotinas_texto.h"
#include "printing/codigos_impressora.h"
#include "printing/print_fast.h"

TMotorImpressaoPrintFast::TMotorImpressaoPrintFast(TPrintFast& Motor)
    : motor_(Motor)
{
}

void TMotorImpressaoPrintFast::SetPrinterName(int Modelo) { motor_.PrinterName = Modelo; }
void TMotorImpressaoPrintFast::SetPrinterPort(const QString& Porta) { motor_.PrinterPort = Porta; }
int TMotorImpressaoPrintFast::QtLines() const { return motor_.QtLines; }
void TMotorImpressaoPrintFast::SetQtLines(int Linhas) { motor_.QtLines = Linhas; }
void TMotorImpressaoPrintFast::SetLinesHeader(int Linhas) { motor_.LinesHeader = Linhas; }
void TMotorImpressaoPrintFast::SetLinesFooter(int Linhas) { motor_.LinesFooter = Linhas; }
bool TMotorImpressaoPrintFast::Preview() const { return motor_.Preview; }
void TMotorImpressaoPrintFast::SetUtilizarFastReport(bool Usar) { motor_.UtilizarFastReport = Usar; }
bool TMotorImpressaoPrintFast::Paisagem() const { return motor_.Paisagem; }
void TMotorImpressaoPrintFast::SetPaisagem(bool Paisagem) { motor_.Paisagem = Paisagem; }
void TMotorImpressaoPrintFast::SetZoom(int Zoom) { motor_.Zoom = Zoom; }
void TMotorImpressaoPrintFast::SetMargemSuperior(double Margem) { motor_.MargemSuperior = Margem; }

// The flag sits in the engine's TPrintWin, so an engine that is given another one through
// SetWindows takes that object's flag with it.
bool TMotorImpressaoPrintFast::PrintForWindows() const { return motor_.Windows().PrintForWindows; }
void TMotorImpressaoPrintFast::SetPrintForWindows(bool Windows) { motor_.Windows().PrintForWindows = Windows; }

void TMotorImpressaoPrintFast::SetFonteWindows(int Tamanho, const QString& Nome, int Estilo)
{
    motor_.TamFonteWin = Tamanho;
    motor_.NomeFonte = Nome;
    TFontStyles estilos;
    // Estilo is read as a mask whose bits are the TFontStyle values themselves. The set starts
    // empty, so each call replaces the whole style, and bits that match none of these four are
    // dropped.
    for (TFontStyle s : {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
        estilos.setFlag(s, (Estilo & static_cast<int>(s)) != 0);
    motor_.EstiloFonte = estilos;
}

void TMotorImpressaoPrintFast::SetConfiguracao(const QString& Sistema, const QString& OpcaoMenu,
                                               const QString& ConfigLocal)
{
    motor_.Sistema = Sistema;
    motor_.OpcaoMenu = OpcaoMenu;
    motor_.ConfigLocal = ConfigLocal;
}

void TMotorImpressaoPrintFast::DefinePaginasSelecionadas(const QString& Paginas)
{
    motor_.DefinePaginasSelecionadas(Paginas);
}
void TMotorImpressaoPrintFast::DefineTodasPaginas(bool Todas) { motor_.DefineTodasPaginas(Todas); }
void TMotorImpressaoPrintFast::DefineArquivoSaida(const QString& Arquivo) { motor_.DefineArquivoSaida(Arquivo); }
void TMotorImpressaoPrintFast::DefineReimpressao(bool Reimprimir) { motor_.DefineReimpressao(Reimprimir); }

bool TMotorImpressaoPrintFast::IniciaImpressao() { return motor_.IniciaImpressao(); }
void TMotorImpressaoPrintFast::EscreveCodigo(const QString& Codigo) { motor_.EnviaCodigo(Codigo); }

QString TMotorImpressaoPrintFast::CodigoEstilo(Estilo Qual, bool Ligado) const
{
    // The codes change only when the engine loads them at a start, so SetPrinterName alone does
    // not alter what is returned here.
    const TCodigosImpressora& c = motor_.Codigos();
    switch (Qual) {
    case Estilo::Comprimido175:
        return Ligado ? c.LigaCompr175 : c.DesligaCompr175;
    case Estilo::Comprimido20:
        return Ligado ? c.LigaCompr20 : c.DesligaCompr20;
    case Estilo::Elite12:
        return Ligado ? c.LigaElite12 : c.DesligaElite12;
    case Estilo::Negrito:
        return Ligado ? c.LigaNegrito : c.DesligaNegrito;
    case Estilo::Expandido:
        return Ligado ? c.LigaExpandido : c.DesligaExpandido;
    case Estilo::XL_P:
        // Eight lines per inch on, back to six off.
        return Ligado ? c.Entrelinha8 : c.Entrelinha6;
    }
    // Reached only by a value outside the cases above; the caller then gets an empty code.
    return {};
}

void TMotorImpressaoPrintFast::ImprimeTexto(const QString& Prefixo, const QString& Texto, bool NovaLinha, int Coluna)
{
    // The engine takes the column before the line-end flag, the reverse of this interface. An int
    // and a bool convert silently into each other, so a swap would still compile.
    motor_.ImprimeTexto(Prefixo, Texto, Coluna, NovaLinha);
}
