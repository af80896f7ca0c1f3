/*
 * Shows drawn pages in a preview or prints them, with the caller's drawing function painting on
 * whatever device it is given. Without a tray, printing goes straight to a QPrinter. With a tray,
 * the pages are first drawn into a temporary PDF, which the lp command then receives in one or two
 * jobs. Failures to print are thrown as Exception, while a failing export inside the preview is
 * shown in a message.
 */
#include "printing/screens/impressao_desenhada_qt.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// The limit applies separately to starting lp and to its finishing, so one job can block the
// caller for up to about two minutes.
constexpr int kEsperaSpoolerMs = 60000;

// A tray is a printer keyword: one word of letters, digits and a few signs.
// Anything else could carry further job options into the spooler's line.
bool bandejaValida(const QString& Bandeja)
{
    // Anchored at both ends, so the whole name has to match: "Tray1" passes, while an empty name,
    // one of 65 characters or one with a comma or equals sign fails.
    static const QRegularExpression palavra(QStringLiteral("^[A-Za-z0-9_.+-]{1,64}$"));
    return palavra.match(Bandeja).hasMatch();
}

// Runs lp and blocks until it ends. The arguments go as a list without a shell, so blanks or
// quotes in a title need no escaping.
void enviarAoSpooler(const QStringList& Argumentos)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), Argumentos);
    if (!lp.waitForStarted(kEsperaSpoolerMs))
        throw Exception(QStringLiteral("Não foi possível enviar a impressão à impressora: o comando lp não está "
                                       "disponível."));
    if (!lp.waitForFinished(kEsperaSpoolerMs)) {
        lp.kill();
        // Gives the killed process a moment to be collected before the QProcess is destroyed.
        lp.waitForFinished(1000);
        throw Exception(QStringLiteral("A impressora não respondeu ao envio da impressão."));
    }
    // Both checks are needed, since the exit code means nothing when the process crashed.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        throw Exception(QStringLiteral("A impressora recusou a impressão: ")
                        + QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
}

}  // namespace

void TImpressaoDesenhadaQt::Registrar()
{
    // The registry receives this address, so the object has to be static to outlive the call.
    static TImpressaoDesenhadaQt impressao;
    Registro<IImpressaoDesenhada>::registrar(&impressao);
}

QStringList TImpressaoDesenhadaQt::ArgumentosSpooler(const QString& Impressora, const QString& Titulo,
                                                     const QString& Bandeja, const QString& Paginas,
                                                     const QString& Arquivo)
{
    // Printer "Laser", title "Pedido", tray "Tray1" and pages "1" give: -d Laser -t Pedido -o
    // InputSlot=Tray1 -o page-ranges=1, then the file.
    QStringList a;
    if (!Impressora.isEmpty())
        a << QStringLiteral("-d") << Impressora;
    if (!Titulo.isEmpty())
        a << QStringLiteral("-t") << Titulo;
    if (!Bandeja.isEmpty())
        a << QStringLiteral("-o") << QStringLiteral("InputSlot=") + Bandeja;
    if (!Paginas.isEmpty())
        a << QStringLiteral("-o") << QStringLiteral("page-ranges=") + Paginas;
    // Our own temporary file, by its absolute path: never read as an option.
    a << Arquivo;
    return a;
}

void TImpressaoDesenhadaQt::Visualizar(const QString& Titulo, const Desenho& Paginas)
{
    VisualizarComExportacoes(Titulo, Paginas, {});
}

void TImpressaoDesenhadaQt::VisualizarComExportacoes(const QString& Titulo, const Desenho& Paginas,
                                                     const QList<TExportacao>& Exportacoes)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&impressora);
    preview.setObjectName(QStringLiteral("PreviewImpressaoDesenhada"));
    preview.setWindowTitle(Titulo);
    // The preview may ask for painting more than once, so Paginas must be able to draw the full
    // set repeatedly. Capturing it by reference works because the dialog lives only within this
    // call.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&Paginas](QPrinter* Destino) { Paginas(*Destino); });
    // The bar is looked up among the dialog's children, as Qt offers no accessor for it; if none
    // is found, the preview opens without the export buttons.
    if (auto* barra = preview.findChild<QToolBar*>(); barra && !Exportacoes.isEmpty()) {
        barra->addSeparator();
        int n = 0;
        for (const TExportacao& e : Exportacoes) {
            QAction* acao = barra->addAction(e.Legenda);
            acao->setObjectName(QStringLiteral("Exportacao%1").arg(++n));
            // The function is copied into the handler, and its exceptions are caught there because
            // they must not pass through Qt's event loop.
            QObject::connect(acao, &QAction::triggered, &preview, [Exportar = e.Exportar] {
                try {
                    Exportar();
                } catch (const std::exception& erro) {
                    TMessageUtil::MostrarErro(MensagemDe(erro));
                }
            });
        }
    }
    dialogoModal::executar(preview);
}

void TImpressaoDesenhadaQt::Imprimir(const QString& Titulo, const Desenho& Paginas, const QString& Bandeja,
                                     bool TodasNaBandeja)
{
    const QString bandeja = Bandeja.trimmed();
    // An empty or blank tray takes the direct route; Qt draws on the default printer and the page
    // count is ignored.
    if (bandeja.isEmpty()) {
        QPrinter impressora(QPrinter::HighResolution);
        if (!impressora.isValid())
            throw Exception(QStringLiteral("Não há impressora padrão configurada."));
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setDocName(Titulo);
        Paginas(impressora);
        return;
    }
    if (!bandejaValida(bandeja))
        throw Exception(QStringLiteral("Nome de bandeja inválido: \"") + bandeja + QLatin1Char('"'));
    // The folder and its PDF are deleted when this method returns, which is why lp has to have
    // finished by then.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw Exception(QStringLiteral("Não foi possível criar a pasta temporária da impressão."));
    const QString arquivo = pasta.filePath(QStringLiteral("impressao.pdf"));
    int paginas = 0;
    {
        // The inner block ends the writer's life, completing the file before lp opens it.
        QPdfWriter pdf(arquivo);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        pdf.setTitle(Titulo);
        paginas = Paginas(pdf);
    }
    // Nothing drawn means no job at all, and no error.
    if (paginas <= 0)
        return;
    const QString impressora = QPrinterInfo::defaultPrinterName();
    if (TodasNaBandeja || paginas == 1) {
        enviarAoSpooler(ArgumentosSpooler(impressora, Titulo, bandeja, {}, arquivo));
        return;
    }
    // The first page from the tray, the rest from the printer's own.
    enviarAoSpooler(ArgumentosSpooler(impressora, Titulo, bandeja, QStringLiteral("1"), arquivo));
    // Five pages give "2-5" and two give "2-2". The empty tray leaves InputSlot out of this job.
    // The first job has already been handed over, so a failure here does not take it back.
    enviarAoSpooler(
        ArgumentosSpooler(impressora, Titulo, {}, QStringLiteral("2-%1").arg(paginas), arquivo));
}
