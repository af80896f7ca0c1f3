/*
 * Shows a report in a dialog with two views, plain text in RichEdit1 and painted pages in
 * QRPreview1, with Win choosing between them. Lines gather in linhas_, and the painted pages, page
 * count and exports are built from them through Texto(). Exibe runs Prepara, which takes the
 * display data and ends in AplicaModo, and then hands the window to the modal run. AplicaModo is
 * the one place that switches views, and it runs again when the user ticks a box or loading ends.
 * dados_.FastReport selects the report layout with its own toolbar, keys and font rules. On
 * closing, the font size and zoom go back to the configuration when its key is complete.
 */
#include "printing/screens/pf_preview.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "platform/pasta_programa.h"
#include "platform/win1252.h"
#include "printing/configuracao_impressao_bo.h"
#include "printing/exportacao_rtf.h"
#include "printing/impressao_paginada.h"
#include "printing/print_fast.h"
#include "printing/screens/dialogos_impressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsView>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString TextoCarregando = QStringLiteral("Aguarde, carregando relatório...");
const QString TextoNaoEncontrado = QStringLiteral("Texto não encontrado!");
const QString TextoSoSelecionado = QStringLiteral("Imprimir apenas o Texto Selecionado ?");
const QString TextoErroGravacao = QStringLiteral("Ocorreu um erro ao tentar salvar as configurações de impressão:");

// The report view's page: A4 with 10 mm margins, in pixels of the report
// (3.779527 to the millimetre).
constexpr double LarguraPapelMm = 210;
constexpr double AlturaPapelMm = 297;
constexpr double MargemMm = 10;
constexpr double PixelsPorMmAltura = 3.779527;
constexpr double PixelsPorMmLargura = 3.7795;

// Exports started from the report view offer the date and time as the name.
QString nomeExportacao(const QString& Extensao)
{
    // The name is exact to the minute: 5 March 2024 at 14:07 gives 050320241407.pdf for a PDF. Two
    // exports within the same minute are offered the same name.
    return relogio::agora().toString(QStringLiteral("ddMMyyyyhhmm")) + Extensao;
}

// Pai owns the new button and supplies the style its icon comes from. The caller still has to
// place it in a layout and connect it.
QToolButton* botaoPreview(QWidget* Pai, const char* Nome, const QString& Dica, QStyle::StandardPixmap Icone)
{
    auto* b = new QToolButton(Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setToolTip(Dica);
    b->setIcon(Pai->style()->standardIcon(Icone));
    return b;
}

// The font style in its stored form, "[fsBold,fsItalic]" ("[]" for none).
QString textoEstilo(TFontStyles Estilo)
{
    // The names join in this fixed order, so one style always gives one text: bold with underline
    // becomes [fsBold,fsUnderline].
    QStringList nomes;
    if (Estilo.testFlag(TFontStyle::fsBold))
        nomes << QStringLiteral("fsBold");
    if (Estilo.testFlag(TFontStyle::fsItalic))
        nomes << QStringLiteral("fsItalic");
    if (Estilo.testFlag(TFontStyle::fsUnderline))
        nomes << QStringLiteral("fsUnderline");
    if (Estilo.testFlag(TFontStyle::fsStrikeOut))
        nomes << QStringLiteral("fsStrikeOut");
    return QLatin1Char('[') + nomes.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace

void TPFPreview::RegistrarPFPreview()
{
    // The window keeps a plain pointer to Motor and reads it until it closes, so the engine must
    // outlive the window made here.
    Registro<janelaPreview::Fabrica>::registrar(
        [](TPrintFast& Motor) -> std::unique_ptr<IJanelaPreview> { return std::make_unique<TPFPreview>(&Motor); });
}

// Builds both views at once; AplicaModo later decides what is visible. impressora_ has to exist
// before QRPreview1, which lays its pages out on that printer.
TPFPreview::TPFPreview(TPrintFast* Motor, QWidget* Pai)
    : QDialog(Pai), motor_(Motor), impressora_(std::make_unique<QPrinter>(QPrinter::ScreenResolution))
{
    setObjectName(QStringLiteral("PFPreview"));
    setWindowTitle(QStringLiteral("Visualização de Impressão"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    impressora_->setOutputFormat(QPrinter::PdfFormat);  // laid out for the screen; printing picks its printer

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    SpeedButton1 = botaoPreview(Panel1, "SpeedButton1", QStringLiteral("Sair do Preview de Impressão"), QStyle::SP_DialogCloseButton);
    SpeedButton2 = botaoPreview(Panel1, "SpeedButton2", QStringLiteral("Imprime Relatório"), QStyle::SP_DialogApplyButton);
    SpeedButton3 = botaoPreview(Panel1, "SpeedButton3", QStringLiteral("Selecionar Impressora"), QStyle::SP_ComputerIcon);
    SpeedButton4 = botaoPreview(Panel1, "SpeedButton4", QString(), QStyle::SP_FileIcon);
    SpeedButton5 = botaoPreview(Panel1, "SpeedButton5", QStringLiteral("Salvar em Arquivo TXT"), QStyle::SP_DialogSaveButton);
    SpeedButton13 = botaoPreview(Panel1, "SpeedButton13", QString(), QStyle::SP_FileDialogContentsView);
    lblCancelamento = new QLabel(QStringLiteral("Aguarde, saindo do relatório..."), Panel1);
    lblCancelamento->setObjectName(QStringLiteral("lblCancelamento"));
    lblCancelamento->hide();
    CheckBox1 = new QCheckBox(QStringLiteral("Im&prime para Windows"), Panel1);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    PanWindows = new QWidget(Panel1);
    PanWindows->setObjectName(QStringLiteral("PanWindows"));
    SpeedButton6 = botaoPreview(PanWindows, "SpeedButton6", QStringLiteral("Vai para a primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton7 = botaoPreview(PanWindows, "SpeedButton7", QStringLiteral("Vai para a página anterior"), QStyle::SP_MediaSeekBackward);
    SpeedButton8 = botaoPreview(PanWindows, "SpeedButton8", QStringLiteral("Vai para a próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton9 = botaoPreview(PanWindows, "SpeedButton9", QStringLiteral("Vai para a última página"), QStyle::SP_MediaSkipForward);
    SpeedButton10 = botaoPreview(PanWindows, "SpeedButton10", QStringLiteral("Tamanho natural"), QStyle::SP_TitleBarNormalButton);
    SpeedButton11 = botaoPreview(PanWindows, "SpeedButton11", QStringLiteral("Página completa"), QStyle::SP_TitleBarMaxButton);
    SpeedButton12 = botaoPreview(PanWindows, "SpeedButton12", QStringLiteral("Ajustar à largura da página"), QStyle::SP_ArrowRight);
    PanStatus = new QLabel(PanWindows);
    PanStatus->setObjectName(QStringLiteral("PanStatus"));
    Zoom = new QSpinBox(PanWindows);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    // These limits match the clamp in copiaZoom, so a zoom taken from the pages fits the box.
    Zoom->setRange(1, 800);
    Fonte = new QSpinBox(PanWindows);
    Fonte->setObjectName(QStringLiteral("Fonte"));
    // The upper limit equals the size at which TamanhoFonteIdeal starts measuring.
    Fonte->setRange(1, 20);
    auto* layWindows = new QHBoxLayout(PanWindows);
    layWindows->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, PanStatus,
                                                      SpeedButton10, SpeedButton11, SpeedButton12, Zoom, Fonte})
        layWindows->addWidget(w);
    PanWindows->hide();

    auto* layPainel = new QHBoxLayout(Panel1);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                      SpeedButton5, SpeedButton13, CheckBox1, PanWindows,
                                                      lblCancelamento})
        layPainel->addWidget(w);
    layPainel->addStretch();

    RichEdit1 = new QPlainTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // Wrapping would break the columns of a report line wider than the window.
    RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier New"), 10);
    // The hint makes Qt fall back to another fixed-pitch font where Courier New is not installed,
    // which keeps the columns aligned.
    courier.setStyleHint(QFont::TypeWriter);
    RichEdit1->setFont(courier);

    QRPreview1 = new QPrintPreviewWidget(impressora_.get(), this);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    QRPreview1->hide();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    StatusBar1->addPermanentWidget(ProgressBar1);

    // Has to run before the main layout below, which adds the ToolBar and StatusBar created there.
    montaBarraRelatorio();

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Panel1);
    principal->addWidget(ToolBar);
    principal->addWidget(RichEdit1, 1);
    principal->addWidget(QRPreview1, 1);
    principal->addWidget(StatusBar);
    principal->addWidget(StatusBar1);
    resize(800, 600);

    connect(SpeedButton1, &QToolButton::clicked, this, &TPFPreview::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TPFPreview::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TPFPreview::SpeedButton3Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TPFPreview::SpeedButton5Click);
    connect(SpeedButton13, &QToolButton::clicked, this, &TPFPreview::SpeedButton13Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TPFPreview::PrimeiraPagina);
    connect(SpeedButton7, &QToolButton::clicked, this, &TPFPreview::PaginaAnterior);
    connect(SpeedButton8, &QToolButton::clicked, this, &TPFPreview::ProximaPagina);
    connect(SpeedButton9, &QToolButton::clicked, this, &TPFPreview::UltimaPagina);
    connect(SpeedButton10, &QToolButton::clicked, this, &TPFPreview::TamanhoNatural);
    connect(SpeedButton11, &QToolButton::clicked, this, &TPFPreview::PaginaCompleta);
    connect(SpeedButton12, &QToolButton::clicked, this, &TPFPreview::AjustarLargura);
    // clicked comes only from the user, not from setChecked. Prepara and alternaWindows can
    // therefore set the boxes without starting another change of view.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool Ligado) { alternaWindows(Ligado); });
    // The box holds a percentage and the widget a factor, so 150 becomes 1.5. The value is also
    // copied to the engine, from which AplicaModo reads the zoom the next time.
    connect(Zoom, &QSpinBox::valueChanged, this, [this](int Valor) {
        QRPreview1->setZoomFactor(Valor / 100.0);
        if (motor_)
            motor_->Zoom = Valor;
    });
    // Ignored until a font size has been settled, and when the value is already in use. The pages
    // are only redrawn here, without the return to page 1 that speTamFonteChange makes.
    connect(Fonte, &QSpinBox::valueChanged, this, [this](int Valor) {
        if (!relatorioPreparado_ || Valor == tamanhoFonte_)
            return;
        tamanhoFonte_ = Valor;
        QRPreview1->updatePreview();
    });
    // Runs when the preview widget needs its pages, and reads the text, font and size as they are
    // at that moment. A change to any of them shows only after updatePreview. The options must
    // stay in step with opcoesPaginas, or prints and exports would differ from the screen.
    connect(QRPreview1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* Impressora) {
        TOpcoesPaginas opcoes;
        opcoes.LinhasPorPagina = dados_.QtLines;
        opcoes.Colunas = dados_.Largura;
        opcoes.Fonte = dados_.Fonte;
        opcoes.TamanhoFonte = tamanhoFonte_;
        opcoes.Orientacao = Impressora->pageLayout().orientation();
        impressaoPaginada::desenhar(*Impressora, Texto(), opcoes);
    });

    // The window sees every key first; Ctrl with the wheel zooms the pages.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // A graphics view receives its wheel events on the viewport, so the filter is needed there.
    // Both loops come last because findChildren finds only widgets that already exist; a control
    // created later would need the filter installed by hand.
    for (QGraphicsView* v : QRPreview1->findChildren<QGraphicsView*>())
        v->viewport()->installEventFilter(this);
}

// Creates the toolbar and status bar of the report view and leaves both hidden until AplicaModo
// shows them. The constructor calls it once, before it fills the main layout.
void TPFPreview::montaBarraRelatorio()
{
    ToolBar = new QWidget(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    PrintB = botaoPreview(ToolBar, "PrintB", QStringLiteral("Imprimir"), QStyle::SP_DialogApplyButton);
    ExportB = botaoPreview(ToolBar, "ExportB", QStringLiteral("Exportar"), QStyle::SP_DialogSaveButton);
    ExportPopup = new QMenu(ExportB);
    ExportPopup->setObjectName(QStringLiteral("ExportPopup"));
    ExportPopup->addAction(QStringLiteral("Arquivo PDF..."), this, &TPFPreview::PdfBClick);
    ExportPopup->addAction(QStringLiteral("Arquivo RTF..."), this, &TPFPreview::WordBClick);
    ExportPopup->addAction(QStringLiteral("Arquivo BMP..."), this, [this] { ExportaImagem("BMP"); });
    ExportPopup->addAction(QStringLiteral("Arquivo JPEG..."), this, [this] { ExportaImagem("JPEG"); });
    ExportPopup->addAction(QStringLiteral("Arquivo Texto..."), this, &TPFPreview::ExportaArquivoTexto);
    ExportB->setMenu(ExportPopup);
    // A click opens the menu at once, so the button needs no clicked handler of its own.
    ExportB->setPopupMode(QToolButton::InstantPopup);
    WordB = botaoPreview(ToolBar, "WordB", QStringLiteral("Exportar para Word"), QStyle::SP_FileIcon);
    PdfB = botaoPreview(ToolBar, "PdfB", QStringLiteral("Exportar para PDF"), QStyle::SP_DriveFDIcon);
    PdfB->hide();  // the PDF export is in the export menu
    FirstB = botaoPreview(ToolBar, "FirstB", QStringLiteral("Vai para a primeira página"), QStyle::SP_MediaSkipBackward);
    PriorB = botaoPreview(ToolBar, "PriorB", QStringLiteral("Vai para a página anterior"), QStyle::SP_MediaSeekBackward);
    PageE = new QLineEdit(ToolBar);
    PageE->setObjectName(QStringLiteral("PageE"));
    PageE->setMaximumWidth(50);
    NextB = botaoPreview(ToolBar, "NextB", QStringLiteral("Vai para a próxima página"), QStyle::SP_MediaSeekForward);
    LastB = botaoPreview(ToolBar, "LastB", QStringLiteral("Vai para a última página"), QStyle::SP_MediaSkipForward);
    ZoomCB = new QComboBox(ToolBar);
    ZoomCB->setObjectName(QStringLiteral("ZoomCB"));
    ZoomCB->setEditable(true);
    ZoomCB->setInsertPolicy(QComboBox::NoInsert);
    ZoomCB->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                      QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("Largura da página"),
                      QStringLiteral("Página inteira")});
    // No entry selected means that the user has not picked a zoom yet. AplicaModo tests for this
    // and then fits the page to the width.
    ZoomCB->setCurrentIndex(-1);
    speTamFonte = new QSpinBox(ToolBar);
    speTamFonte->setObjectName(QStringLiteral("speTamFonte"));
    speTamFonte->setToolTip(QStringLiteral("Tamanho da Fonte"));
    speTamFonte->setRange(5, 30);
    // Set before the signal is connected below, so this starting value does not reach
    // speTamFonteChange.
    speTamFonte->setValue(8);
    CheckBox2 = new QCheckBox(QStringLiteral("Im&prime para Windows"), ToolBar);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    auto* lay = new QHBoxLayout(ToolBar);
    lay->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{PrintB, ExportB, WordB, PdfB, FirstB, PriorB, PageE, NextB,
                                                      LastB, ZoomCB, speTamFonte, CheckBox2})
        lay->addWidget(w);
    lay->addStretch();
    ToolBar->hide();

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        PainelStatus[i] = new QLabel(StatusBar);
        PainelStatus[i]->setObjectName(QStringLiteral("PainelStatus%1").arg(i));
        StatusBar->addWidget(PainelStatus[i]);
    }
    PainelStatus[0]->setFixedWidth(100);
    StatusBar->hide();

    connect(PrintB, &QToolButton::clicked, this, &TPFPreview::imprimePaginas);
    connect(WordB, &QToolButton::clicked, this, &TPFPreview::WordBClick);
    connect(PdfB, &QToolButton::clicked, this, &TPFPreview::PdfBClick);
    connect(FirstB, &QToolButton::clicked, this, &TPFPreview::PrimeiraPagina);
    connect(PriorB, &QToolButton::clicked, this, &TPFPreview::PaginaAnterior);
    connect(NextB, &QToolButton::clicked, this, &TPFPreview::ProximaPagina);
    connect(LastB, &QToolButton::clicked, this, &TPFPreview::UltimaPagina);
    connect(PageE, &QLineEdit::returnPressed, this, &TPFPreview::irParaPagina);
    // activated covers a pick from the list, and returnPressed below covers a typed value such as
    // 130. Both read the text of the box in aplicaZoomLista.
    connect(ZoomCB, &QComboBox::activated, this, [this] { aplicaZoomLista(); });
    connect(ZoomCB->lineEdit(), &QLineEdit::returnPressed, this, [this] { aplicaZoomLista(); });
    connect(speTamFonte, &QSpinBox::valueChanged, this, &TPFPreview::speTamFonteChange);
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool Ligado) { alternaWindows(Ligado); });
}

TPFPreview::~TPFPreview() = default;

void TPFPreview::AdicionaTexto(const QString& Texto)
{
    // linhas_ takes the line in either case. The text box gets it directly only while the window
    // is visible; lines added earlier are copied in one go by Prepara, which avoids an update for
    // each line.
    linhas_.append(Texto);
    if (isVisible())
        RichEdit1->appendPlainText(Texto);
}

void TPFPreview::LimpaTexto()
{
    // Both copies of the text must be emptied together. Pages already painted stay as they are
    // until the next updatePreview.
    linhas_.clear();
    RichEdit1->clear();
}

// Set this before Prepara or Exibe: they read the flag to lock the buttons and start the timer.
void TPFPreview::DefineCarregando(bool Flag) { carregando_ = Flag; }

void TPFPreview::DefineMaximoProgresso(int Maximo) { ProgressBar1->setMaximum(Maximo); }

void TPFPreview::PPaginaStatus(int Pagina)
{
    // The bar's maximum doubles as the total in the message, so DefineMaximoProgresso has to come
    // first. With a maximum of 12, page 3 reads "Carregando página 3 de 12 ...".
    StatusBar1->showMessage(QStringLiteral("Carregando página %1 de %2 ...").arg(Pagina).arg(ProgressBar1->maximum()));
    ProgressBar1->setValue(Pagina);
}

// Ends the loading state that Prepara began. The text box is refilled from linhas_, the locked
// buttons come back and closeEvent lets the window go. The final AplicaModo rebuilds the pages
// from the full text if they are showing, and hides the text box again in that case.
void TPFPreview::PConcluiStatus()
{
    StatusBar1->showMessage(QStringLiteral("Concluído !"));
    RichEdit1->setPlainText(linhas_.join(QLatin1Char('\n')));
    RichEdit1->show();
    carregamentoConcluido_ = true;
    ProgressBar1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                      SpeedButton5, CheckBox1})
        w->setEnabled(true);
    AplicaModo();
}

// Lines are joined with CR LF for the pages and exports, while the text box is filled with plain
// line feeds.
QString TPFPreview::Texto() const { return linhas_.join(QStringLiteral("\r\n")); }

// Takes over the display data and brings the controls into line with it, without opening the
// window. linhas_ should already hold what is to be shown at first, since the text box and the
// font measurement use it.
void TPFPreview::Prepara(const TDadosExibicao& Dados)
{
    dados_ = Dados;
    Path = Dados.Path;
    Win = Dados.Win;
    RowSp = Dados.RowSp;
    Orientation = Dados.Orientation;
    impressora_->setPageOrientation(Orientation);
    RichEdit1->setPlainText(linhas_.join(QLatin1Char('\n')));
    ProgressBar1->setValue(0);
    ProgressBar1->setMinimum(0);
    StatusBar1->clearMessage();
    ProgressBar1->hide();
    // While lines are still arriving, closing and printing are locked, and clearing
    // carregamentoConcluido_ makes closeEvent refuse. SpeedButton13 is not in the list, so the
    // text can be searched meanwhile.
    if (carregando_) {
        for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                                          SpeedButton5, CheckBox1})
            w->setEnabled(false);
        ProgressBar1->show();
        carregamentoConcluido_ = false;
    }
    if (dados_.FastReport) {
        // The report view settles its font once: the configured size, else
        // the one that makes a page fit (5 for a blank report).
        const bool paisagem = dados_.Paisagem;
        // The report view takes its orientation from Paisagem, which replaces the one set from
        // Orientation above.
        impressora_->setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
        const double larguraMm = paisagem ? AlturaPapelMm : LarguraPapelMm;
        const double alturaMm = paisagem ? LarguraPapelMm : AlturaPapelMm;
        // The margin comes off both sides and the fraction is dropped. Portrait gives 277 mm by
        // 190 mm, or 1046 by 718 pixels; landscape swaps the sides and gives 718 high by 1046
        // wide.
        const int altura = static_cast<int>((alturaMm - 2 * MargemMm) * PixelsPorMmAltura);
        const int largura = static_cast<int>((larguraMm - 2 * MargemMm) * PixelsPorMmLargura);
        // A TamFonteWin below 1 counts as not configured. The 0 passed to TamanhoFonteIdeal in the
        // last branch makes it measure instead of returning a given size.
        if (dados_.TamFonteWin >= 1)
            tamanhoFonte_ = dados_.TamFonteWin;
        else if (relatorioVazio())
            tamanhoFonte_ = 5;
        else
            tamanhoFonte_ = TamanhoFonteIdeal(altura, largura, dados_.QtLines, dados_.Largura, 0);
        // The report's memo takes the engine's font name and style.
        QFont fonte(motor_ && !motor_->NomeFonte.trimmed().isEmpty() ? motor_->NomeFonte
                                                                      : QStringLiteral("Courier New"));
        fonte.setStyleHint(QFont::TypeWriter);
        if (motor_) {
            fonte.setBold(motor_->EstiloFonte.testFlag(TFontStyle::fsBold));
            fonte.setItalic(motor_->EstiloFonte.testFlag(TFontStyle::fsItalic));
            fonte.setUnderline(motor_->EstiloFonte.testFlag(TFontStyle::fsUnderline));
            fonte.setStrikeOut(motor_->EstiloFonte.testFlag(TFontStyle::fsStrikeOut));
        }
        // Must be in place before AplicaModo below, because painting and opcoesPaginas read the
        // font from dados_.
        dados_.Fonte = fonte;
        // From here on, changes in the font box are obeyed and closeEvent may store the size.
        relatorioPreparado_ = true;
        // The box accepts only 5 to 30. If the measured size were 4 it would show 5, and without
        // the blocker that 5 would come back through speTamFonteChange and replace the size just
        // settled.
        const QSignalBlocker bloqueio(speTamFonte);
        speTamFonte->setValue(tamanhoFonte_);
    }
    CheckBox1->setChecked(Win);
    CheckBox2->setChecked(Win);
    AplicaModo();
}

void TPFPreview::Exibe(const TDadosExibicao& Dados)
{
    Prepara(Dados);
    // The timer has to be running before the window is handed to the modal run on the last line.
    // TimerReimpressao may return null, and then no timer is started.
    if (carregando_) {
        if (QTimer* timer = TPrintFast::TimerReimpressao())
            timer->start();
    }
    dialogoModal::executar(*this);
}

// Returns a given size above 0 unchanged; otherwise finds the largest size, from 20 down, at which
// Colunas characters and Linhas rows fit the area. For 718 by 1046 pixels, 80 columns and 66
// lines, a character may be 8 pixels wide (640; 9 would need 720) and a row 15 high (990; 16 would
// need 1056).
int TPFPreview::TamanhoFonteIdeal(int AlturaUtil, int LarguraUtil, int Linhas, int Colunas, int Tamanho) const
{
    if (Tamanho > 0)
        return Tamanho;
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    int s = 20;
    const auto metricas = [&](int Pontos) {
        fonte.setPointSize(Pontos);
        return QFontMetrics(fonte, this);
    };
    while (s >= 2 && LarguraUtil < Colunas * metricas(s).horizontalAdvance(QLatin1Char('_')))
        --s;
    // Continues from the size the width allowed, since shrinking further cannot make the text
    // wider. Both loops stop at 1, so a very dense page gets size 1 even if it does not fit. With
    // zero lines or columns the matching loop does nothing.
    while (s >= 2 && AlturaUtil < Linhas * metricas(s).height())
        --s;
    return qMax(1, s);
}

// Shows the controls of the view chosen by Win and, for the page view, prepares the pages. Set Win
// and dados_ before calling it.
void TPFPreview::AplicaModo()
{
    if (dados_.FastReport) {
        // The report view or the text view, one of them at a time.
        Panel1->setVisible(!Win);
        Panel1->setEnabled(!Win);
        RichEdit1->setVisible(!Win);
        RichEdit1->setEnabled(!Win);
        PanWindows->hide();
        // In full screen both bars stay hidden even when the view is applied again.
        ToolBar->setVisible(Win && !telaCheia_);
        StatusBar->setVisible(Win && !telaCheia_);
        QRPreview1->setVisible(Win);
        if (Win) {
            preparaPaginas();
            // Fits the width only while no entry of the zoom list is selected, so a zoom the user
            // picked survives a switch to the text and back.
            if (ZoomCB->currentIndex() < 0)
                QRPreview1->fitToWidth();
            QRPreview1->setFocus();
        } else {
            RichEdit1->setFocus();
        }
        return;
    }
    // The engine's current setting wins over the orientation received with the display data.
    const bool paisagem = motor_ ? motor_->Paisagem : Orientation == QPageLayout::Landscape;
    ToolBar->hide();
    StatusBar->hide();
    PanWindows->setVisible(Win);
    SpeedButton4->setVisible(!Win);
    SpeedButton5->setVisible(!Win);
    SpeedButton13->setVisible(!Win);
    QRPreview1->setVisible(Win);
    RichEdit1->setVisible(!Win);
    if (!Win)
        return;
    // Stays only until preparaPaginas writes the page counter, such as 1/12, in the same label.
    PanStatus->setText(QStringLiteral("Aguarde..."));
    // The orientation must be set before the usable area is read, as turning the page swaps its
    // width and height.
    impressora_->setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect util = impressora_->pageLayout().paintRectPixels(impressora_->resolution());
    const int configurado = motor_ ? motor_->TamFonteWin : dados_.TamFonteWin;
    tamanhoFonte_ = TamanhoFonteIdeal(util.height(), util.width(), dados_.QtLines, dados_.Largura, configurado);
    // In this layout the flag is set only once the page view has been shown. A report seen only as
    // text therefore leaves the stored font and zoom untouched.
    relatorioPreparado_ = true;
    preparaPaginas();
    // Zero stands for no stored zoom: the page is then fitted to the width, and copiaZoom passes
    // the resulting percentage to the engine.
    const int zoom = motor_ ? motor_->Zoom : 0;
    if (zoom != 0) {
        Zoom->setValue(zoom);
        // Set directly as well, because the box sends no signal when it already holds this value.
        QRPreview1->setZoomFactor(zoom / 100.0);
    } else {
        AjustarLargura();
    }
    {
        // A configured size above the box's limit, say 24, is displayed as 20. The blocker keeps
        // that 20 from coming back as a new font size.
        const QSignalBlocker bloqueio(Fonte);
        Fonte->setValue(tamanhoFonte_);
    }
}

// updatePreview makes the widget request its pages again. Going to page 1 afterwards also
// refreshes the page counters.
void TPFPreview::preparaPaginas()
{
    QRPreview1->updatePreview();
    PrimeiraPagina();
}

int TPFPreview::TotalPaginas() const
{
    // The text is paginated anew on each call instead of keeping a count, so the total follows the
    // current lines. On a long report this work is repeated at every page move.
    return static_cast<int>(impressaoPaginada::paginar(Texto(), dados_.QtLines).size());
}

int TPFPreview::PaginaAtual() const { return QRPreview1->currentPage(); }

// Also rewrites PageE, so an invalid page number typed there is replaced by the current one.
void TPFPreview::atualizaStatusPagina()
{
    PanStatus->setText(QStringLiteral("%1/%2").arg(PaginaAtual()).arg(TotalPaginas()));
    PainelStatus[0]->setText(PanStatus->text());
    PageE->setText(QString::number(PaginaAtual()));
}

void TPFPreview::PrimeiraPagina()
{
    QRPreview1->setCurrentPage(1);
    atualizaStatusPagina();
}

void TPFPreview::PaginaAnterior()
{
    if (PaginaAtual() > 1)
        QRPreview1->setCurrentPage(PaginaAtual() - 1);
    atualizaStatusPagina();
}

void TPFPreview::ProximaPagina()
{
    if (PaginaAtual() < TotalPaginas())
        QRPreview1->setCurrentPage(PaginaAtual() + 1);
    atualizaStatusPagina();
}

void TPFPreview::UltimaPagina()
{
    QRPreview1->setCurrentPage(TotalPaginas());
    atualizaStatusPagina();
}

void TPFPreview::copiaZoom()
{
    const QSignalBlocker bloqueio(Zoom);
    Zoom->setValue(qBound(1, static_cast<int>(std::lround(QRPreview1->zoomFactor() * 100)), 800));
    if (motor_ && !dados_.FastReport)
        motor_->Zoom = Zoom->value();
}

void TPFPreview::TamanhoNatural()
{
    QRPreview1->setZoomFactor(1.0);
    copiaZoom();
}

void TPFPreview::PaginaCompleta()
{
    QRPreview1->fitInView();
    copiaZoom();
}

void TPFPreview::AjustarLargura()
{
    QRPreview1->fitToWidth();
    copiaZoom();
}

void TPFPreview::alternaWindows(bool Ligado)
{
    // Both boxes are the same choice, one in each view.
    CheckBox1->setChecked(Ligado);
    CheckBox2->setChecked(Ligado);
    // Win has to change before AplicaModo, which reads it to choose the view.
    Win = Ligado;
    AplicaModo();
}

int TPFPreview::fonteAtual() const { return tamanhoFonte_; }

void TPFPreview::SpeedButton1Click()
{
    // Goes through closeEvent, which can refuse while the report is loading.
    close();
}

// Prints by one of three routes: the painted pages in the page view, the selected text if there is
// a selection and the user agrees, or else the file at Path. Answering no to the question prints
// the whole file, so it does not cancel.
void TPFPreview::SpeedButton2Click()
{
    if (Win) {
        imprimePaginas();
        return;
    }
    const QString selecao = RichEdit1->textCursor().selectedText();
    if (!selecao.isEmpty() && TMessageUtil::Perguntar(TextoSoSelecionado)) {
        QString texto = selecao;
        // Qt separates the lines of a selection with the paragraph separator character, not a line
        // feed. Without this step the split would yield a single line.
        texto.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        dialogosImpressao::imprimirTexto(texto.split(QLatin1Char('\n')), dados_.PortaSaida);
        return;
    }
    dialogosImpressao::imprimirArquivo(Path, dados_.PortaSaida);
}

// The dialog works on impressora_, whose printer name imprimePaginas later passes on.
void TPFPreview::SpeedButton3Click() { dialogosImpressao::escolherImpressora(this, impressora_.get()); }

void TPFPreview::SpeedButton5Click()
{
    dialogoArquivo::PedidoSalvar pedido;
    pedido.PastaInicial = plataforma::pastaPrograma();
    pedido.Filtro = QStringLiteral("Arquivo de Texto |*.txt");
    pedido.ExtensaoPadrao = QStringLiteral(".txt");
    const QString nome = dialogoArquivo::salvar(pedido, this);
    // An empty name means that no file was chosen, so nothing is written.
    if (nome.isEmpty())
        return;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        TMessageUtil::MostrarErro(arquivo.errorString());
        return;
    }
    // Saves what the text box holds, with its line feeds turned into CR LF. Characters that
    // Windows-1252 lacks cannot be kept.
    arquivo.write(plataforma::win1252::codificarComPerda(RichEdit1->toPlainText().replace(QLatin1Char('\n'),
                                                                                          QStringLiteral("\r\n"))));
}

void TPFPreview::SpeedButton13Click()
{
    QDialog FindDialog1(this);
    FindDialog1.setObjectName(QStringLiteral("FindDialog1"));
    FindDialog1.setWindowTitle(QStringLiteral("Localizar"));
    auto* texto = new QLineEdit(&FindDialog1);
    texto->setObjectName(QStringLiteral("EdLocalizar"));
    auto* localizar = new QPushButton(QStringLiteral("&Localizar"), &FindDialog1);
    localizar->setObjectName(QStringLiteral("BtLocalizar"));
    localizar->setDefault(true);
    auto* lay = new QHBoxLayout(&FindDialog1);
    lay->addWidget(texto);
    lay->addWidget(localizar);
    // Each press searches on from the last hit, so pressing again finds the next one. The captured
    // field belongs to FindDialog1 and lives as long as it does.
    connect(localizar, &QPushButton::clicked, &FindDialog1, [this, texto] { Localiza(texto->text()); });
    dialogoModal::executar(FindDialog1);
}

// Searches forward from the end of the current selection, ignoring case, and does not wrap round
// to the top. A hit at positions 10 to 15 becomes the selection, so the next search starts at 15.
// That selection is also what SpeedButton2Click then offers to print.
void TPFPreview::Localiza(const QString& Texto)
{
    QTextCursor inicio = RichEdit1->textCursor();
    const QTextCursor achado = RichEdit1->document()->find(Texto, inicio.selectionEnd());
    if (Texto.isEmpty() || achado.isNull()) {
        TMessageUtil::MostrarInformacao(TextoNaoEncontrado);
        return;
    }
    RichEdit1->setTextCursor(achado);
    RichEdit1->ensureCursorVisible();
}

// Gives printing and exports the same lines per page, columns, font and size that the preview
// paints with; the orientation comes from impressora_.
TOpcoesPaginas TPFPreview::opcoesPaginas() const
{
    TOpcoesPaginas opcoes;
    opcoes.LinhasPorPagina = dados_.QtLines;
    opcoes.Colunas = dados_.Largura;
    opcoes.Fonte = dados_.Fonte;
    opcoes.TamanhoFonte = tamanhoFonte_;
    opcoes.Orientacao = impressora_->pageLayout().orientation();
    return opcoes;
}

void TPFPreview::imprimePaginas()
{
    // Only the printer's name is handed over, because impressora_ itself is set to PDF output for
    // the screen layout.
    dialogosImpressao::imprimirPaginas(impressora_->printerName(), Texto(), opcoesPaginas());
}

// FastReport alone is not enough: the same report can be showing its text view, where the report's
// own keys and wheel zoom do not apply.
bool TPFPreview::modoRelatorio() const { return dados_.FastReport && Win; }

bool TPFPreview::relatorioVazio() const { return dados_.RelatorioVazio || Texto().trimmed().isEmpty(); }

// Common path of the exports: asks for a file name and lets Gravar write it. A blank report
// returns without a message. Gravar is not called when no name was chosen, and a false result from
// it shows an error with the file name.
void TPFPreview::exportar(const QString& Extensao, const QString& Filtro, bool NomeSugerido,
                          const std::function<bool(const QString& Arquivo)>& Gravar)
{
    if (relatorioVazio())
        return;
    dialogoArquivo::PedidoSalvar pedido;
    pedido.PastaInicial = plataforma::pastaPrograma();
    if (NomeSugerido)
        pedido.NomeArquivo = nomeExportacao(Extensao);
    pedido.Filtro = Filtro;
    pedido.ExtensaoPadrao = Extensao;
    const QString nome = dialogoArquivo::salvar(pedido, this);
    if (!nome.isEmpty() && !Gravar(nome))
        TMessageUtil::MostrarErro(QStringLiteral("Não foi possível gravar o arquivo ") + nome);
}

void TPFPreview::PdfBClick()
{
    exportar(QStringLiteral(".pdf"), QStringLiteral("Arquivo PDF|*.pdf"), true, [this](const QString& nome) {
        return impressaoPaginada::gerarPdf(nome, Texto(), opcoesPaginas());
    });
}

void TPFPreview::WordBClick()
{
    exportar(QStringLiteral(".rtf"), QStringLiteral("Arquivo RTF|*.rtf"), true, [this](const QString& nome) {
        return exportacaoRtf::gravar(nome, Texto(), opcoesPaginas());
    });
}

// Formato is captured as a plain pointer and compared with BMP exactly; another value gets the
// .jpg extension. The menu passes string literals, which stay valid.
void TPFPreview::ExportaImagem(const char* Formato)
{
    const QString extensao = qstrcmp(Formato, "BMP") == 0 ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    exportar(extensao, QStringLiteral("Arquivo %1|*%2").arg(QLatin1String(Formato), extensao), true,
             [this, Formato](const QString& nome) {
                 // An empty result counts as a failed export and leads to the error message in
                 // exportar.
                 return !impressaoPaginada::gerarImagens(nome, Formato, Texto(), opcoesPaginas()).isEmpty();
             });
}

void TPFPreview::ExportaArquivoTexto()
{
    exportar(QStringLiteral(".txt"), QStringLiteral("Documentos de Texto (*.txt)|*.txt"), false,
             [this](const QString& nome) {
                 QFile arquivo(nome);
                 // write returns -1 on failure, while 0 bytes still counts as success. If the file
                 // cannot be opened, the write is not attempted.
                 return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        && arquivo.write(plataforma::win1252::codificarComPerda(Texto())) >= 0;
             });
}

void TPFPreview::speTamFonteChange(int Tamanho)
{
    // Drops changes made before Prepara has settled a size, as well as repeats of the size in use.
    if (!relatorioPreparado_ || Tamanho == tamanhoFonte_)
        return;
    tamanhoFonte_ = Tamanho;
    // A new size calls for freshly laid out pages, and the view returns to the first one.
    preparaPaginas();
}

// Full screen here means a maximized window without the two bars, not Qt's own full-screen state.
// trataTecla reaches it with F11 in the report view.
void TPFPreview::AlternaTelaCheia()
{
    if (!telaCheia_) {
        // Read before maximizing, so that leaving full screen restores a normal window as normal
        // and a maximized one as maximized.
        estadoAntesTelaCheia_ = windowState();
        telaCheia_ = true;
        ToolBar->hide();
        StatusBar->hide();
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        telaCheia_ = false;
        ToolBar->show();
        StatusBar->show();
        setWindowState(estadoAntesTelaCheia_);
    }
}

// Accepts the two fit entries by their text, or a whole percentage with or without the sign:
// "150%" and "150" both give a factor of 1.5. Text that is not a number, or a value below 1,
// leaves the zoom as it was.
void TPFPreview::aplicaZoomLista()
{
    const QString escolha = ZoomCB->currentText().trimmed();
    if (escolha == QStringLiteral("Largura da página")) {
        QRPreview1->fitToWidth();
    } else if (escolha == QStringLiteral("Página inteira")) {
        QRPreview1->fitInView();
    } else {
        QString numero = escolha;
        numero.remove(QLatin1Char('%'));
        bool ok = false;
        const int zoom = numero.trimmed().toInt(&ok);
        if (!ok || zoom < 1)
            return;
        QRPreview1->setZoomFactor(zoom / 100.0);
    }
    copiaZoom();
}

void TPFPreview::irParaPagina()
{
    bool ok = false;
    const int pagina = PageE->text().trimmed().toInt(&ok);
    // A number outside the report is ignored: 99 in a report of 12 pages moves nothing, and the
    // refresh below puts the current page back in the field.
    if (ok && pagina >= 1 && pagina <= TotalPaginas())
        QRPreview1->setCurrentPage(pagina);
    atualizaStatusPagina();
}

void TPFPreview::dimensionaPaineisStatus()
{
    // The second and third panels share what the first leaves.
    const int resto = qMax(0, StatusBar->width() - PainelStatus[0]->width());
    // With a bar 800 wide and the first panel at 100, each of the other two gets 350. The lower
    // limit of 0 above prevents negative widths when the bar is narrower than the first panel.
    PainelStatus[1]->setFixedWidth(resto / 2);
    PainelStatus[2]->setFixedWidth(resto / 2);
}

void TPFPreview::resizeEvent(QResizeEvent* Evento)
{
    QDialog::resizeEvent(Evento);
    if (modoRelatorio())
        dimensionaPaineisStatus();
}

void TPFPreview::GravaConfiguracao(const QString& Sistema, const QString& OpcaoMenu, const QString& ConfigLocal,
                                   int Zoom, int TamFonte, const QString& EstiloFonte, const QString& NomeFonte)
{
    // Without a connection nothing is stored and no message appears.
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    if (!conexao)
        return;
    try {
        TConfiguracaoImpressaoBO(conexao).GravaFonteZoom(Sistema, OpcaoMenu, ConfigLocal, Zoom, TamFonte, EstiloFonte,
                                                         NomeFonte);
    } catch (const std::exception& e) {
        // The error is shown and goes no further, so a failed save does not keep closeEvent from
        // closing the window.
        TMessageUtil::MostrarAlerta(TextoErroGravacao + QLatin1Char('\r') + MensagemDe(e));
    }
}

void TPFPreview::closeEvent(QCloseEvent* Evento)
{
    // carregando_ stays set after loading, so the second flag, raised by PConcluiStatus, is what
    // finally allows the window to close.
    if (carregando_ && !carregamentoConcluido_) {
        TMessageUtil::MostrarInformacao(TextoCarregando);
        Evento->ignore();
        return;
    }
    // The three names together identify the configuration row. If one of them is blank, nothing is
    // written to the database.
    const bool chave = motor_ && !motor_->Sistema.trimmed().isEmpty() && !motor_->OpcaoMenu.trimmed().isEmpty() &&
                       !motor_->ConfigLocal.trimmed().isEmpty();
    if (dados_.FastReport) {
        // The report view keeps its font size; its zoom is stored as 1.
        if (chave && relatorioPreparado_)
            GravaConfiguracao(motor_->Sistema, motor_->OpcaoMenu, motor_->ConfigLocal, 1, tamanhoFonte_,
                              textoEstilo(motor_->EstiloFonte), motor_->NomeFonte);
    } else if (relatorioPreparado_ && motor_ && CheckBox1->isChecked()) {
        // The engine receives the values even without a complete key. This happens only if the
        // page view is on when the window closes.
        motor_->TamFonteWin = tamanhoFonte_;
        motor_->Zoom = Zoom->value();
        // A report without a configuration row in use has nothing to keep.
        if (chave)
            GravaConfiguracao(motor_->Sistema, motor_->OpcaoMenu, motor_->ConfigLocal, Zoom->value(), tamanhoFonte_,
                              textoEstilo(motor_->EstiloFonte), motor_->NomeFonte);
    }
    QDialog::closeEvent(Evento);
}

// Returns true when the key was used, which tells eventFilter and keyPressEvent to pass it no
// further. The report view knows Esc, Ctrl+P and F11; the other views know only Esc. Esc uses
// close, so the loading check and the saving in closeEvent still apply.
bool TPFPreview::trataTecla(QKeyEvent* Tecla)
{
    if (modoRelatorio()) {
        if (Tecla->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (Tecla->key() == Qt::Key_P && Tecla->modifiers() == Qt::ControlModifier) {
            imprimePaginas();
            return true;
        }
        if (Tecla->key() == Qt::Key_F11) {
            AlternaTelaCheia();
            return true;
        }
        return false;
    }
    if (Tecla->key() == Qt::Key_Escape) {
        SpeedButton1Click();
        return true;
    }
    return false;
}

// Sees events before the child widgets do, so Esc works even while the cursor is in a field such
// as PageE. Returning true keeps the event from the widget; without that, a Ctrl wheel turn would
// also reach the page view.
bool TPFPreview::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // An open list or menu keeps its keys (Esc closes it, not the window).
    if (Evento->type() == QEvent::KeyPress && !QApplication::activePopupWidget()
        && trataTecla(static_cast<QKeyEvent*>(Evento)))
        return true;
    if (Evento->type() == QEvent::Wheel && modoRelatorio()) {
        auto* roda = static_cast<QWheelEvent*>(Evento);
        if (roda->modifiers().testFlag(Qt::ControlModifier)) {
            if (roda->angleDelta().y() > 0)
                QRPreview1->zoomIn();
            else if (roda->angleDelta().y() < 0)
                QRPreview1->zoomOut();
            // Runs even if the wheel reported no vertical movement, and then simply reads the
            // unchanged factor again.
            copiaZoom();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Catches keys that arrive at the dialog itself, since the constructor installs the filter only on
// its children.
void TPFPreview::keyPressEvent(QKeyEvent* Evento)
{
    if (trataTecla(Evento))
        return;
    QDialog::keyPressEvent(Evento);
}
