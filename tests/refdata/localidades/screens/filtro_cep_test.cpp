/*
 * Drives the postal-code search dialog through its real widgets against a test database and checks
 * the address it hands back. The fixture's executor shows the dialog and runs the test's steps in
 * place of a user; PSelecionaCep then fills the address that the test compares. The grid has to be
 * read inside those steps, because the dialog is gone once the helper returns. Filters are typed
 * by prefix, and the search runs on the OK button or on a change of order.
 */
#include "refdata/localidades/screens/filtro_cep.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "support/banco_dbmovanta.h"
#include "support/tela_ativa.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_refdata_localidades_screens_filtro_cep_test {

namespace {

// The CEP search over a small postal-code register: two streets of
// Contagem (a registered city) and one of a city the register lacks.
class FiltroCep : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        // The inserts below go through banco, so the base fixture has to be set up first.
        TesteComDbMovanta::SetUp();
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00007', 'CONTAGEM', 'MG')"));
        // Stored as "Contagem" while CIDADES holds 'CONTAGEM': the first test picks this row, so
        // 00007 is found only if the case is evened out.
        cep("32210161", "RUA DAS FLORES", "ELDORADO", "Contagem", "MG");
        cep("32040000", "AVENIDA JOAO CESAR", "ELDORADO", "CONTAGEM", "MG");
        cep("35500000", "RUA DO CARMO", "CENTRO", "DIVINOPOLIS", "MG");
    }
    void TearDown() override
    {
        // The executor left by selecionar refers to steps that no longer exist, so an empty one
        // takes its place before the next test.
        Registro<dialogoModal::Executor>::registrar({});
        TesteComDbMovanta::TearDown();
    }
    void cep(const char* codigo, const char* rua, const char* bairro, const char* cidade, const char* uf)
    {
        banco.executar(QStringLiteral("INSERT INTO CEP (CEP, RUA, BAIRRO1, CIDADE, UF) VALUES ('%1', '%2', '%3', '%4', '%5')")
                           .arg(QLatin1String(codigo), QLatin1String(rua), QLatin1String(bairro), QLatin1String(cidade),
                                QLatin1String(uf)));
    }
    // Runs the dialog with the user's steps and answers what it handed back.
    REndereco selecionar(const std::function<void(QDialog&)>& passos)
    {
        // Must be registered before PSelecionaCep runs. The result returned is the one the steps
        // left on the dialog by choosing a row or cancelling.
        Registro<dialogoModal::Executor>::registrar([&passos](QDialog& d) {
            mostrarAtiva(d);
            passos(d);
            return d.result();
        });
        TFFiltroCep dialogo;
        // Filled with "x" so that a cancelled search can be seen to blank the fields instead of
        // leaving them as they were.
        REndereco e{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
        dialogo.PSelecionaCep(e);
        return e;
    }
    static QLineEdit* campo(QDialog& d, const char* nome) { return d.findChild<QLineEdit*>(QLatin1String(nome)); }
    static QTableView* grade(QDialog& d) { return d.findChild<QTableView*>(QStringLiteral("GridCep")); }
    static QStringList coluna(QDialog& d, int c)
    {
        QStringList r;
        for (int i = 0; i < grade(d)->model()->rowCount(); ++i)
            r << grade(d)->model()->index(i, c).data().toString();
        return r;
    }
};

TEST_F(FiltroCep, EscolheOEnderecoComOCodigoDaCidade)
{
    QStringList porRua;
    QStringList porCep;
    const REndereco e = selecionar([&](QDialog& d) {
        EXPECT_EQ(campo(d, "EdEstado")->text(), QStringLiteral("MG"));
        campo(d, "EdBairro")->setText(QStringLiteral("ELDO"));
        // "ELDO" fits two of the three rows; the third has the district CENTRO.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        porRua = coluna(d, 0);
        // another order runs the search again
        d.findChild<TRadioGroup*>(QStringLiteral("RgOrdem"))->Botao(4)->click();
        porCep = coluna(d, 4);
        // The new search leaves row 0 current, 32040000, so one Down reaches 32210161 and Return
        // chooses it.
        QTest::keyClick(grade(d), Qt::Key_Down);
        QTest::keyClick(grade(d), Qt::Key_Return);
    });
    EXPECT_EQ(porRua, (QStringList{QStringLiteral("AVENIDA JOAO CESAR"), QStringLiteral("RUA DAS FLORES")}));
    EXPECT_EQ(porCep, (QStringList{QStringLiteral("32040000"), QStringLiteral("32210161")}));
    EXPECT_EQ(e.Rua, QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(e.Bairro, QStringLiteral("ELDORADO"));
    EXPECT_EQ(e.CodCidade, QStringLiteral("00007"));  // the city's name is matched in upper case
    EXPECT_EQ(e.UF, QStringLiteral("MG"));
    EXPECT_EQ(e.CEP, QStringLiteral("32210161"));
}

TEST_F(FiltroCep, CidadeForaDoCadastroDeixaOCodigoVazio)
{
    const REndereco e = selecionar([](QDialog& d) {
        campo(d, "EdCep")->setFocus();
        EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("LbDica"))->isVisible());
        campo(d, "EdCep")->setText(QStringLiteral("355"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        // visualRect answers in viewport coordinates, so the clicks go to the viewport and not to
        // the table itself.
        const QPoint ponto = grade(d)->visualRect(grade(d)->model()->index(0, 0)).center();
        QTest::mouseClick(grade(d)->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(grade(d)->viewport(), Qt::LeftButton, {}, ponto);
    });
    EXPECT_EQ(e.Rua, QStringLiteral("RUA DO CARMO"));
    // DIVINOPOLIS has no row in CIDADES; the rest of the address still comes back.
    EXPECT_TRUE(e.CodCidade.isEmpty());
    EXPECT_EQ(e.CEP, QStringLiteral("35500000"));
}

TEST_F(FiltroCep, EscLimpaEDepoisFechaSemEscolha)
{
    // Starts at -1 so that steps that never ran can't pass for an emptied grid.
    int linhasAposLimpar = -1;
    const REndereco e = selecionar([&](QDialog& d) {
        campo(d, "EdRua")->setText(QStringLiteral("RUA"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);  // clears the filters, Estado stays
        linhasAposLimpar = grade(d)->model()->rowCount();
        EXPECT_TRUE(campo(d, "EdRua")->text().isEmpty());
        EXPECT_EQ(campo(d, "EdEstado")->text(), QStringLiteral("MG"));
        QTest::keyClick(d.focusWidget(), Qt::Key_Escape);  // only Estado filled: closes as cancelled
    });
    EXPECT_EQ(linhasAposLimpar, 0);
    EXPECT_TRUE(e.Rua.isEmpty() && e.Bairro.isEmpty() && e.CodCidade.isEmpty() && e.UF.isEmpty() && e.CEP.isEmpty());
}

}  // namespace

}  // namespace teste_refdata_localidades_screens_filtro_cep_test
