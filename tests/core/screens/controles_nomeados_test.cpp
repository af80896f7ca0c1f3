/*
 * Exercises a registry that finds a form's controls by name and reads or writes them in one way
 * whatever their widget class. The fixture builds a window and a registry for each test; part of
 * the controls come from the line builder, the others are named and registered by hand. The tests
 * write through the registry, then check its answer or look at the Qt widget itself, so that what
 * is shown and what is answered can be told apart. A name that is not registered, or one that does
 * not fit the call, has to end in EMovanta.
 */
#include "core/funcoes/excecao.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace teste_core_screens_controles_nomeados_test {

namespace {

// A form with one control of each kind, each under its name.
class ControlesNomeados : public ::testing::Test {
protected:
    // Both members are built before this body runs, so the window can already own the layout and
    // the controls made here.
    ControlesNomeados()
    {
        auto* layout = new QVBoxLayout(&janela);
        {
            TLinhaControles l(&janela, controles, layout);
            l.campo(QStringLiteral("Frete"), 80).caixa(QStringLiteral("CheckImprimir"), QStringLiteral("Emitir NF"));
            // The tests fill TipoFrete with plain items and use it by position, and fill
            // MostraOperacao with pairs of code and description.
            l.lista(QStringLiteral("TipoFrete"), 120, false).lista(QStringLiteral("MostraOperacao"), 200);
        }
        auto junta = [this](QWidget* w, const char* nome) {
            // The object name has to be set first: this form of Registrar is given no other name
            // to file the widget under.
            w->setObjectName(QString::fromLatin1(nome));
            controles.Registrar(w);
        };
        junta(new QPlainTextEdit(&janela), "DadosAdic");
        junta(new QTableWidget(0, 2, &janela), "GridMensagemTrib");
        auto* abas = new QTabWidget(&janela);
        junta(abas, "PageControl1");
        for (const char* pagina : {"Fatur", "Embarque"}) {
            // The page is made without a parent and registered before it joins the tab widget;
            // addTab then takes ownership of it. Its caption gets " aba" added, so a test can tell
            // the caption from the name.
            auto* p = new QWidget;
            junta(p, pagina);
            abas->addTab(p, QString::fromLatin1(pagina) + QStringLiteral(" aba"));
        }
        junta(new TRadioGroup(QStringLiteral(" Tipo de Nota "), {QStringLiteral("Única"), QStringLiteral("Série D")}, 1,
                              &janela),
              "rgTipoNota");
    }
    // Members are destroyed in reverse order, so the registry goes before the window and the
    // widgets it owns.
    QWidget janela;
    TControlesNomeados controles;
};

TEST_F(ControlesNomeados, ReadsAndWritesEachKindByName)
{
    controles.DefinirTexto(QStringLiteral("Frete"), QStringLiteral("12,50"));
    // The text of a check box is its state, here "S", and not its caption "Emitir NF".
    controles.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
    EXPECT_EQ(controles.Texto(QStringLiteral("Frete")), QStringLiteral("12,50"));
    EXPECT_EQ(controles.Texto(QStringLiteral("CheckImprimir")), QStringLiteral("S"));

    controles.DefinirItens(QStringLiteral("TipoFrete"), {QStringLiteral("CIF"), QStringLiteral("FOB")});
    // Filling the list selects nothing, so the index is -1 until one is set; index 1 then gives
    // the second item, FOB.
    EXPECT_EQ(controles.Indice(QStringLiteral("TipoFrete")), -1);
    controles.DefinirIndice(QStringLiteral("TipoFrete"), 1);
    EXPECT_EQ(controles.Texto(QStringLiteral("TipoFrete")), QStringLiteral("FOB"));

    controles.DefinirLinhas(QStringLiteral("DadosAdic"), {QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    EXPECT_EQ(controles.Linhas(QStringLiteral("DadosAdic")),
              (QStringList{QStringLiteral("linha 1"), QStringLiteral("linha 2")}));
    controles.DefinirLinhas(QStringLiteral("DadosAdic"), {});
    // An emptied memo has to read back as no lines at all, not as a list holding one empty line.
    EXPECT_TRUE(controles.Linhas(QStringLiteral("DadosAdic")).isEmpty());

    // The second row is given no cells, yet it is kept and reads back as two empty texts, one for
    // each of the grid's two columns.
    controles.DefinirGrade(QStringLiteral("GridMensagemTrib"), {{QStringLiteral("a"), QStringLiteral("b")}, {}});
    EXPECT_EQ(controles.Grade(QStringLiteral("GridMensagemTrib")),
              (QList<QStringList>{{QStringLiteral("a"), QStringLiteral("b")}, {QString(), QString()}}));

    controles.DefinirIndice(QStringLiteral("rgTipoNota"), 1);
    EXPECT_EQ(controles.Indice(QStringLiteral("rgTipoNota")), 1);
}

// A lookup shows the descriptions and answers with the codes: set by code
// or by description, it shows the row's description; a text of no row is
// kept as typed; a new list keeps the choice whose row is still there.
TEST_F(ControlesNomeados, ALookupIsKeyedByItsCodes)
{
    const QString nome = QStringLiteral("MostraOperacao");
    // The combo is held directly to compare what the user sees with the code that Texto answers.
    auto* combo = qobject_cast<QComboBox*>(controles.Controle(nome));
    controles.DefinirLista(nome, {{QStringLiteral("007"), QStringLiteral("VENDA")},
                                  {QStringLiteral("500"), QStringLiteral("DEVOLUCAO")}});
    EXPECT_TRUE(controles.Texto(nome).isEmpty());
    controles.DefinirTexto(nome, QStringLiteral("500"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("DEVOLUCAO"));
    EXPECT_EQ(controles.Texto(nome), QStringLiteral("500"));
    controles.DefinirTexto(nome, QStringLiteral("VENDA"));
    EXPECT_EQ(controles.Texto(nome), QStringLiteral("007"));
    controles.DefinirTexto(nome, QStringLiteral("999"));
    EXPECT_EQ(controles.Texto(nome), QStringLiteral("999"));
    controles.DefinirTexto(nome, QString());
    EXPECT_TRUE(controles.Texto(nome).isEmpty());

    controles.DefinirTexto(nome, QStringLiteral("007"));
    // The description changes from VENDA to VENDA A VISTA and only the code 007 stays the same, so
    // the choice has to be carried over by code.
    controles.DefinirLista(nome, {{QStringLiteral("007"), QStringLiteral("VENDA A VISTA")}});
    EXPECT_EQ(combo->currentText(), QStringLiteral("VENDA A VISTA"));
    EXPECT_EQ(controles.Texto(nome), QStringLiteral("007"));
}

// A page of a tab widget answers as its tab: caption, enabled, shown.
TEST_F(ControlesNomeados, APageAnswersAsItsTab)
{
    auto* abas = janela.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    EXPECT_EQ(controles.Texto(QStringLiteral("Embarque")), QStringLiteral("Embarque aba"));
    controles.DefinirTexto(QStringLiteral("Embarque"), QStringLiteral("Exportação"));
    // Embarque was added after Fatur, so its tab has index 1.
    EXPECT_EQ(abas->tabText(1), QStringLiteral("Exportação"));

    controles.Mostrar(QStringLiteral("Embarque"), false);
    EXPECT_FALSE(abas->isTabVisible(1));
    EXPECT_FALSE(controles.Visivel(QStringLiteral("Embarque")));
    controles.Mostrar(QStringLiteral("Embarque"), true);
    EXPECT_TRUE(controles.Visivel(QStringLiteral("Embarque")));
    controles.Habilitar(QStringLiteral("Embarque"), false);
    EXPECT_FALSE(abas->isTabEnabled(1));
    EXPECT_FALSE(controles.Habilitado(QStringLiteral("Embarque")));

    // The tab is still disabled from the step above, and it is expected to become the current one
    // all the same.
    controles.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Embarque"));
    EXPECT_EQ(abas->currentIndex(), 1);
    // a control that is no page of the tab widget
    EXPECT_THROW(controles.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Frete")), EMovanta);
    // Here the first name is at fault: Frete is an edit and has no pages.
    EXPECT_THROW(controles.MostrarPagina(QStringLiteral("Frete"), QStringLiteral("Fatur")), EMovanta);
}

TEST_F(ControlesNomeados, AColourIsTheFontsNotTheBackground)
{
    QWidget* frete = controles.Controle(QStringLiteral("Frete"));
    // Read before the colour is set, so the comparison holds whatever background the style gives.
    const QColor fundo = frete->palette().color(QPalette::Base);
    controles.DefinirCor(QStringLiteral("Frete"), Qt::gray);
    EXPECT_EQ(frete->palette().color(QPalette::Text), QColor(Qt::gray));
    EXPECT_EQ(frete->palette().color(QPalette::Base), fundo);
}

TEST_F(ControlesNomeados, AnUnknownNameIsRefused)
{
    EXPECT_THROW(controles.Texto(QStringLiteral("NaoExiste")), EMovanta);
    // Tem answers false where Texto throws, so it is the call to make when a name may be absent.
    EXPECT_FALSE(controles.Tem(QStringLiteral("NaoExiste")));
    EXPECT_TRUE(controles.Tem(QStringLiteral("Frete")));
}

// A widget registered under a second name answers under both; the focus is
// named by the widget's own name when that is registered, else by the
// second name.
TEST_F(ControlesNomeados, ASecondNameReachesTheSameWidget)
{
    auto* frete = static_cast<QLineEdit*>(controles.Controle(QStringLiteral("Frete")));
    controles.Registrar(QStringLiteral("ValorFrete"), frete);
    auto* avulso = new QLineEdit(&janela);
    // This object name is not registered, which is what makes NomeDe fall back to Desconto below.
    avulso->setObjectName(QStringLiteral("edtInterno"));
    controles.Registrar(QStringLiteral("Desconto"), avulso);

    controles.DefinirTexto(QStringLiteral("ValorFrete"), QStringLiteral("12,50"));
    EXPECT_EQ(frete->text(), QStringLiteral("12,50"));
    EXPECT_EQ(controles.NomeDe(frete, &janela), QStringLiteral("Frete"));
    EXPECT_EQ(controles.NomeDe(avulso, &janela), QStringLiteral("Desconto"));
    // Registering under a given name does not also register the widget's own object name.
    EXPECT_FALSE(controles.Tem(QStringLiteral("edtInterno")));
}

}  // namespace

}  // namespace teste_core_screens_controles_nomeados_test
