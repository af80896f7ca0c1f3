// The CNAE register as the running program opens it: from its menu item,
// one window that fits the maximised main window of a 1366×768 desktop,
// through its modes and the search and back.
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/frm_cad_cnae.h"
#include "shell/menu/screens/menu_itens.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_cad_cnae_menu_test {

namespace {

class CnaePeloMenu : public JanelaRegistrosTeste {
protected:
    CnaePeloMenu() : JanelaRegistrosTeste({QStringLiteral("CodCNAE")}) {}
};

}  // namespace

TEST_F(CnaePeloMenu, ModosPeloItemDoMenuCabendoNaTela)
{
    banco.executar("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('6201501', 'DESENVOLVIMENTO DE PROGRAMAS')");
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    const TItemMenu* item = ItemMenu(QStringLiteral("CodCNAE"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, QStringLiteral("&Código CNAE"));

    janela->ExecutaItem(QStringLiteral("CodCNAE"));
    auto* tela = aberta<TfrmCadCNAE>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("CodCNAE")), tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de CNAEs"));
    EXPECT_TRUE(cabe(*tela, areaMdi));
    // The same item brings the same window forward.
    janela->ExecutaItem(QStringLiteral("CodCNAE"));
    EXPECT_EQ(aberta<TfrmCadCNAE>(), tela);

    // Every mode from its button, back idle with Cancelar.
    for (const auto& [botao, status] : {std::pair{tela->btnInclusao, "Inclusão"},
                                        {tela->btnAlteracao, "Alteração"},
                                        {tela->btnExclusao, "Exclusão"},
                                        {tela->btnConsulta, "Consulta"}}) {
        ASSERT_TRUE(botao->isEnabled()) << status;
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(tela->Status(), QString::fromUtf8(status));
        EXPECT_TRUE(tela->edtCodigo->isEnabled()) << status;
        EXPECT_TRUE(tela->btnCancelar->isEnabled()) << status;
        QTest::mouseClick(tela->btnCancelar, Qt::LeftButton);
        EXPECT_TRUE(tela->Status().isEmpty()) << status;
    }
    // The search grows the window, which still fits, and lists the code.
    QTest::mouseClick(tela->btnPesquisa, Qt::LeftButton);
    EXPECT_TRUE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(cabe(*tela, areaMdi));
    QTest::mouseClick(tela->btnPesquisar, Qt::LeftButton);
    ASSERT_EQ(tela->grdPesquisa->rowCount(), 1);
    EXPECT_EQ(tela->grdPesquisa->item(0, 1)->text(), QStringLiteral("DESENVOLVIMENTO DE PROGRAMAS"));
    QTest::mouseClick(tela->btnVoltar, Qt::LeftButton);
    EXPECT_FALSE(tela->pnlPesquisa->isVisible());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_taxes_screens_cad_cnae_menu_test
