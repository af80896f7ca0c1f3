// The reference period of an ICMS OP credit, typed as month/year.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/taxes/creditamento_icms_op_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_creditamento_icms_op_bo_test {

namespace {

class CreditamentoIcmsOp : public TesteComBanco {
protected:
    void SetUp() override
    {
        // An instance left by an earlier test could still hold its parameters, so it is dropped
        // before the connection source is registered.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
};

TEST_F(CreditamentoIcmsOp, Periodos)
{
    // The current date is passed in, which keeps the month limit independent of the clock.
    const QDate hoje(2026, 12, 19);
    // The first text is the empty input mask. The limit works on whole months: with 19 December
    // 2026 as today, 12/2026 passes and 01/2027 is refused.
    const QList<QPair<const char*, QString>> casos = {
        {"  /    ", QStringLiteral("Período não informado.")},
        {"13/2024", QStringLiteral("Período inválido.")},
        {"00/2024", QStringLiteral("Período inválido.")},
        {"01/2027", QStringLiteral("O período de apuração informado não pode ser maior que o mês de movimento do sistema.")},
        {"12/2026", QString()},
        {"05/2024", QString()},
    };
    for (const auto& [texto, esperado] : casos) {
        QString t = QLatin1String(texto);
        QDate periodo;
        EXPECT_EQ(TCreditamentoIcmsOpBO::VerificaPeriodo(t, hoje, periodo), esperado) << texto;
        // The period is checked just for accepted texts: it becomes the first day of the month,
        // and the typed text stays unchanged.
        if (esperado.isEmpty()) {
            EXPECT_EQ(periodo.day(), 1) << texto;
            EXPECT_EQ(t, QLatin1String(texto)) << texto;
        }
    }
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_creditamento_icms_op_bo_test
