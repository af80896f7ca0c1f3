#include "motor_teste.h"

#include "printing/destino_saida.h"
#include "printing/impressao_paginada.h"
#include "printing/impressora_sistema.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace teste_printing_destino_saida_test {

using ::testing::ElementsAre;

namespace {

// A stand-in `lp` first on PATH: it records its arguments and its standard
// input in the folder it lives in and ends with the code given.
class LpFalso {
public:
    // PATH is saved in the initialiser list, before the body changes it. The exit code goes into
    // the script, so one object simulates one outcome for its whole life.
    explicit LpFalso(int codigoSaida = 0)
        : pathAnterior_(qgetenv("PATH"))
    {
        // The chained arg calls put the folder in both %1 places and then the exit code in %2; the
        // `%s` of printf stays, because Qt replaces only markers with digits. The script reads its
        // input to the end even when it is to fail, so the sender meets an exit code and not a
        // broken pipe.
        const QString script = QStringLiteral(
                                   "#!/bin/sh\n"
                                   "printf '%s\\n' \"$@\" > '%1/argumentos'\n"
                                   "cat > '%1/entrada'\n"
                                   "echo 'lp: falha simulada' >&2\n"
                                   "exit %2\n")
                                   .arg(dir_.path())
                                   .arg(codigoSaida);
        QFile f(dir_.filePath(QStringLiteral("lp")));
        f.open(QIODevice::WriteOnly);
        f.write(script.toUtf8());
        // The script must be closed before anything runs it: text still in the write buffer would
        // be missing from the command.
        f.close();
        // Without the execute permission the search through PATH would pass over this file and
        // could find the machine's real `lp`.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The folder goes in front so that this `lp` is found first. The old PATH stays behind it,
        // since the script needs `cat` from there.
        qputenv("PATH", dir_.path().toLocal8Bit() + ':' + pathAnterior_);
    }
    // Restores PATH before the members are destroyed, so it does not go on naming a folder that
    // the temporary directory then removes.
    ~LpFalso() { qputenv("PATH", pathAnterior_); }

    // Gives one entry per argument, as the script writes one per line. Skipping empty parts drops
    // the end of the last line, but an empty argument would vanish too. The list is also empty if
    // `lp` has not run.
    QStringList argumentos() const
    {
        QFile f(dir_.filePath(QStringLiteral("argumentos")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // An empty result means either no input or no call at all; chamado() tells the two apart.
    QByteArray entrada() const
    {
        QFile f(dir_.filePath(QStringLiteral("entrada")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool chamado() const { return QFile::exists(dir_.filePath(QStringLiteral("argumentos"))); }

private:
    QTemporaryDir dir_;
    QByteArray pathAnterior_;
};

// The caller sets the port, the output file and the options first, because the report starts in
// here. A failed ASSERT leaves this helper only, and the calling test goes on to its own checks.
void pequenoRelatorio(TPrintFast& motor)
{
    motor.PageHeader = false;
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("Situação"), 0, false);
    // "Situação" fills columns 0 to 7, so reaching column 10 takes two spaces. The two bytes of
    // the bold code take no column. The final true ends the line, the false above keeps it open.
    motor.ImprimeTexto(QString(), QStringLiteral("ok"), 10, true);
    motor.NovaPagina();
    motor.FinalizaImpressao();
}

// The bold code, the text with its accents in the DOS code page (ç is 87, ã is C6), the two
// filling spaces, the line end, and the form feed of NovaPagina.
const QByteArray kPequenoRelatorio("\x1B\x45Situa\x87\xC6o  ok\r\n\x0C");

// The system's printers of a test: a default printer, and the pages each
// printer was asked for.
class ImpressorasFalsas : public IImpressoraSistema {
public:
    QString NomePadrao() override { return padrao; }
    // Records the request even when the printer is set as not ready; the returned flag is what
    // leads the engine to warn the clerk. The line count keeps the last request only, while names
    // and texts add up.
    bool ImprimirPaginas(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes) override
    {
        impressoras << Impressora;
        textos << Texto;
        linhasPorPagina = Opcoes.LinhasPorPagina;
        return pronta;
    }
    QString padrao;
    bool pronta = true;
    QStringList impressoras;
    QStringList textos;
    int linhasPorPagina = 0;

private:
    // Registers this object as the system's printers while it lives. It is declared last, so the
    // fields above exist before the registration and are still there when it is undone.
    Registro<IImpressoraSistema>::Substituicao registro_{this};
};

}  // namespace

TEST_F(MotorTexto, MapaDePortas)
{
    mapear(QStringLiteral("LPT1"), QStringLiteral("dispositivo:/dev/usb/lp0"));
    mapear(QStringLiteral("COM1"), QStringLiteral("cups:Termica"));
    mapear(QStringLiteral("\\\\servidor\\matricial"), QStringLiteral("arquivo:/tmp/x.prn"));
    // A value without a known prefix. The loop below expects it to count as no mapping at all.
    mapear(QStringLiteral("COM9"), QStringLiteral("qualquer coisa"));
    // The port is asked for in lower case although it was mapped as LPT1: case does not matter in
    // the lookup.
    EXPECT_EQ(destinoSaida::resolver(QStringLiteral("lpt1")), (TDestinoSaida{TDestinoSaida::Dispositivo, "/dev/usb/lp0"}));
    EXPECT_EQ(destinoSaida::resolver(QStringLiteral("COM1")), (TDestinoSaida{TDestinoSaida::FilaCups, "Termica"}));
    EXPECT_EQ(destinoSaida::resolver(QStringLiteral("\\\\servidor\\matricial")),
              (TDestinoSaida{TDestinoSaida::Arquivo, "/tmp/x.prn"}));
    // Not mapped, badly mapped or empty: the default CUPS printer.
    for (const char* porta : {"LPT2", "COM9", ""})
        EXPECT_EQ(destinoSaida::resolver(QString::fromLatin1(porta)), (TDestinoSaida{TDestinoSaida::FilaCups, ""}))
            << porta;
}

// A port mapped to a CUPS queue: the finished report goes raw to `lp` on its
// standard input, without a shell; the spool file is the engine's and goes.
TEST_F(MotorTexto, FilaCupsRecebeORelatorioPeloLp)
{
    LpFalso lp;
    mapear(QStringLiteral("COM1"), QStringLiteral("cups:Termica"));
    TPrintFast motor;
    motor.PrinterPort = QStringLiteral("COM1");
    // An empty name makes the engine write to a spool file of its own, which it removes after
    // sending. That is why the folder holds just the printer map in the end.
    motor.DefineArquivoSaida(QString());
    pequenoRelatorio(motor);

    // `-d` names the queue, and `raw` asks CUPS to pass the printer codes through without
    // converting them.
    EXPECT_THAT(lp.argumentos(), ElementsAre("-d", "Termica", "-o", "raw"));
    EXPECT_EQ(lp.entrada(), kPequenoRelatorio);
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

// An unmapped port resolves to an empty queue name. No `-d` is passed then, and `lp` chooses its
// default printer; the port text does not appear among the arguments.
TEST_F(MotorTexto, PortaSemMapaVaiParaAImpressoraPadrao)
{
    LpFalso lp;
    TPrintFast motor;
    motor.PrinterPort = QStringLiteral("LPT1; rm -rf ~");  // only ever a name to look up
    motor.DefineArquivoSaida(QString());
    pequenoRelatorio(motor);
    EXPECT_THAT(lp.argumentos(), ElementsAre("-o", "raw"));
    EXPECT_EQ(lp.entrada(), kPequenoRelatorio);
}

// Printing through the system: the pages go to the registered printers, on
// the CUPS queue the port maps to; a printer that is not ready, or none
// registered, is told to the clerk. Without a port the report starts on the
// system's default printer.
TEST_F(MotorTexto, ImpressaoWindowsVaiParaAsImpressorasDoSistema)
{
    mapear(QStringLiteral("COM1"), QStringLiteral("cups:Laser"));
    // Each call builds a fresh engine with the same settings, so the runs differ only in the port
    // and in the state of the registered printers. The warnings of successive calls gather in the
    // same list.
    const auto imprimir = [](const QString& Porta) {
        TPrintFast motor;
        motor.PrinterPort = Porta;
        motor.Windows().PrintForWindows = true;
        motor.QtLines = 30;
        motor.DefineArquivoSaida(QString());
        pequenoRelatorio(motor);
    };
    {
        // The inner block limits the life of the registration, so the calls after it run with no
        // printers registered.
        ImpressorasFalsas impressoras;
        imprimir(QStringLiteral("COM1"));
        EXPECT_THAT(impressoras.impressoras, ElementsAre("Laser"));
        ASSERT_EQ(impressoras.textos.size(), 1);
        // The text arrives as Unicode and without the bold code, but with the columns already
        // filled by spaces. Only its start is compared, which leaves the page end open.
        EXPECT_THAT(impressoras.textos[0].toStdString(), ::testing::StartsWith("Situação  ok"));
        EXPECT_EQ(impressoras.linhasPorPagina, 30);
        EXPECT_TRUE(dialogos.mensagens().isEmpty());

        impressoras.pronta = false;
        imprimir(QStringLiteral("COM1"));
        EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre("Impressora sendo utilizada ou não pronta."));

        // The default name matters when a report starts without a port. It is read through a
        // static method, so it is checked before the report is finished.
        impressoras.padrao = QStringLiteral("Jato");
        TPrintFast semPorta;
        semPorta.GerarRelatorioMemoria = true;
        ASSERT_TRUE(semPorta.IniciaImpressao());
        EXPECT_EQ(TPrintFast::PortaSaida(), "Jato");
        semPorta.FinalizaImpressao();
    }
    // Removes the warning of the block above; otherwise the next check could not show that the run
    // without printers raised one itself.
    dialogos.limpar();
    imprimir(QStringLiteral("COM1"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre("Impressora sendo utilizada ou não pronta."));
    TPrintFast semImpressoras;
    semImpressoras.GerarRelatorioMemoria = true;
    ASSERT_TRUE(semImpressoras.IniciaImpressao());
    EXPECT_EQ(TPrintFast::PortaSaida(), "");
    semImpressoras.FinalizaImpressao();
}

// An exit code other than zero from `lp` becomes one warning to the clerk, and the spool file goes
// in this case too. Nothing is mapped here, so the folder must be quite empty.
TEST_F(MotorTexto, FalhaDoLpEAvisada)
{
    LpFalso lp(1);
    TPrintFast motor;
    motor.PrinterPort = QStringLiteral("LPT1");
    motor.DefineArquivoSaida(QString());
    pequenoRelatorio(motor);
    EXPECT_TRUE(lp.chamado());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre("Impressora sendo utilizada ou não pronta."));
    EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(' ').toStdString();
}

// The thermal route copies the finished file to the port's target (no
// command is built from the port text) and deletes only its own file.
TEST_F(MotorTexto, TermicaCopiaOArquivoProntoParaODestino)
{
    mapear(QStringLiteral("COM2"), QStringLiteral("arquivo:") + pasta.arquivo(QStringLiteral("termica.prn")));
    TPrintFast motor;
    motor.PrinterTermic = true;
    motor.PrinterPort = QStringLiteral("COM2");
    motor.DefineArquivoSaida(QString());
    pequenoRelatorio(motor);

    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("termica.prn"))), kPequenoRelatorio);
    // Unlike the `lp` route, which stays silent on success, this one tells the clerk once that it
    // has printed.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens()[0],
              (DialogosRoteirizados::Mensagem{TipoMensagem::Informacao, "Printed Termic", "Information"}));
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini", "termica.prn"));
}

TEST(ImpressaoPaginada, PaginacaoDoTexto)
{
    QStringList linhas;
    for (int i = 1; i <= 130; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    const auto paginas = impressaoPaginada::paginar(linhas.join(QStringLiteral("\r\n")), 60);
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(paginas[2].size(), 10);
    EXPECT_EQ(paginas[2].first(), QStringLiteral("linha 121"));

    // A form feed ends its page; none is left empty.
    const auto comSalto = impressaoPaginada::paginar(QStringLiteral("a\r\nb\r\n\fc\r\n\f"), 60);
    // The line end before a form feed adds no blank line, and the feed at the end of the text
    // opens no third page.
    ASSERT_EQ(comSalto.size(), 2);
    EXPECT_EQ(comSalto[0], QStringList({"a", "b"}));
    EXPECT_EQ(comSalto[1], QStringList({"c"}));
    EXPECT_TRUE(impressaoPaginada::paginar(QString(), 60).isEmpty());
}

TEST(ImpressaoPaginada, PdfComONumeroDePaginas)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The page count is read by an outside tool; on a machine without it the test is skipped, not
    // failed.
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "pdfinfo (poppler-utils) not installed";
    QTemporaryDir dir;
    QStringList linhas;
    for (int i = 1; i <= 130; ++i)
        linhas << QStringLiteral("linha %1 com acentuação").arg(i);
    TOpcoesPaginas opcoes;
    opcoes.LinhasPorPagina = 60;
    const QString arquivo = dir.filePath(QStringLiteral("rel.pdf"));
    ASSERT_TRUE(impressaoPaginada::gerarPdf(arquivo, linhas.join(QStringLiteral("\r\n")), opcoes));

    QProcess processo;
    processo.start(pdfinfo, {arquivo});
    ASSERT_TRUE(processo.waitForFinished(30000));
    const QString saida = QString::fromUtf8(processo.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(saida);
    ASSERT_TRUE(m.hasMatch()) << saida.toStdString();
    // The PDF must break its pages as the splitter does: the same 130 lines at 60 a page make
    // three.
    EXPECT_EQ(m.captured(1).toInt(), 3);
}

TEST(ImpressaoPaginada, ImagensUmaPorPaginaA300Dpi)
{
    QTemporaryDir dir;
    QStringList linhas;
    for (int i = 1; i <= 70; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    TOpcoesPaginas opcoes;
    opcoes.LinhasPorPagina = 60;
    const QString arquivo = dir.filePath(QStringLiteral("rel.bmp"));
    const QStringList gravados =
        impressaoPaginada::gerarImagens(arquivo, "BMP", linhas.join(QStringLiteral("\r\n")), opcoes);
    // Seventy lines at 60 a page make two images. The first keeps the name asked for and the
    // second gets `_2` before the extension. The ASSERT also guards the read of the second entry
    // below.
    ASSERT_EQ(gravados, QStringList({arquivo, dir.filePath(QStringLiteral("rel_2.bmp"))}));
    QImage pagina(gravados[1]);
    ASSERT_FALSE(pagina.isNull());
    // A4 at 300 dpi, with ink on the second page (its ten lines).
    EXPECT_NEAR(pagina.width(), 2480, 1);
    // 297 mm at 300 dots per inch is 3507.9 dots, and the 210 mm of width are 2480.3; the
    // tolerance of one takes up the rounding.
    EXPECT_NEAR(pagina.height(), 3508, 1);
    // Looks at every fourth pixel in both directions and stops at the first that is not white,
    // which is much quicker than a full scan of some 8.7 million pixels.
    bool temTinta = false;
    for (int y = 0; y < pagina.height() && !temTinta; y += 4)
        for (int x = 0; x < pagina.width() && !temTinta; x += 4)
            temTinta = pagina.pixelColor(x, y) != Qt::white;
    EXPECT_TRUE(temTinta);
    // An empty text has no pages, so no file name comes back.
    EXPECT_TRUE(impressaoPaginada::gerarImagens(dir.filePath(QStringLiteral("vazio.jpg")), "JPEG", QString(), opcoes)
                    .isEmpty());
}

}  // namespace teste_printing_destino_saida_test
