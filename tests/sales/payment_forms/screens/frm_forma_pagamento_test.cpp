// The payment-forms screen through its real widgets, headless: its
// controls and size, the keys that pick the pages, the paste refusals and
// the two invoicing screens' calls that open it.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/controles_forma_pagamento.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_frm_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TelaFormaPagamento : public FormaPagamentoTeste {
protected:
    TFormaPagamentoMovanta forma;
    std::function<void(TFrmFormaPagamento&)> roteiro;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        TFrmFormaPagamento::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            auto* tela = qobject_cast<TFrmFormaPagamento*>(&d);
            EXPECT_NE(tela, nullptr);
            if (tela && roteiro)
                roteiro(*tela);
            return d.result();
        });
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TTelaFormasPagamentoFatura>::registrar({});
        Registro<TTelaFormasPagamentoNfVarPed>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        FormaPagamentoTeste::TearDown();
    }
    static void tecla(TFrmFormaPagamento& Tela, Qt::Key Tecla, Qt::KeyboardModifiers Mods = Qt::NoModifier)
    {
        QWidget* alvo = Tela.focusWidget() ? Tela.focusWidget() : &Tela;
        QTest::keyClick(alvo, Tecla, Mods);
        QApplication::processEvents();
    }
    static QString pagina(TFrmFormaPagamento& Tela, const char* Abas)
    {
        return Tela.findChild<QTabWidget*>(QString::fromLatin1(Abas))->currentWidget()->objectName();
    }
};

// Every control the engine names is on the form, and the form fits the
// smallest screen the program runs on.
TEST_F(TelaFormaPagamento, TemOsControlesDoMotorECabeNaTela)
{
    TEntradaFormaPagamento e;
    e.Conexao = cn.get();
    TFrmFormaPagamento tela(e);
    EXPECT_EQ(tela.windowTitle(), u"Formas de Pagamento"_s);
    EXPECT_EQ(controlesAusentes(tela.ControlesNomeados(), controlesFormaPagamento::Nomes), "");
    EXPECT_LE(tela.frameGeometry().width(), 1366);
    EXPECT_LE(tela.frameGeometry().height(), 768);
}

// The deposit's agency and account take digits and a capital X only; the
// cash box digits and the comma.
TEST_F(TelaFormaPagamento, FiltroDeTeclasDosCampos)
{
    TEntradaFormaPagamento e;
    e.Conexao = cn.get();
    TFrmFormaPagamento tela(e);
    for (const auto& [campo, digitado, fica] :
         {std::tuple{"CodAgenDep", "a0xX1-", "0X1"}, {"ContaDep", "12 X3y", "12X3"}, {"edtDinheiro", "1a2-", "12"}}) {
        auto* e = tela.findChild<QLineEdit*>(QString::fromLatin1(campo));
        e->setEnabled(true);
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(digitado));
        EXPECT_EQ(e->text(), QString::fromLatin1(fica)) << campo;
    }
}

// The issuing form's slot opens the screen: the TEF button is hidden,
// F6 to F12 pick the pages, Ctrl+V, Shift+Insert and the right button
// are refused with the clipboard emptied, and OK hands the cash back.
TEST_F(TelaFormaPagamento, PeloFormularioDeEmissaoTeclasEColar)
{
    QStringList paginasVistas;
    bool tefVisivel = true;
    QString area = u"x"_s;
    roteiro = [&](TFrmFormaPagamento& t) {
        tefVisivel = t.findChild<QPushButton*>(u"btTEF"_s)->isVisible();
        for (Qt::Key k : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12}) {
            tecla(t, k);
            paginasVistas << pagina(t, "PageControl") +
                                 (k >= Qt::Key_F11 ? u"/"_s + pagina(t, "PageControlReceber") : QString());
        }
        auto* dinheiro = t.findChild<QLineEdit*>(u"edtDinheiro"_s);
        dinheiro->setFocus();
        QApplication::clipboard()->setText(u"999"_s);
        tecla(t, Qt::Key_V, Qt::ControlModifier);
        area = QApplication::clipboard()->text();
        tecla(t, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(dinheiro, Qt::RightButton);
        QTest::mouseClick(dinheiro, Qt::LeftButton);
        dinheiro->setText(u"100,00"_s);
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    abertura.DtMovimento = QDate(2026, 12, 10);
    const auto& abre = Registro<TTelaFormasPagamentoFatura>::atual();
    ASSERT_TRUE(abre);
    const IDialogosFatura::TRetornoFormasPagamento retorno = abre(forma, abertura);

    EXPECT_FALSE(tefVisivel);
    EXPECT_THAT(paginasVistas, ElementsAre(u"tabCartDigital"_s, u"TabBanco"_s, u"TabCheque"_s, u"TabConvenio"_s,
                                           u"TabFinanciamento"_s, u"TabReceber/TabParcelas"_s,
                                           u"TabReceber/TabPrazo"_s));
    EXPECT_TRUE(area.isEmpty());
    const QString colar =
        u"Não é permitido fazer uso da função colar (Ctrl + V, Shift + Insert ou botão direito do mouse)."_s;
    EXPECT_THAT(dialogos.textos(), ElementsAre(colar, colar, colar));
    EXPECT_EQ(retorno.Forma, nullptr);
    EXPECT_EQ(forma.ValorDinheiro, 100);
}

// A deposit through the bank tab's widgets: F2 starts it with the other
// pages closed, a page asked for meanwhile is refused and the bank page
// stays, its OK stores the row and the totals follow.
TEST_F(TelaFormaPagamento, DepositoPelosControles)
{
    QString status, focoInicial, paginaAposF8, bancos, restante;
    bool chequeAberto = true;
    int linhas = -1;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t, Qt::Key_F2);
        status = t.Status();
        focoInicial = t.Focado();
        auto* abas = t.findChild<QTabWidget*>(u"PageControl"_s);
        chequeAberto = abas->isTabEnabled(1);
        tecla(t, Qt::Key_F8);
        paginaAposF8 = pagina(t, "PageControl");
        for (const auto& [campo, valor] : {std::pair{"CodBancoDep", "001"}, {"CodAgenDep", "0001"},
                                           {"ContaDep", "123"}, {"ValorDeposito", "30,00"}}) {
            auto* e = t.findChild<QLineEdit*>(QString::fromLatin1(campo));
            e->setFocus();
            e->setText(QString::fromLatin1(valor));
        }
        QTest::mouseClick(t.findChild<QPushButton*>(u"btOkBanco"_s), Qt::LeftButton);
        linhas = t.findChild<QTableWidget*>(u"DBGridBanco"_s)->rowCount();
        bancos = t.findChild<QLineEdit*>(u"edtBancos"_s)->text();
        restante = t.findChild<QLineEdit*>(u"ValorRestante"_s)->text();
        QTest::mouseClick(t.findChild<QPushButton*>(u"BtConfirmar"_s), Qt::LeftButton);
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    EXPECT_EQ(status, u"Inclusão"_s);
    EXPECT_EQ(focoInicial, u"CodBancoDep"_s);
    EXPECT_FALSE(chequeAberto);
    EXPECT_EQ(paginaAposF8, u"TabBanco"_s);
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(bancos, u"30,00"_s);
    EXPECT_EQ(restante, u"70,00"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Confirme a gravação das informações na aba selecionada."_s,
                            u"Atenção: O valor das formas de pagamento deverá ser igual ao valor total da nota fiscal."_s));
    ASSERT_EQ(forma.Bancos().Count(), 1);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetConta(), u"123"_s);
    EXPECT_EQ(forma.Bancos().GetItem(0)->GetValorMov(), 30);
}

// The several-orders screen's call: Esc leaves the composite as it came.
TEST_F(TelaFormaPagamento, PelaTelaDeVariosPedidosEscNaoAltera)
{
    roteiro = [](TFrmFormaPagamento& t) {
        t.findChild<QLineEdit*>(u"edtDinheiro"_s)->setText(u"30,00"_s);
        tecla(t, Qt::Key_Escape);
    };
    auto composto = std::make_shared<TFormaPagamentoMovanta>();
    composto->CodCliente = u"00000001"_s;
    composto->ValorDinheiro = 10;
    TAberturaFormasPagamentoNfVarPed abertura;
    abertura.Conexao = cn.get();
    abertura.ValorNota = 50;
    const auto& tela = Registro<TTelaFormasPagamentoNfVarPed>::atual();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela(composto, abertura), composto);
    EXPECT_EQ(composto->ValorDinheiro, 10);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_frm_forma_pagamento_test
