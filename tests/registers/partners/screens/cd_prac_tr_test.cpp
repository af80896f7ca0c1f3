// The territory register as a user works it: opened by its form name as
// one child window that fits the smallest screen, its table of controls
// held against the real form, a territory typed with its cities through
// the cities panel and saved, Cancelar after cities were added, and the
// search grid driven by the keyboard, on a real database.
#include "access/sessao/sessao.h"
#include "core/sessao/tabela_acessos.h"
#include "registers/partners/controles_cd_prac_tr.h"
#include "registers/partners/screens/cd_prac_tr.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cd_prac_tr_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Exercises the territory register from its form name down to the rows it writes in PRACTRA. SetUp
// grants access and leaves three known cities; abrir() then opens the screen, clicar() presses
// buttons only when a user could, and cidade() feeds the cities panel, whose grid cidadesNaGrade()
// reads back. The tests depend on one rule of the screen: cities gathered in the panel reach the
// database only with BtOk, one row for each city.
class TelaCdPracTr : public JanelaRegistrosTeste {
protected:
    // The same constant goes to the base fixture and to AbrirTelaForm, so the two cannot drift
    // apart.
    TelaCdPracTr() : JanelaRegistrosTeste({}, {QString::fromLatin1(TFCdPracTr::kAbridor)}) {}

    void SetUp() override
    {
        JanelaRegistrosTeste::SetUp();
        // Level 3 is given twice, to the session and to the access table, under names that differ
        // in case.
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FCdPracTr"_s);
        TabelaAcessos().Adicionar(u"FCDPRACTR"_s, u"3"_s);
        // Emptied first so that exactly these three cities exist. The one in RJ is there to be
        // refused when SP is the chosen state.
        banco.executar(u"DELETE FROM CIDADES"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00123', 'CAMPINAS', 'SP')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('50308', 'SAO PAULO', 'SP')"_s);
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('04557', 'RIO DE JANEIRO', 'RJ')"_s);
    }

    TFCdPracTr* abrir()
    {
        AbrirTelaForm(QString::fromLatin1(TFCdPracTr::kAbridor));
        QApplication::processEvents();
        return aberta<TFCdPracTr>();
    }
    // Searches all descendants by object name and type; either one not matching gives null.
    template <class W>
    static W* controle(TFCdPracTr* Tela, const char* Nome)
    {
        return Tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    // ASSERT_* needs a void function and returns only from this one, so a failure here is recorded
    // but the calling test carries on.
    static void clicar(TFCdPracTr* Tela, const char* Botao)
    {
        auto* b = controle<QAbstractButton>(Tela, Botao);
        ASSERT_NE(b, nullptr) << Botao;
        // Checked before the click because a disabled button would swallow it, and the failure
        // would only show up later.
        ASSERT_TRUE(b->isEnabled()) << Botao;
        ASSERT_TRUE(b->isVisible()) << Botao;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // A state chosen in the list, a city code typed and Incluir Cidade.
    static void cidade(TFCdPracTr* Tela, const QString& Uf, const QString& Codigo)
    {
        auto* estados = controle<QComboBox>(Tela, "cbEstados");
        estados->setCurrentIndex(estados->findText(Uf));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so it is emitted by hand.
        emit estados->activated(estados->currentIndex());
        QApplication::processEvents();
        auto* codigo = controle<QLineEdit>(Tela, "CodCidade");
        ASSERT_TRUE(codigo->isEnabled());
        codigo->setFocus();
        // Removes what the previous city left, or the new digits would be added to it.
        codigo->clear();
        QTest::keyClicks(codigo, Codigo);
        clicar(Tela, "BtIncCidade");
    }
    static QStringList cidadesNaGrade(TFCdPracTr* Tela)
    {
        QStringList r;
        auto* g = controle<QTableWidget>(Tela, "GridCidades");
        // Column 1 holds the city name, and each row needs an item there because it is read
        // without a null check.
        for (int l = 0; l < g->rowCount(); ++l)
            r << g->item(l, 1)->text();
        return r;
    }
};

}  // namespace

TEST_F(TelaCdPracTr, AbrePeloNomeDoFormularioUmaVezECabeNaTela)
{
    TFCdPracTr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Praça de Trabalho"_s);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPracTr::Nomes), "");
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
    // Opening again returns the same window, not a second one.
    EXPECT_EQ(abrir(), tela);
    EXPECT_EQ(controle<QComboBox>(tela, "cbEstados")->count(), 27);
    EXPECT_EQ(controle<QLineEdit>(tela, "CodPraca")->maxLength(), 4);
    EXPECT_EQ(controle<QLineEdit>(tela, "Descricao")->maxLength(), 40);
    EXPECT_TRUE(controle<QAbstractButton>(tela, "BtInc")->isEnabled());
    EXPECT_FALSE(controle<QAbstractButton>(tela, "BtOk")->isEnabled());
    EXPECT_FALSE(controle<QWidget>(tela, "PnlCidades")->isVisible());
}

TEST_F(TelaCdPracTr, PracaDigitadaComSuasCidadesPeloPainel)
{
    TFCdPracTr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    // PRACTRA is empty, so the first code offered is 0001.
    EXPECT_EQ(controle<QLineEdit>(tela, "CodPraca")->text(), u"0001"_s);
    auto* descricao = controle<QLineEdit>(tela, "Descricao");
    descricao->setFocus();
    QTest::keyClicks(descricao, u"zona norte"_s);
    EXPECT_EQ(descricao->text(), u"ZONA NORTE"_s);
    clicar(tela, "BtCidades");
    EXPECT_TRUE(controle<QWidget>(tela, "PnlCidades")->isVisible());
    // The two panels take turns: showing the cities hides the operation buttons.
    EXPECT_FALSE(controle<QWidget>(tela, "PnlOperacao")->isVisible());
    EXPECT_EQ(tela->windowTitle(), u"Inclusão de Cidades por Praça de Trabalho"_s);
    // Three cases in turn: 50308 is accepted as typed, 123 is completed to 00123, and 04557 exists
    // but belongs to RJ, so it is refused under SP.
    cidade(tela, u"SP"_s, u"50308"_s);
    cidade(tela, u"SP"_s, u"123"_s);
    cidade(tela, u"SP"_s, u"04557"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cidade informada não cadastrada!"_s));
    // The grid is sorted, not kept in typing order: 50308 went in first but SAO PAULO comes last.
    EXPECT_THAT(cidadesNaGrade(tela), ElementsAre(u"CAMPINAS"_s, u"SAO PAULO"_s));
    // Esc in the panel goes back to the register.
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(controle<QWidget>(tela, "PnlCidades")->isVisible());
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Praça de Trabalho"_s);
    // Leaving the panel writes nothing; the cities wait in the screen until OK.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRACTRA"_s).toInt(), 0);
    // Drops the refusal message so that the next check sees only what OK says.
    dialogos.limpar();
    clicar(tela, "BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Praça de trabalho gravada com sucesso!"_s));
    // Two cities give two rows that repeat the code and description.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRACTRA WHERE CODPRACA = '0001' AND DESCRICAO = 'ZONA NORTE'"_s).toInt(),
              2);
    EXPECT_EQ(controle<QLineEdit>(tela, "CodPraca")->text(), u"0002"_s);
    // Cities added to the next one and Cancelar: nothing is written.
    descricao->setFocus();
    QTest::keyClicks(descricao, u"OUTRA"_s);
    clicar(tela, "BtCidades");
    cidade(tela, u"SP"_s, u"123"_s);
    clicar(tela, "BtVoltarCid");
    clicar(tela, "BtCancelar");
    // Still the two rows of territory 0001, so the cancelled one left nothing behind.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRACTRA"_s).toInt(), 2);
    EXPECT_TRUE(controle<QAbstractButton>(tela, "BtInc")->isEnabled());
}

TEST_F(TelaCdPracTr, GradeDePesquisaPeloTeclado)
{
    banco.executar(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0001', 'UM', '00123')"_s);
    banco.executar(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0004', 'QUATRO', '00123')"_s);
    banco.executar(u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) VALUES ('0004', 'QUATRO', '50308')"_s);
    TFCdPracTr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtPesq");
    auto* grade = controle<QTableWidget>(tela, "GridPracTra");
    ASSERT_TRUE(grade->isVisible());
    // Three rows are stored but territory 0004 has two of them, so the grid lists each code once.
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_FALSE(controle<QWidget>(tela, "BtSair")->isVisible());
    grade->setFocus();
    // There is no 0003, so the selection lands on the next code up, 0004, in row 1.
    QTest::keyClicks(grade, u"0003"_s);
    EXPECT_EQ(grade->currentRow(), 1);
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(grade->isVisible());
    EXPECT_EQ(controle<QLineEdit>(tela, "Descricao")->text(), u"QUATRO"_s);
    EXPECT_EQ(tela->Status(), u"Consulta"_s);
    // The cities of the territory, read-only.
    clicar(tela, "BtCidades");
    EXPECT_THAT(cidadesNaGrade(tela), ElementsAre(u"CAMPINAS"_s, u"SAO PAULO"_s));
    // In a consultation the panel shows the cities but does not let one be added.
    EXPECT_FALSE(controle<QWidget>(tela, "BtIncCidade")->isEnabled());
    clicar(tela, "BtVoltarCid");
    clicar(tela, "BtCancelar");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_partners_screens_cd_prac_tr_test
