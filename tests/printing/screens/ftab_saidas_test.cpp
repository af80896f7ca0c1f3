/*
 * Exercises the TFTabSaidas screen over TABULAPD: its settings with and without fixed rows, and
 * the registering of a field. Unlike a screen that fills in its rows on opening, this one shows
 * defaults and writes the rows only on accept. A second opening then has to show the saved values
 * instead of the defaults.
 */
#include "printing/screens/ftab_saidas.h"

#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_ftab_saidas_test {

using ::testing::ElementsAre;

namespace {

const QString kPD = QStringLiteral("TABULAPD");

class FTabSaidas : public TesteTelaTabulacao {
protected:
    void abrir() { mostrar(new TFTabSaidas(&bde)); }
    // The text starts with the row's position and its size, the size being where numeric settings
    // live: "4|2|..." is position 4 with 2 copies.
    QString fixo(const char* nome) { return linhaFixa(kPD, nome); }
};

TEST_F(FTabSaidas, SemAsLinhasFixasMostraOsPadroesEOAceiteAsCria)
{
    campo({.posicao = 1, .nome = "Data Emissao", .linha = 3, .coluna = 5}, kPD);
    campo({.posicao = 2, .nome = "Total Pedido", .linha = 40}, kPD);
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de Saidas"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TABULAPD")).toInt(), 2);  // nothing created on opening
    EXPECT_EQ(w<TNumEdit>("EdNumVias")->Value(), 1);
    EXPECT_EQ(w<TNumEdit>("EdQtdItens")->Value(), 1);
    // This default is left alone by the test, yet the accept must write it: the row is expected
    // later as "6|40|...".
    EXPECT_EQ(w<TNumEdit>("EdColunasObs")->Value(), 40);
    EXPECT_EQ(w<TNumEdit>("EdLinhasEntrePedidos")->Value(), 1);

    aba(1);
    w<TNumEdit>("EdNumVias")->SetValue(2);
    w<QCheckBox>("CkPularPagina")->click();
    // Alphabetical order is stored as size 2 in the "Ordem de Impressão" row, and this is what
    // ticks the box again on the second opening.
    w<QCheckBox>("CkAlfa")->click();
    clicar("BtAceita");
    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso !"));
    // Eight setting rows are added after the two fields, at positions 3 to 10. Of the tick boxes,
    // only the page skip was clicked, so it alone is marked S.
    EXPECT_EQ(posicoes(kPD), "1:Data Emissao:S, 2:Total Pedido:S, 3:Ordem de Impressão:N, 4:Numero de Copias:N, "
                             "5:Qtd. De Itens:N, 6:Colunas Observação:N, 7:Linhas Entre Pedidos:N, 8:Pular Pagina:S, "
                             "9:Valor Unitario Desc:N, 10:Total Item Desc:N");
    EXPECT_EQ(fixo("Numero de Copias"), "4|2|N|S|M|N");
    EXPECT_EQ(fixo("Colunas Observação"), "6|40|N|S|M|N");
    EXPECT_EQ(fixo("Ordem de Impressão"), "3|2|N|S|M|N");

    // opened again, the settings come from their rows
    delete tela.data();
    abrir();
    // Differs from the default of 1, so it can only have come from the saved row.
    EXPECT_EQ(w<TNumEdit>("EdNumVias")->Value(), 2);
    EXPECT_TRUE(w<QCheckBox>("CkAlfa")->isChecked());
    aba(1);
    EXPECT_TRUE(w<QCheckBox>("CkPularPagina")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("CkValorUnitDesc")->isChecked());
}

TEST_F(FTabSaidas, CadastroComOpcaoDaUltimaPaginaECampoLivre)
{
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    // a name beginning with the ten letters of "CAMPOLIVRE" is a memory field at once
    QTest::keyClicks(w<QLineEdit>("Nome"), QStringLiteral("campolivre01"));
    EXPECT_TRUE(w<QRadioButton>("TipoMemoria")->isChecked());
    EXPECT_FALSE(w<QLineEdit>("Tabela")->isEnabled());
    EXPECT_EQ(w<QCheckBox>("CkOpcaoExtra")->text(), QStringLiteral("Imprimir só na última página"));
    // Must end up as S in DADOULTIMAPAGINA, the middle letter of the "MSN" checked below.
    w<QCheckBox>("CkOpcaoExtra")->click();
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // M is the memory type, S the last-page option and N means not printed yet. A NULL in any of
    // the three columns would make the whole text NULL, so the match also proves that all are
    // filled. The name is found in lower case, as it was typed.
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO || DADOULTIMAPAGINA || SELECIONADO_IMPRESSO FROM TABULAPD "
                                   "WHERE NOME = 'campolivre01'")).toString(),
              "MSN");

    // Enter on an empty name offers the exit's memory fields
    w<QLineEdit>("Nome")->setFocus();
    // After BtOk the form is ready for another field with an empty name, so Enter brings up the
    // list instead of confirming a name.
    QTest::keyClick(w<QLineEdit>("Nome"), Qt::Key_Return);
    EXPECT_EQ(w<QListWidget>("MostraCamposMemoria")->count(), 117);
}

}  // namespace

}  // namespace teste_printing_screens_ftab_saidas_test
