// Sending one e-mail without a screen: the account of "ConfigMail.ini" or
// the installation's default account, to a local mail server.
#include "rotinas/email_sender.h"

#include "core/interface/servicos_desktop.h"
#include "core/log/log_arquivo.h"
#include "core/rede/config_mail.h"
#include "core/seguranca/criptografia.h"
#include "support/banco_teste.h"
#include "support/logs_teste.h"
#include "support/servidor_smtp_falso.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_rotinas_email_sender_test {

namespace {

class EnvioSemTela : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        LiberarLogArquivo();
        // Only the server and the sender name of the default account come from this file. Its
        // address and password are PARADIV rows, which the default account test inserts itself.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nChaveCredenciais=99\nServidorEmailPadrao=smtp.padrao.test\n"
                                              "RemetenteEmailPadrao=Suporte\n"));
        // The port is read from the database: gravarConta sets no port, so without this update the
        // account of the file would not lead to the local server.
        banco.executar(QStringLiteral("UPDATE PARACAD SET PORTACOMUNICACAO = %1").arg(correio.porta()));
    }
    void TearDown() override { LiberarLogArquivo(); }

    // Option 0 sends through the mail server, and option 1 hands the message to the desktop's mail
    // program. It has to run before the sender is created, as the tests do.
    void gravarConta(int opcao = 0)
    {
        TConfigEmail conta;
        conta.OpcaoEnvio = opcao;
        conta.NomeEmpresa = QStringLiteral("Loja");
        conta.De = QStringLiteral("loja@exemplo.com.br");
        conta.Servidor = QStringLiteral("127.0.0.1");
        // User and password go into the account encoded. The server later sees plain "loja" and
        // "segredo", so the sender has to decode both before logging in.
        conta.Usuario = configMail::codificar(QStringLiteral("loja"));
        conta.Senha = configMail::codificar(QStringLiteral("segredo"));
        conta.SSL = false;
        configMail::gravar(conta);
    }


    // The test framework builds a new fixture for each test, so the list of received messages
    // starts empty and index 0 is the test's own first message.
    ServidorSmtpFalso correio;
};

}  // namespace

TEST_F(EnvioSemTela, ContaDoArquivoEnviaTextoComOPrimeiroAnexo)
{
    gravarConta();
    const QString zip = banco.pasta().arquivo(QStringLiteral("notas.zip"));
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The explicit length writes exactly four bytes, the same four the received attachment is
    // compared with.
    f.write("PK\x03\x04", 4);
    // Closing flushes the bytes to disk before the sender reads the file by its path.
    f.close();

    const auto sender = TEmailSender::Create(cn.get());
    sender->DefinirAssunto(QStringLiteral("Notas Fiscais Eletrônicas"));
    sender->DefinirCorpo(QStringLiteral("Segue anexo.\r\nAtenciosamente,"));
    // Two paths are given but only the first is sent by this route. The second file is never
    // created, and sending succeeds all the same.
    sender->DefinirAnexos({zip, banco.pasta().arquivo(QStringLiteral("outro.zip"))});
    ASSERT_TRUE(sender->Enviar(QStringLiteral("contador@exemplo.com.br"), true)) << textoDosLogs().toStdString();

    // If nothing had arrived, value(0) would give a default message and the checks would fail
    // without an out-of-range access.
    const auto r = correio.mensagens().value(0);
    EXPECT_EQ(r.usuario, "loja");
    EXPECT_EQ(r.senha, "segredo");
    EXPECT_EQ(r.para, QList<QByteArray>{"<contador@exemplo.com.br>"});
    EXPECT_TRUE(r.cabecalho("to").contains("contador@exemplo.com.br"));
    const auto partes = r.partes();
    // The body and one attachment make two parts. This must stop the test on a mismatch, because
    // the lines below index both parts.
    ASSERT_EQ(partes.size(), 2);
    EXPECT_EQ(partes[0].tipo, "text/plain; charset=utf-8");
    EXPECT_EQ(QString::fromUtf8(partes[0].conteudo), QStringLiteral("Segue anexo.\r\nAtenciosamente,"));
    EXPECT_EQ(partes[1].nomeArquivo, QStringLiteral("notas.zip"));
    EXPECT_EQ(partes[1].conteudo, QByteArray("PK\x03\x04", 4));
}

TEST_F(EnvioSemTela, SemArquivoOuComContaPadraoHtmlNaoEEnviado)
{
    // With no account file written, creation still succeeds and gives port 0 and an empty server.
    // The missing account only shows as a false result from Enviar.
    const auto semArquivo = TEmailSender::Create(cn.get());
    EXPECT_EQ(semArquivo->Porta(), 0);
    EXPECT_EQ(semArquivo->Servidor(), QString());
    EXPECT_FALSE(semArquivo->Enviar(QStringLiteral("contador@exemplo.com.br"), false));

    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                                  "('EMAILPADRAOENVIO', 'S', 'envio@padrao.test')"));
    // The default password is stored encrypted, unlike the address, which is stored as plain text.
    banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES "
                                  "('SENHAEMAILPADRAOENVIO', 'S', '%1')")
                       .arg(FCriptografa(QStringLiteral("padrao"), 20)));
    const auto padrao = TEmailSender::CreatePadrao(cn.get());
    EXPECT_EQ(padrao->Servidor(), QStringLiteral("smtp.padrao.test"));
    // Neither the installation file nor the PARADIV rows name a port. The default account uses 465
    // and ignores the PARACAD port that the account of the file depends on.
    EXPECT_EQ(padrao->Porta(), 465);
    EXPECT_FALSE(padrao->Enviar(QStringLiteral("contador@exemplo.com.br"), false));
    EXPECT_TRUE(correio.mensagens().isEmpty());
}

TEST_F(EnvioSemTela, AnexosAusentesEFalhaDoServidorVaoAoLog)
{
    gravarConta();
    // The account itself is valid, so the failure comes from the server refusing the message and
    // not from missing settings.
    correio.recusarMensagens(true);
    const auto sender = TEmailSender::Create(cn.get());
    sender->DefinirAnexos({QStringLiteral("/nao/existe.zip")});
    // A second call replaces the list, so an empty list leaves no attachments. The log entry for
    // the missing file was caused by the call before it.
    sender->DefinirAnexos({});
    EXPECT_TRUE(sender->Anexos().isEmpty());
    EXPECT_FALSE(sender->Enviar(QStringLiteral("contador@exemplo.com.br"), true));
    const QString log = textoDosLogs();
    EXPECT_TRUE(log.contains(QStringLiteral("Anexo não encontrado: /nao/existe.zip")));
    EXPECT_TRUE(log.contains(QStringLiteral("Erro ao adicionar anexo: MotivoÇ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Erro ao enviar e-mail. Motivo:")));
    // Even a failed send must not leave the decoded password in the log.
    EXPECT_FALSE(log.contains(QStringLiteral("segredo")));
}

TEST_F(EnvioSemTela, ModoDoProgramaDeEmailEntregaAMensagemComTodosOsAnexos)
{
    gravarConta(1);
    const QString a = banco.pasta().arquivo(QStringLiteral("a.zip"));
    const QString b = banco.pasta().arquivo(QStringLiteral("b.zip"));
    // Empty files are enough here, because only their paths are compared.
    for (const QString& caminho : {a, b}) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    servicosDesktop::TEmailDesktop recebido;
    bool iniciou = true;
    // The replacement opener captures local variables by reference, so it must be removed before
    // the test ends. Its return value becomes the result of Enviar, which is how the second send
    // fails.
    servicosDesktop::definirAbridorEmail([&](const servicosDesktop::TEmailDesktop& m) {
        recebido = m;
        return iniciou;
    });
    const auto sender = TEmailSender::Create(cn.get());
    sender->DefinirAssunto(QStringLiteral("XML"));
    sender->DefinirAnexos({a, b});
    EXPECT_TRUE(sender->Enviar(QStringLiteral("contador@exemplo.com.br"), false));
    // A mail program that could not be started sent nothing.
    iniciou = false;
    EXPECT_FALSE(sender->Enviar(QStringLiteral("contador@exemplo.com.br"), false));
    servicosDesktop::definirAbridorEmail({});
    EXPECT_EQ(recebido.Para, QStringList{QStringLiteral("contador@exemplo.com.br")});
    // Both attachments reach the mail program, in the order given, while sending through the
    // server passes on just the first.
    EXPECT_EQ(recebido.Anexos, (QStringList{a, b}));
    EXPECT_TRUE(correio.mensagens().isEmpty());
}

}  // namespace teste_rotinas_email_sender_test
