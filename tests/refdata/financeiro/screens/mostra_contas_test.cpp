/*
 * Drives the screen for choosing a ledger account without a person at it. The fixture fills
 * CONTACT with five accounts and registers an executor for modal dialogs, so that when Executar
 * shows the screen the test's own function types and clicks in it. The choice is then read from
 * the public fields of TFMostraContas. Messages to the user are gathered in dialogos, and the
 * login values, which are global, are reset after each test.
 */
#include "refdata/financeiro/screens/mostra_contas.h"

#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_refdata_financeiro_screens_mostra_contas_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A chart of accounts of two branches, the clerk logged into branch 02.
class MostraContas : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Only accounts of branch 02 are to be listed while ContasPorFilial is on; tests may turn
        // it off before they create the screen.
        ValoresLogin().FilialLogada = QStringLiteral("02");
        ValoresLogin().ContasPorFilial = true;
        conta(1, "1.1.01", "02", "CAIXA", "D", "D", "A");
        conta(12, "1.1.02", "02", "BANCO", "I", "D", "A");
        conta(120, "1.2", "02", "ATIVO", "D", "D", "S");
        conta(13, "2.1.01", "01", "FORNECEDORES", "D", "C", "A");
        conta(14, "1.1.03", "02", "RECEITA", "C", "C", "A");
        // Runs the scripted actions and returns the dialog's result without waiting for input, so
        // the script itself must accept or close the screen. The cast holds because these tests
        // open no other kind of dialog this way.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (usuario)
                usuario(static_cast<TFMostraContas&>(d));
            return d.result();
        });
    }
    void TearDown() override
    {
        // The executor captures the fixture, so it must be removed before the fixture goes away.
        Registro<dialogoModal::Executor>::registrar({});
        ValoresLogin() = TValoresLogin();
    }
    // Inserts one account. The first arg fills the number, and the second fills the six remaining
    // places in a single pass.
    void conta(int reduzida, const char* analitica, const char* filial, const char* descricao, const char* natLanc,
               const char* natSaldo, const char* analSint)
    {
        banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, NATLANCAMENTOS, "
                                      "NATSALDO, ANALSINT, GRAU) VALUES (%1, '%2', '%3', '%4', '%5', '%6', '%7', 3)")
                           .arg(reduzida)
                           .arg(QLatin1String(analitica), QLatin1String(filial), QLatin1String(descricao),
                                QLatin1String(natLanc), QLatin1String(natSaldo), QLatin1String(analSint)));
    }
    // Finds the controls by object name, so renaming them in the screen makes these return null.
    static QLineEdit* pesquisa(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("EdPesquisa")); }
    static QTableView* grade(QDialog& d) { return d.findChild<QTableView*>(QStringLiteral("DBGrid1")); }

    DialogosRoteirizados dialogos;
    // Actions to carry out on the open screen; when it is empty the dialog returns at once with
    // the result it has.
    std::function<void(TFMostraContas&)> usuario;
};

TEST_F(MostraContas, ContasDeDebitoAnaliticasDaFilial)
{
    TFMostraContas tela(cn.get());
    // D also admits accounts of nature I, so CAIXA and BANCO stay. RECEITA drops out by nature,
    // ATIVO because it is synthetic and FORNECEDORES by branch.
    tela.NatLancamentos = QStringLiteral("D");
    tela.PermiteSintetica = false;
    tela.Ordem = 0;
    QStringList mostradas;
    QString natureza;
    usuario = [&](TFMostraContas& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Contas Contábeis Débito"));
        mostradas = t.ContasMostradas();
        natureza = grade(t)->model()->index(1, 3).data().toString();
        pesquisa(t)->setFocus();
        // Down in the search box moves the selection in the grid from CAIXA to BANCO, and Return
        // in the grid then accepts that row.
        QTest::keyClick(pesquisa(t), Qt::Key_Down);
        grade(t)->setFocus();
        QTest::keyClick(grade(t), Qt::Key_Return);
    };
    EXPECT_TRUE(tela.Executar());
    EXPECT_THAT(mostradas, ElementsAre(QStringLiteral("1.1.01"), QStringLiteral("1.1.02")));
    EXPECT_EQ(natureza, QStringLiteral("Indiferente"));
    EXPECT_EQ(tela.ContaAnal, QStringLiteral("1.1.02"));
    EXPECT_EQ(tela.Descricao, QStringLiteral("BANCO"));
    EXPECT_EQ(tela.ContaRedu, 12);
    // NatLancamentos is both filter and result: it went in as D and comes back as I, the nature of
    // the chosen account. It must be set again before the screen is reused with the same filter.
    EXPECT_EQ(tela.NatLancamentos, QStringLiteral("I"));
    EXPECT_EQ(tela.NatSaldo, QStringLiteral("D"));
    EXPECT_EQ(tela.AnalSint, QStringLiteral("A"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(MostraContas, PesquisaPorParteEOrdemPelasLetras)
{
    // Without the branch filter, and with no nature or synthetic setting given, all five accounts
    // can appear.
    ValoresLogin().ContasPorFilial = false;
    TFMostraContas tela(cn.get());
    QStringList analitica;
    QStringList reduzida;
    QStringList antesDoD;
    QStringList depoisDoD;
    usuario = [&](TFMostraContas& t) {
        // The buttons are taken by position: 0 searches the analytic code, 1 the reduced code and
        // 2 the description.
        const auto por = t.findChild<QGroupBox*>(QStringLiteral("rgPesquisa"))->findChildren<QRadioButton*>();
        por.at(0)->click();
        pesquisa(t)->setFocus();
        QTest::keyClicks(pesquisa(t), QStringLiteral("1.1"));
        analitica = t.ContasMostradas();
        // Clears the box between searches, since typed keys would otherwise be added to the
        // previous text.
        QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("BtLimpar")), Qt::LeftButton);
        por.at(1)->click();
        pesquisa(t)->setFocus();
        // The letter is dropped and 12 remains. The reduced code must match in full, while the
        // analytic search above accepted 1.1 as part of three codes.
        QTest::keyClicks(pesquisa(t), QStringLiteral("1x2"));  // only digits and "."
        reduzida = t.ContasMostradas();
        QTest::mouseClick(t.findChild<QPushButton*>(QStringLiteral("BtLimpar")), Qt::LeftButton);
        por.at(2)->click();
        pesquisa(t)->setFocus();
        QTest::keyClick(pesquisa(t), Qt::Key_A);  // by analytic code, "A" typed
        antesDoD = t.ContasMostradas();
        QTest::keyClick(pesquisa(t), Qt::Key_Backspace);
        QTest::keyClick(pesquisa(t), Qt::Key_D);  // by description
        // With the box empty the whole list returns, now sorted by description: ATIVO, BANCO,
        // CAIXA, FORNECEDORES, RECEITA.
        pesquisa(t)->clear();
        depoisDoD = t.ContasMostradas();
        // Closes without choosing. The lists are copied before this, while the screen still shows
        // them.
        QTest::keyClick(pesquisa(t), Qt::Key_Escape);
    };
    EXPECT_FALSE(tela.Executar());
    EXPECT_THAT(analitica, ElementsAre(QStringLiteral("1.1.02"), QStringLiteral("1.1.01"), QStringLiteral("1.1.03")));
    EXPECT_THAT(reduzida, ElementsAre(QStringLiteral("1.1.02")));  // 12, not 120
    EXPECT_THAT(antesDoD, ElementsAre(QStringLiteral("1.2")));      // ATIVO begins with A
    EXPECT_THAT(depoisDoD, ElementsAre(QStringLiteral("1.2"), QStringLiteral("1.1.02"), QStringLiteral("1.1.01"),
                                       QStringLiteral("2.1.01"), QStringLiteral("1.1.03")));
    // Cancelling leaves the account fields empty, but the sort order last used stays in Ordem.
    EXPECT_TRUE(tela.ContaAnal.isEmpty());
    EXPECT_EQ(tela.ContaRedu, 0);
    EXPECT_EQ(tela.Ordem, 2);
}

TEST_F(MostraContas, SemContasAvisaESaiSemMostrar)
{
    banco.executar(QStringLiteral("DELETE FROM CONTACT"));
    struct Caso {
        bool porFilial;
        const char* natureza;
        const char* texto;
    };
    const Caso casos[] = {
        {true, "C", "Não localizou nenhuma Conta de Crédito na Empresa atual !"},
        {true, "D", "Não localizou nenhuma Conta de Débito na Empresa atual !"},
        {true, "", "Não localizou nenhuma Conta foi na Empresa atual !"},
        {false, "C", "Não localizou nenhuma Conta de Crédito !"},
        {false, "D", "Não localizou nenhuma Conta de Débito !"},
        {false, "I", "Não localizou nenhuma Conta !"},
    };
    // Fails the test if the screen is opened, since with nothing to list Executar must warn and
    // return false beforehand.
    usuario = [](TFMostraContas&) { ADD_FAILURE() << "a lista vazia não se mostra"; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ValoresLogin().ContasPorFilial = c.porFilial;
        TFMostraContas tela(cn.get());
        tela.NatLancamentos = QLatin1String(c.natureza);
        // One recorder serves all cases, so the previous message is removed to let the check below
        // demand exactly one.
        dialogos.limpar();
        EXPECT_FALSE(tela.Executar());
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.texto)));
        EXPECT_TRUE(tela.ContaAnal.isEmpty());
    }
}

}  // namespace

}  // namespace teste_refdata_financeiro_screens_mostra_contas_test
