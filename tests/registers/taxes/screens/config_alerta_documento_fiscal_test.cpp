// The fiscal-document alert settings as the branch register opens them from
// "Configuração" on "Dados do contador", once the registers are registered
// at start-up: the checks of the month and the day, the users, the e-mail
// account kept in its stored form, and the saves of one row per branch.
#include "access/filiais/screens/cad_fili_teste_base.h"

#include "core/funcoes/relogio.h"
#include "core/rede/config_mail.h"
#include "core/screens/dialogo_modal.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/screens/config_alerta_documento_fiscal.h"
#include "rotinas/screens/enviar_email.h"
#include "support/dialogos_roteirizados.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_config_alerta_documento_fiscal_test {

using ::testing::ElementsAre;

namespace {

using Dialogo = TfrmConfigAlertaDocumentoFiscal;

// Opens the alert settings from the branch register during the inclusion of branch 02 and runs
// each test's steps inside the dialog. A registered executor takes the place of the modal loop: it
// receives the dialog, calls the test's function on it and returns, so clicks, checks and saves
// all happen before abrirConfiguracao() comes back. The e-mail dialog opened from within goes
// through the same executor. Results are then read from CONFIGURAALERTAFISCAL and its user table.
// The registrations and the clock are shared by the process, so they are undone after each test.
class ConfigAlertaFiscal : public CadFiliTesteBase {
protected:
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        CadFiliTesteBase::SetUp();
        // At 20 January 2027 the months around the current one cross a year: 12/2026, 01/2027 and
        // 02/2027.
        relogio::fixar(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
        for (const char* u : {"ANA", "BETO"})
            banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, ATIVO) VALUES ('%1', '01', 'S')")
                               .arg(QLatin1String(u)));
        // CAIO is inactive and must not turn up in the user list.
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, CODEMPRESA, ATIVO) VALUES ('CAIO', '01', 'N')"));
        registrarTelasRegisters();
    }
    // The registered executor holds functions that refer to variables of a test, so it must not
    // outlive that test. The clock is released as well.
    void desfazRegistros() override
    {
        Registro<TCadFili::ConfiguracaoAlertaFiscal>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        relogio::fixar({});
    }

    // Opens the settings of the branch being included (code "02") from the
    // branch register, and lets Passos drive the dialog.
    void abrirConfiguracao(std::function<void(Dialogo&)> Passos, std::function<void(TfEnviarEmail&)> Email = {})
    {
        Registro<dialogoModal::Executor>::registrar([Passos, Email](QDialog& d) {
            // This dialog is opened by a click made within Passos, so the executor is entered a
            // second time while the first call is still running. It returns the result set by the
            // button the test pressed.
            if (auto* email = qobject_cast<TfEnviarEmail*>(&d)) {
                Email(*email);
                return email->result();
            }
            // The cast to a reference throws for a dialog of another type, so an unexpected window
            // fails the test instead of being driven as the settings.
            auto& alerta = dynamic_cast<Dialogo&>(d);
            Passos(alerta);
            // The caller is told Rejected whatever was done. The rows checked afterwards were
            // therefore written by the dialog's own Ok, not by the branch register on its return.
            return static_cast<int>(QDialog::Rejected);
        });
        // A second call in the same test reuses the open window and its inclusion, so both calls
        // configure branch 02.
        if (!tela) {
            abrir();
            tecla(Qt::Key_F2);
        }
        tela->PageControl1->setCurrentWidget(tela->tbDadosContador);
        // A failed ASSERT leaves only this helper, not the test that called it, and the dialog is
        // then not opened.
        ASSERT_EQ(tela->CodEmpresa->text().trimmed(), QStringLiteral("02"));
        clicar(tela->btnConfigAlertaFiscal);
    }
    static void enter(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // A checked user gets a star after the name, so one list shows both who is there and who is
    // marked.
    static QStringList listados(const Dialogo& d)
    {
        QStringList r;
        for (int i = 0; i < d.clbUsuarios->count(); ++i)
            r << d.clbUsuarios->item(i)->text() + (d.clbUsuarios->item(i)->checkState() == Qt::Checked ? "*" : "");
        return r;
    }
    // The name must be in the list, because first() is taken without looking whether anything was
    // found.
    static void marcar(Dialogo& d, const QString& Nome, bool Marcado)
    {
        d.clbUsuarios->findItems(Nome, Qt::MatchExactly).first()->setCheckState(Marcado ? Qt::Checked : Qt::Unchecked);
    }
    // Colunas goes into the SELECT as it is, so it may be a single column or a joined expression
    // such as ATIVO || '-' || DIAINICIOALERTA. With no row for branch 02 the result is an empty
    // string.
    QString linha(const char* Colunas) const
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM CONFIGURAALERTAFISCAL WHERE CODEMPRESA = '02'")
                               .arg(QLatin1String(Colunas)))
            .toString();
    }
    // The join counts only users tied to an existing settings row. LIST over no rows is NULL,
    // which reads as an empty string here.
    QString alertados() const
    {
        return banco.valor(QStringLiteral(
                               "SELECT LIST(USUARIO, ',') FROM (SELECT U.USUARIO FROM USUARIOALERTAFISCAL U JOIN "
                               "CONFIGURAALERTAFISCAL C ON C.ID = U.ID_CONFIGURAALERTAFISCAL ORDER BY 1)"))
            .toString();
    }
    int configuracoes() const { return contar(QStringLiteral("SELECT COUNT(*) FROM CONFIGURAALERTAFISCAL")); }

    PassosFilialSemEfeito passos;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(ConfigAlertaFiscal, FilialNovaConfiguradaGravadaEReaberta)
{
    // Shows that the steps were run at all: if the dialog were not reached, the checks inside it
    // would be skipped without a failure.
    bool aberto = false;
    abrirConfiguracao([&](Dialogo& d) {
        aberto = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configuração de Alerta de Documento Fiscal"));
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        // Active users only, by name; nobody checked yet.
        EXPECT_THAT(listados(d), ElementsAre("ADMIN", "ANA", "BETO"));
        EXPECT_FALSE(d.chkUsuarios->isChecked());

        d.chkAlertaSintegra->setChecked(true);
        dialogos.limpar();
        enter(d.edtMesAno, QStringLiteral("11/2026"));  // no stored row: last, this or next month only
        // With nothing stored to go back to, the refused month is emptied to its bare slash and
        // the focus stays.
        EXPECT_EQ(d.edtMesAno->text(), QStringLiteral("/"));
        EXPECT_EQ(d.focusWidget(), d.edtMesAno);
        // December 2026 is the month before the clock's January 2027, the earliest one allowed
        // while no row is stored.
        enter(d.edtMesAno, QStringLiteral("12/2026"));
        EXPECT_EQ(d.focusWidget(), d.edtDia);
        enter(d.edtDia, QStringLiteral("16"));  // the alert on: the 15th at most
        EXPECT_EQ(d.focusWidget(), d.edtDia);
        enter(d.edtDia, QStringLiteral("5"));
        // Month and day are good by now, so this Ok gets as far as the users and stops because
        // none is checked.
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Apenas será permitido configurar o mês/ano anterior ou próximo \r"
                                               "referente ao mês/ano atual 01/2027."),
                                QStringLiteral("O valor informado para o dia é inválido.\rInforme um valor  entre 1 a "
                                               "15, referente ao dia que será iniciado o alerta."),
                                QStringLiteral("Informe o(s) usuário(s) a ser(em) alertado(s).")));

        // The box checks them all; a user unchecked unchecks the box only.
        d.chkUsuarios->click();
        EXPECT_THAT(listados(d), ElementsAre("ADMIN*", "ANA*", "BETO*"));
        // The box stands for "all checked", so one user less turns it off, but that must not
        // uncheck the others in turn.
        marcar(d, QStringLiteral("BETO"), false);
        EXPECT_FALSE(d.chkUsuarios->isChecked());
        EXPECT_THAT(listados(d), ElementsAre("ADMIN*", "ANA*", "BETO"));
        // Only ANA stays marked, the one user expected in the table at the end.
        marcar(d, QStringLiteral("ADMIN"), false);

        dialogos.limpar();
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);  // twice: still one row, the users replaced
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Configurações de alerta fiscal gravados com sucesso."),
                                                   QStringLiteral("Configurações de alerta fiscal gravados com sucesso.")));

        // Saved: no month before the stored one any more.
        dialogos.limpar();
        // The lower limit is now the stored 12/2026, not the clock. The message is a different
        // one, and the field returns to the stored month instead of being emptied.
        enter(d.edtMesAno, QStringLiteral("11/2026"));
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Não será permitido configurar o mês/ano inferior a 12/2026.")));
        EXPECT_EQ(d.edtMesAno->text(), QStringLiteral("12/2026"));
    });
    ASSERT_TRUE(aberto);
    EXPECT_EQ(configuracoes(), 1);
    // The four parts are active 1, alert 1, day 5 and month 12/2026.
    EXPECT_EQ(linha("ATIVO || '-' || ALERTASINTEGRA || '-' || DIAINICIOALERTA || '-' || MESANOINICIOALERTA"),
              QStringLiteral("1-1-5-12/2026"));
    EXPECT_EQ(alertados(), QStringLiteral("ANA"));

    // ANA leaves: not listed, and dropped by the next save, which with the
    // alert off checks nothing, even with the fields empty.
    banco.executar(QStringLiteral("UPDATE CADUSUA SET ATIVO = 'N' WHERE USUARIO = 'ANA'"));
    // The same branch window opens the dialog again, which must now fill itself from the stored
    // row.
    abrirConfiguracao([&](Dialogo& d) {
        EXPECT_TRUE(d.chkAlertaSintegra->isChecked());
        EXPECT_EQ(d.edtMesAno->text(), QStringLiteral("12/2026"));
        EXPECT_EQ(d.edtDia->text(), QStringLiteral("5"));
        EXPECT_THAT(listados(d), ElementsAre("ADMIN", "BETO"));
        QTest::mouseClick(d.btnLimpar, Qt::LeftButton);
        EXPECT_FALSE(d.chkAlertaSintegra->isChecked());
        EXPECT_EQ(d.edtDia->text(), QString());
        dialogos.limpar();
        // All fields are empty and no user is marked, yet the save goes through, where the first
        // Ok of this test was refused.
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Configurações de alerta fiscal gravados com sucesso.")));
    });
    EXPECT_EQ(configuracoes(), 1);
    // The row is kept and blanked, not deleted: active 0, day 0 and an empty month give "0-0-",
    // and the count stays at 1.
    EXPECT_EQ(linha("ATIVO || '-' || DIAINICIOALERTA || '-' || COALESCE(MESANOINICIOALERTA, '')"),
              QStringLiteral("0-0-"));
    EXPECT_EQ(alertados(), QString());
}

TEST_F(ConfigAlertaFiscal, DiaDeFevereiroComOAlertaDesligado)
{
    abrirConfiguracao([&](Dialogo& d) {
        // The alert off: the days of the month shown, 29 in a leap February.
        d.edtMesAno->setText(QStringLiteral("02/2028"));
        dialogos.limpar();
        // 2028 is divisible by 4, so February has 29 days and 30 is the first day refused.
        enter(d.edtDia, QStringLiteral("30"));
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("O valor informado para o dia é inválido.\rInforme um valor  entre 1 a "
                                               "29, referente ao dia que será iniciado o alerta.")));
        EXPECT_EQ(d.focusWidget(), d.edtDia);
        enter(d.edtDia, QStringLiteral("29"));
        // The focus leaving the field shows 29 was accepted, and the count of one below shows it
        // added no message.
        EXPECT_NE(d.focusWidget(), d.edtDia);
        EXPECT_EQ(dialogos.textos().size(), 1);
        // The alert on: 16 is refused and the message names the 15th.
        d.chkAlertaSintegra->setChecked(true);
        dialogos.limpar();
        enter(d.edtDia, QStringLiteral("16"));
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("O valor informado para o dia é inválido.\rInforme um valor  entre 1 a "
                                               "15, referente ao dia que será iniciado o alerta.")));
    });
}

TEST_F(ConfigAlertaFiscal, ContaDeEmailGuardadaNaFormaCifrada)
{
    // The installation file is written before the dialog runs, so it is in place when the account
    // is saved and when it is decoded below.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=777\n"));
    abrirConfiguracao(
        [&](Dialogo& d) {
            // This click returns only after the e-mail steps below have run, so the Ok that
            // follows already has the account.
            QTest::mouseClick(d.btnConfigurarEmail, Qt::LeftButton);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        [](TfEnviarEmail& e) {
            e.edtSMTP->setText(QStringLiteral("smtp.exemplo.com.br"));
            e.chkAutenticado->setChecked(true);
            e.edtUsuario->setText(QStringLiteral("alertas"));
            e.edtSenha->setText(QStringLiteral("segredo"));
            QTest::mouseClick(e.btnSalvar, Qt::LeftButton);
        });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Configurações de alerta fiscal gravados com sucesso.")));
    // The server name is stored as typed; only the user and the password are compared in a changed
    // form.
    EXPECT_EQ(linha("SERVIDORSMTP"), QStringLiteral("smtp.exemplo.com.br"));
    const QString usuario = linha("USUARIOEMAIL");
    const QString senha = linha("SENHAEMAIL");
    // Two checks are needed for each value: that the stored text differs from the typed one, and
    // that decoding gives the typed one back. Either alone would let a plain or a damaged value
    // pass.
    EXPECT_NE(usuario, QStringLiteral("alertas"));
    EXPECT_NE(senha, QStringLiteral("segredo"));
    EXPECT_EQ(configMail::decodificar(usuario), QStringLiteral("alertas"));
    EXPECT_EQ(configMail::decodificar(senha), QStringLiteral("segredo"));

    // A cancelled e-mail dialog keeps the account already there.
    abrirConfiguracao(
        [&](Dialogo& d) {
            QTest::mouseClick(d.btnConfigurarEmail, Qt::LeftButton);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
        },
        [](TfEnviarEmail& e) {
            // Another server is typed and then left with btnSair, so the Ok after it must save the
            // settings without this name.
            e.edtSMTP->setText(QStringLiteral("outro.exemplo.com.br"));
            QTest::mouseClick(e.btnSair, Qt::LeftButton);
        });
    EXPECT_EQ(linha("SERVIDORSMTP"), QStringLiteral("smtp.exemplo.com.br"));
    // Compared with the stored text read earlier, not with the decoded name.
    EXPECT_EQ(linha("USUARIOEMAIL"), usuario);
}

TEST_F(ConfigAlertaFiscal, InformacaoDoEmailEEscPerguntaAntesDeSair)
{
    bool fechou = false;
    abrirConfiguracao([&](Dialogo& d) {
        QTest::mouseClick(d.btnInfoEmail, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Ao \"Configurar envio de e-mail\", será solicitado o envio após a \r"
                                               "geração do arquivo Sintegra, caso o cadastro do contador possua \r"
                                               "o e-mail devidamente informado.")));
        dialogos.limpar();
        // The answers are used in the order queued: the first Esc gets no and the second yes.
        dialogos.responder(false).responder(true);
        d.edtDia->setFocus();
        // The key goes to a field and not to the dialog, so the question must come up from
        // wherever the focus is.
        QTest::keyClick(d.edtDia, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.edtDia, Qt::Key_Escape);
        // Noted while the dialog is still at hand, and checked once the call has returned.
        fechou = !d.isVisible();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja sair da rotina?"),
                                                   QStringLiteral("Deseja sair da rotina?")));
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(configuracoes(), 0);  // leaving saves nothing
}

}  // namespace teste_registers_taxes_screens_config_alerta_documento_fiscal_test
