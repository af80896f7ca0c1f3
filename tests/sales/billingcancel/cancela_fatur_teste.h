#pragma once

#include "core/conexao/conexao.h"
#include "params/parametros_bo.h"
#include "sales/billingcancel/cancela_fatur.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QVariant>
#include <memory>

// A fresh database, branch "01" logged in as ADMIN, scripted messages and a
// billing cancellation on the test's connection (no separate invoice
// database). Rows are written with executar (committed on a connection of
// their own) and read back with valor; a step runs inside comTransacao,
// as the run would call it.
class CancelaFaturTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    std::unique_ptr<TCancelaFatur> cancela;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        novoCancelamento();
    }
    void TearDown() override
    {
        cancela.reset();
        TParametrosBO::destruirInstancia();
    }

    void novoCancelamento(bool AbreBancoNF = false)
    {
        cancela.reset();
        cancela = std::make_unique<TCancelaFatur>(cn.get(), AbreBancoNF);
    }
    TContextoCancelaFatur& ctx() { return cancela->Contexto(); }
    void executar(const QString& Sql) const { banco.executar(Sql); }
    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }

    // Runs a step in a transaction on the test's connection, committed
    // when it returns and rolled back when it raises (the raise goes on).
    template <class F>
    void comTransacao(F&& Passo)
    {
        cn->ExecutarEmTransacao(std::forward<F>(Passo));
    }
};
