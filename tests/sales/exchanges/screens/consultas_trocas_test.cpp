/*
 * Runs the two exchange lookup screens, by period and by customer, through their registered slots
 * and checks which exchange each call hands back. The executor helper replaces the modal loop: the
 * slot call shows the window, the test's steps act on it, and its result goes back to the caller.
 * The object that executor gives must therefore be alive when the slot is called. The messages and
 * the count of windows shown tell a cancelled screen from one that never opened.
 */
#include "sales/exchanges/screens/frm_cons_troca_por_cliente.h"
#include "sales/exchanges/screens/frm_consulta_trocas.h"

#include "../consultas_trocas_teste.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fills both lookup slots and the shared connection before each test and empties them afterwards;
// mostradas counts the windows run through the executor.
class TelaConsultasTrocas : public ConsultasTrocasTeste {
protected:
    void SetUp() override
    {
        ConsultasTrocasTeste::SetUp();
        // The frames read their settings on the main window's connection.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(conexao());
        TFrmConsultaTrocas::Registrar();
        TFrmConsTrocaPorCliente::Registrar();
    }
    void TearDown() override
    {
        Registro<TTelaConsultaTrocas>::registrar({});
        Registro<TTelaConsultaTrocasCliente>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ConsultasTrocasTeste::TearDown();
    }
    // Shows each window the call opens and runs Passos on it.
    template <class Tela>
    Registro<dialogoModal::Executor>::Substituicao executor(const std::function<void(Tela&)>& Passos)
    {
        // Passos is copied into the closure, because the replacement is used after this method has
        // returned; this is captured for the count.
        return Registro<dialogoModal::Executor>::Substituicao([this, Passos](QDialog& d) {
            ++mostradas;
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(static_cast<Tela&>(d));
            QApplication::processEvents();
            return d.result();
        });
    }
    static void tecla(QWidget* W, Qt::Key Tecla)
    {
        QTest::keyClick(W, Tecla);
        QApplication::processEvents();
    }
    int mostradas = 0;
};

TEST_F(TelaConsultasTrocas, PesquisaPorPeriodoEmBrancoEEscolhaComDuploClique)
{
    const auto passos = executor<TFrmConsultaTrocas>([this](TFrmConsultaTrocas& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesConsultaTrocas::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Consulta Trocas"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        // OK is off and the filters are on until a search finds rows; then the two swap, which
        // also decides what Esc does.
        EXPECT_FALSE(t.btnOk->isEnabled());

        // Enter on a blank start date fills it in and moves on.
        t.edtDataIni->setFocus();
        tecla(t.edtDataIni, Qt::Key_Return);
        EXPECT_EQ(t.edtDataIni->text(), u"01/12/2026"_s);
        EXPECT_EQ(QApplication::focusWidget(), t.edtDataFim);

        // The end date isn't typed either; it holds 01/01/2027 once the search has run.
        t.btnPesquisar->click();
        EXPECT_EQ(t.edtDataFim->text(), u"01/01/2027"_s);
        // A failed ASSERT leaves only this lambda; the test body goes on after the slot call.
        ASSERT_EQ(t.gridTrocas->rowCount(), 2);
        EXPECT_EQ(t.gridTrocas->item(0, 0)->text(), u"0200000002"_s);
        EXPECT_EQ(t.gridTrocas->item(0, 3)->text(), u"00000002 - BETO"_s);
        EXPECT_EQ(t.gridTrocas->horizontalHeaderItem(1)->text(), u"Filial"_s);
        EXPECT_TRUE(t.btnOk->isEnabled());
        EXPECT_FALSE(t.pnlFiltros->isEnabled());

        // Esc with "&OK" enabled goes back to the filters.
        tecla(t.gridTrocas, Qt::Key_Escape);
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.gridTrocas->rowCount(), 0);
        EXPECT_TRUE(t.pnlFiltros->isEnabled());

        // The dates and product are set directly, without Enter, so the search has to take the
        // fields as they stand.
        t.edtDataIni->setText(u"01/11/2026"_s);
        t.edtDataFim->setText(u"31/12/2026"_s);
        t.vProduto->edCodProd->setText(u"000001"_s);
        t.btnPesquisar->click();
        ASSERT_EQ(t.gridTrocas->rowCount(), 2) << t.vProduto->edCodProd->text().toStdString() << "|"
                                               << t.vProduto->edMostraProd->text().toStdString() << "|"
                                               << t.edtDataIni->text().toStdString() << "|"
                                               << t.edtDataFim->text().toStdString();
        // Emitting the signal doesn't select anything, so the cell is made current first, as a
        // real double click would do.
        t.gridTrocas->setCurrentCell(1, 0);
        emit t.gridTrocas->cellDoubleClicked(1, 0);
    });
    const std::unique_ptr<TTroca_cab> troca = Registro<TTelaConsultaTrocas>::atual()();
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->GetIdtroca(), u"0100000001"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(TelaConsultasTrocas, SairSemEscolhaNaoDevolveNada)
{
    const auto passos = executor<TFrmConsultaTrocas>([](TFrmConsultaTrocas& t) {
        t.edtDataIni->setFocus();
        // With no search done, OK is off and Esc closes the window instead of going back to the
        // filters.
        tecla(t.edtDataIni, Qt::Key_Escape);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_FALSE(Registro<TTelaConsultaTrocas>::atual()());
    EXPECT_EQ(mostradas, 1);
}

TEST_F(TelaConsultasTrocas, PorClienteMostraNomeTotalEDevolveAEscolhida)
{
    const auto passos = executor<TFrmConsTrocaPorCliente>([](TFrmConsTrocaPorCliente& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesConsTrocaPorCliente::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Consulta Trocas por Cliente"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_EQ(t.vCliente->edCodCliente->text(), u"00000001"_s);
        EXPECT_EQ(t.vCliente->edMostraCliente->text(), u"ANA"_s);
        EXPECT_EQ(t.grdCabec->horizontalHeaderItem(0)->text(), QString());
        // On opening the total is 3,00; clicking row 1 changes it to 17,50 and leaves 3 items in
        // the items grid.
        EXPECT_EQ(t.lblValorTroca->text(), u"3,00"_s);
        ASSERT_EQ(t.grdCabec->rowCount(), 2);
        // Sent to the viewport, the widget that gets mouse events in a Qt item view, at the centre
        // of row 1's second cell.
        QTest::mouseClick(t.grdCabec->viewport(), Qt::LeftButton, {},
                          t.grdCabec->visualRect(t.grdCabec->model()->index(1, 1)).center());
        QApplication::processEvents();
        EXPECT_EQ(t.lblValorTroca->text(), u"17,50"_s);
        EXPECT_EQ(t.grdItens->rowCount(), 3);
        t.btnOk->click();
    });
    const std::unique_ptr<TTroca_cab> troca = Registro<TTelaConsultaTrocasCliente>::atual()(u"1"_s);
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->GetIdtroca(), u"0100000001"_s);
}

TEST_F(TelaConsultasTrocas, PorClienteSemCodigoOuSemTrocasNaoAbre)
{
    // A customer that exists but has no exchanges, to separate this case from the blank code,
    // which returns empty without a message.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CAIO')");
    // Empty steps: the executor is there only so that a window opened by mistake would be counted
    // and not block the test.
    const auto passos = executor<TFrmConsTrocaPorCliente>([](TFrmConsTrocaPorCliente&) {});
    EXPECT_FALSE(Registro<TTelaConsultaTrocasCliente>::atual()(u"  "_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(Registro<TTelaConsultaTrocasCliente>::atual()(u"00000003"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não foi encontrada nenhuma troca para esse cliente."_s));
    EXPECT_EQ(mostradas, 0);
}

}  // namespace
