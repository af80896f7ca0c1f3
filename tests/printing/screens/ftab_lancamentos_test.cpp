#include "printing/screens/ftab_lancamentos.h"

#include "core/screens/num_edit.h"
#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_ftab_lancamentos_test {

using ::testing::ElementsAre;

namespace {

const QString kPDV = QStringLiteral("TABPDV");

class FTabLancamentos : public TesteTelaTabulacao {
protected:
    void abrir() { mostrar(new TFTabLancamentos(&bde)); }
    QString fixo(const char* nome) { return linhaFixa(kPDV, nome); }
};

// The settings are fixed rows created by the accept: the item order right
// after the highest position, each other setting 20 places above the
// highest at its creation. Reopened, the screen shows them; an accept with
// no order box ticked leaves the order as it was.
TEST_F(FTabLancamentos, AceiteCriaAsConfiguracoesEAsMantem)
{
    campo({.posicao = 1, .nome = "Data Emissao", .linha = 3, .coluna = 5}, kPDV);
    campo({.posicao = 2, .nome = "Total Pedido", .linha = 40}, kPDV);
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de Lançamentos"));
    aba(1);
    EXPECT_EQ(w<TNumEdit>("EdColunasObs")->Value(), 40);  // shown while its row is missing
    w<TNumEdit>("EdQtdItens")->SetValue(18);
    w<TNumEdit>("EdTamanhoLinha")->SetValue(132);
    w<QCheckBox>("CkValorUnitDesc")->click();
    w<QCheckBox>("CkCodigo")->click();
    w<QCheckBox>("CkReferencia")->click();
    EXPECT_FALSE(w<QCheckBox>("CkCodigo")->isChecked());
    clicar("BtAceita");
    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso !"));
    EXPECT_EQ(posicoes(kPDV), "1:Data Emissao:S, 2:Total Pedido:S, 3:Ordem de Impressão:N, 23:Colunas Observação:N, "
                              "43:Qtd. De Itens:N, 63:Tamanho da Linha:N, 83:Pular Pagina:N, "
                              "103:Valor Unitario Desc:S");
    EXPECT_EQ(fixo("Ordem de Impressão"), "3|3|N|S|M|N");
    EXPECT_EQ(fixo("Colunas Observação"), "23|40|N|S|M|N");
    EXPECT_EQ(fixo("Qtd. De Itens"), "43|18|N|S|M|N");
    EXPECT_EQ(fixo("Tamanho da Linha"), "63|132|N|S|M|N");
    EXPECT_EQ(fixo("Pular Pagina"), "83|0|N|S|M|N");

    delete tela.data();
    abrir();
    EXPECT_TRUE(w<QCheckBox>("CkReferencia")->isChecked());
    EXPECT_EQ(w<TNumEdit>("EdQtdItens")->Value(), 18);
    EXPECT_EQ(w<TNumEdit>("EdTamanhoLinha")->Value(), 132);
    aba(1);
    EXPECT_TRUE(w<QCheckBox>("CkValorUnitDesc")->isChecked());
    w<QCheckBox>("CkReferencia")->click();  // no box ticked
    w<QCheckBox>("CkPularPagina")->click();
    w<TNumEdit>("EdColunasObs")->SetValue(60);
    clicar("BtAceita");
    EXPECT_EQ(fixo("Ordem de Impressão"), "3|3|N|S|M|N");
    EXPECT_EQ(fixo("Pular Pagina"), "83|0|S|S|M|N");
    EXPECT_EQ(fixo("Colunas Observação"), "23|60|N|S|M|N");
}

// The register offers the counter order's 92 memory fields, each name in
// 26 columns before "-> "; a field may print on the last page only.
TEST_F(FTabLancamentos, CadastroComCamposDeMemoriaEUltimaPagina)
{
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    EXPECT_EQ(w<QCheckBox>("CkOpcaoExtra")->text(), QStringLiteral("Imprimir só na última página ?"));
    auto* nome = w<QLineEdit>("Nome");
    auto* seletor = w<QListWidget>("MostraCamposMemoria");
    nome->setFocus();
    QTest::keyClick(nome, Qt::Key_Return);
    ASSERT_EQ(seletor->count(), 92);
    const auto vencimento = seletor->findItems(QStringLiteral("Vencimento 12"), Qt::MatchStartsWith);
    ASSERT_EQ(vencimento.size(), 1);
    EXPECT_EQ(vencimento.first()->text(),
              QStringLiteral("Vencimento 12             -> Vencimento da parcela 12"));
    seletor->setCurrentItem(vencimento.first());
    QTest::keyClick(seletor, Qt::Key_Return);
    EXPECT_EQ(nome->text(), QStringLiteral("Vencimento 12"));
    EXPECT_TRUE(w<QRadioButton>("TipoMemoria")->isChecked());
    w<QCheckBox>("CkOpcaoExtra")->click();
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPO || DADOULTIMAPAGINA || SELECIONADO_IMPRESSO || FIXO || POSICAO "
                                   "FROM TABPDV WHERE NOME = 'Vencimento 12'"))
                  .toString(),
              "MSNN1");
}

// Alterar with no field on show asks nothing: the entries are cleared and
// only the name can be typed; OK then alters no row.
TEST_F(FTabLancamentos, AlterarSemCampoMostrado)
{
    campo({.posicao = 1, .nome = "Total Pedido", .impresso = "N", .coluna = 9}, kPDV);
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtAlt");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(tela->Modo, QStringLiteral("A"));
    EXPECT_TRUE(w<QLineEdit>("Nome")->isEnabled());
    EXPECT_TRUE(w<QLineEdit>("Nome")->text().isEmpty());
    EXPECT_FALSE(w<QLineEdit>("Rotulo")->isEnabled());
    QTest::keyClicks(w<QLineEdit>("Nome"), QStringLiteral("Total Pedido"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não Achou o Registro !"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COLUNA FROM TABPDV WHERE NOME = 'Total Pedido'")).toInt(), 9);
}

// A name another field already has is refused, on inclusion and on
// alteration; the field being altered may keep its own name.
TEST_F(FTabLancamentos, NomeRepetidoRecusado)
{
    campo({.posicao = 1, .nome = "Total Pedido", .impresso = "N"}, kPDV);
    campo({.posicao = 2, .nome = "Data Emissao", .impresso = "N"}, kPDV);
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    QTest::keyClicks(w<QLineEdit>("Nome"), QStringLiteral("Total Pedido"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Já existe um campo com este nome !"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TABPDV")).toInt(), 2);

    dialogos.limpar();
    clicar("BtCancel");
    clicar("BtProximo");  // "Total Pedido" on show
    ASSERT_EQ(w<QLineEdit>("Nome")->text(), QStringLiteral("Total Pedido"));
    clicar("BtAlt");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Data Emissao"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Já existe um campo com este nome !"));
    dialogos.limpar();
    w<QLineEdit>("Nome")->setText(QStringLiteral("Total Pedido"));
    w<QLineEdit>("Rotulo")->setText(QStringLiteral("Total"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(valor(QStringLiteral("SELECT ROTULO FROM TABPDV WHERE POSICAO = 1")).toString(), QStringLiteral("Total"));
}

}  // namespace

}  // namespace teste_printing_screens_ftab_lancamentos_test
