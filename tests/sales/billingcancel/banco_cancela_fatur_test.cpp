// The bank movements of the billing and their digital payments reverted;
// the providers are fakes (libraries registered as loaders, the
// instant-payment provider a local server over mutual TLS).
#include "cancela_fatur_teste.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_direto.h"
#include "core/log/log_arquivo.h"
#include "core/seguranca/criptografia.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "model/pedidos/servicos/acbr_pix_controller.h"
#include "model/pedidos/servicos/mqpapi_dll_service.h"
#include "model/pedidos/servicos/norvabank_api_dll_service.h"
#include "sales/billingcancel/banco_cancela_fatur.h"
#include "support/certificados_teste.h"
#include "support/servidor_http_falso.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_sales_billingcancel_banco_cancela_fatur_test {

namespace {

// Cancelling a billed document reverts its bank movements and digital payments locally first, and
// asks the providers for the money back in a separate later step. The two library fakes write
// their calls as "|"-joined text into one record owned by the fixture, and take their answer from
// it. Tests run PEstornaMovimentoBancario and then PDevolvePagamentosDigitais, in one transaction
// or in two, and compare database rows with the recorded calls. A derived fixture replaces the
// fakes by a local TLS server for the PIX refund. Another checks the opposite direction, where
// PRegeraBancoPagamentoDigital writes the origin order's kept movements back.
struct ChamadasProvedor {
    QStringList norva, gateway;
    bool aceita = true;
    QString resposta;
};

class NorvaBankFalso : public IBibliotecaNorvaBank {
public:
    // The record is held by reference because the loader builds a new fake on each request, and
    // their calls must all land in the fixture's one record.
    explicit NorvaBankFalso(ChamadasProvedor& c) : c_(c) {}
    bool CancelaPagamento(const QString& Url, int IdPagamento, const QString& Codempresa, QString& Mensagem) override
    {
        c_.norva << QStringLiteral("%1|%2|%3").arg(Url).arg(IdPagamento).arg(Codempresa);
        // The text is handed over on acceptance as well as refusal; the refusal cases use it to
        // check how the step turns a provider's answer into its own error.
        Mensagem = c_.resposta;
        return c_.aceita;
    }

private:
    ChamadasProvedor& c_;
};

class GatewayFalso : public IBibliotecaMQPAPI {
public:
    explicit GatewayFalso(ChamadasProvedor& c) : c_(c) {}
    bool CancelaPagamento(const QString& Url, const QString& ClientId, const QString& AccessKey,
                          int IdPagamento) override
    {
        // The key is recorded exactly as received. Since SetUp stores it encrypted, finding the
        // plain key in this text shows that the settings were decrypted before the call.
        c_.gateway << QStringLiteral("%1|%2|%3|%4").arg(Url, ClientId, AccessKey).arg(IdPagamento);
        return c_.aceita;
    }

private:
    ChamadasProvedor& c_;
};

// One value serves three checks: it is stored encrypted in the settings, expected in plain form by
// the gateway, and searched for in the error text and the log, where it must be absent.
const char* const kChaveAcesso = "chave-de-acesso-secreta";

// Order 01/00000010 of branch "01"; wallets 1 (NorvaBank), 2 (gateway) and
// 3 (instant-payment provider); the gateway's settings of branch "01".
class BancoCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        LiberarLogArquivo();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n"));
        // The loaders are static and capture this fixture, so they are valid while the fixture
        // lives and TearDown has to replace them.
        TNorvaBankAPIDLLService::DefinirBiblioteca([this] { return std::make_unique<NorvaBankFalso>(chamadas); });
        TMQPAPIDLLService::DefinirBiblioteca([this] { return std::make_unique<GatewayFalso>(chamadas); });
        codigoClienteAnterior_ = ValoresLogin().CodCliente;
        ValoresLogin().CodCliente = QStringLiteral("C123");

        // The wallets differ by their two flags: the cases expect wallet 1 to reach the NorvaBank
        // fake, wallet 2, with both flags at 0, the gateway fake, and wallet 3 the PIX server.
        executar(QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (1, 'NORVA', 1, 0)"));
        executar(QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (2, 'GATEWAY', 0, 0)"));
        executar(QStringLiteral("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (3, 'PIX', 0, 1)"));
        executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('PIX_URL', 'S', 'https://norva.local')"));
        executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('VUZ_URL', 'S', 'https://gw.local')"));
        // The addresses above are general settings, while the gateway's client and key are stored
        // per branch, so they are found only for a cancellation whose branch is "01".
        executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                "VALUES ('01', 'VUZ_CLIENTID', 'S', 'cliente-01')"));
        executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                "VALUES ('01', 'VUZ_ACCESSKEY', 'S', '%1')")
                     .arg(FCriptografa(QString::fromLatin1(kChaveAcesso), 0)));
        pedido();
    }
    void TearDown() override
    {
        // Empty functions replace the loaders before the fixture goes away; otherwise a later test
        // could call a lambda whose captured fixture no longer exists.
        TNorvaBankAPIDLLService::DefinirBiblioteca({});
        TMQPAPIDLLService::DefinirBiblioteca({});
        ValoresLogin().CodCliente = codigoClienteAnterior_;
        TACBrPIXController::destruirInstancia();
        TConexao::destruirInstancia();
        CancelaFaturTeste::TearDown();
        LiberarLogArquivo();
    }
    // Kept apart from SetUp because tests with several runs call novoCancelamento() and must then
    // fill in the same document again.
    void pedido()
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = ctx().TipoDocto = QStringLiteral("01");
        ctx().CodPedido = ctx().CodDocto = QStringLiteral("00000010");
    }
    // The step is asked of ctx() on each use, so that after novoCancelamento() the calls go to the
    // current cancellation. Don't keep the reference across that call.
    TBancoCancelaFatur& bancoPasso() { return ctx().Banco(); }

    // Documento is the document type followed by its code, "01" + "00000010" = "0100000010". An
    // IdPagamento of 0 is written as NULL, which stands for a movement without a digital payment.
    void movimento(const char* NumOrd, int IdPagamento, const char* Conciliado = "N",
                   const char* Documento = "0100000010")
    {
        executar(QStringLiteral("INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, DC, "
                                "VALORMOV, CONCILIADO, NUMDOCORIG, CODEMPRESAORIGEM, IDPAGAMENTODIGITAL) VALUES ('01', '001', "
                                "'1234', '5678-9', '2026-03-05', '%1', 'DEP', 'C', 10, '%2', '%3', '01', %4)")
                     .arg(QString::fromLatin1(NumOrd), QString::fromLatin1(Conciliado), QString::fromLatin1(Documento))
                     .arg(IdPagamento ? QString::number(IdPagamento) : QStringLiteral("NULL")));
    }
    // Id is the row that MOVIBAN points to, while IdPagamento is the number sent to the provider;
    // mixing them up would break the expected calls. The default status 2 is a paid payment, 1 is
    // one not paid, and the cancellation leaves 4.
    void pagamento(int Id, int Carteira, int IdPagamento, int Status = 2, int PixOffline = 0,
                   const char* EndToEnd = "", const char* Tipo = "01", const char* Pedido = "00000010",
                   int Configuracao = 0)
    {
        // Each chained arg fills the lowest marker still open, so the values must follow the order
        // %1 to %9: Id, type and order together, then wallet, payment number, status, offline
        // flag, end-to-end id and configuration.
        executar(QStringLiteral("INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, IDCARTEIRADIGITAL, "
                                "IDPAGAMENTO, VALOR, STATUS, PIXOFFLINE, ENDTOENDID, IDCONFIGCARTEIRADIGITAL) VALUES (%1, '01', "
                                "'%2', '%3', %4, %5, 10.5, %6, %7, '%8', %9)")
                     .arg(Id)
                     .arg(QString::fromLatin1(Tipo), QString::fromLatin1(Pedido))
                     .arg(Carteira)
                     .arg(IdPagamento)
                     .arg(Status)
                     .arg(PixOffline)
                     .arg(QString::fromLatin1(EndToEnd))
                     .arg(Configuracao));
    }
    int status(int Id) const
    {
        return valor(QStringLiteral("SELECT STATUS FROM PAGAMENTODIGITAL WHERE ID = %1").arg(Id)).toInt();
    }
    int contar(const QString& Sql) const { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + Sql).toInt(); }
    // Runs the step in a transaction and returns the text of what it threw, or an empty string
    // when nothing was thrown. The exception leaves comTransacao before it is caught here, so
    // callers can go on to check that the database was rolled back.
    QString falhaDe(const std::function<void()>& Passo)
    {
        try {
            comTransacao(Passo);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    static QByteArray log()
    {
        // The file name has to be taken from the log object before the release, and the file is
        // read after it.
        const QString nome = GetLogArquivo()->GetNomeArquivo();
        LiberarLogArquivo();
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ChamadasProvedor chamadas;

private:
    QString codigoClienteAnterior_;
};

TEST_F(BancoCancelaFatur, ReconciledMovementRefusesBeforeAnythingChanges)
{
    pagamento(11, 2, 501);
    pagamento(12, 1, 502);
    movimento("700000000001", 11);
    // The reconciled row lies between two free ones, so a check made row by row while deleting
    // could already have changed the first payment when it refused. The counts and statuses below
    // would then differ.
    movimento("700000000002", 12, "S");
    movimento("700000000003", 0);

    EXPECT_EQ(falhaDe([&] { bancoPasso().PEstornaMovimentoBancario(); }),
              QStringLiteral("Não será possível realizar o cancelamento pois este documento contém movimentações "
                             "bancárias conciliadas.\r\nÉ necessário desconciliar essas movimentações bancárias para "
                             "que seja possível efetuar o cancelamento."));
    EXPECT_EQ(ctx().ModoErro, 1);
    EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 3);
    EXPECT_EQ(status(11), 2);
    EXPECT_EQ(status(12), 2);
    // The provider step is run on the same cancellation after the refusal, to show that the
    // refused step left no payment waiting to be cancelled.
    comTransacao([&] { bancoPasso().PDevolvePagamentosDigitais(); });
    EXPECT_TRUE(chamadas.norva.isEmpty());
    EXPECT_TRUE(chamadas.gateway.isEmpty());
}

TEST_F(BancoCancelaFatur, MovementsGoAndTheirPaymentsAreCancelledWithTheProvidersAfterTheLocalWork)
{
    // Wallet 0 means that no payment row is made, so statusDepois isn't read there. An empty
    // provider text means no call is expected. The offline PIX ends in status 4 with no call, so a
    // changed status alone doesn't mean that a provider was asked.
    const struct {
        const char* caso;
        int carteira, idPagamento, status, pixOffline;
        int statusDepois;
        const char* norva;
        const char* gateway;
    } casos[] = {
        {"without a digital payment", 0, 0, 0, 0, 0, "", ""},
        {"payment not paid", 2, 501, 1, 0, 1, "", ""},
        {"offline PIX of the gateway's wallet", 2, 501, 2, 1, 4, "", ""},
        {"gateway payment", 2, 501, 2, 0, 4, "", "https://gw.local|cliente-01|chave-de-acesso-secreta|501"},
        {"NorvaBank PIX", 1, 502, 2, 0, 4, "https://norva.local|502|C123", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM PAGAMENTODIGITAL"));
        // The record is reset in place, since the loaders hand out references to this same member.
        // The reset also puts aceita back to true through its default initializer.
        chamadas = {};
        novoCancelamento();
        pedido();
        if (c.carteira)
            pagamento(20, c.carteira, c.idPagamento, c.status, c.pixOffline);
        movimento("700000000001", c.carteira ? 20 : 0);
        movimento("700000000002", 0, "N", "0100000099");  // another document

        comTransacao([&] { bancoPasso().PEstornaMovimentoBancario(); });
        // The cancelled document loses its movement while the one of "0100000099" stays, so the
        // total is 1 in all cases.
        EXPECT_EQ(contar(QStringLiteral("MOVIBAN WHERE NUMDOCORIG = '0100000010'")), 0);
        EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 1);
        if (c.carteira)
            EXPECT_EQ(status(20), c.statusDepois);
        // The payment may already stand at 4 here although no provider has been asked. Local work
        // comes first so that a local failure can still be rolled back, which an accepted provider
        // call can't be.
        EXPECT_TRUE(chamadas.norva.isEmpty() && chamadas.gateway.isEmpty()) << "no provider inside the local steps";

        comTransacao([&] { bancoPasso().PDevolvePagamentosDigitais(); });
        EXPECT_EQ(chamadas.norva.join(u';'), QString::fromLatin1(c.norva));
        EXPECT_EQ(chamadas.gateway.join(u';'), QString::fromLatin1(c.gateway));
        // What was asked is not asked again.
        comTransacao([&] { bancoPasso().PDevolvePagamentosDigitais(); });
        // An empty expected text starts with a zero character and adds 0, any other adds 1. For
        // the gateway case that is 0 + 1 = 1 call, even after two runs of the step.
        EXPECT_EQ(chamadas.norva.size() + chamadas.gateway.size(), (*c.norva ? 1 : 0) + (*c.gateway ? 1 : 0));
        // The other document's movement is still there and would use the same NUMORD as the next
        // case's insert, besides upsetting its count.
        executar(QStringLiteral("DELETE FROM MOVIBAN"));
    }
}

TEST_F(BancoCancelaFatur, ProviderRefusalsRaiseWithoutShowingTheAccessKey)
{
    // The first answer has outer spaces and a capital letter inside, and must still be recognised
    // as a lack of balance and give the fixed sentence. The second isn't recognised, so its own
    // text ends the message. The gateway fake gives no text at all.
    const struct {
        const char* caso;
        int carteira;
        const char* resposta;
        const char* mensagem;
    } casos[] = {
        {"NorvaBank without balance", 1, " erro: saldo Insuficiente na conta ",
         "Cancelamento do Pix NorvaBank não confirmado, pois não há saldo suficiente na conta do NorvaBank."},
        {"NorvaBank refusal", 1, "pagamento expirado", "Cancelamento do Pix NorvaBank não confirmado.\rpagamento expirado"},
        {"gateway refusal", 2, "", "Cancelamento não confirmado. Consulte LOG [VERIVI_DIV] para mais detalhes."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM PAGAMENTODIGITAL"));
        executar(QStringLiteral("DELETE FROM MOVIBAN"));
        chamadas = {};
        chamadas.aceita = false;
        chamadas.resposta = QString::fromUtf8(c.resposta);
        novoCancelamento();
        pedido();
        pagamento(20, c.carteira, 501);
        movimento("700000000001", 20);

        // Both steps share one transaction here, so the provider's refusal must also undo the
        // local work: the status goes back from 4 to 2 and the deleted movement returns.
        const QString falha = falhaDe([&] {
            bancoPasso().PEstornaMovimentoBancario();
            bancoPasso().PDevolvePagamentosDigitais();
        });
        EXPECT_EQ(falha, QStringLiteral("Houve um erro ao cancelar os pagamentos digitais.\r") + QString::fromUtf8(c.mensagem));
        EXPECT_EQ(status(20), 2) << "rolled back";
        EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 1);
        EXPECT_FALSE(falha.contains(QString::fromLatin1(kChaveAcesso)));
    }
    // The log is read once after the loop, because log() releases the log object; the check then
    // covers what the refusals wrote.
    EXPECT_FALSE(log().contains(kChaveAcesso));
}

// The instant-payment refund, asked of a local provider.
class BancoCancelaFaturPix : public BancoCancelaFatur {
protected:
    // The server needs the certificate paths when it is built, so certificados must stay declared
    // before provedor: members are initialised in declaration order, whatever the order of this
    // list.
    BancoCancelaFaturPix()
        : certificados(banco.pasta().arquivo(QStringLiteral("certificados"))),
          provedor(ServidorHttpFalso::Tls{certificados.servidorCertificado(), certificados.servidorChave(),
                                          certificados.autoridade()})
    {
    }
    void SetUp() override
    {
        BancoCancelaFatur::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so missing
        // certificates show up as this message and not as a failed TLS connection.
        ASSERT_TRUE(certificados.valido()) << "openssl could not make the test certificates";
        // Both addresses lead to the fake server, and its authority is given as the one to trust.
        // The section name has to match the PSP_Atual set below, and ChaveCredenciais is repeated
        // so the file still holds it.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nChaveCredenciais=4321\n"
                                              "[PSP Banco do Brasil]\nEnderecoApiTeste=%1/pix/v2\n"
                                              "EnderecoTokenTeste=%1/oauth/token\nAutoridadesCertificadoras=%2\n")
                                   .arg(provedor.endereco(), certificados.autoridade()));
        TConfigcarteiradigital c;
        c.SetId(3);
        c.SetCodempresa(QStringLiteral("01"));
        c.SetBanco(QStringLiteral("001"));
        c.SetAgencia(QStringLiteral("1234"));
        c.SetConta(QStringLiteral("5678-9"));
        c.SetIdcarteiradigital(3);
        c.SetPSP_Atual(QStringLiteral("Banco do Brasil"));
        c.SetClient_Id(QStringLiteral("cli-1"));
        // The two secrets are set through DefinirSegredo, which is why this record is made with
        // the class and its DAO instead of a plain INSERT like the other rows.
        c.DefinirSegredo(TConfigcarteiradigital::TipoSegredo::ClientSecret, QStringLiteral("segredo-do-cliente"));
        c.SetTimeOut(20000);
        c.SetArquivo_PFX(certificados.clientePfx());
        c.DefinirSegredo(TConfigcarteiradigital::TipoSegredo::SenhaCertificado, CertificadosTeste::senhaPfx());
        const auto cn2 = banco.novaConexao();
        ASSERT_TRUE(TConfigcarteiradigitalDAO(cn2.get()).Inserir(&c));
        // The provider's payment number is 0: this payment is known by its end-to-end id, which
        // becomes part of the refund's address. Its configuration is 0 too, so it doesn't name
        // record 3.
        pagamento(30, 3, 0, 2, 0, "E0000000020240101");
        movimento("700000000001", 30);
    }

    CertificadosTeste certificados;
    ServidorHttpFalso provedor;
};

TEST_F(BancoCancelaFaturPix, RefusedRefundRaisesAndAnAcceptedOneIsAskedByThePaymentsRefundId)
{
    // The replies are queued in the order of the requests: first the token, then the refund. The
    // refund is answered with HTTP 201 but a status of not carried out, so the HTTP code alone
    // must not count as success.
    provedor.responder(200, R"({"access_token":"tok-123"})");
    provedor.responder(201, R"({"status":"NAO_REALIZADO"})");
    EXPECT_EQ(falhaDe([&] {
                  bancoPasso().PEstornaMovimentoBancario();
                  EXPECT_TRUE(provedor.requisicoes().isEmpty()) << "asked only after the local steps";
                  bancoPasso().PDevolvePagamentosDigitais();
              }),
              QStringLiteral("Houve um erro ao cancelar os pagamentos digitais.\rDevolução do Pix não confirmada."));
    EXPECT_EQ(status(30), 2);
    EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 1);

    novoCancelamento();
    pedido();
    // A token is queued again because the second cancellation asks for its own. Two runs of two
    // requests give the four counted below, with the refunds at indexes 1 and 3.
    provedor.responder(200, R"({"access_token":"tok-123"})");
    provedor.responder(201, R"({"id":"D0000000020240101","valor":"10.50","status":"EM_PROCESSAMENTO"})");
    comTransacao([&] {
        bancoPasso().PEstornaMovimentoBancario();
        bancoPasso().PDevolvePagamentosDigitais();
    });
    // A refund still being processed is accepted as success, so the payment keeps status 4 and the
    // movement stays deleted.
    EXPECT_EQ(status(30), 4);
    EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 0);
    const auto reqs = provedor.requisicoes();
    ASSERT_EQ(reqs.size(), 4);
    EXPECT_TRUE(reqs[3].alvo.startsWith("/pix/v2/pix/E0000000020240101/devolucao/D0000000020240101"))
        << reqs[3].alvo.toStdString();
    // The refused reply carried no refund id, so the id can't come from the provider. Asking again
    // under the same id repeats one refund instead of opening a second.
    EXPECT_EQ(reqs[1].alvo, reqs[3].alvo) << "the same refund id both times";
}

// Order 01/00000010 imported from the counter sale 55/00000005, paid by
// PIX (payment 40, wallet configuration 4) whose deposit and fee were kept.
class RegeraBancoCancelaFatur : public BancoCancelaFatur {
protected:
    void SetUp() override
    {
        BancoCancelaFatur::SetUp();
        // The type 'DEP' set here is expected on the deposit that comes back, while the fee takes
        // its type 'TXP' and account '1.1.07' from the wallet configuration below.
        executar(QStringLiteral("UPDATE PARAFAT SET TIPOLANDEPOSITOPDV = 'DEP'"));
        executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES ('001', '1234', '5678-9', '01', 77)"));
        executar(QStringLiteral("INSERT INTO CONFIGCARTEIRADIGITAL (ID, CODEMPRESA, BANCO, AGENCIA, CONTA, IDCARTEIRADIGITAL, "
                                "TIPOLANCAMENTOTAXAPIX, CONTACAIXATAXAPIX) VALUES (4, '01', '001', '1234', '5678-9', 3, 'TXP', '1.1.07')"));
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODEMPRESAIMPORTADO, "
                                "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '01', '00000010', 'S', '01', '55', '00000005')"));
        // The two kept rows differ only in number, amount and history, so the fee has to be told
        // from the deposit by one of these.
        guardado("600000000001", 100, "Recebimento PIX do pedido");
        guardado("600000000002", 1.5, "Desconto taxa PIX");
    }
    void guardado(const char* NumOrd, double Valor, const char* Historico)
    {
        executar(QStringLiteral("INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, "
                                "DATAMOV, VALORMOV, NUMDOC, HISTORICO) VALUES ('01', '55', '00000005', '001', '1234', '5678-9', "
                                "'%1', '2026-03-04', %2, 'PX1', '%3')")
                     .arg(QString::fromLatin1(NumOrd))
                     .arg(Valor)
                     .arg(QString::fromLatin1(Historico)));
    }
    QVariantHash linha(const QString& Sql) const { return db::PrimeiraLinha(cn.get(), Sql); }
};

TEST_F(RegeraBancoCancelaFatur, OriginsKeptMovementsComeBackWithThePaymentKeptUnderTheOrigin)
{
    // The last argument ties the payment to configuration 4, the source of the fee's type and
    // account. The payment starts filed under the cancelled order 01/00000010.
    pagamento(40, 3, 0, 2, 0, "E1", "01", "00000010", 4);
    movimento("700000000001", 40);

    comTransacao([&] { bancoPasso().PRegeraBancoPagamentoDigital(); });

    EXPECT_EQ(contar(QStringLiteral("MOVIBAN WHERE NUMDOCORIG = '0100000010'")), 0);
    // The kept rows are used up once they are back in MOVIBAN, so the same deposit and fee aren't
    // held in both places.
    EXPECT_EQ(contar(QStringLiteral("ENCEFATBANCO")), 0);
    const auto credito = linha(QStringLiteral("SELECT * FROM MOVIBAN WHERE NUMORD = '600000000001'"));
    const auto taxa = linha(QStringLiteral("SELECT * FROM MOVIBAN WHERE NUMORD = '600000000002'"));
    ASSERT_FALSE(credito.isEmpty());
    ASSERT_FALSE(taxa.isEmpty());
    EXPECT_EQ(credito.value(QStringLiteral("DC")).toString(), QStringLiteral("C"));
    EXPECT_EQ(credito.value(QStringLiteral("TIPOLANC")).toString(), QStringLiteral("DEP"));
    EXPECT_EQ(credito.value(QStringLiteral("CC")).toString(), QString());
    EXPECT_EQ(taxa.value(QStringLiteral("DC")).toString(), QStringLiteral("D"));
    EXPECT_EQ(taxa.value(QStringLiteral("TIPOLANC")).toString(), QStringLiteral("TXP"));
    EXPECT_EQ(taxa.value(QStringLiteral("CC")).toString(), QStringLiteral("1.1.07"));
    for (const auto& m : {credito, taxa}) {
        EXPECT_EQ(m.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("01"));
        // The document is built from the origin, "55" + "00000005", and not from the cancelled
        // order, so a later search by the origin's document finds both rows.
        EXPECT_EQ(m.value(QStringLiteral("NUMDOCORIG")).toString(), QStringLiteral("5500000005"));
        EXPECT_EQ(m.value(QStringLiteral("IDPAGAMENTODIGITAL")).toInt(), 40);
        EXPECT_EQ(m.value(QStringLiteral("CONCILIADO")).toString(), QStringLiteral("N"));
        EXPECT_EQ(m.value(QStringLiteral("LANCAVULSO")).toString(), QStringLiteral("S"));
        EXPECT_EQ(m.value(QStringLiteral("CODEMPRESAORIGEM")).toString(), QStringLiteral("01"));
    }
    // The payment the movements point to stays, filed under the origin.
    const auto pago = linha(QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, STATUS FROM PAGAMENTODIGITAL WHERE ID = 40"));
    ASSERT_FALSE(pago.isEmpty());
    EXPECT_EQ(pago.value(QStringLiteral("TIPOPEDIDO")).toString(), QStringLiteral("55"));
    EXPECT_EQ(pago.value(QStringLiteral("CODPEDIDO")).toString(), QStringLiteral("00000005"));
    // The status stays 2 because the money isn't returned: the sale at the counter still stands
    // and remains paid.
    EXPECT_EQ(pago.value(QStringLiteral("STATUS")).toInt(), 2);
}

TEST_F(RegeraBancoCancelaFatur, OriginNotPaidDigitallyKeepsItsSavedMovements)
{
    movimento("700000000001", 0);  // a deposit without digital payment
    comTransacao([&] { bancoPasso().PRegeraBancoPagamentoDigital(); });
    // With no digital payment on the movement the step leaves both tables alone: the two kept rows
    // stay, and the deposit isn't deleted either.
    EXPECT_EQ(contar(QStringLiteral("ENCEFATBANCO")), 2);
    EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 1);
}

}  // namespace

}  // namespace teste_sales_billingcancel_banco_cancela_fatur_test
