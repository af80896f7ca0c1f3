/*
 * Checks the spreadsheet helpers: turning a cell address into row and column, reading an .xls file
 * by address and writing an .xlsx file. The reader is fed workbooks built in memory by a test
 * helper and saved to a temporary folder; the writer's result is unpacked and its XML parts
 * searched. Cells come back as text whatever their stored type, and a file that cannot be read or
 * written raises std::runtime_error.
 */
#include "platform/planilha.h"

#include "support/pasta_temporaria.h"
#include "support/planilha_xls_teste.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <stdexcept>

namespace teste_platform_planilha_test {

namespace {

TEST(Planilha, EnderecosDeCelula)
{
    struct Caso {
        const char* endereco;
        bool valido;
        unsigned linha;
        unsigned coluna;
    };
    // Rows and columns count from 0, and letters count in base 26 with A as 1: AB is 1 * 26 + 2 =
    // 28, so column 27, and row 500 becomes 499. Lower case is accepted; row 0 is not.
    const Caso casos[] = {
        {"A1", true, 0, 0}, {"c2", true, 1, 2}, {"Z10", true, 9, 25}, {"AA3", true, 2, 26}, {"AB500", true, 499, 27},
        {"", false, 0, 0},  {"A", false, 0, 0}, {"12", false, 0, 0},  {"A0", false, 0, 0}, {"A-1", false, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.endereco);
        // No case expects 99, so a valid address that left its results unset would be noticed.
        unsigned linha = 99;
        unsigned coluna = 99;
        EXPECT_EQ(planilha::endereco(QLatin1String(c.endereco), linha, coluna), c.valido);
        if (c.valido) {
            EXPECT_EQ(linha, c.linha);
            EXPECT_EQ(coluna, c.coluna);
        }
    }
}

TEST(Planilha, LeTextosENumerosPeloEndereco)
{
    PastaProgramaTemporaria pasta;
    const QString caminho = pasta.arquivo(QStringLiteral("municipios.xls"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(planilhaXlsTeste({{QStringLiteral("CoMunicipio"), QStringLiteral("NoMunicipio")},
                              {3106705.0, QStringLiteral("  S\u00e3o Jos\u00e9  ")},
                              {QStringLiteral("31"), 2.5}}));
    // Closing flushes the bytes to disk before the reader opens the same path.
    f.close();
    const auto planilha = planilha::abrirXls(caminho);
    EXPECT_EQ(planilha->Celula(QStringLiteral("A1")), QStringLiteral("CoMunicipio"));
    EXPECT_EQ(planilha->Celula(QStringLiteral("A2")), QStringLiteral("3106705"));  // a code typed as a number
    // The blanks around the stored name are trimmed.
    EXPECT_EQ(planilha->Celula(QStringLiteral("B2")), QStringLiteral("S\u00e3o Jos\u00e9"));
    EXPECT_EQ(planilha->Celula(QStringLiteral("A3")), QStringLiteral("31"));
    // Fractions use a point, whatever the decimal sign of the user's language.
    EXPECT_EQ(planilha->Celula(QStringLiteral("B3")), QStringLiteral("2.5"));
    // A cell past the used columns, one past the last row and a malformed address all read as
    // empty and do not throw.
    EXPECT_TRUE(planilha->Celula(QStringLiteral("C1")).isEmpty());
    EXPECT_TRUE(planilha->Celula(QStringLiteral("A40")).isEmpty());
    EXPECT_TRUE(planilha->Celula(QStringLiteral("1A")).isEmpty());
}

TEST(Planilha, ArquivoQueNaoEPlanilhaERecusado)
{
    PastaProgramaTemporaria pasta;
    const QString caminho = pasta.arquivo(QStringLiteral("municipios.xls"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The extension promises a workbook but the content is plain text, and the content decides.
    f.write("CoMunicipio;NoMunicipio;CoCep\n");
    f.close();
    EXPECT_THROW(planilha::abrirXls(caminho), std::runtime_error);
    EXPECT_THROW(planilha::abrirXls(pasta.arquivo(QStringLiteral("nenhum.xls"))), std::runtime_error);
}

// The .xlsx writer: one worksheet per tab, its text cells (accents kept,
// blanks left out) in the workbook's shared strings.
TEST(Planilha, GravaPastaDeTrabalhoXlsx)
{
    PastaProgramaTemporaria pasta;
    const QString caminho = pasta.arquivo(QStringLiteral("perfil.xlsx"));
    planilha::gravarXlsx(caminho, {{QStringLiteral("Tributações por UF"), {{QStringLiteral("UF"), QStringLiteral("% ICMS")},
                                                                            {QStringLiteral("SP"), QStringLiteral("18,00")}}},
                                   {QStringLiteral("Filiais"), {{QStringLiteral("01"), QString(), QStringLiteral("São José")}}}});
    // An .xlsx file is a zip archive; "unzip -p" prints one part of it to standard output. The
    // program must be installed: without it the text is empty and the searches below fail.
    const auto parte = [&](const char* Nome) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), caminho, QLatin1String(Nome)});
        unzip.waitForFinished(30000);
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString livro = parte("xl/workbook.xml");
    EXPECT_TRUE(livro.contains(QStringLiteral("name=\"Tributações por UF\""))) << livro.toStdString();
    EXPECT_TRUE(livro.contains(QStringLiteral("name=\"Filiais\""))) << livro.toStdString();
    const QString textos = parte("xl/sharedStrings.xml");
    // "18,00" and "01" are found as typed because cells are stored as text, which keeps the comma
    // and the leading zero.
    for (const char* t : {"UF", "% ICMS", "SP", "18,00", "01"})
        EXPECT_TRUE(textos.contains(QLatin1String(t))) << t;
    EXPECT_TRUE(textos.contains(QStringLiteral("São José")));
    // The blank cell is not written: C1 of the second tab holds the name.
    EXPECT_TRUE(parte("xl/worksheets/sheet2.xml").contains(QStringLiteral("r=\"C1\"")));
    EXPECT_FALSE(parte("xl/worksheets/sheet2.xml").contains(QStringLiteral("r=\"B1\"")));

    // The writer does not create missing folders; it throws.
    EXPECT_THROW(planilha::gravarXlsx(pasta.arquivo(QStringLiteral("nenhuma/pasta/perfil.xlsx")), {{QStringLiteral("A"), {}}}),
                 std::runtime_error);
}

}  // namespace

}  // namespace teste_platform_planilha_test
