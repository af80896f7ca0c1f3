// The registers keyed by CODLOCAL (freight table, product locations):
// each change is written with its integration journal row, the deletion's
// journal row read before the row goes.
#include "core/db/sql_connection.h"
#include "core/sessao/valores_sistema.h"
#include "model/produto/locais/localprod.h"
#include "model/produto/tabelas/cadastro_tabela_codigo.h"
#include "model/produto/tabelas/tbfrete.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_cadastro_tabela_codigo_test {

namespace {

class CadastroTabelaCodigo : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // The flag is global, so it is switched off even when a test stops halfway; otherwise later
    // tests would write journal rows.
    void TearDown() override { ValoresSistema().UsaIntegracao = false; }
    // Sums up the journal as one text of TABLE:ACTION:KEY:WORD entries in stored order. The word
    // is INTERIOR when one of the three fields contains it and CAPITAL in every other case, so
    // CAPITAL does not prove that the text was there. TRIM removes the padding of the shorter
    // word.
    QString jornal() const
    {
        return banco
            .valor("SELECT LIST(TABELA || ':' || ACAO || ':' || TRIM(CHAVE) || ':' || "
                   "TRIM(IIF(CAMPO1 || CAMPO2 || CAMPO3 LIKE '%INTERIOR%', 'INTERIOR', 'CAPITAL')), ' ') "
                   "FROM (SELECT TABELA, ACAO, CHAVE, CAMPO1, CAMPO2, CAMPO3 FROM MVINTEG ORDER BY RDB$DB_KEY)")
            .toString();
    }
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(CadastroTabelaCodigo, GravaEExcluiComOJornalDeCadaMudanca)
{
    ValoresSistema().UsaIntegracao = true;
    auto fretes = cadastrosCodigo::Fretes(cn.get());
    TTbfrete f;
    f.SetCodlocal(QStringLiteral("001"));
    f.SetDescricao(QStringLiteral("CAPITAL"));
    f.SetFrete(12.5);
    fretes.Grava(f, true);
    f.SetDescricao(QStringLiteral("INTERIOR"));
    fretes.Grava(f, false);
    ASSERT_TRUE(fretes.Retorna(QStringLiteral("001")));
    EXPECT_EQ(fretes.Retorna(QStringLiteral("001"))->GetDescricao(), QStringLiteral("INTERIOR"));
    fretes.Exclui(QStringLiteral("001"));
    EXPECT_FALSE(fretes.Retorna(QStringLiteral("001")));
    // I, A and E are the insertion, the change and the deletion. The last entry carries INTERIOR,
    // the description the row had just before it was deleted.
    EXPECT_EQ(jornal(), QStringLiteral("TBFRETE:I:001:CAPITAL TBFRETE:A:001:INTERIOR TBFRETE:E:001:INTERIOR"));

    // Without integration only the rows change.
    ValoresSistema().UsaIntegracao = false;
    TLocalprod l;
    l.SetCodlocal(QStringLiteral("01"));
    l.SetDescricao(QStringLiteral("DEPOSITO"));
    cadastrosCodigo::LocaisProduto(cn.get()).Grava(l, true);
    EXPECT_EQ(cadastrosCodigo::LocaisProduto(cn.get()).Linhas().size(), 1u);
    // The freight rows written earlier are still in the journal, so the count is limited to this
    // table.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'LOCALPROD'").toInt(), 0);
}

}  // namespace

}  // namespace teste_model_produto_tabelas_cadastro_tabela_codigo_test
