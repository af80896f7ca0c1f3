#pragma once

#include "core/interface/relatorios/motor_impressao_texto.h"

class TPrintFast;

// The text report engine seen through the print set-up's interface
// (configura_impressao.h): each call reaches the engine given, which must
// outlive the adapter. The style codes are the engine's own, loaded for its
// printer model when a report starts (codigos_impressora.h).
class TMotorImpressaoPrintFast : public IMotorImpressaoTexto {
public:
    explicit TMotorImpressaoPrintFast(TPrintFast& Motor);

    TPrintFast& Motor() const { return motor_; }

    void SetPrinterName(int Modelo) override;
    void SetPrinterPort(const QString& Porta) override;
    int QtLines() const override;
    void SetQtLines(int Linhas) override;
    void SetLinesHeader(int Linhas) override;
    void SetLinesFooter(int Linhas) override;
    bool Preview() const override;
    void SetUtilizarFastReport(bool Usar) override;
    bool Paisagem() const override;
    void SetPaisagem(bool Paisagem) override;
    void SetZoom(int Zoom) override;
    void SetMargemSuperior(double Margem) override;

    bool PrintForWindows() const override;
    void SetPrintForWindows(bool Windows) override;
    void SetFonteWindows(int Tamanho, const QString& Nome, int Estilo) override;

    void SetConfiguracao(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal) override;

    void DefinePaginasSelecionadas(const QString& Paginas) override;
    void DefineTodasPaginas(bool Todas) override;
    void DefineArquivoSaida(const QString& Arquivo) override;
    void DefineReimpressao(bool Reimprimir) override;

    bool IniciaImpressao() override;
    void EscreveCodigo(const QString& Codigo) override;
    QString CodigoEstilo(Estilo Qual, bool Ligado) const override;
    void ImprimeTexto(const QString& Prefixo, const QString& Texto, bool NovaLinha, int Coluna) override;

private:
    TPrintFast& motor_;
};
