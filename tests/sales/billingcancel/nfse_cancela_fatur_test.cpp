// The billing cancellation's NFS-e step: at the city through the NFS-e
// component, or only here (taker in another municipality, off-line
// municipality, an NFS-e the city reports already cancelled), and the
// off-line taker's e-mail sent only after the commit.
#include "sales/billingcancel/nfse_cancela_fatur.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/interface/formulario_email.h"
#include "core/rede/cliente_smtp.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "sales/billingcancel/cancela_fatur_teste.h"
#include "support/conexao_parametros.h"
#include "support/nfse_componente_roteirizado.h"
#include "support/servidor_smtp_falso.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_billingcancel_nfse_cancela_fatur_test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The tests compare this text whole with ElementsAre, so an accent, a space or a \r changed in the
// dialog fails them. The \r characters are the breaks between the lines of the box.
const QString kInfoOutroMunicipio =
    QStringLiteral("O cancelamento de NFS-e para Tomadores localizados em outro município\rdeve ser realizado por meio "
                   "de um processo administrativo no Orgão Competente.\rO cancelamento desta NFS-e será realizado "
                   "apenas neste sistema.");
// It differs from the text above only in the reason given, so a test that expects one of them also
// shows which of the two local branches was taken.
const QString kInfoOffLine =
    QStringLiteral("O cancelamento de NFS-e para município com emissão Off Line\rdeve ser realizado por meio de um "
                   "processo administrativo no Orgão Competente.\rO cancelamento desta NFS-e será realizado apenas "
                   "neste sistema.");

// The e-mail form of the test: the message goes by SMTP, in the clear and
// without login, to the local server.
class FormularioEmailTeste : public IFormularioEmail {
public:
    // The port is passed in because the fake server's port is asked for at run time through
    // porta().
    explicit FormularioEmailTeste(quint16 Porta) : porta_(Porta) {}
    int OpcaoEnvio() const override { return 0; }
    QString ServidorSMTP() const override { return QStringLiteral("127.0.0.1"); }
    // Sending a cancellation e-mail must not stop for the user, so a call that opens the form
    // fails the test.
    void Configurar() override { ADD_FAILURE() << "the form was shown"; }
    // Replaces the recipient, subject and body together, so nothing of an earlier message stays in
    // them; an attachment already set is kept. Html selects the content type of the single part,
    // and the last flag is ignored.
    void DefinirMensagem(const QString& Para, const QString& Assunto, const QString& Corpo, bool Html,
                         bool) override
    {
        mensagem_.Destinatarios = {Para};
        mensagem_.Assunto = Assunto;
        mensagem_.Partes = {{Html ? QByteArray("text/html") : QByteArray("text/plain"), Corpo}};
    }
    // An empty path clears the attachments instead of adding a nameless one.
    void DefinirAnexo(const QString& Arquivo) override
    {
        mensagem_.Anexos = Arquivo.isEmpty() ? QStringList() : QStringList{Arquivo};
    }
    // clienteSmtp::enviar reports failure as a text, empty on success. Turning that text into an
    // Exception lets a refusal by the server reach the caller of PEnviaEmailsPendentes, which the
    // off-line test relies on.
    void Enviar() override
    {
        TContaSmtp conta;
        conta.Servidor = QStringLiteral("127.0.0.1");
        conta.Porta = porta_;
        conta.Autenticar = false;
        conta.Tls = false;
        mensagem_.RemetenteEmail = QStringLiteral("loja@exemplo.com.br");
        if (const QString erro = clienteSmtp::enviar(conta, mensagem_); !erro.isEmpty())
            throw Exception(erro);
    }

private:
    quint16 porta_;
    TMensagemSmtp mensagem_;
};

// Fixture with one branch, one taker and two invoices, 00000123 and 00000124, that belong to the
// same order 00000055. Tests change single columns of these rows, run the step in a transaction
// and then read LOTENFSE.STATUS: 5 is the starting state, 6 is cancelled here.
class NFSeCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        // The certificate object is a shared instance that outlives a fixture, so it is dropped
        // before and after each test and nothing loaded by one test reaches the next.
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // The user's row is written before DefineUsuario names it. MATCHING turns the statement
        // into an update when ADMIN is already there, so no duplicate arises.
        executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)");
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        // The access layer's session took the test's over: give it back.
        Registro<ISessaoAtual>::registrar(&sessao);
        // Three kinds of city for the restriction: 00010 is the branch's and the taker's, 00020 is
        // another municipality, and 00030 has a row but no municipality code.
        executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00010', 'UBERABA', 'MG', "
                 "'3170107')");
        executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00020', 'UNAI', 'MG', "
                 "'3170404')");
        executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00030', 'SEM CODIGO', 'MG')");
        executar("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', RAZAOSOCIAL = "
                 "'PRESTADORA LTDA', ESTADO = 'MG', CODCIDADE = '00010' WHERE CODEMPRESA = '01'");
        // With PREFEITURA 6 the cancellation goes through the scripted component; the test of the
        // other cities changes it to 2. RESTRINGECANCNFSE is left out here, so the restriction is
        // off unless a test sets it.
        executar("INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, SERIERPS, TIPORPS, TIPOAMBIENTE) VALUES "
                 "('01', 6, 'NF', '1', '2')");
        executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, SERIECERTIFICADO) VALUES ('01', 'OUTRA', '5A3F')");
        // The ampersand in the name matters to the e-mail test, which expects it escaped in the
        // HTML body.
        executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF, ESTADO, CODCIDADE, EMAIL) VALUES "
                 "('00000007', 'TOMADORA & FILHOS', 'J', '11222333000181', 'MG', '00010', 'tomadora@exemplo.com')");
        // Each text holds three SQL values: invoice number, NFS-e number, and one number used for
        // both lot and RPS. The split keeps the quotes, so for the first invoice v[0] is
        // '00000123' with its quotes, v[1] is '77' with its quotes and v[2] is a bare 40.
        for (const char* nota : {"'00000123', '77', 40", "'00000124', '78', 41"}) {
            const QStringList v = QString::fromLatin1(nota).split(QStringLiteral(", "));
            executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, "
                                    "TOTALNF, NUMERONFSE) VALUES ('01', %1, 'A', '00000007', '51', '00000055', 250, "
                                    "%2)")
                         .arg(v[0], v[1]));
            // %3 stands twice, so lot and RPS number are both 40 for the first invoice and 41 for
            // the second.
            executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, CODCLIENTE, "
                                    "NUMNF, SERIENF, STATUS, NUMERONFSE) VALUES ('01', %3, %3, 'NF', '1', '00000007', "
                                    "%1, 'A', 5, %2)")
                         .arg(v[0], v[1], v[2]));
            // Both invoices are tied to order 00000055, which is why a cancellation by service
            // order has to reach two of them.
            executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) VALUES "
                                    "('01', %1, 'A', '51', '00000055')")
                         .arg(v[0]));
        }
    }
    // The two shared instances go first, while what the base fixture set up still exists; the base
    // class is taken down last.
    void TearDown() override
    {
        TCertificadoDigitalBO::destruirInstancia();
        TSessao::destruirInstancia();
        CancelaFaturTeste::TearDown();
    }

    // The step as the run calls it; the exception's text, empty when none.
    QString cancelar(QString NumNF = QStringLiteral("00000123"), QString Serie = QStringLiteral("A"),
                     QString PedidoServico = {}, QString SerieServico = {})
    {
        // The arguments are local copies, so a number or series that the step writes back is not
        // seen by the caller of this helper. The service order test calls PCancelaNFSe itself for
        // that reason.
        QString empresa = QStringLiteral("01");
        try {
            // The exception leaves comTransacao before it is caught here, so the transaction sees
            // the failure too and the statuses read afterwards are those of a failed run.
            comTransacao([&] {
                ctx().NFSe().PCancelaNFSe(empresa, NumNF, Serie, PedidoServico, SerieServico,
                                          QStringLiteral("Servico nao prestado"));
            });
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        // An empty result only means that nothing was raised. An invoice without an NFS-e number,
        // which is not cancelled at all, gives the same result, so the tests check the status as
        // well.
        return {};
    }
    QString status(const char* NumNF)
    {
        return valor(QStringLiteral("SELECT STATUS FROM LOTENFSE WHERE NUMNF = '%1'").arg(QLatin1String(NumNF)))
            .toString();
    }
    // Asks about invoice 00000123 only; the cases differ by the rows changed beforehand, not by
    // arguments.
    bool restringe()
    {
        bool r = false;
        comTransacao([&] {
            r = ctx().NFSe().FRestringeCancelamentoNFSe(QStringLiteral("01"), QStringLiteral("00000123"),
                                                        QStringLiteral("A"));
        });
        return r;
    }
    // Keeps only the information boxes, in the order shown; alerts are read separately.
    QStringList informacoes() const { return dialogos.textos(TipoMensagem::Informacao); }

    // GoogleTest builds a new fixture for each test, so the queue, the recorded cancellations and
    // the scripted answers below start fresh every time.
    ConexaoDosParametros parametros;
    SincronizacaoFalsa sincronizacao;
    NfseComponenteRoteirizado componente;
};

TEST_F(NFSeCancelaFatur, RestrictionNeedsTheSettingAndTwoKnownDifferentMunicipalities)
{
    // Only the first case restricts: the setting is S and both municipality codes are known and
    // differ. The others each miss one condition: same city, setting NULL, setting N, a city
    // without a code (00030), and a city with no row at all (00099).
    const struct {
        const char* restringe;  // PARANFSE.RESTRINGECANCNFSE, SQL
        const char* cidade;     // the taker's city
        bool esperado;
    } casos[] = {{"'S'", "00020", true},  {"'S'", "00010", false}, {"NULL", "00020", false},
                 {"'N'", "00020", false}, {"'S'", "00030", false}, {"'S'", "00099", false}};
    for (const auto& c : casos) {
        // The setting is pasted in as SQL, so S carries its own quotes while NULL goes in unquoted
        // as a real null.
        executar(QStringLiteral("UPDATE PARANFSE SET RESTRINGECANCNFSE = %1").arg(QLatin1String(c.restringe)));
        executar(QStringLiteral("UPDATE CLIENTE SET CODCIDADE = '%1'").arg(QLatin1String(c.cidade)));
        EXPECT_EQ(restringe(), c.esperado) << c.restringe << " " << c.cidade;
    }
    // The branch's city without a code, and an invoice that does not exist.
    executar("UPDATE CLIENTE SET CODCIDADE = '00020'");
    executar("UPDATE PARANFSE SET RESTRINGECANCNFSE = 'S'");
    executar("UPDATE FILIAIS SET CODCIDADE = '00030'");
    EXPECT_FALSE(restringe());
    // Restoring the branch's city brings the restriction back, which shows that the false just
    // before came from the missing code and not from another change.
    executar("UPDATE FILIAIS SET CODCIDADE = '00010'");
    EXPECT_TRUE(restringe());
    // Starts true, so the expected false can only come from the call itself.
    bool semNota = true;
    comTransacao([&] {
        semNota = ctx().NFSe().FRestringeCancelamentoNFSe(QStringLiteral("01"), QStringLiteral("00000999"),
                                                          QStringLiteral("A"));
    });
    EXPECT_FALSE(semNota);
}

// Taker in another municipality under the restriction: told, cancelled here
// only, the city not asked.
TEST_F(NFSeCancelaFatur, RestrictedTakerIsCancelledHereOnly)
{
    executar("UPDATE PARANFSE SET RESTRINGECANCNFSE = 'S'");
    executar("UPDATE CLIENTE SET CODCIDADE = '00020'");
    EXPECT_EQ(cancelar(), QString());
    EXPECT_THAT(informacoes(), ElementsAre(kInfoOutroMunicipio));
    EXPECT_EQ(status("00000123"), QStringLiteral("6"));
    // The second invoice belongs to the same order, but no order was passed, so it must keep its
    // status.
    EXPECT_EQ(status("00000124"), QStringLiteral("5"));
    EXPECT_TRUE(componente.cancelamentos.isEmpty());
    // One entry only, for branch 01 and invoice 00000123-A: a cancellation made here alone is
    // still queued for synchronisation.
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/1 01 00000123-A"));
}

TEST_F(NFSeCancelaFatur, InvoiceWithoutNFSeNumberIsLeftAlone)
{
    // NUMERONFSE on the invoice decides whether there is anything to cancel, although its LOTENFSE
    // row still carries 77.
    executar("UPDATE NFSAIDC SET NUMERONFSE = NULL WHERE NUMNF = '00000123'");
    EXPECT_EQ(cancelar(), QString());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(componente.cancelamentos.isEmpty());
    EXPECT_EQ(status("00000123"), QStringLiteral("5"));
    // Neither a number nor invoices of the run: nothing either.
    EXPECT_EQ(cancelar(QString(), QString()), QString());
    EXPECT_TRUE(componente.cancelamentos.isEmpty());
}

// A city the engine's own generator serves is asked through it, also under
// the restriction when the taker is of the branch's municipality; its
// failure (here: no signer installed) stops the run and nothing is forced.
TEST_F(NFSeCancelaFatur, OtherCitiesAreAskedThroughTheirGenerator)
{
    executar("UPDATE PARANFSE SET PREFEITURA = 2, RESTRINGECANCNFSE = 'S'");
    EXPECT_THAT(cancelar().toStdString(), HasSubstr("Não foi possível executar o assinador da NFS-e"));
    EXPECT_TRUE(componente.cancelamentos.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    // The status must stay 5, because marking the invoice cancelled here without the city's answer
    // would leave the two in disagreement.
    EXPECT_EQ(status("00000123"), QStringLiteral("5"));
}

// One run of the component step. The two error texts script the component's answers, and the other
// fields say where the branch is and what the user must get.
struct CasoComponente {
    const char* erroCancelamento;  // empty: the component cancels
    const char* erroConsulta;      // empty: the consultation succeeds
    const char* cidadeFilial;
    const char* falha;             // start of the raised text; empty: none
    const char* informacao;        // start of the information; empty: none
};

class NFSeCancelaFaturComponente : public NFSeCancelaFatur, public ::testing::WithParamInterface<CasoComponente> {};

// A refused cancellation is followed by a consultation. If the consultation succeeds, the run goes
// on without an exception and the status stays 5; if it fails as well, the step raises the error.
TEST_P(NFSeCancelaFaturComponente, CancelRefusalStopsOnlyWhenTheConsultationFailsToo)
{
    const CasoComponente& c = GetParam();
    // The portal's address is stored under municipality code 3170404, which is city 00020. It is
    // written for every case, but only the one whose branch is in 00020 can find it.
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                           QStringLiteral("[Instalacao]\nEnderecoPortalNFSe3170404=https://nfse.exemplo.gov.br\n"));
    executar(QStringLiteral("UPDATE FILIAIS SET CODCIDADE = '%1'").arg(QLatin1String(c.cidadeFilial)));
    // An empty C string has the terminator as its first character, so the test is false and the
    // component answers without errors.
    if (*c.erroCancelamento)
        componente.respostaCancelamento.Erros
            << NfseComponenteRoteirizado::mensagem(QStringLiteral("X1"), QString::fromUtf8(c.erroCancelamento));
    if (*c.erroConsulta)
        componente.respostaConsulta.Erros
            << NfseComponenteRoteirizado::mensagem(QStringLiteral("X2"), QString::fromUtf8(c.erroConsulta));
    const QString falha = cancelar();
    if (*c.falha) {
        EXPECT_TRUE(falha.startsWith(QString::fromUtf8(c.falha))) << falha.toStdString();
        // The raised text must also carry the city's own reason, not just the fixed introduction.
        EXPECT_THAT(falha.toStdString(), HasSubstr(c.erroCancelamento));
    } else {
        EXPECT_EQ(falha, QString());
    }
    if (*c.informacao) {
        // ASSERT ends the test here when there is no box, because first() on an empty list is
        // undefined.
        ASSERT_EQ(informacoes().size(), 1);
        EXPECT_TRUE(informacoes().first().startsWith(QString::fromUtf8(c.informacao)))
            << informacoes().first().toStdString();
    } else {
        EXPECT_TRUE(informacoes().isEmpty()) << informacoes().join(QLatin1Char('|')).toStdString();
    }
    // Only a cancellation accepted by the component gives 6. A refusal leaves 5 even when the
    // consultation succeeds and nothing is raised.
    EXPECT_EQ(status("00000123"), *c.erroCancelamento ? QStringLiteral("5") : QStringLiteral("6"));
    // A refusal is not retried: one request goes out in every case.
    EXPECT_EQ(componente.cancelamentos.size(), 1);
}

// The last two cases share the same refusal and differ only in the branch's city: 00020 has a
// portal address and gets the notice, 00010 has none and gets nothing. The generator names the
// cases caso0 to caso4, since GoogleTest needs unique names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Casos, NFSeCancelaFaturComponente,
    ::testing::Values(
        CasoComponente{"", "", "00010", "", "NFS-e cancelada com sucesso."},
        CasoComponente{"Fora do prazo", "", "00010", "", ""},
        CasoComponente{"Fora do prazo", "RPS nao encontrado", "00010",
                       "Houve um erro ao cancelar a NFS-e:\rOcorreu o seguinte problema no cancelamento", ""},
        CasoComponente{"GOV46 cancelamento indisponivel", "", "00020", "",
                       "O município de UNAI-MG não oferece a opção de cancelar a Nota Fiscal de Serviço diretamente.\r"
                       "Para solicitar o cancelamento da NFSe, por favor, acesse o site https://nfse.exemplo.gov.br."},
        CasoComponente{"GOV46 cancelamento indisponivel", "", "00010", "", ""}),
    [](const ::testing::TestParamInfo<CasoComponente>& Info) { return "caso" + std::to_string(Info.index); });

// By the service order: each invoice of the order in the service series; one
// the city reports already cancelled is cancelled here and the loop goes on,
// any other failure stops it. Without a number the run's first invoice is
// taken and written back.
TEST_F(NFSeCancelaFatur, ByServiceOrderAlreadyCancelledAtTheCityIsForcedHere)
{
    componente.respostaCancelamento.Erros
        << NfseComponenteRoteirizado::mensagem(QStringLiteral("E79"), QStringLiteral("E79 - NFS-e ja cancelada"));
    // With both answers failing, the component cases above would stop the run. Here the city's
    // report that the NFS-e is already cancelled turns the same situation into a local
    // cancellation.
    componente.respostaConsulta.Erros
        << NfseComponenteRoteirizado::mensagem(QStringLiteral("E79"), QStringLiteral("E79 - NFS-e ja cancelada"));
    TDadosNF gerada;
    // The padding checks that number and series are trimmed before they are used and handed back.
    gerada.NumNf = QStringLiteral(" 00000123 ");
    gerada.Serie = QStringLiteral("A ");
    ctx().NFGeradas = {gerada};
    // Number and series start empty, so the step has to take them from NFGeradas; the order and
    // its series choose the invoices to cancel.
    QString numero, serie, pedido = QStringLiteral("00000055"), serieServico = QStringLiteral("A");
    QString empresa = QStringLiteral("01");
    comTransacao([&] {
        ctx().NFSe().PCancelaNFSe(empresa, numero, serie, pedido, serieServico, QStringLiteral("Servico nao prestado"));
    });
    EXPECT_EQ(numero, QStringLiteral("00000123"));
    EXPECT_EQ(serie, QStringLiteral("A"));
    // The chosen number also goes to the shared context, not only to the caller's variable.
    EXPECT_EQ(ctx().NumNF, QStringLiteral("00000123"));
    // Two requests, for 00000123 and 00000124: the first refusal did not end the loop.
    EXPECT_EQ(componente.cancelamentos.size(), 2);
    EXPECT_EQ(status("00000123"), QStringLiteral("6"));
    EXPECT_EQ(status("00000124"), QStringLiteral("6"));

    executar("UPDATE LOTENFSE SET STATUS = 5");
    componente.cancelamentos.clear();
    // The assignment replaces only the cancellation's errors; the consultation still answers E79.
    // That the run now stops shows that an E79 in the consultation alone does not force a local
    // cancellation.
    componente.respostaCancelamento.Erros = {NfseComponenteRoteirizado::mensagem(QStringLiteral("E1"),
                                                                                 QStringLiteral("Fora do prazo"))};
    EXPECT_THAT(cancelar(QStringLiteral("00000123"), QStringLiteral("A"), QStringLiteral("00000055"),
                         QStringLiteral("A"))
                    .toStdString(),
                HasSubstr("Fora do prazo"));
    // The loop ends at the first invoice, so the second is neither requested nor changed.
    EXPECT_EQ(componente.cancelamentos.size(), 1);
    EXPECT_EQ(status("00000124"), QStringLiteral("5"));
}

// Off line: told, cancelled here, also for a taker of another municipality
// without the restriction; the taker's e-mail leaves only when the run has
// committed, and a mail server that refuses it undoes nothing.
TEST_F(NFSeCancelaFatur, OffLineIsCancelledHereAndTheTakerMailedAfterTheCommit)
{
    // The server is declared before the form's factory because the lambda refers to it, and locals
    // are destroyed in reverse order.
    ServidorSmtpFalso correio;
    Registro<TFabricaFormularioEmail>::Substituicao formulario{
        [&] { return std::make_unique<FormularioEmailTeste>(correio.porta()); }};
    // The taker is also moved to another municipality below, but RESTRINGECANCNFSE is unset, so
    // the off-line text is the one expected.
    executar("UPDATE PARANFSE SET INTEGG2KA = 'S', UTILIZAOFFLINEG2KA = 'S'");
    executar("UPDATE CLIENTE SET CODCIDADE = '00020'");
    EXPECT_EQ(cancelar(), QString());
    EXPECT_THAT(informacoes(), ElementsAre(kInfoOffLine));
    EXPECT_EQ(status("00000123"), QStringLiteral("6"));
    EXPECT_TRUE(componente.cancelamentos.isEmpty());
    // cancelar() has already committed, yet nothing has been sent: the message waits until
    // PEnviaEmailsPendentes is called.
    EXPECT_TRUE(correio.mensagens().isEmpty());

    ctx().NFSe().PEnviaEmailsPendentes();
    const auto mensagens = correio.mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_THAT(mensagens.first().para, ElementsAre("<tomadora@exemplo.com>"));
    EXPECT_EQ(mensagens.first().assunto(), QStringLiteral("Cancelamento Nota Fiscal de Serviço Off line - Número: 77"));
    // value(0) gives an empty part when the message has none, so the checks below fail with a
    // readable text instead of reading out of range.
    const QString corpo = QString::fromUtf8(mensagens.first().partes().value(0).conteudo);
    EXPECT_THAT(corpo.toStdString(), HasSubstr(" Sr(a) TOMADORA &amp; FILHOS"));
    // The document is stored as 11222333000181 and is grouped for the message. The number that
    // follows is the NFS-e's 77, not the invoice's 00000123.
    EXPECT_THAT(corpo.toStdString(), HasSubstr(" CPF/CNPJ: 11.222.333/0001-81"));
    EXPECT_THAT(corpo.toStdString(), HasSubstr(" Número da NFS-e: 77"));
    // Sent once.
    ctx().NFSe().PEnviaEmailsPendentes();
    // The second call finds nothing pending, so the count stays at one.
    EXPECT_EQ(correio.mensagens().size(), 1);

    // Back to 5, so that the 6 expected below can only come from this second cancellation.
    executar("UPDATE LOTENFSE SET STATUS = 5");
    correio.recusarMensagens(true);
    EXPECT_EQ(cancelar(), QString());
    // The refusal surfaces from the sending, after the commit, so the caller must expect an
    // exception here while the invoice stays cancelled.
    EXPECT_THROW(ctx().NFSe().PEnviaEmailsPendentes(), std::exception);
    EXPECT_EQ(status("00000123"), QStringLiteral("6"));

    // A taker without an e-mail is a warning only.
    executar("UPDATE LOTENFSE SET STATUS = 5");
    executar("UPDATE CLIENTE SET EMAIL = NULL");
    // Drops the boxes of the earlier cancellations, so that the alert list below belongs to this
    // one alone.
    dialogos.limpar();
    EXPECT_EQ(cancelar(), QString());
    // The server still refuses messages, so this call would throw if the message refused earlier
    // were still waiting. A failed e-mail is therefore not tried again.
    ctx().NFSe().PEnviaEmailsPendentes();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre("E-mail não pode ser enviado pois o campo não foi informado no cadastro do cliente."));
}

// Plain TEST without the fixture, as both functions are static and work on their arguments alone.
TEST(NFSeCancelaFaturEmail, TakersDocumentAndTheMessagesTexts)
{
    // The length chooses the mask: 11 digits take the CPF form, 14 the CNPJ form. The 12 digits
    // and the empty text below fit neither and give an empty result, not the raw digits.
    EXPECT_EQ(TNFSeCancelaFatur::FFormataCgcCpf(QStringLiteral("12345678901")), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(TNFSeCancelaFatur::FFormataCgcCpf(QStringLiteral("11222333000181")),
              QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(TNFSeCancelaFatur::FFormataCgcCpf(QStringLiteral("112223330001")), QString());
    EXPECT_EQ(TNFSeCancelaFatur::FFormataCgcCpf(QString()), QString());
    // The document 123 has only three digits, so it formats to nothing and the CPF/CNPJ line must
    // end right after its label.
    const QString corpo = TNFSeCancelaFatur::FCorpoEmailCancelamento(QStringLiteral("ANA"), QStringLiteral("123"),
                                                                     QStringLiteral("45"));
    EXPECT_THAT(corpo.toStdString(), HasSubstr("<p style=\"margin-left: 30px\"> CPF/CNPJ: </p>"));
    const QStringList ordem = {QStringLiteral(" Esta mensagem foi gerada automaticamente pelo Movanta e-Faturamento. "),
                               QStringLiteral(" Sr(a) ANA"), QStringLiteral(" Estamos lhe enviando este e-mail"),
                               QStringLiteral(" CPF/CNPJ: "), QStringLiteral(" Número da NFS-e: 45"),
                               QStringLiteral(" Atenciosamente, "), QStringLiteral(" QVD DERARODEVIZ ")};
    // Each search starts where the last passage was found, so a passage that is present but too
    // early counts as missing.
    qsizetype posicao = 0;
    for (const QString& trecho : ordem) {
        const qsizetype achado = corpo.indexOf(trecho, posicao);
        // indexOf returns -1 when the passage is missing, which is below any position and fails
        // the check.
        EXPECT_GE(achado, posicao) << trecho.toStdString();
        // qMax keeps the last good position after a miss. Storing -1 would make the next search
        // start from the end of the body and fail the later passages too.
        posicao = qMax(posicao, achado);
    }
}

}  // namespace

}  // namespace teste_sales_billingcancel_nfse_cancela_fatur_test
