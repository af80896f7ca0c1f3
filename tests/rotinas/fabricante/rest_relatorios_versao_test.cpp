// The reports to the maker's version service after a login: what each call
// carries, once per run, off without an address, and PARALOGIN's proxy.
#include "core/conexao/conexao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/relatorios_fabricante.h"
#include "core/rede/tarefas_segundo_plano.h"
#include "core/seguranca/criptografia.h"
#include "rotinas/fabricante/registro_relatorios_fabricante.h"
#include "rotinas/fabricante/transmite_id_banco.h"
#include "rotinas/fabricante/transmite_versao_cliente.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/maquina_teste.h"
#include "support/servidor_http_falso.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace teste_rotinas_fabricante_rest_relatorios_versao_test {

namespace {

// The texts of the call's parameters by their element names.
QMap<QString, QString> parametrosDaChamada(const QByteArray& envelope, QString& metodo)
{
    // The result depends on element depth in the SOAP envelope: 1 is the envelope, 2 the body, 3
    // the called method and 4 each parameter. The method is returned as namespace, "#" and name,
    // so its namespace can be checked too.
    QMap<QString, QString> valores;
    QXmlStreamReader xml(envelope);
    int profundidade = 0;
    QString atual;
    // A parse error also ends this loop. Malformed XML is therefore reported by the check after it
    // and does not hang the test.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profundidade;
            if (profundidade == 3)
                metodo = xml.namespaceUri().toString() + QLatin1Char('#') + xml.name().toString();
            // The name is kept until the next parameter opens. Text between two parameters lies at
            // depth 3, so it is not added to the previous one.
            if (profundidade == 4)
                atual = xml.name().toString();
        } else if (xml.isEndElement()) {
            --profundidade;
        } else if (xml.isCharacters() && profundidade == 4) {
            // The reader may deliver one text in several pieces, so they are joined. A parameter
            // without text gets no entry, and value() then reads as an empty string.
            valores[atual] += xml.text().toString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return valores;
}

// Gives each test a local HTTP server as the version service, a fixed machine name and one
// PARALOGIN row. The senders, the report hooks and the connection are shared by the whole process,
// so they are all reset after each test.
class RelatoriosVersao : public TesteComBanco {
protected:
    ConexaoDosParametros conexaoDosParametros;

    void SetUp() override
    {
        // The service address comes from the installation file. The WSQVDVERSAOCLIENTE column
        // below is left blank, and the reports still arrive.
        configurar(servidor.endereco() + QStringLiteral("/ws/IwebVersoesClientes"));
        // The proxy is switched off but has an address filled in, so a report that wrongly used it
        // would not reach the service.
        banco.executar(QStringLiteral("INSERT INTO PARALOGIN (WSQVDVERSAOCLIENTE, UTILIZAPROXY, PROXY, PORTAPROXY, "
                                      "AUTENTICACAOPROXY) VALUES ('', 'N', '127.0.0.1', '1', 'N')"));
    }
    void TearDown() override
    {
        // Background reports have to finish first, since the objects destroyed below may still be
        // in use by them.
        EXPECT_TRUE(segundoPlano::aguardar(5000));
        // A version report goes out once per run, and the instance holds that state. Destroying it
        // lets the next test send again in the same process.
        TTransmiteVersaoCliente::destruirInstancia();
        TTransmiteIdBanco::destruirInstancia();
        // Empty hooks undo RegistrarRelatoriosFabricante, so a later test does not start reports
        // through them.
        Registro<relatoriosFabricante::RelatorioIdBanco>::registrar({});
        Registro<relatoriosFabricante::RelatorioVersao>::registrar({});
        TConexao::destruirInstancia();
    }
    // The whole file is rewritten on each call, so a test can replace the address set by SetUp.
    // Both values are filled in one pass, so a percent sign in the address is not taken for a
    // placeholder.
    void configurar(const QString& endereco, const QString& extra = QString())
    {
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaServicos=2\nChaveCredenciais=4321\n"
                                              "EnderecoServicoVersoes=%1\n%2")
                                   .arg(endereco, extra));
    }
    // The connection is fetched at each call because TearDown destroys the instance behind it. A
    // pointer kept from one test to the next would be stale.
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // The name is in lower case so that the tests can see it turned into "CAIXA01".
    MaquinaDeTeste maquina{QStringLiteral("caixa01")};
    ServidorHttpFalso servidor;
};

}  // namespace

TEST_F(RelatoriosVersao, VersaoVaiUmaVezPorExecucao)
{
    TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("001234"), QStringLiteral("23.11a"),
                                        QStringLiteral("kwf"));
    TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("001234"), QStringLiteral("23.11a"),
                                        QStringLiteral("kwf"));
    // Waiting for all background work, and not just for one request, gives a second report the
    // time to show up. Only then does a count of exactly 1 prove that it was not sent.
    ASSERT_TRUE(segundoPlano::aguardar(5000));
    ASSERT_EQ(servidor.requisicoes().size(), 1);

    const auto r = servidor.requisicoes().first();
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.alvo, "/ws/IwebVersoesClientes");
    // The double quotes are part of the header's value.
    EXPECT_EQ(r.cabecalho("SOAPAction"), "\"urn:webVersoesClientesIntf-IwebVersoesClientes#SincronizaVersao\"");
    EXPECT_TRUE(r.cabecalho("Content-Type").contains("charset=utf-8"));
    QString metodo;
    const auto p = parametrosDaChamada(r.corpo, metodo);
    EXPECT_EQ(metodo, QStringLiteral("urn:webVersoesClientesIntf-IwebVersoesClientes#SincronizaVersao"));
    EXPECT_EQ(p.value(QStringLiteral("pCodCliente")), QStringLiteral("001234"));
    // Module and version are passed in lower case and sent in upper case: "kwf" becomes "KWF" and
    // "23.11a" becomes "23.11A". The client code keeps its leading zeros because it travels as
    // text.
    EXPECT_EQ(p.value(QStringLiteral("pModulo")), QStringLiteral("KWF"));
    EXPECT_EQ(p.value(QStringLiteral("pVersao")), QStringLiteral("23.11A"));
    EXPECT_EQ(p.value(QStringLiteral("pMaquina")), QStringLiteral("CAIXA01"));
}

TEST_F(RelatoriosVersao, IdentidadeDoBancoLevaAAcaoDaVersao)
{
    TTransmiteIdBanco::Transmitir(conexao(), QStringLiteral("10/03/2025"), QStringLiteral("001234"),
                                  QStringLiteral("0123456789abcdef0123456789abcdef"));
    ASSERT_TRUE(servidor.aguardarRequisicoes(1, 5000));
    const auto r = servidor.requisicoes().first();
    // The header names SincronizaVersao although the body calls SincronizaIdBd. The test holds
    // both, so the action must not be derived from the method's name.
    EXPECT_EQ(r.cabecalho("SOAPAction"), "\"urn:webVersoesClientesIntf-IwebVersoesClientes#SincronizaVersao\"");
    QString metodo;
    const auto p = parametrosDaChamada(r.corpo, metodo);
    EXPECT_TRUE(metodo.endsWith(QStringLiteral("#SincronizaIdBd")));
    EXPECT_EQ(p.value(QStringLiteral("pData")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(p.value(QStringLiteral("pIdBanco")), QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(p.value(QStringLiteral("pCodCliente")), QStringLiteral("001234"));
}

TEST_F(RelatoriosVersao, NomeDaMaquinaAte30CaracteresVaiInteiro)
{
    // Thirty characters is the longest name sent. One more, or no name at all, gives the fixed
    // error text and not a shortened name. Each change is seen by the next call, so the name is
    // not cached.
    maquina.nome = QString(30, QLatin1Char('m'));
    EXPECT_EQ(TTransmiteVersaoCliente::NomeMaquina(), QString(30, QLatin1Char('M')));
    maquina.nome = QString(31, QLatin1Char('m'));
    EXPECT_EQ(TTransmiteVersaoCliente::NomeMaquina(), QStringLiteral("ERRO NA CAPTURA DA MAQUINA"));
    maquina.nome.clear();
    EXPECT_EQ(TTransmiteVersaoCliente::NomeMaquina(), QStringLiteral("ERRO NA CAPTURA DA MAQUINA"));
}

TEST_F(RelatoriosVersao, SemEnderecoNadaEhEnviadoNemLido)
{
    configurar(QString());
    // With an address set, a missing row makes the start throw, as the next test shows. No
    // exception here therefore proves that a blank address ends the call before PARALOGIN is read.
    banco.executar(QStringLiteral("DELETE FROM PARALOGIN"));
    EXPECT_NO_THROW(TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("1"), QStringLiteral("2"),
                                                        QStringLiteral("KWF")));
    EXPECT_NO_THROW(TTransmiteIdBanco::Transmitir(conexao(), QStringLiteral("01/01/2025"), QStringLiteral("1"),
                                                  QStringLiteral("x")));
    // The wait comes before the empty check, or a report still on its way would go unnoticed.
    EXPECT_TRUE(segundoPlano::aguardar(5000));
    EXPECT_TRUE(servidor.requisicoes().isEmpty());
}

TEST_F(RelatoriosVersao, SemLinhaEmParaLoginOInicioLevanta)
{
    banco.executar(QStringLiteral("DELETE FROM PARALOGIN"));
    // The row is read during the call itself, so the exception reaches the caller and is not lost
    // in the background.
    EXPECT_THROW(TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("1"), QStringLiteral("2"),
                                                     QStringLiteral("KWF")),
                 std::exception);
    // Nothing was started: a later start with the row in place still reports.
    banco.executar(QStringLiteral("INSERT INTO PARALOGIN (UTILIZAPROXY) VALUES ('N')"));
    // The failed start must not count as the one report of the run, or this call would send
    // nothing.
    TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("KWF"));
    EXPECT_TRUE(servidor.aguardarRequisicoes(1, 5000));
}

TEST_F(RelatoriosVersao, ServicoForaDoArNaoChegaAoChamador)
{
    // A port bound but not listening refuses the connection, and stays
    // taken for the test: no other test's server can answer on it.
    const int reservada = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(reservada, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, and getsockname then tells which one it was.
    endereco.sin_port = 0;
    ASSERT_EQ(::bind(reservada, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    socklen_t tamanho = sizeof endereco;
    ASSERT_EQ(::getsockname(reservada, reinterpret_cast<sockaddr*>(&endereco), &tamanho), 0);
    // The port is stored in network byte order and has to be converted before it goes into the
    // address text.
    const quint16 portaFechada = ntohs(endereco.sin_port);
    // Closes the socket when the test leaves this scope, also when a later fatal check returns
    // early. Until then the port stays reserved.
    struct Fecha {
        int s;
        ~Fecha() { ::close(s); }
    } fecha{reservada};
    configurar(QStringLiteral("http://127.0.0.1:%1/ws").arg(portaFechada));
    LiberarLogArquivo();
    EXPECT_NO_THROW(TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("1"), QStringLiteral("2"),
                                                        QStringLiteral("KWF")));
    // The refused connection must also end the background work in time, not only spare the caller
    // an exception.
    EXPECT_TRUE(segundoPlano::aguardar(5000));

    // The failure is only written to the log.
    AguardarGravacaoLog();
    QString log;
    // All files of the log folder are joined, so the check does not depend on how the log names
    // its files.
    for (const QFileInfo& f : QDir(PastaLog()).entryInfoList(QDir::Files)) {
        QFile arquivo(f.filePath());
        if (arquivo.open(QIODevice::ReadOnly))
            log += QString::fromLatin1(arquivo.readAll());
    }
    LiberarLogArquivo();
    // The expected text is plain ASCII, so reading the file as Latin-1 cannot change the match.
    EXPECT_TRUE(log.contains(QStringLiteral("SincronizaVersao n"))) << log.toStdString();
}

TEST_F(RelatoriosVersao, ProxyDesligadoIgnoraOServidorDeProxy)
{
    // PROXY points at a closed port: the report must go straight to the service.
    TTransmiteVersaoCliente::Transmitir(conexao(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("KWF"));
    ASSERT_TRUE(servidor.aguardarRequisicoes(1, 5000));
    // A request sent straight to the service carries only the path. Through a proxy the target
    // would be the full address, as the next test shows.
    EXPECT_EQ(servidor.requisicoes().first().alvo, "/ws/IwebVersoesClientes");
    EXPECT_FALSE(servidor.requisicoes().first().cabecalhos.contains("proxy-authorization"));
}

TEST_F(RelatoriosVersao, ProxyComLoginLevaUsuarioESenhaDecifrada)
{
    // A second local server plays the proxy and the fixture's own server takes no part. The queued
    // answers are used in order: first the demand for a login, then success.
    ServidorHttpFalso proxy;
    ServidorHttpFalso::Resposta desafio;
    desafio.status = 407;
    desafio.cabecalhos.append({QByteArray("Proxy-Authenticate"), QByteArray("Basic realm=\"teste\"")});
    proxy.responder(desafio);
    proxy.responder(200);

    // The ".invalid" ending never resolves to a host, so the request can only arrive by way of the
    // proxy.
    configurar(QStringLiteral("http://versoes.invalid/ws"));
    // The port is known only now, because the proxy server picks it at run time. The password is
    // stored encrypted, and the last check sees it decrypted.
    banco.executar(QStringLiteral("UPDATE PARALOGIN SET UTILIZAPROXY = 'S', PROXY = '127.0.0.1', PORTAPROXY = '%1', "
                                  "AUTENTICACAOPROXY = 'S', USUARIOPROXY = 'loja', SENHAPROXY = '%2'")
                       .arg(proxy.porta())
                       .arg(FCriptografa(QStringLiteral("s3nh@"), 20)));

    TTransmiteIdBanco::Transmitir(conexao(), QStringLiteral("01/01/2025"), QStringLiteral("1"), QStringLiteral("x"));
    // Two requests are expected: one without a login, answered by 407, and its repetition with the
    // login. That is why the last one is examined.
    ASSERT_TRUE(proxy.aguardarRequisicoes(2, 5000));
    const auto r = proxy.requisicoes().last();
    EXPECT_EQ(r.alvo, "http://versoes.invalid/ws");
    // Basic authentication sends "user:password" in Base64, here "loja:s3nh@".
    EXPECT_EQ(r.cabecalho("Proxy-Authorization"), "Basic " + QByteArray("loja:s3nh@").toBase64());
}

TEST_F(RelatoriosVersao, GanchosDoLoginChegamAosRelatorios)
{
    RegistrarRelatoriosFabricante();
    // The hooks take their arguments in another order than the senders. This one has module before
    // version while Transmitir has version first, and the database hook has the identity before
    // the client code. The checks at the end would expose two swapped values.
    EXPECT_TRUE(relatoriosFabricante::iniciarRelatorioVersao(conexao(), QStringLiteral("001234"), QStringLiteral("KWF"),
                                                             QStringLiteral("23.11")));
    EXPECT_TRUE(relatoriosFabricante::iniciarRelatorioIdBanco(conexao(), QStringLiteral("10/03/2025"),
                                                              QStringLiteral("abc"), QStringLiteral("001234")));
    ASSERT_TRUE(servidor.aguardarRequisicoes(2, 5000));

    // Both reports run in the background and may arrive in either order, so they are looked up by
    // the method name after the "#".
    QMap<QString, QMap<QString, QString>> porMetodo;
    for (const auto& r : servidor.requisicoes()) {
        QString metodo;
        const auto p = parametrosDaChamada(r.corpo, metodo);
        porMetodo[metodo.section(QLatin1Char('#'), 1)] = p;
    }
    EXPECT_EQ(porMetodo[QStringLiteral("SincronizaVersao")].value(QStringLiteral("pModulo")), QStringLiteral("KWF"));
    EXPECT_EQ(porMetodo[QStringLiteral("SincronizaVersao")].value(QStringLiteral("pVersao")), QStringLiteral("23.11"));
    EXPECT_EQ(porMetodo[QStringLiteral("SincronizaIdBd")].value(QStringLiteral("pIdBanco")), QStringLiteral("abc"));
    EXPECT_EQ(porMetodo[QStringLiteral("SincronizaIdBd")].value(QStringLiteral("pCodCliente")),
              QStringLiteral("001234"));
}

}  // namespace teste_rotinas_fabricante_rest_relatorios_versao_test
