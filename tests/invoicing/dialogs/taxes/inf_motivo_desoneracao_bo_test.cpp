// The relief reasons an item's ICMS CST offers and the SUFRAMA warning of
// the choice, on the installation's reason table.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "invoicing/dialogs/taxes/inf_motivo_desoneracao_bo.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_inf_motivo_desoneracao_bo_test {

namespace {

class InfMotivoDesoneracao : public TesteComBanco {
protected:
    // Drops the reason controller so that the next test starts with a new instance.
    void TearDown() override { TMotivoDesoneracaoController::destruirInstancia(); }

    // Reduces the reasons to their codes in the order returned, so the list comparisons below also
    // check the order.
    static QList<int> codigos(const QString& CST)
    {
        QList<int> c;
        for (const auto& m : TInfMotivoDesoneracaoBO::Motivos(CST))
            c << m.Codigo;
        return c;
    }
};

TEST_F(InfMotivoDesoneracao, MotivosDaSituacaoDoCST)
{
    // "020" looks for "20", "040" for "40": the origin digit is left out.
    EXPECT_EQ(codigos(QStringLiteral("020")), (QList<int>{3, 9, 12}));
    // The origin digit is 1 here, so a nonzero origin is dropped in the same way.
    EXPECT_EQ(codigos(QStringLiteral("130")), (QList<int>{6, 7, 9}));
    EXPECT_EQ(codigos(QStringLiteral("041")).size(), 12);
    // A CST without relief reasons gives an empty list, not an error.
    EXPECT_TRUE(codigos(QStringLiteral("060")).isEmpty());
    // What remains after the origin digit, "AB", is not a number, and this throws instead of
    // giving an empty list.
    EXPECT_THROW(TInfMotivoDesoneracaoBO::Motivos(QStringLiteral("0AB")), Exception);
}

// The warning needs three things together: the SUFRAMA reason, a customer, and no registration on
// that customer. A registration of blanks counts as none, while a null customer gives no warning.
TEST_F(InfMotivoDesoneracao, AvisoSuframaSoComClienteSemInscricao)
{
    TCliente semInscricao;
    TCliente comInscricao;
    comInscricao.SetInscricaoSUFRAMA(QStringLiteral("200123456"));
    TCliente emBranco;
    emBranco.SetInscricaoSUFRAMA(QStringLiteral("   "));
    EXPECT_TRUE(TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(QStringLiteral("SUFRAMA"), &semInscricao));
    EXPECT_TRUE(TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(QStringLiteral("SUFRAMA"), &emBranco));
    EXPECT_FALSE(TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(QStringLiteral("SUFRAMA"), &comInscricao));
    EXPECT_FALSE(TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(QStringLiteral("SUFRAMA"), nullptr));
    EXPECT_FALSE(TInfMotivoDesoneracaoBO::FaltaInscricaoSuframa(QStringLiteral("Táxi"), &semInscricao));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_inf_motivo_desoneracao_bo_test
