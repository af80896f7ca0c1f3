// Sending e-mail by SMTP: what a mail server receives, byte for byte once
// decoded, and how a refusal comes back.
#include "core/rede/cliente_smtp.h"
#include "support/pasta_temporaria.h"
#include "support/servidor_smtp_falso.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace teste_core_rede_cliente_smtp_test {

namespace {

// Sends messages through the SMTP client to a fake server on the local machine and compares what
// that server recorded with what was put into the message. The client answers with text: empty
// means sent, anything else is the reason for the failure. The small builders here give each test
// a valid account and message, and the test then changes the one thing it is about. The later
// tests make the server stall at a chosen command and time the send, to show which limit ended it.
QString gravarAnexo(const PastaProgramaTemporaria& pasta, const QString& nome, const QByteArray& dados)
{
    QFile f(pasta.arquivo(nome));
    if (f.open(QIODevice::WriteOnly))
        f.write(dados);
    return f.fileName();
}

// Autenticar is left at its default, which logs in: the first test finds this user and password at
// the server. The stalling tests replace the 5 s read time with their own.
TContaSmtp contaLocal(const ServidorSmtpFalso& servidor)
{
    TContaSmtp conta;
    conta.Servidor = QStringLiteral("127.0.0.1");
    conta.Porta = servidor.porta();
    conta.Usuario = QStringLiteral("loja@exemplo.com.br");
    conta.Senha = QStringLiteral("s3gr3d0");
    conta.Tls = false;
    conta.TempoLeituraMs = 5000;
    return conta;
}

}  // namespace

TEST(ClienteSmtp, MensagemComDoisAnexosETextoAcentuadoChegaExata)
{
    PastaProgramaTemporaria pasta;
    // Bytes with a NUL inside: the size comes from the array, not a count.
    static const char bytesPdf[] = "%PDF-1.4\n\x00\x01\xff binario";
    // The array holds 21 bytes with its closing NUL, so 20 are kept. A length counted up to the
    // first NUL would stop at 9, right after the first line.
    const QByteArray pdf(bytesPdf, sizeof bytesPdf - 1);
    const QByteArray xml("<nota>Conceição</nota>\r\n");
    const QString anexo1 = gravarAnexo(pasta, QStringLiteral("boleto.pdf"), pdf);
    const QString anexo2 = gravarAnexo(pasta, QStringLiteral("nota.xml"), xml);

    ServidorSmtpFalso servidor;
    TMensagemSmtp m;
    m.RemetenteNome = QStringLiteral("Loja São João");
    m.RemetenteEmail = QStringLiteral("loja@exemplo.com.br");
    m.Destinatarios = {QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("fiscal@exemplo.com.br")};
    m.Assunto = QStringLiteral("Nota fiscal de março – emissão");
    // The last line starts with a dot, which has a special meaning in SMTP's data phase. If the
    // dot were lost or doubled on the way, the comparison with corpo below would fail.
    const QString corpo = QStringLiteral("Olá, segue anexo.\r\nAtenção: açúcar, pão e maçã.\r\n.linha com ponto");
    // The second part is empty on purpose: it must still be sent, which is why four parts are
    // expected, two texts and then two attachments.
    m.Partes = {{"text/html", corpo}, {"text/plain", QString()}};
    m.Anexos = {anexo1, anexo2};

    ASSERT_EQ(clienteSmtp::enviar(contaLocal(servidor), m), QString());

    const auto recebidas = servidor.mensagens();
    ASSERT_EQ(recebidas.size(), 1);
    const auto& r = recebidas[0];
    EXPECT_EQ(r.usuario, "loja@exemplo.com.br");
    EXPECT_EQ(r.senha, "s3gr3d0");
    EXPECT_EQ(r.de, "<loja@exemplo.com.br>");
    EXPECT_EQ(r.para, (QList<QByteArray>{"<cliente@exemplo.com.br>", "<fiscal@exemplo.com.br>"}));
    EXPECT_EQ(r.assunto(), m.Assunto);
    const auto partes = r.partes();
    ASSERT_EQ(partes.size(), 4);
    EXPECT_TRUE(partes[0].tipo.startsWith("text/html; charset=utf-8"));
    EXPECT_EQ(QString::fromUtf8(partes[0].conteudo), corpo);
    EXPECT_TRUE(partes[1].tipo.startsWith("text/plain"));
    EXPECT_EQ(partes[2].nomeArquivo, QStringLiteral("boleto.pdf"));
    EXPECT_EQ(partes[2].conteudo, pdf);
    EXPECT_EQ(partes[3].nomeArquivo, QStringLiteral("nota.xml"));
    EXPECT_EQ(partes[3].conteudo, xml);
}

TEST(ClienteSmtp, CorpoEmLatin1SemAutenticacao)
{
    ServidorSmtpFalso servidor;
    TContaSmtp conta = contaLocal(servidor);
    // The account still holds a user and a password, so this flag alone must keep them from being
    // sent. The server then records an empty user.
    conta.Autenticar = false;
    TMensagemSmtp m;
    m.RemetenteEmail = QStringLiteral("loja@exemplo.com.br");
    m.Destinatarios = {QStringLiteral("cliente@exemplo.com.br")};
    m.Assunto = QStringLiteral("Aviso");
    m.CharSet = "ISO-8859-1";
    m.Partes = {{"text/html", QStringLiteral("Promoção de verão")}};
    ASSERT_EQ(clienteSmtp::enviar(conta, m), QString());
    const auto r = servidor.mensagens().value(0);
    EXPECT_EQ(r.usuario, QByteArray());
    const auto partes = r.partes();
    ASSERT_EQ(partes.size(), 1);
    // In Latin-1 each accented letter is one byte, so these 17 characters make 17 bytes. In UTF-8
    // they would make 20, and the comparison would fail.
    EXPECT_EQ(partes[0].conteudo, QStringLiteral("Promoção de verão").toLatin1());
    EXPECT_TRUE(partes[0].tipo.contains("ISO-8859-1"));
}

TEST(ClienteSmtp, RecusaDoServidorEAnexoAusenteVoltamComoMotivo)
{
    ServidorSmtpFalso servidor;
    servidor.recusarMensagens(true);
    TMensagemSmtp m;
    m.RemetenteEmail = QStringLiteral("loja@exemplo.com.br");
    m.Destinatarios = {QStringLiteral("cliente@exemplo.com.br")};
    m.Partes = {{"text/plain", QStringLiteral("x")}};
    const QString motivo = clienteSmtp::enviar(contaLocal(servidor), m);
    EXPECT_FALSE(motivo.isEmpty());
    // The reason is meant to be shown or logged, so it must not carry the account's password.
    EXPECT_FALSE(motivo.contains(QStringLiteral("s3gr3d0")));

    // The server is still set to refuse messages, so the exact text below proves that the missing
    // file is what gets reported, not the server's refusal.
    m.Anexos = {QStringLiteral("/nao/existe.pdf")};
    EXPECT_EQ(clienteSmtp::enviar(contaLocal(servidor), m), QStringLiteral("Anexo não encontrado: /nao/existe.pdf"));
}

namespace {

// A message that passes the address and header checks, so a test that spoils one field knows which
// one caused the answer.
TMensagemSmtp mensagemSimples()
{
    TMensagemSmtp m;
    m.RemetenteEmail = QStringLiteral("loja@exemplo.com.br");
    m.Destinatarios = {QStringLiteral("cliente@exemplo.com.br")};
    m.Assunto = QStringLiteral("Aviso");
    m.Partes = {{"text/plain", QStringLiteral("x")}};
    return m;
}

// Milliseconds the send took, with its answer.
qint64 cronometrar(const std::function<QString()>& Envio, QString& Resposta)
{
    QElapsedTimer relogio;
    relogio.start();
    Resposta = Envio();
    return relogio.elapsed();
}

}  // namespace

TEST(ClienteSmtp, EnderecosECabecalhosComQuebraDeLinhaSaoRecusadosAntesDeConectar)
{
    // A recipient read from the database must not add commands or headers.
    const struct {
        const char* caso;
        // Applied to a fresh valid message in each round, so no case inherits the damage of the
        // one before.
        std::function<void(TMensagemSmtp&)> estragar;
        QString resposta;
    } casos[] = {
        {"destinatário com comando", [](TMensagemSmtp& m) { m.Destinatarios << QStringLiteral("a@b.com\r\nRCPT TO:<x@y.com>"); },
         QStringLiteral("E-mail inválido: a@b.com\\r\\nRCPT TO:<x@y.com>")},
        {"destinatário com LF", [](TMensagemSmtp& m) { m.Destinatarios = {QStringLiteral("a@b.com\nx")}; },
         QStringLiteral("E-mail inválido: a@b.com\\nx")},
        {"destinatário fechando o endereço", [](TMensagemSmtp& m) { m.Destinatarios = {QStringLiteral("a@b.com> NOTIFY=NEVER")}; },
         QStringLiteral("E-mail inválido: a@b.com> NOTIFY=NEVER")},
        {"remetente", [](TMensagemSmtp& m) { m.RemetenteEmail = QStringLiteral("loja@exemplo.com.br\r\n"); },
         QStringLiteral("E-mail inválido: loja@exemplo.com.br\\r\\n")},
        {"assunto com cabeçalho", [](TMensagemSmtp& m) { m.Assunto = QStringLiteral("Oi\r\nBcc: x@y.com"); },
         QStringLiteral("E-mail inválido: Oi\\r\\nBcc: x@y.com")},
        {"nome do remetente", [](TMensagemSmtp& m) { m.RemetenteNome = QStringLiteral("Loja\nBcc: x@y.com"); },
         QStringLiteral("E-mail inválido: Loja\\nBcc: x@y.com")},
        {"nome do destinatário", [](TMensagemSmtp& m) { m.DestinatarioNome = QStringLiteral("Ana\r"); },
         QStringLiteral("E-mail inválido: Ana\\r")},
    };
    // One server for all the cases, so its connection count at the end covers every one of them.
    ServidorSmtpFalso servidor;
    for (const auto& c : casos) {
        TMensagemSmtp m = mensagemSimples();
        c.estragar(m);
        EXPECT_EQ(clienteSmtp::enviar(contaLocal(servidor), m), c.resposta) << c.caso;
    }
    // Zero connections shows that the fields are checked before the network is touched, not merely
    // before the message is handed over.
    EXPECT_EQ(servidor.conexoes(), 0);
    EXPECT_TRUE(servidor.mensagens().isEmpty());
}

TEST(ClienteSmtp, ServidorTravadoOuGotejandoCaiNoTempoDeLeituraDeCadaResposta)
{
    // With 0 the server falls silent; with 100 it keeps dripping bytes at that interval. The
    // second case matters because a wait that started again at each byte would never run out.
    for (const int intervalo : {0, 100}) {
        ServidorSmtpFalso servidor;
        servidor.travarEm("MAIL", intervalo);
        TContaSmtp conta = contaLocal(servidor);
        // The read time has to cover a whole answer. The 6 s bound below is loose enough for a
        // slow machine, yet far from an endless wait.
        conta.TempoLeituraMs = 1000;
        QString resposta;
        const qint64 ms = cronometrar([&] { return clienteSmtp::enviar(conta, mensagemSimples()); }, resposta);
        EXPECT_FALSE(resposta.isEmpty()) << intervalo;
        EXPECT_LT(ms, 6000) << "intervalo " << intervalo;
    }
}

TEST(ClienteSmtp, TempoTotalLimitaOEnvioECancelarInterrompe)
{
    ServidorSmtpFalso servidor;
    servidor.travarEm("DATA", 100);
    TContaSmtp conta = contaLocal(servidor);
    // Much longer than the 6 s checked below, so only the total time of 1.5 s can end this send in
    // time.
    conta.TempoLeituraMs = 30000;
    conta.TempoTotalMs = 1500;
    QString resposta;
    qint64 ms = cronometrar([&] { return clienteSmtp::enviar(conta, mensagemSimples()); }, resposta);
    EXPECT_FALSE(resposta.isEmpty());
    EXPECT_LT(ms, 6000);

    // The user gives up while the server stalls.
    conta.TempoTotalMs = 60000;
    // Written by one thread while the send reads it in another, hence atomic. The send receives
    // its address, so it must live until the send returns.
    std::atomic<bool> cancelado{false};
    std::thread usuario([&cancelado] {
        // Gives the send time to get under way and reach the stalled command, so that the flag
        // interrupts a wait already in progress.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancelado = true;
    });
    ms = cronometrar([&] { return clienteSmtp::enviar(conta, mensagemSimples(), nullptr, &cancelado); }, resposta);
    // Joined before the checks: destroying a std::thread that is still joinable ends the program.
    usuario.join();
    EXPECT_EQ(resposta, QStringLiteral("Envio de e-mail cancelado."));
    // The read time is 30 s and the total time 60 s here, so finishing this early can only be the
    // work of the flag.
    EXPECT_LT(ms, 6000);
    EXPECT_TRUE(servidor.mensagens().isEmpty());
}

}  // namespace teste_core_rede_cliente_smtp_test
