/*
 * Checks that the entry form's dialogs, reached through TMotorDigEmNf::Dialogos(), carry values
 * and answers correctly between the caller and what lies behind them. Windows are caught by a
 * registered dialogoModal::Executor, which receives the QDialog, acts on it in place of the clerk
 * and returns its result. The measures, prescriptions and group discount go instead to functions
 * held in their own Registro slots, and fail while a slot is empty. The tests therefore make the
 * failing call before they fill the slot.
 */
#include "invoicing/entryform/screens/dialogos_tela_dig_em_nf.h"

#include "access/biometria/screens/fsenha_biometrica.h"
#include "access/liberacao/screens/senha_alcada.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "invoicing/entryform/engine/produto_simplificado.h"
#include "support/banco_teste.h"
#include "support/falha.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_screens_dialogos_tela_dig_em_nf_test {

namespace {

// The executor and the dialogs object sit in static slots that outlive a test, so TearDown empties
// both and the next test does not inherit them.
class DialogosTelaDigEmNf : public TesteComBanco {
protected:
    void SetUp() override { registrarTelasInvoicing(); }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
    }
};

// The supervisor release answers what the "Senha Alçada" window decided;
// the fingerprint window is asked for the customer given.
TEST_F(DialogosTelaDigEmNf, AlcadaEBiometriaPelasJanelas)
{
    QStringList janelas;
    // Captured by reference, so changing it between two calls changes the supervisor's answer
    // without registering the executor again.
    bool libera = false;
    QString esperado;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        janelas << QString::fromLatin1(d.metaObject()->className());
        if (auto* alcada = qobject_cast<TFSenhaAlcada*>(&d))
            alcada->Liberado = libera;
        if (auto* biometria = qobject_cast<TFSenhaBiometrica*>(&d))
            esperado = biometria->CodClienteEsperado;
        // Rejected is returned even when the release is granted, so the true expected from the
        // second SenhaAlcada call can only come from Liberado, not from the dialog's result.
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(TMotorDigEmNf::Dialogos().SenhaAlcada());
    libera = true;
    EXPECT_TRUE(TMotorDigEmNf::Dialogos().SenhaAlcada());
    TMotorDigEmNf::Dialogos().SenhaBiometrica(QStringLiteral("00000123"));
    EXPECT_EQ(janelas, (QStringList{QStringLiteral("TFSenhaAlcada"), QStringLiteral("TFSenhaAlcada"),
                                    QStringLiteral("TFSenhaBiometrica")}));
    EXPECT_EQ(esperado, QStringLiteral("00000123"));
}

// The measures and the prescriptions go to the sales dialogs registered
// for them, with the values in and out; none registered, the call says
// "Rotina não implementada!".
TEST_F(DialogosTelaDigEmNf, MedidasEReceituarioPeloSlotDeVendas)
{
    double pecas = 1, comprimento = 2, largura = 3, espessura = 4;
    QList<TReceituarioItem> lista{{QStringLiteral("000001"), QStringLiteral("A"), {}}};
    // These two calls must come before the substitutions below, while the slots are still empty.
    // They must also leave the measures alone: the function registered next expects to receive 1,
    // 2, 3 and 4.
    EXPECT_ANY_THROW(TMotorDigEmNf::Dialogos().Medidas(QStringLiteral("M2"), pecas, comprimento, largura, espessura));
    EXPECT_ANY_THROW(TMotorDigEmNf::Dialogos().ControleReceituario(lista));

    QString unidade;
    // TearDown does not empty this slot, so the replacement is held by a local object that lives
    // until the end of the test.
    const Registro<TDialogoMedidasDigEmNf>::Substituicao medidas{
        [&](const QString& Unidade, double& P, double& C, double& L, double& E) {
            unidade = Unidade;
            EXPECT_EQ(QList<double>({P, C, L, E}), QList<double>({1, 2, 3, 4}));
            // The parameters are references, so the caller's 1, 2, 3, 4 become 5, 6, 7, 8, in the
            // order pieces, length, width, thickness. A swapped pair would show in the comparison
            // after the call.
            P = 5, C = 6, L = 7, E = 8;
            return true;
        }};
    const Registro<TDialogoReceituarioDigEmNf>::Substituicao receituario{[](QList<TReceituarioItem>& L) {
        L.first().NumReceituario = QStringLiteral("99");
        // Answers false after changing the list, so the test sees that the answer comes back as
        // given and that the number "99" reaches the caller's list even so.
        return false;
    }};
    EXPECT_TRUE(TMotorDigEmNf::Dialogos().Medidas(QStringLiteral("M3"), pecas, comprimento, largura, espessura));
    EXPECT_EQ(unidade, QStringLiteral("M3"));
    EXPECT_EQ(QList<double>({pecas, comprimento, largura, espessura}), QList<double>({5, 6, 7, 8}));
    EXPECT_FALSE(TMotorDigEmNf::Dialogos().ControleReceituario(lista));
    EXPECT_EQ(lista.first().NumReceituario, QStringLiteral("99"));
}

// The release password is typed in the program's masked password box.
TEST_F(DialogosTelaDigEmNf, SenhaDeLiberacaoNaCaixaDeSenha)
{
    QString titulo;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        titulo = d.windowTitle();
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("Senha"));
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        QTest::keyClicks(edit, QStringLiteral("123"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
        // Here the result is the one the click on OK left in the dialog. If the button did
        // nothing, it would still be Rejected and FInputSenha would not answer true.
        return d.result();
    });
    QString senha;
    EXPECT_TRUE(TMotorDigEmNf::Dialogos().FInputSenha(QStringLiteral("Informe a Senha de Liberação"),
                                                       QStringLiteral("Senha:"), senha));
    EXPECT_EQ(titulo, QStringLiteral("Informe a Senha de Liberação"));
    EXPECT_EQ(senha, QStringLiteral("123"));
}

// The items beyond their group's limit go to the sale closing's dialog;
// without it the entry form is told the routine is missing.
TEST_F(DialogosTelaDigEmNf, DescontoGrupoPeloDialogoRegistrado)
{
    TProdutoSimplificado linha;
    linha.CodProd = QStringLiteral("000001");
    linha.Item = 3;
    TColProdutoSimplificado linhas;
    linhas.Add(linha);
    // With no dialog registered the call raises an error, and falha hands back its text for
    // comparison.
    EXPECT_EQ(falha([&] { TMotorDigEmNf::Dialogos().InconsistenciasDescontoGrupo(linhas); }),
              QStringLiteral("Rotina não implementada!"));
    QList<int> vistos;
    // Collects the item number of each line received: the single line with Item 3 must give
    // exactly {3}, so a lost or repeated line fails the test.
    Registro<TTelaDescontoGrupoDigEmNf>::Substituicao tela([&](const TColProdutoSimplificado& Itens) {
        for (const TProdutoSimplificado& l : Itens)
            vistos << l.Item;
        return true;
    });
    EXPECT_TRUE(TMotorDigEmNf::Dialogos().InconsistenciasDescontoGrupo(linhas));
    EXPECT_EQ(vistos, QList<int>{3});
}

}  // namespace

}  // namespace teste_invoicing_entryform_screens_dialogos_tela_dig_em_nf_test
