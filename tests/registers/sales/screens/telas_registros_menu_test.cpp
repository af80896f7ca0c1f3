// The units and document types registers as the running program opens
// them: units from their menu item, document types by form name, each one
// window that fits the maximised main window of a 1366×768 desktop.
#include "registers/screens/janela_registros_teste.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/sales/screens/cd_unid.h"
#include "shell/menu/screens/menu_itens.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_telas_registros_menu_test {

namespace {

class TelasRegistrosMenu : public JanelaRegistrosTeste {
protected:
    TelasRegistrosMenu() : JanelaRegistrosTeste({QStringLiteral("UniVenda")}, {QStringLiteral("CadTipoDoc")}) {}
};

}  // namespace

TEST_F(TelasRegistrosMenu, UnidadesPeloMenuETiposDeDocumentoPeloNomeDoForm)
{
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    const TItemMenu* item = ItemMenu(QStringLiteral("UniVenda"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Unidades de Venda"));
    EXPECT_EQ(item->Hint, QStringLiteral("FCdUnid"));

    janela->ExecutaItem(QStringLiteral("UniVenda"));
    auto* unidades = aberta<TFCdUnid>();
    ASSERT_NE(unidades, nullptr);
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("UniVenda")), unidades);
    EXPECT_EQ(unidades->windowTitle(), QStringLiteral("Cadastro de Unidades de Vendas"));
    EXPECT_TRUE(cabe(*unidades, areaMdi));
    // By its form name the same window comes forward.
    AbrirTelaForm(QStringLiteral("FCdUnid"));
    EXPECT_EQ(aberta<TFCdUnid>(), unidades);

    // No menu hint names the document types: an ordinary user gets no level
    // on them, every button off.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    AbrirTelaForm(QStringLiteral("CadTipoDoc"));
    auto* tipos = aberta<TCadTipoDoc>();
    ASSERT_NE(tipos, nullptr);
    for (QPushButton* b : {tipos->BtIncluir, tipos->BtAlterar, tipos->BtExcluir, tipos->BtConsulta, tipos->BtPesquisa,
                           tipos->BtLista})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(tipos->windowTitle(), QStringLiteral("Cadastro de Tipos de Documentos"));
    EXPECT_TRUE(cabe(*tipos, areaMdi));
    AbrirTelaForm(QStringLiteral("CadTipoDoc"));
    EXPECT_EQ(aberta<TCadTipoDoc>(), tipos);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_sales_screens_telas_registros_menu_test
