/*
 * Drives the carrier search dialog by keyboard over a database with one carrier. Initials typed in
 * the text field fill the grid on Enter, and Enter there accepts the dialog and leaves the
 * carrier's data in its public fields. A search without matches warns, and Esc rejects the dialog.
 */
#include "sales/exitauth/screens/pesq_transp.h"

#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exitauth_screens_pesq_transp_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class TelaPesqTransp : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    std::unique_ptr<TFPesqTransp> tela;

    // The connection is registered before the dialog is made and withdrawn only after it is
    // destroyed.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        banco.executar(u"INSERT INTO TRANSPT (CODTRANSPT, NOME, PLACA) VALUES ('0002', 'TRANSLUZ', 'ABC1234')"_s);
        tela = std::make_unique<TFPesqTransp>();
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        tela.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    }
    QLineEdit* texto() { return tela->findChild<QLineEdit*>(u"Texto"_s); }
};

// Enter in the text searches, Enter in the grid chooses the row.
TEST_F(TelaPesqTransp, EnterPesquisaEEscolhe)
{
    QTest::keyClicks(texto(), u"tra"_s);
    // Letters are upper-cased while typed, so "tra" matches the stored TRANSLUZ.
    EXPECT_EQ(texto()->text(), u"TRA"_s);
    QTest::keyClick(texto(), Qt::Key_Return);
    auto* grade = tela->findChild<QTableWidget*>(u"GridPesquisa"_s);
    // The grid must be enabled by the search, since a disabled one would ignore the Enter that
    // follows.
    ASSERT_TRUE(grade->isEnabled());
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(tela->CodTranspt, u"0002"_s);
    EXPECT_EQ(tela->Nome, u"TRANSLUZ"_s);
    EXPECT_EQ(tela->Placa, u"ABC1234"_s);
}

// No carrier with the initials: the warning, and the text is cleared; Esc
// on the empty text leaves without a choice.
TEST_F(TelaPesqTransp, SemResultadoAvisaEEscSaiSemEscolha)
{
    QTest::keyClicks(texto(), u"XX"_s);
    tela->BtPesquisarClick();
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não existem transportadoras cadastradas com essas iniciais."_s});
    EXPECT_TRUE(texto()->text().isEmpty());
    // The failed search has just emptied the text, so this Esc closes the dialog.
    QTest::keyClick(texto(), Qt::Key_Escape);
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    EXPECT_TRUE(tela->CodTranspt.isEmpty());
}

}  // namespace

}  // namespace teste_sales_exitauth_screens_pesq_transp_test
