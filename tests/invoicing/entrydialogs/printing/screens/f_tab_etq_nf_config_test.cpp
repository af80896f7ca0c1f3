// "Configuração de Parâmetros da Etiqueta" driven headless: a layout built
// field by field, stored as its command, and opened again.
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "invoicing/entrydialogs/printing/screens/f_tab_etq_nf_config.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_printing_screens_f_tab_etq_nf_config_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the label layout screen through its buttons and keys and compares the outcome with the
// widgets and with CONFIGETIQUETA. One test covers what each access level enables and how refused
// actions are told. The other builds a layout, stores it and opens it in a second screen, so that
// what is read back can only come from the database.
class EtiquetaNFTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    // The match is exact, since one column name may be part of another. A failed ASSERT leaves
    // only this helper, so the calling test would go on with the failure recorded. ASSERT also
    // requires the helper to return void.
    static void escolhe(QListWidget& Lista, const QString& Texto)
    {
        const auto achados = Lista.findItems(Texto, Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << Texto.toStdString();
        Lista.setCurrentItem(achados[0]);
    }
};

// Buttons by level: "1" consults only; on an empty table altering is
// refused.
TEST_F(EtiquetaNFTela, NiveisEModos)
{
    TFTabEtqNFConfig consulta(cn.get(), u"1"_s);
    EXPECT_FALSE(consulta.BtIncluir->isEnabled());
    EXPECT_FALSE(consulta.BtExcluir->isEnabled());
    EXPECT_TRUE(consulta.BtConsultar->isEnabled());
    EXPECT_TRUE(consulta.BtPesquisar->isEnabled());

    // Level 2 adds altering, but deleting stays disabled.
    TFTabEtqNFConfig tela(cn.get(), u"2"_s);
    EXPECT_TRUE(tela.BtAlterar->isEnabled());
    EXPECT_FALSE(tela.BtExcluir->isEnabled());
    QTest::mouseClick(tela.BtAlterar, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não existe nenhum registro na tabela!"_s});
    // The refused change must leave the screen in no mode, as it was before the click.
    EXPECT_TRUE(tela.Modo().isEmpty());
    // Nobody registered the layout search yet.
    dialogos.limpar();
    QTest::mouseClick(tela.BtPesquisar, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Rotina não implementada!"_s});
}

// Included: the customer's name and the invoice number, moved first; the
// layout gets code 001 and the command joins the customer's table; a typed
// code "1" opens it again with its fields and parameters.
TEST_F(EtiquetaNFTela, IncluiEConsulta)
{
    {
        // The inner block destroys this screen before the second one is made.
        TFTabEtqNFConfig tela(cn.get(), u"3"_s);
        QTest::mouseClick(tela.BtIncluir, Qt::LeftButton);
        EXPECT_EQ(tela.Modo(), u"I"_s);
        // While a layout is being included the exit button is disabled.
        EXPECT_FALSE(tela.BtSair->isEnabled());
        QTest::keyClicks(tela.NomeEtiq, u"caixas"_s);
        EXPECT_EQ(tela.NomeEtiq->text(), u"CAIXAS"_s);
        // The table index decides which columns MostraCampos lists, so it has to be set before a
        // field is picked: 2 is the customer's table and 0 the invoice's.
        tela.Tabelas->SetItemIndex(2);
        EXPECT_EQ(tela.LblCampos->text(), u"Campo da tabela Cliente"_s);
        escolhe(*tela.MostraCampos, u"NOME"_s);
        QTest::mouseClick(tela.BtDir, Qt::LeftButton);
        // A field taken into the layout leaves the list of available ones, so it cannot be picked
        // twice.
        EXPECT_TRUE(tela.MostraCampos->findItems(u"NOME"_s, Qt::MatchExactly).isEmpty());
        tela.Tabelas->SetItemIndex(0);
        escolhe(*tela.MostraCampos, u"NUMNF"_s);
        tela.MostraCampos->setFocus();
        // Insert in the list does the same as the button BtDir.
        QTest::keyClick(tela.MostraCampos, Qt::Key_Insert);
        ASSERT_EQ(tela.MostraImp->count(), 2);
        tela.MostraImp->setFocus();
        tela.MostraImp->setCurrentRow(1);
        // Ctrl+Up moves the current row, here from 1 to 0, which puts the invoice number before
        // the customer's name.
        QTest::keyClick(tela.MostraImp, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(tela.MostraImp->item(0)->text(), u"NFSAIDC.NUMNF"_s);
        QTest::mouseClick(tela.BtConfigurar, Qt::LeftButton);
        tela.Linha->SetValue(8);
        // The parameters have a confirmation of their own. The value 8 reaches the table only with
        // the BtOk that follows.
        QTest::mouseClick(tela.BtOkParametros, Qt::LeftButton);
        QTest::mouseClick(tela.BtOk, Qt::LeftButton);
        EXPECT_EQ(tela.result(), QDialog::Accepted);
    }
    EXPECT_EQ(banco.valor(u"SELECT NOME FROM CONFIGETIQUETA WHERE CODETIQ = '001' AND TABELA = 'N'"_s).toString(),
              u"CAIXAS"_s);
    EXPECT_EQ(banco.valor(u"SELECT LINHA FROM CONFIGETIQUETA WHERE CODETIQ = '001'"_s).toInt(), 8);
    const QString comando = banco.valor(u"SELECT COMANDO FROM CONFIGETIQUETA WHERE CODETIQ = '001'"_s).toString();
    // The order of the columns in the command proves that the move on the screen was stored.
    EXPECT_TRUE(comando.startsWith(u" Select NFSAIDC.NUMNF,CLIENTE.NOME From NFSAIDC "_s)) << comando.toStdString();
    EXPECT_TRUE(comando.contains(u"LEFT JOIN CLIENTE ON (NFSAIDC.CODCLIENTE = CLIENTE.CODCLIENTE)"_s));

    TFTabEtqNFConfig tela(cn.get(), u"2"_s);
    QTest::mouseClick(tela.BtConsultar, Qt::LeftButton);
    EXPECT_TRUE(tela.CodEtiq->isEnabled());
    tela.CodEtiq->setFocus();
    // Return on the empty field gives a message of its own, different from that of an unknown
    // code.
    QTest::keyClick(tela.CodEtiq, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Código da etiqueta não pode ficar em branco!"_s});
    dialogos.limpar();
    QTest::keyClicks(tela.CodEtiq, u"7"_s);
    QTest::keyClick(tela.CodEtiq, Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Configuração de etiqueta não cadastrada!"_s});
    // The unknown 7 is cleared, so the 1 typed next stands alone instead of making 71.
    EXPECT_TRUE(tela.CodEtiq->text().isEmpty());
    QTest::keyClicks(tela.CodEtiq, u"1"_s);
    QTest::keyClick(tela.CodEtiq, Qt::Key_Return);
    EXPECT_EQ(tela.CodEtiq->text(), u"001"_s);
    EXPECT_EQ(tela.NomeEtiq->text(), u"CAIXAS"_s);
    ASSERT_EQ(tela.MostraImp->count(), 2);
    EXPECT_EQ(tela.MostraImp->item(1)->text(), u"CLIENTE.NOME"_s);
    EXPECT_DOUBLE_EQ(tela.Linha->Value(), 8.0);
    // After a consultation level 2 may go on to alter, but the name stays locked until then.
    EXPECT_TRUE(tela.BtAlterar->isEnabled());
    EXPECT_FALSE(tela.BtExcluir->isEnabled());
    EXPECT_FALSE(tela.NomeEtiq->isEnabled());
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_printing_screens_f_tab_etq_nf_config_test
