// The billing cancellation's NF-e step: the cancellation event of each
// recorded NF-e sent through the signer stand-in to the fake authority, and
// what is stored of its answer.
#include "sales/billingcancel/nfe_cancela_fatur.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/impressao/impressora_padrao.h"
#include "params/parametros_bo.h"
#include "core/conexao/conexao.h"
#include "nfe/sync/thread_sincronizacao_nfe.h"
#include "model/pedidos/servicos/norvabank_api_dll_service.h"
#include "core/sessao/valores_login.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/troca_teste.h"
#include "sales/billingcancel/cancela_fatur_teste.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <optional>

namespace teste_sales_billingcancel_nfe_cancela_fatur_test {

namespace {

using G = TClassGerarXmlNfe;

// The digits tie in with the data that SetUp writes: the key starts with 35, the cOrgao the event
// must carry, holds 12345678000195, the CGC given to the branch, and then 000000123, the invoice
// number. Change one of them and the other has to follow.
const QString kChave123 = QStringLiteral("35240512345678000195550010000001231000012340");
const QString kChave124 = QStringLiteral("35240512345678000195550010000001241000012345");
// The same text is expected in the event's xJust and in MOTIVOCANC. The NF-e layout asks for at
// least 15 characters in a cancellation reason, and this one has 29, so a shorter text could fail
// the schema check set in SetUp.
const QString kMotivo = QStringLiteral("Pedido cancelado pelo cliente");

// Fixture for the step alone: branch 01 with its city and client, a fake authority reached through
// troca_, and invoice 00000123 already authorised. A test calls the step through cancelar(), then
// reads what was sent with eventosEnviados() and what was stored with coluna().
class NFeCancelaFatur : public CancelaFaturTeste {
protected:
    // The base SetUp has to come first because the inserts and the exchange below use its
    // connection. The branch, city and client rows come before autorizada(), which loads the NF-e
    // parameters for branch 01.
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                 "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
        executar("UPDATE FILIAIS SET CGC = '12345678000195', ESTADO = 'SP', CODCIDADE = '00010', "
                 "NUMERO = '120' WHERE CODEMPRESA = '01'");
        executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CODCIDADE, CODCIDADEENT, CODPAIS, EMAIL) "
                 "VALUES ('00000001', 'CLIENTE', 'SP', '00010', '00010', '1058', 'a@b.com')");
        executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA A', '10')");
        troca_.emplace(cn.get());
        // A failed ASSERT only leaves SetUp, but googletest then skips the test body, so no test
        // runs with autoridade_ still null. TearDown runs in either case, and resetting an empty
        // optional does no harm.
        ASSERT_TRUE(troca_->valido());
        autoridade_ = &troca_->autoridade();
        nfeteste::validaComEsquema(cn.get(), QStringLiteral("PCN"), QStringLiteral("envEventoCancNFe_v1.00.xsd"));
        autorizada(QStringLiteral("00000123"), kChave123);
        ctx().CodCliente = QStringLiteral("00000001");
    }
    void TearDown() override
    {
        // The exchange was built on the fixture's connection, so it goes before the base teardown.
        // The trocaNFe values are global to the process and are set back to their defaults, or the
        // next test would start with this one's.
        troca_.reset();
        trocaNFe::valores() = {};
        CancelaFaturTeste::TearDown();
    }

    // The invoice as the send leaves it authorised (series stored padded).
    void autorizada(const QString& NumNF, const QString& Chave)
    {
        G::PCarregaParametrosNFe(cn.get(), QStringLiteral("01"));
        QString resultado;
        // The outcome comes back in resultado, where an empty text means the signed NF-e was
        // recorded. The UPDATE below relies on the COMPLNFE row being there by then.
        G::FGravarNFEAssinada(cn.get(), QStringLiteral("01"), NumNF, QStringLiteral("1"), Chave,
                              QStringLiteral("<NFe/>"), resultado);
        ASSERT_EQ(resultado, QString());
        // The protocol is a fixed prefix plus the last five digits of the number: 00000123 gives
        // 00123 and so 135240000000123, the nProt that the tests look for. Using the number keeps
        // the protocols of two invoices apart.
        executar(QStringLiteral("UPDATE COMPLNFE SET STATUS = 'A', PROTOCOLO = '1352400000%1', "
                                "DATAHORAPROTOCOLO = '2024-05-10 10:21:00' WHERE NUMNF = '%2'")
                     .arg(NumNF.right(5), NumNF));
    }

    // The step as the run calls it; the exception's text, empty when none.
    QString cancelar(const QStringList& Numeros = {QStringLiteral("00000123")},
                     const QStringList& Series = {QStringLiteral("1")})
    {
        try {
            // The step runs inside a transaction, as in the real run. Turning the exception into
            // its text lets a test compare the exact message, and an empty result means that
            // nothing was raised.
            comTransacao([&] { ctx().NFe().PCancelaNFe(QStringLiteral("01"), kMotivo, Numeros, Series); });
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }

    // Reads one COMPLNFE column of branch 01 as text. A column name cannot be a bound parameter,
    // so it is put into the SQL and must be a literal from the test, while the number is bound.
    // The series is not part of the filter, so a test should keep one series per number.
    QString coluna(const QString& NumNF, const char* Coluna)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT %1 FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = :N")
                       .arg(QLatin1String(Coluna));
        q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
        q.Open();
        return q.FieldByName(QString::fromLatin1(Coluna)).AsString();
    }
    // The authority's list only grows within a test. Where events were sent earlier, compare with
    // the size before the call instead of expecting a fixed count.
    QStringList eventosEnviados() const { return autoridade_->mensagens(QStringLiteral("NFeRecepcaoEvento4")); }
    QString arquivo(const QString& Nome, const QByteArray& Texto)
    {
        const QString caminho = troca_->arquivoXml(Nome);
        trocaNFe::gravarTexto(caminho, Texto);
        return caminho;
    }

    // Stands in for the wait between tests of the answer file, so that no test really sleeps. A
    // test that counts pauses, or acts during one, puts its own substitution over this one for its
    // scope.
    Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    // Answers that there is internet whatever the argument, so the outcome does not depend on the
    // machine that runs the tests.
    Registro<TVerificaInternetNFe>::Substituicao comInternet{[](bool) { return true; }};
    // Optional because its constructor needs the connection, which is used only after the base
    // SetUp has run. autoridade_ points into this object without owning it and is not valid once
    // TearDown has reset it.
    std::optional<nfeteste::AmbienteTroca> troca_;
    AutoridadeNFeFalsa* autoridade_ = nullptr;
};

// Two invoices in one call: the events must leave in the order of the lists, each with its own
// key, and each answer must end up in the row of its own invoice. Numbers and series are parallel
// lists, matched by position.
TEST_F(NFeCancelaFatur, EachRecordedNumberGetsItsEventInOrderAndItsAnswerStored)
{
    autorizada(QStringLiteral("00000124"), kChave124);
    // The second one was authorised after the workstation's clock.
    const QDateTime futuro(QDateTime::currentDateTime().date().addDays(1), QTime(10, 0, 0));
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET DATAHORAPROTOCOLO = :P WHERE NUMNF = '00000124'");
    // Tomorrow at 10:00:00, later than any clock reading during the test. An event cannot be dated
    // before the authorisation it cancels, so the step has to move past this value instead of
    // using the current time.
    q.ParamByName(QStringLiteral("P")).SetAsDateTime(futuro);
    q.ExecSQL();

    ASSERT_EQ(cancelar({QStringLiteral("00000123"), QStringLiteral("00000124")},
                       {QStringLiteral("1"), QStringLiteral("1")}),
              QString());
    const QStringList enviados = eventosEnviados();
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_TRUE(enviados.at(0).contains(QStringLiteral("<chNFe>") + kChave123));
    EXPECT_TRUE(enviados.at(1).contains(QStringLiteral("<chNFe>") + kChave124));
    // One second after the protocol: 10:00:00 stored gives 10:00:01 in dhEvento, on the protocol's
    // date and not on today's. The time zone that follows is left out of the comparison.
    EXPECT_TRUE(enviados.at(1).contains(QStringLiteral("<dhEvento>") + futuro.date().toString(QStringLiteral("yyyy-MM-dd"))
                                        + QStringLiteral("T10:00:01")));
    EXPECT_TRUE(enviados.at(0).contains(QStringLiteral("<nProt>135240000000123</nProt>")));
    EXPECT_TRUE(enviados.at(0).contains(QStringLiteral("<cOrgao>35</cOrgao>")));
    EXPECT_TRUE(enviados.at(0).contains(QStringLiteral("<xJust>") + kMotivo));
    for (const auto& [numero, chave] : {std::pair{QStringLiteral("00000123"), kChave123},
                                        std::pair{QStringLiteral("00000124"), kChave124}}) {
        SCOPED_TRACE(numero.toStdString());
        EXPECT_TRUE(coluna(numero, "CANCELXML").contains(QStringLiteral("<chNFe>") + chave));
        const QString proc = coluna(numero, "CANCELASSINADAXML");
        // The stored text is compared character by character, including the two spaces after
        // procEventoNFe, the line break before the event and the space in the closing tag. Tidying
        // the text where it is built would break this check.
        EXPECT_TRUE(proc.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe  "
                                                   "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">\r\n"
                                                   "<evento")))
            << proc.left(160).toStdString();
        EXPECT_TRUE(proc.endsWith(QStringLiteral("</retEvento>\r\n</procEventoNFe >")));
        // Only the evento element goes into the processed event. The envEvento envelope that
        // carried it to the authority has to be gone, its closing tag included.
        EXPECT_FALSE(proc.contains(QStringLiteral("</envEvento>")));
        EXPECT_EQ(coluna(numero, "MOTIVOCANC"), kMotivo);
        EXPECT_EQ(coluna(numero, "SINCCANCELAMENTO"), QStringLiteral("1"));
    }
}

// The authority already has it cancelled: an audit row, nothing sent for
// this nor the next number, and the run goes on to its commit.
TEST_F(NFeCancelaFatur, AlreadyCancelledAtTheAuthorityEndsTheStepQuietly)
{
    // The second invoice is there to show that the step stops at the first one found cancelled: it
    // is in order itself, yet no event may go out for it.
    autorizada(QStringLiteral("00000124"), kChave124);
    for (const char* cStat : {"101", "155"}) {
        SCOPED_TRACE(cStat);
        // Emptied on each pass so that the count of 1 below belongs to the status being tested and
        // not to the one before it.
        executar("DELETE FROM MOVLOG");
        autoridade_->definirSituacao(QString::fromLatin1(cStat));
        EXPECT_EQ(cancelar({QStringLiteral("00000123"), QStringLiteral("00000124")},
                           {QStringLiteral("1"), QStringLiteral("1")}),
                  QString());
        EXPECT_TRUE(eventosEnviados().isEmpty());
        EXPECT_EQ(valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 1);
        // CHAVE is branch, number and series run together: 01, 00000123 and 1 give 01000001231.
        // The single row is for the first invoice; the second leaves no trace.
        EXPECT_EQ(valor("SELECT NOMETAB || '|' || TRIM(CHAVE) || '|' || OBSERVACAO FROM MOVLOG").toString(),
                  QStringLiteral("CANCFAT|01000001231|A nota 00000123/1esta cancelada."));
        EXPECT_EQ(coluna(QStringLiteral("00000123"), "CANCELXML"), QString());
    }
}

TEST_F(NFeCancelaFatur, EventAnswerOtherThanRegisteredRaisesAndStoresNothing)
{
    // The authority's answer to the event itself, not to the status query. 135 and 155 both count
    // as registered and are stored; 573 is a refusal and must raise.
    const struct {
        const char* cStat;
        bool aceito;
    } casos[] = {{"135", true}, {"155", true}, {"573", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cStat);
        // An accepted pass leaves its answer in the row. Without this reset, the empty MOTIVOCANC
        // expected after 573 would still hold the reason stored by the pass for 155.
        executar("UPDATE COMPLNFE SET CANCELXML = NULL, MOTIVOCANC = NULL");
        autoridade_->definirEvento(QString::fromLatin1(c.cStat));
        const QString falha = cancelar();
        EXPECT_EQ(falha.isEmpty(), c.aceito) << falha.toStdString();
        EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC").isEmpty(), !c.aceito);
        if (!c.aceito) {
            EXPECT_TRUE(falha.contains(QStringLiteral("573"))) << falha.toStdString();
        }
    }
}

TEST_F(NFeCancelaFatur, RefusalsBeforeAnythingIsSent)
{
    // A number that is not numeric is refused when its series is other than U, before any key is
    // looked up. The message has a bare carriage return between its two sentences.
    EXPECT_EQ(cancelar({QStringLiteral("ABC")}, {QStringLiteral("1")}),
              QStringLiteral("Erro ao selecionar a Nota Fiscal.\rA série da nota fiscal deverá ser \"U\"."));
    // The row and its key remain but the protocol is gone. The message quotes both values, so it
    // shows the key and a blank protocol; for 00000999, which has no row, both are blank.
    executar("UPDATE COMPLNFE SET PROTOCOLO = NULL");
    EXPECT_EQ(cancelar(), QStringLiteral("Chave de acesso ou número do protocolo não encontrado. Chave de acesso: ")
                              + kChave123 + QStringLiteral(", número do protocolo: ."));
    EXPECT_EQ(cancelar({QStringLiteral("00000999")}, {QStringLiteral("1")}),
              QStringLiteral("Chave de acesso ou número do protocolo não encontrado. Chave de acesso: , número do "
                             "protocolo: ."));
    EXPECT_TRUE(eventosEnviados().isEmpty());
    // Nothing recorded by the invoice-row step: nothing to do.
    comTransacao([&] { ctx().NFe().PCancelaNFe(QStringLiteral("01"), kMotivo); });
    EXPECT_TRUE(eventosEnviados().isEmpty());
}

// The answer file gone once the event was sent: the step waits its 601
// pauses of 300 ms (none of them slept here) and gives up.
TEST_F(NFeCancelaFatur, NoAnswerFileAfterThreeMinutesRaises)
{
    QList<int> pausas;
    // Pauses made before the event went out are ignored, so the list starts with the first pause
    // after the send. pausas is declared before this substitution, and so outlives the callback
    // that refers to it.
    Registro<TEsperaNFe>::Substituicao espera{[&](int Ms) {
        if (eventosEnviados().isEmpty())
            return;
        pausas << Ms;
        // The first pause after the send is the sender's own wait.
        if (pausas.size() == 2)
            for (const QString& f : QDir(troca_->pastaXml()).entryList({QStringLiteral("RetCancela*.xml")}))
                QFile::remove(troca_->arquivoXml(f));
    }};
    EXPECT_EQ(cancelar(), QStringLiteral("Foi aguardado 3 minutos, mas sem retorno do arquivo de cancelamento pela "
                                         "Sefaz, tente novamente dentro de alguns minutos."));
    // One pause of the sender plus 601 of the step, 602 in all. 601 times 300 ms is 180.3 seconds,
    // just over the three minutes that the message speaks of.
    EXPECT_EQ(pausas.size(), 1 + 601);
    EXPECT_EQ(pausas.count(300), pausas.size());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), QString());
}

// The stored texts: the answer gets the application version it lacks, the
// signed event loses its declaration, and the processed event joins both.
TEST_F(NFeCancelaFatur, StoredAnswerAndProcessedEvent)
{
    // The header has tpAmb but no verAplic, and a line break stands before retEvento. The stored
    // answer must gain verAplic once, after the header's tpAmb and not after the one inside
    // infEvento, and must lose the line break.
    const QString resposta = arquivo(
        QStringLiteral("RetCancelaTeste.xml"),
        "<retEnvEvento versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><cStat>128</cStat>\r\n"
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat></infEvento></retEvento>"
        "</retEnvEvento>");
    // Has what must not reach the processed event: the declaration, the envEvento envelope, idLote
    // and a line break. Only the evento element survives, after the new declaration and opening
    // tag held in inicio.
    const QString comDeclaracao = arquivo(QStringLiteral("CancAssinadaTeste.xml"),
                                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<envEvento versao=\"1.00\">"
                                          "<idLote>1</idLote>\r\n<evento versao=\"1.00\"><infEvento Id=\"ID1\"/>"
                                          "</evento></envEvento>");
    const QString retEvento = QStringLiteral(
        "<retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cStat>135</cStat></infEvento></retEvento>");
    const QString inicio = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe  "
                                          "xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">\r\n");
    comTransacao([&] {
        // The spaces around the number are deliberate: the row must be found all the same. The
        // second call below does the same with a space before the series.
        ctx().NFe().PGravaCancelamentoComplNFe(QStringLiteral("01"), QStringLiteral(" 00000123 "), comDeclaracao,
                                                resposta, kMotivo, QStringLiteral("1"));
    });
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "CANCELXML"),
              QStringLiteral("<retEnvEvento versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb>"
                             "<verAplic>SEF</verAplic><cStat>128</cStat>")
                  + retEvento + QStringLiteral("</retEnvEvento>"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "CANCELASSINADAXML"),
              inicio + QStringLiteral("<evento versao=\"1.00\"><infEvento Id=\"ID1\"/></evento>\r\n") + retEvento
                  + QStringLiteral("\r\n</procEventoNFe >"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), kMotivo);

    // An answer with its version keeps it; a signed event without a
    // declaration keeps its start.
    const QString comVersao = arquivo(QStringLiteral("RetCancelaVersao.xml"),
                                      "<retEnvEvento><verAplic>SP_1</verAplic><cStat>128</cStat>" + retEvento.toUtf8()
                                          + "</retEnvEvento>");
    // Here evento is already the root, with no envelope around it and no declaration, so the text
    // must go into the processed event unchanged from its first character.
    const QString semDeclaracao =
        arquivo(QStringLiteral("CancAssinadaSem.xml"), "<evento versao=\"1.00\"><infEvento Id=\"ID2\"/></evento>");
    comTransacao([&] {
        ctx().NFe().PGravaCancelamentoComplNFe(QStringLiteral("01"), QStringLiteral("00000123"), semDeclaracao,
                                                comVersao, kMotivo, QStringLiteral(" 1"));
    });
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "CANCELXML"),
              QStringLiteral("<retEnvEvento><verAplic>SP_1</verAplic><cStat>128</cStat>") + retEvento
                  + QStringLiteral("</retEnvEvento>"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "CANCELASSINADAXML"),
              inicio + QStringLiteral("<evento versao=\"1.00\"><infEvento Id=\"ID2\"/></evento>\r\n") + retEvento
                  + QStringLiteral("\r\n</procEventoNFe >"));

    // An invoice without its complement, or a file that cannot be read.
    const auto falha = [&](const QString& NumNF, const QString& Resposta) {
        try {
            comTransacao([&] {
                ctx().NFe().PGravaCancelamentoComplNFe(QStringLiteral("01"), NumNF, semDeclaracao, Resposta, kMotivo,
                                                        QStringLiteral("1"));
            });
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        // Written out as QString() because the lambda's return type is deduced and has to agree
        // with the return in the catch; an empty pair of braces would not compile.
        return QString();
    };
    EXPECT_EQ(falha(QStringLiteral("00000999"), comVersao),
              QStringLiteral("Erro ao gravar complnfe. Motivo: Nota 00000999 série 1 não encontrada."));
    // The invoice exists here, so the failure comes from the answer file that is not there. Only
    // the prefix is compared because the rest of the text depends on the reading error.
    EXPECT_TRUE(falha(QStringLiteral("00000123"), troca_->arquivoXml(QStringLiteral("nenhum.xml")))
                    .startsWith(QStringLiteral("Erro ao gravar complnfe. Motivo: ")));
}

TEST_F(NFeCancelaFatur, ChaveProtocoloAndTheWaitForTheAnswerFile)
{
    QString chave, protocolo;
    // Branch, number and series are passed with spaces around them and must still find the row.
    // Both results come back through the last two arguments.
    ctx().NFe().PRetornaChaveProtocolo(QStringLiteral(" 01 "), QStringLiteral(" 00000123 "), QStringLiteral(" 1 "),
                                       chave, protocolo);
    EXPECT_EQ(chave, kChave123);
    EXPECT_EQ(protocolo, QStringLiteral("135240000000123"));
    // The variables still hold the values of the first call. With no row for the number they must
    // come back empty, so that a caller never takes the key of one invoice for another.
    ctx().NFe().PRetornaChaveProtocolo(QStringLiteral("01"), QStringLiteral("00000999"), QStringLiteral("1"), chave,
                                       protocolo);
    EXPECT_EQ(chave + protocolo, QString());

    // The file comes at the fifth test.
    const QString nome = troca_->arquivoXml(QStringLiteral("RetEspera.xml"));
    int pausas = 0;
    // The file is written during the fifth pause, so the test that follows it finds the file and
    // no sixth pause is made. A count of 5 shows that the wait ends as soon as the file exists.
    Registro<TEsperaNFe>::Substituicao espera{[&](int) {
        if (++pausas == 5)
            trocaNFe::gravarTexto(nome, "<ok/>");
    }};
    EXPECT_TRUE(ctx().NFe().FAguardaArquivoRetorno(nome));
    EXPECT_EQ(pausas, 5);
}

// After the run's commit the engine is asked again only for what still has
// its complement; an NF-e the authority reports cancelled gives no message.
TEST_F(NFeCancelaFatur, SendingAfterTheCommit)
{
    // This entry point takes no reason as an argument. It takes it from the context, and the check
    // of MOTIVOCANC below confirms that it got there.
    ctx().Motivo = kMotivo;
    EXPECT_EQ(ctx().NFe().PEnviaCancelamentoNFe(QStringLiteral("01"), QStringLiteral("00000999"), QStringLiteral("1")),
              QString());
    // Without a complement the method returns before it asks the authority anything: not even the
    // status query goes out.
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeConsultaProtocolo4")).isEmpty());
    EXPECT_EQ(ctx().NFe().PEnviaCancelamentoNFe(QStringLiteral("01"), QStringLiteral("00000123 "), QStringLiteral("1")),
              QString());
    ASSERT_EQ(eventosEnviados().size(), 1);
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), kMotivo);
    autoridade_->definirSituacao(QStringLiteral("101"));
    EXPECT_EQ(ctx().NFe().PEnviaCancelamentoNFe(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1")),
              QString());
    EXPECT_EQ(eventosEnviados().size(), 1);
    // A refusal comes back as the text to show, not raised.
    autoridade_->definirSituacao(QStringLiteral("100"));
    // The status is back to 100 so that the method gets as far as sending the event, and the
    // refusal then comes from the event's own answer. With 101 still set it would return early
    // with an empty text.
    autoridade_->definirEvento(QStringLiteral("573"));
    EXPECT_TRUE(ctx().NFe().PEnviaCancelamentoNFe(QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1"))
                    .contains(QStringLiteral("573")));
}

// The whole cancellation run on the invoice 00000123 of order 00000055, as
// the billing left it authorised: a printer, the parameters' connection, the
// user, the operation and the open cash period; the synchronisation that
// follows the commit opens its own connection to the test's database.
class ExecucaoNFeCancelaFatur : public NFeCancelaFatur {
protected:
    // Answers that the default printer is there whatever it is asked, so the run does not depend
    // on one being installed. The object is declared before regImpressora, which keeps its
    // address, and so is destroyed after it.
    class Impressora : public IImpressoraPadrao {
    public:
        bool VerificarImpressoraPadrao(bool, int) override { return true; }
    };
    Impressora impressora;
    Registro<IImpressoraPadrao>::Substituicao regImpressora{&impressora};
    // The connection is looked up when the parameters ask for it, not when the fixture is
    // constructed, so it is the one in use at that moment.
    Registro<TParametrosBO::TFonteConexao>::Substituicao fonte{[this] { return cn.get(); }};

    void SetUp() override
    {
        NFeCancelaFatur::SetUp();
        // UPDATE OR INSERT with MATCHING works whether or not the row is already in the test
        // database. A plain INSERT could fail on a duplicate key.
        executar("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)");
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        Registro<ISessaoAtual>::registrar(&sessao);
        executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') MATCHING (CODEMPRESA)");
        executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('500', 'VENDA', '2')");
        executar("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2000-01-01', '2100-12-31')");
        executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, DATAPEDIDO, "
                 "DATAFATURA, TOTALPEDIDO, FATURADO) VALUES ('01', '51', '00000055', '00000001', '500', "
                 "'2024-05-10', '2024-05-10', 20, 'S')");
        executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
                 "ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '51', '00000055', "
                 "'00000001', '000001', '0000', 1, 1, 2, 10, 20, 'N')");
        executar("UPDATE NFSAIDC SET TIPOPEDIDO = '51', CODPEDIDO = '00000055', CODCLIENTE = '00000001', "
                 "CODOPER = '500', CANCELADO = 'N', DT_EMISSAO = '2024-05-10', TOTALNF = 20 "
                 "WHERE NUMNF = '00000123'");
        // The UPDATE above completes the invoice if its row is already there. If it matched
        // nothing, the row is inserted with the same values, so there is one way or the other an
        // invoice tied to order 00000055.
        if (valor(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE NUMNF = '00000123'")).toInt() == 0)
            executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                     "DT_EMISSAO, TOTALNF, CANCELADO) VALUES ('01', '00000123', '1', '51', '00000055', "
                     "'00000001', '500', '2024-05-10', 20, 'N')");
        // Drops the parameter object so that the next use reads the rows written above instead of
        // values kept from an earlier test. The variables that follow give the synchronisation's
        // own connection the path of this test's database.
        TParametrosBO::destruirInstancia();
        qputenv("CAMINHOBANCOMOVANTA", banco.caminho().toLocal8Bit());
        qputenv("USUARIOBANCOMOVANTA", "SYSDBA");
        qputenv("SENHABANCOMOVANTA", "masterkey");
    }
    void TearDown() override
    {
        // The synchronisation thread is stopped first, since it may still be using the connection
        // and the settings removed below. The shared connection is then destroyed before the base
        // teardown deals with the test's database.
        FThreadTransmissaoNFeWSQVD()->Encerrar();
        qunsetenv("CAMINHOBANCOMOVANTA");
        qunsetenv("USUARIOBANCOMOVANTA");
        qunsetenv("SENHABANCOMOVANTA");
        TConexao::destruirInstancia();
        NFeCancelaFatur::TearDown();
    }
    bool executa(const QString& TipoPedido, const QString& CodPedido, const TOpcoesCancelaFaturamento& O)
    {
        // Each run gets a new cancellation object, so a rerun carries over nothing from the failed
        // one except what is in the database and at the authority. The order may be left empty
        // when the run goes by invoice; number and series are fixed.
        novoCancelamento(true);
        return cancela->FCancelaFaturamento(QStringLiteral("01"), TipoPedido, CodPedido, QStringLiteral("00000123"),
                                            QStringLiteral("1"), kMotivo, O);
    }
};

// The cancellation screen's run: the authority refusing the event undoes
// every local step; run again, the event reaches the authority once, the
// invoice stays (an authorised NF-e is never deleted) marked cancelled and
// the order is open again.
TEST_F(ExecucaoNFeCancelaFatur, TheAuthorityRefusingUndoesAllAndTheRerunCancelsOnce)
{
    TOpcoesCancelaFaturamento o;
    o.PreVenda = true;
    o.SemPermissao = true;
    o.Regerar = true;
    o.AcaoCancelamento = true;
    const auto executaPedido = [&] { return executa(QStringLiteral("51"), QStringLiteral("00000055"), o); };
    // The event is refused late in the run, after local steps have been made in the open
    // transaction. The checks that follow show that the invoice, the order and the complement are
    // back as they were and that no transaction is left open.
    autoridade_->definirEvento(QStringLiteral("573"));
    EXPECT_FALSE(executaPedido());
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().constLast().endsWith(QStringLiteral("A operação será cancelada.")))
        << dialogos.textos().constLast().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT CANCELADO FROM NFSAIDC WHERE NUMNF = '00000123'")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000055'")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), QString());
    EXPECT_FALSE(cn->InTransaction());

    autoridade_->definirEvento(QStringLiteral("135"));
    dialogos.limpar();
    // The refused event was also recorded by the fake, so the count does not start from zero. The
    // rerun must add exactly one.
    const int antes = int(eventosEnviados().size());
    EXPECT_TRUE(executaPedido()) << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(eventosEnviados().size(), antes + 1);
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), kMotivo);
    EXPECT_EQ(valor(QStringLiteral("SELECT CANCELADO FROM NFSAIDC WHERE NUMNF = '00000123'")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000055'")).toString(),
              QStringLiteral("N"));
    EXPECT_FALSE(cn->InTransaction());
}

// A provider that refuses the refund of the sale's instant payment: the NF-e
// event the authority accepted is not kept locally either, the run is undone
// whole; run again once the provider accepts, the authority reports the NF-e
// already cancelled and the run ends normally, asking the refund once more.
TEST_F(ExecucaoNFeCancelaFatur, ARefusedRefundAfterTheAcceptedEventUndoesAllAndTheRerunEnds)
{
    // Plays the payment provider: it keeps the payment ids it is asked to refund and refuses with
    // a message until aceita is set. The test changes aceita between the two runs.
    struct TProvedor : IBibliotecaNorvaBank {
        bool CancelaPagamento(const QString&, int IdPagamento, const QString&, QString& Mensagem) override
        {
            pedidos << IdPagamento;
            Mensagem = aceita ? QString() : QStringLiteral("pagamento expirado");
            return aceita;
        }
        QList<int> pedidos;
        bool aceita = false;
    };
    auto provedor = std::make_shared<TProvedor>();
    // The factory has to hand over ownership of a new object each time, while the test needs one
    // list of requests across both runs. The forwarding object is therefore disposable and shares
    // the single TProvedor through its shared_ptr.
    TNorvaBankAPIDLLService::DefinirBiblioteca([provedor] {
        struct TRepasse : IBibliotecaNorvaBank {
            std::shared_ptr<TProvedor> p;
            bool CancelaPagamento(const QString& U, int I, const QString& E, QString& M) override
            {
                return p->CancelaPagamento(U, I, E, M);
            }
        };
        auto r = std::make_unique<TRepasse>();
        r->p = provedor;
        return r;
    });
    const QString clienteAnterior = ValoresLogin().CodCliente;
    ValoresLogin().CodCliente = QStringLiteral("C123");
    executar("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, ZEVIRARID, ACBR) VALUES (1, 'NORVA', 1, 0)");
    executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('PIX_URL', 'S', 'https://norva.local')");
    // The payment's own ID is 20 and its number at the provider is 502; the refund must be asked
    // with 502. The MOVIBAN row below points back to it through IDPAGAMENTODIGITAL 20, and its
    // NUMDOCORIG is order type 51 followed by 00000055.
    executar("INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, IDCARTEIRADIGITAL, IDPAGAMENTO, "
             "VALOR, STATUS, PIXOFFLINE, ENDTOENDID, IDCONFIGCARTEIRADIGITAL) VALUES (20, '01', '51', '00000055', 1, "
             "502, 20, 2, 0, '', 0)");
    executar("INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, NUMORD, TIPOLANC, DC, VALORMOV, "
             "CONCILIADO, NUMDOCORIG, CODEMPRESAORIGEM, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1234', '5678-9', "
             "'2024-05-10', '700000000001', 'DEP', 'C', 20, 'N', '5100000055', '01', 20)");
    TOpcoesCancelaFaturamento o;
    o.PreVenda = true;
    o.SemPermissao = true;
    o.Regerar = true;
    o.AcaoCancelamento = true;

    EXPECT_FALSE(executa(QStringLiteral("51"), QStringLiteral("00000055"), o));
    // The event goes out before the refund is asked, so when the provider refuses the authority
    // has already accepted the cancellation. The rollback reaches only the local rows, as the
    // checks below show.
    EXPECT_EQ(eventosEnviados().size(), 1) << "the authority was asked first";
    EXPECT_EQ(provedor->pedidos, QList<int>{502});
    EXPECT_TRUE(dialogos.textos().constLast().contains(QStringLiteral("pagamento expirado")))
        << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MOVIBAN")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT STATUS FROM PAGAMENTODIGITAL WHERE ID = 20")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000055'")).toString(),
              QStringLiteral("S"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "MOTIVOCANC"), QString());

    // The authority keeps the cancellation it accepted.
    autoridade_->definirSituacao(QStringLiteral("101"));
    // With the status at 101 the step finds the NF-e cancelled and sends nothing, so the event
    // count stays at 1. The refund is asked again, giving 502 twice, and this time the bank entry
    // is removed.
    provedor->aceita = true;
    dialogos.limpar();
    EXPECT_TRUE(executa(QStringLiteral("51"), QStringLiteral("00000055"), o))
        << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(eventosEnviados().size(), 1) << "no second event";
    EXPECT_EQ(provedor->pedidos, (QList<int>{502, 502}));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MOVIBAN")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000055'")).toString(),
              QStringLiteral("N"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CANCELADO FROM NFSAIDC WHERE NUMNF = '00000123'")).toString(),
              QStringLiteral("S"));
    // The provider factory and the client code are shared by the whole process. They are put back
    // here so that later tests do not reach this test's provider.
    TNorvaBankAPIDLLService::DefinirBiblioteca({});
    ValoresLogin().CodCliente = clienteAnterior;
}

// The pending NF-e list ending a contingency for an invoice the authority
// never authorised: its number is voided. Answered "R" with code 563, the
// run keeps what it undid but answers false, and writes no audit record.
TEST_F(ExecucaoNFeCancelaFatur, AVoidingRefusedWith563CommitsAndAnswersFalse)
{
    // Leaves the invoice as issued in contingency and never authorised: status E and no protocol.
    // With no protocol there is nothing to cancel by event, which is why the run voids the number
    // instead.
    executar("UPDATE COMPLNFE SET STATUS = 'E', PROTOCOLO = NULL WHERE NUMNF = '00000123'");
    // Auditing is switched on so that the zero count in AUDITORIA at the end means something; with
    // it off, the table would be empty anyway. The parameters are dropped right after, so that the
    // run reads the new value.
    executar("UPDATE PARACAD SET AUDITORIACANCELAMENTO = '1'");
    TParametrosBO::destruirInstancia();
    autoridade_->definirInutilizacao(QStringLiteral("563"));
    TOpcoesCancelaFaturamento o;
    o.SemPermissao = true;
    o.Regerar = true;
    o.PorNota = true;
    o.FaturamentoIncompleto = true;
    o.OpcaoNota = true;
    o.Contingencia = true;
    // Order type and number are empty because PorNota makes the run start from the invoice. A
    // false answer here does not mean a rollback, unlike in the two tests above, so the database
    // is checked separately.
    EXPECT_FALSE(executa({}, {}, o)) << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_GE(autoridade_->mensagens(QStringLiteral("NFeInutilizacao4")).size(), 1)
        << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(eventosEnviados().isEmpty());
    // Counts invoices that are still active, so the check holds whether the run marks the row as
    // cancelled or deletes it.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE NUMNF = '00000123' AND CANCELADO = 'N'"))
                  .toInt(),
              0)
        << "the undone billing is kept";
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM AUDITORIA")).toInt(), 0);
    EXPECT_FALSE(cn->InTransaction());
}

}  // namespace

}  // namespace teste_sales_billingcancel_nfe_cancela_fatur_test
