// The materials search driven through its real widgets, as its caller opens
// it: what it lists, what it hands back and when it hands nothing.
#include "registers/sales/screens/pesq_mat.h"

#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace teste_registers_sales_screens_pesq_mat_test {

using ::testing::ElementsAre;

namespace {

// Plays the user in the materials search over a seeded database. Each test hands its steps to
// pesquisar, which runs them while the dialog is open and leaves what the caller gets in
// escolhido, so the steps check the screen and the code after them checks the outcome.
class PesqMat : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The registry gets a raw pointer, so TearDown takes it back.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // 000001 begins with PAR, 000002 holds it further on, and 000003 begins with it but is
        // inactive, so it must stay out of the lists. The doubled quote in 000004 is SQL for a
        // single one.
        for (const char* linha : {"'000001', 'PARAFUSO 3MM', 'UN', 'S', 'P3'", "'000002', 'ARRUELA PARA PARAFUSO', 'KG', 'S', ''",
                                  "'000003', 'PARAFUSO VELHO', 'UN', 'N', ''", "'000004', 'CAIXA D''AGUA', 'UN', 'S', ''"})
            banco.executar(QStringLiteral("INSERT INTO MATERIAIS (CODMAT, DESCRICAO, UNIDADESAIDA, ATIVO, REFERENCIA) "
                                          "VALUES (%1)")
                               .arg(QLatin1String(linha)));
        // 000002 alone has a stock row, in the branch logged in above.
        banco.executar("INSERT INTO COMPMATERIAL (CODEMPRESA, CODMAT, ESTOQUE) VALUES ('01', '000002', 12.5)");
    }
    void TearDown() override
    {
        // The executor refers to the Passos of a call that has ended, so it must not outlive the
        // test.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ValoresLogin() = TValoresLogin();
    }

    // Opens the search as its caller does, the user doing Passos in it.
    void pesquisar(const std::function<void(TFPesqMat&)>& Passos)
    {
        // Takes the place of the modal loop: the steps run to their end, then the dialog's own
        // result goes back to the caller.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            d.show();
            d.activateWindow();
            QApplication::processEvents();
            // The cast is unchecked, so no dialog of another class may be run through this
            // executor.
            Passos(static_cast<TFPesqMat&>(d));
            return d.result();
        });
        // The steps run inside this call, so they can't see the result of their own search in
        // escolhido.
        escolhido = pesquisaMateriais::Pesquisar();
    }
    // Filtro 0 looks for descriptions that begin with the text, 1 for those that contain it.
    // Return in the edit starts the search.
    static void procurar(TFPesqMat& T, const char* Texto, int Filtro = 0)
    {
        T.rgTipoFiltro->SetItemIndex(Filtro);
        T.EdtDescMat->setFocus();
        T.EdtDescMat->setText(QString::fromUtf8(Texto));
        QTest::keyClick(T.EdtDescMat, Qt::Key_Return);
    }
    // Codes in row order, so comparing them checks the sorting too.
    static QStringList codigos(TFPesqMat& T)
    {
        QStringList r;
        for (int i = 0; i < T.DbgPesqMat->rowCount(); ++i)
            r << T.DbgPesqMat->item(i, 0)->text();
        return r;
    }

    DialogosRoteirizados dialogos;
    // Set even when the user gives up; an empty CodMat then tells that nothing was chosen.
    std::optional<TMaterialPesquisado> escolhido;
};

TEST_F(PesqMat, IniciadoPorEContendoEEnterNaLinhaEscolhe)
{
    pesquisar([](TFPesqMat& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Pesquisa de Materiais"));
        EXPECT_EQ(t.focusWidget(), t.EdtDescMat);
        EXPECT_EQ(t.rgTipoFiltro->ItemIndex(), 0);
        procurar(t, "par");
        EXPECT_THAT(codigos(t), ElementsAre(QStringLiteral("000001")));
        // Sorted by description, ARRUELA comes before PARAFUSO, so 000002 is the first row.
        procurar(t, "par", 1);
        EXPECT_THAT(codigos(t), ElementsAre(QStringLiteral("000002"), QStringLiteral("000001")));
        EXPECT_EQ(t.focusWidget(), t.DbgPesqMat);
        // The stock follows the arrows, not the search's own move.
        EXPECT_TRUE(t.LblEstoque->text().isEmpty());
        // Down goes to 000001, which has no stock row and shows 0,00; Up returns to 000002 with
        // its 12.5.
        QTest::keyClick(t.DbgPesqMat, Qt::Key_Down);
        EXPECT_EQ(t.LblEstoque->text(), QStringLiteral("0,00"));
        QTest::keyClick(t.DbgPesqMat, Qt::Key_Up);
        EXPECT_EQ(t.LblEstoque->text(), QStringLiteral("12,50"));
        QTest::keyClick(t.DbgPesqMat, Qt::Key_Return);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->CodMat, QStringLiteral("000002"));
    EXPECT_EQ(escolhido->Descricao, QStringLiteral("ARRUELA PARA PARAFUSO"));
    EXPECT_EQ(escolhido->UnidadeSaida, QStringLiteral("KG"));
    // The caller has taken the code and description.
    EXPECT_TRUE(TFPesqMat::Retornado().CodMat.isEmpty());
    EXPECT_EQ(TFPesqMat::Retornado().UnidadeSaida, QStringLiteral("KG"));
}

TEST_F(PesqMat, AspasSaoProcuradasComoQualquerCaractereESairDevolveALinhaSobOCursor)
{
    pesquisar([](TFPesqMat& t) {
        // D'AGUA matches although the text is typed in lower case and holds a quote.
        procurar(t, "d'a", 1);
        EXPECT_THAT(codigos(t), ElementsAre(QStringLiteral("000004")));
        QTest::mouseClick(t.BtSair, Qt::LeftButton);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->CodMat, QStringLiteral("000004"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(PesqMat, EscOuNenhumaPesquisaNaoDevolvemNada)
{
    pesquisar([](TFPesqMat& t) {
        procurar(t, "");  // every active material, by description
        EXPECT_THAT(codigos(t), ElementsAre(QStringLiteral("000002"), QStringLiteral("000004"), QStringLiteral("000001")));
        // Escape drops the row under the cursor, which BtSair would have handed back.
        QTest::keyClick(t.DbgPesqMat, Qt::Key_Escape);
    });
    ASSERT_TRUE(escolhido);
    EXPECT_TRUE(escolhido->CodMat.isEmpty());

    pesquisar([](TFPesqMat& t) { QTest::mouseClick(t.BtFinaliza, Qt::LeftButton); });
    ASSERT_TRUE(escolhido);
    EXPECT_TRUE(escolhido->CodMat.isEmpty());

    pesquisar([](TFPesqMat& t) {
        // A search without matches clears the text and keeps the focus there, ready for another
        // try.
        procurar(t, "xyz");
        EXPECT_TRUE(t.EdtDescMat->text().isEmpty());
        EXPECT_EQ(t.focusWidget(), t.EdtDescMat);
        QTest::keyClick(t.EdtDescMat, Qt::Key_Escape);
    });
    EXPECT_TRUE(escolhido->CodMat.isEmpty());
    // One message for three searches: giving up is silent, and only "xyz" is reported.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem materiais cadastrados com essas iniciais!")));
}

}  // namespace

}  // namespace teste_registers_sales_screens_pesq_mat_test
