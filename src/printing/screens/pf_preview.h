#pragma once

#include <functional>

#include "printing/impressao_paginada.h"
#include "printing/janela_preview.h"

#include <QDialog>
#include <QPageLayout>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QPrinter;
class QProgressBar;
class QSpinBox;
class QStatusBar;
class QToolButton;
class QWidget;

// "Visualização de Impressão": the preview of the text report engine. The
// text view shows the report's lines in a fixed-pitch font (print, printer
// choice, save as text, find); the Windows view lays them out as pages with
// page navigation, zoom and font size, and saves the chosen font and zoom
// into the report's print configuration row when it closes. The engine
// creates it through the factory registered by RegistrarPFPreview and fills
// it line by line; a reprint loads its pages inside the open window.
class TPFPreview : public QDialog, public IJanelaPreview {
    Q_OBJECT
public:
    // Registers the window as the engine's preview (start-up).
    static void RegistrarPFPreview();

    // Motor: the engine that owns the report (its font, zoom and
    // configuration key are read and written back); may be null.
    explicit TPFPreview(TPrintFast* Motor = nullptr, QWidget* Pai = nullptr);
    ~TPFPreview() override;

    // IJanelaPreview
    void AdicionaTexto(const QString& Texto) override;
    void LimpaTexto() override;
    void DefineCarregando(bool Flag) override;
    void DefineMaximoProgresso(int Maximo) override;
    void PPaginaStatus(int Pagina) override;
    void PConcluiStatus() override;
    void Exibe(const TDadosExibicao& Dados) override;

    // The published values the engine sets before showing.
    QString Path;
    bool Win = false;
    int RowSp = 20;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;

    // Prepares the window for Dados without showing it (Exibe does this and
    // then runs the window modally).
    void Prepara(const TDadosExibicao& Dados);
    // Shows the view chosen by Win.
    void AplicaModo();
    // The font size that makes a page of Linhas lines of Colunas characters
    // fit the usable size in pixels; Tamanho above 0 is returned unchanged.
    int TamanhoFonteIdeal(int AlturaUtil, int LarguraUtil, int Linhas, int Colunas, int Tamanho) const;
    // Saves zoom and font into the RELATORP row of the key.
    void GravaConfiguracao(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal, int Zoom,
                           int TamFonte, const QString& EstiloFonte, const QString& NomeFonte);
    // Finds Texto after the current selection, without case.
    void Localiza(const QString& Texto);

    // The report's text as shown.
    QString Texto() const;
    // Pages of the Windows view, and the one shown (1-based).
    int TotalPaginas() const;
    int PaginaAtual() const;

    void SpeedButton1Click();   // leave the preview
    void SpeedButton2Click();   // print
    void SpeedButton3Click();   // choose the printer
    void SpeedButton5Click();   // save as text
    void SpeedButton13Click();  // find
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    void TamanhoNatural();
    void PaginaCompleta();
    void AjustarLargura();
    void PdfBClick();           // PDF export of the report view
    void WordBClick();          // RTF export of the report view ("Exportar para Word")
    void ExportaArquivoTexto(); // "Arquivo Texto..." of the export menu
    void ExportaImagem(const char* Formato);  // "Arquivo BMP..." / "Arquivo JPEG...": one picture per page, 300 dpi
    // The font size of the report view ("Tamanho da Fonte"): the pages are
    // laid out again.
    void speTamFonteChange(int Tamanho);
    // F11 of the report view: toolbar and status bar hidden, window
    // maximised; again: back as it was.
    void AlternaTelaCheia();

protected:
    void closeEvent(QCloseEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    // The save dialog of an export (in the program folder; NomeSugerido: a
    // date-and-time name), then Gravar; a failed write is shown.
    void exportar(const QString& Extensao, const QString& Filtro, bool NomeSugerido,
                  const std::function<bool(const QString& Arquivo)>& Gravar);
    void atualizaStatusPagina();
    void preparaPaginas();
    void copiaZoom();
    int fonteAtual() const;
    void alternaWindows(bool Ligado);
    bool trataTecla(QKeyEvent* Tecla);
    bool modoRelatorio() const;   // the report view is the one shown
    bool relatorioVazio() const;
    TOpcoesPaginas opcoesPaginas() const;
    void imprimePaginas();
    void montaBarraRelatorio();
    void aplicaZoomLista();
    void irParaPagina();
    void dimensionaPaineisStatus();

    TPrintFast* motor_;
    TDadosExibicao dados_;
    QStringList linhas_;
    bool carregando_ = false;
    bool carregamentoConcluido_ = true;
    bool relatorioPreparado_ = false;
    int tamanhoFonte_ = 0;
    bool telaCheia_ = false;
    Qt::WindowStates estadoAntesTelaCheia_;
    std::unique_ptr<QPrinter> impressora_;

    QPlainTextEdit* RichEdit1;
    QWidget* Panel1;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton13;
    QLabel* lblCancelamento;
    QCheckBox* CheckBox1;
    QWidget* PanWindows;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QToolButton* PdfB;
    QLabel* PanStatus;
    QSpinBox* Zoom;
    QSpinBox* Fonte;
    QStatusBar* StatusBar1;
    QProgressBar* ProgressBar1;
    QPrintPreviewWidget* QRPreview1;

    // The report view.
    QWidget* ToolBar;
    QToolButton* PrintB;
    QToolButton* ExportB;
    QMenu* ExportPopup;
    QToolButton* WordB;
    QToolButton* FirstB;
    QToolButton* PriorB;
    QLineEdit* PageE;
    QToolButton* NextB;
    QToolButton* LastB;
    QComboBox* ZoomCB;
    QSpinBox* speTamFonte;
    QCheckBox* CheckBox2;
    QStatusBar* StatusBar;
    QLabel* PainelStatus[3];
};
