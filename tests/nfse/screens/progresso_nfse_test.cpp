/*
 * Follows the progress window from calls made before it exists to a repeated close, by way of the
 * engine's free functions, which reach it through the registry. The windows are counted along the
 * way, so a second or a leftover one is noticed.
 */
#include "nfse/screens/frm_progresso_nfse.h"

#include "core/funcoes/registro.h"
#include "nfse/engine/common/funcoes_nfse.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

// The one progress window of the NFS-e operations, driven through the
// engine's routines.

namespace teste_nfse_screens_progresso_nfse_test {

namespace {

// Includes hidden windows, so one that was hidden but not destroyed still shows up.
QList<TFrmProgressoNFSE*> janelasProgresso()
{
    QList<TFrmProgressoNFSE*> janelas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* j = qobject_cast<TFrmProgressoNFSE*>(w))
            janelas << j;
    }
    return janelas;
}

TEST(ProgressoNFSE, UmaJanelaDoMostrarAoFechar)
{
    const auto anterior = Registro<IProgressoNFSE>::atual();
    registrarTelasNFSe();
    // Message and update before the first show must not create a window.
    PMensagemProgressoNFSE(QStringLiteral("antes"));
    PAtualizaProgressoNFSE();
    EXPECT_TRUE(janelasProgresso().isEmpty());

    PMostraProgressoNFSE();
    ASSERT_EQ(janelasProgresso().size(), 1);
    TFrmProgressoNFSE* janela = janelasProgresso().first();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Nota Fiscal de Serviço Eletrônica"));
    EXPECT_EQ(janela->size(), QSize(338, 179));
    EXPECT_EQ(janela->LbMensagem->text(), QStringLiteral("Gerando Danfe"));
    PMensagemProgressoNFSE(QStringLiteral("Assinando o lote"));
    EXPECT_EQ(janela->LbMensagem->text(), QStringLiteral("Assinando o lote"));
    // A second show reuses the window.
    PMostraProgressoNFSE();
    EXPECT_EQ(janelasProgresso().size(), 1);

    PFechaProgressoNFSE();
    EXPECT_TRUE(janelasProgresso().isEmpty());
    // A close with no window open must simply return.
    PFechaProgressoNFSE();
    Registro<IProgressoNFSE>::registrar(anterior);
}

}  // namespace

}  // namespace teste_nfse_screens_progresso_nfse_test
