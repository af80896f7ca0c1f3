// "Dados de Exportação" driven headless through its grids and buttons.
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/screens/f_info_exportacao_nfe.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_screens_f_info_exportacao_nfe_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Export data of an invoice's items is typed into the dialog's grids and either saved or declined.
// A test builds the data with info, registers an executor that edits cells and clicks OK, queues
// the answer to the save question and only then calls Executar. It then compares the returned
// object with the PEDIDOICOMPL table, which must agree on whether anything was kept.
class InfoExportacaoTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TesteComConexao::TearDown();
    }
    std::shared_ptr<TInfoExportacaoNFE> info(int Tipo)
    {
        // Tipo goes into the operation's export kind, and the tests pass the same code 700 to
        // Executar. Kind 2 closes the registration number column to typing.
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('700', '2', '%1')"_s.arg(
            Tipo));
        auto i = std::make_shared<TInfoExportacaoNFE>();
        i->CodEmpresa = u"01"_s;
        i->TipoPedido = u"51"_s;
        i->CodPedido = u"00000001"_s;
        i->CodCliente = u"00000001"_s;
        auto p = std::make_unique<TProdutoExporta>();
        p->CodProd = u"000001"_s;
        p->DescProd = u"PRODUTO"_s;
        p->QuantNota = 10;
        // Add takes the product over by move, so p is empty afterwards and must not be used.
        i->Add(std::move(p));
        return i;
    }
};

TEST_F(InfoExportacaoTela, DrawbackDigitadoEGravado)
{
    auto dados = info(2);
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFInfoExportacaoNFe&>(d);
        EXPECT_EQ(f.gridItensNota->rowCount(), 1);
        EXPECT_EQ(f.gridDadosItem->rowCount(), 1);
        // Direct export with drawback takes no registration number.
        f.gridDadosItem->setFocus();
        f.gridDadosItem->setCurrentCell(0, 1);
        // The key goes to column 1, the registration number, and the cell must stay empty. Column
        // 0 takes the drawback number.
        QTest::keyClick(f.gridDadosItem, Qt::Key_5);
        EXPECT_EQ(f.gridDadosItem->item(0, 1)->text(), QString());
        f.gridDadosItem->item(0, 0)->setText(u"20261234567"_s);
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    // The answer has to be waiting before Executar, because OK asks its question while that call
    // is still running.
    dialogos.responder(true);
    const auto devolvido = TFInfoExportacaoNFe::Executar(cn.get(), u"700"_s, dados);
    EXPECT_EQ(devolvido->Items(0)->NrDrawback, u"20261234567"_s);
    EXPECT_EQ(dialogos.textos().last(), u"Dados gravados com sucesso!"_s);
    // The number must be in the table as well as in the returned object.
    EXPECT_EQ(banco.valor(u"SELECT NRDRAWBACK FROM PEDIDOICOMPL"_s).toString(), u"20261234567"_s);
}

TEST_F(InfoExportacaoTela, NaoSalvarMantemOsDados)
{
    auto dados = info(1);
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFInfoExportacaoNFe&>(d);
        // Kind 1 is used here, and 77 is put straight into the cell, so there is a change that can
        // be lost.
        f.gridDadosItem->item(0, 1)->setText(u"77"_s);
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    dialogos.responder(false);
    const auto devolvido = TFInfoExportacaoNFe::Executar(cn.get(), u"700"_s, dados);
    // With No as the answer the typed 77 stays in the grid: the returned item has no number and
    // the table has no row.
    EXPECT_EQ(devolvido->Items(0)->NrRegExport, QString());
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PEDIDOICOMPL"_s).toInt(), 0);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_screens_f_info_exportacao_nfe_test
