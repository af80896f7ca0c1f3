// Banks, agencies, the store's accounts and the financing companies, read by
// their keys with the objects they point to.
#include "core/db/sql_connection.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/agencia_dao.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/bancos/contas.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "model/pagamentos/formas/financeira.h"
#include "model/pagamentos/formas/financeira_dao.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_bancos_bancos_test {

namespace {

// Reads banks, agencies, accounts and financing companies by key and checks which related objects
// come along. Before each test the fixture opens a connection and stores three banks and two
// agencies, one of them under a bank that does not exist; the account and financing tests add
// their own rows. Each DAO takes the fixture's connection and answers null for an unknown key. A
// row whose relations are missing is still returned, with those pointers left null.
class Bancos : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO, CNPJ, CODCIDADE, INTEGRACAO_BOLETO) "
                                      "VALUES ('0001', 'BANCO UM', '12345678000199', '00123', 1)"));
        // The boleto column is left out here, so this bank shows what an absent value reads as.
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0002', 'BANCO DOIS')"));
        // 257 is 256 + 1: its low byte is 1 while the whole number is not, which separates a
        // low-byte read from a plain integer read.
        banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO, INTEGRACAO_BOLETO) VALUES ('0003', 'TRES', 257)"));
        banco.executar(QStringLiteral("INSERT INTO AGENCIA (CODBANCO, CODAGEN, CODCIDADE, NOMEAGEN) VALUES ('0001', '1234', '00123', 'CENTRO')"));
        // Bank 0999 is not in BANCOS, yet the row is accepted; the agency test depends on this
        // orphan.
        banco.executar(QStringLiteral("INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0999', '1', 'SEM BANCO')"));
    }
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(Bancos, BancoComAIntegracaoDeBoletosNoByteBaixo)
{
    TBancosDao dao(cn.get());
    const struct {
        const char* codigo;
        int integracao;
    } casos[] = {{"0001", 1}, {"0002", 0}, {"0003", 1}};
    // Expected values are 1 for a stored 1, 0 for the bank stored without one, and 1 for 257,
    // since 257 modulo 256 is 1. The code is streamed into each check so that a failure names its
    // bank.
    for (const auto& caso : casos) {
        auto b = dao.RetornarBanco(QLatin1String(caso.codigo));
        ASSERT_TRUE(b) << caso.codigo;
        EXPECT_EQ(b->GetIntegracaoBoleto(), caso.integracao) << caso.codigo;
    }
    auto um = dao.RetornarBanco(QStringLiteral("0001"));
    EXPECT_EQ(um->GetNomebanco(), QStringLiteral("BANCO UM"));
    EXPECT_EQ(um->GetCnpj(), QStringLiteral("12345678000199"));
    EXPECT_EQ(um->GetCodcidade(), QStringLiteral("00123"));
    EXPECT_FALSE(dao.RetornarBanco(QStringLiteral("0009")));
    // Built in memory from code and name; no row 0341 exists.
    const TBancos feito(QStringLiteral("0341"), QStringLiteral("OUTRO"));
    EXPECT_EQ(feito.GetCodbanco(), QStringLiteral("0341"));
    EXPECT_EQ(feito.GetNomebanco(), QStringLiteral("OUTRO"));
}

TEST_F(Bancos, AgenciaComSeuBancoOuSemEle)
{
    TAgenciaDao dao(cn.get());
    auto a = dao.RetornarAgencia(QStringLiteral("0001"), QStringLiteral("1234"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetCodagen(), QStringLiteral("1234"));
    EXPECT_EQ(a->GetNomeagen(), QStringLiteral("CENTRO"));
    ASSERT_TRUE(a->GetBanco());
    EXPECT_EQ(a->GetBanco()->GetNomebanco(), QStringLiteral("BANCO UM"));
    // The agency must come back although its bank is missing; a read that required both rows would
    // lose it.
    auto orfa = dao.RetornarAgencia(QStringLiteral("0999"), QStringLiteral("1"));
    ASSERT_TRUE(orfa);
    EXPECT_FALSE(orfa->GetBanco());
    EXPECT_FALSE(dao.RetornarAgencia(QStringLiteral("0001"), QStringLiteral("9")));
}

TEST_F(Bancos, ContaComBancoAgenciaEFilial)
{
    // The ENVIAMOVIMENTOREG1601 column is not named, so the 1 expected further down is what an
    // account gets when nobody sets it.
    banco.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, LIMITE_ESP, CODMOEDA, CONTAREDU, CODEMPRESA) "
                                  "VALUES ('0001', '1234', '5555-1', 1500.5, 'R$', 42, '01')"));
    // Lower-case zz and an explicit 0 test the two exceptions: a company code that is no ordinary
    // branch, and the flag switched off.
    banco.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, ENVIAMOVIMENTOREG1601) "
                                  "VALUES ('0001', '1234', '7777', 'zz', 0)"));
    // Bank, agency and company of this account have no rows, so the three relations fail at once.
    banco.executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('0888', '1', '1', '55')"));
    TContasDao dao(cn.get());

    auto c = dao.RetornarConta(QStringLiteral("0001"), QStringLiteral("1234"), QStringLiteral("5555-1"));
    ASSERT_TRUE(c);
    EXPECT_DOUBLE_EQ(c->GetLimiteEsp(), 1500.5);
    EXPECT_EQ(c->GetContaredu(), 42);
    EXPECT_EQ(c->GetEnviaMovimentoReg1601(), 1);
    // Checked together before use, because each of these pointers may be null for another account.
    ASSERT_TRUE(c->GetBanco() && c->GetAgencia() && c->GetFilial());
    EXPECT_EQ(c->GetAgencia()->GetNomeagen(), QStringLiteral("CENTRO"));
    EXPECT_EQ(c->GetFilial()->GetCodempresa(), QStringLiteral("01"));

    auto todas = dao.RetornarConta(QStringLiteral("0001"), QStringLiteral("1234"), QStringLiteral("7777"));
    ASSERT_TRUE(todas && todas->GetFilial());
    // The stored zz comes back as ZZ in a branch object that has a code but no name. Code that
    // shows the branch must expect the empty name.
    EXPECT_EQ(todas->GetFilial()->GetCodempresa(), QStringLiteral("ZZ"));
    EXPECT_TRUE(todas->GetFilial()->GetNomeempresa().isEmpty());
    EXPECT_EQ(todas->GetEnviaMovimentoReg1601(), 0);

    auto orfa = dao.RetornarConta(QStringLiteral("0888"), QStringLiteral("1"), QStringLiteral("1"));
    // The account itself is found. Its unknown company 55 gives a null branch, unlike zz, which
    // gives an object.
    ASSERT_TRUE(orfa);
    EXPECT_FALSE(orfa->GetBanco());
    EXPECT_FALSE(orfa->GetAgencia());
    EXPECT_FALSE(orfa->GetFilial());
    EXPECT_FALSE(dao.RetornarConta(QStringLiteral("0001"), QStringLiteral("1234"), QStringLiteral("0")));
    // An account made in memory starts with the flag at 1, in line with a row that leaves the
    // column out.
    EXPECT_EQ(TContas().GetEnviaMovimentoReg1601(), 1);
}

TEST_F(Bancos, FinanceiraComTodasAsColunas)
{
    banco.executar(QStringLiteral(
        "INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, VENDESEMENTRADA, GERACXA, GERAREC, CODEMPRESACXA, "
        "CODEMPRESAREC, CODCLIENTE, CODPRAZO, DIASCOMPENSACAO, CONTACXFINANC, LIMITEAJUSTEPARCELA, VERSION, "
        "COD_CONV_JAVA, ID_FILIAL_JAVA) VALUES ('07', 'FINANCEIRA SETE', 'S', 'S', 'N', '01', '02', '00000099', "
        "'030', 30, '1.1.01', 0.05, '2025-11-03 10:00:00', 'CONV-9', 12)"));
    TFinanceiraDaoImpl dao(cn.get());
    // The code is a text key, and its leading zero is part of it.
    auto f = dao.RetornarFinanceira(QStringLiteral("07"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GetDescricao(), QStringLiteral("FINANCEIRA SETE"));
    EXPECT_EQ(f->GetCodprazo(), QStringLiteral("030"));
    EXPECT_EQ(f->GetCodcliente(), QStringLiteral("00000099"));
    EXPECT_EQ(f->GetDiascompensacao(), 30);
    EXPECT_DOUBLE_EQ(f->GetLimiteajusteparcela(), 0.05);
    EXPECT_EQ(f->GetCartaoproprio(), QStringLiteral("N"));  // the column's default
    // The time of day survives here, so this column is read as a full date and time.
    EXPECT_EQ(f->GetVersion(), QDateTime(QDate(2025, 11, 3), QTime(10, 0)));
    EXPECT_EQ(f->GetCod_conv_java(), QStringLiteral("CONV-9"));
    EXPECT_EQ(f->GetId_filial_java(), 12);
    EXPECT_FALSE(dao.RetornarFinanceira(QStringLiteral("08")));
}

}  // namespace teste_model_pagamentos_bancos_bancos_test
