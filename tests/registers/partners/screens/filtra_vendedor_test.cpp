// The route filter of the seller list through its real widgets: a route
// typed and checked with Enter and OK, the lookup following it, Esc and
// Cancelar, and the dialog's controls and size.
#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "registers/partners/controles_filtra_vendedor.h"
#include "registers/partners/screens/filtra_vendedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_filtra_vendedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the route filter dialog with no user present. The executor registered in SetUp shows the
// dialog, hands it to the test's roteiro and returns the result the script left behind, so
// Executar comes back with its answer. A test therefore sets roteiro first and calls Executar
// afterwards, which is when the script runs. Executar is given no connection, so the dialog works
// through the one registered for TFrmBasico, and the two seeded routes fill its lookup.
class TelaFiltraVendedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        // ZONA NORTE goes in before CENTRO, so finding CENTRO at index 0 later cannot be explained
        // by insertion order.
        banco.executar(u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00003', 'ZONA NORTE')"_s);
        banco.executar(u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00001', 'CENTRO')"_s);
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            mostrarAtiva(d);
            // The size is taken before the script runs, because the script closes the dialog and
            // the test reads tamanho only after Executar has returned.
            tamanho = d.size();
            // Calling an empty std::function throws, so a test without a script just gets the
            // dialog's default result.
            if (roteiro)
                roteiro(static_cast<TFFiltraVendedor&>(d));
            return d.result();
        });
    }
    void TearDown() override
    {
        // The registered lambda captures this, so it has to go before the fixture does.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    }
    static void tecla(QWidget& D, Qt::Key Tecla)
    {
        // The key goes to whichever widget has the focus, as from a keyboard, and to D when none
        // has it. Events are then processed so that the caller's next check sees the outcome.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &D, Tecla);
        QApplication::processEvents();
    }

    DialogosRoteirizados dialogos;
    std::function<void(TFFiltraVendedor&)> roteiro;
    QSize tamanho;
};

}  // namespace

TEST_F(TelaFiltraVendedor, UmaRotaDigitadaComEnterEOkEOResultado)
{
    roteiro = [this](TFFiltraVendedor& d) {
        EXPECT_EQ(controlesAusentes(d.ControlesNomeados(), controlesFiltraVendedor::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Filtra vendedores"_s);
        auto* codigo = d.findChild<QLineEdit*>(u"CodRota"_s);
        auto* rotas = d.findChild<QComboBox*>(u"MostraRota"_s);
        // A failed ASSERT leaves only this lambda; Executar still returns and the checks after it
        // still run.
        ASSERT_NE(codigo, nullptr);
        ASSERT_NE(rotas, nullptr);
        EXPECT_EQ(codigo->maxLength(), 5);
        EXPECT_EQ(rotas->count(), 2);
        EXPECT_EQ(rotas->itemText(0), u"CENTRO"_s);
        // An unknown route with Enter: refused, the dialog stays.
        codigo->setFocus();
        QTest::keyClicks(codigo, u"7"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rota não cadastrada !"_s));
        // The refused code is wiped, so the next digit typed gives "3" and not "73".
        EXPECT_EQ(codigo->text(), QString());
        EXPECT_TRUE(d.isVisible());
        // "3" with Enter becomes the route's code and the lookup shows it.
        dialogos.limpar();
        codigo->setFocus();
        QTest::keyClicks(codigo, u"3"_s);
        tecla(d, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        // The code is padded with zeros to the field's five characters: "3" becomes "00003", the
        // key of ZONA NORTE.
        EXPECT_EQ(codigo->text(), u"00003"_s);
        EXPECT_EQ(rotas->currentText(), u"ZONA NORTE"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
    };
    EXPECT_EQ(TFFiltraVendedor::Executar(nullptr), u"00003"_s);
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
}

TEST_F(TelaFiltraVendedor, EscListaTodosECancelarCancela)
{
    // Esc and Cancelar give different answers: Esc returns an empty string, Cancelar the word
    // CANCELA, so the caller can tell "no filter" from "give up".
    roteiro = [](TFFiltraVendedor& d) { tecla(d, Qt::Key_Escape); };
    EXPECT_EQ(TFFiltraVendedor::Executar(nullptr), QString());
    roteiro = [](TFFiltraVendedor& d) {
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtCancelar"_s), Qt::LeftButton);
        QApplication::processEvents();
    };
    EXPECT_EQ(TFFiltraVendedor::Executar(nullptr), u"CANCELA"_s);
    // A route chosen in the list goes into the code.
    roteiro = [](TFFiltraVendedor& d) {
        auto* rotas = d.findChild<QComboBox*>(u"MostraRota"_s);
        rotas->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // signal is sent by hand. Index 0 is CENTRO, hence 00001.
        emit rotas->activated(0);
        QApplication::processEvents();
        EXPECT_EQ(d.findChild<QLineEdit*>(u"CodRota"_s)->text(), u"00001"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
    };
    EXPECT_EQ(TFFiltraVendedor::Executar(nullptr), u"00001"_s);
}

}  // namespace teste_registers_partners_screens_filtra_vendedor_test
