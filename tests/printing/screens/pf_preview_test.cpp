/*
 * Drives the print preview window, from its paging, zoom and search to printing, saving and
 * exporting, and checks what it writes back to the print set-up. Usually lines go in first through
 * AdicionaTexto and Prepara then lays them out, as a plain text view, a Windows page view or a
 * report view with its own toolbar; the fixture's fastReport flag picks between the last two.
 * Dialogs and printers are replaced by functions put in registries, which record what they are
 * given. Choices of zoom and font travel through the engine object, which outlives the window and
 * names the database row to update.
 */
#include "printing/screens/pf_preview.h"

#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "printing/impressao_paginada.h"
#include "printing/print_fast.h"
#include "printing/screens/dialogos_impressao.h"
#include "support/configuracao_impressao_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/filho_widget.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_printing_screens_pf_preview_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Numbered lines such as Linha 001 Ação; the padding keeps them of equal length up to 999, and the
// accents exercise the code page when saved.
QStringList relatorio(int Linhas, const QString& Prefixo = QStringLiteral("Linha"))
{
    QStringList r;
    for (int i = 1; i <= Linhas; ++i)
        r << QStringLiteral("%1 %2 Ação").arg(Prefixo).arg(i, 3, 10, QLatin1Char('0'));
    return r;
}

class PFPreview : public TesteConfigImpressao {
protected:
    void TearDown() override
    {
        // The window goes first, as it holds the address of motor. The functions registered by the
        // tests refer to locals that are gone by now, so they are dropped before anything could
        // call them.
        tela.reset();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<dialogoArquivo::Salvador>::registrar({});
        Registro<dialogosImpressao::ImpressorTexto>::registrar({});
        Registro<dialogosImpressao::ImpressorArquivo>::registrar({});
        Registro<dialogosImpressao::ImpressorPaginas>::registrar({});
        Registro<janelaPreview::Fabrica>::registrar({});
        relogio::fixar({});
        TesteConfigImpressao::TearDown();
    }

    // The window as the engine leaves it at the end of a report.
    void abrir(const QStringList& Linhas, bool Windows, int PorPagina = 60, int Largura = 80)
    {
        // A second call in the same test replaces the window but keeps motor, so zoom and font set
        // earlier carry over.
        tela = std::make_unique<TPFPreview>(&motor);
        for (const QString& l : Linhas)
            tela->AdicionaTexto(l);
        IJanelaPreview::TDadosExibicao d;
        d.Path = banco.pasta().arquivo(QStringLiteral("saida.tmp"));
        d.QtLines = PorPagina;
        d.Largura = Largura;
        d.Win = Windows;
        d.PortaSaida = QStringLiteral("LPT1");
        // fastReport and paisagem are read from the fixture, so a test sets them before it calls
        // abrir.
        d.FastReport = fastReport;
        d.Paisagem = paisagem;
        tela->Prepara(d);
        mostrarAtiva(*tela);
    }
    template <class T>
    T* w(const char* nome)
    {
        return filhoWidget<T>(tela.get(), nome);
    }
    void clicar(const char* nome) { QTest::mouseClick(w<QToolButton>(nome), Qt::LeftButton); }
    // An entry of the report view's export menu.
    void exportar(const QString& entrada)
    {
        // Triggers the entry by its shown text without opening the menu, and fails the test if no
        // entry has it.
        for (QAction* a : w<QMenu>("ExportPopup")->actions())
            if (a->text() == entrada)
                return a->trigger();
        ADD_FAILURE() << entrada.toStdString();
    }
    QStringList entradasExportacao()
    {
        QStringList r;
        for (QAction* a : w<QMenu>("ExportPopup")->actions())
            r << a->text();
        return r;
    }
    QString status() { return w<QLabel>("PanStatus")->text(); }

    TPrintFast motor;
    bool fastReport = false;
    bool paisagem = false;
    DialogosRoteirizados dialogos;
    // Declared after motor so that it would be destroyed before it.
    std::unique_ptr<TPFPreview> tela;
};

TEST_F(PFPreview, PaginasDaVisaoWindowsENavegacao)
{
    // 130 lines at 60 to a page make 60, 60 and 10, hence three pages and a last one of ten lines.
    abrir(relatorio(130), true);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Visualização de Impressão"));
    EXPECT_TRUE(w<QWidget>("PanWindows")->isVisible());
    EXPECT_FALSE(w<QPlainTextEdit>("RichEdit1")->isVisible());
    EXPECT_FALSE(w<QToolButton>("SpeedButton5")->isVisible());
    EXPECT_TRUE(w<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(tela->TotalPaginas(), 3);
    EXPECT_EQ(impressaoPaginada::paginar(tela->Texto(), 60).last().size(), 10);
    EXPECT_EQ(status(), QStringLiteral("1/3"));
    clicar("SpeedButton7");  // previous stops at the first page
    EXPECT_EQ(status(), QStringLiteral("1/3"));
    clicar("SpeedButton8");
    EXPECT_EQ(status(), QStringLiteral("2/3"));
    clicar("SpeedButton9");
    EXPECT_EQ(status(), QStringLiteral("3/3"));
    clicar("SpeedButton8");  // next stops at the last
    EXPECT_EQ(status(), QStringLiteral("3/3"));
    clicar("SpeedButton6");
    EXPECT_EQ(status(), QStringLiteral("1/3"));

    // back to the text view and again
    QTest::mouseClick(w<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w<QWidget>("PanWindows")->isVisible());
    EXPECT_TRUE(w<QPlainTextEdit>("RichEdit1")->isVisible());
    // SpeedButton5, which saves the text, is offered in the text view and hidden in the page view.
    EXPECT_TRUE(w<QToolButton>("SpeedButton5")->isVisible());
}

TEST_F(PFPreview, ZoomEFonteGravadosNaLinhaDaConfiguracao)
{
    // The names given to motor below are the key of this row, where closing the window saves zoom
    // and font.
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);
    motor.Sistema = QStringLiteral("KWF");
    motor.OpcaoMenu = QStringLiteral("FCdCli");
    motor.ConfigLocal = QStringLiteral("*DEFAULT*");
    motor.Zoom = 150;
    motor.NomeFonte = QStringLiteral("Courier New");
    motor.EstiloFonte = TFontStyle::fsBold;
    abrir(relatorio(70), true);
    EXPECT_EQ(w<QSpinBox>("Zoom")->value(), 150);
    const int ideal = w<QSpinBox>("Fonte")->value();
    // The computed size depends on the fonts and the screen at hand, so just the limits 1 and 20
    // are checked.
    EXPECT_GE(ideal, 1);
    EXPECT_LE(ideal, 20);

    clicar("SpeedButton10");  // natural size
    // Zoom reaches motor at once, while the row is checked after SpeedButton1 closes the window.
    EXPECT_EQ(w<QSpinBox>("Zoom")->value(), 100);
    EXPECT_EQ(motor.Zoom, 100);
    w<QSpinBox>("Fonte")->setValue(7);
    clicar("SpeedButton1");
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(motor.TamFonteWin, 7);
    EXPECT_EQ(valor(QStringLiteral("TAMFONTEWIN"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 7);
    EXPECT_EQ(valor(QStringLiteral("ZOOM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 100);
    EXPECT_EQ(valor(QStringLiteral("ESTILOFONTE"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toString(),
              QStringLiteral("[fsBold]"));
    // Saving touches the preview's columns and leaves the form size of the row at 66.
    EXPECT_EQ(valor(QStringLiteral("TAMANHOFORM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 66);

    // the text view keeps nothing
    banco.executar(QStringLiteral("UPDATE RELATORP SET ZOOM = 0"));
    // motor.Zoom is still 100 here, so a save from the text view would show up as 100 in place of
    // the 0 just written.
    abrir(relatorio(10), false);
    QTest::keyClick(w<QPlainTextEdit>("RichEdit1"), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(valor(QStringLiteral("ZOOM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 0);
}

// The last argument is the size already chosen: 0 asks for a computed one and 9 comes back as 9.
// More columns in the same area cannot give a larger font, and an area of 1 by 1 still gives 1,
// not 0.
TEST_F(PFPreview, FonteIdealNuncaMaiorComMaisColunas)
{
    abrir(relatorio(5), false);
    const int oitenta = tela->TamanhoFonteIdeal(1000, 700, 60, 80, 0);
    const int cento32 = tela->TamanhoFonteIdeal(1000, 700, 60, 132, 0);
    EXPECT_LE(cento32, oitenta);
    EXPECT_GE(cento32, 1);
    EXPECT_LE(oitenta, 20);
    EXPECT_EQ(tela->TamanhoFonteIdeal(1000, 700, 60, 80, 9), 9);
    EXPECT_EQ(tela->TamanhoFonteIdeal(1, 1, 60, 80, 0), 1);
}

TEST_F(PFPreview, LocalizaSemCaixaAPartirDaSelecao)
{
    abrir(relatorio(5) + QStringList{QStringLiteral("TOTAL GERAL")} + relatorio(3, QStringLiteral("Outra")) +
              QStringList{QStringLiteral("total da página")},
          false);
    auto* texto = w<QPlainTextEdit>("RichEdit1");
    Registro<dialogoModal::Executor>::registrar([&](QDialog& busca) {
        EXPECT_EQ(busca.objectName(), QStringLiteral("FindDialog1"));
        busca.findChild<QLineEdit*>(QStringLiteral("EdLocalizar"))->setText(QStringLiteral("total"));
        QTest::mouseClick(busca.findChild<QPushButton*>(QStringLiteral("BtLocalizar")), Qt::LeftButton);
        // Rejected ends the dialog, but the search has been done on the click, so the selection
        // stands.
        return int(QDialog::Rejected);
    });
    clicar("SpeedButton13");
    EXPECT_EQ(texto->textCursor().selectedText(), QStringLiteral("TOTAL"));
    EXPECT_EQ(texto->textCursor().block().blockNumber(), 5);
    clicar("SpeedButton13");
    EXPECT_EQ(texto->textCursor().selectedText(), QStringLiteral("total"));
    EXPECT_EQ(texto->textCursor().block().blockNumber(), 9);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    clicar("SpeedButton13");  // nothing after the last one
    EXPECT_THAT(dialogos.textos(), ElementsAre("Texto não encontrado!"));
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
}

// Three ways out to the printer: the selected lines as text, the device file as a whole, and the
// pages of the Windows view. One recorder stands for each, so a call that takes the wrong way
// shows up in the wrong list.
TEST_F(PFPreview, ImprimeSelecaoOuOArquivoDoDispositivo)
{
    QList<QStringList> textos;
    QStringList arquivos;
    QStringList paginas;
    Registro<dialogosImpressao::ImpressorTexto>::registrar([&](const QStringList& l, const QString& porta) {
        textos << l;
        EXPECT_EQ(porta, QStringLiteral("LPT1"));
        return true;
    });
    Registro<dialogosImpressao::ImpressorArquivo>::registrar([&](const QString& a, const QString& porta) {
        arquivos << a;
        EXPECT_EQ(porta, QStringLiteral("LPT1"));
        return true;
    });
    Registro<dialogosImpressao::ImpressorPaginas>::registrar([&](const QString&, const QString& texto, const TOpcoesPaginas& o) {
        paginas << texto;
        EXPECT_EQ(o.LinhasPorPagina, 60);
        return true;
    });
    abrir(relatorio(4), false);
    auto* texto = w<QPlainTextEdit>("RichEdit1");

    clicar("SpeedButton2");  // nothing selected: the device text as it stands
    EXPECT_THAT(arquivos, ElementsAre(banco.pasta().arquivo(QStringLiteral("saida.tmp"))));

    QTextCursor c(texto->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    texto->setTextCursor(c);
    // The answers are used in order, yes for the first click with a selection and no for the
    // second.
    dialogos.responder(true).responder(false);
    clicar("SpeedButton2");
    EXPECT_THAT(textos, ElementsAre(ElementsAre(QStringLiteral("Linha 002 Ação"), QStringLiteral("Linha 003 Ação"))));
    clicar("SpeedButton2");  // "No": the whole report
    EXPECT_EQ(arquivos.size(), 2);
    // Three clicks gave two questions, since the first had no selection.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Imprimir apenas o Texto Selecionado ?",
                                               "Imprimir apenas o Texto Selecionado ?"));

    // The click goes near the left edge because a check box reacts on its mark and label, and its
    // centre may lie beyond them.
    QTest::mouseClick(w<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(5, 5));
    clicar("SpeedButton2");  // the Windows view prints its pages
    EXPECT_THAT(paginas, ElementsAre(relatorio(4).join(QStringLiteral("\r\n"))));
}

TEST_F(PFPreview, SalvaTextoEExportaPdf)
{
    QStringList pedidos;
    const QString txt = banco.pasta().arquivo(QStringLiteral("copia.txt"));
    const QString pdf = banco.pasta().arquivo(QStringLiteral("copia.pdf"));
    Registro<dialogoArquivo::Salvador>::registrar([&](const dialogoArquivo::PedidoSalvar& p) {
        pedidos << p.Filtro;
        return p.Filtro.contains(QLatin1String("pdf")) ? pdf : txt;
    });
    abrir(relatorio(2), false);
    clicar("SpeedButton5");
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Saved in Windows-1252, where ç is E7 and ã is E3, with CRLF between lines and none after the
    // last.
    EXPECT_EQ(f.readAll(), QByteArray("Linha 001 A\xe7\xe3o\r\nLinha 002 A\xe7\xe3o"));

    fastReport = true;
    abrir(relatorio(70), true);
    EXPECT_THAT(entradasExportacao(), ElementsAre("Arquivo PDF...", "Arquivo RTF...", "Arquivo BMP...", "Arquivo JPEG...",
                                                   "Arquivo Texto..."));
    EXPECT_FALSE(w<QToolButton>("PdfB")->isVisible());
    exportar(QStringLiteral("Arquivo PDF..."));
    QFile p(pdf);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_TRUE(p.read(4) == "%PDF");
    EXPECT_EQ(pedidos.size(), 2);

    // an empty report exports nothing and gets the size 5
    abrir(QStringList{QStringLiteral("   ")}, true);
    EXPECT_EQ(w<QSpinBox>("speTamFonte")->value(), 5);
    exportar(QStringLiteral("Arquivo PDF..."));
    exportar(QStringLiteral("Arquivo RTF..."));
    exportar(QStringLiteral("Arquivo Texto..."));
    clicar("WordB");
    // Still two requests, so none of the four exports got as far as asking for a file name.
    EXPECT_EQ(pedidos.size(), 2);
}

TEST_F(PFPreview, VisaoDoRelatorioTeclasFonteEAsDuasCaixas)
{
    linha(QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*"), 66);
    motor.Sistema = QStringLiteral("KWF");
    motor.OpcaoMenu = QStringLiteral("FCdCli");
    motor.ConfigLocal = QStringLiteral("*DEFAULT*");
    motor.NomeFonte = QStringLiteral("Courier New");
    QList<TOpcoesPaginas> impressos;
    Registro<dialogosImpressao::ImpressorPaginas>::registrar([&](const QString&, const QString& texto, const TOpcoesPaginas& o) {
        EXPECT_EQ(texto, relatorio(130).join(QStringLiteral("\r\n")));
        impressos << o;
        return true;
    });
    fastReport = true;
    abrir(relatorio(130), true);
    EXPECT_TRUE(w<QWidget>("ToolBar")->isVisible());
    EXPECT_TRUE(w<QWidget>("StatusBar")->isVisible());
    EXPECT_FALSE(w<QWidget>("Panel1")->isVisible());
    EXPECT_FALSE(w<QPlainTextEdit>("RichEdit1")->isVisible());
    EXPECT_TRUE(w<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_EQ(w<QLabel>("PainelStatus0")->text(), QStringLiteral("1/3"));
    auto* fonte = w<QSpinBox>("speTamFonte");
    EXPECT_EQ(fonte->minimum(), 5);
    EXPECT_EQ(fonte->maximum(), 30);
    EXPECT_GE(fonte->value(), 5);

    // Enter in the page box and in the zoom box
    w<QLineEdit>("PageE")->setText(QStringLiteral("3"));
    QTest::keyClick(w<QLineEdit>("PageE"), Qt::Key_Return);
    EXPECT_EQ(w<QLabel>("PainelStatus0")->text(), QStringLiteral("3/3"));
    auto* zoom = w<QComboBox>("ZoomCB");
    zoom->setEditText(QStringLiteral("120%"));
    QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
    EXPECT_NEAR(w<QPrintPreviewWidget>("QRPreview1")->zoomFactor(), 1.2, 0.001);

    // the size the user picks prints and is kept, with zoom 1
    fonte->setValue(12);
    // Keys go to the focused widget, as a user's would, or to the window when nothing has focus.
    QWidget* foco = tela->focusWidget() ? tela->focusWidget() : tela.get();
    QTest::keyClick(foco, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].TamanhoFonte, 12);

    // F11 hides both bars and maximises; a second press undoes both.
    QTest::keyClick(foco, Qt::Key_F11);
    EXPECT_FALSE(w<QWidget>("ToolBar")->isVisible());
    EXPECT_FALSE(w<QWidget>("StatusBar")->isVisible());
    EXPECT_TRUE(tela->windowState().testFlag(Qt::WindowMaximized));
    QTest::keyClick(foco, Qt::Key_F11);
    EXPECT_TRUE(w<QWidget>("ToolBar")->isVisible());
    EXPECT_FALSE(tela->windowState().testFlag(Qt::WindowMaximized));

    // either box switches both views
    QTest::mouseClick(w<QCheckBox>("CheckBox2"), Qt::LeftButton, {}, QPoint(5, 5));
    // The boxes mirror each other: unticking CheckBox2 unticks CheckBox1 and shows the text,
    // ticking CheckBox1 brings back the report view.
    EXPECT_FALSE(w<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(w<QPlainTextEdit>("RichEdit1")->isVisible());
    EXPECT_FALSE(w<QWidget>("ToolBar")->isVisible());
    EXPECT_FALSE(w<QWidget>("PanWindows")->isVisible());
    QTest::keyClick(w<QPlainTextEdit>("RichEdit1"), Qt::Key_F11);  // not in the text view
    EXPECT_FALSE(tela->windowState().testFlag(Qt::WindowMaximized));
    QTest::mouseClick(w<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_TRUE(w<QWidget>("ToolBar")->isVisible());

    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela.get(), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    // The 120% typed above is not kept; this view saves zoom 1 with the chosen font size.
    EXPECT_EQ(valor(QStringLiteral("TAMFONTEWIN"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 12);
    EXPECT_EQ(valor(QStringLiteral("ZOOM"), QStringLiteral("FCdCli"), QStringLiteral("*DEFAULT*")).toInt(), 1);
}

TEST_F(PFPreview, ExportaParaWordEArquivoTexto)
{
    // The fixed clock gives the suggested name: day 09, month 03, 2026, 14:05 becomes
    // 090320261405.rtf.
    relogio::fixar(QDateTime(QDate(2026, 3, 9), QTime(14, 5)));
    QList<dialogoArquivo::PedidoSalvar> pedidos;
    const QString rtf = banco.pasta().arquivo(QStringLiteral("relatorio.rtf"));
    const QString txt = banco.pasta().arquivo(QStringLiteral("relatorio.txt"));
    Registro<dialogoArquivo::Salvador>::registrar([&](const dialogoArquivo::PedidoSalvar& p) {
        pedidos << p;
        return p.ExtensaoPadrao == QLatin1String(".rtf") ? rtf : txt;
    });
    fastReport = true;
    paisagem = true;
    // Braces and the backslash are syntax in RTF, the tab has its own word and € is 80 in
    // Windows-1252, so these two lines cover the escapes.
    QStringList linhas{QStringLiteral("Preço {total}\tR$ 5"), QStringLiteral("C:\\Dados €")};
    linhas += relatorio(60);
    motor.TamFonteWin = 0;
    abrir(linhas, true);
    w<QSpinBox>("speTamFonte")->setValue(9);
    clicar("WordB");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].NomeArquivo, QStringLiteral("090320261405.rtf"));
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << doc.left(60).toStdString();
    EXPECT_TRUE(doc.contains("Courier New;}")) << doc.left(200).toStdString();
    EXPECT_TRUE(doc.contains("\\landscape"));
    // RTF counts font sizes in half points, so 9 becomes 18.
    EXPECT_TRUE(doc.contains("\\fs18"));
    EXPECT_TRUE(doc.contains("Pre\\'e7o \\{total\\}\\tab R$ 5\\par"));
    EXPECT_TRUE(doc.contains("C:\\\\Dados \\'80\\par"));
    EXPECT_TRUE(doc.contains("Linha 001 A\\'e7\\'e3o\\par"));
    EXPECT_EQ(doc.count("\\page"), 1);  // 62 lines, 60 to a page
    EXPECT_TRUE(doc.trimmed().endsWith('}'));

    exportar(QStringLiteral("Arquivo Texto..."));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[1].Filtro, QStringLiteral("Documentos de Texto (*.txt)|*.txt"));
    QFile t(txt);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    // Plain text gets the same code page but no escapes: braces, tab and backslash go out as they
    // are.
    EXPECT_TRUE(t.readAll().startsWith("Pre\xe7o {total}\tR$ 5\r\nC:\\Dados \x80\r\nLinha 001"));
}

// While loading, the window is shown before its text exists: progress and lines arrive in turn,
// the controls are disabled and closing is refused until PConcluiStatus.
TEST_F(PFPreview, ReimpressaoCarregandoNaoFecha)
{
    tela = std::make_unique<TPFPreview>(&motor);
    tela->DefineCarregando(true);
    IJanelaPreview::TDadosExibicao d;
    tela->Prepara(d);
    tela->show();
    EXPECT_FALSE(w<QToolButton>("SpeedButton2")->isEnabled());
    EXPECT_FALSE(w<QCheckBox>("CheckBox1")->isEnabled());
    tela->DefineMaximoProgresso(2);
    tela->PPaginaStatus(1);
    tela->AdicionaTexto(QStringLiteral("pagina um"));
    tela->close();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Aguarde, carregando relatório..."));
    tela->PPaginaStatus(2);
    tela->AdicionaTexto(QStringLiteral("pagina dois"));
    tela->PConcluiStatus();
    EXPECT_TRUE(w<QToolButton>("SpeedButton2")->isEnabled());
    EXPECT_EQ(w<QPlainTextEdit>("RichEdit1")->toPlainText(), QStringLiteral("pagina um\npagina dois"));
    tela->close();
    EXPECT_FALSE(tela->isVisible());
}

TEST_F(PFPreview, OMotorMostraORelatorioNaJanelaRegistrada)
{
    // Puts the window's factory in the registry, so the engine can open it without being given
    // one.
    TPFPreview::RegistrarPFPreview();
    QString mostrado;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& janela) {
        EXPECT_EQ(janela.objectName(), QStringLiteral("PFPreview"));
        // The text is copied while the window is open, as the engine, not the test, owns it.
        mostrado = janela.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
        return int(QDialog::Rejected);
    });
    TPrintFast relatorio;
    relatorio.Preview = true;
    relatorio.PageHeader = false;
    ASSERT_TRUE(relatorio.IniciaImpressao());
    // False leaves the line open, so both texts share it: Cliente takes 7 columns and 13 blanks
    // follow up to column 20, where Saldo starts. True ends the line.
    relatorio.ImprimeTexto(QString(), QStringLiteral("Cliente"), 0, false);
    relatorio.ImprimeTexto(QString(), QStringLiteral("Saldo"), 20, true);
    relatorio.ImprimeTexto(QString(), QStringLiteral("Fim"), 0, true);
    relatorio.FinalizaImpressao();
    EXPECT_EQ(mostrado, QStringLiteral("Cliente             Saldo\nFim"));
}

}  // namespace

}  // namespace teste_printing_screens_pf_preview_test
