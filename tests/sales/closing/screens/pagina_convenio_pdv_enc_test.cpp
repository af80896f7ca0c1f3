#include "sales/closing/screens/f_pdv_enc.h"

#include "../../quickorder/lancamento_teste.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_pagina_convenio {

using namespace Qt::Literals::StringLiterals;

// "Lançamentos" from its menu entry with the closing registered as the
// program registers it; a sale of 20,00 typed and F12 open the closing.
class TelaConvenioFechamento : public LancamentoTeste {
protected:
    QPointer<QWidget> lanca;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        regFechamento.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'001'"_s);
        banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME, DIAVENCIMENTO, DESATIVADO) VALUES ('0001', 'SAUDE', 10, "
                       "'N')"_s);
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
    void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla);
        QApplication::processEvents();
    }
    TFPDVEnc* vender()
    {
        tecla(Qt::Key_F2);
        campoLanca(u"CodCliente"_s)->setFocus();
        campoLanca(u"CodCliente"_s)->setText(u"99999999"_s);
        tecla(Qt::Key_Return);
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
        grade->item(0, 3)->setText(u"2"_s);
        QTest::keyClick(grade, Qt::Key_Return);
        QApplication::processEvents();
        tecla(Qt::Key_F12);
        return TFPDVEnc::Atual();
    }
};

// F6, a card typed with Enter, the holder and the value, OK: the value is
// paid and the closing is back on its first page.
TEST_F(TelaConvenioFechamento, F6CartaoEOkPagamOValor)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    dialogos.limpar();
    tecla(Qt::Key_F6);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabConvenio"_s) << dialogos.textos().join(u'|').toStdString();
    auto* codigo = tela->findChild<QLineEdit*>(u"Codigo"_s);
    ASSERT_TRUE(codigo->hasFocus());
    EXPECT_EQ(tela->Controles().Texto(u"ValorConv"_s), u"20,00"_s);
    codigo->setText(u"1"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(codigo->text(), u"0001"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Matricula"_s)->hasFocus());
    tela->findChild<QLineEdit*>(u"Matricula"_s)->setText(u"M1"_s);
    tela->findChild<QLineEdit*>(u"Conveniado"_s)->setText(u"ANA"_s);
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtOkConv"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.mensagens().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    ASSERT_EQ(tela->Motor().Estado().ListaConvenios.size(), 1);
    EXPECT_EQ(tela->Motor().Estado().ListaConvenios[0].Matricula, u"M1"_s);
}

}  // namespace teste_sales_closing_screens_pagina_convenio
