// The price dialogs of the product register as the running program opens
// them: the markup button shows the real markup dialog over the product on
// screen, and what the user updates there comes back into the prices tab;
// the cost/sale button shows the real calculation dialog of the product.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/produto/precos/screens/calcula_custo_venda_view.h"
#include "model/produto/precos/screens/calcula_preco_markup.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/screens/f_cd_prod.h"
#include "registers/screens/janela_registros_teste.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_registers_products_screens_f_cd_prod_precos_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the product window through its menu item, types a new product into it and clicks a price
// button. The dialog that follows is handed to a lambda registered as the dialog executor, which
// reads its fields, may act on it, and returns the result code in place of a user. Each test then
// compares what the lambda saw with what was typed, and the product's fields with what the dialog
// should have left there. The window must be in inclusion (Opcao I) before anything is typed.
class PrecosCadProdPeloMenu : public JanelaRegistrosTeste {
protected:
    PrecosCadProdPeloMenu() : JanelaRegistrosTeste({u"CadPrd"_s}) {}
    void prepararLogin() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ADMIN"_s);
    }

    TFCdProd* abre()
    {
        janela->ExecutaItem(u"CadPrd"_s);
        return aberta<TFCdProd>();
    }
    // Selecting the old content first makes the typed keys replace it instead of being inserted
    // into it. The cast is unchecked, so Campo must name a control that is a QLineEdit.
    static void digita(TFCdProd* Tela, const QString& Campo, const QString& Texto)
    {
        auto* campo = static_cast<QLineEdit*>(Tela->Controles().Controle(Campo));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, Texto);
    }
    static double valor(TFCdProd* Tela, const QString& Campo)
    {
        return static_cast<TNumEdit*>(Tela->Controles().Controle(Campo))->Value();
    }
};

}  // namespace

TEST_F(PrecosCadProdPeloMenu, BotaoDeMarkupAbreODialogoSobreOProdutoDaTela)
{
    banco.executar(u"UPDATE PARAFAT SET CALCULAPRECOMARKUP = 1, DECIMAISPRECOSPRODUTO = 2"_s);
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    auto* markup = static_cast<QAbstractButton*>(tela->Controles().Controle(u"btnMarkup"_s));
    EXPECT_FALSE(markup->isHidden());
    QTest::mouseClick(static_cast<QPushButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    digita(tela, u"Descricao"_s, u"CAFE TORRADO"_s);
    digita(tela, u"PrecoCusto"_s, u"10"_s);
    digita(tela, u"Lucro"_s, u"20"_s);
    // The three figures agree with a markup taken over the sale price: 10 / (1 - 0.20) = 12.5. The
    // update to 50 follows the same rule, 10 / (1 - 0.50) = 20.
    digita(tela, u"Preco"_s, u"12,5"_s);

    struct Visto {
        QString nome, produto;
        double custo = 0, markup = 0, preco = 0;
    };
    // Updated: markup 1 becomes 50, which the dialog turns into price 20.
    for (const bool atualiza : {false, true}) {
        // The pass that gives up must come first: it leaves 20 and 12.5 on the screen, so the
        // second pass can expect the same opening values.
        SCOPED_TRACE(atualiza);
        Visto visto;
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            visto.nome = d.objectName();
            auto* dialogo = qobject_cast<TfrmCalcPcoMarkup*>(&d);
            // The name is recorded before the cast, so an unexpected dialog shows up in the name
            // expectation below.
            if (!dialogo)
                return static_cast<int>(QDialog::Rejected);
            visto.produto = dialogo->lblProduto->text();
            visto.custo = dialogo->edtPrecoCusto->Value();
            visto.markup = dialogo->edtMarkupPco[0]->Value();
            visto.preco = dialogo->edtPreco[0]->Value();
            if (!atualiza)
                return static_cast<int>(QDialog::Rejected);
            dialogo->edtMarkupPco[0]->SetValue(50);
            QTest::mouseClick(dialogo->btnAtualizar, Qt::LeftButton);
            return d.result();
        });
        // A click on a disabled button does nothing, so the button is enabled by hand and its own
        // enabling rule is not tested here.
        markup->setEnabled(true);
        QTest::mouseClick(markup, Qt::LeftButton);
        EXPECT_EQ(visto.nome, u"frmCalcPcoMarkup"_s);
        // The product is still being included and has no code of its own yet, hence 000000.
        EXPECT_EQ(visto.produto, u"Produto: 000000-CAFE TORRADO"_s);
        EXPECT_DOUBLE_EQ(visto.custo, 10);
        EXPECT_DOUBLE_EQ(visto.markup, 20);
        EXPECT_DOUBLE_EQ(visto.preco, 12.5);
        EXPECT_DOUBLE_EQ(valor(tela, u"Lucro"_s), atualiza ? 50 : 20);
        EXPECT_DOUBLE_EQ(valor(tela, u"Preco"_s), atualiza ? 20 : 12.5);
    }
}

// Left without a calculation, the cost and the prices stay as typed.
TEST_F(PrecosCadProdPeloMenu, BotaoDeCustoVendaAbreOCalculoDoProdutoDaTela)
{
    TFCdProd* tela = abre();
    ASSERT_NE(tela, nullptr);
    QTest::mouseClick(static_cast<QPushButton*>(tela->Controles().Controle(u"BtInc"_s)), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Estado().Opcao, u"I"_s);
    digita(tela, u"Descricao"_s, u"CAFE TORRADO"_s);
    digita(tela, u"PrecoCusto"_s, u"10"_s);
    QString nome, descricao;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        nome = d.objectName();
        // With any other dialog descricao stays empty and the expectation on it fails.
        if (auto* calculo = qobject_cast<TfrmCalculaCustoVenda*>(&d))
            descricao = calculo->DescricaoProduto;
        return static_cast<int>(QDialog::Rejected);
    });
    auto* botao = static_cast<QAbstractButton*>(tela->Controles().Controle(u"btnCalculaCustoVenda"_s));
    botao->setEnabled(true);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(nome, u"frmCalculaCustoVenda"_s);
    EXPECT_EQ(descricao, u"CAFE TORRADO"_s);
    EXPECT_DOUBLE_EQ(valor(tela, u"PrecoCusto"_s), 10);
    EXPECT_FALSE(tela->Motor().Precos().PrecoCustoVenda());
}

}  // namespace teste_registers_products_screens_f_cd_prod_precos_test
