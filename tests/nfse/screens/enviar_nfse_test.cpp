/*
 * Drives the send window through the interface found in the registry and looks at it from inside
 * the work that it runs. The title and the message are copied out there and compared after the
 * window has closed.
 */
#include "nfse/screens/frm_enviar_nfse.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "nfse/engine/component/enviar_nfse.h"
#include "nfse/screens/frm_progresso_nfse.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

// The component's send window runs the work while it is up and closes when
// the work ends, also when it fails.

namespace teste_nfse_screens_enviar_nfse_test {

namespace {

// Finds the window among the application's top-level ones; a hidden one counts as closed and gives
// null.
TfrmEnviarNFSe* janelaEnvio()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TfrmEnviarNFSe*>(w); j && j->isVisible())
            return j;
    return nullptr;
}

TEST(EnviarNFSeTela, TrabalhoComAJanelaAbertaEAMensagemDoPasso)
{
    const auto anterior = Registro<IJanelaEnviarNFSe>::atual();
    registrarTelasNFSe();
    IJanelaEnviarNFSe* janela = Registro<IJanelaEnviarNFSe>::atual();
    ASSERT_NE(janela, nullptr);

    TEnviarNFSe envio(nullptr, 0);
    QString titulo;
    QString status;
    janela->Executar(envio, [&] {
        TfrmEnviarNFSe* aberta = janelaEnvio();
        // ASSERT leaves just this lambda; the test itself goes on.
        ASSERT_NE(aberta, nullptr);
        titulo = aberta->windowTitle();
        EXPECT_EQ(aberta->size(), QSize(338, 175));
        envio.MostraMensagem(QStringLiteral("Transmitindo NFS-e"));
        status = aberta->lblMensagem->text();
    });
    EXPECT_EQ(titulo, QStringLiteral("Envio da NFS-e"));
    EXPECT_EQ(status, QStringLiteral("Transmitindo NFS-e"));
    EXPECT_EQ(janelaEnvio(), nullptr);
    // The hook is set for the length of the run, so it has to be empty again afterwards.
    EXPECT_FALSE(envio.MostraMensagem);

    EXPECT_THROW(janela->Executar(envio, [] { throw Exception(QStringLiteral("falhou")); }), Exception);
    EXPECT_EQ(janelaEnvio(), nullptr);
    // Puts back the window that was registered before, for the tests that follow.
    Registro<IJanelaEnviarNFSe>::registrar(anterior);
}

}  // namespace

}  // namespace teste_nfse_screens_enviar_nfse_test
