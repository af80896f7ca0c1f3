// "Importa Transferência com Estoque em Trânsito" driven headless.
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/imports/screens/f_importar_estoque_transito.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_imports_screens_f_importar_estoque_transito_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Branch 01 sent T1 and T2 (exit confirmed, in transit); T3 is billed by an
// order, T4 not yet confirmed, T5 received, T6 sent by another branch.
class EstoqueTransitoTela : public TesteComConexao {
protected:
    // Collects the texts of the messages raised during a test; textos() is compared with the full
    // expected list, so an extra message fails the test too.
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        // The base class has to run first, because the inserts below go through banco.
        TesteComConexao::SetUp();
        // The update has no WHERE and rewrites every branch row, so branch 02 is inserted after
        // it; in the other order it would be renamed to 01 as well.
        banco.executar(u"UPDATE FILIAIS SET CODEMPRESA = '01', NOMEEMPRESA = 'MATRIZ'"_s);
        banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA')"_s);
        for (const char* p : {"000001", "000002"})
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'PRODUTO %1')"_s.arg(QLatin1String(p)));
        // T1 gets product 000002 before 000001 on purpose: the item grid must then show 000001
        // first, which insertion order alone would not give.
        transferencia(u"T1"_s, u"01"_s, u"S"_s, u"N"_s, u"000002"_s, 3);
        transferencia(u"T1"_s, u"01"_s, u"S"_s, u"N"_s, u"000001"_s, 1);
        transferencia(u"T2"_s, u"01"_s, u"S"_s, u"N"_s, u"000001"_s, 7);
        // T3 carries the same flags as T2, so what keeps it out of the list is the order inserted
        // below with its document number.
        transferencia(u"T3"_s, u"01"_s, u"S"_s, u"N"_s, u"000001"_s, 1);
        transferencia(u"T4"_s, u"01"_s, u"N"_s, u"N"_s, u"000001"_s, 1);
        transferencia(u"T5"_s, u"01"_s, u"S"_s, u"S"_s, u"000001"_s, 1);
        transferencia(u"T6"_s, u"02"_s, u"S"_s, u"N"_s, u"000001"_s, 1);
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODTRANSFESTOQUE) VALUES ('01', '51', "
                       "'00000001', 'T3')"_s);
    }
    void TearDown() override
    {
        // The registered lambda captures the fixture or locals of the test, so it is replaced by
        // an empty executor before they go away.
        Registro<dialogoModal::Executor>::registrar({});
        TesteComConexao::TearDown();
    }
    void transferencia(const QString& Doc, const QString& Origem, const QString& Saida, const QString& Recibo,
                       const QString& Prod, double Qtde)
    {
        // The placeholders are filled in three rounds: %1 to %3 with origin, document and product
        // (not the parameter order), %4 with the number, then %5 and %6 with the two flags. The
        // destination is fixed at branch 02.
        banco.executar(u"INSERT INTO TRANSFESTOQUE (EMPRESAORIGEM, EMPRESADESTINO, DOCUMENTO, CODPROD, QUANTIDADE, "
                       "SAIDACONFIRMADA, DATACONFIRMACAO, RECIBO) VALUES ('%1', '02', '%2', '%3', %4, '%5', "
                       "'2026-12-18', '%6')"_s.arg(Origem, Doc, Prod)
                           .arg(Qtde)
                           .arg(Saida, Recibo));
    }
};

// ImportaTransferencia opens its window through the registered executor, so the lambda plays the
// user and its return value stands for the result of the modal loop.
TEST_F(EstoqueTransitoTela, SoUmaMarcadaEDevolvida)
{
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        // The cast needs no check because this test opens no other kind of window through the
        // executor.
        auto& f = static_cast<TFImportarEstoqueTransito&>(d);
        QTableWidget& lista = *f.GridEstoqueTransferencia;
        // Seven rows were inserted for six transfers; T3 to T6 are filtered out and the two
        // product rows of T1 count as one transfer, which leaves two.
        EXPECT_EQ(lista.rowCount(), 2);
        EXPECT_EQ(f.LblTotalReg->text(), u"2"_s);
        EXPECT_FALSE(f.BtExportar->isEnabled());
        // The items of the current transfer, by description.
        lista.setCurrentCell(0, 1);
        EXPECT_EQ(f.GridItens->rowCount(), 2);
        EXPECT_EQ(f.GridItens->item(0, 0)->text(), u"000001"_s);
        // T2 marked; marking T1 by hand too is refused.
        lista.setFocus();
        lista.setCurrentCell(1, 1);
        // Space toggles the mark of the current row, so the current cell has to be set before the
        // key is sent.
        QTest::keyClick(&lista, Qt::Key_Space);
        EXPECT_EQ(f.LblTotalMarcado->text(), u"1"_s);
        lista.setCurrentCell(0, 1);
        QTest::keyClick(&lista, Qt::Key_Space);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"Permitido marcar apenas uma Transferência com Estoque em Trânsito."_s});
        // The refused mark on T1 leaves the count at 1, with T2 still marked, and export stays
        // enabled.
        EXPECT_EQ(f.LblTotalMarcado->text(), u"1"_s);
        EXPECT_TRUE(f.BtExportar->isEnabled());
        // Leaving the current row on T1, the marked T2 is handed back.
        QTest::mouseClick(f.BtExportar, Qt::LeftButton);
        return d.result();
    });
    const auto r = TFImportarEstoqueTransito::ImportaTransferencia(cn.get(), u"01"_s);
    ASSERT_TRUE(r);
    // T1 was the current row when export was clicked, so getting T2 shows that the mark decides
    // and not the cursor.
    EXPECT_EQ(r->Documento, u"T2"_s);
    EXPECT_EQ(r->CodEmpresa, u"01"_s);
    // T2 has a single item of 7 units while T1 has two, so count and quantity together prove that
    // the items belong to the marked transfer.
    ASSERT_EQ(r->Itens.size(), 1);
    EXPECT_DOUBLE_EQ(r->Itens[0].Quantidade, 7.0);
}

// The marking rules are tried on the business object without a window; after that, a branch with
// no transfers goes through the real entry point.
TEST_F(EstoqueTransitoTela, DesmarcarTodosLiberaEVazioNaoMostra)
{
    TImportaEstoqueTransitoBO bo(cn.get(), u"01"_s);
    bo.Carrega();
    ASSERT_TRUE(bo.AlternaMarcador(0));
    // AlternaMarcador accepts one marked row at a time, so row 1 can be marked here because the
    // mark on row 0 was cleared first.
    bo.DesmarcarTodos();
    EXPECT_TRUE(bo.AlternaMarcador(1));
    // Row 0 is passed in but the marked row 1 comes back. Once MarcarTodos has marked both rows,
    // past the limit of one by hand, the same call gives row 0.
    EXPECT_EQ(bo.Escolhida(0), 1);
    bo.MarcarTodos();
    EXPECT_EQ(bo.TotalMarcado(), 2);
    EXPECT_EQ(bo.Escolhida(0), 0);

    bool mostrada = false;
    // This executor just records that a window was opened; the flag must still be false at the
    // end.
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) {
        mostrada = true;
        return 0;
    });
    // No transfer leaves branch 03, so the call gives an empty result and a message without
    // reaching the executor.
    EXPECT_FALSE(TFImportarEstoqueTransito::ImportaTransferencia(cn.get(), u"03"_s));
    EXPECT_FALSE(mostrada);
    EXPECT_EQ(dialogos.textos(),
              QStringList{u"Para os filtros indicados não foram encontrados registros na base de dados."_s});
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_imports_screens_f_importar_estoque_transito_test
