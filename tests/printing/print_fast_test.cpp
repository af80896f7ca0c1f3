#include "motor_teste.h"

#include "platform/win1252.h"
#include "printing/file_page.h"

#include <gmock/gmock.h>

namespace teste_printing_print_fast_test {

using ::testing::ElementsAre;

namespace {

QByteArray sp(int n)
{
    return QByteArray(n, ' ');
}

QByteArray cp1252(const QString& texto)
{
    return plataforma::win1252::codificarComPerda(texto);
}

}  // namespace

// A small two-page report, byte for byte: the header (date and time, centred
// title, page number, left/right texts, column captions, dashed line), a
// piece with a bold code, padding to columns, CP850 on the device only, CR LF
// line ends and the form feed between pages; the page file keeps the raw
// Windows-1252 text.
TEST_F(MotorTexto, RelatorioDeDuasPaginasByteAByte)
{
    TPrintFast motor;
    const QString saida = portaEmArquivo(motor);
    motor.PageWidth = 60;
    motor.QtLines = 8;
    motor.HeaderData().Title1 = QStringLiteral("Vendas");
    motor.HeaderData().Left2 = QStringLiteral("Loja 1");
    motor.HeaderData().Right2 = QStringLiteral("Dez");
    motor.HeaderData().ColHeader1 = QStringLiteral("Cód,0;Descrição,10");
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("paginas.txt")));

    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("Item"), 0, false);
    EXPECT_EQ(motor.PCol(), 6);  // code prefix included
    motor.ImprimeTexto(QString(), QStringLiteral("Nº 1"), 10, true);
    motor.ImprimeTexto(QString(), QStringLiteral("45°"), 5, true);
    motor.ImprimeTexto(QString(), QString(), 0, true);
    EXPECT_EQ(motor.PageNumber, 2);  // the full page broke by itself
    motor.ImprimeTexto(QString(), QStringLiteral("Fim"), 0, true);
    EXPECT_EQ(motor.LinesHeader, 5);
    motor.FinalizaImpressao();

    const auto cabecalho = [](const char* pagina) {
        return QByteArray("15/12/2026 10:30:07") + sp(8) + "Vendas" + sp(15) + "P\xA0gina:" + sp(1) + pagina
               + "\r\n" + "Loja 1" + sp(51) + "Dez\r\n" + "\r\n" + "C\xA2" "d" + sp(7) + "Descri\x87\xC6o\r\n"
               + QByteArray(60, '-') + "\r\n";
    };
    const QByteArray esperado = cabecalho("0001") + "\x1B" "EItem" + sp(6) + "N\xA7 1\r\n" + sp(5) + "45\xF8\r\n"
                                + "\r\n" + "\x0C" + cabecalho("0002") + "Fim\r\n";
    EXPECT_EQ(ler(saida), esperado);

    const auto cabecalhoBruto = [](int pagina) {
        const QString p = QString::number(pagina);
        const QString n = QStringLiteral("%1").arg(pagina, 4, 10, QLatin1Char('0'));
        return QStringList{
            QStringLiteral("[Pag%1,Lin1]=15/12/2026 10:30:07        Vendas               Página: %2").arg(p, n),
            QStringLiteral("[Pag%1,Lin2]=Loja 1").arg(p) + QString(51, QLatin1Char(' ')) + QStringLiteral("Dez"),
            QStringLiteral("[Pag%1,Lin3]=").arg(p),
            QStringLiteral("[Pag%1,Lin4]=Cód       Descrição").arg(p),
            QStringLiteral("[Pag%1,Lin5]=").arg(p) + QString(60, QLatin1Char('-')),
        };
    };
    QStringList linhas{QStringLiteral("[Pag1 INICIO]")};
    linhas << cabecalhoBruto(1)
           << QStringLiteral("[Pag1,Lin6]=Item      Nº 1") << QStringLiteral("[Pag1,Lin7]=     45°")
           << QStringLiteral("[Pag1,Lin8]=") << QStringLiteral("[Pag1 FIM]") << QStringLiteral("[Pag2 INICIO]");
    linhas << cabecalhoBruto(2) << QStringLiteral("[Pag2,Lin6]=Fim") << QStringLiteral("[Pag2 FIM]");
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("paginas.txt"))), cp1252(linhas.join(QStringLiteral("\r\n")) + "\r\n"));
    // A page file given by name stays; the direct port needs no temporary file.
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini", "paginas.txt", "saida.prn"));
}

// Without the page header: a piece left of the current column is written
// right after the previous text, lines are numbered from 0 in the page file,
// and the page end of the thermal model is the paper cut.
TEST_F(MotorTexto, SemCabecalhoPecaAEsquerdaECorteDePapel)
{
    TPrintFast motor;
    const QString saida = portaEmArquivo(motor);
    motor.PageHeader = false;
    motor.PrinterName = pfBematech;
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("p.txt")));

    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(QString(), QStringLiteral("abcdef"), 0, false);
    motor.ImprimeTexto(QString(), QStringLiteral("XY"), 3, false);
    EXPECT_EQ(TPrintFast::ColunaAtual(), 5);
    motor.ImprimeTexto(QString(), QStringLiteral("Z"), 8, true);
    motor.NovaPagina();
    motor.ImprimeTexto(QString(), QStringLiteral("ok"), 2, true);
    motor.FinalizaImpressao();

    EXPECT_EQ(ler(saida), QByteArray("abcdefXY   Z\r\n\x1B\x69  ok\r\n"));
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("p.txt"))),
              QByteArray("[Pag1,Lin0]=abcdefXY   Z\r\n[Pag1 FIM]\r\n[Pag2,Lin0]=  ok\r\n[Pag2 FIM]\r\n"));
}

// Memory only: nothing is written anywhere; the lines are kept, an empty one
// as one blank, and page numbers above 9999 print in full.
TEST_F(MotorTexto, SomenteMemoriaNaoGravaArquivo)
{
    TPrintFast motor;
    portaEmArquivo(motor);
    motor.GerarRelatorioMemoria = true;
    motor.ForcarGuardarConteudo = true;
    motor.PageWidth = 40;
    motor.HeaderData().PrintDateTime = false;
    motor.HeaderData().FirstPage = 12345;
    motor.DefineArquivoSaida(QString());  // would otherwise go to the temporary folder

    ASSERT_TRUE(motor.IniciaImpressao());
    motor.EnviaCodigo(motor.Codigos().LigaNegrito);
    motor.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("Ação"), 2, true);
    motor.ImprimeTexto(QString(), QString(), 0, true);
    motor.NovaPagina();
    motor.FinalizaImpressao();

    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini"));
    ASSERT_GE(motor.Conteudo.size(), 6);
    EXPECT_EQ(motor.Conteudo[0], QString(28, QLatin1Char(' ')) + QStringLiteral("Página: 12345"));
    EXPECT_EQ(motor.Conteudo[3], QStringLiteral("  Ação"));
    EXPECT_EQ(motor.Conteudo[4], QStringLiteral(" "));
    // The page was padded with blank lines up to QtLines.
    EXPECT_EQ(motor.Conteudo.size(), 60);
    QString texto;
    motor.RetornaConteudo(texto);
    EXPECT_TRUE(texto.startsWith(motor.Conteudo[0] + QStringLiteral("\r\n")));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(MotorTexto, SaidaQueNaoAbreAvisaERecusaOInicio)
{
    TPrintFast motor;
    mapear(QStringLiteral("LPT1"), QStringLiteral("arquivo:") + pasta.arquivo(QStringLiteral("nao/existe/x.prn")));
    motor.PrinterPort = QStringLiteral("lpt1");  // port names are compared without case
    EXPECT_FALSE(motor.IniciaImpressao());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre("Impressora sendo utilizada ou não pronta."));
}

// With Windows printing the code prefix is dropped; the clean-up deletes only
// the files the engine made, never a file named like the port.
TEST_F(MotorTexto, ImpressaoWindowsSemCodigosELimpezaSoDosProprios)
{
    TPrintFast motor;
    pasta.escrever(QStringLiteral("porta"), QStringLiteral("não apagar"));
    motor.PrinterPort = pasta.arquivo(QStringLiteral("porta"));
    motor.Windows().PrintForWindows = true;
    motor.PageHeader = false;
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("pag.txt")));

    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(motor.Codigos().LigaExpandido, QStringLiteral("Título"), 1, true);
    motor.EnviaCodigo(motor.Codigos().LigaNegrito);
    const QString temporario = TPrintFast::ArquivoTemporario();
    EXPECT_EQ(temporario, pasta.arquivo(QStringLiteral("pag.07")));
    QString texto;
    motor.RetornaConteudo(texto);
    EXPECT_EQ(texto, QStringLiteral(" Título\r\n"));
    motor.ApagaArquivosTemporarios();

    EXPECT_FALSE(QFile::exists(temporario));
    EXPECT_FALSE(QFile::exists(pasta.arquivo(QStringLiteral("pag.txt"))));
    EXPECT_TRUE(QFile::exists(pasta.arquivo(QStringLiteral("porta"))));
}

TEST_F(MotorTexto, TemporarioSemNomeDePaginasVaiParaGelmarinTmp)
{
    TPrintFast motor;
    motor.Preview = true;  // no preview window registered: the text is only collected
    motor.PageHeader = false;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    EXPECT_EQ(TPrintFast::ArquivoTemporario(), pasta.arquivo(QStringLiteral("Gelmarin/Tmp/15121030.07")));
    EXPECT_EQ(TPrintFast::ArquivoPaginas()->NomeArquivo(), pasta.arquivo(QStringLiteral("Gelmarin/Tmp/15121030.txt")));
    motor.ImprimeTexto(QString(), QStringLiteral("x"), 0, true);
    motor.FinalizaImpressao();
    // Both were the engine's own and go at the end.
    EXPECT_TRUE(arquivosDaPasta().isEmpty()) << arquivosDaPasta().join(' ').toStdString();
}

// Another session on the same program folder printed in the same minute:
// its page and spool files are never taken over.
TEST_F(MotorTexto, OutraImpressaoNoMesmoMinutoGuardaSeusArquivos)
{
    QDir().mkpath(pasta.arquivo(QStringLiteral("Gelmarin/Tmp")));
    pasta.escrever(QStringLiteral("Gelmarin/Tmp/15121030.txt"), QStringLiteral("paginas de outra sessao"));
    pasta.escrever(QStringLiteral("Gelmarin/Tmp/15121030_2.07"), QStringLiteral("spool de outra sessao"));
    TPrintFast motor;
    motor.Preview = true;
    motor.PageHeader = false;
    motor.DefineArquivoSaida(QString());
    ASSERT_TRUE(motor.IniciaImpressao());
    EXPECT_EQ(TPrintFast::ArquivoTemporario(), pasta.arquivo(QStringLiteral("Gelmarin/Tmp/15121030_3.07")));
    EXPECT_EQ(TPrintFast::ArquivoPaginas()->NomeArquivo(), pasta.arquivo(QStringLiteral("Gelmarin/Tmp/15121030_3.txt")));
    motor.ImprimeTexto(QString(), QStringLiteral("x"), 0, true);
    motor.FinalizaImpressao();
    EXPECT_EQ(arquivosDaPasta(),
              (QStringList{QStringLiteral("Gelmarin/Tmp/15121030.txt"), QStringLiteral("Gelmarin/Tmp/15121030_2.07")}));
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("Gelmarin/Tmp/15121030.txt"))), QByteArray("paginas de outra sessao"));
}

TEST_F(MotorTexto, AntesDaNovaPaginaPodeMudarONumero)
{
    TPrintFast motor;
    motor.GerarRelatorioMemoria = true;
    motor.ForcarGuardarConteudo = true;
    motor.PageWidth = 20;
    motor.QtLines = 4;
    motor.HeaderData().PrintDateTime = false;
    QList<int> chamadas;
    motor.OnBeforeNewPage = [&](TPrintFast&, int& pagina) {
        chamadas << pagina;
        if (pagina == 1)
            pagina = 7;
    };
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(QString(), QStringLiteral("a"), 0, true);
    motor.FinalizaImpressao();
    EXPECT_THAT(chamadas, ElementsAre(1, 8));  // once per page, the second after the change
    EXPECT_EQ(motor.Conteudo[0], QString(10, QLatin1Char(' ')) + QStringLiteral("Página: 0007"));
}

TEST(FormataNumero, MascarasDecimais)
{
    TPrintFast motor;
    struct Caso {
        const char* mascara;
        double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"#,##0.00", 123.45, "  123,45"},
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 12345678.9, "12.345.678,90"},
        {"#,##0.00", -5, "   -5,00"},
        {"0.00", -0.001, "0,00"},
        {"#,##0", 1234, "1.234"},
        {"000", 7, "007"},
        {"0.##", 2.5, " 2,5"},
    };
    for (const Caso& c : casos) {
        QString texto;
        motor.FormataNumero(QString::fromLatin1(c.mascara), texto, c.valor);
        EXPECT_EQ(texto, QString::fromLatin1(c.esperado)) << c.mascara << " " << c.valor;
    }
    QString r;
    motor.Replica(QLatin1Char('*'), 0, r);
    EXPECT_TRUE(r.isEmpty());
    motor.Replica(QLatin1Char('*'), -2, r);
    EXPECT_TRUE(r.isEmpty());
    motor.Replica(QLatin1Char('*'), 3, r);
    EXPECT_EQ(r, QStringLiteral("***"));
}

TEST_F(MotorTexto, SaltaLinhasAvancaOuQuebraAPagina)
{
    TPrintFast motor;
    motor.GerarRelatorioMemoria = true;
    motor.ForcarGuardarConteudo = true;
    motor.PageHeader = false;
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(QString(), QStringLiteral("a"), 0, true);
    motor.SaltaLinhas(4, false);
    EXPECT_EQ(motor.LineNumber, 4);
    EXPECT_EQ(motor.Conteudo.size(), 4);
    motor.SaltaLinhas(2, true);  // behind the current line: a new page, then two lines
    EXPECT_EQ(motor.PageNumber, 2);
    EXPECT_EQ(motor.LineNumber, 2);
    EXPECT_EQ(motor.Conteudo.size(), 4 + 57 + 2);
}

// A printer acts on each code as it comes, so a device gets every piece at
// once; a plain file only needs the whole report and is written in blocks.
TEST_F(MotorTexto, PecaChegaNaHoraSoAoDispositivo)
{
    for (const char* tipo : {"dispositivo", "arquivo"}) {
        SCOPED_TRACE(tipo);
        const QString alvo = pasta.arquivo(QStringLiteral("%1.prn").arg(QLatin1String(tipo)));
        QFile(alvo).open(QIODevice::WriteOnly);
        mapear(QStringLiteral("LPT1"), QLatin1String(tipo) + QLatin1Char(':') + alvo);
        TPrintFast motor;
        motor.PrinterPort = QStringLiteral("LPT1");
        motor.PageHeader = false;
        ASSERT_TRUE(motor.IniciaImpressao());
        motor.ImprimeTexto(motor.Codigos().LigaNegrito, QStringLiteral("abc"), 0, false);
        motor.EnviaCodigo(motor.Codigos().DesligaNegrito);
        const bool dispositivo = QLatin1String(tipo) == QLatin1String("dispositivo");
        EXPECT_EQ(ler(alvo), dispositivo ? QByteArray("\x1B" "Eabc\x1B" "F") : QByteArray());
        motor.FinalizaImpressao();
        EXPECT_EQ(ler(alvo), QByteArray("\x1B" "Eabc\x1B" "F"));
    }
}

TEST_F(MotorTexto, ErroDeGravacaoChegaAoChamador)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    mapear(QStringLiteral("LPT1"), QStringLiteral("dispositivo:/dev/full"));
    TPrintFast motor;
    motor.PrinterPort = QStringLiteral("LPT1");
    motor.PageHeader = false;
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ImprimeTexto(QString(), QStringLiteral("linha"), 0, true);
    EXPECT_THROW(motor.FinalizaImpressao(), EInOutError);
    ASSERT_TRUE(motor.IniciaImpressao());
    EXPECT_THROW(motor.ImprimeTexto(QString(), QStringLiteral("sem fim de linha"), 0, false), EInOutError);
    motor.ApagaArquivosTemporarios();
}

}  // namespace teste_printing_print_fast_test
