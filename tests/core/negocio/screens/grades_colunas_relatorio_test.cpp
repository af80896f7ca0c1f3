// The data, totals and settings grids of a listing screen with configurable
// columns, built from a real database and formatted through the real
// widgets.
#include "core/db/sql_connection.h"
#include "core/negocio/screens/grades_colunas_relatorio.h"
#include "core/texto/conversao_texto.h"
#include "support/banco_teste.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace teste_core_negocio_screens_grades_colunas_relatorio_test {

namespace {

class GradesColunasRelatorio : public TesteComConexao {
protected:
    void coluna(int ordem, const char* campo, const char* titulo, int tamanho, const char* mascara = "",
                const char* selecionado = "S", const char* padrao = "N", const char* tela = "FANALISEVENDAS")
    {
        // Each arg() fills the lowest markers still open, so the calls have to keep this order:
        // %1, then %2 to %6 together, then %7 and %8. The marker %1 stands twice and gives ORDPAD
        // and ORDEM the same number.
        banco.executar(QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, "
                                      "PADRAO, SELECIONADO, TAMANHO, MASCARA, CALCULADO, FORMULA, TOTALCOL) VALUES "
                                      "(%1, 'PEDIDOI', '%2', '%3', '%4', %1, '%5', '%6', %7, '%8', 'N', '', 'S')")
                           .arg(ordem)
                           .arg(QLatin1String(campo), QLatin1String(tela), QString::fromUtf8(titulo),
                                QLatin1String(padrao), QLatin1String(selecionado))
                           .arg(tamanho)
                           .arg(QLatin1String(mascara)));
    }
    // True builds the grids from the columns with SELECIONADO S, false from those with PADRAO S.
    bool monta(bool selecionados)
    {
        return FMontaGradesVarCorel(&grade, &totais, &config, cn.get(), QStringLiteral("FANALISEVENDAS"), selecionados);
    }
    // A cell without an item reads as empty text, so the tests do not tell the two apart.
    static QString celula(const QTableWidget& g, int l, int c)
    {
        const QTableWidgetItem* i = g.item(l, c);
        return i ? i->text() : QString();
    }
    // The table takes ownership of the new item and deletes the one it replaces.
    static void escreve(QTableWidget& g, int l, int c, const QString& t) { g.setItem(l, c, new QTableWidgetItem(t)); }

    QTableWidget grade, totais, config;
};

TEST_F(GradesColunasRelatorio, MontaAsTresGradesNaOrdemDasColunas)
{
    // Inserted out of order, so the order of the grid has to come from the table's numbers. CFOP
    // is a default column but not a chosen one, and the row of FOUTRA has to be left out although
    // it is both.
    coluna(3, "QUANTIDADE", "Qtde", 0, "###,##0.00");
    coluna(1, "CODPROD", "Produto", 10);
    coluna(2, "PRECOUNIT", "Preço", 20, "###,##0.00");
    coluna(4, "CFOP", "CFOP", 5, "", "N", "S");
    coluna(1, "CODPROD", "Outra tela", 10, "", "S", "S", "FOUTRA");
    // The build has to keep the number of rows it finds.
    grade.setRowCount(5);

    ASSERT_TRUE(monta(true));
    ASSERT_EQ(grade.columnCount(), 3);
    EXPECT_EQ(grade.rowCount(), 5);
    EXPECT_EQ(celula(grade, 0, 0), QStringLiteral("Produto"));
    EXPECT_EQ(celula(grade, 0, 1), QStringLiteral("Preço"));
    EXPECT_EQ(celula(grade, 0, 2), QStringLiteral("Qtde"));
    ASSERT_EQ(totais.columnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // A width is TAMANHO times 8: 10 gives 80, 20 gives 160, and 0 gives a column with no
        // width.
        EXPECT_EQ(grade.columnWidth(i), QList<int>({80, 160, 0}).at(i));
        EXPECT_EQ(totais.columnWidth(i), grade.columnWidth(i));
        EXPECT_EQ(celula(totais, 0, i), QStringLiteral("0"));
    }
    ASSERT_EQ(config.rowCount(), 3);
    QStringList linha;
    for (int k = 0; k < config.columnCount(); ++k)
        linha << celula(config, 1, k);
    // Row 1 describes the second column. Its third cell is the position counted from zero, 1 where
    // ORDEM is 2, and its fourth is the width, 160, while the last keeps the TAMANHO of 20.
    EXPECT_EQ(linha, QStringList({"PEDIDOI", "PRECOUNIT", "1", "160", "N", "", "S", "0", "###,##0.00", "Preço", "20"}));

    // The default columns instead of the chosen ones.
    ASSERT_TRUE(monta(false));
    // The same grids are built again, so two of the three columns of the first build have to go.
    ASSERT_EQ(grade.columnCount(), 1);
    EXPECT_EQ(celula(grade, 0, 0), QStringLiteral("CFOP"));
    EXPECT_EQ(config.rowCount(), 1);
    EXPECT_EQ(totais.columnCount(), 1);
}

TEST_F(GradesColunasRelatorio, NenhumaColunaEscolhida)
{
    // Neither chosen nor default, so both ways of building find nothing and report false.
    coluna(1, "CODPROD", "Produto", 10, "", "N", "N");
    EXPECT_FALSE(monta(true));
    EXPECT_FALSE(monta(false));
    EXPECT_EQ(config.rowCount(), 0);
}

TEST_F(GradesColunasRelatorio, FormataNumerosPelaMascaraDaColuna)
{
    coluna(1, "CODPROD", "Produto", 10);
    coluna(2, "PRECOUNIT", "Preço", 12, "###,##0.00");
    ASSERT_TRUE(monta(true));
    // Two data rows and the empty one the filling leaves at the end.
    grade.setRowCount(4);
    // Data starts at row 1, because row 0 holds the titles.
    escreve(grade, 1, 0, QStringLiteral("000010"));
    escreve(grade, 1, 1, QStringLiteral("1.234,5"));
    escreve(grade, 2, 0, QStringLiteral("000011"));
    escreve(totais, 0, 1, QStringLiteral("1.234,5"));

    // Takes the masks from the settings grid, so the grids have to be built first. It also drops
    // the last row, which brings 4 down to 3.
    PFormataGradeVarCorel(&grade, &totais, &config);
    ASSERT_EQ(grade.rowCount(), 3);
    EXPECT_EQ(celula(grade, 1, 0), QStringLiteral("000010"));
    EXPECT_EQ(celula(grade, 1, 1), QStringLiteral("1.234,50"));
    // This cell was not filled in, and the mask turns it into a zero.
    EXPECT_EQ(celula(grade, 2, 1), QStringLiteral("0,00"));
    // A column without a mask has no total, so the 0 put there by the build is cleared.
    EXPECT_EQ(celula(totais, 0, 0), QString());
    EXPECT_EQ(celula(totais, 0, 1), QStringLiteral("1.234,50"));
    // The title row can no longer be selected, while the data rows still can.
    EXPECT_FALSE(grade.item(0, 0)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(grade.item(1, 0)->flags() & Qt::ItemIsSelectable);

    // A cell that is no number stops the formatting with the error.
    grade.setRowCount(4);
    // The row added just above takes the place of the empty last row, so this cell belongs to a
    // data row and gets formatted.
    escreve(grade, 2, 1, QStringLiteral("doze"));
    EXPECT_THROW(PFormataGradeVarCorel(&grade, &totais, &config), EConvertError);
}

}  // namespace

}  // namespace teste_core_negocio_screens_grades_colunas_relatorio_test
