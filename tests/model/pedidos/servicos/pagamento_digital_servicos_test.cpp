// Refunds of PIX payments through a payment provider's API (against a local
// fake provider over mutual TLS) and the maker's cancellation libraries.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pedidos/servicos/acbr_pix_controller.h"
#include "model/pedidos/servicos/mqpapi_dll_service.h"
#include "model/pedidos/servicos/norvabank_api_dll_service.h"
#include "support/banco_teste.h"
#include "support/certificados_teste.h"
#include "support/servidor_http_falso.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace teste_model_pedidos_servicos_pagamento_digital_servicos_test {

namespace {

using Segredo = TConfigcarteiradigital::TipoSegredo;

// Fixture for the PIX refunds. It runs one fake provider over mutual TLS, an installation file
// pointing at it and a stored wallet 2, so a refund goes the whole way from the database to an
// HTTP request the tests can read back.
class DevolucaoPix : public TesteComBanco {
protected:
    // The certificates are made in the test's own folder first; the server then takes its
    // certificate, its key and the authority from them.
    DevolucaoPix()
        : certificados(banco.pasta().arquivo(QStringLiteral("certificados"))),
          provedor(ServidorHttpFalso::Tls{certificados.servidorCertificado(), certificados.servidorChave(),
                                          certificados.autoridade()})
    {
    }
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(certificados.valido()) << "openssl could not make the test certificates";
        LiberarLogArquivo();  // the log of this test's program folder
        // Token and refund addresses both lead to the fake server (%1), and the authorities file
        // (%2) is what makes its certificate acceptable. The last test rewrites this file without
        // that entry.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n"
                                              "[PSP Banco do Brasil]\nEnderecoApiTeste=%1/pix/v2\n"
                                              "EnderecoTokenTeste=%1/oauth/token\nAutoridadesCertificadoras=%2\n")
                                   .arg(provedor.endereco(), certificados.autoridade()));
        carteira(2, QStringLiteral("Banco do Brasil"));
    }
    void TearDown() override
    {
        // The singletons go before the next test starts, so it cannot meet a controller or
        // connection left over from this test's database.
        TACBrPIXController::destruirInstancia();
        TConexao::destruirInstancia();
        LiberarLogArquivo();
    }

    // Stores one wallet through the DAO, with Id serving both as the row's key and as the digital
    // wallet id that a payment refers to. With ComCertificado false the PFX path and its password
    // stay unset. A failed insert is reported, but the ASSERT returns from this helper alone and
    // the caller goes on.
    void carteira(int Id, const QString& Psp, bool ComCertificado = true)
    {
        const auto cn = banco.novaConexao();
        TConfigcarteiradigitalDAO dao(cn.get());
        TConfigcarteiradigital c;
        c.SetId(Id);
        c.SetCodempresa(QStringLiteral("01"));
        c.SetIdcarteiradigital(Id);
        c.SetTipoChavePix(1);
        // Stored with its punctuation on purpose: the first test expects the component to hold
        // 12345678909.
        c.SetChavePix(QStringLiteral("123.456.789-09"));
        c.SetPSP_Atual(Psp);
        c.SetClient_Id(QStringLiteral("cli-1"));
        c.DefinirSegredo(Segredo::ClientSecret, QStringLiteral("segredo-do-cliente"));
        c.SetDeveloper_Aplication(QStringLiteral("dev-key"));
        c.SetNome_Recebedor(QStringLiteral("LOJA"));
        c.SetTimeOut(20000);
        if (ComCertificado) {
            c.SetArquivo_PFX(certificados.clientePfx());
            c.DefinirSegredo(Segredo::SenhaCertificado, CertificadosTeste::senhaPfx());
        }
        ASSERT_TRUE(dao.Inserir(&c));
    }

    // An unsaved payment with just the wallet, the value and the end-to-end id set. The value 10.5
    // has one decimal, so the "10.50" expected in the request shows that two are written.
    static TPagamentoDigital pagamento(int Carteira, const char* EndToEnd = "E0000000020240101")
    {
        TPagamentoDigital p;
        p.SetIdCarteiraDigital(Carteira);
        p.SetValor(10.5);
        p.SetEndToEndID(QString::fromLatin1(EndToEnd));
        return p;
    }

    static QByteArray log()
    {
        // The name has to be asked for before the log is released, and the file is read after
        // that. A file that cannot be opened gives an empty array, so a check that some text is
        // absent needs another one for a text that must be there.
        const QString nome = GetLogArquivo()->GetNomeArquivo();
        LiberarLogArquivo();
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Must stay declared before provedor: members are built in declaration order, and provedor
    // reads its file paths from this one.
    CertificadosTeste certificados;
    ServidorHttpFalso provedor;
};

}  // namespace

TEST_F(DevolucaoPix, RefundIsAskedWithTheIdMadeFromTheEndToEndId)
{
    // The fake provider hands out its answers in the order they were queued, and a refund makes
    // two requests: the token first, then the refund itself.
    provedor.responder(200, R"({"access_token":"tok-123","token_type":"Bearer"})");
    provedor.responder(201, R"({"id":"D0000000020240101","valor":"10.50","status":"EM_PROCESSAMENTO"})");
    TACBrPIXController pix;
    EXPECT_TRUE(pix.DevolvePagamento(pagamento(2)));

    const auto reqs = provedor.requisicoes();
    ASSERT_EQ(reqs.size(), 2);
    EXPECT_EQ(reqs[0].metodo, "POST");
    EXPECT_EQ(reqs[0].alvo, "/oauth/token");
    EXPECT_EQ(reqs[0].corpo, "grant_type=client_credentials");
    // The wallet's client id and its secret, joined by a colon and encoded in Base64, as HTTP
    // Basic authentication wants them.
    EXPECT_EQ(reqs[0].cabecalho("Authorization"), "Basic " + QByteArray("cli-1:segredo-do-cliente").toBase64());
    EXPECT_EQ(reqs[0].certificadoCliente, QStringLiteral("LOJA TESTE"));
    EXPECT_EQ(reqs[1].metodo, "PUT");
    // The path joins the configured base /pix/v2, the end-to-end id and the refund id, which is
    // the same id with its leading E turned into D: E0000000020240101 gives D0000000020240101. The
    // wallet's developer key goes in the query.
    EXPECT_EQ(reqs[1].alvo, "/pix/v2/pix/E0000000020240101/devolucao/D0000000020240101?gw-dev-app-key=dev-key");
    EXPECT_EQ(reqs[1].cabecalho("Authorization"), "Bearer tok-123");
    const QJsonObject corpo = QJsonDocument::fromJson(reqs[1].corpo).object();
    EXPECT_EQ(corpo.value(QStringLiteral("valor")).toString(), QStringLiteral("10.50"));
    EXPECT_EQ(corpo.value(QStringLiteral("descricao")).toString(), QStringLiteral("Devolucao da Venda"));
    // The client certificate is shown on the refund request as well as on the token request.
    EXPECT_EQ(reqs[1].certificadoCliente, QStringLiteral("LOJA TESTE"));

    // The charge of a CPF key goes with its digits only.
    ASSERT_TRUE(pix.Componente());
    EXPECT_EQ(pix.Componente()->ChavePix, QStringLiteral("12345678909"));
    EXPECT_EQ(pix.Componente()->Expiracao, 600000);
}

TEST_F(DevolucaoPix, RefundNotConfirmedIsFalseAndLeavesNoSecretInTheLog)
{
    provedor.responder(200, R"({"access_token":"tok-123"})");
    provedor.responder(201, R"({"status":"NAO_REALIZADO"})");
    TACBrPIXController pix;
    EXPECT_FALSE(pix.DevolvePagamento(pagamento(2)));
    // One answer is enough here, because a refused token ends the refund before its second
    // request. That gives 2 requests from the first call and 1 from this one, 3 in total.
    provedor.responder(401, R"({"error":"invalid_client"})");
    EXPECT_FALSE(pix.DevolvePagamento(pagamento(2)));
    EXPECT_EQ(provedor.requisicoes().size(), 3);

    // Without an end-to-end id the provider is not called.
    EXPECT_FALSE(pix.DevolvePagamento(pagamento(2, "  ")));
    // Two blanks count as no id, so not even a token is asked for and the count stays at 3.
    EXPECT_EQ(provedor.requisicoes().size(), 3);

    const QByteArray linhas = log();
    // Finding the 401 line shows that the log was written and could be read; without it the
    // absence checks below would also pass on an empty log.
    EXPECT_TRUE(linhas.contains("HTTP 401")) << linhas.toStdString();
    // The client secret, the certificate password and the access token, the last of which the
    // provider sent during the first refund.
    for (const char* segredo : {"segredo-do-cliente", "senha-do-pfx", "tok-123"})
        EXPECT_FALSE(linhas.contains(segredo)) << segredo;
}

// An accepted status alone confirms nothing: the body must be the provider's
// refund object for the refund asked, in process or done.
TEST_F(DevolucaoPix, AcceptedAnswerThatIsNotTheRefundIsNotConfirmed)
{
    // Each case pairs an accepted status and a body with the reason expected in the log. The
    // reasons follow the order of the checks: the body must be a JSON object, then carry the
    // refund id asked for, then a known status. So "{}", which lacks both id and status, is
    // reported for its id.
    const struct {
        int status;
        const char* corpo;
        const char* motivo;
    } casos[] = {
        {200, "", "a resposta não é uma devolução"},
        {201, "<html>OK</html>", "a resposta não é uma devolução"},
        {200, R"([{"id":"D0000000020240101","status":"DEVOLVIDO"}])", "a resposta não é uma devolução"},
        {200, "{}", "a resposta não é a devolução pedida"},
        {201, R"({"id":"D9999999920249999","valor":"10.50","status":"EM_PROCESSAMENTO"})",
         "a resposta não é a devolução pedida"},
        {201, R"({"id":"D0000000020240101","valor":"10.50"})", "situação da devolução desconhecida"},
        {200, R"({"id":"D0000000020240101","status":"NAO_REALIZADO","motivo":"saldo"})", "devolução não realizada"},
    };
    TACBrPIXController pix;
    for (const auto& c : casos) {
        // Every call asks for a new token, so each case queues a pair of answers. A pair left
        // incomplete would shift the answers of the cases after it.
        provedor.responder(200, R"({"access_token":"tok-123"})");
        provedor.responder(c.status, c.corpo);
        EXPECT_FALSE(pix.DevolvePagamento(pagamento(2))) << c.corpo;
    }
    provedor.responder(200, R"({"access_token":"tok-123"})");
    // The finished status is accepted like the one in process, which the first test covers, and
    // the extra rtrId field does no harm.
    provedor.responder(200, R"({"id":"D0000000020240101","rtrId":"D1","valor":"10.50","status":"DEVOLVIDO"})");
    EXPECT_TRUE(pix.DevolvePagamento(pagamento(2)));

    // Read once after the last call, since log() releases the log file. The expected line joins
    // the HTTP status and the reason, for example "HTTP 201 (situação da devolução desconhecida)".
    const QString linhas = QString::fromUtf8(log());
    for (const auto& c : casos)
        EXPECT_TRUE(linhas.contains(QStringLiteral("Devolução PIX não confirmada pelo PSP: HTTP %1 (%2)")
                                        .arg(c.status)
                                        .arg(QString::fromUtf8(c.motivo))))
            << c.corpo;
}

TEST_F(DevolucaoPix, TheProviderIsVerifiedAndAskedOnlyWithTheWalletsCertificate)
{
    // A wallet without a client certificate: the provider refuses the
    // connection, nothing is refunded.
    carteira(3, QStringLiteral("Banco do Brasil"), false);
    TACBrPIXController pix;
    EXPECT_FALSE(pix.DevolvePagamento(pagamento(3)));
    // The TLS handshake fails before any HTTP is sent, so the server has no request to record.
    EXPECT_TRUE(provedor.requisicoes().isEmpty());

    // A provider whose certificate the installation does not trust.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n[PSP Banco do Brasil]\n"
                                          "EnderecoApiTeste=%1/pix/v2\nEnderecoTokenTeste=%1/oauth/token\n")
                               .arg(provedor.endereco()));
    // Wallet 2 has a good client certificate, so what stops the call this time is the authorities
    // entry dropped from the file. The same controller is used again, which shows that the file's
    // new content counts for the next call.
    EXPECT_FALSE(pix.DevolvePagamento(pagamento(2)));
    EXPECT_TRUE(provedor.requisicoes().isEmpty());
}

TEST_F(DevolucaoPix, MissingConfigurationSaysWhatIsMissing)
{
    // The leading blank is deliberate: the provider's name is compared as stored, without
    // trimming, and the message repeats it with the blank.
    carteira(4, QStringLiteral(" Banco do Brasil"));
    carteira(5, QStringLiteral("Sicredi"));
    carteira(6, QStringLiteral("Banco Desconhecido"));
    // Wallet 9 is not stored at all. Sicredi passes as a provider name and fails at a later step
    // than the unknown bank, hence its different message.
    const struct {
        int carteira;
        const char* mensagem;
    } casos[] = {
        {9, "Nenhuma configuração encontrada para a Carteira Digital ID: 9"},
        {4, "PSP não encontrado:  Banco do Brasil"},
        {6, "PSP não encontrado: Banco Desconhecido"},
        {5, "O PSP não foi configurado."},
    };
    for (const auto& c : casos) {
        TACBrPIXController pix;
        try {
            pix.DevolvePagamento(pagamento(c.carteira));
            // Reached when no exception came; it names the wallet and lets the remaining cases
            // run.
            ADD_FAILURE() << c.carteira;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
    // Configuration errors are raised before any network traffic.
    EXPECT_TRUE(provedor.requisicoes().isEmpty());
}

namespace {

// Stands in for the gateway library: payment 13 throws, other positive ids succeed, and zero or
// negative ids are refused.
class BibliotecaGatewayFalsa : public IBibliotecaMQPAPI {
public:
    bool CancelaPagamento(const QString& Url, const QString& ClientId, const QString& AccessKey,
                          int IdPagamento) override
    {
        if (IdPagamento == 13)
            throw Exception(QStringLiteral("gateway fora do ar"));
        // Recorded after the throw above, so a call that fails with an exception leaves the
        // previous record in place.
        chamada = {Url, ClientId, AccessKey, QString::number(IdPagamento)};
        return IdPagamento > 0;
    }
    // Static because the service receives the object through a factory and the test keeps no
    // pointer to it.
    static inline QStringList chamada;
};

// Succeeds for payment 1 alone. Mensagem is filled in either case and is built from the arguments,
// so the caller can see that they arrived in the right places.
class BibliotecaNorvaFalsa : public IBibliotecaNorvaBank {
public:
    bool CancelaPagamento(const QString& Url, int IdPagamento, const QString& Codempresa, QString& Mensagem) override
    {
        Mensagem = QStringLiteral("SALDO INSUFICIENTE em ") + Codempresa + QLatin1Char(' ') + Url;
        return IdPagamento == 1;
    }
};

class BibliotecasPagamento : public TesteComBanco {
protected:
    void SetUp() override { LiberarLogArquivo(); }
    void TearDown() override
    {
        LiberarLogArquivo();
        // Empty factories take the fakes away again. The test of the missing libraries depends on
        // none being set, whatever order the tests run in.
        TMQPAPIDLLService::DefinirBiblioteca({});
        TNorvaBankAPIDLLService::DefinirBiblioteca({});
    }
};

}  // namespace

TEST_F(BibliotecasPagamento, WithoutALibraryTheLoadFailsWithItsMessage)
{
    try {
        GetMQPAPIDLLService();
        // Getting the service must throw already; a service returned without a library would be
        // the failure.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível carregar a biblioteca VERIVI_DIV.dll!\r"
                                                 "O Cancelamento de pagamento digital não funcionará."));
    }
    try {
        GetNorvaBankAPIDLLService();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível carregar a biblioteca QVDAPI_DLL.dll!\r"
                                                 "O Cancelamento de pagamento digital não funcionará."));
    }
}

TEST_F(BibliotecasPagamento, CallsGoToTheLoadedLibraryAndItsFailuresAreLogged)
{
    TMQPAPIDLLService::DefinirBiblioteca([] { return std::make_unique<BibliotecaGatewayFalsa>(); });
    TMQPAPIDLLService* gateway = GetMQPAPIDLLService();
    // Both calls give the same object, so the library is loaded once and shared.
    EXPECT_EQ(gateway, GetMQPAPIDLLService());
    EXPECT_TRUE(gateway->CancelaPagamento(QStringLiteral("https://gw"), QStringLiteral("c1"), QStringLiteral("k1"), 7));
    EXPECT_EQ(BibliotecaGatewayFalsa::chamada, (QStringList{"https://gw", "c1", "k1", "7"}));
    // The fake throws for payment 13. The service turns the exception into false and writes its
    // text to the log, where the lines below look for it.
    EXPECT_FALSE(gateway->CancelaPagamento(QStringLiteral("https://gw"), QStringLiteral("c1"), QStringLiteral("k1"), 13));
    // As in log() of the refund fixture, the name is taken before the log is released.
    const QString nome = GetLogArquivo()->GetNomeArquivo();
    LiberarLogArquivo();
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QByteArray linhas = f.readAll();
    EXPECT_TRUE(linhas.contains("Falha ao cancelar Pagamento Digital: gateway fora do ar")) << linhas.toStdString();

    TNorvaBankAPIDLLService::DefinirBiblioteca([] { return std::make_unique<BibliotecaNorvaFalsa>(); });
    QString mensagem;
    EXPECT_FALSE(GetNorvaBankAPIDLLService()->CancelaPagamento(QStringLiteral("https://norva"), 2,
                                                               QStringLiteral("01"), mensagem));
    // The library's message reaches the caller unchanged even though the call returned false.
    EXPECT_EQ(mensagem, QStringLiteral("SALDO INSUFICIENTE em 01 https://norva"));
}

}  // namespace teste_model_pedidos_servicos_pagamento_digital_servicos_test
