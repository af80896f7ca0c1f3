// The window of the upgrade at start, driven headless through its widgets.
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "dbupgrade/atualizacao_partida.h"
#include "dbupgrade/screens/frm_atualiza_bd.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_dbupgrade_screens_frm_atualiza_bd_test {

using ::testing::ElementsAre;

namespace {

// The window is reached only through the registry: SetUp takes the instance that Registrar()
// leaves under IJanelaAtualizacaoBD, the test gives it orders through that interface, and the
// results are read from the widgets of the concrete form that tela() finds on the desktop.
class TelaAtualizaBD : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFrmAtualizaBD::Registrar();
        // The exchange hands back the entry it replaces, so putting null in reads the registered
        // window; the next line puts the same pointer back.
        janela = Registro<IJanelaAtualizacaoBD>::registrar(nullptr);
        Registro<IJanelaAtualizacaoBD>::registrar(janela);
    }
    void TearDown() override
    {
        // The registries outlive the test. The executor set below captures a local variable by
        // reference, so it must be gone before another test can run a modal dialog.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IJanelaAtualizacaoBD>::registrar(nullptr);
    }

    // The screen on the desktop, if any.
    static TFrmAtualizaBD* tela()
    {
        // A hidden form counts as no screen, which is how the test recognises a closed window.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TFrmAtualizaBD*>(w); t && t->isVisible())
                return t;
        return nullptr;
    }

    IJanelaAtualizacaoBD* janela = nullptr;
};

TEST_F(TelaAtualizaBD, MostraOPassoEOsErrosESoSaiDepoisDoFim)
{
    ASSERT_NE(janela, nullptr);
    janela->Abrir();
    TFrmAtualizaBD* t = tela();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->windowTitle().startsWith(QStringLiteral("Atualização do Banco de Dados ")));

    janela->PMostraProgresso(QStringLiteral("Validando Estrutura: LOTES"), 0);
    janela->PMostraProgresso(QStringLiteral("Campo: CODFORNEC Tabela: LOTES"), 1);
    EXPECT_EQ(t->Painel0->text(), "Validando Estrutura: LOTES");
    EXPECT_EQ(t->Painel1->text(), "Campo: CODFORNEC Tabela: LOTES");
    // 150 characters against the 100 that the Descricao column of the error list keeps.
    const QString longo = QString(150, QLatin1Char('x'));
    janela->PAdicionaErro(QStringLiteral("fbAtualizaEstruturaCampo TAB:LOTES CAMP:CODFORNEC"), longo);
    ASSERT_EQ(t->TabErro->RecordCount(), 1);
    EXPECT_EQ(t->TabErro->FieldByName(QStringLiteral("Funcao")).AsString(),
              "fbAtualizaEstruturaCampo TAB:LOTES CAMP:CODFORNEC");
    EXPECT_EQ(t->TabErro->FieldByName(QStringLiteral("Descricao")).AsString(), longo.left(100));

    // "&Sair" while the upgrade runs is refused.
    {
        DialogosRoteirizados dialogos;
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre("O Processo de atualização está em execução e não poderá ser finalizado."));
        EXPECT_EQ(tela(), t);
    }

    // With errors the window stays, with its list, until the user leaves it.
    int vezes = 0;
    // Takes the place of the modal loop: it reads the final state, presses the button that was
    // refused earlier and returns the result that the dialog then holds.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        ++vezes;
        auto& f = static_cast<TFrmAtualizaBD&>(d);
        EXPECT_EQ(f.Painel0->text(), "Fim das atualizações");
        EXPECT_EQ(f.Painel1->text(), "");
        EXPECT_EQ(f.TabErro->RecordCount(), 1);
        QTest::mouseClick(f.BtCancelar, Qt::LeftButton);
        return d.result();
    });
    janela->Concluir(true);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(tela(), nullptr);

    // Without errors it goes by itself.
    janela->Abrir();
    ASSERT_NE(tela(), nullptr);
    // The executor is still registered, so vezes staying at 1 proves that this path ran no modal
    // dialog.
    janela->Concluir(false);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(tela(), nullptr);
}

}  // namespace

}  // namespace teste_dbupgrade_screens_frm_atualiza_bd_test
