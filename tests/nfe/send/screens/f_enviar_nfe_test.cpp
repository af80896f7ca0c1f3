/*
 * Drives the form TfEnviarNFE without a user: keys are sent with QTest, the waiting is replaced by
 * a callback, and labels, timer and progress bar are read directly. One test also goes through the
 * registered IJanelaEnvioNFe, to see a send run inside the shown window and its outcome or
 * exception come back as a result.
 */
#include "core/funcoes/excecao.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/send/screens/f_enviar_nfe.h"
#include "support/pasta_temporaria.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// The send form as the status window of the exchange, driven headless.

namespace teste_nfe_send_screens_f_enviar_nfe_test {

namespace {

TEST(EnviarNFE, EscShowsClosingAndEndsTheWaitForTheAnswer)
{
    PastaProgramaTemporaria pasta;
    TfEnviarNFE janela;
    janela.ExibeMensagem(QStringLiteral("Transmitindo XML."), true);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(janela.TimerFProcessar->isActive());
    // The registration is global and refers to a local window, so it is emptied again after the
    // wait, before the window is destroyed.
    PRegistraVerificaCancelamento([&janela] { return janela.EscPressionado(); });
    int passos = 0;
    // Stands in for the pause between two looks for the answer file, which is not created in this
    // test. Esc is pressed on the fifth pause; a count of exactly 5 shows that the wait ended
    // there and did not run out.
    Registro<TEsperaNFe>::Substituicao espera{[&](int) {
        if (++passos == 5)
            QTest::keyClick(&janela, Qt::Key_Escape);
    }};
    // The wait reports into the window it is handed.
    EXPECT_FALSE(
        TClassGerarXmlNfe::FAguardaArqRetorno(pasta.arquivo(QStringLiteral("RetEnvio1.xml")), true, &janela));
    PRegistraVerificaCancelamento({});
    EXPECT_EQ(passos, 5);
    EXPECT_TRUE(janela.EscPressionado());
    EXPECT_EQ(janela.lblFechar->text(), QStringLiteral("Encerrando..."));
    EXPECT_EQ(janela.LbMensagem->text(), QStringLiteral("Aguardando Retorno SEFAZ. (60)"));
}

TEST(EnviarNFE, EscDoesNothingWithAnOriginText)
{
    TfEnviarNFE janela;
    // With an origin set the form offers no way to close: the label is hidden, and neither Esc nor
    // Return may cancel or hide it.
    janela.SetOrigem(QStringLiteral("ListagemPendes"));
    janela.ExibeMensagem(QStringLiteral("Aguarde"), true);
    EXPECT_FALSE(janela.lblFechar->isVisible());
    QTest::keyClick(&janela, Qt::Key_Escape);
    QTest::keyClick(&janela, Qt::Key_Return);
    EXPECT_FALSE(janela.EscPressionado());
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.lblFechar->text(), QStringLiteral("Fechar (ESC)"));
}

TEST(EnviarNFE, GaugeOfAWaitShowsTheWindowWithoutStartingASend)
{
    TfEnviarNFE janela;
    janela.PosicionaProgresso(3, 51);
    EXPECT_TRUE(janela.isVisible());
    // This timer is what starts a send; showing the gauge must leave it stopped.
    EXPECT_FALSE(janela.TimerFProcessar->isActive());
    EXPECT_EQ(janela.Progresso->maximum(), 51);
    EXPECT_EQ(janela.Progresso->value(), 3);
}

// The screens' window of a send: shown modally, it runs the send once it is
// on screen, closes when the send ends and answers its outcome, or the text
// of the failure the send raised.
TEST(EnviarNFE, TheSendRunsInTheWindowOnceItIsShown)
{
    // Empties the registry for this test, so the window found below is the one registrarTelasNFe
    // puts there.
    const Registro<IJanelaEnvioNFe>::Substituicao antes(nullptr);
    registrarTelasNFe();
    IJanelaEnvioNFe& janelas = Registro<IJanelaEnvioNFe>::exigido();
    TOpcoesEnvioNFe opcoes;
    opcoes.NumNF = QStringLiteral("00000123");
    opcoes.Serie = QStringLiteral("1");
    QStringList vistos;
    // Executar returns after the send has ended, so the lambda may safely fill the local list by
    // reference.
    const TRetornoEnvioNFe saiu = janelas.Executar(opcoes, [&](IStatusEnvioNFe& Janela) {
        const auto* tela = dynamic_cast<TfEnviarNFE*>(&Janela);
        vistos << Janela.GetNumNF() + QLatin1Char('/') + Janela.GetSerie()
               << QLatin1String(tela && tela->isVisible() ? "visible" : "hidden");
        return TRetornoEnvioNFe{TResultadoEnvioNFe::Saiu, {}};
    });
    EXPECT_EQ(saiu.Resultado, TResultadoEnvioNFe::Saiu);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("00000123/1"), QStringLiteral("visible")}));
    // The exception must not leave Executar: it comes back as Falha with its text as the message.
    const TRetornoEnvioNFe falha = janelas.Executar(
        opcoes, [](IStatusEnvioNFe&) -> TRetornoEnvioNFe { throw Exception(QStringLiteral("Sem certificado")); });
    EXPECT_EQ(falha.Resultado, TResultadoEnvioNFe::Falha);
    EXPECT_EQ(falha.Mensagem, QStringLiteral("Sem certificado"));
}

TEST(EnviarNFE, WindowHasItsTitleAndSize)
{
    TfEnviarNFE janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Envio da NF-e"));
    EXPECT_EQ(janela.size(), QSize(340, 173));
}

}  // namespace

}  // namespace teste_nfe_send_screens_f_enviar_nfe_test
