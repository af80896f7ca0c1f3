/*
 * Exercises the TFTabOc screen over TABULAOC: saving its settings as fixed rows, reading them
 * back, and the help text it offers in the field register. Opening comes after the seeding, and
 * edits reach the table through BtAceita. The first test closes the screen and opens another to
 * prove that the settings come from the rows.
 */
#include "printing/screens/ftab_oc.h"

#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_ftab_oc_test {

using ::testing::ElementsAre;

namespace {

const QString kOC = QStringLiteral("TABULAOC");

class FTabOc : public TesteTelaTabulacao {
protected:
    void abrir() { mostrar(new TFTabOc(&bde)); }
    QString fixo(const char* nome)
    {
        // Gives "size|mark|FIXO|TIPO" with NULL shown as 0 or as nothing, so "15||S|M" is a size
        // of 15 with no mark.
        return valor(QStringLiteral("SELECT COALESCE(TAMANHO, 0) || '|' || COALESCE(SELECIONADO_IMPRESSO, '') || '|' "
                                    "|| FIXO || '|' || TIPO FROM TABULAOC WHERE NOME = '%1'")
                         .arg(QLatin1String(nome)))
            .toString();
    }
};

TEST_F(FTabOc, PrimeiroAceiteAcrescentaAsSeteLinhasFixas)
{
    campo({.posicao = 1, .nome = "DATA MOVIMENTO", .linha = 2}, kOC);
    campo({.posicao = 2, .nome = "TOTAL OC", .linha = 50}, kOC);
    campo({.posicao = 3, .nome = "TOTAL IPI", .impresso = "N"}, kOC);
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de OC's de Produtos"));
    aba(1);
    EXPECT_TRUE(w<QRadioButton>("RgAgrupar0")->isChecked());
    w<TNumEdit>("EdQtdeItens")->SetValue(15);
    // Set to 4 beforehand so that the 0 expected after ticking CkPularPagina proves that the tick
    // clears the value, besides disabling the field and its label.
    w<TNumEdit>("EdLinhasEntreOC")->SetValue(4);
    w<TNumEdit>("EdNumeroVias")->SetValue(2);
    w<QCheckBox>("CkPularPagina")->click();
    EXPECT_EQ(w<TNumEdit>("EdLinhasEntreOC")->Value(), 0);
    EXPECT_FALSE(w<TNumEdit>("EdLinhasEntreOC")->isEnabled());
    EXPECT_FALSE(w<QLabel>("LbLinhasEntreOC")->isEnabled());
    w<QCheckBox>("CkOcEmpresa")->click();
    // The number in the button's name is the value stored: choosing RgAgrupar5 saves 5 as the size
    // of the AGRUPAR row.
    w<QRadioButton>("RgAgrupar5")->click();  // "Desc. Produto"
    clicar("BtAceita");

    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso."));
    // The seven settings follow the three fields, at positions 4 to 10. Tick boxes are kept in the
    // mark as S or N; numeric settings leave the mark empty and use the size.
    EXPECT_EQ(posicoes(kOC), "1:DATA MOVIMENTO:S, 2:TOTAL OC:S, 3:TOTAL IPI:N, 4:QTDEITENS:, 5:LINHASENTREOC:, "
                             "6:NUMEROVIAS:, 7:PULAR PAGINA:S, 8:AVANCA ITENS:N, 9:OC EMPRESA:S, 10:AGRUPAR:");
    EXPECT_EQ(fixo("QTDEITENS"), "15||S|M");
    EXPECT_EQ(fixo("LINHASENTREOC"), "0||S|M");
    EXPECT_EQ(fixo("NUMEROVIAS"), "2||S|M");
    EXPECT_EQ(fixo("AGRUPAR"), "5||S|M");

    // the next opening reads them back
    delete tela.data();
    abrir();
    EXPECT_EQ(w<TNumEdit>("EdQtdeItens")->Value(), 15);
    aba(1);
    EXPECT_TRUE(w<QCheckBox>("CkPularPagina")->isChecked());
    EXPECT_FALSE(w<QCheckBox>("CkAvancaItens")->isChecked());
    EXPECT_TRUE(w<QRadioButton>("RgAgrupar5")->isChecked());
    // Nobody clicked on this second screen, so the field's disabled state must follow from the
    // page-skip row read on opening.
    EXPECT_FALSE(w<TNumEdit>("EdLinhasEntreOC")->isEnabled());
}

TEST_F(FTabOc, AjudaNoLugarDosCamposDeMemoria)
{
    abrir();
    dialogos.limpar();
    aba(2);
    auto* ajuda = w<QPushButton>("btAjuda");
    auto* memo = w<QPlainTextEdit>("MemoAjuda");
    // Help is available only while a field is being edited, here after BtInc.
    EXPECT_FALSE(ajuda->isEnabled());
    clicar("BtInc");
    ASSERT_TRUE(ajuda->isEnabled());
    QTest::keyClick(w<QLineEdit>("Nome"), Qt::Key_F1);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(ajuda->text(), QStringLiteral("Fechar ajuda - ESC"));
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("TOTAL FINAL")));
    // Escape goes to the help text itself. The same key must not also cancel the insertion, which
    // Modo confirms below.
    QTest::keyClick(memo, Qt::Key_Escape);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(ajuda->text(), QStringLiteral("Ajuda - F1"));
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));  // Esc closed the help only

    // no picker: an empty name is refused at once
    QTest::keyClick(w<QLineEdit>("Nome"), Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nome não pode ficar em branco."));
    // a name beginning with "CAMPOLIVRE" is a memory field; its caption follows it
    QTest::keyClicks(w<QLineEdit>("Nome"), QStringLiteral("campolivre1"));
    EXPECT_EQ(w<QLineEdit>("Rotulo")->text(), QStringLiteral("CAMPOLIVRE1"));
    EXPECT_TRUE(w<QRadioButton>("TipoMemoria")->isChecked());
}

}  // namespace

}  // namespace teste_printing_screens_ftab_oc_test
