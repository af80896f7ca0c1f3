#include "sales/closing/screens/f_pdv_enc.h"

#include "../../quickorder/lancamento_teste.h"
#include "sales/closing/controles_pdv_enc.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_f_pdv_enc_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// "Lançamentos" opened from its menu entry with the closing registered as
// the program registers it: a sale typed and F12 open "Finalizar Venda".
class TelaFechamento : public LancamentoTeste {
protected:
    QPointer<QWidget> lanca;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        regFechamento.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'001'"_s);
        TFLanca::Registrar();
        TFPDVEnc::Registrar();
        regDialogos.emplace(&dlg);
        lanca = TelaMenu(u"Lanca"_s)();
        ASSERT_TRUE(lanca);
        mostrarAtiva(*lanca);
    }
    void TearDown() override
    {
        delete TFPDVEnc::Atual();
        delete lanca.data();
        RemoverTelaMenu(u"Lanca"_s);
        Registro<IFechamentoLanca>::registrar(nullptr);
        Registro<TGravacaoPDVEnc::TPerguntaCopias>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        LancamentoTeste::TearDown();
    }
    QLineEdit* campoLanca(const QString& Nome) { return lanca->findChild<QLineEdit*>(Nome); }
    void tecla(Qt::Key Tecla) { QTest::keyClick(QApplication::focusWidget(), Tecla); }
    // F2, the customer, product 000001 in quantity Quantidade and F12.
    TFPDVEnc* vender(const QString& Quantidade = u"2"_s)
    {
        tecla(Qt::Key_F2);
        campoLanca(u"CodCliente"_s)->setFocus();
        campoLanca(u"CodCliente"_s)->setText(u"99999999"_s);
        tecla(Qt::Key_Return);
        // The walk-in customer's panel confirmed without registering him.
        campoLanca(u"NomeCliente"_s)->setText(u"CONSUMIDOR"_s);
        static_cast<TFLanca*>(lanca.data())->DefinirTexto(u"CBTP"_s, u"F"_s);
        dialogos.responder(false);
        QTest::mouseClick(lanca->findChild<QPushButton*>(u"btOkClie"_s), Qt::LeftButton);
        campoLanca(u"CodVendedor"_s)->setText(u"1"_s);
        auto* grade = lanca->findChild<QTableWidget*>(u"GridProd"_s);
        grade->setFocus();
        grade->setCurrentCell(0, 0);
        grade->item(0, 0)->setText(u"000001"_s);
        QTest::keyClick(grade, Qt::Key_Return);
        QApplication::processEvents();
        grade->item(0, 3)->setText(Quantidade);
        QTest::keyClick(grade, Qt::Key_Return);
        QApplication::processEvents();
        tecla(Qt::Key_F12);
        QApplication::processEvents();
        if (!TFPDVEnc::Atual())
            ADD_FAILURE() << "foco " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-")
                          << " opcao " << static_cast<TFLanca*>(lanca.data())->Motor().Opcao().toStdString() << " item1 "
                          << grade->item(0, 1)->text().toStdString() << " total "
                          << campoLanca(u"TotalPedido"_s)->text().toStdString();
        return TFPDVEnc::Atual();
    }
};

TEST_F(TelaFechamento, F12DoLancamentoAbreOFechamentoComOsTotais)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->windowTitle(), u"Finalizar Venda"_s);
    EXPECT_EQ(tela->Controles().Texto(u"TotalGeral"_s), u"20,00"_s);
    EXPECT_EQ(tela->Controles().Texto(u"TotalVenda"_s), u"20,00"_s);
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Entrada"_s)->hasFocus());
}

}  // namespace

}  // namespace teste_sales_closing_screens_f_pdv_enc_test
