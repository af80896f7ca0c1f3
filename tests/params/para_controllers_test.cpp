// The invoice, order and point-of-sale parameter rows read and saved for
// the parameter screens.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "params/para_controllers.h"
#include "params/faturamento/paranf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "support/banco_teste.h"

#include <functional>
#include <gtest/gtest.h>

namespace teste_params_para_controllers_test {

namespace {

// The controllers are called without a connection, so the shared TConexao instance is dropped
// after each test and does not carry over to the next.
class ParaControllers : public TesteComBanco {
protected:
    void TearDown() override { TConexao::destruirInstancia(); }
};

}  // namespace

// Busca reads a row, one field is changed and Grava writes it back; plain SQL then checks the
// column, so the result does not lean on the controller's own read. Nothing is inserted here, and
// ASSERT_TRUE stops the test before an empty result is dereferenced.
TEST_F(ParaControllers, LidosEGravados)
{
    auto nf = TParaNfController::get()->Busca();
    ASSERT_TRUE(nf);
    nf->SetCalctributoaprox(QStringLiteral("S"));
    EXPECT_TRUE(TParaNfController::get()->Grava(*nf));
    EXPECT_EQ(banco.valor("SELECT CALCTRIBUTOAPROX FROM PARANF").toString(), QStringLiteral("S"));

    auto tlm = TParaTlmController::get()->Busca();
    ASSERT_TRUE(tlm);
    tlm->SetDecimaisqtdedignf(4);
    EXPECT_TRUE(TParaTlmController::get()->Grava(*tlm));
    EXPECT_EQ(banco.valor("SELECT DECIMAISQTDEDIGNF FROM PARATLM").toInt(), 4);

    auto pdv = TParaPdvController::get()->Busca();
    ASSERT_TRUE(pdv);
    pdv->SetUtilizadav(QStringLiteral("S"));
    EXPECT_TRUE(TParaPdvController::get()->Grava(*pdv));
    EXPECT_EQ(banco.valor("SELECT UTILIZADAV FROM PARAPDV").toString(), QStringLiteral("S"));
}

TEST_F(ParaControllers, FalhasComOTextoDoController)
{
    // Gives the exception's text, or an empty string when the call does not throw. An empty string
    // starts with none of the expected prefixes, so a save that goes through fails the check as
    // well.
    const auto falha = [](const std::function<void()>& Chamada) {
        try {
            Chamada();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return QString();
    };
    // Values wider than their columns.
    TParanf nf;
    nf.SetCalctributoaprox(QStringLiteral("SIM"));
    TParatlm tlm;
    tlm.SetBuscainteligref(QStringLiteral("SIM"));
    TParapdv pdv;
    pdv.SetUtilizadav(QStringLiteral("SIM"));
    EXPECT_TRUE(falha([&] { TParaNfController::get()->Grava(nf); })
                    .startsWith(QStringLiteral("Falha ao gravar dados na tabela \"ParaNf\" [Controller]. ")));
    EXPECT_TRUE(falha([&] { TParaTlmController::get()->Grava(tlm); })
                    .startsWith(QStringLiteral("Falha ao gravar dados na tabela \"ParaTlm\" [Controller]. ")));
    EXPECT_TRUE(falha([&] { TParaPdvController::get()->Grava(pdv); })
                    .startsWith(QStringLiteral("Falha ao gravar dados na tabela \"ParaPdv\" [Controller]. ")));

    // The drop comes last because the save of nf above needs the table. With it gone the read
    // fails, and the prefix is the one for reading, not for saving.
    banco.executar("DROP TABLE PARANF");
    EXPECT_TRUE(falha([] { TParaNfController::get()->Busca(); })
                    .startsWith(QStringLiteral("Falha ao retornar dados da tabela \"ParaNf\" [Controller]. ")));
}

}  // namespace teste_params_para_controllers_test
