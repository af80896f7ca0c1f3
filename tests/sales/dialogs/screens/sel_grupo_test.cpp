/*
 * Drives the group and subgroup picker through its two check lists and compares the caller's
 * TColGrupo before and after. Each test registers its clicks with roteiro and then calls
 * TSelGrupo::Executar, which runs them on the open dialog. The same collection goes in and comes
 * out: an empty one is filled from the database, a filled one is shown as it stands, and the
 * button that closes the dialog decides whether the changes reach it.
 */
#include "sales/dialogs/screens/sel_grupo.h"

#include "core/screens/dialogo_modal.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_screens_sel_grupo_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Groups 01 (subgroups 001, 002) and 02 (none).
class TelaSelGrupo : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    // Outlives each dialog, so a second Executar in the same test starts from the choice that the
    // first one left.
    TColGrupo grupos;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('01', 'BEBIDAS')"_s);
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('02', 'LIMPEZA')"_s);
        banco.executar(u"INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('01', '001', 'ÁGUAS')"_s);
        banco.executar(u"INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('01', '002', 'SUCOS')"_s);
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Replaces the steps of an earlier call, so it must be called again before each Executar that
    // needs other clicks. Passos is copied into the executor, which stays registered until
    // TearDown.
    void roteiro(std::function<void(QDialog&, QListWidget&, QListWidget&)> Passos)
    {
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_LE(d.frameGeometry().width(), 1366);
            EXPECT_LE(d.frameGeometry().height(), 768);
            Passos(d, *d.findChild<QListWidget*>(u"ckGrupo"_s), *d.findChild<QListWidget*>(u"ckSubGrupo"_s));
            return d.result();
        });
    }
    // Finds the button by its object name; a name that the dialog lacks would give a null pointer
    // to mouseClick.
    static void clicar(QDialog& D, const QString& Nome)
    {
        QTest::mouseClick(D.findChild<QPushButton*>(Nome), Qt::LeftButton);
    }
};

// Checking a group opens its subgroups; the choice made comes back on OK
// and opens again as it was, without reading the database.
TEST_F(TelaSelGrupo, EscolhaVoltaNoOk)
{
    roteiro([](QDialog& d, QListWidget& g, QListWidget& s) {
        ASSERT_EQ(g.count(), 2);
        EXPECT_EQ(g.item(0)->text(), u"01 - BEBIDAS"_s);
        // The subgroups of group 01 are already listed while the group is unchecked, but they stay
        // disabled until it is checked.
        EXPECT_EQ(s.count(), 2);
        EXPECT_FALSE(s.isEnabled());
        g.item(0)->setCheckState(Qt::Checked);
        EXPECT_TRUE(s.isEnabled());
        s.item(1)->setCheckState(Qt::Checked);
        clicar(d, u"BtOk"_s);
    });
    TSelGrupo::Executar(cn.get(), grupos, false);
    ASSERT_EQ(grupos.Count(), 2);
    EXPECT_TRUE(grupos.GetItem(0)->Selecionado());
    EXPECT_TRUE(grupos.GetItem(0)->SubGrupos.GetItem(1)->Selecionado);
    // One group with one marked subgroup gives a filter with two parameters.
    EXPECT_EQ(grupos.RetornaFiltro().Parametros.size(), 2);

    // Group 03 is added between the two openings to tell a reload from a reuse: a dialog that read
    // the database again would show three groups, not two.
    banco.executar(u"INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('03', 'NOVO')"_s);
    roteiro([](QDialog& d, QListWidget& g, QListWidget& s) {
        ASSERT_EQ(g.count(), 2);
        EXPECT_EQ(g.item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(s.item(1)->checkState(), Qt::Checked);
        // The subgroups' button marks them all; the groups' one selects
        // every group without marking subgroups.
        clicar(d, u"BtMarcarSubGrupos"_s);
        EXPECT_EQ(s.item(0)->checkState(), Qt::Checked);
        clicar(d, u"BtMarcarGrupos"_s);
        EXPECT_EQ(g.item(1)->checkState(), Qt::Checked);
        clicar(d, u"BtOk"_s);
    });
    TSelGrupo::Executar(cn.get(), grupos, false);
    ASSERT_EQ(grupos.Count(), 2);
    EXPECT_TRUE(grupos.GetItem(1)->Selecionado());
    // Group 02 has no subgroups, so it can be selected with none marked.
    EXPECT_FALSE(grupos.GetItem(1)->TemSubGrupoMarcado());
    EXPECT_TRUE(grupos.GetItem(0)->SubGrupos.GetItem(0)->Selecionado);
}

// "&Sair" leaves the caller's list as it was, after any change; "&Limpar"
// unselects everything.
TEST_F(TelaSelGrupo, SairNaoMexeNaLista)
{
    // The list is loaded and group 02 selected beforehand, so that there is a choice to lose when
    // the dialog clears it.
    grupos.CarregarTodos(cn.get());
    grupos.GetItem(1)->SetSelecionado(true);
    roteiro([](QDialog& d, QListWidget& g, QListWidget&) {
        clicar(d, u"BtLimpar"_s);
        EXPECT_EQ(g.item(1)->checkState(), Qt::Unchecked);
        // With no group selected any more, the button that marks subgroups has nothing to act on
        // and is disabled.
        EXPECT_FALSE(d.findChild<QPushButton*>(u"BtMarcarSubGrupos"_s)->isEnabled());
        clicar(d, u"BtSair"_s);
    });
    TSelGrupo::Executar(cn.get(), grupos, false);
    // The clearing was done inside the dialog and then abandoned, so group 02 must still be
    // selected here.
    EXPECT_TRUE(grupos.GetItem(1)->Selecionado());
}

// Required: OK with nothing checked warns and stays open; leaving then
// still hands back the (empty) choice.
TEST_F(TelaSelGrupo, ObrigatorioSemGrupo)
{
    roteiro([](QDialog& d, QListWidget& g, QListWidget&) {
        clicar(d, u"BtOk"_s);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(g.hasFocus());
        clicar(d, u"BtSair"_s);
    });
    // The last argument makes a choice compulsory. The collection starts empty, so the two groups
    // counted below were loaded by this call and remain after leaving, with none selected.
    TSelGrupo::Executar(cn.get(), grupos, true);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Informe ao menos um grupo/subgrupo."_s));
    EXPECT_EQ(grupos.Count(), 2);
    EXPECT_FALSE(grupos.AlgumSelecionado());
}

}  // namespace

}  // namespace teste_sales_dialogs_screens_sel_grupo_test
