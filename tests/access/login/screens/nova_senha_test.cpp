#include "access/login/screens/nova_senha.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/seguranca/hash_senha.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_access_login_screens_nova_senha_test {

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// The login screen's part that the dialog touches: its user and password
// fields.
class NovaSenha : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails at once instead of waiting the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, SENHA) VALUES ('JOAO', '')"));
        usuario = new QLineEdit(&login);
        usuario->setText(QStringLiteral("JOAO"));
        senhaLogin = new QLineEdit(&login);
        login.show();
        tela = std::make_unique<TFNovaSenha>(&login, usuario, senhaLogin, TConexao::getInstancia()->GetConexao());
        mostrarAtiva(*tela);
    }
    void TearDown() override { tela.reset(); }

    QLineEdit* campo(const char* nome) { return tela->findChild<QLineEdit*>(QLatin1String(nome)); }
    void digitar(const char* nome, const QString& texto)
    {
        campo(nome)->setFocus();
        QTest::keyClicks(campo(nome), texto);
    }
    QString senhaGuardada() const
    {
        return banco.valor(QStringLiteral("SELECT SENHA FROM CADUSUA WHERE USUARIO = 'JOAO'")).toString();
    }

    QWidget login;
    QLineEdit* usuario = nullptr;
    QLineEdit* senhaLogin = nullptr;
    std::unique_ptr<TFNovaSenha> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(NovaSenha, GravaOHashDaSenhaEmMaiusculasEDevolveAoLogin)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Altera Senha"));
    EXPECT_EQ(tela->focusWidget(), campo("SenhaNova"));
    digitar("SenhaNova", QStringLiteral("abc123xyz9"));  // nine and ten cannot be typed
    EXPECT_EQ(campo("SenhaNova")->text(), QStringLiteral("ABC123XY"));
    digitar("ConfirmaSenha", QStringLiteral("abc123xy"));

    QTest::mouseClick(tela->findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);

    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    const QString guardada = senhaGuardada();
    EXPECT_FALSE(guardada.contains(QStringLiteral("ABC123XY")));
    EXPECT_TRUE(senha::conferirSenha(QStringLiteral("ABC123XY"), guardada));
    EXPECT_EQ(senhaLogin->text(), QStringLiteral("ABC123XY"));
    // the login then checks what its password field holds against the row
    EXPECT_TRUE(senha::conferirSenha(senhaLogin->text(), guardada));
}

TEST_F(NovaSenha, OkConfereOsCamposNaOrdem)
{
    auto* ok = tela->findChild<QPushButton*>(QStringLiteral("BtOk"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(tela->focusWidget(), campo("SenhaNova"));

    digitar("SenhaNova", QStringLiteral("NOVA1"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(tela->focusWidget(), campo("ConfirmaSenha"));

    digitar("ConfirmaSenha", QStringLiteral("NOVA2"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(campo("ConfirmaSenha")->text(), QString());
    EXPECT_EQ(tela->focusWidget(), campo("ConfirmaSenha"));

    for (const auto& m : dialogos.mensagens())
        EXPECT_EQ(m.tipo, TipoMensagem::Alerta);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nova Senha não pode ficar em Branco !!!",
                                               "Senha de Confirmação não pode ficar em Branco !!!",
                                               "Senha de Confirmação diferente da Nova Senha !!!"));
    EXPECT_EQ(senhaGuardada(), QString());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(NovaSenha, EnterConfereOCampoAoSair)
{
    QTest::keyClick(campo("SenhaNova"), Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), campo("SenhaNova"));
    digitar("SenhaNova", QStringLiteral("NOVA1"));
    QTest::keyClick(campo("SenhaNova"), Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), campo("ConfirmaSenha"));
    QTest::keyClicks(campo("ConfirmaSenha"), QStringLiteral("OUTRA"));
    QTest::keyClick(campo("ConfirmaSenha"), Qt::Key_Return);
    EXPECT_EQ(campo("ConfirmaSenha")->text(), QString());
    EXPECT_EQ(tela->focusWidget(), campo("ConfirmaSenha"));
    QTest::keyClick(campo("ConfirmaSenha"), Qt::Key_Up);
    EXPECT_EQ(tela->focusWidget(), campo("SenhaNova"));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nova Senha não pode ficar em Branco !!!",
                                               "Senha de Confirmação diferente da Nova Senha !!!"));
}

TEST_F(NovaSenha, ErroDoBancoDesfazEMantemADialogo)
{
    // A rival transaction holds the row: the update cannot take it and fails.
    auto rival = banco.novaConexao();
    TSQLQuery trava(rival.get());
    trava.SQL() << QStringLiteral("UPDATE CADUSUA SET NOME = 'X' WHERE USUARIO = 'JOAO'");
    rival->StartTransaction(TTransactionDesc{});
    trava.ExecSQL();

    digitar("SenhaNova", QStringLiteral("NOVA1"));
    digitar("ConfirmaSenha", QStringLiteral("NOVA1"));
    tela->BtOkClick();

    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_THAT(dialogos.textos().first().toStdString(), StartsWith("Ocorreu um erro ao gravar a nova senha :\r"));
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(senhaLogin->text(), QString());
    EXPECT_FALSE(TConexao::getInstancia()->GetConexao()->InTransaction());
    rival->Rollback(TTransactionDesc{});
    EXPECT_EQ(senhaGuardada(), QString());
}

TEST_F(NovaSenha, UsuarioInexistenteNaoGravaMasDevolveASenha)
{
    usuario->setText(QStringLiteral("NINGUEM"));
    digitar("SenhaNova", QStringLiteral("NOVA1"));
    digitar("ConfirmaSenha", QStringLiteral("NOVA1"));
    tela->BtOkClick();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(senhaLogin->text(), QStringLiteral("NOVA1"));
    EXPECT_EQ(tela->result(), QDialog::Accepted);
}

TEST_F(NovaSenha, EscFechaSemGravar)
{
    digitar("SenhaNova", QStringLiteral("NOVA1"));
    QTest::keyClick(campo("SenhaNova"), Qt::Key_Escape);
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tela->result(), QDialog::Rejected);
    EXPECT_EQ(senhaGuardada(), QString());
}

}  // namespace

}  // namespace teste_access_login_screens_nova_senha_test
