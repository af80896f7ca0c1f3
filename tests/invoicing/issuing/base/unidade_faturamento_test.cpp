/*
 * Checks that a billing run is kept or undone as one transaction. Executar runs the body it is
 * given, PontoDeConfirmacao makes the work so far permanent in the middle of it, and Salvaguarda
 * limits a failure to one step. The tests write CFOP rows through the run's connection and count
 * them through the test database once Executar has returned or thrown. The last test leaves
 * transactions aside and checks what the engine loads from an order.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_issuing_base_unidade_faturamento_test {

namespace {

class UnidadeFaturamento : public MotorFaturaTeste {
protected:
    // Writes through the run's own attachment.
    void gravaNaUnidade(const QString& Codigo)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES (:C, 'X')");
        q.ParamByName(QStringLiteral("C")).SetAsString(Codigo);
        q.ExecSQL();
    }
    // Each test writes a given code at most once, so 1 means the write was kept and 0 that it was
    // undone.
    int conta(const QString& Codigo)
    {
        return banco.valor(QStringLiteral("SELECT COUNT(*) FROM CFOP WHERE CFOP = '%1'").arg(Codigo)).toInt();
    }
};

TEST_F(UnidadeFaturamento, KeepsTheRunOrNothingOfIt)
{
    TUnidadeFaturamento u(cn.get());
    u.Executar([&] { gravaNaUnidade(QStringLiteral("1111")); });
    EXPECT_EQ(conta(QStringLiteral("1111")), 1);

    // The exception has to reach the caller as well as undo the write; swallowing it would hide
    // the failed run.
    EXPECT_THROW(u.Executar([&] {
        gravaNaUnidade(QStringLiteral("2222"));
        throw EMovanta(QStringLiteral("falha"));
    }),
                 EMovanta);
    EXPECT_EQ(conta(QStringLiteral("2222")), 0);
    // After a failure neither the connection nor the unit may stay in a transaction.
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_FALSE(u.Ativa());
}

TEST_F(UnidadeFaturamento, WhatCameBeforeTheCommitPointStays)
{
    TUnidadeFaturamento u(cn.get());
    EXPECT_THROW(u.Executar([&] {
        gravaNaUnidade(QStringLiteral("3333"));
        u.PontoDeConfirmacao();
        gravaNaUnidade(QStringLiteral("4444"));
        throw EMovanta(QStringLiteral("falha no envio"));
    }),
                 EMovanta);
    // Stays true although Executar threw, which tells a caller that part of the run, here 3333, is
    // already permanent.
    EXPECT_TRUE(u.Confirmada());
    EXPECT_EQ(conta(QStringLiteral("3333")), 1);
    EXPECT_EQ(conta(QStringLiteral("4444")), 0);
}

TEST_F(UnidadeFaturamento, AFailedSavepointStepUndoesOnlyItsOwnWrites)
{
    TUnidadeFaturamento u(cn.get());
    QString erro;
    u.Executar([&] {
        gravaNaUnidade(QStringLiteral("5555"));
        // Salvaguarda does not let the exception out: it returns the message, and the run goes on
        // to the next step. An empty result means the step succeeded.
        erro = u.Salvaguarda(QStringLiteral("PASSO_CAIXA"), [&] {
            gravaNaUnidade(QStringLiteral("6666"));
            throw EMovanta(QStringLiteral("caixa fechado"));
        });
        EXPECT_TRUE(u.Salvaguarda(QStringLiteral("PASSO_RECEBER"), [&] { gravaNaUnidade(QStringLiteral("7777")); })
                        .isEmpty());
    });
    EXPECT_EQ(erro, QStringLiteral("caixa fechado"));
    EXPECT_EQ(conta(QStringLiteral("5555")), 1);
    EXPECT_EQ(conta(QStringLiteral("6666")), 0);
    EXPECT_EQ(conta(QStringLiteral("7777")), 1);
}

TEST_F(UnidadeFaturamento, RefusesToStartOverAnotherTransactionOrItself)
{
    TUnidadeFaturamento u(cn.get());
    // The inner call throws inside the outer body, so the outer run ends by exception too and must
    // leave no transaction open.
    EXPECT_THROW(u.Executar([&] { u.Executar([] {}); }), EMovanta);
    EXPECT_FALSE(cn->InTransaction());
}

TEST_F(UnidadeFaturamento, TheEngineReadsTheEntryFormsOrder)
{
    // The order is set up before the engine is created, and its three items must appear both in
    // the document and in the entry data.
    pedido(3);
    criaMotor();
    ASSERT_NE(motor->Documento(), nullptr);
    EXPECT_EQ(motor->Documento()->vItens->Count(), 3);
    EXPECT_EQ(entrada.pedidoI.size(), 3);
    ASSERT_NE(entrada.PedidoC(), nullptr);
    EXPECT_EQ(entrada.PedidoC()->GetCodoper(), QStringLiteral("500"));
    EXPECT_EQ(TMotorFatura::Filial(), QStringLiteral("01"));
    EXPECT_EQ(TMotorFatura::DataMovimento(), QDate(2026, 12, 19));
}

}  // namespace

}  // namespace teste_invoicing_issuing_base_unidade_faturamento_test
