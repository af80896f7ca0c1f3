// The default column order a listing screen remembers while it is open and
// writes back when it closes, against a real database.
#include "core/db/sql_connection.h"
#include "core/negocio/colunas_relatorio.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_negocio_colunas_relatorio_test {

namespace {

// The screen name and the remembered columns are shared by the whole process, not held by the
// fixture, so they are reset both before and after each test.
class OrdemColunasRelatorio : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        NomeFormVarCorel() = QStringLiteral("FFILTROCLIENTE");
        OrdemPadraoVarCorel().fill(RegVarCorel());
    }
    void TearDown() override
    {
        NomeFormVarCorel().clear();
        OrdemPadraoVarCorel().fill(RegVarCorel());
    }
    // The default position (ORDPAD) and the current one (ORDEM) are given separately, so a test
    // can start with them out of step. Each arg call fills the lowest markers still open, so the
    // calls must follow the marker order.
    void coluna(int ordpad, const char* campo, int ordem, const char* selecionado = "S",
                const char* tela = "FFILTROCLIENTE")
    {
        banco.executar(QStringLiteral("INSERT INTO VARCOREL (ORDPAD, TABELA, CAMPO, NOMEFORM, ORDEM, SELECIONADO) "
                                      "VALUES (%1, 'CLIENTE', '%2', '%3', %4, '%5')")
                           .arg(ordpad)
                           .arg(QLatin1String(campo), QLatin1String(tela))
                           .arg(ordem)
                           .arg(QLatin1String(selecionado)));
    }
    // Joins position and mark in one text: a selected column in position 2 reads "2/S".
    QString estado(const char* campo, const char* tela = "FFILTROCLIENTE")
    {
        return banco.valor(QStringLiteral("SELECT ORDEM || '/' || SELECIONADO FROM VARCOREL WHERE CAMPO = '%1' AND "
                                          "NOMEFORM = '%2'")
                               .arg(QLatin1String(campo), QLatin1String(tela)))
            .toString();
    }
};

TEST_F(OrdemColunasRelatorio, AbrirRestauraEFecharDevolveAOrdemPadrao)
{
    // Current positions 7, 5 and 6 differ from the defaults 1, 2 and 3, so a restore that did
    // nothing would show.
    coluna(1, "CODCLIENTE", 7);
    coluna(2, "NOME", 5);
    coluna(3, "CIDADE", 6);
    coluna(1, "CODPROD", 9, "S", "FOUTRATELA");

    PRestauraOrdemPadrao(cn.get(), QStringLiteral("FFILTROCLIENTE"));
    // Every screen's columns are back in their default positions.
    EXPECT_EQ(estado("NOME"), QStringLiteral("2/S"));
    EXPECT_EQ(estado("CODPROD", "FOUTRATELA"), QStringLiteral("1/S"));
    const auto& memoria = OrdemPadraoVarCorel();
    EXPECT_EQ(memoria[0].Campo, QStringLiteral("CODCLIENTE"));
    EXPECT_EQ(memoria[1].Campo, QStringLiteral("NOME"));
    EXPECT_EQ(memoria[2].Campo, QStringLiteral("CIDADE"));
    // The entry for position n sits at index n - 1, and an entry with no column keeps position
    // 999.
    EXPECT_EQ(memoria[2].Ordem, 3);
    EXPECT_EQ(memoria[2].Tabela, QStringLiteral("CLIENTE"));
    EXPECT_EQ(memoria[3].Ordem, 999);

    // The user reorders and a column appears that was not remembered.
    banco.executar("UPDATE VARCOREL SET ORDEM = 1 WHERE CAMPO = 'CIDADE'");
    banco.executar("UPDATE VARCOREL SET ORDEM = 3 WHERE CAMPO = 'CODCLIENTE'");
    // Added after the columns were remembered, so closing finds no entry for it and gives it 999.
    coluna(4, "BAIRRO", 4);
    banco.executar("UPDATE VARCOREL SET ORDEM = 5 WHERE NOMEFORM = 'FOUTRATELA'");

    // Closing puts back the remembered positions, for instance CIDADE from 1 to 3, and unmarks the
    // columns. It touches only the screen named in NomeFormVarCorel, so CODPROD keeps 5/S, and it
    // leaves the memory blank for the next screen.
    PDesmarcaCamposVarCorel(cn.get());
    EXPECT_EQ(estado("CODCLIENTE"), QStringLiteral("1/N"));
    EXPECT_EQ(estado("NOME"), QStringLiteral("2/N"));
    EXPECT_EQ(estado("CIDADE"), QStringLiteral("3/N"));
    EXPECT_EQ(estado("BAIRRO"), QStringLiteral("999/N"));
    EXPECT_EQ(estado("CODPROD", "FOUTRATELA"), QStringLiteral("5/S"));
    for (const RegVarCorel& r : OrdemPadraoVarCorel()) {
        EXPECT_TRUE(r.Tabela.isEmpty() && r.Campo.isEmpty());
        EXPECT_EQ(r.Ordem, 999);
    }
}

TEST_F(OrdemColunasRelatorio, CatalogoVazioOuGrandeDemais)
{
    OrdemPadraoVarCorel()[0] = RegVarCorel{QStringLiteral("CLIENTE"), QStringLiteral("NOME"), 4};
    // With no columns to load, the memory is left as it was: the entry seeded above still holds 4.
    PRestauraOrdemPadrao(cn.get(), QStringLiteral("FSEMCOLUNAS"));
    EXPECT_EQ(OrdemPadraoVarCorel()[0].Ordem, 4);

    // Past the hundredth column nothing more is remembered; closing still
    // unmarks every column of the screen.
    for (int i = 1; i <= 102; ++i)
        coluna(i, qPrintable(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))), 500);
    PRestauraOrdemPadrao(cn.get(), QStringLiteral("FFILTROCLIENTE"));
    // Names are padded to three digits, so the hundredth column is C100 and takes the last entry,
    // index 99.
    EXPECT_EQ(OrdemPadraoVarCorel()[99].Campo, QStringLiteral("C100"));
    PDesmarcaCamposVarCorel(cn.get());
    EXPECT_EQ(estado("C100"), QStringLiteral("100/N"));
    // C102 was never remembered: its current position 500 becomes 999, while C100 gets its 100
    // back.
    EXPECT_EQ(estado("C102"), QStringLiteral("999/N"));
}

}  // namespace

}  // namespace teste_core_negocio_colunas_relatorio_test
