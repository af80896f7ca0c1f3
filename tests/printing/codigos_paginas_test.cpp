/*
 * Pins down the text printing engine from single control codes up to whole print jobs. The first
 * tests check the code table of the printer models and the conversion of accents to code page 850;
 * the next ones check the page selection text and the reading of page files marked with [PagN ...]
 * lines. The last three run the engine with its port sent to a file, and compare the bytes that
 * reach the device with those a helper rebuilds. In those, names, selection and mode are set
 * before IniciaImpressao.
 */
#include "motor_teste.h"

#include "printing/codigos_impressora.h"
#include "printing/file_page.h"

#include <gmock/gmock.h>

namespace teste_printing_codigos_paginas_test {

using ::testing::ElementsAre;

namespace {

// Shows a code as the bytes the device gets, in upper-case pairs split by blanks, so that
// unprintable codes can be read in a failure: ESC E becomes "1B 45".
QString hex(const QString& codigo)
{
    return QString::fromLatin1(codigosImpressora::bytesDispositivo(codigo).toHex(' ').toUpper());
}

// Keeps the codes in slot order, so comparing with an expected list also checks how many slots
// there are and where each code sits.
QStringList hexDoModelo(int modelo)
{
    QStringList r;
    for (const QString& c : codigosImpressora::codigosDoModelo(modelo))
        r << hex(c);
    return r;
}

}  // namespace

TEST(CodigosImpressora, CodigosPorModelo)
{
    // Slots 0 to 11 are pairs, on and then off: two condensed pitches, elite, bold, expanded and
    // line spacing; slot 12 ends the page. Slots 3 and 5 may hold the same code, since leaving
    // condensed 20 and leaving elite both return to the same pitch.
    const QStringList epson{"0F", "12", "1B 4D 0F", "1B 50", "1B 4D", "1B 50", "1B 45",
                            "1B 46", "1B 57 01", "1B 57 00", "1B 30", "1B 32", "0C", "1B 43"};
    for (int modelo : {pfEpson9pinos, pfEpsonStylusC2, pfCanonBJC4000, pfEpson24pinos})
        EXPECT_EQ(hexDoModelo(modelo), epson) << modelo;
    EXPECT_EQ(hexDoModelo(pfPadraoIBM),
              QStringList({"0F", "12", "1E 35", "1E 30", "1E 32", "1E 30", "1B 45", "1B 46", "1B 57 01", "1B 57 00",
                           "1B 30", "1B 32", "0C", "1B 43"}));
    EXPECT_EQ(hexDoModelo(pfRima),
              QStringList({"0F", "12", "1B 5B 05", "1B 5B 00", "1B 5B 02", "1B 5B 01", "1B 45", "1B 46", "1B 57 01",
                           "1B 57 00", "1B 30", "1B 32", "0C", "1B 43"}));
    // Differs from the IBM list above only in slots 6 and 7, bold on and off.
    EXPECT_EQ(hexDoModelo(pfEmiliaPS),
              QStringList({"0F", "12", "1E 35", "1E 30", "1E 32", "1E 30", "1B 67", "1B 68", "1B 57 01", "1B 57 00",
                           "1B 30", "1B 32", "0C", "1B 43"}));
    // Differs from the Epson list only in slot 0 and slot 12, where 1B 69 takes the place of the
    // form feed 0C. The loading checks below rely on that second difference.
    EXPECT_EQ(hexDoModelo(pfBematech),
              QStringList({"1D F9 20 00", "12", "1B 4D 0F", "1B 50", "1B 4D", "1B 50", "1B 45", "1B 46", "1B 57 01",
                           "1B 57 00", "1B 30", "1B 32", "1B 69", "1B 43"}));

    // The two ink-jet models differ only in compressed print on.
    const QList<QString> dj500 = codigosImpressora::codigosDoModelo(pfDeskjet500);
    const QList<QString> dj600 = codigosImpressora::codigosDoModelo(pfDeskjet600);
    for (int slot = 0; slot < codigosImpressora::kQuantidade; ++slot) {
        // Slot 2 must differ, so a table merely copied from one model to the other fails here.
        if (slot == 2)
            EXPECT_NE(dj500[slot], dj600[slot]);
        else
            EXPECT_EQ(dj500[slot], dj600[slot]) << slot;
    }
    // These bytes spell ESC (s16.67H, the same code as slot 2 below: this model uses one pitch for
    // both condensed settings.
    EXPECT_EQ(hex(dj500[0]), "1B 28 73 31 36 2E 36 37 48");
    EXPECT_EQ(dj500[2], QStringLiteral("\x1B(s16.67H"));
    EXPECT_EQ(dj600[2], QStringLiteral("\x1B(s20H"));
    EXPECT_EQ(dj500[6], QStringLiteral("\x1B(s3B"));
    EXPECT_EQ(dj500[7], QStringLiteral("\x1B(s-3B"));
    EXPECT_EQ(dj500[10], QStringLiteral("\x1B(s1P"));
    EXPECT_EQ(dj500[11], QStringLiteral("\x1B(s0P"));

    // Loading: a model outside the list keeps the previous report's values.
    TCodigosImpressora codigos;
    // The order matters. Bematech comes first because its page code is not the common 0C, so 1B 69
    // after the unknown model 42 proves that the values were kept and not reset. pfRima then shows
    // that a known model still replaces them.
    codigos.carregar(pfBematech);
    EXPECT_EQ(hex(codigos.SaltoPagina), "1B 69");
    codigos.carregar(42);
    EXPECT_EQ(hex(codigos.SaltoPagina), "1B 69");
    codigos.carregar(pfRima);
    EXPECT_EQ(hex(codigos.SaltoPagina), "0C");
    EXPECT_EQ(hex(codigos.codigo(3)), "1B 5B 00");
}

// Conversion takes two stages: the engine swaps characters inside the string, then
// bytesDispositivo turns each into one byte. The size check in the lambda holds the swap to one
// character for one, as a longer or shorter text would shift the columns after it.
TEST(CodigosImpressora, ConversaoParaCp850)
{
    TPrintFast motor;
    const auto dispositivo = [&](const QString& texto) {
        QString convertido;
        motor.ConverteCaracteres(texto, convertido);
        EXPECT_EQ(convertido.size(), texto.size());
        return codigosImpressora::bytesDispositivo(convertido);
    };
    // The ordinal º and the degree sign ° look alike but must stay apart: A7 for the first, F8 for
    // the second.
    EXPECT_EQ(dispositivo(QStringLiteral("Nº")), QByteArray("\x4E\xA7"));
    EXPECT_EQ(dispositivo(QStringLiteral("45°")), QByteArray("\x34\x35\xF8"));
    // Outside the table: the character's own Windows-1252 byte.
    EXPECT_EQ(dispositivo(QStringLiteral("òùì€")), QByteArray("\xF2\xF9\xEC\x80"));

    // Both lists run in the same order, one byte per character: á is A0, Á is B5, and so on to º,
    // which is A7.
    const QString caracteres = QStringLiteral("áÁãÃâÂäÄàÀéÉêÊëËíÍîÎïÏóÓõÕôÔöÖúÚûÛüÜçÇ°ñÑªº");
    const QByteArray cp850("\xA0\xB5\xC6\xC7\x83\xB6\x84\x8E\x85\xB7\x82\x90\x88\xD2\x89\xD3\xA1\xD6\x8C\xD7\x8B"
                           "\xD8\xA2\xE0\xE4\xE5\x93\xE2\x94\x99\xA3\xE9\x96\xEA\x81\x9A\x87\x80\xF8\xA4\xA5\xA6\xA7");
    // The string above has 43 characters, one per table entry. An entry added to the table stops
    // the test here until both lists gain its character and byte.
    ASSERT_EQ(motor.TabelaCaracteres.size(), 43);
    EXPECT_EQ(dispositivo(caracteres).toHex(' ').toStdString(), cp850.toHex(' ').toStdString());
}

TEST(SelecaoPaginas, ExpansaoDoTexto)
{
    struct Caso {
        const char* texto;
        const char* esperado;
        bool recusado;
    };
    // An empty result alone does not mean a refusal: "-" gives an empty text with the flag clear,
    // while "5-3" gives one with the flag set. In an accepted text each page ends with ";", so
    // "3-5" becomes "3;4;5;".
    const Caso casos[] = {
        {"", "", false},
        {"  2;4  ", "2;4;", false},
        {"7", "7;", false},
        {"2;4;", "2;4;", false},
        {"3-5", "3;4;5;", false},
        {"1;3;5-7", "1;3;5;6;7;", false},
        {"-3", "3;", false},          // leading non-digits go
        {";-", "", true},
        {"-", "", false},             // nothing left
        {"1;3-", "1;", false},        // an incomplete range is dropped
        {"1;2-3-4;5", "1;", false},   // ... with everything after it
        {"5-3", "", true},
        {"1;;2", "", true},
        {"1--2", "", true},
        {"2-;3", "", true},
        {"1;-2", "", true},
        {"a", "", true},
        {"1, 2", "", true},
    };
    for (const Caso& c : casos) {
        bool recusado = false;
        EXPECT_EQ(TPrintFast::ExpandePaginas(QString::fromLatin1(c.texto), &recusado), QString::fromLatin1(c.esperado))
            << '"' << c.texto << '"';
        EXPECT_EQ(recusado, c.recusado) << '"' << c.texto << '"';
    }

    TPrintFast motor;
    motor.DefinePaginasSelecionadas(QStringLiteral("5-3"));
    EXPECT_TRUE(motor.PaginasSelecionadas.isEmpty());
    motor.DefineTodasPaginas(false);
    EXPECT_TRUE(motor.ImprimePagina(9));  // a refused text prints every page
    // The field is set directly, past the expansion, to reach forms that the expansion would not
    // produce.
    motor.PaginasSelecionadas = QStringLiteral("2;4");
    EXPECT_TRUE(motor.PaginaNaSelecao(4));  // a last item without ";" counts
    EXPECT_FALSE(motor.PaginaNaSelecao(3));
    motor.PaginasSelecionadas = QStringLiteral("2;x;4;");
    EXPECT_FALSE(motor.PaginaNaSelecao(4));  // an item that does not convert ends the test
}

// The count is the last page number, 7, although only two pages are present. Asking for the absent
// page 4 must not use up page 7, which is read right after it.
TEST_F(MotorTexto, ArquivoDePaginasLeituraComLacunas)
{
    pasta.escrever(QStringLiteral("p.txt"),
                   QStringLiteral("[Pag1 INICIO]\n[Pag1,Lin1]=um\n[Pag1,Lin3]=três\n[Pag1 FIM]\n"
                                  "[Pag7 INICIO]\n[Pag7,Lin1]=sete\n[Pag7 FIM]"));
    TFilePage arquivo;
    arquivo.DefineNomeArquivo(pasta.arquivo(QStringLiteral("p.txt")));
    ASSERT_TRUE(arquivo.AbreLeitura());
    EXPECT_EQ(arquivo.QuantidadePaginas(), 7);
    QString texto;
    ASSERT_TRUE(arquivo.LePagina(1, texto));
    EXPECT_EQ(texto, QStringLiteral("um\r\ntrês\r\n"));  // line 2 was never written: line 3 follows
    EXPECT_FALSE(arquivo.LePagina(4, texto));
    ASSERT_TRUE(arquivo.LePagina(7, texto));
    EXPECT_EQ(texto, QStringLiteral("sete\r\n"));
    ASSERT_TRUE(arquivo.LePagina(1, texto));  // backwards: read again from the start
    EXPECT_EQ(texto, QStringLiteral("um\r\ntrês\r\n"));

    pasta.escrever(QStringLiteral("q.txt"), QStringLiteral("abc\ndef"));
    // The same object moves on to another file, so nothing of the seven pages before may remain.
    arquivo.DefineNomeArquivo(pasta.arquivo(QStringLiteral("q.txt")));
    ASSERT_TRUE(arquivo.AbreLeitura());
    EXPECT_EQ(arquivo.QuantidadePaginas(), 3);  // no page numbers: lines plus one
    EXPECT_FALSE(arquivo.LePagina(1, texto));

    arquivo.DefineNomeArquivo(pasta.arquivo(QStringLiteral("nao.txt")));
    EXPECT_FALSE(arquivo.AbreLeitura());
    EXPECT_TRUE(arquivo.Indisponivel());
    EXPECT_EQ(arquivo.QuantidadePaginas(), 0);

    int pagina = -1;
    int linha = -1;
    EXPECT_TRUE(TFilePage::ExtraiPagina(QStringLiteral("[Pag12 INICIO]\r\n"), pagina));
    EXPECT_EQ(pagina, 12);
    EXPECT_TRUE(TFilePage::ExtraiPagina(QStringLiteral("[Pag345 FIM]"), pagina));
    EXPECT_EQ(pagina, 345);
    EXPECT_TRUE(TFilePage::ExtraiPagina(QStringLiteral("[Pag3,Lin14]=x"), pagina));
    EXPECT_TRUE(TFilePage::ExtraiLinha(QStringLiteral("[Pag3,Lin14]=x"), linha));
    EXPECT_EQ(pagina, 3);
    EXPECT_EQ(linha, 14);
    EXPECT_FALSE(TFilePage::ExtraiPagina(QString(), pagina));
    // A failed extraction leaves the output argument alone: linha still holds the 14 read before.
    EXPECT_FALSE(TFilePage::ExtraiLinha(QStringLiteral("[Pag3 FIM]"), linha));
    EXPECT_EQ(linha, 14);
}

namespace {

// Writes a report of five pages (two body lines per page, one on the last)
// with a three-line header; body lines carry accents.
void relatorioDeCincoPaginas(TPrintFast& motor)
{
    // Five lines per page less three of header leave two for the body, so the nine texts below
    // fill four pages and start a fifth without any explicit page break.
    motor.PageWidth = 30;
    motor.QtLines = 5;
    // A printed date and time would make the expected bytes change with each run.
    motor.HeaderData().PrintDateTime = false;
    motor.HeaderData().Title1 = QStringLiteral("R");
    ASSERT_TRUE(motor.IniciaImpressao());
    for (int p = 1; p <= 5; ++p) {
        motor.ImprimeTexto(QString(), QStringLiteral("página %1 a").arg(p), 0, true);
        if (p < 5)
            motor.ImprimeTexto(QString(), QStringLiteral("página %1 ç").arg(p), 2, true);
    }
    // Pages left out by the selection are counted too, so this also holds when only 2 and 4 are
    // printed.
    EXPECT_EQ(motor.PageNumber, 5);
    motor.FinalizaImpressao();
}

// Rebuilds the bytes of page p, with accents in code page 850. The first line fills the 30
// columns: 15 blanks, "R", 10 characters up to the number and 4 digits for it. A blank line and a
// rule complete the header.
QByteArray paginaDoDispositivo(int p, bool ultima)
{
    QByteArray r = QByteArray(15, ' ') + "R" + "  P\xA0gina: " + QByteArray::number(p).rightJustified(4, '0') + "\r\n"
                   + QByteArray(30, ' ') + "\r\n" + QByteArray(30, '-') + "\r\n" + "p\xA0gina " + QByteArray::number(p)
                   + " a\r\n";
    // The second body line was printed at column 2, hence the two blanks; the last page does not
    // have it.
    if (!ultima)
        r += "  p\xA0gina " + QByteArray::number(p) + " \x87\r\n";
    return r;
}

}  // namespace

// Pages "2;4" of a five-page report: only those reach the device and the page
// file; the others still advance the page numbers.
TEST_F(MotorTexto, ImprimeSoAsPaginasEscolhidas)
{
    TPrintFast motor;
    const QString saida = portaEmArquivo(motor);
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("rel.txt")));
    motor.DefinePaginasSelecionadas(QStringLiteral("2;4"));
    motor.DefineTodasPaginas(false);
    relatorioDeCincoPaginas(motor);

    EXPECT_EQ(ler(saida), paginaDoDispositivo(2, false) + "\x0C" + paginaDoDispositivo(4, false) + "\x0C");
    // The page file keeps the text unconverted: á is E1 here and A0 at the device, ç is E7 and 87.
    // Its line numbers include the header, so the second body line is Lin5.
    const QByteArray paginas = ler(pasta.arquivo(QStringLiteral("rel.txt")));
    EXPECT_TRUE(paginas.startsWith("[Pag2 INICIO]\r\n[Pag2,Lin1]="));
    EXPECT_TRUE(paginas.contains("[Pag2 FIM]\r\n[Pag4 INICIO]\r\n"));
    EXPECT_TRUE(paginas.endsWith("[Pag4,Lin5]=  p\xE1gina 4 \xE7\r\n[Pag4 FIM]\r\n"));
    EXPECT_FALSE(paginas.contains("[Pag1") || paginas.contains("[Pag3") || paginas.contains("[Pag5"));
}

// A saved page file printed again: the chosen pages, converted for the
// printer, each ended with a form feed; the saved file stays.
TEST_F(MotorTexto, ReimprimePaginasDeArquivoSalvo)
{
    {
        // The block ends the first engine before its file is read, so the reprint can depend only
        // on what is on disk.
        TPrintFast motor;
        portaEmArquivo(motor, QStringLiteral("original.prn"));
        motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("rel.txt")));
        relatorioDeCincoPaginas(motor);
    }
    const QByteArray salvo = ler(pasta.arquivo(QStringLiteral("rel.txt")));

    TPrintFast motor;
    const QString saida = portaEmArquivo(motor, QStringLiteral("reimpressao.prn"));
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("rel.txt")));
    // In this mode the output name set above is the file to read from, not one to write.
    motor.DefineReimpressao(true);
    // A range of one page is valid: the text expands to pages 1, 3 and 5.
    motor.DefinePaginasSelecionadas(QStringLiteral("1;3-3;5"));
    motor.DefineTodasPaginas(false);
    ASSERT_TRUE(motor.IniciaImpressao());
    ASSERT_TRUE(motor.Reimpressao);
    motor.ReimprimeArquivo();

    EXPECT_EQ(ler(saida), paginaDoDispositivo(1, false) + "\x0C" + paginaDoDispositivo(3, false) + "\x0C"
                              + paginaDoDispositivo(5, true) + "\x0C");
    EXPECT_FALSE(motor.Reimpressao);
    EXPECT_FALSE(motor.ReimprimindoArquivo);
    EXPECT_EQ(ler(pasta.arquivo(QStringLiteral("rel.txt"))), salvo);
    // The listing shows that the reprint leaves no working file behind, only the port settings,
    // the two device outputs and the page file.
    EXPECT_THAT(arquivosDaPasta(), ElementsAre("Impressoras.ini", "original.prn", "reimpressao.prn", "rel.txt"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

// The start does not notice the missing file: IniciaImpressao succeeds and ReimprimeArquivo fails,
// with one message, nothing sent to the device and the reprint mode switched off.
TEST_F(MotorTexto, ReimpressaoSemArquivoNaoImprime)
{
    TPrintFast motor;
    const QString saida = portaEmArquivo(motor);
    motor.DefineArquivoSaida(pasta.arquivo(QStringLiteral("sumiu.txt")));
    motor.DefineReimpressao(true);
    ASSERT_TRUE(motor.IniciaImpressao());
    motor.ReimprimeArquivo();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre("Atenção !!! Não conseguiu abrir o arquivo que permite a seleção das páginas a serem "
                            "impressas. "));
    EXPECT_TRUE(ler(saida).isEmpty());
    EXPECT_FALSE(motor.Reimpressao);
}

}  // namespace teste_printing_codigos_paginas_test
