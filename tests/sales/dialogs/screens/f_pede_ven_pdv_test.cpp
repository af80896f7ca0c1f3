// "Informe o Vendedor", driven through its real widgets: only an active
// seller lets the clerk leave, and only "OK" confirms one.
#include "sales/dialogs/screens/f_pede_ven_pdv.h"

#include "core/screens/dialogo_modal.h"
#include "sales/dialogs/pede_vendedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_screens_f_pede_ven_pdv_test {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kInvalido = u"Código não cadastrado ou vendedor inativo!"_s;
const QString kEmBranco = u"Código do vendedor não pode ficar em branco!"_s;

// Two of the three sellers inserted here are active, 0001 and 2345, and 0007 is inactive. The
// tests rely on that split: the lookup must list two names, and code 7 must be refused although
// its row exists.
class TelaPedeVendedor : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0001', 'CARLOS', 'S')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0007', 'BRUNA', 'N')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('2345', 'ALICE', 'S')"_s);
        // Puts the form behind the TDialogoPedeVendedor entry that pedir calls, so the tests go in
        // by the registered function and never build the form themselves.
        TFPedeVenPdv::Registrar();
    }
    // Empties the three registrations, so that neither the form's entry, an executor nor the
    // connection of this test is still registered for the next one.
    void TearDown() override
    {
        Registro<TDialogoPedeVendedor>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    }

    struct Resultado {
        bool confirmado = false;
        QString codigo;
    };
    // Asks through the registered entry point; Passos drives the form.
    Resultado pedir(const QString& Inicial, const std::function<void(TFPedeVenPdv&)>& Passos)
    {
        // Stands in for the modal loop: it shows the form, lets Passos act on it and hands back
        // the form's result. Passos is captured by reference, which holds because the dialog is
        // asked for before pedir returns.
        Registro<dialogoModal::Executor>::Substituicao executor([&](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            // The cast is unchecked, so the seller form must be the one dialog that reaches this
            // executor.
            Passos(static_cast<TFPedeVenPdv&>(d));
            return d.result();
        });
        // Both fields start with values that no test expects back. A result of false with an empty
        // code therefore shows that the entry point wrote both outputs, not that they were left
        // alone.
        Resultado r{true, u"?"_s};
        Registro<TDialogoPedeVendedor>::atual()(r.confirmado, Inicial, r.codigo);
        return r;
    }
    // Clears the field before typing, because the form may already hold a code and the new keys
    // would be added to it. Return is what makes the form check the code.
    static void digitarEEnter(TFPedeVenPdv& T, const QString& Codigo)
    {
        T.CodPedeVend->setFocus();
        T.CodPedeVend->clear();
        QTest::keyClicks(T.CodPedeVend, Codigo);
        QTest::keyClick(T.CodPedeVend, Qt::Key_Return);
    }
};

// Inactive and unknown codes are refused and cleared; Esc on an empty code
// keeps the form; 1 becomes 0001 and "OK" confirms it.
TEST_F(TelaPedeVendedor, RecusaInativoOuInexistenteEConfirmaValido)
{
    const Resultado r = pedir({}, [this](TFPedeVenPdv& t) {
        EXPECT_EQ(t.windowTitle(), u"Informe o Vendedor"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_EQ(QApplication::focusWidget(), t.CodPedeVend);
        EXPECT_EQ(t.MostraPedeVend->count(), 2);
        // Code 7 stands for the inactive 0007 and 99 has no row at all, yet both must give the
        // same message. The texts are cleared on each turn so that the list holds just the message
        // of that code.
        for (const QString& codigo : {u"7"_s, u"99"_s}) {
            dialogos.limpar();
            digitarEEnter(t, codigo);
            EXPECT_EQ(dialogos.textos(), QStringList{kInvalido});
            EXPECT_EQ(t.CodPedeVend->text(), QString());
            EXPECT_EQ(QApplication::focusWidget(), t.CodPedeVend);
        }
        dialogos.limpar();
        QTest::keyClick(t.CodPedeVend, Qt::Key_Escape);
        EXPECT_EQ(dialogos.textos(), QStringList{kEmBranco});
        EXPECT_TRUE(t.isVisible());
        // Closing the window must be held back like Esc while the code is empty; otherwise the
        // clerk could get out without a seller.
        t.close();
        EXPECT_TRUE(t.isVisible());

        dialogos.limpar();
        digitarEEnter(t, u"1"_s);
        EXPECT_TRUE(dialogos.textos().isEmpty());
        EXPECT_EQ(t.CodPedeVend->text(), u"0001"_s);
        EXPECT_EQ(t.MostraPedeVend->currentText(), u"CARLOS"_s);
        EXPECT_EQ(QApplication::focusWidget(), t.BtOK);
        QTest::mouseClick(t.BtOK, Qt::LeftButton);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_TRUE(r.confirmado);
    EXPECT_EQ(r.codigo, u"0001"_s);
}

// Esc with a valid code closes without confirming; a longer code keeps its
// last four characters.
TEST_F(TelaPedeVendedor, EscComCodigoValidoFechaSemConfirmar)
{
    // The last four characters of 12345 are 2345, the active ALICE, so Esc is allowed to close.
    // The caller still gets false and an empty code, although the field shows a valid one.
    const Resultado r = pedir({}, [](TFPedeVenPdv& t) {
        digitarEEnter(t, u"12345"_s);
        EXPECT_EQ(t.CodPedeVend->text(), u"2345"_s);
        QTest::keyClick(t.BtOK, Qt::Key_Escape);
        EXPECT_FALSE(t.isVisible());
    });
    EXPECT_FALSE(r.confirmado);
    EXPECT_EQ(r.codigo, QString());
}

// A valid proposed seller starts on "OK"; picking another in the lookup
// fills the code.
TEST_F(TelaPedeVendedor, InicialValidoELookup)
{
    const Resultado r = pedir(u"0001"_s, [](TFPedeVenPdv& t) {
        EXPECT_EQ(QApplication::focusWidget(), t.BtOK);
        t.MostraPedeVend->setFocus();
        // The lookup is changed from code, without a click, and the code field must follow the
        // selection. OK then returns 2345 in place of the proposed 0001.
        t.MostraPedeVend->setCurrentIndex(t.MostraPedeVend->findText(u"ALICE"_s));
        EXPECT_EQ(t.CodPedeVend->text(), u"2345"_s);
        QTest::mouseClick(t.BtOK, Qt::LeftButton);
    });
    EXPECT_TRUE(r.confirmado);
    EXPECT_EQ(r.codigo, u"2345"_s);
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_f_pede_ven_pdv_test
