/*
 * Works the proposal and receivables pages of the closing and reads the results back from the
 * controls on the screen. Each test makes its own sale with vender(), then opens a page with F5 or
 * F9. The proposal is accepted and later cancelled on the same closing, so the second half of that
 * test depends on the discount left by the first.
 */
#include "tela_fechamento_teste.h"

#include "support/tabela_controles_tela.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_paginas_receber_proposta_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Spelling counts: brPropostaOk, for one, is the very name the proposal test looks up to click OK.
inline constexpr std::string_view kControlesDasPaginas[] = {
    "BtCancRec",     "BtLibRec",    "BtOkRec",       "BtParcelas",         "CodCliente",    "CodPrazo",
    "ContaCxa",      "LbSenhaRec",  "lbSenhaLibRec", "lbTipoDocto",        "MostraCliente", "MostraContaCxa",
    "MostraPrazo",   "MostraTipoDoc", "Obs1",        "Obs2",               "Obs3",          "SenhaLibRec",
    "TipoDocto",     "ValorRec",    "brPropostaOk",  "btCancelarProposta", "BtLibProposta", "LbSenhaProp",
    "lbSenhaProposta", "LucroP",    "LucroPedido",   "PercDescontoP",      "SenhaProposta", "VlrDiferencaP",
    "VlrPedido",     "VlrProposta",
};

// A sale of the walk-in customer typed and F12.
class PaginasReceberProposta : public TelaFechamentoTeste {};

TEST_F(PaginasReceberProposta, AsPaginasTemSeusControles)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    // The result is compared as text, so a failure prints what came back instead of a bare false.
    EXPECT_EQ(controlesAusentes(tela->Controles(), kControlesDasPaginas), "");
}

// F5, a proposal typed and left with Enter, then OK: the difference is the
// sale's discount; a second F5 and Cancelar take it back out.
TEST_F(PaginasReceberProposta, PropostaPeloTeclado)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"TotalVenda"_s), u"20,00"_s) << dialogos.textos().join(u'|').toStdString();
    dialogos.limpar();
    teclaFechamento(*tela, Qt::Key_F5);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabProposta"_s) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"VlrPedido"_s), u"20,00"_s);
    // Unlike PaginasPagamento, this fixture sets no minimum profit of its own, and the proposal is
    // expected to pass without the release password.
    EXPECT_FALSE(campo(*tela, u"SenhaProposta"_s)->isVisible());
    digitar(*tela, u"VlrProposta"_s, u"15"_s);
    // 20,00 less the 15,00 proposed leaves 5,00, which is 25% of the order.
    EXPECT_EQ(tela->Controles().Texto(u"VlrDiferencaP"_s), u"5,00"_s);
    EXPECT_EQ(tela->Controles().Texto(u"PercDescontoP"_s), u"25,00"_s);
    QTest::mouseClick(campo<QPushButton>(*tela, u"brPropostaOk"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_EQ(tela->Controles().Texto(u"TotalVenda"_s), u"15,00"_s);
    EXPECT_EQ(tela->Controles().Texto(u"Desconto"_s), u"5,00"_s);

    teclaFechamento(*tela, Qt::Key_F5);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabProposta"_s);
    QTest::mouseClick(campo<QPushButton>(*tela, u"btCancelarProposta"_s), Qt::LeftButton);
    QApplication::processEvents();
    // Cancelling undoes an accepted proposal too: the total goes from 15,00 back to 20,00, and the
    // discount reads 0,00 rather than blank.
    EXPECT_EQ(tela->Controles().Texto(u"TotalVenda"_s), u"20,00"_s);
    EXPECT_EQ(tela->Controles().Texto(u"Desconto"_s), u"0,00"_s);
}

// F9 for the walk-in customer: refused, back to the cash box.
TEST_F(PaginasReceberProposta, ContasAReceberRecusadasAoAvulso)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    dialogos.limpar();
    teclaFechamento(*tela, Qt::Key_F9);
    // The whole list is compared, so exactly one dialog with this text must appear; that is why
    // the list was emptied before F9.
    EXPECT_EQ(dialogos.textos(), QStringList{u"Cliente avulso não poderá gerar contas a receber."_s});
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Entrada"_s)->hasFocus());
}

}  // namespace

}  // namespace teste_sales_closing_screens_paginas_receber_proposta_test
