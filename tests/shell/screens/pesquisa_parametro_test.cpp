#include "shell/screens/pesquisa_parametro.h"

#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A parameters screen in small: a setting on each of two tab pages (one
// named by its label), and a hidden one that the search never offers.
TEST(PesquisaParametro, ProximoEAnteriorPelaLegendaTrazemAAbaDoControle)
{
    QWidget tela;
    auto* abas = new QTabWidget(&tela);
    auto* pagina1 = new QWidget;
    auto* pagina2 = new QWidget;
    abas->addTab(pagina1, QStringLiteral("Geral"));
    abas->addTab(pagina2, QStringLiteral("Preços"));
    auto* medio = new QCheckBox(QStringLiteral("Usar &Preço Médio"), pagina1);
    (new QVBoxLayout(pagina1))->addWidget(medio);
    auto* form = new QFormLayout(pagina2);
    auto* venda = new QLineEdit;
    form->addRow(QStringLiteral("Preço de venda"), venda);
    auto* oculto = new QCheckBox(QStringLiteral("Preço oculto"));
    form->addRow(oculto);
    oculto->hide();
    (new QVBoxLayout(&tela))->addWidget(abas);
    mostrarAtiva(tela);

    TClassPesquisaParametro pesquisa;
    pesquisa.PesquisaProximo(&tela, QStringLiteral("preco"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), medio);
    pesquisa.PesquisaProximo(&tela, QStringLiteral("preco"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), venda);
    EXPECT_EQ(abas->currentWidget(), pagina2);
    EXPECT_EQ(tela.focusWidget(), venda);
    pesquisa.PesquisaProximo(&tela, QStringLiteral("preco"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), medio);  // wraps past the hidden one
    EXPECT_EQ(abas->currentWidget(), pagina1);

    // a new text starts over: backwards from the end
    pesquisa.PesquisaAnterior(&tela, QStringLiteral("PREÇO VENDA"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), venda);
    pesquisa.PesquisaAnterior(&tela, QStringLiteral("PREÇO VENDA"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), venda);  // the only hit

    pesquisa.PesquisaProximo(&tela, QStringLiteral("desconto"));
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), nullptr);
    EXPECT_EQ(tela.focusWidget(), venda);  // no hit: the focus stays

    pesquisa.PesquisaProximo(&tela, QStringLiteral("preco"));
    pesquisa.Liberar(&tela);
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), nullptr);
}
