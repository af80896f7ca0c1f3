// The bank-choice dialog of the slips, driven through its widgets.
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/screens/escolha_banco_boleta.h"
#include "model/pagamentos/screens/servicos_boleto_desktop.h"
#include "support/banco_dbmovanta.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_screens_escolha_banco_boleta_test {

namespace {

// Drives the bank-choice dialog without a user, first directly and then through
// TServicosBoletoDesktop. Each test registers an executor that receives the dialog where it would
// be shown modally, finds its widgets by name, fills them in, clicks a button and returns the
// result. The calling code then sees an accepted or cancelled choice as if someone had made it.
// The executor must be registered before the choice is asked for, and it is cleared after each
// test.
class EscolhaBancoBoleta : public TesteComDbMovanta {
protected:
    void TearDown() override
    {
        // The executors hold references to local variables of the test that registered them, so
        // none may stay registered for the next one.
        Registro<dialogoModal::Executor>::registrar({});
        TesteComDbMovanta::TearDown();
    }
};

}  // namespace

TEST_F(EscolhaBancoBoleta, DevolveAContaEscolhidaEACarteiraDigitada)
{
    // Two accounts belong to branch 01 and the third to branch 02. The two rows expected in the
    // grid show that the other branch's account is left out.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, VARIACAOCARTEIRA, "
                                  "NOCONVENIO, MODELO) VALUES ('01', '0001', '1111', '22222', '019', '1234567', '1')"));
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, MODELO) VALUES "
                                  "('01', '0237', '3333', '44444', '9')"));
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES "
                                  "('02', '0341', '5555', '66666')"));
    auto cn = banco.novaConexao();
    TfEscolhaBancoBoleta dlg(cn.get());
    // Starts at a value no grid can return, so a check against 2 also proves that the executor
    // ran.
    int linhas = -1;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GrdContas"));
        linhas = grade->rowCount();
        // Rows count from 0, so this picks the second account, bank 0237.
        grade->selectRow(1);
        // Four characters go in and 091 comes back: the wallet code is cut to three.
        d.findChild<QLineEdit*>(QStringLiteral("EdCarteira"))->setText(QStringLiteral("0917"));
        d.findChild<QPushButton*>(QStringLiteral("BtOk"))->click();
        return d.result();
    });
    QString bancoCod, agencia, conta, variacao, convenio, carteira, modelo;
    // The choice comes back through the seven string arguments; an ASSERT is used because the
    // comparisons below mean nothing without it.
    ASSERT_TRUE(dlg.FEscolheConta(bancoCod, agencia, conta, variacao, convenio, carteira, modelo, 0));
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Emissão de Boleto"));
    EXPECT_EQ((QStringList{bancoCod, agencia, conta, carteira, modelo}),
              (QStringList{"0237", "3333", "44444", "091", "9"}));

    // The same dialog object is used again, now cancelled, and the earlier acceptance must not
    // carry over.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("BtCancelar"))->click();
        return d.result();
    });
    EXPECT_FALSE(dlg.FEscolheConta(bancoCod, agencia, conta, variacao, convenio, carteira, modelo, 0));
}

// No PARAMREM row is inserted, so there is nothing to choose from: the user gets one message and
// the dialog is not opened.
TEST_F(EscolhaBancoBoleta, FilialSemParametrosDeCobrancaNaoImprime)
{
    auto cn = banco.novaConexao();
    TfEscolhaBancoBoleta dlg(cn.get());
    bool mostrou = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) {
        // Would accept the dialog if it were shown, so the false result can come only from the
        // missing accounts.
        mostrou = true;
        return int(QDialog::Accepted);
    });
    QString b, a, c, v, n, k, m;
    EXPECT_FALSE(dlg.FEscolheConta(b, a, c, v, n, k, m, 0));
    EXPECT_FALSE(mostrou);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].endsWith(QStringLiteral("- A boleta não será impressa.")));
}

// The invoice's slips printed on pre-printed forms choose among the banks
// with a slip layout; the dialog knows how many slips are to be issued.
TEST_F(EscolhaBancoBoleta, BoletosMatriciaisEscolhemOBancoDoLeiaute)
{
    // Inserted in reverse order; the grid is expected to list 0001 first, which makes row 1 bank
    // 0237.
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO) VALUES ('0237')"));
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO) VALUES ('0001')"));
    // This account has no slip layout, so it must be missing from the first list and be the only
    // entry in the second.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA) VALUES "
                                  "('01', '0341', '5555', '66666')"));
    auto cn = banco.novaConexao();
    TServicosBoletoDesktop servicos(cn.get());
    QStringList bancos;
    int documentos = -1;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        // The cast relies on the service opening this very dialog class; with another class behind
        // the QDialog it would be undefined behaviour.
        documentos = static_cast<TfEscolhaBancoBoleta&>(d).VfContDocs;
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GrdContas"));
        for (int i = 0; i < grade->rowCount(); ++i)
            bancos << grade->item(i, 0)->text();
        grade->selectRow(1);
        d.findChild<QLineEdit*>(QStringLiteral("EdCarteira"))->setText(QStringLiteral("09"));
        d.findChild<QPushButton*>(QStringLiteral("BtOk"))->click();
        return d.result();
    });
    TContaBoleto conta;
    // The true asks for the pre-printed forms and 3 is the number of slips, which must reach the
    // dialog.
    ASSERT_TRUE(servicos.FDefineBancoBoleto(3, true, conta));
    EXPECT_EQ(documentos, 3);
    EXPECT_EQ(bancos, (QStringList{"0001", "0237"}));
    // A layout names only a bank, so branch, account, variation and agreement come back empty and
    // the model is 0. The typed wallet code is kept.
    EXPECT_EQ((QStringList{conta.CodBanco, conta.Agencia, conta.Conta, conta.VariacaoCarteira, conta.NoConvenio,
                           conta.Carteira, conta.Modelo}),
              (QStringList{"0237", "", "", "", "", "09", "0"}));

    // Laser slips choose among the collection accounts.
    bancos.clear();
    // Replaces the first executor; it only notes the banks listed and then cancels.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* grade = d.findChild<QTableWidget*>(QStringLiteral("GrdContas"));
        for (int i = 0; i < grade->rowCount(); ++i)
            bancos << grade->item(i, 0)->text();
        d.findChild<QPushButton*>(QStringLiteral("BtCancelar"))->click();
        return d.result();
    });
    // Cancelling makes the service return false, so the caller must not take the account in conta
    // as a new choice.
    EXPECT_FALSE(servicos.FDefineBancoBoleto(3, false, conta));
    EXPECT_EQ(bancos, (QStringList{"0341"}));
}

}  // namespace teste_model_pagamentos_screens_escolha_banco_boleta_test
