// "Crédito" as the payment-forms screen opens it, driven through its real
// grid, keys and buttons.
#include "sales/payment_forms/screens/frm_pagamento_credito.h"

#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/pagamentos/titulos/creditos.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/pagamento_credito.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_pagamento_credito_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the credit-payment dialog without a modal loop: the fixture seeds two open credits, and
// abrir replaces the modal executor with one that shows the dialog, plays a script of key and
// mouse events on it and returns the result the script left. The list handed back by the
// registered entry point is then checked against what was marked. Both tests share the seeded
// credits of 60 and 70, which together exceed the 100 to be paid. The slots filled along the way
// are emptied again in TearDown.
class TelaPagamentoCredito : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // The source is a callback that reads cn when asked and captures this fixture, so it must
        // not stay registered after the test ends.
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        // 60 + 70 is more than the 100 charged, so marking both forces the second credit to be
        // used only in part.
        for (const auto& [documento, valor] : {std::pair{"00000011", 60}, std::pair{"00000012", 70}})
            banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                           "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, VALORAPROVEITADO, CODEMPRESAORIGEM) "
                           "VALUES ('01', '01', '%1', '00000007', 'C', '0', '00000000', %2, 0, '01')"_s
                               .arg(QLatin1String(documento))
                               .arg(valor));
        TfrmPagamentoCredito::Registrar();
    }
    void TearDown() override
    {
        Registro<TDialogoPagamentoCredito>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        TConexao::destruirInstancia();
    }

    // Opens the dialog for 100.00 through the registered entry point.
    std::unique_ptr<TColCreditos> abrir(const std::function<void(QDialog&)>& Passos)
    {
        // The script runs synchronously and its closing key sets the result. Showing and
        // activating the window first is what lets the focus checks work.
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(d);
            return d.result();
        });
        return Registro<TDialogoPagamentoCredito>::atual()(cn.get(), u"01"_s, u"00000007"_s, 100);
    }
    // Nome must be the object name of a TNumEdit inside the dialog, as the lookup is dereferenced
    // directly.
    static double valor(QDialog& d, const char* Nome)
    {
        return d.findChild<TNumEdit*>(QLatin1String(Nome))->Value();
    }
};

// The space bar and a double click mark the two credits in turn; F4 hands
// 60.00 and 40.00 to them.
TEST_F(TelaPagamentoCredito, MarcaPorTeclaECliqueEConfirmaComF4)
{
    const auto lista = abrir([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Crédito"_s);
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        EXPECT_EQ(d.findChild<QLabel*>(u"lblSaldo"_s)->text(), u"R$ 100,00"_s);
        auto* grade = d.findChild<QTableView*>(u"dbgCreditos"_s);
        EXPECT_EQ(QApplication::focusWidget(), grade);
        QTest::keyClick(grade, Qt::Key_Space);
        EXPECT_EQ(valor(d, "VlrSelecionado"), 60);
        const QRect segunda = grade->visualRect(grade->model()->index(1, 2));
        // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to
        // the grid itself.
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
        // The second credit is worth 70, but the first already took 60 of the 100, so only 40 is
        // used.
        EXPECT_EQ(grade->model()->index(1, 7).data().toString(), u"40,00"_s);
        EXPECT_EQ(valor(d, "VlrSelecionado"), 100);
        EXPECT_EQ(valor(d, "vlrRestante"), 0);
        QTest::keyClick(grade, Qt::Key_F4);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(lista);
    QStringList usados;
    for (const TCreditos* c : lista->Itens())
        usados << c->GetDocumento() + u' ' + QString::number(c->ValorUtilizar);
    // Sorting makes the comparison independent of the order in which the list holds the credits.
    usados.sort();
    EXPECT_EQ(usados, (QStringList{u"00000011 60"_s, u"00000012 40"_s}));
}

// F4 with nothing marked warns and stays; F5 leaves without a list.
TEST_F(TelaPagamentoCredito, SemSelecaoAvisaECancelaComF5)
{
    const auto lista = abrir([this](QDialog& d) {
        auto* grade = d.findChild<QTableView*>(u"dbgCreditos"_s);
        QTest::keyClick(grade, Qt::Key_F4);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogos.textos(), QStringList{u"Selecione algum crédito para fazer o pagamento."_s});
        // A credit is marked before F5, so the missing list comes from cancelling and not from an
        // empty selection.
        QTest::keyClick(grade, Qt::Key_Space);
        QTest::keyClick(grade, Qt::Key_F5);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(lista);
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_pagamento_credito_test
