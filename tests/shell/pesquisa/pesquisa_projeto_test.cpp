// The project search's reads without its window: the branch's projects in
// the filters, the sellers offered and the customer's name.
#include "core/conexao/conexao.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "shell/pesquisa/pesquisa_projeto.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_shell_pesquisa_pesquisa_projeto_test {

namespace {

// Holds two projects in branch 01 and one in 02 whose name differs from the first only in case, so
// a read that ignored the branch would return project 3 as well.
class PesquisaProjeto : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        // The four sellers separate the conditions: 0003 is inactive, and 0004 is active but of
        // type G, which is not offered. ZECA is inserted before BETO to make the sorting by name
        // visible.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0002', 'ZECA', 'S', 'R')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0001', 'BETO', 'S', 'V')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0003', 'CAIO', 'N', 'V')");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR) VALUES ('0004', 'DINO', 'S', 'G')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, DATAFIM) "
                       "VALUES ('01', 2, 'Casa', '00000001', '0001', '2026-01-10', '2026-02-10')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, DATAFIM) "
                       "VALUES ('01', 1, 'LOJA', '00000001', NULL, '2026-03-01', '2026-04-01')");
        banco.executar("INSERT INTO PROJETOC (CODEMPRESA, CODPROJ, NOME, CODCLIENTE, CODVENDEDOR, DATAINICIO, DATAFIM) "
                       "VALUES ('02', 3, 'CASA', '00000001', '0001', '2026-01-10', '2026-02-10')");
    }
    TCustomConnection* cn() { return TConexao::getInstancia()->GetConexao(); }
    // Runs the query for branch 01 and returns code and seller name per row. A project without a
    // seller gives its code followed by a single blank, such as '1 '.
    QStringList projetos(const QString& Nome, const QString& Vendedor, const QDate& Inicio, const QDate& Fim)
    {
        TClientDataSet cds;
        PConsultaProjetos(cn(), cds, "01", Nome, QString(), Vendedor, Inicio, Fim);
        QStringList r;
        for (cds.First(); !cds.Eof(); cds.Next())
            r << cds.FieldByName("CODPROJ").AsString() + QLatin1Char(' ')
                     + cds.FieldByName("NOMEVENDEDOR").AsString().trimmed();
        return r;
    }
};

}  // namespace

TEST_F(PesquisaProjeto, ProjetosDaFilialNosFiltros)
{
    const QDate ini(1950, 1, 1), fim(2999, 1, 1);
    // Project 1 has no seller and must still be listed. It comes first although it was inserted
    // after project 2.
    EXPECT_EQ(projetos(QString(), QString(), ini, fim), (QStringList{"1 ", "2 BETO"}));
    EXPECT_EQ(projetos("casa", QString(), ini, fim), QStringList{"2 BETO"}) << "the whole name, any case";
    EXPECT_EQ(projetos(QString(), "0001", ini, fim), QStringList{"2 BETO"});
    // The period is compared with the starting date: project 2 runs from 2026-01-10 to 2026-02-10,
    // so it is still running on 1 February, and yet it drops out.
    EXPECT_EQ(projetos(QString(), QString(), QDate(2026, 2, 1), fim), QStringList{"1 "});
}

TEST_F(PesquisaProjeto, VendedoresAtivosEClientes)
{
    const auto vendedores = FVendedoresProjeto(cn());
    // The size is asserted first because the lines below index the list. Each pair is the name
    // followed by the code.
    ASSERT_EQ(vendedores.size(), 2);
    EXPECT_EQ(vendedores[0], (QPair<QString, QString>{"BETO", "0001"}));
    EXPECT_EQ(vendedores[1], (QPair<QString, QString>{"ZECA", "0002"}));
    QString nome;
    EXPECT_TRUE(FNomeClienteProjeto(cn(), "00000001", nome));
    EXPECT_EQ(nome, "ANA");
    // An unknown code is reported through the return value.
    EXPECT_FALSE(FNomeClienteProjeto(cn(), "00000009", nome));
}

}  // namespace teste_shell_pesquisa_pesquisa_projeto_test
