// "Importação de DAV" driven headless: a code typed and searched with
// Enter, OK through the DAV's findings or the refusals of a branch without
// DAVs, the customer looked for by name, the seller list, the quotes of
// the simple stock transfer, and Esc clearing or closing.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entrydialogs/imports/pesquisa_dav_teste.h"
#include "invoicing/entrydialogs/imports/screens/frm_pesq_imp_dav.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/dialogos_roteirizados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_imports_screens_frm_pesq_imp_dav_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmPesqImpDav;

// DAV 55/00000001 of customer 00000001, issued on 19/12/2026 (the movement
// date), billed.
class PesqImpDavTela : public BancoPesquisaDav {
protected:
    // Records the messages of the screen. Tests with several steps call limpar() between them, so
    // that each comparison sees the texts of its own step.
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        BancoPesquisaDav::SetUp();
        // The window stores its state in this file when it closes, so a file left by an earlier
        // test would change the starting focus, size and situation choice.
        QFile::remove(plataforma::arquivoNaPasta(u"PesqImportacaoDAV.ini"_s));
        // The screen takes its default period from the movement date: it ends on 19/12/2026 and
        // starts three days before, on 16/12/2026.
        ValoresLogin().DataMovimento = u"19/12/2026"_s;
        dav(u"00000001"_s);
    }
    // The branch uses DAVs: the chosen DAV goes through the list of import
    // checks.
    void usaDav()
    {
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                       "'UTILIZADAV', 'I', 1)");
    }
    // Focus checks hold just for a shown and active window, so tests that look at hasFocus() call
    // this before their first key.
    static void ativa(Tela& T)
    {
        T.show();
        QApplication::setActiveWindow(&T);
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        BancoPesquisaDav::TearDown();
    }
    // Counts the windows opened through the executor that are not the search screen itself.
    int inconsistencias = 0;
    // Registers an executor that tells windows apart by type: the search screen is driven by
    // Passos, anything else is counted and rejected. Passos is captured by copy because the
    // executor runs after this method has returned.
    void roteiro(const std::function<void(Tela&)>& Passos)
    {
        Registro<dialogoModal::Executor>::registrar([this, Passos](QDialog& d) {
            if (auto* t = dynamic_cast<Tela*>(&d)) {
                Passos(*t);
                // The script has to close the window or set its result itself; whatever d.result()
                // holds then is what the caller sees as the modal result.
                return d.result();
            }
            ++inconsistencias;  // the window of the DAV's findings, closed
            return int(QDialog::Rejected);
        });
    }
    // Runs the whole import for branch 01 with the given steps and returns the chosen sale, or
    // null when the search ends without one.
    std::shared_ptr<TVenda> executa(const std::function<void(Tela&)>& Passos)
    {
        roteiro(Passos);
        return Tela::SelecionaDAV(TConexao::get()->GetConexao(), u"01"_s, {}, false);
    }
};

// Walks through the search by code in one opening: OK with nothing selected, a code without a
// match, a code that matches, and OK on the DAV found.
TEST_F(PesqImpDavTela, CodigoDigitadoPesquisadoComEnterEOkPassaPelosAchados)
{
    usaDav();
    const auto venda = executa([&](Tela& t) {
        // The period is set on opening: 19/12 less three days gives 16/12.
        EXPECT_EQ(t.DataIni->text(), u"16/12/2026"_s);
        EXPECT_EQ(t.DataFim->text(), u"19/12/2026"_s);
        t.btOk->click();
        EXPECT_EQ(dialogos.textos(), QStringList{u"Selecione um pedido."_s});
        dialogos.limpar();
        // A code nothing matches: the message, and the filters cleared.
        t.CodDAVPV->setText(u"0077"_s);
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Nenhum DAV encontrado."_s});
        EXPECT_EQ(t.CodDAVPV->text(), QString());
        dialogos.limpar();
        t.CodDAVPV->setText(u"1"_s);
        // The short code 1 finds DAV 00000001, so the user does not have to type the leading
        // zeros.
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        ASSERT_EQ(t.GridPedidos->rowCount(), 1);
        EXPECT_EQ(t.GridPedidos->item(0, 0)->text(), u"00000001"_s);
        EXPECT_EQ(t.GridPedidos->item(0, 6)->text(), u"10,00"_s);
        // After a search with results the filters are locked along with the search button;
        // btLimpar opens them again for the next search.
        EXPECT_FALSE(t.BtConfPesq->isEnabled());
        EXPECT_FALSE(t.CodDAVPV->isEnabled());
        // Without payments the DAV has findings; the window of findings
        // (no bonus operation here) leaves the search open.
        t.btOk->click();
        // This fails just when the window is both hidden and accepted, which would mean that OK
        // had taken the DAV in spite of its findings.
        EXPECT_TRUE(t.isVisible() || t.result() != QDialog::Accepted);
        // The search is still open after the findings, so the script has to end it; the rejection
        // is what makes the returned sale null.
        t.reject();
    });
    EXPECT_FALSE(venda);
    // Exactly one other window was opened: the earlier OK without a selection stopped at its
    // message and did not get as far as the findings.
    EXPECT_EQ(inconsistencias, 1);
}

// Esc works in two steps: with a filter filled it clears and keeps the window open, and with
// nothing but the dates left it closes without a sale.
TEST_F(PesqImpDavTela, EscLimpaOsFiltrosOuFechaSemEscolha)
{
    const auto venda = executa([&](Tela& t) {
        // The window must be shown first, or the isHidden() check after the first Esc would say
        // nothing about Esc.
        t.show();
        t.CodVendedor->setText(u"7"_s);
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(t.CodVendedor->text(), QString());
        EXPECT_FALSE(t.isHidden());
        // Only the dates filled: Esc closes.
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_EQ(t.result(), QDialog::Rejected);
    });
    EXPECT_FALSE(venda);
}

// usaDav() is not called here, so the chosen document skips the window of findings and comes
// straight back as a sale.
TEST_F(PesqImpDavTela, FilialSemDavImportaOPedidoEscolhido)
{
    // The validity is moved past the movement date of 19/12/2026; an expired document would be
    // refused at OK.
    banco.executar("UPDATE PEDIDOC SET DTVALIDADEDOCTO = '2026-12-31'");
    const auto venda = executa([&](Tela& t) {
        EXPECT_FALSE(t.GridPedidos->isColumnHidden(1));
        EXPECT_EQ(t.windowTitle(), u"Importação de DAV"_s);
        // The DAV of the fixture is billed, and choice 2 of the situation group is one that lists
        // it.
        t.rgPedido->SetItemIndex(2);
        t.BtConfPesq->click();
        ASSERT_EQ(t.GridPedidos->rowCount(), 1);
        // Column 1 shows a 13-digit number, while the sale returned below is identified by the
        // 8-digit code 00000001.
        EXPECT_EQ(t.GridPedidos->item(0, 1)->text(), u"0000000000001"_s);
        t.btOk->click();
    });
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->vCabecalho->GetCodpedido(), u"00000001"_s);
    EXPECT_EQ(dialogos.textos(), QStringList());
}

// Each refusal is a warning; the search stays open on the same rows and no
// sale comes back.
TEST_F(PesqImpDavTela, RecusasDoDocumentoEscolhido)
{
    // One refusal: a statement that spoils the document after it was listed, and the exact warning
    // expected for it.
    struct Caso {
        const char* depois;  // run after the search
        QString alerta;
    };
    // The user name is stored in lower case and shown in capitals in the first warning. In the
    // last case the validity of 18/12/2026 is one day before the movement date, just enough to
    // expire.
    const QList<Caso> casos = {
        {"UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'carla'",
         u"O pedido \"0000000000001\" está sendo utilizado pelo usuário \"CARLA\" na tela de DAV/Pré-Venda.\r"
         "Não poderá ser importado."_s},
        {"UPDATE PEDIDOC SET STATUSPEDIDO = '88'",
         u"O pedido \"0000000000001\" possui inconsistências e está bloqueado aguardando liberação.\r"
         "Não poderá ser importado."_s},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV) VALUES ('01', '00000700', '1', "
         "'01', '00000001')",
         u"Este DAV já foi importado."_s},
        {"UPDATE PEDIDOC SET DTVALIDADEDOCTO = '2026-12-18'", u"A data de validade do DAV já expirou."_s},
    };
    // All cases share one opening of the window, which also shows that a refusal leaves the search
    // usable for the next document.
    const auto venda = executa([&](Tela& t) {
        t.rgPedido->SetItemIndex(2);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.depois);
            // Undoes the previous case. Without it an earlier lock, status or invoice would still
            // be there and its warning could come up in place of the one expected.
            banco.executar("DELETE FROM NFSAIDC");
            banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = NULL, STATUSPEDIDO = NULL, "
                           "DTVALIDADEDOCTO = '2026-12-31'");
            // The previous search left the search button disabled, so the filters are cleared
            // before it is clicked again.
            t.btLimpar->click();
            t.BtConfPesq->click();
            ASSERT_EQ(t.GridPedidos->rowCount(), 1);
            // The document changes after the rows were loaded, so the warning can come just from a
            // new look at the database when OK is pressed.
            banco.executar(c.depois);
            // Messages of the steps so far are dropped, so the list below must hold exactly one
            // warning.
            dialogos.limpar();
            t.btOk->click();
            EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta), QStringList{c.alerta});
            EXPECT_EQ(t.GridPedidos->rowCount(), 1);
            EXPECT_FALSE(t.VendaSelecionada());
        }
        t.btCanc->click();
    });
    EXPECT_FALSE(venda);
}

// Follows the customer name from typing to choice with the keyboard alone, then the ways in which
// the list closes without a choice.
TEST_F(PesqImpDavTela, ClientePeloNomeEscolhidoNaLista)
{
    // The second customer has the typed letters in the middle of the name, so two rows in the list
    // mean that the search matches any part of it.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'JOANA')");
    executa([&](Tela& t) {
        ativa(t);
        QLineEdit* nome = t.FrameCliente->edMostraCliente;
        nome->setFocus();
        // Real key presses are sent because the list reacts to typing.
        QTest::keyClicks(nome, u"AN"_s);
        ASSERT_TRUE(t.pnlClientes->isVisible());
        ASSERT_EQ(t.grdBuscaClientes->rowCount(), 2);
        EXPECT_EQ(t.grdBuscaClientes->item(1, 1)->text(), u"JOANA"_s);
        // Down goes into the list, Up on its first row back to the name.
        QTest::keyClick(nome, Qt::Key_Down);
        EXPECT_TRUE(t.grdBuscaClientes->hasFocus());
        EXPECT_EQ(t.grdBuscaClientes->currentRow(), 0);
        QTest::keyClick(t.grdBuscaClientes, Qt::Key_Up);
        EXPECT_TRUE(nome->hasFocus());
        // Enter in the name moves into the list and a second Enter takes its current row, here row
        // 0 with customer 00000001.
        QTest::keyClick(nome, Qt::Key_Return);
        ASSERT_TRUE(t.grdBuscaClientes->hasFocus());
        QTest::keyClick(t.grdBuscaClientes, Qt::Key_Return);
        EXPECT_EQ(t.FrameCliente->edCodCliente->text(), u"00000001"_s);
        EXPECT_EQ(nome->text(), u"ANA"_s);
        EXPECT_FALSE(t.pnlClientes->isVisible());
        // The choice closes the list and passes the focus on to the next filter, so the user can
        // go on typing.
        EXPECT_TRUE(t.CNPJCPF->hasFocus());
        t.rgPedido->SetItemIndex(2);
        t.BtConfPesq->click();
        // The chosen customer now filters the search and still finds the DAV, which belongs to
        // customer 00000001.
        EXPECT_EQ(t.GridPedidos->rowCount(), 1);

        // A blank name closes the list; Esc with a name typed clears it.
        t.btLimpar->click();
        nome->setFocus();
        QTest::keyClicks(nome, u"B"_s);
        EXPECT_TRUE(t.pnlClientes->isVisible());
        // Deleting the one typed letter leaves the name blank, which hides the list without
        // touching the window.
        QTest::keyClick(nome, Qt::Key_Backspace);
        EXPECT_FALSE(t.pnlClientes->isVisible());
        QTest::keyClicks(nome, u"BI"_s);
        ASSERT_TRUE(t.pnlClientes->isVisible());
        // With a name typed, Esc clears it and closes the list; the window itself stays open, as
        // the isHidden() check below confirms.
        QTest::keyClick(&t, Qt::Key_Escape);
        EXPECT_FALSE(t.pnlClientes->isVisible());
        EXPECT_EQ(nome->text(), QString());
        EXPECT_FALSE(t.isHidden());
        t.reject();
    });
}

// Covers the keyboard path through the filters: the seller by list or by code, an unknown seller,
// and the arrow keys.
TEST_F(PesqImpDavTela, VendedorEFocoPelasSetas)
{
    executa([&](Tela& t) {
        ativa(t);
        // Enter on an empty seller opens the list on the first seller.
        t.CodVendedor->setFocus();
        QTest::keyClick(t.CodVendedor, Qt::Key_Return);
        // The window is asked for its focused child because the open popup can hold the keyboard
        // at this moment, which would make hasFocus() unreliable.
        EXPECT_EQ(t.focusWidget(), t.NomeVendedor);
        EXPECT_TRUE(t.NomeVendedor->view()->isVisible());
        EXPECT_EQ(t.NomeVendedor->currentText(), u"JOAO"_s);
        // The popup is closed before going on, since an open one would keep taking the input meant
        // for the other controls.
        t.NomeVendedor->hidePopup();
        // A typed seller is padded and found; an unknown one is refused.
        t.CodVendedor->setFocus();
        t.CodVendedor->setText(u"1"_s);
        // The code 1 is padded to 0001, its name is selected in the list and the focus moves on to
        // the customer code.
        QTest::keyClick(t.CodVendedor, Qt::Key_Return);
        EXPECT_EQ(t.CodVendedor->text(), u"0001"_s);
        EXPECT_EQ(t.NomeVendedor->currentText(), u"JOAO"_s);
        EXPECT_TRUE(t.FrameCliente->edCodCliente->hasFocus());
        t.CodVendedor->setFocus();
        t.CodVendedor->setText(u"9"_s);
        // No seller has code 9, so the field is emptied after the message instead of keeping a
        // code that would filter by nobody.
        QTest::keyClick(t.CodVendedor, Qt::Key_Return);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Código de vendedor inválido."_s});
        EXPECT_EQ(t.CodVendedor->text(), QString());
        // Down and Up move between the filters.
        t.CodDAVPV->setFocus();
        QTest::keyClick(t.CodDAVPV, Qt::Key_Down);
        EXPECT_TRUE(t.DataIni->hasFocus());
        QTest::keyClick(t.DataIni, Qt::Key_Up);
        EXPECT_TRUE(t.CodDAVPV->hasFocus());
        t.reject();
    });
}

// Quote 00000007 is already tied to transfer T0001. The search for quotes has its own entry point,
// so roteiro() is registered directly and not through executa().
TEST_F(PesqImpDavTela, OrcamentoLevadoParaTransferenciaSimples)
{
    dav(u"00000007"_s, {}, {}, u"O"_s);
    banco.executar("INSERT INTO TRANSF_ESTOQUE (DOCUMENTO, ORCAMENTO, CODEMPRESA_ORIGEM, SITUACAO) VALUES ('T0001', "
                   "'00000007', '01', 1)");
    roteiro([&](Tela& t) {
        EXPECT_EQ(t.lblDavPrevenda->text(), u"Orçamento"_s);
        EXPECT_TRUE(t.rgPedido->isHidden());
        t.CodDAVPV->setText(u"00000007"_s);
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        // Asking for the taken quote by its code names the transfer that holds it and clears the
        // field.
        EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
                  QStringList{u"Este orçamento já foi importado para a transferência \"T0001\"."_s});
        EXPECT_EQ(t.CodDAVPV->text(), QString());
        dialogos.limpar();
        // With the code empty the search runs over all quotes: the taken one is left out and DAV
        // 00000001 is not listed either, so the result is an information message, not a warning.
        t.BtConfPesq->click();
        EXPECT_EQ(dialogos.textos(TipoMensagem::Informacao), QStringList{u"Nenhum orçamento encontrado."_s});
        t.reject();
    });
    EXPECT_FALSE(Tela::SelecionaPreVenda({}, 6, true));
}

}  // namespace

// However it closes, the window keeps its state, active control and
// situation choice for the next opening; a stored control that cannot take
// the focus leaves it on the code.
TEST_F(PesqImpDavTela, AJanelaGuardaEstadoEControleAtivo)
{
    // The first of three openings sets the values to be stored; the later ones check what is
    // restored.
    executa([&](Tela& t) {
        ativa(t);
        t.rgPedido->SetItemIndex(1);
        t.setWindowState(Qt::WindowMaximized);
        t.CNPJCPF->setFocus();
        t.reject();
    });
    // Each read opens the file anew, so it sees what the window has written by then and not values
    // kept from an earlier read.
    const auto lido = [](const QString& Chave) {
        return TIniFile(plataforma::arquivoNaPasta(u"PesqImportacaoDAV.ini"_s)).ReadString(u"PesqImportacaoDAV"_s, Chave);
    };
    // The state is stored as the number of the Qt flag: Qt::WindowMaximized is 2 and
    // Qt::WindowNoState is 0.
    EXPECT_EQ(lido(u"WindowState"_s), u"2"_s);
    EXPECT_EQ(lido(u"ActiveControl"_s), u"CNPJCPF"_s);
    executa([&](Tela& t) {
        ativa(t);
        EXPECT_TRUE(t.isMaximized());
        EXPECT_EQ(t.focusWidget(), t.CNPJCPF);
        EXPECT_EQ(t.rgPedido->ItemIndex(), 1);
        t.setWindowState(Qt::WindowNoState);
        t.GridPedidos->setFocus();
        // The first opening ended with reject() and this one ends with accept(); both must write
        // the file.
        t.accept();
    });
    EXPECT_EQ(lido(u"WindowState"_s), u"0"_s);
    EXPECT_EQ(lido(u"ActiveControl"_s), u"GridPedidos"_s);
    TIniFile escrito(plataforma::arquivoNaPasta(u"PesqImportacaoDAV.ini"_s));
    // Puts in by hand a control name that closing the window would not normally store, to reach
    // the fallback to the code field in the next opening.
    escrito.WriteString(u"PesqImportacaoDAV"_s, u"ActiveControl"_s, u"gbPosicao"_s);
    executa([&](Tela& t) {
        ativa(t);
        EXPECT_FALSE(t.isMaximized());
        EXPECT_EQ(t.focusWidget(), t.CodDAVPV);
        t.reject();
    });
}

}  // namespace teste_invoicing_entrydialogs_imports_screens_frm_pesq_imp_dav_test
