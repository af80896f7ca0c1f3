// "Previsão de Impostos" driven headless through its buttons, opened
// through the issuing form's dialog port over a sale of one product item
// and one service item.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/taxes/screens/f_prev_impostos.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_taxes_screens_f_prev_impostos_test {

using ::testing::ElementsAre;

namespace {

// The tests build a sale in memory with item, set the taxes by hand and open the window through
// the IDialogosFatura port. The window shows the figures set here, so no tax calculation takes
// part in what is checked.
class TelaPrevImpostos : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    TVendaNF venda;

    void SetUp() override
    {
        // Registers the ports that exigido() looks up, so it comes before any test opens the
        // window.
        registrarTelasInvoicing();
        // The sale needs its list before item can add to it, and the list is given the sale it
        // belongs to.
        venda.vItens = std::make_shared<TColItens>(&venda);
    }
    void TearDown() override
    {
        // The executor and both ports are static registrations, so they are cleared to keep them
        // out of the next test.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        Registro<IDialogosFatura>::registrar(nullptr);
    }
    // Adds an item with its own product to the sale; Tipoprod "P" or "S" later decides which page
    // shows it. The returned reference outlives the local pointer because the list keeps the item,
    // which lets a test set taxes after the insertion.
    TItem& item(const QString& Codigo, const QString& Tipoprod)
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(Codigo);
        produto->SetTipoprod(Tipoprod);
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        i->SetVenda(&venda);
        venda.vItens->Adiciona(i);
        return *i;
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
};

TEST_F(TelaPrevImpostos, ProdutoEServicoTrocamDePagina)
{
    // The order of insertion is the order of navigation: the product is position 0 and the service
    // comes next.
    TItem& mercadoria = item(QStringLiteral("000123"), QStringLiteral("P"));
    mercadoria.GetImpostos()->GetICMS()->SetBase(100);
    // Base and value are set separately; the 18 is not worked out from the 100.
    mercadoria.GetImpostos()->GetICMS()->SetValor(18);
    mercadoria.GetImpostos()->GetPIS()->SetValor(1.65);
    TItem& servico = item(QStringLiteral("000900"), QStringLiteral("S"));
    servico.GetImpostos()->GetISS()->SetValor(5);
    servico.GetImpostos()->GetPIS()->SetValor(0.65);
    venda.TotalNF = 118;
    venda.TotalNFSe = 100;
    aoAbrir([&](QDialog& d) {
        auto& f = static_cast<TFPrevImpostos&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.Paginas->currentWidget(), f.Produto);
        // The page of the other kind is hidden, so an item is never shown with the fields of the
        // wrong type.
        EXPECT_FALSE(f.Paginas->isTabVisible(f.Paginas->indexOf(f.Servico)));
        EXPECT_EQ(f.edPosicaoProduto->text(), QStringLiteral("0"));
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("000123"));
        // No grade was set on the item, so the standard one is shown.
        EXPECT_EQ(f.edGrade->text(), QStringLiteral("0000 - GRADE PADRÃO"));
        // Fields are found by a key made of tax and attribute, and amounts are shown with a comma
        // and two decimals.
        EXPECT_EQ(f.Campo(QStringLiteral("ICMS.Valor"))->text(), QStringLiteral("18,00"));
        EXPECT_EQ(f.Campo(QStringLiteral("PIS.Valor"))->text(), QStringLiteral("1,65"));
        EXPECT_EQ(f.edtTotalNFE->text(), QStringLiteral("118,00"));
        // Steps forward from the product to the service, which swaps the visible page.
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        EXPECT_EQ(f.Paginas->currentWidget(), f.Servico);
        EXPECT_FALSE(f.Paginas->isTabVisible(f.Paginas->indexOf(f.Produto)));
        // The totals page belongs to the sale, not to an item, so it stays visible through the
        // swap.
        EXPECT_TRUE(f.Paginas->isTabVisible(f.Paginas->indexOf(f.Totalizacao)));
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("000900"));
        EXPECT_EQ(f.Campo(QStringLiteral("ISS.Valor"))->text(), QStringLiteral("5,00"));
        // PIS exists on both pages, so the service's field has its own key. It shows 0,65 where
        // the product's showed 1,65.
        EXPECT_EQ(f.Campo(QStringLiteral("ServicoPIS.Valor"))->text(), QStringLiteral("0,65"));
        EXPECT_EQ(f.edtTotalNFSE->text(), QStringLiteral("100,00"));
        QTest::mouseClick(f.Button3, Qt::LeftButton);  // wraps to the first
        EXPECT_EQ(f.Paginas->currentWidget(), f.Produto);
        QTest::mouseClick(f.Button4, Qt::LeftButton);  // and back to the last
        EXPECT_EQ(f.Paginas->currentWidget(), f.Servico);
        // The script answers for the dialog; the window is for viewing, and the test expects
        // nothing back from it.
        return int(QDialog::Rejected);
    });
    Registro<IDialogosFatura>::exigido().PrevisaoImpostos(venda);
}

// The list exists but is empty, as SetUp leaves it, so this covers a sale with no items and not
// one without a list.
TEST_F(TelaPrevImpostos, VendaSemItensAvisa)
{
    aoAbrir([&](QDialog& d) {
        mostrarAtiva(d);
        return int(QDialog::Rejected);
    });
    Registro<IDialogosFatura>::exigido().PrevisaoImpostos(venda);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum item encontrado na venda.")));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_f_prev_impostos_test
