// Columns of the tables as a new database gets them.
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QString>
#include <gtest/gtest.h>

namespace teste_dbupgrade_colunas_tabelas_test {

namespace {

// Checks what a new database's catalogue says of the columns of LOTES and TABULASERVICO, and then
// inserts rows to see those rules at work. Each test compares the one-line summary that coluna
// reads from the system tables with an expected text. Catalogue reads and inserts go through the
// same connection, cn.
class ColunasDasTabelas : public TesteComConexao {
protected:
    QVariant valor(const QString& sql) { return consultaTeste::valor(cn.get(), sql); }
    void sql(const QString& s) { consultaTeste::executar(cn.get(), s); }
    // Domain, NOT NULL flag and default of a column, as "VARCHAR6 1 DEFAULT ' '".
    QString coluna(const char* tabela, const char* campo)
    {
        // In SQL, joining text with a null gives null, and the catalogue leaves the flag and the
        // default null when a column has none. The two COALESCE calls keep the summary whole:
        // CODFORNEC comes out as "VARCHAR6 0".
        return valor(QStringLiteral("SELECT TRIM(RDB$FIELD_SOURCE) || ' ' || COALESCE(RDB$NULL_FLAG, 0) || "
                                    "COALESCE(' ' || CAST(RDB$DEFAULT_SOURCE AS VARCHAR(100)), '') FROM "
                                    "RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = '%1' AND RDB$FIELD_NAME = '%2'")
                         .arg(QLatin1String(tabela), QLatin1String(campo)))
            .toString();
    }
};

TEST_F(ColunasDasTabelas, LotesComOsTamanhosEObrigatoriosDaTabela)
{
    const struct {
        const char* campo;
        const char* esperado;
    } casos[] = {
        {"CODEMPRESA", "VARCHAR2 1"}, {"TIPOMOV", "VARCHAR2 1"}, {"CODFORNEC", "VARCHAR6 0"},
        {"DOCUMENTO", "VARCHAR10 0"}, {"CODPROD", "VARCHAR6 1"}, {"NUMDOCORIG", "VARCHAR12 0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(coluna("LOTES", c.campo), c.esperado) << c.campo;
    // A lot without its origin document is a lot all the same.
    sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE) "
                       "VALUES ('01', '01', '000009', '1234567890', '000001', 'L1')"));
    // CODPROD is left out, and it is NOT NULL with no default.
    EXPECT_THROW(sql(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODLOTE) VALUES ('01', '01', 'L2')")),
                 std::exception);
}

TEST_F(ColunasDasTabelas, TextosDaTabulacaoDeServicoComUmBrancoPorPadrao)
{
    // Only the end of the summary is compared, so the domain of these columns is left open.
    for (const char* campo : {"NOME", "SELECIONADO_IMPRESSO", "TIPO", "FIXO", "DADOPRODUTO", "TABELA", "TABELACHAVE",
                              "CAMPO", "CAMPOCHAVE", "ROTULO"})
        EXPECT_TRUE(coluna("TABULASERVICO", campo).endsWith(QStringLiteral(" 0 DEFAULT ' '"))) << campo;
    // The default is compared as source text, so its quotes count.
    for (const char* campo : {"POSICAO", "TAMANHO", "LINHA", "COLUNA", "DECIMAIS"})
        EXPECT_EQ(coluna("TABULASERVICO", campo), "INTEIRO 0 DEFAULT '0'") << campo;
    sql(QStringLiteral("INSERT INTO TABULASERVICO (CODIGO) VALUES (1)"));
    // A single null among the three would make the whole text null.
    EXPECT_EQ(valor(QStringLiteral("SELECT '[' || NOME || '|' || TIPO || '|' || ROTULO || ']' FROM TABULASERVICO"))
                  .toString(),
              "[ | | ]");
}

}  // namespace

}  // namespace teste_dbupgrade_colunas_tabelas_test
