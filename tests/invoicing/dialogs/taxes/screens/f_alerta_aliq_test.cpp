// The ISS-rate alert driven headless through its widgets: the mode's
// message, the rate table's address from the installation's settings, and
// the mode emptied by the showing.
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/taxes/screens/f_alerta_aliq.h"
#include "support/banco_teste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_screens_f_alerta_aliq_test {

namespace {

// Replaces the modal executor so that Mostrar hands its window to the test's script, and supplies
// the table's address through a settings file in the test's own folder.
class TelaAlertaAliq : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Written before the window is opened, so the address is there when the settings are read.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nEnderecoAliquotasISS=https://prefeitura.exemplo/"
                                              "aliquotas.xls\n"));
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
};

TEST_F(TelaAlertaAliq, MensagemDoModoEEnderecoDaTabela)
{
    QString texto;
    QString endereco;
    int altura = 0;
    // Texts and height are copied into locals because the alert belongs to Mostrar and is not
    // reachable after it returns.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& alerta = static_cast<TFAlertaAliq&>(d);
        texto = alerta.Label1->text();
        endereco = alerta.Edit1->text();
        altura = alerta.height();
        // By the time the script runs the mode has been used and emptied, so the message is the
        // trace left of it.
        EXPECT_TRUE(alerta.Modo.isEmpty());
        EXPECT_TRUE(alerta.Edit1->isReadOnly());
        alerta.Button1->click();
        return alerta.result();
    });
    TFAlertaAliq::Mostrar(QStringLiteral("DF"));
    EXPECT_TRUE(texto.contains(QStringLiteral("\"Permite alterar alíquota ISS na dig./emissão de NF\" será marcado.")));
    // Six line breaks, so the message spans seven lines.
    EXPECT_EQ(texto.count(QLatin1Char('\n')), 6);
    EXPECT_EQ(endereco, QStringLiteral("https://prefeitura.exemplo/aliquotas.xls"));
    // The height has a lower bound, not an exact value, so it may grow above 185.
    EXPECT_GE(altura, 185);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_f_alerta_aliq_test
