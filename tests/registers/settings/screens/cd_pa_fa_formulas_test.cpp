// The three price-formula pages of the billing parameters as the form holds
// them in its tab control: they fit the 1366×768 desktop, carry every
// control their engine names, filter and check the samples typed into
// their grids, and test the formulas typed into their memos.
#include "core/db/sql_connection.h"
#include "registers/settings/controles_cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa_formulas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_screens_cd_pa_fa_formulas_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

class CdPaFaFormulasTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        janela = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(janela.get());
        abas = new QTabWidget(janela.get());
        l->addWidget(abas);
        paginas = std::make_unique<TCdPaFaFormulas>(controles, *janela, *abas, cn.get());
        paginas->Formulas().Carregar(nullptr);
        janela->show();
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        paginas.reset();
        janela.reset();
    }
    template <class W>
    W* controle(const QString& Nome)
    {
        return qobject_cast<W*>(controles.Controle(Nome));
    }
    // Types Texto into the "Valor" cell of the row (counted from 1) and
    // presses Enter in its editor.
    void digitar(const QString& Grade, int Linha, const QString& Texto)
    {
        auto* g = controle<QTableWidget>(Grade);
        g->setCurrentCell(Linha - 1, 2);
        g->editItem(g->item(Linha - 1, 2));
        auto* editor = qobject_cast<QLineEdit*>(g->indexWidget(g->model()->index(Linha - 1, 2)));
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClicks(editor, Texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QString celula(const QString& Grade, int Linha)
    {
        return controle<QTableWidget>(Grade)->item(Linha - 1, 2)->text();
    }

    DialogosRoteirizados dialogos;
    TControlesNomeados controles;
    std::unique_ptr<QWidget> janela;
    QTabWidget* abas = nullptr;
    std::unique_ptr<TCdPaFaFormulas> paginas;
};

TEST_F(CdPaFaFormulasTela, PaginasCabemNaTelaComOsControlesDoMotor)
{
    EXPECT_EQ(controlesAusentes(controles, controlesCdPaFaFormulas::Nomes), std::string());
    ASSERT_EQ(abas->count(), 3);
    EXPECT_EQ(abas->tabText(0), u"Preço de Custo"_s);
    EXPECT_EQ(abas->tabText(1), u"Sugestão de  Venda"_s);
    EXPECT_EQ(abas->tabText(2), u"Preço de Custo Sem Imp. Recuperáveis"_s);
    const QSize minimo = janela->minimumSizeHint();
    EXPECT_LE(minimo.width(), 1366);
    EXPECT_LE(minimo.height(), 768);
    auto* g = controle<QTableWidget>(u"gridvar"_s);
    EXPECT_EQ(g->rowCount(), 56);
    EXPECT_EQ(g->columnWidth(1), 248);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), u"Valor"_s);
    EXPECT_EQ(controle<QTableWidget>(u"GridVarPV"_s)->rowCount(), 40);
    EXPECT_EQ(controle<QTableWidget>(u"GridVarPC_PSI"_s)->rowCount(), 57);
    EXPECT_EQ(controle<QLabel>(u"ContadorRegressivoPV"_s)->text(), u"Restam 500 caracteres"_s);
    EXPECT_TRUE(controle<QLineEdit>(u"edtSugestPrecoLR"_s)->isReadOnly());
}

TEST_F(CdPaFaFormulasTela, AmostrasDigitadasNaGradeSaoFiltradasEConferidas)
{
    // The regime row takes letters; Enter stores them upper-cased and moves on.
    digitar(u"gridvar"_s, 55, u"r"_s);
    EXPECT_EQ(celula(u"gridvar"_s, 55), u"R"_s);
    EXPECT_EQ(controle<QTableWidget>(u"gridvar"_s)->currentRow(), 55);
    digitar(u"gridvar"_s, 55, u"X"_s);
    EXPECT_EQ(celula(u"gridvar"_s, 55), u""_s);
    // A number row drops letters and shows the number formatted.
    digitar(u"gridvar"_s, 1, u"a1.234,5b6"_s);
    EXPECT_EQ(celula(u"gridvar"_s, 1), u"1.234,56"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor inválido.\rPara regime tributário informe S (Optante pelo "
                                               u"simples) ou R (Lucro real) ou P (Lucro presumido)."_s));
    // The title and meaning columns are not edited.
    auto* g = controle<QTableWidget>(u"gridvar"_s);
    EXPECT_FALSE(g->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g->item(0, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(CdPaFaFormulasTela, FormulaDigitadaECalculadaPelasAmostras)
{
    digitar(u"gridvar"_s, 1, u"10"_s);
    digitar(u"gridvar"_s, 2, u"5"_s);
    auto* memo = controle<QPlainTextEdit>(u"FormulaPC"_s);
    memo->setFocus();
    QTest::keyClicks(memo, u" * (1 + MF_ALIQIPI / 100)"_s);
    // A double click on a variable's name inserts it at the caret.
    memo->moveCursor(QTextCursor::Start);
    auto* g = controle<QTableWidget>(u"gridvar"_s);
    g->setCurrentCell(0, 0);
    emit g->cellDoubleClicked(0, 0);
    EXPECT_EQ(memo->toPlainText(), u"MF_PrecoNf * (1 + MF_ALIQIPI / 100)"_s);
    QTest::mouseClick(controle<QPushButton>(u"BtCalc"_s), Qt::LeftButton);
    EXPECT_EQ(controle<QLineEdit>(u"PrecoCusto"_s)->text(), u"10,50"_s);

    // The third tab's buttons each test their own memo into their own field.
    digitar(u"GridVarPC_PSI"_s, 1, u"8"_s);
    controle<QPlainTextEdit>(u"memFormulaPC_LR"_s)->setPlainText(u"MF_PrecoNf * 2"_s);
    controle<QPlainTextEdit>(u"memFormulaPC_LP"_s)->setPlainText(u"MF_PrecoNf / 2"_s);
    QTest::mouseClick(controle<QPushButton>(u"btnCalcLucroReal"_s), Qt::LeftButton);
    QTest::mouseClick(controle<QPushButton>(u"btnCalcLucroPresumido"_s), Qt::LeftButton);
    EXPECT_EQ(controle<QLineEdit>(u"edtSugestPrecoLR"_s)->text(), u"16,00"_s);
    EXPECT_EQ(controle<QLineEdit>(u"edtSugestPrecoLP"_s)->text(), u"4,00"_s);

    // An operator button inserts its caption into the sale formula, and the
    // counter follows.
    auto* venda = controle<QPlainTextEdit>(u"FormulaPV"_s);
    venda->setPlainText(u"MF_Lucro"_s);
    venda->moveCursor(QTextCursor::End);
    QTest::mouseClick(janela->findChild<QPushButton*>(u"btnMaisPV"_s), Qt::LeftButton);
    EXPECT_EQ(venda->toPlainText(), u"MF_Lucro+"_s);
    EXPECT_EQ(controle<QLabel>(u"ContadorRegressivoPV"_s)->text(), u"Restam 491 caracteres"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_settings_screens_cd_pa_fa_formulas_test
