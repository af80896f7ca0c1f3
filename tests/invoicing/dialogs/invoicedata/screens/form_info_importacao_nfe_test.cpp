// "Declaração de Importação de NF-e" driven headless over real complement
// rows: the AFRMM spread over the items, an item edited, the clearance
// date's limit, the route switching the amounts, and what OK writes.
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/invoicedata/screens/form_info_importacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_invoicedata_screens_form_info_importacao_nfe_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Drives the import declaration dialog against a seeded order with three items of equal amounts.
// The data object is shared: SetUp fills it, abrir passes it to FExecutar inside a registered
// executor, and the tests compare both the object and the database rows afterwards. The clock is
// fixed first, because the clearance date is judged against today. One test saves and expects the
// edits in the object and the rows; the other leaves with Escape and expects neither to have
// changed.
class TelaInfoImportacao : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    std::shared_ptr<TInfoImportacaoNFE> dados = std::make_shared<TInfoImportacaoNFE>();

    void SetUp() override
    {
        // With today fixed at 19/12/2026, 20/12/2026 is tomorrow and 19/12/2021 is exactly five
        // years back, so the date checks give the same answer on whatever day the tests run.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        // EX is put in the table on purpose: its absence from the dialog's list then proves that
        // the dialog leaves it out.
        for (const char* uf : {"SP", "EX"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
        banco.executar(QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00012', 'FABRICA')"));
        // Only the key columns are given, so NRODOCIMP starts as NULL and shows later whether
        // anything was saved.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                                      "('01', 'PV', '00000001', '00000001')"));
        dados->CodEmpresa = QStringLiteral("01");
        dados->TipoPedido = QStringLiteral("PV");
        dados->CodPedido = QStringLiteral("00000001");
        dados->CodExportador = QStringLiteral("00000001");
        dados->NumeroDI = QStringLiteral("123");
        dados->DtRegDI = QDateTime(QDate(2026, 12, 1), QTime());
        dados->DataDesembaraco = QDateTime(QDate(2026, 12, 2), QTime());
        dados->LocalDesembaraco = QStringLiteral("SANTOS");
        dados->UFDesembaraco = QStringLiteral("SP");
        dados->ViaTransporte = 1;
        // Each product gets a row in PEDIDOICOMPL and an object in memory under the same code, so
        // that OK has a row to update for it.
        for (const char* cod : {"000001", "000002", "000003"}) {
            banco.executar(QStringLiteral("INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                          "CODPROD, CODGRADE, CHAVENFEORIGEM) VALUES ('01', 'PV', '00000001', "
                                          "'00000001', '%1', '0000', '')")
                               .arg(QLatin1String(cod)));
            auto p = std::make_unique<TProdutoAdicao>();
            p->CodProd = QLatin1String(cod);
            p->CodFabric = QStringLiteral("00012");
            // The three items carry identical amounts, so a spread of 100 must give 33.33, 33.33
            // and 33.34 whichever of them serves as the weight.
            p->VlrBCII = 10;
            p->VlrII = 1;
            p->TOTALITEM = 1;
            // Ownership passes to the data object here; p is empty afterwards.
            dados->AdicionaProduto(std::move(p));
        }
    }
    void TearDown() override
    {
        // The executor and the fixed clock are set through static calls, so they are reset here
        // rather than left for the next test.
        Registro<dialogoModal::Executor>::registrar({});
        relogio::fixar(QDateTime());
    }
    // Returns the pointer given by FExecutar. The dialog is a local and is gone by then, so the
    // checks on its widgets have to be made inside Acao.
    std::shared_ptr<TInfoImportacaoNFE> abrir(std::function<void(TFormInfoImportacaoNFE&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TFormInfoImportacaoNFE&>(d));
            return d.result();
        });
        TFormInfoImportacaoNFE dialogo(nullptr, TConexao::get()->GetConexao());
        return dialogo.FExecutar(dados);
    }
    static void digita(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    QVariant valor(const QString& Sql) { return banco.valor(Sql); }
};

TEST_F(TelaInfoImportacao, AFRMMSpreadItemEditedAndSaved)
{
    const auto r = abrir([this](TFormInfoImportacaoNFE& f) {
        EXPECT_EQ(f.UF->currentText(), QStringLiteral("SP"));
        EXPECT_EQ(f.UF->findText(QStringLiteral("EX")), -1);
        digita(f.VlAFRMM, QStringLiteral("100"));
        // Column 7 shows the item's AFRMM; the last row takes the odd cent.
        EXPECT_EQ(f.GridItens->item(0, 7)->text(), QStringLiteral("33,33"));
        EXPECT_EQ(f.GridItens->item(2, 7)->text(), QStringLiteral("33,34"));

        f.GridItens->setFocus();
        // Space acts on the current row, so row 1 has to be made current first. It opens that
        // item's fields for editing.
        f.GridItens->setCurrentCell(1, 0);
        QTest::keyClick(f.GridItens, Qt::Key_Space);
        EXPECT_TRUE(f.CodFabricante->isEnabled());
        // Typing 12 is completed to the five digits stored in CADFABR, which lets the description
        // be found.
        digita(f.CodFabricante, QStringLiteral("12"));
        EXPECT_EQ(f.CodFabricante->text(), QStringLiteral("00012"));
        EXPECT_EQ(f.MostraFabricante->text(), QStringLiteral("FABRICA"));
        f.Despesas->setFocus();
        QTest::keyClicks(f.Despesas, QStringLiteral("7"));
        // Confirming the item copies the typed expense to its grid row and locks the fields again.
        QTest::mouseClick(f.btConfirma, Qt::LeftButton);
        EXPECT_FALSE(f.CodFabricante->isEnabled());
        EXPECT_EQ(f.GridItens->item(1, 4)->text(), QStringLiteral("7,00"));

        f.DataDesembaraco->setText(QStringLiteral("20/12/2026"));  // tomorrow
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        // The refused date leaves the dialog open, so it can be corrected and OK clicked again.
        EXPECT_TRUE(f.isVisible());
        f.DataDesembaraco->setText(QStringLiteral("19/12/2021"));  // five years back to the day
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data do desembaraço não pode ser posterior a data atual.")));
    // Compares pointers: the dialog returns the object it was given, not a copy.
    EXPECT_EQ(r, dados);
    EXPECT_DOUBLE_EQ(r->ValorAFRMM, 100);
    EXPECT_EQ(r->DataDesembaraco.date(), QDate(2021, 12, 19));
    ASSERT_EQ(r->QuantidadeProdutos(), 3);
    EXPECT_DOUBLE_EQ(r->GetProduto(2)->AFRMMItem, 33.34);
    EXPECT_DOUBLE_EQ(r->GetProduto(1)->VlrDespAdu, 7);
    EXPECT_EQ(valor(QStringLiteral("SELECT NRODOCIMP || '|' || NOMELOCEMB || '|' || VIATRANSP FROM PEDIDOCCOMPL"))
                  .toString(),
              QStringLiteral("123|SANTOS|1"));
    // The tolerance allows for the amount having gone through a database column and back.
    EXPECT_NEAR(valor(QStringLiteral("SELECT AFRMM FROM PEDIDOCCOMPL")).toDouble(), 100, 0.001);
    EXPECT_NEAR(valor(QStringLiteral("SELECT AFRMMITEM FROM PEDIDOICOMPL WHERE CODPROD = '000003'")).toDouble(), 33.34,
                0.001);
}

TEST_F(TelaInfoImportacao, ARouteOtherThanMaritimeAndCancelling)
{
    const auto r = abrir([](TFormInfoImportacaoNFE& f) {
        // An amount is entered first, so that its fall to zero when the route changes can be seen.
        digita(f.VlAFRMM, QStringLiteral("100"));
        f.cbViaTransp->setCurrentIndex(6);  // 07: Rodoviária
        EXPECT_FALSE(f.VlAFRMM->isEnabled());
        EXPECT_DOUBLE_EQ(f.VlAFRMM->Value(), 0);
        EXPECT_FALSE(f.edtVlSiscomex->isEnabled());
        // The letter is dropped and the digits are added to the 123 already loaded: 123 plus 4 and
        // 5 gives 12345.
        QTest::keyClicks(f.DocumentoImportacao, QStringLiteral("4a5"));
        EXPECT_EQ(f.DocumentoImportacao->text(), QStringLiteral("12345"));
        // Escape is sent to the dialog itself and closes it without saving.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Still the loaded number, although the field held 12345 when the dialog closed.
    EXPECT_EQ(r->NumeroDI, QStringLiteral("123"));
    EXPECT_DOUBLE_EQ(r->GetProduto(0)->AFRMMItem, 0);  // the spread stayed in the dialog
    // The column is NULL as SetUp left it, so cancelling wrote nothing to the order.
    EXPECT_TRUE(valor(QStringLiteral("SELECT NRODOCIMP FROM PEDIDOCCOMPL")).isNull());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_screens_form_info_importacao_nfe_test
