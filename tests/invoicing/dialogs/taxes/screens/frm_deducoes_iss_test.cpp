// "Deduções de base do ISS" driven headless over the sales of a billing
// run and a real issued-invoice row: the grids it fills, the refusals of
// OK, and that only OK changes a sale.
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/screens/frm_deducoes_iss.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_taxes_screens_frm_deducoes_iss_test {

using ::testing::ElementsAre;

namespace {

// Passes four sales of one billing run to the dialog, goods and services alternating, and then
// looks at the same objects to see what was written. The dialog works on pointers to these
// members, so a saved row shows up in them directly.
class TelaDeducoesISS : public TesteComBanco {
protected:
    // The session's company is 01, the same as the CODEMPRESA of the NFSAIDC rows the tests
    // insert.
    SessaoDeTeste sessao{QStringLiteral("01")};
    DialogosRoteirizados dialogos;
    TVendaNF produtosA, servico1, produtosB, servico2;

    void SetUp() override
    {
        // The one customer code set on the sales. Invoice 00000010 below carries the same code,
        // while 00000011 in the second test carries another.
        produtosA.vCabecalho->SetCodcliente(QStringLiteral("00000001"));
        item(produtosA, "000001", 100);
        // TipoNota 1 is what puts a sale in the services grid; the two goods sales keep the
        // default.
        servico1.TipoNota = 1;
        servico1.TotalNFSe = 500;
        item(produtosB, "000002", 30);
        item(produtosB, "000003", 20);
        servico2.TipoNota = 1;
        servico2.TotalNFSe = 80;
        // This service starts with a deduction already in place, so the first test can see whether
        // an abandoned change leaves it alone.
        servico2.VlrDeducaoBaseIss = 40;
        // In place of an invoice number this text says that the remittance is being issued in the
        // same run, and the dialog shows it as a ticked box.
        servico2.NumNotaRemessaProduto = QStringLiteral("GERADA");
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES "
                                      "('01', '00000010', '01', '00000001', 'N')"));
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // The quantity is 1, so an item's total is its price.
    static void item(TVendaNF& Venda, const char* Cod, double Valor)
    {
        auto p = std::make_shared<TProduto>();
        p->SetCodprod(QLatin1String(Cod));
        p->SetDescricao(QStringLiteral("PRODUTO ") + QLatin1String(Cod));
        auto i = std::make_shared<TItem>();
        i->SetProduto(p);
        i->SetQuantidade(1);
        i->SetPrecoVenda(Valor);
        Venda.vItens->Adiciona(i);
    }
    void abrir(std::function<void(TfrmDeducoesISS&)> Acao)
    {
        // Acao is copied into the executor, which stays registered until TearDown.
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TfrmDeducoesISS&>(d));
            return d.result();
        });
        // The order matters: the goods sale listed last is the one whose items fill the products
        // grid.
        TfrmDeducoesISS::Executar({&produtosA, &servico1, &produtosB, &servico2});
    }
    // Replaces the field's text by keystrokes and leaves the focus there, so a test moves on by
    // using the next widget.
    static void digita(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
    }
};

TEST_F(TelaDeducoesISS, ARowIsSavedIntoItsSaleOnlyByOK)
{
    abrir([this](TfrmDeducoesISS& f) {
        ASSERT_EQ(f.dbgProdutos->rowCount(), 2);  // the last goods sale's items
        EXPECT_EQ(f.dbgProdutos->item(0, 0)->text(), QStringLiteral("000002"));
        // 30 plus 20 from produtosB; the 100 of produtosA is left out.
        EXPECT_DOUBLE_EQ(f.edtTotalProdutos->Value(), 50);
        EXPECT_TRUE(f.chkNfSendoGerada->isEnabled());
        ASSERT_EQ(f.dbgServicos->rowCount(), 2);
        EXPECT_EQ(f.dbgServicos->item(0, 1)->text(), QStringLiteral("500,00"));

        // The limit itself is refused: a deduction of 500 equals the service's 500, so OK warns
        // and sets the field back to 0.
        digita(f.edtValorDeducao, QStringLiteral("500"));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.edtValorDeducao->Value(), 0);
        digita(f.edtNumNfProduto, QStringLiteral("10"));
        digita(f.edtSerieNFProduto, QStringLiteral("1"));
        digita(f.edtValorDeducao, QStringLiteral("100"));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        // Number and series are padded with zeros, 10 to 00000010 and 1 to 01, which is how the
        // issued invoice is stored.
        EXPECT_EQ(f.edtNumNfProduto->text(), QStringLiteral("00000010"));
        EXPECT_EQ(f.edtSerieNFProduto->text(), QStringLiteral("01"));

        // The second service: issued in the same run; cleared, then left.
        f.dbgServicos->setCurrentCell(1, 0);
        // The row change loads the second sale: GERADA ticks the box and locks the number field,
        // since there is no number to type yet.
        EXPECT_TRUE(f.chkNfSendoGerada->isChecked());
        EXPECT_FALSE(f.edtNumNfProduto->isEnabled());
        EXPECT_DOUBLE_EQ(f.edtValorDeducao->Value(), 40);
        // The answer is queued before the click, because the question is asked during it.
        dialogos.responder(true);
        QTest::mouseClick(f.btnLimpar, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.edtValorDeducao->Value(), 0);
        // Leaves without OK, so the clearing stays on the screen and does not reach servico2.
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Valor da dedução não pode maior ou igual ao valor do serviço."),
                            QStringLiteral("Dados gravados com sucesso."),
                            QStringLiteral("Confirma a retirada das informações de dedução para este serviço?")));
    // Saved by the OK on the first row, and kept although the dialog was later left by the other
    // button.
    EXPECT_DOUBLE_EQ(servico1.VlrDeducaoBaseIss, 100);
    EXPECT_EQ(servico1.NumNotaRemessaProduto, QStringLiteral("00000010"));
    EXPECT_EQ(servico1.SerieNfRemessaProduto, QStringLiteral("01"));
    // Still 40 and GERADA: confirming the clearing is not the same as saving it.
    EXPECT_DOUBLE_EQ(servico2.VlrDeducaoBaseIss, 40);
    EXPECT_EQ(servico2.NumNotaRemessaProduto, QStringLiteral("GERADA"));
}

TEST_F(TelaDeducoesISS, ARemittanceOfAnotherCustomerIsRefusedAndZeroClearsTheRow)
{
    // An issued invoice that exists but belongs to customer 00000002, so the refusal is about the
    // customer and not about an unknown number.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CANCELADO) VALUES "
                                  "('01', '00000011', '01', '00000002', 'N')"));
    // The service starts with a remittance and a deduction of 5, so there is something for the
    // zero to clear.
    servico1.NumNotaRemessaProduto = QStringLiteral("00000099");
    servico1.SerieNfRemessaProduto = QStringLiteral("01");
    servico1.VlrDeducaoBaseIss = 5;
    abrir([](TfrmDeducoesISS& f) {
        EXPECT_EQ(f.edtNumNfProduto->text(), QStringLiteral("00000099"));
        digita(f.edtNumNfProduto, QStringLiteral("11"));
        digita(f.edtSerieNFProduto, QStringLiteral("1"));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        // The refusal empties both number and series, so the rejected pair cannot be saved by a
        // second OK.
        EXPECT_TRUE(f.edtNumNfProduto->text().isEmpty());
        EXPECT_TRUE(f.edtSerieNFProduto->text().isEmpty());
        // A deduction of 0 is accepted without a remittance and means that the row has none.
        digita(f.edtValorDeducao, QStringLiteral("0"));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        // Rejecting after the save undoes nothing; OK has already written to the sale.
        f.reject();
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Nota fiscal informada não pertence ao cliente da nota de serviço."),
                            QStringLiteral("Dados gravados com sucesso.")));
    EXPECT_DOUBLE_EQ(servico1.VlrDeducaoBaseIss, 0);
    // The old 00000099 is gone as well: number and series are cleared together with the amount.
    EXPECT_TRUE(servico1.NumNotaRemessaProduto.isEmpty());
    EXPECT_TRUE(servico1.SerieNfRemessaProduto.isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_screens_frm_deducoes_iss_test
