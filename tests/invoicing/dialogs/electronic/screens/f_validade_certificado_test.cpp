// The certificate expiry warning driven headless: acknowledged only with
// its box ticked, and closed when a new binding lifts it.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/servicos_desktop.h"
#include "invoicing/dialogs/electronic/screens/f_validade_certificado.h"
#include "invoicing/dialogs/electronic/screens/frame_univ_treinamento.h"
#include "support/dialogos_roteirizados.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_screens_f_validade_certificado_test {

namespace {

// Each test starts on movement date 19/12/2026 with a certificate of branch 01 that ends on
// 24/12/2026. The warning is therefore due at once, and a test that wants silence has to
// acknowledge it or move the deadline.
class TelaValidadeCertificado : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    void SetUp() override
    {
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // The remaining days are counted from this fixed movement date and not from the machine's
        // clock: 19/12 to 24/12 gives the 5 days expected in the text.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime()));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA) VALUES ('01') MATCHING (CODEMPRESA)"));
        certificado(QStringLiteral("24/12/2026 00:00:00"));
    }
    // The registered action holds references to locals of the finished test, so an empty one
    // replaces it before the next test runs.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // The serial is fixed at 'X', so a second call matches the same row and overwrites its
    // deadline. That is how a test plays the binding of a new certificate.
    void certificado(const QString& Validade)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO, "
                                      "CERTIFICADOA3) VALUES ('01', 'X', 'prazoCertificado=%1', 'N') MATCHING "
                                      "(CODEMPRESA, SERIALHD)")
                           .arg(Validade));
    }
    // The action runs in place of the modal loop: it receives the open dialog, works its widgets
    // and returns the result that the loop would have given.
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    int vezes = 0;
    // Associar is what the dialog runs when its binding button is clicked. Tests that never click
    // the button leave it empty.
    void verifica(TFrmValidadeCertificado::TAssociar Associar = {})
    {
        TFrmValidadeCertificado::VerificaValidade(std::move(Associar));
    }
};

TEST_F(TelaValidadeCertificado, CienteGravaOkSoComACaixa)
{
    aoAbrir([&](QDialog& d) {
        // The cast is unchecked and holds because the expiry warning is the dialog that
        // VerificaValidade opens here.
        auto& f = static_cast<TFrmValidadeCertificado&>(d);
        mostrarAtiva(d);
        ++vezes;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Certificado Digital válido até: 24/12/2026 00:00:00"));
        EXPECT_TRUE(f.lblDescricao->text().startsWith(QStringLiteral("O certificado digital vence em 5 dia(s).")));
        EXPECT_FALSE(f.BtOk->isEnabled());
        // The box has to be ticked first, since a disabled button ignores the mouse click that
        // follows.
        f.chkConfirma->click();
        EXPECT_TRUE(f.BtOk->isEnabled());
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    verifica();
    verifica();  // acknowledged today: not shown again
    EXPECT_EQ(vezes, 1);
}

TEST_F(TelaValidadeCertificado, NovoCertificadoFechaOAviso)
{
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFrmValidadeCertificado&>(d);
        mostrarAtiva(d);
        ++vezes;
        // The click runs the function given to verifica, which rewrites the deadline to 2028. The
        // dialog then closes by itself, which is checked here while the dialog still exists.
        QTest::mouseClick(f.btnAssociarNovoCertificado, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    verifica([this] { certificado(QStringLiteral("31/12/2028 00:00:00")); });
    EXPECT_EQ(vezes, 1);
    verifica();  // not acknowledged, but the new certificate is far off
    EXPECT_EQ(vezes, 1);
}

}  // namespace

// The lamp of the warning opens the video on binding a certificate, when
// one is registered for the warning; without one the clerk is told.
TEST_F(TelaValidadeCertificado, TheTrainingButtonOpensTheBindingVideo)
{
    DialogosRoteirizados mensagens;
    QStringList abertos;
    // A recorder replaces the opener, so no browser starts. Returning true reports that the
    // address was opened.
    servicosDesktop::definirAbridorUrl([&](const QString& Endereco) {
        abertos << Endereco;
        return true;
    });
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFrmValidadeCertificado&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.FrameUnivTreinamento->btnUnivTreinamento->toolTip(),
                  QStringLiteral("Como associar o certificado."));
        QTest::mouseClick(f.FrameUnivTreinamento->btnUnivTreinamento, Qt::LeftButton);
        // The row is added between the two clicks, while the warning stays open. The first click
        // finds no address and gives the message, the second opens the video, so the lookup
        // happens on each click.
        banco.executar(QStringLiteral("INSERT INTO VIDEOS_TREINAMENTO (NOME_FORM, URL_VIDEO) VALUES "
                                      "('VALIDADECERTIFICADO', 'https://videos.exemplo/certificado')"));
        QTest::mouseClick(f.FrameUnivTreinamento->btnUnivTreinamento, Qt::LeftButton);
        d.reject();
        return d.result();
    });
    verifica();
    // The recorder refers to the local list abertos and TearDown resets just the dialog action, so
    // it is removed here.
    servicosDesktop::definirAbridorUrl({});
    EXPECT_EQ(mensagens.textos(), QStringList{QStringLiteral("Falha ao abrir a URL da explicação do relatório.\r"
                                                            "Endereço não cadastrado.")});
    EXPECT_EQ(abertos, QStringList{QStringLiteral("https://videos.exemplo/certificado")});
}

}  // namespace teste_invoicing_dialogs_electronic_screens_f_validade_certificado_test
