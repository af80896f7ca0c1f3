#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "shell/atualizacao/cliente_atualizacao.h"
#include "shell/atualizacao/screens/agendar_atualizacao.h"
#include "shell/atualizacao/screens/atl_cliente.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_tcp_falso.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_atualizacao_screens_telas_atualizacao_test {

using ::testing::ElementsAre;

namespace {

const QDateTime kAgora(QDate(2026, 12, 17), QTime(9, 40));

class TelasAtualizacao : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        relogio::fixar(kAgora);
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
        banco.executar(QStringLiteral("INSERT INTO VERSOESCAB (USAATUALIZADORONLINE, NOMESERVIDOR) VALUES ('S', '127.0.0.1')"));
    }
    void TearDown() override
    {
        relogio::fixar({});
        ValoresLogin() = TValoresLogin{};
        TParametrosBO::destruirInstancia();
    }
    DialogosRoteirizados dialogos;
};

TEST_F(TelasAtualizacao, AgendamentoPeloFormulario)
{
    TParametrosBO::getInstancia()->GravaParaDiv(QStringLiteral("DIASPARAATUALIZAR"), QStringLiteral("I"), 3);
    TfrmAgendarAtualizacao form;
    form.show();
    auto* data = form.findChild<QLineEdit*>(QStringLiteral("edtDataAgendamento"));
    auto* hora = form.findChild<QLineEdit*>(QStringLiteral("edtHoraAgendamento"));
    ASSERT_TRUE(data && hora);

    data->setFocus();
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(data->text(), QStringLiteral("17/12/2026"));
    EXPECT_EQ(form.focusWidget(), hora);
    QTest::keyClick(hora, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), hora);

    data->setText(QStringLiteral("18/12/2026"));
    hora->setText(QStringLiteral("00:15"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnAgendar")), Qt::LeftButton);

    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT HR_AGENDAMENTO FROM VERSOESCAB")).toString(), QStringLiteral("00:16"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT USUARIOAGENDOUATUALIZACAO FROM VERSOESCAB")).toString(),
              QStringLiteral("MARIA"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Informe a hora de agendamento para atualização da versão."),
                            QStringLiteral("Agendamento realizado com sucesso.\rNão desligue o servidor!\r\rCaso o "
                                           "sistema esteja em execução na data e hora agendadas, o mesmo será fechado.")));
}

TEST_F(TelasAtualizacao, AtualizadorFechaComOkQuandoAVerificacaoTerminaECancelaSemServidor)
{
    ServidorTcpFalso servidor;
    servidor.aoReceber(QStringLiteral("[STATUS]"), {ServidorTcpFalso::enviar(QStringLiteral("[STATUS]:1|"))});
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nPortaAtualizador=%1\n").arg(servidor.porta()));
    {
        TAtlCliente form;
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LbMensagem"))->text(), QStringLiteral("Buscando atualizações."));
        EXPECT_TRUE(form.findChild<QProgressBar*>(QStringLiteral("pgrsArquivo"))->isHidden());
        form.Timer2Timer();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    {
        banco.executar(QStringLiteral("UPDATE VERSOESCAB SET USAATUALIZADORONLINE = 'N'"));
        TAtlCliente form;
        form.Timer2Timer();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_shell_atualizacao_screens_telas_atualizacao_test
