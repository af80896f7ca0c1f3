// The customer statuses and market segments registers open from their menu
// items, the manufacturers register by its form name, as the program
// registers them at start-up; each fits the maximised main window of a
// 1366×768 desktop.
#include "registers/screens/janela_registros_teste.h"
#include "registers/sales/screens/cad_cl_cli.h"
#include "registers/sales/screens/cad_fabri.h"
#include "registers/sales/screens/cad_segm.h"
#include "shell/menu/screens/menu_itens.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_registers_sales_screens_menu_cadastros_clientes_test {

namespace {

class MenuCadastrosClientes : public JanelaRegistrosTeste {
protected:
    MenuCadastrosClientes()
        : JanelaRegistrosTeste({QStringLiteral("StClient"), QStringLiteral("SegMerca")}, {QStringLiteral("FCdFabri")})
    {
    }
    void prepararLogin() override { ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN"); }

    // The screen maximised in the main window: the width its fields need
    // beyond what the window gives (0 when it fits).
    int excesso(QWidget& Tela) const
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(Tela.parentWidget());
        if (!sub)
            return -1;
        sub->showMaximized();
        QApplication::processEvents();
        const int disponivel = janela->AreaMdi()->viewport()->width() - (sub->width() - Tela.width());
        return qMax(0, qMax(Tela.minimumSizeHint().width(), Tela.minimumWidth()) - disponivel);
    }
};

}  // namespace

TEST_F(MenuCadastrosClientes, ItensDoMenuENomeDoFormAbremAsTelasQueCabemEm1366)
{
    ASSERT_NE(ItemMenu(QStringLiteral("StClient")), nullptr);
    EXPECT_EQ(ItemMenu(QStringLiteral("StClient"))->Caption, QStringLiteral("Cl&assificação de Clientes"));
    EXPECT_EQ(ItemMenu(QStringLiteral("SegMerca"))->Caption, QStringLiteral("Segmento de mercado"));

    janela->ExecutaItem(QStringLiteral("StClient"));
    auto* status = qobject_cast<TFCdClCli*>(janela->TelaAberta(QStringLiteral("StClient")));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->windowTitle(), QStringLiteral("Cadastro de Status de Clientes"));
    EXPECT_TRUE(status->BtIncluir->isEnabled());  // the administrator's level
    EXPECT_EQ(excesso(*status), 0);

    janela->ExecutaItem(QStringLiteral("SegMerca"));
    auto* segmentos = qobject_cast<TCdSegm*>(janela->TelaAberta(QStringLiteral("SegMerca")));
    ASSERT_NE(segmentos, nullptr);
    EXPECT_EQ(segmentos->windowTitle(), QStringLiteral("Cadastro de Segmento de Mercado"));
    EXPECT_EQ(excesso(*segmentos), 0);

    AbrirTelaForm(QStringLiteral("FCdFabri"));
    auto* fabricantes = qobject_cast<TFCdFabri*>(janela->TelaAberta(QStringLiteral("form:FCdFabri")));
    ASSERT_NE(fabricantes, nullptr);
    EXPECT_EQ(fabricantes->windowTitle(), QStringLiteral("Cadastro de Fabricantes"));
    EXPECT_EQ(excesso(*fabricantes), 0);
    // Opened once: a second opening brings the same window forward.
    AbrirTelaForm(QStringLiteral("FCdFabri"));
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("form:FCdFabri")), fabricantes);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('|').toStdString();

    // Each screen's training video, by its own key.
    QStringList abertos;
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    for (const char* chave : {"CADCLCLI", "CADSEGM", "CADFABRI"})
        banco.executar(QStringLiteral("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES ('%1', "
                                      "'https://videos.exemplo/%1')")
                           .arg(QLatin1String(chave)));
    status->btnVideoTrei->click();
    segmentos->btnVideoTrei->click();
    fabricantes->btnVideoTrei->click();
    servicosDesktop::definirAbridorUrl({});
    EXPECT_EQ(abertos, QStringList({QStringLiteral("https://videos.exemplo/CADCLCLI"),
                                    QStringLiteral("https://videos.exemplo/CADSEGM"),
                                    QStringLiteral("https://videos.exemplo/CADFABRI")}));
    EXPECT_EQ(status->btnVideoTrei->toolTip(), QStringLiteral("Conheça o funcionamento desta rotina"));
}

}  // namespace teste_registers_sales_screens_menu_cadastros_clientes_test
