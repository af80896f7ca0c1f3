#include "sales/closing/screens/f_pdv_enc.h"

#include "../../quickorder/lancamento_teste.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_paginas_receber_proposta_test {

using namespace Qt::Literals::StringLiterals;

namespace {

inline constexpr std::string_view kControlesDasPaginas[] = {
    "BtCancRec",     "BtLibRec",    "BtOkRec",       "BtParcelas",         "CodCliente",    "CodPrazo",
    "ContaCxa",      "LbSenhaRec",  "lbSenhaLibRec", "lbTipoDocto",        "MostraCliente", "MostraContaCxa",
    "MostraPrazo",   "MostraTipoDoc", "Obs1",        "Obs2",               "Obs3",          "SenhaLibRec",
    "TipoDocto",     "ValorRec",    "brPropostaOk",  "btCancelarProposta", "BtLibProposta", "LbSenhaProp",
    "lbSenhaProposta", "LucroP",    "LucroPedido",   "PercDescontoP",      "SenhaProposta", "VlrDiferencaP",
    "VlrPedido",     "VlrProposta",
};

// "Lançamentos" from its menu entry with the closing registered as the
// program registers it; a sale of customer 00000001 typed and F12.
class PaginasReceberProposta : public LancamentoTeste {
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
    // A key of the closing screen, pressed in its cash box.
    void teclaFechamento(TFPDVEnc& Tela, Qt::Key Tecla)
    {
        QLineEdit* entrada = Tela.findChild<QLineEdit*>(u"Entrada"_s);
        entrada->setFocus();
        QTest::keyClick(entrada, Tecla);
        QApplication::processEvents();
    }
    // F2, the walk-in customer, product 000001 twice and F12.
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
        QApplication::processEvents();
        return TFPDVEnc::Atual();
    }
    template <class W = QLineEdit>
    W* campo(TFPDVEnc& Tela, const QString& Nome)
    {
        return Tela.findChild<W*>(Nome);
    }
    // The box focused, its text typed and left with Enter.
    void digitar(TFPDVEnc& Tela, const QString& Nome, const QString& Texto)
    {
        QLineEdit* e = campo(Tela, Nome);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Texto);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(PaginasReceberProposta, AsPaginasTemSeusControles)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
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
    EXPECT_FALSE(campo(*tela, u"SenhaProposta"_s)->isVisible());
    digitar(*tela, u"VlrProposta"_s, u"15"_s);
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
    EXPECT_EQ(dialogos.textos(), QStringList{u"Cliente avulso não poderá gerar contas a receber."_s});
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Entrada"_s)->hasFocus());
}

}  // namespace

}  // namespace teste_sales_closing_screens_paginas_receber_proposta_test
