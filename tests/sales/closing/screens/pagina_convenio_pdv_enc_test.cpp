/*
 * Pays a whole sale through the convênio page, from the key that opens it to the entry left in the
 * engine's list. The fixture only adds a card that is not deactivated; the test makes the sale,
 * fills in the page and confirms it.
 */
#include "tela_fechamento_teste.h"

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

// A sale of 20,00 typed and F12, the card 0001 registered.
class TelaConvenioFechamento : public TelaFechamentoTeste {
protected:
    void SetUp() override
    {
        TelaFechamentoTeste::SetUp();
        banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME, DIAVENCIMENTO, DESATIVADO) VALUES ('0001', 'SAUDE', 10, "
                       "'N')"_s);
    }
};

// F6, a card typed with Enter, the holder and the value, OK: the value is
// paid and the closing is back on its first page.
TEST_F(TelaConvenioFechamento, F6CartaoEOkPagamOValor)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    // Drops dialogs raised while the sale was made, so the check after OK covers only the steps
    // from F6 on.
    dialogos.limpar();
    tecla(Qt::Key_F6);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabConvenio"_s) << dialogos.textos().join(u'|').toStdString();
    auto* codigo = tela->findChild<QLineEdit*>(u"Codigo"_s);
    ASSERT_TRUE(codigo->hasFocus());
    // With nothing paid yet the page opens with the full 20,00 filled in; the test leaves it so,
    // and ValorPago ends equal to it.
    EXPECT_EQ(tela->Controles().Texto(u"ValorConv"_s), u"20,00"_s);
    codigo->setText(u"1"_s);
    tecla(Qt::Key_Return);
    // Enter pads 1 to 0001, the form in which the card's code is stored.
    EXPECT_EQ(codigo->text(), u"0001"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Matricula"_s)->hasFocus());
    tela->findChild<QLineEdit*>(u"Matricula"_s)->setText(u"M1"_s);
    tela->findChild<QLineEdit*>(u"Conveniado"_s)->setText(u"ANA"_s);
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtOkConv"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.mensagens().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    // An assert, because the next line indexes the first entry.
    ASSERT_EQ(tela->Motor().Estado().ListaConvenios.size(), 1);
    EXPECT_EQ(tela->Motor().Estado().ListaConvenios[0].Matricula, u"M1"_s);
}

}  // namespace teste_sales_closing_screens_pagina_convenio
