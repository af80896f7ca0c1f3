#include "tela_fechamento_teste.h"

#include "sales/closing/controles_pdv_enc.h"
#include "support/tabela_controles_tela.h"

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

class TelaFechamento : public TelaFechamentoTeste {};

// Every control of the engine's table is a control of the real form.
TEST_F(TelaFechamento, TabelaDeControlesDoMotorEstaNaTela)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesPDVEnc::Nomes), "");
}

TEST_F(TelaFechamento, F12DoLancamentoAbreOFechamentoComOsTotais)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->windowTitle(), u"Finalizar Venda"_s);
    EXPECT_EQ(tela->Controles().Texto(u"TotalGeral"_s), u"20,00"_s);
    EXPECT_EQ(tela->Controles().Texto(u"TotalVenda"_s), u"20,00"_s);
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"Entrada"_s)->hasFocus());
    // A fixed window that fits the smallest screen the counters use.
    EXPECT_EQ(tela->minimumSize(), tela->maximumSize());
    EXPECT_LE(tela->frameGeometry().width(), 1366);
    EXPECT_LE(tela->frameGeometry().height(), 768);
    for (const QString& p : {u"TabCheque"_s, u"TabReceber"_s, u"TabConvenio"_s, u"TabDeposito"_s, u"TabProposta"_s,
                             u"TabFinanciamento"_s})
        EXPECT_FALSE(tela->Controles().Visivel(p)) << p.toStdString();
    EXPECT_FALSE(tela->findChild<QPushButton*>(u"BtTroca"_s)->isVisibleTo(tela));
}

// Cash typed and confirmed with Enter is paid; F12 records the sale, the
// closing closes and the counter screen is ready for the next one.
TEST_F(TelaFechamento, EnterPagaEF12Encerra)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    auto* entrada = tela->findChild<QLineEdit*>(u"Entrada"_s);
    entrada->setText(u"20"_s);
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    EXPECT_EQ(entrada->text(), QString());
    EXPECT_TRUE(tela->Motor().EntradaCobreVenda());
    EXPECT_TRUE(tela->findChild<QLineEdit*>(u"DataEntrega"_s)->hasFocus());
    QPointer<TFPDVEnc> aberta = tela;
    tecla(Qt::Key_F12);
    EXPECT_TRUE(telaFechada(aberta)) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT WHERE CODPRAZO = '000'"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC WHERE FATURADO = 'S'"_s), 1);
    EXPECT_EQ(TFPDVEnc::Atual(), nullptr);
}

struct CasoTecla {
    Qt::Key tecla;
    const char* botao;
};

class TeclasDoFechamento : public TelaFechamento, public ::testing::WithParamInterface<CasoTecla> {};

// Each F-key of the main page clicks its button; away from it they do
// nothing.
TEST_P(TeclasDoFechamento, TeclaClicaOBotao)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    int cliques = 0;
    QObject::connect(tela->findChild<QPushButton*>(QString::fromLatin1(GetParam().botao)), &QPushButton::clicked,
            [&cliques] { ++cliques; });
    dialogos.limpar();
    tecla(GetParam().tecla);
    EXPECT_EQ(cliques, 1);
    // Away from the main page the keys do nothing.
    tela->MostrarPagina(u"TabCheque"_s);
    tecla(GetParam().tecla);
    EXPECT_EQ(cliques, 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, TeclasDoFechamento,
                         ::testing::Values(CasoTecla{Qt::Key_F2, "BtLimpar"}, CasoTecla{Qt::Key_F5, "btProposta"},
                                           CasoTecla{Qt::Key_F6, "BtConvenio"},
                                           CasoTecla{Qt::Key_F7, "btFinanciamento"},
                                           CasoTecla{Qt::Key_F8, "BtCheque"}, CasoTecla{Qt::Key_F9, "BtReceber"},
                                           CasoTecla{Qt::Key_F11, "BtDeposito"}));

// F2 clears the cash paid; F10 is not bound.
TEST_F(TelaFechamento, F2LimpaEF10NaoFazNada)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    auto* entrada = tela->findChild<QLineEdit*>(u"Entrada"_s);
    entrada->setText(u"5"_s);
    QTest::keyClick(entrada, Qt::Key_Return);
    ASSERT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"5,00"_s);
    dialogos.limpar();
    tecla(Qt::Key_F10);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), QString());
    EXPECT_DOUBLE_EQ(tela->Motor().Estado().ValorDinheiro, 0);
}

// Esc on the main page clears the payment and closes the screen, giving
// the counter screen its customer back; the next F12 makes a fresh one.
TEST_F(TelaFechamento, EscLimpaEFecha)
{
    QPointer<TFPDVEnc> tela = vender();
    ASSERT_TRUE(tela);
    auto* entrada = tela->findChild<QLineEdit*>(u"Entrada"_s);
    entrada->setText(u"5"_s);
    QTest::keyClick(entrada, Qt::Key_Return);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
    EXPECT_EQ(campoLanca(u"CodCliente"_s)->text(), u"99999999"_s);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
    mostrarAtiva(*lanca);
    lanca->findChild<QTableWidget*>(u"GridProd"_s)->setFocus();
    tecla(Qt::Key_F12);
    QApplication::processEvents();
    TFPDVEnc* nova = TFPDVEnc::Atual();
    ASSERT_TRUE(nova) << dialogos.textos().join(u'|').toStdString();
    EXPECT_NE(nova, tela.data());
    EXPECT_DOUBLE_EQ(nova->Motor().Valor(u"ValorPago"_s), 0);
}

}  // namespace

}  // namespace teste_sales_closing_screens_f_pdv_enc_test
