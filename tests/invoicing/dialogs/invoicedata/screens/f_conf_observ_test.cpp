// "Configurar campos de observação da NF." driven headless, opened through
// the issuing form's dialog port.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/invoicedata/screens/f_conf_observ.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_screens_f_conf_observ_test {

namespace {

// Runs the modal dialog without a user: the registered executor receives the dialog, acts on its
// fields, clicks a button and hands back the result. The fixture prepares the row of branch 01 and
// registers the screens, which lets the test open the dialog through the IDialogosFatura port. The
// test cancels once and confirms once, querying the database after each run to see what was
// written.
class TelaConfObserv : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    void SetUp() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        // MATCHING makes this work whether or not branch 01 already has a row, and the two texts
        // are the ones the dialog must show. The branch is set only after they are in place.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, OBSERVACAONF, DADOSADICNF) VALUES "
                                      "('01', 'OBS', 'ADIC') MATCHING (CODEMPRESA)"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        // Registrations are made through static calls and would outlast the fixture, so each one
        // is emptied here.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IDialogosFatura>::registrar(nullptr);
        // Destroyed while its connection source is still registered; the source goes last.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    QString coluna(const QString& Sql) { return banco.valor(Sql).toString(); }
};

TEST_F(TelaConfObserv, OkGravaCancelarNao)
{
    aoAbrir([&](QDialog& d) {
        // The cast is unchecked, so it holds only while the port opens this very dialog.
        auto& f = static_cast<TFConfObserv&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.Observacao->toPlainText(), QStringLiteral("OBS"));
        EXPECT_EQ(f.DadosAdic->toPlainText(), QStringLiteral("ADIC"));
        f.Observacao->setFocus();
        QTest::keyClick(f.Observacao, Qt::Key_Tab);  // Tab leaves the memo
        EXPECT_TRUE(f.DadosAdic->hasFocus());
        // The text is changed before cancelling; otherwise the query after the run could not tell
        // a discarded edit from no edit.
        f.DadosAdic->setPlainText(QStringLiteral("NOVA\nLINHA"));
        QTest::mouseClick(f.btCancel, Qt::LeftButton);
        return d.result();
    });
    Registro<IDialogosFatura>::exigido().ConfiguraObservacoesNF();
    EXPECT_EQ(coluna(QStringLiteral("SELECT DADOSADICNF FROM FILIAIS WHERE CODEMPRESA = '01'")), QStringLiteral("ADIC"));
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFConfObserv&>(d);
        f.DadosAdic->setPlainText(QStringLiteral("NOVA\nLINHA"));
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        return d.result();
    });
    Registro<IDialogosFatura>::exigido().ConfiguraObservacoesNF();
    EXPECT_EQ(coluna(QStringLiteral("SELECT DADOSADICNF FROM FILIAIS WHERE CODEMPRESA = '01'")),
              QStringLiteral("NOVA\nLINHA"));
    // OK writes the text to PARAFAT as well as to the branch's own row.
    EXPECT_EQ(coluna(QStringLiteral("SELECT DADOSADICNF FROM PARAFAT")), QStringLiteral("NOVA\nLINHA"));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_screens_f_conf_observ_test
