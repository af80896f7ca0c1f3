/*
 * Opens real Qt message boxes through the presenter and checks their icon, buttons, caption,
 * default button and answer. The calls under test block while the box is open, so a test first
 * arms a timer that finds the active box, copies what it shows into a CaixaVista and presses a
 * button. The expectations run once the blocked call has returned. The fixture registers the
 * presenter for the length of a test, which is how the TMessageUtil calls reach the real dialog.
 */
#include "core/screens/apresentador_qt.h"

#include "core/funcoes/message_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace teste_core_screens_apresentador_qt_test {

namespace {

// What the user saw in the message box, captured while it was open.
struct CaixaVista {
    // Stays false when no box was found in time; the other fields then hold just their defaults.
    bool apareceu = false;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons botoes;
    QString titulo;
    QString texto;
    QMessageBox::StandardButton padrao = QMessageBox::NoButton;
    QString textoSim;
    QString textoNao;
};

// Waits for the modal box the presenter opens, records it and presses the
// button; gives up (closing whatever box is open) rather than hang the test.
void responderQuandoAbrir(CaixaVista& vista, QMessageBox::StandardButton botao, int tentativas = 200)
{
    // The box blocks its caller, so this runs inside the box's own event loop. vista is captured
    // by reference and must outlive the timer.
    QTimer::singleShot(10, [&vista, botao, tentativas] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) {
            // The default of 200 gives 201 looks at least 10 ms apart, about two seconds in all.
            if (tentativas > 0)
                responderQuandoAbrir(vista, botao, tentativas - 1);
            return;
        }
        vista.apareceu = true;
        vista.icone = caixa->icon();
        vista.botoes = caixa->standardButtons();
        vista.titulo = caixa->windowTitle();
        vista.texto = caixa->text();
        if (QPushButton* b = caixa->defaultButton())
            vista.padrao = caixa->standardButton(b);
        // button() gives null for a button the box does not have, so an Ok box leaves both texts
        // empty.
        if (QAbstractButton* b = caixa->button(QMessageBox::Yes))
            vista.textoSim = b->text();
        if (QAbstractButton* b = caixa->button(QMessageBox::No))
            vista.textoNao = b->text();
        // Comes last because the press ends the modal call. A box without the wanted button is
        // closed with done(), so the blocked caller still returns.
        if (QAbstractButton* b = caixa->button(botao))
            b->click();
        else
            caixa->done(QMessageBox::Cancel);
    });
}

class ApresentadorQt : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName(QStringLiteral("Movanta"));
        // registrar hands back the presenter that was there; TearDown restores it before this one
        // is destroyed with the fixture.
        anterior_ = Registro<IApresentadorMensagens>::registrar(&apresentador);
    }
    void TearDown() override { Registro<IApresentadorMensagens>::registrar(anterior_); }

    TApresentadorQt apresentador;

private:
    IApresentadorMensagens* anterior_ = nullptr;
};

}  // namespace

TEST_F(ApresentadorQt, ShowsTheStandardBoxOfEachKind)
{
    const struct {
        TipoMensagem tipo;
        QMessageBox::Icon icone;
        QMessageBox::StandardButtons botoes;
        QMessageBox::StandardButton pressionar;
        bool resposta;
    } casos[] = {
        {TipoMensagem::Alerta, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, true},
        {TipoMensagem::Erro, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, true},
        {TipoMensagem::Informacao, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, true},
        {TipoMensagem::Pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, true},
        {TipoMensagem::Pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        CaixaVista vista;
        // Armed before Mostrar, which does not return until the box is closed.
        responderQuandoAbrir(vista, c.pressionar);

        EXPECT_EQ(apresentador.Mostrar(c.tipo, QStringLiteral("Preço de venda inválido."), {}), c.resposta);

        ASSERT_TRUE(vista.apareceu);
        EXPECT_EQ(vista.icone, c.icone);
        EXPECT_EQ(vista.botoes, c.botoes);
        EXPECT_EQ(vista.titulo, QStringLiteral("Movanta"));
        EXPECT_EQ(vista.texto, QStringLiteral("Preço de venda inválido."));
        // A question is answered in Portuguese.
        if (c.tipo == TipoMensagem::Pergunta) {
            // The ampersand marks the shortcut letter in Qt, S and N here.
            EXPECT_EQ(vista.textoSim, QStringLiteral("&Sim"));
            EXPECT_EQ(vista.textoNao, QStringLiteral("&Não"));
        }
    }
}

TEST_F(ApresentadorQt, DateChecksShowTheirOwnCaption)
{
    CaixaVista vista;
    responderQuandoAbrir(vista, QMessageBox::Ok);
    TMessageUtil::MostrarAlerta(QStringLiteral("Data inválida."), nullptr, QStringLiteral("Alerta"));
    ASSERT_TRUE(vista.apareceu);
    EXPECT_EQ(vista.titulo, QStringLiteral("Alerta"));
    EXPECT_EQ(vista.icone, QMessageBox::Warning);
}

TEST_F(ApresentadorQt, ConfirmarThroughTheRealDialog)
{
    CaixaVista vista;
    responderQuandoAbrir(vista, QMessageBox::No);
    EXPECT_FALSE(TMessageUtil::Confirmar(QStringLiteral("Deseja cancelar o pedido?")));
    EXPECT_TRUE(vista.apareceu);
}

TEST_F(ApresentadorQt, ADeletionQuestionHasItsCaptionAndNoAsTheDefault)
{
    CaixaVista vista;
    responderQuandoAbrir(vista, QMessageBox::Yes);
    EXPECT_TRUE(TMessageUtil::PerguntarPadraoNao(QStringLiteral("Confirma a exclusão?"), QStringLiteral("Confirmação")));
    ASSERT_TRUE(vista.apareceu);
    EXPECT_EQ(vista.titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(vista.icone, QMessageBox::Question);
    EXPECT_EQ(vista.padrao, QMessageBox::No);

    // A fresh record, since fields keep what an earlier box put in them. The plain question has
    // Yes as its default, so the No above belongs to the deletion question.
    CaixaVista comum;
    responderQuandoAbrir(comum, QMessageBox::No);
    EXPECT_FALSE(TMessageUtil::Confirmar(QStringLiteral("Deseja cancelar o pedido?")));
    EXPECT_EQ(comum.padrao, QMessageBox::Yes);
}

}  // namespace teste_core_screens_apresentador_qt_test
