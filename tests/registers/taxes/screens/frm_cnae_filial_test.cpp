// "CNAEs da Filial" as the running program opens it: from the branch
// register's button, on the branch the register shows.
#include "access/filiais/screens/cad_fili_teste_base.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/screens/frm_cnae_filial.h"
#include "core/sessao/valores_login.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_cnae_filial_test {

using ::testing::ElementsAre;

namespace {

// Fixture that reaches the dialog through the branch register, since the dialog is opened by the
// register's button and writes its result back there. Tests seed CNAEPORFILIAL, call
// abrirDialogo(), work the widgets, then compare dialog texts, grid and tables. The register owns
// the dialog, so deleting the screen removes both.
class FrmCNAEFilial : public CadFiliTesteBase {
protected:
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        // The base comes first because the inserts below need its database.
        CadFiliTesteBase::SetUp();
        registrarTelasRegisters();
        // The leading zero lets the tests type 620150 and see it completed to seven digits.
        banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0620150', 'SOFTWARE')"));
        banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('4751201', 'INFORMATICA')"));
        banco.executar(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0111301', 'ARROZ')"));
    }
    // Puts an empty opener in place of the one registered in SetUp, so that the registration does
    // not outlive the test.
    void desfazRegistros() override { Registro<TCadFili::AbridorCNAEFilial>::registrar({}); }

    // The register altering branch "01" (its CNAE field as given), and the
    // dialog opened by its button.
    TfrmCNAEFilial* abrirDialogo(const QString& CnaeDoRegistro = QString(), const QString& Nivel = QStringLiteral("3"))
    {
        abrir();
        // The level must be in the table before the button is clicked, as the dialog's buttons
        // depend on it.
        TabelaAcessos().Adicionar(QStringLiteral("FRMCNAEFILIAL"), Nivel);
        tecla(Qt::Key_F3);
        digitar(tela->CodEmpresa, QStringLiteral("01"));
        // Set after the branch code has been typed, so that loading the branch cannot replace the
        // value the test wants the dialog to find.
        tela->CNAE->setText(CnaeDoRegistro);
        clicar(tela->btnCNAEFilial);
        QApplication::processEvents();
        // The result is null when the button opened nothing, so callers assert on it before
        // touching the dialog.
        dialogo = tela->findChild<TfrmCNAEFilial*>();
        return dialogo;
    }
    void digitarCodigo(const QString& Codigo)
    {
        dialogo->edtCodigoCNAE->setFocus();
        dialogo->edtCodigoCNAE->setText(Codigo);
        // Enter is what has the code completed and checked; setting the text alone is not enough.
        QTest::keyClick(dialogo->edtCodigoCNAE, Qt::Key_Return);
    }
    void clicarNo(QPushButton* Botao) { QTest::mouseClick(Botao, Qt::LeftButton); }
    // Reads the stored mark, which is 1 or 0, while the grid shows the same thing as S or N.
    QString principalDe(const QString& Codigo, const QString& Filial = QStringLiteral("01")) const
    {
        return banco
            .valor(QStringLiteral("SELECT CNAEPRINCIPAL FROM CNAEPORFILIAL WHERE CODIGOCNAE = '%1' AND CODEMPRESA = "
                                  "'%2'")
                       .arg(Codigo, Filial))
            .toString();
    }
    QStringList colunaDaGrade(int Coluna) const
    {
        QStringList textos;
        // Every cell of the column must hold an item, as the text is read without a null check.
        for (int r = 0; r < dialogo->GridCNAE->rowCount(); ++r)
            textos << dialogo->GridCNAE->item(r, Coluna)->text();
        return textos;
    }
    // Writes the link directly, past the dialog's own checks, so a test can start from any state.
    void incluirLinha(const QString& Codigo, const QString& Filial, const QString& Principal)
    {
        banco.executar(QStringLiteral("INSERT INTO CNAEPORFILIAL (CODIGOCNAE, CODEMPRESA, CNAEPRINCIPAL) VALUES "
                                      "('%1', '%2', '%3')")
                           .arg(Codigo, Filial, Principal));
    }

    PassosFilialSemEfeito passos;
    // Turns null when the dialog is destroyed, which is how the tests see that it has really
    // closed.
    QPointer<TfrmCNAEFilial> dialogo;
};

// Included codes, a second principal refused until the first is unmarked,
// and the principal written into the branch on closing.
TEST_F(FrmCNAEFilial, UmSoPrincipalPorFilialEGravadoNaFilialAoFechar)
{
    ASSERT_TRUE(abrirDialogo());
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("CNAEs da Filial"));
    EXPECT_TRUE(dialogo->isVisible());
    // The window, frame included, must fit a 1366 by 768 screen.
    EXPECT_LE(dialogo->frameGeometry().width(), 1366);
    EXPECT_LE(dialogo->frameGeometry().height(), 768);
    EXPECT_TRUE(dialogo->Modo().isEmpty());
    EXPECT_FALSE(dialogo->edtCodigoCNAE->isEnabled());
    EXPECT_FALSE(dialogo->BtOk->isEnabled());
    EXPECT_TRUE(dialogo->BtExc->isEnabled());

    // A code of six digits is padded and must exist; it goes in as principal.
    QTest::keyClick(dialogo->BtInc, Qt::Key_F2);
    EXPECT_EQ(dialogo->Status(), QStringLiteral("Inclusão"));
    digitarCodigo(QStringLiteral("620150"));
    // 620150 gets a leading zero and is then found, so the lookup shows its description.
    EXPECT_EQ(dialogo->edtCodigoCNAE->text(), QStringLiteral("0620150"));
    EXPECT_EQ(dialogo->cmbCNAE->currentText(), QStringLiteral("SOFTWARE"));
    dialogo->chkCNAEPrincipal->setChecked(true);
    dialogos.limpar();
    clicarNo(dialogo->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro gravado com sucesso!")));
    EXPECT_EQ(principalDe(QStringLiteral("0620150")), QStringLiteral("1"));

    // A second principal is refused and nothing written; unmarked it goes in.
    digitarCodigo(QStringLiteral("4751201"));
    // The save left the dialog in inclusion, so the next code was typed without pressing F2 again.
    dialogo->chkCNAEPrincipal->setChecked(true);
    dialogos.limpar();
    clicarNo(dialogo->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNAE principal já definido para esta filial!")));
    // The refusal clears the mark and puts the focus on OK, so simply confirming again saves the
    // code as a secondary one.
    EXPECT_FALSE(dialogo->chkCNAEPrincipal->isChecked());
    EXPECT_EQ(dialogo->focusWidget(), dialogo->BtOk);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CNAEPORFILIAL WHERE CODIGOCNAE = '4751201'")), 0);
    clicarNo(dialogo->BtOk);
    EXPECT_EQ(principalDe(QStringLiteral("4751201")), QStringLiteral("0"));
    EXPECT_THAT(colunaDaGrade(0), ElementsAre(QStringLiteral("0620150"), QStringLiteral("4751201")));
    EXPECT_THAT(colunaDaGrade(1), ElementsAre(QStringLiteral("SOFTWARE"), QStringLiteral("INFORMATICA")));
    EXPECT_THAT(colunaDaGrade(2), ElementsAre(QStringLiteral("S"), QStringLiteral("N")));
    // Ends the inclusion, so that the grid is used with no operation active.
    clicarNo(dialogo->BtCancelar);

    // Unmark the first (chosen in the grid), then mark the second.
    QWidget* celulas = dialogo->GridCNAE->viewport();
    const QPoint primeira = dialogo->GridCNAE->visualRect(dialogo->GridCNAE->model()->index(0, 1)).center();
    QTest::mouseClick(celulas, Qt::LeftButton, {}, primeira);
    QTest::mouseDClick(celulas, Qt::LeftButton, {}, primeira);
    // Choosing a row fills the fields but starts no operation, so the code stays locked.
    EXPECT_EQ(dialogo->edtCodigoCNAE->text(), QStringLiteral("0620150"));
    EXPECT_TRUE(dialogo->chkCNAEPrincipal->isChecked());
    EXPECT_FALSE(dialogo->edtCodigoCNAE->isEnabled());
    dialogos.limpar();
    // With a row already chosen, the alteration starts on it at once, with no code to type and no
    // OK to load it.
    clicarNo(dialogo->BtAlt);
    EXPECT_EQ(dialogo->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(dialogo->chkCNAEPrincipal->isChecked());
    EXPECT_TRUE(dialogo->chkCNAEPrincipal->isEnabled());
    dialogo->chkCNAEPrincipal->setChecked(false);
    clicarNo(dialogo->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro atualizado com sucesso.")));
    EXPECT_TRUE(dialogo->Modo().isEmpty());
    // The last save left no row chosen, so here the code is typed, the first OK loads it and the
    // second writes the mark.
    clicarNo(dialogo->BtAlt);
    digitarCodigo(QStringLiteral("4751201"));
    EXPECT_EQ(dialogo->focusWidget(), dialogo->BtOk);
    clicarNo(dialogo->BtOk);
    dialogo->chkCNAEPrincipal->setChecked(true);
    clicarNo(dialogo->BtOk);
    // The second code could become principal only because the first had been unmarked before; the
    // final marks are 0 and 1.
    EXPECT_EQ(principalDe(QStringLiteral("0620150")), QStringLiteral("0"));
    EXPECT_EQ(principalDe(QStringLiteral("4751201")), QStringLiteral("1"));

    clicarNo(dialogo->BtSair);
    QApplication::processEvents();
    // Closing destroys the dialog, which is visible once the pending events have run.
    EXPECT_TRUE(dialogo.isNull());
    // The principal reaches both the stored branch and the field of the register still open, so
    // the two agree.
    EXPECT_EQ(coluna(QStringLiteral("CODCNAE"), QStringLiteral("01")), QStringLiteral("4751201"));
    EXPECT_EQ(tela->CNAE->text(), QStringLiteral("4751201"));
}

TEST_F(FrmCNAEFilial, CodigoRecusado)
{
    // Puts 0620150 in the branch, so that the last case below is a duplicate.
    incluirLinha(QStringLiteral("0620150"), QStringLiteral("01"), QStringLiteral("1"));
    ASSERT_TRUE(abrirDialogo());
    struct Caso {
        const char* codigo;
        const char* mensagem;
    };
    // One case for each check: no code, a code not in the CNAE table, and 620150, which matches
    // the seeded link only once completed to 0620150.
    const Caso casos[] = {
        {"", "CNAE não pode ficar em branco!"},
        {"1234", "Código CNAE não cadastrado!"},
        {"620150", "Código CNAE já cadastrado para esta filial!"},
    };
    // Started once for all cases, as a refused code leaves the inclusion running with the field
    // empty and focused.
    clicarNo(dialogo->BtInc);
    for (const Caso& c : casos) {
        dialogos.limpar();
        digitarCodigo(QString::fromUtf8(c.codigo));
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.codigo;
        EXPECT_EQ(dialogo->focusWidget(), dialogo->edtCodigoCNAE) << c.codigo;
        EXPECT_TRUE(dialogo->edtCodigoCNAE->text().isEmpty()) << c.codigo;
    }
    // Only the seeded link remains, so no refused code was written.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CNAEPORFILIAL")), 1);
}

// The operation buttons never beyond the user's level on the dialog.
TEST_F(FrmCNAEFilial, BotoesPeloNivelDeAcesso)
{
    struct Caso {
        const char* nivel;
        bool inclui, altera, exclui;
    };
    ValoresLogin().UsuarioLogado = QStringLiteral("VENDEDOR");  // ADMIN has every level
    for (const Caso& c : {Caso{"1", false, false, false}, Caso{"2", true, true, false}, Caso{"3", true, true, true}}) {
        // Takes the previous dialog along with its register; on the first pass there is none and
        // the delete does nothing.
        delete tela.data();
        ASSERT_TRUE(abrirDialogo(QString(), QString::fromUtf8(c.nivel)));
        EXPECT_EQ(dialogo->BtInc->isEnabled(), c.inclui) << c.nivel;
        EXPECT_EQ(dialogo->BtAlt->isEnabled(), c.altera) << c.nivel;
        EXPECT_EQ(dialogo->BtExc->isEnabled(), c.exclui) << c.nivel;
        EXPECT_TRUE(dialogo->BtSair->isEnabled()) << c.nivel;
        // F4 is sent to the exit button to show that the key works from any control. Levels 1 and
        // 2 must stay idle, while at level 3 a deletion may start.
        QTest::keyClick(dialogo->BtSair, Qt::Key_F4);
        EXPECT_TRUE(dialogo->Modo().isEmpty() || c.exclui) << c.nivel;
    }
    // The login values are shared beyond this fixture, so the user is put back for later tests.
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
}

// Down moves on and drops the empty lookup down; Esc in a mode asks first.
TEST_F(FrmCNAEFilial, TeclasDoDialogo)
{
    ASSERT_TRUE(abrirDialogo());
    QTest::keyClick(dialogo->BtInc, Qt::Key_F2);
    // The keys below start from the code field, so the test stops if F2 did not take the focus
    // there.
    ASSERT_EQ(dialogo->focusWidget(), dialogo->edtCodigoCNAE);
    QTest::keyClick(dialogo->edtCodigoCNAE, Qt::Key_Down);
    EXPECT_EQ(dialogo->focusWidget(), dialogo->cmbCNAE);
    QTest::keyClick(dialogo->cmbCNAE, Qt::Key_Down);
    EXPECT_TRUE(dialogo->cmbCNAE->view()->isVisible());
    // The open list would take the Esc for itself, so it is closed before the dialog's own Esc is
    // tried.
    dialogo->cmbCNAE->hidePopup();

    dialogos.limpar();
    // Answering No keeps the inclusion; the Yes queued later ends it and returns the focus to the
    // inclusion button.
    dialogos.responder(false);
    QTest::keyClick(dialogo->cmbCNAE, Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Deseja realmente abortar esta operação?")));
    EXPECT_EQ(dialogo->Modo(), QStringLiteral("I"));
    dialogos.responder(true);
    QTest::keyClick(dialogo->cmbCNAE, Qt::Key_Escape);
    EXPECT_TRUE(dialogo->Modo().isEmpty());
    EXPECT_EQ(dialogo->focusWidget(), dialogo->BtInc);
}

// A code an invoice of the branch carries stays; one only another branch's
// invoice carries goes.
TEST_F(FrmCNAEFilial, ExclusaoRecusadaQuandoEmUsoPelaFilial)
{
    // Both codes belong to branch 01 and both appear on an invoice, but only 0620150 on one of
    // that same branch.
    incluirLinha(QStringLiteral("0620150"), QStringLiteral("01"), QStringLiteral("1"));
    incluirLinha(QStringLiteral("4751201"), QStringLiteral("01"), QStringLiteral("0"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, CODCNAE) VALUES ('01', '0620150')"));
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, CODCNAE) VALUES ('02', '4751201')"));
    ASSERT_TRUE(abrirDialogo());

    clicarNo(dialogo->BtExc);
    dialogos.limpar();
    dialogos.responder(true);
    digitarCodigo(QStringLiteral("0620150"));
    clicarNo(dialogo->BtOk);
    // The confirmation comes first and the use on invoices is reported after it, so the one Yes
    // queued is spent even though nothing is deleted.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma a exclusão do registro?"),
                                               QStringLiteral("CNAE da Filial já vinculado a uma NF-e, impossível "
                                                              "excluir.")));
    EXPECT_TRUE(dialogo->Modo().isEmpty());

    // Row 1 is 4751201. With a row chosen, F4 goes straight to the confirmation, with no code
    // typed and no OK.
    dialogo->EscolheLinha(1);
    dialogos.limpar();
    dialogos.responder(true);
    QTest::keyClick(dialogo->BtInc, Qt::Key_F4);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma a exclusão do registro?"),
                                               QStringLiteral("Registro excluído com sucesso.")));
    EXPECT_THAT(colunaDaGrade(0), ElementsAre(QStringLiteral("0620150")));
    // The refused code keeps its principal mark as well as its row.
    EXPECT_EQ(principalDe(QStringLiteral("0620150")), QStringLiteral("1"));
}

// The register's CNAE that the branch lacks is added on opening, not as
// principal while another is; closing with no principal empties the branch's.
TEST_F(FrmCNAEFilial, AberturaIncluiOCnaeDoRegistro)
{
    incluirLinha(QStringLiteral("0111301"), QStringLiteral("01"), QStringLiteral("1"));
    // Cleared before opening, because the messages checked next come up while the dialog opens.
    dialogos.limpar();
    ASSERT_TRUE(abrirDialogo(QStringLiteral("0620150")));
    // The code is first tried as principal, refused because 0111301 already is, and then saved
    // without the mark, hence one warning and one success.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNAE principal já definido para esta filial!"),
                                               QStringLiteral("Registro gravado com sucesso!")));
    EXPECT_EQ(principalDe(QStringLiteral("0620150")), QStringLiteral("0"));
    // The automatic inclusion leaves the dialog ready for another code, so it must be cancelled
    // before a row is altered.
    EXPECT_EQ(dialogo->Modo(), QStringLiteral("I"));
    EXPECT_TRUE(dialogo->edtCodigoCNAE->isEnabled());
    clicarNo(dialogo->BtCancelar);

    // Row 0 is 0111301, the branch's only principal; unmarking it leaves the branch with none.
    dialogo->EscolheLinha(0);
    clicarNo(dialogo->BtAlt);
    dialogo->chkCNAEPrincipal->setChecked(false);
    clicarNo(dialogo->BtOk);
    EXPECT_EQ(principalDe(QStringLiteral("0111301")), QStringLiteral("0"));
    // With no operation active, Esc closes the dialog and does the same write to the branch as the
    // exit button.
    QTest::keyClick(dialogo->BtInc, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dialogo.isNull());
    // Without a principal the branch's code is emptied, in the table and in the register's field,
    // and does not keep its old value.
    EXPECT_TRUE(coluna(QStringLiteral("CODCNAE"), QStringLiteral("01")).isEmpty());
    EXPECT_TRUE(tela->CNAE->text().isEmpty());

    // Opened again with a branch that has no principal: added as principal.
    banco.executar(QStringLiteral("DELETE FROM CNAEPORFILIAL"));
    // A new register is needed, since abrirDialogo() opens one itself.
    delete tela.data();
    ASSERT_TRUE(abrirDialogo(QStringLiteral("4751201")));
    // With the links deleted no other principal stands in the way, so the same automatic inclusion
    // now stores 1.
    EXPECT_EQ(principalDe(QStringLiteral("4751201")), QStringLiteral("1"));
}

}  // namespace

}  // namespace teste_registers_taxes_screens_frm_cnae_filial_test
