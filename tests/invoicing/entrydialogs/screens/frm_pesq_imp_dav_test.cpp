// "Importação de DAV" driven headless: a code typed and searched with
// Enter, OK through the DAV's findings, and Esc clearing or closing.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entrydialogs/pesquisa_dav_teste.h"
#include "invoicing/entrydialogs/screens/frm_pesq_imp_dav.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "support/dialogos_roteirizados.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmPesqImpDav;

// DAV 55/00000001 of customer 00000001, issued on 19/12/2026 (the movement
// date), billed, at a branch that uses DAVs.
class PesqImpDavTela : public BancoPesquisaDav {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        BancoPesquisaDav::SetUp();
        ValoresLogin().DataMovimento = u"19/12/2026"_s;
        // The chosen DAV goes through the list of import checks.
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', "
                       "'UTILIZADAV', 'I', 1)");
        dav(u"00000001"_s);
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        BancoPesquisaDav::TearDown();
    }
    int inconsistencias = 0;
    std::shared_ptr<TVenda> executa(const std::function<void(Tela&)>& Passos)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* t = dynamic_cast<Tela*>(&d)) {
                Passos(*t);
                return d.result();
            }
            ++inconsistencias;  // the window of the DAV's findings, closed
            return int(QDialog::Rejected);
        });
        return Tela::SelecionaDAV(TConexao::get()->GetConexao(), u"01"_s, {}, false);
    }
};

TEST_F(PesqImpDavTela, CodigoDigitadoPesquisadoComEnterEOkPassaPelosAchados)
{
    const auto venda = executa([&](Tela& t) {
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
        QTest::keyClick(t.CodDAVPV, Qt::Key_Return);
        ASSERT_EQ(t.GridPedidos->rowCount(), 1);
        EXPECT_EQ(t.GridPedidos->item(0, 0)->text(), u"00000001"_s);
        EXPECT_EQ(t.GridPedidos->item(0, 6)->text(), u"10,00"_s);
        EXPECT_FALSE(t.BtConfPesq->isEnabled());
        EXPECT_FALSE(t.CodDAVPV->isEnabled());
        // Without payments the DAV has findings; the window of findings
        // (no bonus operation here) leaves the search open.
        t.btOk->click();
        EXPECT_TRUE(t.isVisible() || t.result() != QDialog::Accepted);
        t.reject();
    });
    EXPECT_FALSE(venda);
    EXPECT_EQ(inconsistencias, 1);
}

TEST_F(PesqImpDavTela, EscLimpaOsFiltrosOuFechaSemEscolha)
{
    const auto venda = executa([&](Tela& t) {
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

}  // namespace
