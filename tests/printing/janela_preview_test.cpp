/*
 * Drives the print engine in preview mode against a fake window and checks what that window is
 * given. The engine gets its window from a registered factory, fills it with text, shows it and
 * frees it, so the fake writes what it sees into a record owned by the fixture. Showing the window
 * blocks, as a modal one would: a reprint loads during that call, and a test can act as the user
 * in it. After the engine finishes, the tests read the record and the files left in the folder.
 */
#include "motor_teste.h"

#include "core/sessao/valores_impressao.h"
#include "printing/janela_preview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gmock/gmock.h>
#include <optional>

namespace teste_printing_janela_preview_test {

using ::testing::ElementsAre;

namespace {

// What a stand-in preview window saw; it outlives the window, which the
// engine frees after showing it.
struct VistoNaJanela {
    QStringList texto;
    bool carregando = false;
    // Starts at -1 so that a maximum that was not set differs from a maximum of zero.
    int maximo = -1;
    QList<int> status;
    bool concluido = false;
    // Stays empty until the window is shown, so a test can tell "not shown" from "shown with empty
    // data".
    std::optional<IJanelaPreview::TDadosExibicao> exibida;
    // A copy taken while the window is shown, because the engine may delete the file once the
    // window closes.
    QByteArray conteudoDoPath;
    std::function<void()> aoExibir;  // what the user does in the window
};

class JanelaFalsa : public IJanelaPreview {
public:
    explicit JanelaFalsa(VistoNaJanela& r) : r_(r) {}
    void AdicionaTexto(const QString& Texto) override { r_.texto << Texto; }
    void LimpaTexto() override { r_.texto.clear(); }
    void DefineCarregando(bool Flag) override { r_.carregando = Flag; }
    void DefineMaximoProgresso(int Maximo) override { r_.maximo = Maximo; }
    void PPaginaStatus(int Pagina) override { r_.status << Pagina; }
    void PConcluiStatus() override { r_.concluido = true; }
    // Plays a whole visit of the user in one call: wait for the loading to finish, read the file,
    // then run the action of the test. The engine goes on when this returns.
    void Exibe(const TDadosExibicao& Dados) override
    {
        r_.exibida = Dados;
        if (r_.carregando) {
            // As the real window: showing while loading starts the reprint's timer.
            ASSERT_NE(TPrintFast::TimerReimpressao(), nullptr);
            TPrintFast::TimerReimpressao()->start();
            QElapsedTimer limite;
            limite.start();
            // The timer fires only while events are handled, so the loop keeps handling them until
            // the load reports its end. After five seconds it gives up, and a load that does not
            // finish fails the test instead of hanging it.
            while (!r_.concluido && limite.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // Read after the loading, because in a reprint the file must by then hold the chosen
        // pages.
        QFile f(Dados.Path);
        if (f.open(QIODevice::ReadOnly))
            r_.conteudoDoPath = f.readAll();
        if (r_.aoExibir)
            r_.aoExibir();
    }

private:
    VistoNaJanela& r_;
};

class PreviewTexto : public MotorTexto {
protected:
    // ImpressaoWindows is shared by the whole program; it is switched off here so that a test that
    // sets it does not change the next one.
    ~PreviewTexto() override { ValoresImpressao().ImpressaoWindows = false; }

    VistoNaJanela registro;

private:
    // Every window made for this fixture writes to the same record. The record is declared before
    // this member, so it is there as long as the factory can be called.
    Registro<janelaPreview::Fabrica>::Substituicao fabrica_{
        [this](TPrintFast&) { return std::make_unique<JanelaFalsa>(registro); }};
};

}  // namespace

TEST_F(PreviewTexto, RelatorioNoPreview)
{
    TPrintFast motor;
    motor.Preview = true;
    motor.UtilizarFastReport = true;
    motor.PageHeader = false;
    motor.QtLines = 3;
    motor.PageWidth = 50;
    ValoresImpressao().ImpressaoWindows = true;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("Ação"), 0, true);
    motor.ImprimeTexto(QString(), QString(), 0, true);
    motor.NovaPagina();
    QString texto;
    motor.RetornaConteudo(texto);
    // The empty line shows as a single space, and NovaPagina adds two more such lines. In the
    // device text the same page end is one form feed.
    EXPECT_EQ(texto, QStringLiteral("Ação\r\n \r\n \r\n \r\n"));
    // Taken before the report is finished, while the engine still has its temporary file.
    const QString temporario = TPrintFast::ArquivoTemporario();
    motor.FinalizaImpressao();

    // The window gets the raw lines; the file it is pointed at holds the
    // device text.
    EXPECT_THAT(registro.texto, ElementsAre("Ação", " ", " ", " "));
    ASSERT_TRUE(registro.exibida.has_value());
    const auto& d = *registro.exibida;
    EXPECT_EQ(d.Path, temporario);
    // The literal is split because "A" is a hexadecimal digit: written together, it would be read
    // as part of the escape before it.
    EXPECT_EQ(registro.conteudoDoPath, QByteArray("\x1B\x45" "A\x87\xC6o\r\n\r\n\x0C"));
    EXPECT_TRUE(d.Win);
    EXPECT_EQ(d.QtLines, 3);
    EXPECT_EQ(d.Largura, 50);
    EXPECT_TRUE(d.FastReport);
    EXPECT_EQ(d.Dados, QStringLiteral("Ação\r\n \r\n \r\n \r\n"));
    EXPECT_EQ(d.TotalLinhas, 4);
    EXPECT_FALSE(d.RelatorioVazio);
    // The window has been freed and the engine's shared pointer to it cleared, so a later report
    // starts without it.
    EXPECT_EQ(TPrintFast::PFPreview(), nullptr);
    EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(' ').toStdString();
}

TEST_F(PreviewTexto, RelatorioVazioNoFastReport)
{
    TPrintFast motor;
    motor.Preview = true;
    motor.UtilizarFastReport = true;
    motor.PageHeader = false;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.FinalizaImpressao();
    ASSERT_TRUE(registro.exibida.has_value());
    // A report without lines hands over two quote characters, not an empty string. The flag, and
    // not the length of the text, tells that it is empty.
    EXPECT_EQ(registro.exibida->Dados, QStringLiteral("''"));
    EXPECT_TRUE(registro.exibida->RelatorioVazio);
}

// A reprint in the preview loads the chosen pages inside the shown window
// through the one-shot timer, with the progress of every page.
TEST_F(PreviewTexto, ReimpressaoCarregaNaJanela)
{
    {
        // Prints three pages to a named file. The block ends this engine before another one opens
        // the same file for the reprint.
        TPrintFast motor;
        portaEmArquivo(motor);
        motor.PageHeader = false;
        motor.OnBeforeNewPage = [](TPrintFast&, int&) {};  // pages start at line 1
        motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("rel.txt")));
        ASSERT_TRUE(motor.IniciaImpressao());
        for (int p = 1; p <= 3; ++p) {
            motor.ImprimeTexto(QString(), QStringLiteral("página %1").arg(p), 0, true);
            motor.NovaPagina();
        }
        motor.FinalizaImpressao();
    }
    TPrintFast motor;
    motor.Preview = true;
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("rel.txt")));
    motor.DefineReimpressao(true);
    // Asks for page 2 alone. The selection is set together with the switch that turns "all pages"
    // off, and both before the start.
    motor.DefinePaginasSelecionadas(QStringLiteral("2"));
    motor.DefineTodasPaginas(false);
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ReimprimeArquivo();

    EXPECT_TRUE(registro.concluido);
    EXPECT_FALSE(registro.carregando);
    // The progress runs over the three pages of the file, though the text of only one is loaded.
    EXPECT_EQ(registro.maximo, 3);
    EXPECT_THAT(registro.status, ElementsAre(1, 2, 3));
    EXPECT_THAT(registro.texto, ElementsAre("página 2\r\n"));
    EXPECT_EQ(registro.conteudoDoPath, QByteArray("p\xA0gina 2\r\n\x0C"));
    EXPECT_FALSE(motor.Reimpressao);
    EXPECT_EQ(TPrintFast::TimerReimpressao(), nullptr);
    // The report file was named by the caller, so it stays after the reprint; the temporary copy
    // shown in the window is gone.
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini", "rel.txt", "saida.prn"));
}

// The window prints its text through an engine of its own while it is shown:
// the second report runs to its end and the window survives it.
TEST_F(PreviewTexto, JanelaImprimeEnquantoExibida)
{
    const QString saida = pasta.arquivo(QStringLiteral("da_janela.prn"));
    mapear(QStringLiteral("LPT1"), QStringLiteral("arquivo:") + saida);
    // Runs inside the outer engine's FinalizaImpressao, while its window is shown, so two engines
    // are alive at once.
    registro.aoExibir = [&]() {
        TPrintFast proprio;
        proprio.PageHeader = false;
        proprio.PrinterPort = QStringLiteral("LPT1");
        proprio.DefineArquivoSaida(QString());
        ASSERT_TRUE(proprio.IniciaImpressao());
        // Latin-1 turns each byte into the character of the same number, so the bytes pass through
        // the string unchanged: the 82 that stands for "é" comes out as 82 again.
        proprio.EnviaCodigo(QString::fromLatin1(registro.conteudoDoPath));  // already device text
        proprio.FinalizaImpressao();
        // Written after the inner report has finished; finding it in the record shows that the
        // window's action ran to its end.
        registro.texto << QStringLiteral("impresso");
    };
    TPrintFast motor;
    motor.Preview = true;
    motor.PageHeader = false;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(QString(), QStringLiteral("Pré-visualização"), 0, true);
    motor.FinalizaImpressao();

    EXPECT_THAT(registro.texto, ElementsAre("Pré-visualização", "impresso"));
    EXPECT_EQ(ler(saida), QByteArray("Pr\x82-visualiza\x87\xC6o\r\n"));
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini", "da_janela.prn"));
}

}  // namespace teste_printing_janela_preview_test
