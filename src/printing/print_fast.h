#pragma once

#include "core/funcoes/excecao.h"
#include "core/texto/rotinas_texto.h"  // TFontStyles of Windows printing and the preview
#include "printing/codigos_impressora.h"

#include <QFlags>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;
class TFilePage;
class TPrintFast;
class IJanelaPreview;

// Fired when the first piece of a page is about to be written; the handler
// may change the page number.
using TNewPageEvent = std::function<void(TPrintFast& Sender, int& NewPage)>;


// Texts of the automatic page header.
class THeaderData {
public:
    int FirstPage = 1;
    bool PrintDateTime = true;
    bool PrintPageNumber = true;
    QString Title1, Title2, Title3, Title4;
    QString Right2, Right3, Right4;
    QString Left2, Left3, Left4;
    // Column captions: "Caption,column;Caption,column;...;Caption,column".
    QString ColHeader1, ColHeader2, ColHeader3;
};

// Windows-printing settings (printing through the system's printer driver).
class TPrintWin {
public:
    TPrintWin();
    bool PrintForWindows = false;
    QFont Font;                // "Courier New"
    qint16 LineSpace = 20;     // line pitch of the preview's own printing
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

// Write failures on the output of a report in progress.
class EInOutError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EInOutError"; }
};

// The text-mode report engine. A report is a sequence of text pieces, each
// placed at a column of the current line: the engine pads with blanks up to
// the column, converts accented characters to code page 850, prefixes the
// control codes, ends lines with CR LF, counts lines and pages, prints the
// automatic page header and delivers the result to the port (see
// destino_saida.h), the thermal route, the preview window, the system's
// printer, or nowhere (memory only). Every printed line also goes to the
// page file (file_page.h) so chosen pages can be printed again.
//
// One report runs at a time in the whole program: the output, the line
// being assembled, the current column, the page file and the preview
// window are shared by every instance.
//
// Calling order: set the fields, IniciaImpressao (stop when false),
// ImprimeTexto / SaltaLinhas / NovaPagina, FinalizaImpressao once.
class TPrintFast : public QObject {
public:
    explicit TPrintFast(QObject* AOwner = nullptr);
    ~TPrintFast() override;

    // ---- published properties ----
    TNewPageEvent OnBeforeNewPage;
    bool PageHeader = true;
    int PageNumber = 1;
    int LineNumber = 0;
    int PrinterName = pfEpson9pinos;  // a TPrinterName
    bool Preview = false;
    bool ForcarGuardarConteudo = false;
    bool UtilizarFastReport = false;
    bool GerarRelatorioMemoria = false;
    int QtLines = 60;
    int LinesHeader = 0;
    int LinesFooter = 0;
    int PageWidth = 80;
    QString PrinterPort;
    bool PrinterTermic = false;
    bool Paisagem = false;
    int Zoom = 0;
    double MargemSuperior = 0;

    THeaderData& HeaderData() { return *headerData_; }
    const THeaderData& HeaderData() const { return *headerData_; }
    // Replaces the engine's object by the one given (the old one is freed).
    void SetHeaderData(std::unique_ptr<THeaderData> Valor);
    TPrintWin& Windows() { return *windows_; }
    const TPrintWin& Windows() const { return *windows_; }
    void SetWindows(std::unique_ptr<TPrintWin> Valor);

    quint8 PRow() const { return static_cast<quint8>(LineNumber & 0xFF); }
    quint8 PCol() const { return pCol_; }

    // ---- public fields ----
    QString Sistema, OpcaoMenu, ConfigLocal;  // key of the RELATORP row in use
    int TamFonteWin = 0;
    QString NomeFonte;
    TFontStyles EstiloFonte;
    QString NomeArquivoPaginas;   // default: "filepage1.txt" in the program folder
    QString PaginasSelecionadas;  // expanded selection "1;3;5;6;", empty for all
    bool TodasPaginas = true;
    bool Reimpressao = false;
    bool ReimprimindoArquivo = false;
    bool ApagarArquivoPaginas = false;
    QStringList Conteudo;
    QList<QPair<QChar, QChar>> TabelaCaracteres;

    // ---- operations ----
    void InicializaPadroes();
    bool IniciaImpressao();
    void ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha);
    // Writes a raw code (device text, see codigos_impressora.h) to the
    // output at once; nothing with Windows printing or in memory-only mode.
    void EnviaCodigo(const QString& Codigo);
    void NovaPagina();
    void SaltaLinhas(quint8 Linha, bool Flag);
    void ImprimeCabecalho();
    void FormataNumero(const QString& Mascara, QString& Texto, double Valor) const;
    void Replica(QChar Caractere, int Quantidade, QString& Texto) const;
    void FinalizaImpressao();
    void LeImpressoraPadrao();
    // Sends a finished file to the target of PrinterPort (thermal route).
    bool ImprimeArquivoPorBat(const QString& Arquivo);
    void ChamaAntesNovaPagina();
    void RetornaConteudo(QString& Texto) const;
    // Closes and deletes the files this engine created for the report.
    void ApagaArquivosTemporarios();

    // Page selection and reprint.
    void DefineArquivoSaida(const QString& Arquivo);
    void DefineTodasPaginas(bool Flag);
    void DefinePaginasSelecionadas(const QString& Texto);
    void DefineReimpressao(bool Flag);
    bool ImprimePagina(int Pagina) const;
    bool PaginaNaSelecao(int Pagina) const;
    void ReimprimeArquivo();
    void ImprimePaginasArquivo();
    // The expanded form of a page-selection text ("1;3;5-7" gives
    // "1;3;5;6;7;"); empty for an empty or refused text. Recusado tells a
    // refused text (characters other than digits, '-' and ';', ";;", "--",
    // "-;", ";-", a descending range) from an empty one.
    static QString ExpandePaginas(const QString& Texto, bool* Recusado = nullptr);

    // Control codes and conversion. The codes are this engine's, loaded for
    // PrinterName when a report starts (DefineCodigosImpressora).
    const TCodigosImpressora& Codigos() const { return codigos_; }
    void DefineCodigosImpressora();
    void ConverteCaracteres(const QString& Texto, QString& Resultado) const;
    void InicializaTabelaCaracteres();

    // ---- shared state of the report in progress ----
    static QString PortaSaida();
    static QString ArquivoTemporario();
    static QString LinhaAtual();
    static int ColunaAtual();
    static bool InicioPagina();
    static TFilePage* ArquivoPaginas();
    static IJanelaPreview* PFPreview();
    // The reprint's one-shot timer while a preview reprint runs, else null.
    static QTimer* TimerReimpressao();

private:
    // Flush: the bytes are a piece or code a device must see at once (only a
    // device target is flushed for it).
    void escreverDispositivo(const QByteArray& Bytes, bool Flush);
    // Hands the gathered device bytes to the output when their time has come
    // (Peca: they end with a piece or code rather than a line).
    void entregarPendente(bool Peca);
    void adicionarColetado(const QString& Linha);
    void imprimirLinhaCabecalho(const QString& Esquerda, const QString& Titulo, const QString& Direita);
    void imprimirColunas(const QString& Lista);

    std::unique_ptr<THeaderData> headerData_;
    std::unique_ptr<TPrintWin> windows_;
    quint8 pCol_ = 0;
    bool guarda_ = false;  // set while OnBeforeNewPage runs
    QString data_, hora_;  // of the report start
    TCodigosImpressora codigos_;
};
