/*
 * Checks the item panel that lies over the several-orders invoicing screen: its button shows it,
 * and either its own back button or an attempt to close the screen hides it. The screen is built
 * directly, with no orders loaded, so only visibility and the empty grid matter.
 */
#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QFrame>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_screens_itens_visualizados_tela_test {

namespace {

class PainelItensNfVarPed : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
};

// "&Visualizar Itens" shows the item panel over the screen; "&Voltar"
// hides it again.
TEST_F(PainelItensNfVarPed, TheItemPanelOpensAndClosesByItsButtons)
{
    TFNfVarPed tela;
    // The screen must be shown first, since isVisible is false for a child of a hidden window
    // whatever its own state.
    mostrarAtiva(tela);
    auto* painel = tela.findChild<QFrame*>(QStringLiteral("PnlAlteraDescProd"));
    ASSERT_NE(painel, nullptr);
    EXPECT_FALSE(painel->isVisible());
    tela.findChild<QPushButton*>(QStringLiteral("BtVisualizarItens"))->click();
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(painel->findChild<QTableWidget*>(QStringLiteral("GridAlteraDescProd"))->rowCount(), 0);
    // Closing the screen with the panel open only goes back from it.
    EXPECT_FALSE(tela.close());
    // The refused close was used up by hiding the panel, while the screen stays; the panel can
    // then be opened again.
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(tela.isVisible());
    tela.findChild<QPushButton*>(QStringLiteral("BtVisualizarItens"))->click();
    painel->findChild<QPushButton*>(QStringLiteral("BtVoltar"))->click();
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(dialogos.mensagens().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

}  // namespace

}  // namespace teste_invoicing_several_orders_screens_itens_visualizados_tela_test
