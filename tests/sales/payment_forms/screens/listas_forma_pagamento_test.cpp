// The payment-forms screen's lookups from the keyboard, through the real
// widgets headless: Enter in a blank code box drops the lookup's list down
// once with the first entry chosen, closing the list with another key or a
// click moves on and checks the field; and the coefficient groups entered
// from the OK button take their first item.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/several_orders/closing/formas_pagamento_nf_var_ped.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/forma_pagamento_teste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace teste_sales_payment_forms_screens_listas_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::IsEmpty;

namespace {

// Counts the times a lookup's list window is shown.
class ContaAberturas : public QObject {
public:
    int vezes = 0;
    bool eventFilter(QObject*, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::Show)
            ++vezes;
        return false;
    }
};

class ListasFormaPagamento : public FormaPagamentoTeste {
protected:
    std::function<void(TFrmFormaPagamento&)> roteiro;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')");
        banco.executar("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0002', 'BANCO DOIS')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, DESATIVADO) VALUES ('0012', 1, 'CONVENIO', 'N')");
        banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE) VALUES ('01', 'FINAN', "
                       "'00000001')");
        banco.executar("INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, DESCFORMAPGTO, NUMPARC, "
                       "ENTRADA, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO, TAC, TACLOJA, COEFICIENTEMAIS45) VALUES "
                       "('01', '01', 1, 'Carnet', 12, 'N', 5, 50, 10, 5, 0.1)");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A VISTA')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DM', 'DUPLICATA')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('0101001', 'CAIXA', 'C')");
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        TFrmFormaPagamento::Registrar();
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (auto* tela = qobject_cast<TFrmFormaPagamento*>(&d); tela && roteiro)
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
    void abrir()
    {
        TFormaPagamentoMovanta forma;
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        IDialogosFatura::TAberturaFormasPagamento abertura;
        abertura.ValorAPagar = 100;
        abertura.DAV = true;
        Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);
    }
    static void tecla(QWidget* Alvo, Qt::Key Tecla)
    {
        QTest::keyClick(Alvo, Tecla);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static QString semMascara(QString Texto) { return Texto.remove(QLatin1Char('.')); }
};

struct CasoLista {
    std::vector<Qt::Key> Abertura;
    const char* Codigo;
    const char* Lista;
    const char* Primeiro;
    const char* FocoDepois;
};

// Each kind of lookup: the entry tabs' (bank, convênio), the finance
// company, and the receivables term's three. The list drops down once (its
// own window handing the focus back does not drop it again), and F4 closes
// it, moves on and runs the field's check, which places the focus.
TEST_F(ListasFormaPagamento, EnterNoCodigoEmBrancoAbreAListaEOutraTeclaSegue)
{
    const std::vector<CasoLista> casos{
        {{Qt::Key_F2}, "CodBancoDep", "MostraBancoDep", "0002", "CodAgenDep"},
        {{Qt::Key_F9, Qt::Key_F2}, "CodConvenio", "MostraConvenio", "0012", "Matricula"},
        {{Qt::Key_F10}, "CodFinanc", "MostraFinanc", "01", "MostraPlano"},
        {{Qt::Key_F12}, "CodPrazo", "MostraPrazo", "001", "btnLimparPrazo"},
        {{Qt::Key_F12}, "TipoDocto", "MostraTipoDoc", "DM", "ContaCxa"},
        {{Qt::Key_F12}, "ContaCxa", "MostraContaCxa", "0101001", "ValorRec"},
    };
    for (const CasoLista& c : casos) {
        QString focoAoAbrir, codigo, focoDepois;
        bool aberta = false, fechada = false;
        int aberturas = -1;
        roteiro = [&](TFrmFormaPagamento& t) {
            for (Qt::Key k : c.Abertura)
                tecla(t.focusWidget() ? t.focusWidget() : &t, k);
            auto* caixa = t.findChild<QLineEdit*>(QString::fromLatin1(c.Codigo));
            auto* lista = t.findChild<QComboBox*>(QString::fromLatin1(c.Lista));
            ContaAberturas conta;
            lista->view()->window()->installEventFilter(&conta);
            caixa->setFocus();
            tecla(caixa, Qt::Key_Return);
            focoAoAbrir = t.Focado();
            aberta = lista->view()->isVisible();
            codigo = semMascara(caixa->text());
            tecla(lista->view(), Qt::Key_F4);
            fechada = !lista->view()->isVisible();
            focoDepois = t.Focado();
            aberturas = conta.vezes;
            lista->view()->window()->removeEventFilter(&conta);
        };
        abrir();
        EXPECT_EQ(focoAoAbrir.toStdString(), c.Lista) << c.Lista;
        EXPECT_TRUE(aberta) << c.Lista;
        EXPECT_EQ(codigo.toStdString(), c.Primeiro) << c.Lista;
        EXPECT_TRUE(fechada) << c.Lista;
        EXPECT_EQ(aberturas, 1) << c.Lista;
        EXPECT_EQ(focoDepois.toStdString(), c.FocoDepois) << c.Lista;
        EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.Lista;
    }
}

// A click on the second bank takes its code, moves on and checks it (the
// check puts the focus on the agency);
// Enter with a code typed checks the code and never drops the list.
TEST_F(ListasFormaPagamento, EscolhaDaListaECodigoDigitado)
{
    QString codigoClique, focoClique, focoDigitado;
    bool abertaDigitado = true;
    const auto abreBancos = [](TFrmFormaPagamento& t) {
        tecla(t.focusWidget() ? t.focusWidget() : &t, Qt::Key_F2);
        tecla(t.findChild<QLineEdit*>(u"CodBancoDep"_s), Qt::Key_Return);
        return t.findChild<QComboBox*>(u"MostraBancoDep"_s)->view();
    };
    roteiro = [&](TFrmFormaPagamento& t) {
        QAbstractItemView* v = abreBancos(t);
        const int segundo = t.findChild<QComboBox*>(u"MostraBancoDep"_s)->findData(u"0001"_s);
        const QPoint ponto = v->visualRect(v->model()->index(segundo, 0)).center();
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        codigoClique = t.findChild<QLineEdit*>(u"CodBancoDep"_s)->text();
        focoClique = t.Focado();
    };
    abrir();
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t.focusWidget() ? t.focusWidget() : &t, Qt::Key_F2);
        auto* caixa = t.findChild<QLineEdit*>(u"CodBancoDep"_s);
        caixa->setText(u"2"_s);
        tecla(caixa, Qt::Key_Return);
        abertaDigitado = t.findChild<QComboBox*>(u"MostraBancoDep"_s)->view()->isVisible();
        focoDigitado = t.Focado();
    };
    abrir();
    EXPECT_EQ(codigoClique.toStdString(), "0001");
    EXPECT_EQ(focoClique.toStdString(), "CodAgenDep");
    EXPECT_FALSE(abertaDigitado);
    EXPECT_EQ(focoDigitado.toStdString(), "CodAgenDep");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The coefficient group of the page on display, entered while the OK button
// is still the active control, takes its first item and passes the focus
// on; entered from any other control it is left alone.
TEST_F(ListasFormaPagamento, CoeficienteEntradoPeloOk)
{
    for (const auto& [origem, item, segue] : {std::tuple{"BtConfirmar", 0, true}, {"CodFinanc", -1, false}}) {
        int escolhido = -2;
        QString foco;
        roteiro = [&](TFrmFormaPagamento& t) {
            tecla(&t, Qt::Key_F10);
            t.findChild<QTabWidget*>(u"PageCoeficientes"_s)->setCurrentIndex(1);
            auto* grupo = t.findChild<QComboBox*>(u"rgCoeficientesY"_s);
            grupo->setCurrentIndex(-1);
            t.findChild<QWidget*>(QString::fromLatin1(origem))->setFocus();
            grupo->setFocus();
            QApplication::processEvents();
            escolhido = grupo->currentIndex();
            foco = t.Focado();
        };
        abrir();
        EXPECT_EQ(escolhido, item) << origem;
        EXPECT_EQ(foco != u"rgCoeficientesY"_s, segue) << origem << " " << foco.toStdString();
    }
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_listas_forma_pagamento_test
