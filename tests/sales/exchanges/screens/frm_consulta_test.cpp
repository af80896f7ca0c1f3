/*
 * Runs the search screen through its static Consulta call and checks both what it shows and what
 * it writes into the caller's TResultadoConsulta. The modal executor is replaced by one that shows
 * the dialog, runs a test's steps on it and returns its result, so the steps run inside the call
 * and before the checks on the result. Two active sellers with different company codes let typing
 * and the company argument each narrow the list to one row.
 */
#include "sales/exchanges/screens/frm_consulta.h"

#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "sales/exchanges/controles_pesquisa_partes.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

class TelaPesquisaPartes : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Only this row has a commission and company code 01, so a search limited to 01 must
        // return 0001 with 3.
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA, COMISSAO) "
                       "VALUES ('0001', 'ANA SOUZA', 'S', '01', 3)");
        banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, CODEMPRESA) VALUES ('0002', 'BRUNO', 'S', '02')");
    }
    Registro<dialogoModal::Executor>::Substituicao executor(const std::function<void(TfrmConsulta&)>& Passos)
    {
        // Passos is copied into the lambda, because the parameter is a reference that may be gone
        // when the dialog opens.
        return Registro<dialogoModal::Executor>::Substituicao([Passos](QDialog& d) {
            // show does not block as exec would, so the steps can act on a visible window and the
            // call still returns.
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Passos(static_cast<TfrmConsulta&>(d));
            QApplication::processEvents();
            return d.result();
        });
    }
};

TEST_F(TelaPesquisaPartes, DigitarFiltraEOkDevolveOVendedor)
{
    const auto passos = executor([](TfrmConsulta& t) {
        EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesPesquisaPartes::Nomes), "");
        EXPECT_EQ(t.windowTitle(), u"Pesquisa de vendedores"_s);
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        EXPECT_EQ(t.StatusBar->text(), u"Basta clicar no título da coluna para ordernar os resultados da pesquisa."_s);
        EXPECT_EQ(t.GridConsulta->rowCount(), 2);
        // The letters come out in upper case, and of the two rows only BRUNO matches BRU.
        QTest::keyClicks(t.EdConsulta, u"bru"_s);
        EXPECT_EQ(t.EdConsulta->text(), u"BRU"_s);
        // An ASSERT here leaves only the lambda; the checks after Consulta still run, on a result
        // without the choice.
        ASSERT_EQ(t.GridConsulta->rowCount(), 1);
        EXPECT_EQ(t.GridConsulta->item(0, 0)->text(), u"0002"_s);
        t.btnOk->click();
    });
    TResultadoConsulta r;
    // The call returns the very pointer it was given, so it can be used directly in an expression.
    EXPECT_EQ(TfrmConsulta::Consulta(&r, cn.get(), {}, 0), &r);
    EXPECT_EQ(r.Codigo, u"0002"_s);
    EXPECT_EQ(r.Nome, u"BRUNO"_s);
}

TEST_F(TelaPesquisaPartes, EnterNaGradeTomaALinhaEscCancela)
{
    {
        const auto passos = executor([](TfrmConsulta& t) {
            t.GridConsulta->setFocus();
            // Enter takes the current row, so one has to be made current first.
            t.GridConsulta->setCurrentCell(0, 0);
            QTest::keyClick(t.GridConsulta, Qt::Key_Return);
        });
        TResultadoConsulta r;
        TfrmConsulta::Consulta(&r, cn.get(), u"01"_s, 0);
        EXPECT_EQ(r.Codigo, u"0001"_s);
        EXPECT_DOUBLE_EQ(r.Comissao, 3);
    }
    {
        const auto passos = executor([](TfrmConsulta& t) {
            // No name contains xyz, so OK has no row to take: it gives the message and keeps the
            // window open, and Esc then leaves Codigo empty.
            QTest::keyClicks(t.EdConsulta, u"xyz"_s);
            t.btnOk->click();
            EXPECT_TRUE(t.isVisible());
            QTest::keyClick(t.EdConsulta, Qt::Key_Escape);
        });
        TResultadoConsulta r;
        TfrmConsulta::Consulta(&r, cn.get(), {}, 0);
        EXPECT_EQ(r.Codigo, QString());
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe algum parâmetro na pesquisa."_s));
    }
}

TEST_F(TelaPesquisaPartes, FalhaDoBancoChegaComOMotivo)
{
    // The search with last argument 2 fails without this table. The failure must come before the
    // window is shown, so reaching the steps counts as an error.
    banco.executar("DROP TABLE PROFISSIONAL");
    const auto passos = executor([](TfrmConsulta&) { ADD_FAILURE() << "shown"; });
    TResultadoConsulta r;
    try {
        TfrmConsulta::Consulta(&r, cn.get(), {}, 2);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        // Only the beginning is compared, as the reason after it is text from the database.
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"Houve um problema ao retornar o código selecionado.\rMotivo: "_s))
            << e.what();
    }
}

}  // namespace
