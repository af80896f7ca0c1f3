// "Detalhamento de Parcelas" as the payment-forms screen opens it, driven
// through its real grid.
#include "sales/payment_forms/screens/frm_detalhamento_parcelas.h"

#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/detalhamento_parcelas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_detalhamento_parcelas_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the installments dialog through its registry slot, with payment terms of 3, 12 and 13
// installments in the database, and hands the shown form to a callback that checks it.
class TelaDetalhamentoParcelas : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops an instance left by an earlier test, so that parameters are read through the
        // connection source registered next.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2025, 7, 1), QTime(0, 0)));
        ValoresLogin().FilialLogada = u"01"_s;
        // The terms differ only in their number of installments; all of them space the due dates
        // 30 days apart.
        for (const auto& [codigo, parcelas] : {std::pair{"003", 3}, std::pair{"012", 12}, std::pair{"013", 13}})
            banco.executar(u"INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, DESCRICAO, CODFORMA, INTERVALODIASPARCELAS, "
                           "VENCERNODIA, CARENCIA) VALUES ('%1', %2, 'P', '05', 30, 0, 0)"_s.arg(QLatin1String(codigo))
                               .arg(parcelas));
        TfrmDetalhamentoParcelas::Registrar();
    }
    void TearDown() override
    {
        // These registrations hold this fixture or its connection, so they are taken back before
        // either goes away.
        Registro<TDialogoDetalhamentoParcelas>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TSessao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
    }

    // Opens the detail of 100.00 under the term through the registered
    // entry point; Passos drives the shown form. False when nothing showed.
    bool mostrar(const QString& Prazo, const QString& Cliente, const std::function<void(QDialog&)>& Passos)
    {
        // Set only inside the executor, so it stays false when the entry point returns without
        // opening a dialog.
        bool mostrou = false;
        // Lives only for this call, and its lambda refers to locals of this method. The form is
        // really shown because the callbacks check scroll bars and visibility, which need a laid
        // out window.
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            mostrou = true;
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(d);
            return d.result();
        });
        auto c = TDetalhamentoParcelas::CriarCondicaoPagamento({}, u"AV"_s, {}, u"00000042"_s, u"51"_s, Cliente,
                                                               Prazo, {}, {}, {}, QDate(2025, 7, 1), 100, 0, 0, 100);
        // Returns only after the executor has run the callback, so mostrou is final on the next
        // line.
        Registro<TDialogoDetalhamentoParcelas>::atual()(*c);
        return mostrou;
    }
};

// The grid lists the installments read-only; Insert and Delete change
// nothing; Esc closes; the form fits the screen.
TEST_F(TelaDetalhamentoParcelas, ListaAsParcelasSemAlteracao)
{
    const bool mostrou = mostrar(u"003"_s, u"00000001"_s, [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Detalhamento de Parcelas"_s);
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        auto* grade = d.findChild<QTableView*>(u"dbgParcelas"_s);
        // A fatal assertion here leaves only this callback; the executor still returns the
        // dialog's result and the test goes on.
        ASSERT_TRUE(grade);
        auto* m = grade->model();
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), u"Data de Vencimento"_s);
        ASSERT_EQ(m->rowCount(), 3);
        EXPECT_EQ(m->index(2, 0).data().toString(), u"3"_s);
        // Counted from the sale on 01/07/2025: 30 days give 31/07, 60 give 30/08 and 90 give
        // 29/09.
        EXPECT_EQ(m->index(2, 1).data().toString(), u"29/09/2025"_s);
        // 100 / 3 rounds to 33,33, and the last installment takes the cent left over: 33,33 +
        // 33,33 + 33,34 = 100.
        EXPECT_EQ(m->index(2, 2).data().toString(), u"R$ 33,34"_s);
        EXPECT_FALSE(grade->verticalScrollBar()->isVisible());
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_Insert);
        QTest::keyClick(grade, Qt::Key_Delete);
        // From the first of three rows, the third Down tries to go past the end, which must not
        // append a row.
        QTest::keyClick(grade, Qt::Key_Down);
        QTest::keyClick(grade, Qt::Key_Down);
        QTest::keyClick(grade, Qt::Key_Down);
        EXPECT_EQ(m->rowCount(), 3);
        QTest::keyClick(grade, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    // The checks above run only if the callback does, so without this line a dialog that never
    // opened would pass.
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Twelve installments fit without a scroll bar; thirteen scroll.
TEST_F(TelaDetalhamentoParcelas, RolagemSoAcimaDeDozeParcelas)
{
    for (const auto& [prazo, rola] : {std::pair{u"012"_s, false}, std::pair{u"013"_s, true}}) {
        // Names the term in a failure message, since both passes share the same checks.
        SCOPED_TRACE(prazo.toStdString());
        EXPECT_TRUE(mostrar(prazo, u"00000001"_s, [rola](QDialog& d) {
            auto* grade = d.findChild<QTableView*>(u"dbgParcelas"_s);
            EXPECT_EQ(grade->verticalScrollBar()->isVisible(), rola);
            // Closes by the button here, where the test above closes by Esc.
            QTest::mouseClick(d.findChild<QPushButton*>(u"btnVoltar"_s), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
        }));
    }
}

// A blank client shows no window and no message.
TEST_F(TelaDetalhamentoParcelas, SemParcelasNaoAbre)
{
    // The term is a valid one with three installments, so the blank client alone keeps the window
    // from opening.
    EXPECT_FALSE(mostrar(u"003"_s, u" "_s, [](QDialog&) {}));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_detalhamento_parcelas_test
