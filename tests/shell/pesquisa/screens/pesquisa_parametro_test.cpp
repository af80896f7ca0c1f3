#include "shell/pesquisa/screens/pesquisa_parametro.h"

#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_shell_pesquisa_screens_pesquisa_parametro_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kFim = QStringLiteral("A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro.");

// A parameters screen in small: an outer tab set whose second page holds an
// inner tab set, a tab that is hidden, and a disabled setting.
//   Geral:        "Imprimir Nota Fiscal", "Fiscal antes da nota" (words out
//                 of order), "Nota fiscal desativada" (disabled)
//   Vendas/Oculta (tab hidden): "Nota fiscal oculta"
//   Vendas/Notas: "Nota de venda &fiscal", a field named by "Série da nota fiscal"
struct TelaParametros : QWidget {
    TelaParametros()
    {
        abas = new QTabWidget(this);
        geral = new QWidget;
        vendas = new QWidget;
        abas->addTab(geral, QStringLiteral("Geral"));
        abas->addTab(vendas, QStringLiteral("Vendas"));
        auto* lg = new QVBoxLayout(geral);
        imprimir = new QCheckBox(QStringLiteral("Imprimir Nota Fiscal"));
        lg->addWidget(imprimir);
        antes = new QCheckBox(QStringLiteral("Fiscal antes da nota"));
        lg->addWidget(antes);
        desativada = new QCheckBox(QStringLiteral("Nota fiscal desativada"));
        desativada->setEnabled(false);

        internas = new QTabWidget(vendas);
        (new QVBoxLayout(vendas))->addWidget(internas);
        notas = new QWidget;
        oculta = new QWidget;
        internas->addTab(oculta, QStringLiteral("Oculta"));
        internas->addTab(notas, QStringLiteral("Notas"));
        internas->setTabVisible(0, false);
        (new QVBoxLayout(oculta))->addWidget(new QCheckBox(QStringLiteral("Nota fiscal oculta")));
        auto* ln = new QFormLayout(notas);
        venda = new QCheckBox(QStringLiteral("Nota de venda &fiscal"));
        ln->addRow(venda);
        serie = new QLineEdit;
        ln->addRow(QStringLiteral("Série da nota fiscal"), serie);
        rotuloSerie = qobject_cast<QLabel*>(ln->labelForField(serie));
        lg->addWidget(desativada);
        auto* l = new QVBoxLayout(this);
        l->addWidget(abas);
        busca = new QLineEdit(QStringLiteral("Localizar parâmetro..."));
        l->addWidget(busca);
    }
    QTabWidget* abas;
    QTabWidget* internas;
    QWidget* geral;
    QWidget* vendas;
    QWidget* notas;
    QWidget* oculta;
    QCheckBox* imprimir;
    QCheckBox* antes;
    QCheckBox* venda;
    QCheckBox* desativada;
    QLineEdit* serie;
    QLabel* rotuloSerie;
    QLineEdit* busca;
};

class PesquisaParametro : public ::testing::Test {
protected:
    void SetUp() override
    {
        mostrarAtiva(tela);
        tela.busca->setFocus();
    }
    QWidget* proximo(const QString& texto)
    {
        pesquisa.PesquisaProximo(&tela, texto);
        return pesquisa.UltimoEncontrado(&tela);
    }
    QWidget* anterior(const QString& texto)
    {
        pesquisa.PesquisaAnterior(&tela, texto);
        return pesquisa.UltimoEncontrado(&tela);
    }
    DialogosRoteirizados dialogos;
    TelaParametros tela;
    TClassPesquisaParametro pesquisa;
};

}  // namespace

TEST_F(PesquisaParametro, PalavrasNaOrdemComQualquerCoisaEntreElasAteOFimEDepoisRecomeca)
{
    EXPECT_EQ(proximo(QStringLiteral("nota fiscal")), tela.imprimir);
    EXPECT_EQ(tela.focusWidget(), tela.imprimir);
    EXPECT_TRUE(tela.imprimir->font().underline());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // inside the inner page of the outer page behind: both come to the front
    EXPECT_EQ(proximo(QStringLiteral("nota fiscal")), tela.venda);
    EXPECT_EQ(tela.abas->currentWidget(), tela.vendas);
    EXPECT_EQ(tela.internas->currentWidget(), tela.notas);
    EXPECT_EQ(tela.focusWidget(), tela.venda);
    EXPECT_TRUE(tela.venda->font().underline());
    EXPECT_FALSE(tela.imprimir->font().underline());  // the earlier hit loses its underline

    // a label is found but cannot take the focus
    EXPECT_EQ(proximo(QStringLiteral("nota fiscal")), tela.rotuloSerie);
    EXPECT_EQ(tela.focusWidget(), tela.venda);

    // nothing more (the disabled setting and the one on the hidden tab were passed over)
    EXPECT_EQ(proximo(QStringLiteral("nota fiscal")), nullptr);
    EXPECT_THAT(dialogos.textos(), ElementsAre(kFim));
    EXPECT_EQ(dialogos.mensagens().last().titulo, QStringLiteral("Informação"));

    // and the next one starts over at the first control
    EXPECT_EQ(proximo(QStringLiteral("NOTA FISCAL")), tela.imprimir);
    EXPECT_EQ(tela.abas->currentWidget(), tela.geral);
}

TEST_F(PesquisaParametro, OutroTextoContinuaDeOndeParouETambemParaTras)
{
    EXPECT_EQ(proximo(QStringLiteral("venda")), tela.venda);
    // a new text does not start over: "Imprimir" lies behind
    EXPECT_EQ(proximo(QStringLiteral("imprimir")), nullptr);
    EXPECT_THAT(dialogos.textos(), ElementsAre(kFim));
    // after the end a backward search starts at the last control
    EXPECT_EQ(anterior(QStringLiteral("nota")), tela.rotuloSerie);
    EXPECT_EQ(anterior(QStringLiteral("nota")), tela.venda);
    EXPECT_EQ(anterior(QStringLiteral("nota")), tela.antes);
    EXPECT_EQ(anterior(QStringLiteral("nota")), tela.imprimir);
}

TEST_F(PesquisaParametro, TextoEmBrancoOuADicaPedemONome)
{
    const QString pedido = QStringLiteral("Favor informar o nome da configuração para pesquisa.");
    for (const QString& texto : {QStringLiteral("   "), QStringLiteral("Localizar parâmetro...")}) {
        dialogos.limpar();
        EXPECT_EQ(proximo(texto), nullptr) << texto.toStdString();
        EXPECT_THAT(dialogos.textos(), ElementsAre(pedido));
        EXPECT_EQ(tela.focusWidget(), tela.busca);
    }
}

TEST_F(PesquisaParametro, TelaFechadaEsquecidaENovaComecaDoInicio)
{
    EXPECT_EQ(proximo(QStringLiteral("venda")), tela.venda);
    pesquisa.Liberar(&tela);
    EXPECT_EQ(pesquisa.UltimoEncontrado(&tela), nullptr);
    EXPECT_EQ(proximo(QStringLiteral("nota")), tela.imprimir);
}

}  // namespace teste_shell_pesquisa_screens_pesquisa_parametro_test
