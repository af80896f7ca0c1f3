/*
 * Checks, on a test database, how the layout editor stores fixed rows in TABULANF beside the
 * ordinary fields. One test seeds an ordinary row and a fixed one, writes settings through the
 * editor, then reads them back both by SQL and through the editor's own getters. The lists are
 * filled last, to show that fixed rows stay out of them.
 */
#include "printing/layouts/editor_tabulacao.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"
#include "support/tabulacao_teste.h"

#include <gtest/gtest.h>

namespace teste_printing_layouts_editor_tabulacao_test {

namespace {

class EditorTabulacao : public TesteComBanco {
protected:
    // Joins seven columns with "|" so one comparison covers the row; in standard SQL a NULL column
    // would make the whole result NULL.
    std::string linha(const QString& nome)
    {
        return consultaTeste::valor(conexao.get(),
                                    QStringLiteral("SELECT POSICAO || '|' || TAMANHO || '|' || COLUNA || '|' || "
                                                   "SELECIONADO_IMPRESSO || '|' || FIXO || '|' || TIPO || '|' || "
                                                   "DADOPRODUTO FROM TABULANF WHERE NOME = '%1'")
                                        .arg(nome))
            .toString()
            .toStdString();
    }

    // Initialised after the base class is built, so banco already exists, and released before it.
    std::unique_ptr<TSQLConnection> conexao = banco.novaConexao();
};

TEST_F(EditorTabulacao, LinhasFixasSaoCriadasDepoisDeTudoOuAtualizadasNoLugar)
{
    inserirCampo(conexao.get(), QStringLiteral("TABULANF"), {.posicao = 1, .nome = "Numero Nota Fiscal"});
    inserirCampo(conexao.get(), QStringLiteral("TABULANF"),
                 {.posicao = 4, .nome = "SubTotalizar ICMS", .impresso = "N", .fixo = "S", .coluna = 30});
    TEditorTabulacao editor(conexao.get(), TPerfilEditorTabulacao::NotaFiscal());

    editor.GravarCampoFixo(QStringLiteral("SubTotalizar ICMS"), true, 0, 48);
    editor.GravarCampoFixo(QStringLiteral("Linhas Entre NF"), false, 3);
    // The first call creates the row with 2; the second must overwrite it with 1, not add another.
    editor.GravarOrdemImpressao(2);
    editor.GravarOrdemImpressao(1);

    // Position 4 is kept while the column goes from 30 to 48 and printed from N to S.
    EXPECT_EQ(linha(QStringLiteral("SubTotalizar ICMS")), "4|0|48|S|S|M|N");
    // New rows go after the highest position: 4 + 1 = 5, then 6.
    EXPECT_EQ(linha(QStringLiteral("Linhas Entre NF")), "5|3|0|N|S|M|N");
    EXPECT_EQ(linha(QStringLiteral("Ordem de Impressão")), "6|1|0|N|S|M|N");
    EXPECT_EQ(editor.ValorFixo(QStringLiteral("Ordem de Impressão")), 1);
    EXPECT_EQ(editor.ColunaFixo(QStringLiteral("SubTotalizar ICMS")), 48);
    EXPECT_TRUE(editor.LigadoFixo(QStringLiteral("SubTotalizar ICMS")));
    // No such row was written, so a missing one reads as off.
    EXPECT_FALSE(editor.LigadoFixo(QStringLiteral("Gera Nota Unica")));
    // fixed rows stay out of the lists and of the register
    editor.PreencherListas();
    EXPECT_EQ(editor.Impressos(), QStringList{QStringLiteral("Numero Nota Fiscal")});
    EXPECT_TRUE(editor.NaoImpressos().isEmpty());
    EXPECT_EQ(editor.Cadastro().size(), 1);
}

}  // namespace

}  // namespace teste_printing_layouts_editor_tabulacao_test
