/*
 * Checks the basic reads of TFiliaisDao against branch 01: the whole row by code, the CNPJ alone,
 * and the mapping of a query that the caller has opened.
 */
#include "refdata/filiais_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace {

class FiliaisDao : public TesteComBanco {
protected:
    // Updates a branch that is already in the database, so branch 01 must exist before this runs.
    void SetUp() override
    {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', CGC = '12345678000195' "
                                      "WHERE CODEMPRESA = '01'"));
        conexao = banco.novaConexao();
    }
    std::unique_ptr<TSQLConnection> conexao;
};

TEST_F(FiliaisDao, BuscaAFilialPeloCodigo)
{
    TFiliaisDao dao(conexao.get());
    const auto filial = dao.Busca(QStringLiteral("01"));
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->GetCodempresa(), QStringLiteral("01"));
    EXPECT_EQ(filial->GetNomeempresa(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(filial->GetCgc(), QStringLiteral("12345678000195"));
    // An unknown code gives null, not an empty branch.
    EXPECT_EQ(dao.Busca(QStringLiteral("02")), nullptr);
}

TEST_F(FiliaisDao, CnpjDaFilialOuVazio)
{
    TFiliaisDao dao(conexao.get());
    // Filled with rubbish first, so that the output has to be overwritten. For branch 09 it must
    // be emptied, not left with the CNPJ found just before.
    QString cnpj = QStringLiteral("lixo");
    dao.RetornaCnpj(QStringLiteral("01"), cnpj);
    EXPECT_EQ(cnpj, QStringLiteral("12345678000195"));
    dao.RetornaCnpj(QStringLiteral("09"), cnpj);
    EXPECT_TRUE(cnpj.isEmpty());
}

TEST_F(FiliaisDao, MapeiaALinhaDeUmaConsultaAberta)
{
    TSQLQuery q(conexao.get());
    // Matches no row, so MapeiaFilial receives an open query at its end and must return null.
    q.SQL() << QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = '99'");
    q.Open();
    EXPECT_EQ(TFiliaisDao(conexao.get()).MapeiaFilial(q), nullptr);
}

}  // namespace
