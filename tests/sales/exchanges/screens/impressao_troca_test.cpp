// "Impressão de Troca", driven headless through its real widgets.
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/gravacao_lancamento_trocas.h"
#include "sales/exchanges/screens/frm_impressao_troca.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_impressao_troca {

// Each button answers its choice; "&Sair" and Esc leave with nothing
// chosen and the window rejected.
TEST(ImpressaoTrocaTela, CadaBotaoEscolheSairEEscNao)
{
    // Fills the two registered functions that are called below; without it there would be nothing
    // for atual to return.
    TfrmImpressaoTroca::Registrar();
    struct Caso {
        const char* botao;  // nullptr: Esc
        int opcao;
    };
    for (const Caso& caso : {Caso{"btnReimprimirComprovante", 1}, Caso{"btnImprimirListagem", 2},
                             Caso{"btnImprimirMeiaFolha", 3}, Caso{"btnSair", 0}, Caso{nullptr, 0}}) {
        SCOPED_TRACE(caso.botao ? caso.botao : "Esc");
        // Both start at -1, a value no case expects, so an executor that never ran would be
        // noticed.
        int opcaoNaTela = -1;
        int resultado = -1;
        Registro<dialogoModal::Executor>::Substituicao executor{[&](QDialog& d) {
            auto& f = static_cast<TfrmImpressaoTroca&>(d);
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Impressão de Troca"));
            EXPECT_EQ(f.grpOpcoes->title(), QStringLiteral("O que deseja fazer? "));
            EXPECT_EQ(f.btnReimprimirComprovante->text(), QStringLiteral("&Reimprimir Comprovante"));
            EXPECT_EQ(f.btnImprimirMeiaFolha->toolTip(), QStringLiteral("Imprime a listagem completa da troca"));
            // No choice is set on opening, so the 0 of Sair and Esc means that nothing was chosen.
            EXPECT_EQ(f.Opcao, 0);
            if (caso.botao)
                QTest::mouseClick(f.findChild<QPushButton*>(QLatin1String(caso.botao)), Qt::LeftButton);
            else
                QTest::keyClick(&f, Qt::Key_Escape);
            // Copied while the dialog is at hand, for comparison once the call has returned.
            opcaoNaTela = f.Opcao;
            resultado = f.result();
            return f.result();
        }};
        // atual gives the registered function and the second pair of brackets calls it, which runs
        // the executor above before the choice comes back.
        EXPECT_EQ(Registro<TTelaImpressaoTroca>::atual()(), caso.opcao);
        EXPECT_EQ(opcaoNaTela, caso.opcao);
        // Any choice other than 0 must also accept the window: 2 goes with Accepted, 0 with
        // Rejected.
        EXPECT_EQ(resultado, caso.opcao ? QDialog::Accepted : QDialog::Rejected);
    }

    // The save's print choice captions the receipt's button its own way.
    Registro<dialogoModal::Executor>::Substituicao executor{[](QDialog& d) {
        auto& f = static_cast<TfrmImpressaoTroca&>(d);
        EXPECT_EQ(f.btnReimprimirComprovante->text(), QStringLiteral("Imprimir &Comprovante"));
        QTest::mouseClick(f.btnReimprimirComprovante, Qt::LeftButton);
        return f.result();
    }};
    // The caption is the only thing that changes: it replaces the button's text, and the button
    // still answers 1.
    EXPECT_EQ(Registro<TTelaImpressaoTrocaGravacao>::atual()(QStringLiteral("Imprimir &Comprovante")), 1);
    // An empty function removes each registration, so later tests do not open this screen by
    // accident.
    Registro<TTelaImpressaoTroca>::registrar({});
    Registro<TTelaImpressaoTrocaGravacao>::registrar({});
}

}  // namespace teste_sales_exchanges_screens_impressao_troca
