/*
 * Drives the update client through whole conversations with a fake TCP server on the local
 * machine. Messages have the form [NAME]:value, and the server's answers end in "|"; each test
 * scripts what the server sends when a given text arrives or a connection opens. A check starts
 * with [STATUS], may offer the update to the user, and then goes on to [ATUALIZAR] or [BUSCAR].
 * Everything that would touch the real machine, such as ending the program, starting it again or
 * closing connections, is replaced by callbacks that record the call in the fixture. The settings,
 * the database row and the login must be in place before a check runs, since together they decide
 * whether there is a connection and an offer.
 */
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/valores_login.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "shell/atualizacao/cliente_atualizacao.h"
#include "shell/inicio/troca_executavel.h"
#include "support/banco_teste.h"
#include "support/maquina_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/servidor_tcp_falso.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gmock/gmock.h>

namespace teste_shell_atualizacao_cliente_atualizacao_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Passo = ServidorTcpFalso;

// One test schedules the update for exactly this time, 10:00, so moving it changes the result
// there.
const QDateTime kAgora(QDate(2026, 12, 17), QTime(10, 0));
const QString kOferta = QStringLiteral("Existem novas versões disponiveis, atualizar agora?");
const QString kSemResposta = QStringLiteral("O servidor de versões não respondeu no tempo de espera.");
const QString kEncerrado =
    QStringLiteral("O sistema será encerrado. Em caso de dúvida sobre o erro, contate o Suporte Técnico.");

class ClienteAtualizacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        relogio::fixar(kAgora);
        // The real action would end the test process, so only the exit code is kept.
        servicosDesktop::definirEncerrador([this](int codigo) { encerramentos.append(codigo); });
        // Returning true tells the caller that the new process started; the path is kept so that a
        // test can tell a restart from a plain shutdown.
        Registro<trocaExecutavel::Iniciador>::registrar([this](const QString& p) {
            iniciados.append(p);
            return true;
        });
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
        ValoresLogin().FilialLogada = QStringLiteral("07");
        ValoresLogin().Versao = QStringLiteral("v.24.1A");
        // Written before the client is created, because a client keeps the port it finds at that
        // moment.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nPortaAtualizador=%1\n").arg(servidor.porta()));
        // The logged user MARIA is on this list, so by default the update is offered; tests that
        // want no offer change the user, the status or the schedule.
        banco.executar(QStringLiteral("INSERT INTO VERSOESCAB (USAATUALIZADORONLINE, NOMESERVIDOR, "
                                      "USUARIOSATUALIZAVERSAO) VALUES ('S', '127.0.0.1', 'JOAO,MARIA')"));
        banco.executar(QStringLiteral("INSERT INTO VERSOESITEM (CODSISTEMA) VALUES ('0150')"));
        banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, RAZAOSOCIAL, NOMEEMPRESA, CGC) "
                                      "VALUES ('07', 'LOJA MODELO LTDA', 'LOJA MODELO', '12345678000190')"));
        cliente = std::make_unique<TClienteAtualizacao>();
        // The waits are in milliseconds and short, so a test with a silent server ends quickly.
        // With no pause before reconnecting, the lost connection test doesn't wait either.
        cliente->TempoResposta = 2000;
        cliente->TempoAtualizacao = 3000;
        cliente->PausaReconexao = 0;
        cliente->ConexoesJanela = [this](bool conectar) { conexoes.append(conectar); };
        cliente->DesativarTimers = [this] { ++timersDesativados; };
        cliente->AgendarAtualizacao = [this] { ++agendamentos; };
        QObject::connect(cliente.get(), &TClienteAtualizacao::mensagem, [this](const QString& t) { textos.append(t); });
        QObject::connect(cliente.get(), &TClienteAtualizacao::progresso, [this](int v) { progressos.append(v); });
    }
    void TearDown() override
    {
        // The client goes first, as its callbacks and signal handlers write to this fixture and it
        // may still use the hooks taken down below.
        cliente.reset();
        servicosDesktop::definirEncerrador({});
        Registro<trocaExecutavel::Iniciador>::registrar({});
        relogio::fixar({});
        // The login values are global, so a fresh object keeps this user, branch and version out
        // of the next test.
        ValoresLogin() = TValoresLogin{};
    }

    // Lets the server's side of the exchange happen.
    bool esperarRecebido(const QByteArray& texto, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        while (!servidor.recebido().contains(texto) && t.elapsed() < ms) {
            // Runs the event loop in turns of 20 ms instead of sleeping, so that socket events go
            // on being delivered during the wait.
            QEventLoop laco;
            QTimer::singleShot(20, &laco, &QEventLoop::quit);
            laco.exec();
        }
        // Looks once more, since the text may have arrived during the last turn before the time
        // ran out.
        return servidor.recebido().contains(texto);
    }

    // This machine name is what the client puts after [STATUS], [BUSCAR] and [ATUALIZAR].
    MaquinaDeTeste maquina{QStringLiteral("ESTACAO01")};
    ServidorTcpFalso servidor;
    DialogosRoteirizados dialogos;
    // Created in SetUp rather than here, because it needs the settings written there.
    std::unique_ptr<TClienteAtualizacao> cliente;
    QList<int> encerramentos;
    QStringList iniciados;
    QList<bool> conexoes;
    int timersDesativados = 0;
    int agendamentos = 0;
    QStringList textos;
    QList<int> progressos;
};

TEST_F(ClienteAtualizacao, SemAtualizadorConfiguradoNaoHaConexao)
{
    {
        SCOPED_TRACE("USAATUALIZADORONLINE N");
        banco.executar(QStringLiteral("UPDATE VERSOESCAB SET USAATUALIZADORONLINE = 'N'"));
        EXPECT_FALSE(cliente->ExecutarVerificacao());
    }
    {
        SCOPED_TRACE("sem servidor informado");
        banco.executar(QStringLiteral("UPDATE VERSOESCAB SET USAATUALIZADORONLINE = 'S', NOMESERVIDOR = NULL"));
        EXPECT_FALSE(cliente->ExecutarVerificacao());
    }
    {
        SCOPED_TRACE("sem a coluna");
        // A query that fails for lack of the column is treated as an updater that is not
        // configured, with no message to the user.
        banco.executar(QStringLiteral("ALTER TABLE VERSOESCAB DROP USAATUALIZADORONLINE"));
        EXPECT_FALSE(cliente->ExecutarVerificacao());
    }
    // Counts over all three cases: none of them got as far as opening a connection.
    EXPECT_EQ(servidor.conexoes(), 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ClienteAtualizacao, ServidorOcupadoNaoOfereceNemPedeBusca)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:1|"))});
    // True means that the server answered, not that there is something to update.
    EXPECT_TRUE(cliente->ExecutarVerificacao());
    EXPECT_EQ(cliente->StatusServidor, 1);
    // The result is ignored on purpose: the 200 ms only give an unwanted [BUSCAR] time to arrive
    // before the exact comparison below.
    esperarRecebido("[BUSCAR]", 200);
    EXPECT_EQ(servidor.recebido(), "[STATUS]:ESTACAO01");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // After the check, the server's address from the database is also found in the local settings
    // file.
    EXPECT_EQ(TIniFile(plataforma::arquivoNaPasta(QStringLiteral("Movanta.ini")))
                  .ReadString(QStringLiteral("ATUALIZADOR"), QStringLiteral("Servidor")),
              QStringLiteral("127.0.0.1"));
}

TEST_F(ClienteAtualizacao, UsuarioForaDaListaNaoRecebeOfertaMasABuscaEhPedida)
{
    // MARI is the beginning of MARIA, which is on the list, so a plain text search would wrongly
    // accept it; names must match whole.
    ValoresLogin().UsuarioLogado = QStringLiteral("MARI");
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    EXPECT_TRUE(cliente->ExecutarVerificacao());
    EXPECT_TRUE(esperarRecebido("[BUSCAR]:ESTACAO01"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ClienteAtualizacao, AtualizacaoAgendadaParaMaisTardeNaoEhOferecida)
{
    // The schedule equals the fixed clock, 10:00, and still counts as ahead; it is past from
    // 10:01, as the last step shows.
    banco.executar(QStringLiteral("UPDATE VERSOESCAB SET DT_AGENDAMENTO = '17.12.2026', HR_AGENDAMENTO = '10:00'"));
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    EXPECT_TRUE(cliente->ExecutarVerificacao());
    EXPECT_TRUE(esperarRecebido("[BUSCAR]"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // A minute later the schedule is past and the versions are offered again.
    relogio::fixar(kAgora.addSecs(60));
    EXPECT_TRUE(cliente->FExistemNovasVersoes());
}

TEST_F(ClienteAtualizacao, RecusaGuardaSoAPrimeiraEAbreOAgendamento)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    dialogos.responder(false);
    EXPECT_TRUE(cliente->ExecutarVerificacao());
    EXPECT_TRUE(esperarRecebido("[BUSCAR]:ESTACAO01"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Existem novas versões disponiveis, atualizar agora?")));
    // Refusing opens the scheduling once, and [BUSCAR] is still sent.
    EXPECT_EQ(agendamentos, 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT VERSAORECUSAATUALIZACAO FROM VERSOESCAB")).toString(),
              QStringLiteral("v.24.1A"));

    // A second refusal, a day later and on a newer version, must not replace the first: both the
    // version and the date of 17 December stay.
    relogio::fixar(kAgora.addDays(1));
    ValoresLogin().Versao = QStringLiteral("v.24.2B");
    cliente->PRegistraRecusa();
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT VERSAORECUSAATUALIZACAO FROM VERSOESCAB")).toString(),
              QStringLiteral("v.24.1A"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DATARECUSAATUALIZACAO FROM VERSOESCAB")).toDateTime().date(),
              kAgora.date());
}

TEST_F(ClienteAtualizacao, AtualizacaoComProgressoFechaConexoesEReiniciaOSistema)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    // The answers leave 20 ms apart, so the client has to handle them while it waits for the end
    // of the update. The last one, [ATUALIZANDO]:5, leads to the restart.
    servidor.aoReceber(QStringLiteral("[ATUALIZAR]"),
                       {Passo::enviar(QStringLiteral("[OK]:1|"), 20), Passo::enviar(QStringLiteral("[ATUALIZANDO]:1|"), 20),
                        Passo::enviar(QStringLiteral("[PROGRESSO]:40|"), 20),
                        Passo::enviar(QStringLiteral("[ATUALIZANDO]:6|"), 20),
                        Passo::enviar(QStringLiteral("[PROGRESSO]:100|"), 20),
                        Passo::enviar(QStringLiteral("[ATUALIZANDO]:3|"), 20),
                        Passo::enviar(QStringLiteral("[ATUALIZANDO]:5|"), 20)});
    dialogos.responder(true);

    EXPECT_TRUE(cliente->ExecutarVerificacao());

    // The order is part of the check: the branch's data goes out after the status and before the
    // update request. Only the beginning is compared, so later traffic is allowed.
    EXPECT_TRUE(servidor.recebido().startsWith(
        "[STATUS]:ESTACAO01[CONFIGCLI]CODEMP:07|RAZEMP:LOJA MODELO LTDA|NOMEMP:LOJA MODELO|CGCEMP:12345678000190:ESTACAO01"
        "[ATUALIZAR]:ESTACAO01"));
    // [BUSCAR] belongs to the path without an update; once the user accepts, it must not be sent.
    EXPECT_FALSE(servidor.recebido().contains("[BUSCAR]"));
    EXPECT_TRUE(cliente->Confirmado);
    EXPECT_THAT(textos, ElementsAre(QStringLiteral("Buscando atualizações."),
                                    QStringLiteral("Realizando download de novas versões"),
                                    QStringLiteral("Existe uma atualização em andamento. Aguarde"),
                                    QStringLiteral("Realizando atualização de base de dados")));
    // 40 is passed on as it is, while 100 reaches the listener as -1, so a progress display must
    // expect that value.
    EXPECT_THAT(progressos, ElementsAre(40, -1));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Existem novas versões disponiveis, atualizar agora?"),
                                               QStringLiteral("O sistema será reiniciado para aplicar as alterações.")));
    // Connections are closed first and opened again last. Only the two ends are checked, so the
    // number of calls between them is free.
    ASSERT_FALSE(conexoes.isEmpty());
    EXPECT_FALSE(conexoes.first());
    EXPECT_TRUE(conexoes.last());
    EXPECT_EQ(timersDesativados, 1);
    // A restart is the program's own path handed to the starter plus an end with code 0.
    EXPECT_THAT(iniciados, ElementsAre(plataforma::caminhoExecutavel()));
    EXPECT_THAT(encerramentos, ElementsAre(0));
}

TEST_F(ClienteAtualizacao, ErroDoServidorEncerraOSistemaSemReiniciar)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    servidor.aoReceber(QStringLiteral("[ATUALIZAR]"), {Passo::enviar(QStringLiteral("[ERRO]:3|"), 20)});
    dialogos.responder(true);

    EXPECT_TRUE(cliente->ExecutarVerificacao());

    // The check still returns true after a server error; the failure is told by this flag.
    EXPECT_TRUE(cliente->ErroAtualizacao);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Existem novas versões disponiveis, atualizar agora?"),
                            QStringLiteral("[ERRO 3] Erro ao tentar realizar backup do banco de dados.\r"
                                           "Favor entrar em contato com a Central de Suporte."),
                            QStringLiteral("O sistema será encerrado. Em caso de dúvida sobre o erro, contate o "
                                           "Suporte Técnico.")));
    // With nothing started, the program ends and stays closed. The exit code is 0 here too, so it
    // can't tell an error from a restart.
    EXPECT_THAT(iniciados, IsEmpty());
    EXPECT_THAT(encerramentos, ElementsAre(0));
}

TEST_F(ClienteAtualizacao, ConexaoPerdidaDuranteAAtualizacaoEhRetomada)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    // The server drops the connection as soon as the update is requested; the script for
    // connection 2 then finishes the update.
    servidor.aoReceber(QStringLiteral("[ATUALIZAR]"), {Passo::fechar(20)});
    servidor.aoConectar(2, {Passo::enviar(QStringLiteral("[ATUALIZANDO]:7|"), 50)});
    dialogos.responder(true);

    EXPECT_TRUE(cliente->ExecutarVerificacao());

    EXPECT_EQ(servidor.conexoes(), 2);
    // A dropped connection alone is no error, provided that the client gets back in and hears the
    // end.
    EXPECT_FALSE(cliente->ErroAtualizacao);
    EXPECT_THAT(iniciados, ElementsAre(plataforma::caminhoExecutavel()));
    EXPECT_THAT(encerramentos, ElementsAre(0));
}

TEST_F(ClienteAtualizacao, ServidorQueSomeDuranteAAtualizacaoEncerraNoTempoDeEspera)
{
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
    // One sign of life and then silence: the connection stays open, so only the 400 ms wait set
    // below can end the update.
    servidor.aoReceber(QStringLiteral("[ATUALIZAR]"), {Passo::enviar(QStringLiteral("[ATUALIZANDO]:1|"), 20)});
    cliente->TempoAtualizacao = 400;
    dialogos.responder(true);

    EXPECT_TRUE(cliente->ExecutarVerificacao());

    EXPECT_TRUE(cliente->ErroAtualizacao);
    EXPECT_THAT(dialogos.textos(), ElementsAre(kOferta, kSemResposta, kEncerrado));
    EXPECT_THAT(encerramentos, ElementsAre(0));
    EXPECT_THAT(iniciados, IsEmpty());
}

TEST_F(ClienteAtualizacao, SemServidorOuSemRespostaNoTempoOFormularioFechaSemMensagem)
{
    {
        SCOPED_TRACE("ninguém escuta na porta");
        // Opening a server and closing it again gives a port number on which nothing listens.
        ServidorTcpFalso desligado;
        const quint16 porta = desligado.porta();
        desligado.encerrar();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nPortaAtualizador=%1\n").arg(porta));
        // A new client is needed to pick up the changed port.
        TClienteAtualizacao outro;
        outro.TempoConexao = 500;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(outro.ExecutarVerificacao());
        EXPECT_LT(t.elapsed(), 2000);
    }
    {
        SCOPED_TRACE("servidor mudo");
        // No answer is scripted for the fixture's server, so it takes the request and stays
        // silent.
        cliente->TempoResposta = 300;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(cliente->ExecutarVerificacao());
        EXPECT_LT(t.elapsed(), 2000);
        // The settings now name the closed port, yet the fixture's client reached its own server,
        // because it kept the port from its creation.
        EXPECT_EQ(servidor.recebido(), "[STATUS]:ESTACAO01");
    }
    // Failing to reach the server during the first check is silent; only an update already under
    // way ends with messages.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ClienteAtualizacao, RespostasQueChegamJuntasOuPartidasSaoTodasTratadas)
{
    // Acknowledgement and status in one segment.
    servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[OK]:1|[STATUS]:1|"))});
    EXPECT_TRUE(cliente->ExecutarVerificacao());
    EXPECT_TRUE(cliente->Confirmado);
    EXPECT_EQ(cliente->StatusServidor, 1);

    // A unit cut between two segments, an empty value, and text after the "|".
    cliente->TratarRecebido("[PROGRESSO]:4");
    EXPECT_THAT(progressos, IsEmpty());
    // The "2|" completes the value to 42, the stray text is skipped, the empty status counts as 0
    // (it was 1 before) and 100 is reported as -1.
    cliente->TratarRecebido("2|lixo[STATUS]:|[PROGRESSO]:100|");
    EXPECT_THAT(progressos, ElementsAre(42, -1));
    EXPECT_EQ(cliente->StatusServidor, 0);

    // A value that is no number is reported.
    cliente->TratarRecebido("[STATUS]:x|");
    EXPECT_EQ(cliente->StatusServidor, 0);
    EXPECT_EQ(dialogos.mensagens().size(), 1);
}

// A server that streams an answer with no end must not hold the program:
// past the reader's bound the answer counts as no answer, long before the
// wait runs out.
TEST_F(ClienteAtualizacao, RespostaSemFimAlemDoLimiteContaComoServidorQueNaoRespondeu)
{
    // 9 characters of name and 2,097,152 digits with no closing "|", so the unit never completes.
    // The reader's bound has to lie below this length for the test to hold.
    const QString semFim = QStringLiteral("[STATUS]:") + QString(2 * 1024 * 1024, QLatin1Char('1'));
    {
        SCOPED_TRACE("pedido de situação");
        servidor.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(semFim)});
        // The wait is twice the 5 seconds allowed below, so a client that only stopped at the
        // timeout would fail the test.
        cliente->TempoResposta = 10000;
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(cliente->ExecutarVerificacao());
        EXPECT_LT(t.elapsed(), 5000);
        // -1 marks a status that was never received, distinct from 0 and 1, which the server can
        // send.
        EXPECT_EQ(cliente->StatusServidor, -1);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    {
        SCOPED_TRACE("durante a atualização");
        ServidorTcpFalso outro;
        outro.aoReceber(QStringLiteral("[STATUS]"), {Passo::enviar(QStringLiteral("[STATUS]:0|"))});
        outro.aoReceber(QStringLiteral("[ATUALIZAR]"), {Passo::enviar(semFim, 20)});
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nPortaAtualizador=%1\n").arg(outro.porta()));
        // The window callbacks stay unset on this client, so the update also has to run without
        // them.
        TClienteAtualizacao atualizando;
        atualizando.TempoAtualizacao = 10000;
        atualizando.PausaReconexao = 0;
        dialogos.responder(true);
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(atualizando.ExecutarVerificacao());
        EXPECT_LT(t.elapsed(), 5000);
        EXPECT_TRUE(atualizando.ErroAtualizacao);
        // Too long an answer during the update ends just like a silent server: the error text, the
        // closing text and the end of the program.
        EXPECT_THAT(dialogos.textos(), ElementsAre(kOferta, kSemResposta, kEncerrado));
        EXPECT_THAT(encerramentos, ElementsAre(0));
    }
}

// An answer that arrives in many small pieces is read in time that grows
// with its length, not with the square of it.
TEST_F(ClienteAtualizacao, RespostaLongaEmMuitosPedacosEhLidaDeUmaVez)
{
    // 4000 pieces of 250 bytes make a value of 1,000,000 blanks before the digit.
    const QByteArray pedaco(250, ' ');
    QElapsedTimer t;
    t.start();
    cliente->TratarRecebido("[PROGRESSO]:");
    // If each piece made the reader scan the buffer from its start, the work would add up to about
    // 2,000,000,000 bytes; scanning just the new part takes about 1,000,000.
    for (int i = 0; i < 4000; ++i)
        cliente->TratarRecebido(pedaco);
    cliente->TratarRecebido("7|");
    EXPECT_LT(t.elapsed(), 1000);
    // The blanks before the digit are ignored, so the value is 7, and it is reported once.
    EXPECT_THAT(progressos, ElementsAre(7));
}

}  // namespace

}  // namespace teste_shell_atualizacao_cliente_atualizacao_test
