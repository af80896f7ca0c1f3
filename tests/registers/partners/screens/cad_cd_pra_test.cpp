// The payment terms register's form through its real widgets: its table of
// controls held against the form, the captions, limits and kinds of the
// fields, a size that fits the smallest screen, the search grid with its
// type-ahead and Esc, and the bank look-up following a code left with
// Enter, on a real database.
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "registers/partners/controles_cad_cd_pra.h"
#include "registers/partners/cond_pag_topicos_teste.h"
#include "registers/partners/screens/cad_cd_pra.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cad_cd_pra_test {

using ::testing::ElementsAre;
using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the real form on the screen with MotorCadCdPraFalso standing in for the engine, while the
// integration and search topics are the real classes working on the base fixture's connection.
// Tests therefore drive the widgets and read the outcome from the form, from estado or from what
// the fake engine recorded.
class TelaCadCdPra : public CondPagTopicosTeste {
protected:
    void SetUp() override
    {
        CondPagTopicosTeste::SetUp();
        tela = new TCadCdPra;
        // The order is fixed by the references: the integration topic takes the engine and the
        // form, and the search topic takes the integration topic as well.
        motor = std::make_unique<MotorCadCdPraFalso>(estado, cn.get());
        integracao = std::make_unique<TIntegracaoCondPag>(*motor, *tela, estado, cn.get());
        pesquisa = std::make_unique<TPesquisaCondPag>(*motor, *tela, estado, *integracao, cn.get());
        // Engine and integration topic point at each other, so this half of the link can only be
        // set once both exist.
        motor->integracao = integracao.get();
        tela->LigarTopicos(integracao.get(), pesquisa.get());
        integracao->FormCreate();
        motor->Reabrir(false);
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        // The form goes before the topics it points to.
        delete tela.data();
        CondPagTopicosTeste::TearDown();
    }
    // Finds a control by object name and type together. A missing or wrongly typed one records a
    // failure with its name but still returns null, which is why the loops below add an ASSERT
    // before using the pointer.
    template <class W>
    W* controle(const char* Nome) const
    {
        auto* w = tela->findChild<W*>(QString::fromLatin1(Nome));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    // Sends the key to whichever widget holds the focus, or to the form when none does, so a test
    // must place the focus first. Pending events are run before returning, so that assertions see
    // the settled state.
    void tecla(Qt::Key Tecla) const
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela.data(), Tecla);
        QApplication::processEvents();
    }

    // A QPointer turns null by itself when the form is destroyed: a test can detect a closed form
    // with isNull(), and the delete in TearDown then does nothing.
    QPointer<TCadCdPra> tela;
};

}  // namespace

TEST_F(TelaCadCdPra, TheFormHoldsEveryControlWithItsCaptionLimitsAndKind)
{
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadCdPra::Nomes), "");
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Prazos de Pagamento"_s);

    // Edits: the maximum length, and for the numeric ones the decimals.
    struct Campo {
        const char* Nome;
        int Maximo;
        int Decimais;  // -1: a plain edit
    };
    // Percent12 has room for exactly "100,00", six characters. The 32767 of Prazo7 is QLineEdit's
    // default, meaning that no limit was set on it.
    const Campo campos[] = {
        {"CodPrazo", 3, -1},        {"Descricao", 20, -1},      {"DescPriVenc", 15, -1},
        {"AumentoPreco1", 7, 2},    {"TxEmissaoBoleto", 7, 2},  {"PercPerda", 7, 2},
        {"PercAutorizado", 7, 2},   {"NumDiaVencer", 2, 0},     {"Carencia", 2, 0},
        {"NumParcelas", 3, 0},      {"edtInterParcelas", 2, 0}, {"Percent12", 6, 2},
        {"DiasCompensacao", 5, 0},  {"CodAgen", 5, -1},         {"Prazo7", 32767, 0},
    };
    for (const Campo& c : campos) {
        SCOPED_TRACE(c.Nome);
        auto* e = controle<QLineEdit>(c.Nome);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->maxLength(), c.Maximo);
        auto* n = qobject_cast<TNumEdit*>(e);
        // Holds in both directions: CodAgen, with -1, must not be a TNumEdit, while Carencia, with
        // 0, must be one that shows no decimals.
        EXPECT_EQ(n != nullptr, c.Decimais >= 0);
        if (n)
            EXPECT_EQ(n->Decimals(), c.Decimais);
    }
    EXPECT_EQ(controle<QLineEdit>("DescPriVenc")->toolTip(), u"Descrição do Primeiro Vencimento (Opcional)"_s);
    // In a Qt mask each 0 is an optional digit, the dots are fixed, and the character after the
    // semicolon fills the empty positions.
    EXPECT_EQ(controle<QLineEdit>("ContaCxa")->inputMask(), u"00.00.000;_"_s);

    // Radio groups with their items; the captions of the groups.
    const QPair<const char*, QStringList> grupos[] = {
        {"rgCondicao", {u"Prazos"_s, u"Parcelas"_s}},
        {"TipoVenda", {u"Financeiras"_s, u"Convênio"_s, u"Nenhum"_s}},
        {"rgTipoIntegracao", {u"Bancos"_s, u"Caixa"_s, u"Receber"_s, u"Rec. Parc. Única"_s}},
    };
    for (const auto& [nome, itens] : grupos) {
        auto* g = controle<TRadioGroup>(nome);
        ASSERT_NE(g, nullptr);
        QStringList lidos;
        for (int i = 0; i < g->Count(); ++i)
            lidos << g->Botao(i)->text();
        // Order counts as well as wording, because items are addressed by position: Botao(1) of
        // rgTipoIntegracao has to be "Caixa".
        EXPECT_EQ(lidos, itens) << nome;
    }
    EXPECT_EQ(controle<QGroupBox>("gbintegracao")->title(), u"Tipo de Integração"_s);
    EXPECT_EQ(controle<QPushButton>("BtAnterior")->text(), u"A&nterior"_s);
    auto* caderno = controle<QStackedWidget>("nbDadosFatu");
    // Stops the test here on a wrong count, since widget() returns null for a page that does not
    // exist.
    ASSERT_EQ(caderno->count(), 2);
    EXPECT_EQ(caderno->widget(0)->objectName(), u"Bancos"_s);
    EXPECT_EQ(caderno->widget(1)->objectName(), u"Caixa"_s);

    auto* grade = controle<QTableWidget>("GridPrazos");
    QStringList titulos;
    for (int c = 0; c < grade->columnCount(); ++c)
        titulos << grade->horizontalHeaderItem(c)->text();
    // Three titles are compared by wording and position; the other 24 are covered by the count
    // alone.
    EXPECT_EQ(titulos.mid(0, 3), QStringList({u"Descrição"_s, u"Código do Prazo"_s, u"Prazo 1"_s}));
    EXPECT_EQ(titulos.size(), 27);
    EXPECT_TRUE(grade->isHidden());
}

TEST_F(TelaCadCdPra, TheWindowFitsTheSmallestScreen)
{
    // The hint is the least the layout accepts and the size is what the form really took; either
    // could be too large on its own.
    const QSize minimo = tela->minimumSizeHint();
    EXPECT_LE(minimo.width(), 1366);
    EXPECT_LE(minimo.height(), 700);
    EXPECT_LE(tela->width(), 1366);
    EXPECT_LE(tela->height(), 700);
    // Every twelfth pair shows without scrolling sideways.
    EXPECT_TRUE(tela->findChild<QWidget*>(u"Percent12"_s)->isVisible());
}

TEST_F(TelaCadCdPra, APercentageOfAHundredCanBeTypedInFrontOfTheZeros)
{
    // The field reached by Enter, then clicked: the cursor stands before
    // "0,00" and the digits go in front of it.
    auto* percent = controle<TNumEdit>("Percent1");
    // Enabled by hand because no mode that opens the field was entered, and a disabled widget
    // takes neither focus nor keys.
    percent->setEnabled(true);
    percent->setFocus();
    QTest::mouseClick(percent, Qt::LeftButton, {}, QPoint(percent->width() - 4, percent->height() / 2));
    percent->setCursorPosition(0);
    QTest::keyClicks(percent, u"100"_s);
    percent->clearFocus();
    // Three digits placed before an untouched "0,00" would read 1000,00; the field must end at
    // 100.
    EXPECT_DOUBLE_EQ(percent->Value(), 100.0) << percent->text().toStdString();
}

TEST_F(TelaCadCdPra, TheGridTypesAheadAndEscLeavesTheSearch)
{
    tela->findChild<QPushButton*>(u"BtPesq"_s)->click();
    QApplication::processEvents();
    auto* grade = controle<QTableWidget>("GridPrazos");
    ASSERT_TRUE(grade->isVisible());
    EXPECT_FALSE(controle<QLineEdit>("Descricao")->isVisible());
    EXPECT_EQ(grade->rowCount(), 4);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // Each letter arrives as its own key press, so reaching "CA" shows that the search text
    // accumulates between keys.
    QTest::keyClicks(grade, u"CA"_s);
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(estado.TextoPesquisa, u"CA"_s);

    tecla(Qt::Key_Escape);
    EXPECT_TRUE(estado.TextoPesquisa.isEmpty());
    EXPECT_FALSE(grade->isVisible());
    EXPECT_TRUE(controle<QLineEdit>("Descricao")->isVisible());
    // During a search Esc only goes back to the fields; the form itself must survive it.
    EXPECT_FALSE(tela.isNull());

    // A double click shows the row in consultation (Pesquisa enabled again
    // as the engine's idle state leaves it).
    controle<QPushButton>("BtPesq")->setEnabled(true);
    // click() does nothing on a disabled button, so the grid would stay hidden without the line
    // above.
    controle<QPushButton>("BtPesq")->click();
    ASSERT_TRUE(grade->isVisible());
    grade->setCurrentCell(2, 0);
    // The signal is emitted directly, without a mouse, so the current cell is set beforehand as a
    // real double click would do. Rows count from zero: row 2 is the third, code 003.
    emit grade->cellDoubleClicked(2, 0);
    QApplication::processEvents();
    EXPECT_EQ(motor->mostrado, u"003"_s);
    EXPECT_EQ(tela->Status(), u"Consulta"_s);
    EXPECT_TRUE(controle<QPushButton>("BtProximo")->isVisible());
}

TEST_F(TelaCadCdPra, ABankCodeLeftWithEnterIsPaddedAndItsLookUpFollows)
{
    // Brings up the integration fields cleared and enabled without entering an inclusion or
    // alteration; the bank code must be visible to receive the focus.
    integracao->Limpar();
    integracao->Habilitar(true);
    integracao->PMostraIntegracao();
    auto* codBanco = controle<QLineEdit>("CodBanco");
    auto* bancos = controle<QComboBox>("MostraBanco");
    ASSERT_TRUE(codBanco->isVisible());
    codBanco->setFocus();
    QTest::keyClicks(codBanco, u"1"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(codBanco->text(), u"0001"_s);
    EXPECT_EQ(bancos->currentText(), u"BANCO DO BRASIL"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    codBanco->setFocus();
    // Without this the 9 would be typed beside the "0001" left from the first half.
    codBanco->clear();
    QTest::keyClicks(codBanco, u"9"_s);
    tecla(Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Banco Inválido !"_s));
    EXPECT_EQ(codBanco->text(), QString());
    // An index of -1 means nothing is selected, so the bank found earlier does not linger beside
    // an emptied code.
    EXPECT_EQ(bancos->currentIndex(), -1);

    // Choosing "Caixa" turns the notebook to its page.
    controle<TRadioGroup>("rgTipoIntegracao")->Botao(1)->click();
    QApplication::processEvents();
    EXPECT_EQ(controle<QStackedWidget>("nbDadosFatu")->currentIndex(), 1);
    EXPECT_TRUE(controle<QLineEdit>("ContaCxa")->isVisible());
}

}  // namespace teste_registers_partners_screens_cad_cd_pra_test
