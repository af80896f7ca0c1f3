// The lot control of an imported quote over a real database: the items
// listed, the lots suggested by expiry date, lots entered through the lot
// dialog and the check at OK.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/lotes/lotes_selecionados.h"
#include "model/estoque/screens/inf_lote_imp_orc.h"
#include "model/estoque/screens/lanca_lote.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/lotes_teste.h"
#include "support/nota_lotes_falsa.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_inf_lote_imp_orc_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A lot and its quantity as a plain value, so that whole lists can be compared with ElementsAre.
// The quantities are compared exactly, which suits the whole numbers used here.
struct LoteSugerido {
    QString lote;
    double quantidade;
    bool operator==(const LoteSugerido&) const = default;
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// LoteSugerido. A failed match then prints "A/4" and not raw bytes.
void PrintTo(const LoteSugerido& l, std::ostream* os)
{
    *os << l.lote.toStdString() << "/" << l.quantidade;
}

// A test sets the parameter with parafat, stores lots, adds items and then calls informar, which
// builds the dialog over the fake note and runs the script inside it.
class InfLoteImpOrc : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        parametros = std::make_unique<ConexaoDosParametros>();
        nota = std::make_unique<NotaLotesFalsa>(cn.get());
        ValoresLogin().FilialLogada = QStringLiteral("01");
    }
    // The session values and the connection instance are shared by the whole process, so they are
    // put back here to keep one test from affecting the next. The executor goes first because it
    // holds references to the finished test's scripts.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        parametros.reset();
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }
    void parafat(int ConfLoteSaida)
    {
        // The old row is deleted first so that the table holds just the one inserted here. The
        // mask gives the grid its three decimals, and ConfLoteSaida decides whether lots are
        // suggested (0) or left to the clerk (1).
        banco.executar("DELETE FROM PARAFAT");
        banco.executar(QStringLiteral("INSERT INTO PARAFAT (MASCQUANT, CONFLOTESAIDA) VALUES ('0.000', %1)")
                           .arg(ConfLoteSaida));
    }
    // The items of the import: one row per item of the entry form's table.
    void item(const char* CodProd, double Quantidade)
    {
        // Append and Post enclose the field assignments, so every call leaves one complete row.
        // Items must be added before informar, which builds the dialog from the note.
        nota->lotes.Append();
        nota->lotes.FieldByName("CODPROD").SetValue(QString::fromLatin1(CodProd));
        nota->lotes.FieldByName("QUANTIDADE").SetValue(Quantidade);
        nota->lotes.Post();
    }

    // Runs the dialog; the script drives it (the lot dialog too, when
    // LancaLote is given).
    std::unique_ptr<lotesSelecionados::TColProdsLotes>
    informar(const std::function<void(TFInfLoteImpOrc&)>& Roteiro,
             const std::function<void(TFLancaLote&)>& LancaLote = {})
    {
        // The lot dialog opens from a click made inside Roteiro, so this executor is entered again
        // while its first call is still running. The type of the dialog picks the script.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // A test whose script opens the lot dialog must pass LancaLote, since calling an empty
            // std::function throws std::bad_function_call.
            if (auto* lancaLote = qobject_cast<TFLancaLote*>(&d))
                LancaLote(*lancaLote);
            else
                Roteiro(static_cast<TFInfLoteImpOrc&>(d));
            return d.result();
        });
        // The dialog is gone when this method returns. The list outlives it because it is handed
        // over as a unique_ptr.
        TFInfLoteImpOrc dialogo(*nota);
        return dialogo.FInformaLotes();
    }

    static QList<LoteSugerido> lotes(const lotesSelecionados::TProdColLotes& Produto)
    {
        QList<LoteSugerido> r;
        // The loop condition tests GetLotes first, so a product without a lot list gives an empty
        // result.
        for (int i = 0; Produto.GetLotes() && i < Produto.GetLotes()->Count(); ++i)
            r << LoteSugerido{Produto.GetLotes()->GetItem(i)->GetCodLote(), Produto.GetLotes()->GetItem(i)->GetQuantidade()};
        return r;
    }

    // Members are destroyed in reverse order, so nota, which was given this connection's raw
    // pointer, goes before it. Keep cn declared first.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<ConexaoDosParametros> parametros;
    std::unique_ptr<NotaLotesFalsa> nota;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(InfLoteImpOrc, SugereOsLotesPelaValidade)
{
    parafat(0);
    // Product 000001: balances 4, 0, 10 and 8 in expiry order.
    gravarEntradaDeLote(banco, {.documento = "N1", .lote = "A", .validade = "2026-05-01", .quantidade = 4});
    // All 3 units are already taken, so the balance is 0 and the suggestion must skip lot Z
    // although it expires before B.
    gravarEntradaDeLote(banco, {.documento = "N2", .lote = "Z", .validade = "2026-05-15", .quantidade = 3, .baixada = 3});
    gravarEntradaDeLote(banco, {.documento = "N3", .lote = "B", .validade = "2026-06-01", .quantidade = 10});
    gravarEntradaDeLote(banco, {.documento = "N4", .lote = "C", .validade = "2026-07-01", .quantidade = 8});
    // Product 000002: balances 5 and 8; product 000003: only 2 in all.
    gravarEntradaDeLote(banco, {.documento = "N5", .produto = "000002", .lote = "D", .quantidade = 5});
    gravarEntradaDeLote(banco, {.documento = "N6", .produto = "000002", .lote = "E", .validade = "2028-01-01", .quantidade = 8});
    gravarEntradaDeLote(banco, {.documento = "N7", .produto = "000003", .lote = "F", .quantidade = 2});
    // The 10 units take all 4 of lot A and then 6 of lot B's 10, so lot C is not reached.
    item("000001", 10);
    item("000002", 5);
    // Lot F has only 2 of the 4 units asked for, so this item is the one that fails the check at
    // OK.
    item("000003", 4);
    auto produtos = informar([](TFInfLoteImpOrc& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Controle de Lote"));
        // An ASSERT inside the script leaves only the lambda. The test body goes on with its own
        // checks afterwards.
        ASSERT_EQ(t.GridProd->rowCount(), 3);
        EXPECT_EQ(t.GridProd->item(0, 2)->text(), QStringLiteral("10,000"));
        // The lot grid shows the lots of the current product, here the first: A and B, without the
        // used-up Z.
        ASSERT_EQ(t.GridLotes->rowCount(), 2);
        EXPECT_EQ(t.GridLotes->item(1, 0)->text(), QStringLiteral("B"));
        EXPECT_EQ(t.GridLotes->item(1, 1)->text(), QStringLiteral("6,000"));
        // The third product's lots do not reach its quantity.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        // The refused OK takes the clerk to the product at fault, which is row index 2.
        EXPECT_EQ(t.GridProd->currentRow(), 2);
        // The refusal leaves the dialog open, so the script closes it itself. A rejected dialog
        // gives back a null list.
        t.reject();
    });
    EXPECT_FALSE(produtos);
    EXPECT_THAT(dialogos.textos(), ElementsAre("A quantidade total do Lote do Produto 000003 - \rnão confere com a "
                                               "quantidade do Pedido."));
}

TEST_F(InfLoteImpOrc, SugestaoPorProduto)
{
    parafat(0);
    gravarEntradaDeLote(banco, {.documento = "N1", .lote = "A", .validade = "2026-05-01", .quantidade = 4});
    gravarEntradaDeLote(banco, {.documento = "N2", .lote = "Z", .validade = "2026-05-15", .quantidade = 3, .baixada = 3});
    gravarEntradaDeLote(banco, {.documento = "N3", .lote = "B", .validade = "2026-06-01", .quantidade = 10});
    gravarEntradaDeLote(banco, {.documento = "N4", .lote = "C", .validade = "2026-07-01", .quantidade = 8});
    gravarEntradaDeLote(banco, {.documento = "N5", .produto = "000002", .lote = "D", .quantidade = 5});
    gravarEntradaDeLote(banco, {.documento = "N6", .produto = "000002", .lote = "E", .validade = "2028-01-01", .quantidade = 8});
    item("000001", 10);
    item("000002", 5);
    // OK is pressed with nothing edited, so the suggestion alone has to satisfy the quantity check
    // for both products.
    auto produtos = informar([](TFInfLoteImpOrc& t) { QTest::mouseClick(t.BtOk, Qt::LeftButton); });
    ASSERT_TRUE(produtos);
    ASSERT_EQ(produtos->Count(), 2);
    // The first item splits as 4 + 6 = 10. The second is covered by lot D's 5 units, so lot E
    // stays out.
    EXPECT_THAT(lotes(*produtos->GetItem(0)), ElementsAre(LoteSugerido{"A", 4}, LoteSugerido{"B", 6}));
    EXPECT_THAT(lotes(*produtos->GetItem(1)), ElementsAre(LoteSugerido{"D", 5}));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(InfLoteImpOrc, LotesInformadosPeloDialogoDeLotes)
{
    // Lots confirmed by the clerk: nothing is suggested.
    parafat(1);
    gravarEntradaDeLote(banco, {.documento = "N1", .lote = "A", .quantidade = 10});
    item("000001", 3);
    // Queued as the answer to the question that the cancel button asks: false means do not cancel,
    // so the dialog stays open.
    dialogos.responder(false);
    // Counts the openings of the lot dialog, because its script leaves the first time and confirms
    // the second.
    int vezes = 0;
    auto produtos = informar(
        [&](TFInfLoteImpOrc& t) {
            EXPECT_EQ(t.GridLotes->rowCount(), 1);
            // The one row is a blank placeholder: its cell has no item at all, so the check is on
            // the pointer and not on a text.
            EXPECT_EQ(t.GridLotes->item(0, 0), nullptr);
            // Left without OK: the product's lots stay as they were.
            QTest::mouseClick(t.BtLotes, Qt::LeftButton);
            EXPECT_EQ(t.GridLotes->item(0, 0), nullptr);
            QTest::mouseClick(t.BtLotes, Qt::LeftButton);
            EXPECT_EQ(t.GridLotes->item(0, 0)->text(), QStringLiteral("A"));
            // The cancel is declined, so the lots already entered must survive for the OK that
            // follows.
            QTest::mouseClick(t.BtCancelar, Qt::LeftButton);
            QTest::mouseClick(t.BtOk, Qt::LeftButton);
        },
        [&](TFLancaLote& l) {
            EXPECT_EQ(l.TotalLancar->text(), QStringLiteral("3"));
            EXPECT_EQ(l.lbProduto->text().left(6), QStringLiteral("000001"));
            if (++vezes == 1) {
                // Two Escapes are needed: the first closes only the search list, the second leaves
                // the dialog without OK.
                QTest::keyClick(&l, Qt::Key_Escape);  // closes the search list
                QTest::keyClick(&l, Qt::Key_Escape);
                return;
            }
            // Return in the search list takes lot A into the lot grid. Its quantity is then set to
            // the 3 units still to be entered, well within the 10 in stock.
            QTest::keyClick(l.GridPesq, Qt::Key_Return);
            l.GridLote->item(0, 1)->setText(QStringLiteral("3"));
            QTest::mouseClick(l.BtOk, Qt::LeftButton);
        });
    ASSERT_TRUE(produtos);
    EXPECT_THAT(lotes(*produtos->GetItem(0)), ElementsAre(LoteSugerido{"A", 3}));
    // The cancel question is the only message, so the OK with 3 units out of 3 passed without
    // complaint.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Se você Cancelar, os Lotes informados não serão Gravados e você terá que alterar a Nota "
                            "Fiscal para que os mesmos sejam informados. Deseja cancelar?"));
}

}  // namespace teste_model_estoque_screens_inf_lote_imp_orc_test
