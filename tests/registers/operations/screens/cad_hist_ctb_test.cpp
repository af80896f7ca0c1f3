// The accounting histories register through its real widgets: an
// inclusion with the next code, typed and picked accounts and its
// integration row; a typed code made whole or refused; browsing and the
// deletion that moves on; the shared histories of a branch; a failed save
// told with the database's reason; the search list; the access levels; the
// wildcard help; the listing against its page file; and the register as the
// operation-type register opens it, one window that fits the screen.
#include "registers/operations/screens/cad_hist_ctb.h"

#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/operations/screens/f_coringa.h"
#include "registers/screens/janela_registros_teste.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_cad_hist_ctb_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Starts with three accounts and adds no histories of its own, so a test that needs some calls
// historico() itself, before abrir() in most of them. The results are read back through linhas(),
// which gives the whole table as one string and so also shows rows that should have stayed
// untouched.
class CadHistCtb : public TesteCadastroProduto<TCadHistCtb> {
protected:
    void SetUp() override
    {
        // The base goes first because the lines after it work on the session values and on the
        // database.
        TesteCadastroProduto<TCadHistCtb>::SetUp();
        ValoresLogin().MascaraContabil = QStringLiteral("9.9.99.999");
        // MATCHING makes this work whether or not branch 01 already has a row.
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', 'MATRIZ', 'SP') "
                       "MATCHING (CODEMPRESA)");
        // The natures drive the tests: "C" fits a credit account and is refused as a debit, while
        // "I" fits both sides. Account 16 is therefore the one debit choice here, and the credit
        // picker lists all three.
        conta(15, "1.1.01.001", "01", "C", "CAIXA GERAL");
        conta(16, "1.1.01.002", "01", "I", "BANCO MOVIMENTO");
        conta(17, "2.1.01.001", "01", "C", "FORNECEDORES");
    }
    // The placeholders follow the column order, not the argument order: %5 (Descricao) stands
    // before %4 (Natureza). The four-argument arg() fills %2 to %5 in a single pass, so a percent
    // sign inside a value is not replaced again. Values go into the SQL as they are, so they must
    // be plain ASCII without apostrophes.
    void conta(int Reduzida, const char* Analitica, const char* Empresa, const char* Natureza, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                                      "NATLANCAMENTOS, ANALSINT) VALUES (%1, '%2', '%3', '%5', '%4', 'A')")
                           .arg(Reduzida)
                           .arg(QLatin1String(Analitica), QLatin1String(Empresa), QLatin1String(Natureza),
                                QLatin1String(Descricao)));
    }
    void historico(const char* Codigo, const char* Descricao, const char* Debito = "", const char* Todas = "S",
                   const char* Empresa = "00", const char* Credito = "2.1.01.001")
    {
        banco.executar(QStringLiteral("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO, CTDEBVALIDA, CTCREVALIDA, "
                                      "NATLANCAMENTOS, TODASFILIAIS, CODEMPRESA) VALUES ('%1', '%2', '%3', "
                                      "'%6', 'C', '%4', '%5')")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao), QLatin1String(Debito),
                                QLatin1String(Todas), QLatin1String(Empresa), QLatin1String(Credito)));
    }
    // One entry per history, in code order and parted by blanks:
    // code=description/debit/credit/nature/shared/company. The accounts need COALESCE because
    // joining a null makes the whole entry null, and LIST leaves nulls out, so a history without
    // accounts would vanish from the result instead of showing empty places.
    QString linhas() const
    {
        return banco
            .valor("SELECT LIST(L, ' ') FROM (SELECT TRIM(CODIGOHIS) || '=' || TRIM(DESCRICAO) || '/' || "
                   "COALESCE(TRIM(CTDEBVALIDA), '') || '/' || COALESCE(TRIM(CTCREVALIDA), '') || '/' || "
                   "NATLANCAMENTOS || '/' || TODASFILIAIS || '/' || CODEMPRESA AS L FROM HISTCTB ORDER BY "
                   "CODIGOHIS)")
            .toString();
    }
    // Reads the expected page as raw bytes, with no text mode, so line ends and control characters
    // count in the comparison.
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/operations/screens/dados/") + QLatin1String(Arquivo));
        // A page file that cannot be opened gives a marker text, so the comparison fails visibly
        // even if the listing came out empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

TEST_F(CadHistCtb, InclusaoComContaDigitadaEContaEscolhidaGravaEIntegra)
{
    // Integration is switched on before the window opens; the row expected after the save depends
    // on it.
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Históricos Contábeis"));
    // The table is empty, so these four operations have nothing to work on. Inclusion is left out
    // of the loop because it needs no existing history.
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    // The list holds the same text four times, one for each button clicked.
    EXPECT_EQ(dialogos.textos(),
              QStringList(4, QStringLiteral("Não encontrou nenhum Histórico que possa ser utilizado pela Empresa "
                                            "atual !")));
    // Cleared here so that the exact list checked after the save holds just the messages of the
    // inclusion.
    dialogos.limpar();

    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00001"));
    EXPECT_FALSE(tela->CodigoHis->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_TRUE(tela->RbIndiferente->isChecked());
    EXPECT_FALSE(tela->CodAlterData->isVisible());  // the accounting export is off

    // An empty description is refused and keeps the focus; its message is the first of the two
    // checked after the save.
    digitar(tela->Descricao, QString());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    // The text is typed in lower case and checked before the field is left, so the capitals come
    // from the typing itself.
    QTest::keyClicks(tela->Descricao, QStringLiteral("venda nf *n"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA NF *N"));
    // A debit account of credit nature is refused; the reduced number finds
    // the account and shows it in the mask.
    digitar(tela->CtDebValida, QStringLiteral("1101001"));
    // An emptied masked field still returns the dots of its mask, so they are taken out, and the
    // blanks trimmed, before testing for empty.
    EXPECT_TRUE(tela->CtDebValida->text().remove(QLatin1Char('.')).trimmed().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->CtDebValida);
    digitar(tela->CtDebValida, QStringLiteral("16"));
    EXPECT_EQ(tela->CtDebValida->text(), QStringLiteral("1.1.01.002"));
    EXPECT_EQ(tela->DescContaDebito->text(), QStringLiteral("BANCO MOVIMENTO"));
    EXPECT_EQ(tela->focusWidget(), tela->CtCreValida);

    // Enter on the empty credit account opens the picker of credit accounts.
    QTest::keyClick(tela->CtCreValida, Qt::Key_Return);
    // Asserted, not just expected, because the steps below work on the picker's grid.
    ASSERT_TRUE(tela->PainelContas->isVisible());
    EXPECT_EQ(tela->PainelContas->title(), QStringLiteral("Contas de Crédito"));
    EXPECT_EQ(tela->focusWidget(), tela->GridContas);
    // While one picker is open the button of the other account is locked; it opens again once an
    // account has been picked.
    EXPECT_FALSE(tela->BtContaDebito->isEnabled());
    EXPECT_EQ(tela->GridContas->model()->rowCount(), 3);
    // A row is selected before Esc, so the empty credit field afterwards shows that cancelling
    // drops the selection instead of taking it.
    tela->GridContas->setCurrentIndex(tela->GridContas->model()->index(2, 0));
    tecla(Qt::Key_Escape);  // Esc in the grid cancels the picker only
    EXPECT_FALSE(tela->PainelContas->isVisible());
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->CtCreValida->text().remove(QLatin1Char('.')).trimmed().isEmpty());
    // The second opening goes through the button, where the first went through Enter. Row 2 is the
    // third account, 2.1.01.001.
    clicar(tela->BtContaCredito);
    tela->GridContas->setCurrentIndex(tela->GridContas->model()->index(2, 0));
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela->CtCreValida->text(), QStringLiteral("2.1.01.001"));
    EXPECT_EQ(tela->DescContaCredito->text(), QStringLiteral("FORNECEDORES"));
    EXPECT_EQ(tela->focusWidget(), tela->BtOk);
    EXPECT_TRUE(tela->BtContaDebito->isEnabled());
    // Changes the nature from the default, which is stored as "I", so the "C" in the saved row
    // proves that the choice was read.
    tela->RbCredito->setChecked(true);

    clicar(tela->BtOk);
    // ElementsAre wants exactly these two messages, both from refused fields, so it also shows
    // that the save itself told and asked nothing.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Descrição não pode ficar em branco !"),
                            QStringLiteral("Esta Conta possui Natureza de Crédito e, por isso, não pode ser aceita "
                                           "como Conta de Débito !")));
    EXPECT_EQ(linhas(), QStringLiteral("00001=VENDA NF *N/1.1.01.002/2.1.01.001/C/S/00"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("HISTCTB 00001 I")));
    // The register stays in inclusion with the next code.
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00002"));
    EXPECT_TRUE(tela->Descricao->text().isEmpty());
    EXPECT_TRUE(tela->DescContaDebito->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
}

TEST_F(CadHistCtb, PickerSemContasDaNaturezaAvisaEFicaDesligado)
{
    // Removes account 16, the one of nature "I". The two left are credit accounts, so a debit has
    // no candidate.
    banco.executar("DELETE FROM CONTACT WHERE NATLANCAMENTOS <> 'C'");
    abrir();
    tecla(Qt::Key_F2);
    tela->Descricao->setText(QStringLiteral("DEVOLUCAO"));
    // Leaving the debit field empty asks for the picker. With nothing to list, the warning takes
    // its place and the focus stays where it was.
    digitar(tela->CtDebValida, QString());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não encontrou nenhuma Conta que possa ser utilizada em Débitos !")));
    EXPECT_FALSE(tela->PainelContas->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->CtDebValida);
    EXPECT_FALSE(tela->BtContaDebito->isEnabled());
    EXPECT_FALSE(tela->BtContaCredito->isEnabled());
    // The history saves without accounts.
    clicar(tela->BtOk);
    // The three slashes in a row are the two empty accounts; "I" is the nature nobody changed.
    EXPECT_EQ(linhas(), QStringLiteral("00001=DEVOLUCAO///I/S/00"));
}

TEST_F(CadHistCtb, CodigoDigitadoNavegacaoEExclusaoQueSegueAdiante)
{
    historico("00001", "COMPRA");
    historico("00002", "VENDA", "1.1.01.002");
    historico("00003", "DEVOLUCAO");
    abrir();
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->focusWidget(), tela->CodigoHis);
    // Two different refusals: "7A" is not a number and gives the information message, while "9" is
    // a proper code without a row and gives the alert.
    digitar(tela->CodigoHis, QStringLiteral("7A"));
    EXPECT_TRUE(tela->CodigoHis->text().isEmpty());
    digitar(tela->CodigoHis, QStringLiteral("9"));
    // The size is asserted because the next checks index both messages.
    ASSERT_EQ(dialogos.mensagens().size(), 2u);
    EXPECT_EQ(dialogos.mensagens().at(0),
              DialogosRoteirizados::Mensagem(TipoMensagem::Informacao, QStringLiteral("Código Inválido !")));
    EXPECT_EQ(dialogos.mensagens().at(1),
              DialogosRoteirizados::Mensagem(TipoMensagem::Alerta, QStringLiteral("Código não cadastrado !")));
    dialogos.limpar();
    // The digit is completed with zeros to 00002 before the search. This history has both
    // accounts, so both descriptions can be checked.
    digitar(tela->CodigoHis, QStringLiteral("2"));
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00002"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA"));
    EXPECT_EQ(tela->DescContaDebito->text(), QStringLiteral("BANCO MOVIMENTO"));
    EXPECT_EQ(tela->DescContaCredito->text(), QStringLiteral("FORNECEDORES"));
    EXPECT_TRUE(tela->RbCredito->isChecked());
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_FALSE(tela->Descricao->isEnabled());
    EXPECT_FALSE(tela->BtOk->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);

    // Moving on from 00003, the last code, gives a message and leaves the history in view.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00003"));
    clicar(tela->BtProximo);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Este é o último Histórico !")));
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00003"));

    // Deleting the highest code shows the previous history; another code the
    // next one.
    dialogos.responder(true);
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    clicar(tela->BtExcluir);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Confirma Exclusão ?"));
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00002"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // From 00002 back to 00001. Deleting that one leaves 00002 as the sole row, so it is shown and
    // going back from it finds nothing.
    clicar(tela->BtAnterior);
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00002"));
    EXPECT_EQ(linhas(), QStringLiteral("00002=VENDA/1.1.01.002/2.1.01.001/C/S/00"));
    clicar(tela->BtAnterior);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Este é o primeiro Histórico !"));

    // Deletion by typed code, answered No, asks for the next code.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    dialogos.responder(false);
    digitar(tela->CodigoHis, QStringLiteral("2"));
    // The refused deletion keeps the mode and empties the code field, ready for another code; the
    // row is still counted below.
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    EXPECT_TRUE(tela->CodigoHis->isEnabled());
    EXPECT_TRUE(tela->CodigoHis->text().isEmpty());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM HISTCTB").toInt(), 1);
}

TEST_F(CadHistCtb, ContasPorFilialEscondemOutrasFiliaisETravamAsCompartilhadas)
{
    ValoresLogin().ContasPorFilial = true;
    // Three cases for the session's branch: 00001 is shared and has no accounts, 00002 belongs to
    // branch 02 alone, and 00003 is the branch's own with a debit account.
    historico("00001", "RATEIO", "", "S", "01", "");
    historico("00002", "OUTRA FILIAL", "", "N", "02");
    historico("00003", "PROPRIO", "1.1.01.002", "N", "01");
    abrir();
    tecla(Qt::Key_F3);
    // 00002 exists in the table, yet it gets the same answer as a code that was never registered,
    // because it belongs to another branch and is not shared.
    digitar(tela->CodigoHis, QStringLiteral("2"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não cadastrado !")));
    // A shared history: its accounts stay as they are; the first Ok only
    // brings the history.
    tela->CodigoHis->setText(QStringLiteral("1"));
    // The code was set without leaving the field, so no search has run yet and this Ok does it.
    // The description opens and the code closes; the next Ok saves.
    clicar(tela->BtOk);
    EXPECT_TRUE(tela->Descricao->isEnabled());
    EXPECT_FALSE(tela->CodigoHis->isEnabled());
    // The list type is written out because the widgets are of different classes and a plain braced
    // list would have no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{tela->CtDebValida, tela->BtContaDebito, tela->CtCreValida,
                                                      tela->BtContaCredito})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("RATEIO GERAL"));
    // Without accounts it asks whether every branch may use it.
    dialogos.responder(false);
    clicar(tela->BtOk);
    EXPECT_EQ(dialogos.textos().last(),
              QStringLiteral("Deseja que este Histórico seje utilizado também pelas demais Filiais ?"));
    // After the save the register stays in alteration with the code field open, which lets the
    // next code be typed without starting the mode again.
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(tela->CodigoHis->isEnabled());

    // The branch's own history with an account opens its accounts; emptied,
    // the stored account stays.
    digitar(tela->CodigoHis, QStringLiteral("3"));
    EXPECT_TRUE(tela->CtDebValida->isEnabled());
    // Clearing the field empties the account's description at once, before any save.
    tela->CtDebValida->clear();
    EXPECT_TRUE(tela->DescContaDebito->text().isEmpty());
    clicar(tela->BtOk);
    EXPECT_EQ(linhas(), QStringLiteral("00001=RATEIO GERAL///C/N/01 00002=OUTRA FILIAL//2.1.01.001/C/N/02 "
                                       "00003=PROPRIO/1.1.01.002/2.1.01.001/C/N/01"));
}

TEST_F(CadHistCtb, FalhaDaGravacaoMostraAMotivoEGuardaODigitado)
{
    historico("00001", "COMPRA");
    // The exception must exist before the trigger that names it. The trigger blocks updates and
    // deletions and lets insertions through.
    banco.executar("CREATE EXCEPTION E_HIST_TELA 'historico travado'");
    banco.executar("CREATE TRIGGER HISTCTB_TRAVA FOR HISTCTB BEFORE UPDATE OR DELETE AS BEGIN EXCEPTION E_HIST_TELA; "
                   "END");
    // With integration on, the empty integration list below proves that a failed save leaves no
    // row behind; with it off, the list would prove nothing.
    ValoresSistema().UsaIntegracao = true;
    abrir();
    tecla(Qt::Key_F3);
    digitar(tela->CodigoHis, QStringLiteral("1"));
    tela->Descricao->setText(QStringLiteral("COMPRA A PRAZO"));
    clicar(tela->BtOk);
    ASSERT_EQ(dialogos.mensagens().size(), 1u);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    // Just the start is compared because the database's own text follows it; the next check looks
    // for the reason inside that text.
    EXPECT_THAT(dialogos.textos().at(0).toStdString(),
                ::testing::StartsWith("Ocorreu o seguinte Erro ao tentar Alterar dados na Tabela \"HistCtb\":\r"));
    EXPECT_THAT(dialogos.textos().at(0).toStdString(), ::testing::HasSubstr("historico travado"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("COMPRA A PRAZO"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_THAT(integracoes(), IsEmpty());

    // A deletion refused is told twice and cancelled.
    dialogos.limpar();
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    dialogos.responder(true);
    digitar(tela->CodigoHis, QStringLiteral("1"));
    // The first text is the confirmation, answered Yes; the failure and the cancellation follow
    // it.
    ASSERT_EQ(dialogos.textos().size(), 3);
    EXPECT_THAT(dialogos.textos().at(1).toStdString(),
                ::testing::StartsWith("Ocorreu o seguinte Erro ao tentar Excluir dados na Tabela \"HistCtb\":\r"));
    EXPECT_EQ(dialogos.textos().at(2),
              QStringLiteral("Ocorreu um erro durante esta Exclusão e, por isso, ela será Cancelada !"));
    // A failed deletion ends the mode, unlike the failed alteration above, which stays open with
    // the typed text.
    EXPECT_TRUE(tela->Status().isEmpty());
    EXPECT_FALSE(tela->CodigoHis->isEnabled());
    EXPECT_THAT(integracoes(), IsEmpty());
    EXPECT_EQ(linhas(), QStringLiteral("00001=COMPRA//2.1.01.001/C/S/00"));
}

TEST_F(CadHistCtb, PesquisaPorDescricaoEscolheEVolta)
{
    // Codes and descriptions run in opposite orders, so COMPRA in the first row shows that the
    // list is sorted by description and not by code.
    historico("00001", "VENDA");
    historico("00002", "COMPRA");
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_FALSE(tela->AreaCampos->isVisible());
    EXPECT_TRUE(tela->BtVoltar->isVisible());
    const auto* modelo = tela->GridPesq->model();
    QStringList titulos;
    for (int c = 0; c < modelo->columnCount(); ++c)
        titulos << modelo->headerData(c, Qt::Horizontal).toString();
    EXPECT_THAT(titulos, ElementsAre(QStringLiteral("Descrição"), QStringLiteral("Código"),
                                     QStringLiteral("Conta Débito"), QStringLiteral("Conta Crédito"),
                                     QStringLiteral("Nat. Lançamento")));
    EXPECT_EQ(modelo->index(0, 0).data().toString(), QStringLiteral("COMPRA"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->GridPesq->isVisible());
    EXPECT_TRUE(tela->AreaCampos->isVisible());

    tecla(Qt::Key_F8);
    // Row 1 is VENDA, code 00001. Enter closes the list and shows that history in consult.
    tela->GridPesq->setCurrentIndex(tela->GridPesq->model()->index(1, 0));
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela->CodigoHis->text(), QStringLiteral("00001"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("P"));
    // With a history chosen from the list, what can be done is to alter it, delete it, browse from
    // it or cancel; starting another operation has to wait.
    for (QPushButton* b : {tela->BtIncluir, tela->BtPesquisa, tela->BtLista, tela->BtConsulta, tela->BtOk})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtCancelar, tela->BtProximo, tela->BtAnterior})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Altering the history chosen opens its fields at once and shows it again.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_FALSE(tela->BtProximo->isEnabled());
    tela->Descricao->setText(QStringLiteral("VENDA A VISTA"));
    clicar(tela->BtOk);
    // The alteration began from a history in view, so the save goes back to consulting it. One
    // started with F3 stays in alteration and asks for another code.
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VENDA A VISTA"));
}

TEST_F(CadHistCtb, BotoesPeloNivelDeAcesso)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");  // ADMIN has every level
    struct Caso {
        const char* nivel;
        bool inclui, altera, exclui, consulta, lista, pesquisa;
    };
    // Level 3 opens everything, level 2 everything but deletion, and level 1 just the consult and
    // the search.
    for (const Caso& c : {Caso{"3", true, true, true, true, true, true}, Caso{"2", true, true, false, true, true, true},
                          Caso{"1", false, false, false, true, false, true}}) {
        // The window of the previous level goes first, so the next one sets its buttons from its
        // own level.
        delete tela.data();
        abrir(QLatin1String(c.nivel));
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.inclui) << c.nivel;
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.altera) << c.nivel;
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.exclui) << c.nivel;
        EXPECT_EQ(tela->BtConsulta->isEnabled(), c.consulta) << c.nivel;
        EXPECT_EQ(tela->BtLista->isEnabled(), c.lista) << c.nivel;
        EXPECT_EQ(tela->BtPesquisa->isEnabled(), c.pesquisa) << c.nivel;
        EXPECT_FALSE(tela->BtCancelar->isEnabled()) << c.nivel;
        // The first focus falls on inclusion, or on the consult where the level does not allow
        // inclusion.
        EXPECT_EQ(tela->focusWidget(), c.inclui ? tela->BtIncluir : tela->BtConsulta) << c.nivel;
    }
    // Esc during an operation only ends it; idle it closes the register.
    tecla(Qt::Key_F5);
    tecla(Qt::Key_Escape);
    ASSERT_FALSE(tela.isNull());
    EXPECT_TRUE(tela->Status().isEmpty());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
}

TEST_F(CadHistCtb, CoringasAbreEDesenrolaAAjuda)
{
    // Emptied first, so the row inserted next is the one set of parameters the register can find.
    banco.executar("DELETE FROM PARACTB");
    banco.executar("INSERT INTO PARACTB (EXPORTAALTERDATA) VALUES ('1')");
    abrir();
    EXPECT_TRUE(tela->CodAlterData->isVisible());
    QStringList rotulos;
    int alturaInicial = 0;
    int alturaFinal = 0;
    // Stands in for the modal run: the dialog is shown without blocking, checked while it unrolls,
    // and closed with Esc. The locals captured by reference are still alive because F1 runs this
    // inside the test.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        d.show();
        // Read right after show(), before events are processed again, so the unrolling has not yet
        // changed the height.
        alturaInicial = d.height();
        // The height passes kAlturaFinal before it stops. The short wait after it would show any
        // further growth, which the limits checked below, 261 to 265, would then refuse.
        EXPECT_TRUE(QTest::qWaitFor([&d] { return d.height() > TFCoringa::kAlturaFinal; }, 5000));
        QTest::qWait(30);
        alturaFinal = d.height();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Uso de coringas."));
        for (const QLabel* l : d.findChildren<QLabel*>())
            rotulos << l->text();
        QTest::keyClick(&d, Qt::Key_Escape);
        return d.result();
    });
    tecla(Qt::Key_F1);
    EXPECT_EQ(alturaInicial, TFCoringa::kAlturaInicial);
    EXPECT_GT(alturaFinal, 260);
    EXPECT_LE(alturaFinal, 265);
    // The count is asserted before the label at index 3 is read.
    ASSERT_EQ(rotulos.size(), 5);
    EXPECT_EQ(rotulos.at(3), QStringLiteral("->   *DMA Será substituído por uma data         em dia/mês/ano."));
}

TEST_F(CadHistCtb, ListaNaLarguraDe118)
{
    // Inserted out of code order and with a long description, so the page compared below depends
    // on both the sorting and the fit of the columns.
    historico("00002", "VENDA DE MERCADORIAS COM ENTREGA PROGRAMADA E FRETE POR CONTA DO CLIENTE", "1.1.01.002");
    historico("00001", "COMPRA");
    ValoresLogin().NomeFilial = QStringLiteral("MATRIZ");
    abrir();
    EXPECT_EQ(imprimirLista(), pagina("lista_histctb.txt"));
    EXPECT_EQ(tela->Status(), QString());
}

TEST_F(CadHistCtb, ListaReimprimeAsPaginasSalvas)
{
    historico("00001", "COMPRA");
    abrir();
    const QString salvas = banco.pasta().arquivo(QStringLiteral("historicos.txt"));
    // Prepares the dialog for the next listing: marks the given box, writes the path of the saved
    // pages into its field and prints. The path is captured by reference and must outlive the
    // click on BtLista.
    const auto destino = [&salvas](const char* Marca, const char* Campo) {
        Registro<dialogoModal::Executor>::registrar([&salvas, Marca, Campo](QDialog& d) {
            d.show();
            QApplication::processEvents();
            d.findChild<QCheckBox*>(QLatin1String(Marca))->setChecked(true);
            d.findChild<QLineEdit*>(QLatin1String(Campo))->setText(salvas);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtImprimir")), Qt::LeftButton);
            return d.result();
        });
    };
    const QByteArray primeira = imprimirLista();  // sets up the printer's file
    destino("CkSalvarArquivo", "EdSalvarArquivo");
    // The printer's file from the first listing is removed, so it cannot be taken for the result
    // of a later one.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("lista.prn")));
    clicar(tela->BtLista);
    ASSERT_TRUE(QFile::exists(salvas));

    // A history added since is not in the pages reprinted.
    historico("00002", "VENDA");
    destino("CkImprimirArquivo", "EdImprimirArquivo");
    // Removed again, so what is read next can only come from the reprint.
    QFile::remove(banco.pasta().arquivo(QStringLiteral("lista.prn")));
    clicar(tela->BtLista);
    QFile f(banco.pasta().arquivo(QStringLiteral("lista.prn")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray reimpressa = f.readAll();
    EXPECT_TRUE(reimpressa.contains("COMPRA"));
    // The new history is in the table but not in the saved pages, so its absence shows that the
    // listing came from the file and not from a new query.
    EXPECT_FALSE(reimpressa.contains("VENDA"));
    EXPECT_TRUE(primeira.contains("COMPRA"));
}

// The register as the operation-type register opens it: one window of the
// main window, shown again while open, that fits a 1366×768 desktop.
class CadHistCtbAberto : public JanelaRegistrosTeste {
protected:
    // No menu item is named, because the test opens the register through Abrir() and not through
    // the menu.
    CadHistCtbAberto() : JanelaRegistrosTeste({}) {}
    void prepararLogin() override { ValoresLogin().FilialLogada = QStringLiteral("01"); }
};

TEST_F(CadHistCtbAberto, UmaJanelaQueCabeNaTela)
{
    TCadHistCtb* tela = TCadHistCtb::Abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(TCadHistCtb::Abrir(), tela);
    // Counts the open windows of this class; the comparison adds 1 for each match. Equal pointers
    // alone would not show that no second window had been made.
    int abertas = 0;
    for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
        abertas += qobject_cast<TCadHistCtb*>(sub->widget()) != nullptr;
    EXPECT_EQ(abertas, 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    QApplication::processEvents();
    // The width left for the register is the viewport less the frame of its sub-window, which is
    // the difference between the two widths. For example, a viewport of 1360 with 8 pixels of
    // frame leaves 1352.
    const int disponivel = janela->AreaMdi()->viewport()->width() - (sub->width() - tela->width());
    // The larger of the two is taken because either the layout's hint or a minimum set on the
    // window can keep it from shrinking.
    EXPECT_LE(qMax(tela->minimumSizeHint().width(), tela->minimumWidth()), disponivel);
    EXPECT_LE(tela->minimumSizeHint().height(), 738);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
    // Closed, the next opening creates it again.
    QPointer<TCadHistCtb> guarda(tela);
    sub->close();
    // Deferred deletions are delivered by the event loop, which is not running here, so they are
    // sent by hand; the guard pointer turns null once the window is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarda.isNull());
    // Checked against null and not against the old pointer, because a new window may be given the
    // same address.
    EXPECT_NE(TCadHistCtb::Abrir(), nullptr);
}

}  // namespace teste_registers_operations_screens_cad_hist_ctb_test
