// The convênio tab through the real widgets of the payment-forms screen,
// headless: the code typed and checked with Enter, the boxes' input rules,
// the authorization boxes of a card operator and the entry handed back.
#include "sales/payment_forms/screens/frm_forma_pagamento.h"

#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/screens/tela_forma_pagamento_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_screens_convenio_forma_pagamento_tela_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaConvenio : public TelaFormaPagamentoTeste {
protected:
    void SetUp() override
    {
        TelaFormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODPRAZO, DESATIVADO) VALUES ('0012', 1, "
                       "'ACME CONVENIO', '030', 'N')");
        banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, DESATIVADO) VALUES ('0020', 2, 'BANDEIRA CARTOES', "
                       "'N')");
        banco.executar("DELETE FROM PARAMECF");
        banco.executar("INSERT INTO PARAMECF (CODEMPRESA, USACONCILIACAOCARTAO) VALUES ('01', 'S')");
    }
    static void tecla(TFrmFormaPagamento& Tela, Qt::Key Tecla)
    {
        QWidget* alvo = Tela.focusWidget() ? Tela.focusWidget() : &Tela;
        QTest::keyClick(alvo, Tecla);
        QApplication::processEvents();
    }
    static QLineEdit* edit(TFrmFormaPagamento& Tela, const char* Nome)
    {
        return Tela.findChild<QLineEdit*>(QString::fromLatin1(Nome));
    }
    static void clica(TFrmFormaPagamento& Tela, const char* Botao)
    {
        QTest::mouseClick(Tela.findChild<QPushButton*>(QString::fromLatin1(Botao)), Qt::LeftButton);
        QApplication::processEvents();
    }
};

// F9 and F2: 12 typed with letters refused and Enter gives 0012 with the
// lookup on it and the focus on the matrícula, typed in upper case; a card
// operator's code shows the authorization boxes; OK stores the row, the
// term column hidden, and the screen's OK hands the entry back.
TEST_F(TelaConvenio, EntradaPelosControles)
{
    QString codigo, lookup, focoAposEnter, matricula;
    bool autorizacaoEmRepouso = true, autorizacaoCartao = false, avisoCartao = false, prazoOculto = false;
    QStringList linha;
    roteiro = [&](TFrmFormaPagamento& t) {
        tecla(t, Qt::Key_F9);
        autorizacaoEmRepouso = !edit(t, "CodAutorizacao")->isHidden();
        tecla(t, Qt::Key_F2);
        QLineEdit* cod = edit(t, "CodConvenio");
        // A card operator first: its authorization boxes and notice show.
        QTest::keyClicks(cod, u"0020"_s);
        autorizacaoCartao = !edit(t, "CodAutorizacao")->isHidden();
        avisoCartao = !t.findChild<QLabel*>(u"Label35"_s)->isHidden() &&
                      t.findChild<QLabel*>(u"Label35"_s)->text() ==
                          u"Caso seja operadora Cielo, favor informar este campo."_s;
        cod->clear();
        QTest::keyClicks(cod, u"1a2"_s);
        tecla(t, Qt::Key_Return);
        codigo = cod->text();
        lookup = t.findChild<QComboBox*>(u"MostraConvenio"_s)->currentData().toString();
        focoAposEnter = t.Focado();
        QTest::keyClicks(edit(t, "Matricula"), u"ab1"_s);
        matricula = edit(t, "Matricula")->text();
        edit(t, "ValorConv")->setText(u"100,00"_s);
        clica(t, "btOkConvenio");
        auto* g = t.findChild<QTableWidget*>(u"DBGridConvenio"_s);
        prazoOculto = g->isColumnHidden(5);
        if (g->rowCount() > 0)
            for (int c = 0; c < 5; ++c)
                linha << g->item(0, c)->text();
        clica(t, "BtConfirmar");
    };
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = 100;
    abertura.DtMovimento = QDate(2026, 12, 10);
    Registro<TTelaFormasPagamentoFatura>::atual()(forma, abertura);

    EXPECT_FALSE(autorizacaoEmRepouso);
    EXPECT_TRUE(autorizacaoCartao);
    EXPECT_TRUE(avisoCartao);
    EXPECT_EQ(codigo, u"0012"_s);
    EXPECT_EQ(lookup, u"0012"_s);
    EXPECT_EQ(focoAposEnter, u"Matricula"_s);
    EXPECT_EQ(matricula, u"AB1"_s);
    EXPECT_TRUE(prazoOculto);
    EXPECT_THAT(linha, ElementsAre(u"0012"_s, u"ACME CONVENIO"_s, u"AB1"_s, QString(), u"100,00"_s));
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
    ASSERT_EQ(forma.Convenios().Count(), 1);
    EXPECT_EQ(forma.Convenios().Itens().at(0)->GetCodConvenio(), u"0012"_s);
    EXPECT_EQ(forma.Convenios().Itens().at(0)->GetCodPrazo(), u"030"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_screens_convenio_forma_pagamento_tela_test
