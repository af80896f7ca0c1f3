// The generic message of the exchange screens, driven headless through its
// real widgets.
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/screens/frm_modal_mensagem_generica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_mensagem_generica {

// An empty caption hides its button; the shown ones sit side by side,
// centred, in the list's order; the answer is the caption's place in the
// list, and Esc answers 4.
TEST(MensagemGenericaTrocas, BotoesPelaPosicaoNaListaEEscRetornaQuatro)
{
    TfrmModalMensagemGenerica::Registrar();
    const QStringList botoes{QStringLiteral("&Sim"), QString(), QStringLiteral("&Cancelar")};
    struct Caso {
        const char* nome;
        const char* clicar;  // nullptr: Esc
        int resposta;
    };
    for (const Caso& caso : {Caso{"Sim", "btnPersonalizado1", 0}, Caso{"Cancelar", "btnPersonalizado3", 2},
                             Caso{"Esc", nullptr, 4}}) {
        SCOPED_TRACE(caso.nome);
        bool conferido = false;
        Registro<dialogoModal::Executor>::Substituicao executor{[&](QDialog& d) {
            auto& f = static_cast<TfrmModalMensagemGenerica&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Confirmação"));
            EXPECT_EQ(f.lblMensagem->text(), QStringLiteral("Deseja gerar Abatimento do Financeiro na troca?"));
            EXPECT_TRUE(f.btnPersonalizado1->isVisible());
            EXPECT_FALSE(f.btnPersonalizado2->isVisible());
            EXPECT_TRUE(f.btnPersonalizado3->isVisible());
            EXPECT_FALSE(f.btnPersonalizado4->isVisible());
            EXPECT_EQ(f.btnPersonalizado1->text(), QStringLiteral("&Sim"));
            EXPECT_EQ(f.btnPersonalizado3->text(), QStringLiteral("&Cancelar"));
            // Side by side, 10 pixels apart, the row centred under the text.
            const QRect um = f.btnPersonalizado1->geometry();
            const QRect tres = f.btnPersonalizado3->geometry();
            EXPECT_EQ(tres.left(), um.right() + 1 + 10);
            EXPECT_LE(std::abs(um.left() - (f.pnlMensagem->width() - (tres.right() + 1))), 1);
            const QRect texto = f.lblMensagem->geometry();
            EXPECT_LE(std::abs(texto.left() - (f.pnlMensagem->width() - (texto.right() + 1))), 1);
            conferido = true;
            if (caso.clicar)
                QTest::mouseClick(f.findChild<QPushButton*>(QLatin1String(caso.clicar)), Qt::LeftButton);
            else
                QTest::keyClick(&f, Qt::Key_Escape);
            return f.result();
        }};
        EXPECT_EQ(Registro<TMensagemGenericaTrocas>::atual()(
                      QStringLiteral("Deseja gerar Abatimento do Financeiro na troca?"), botoes),
                  caso.resposta);
        EXPECT_TRUE(conferido);
    }
    Registro<TMensagemGenericaTrocas>::registrar({});
}

// The control given gets the focus back once the message is gone.
TEST(MensagemGenericaTrocas, FocaOControleInformado)
{
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    auto* outro = new QLineEdit(&janela);
    janela.show();
    outro->setFocus();
    Registro<dialogoModal::Executor>::Substituicao executor{[](QDialog& d) {
        QTest::mouseClick(static_cast<TfrmModalMensagemGenerica&>(d).btnPersonalizado2, Qt::LeftButton);
        return d.result();
    }};
    EXPECT_EQ(TfrmModalMensagemGenerica::Exibir(QStringLiteral("?"), {QStringLiteral("&Sim"), QStringLiteral("&Não")},
                                                campo),
              1);
    EXPECT_EQ(janela.focusWidget(), campo);
}

}  // namespace teste_sales_exchanges_screens_mensagem_generica
