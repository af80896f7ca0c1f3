#include "access/cadastro_usuarios/screens/frm_permissao_usuarios.h"

#include "access/cadastro_usuarios/screens/selecao_usuarios_frame.h"
#include "access/usuarios/usuario_bo.h"
#include "core/screens/frm_basico.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_cadastro_usuarios_screens_permissao_usuarios_test {

using ::testing::ElementsAre;

namespace {

class PermissaoUsuarios : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The shared instance is dropped before the table changes and again after the test, so
        // nothing it holds passes from one test to another.
        TUsuarioBO::destruirInstancia();
        banco.executar(QStringLiteral("DELETE FROM CADUSUA"));
        for (auto [nome, ativo, aba] : {std::tuple{"ANA", "S", 1}, std::tuple{"BIA", "S", 0},
                                        std::tuple{"CAIO", "N", 0}})
            banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, ATIVO, PERMISSAOABAPRECO) "
                                          "VALUES ('%1', '%2', %3)")
                               .arg(QLatin1String(nome), QLatin1String(ativo))
                               .arg(aba));
        tela = std::make_unique<TfrmPermissaoUsuarios>();
        // The unique_ptr owns the screen. If closing also deleted it, the reset in TearDown would
        // delete it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        // Column that supplies the marks and receives them on confirm. It is set before the screen
        // is shown, as are the title and the info button.
        tela->CampoCadUsua = QStringLiteral("PermissaoAbaPreco");
        tela->TituloGroupBox = QStringLiteral("Usuários que terão acesso a aba \"Preço/Fornecedor\"");
        tela->ExibirBtnInfo = true;
    }
    void TearDown() override
    {
        tela.reset();
        TUsuarioBO::destruirInstancia();
    }
    QListWidget* lista() const { return tela->Frame()->Lista(); }
    QCheckBox* todos() const { return tela->findChild<QCheckBox*>(QStringLiteral("chkTodos")); }
    // One entry per listed user, such as "ANA=1" for checked and "ANA=0" for anything else.
    QStringList marcados() const
    {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            r << lista()->item(i)->text() + (lista()->item(i)->checkState() == Qt::Checked ? "=1" : "=0");
        return r;
    }
    QVariant aba(const char* nome) const
    {
        return banco.valor(QStringLiteral("SELECT PERMISSAOABAPRECO FROM CADUSUA WHERE USUARIO = '%1'")
                               .arg(QLatin1String(nome)));
    }

    std::unique_ptr<TfrmPermissaoUsuarios> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(PermissaoUsuarios, AtivosComSuaMarcaTodosEGravacao)
{
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Permissão de usuários"));
    EXPECT_EQ(tela->Frame()->title(), QStringLiteral("Usuários que terão acesso a aba \"Preço/Fornecedor\""));
    EXPECT_THAT(marcados(), ElementsAre("ANA=1", "BIA=0"));
    EXPECT_FALSE(todos()->isChecked());
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("btnInfo")), Qt::LeftButton);
    EXPECT_EQ(dialogos.mensagens().size(), 1);
    // fewer than all checked: "Todos" checks every one
    todos()->click();
    EXPECT_THAT(marcados(), ElementsAre("ANA=1", "BIA=1"));
    EXPECT_TRUE(tela->Frame()->property("MarcarTodos").toBool());
    // unchecking a user unchecks "Todos"
    lista()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(todos()->isChecked());
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("btnConfirmar")), Qt::LeftButton);
    // ANA goes from 1 to 0 and BIA from 0 to 1, so both directions of change reach the table.
    EXPECT_EQ(aba("ANA").toInt(), 0);
    EXPECT_EQ(aba("BIA").toInt(), 1);
    EXPECT_EQ(aba("CAIO").toInt(), 0);  // inactive: not touched
}

TEST_F(PermissaoUsuarios, TodosMarcadosAbreComTodosECancelarNaoGrava)
{
    // Must run before the screen is shown, so that it opens with these marks.
    banco.executar(QStringLiteral("UPDATE CADUSUA SET PERMISSAOABAPRECO = 1"));
    mostrarAtiva(*tela);
    EXPECT_TRUE(todos()->isChecked());
    // With everyone checked, the same click clears the whole list.
    todos()->click();
    EXPECT_THAT(marcados(), ElementsAre("ANA=0", "BIA=0"));
    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("btnCancelar")), Qt::LeftButton);
    // The cleared marks existed only on the screen; cancelling keeps the stored 1.
    EXPECT_EQ(aba("ANA").toInt(), 1);
    EXPECT_EQ(aba("BIA").toInt(), 1);
}

}  // namespace

}  // namespace teste_access_cadastro_usuarios_screens_permissao_usuarios_test
