/*
 * Exercises the exchange with the tax authority end to end: sending and polling a lot, the
 * situation and service status queries, voiding of numbers and the card certificate's route. The
 * TrocaNFe fixture leaves one signed note in COMPLNFE; a test sets how the fake authority will
 * answer, calls a method of TClassGerarXmlNfe, and then checks the text returned, the stored
 * columns, the messages received and the files left in the XML folder. Parameters and exchange
 * values are shared by the whole process, so the fixture resets them. EnvioA3 builds on it and
 * takes the signed text away again, which makes signing a part of the send.
 */
#include "access/login/atualizacao_arquivos_fiscais.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/exchange/inutilizacaonfe_dao.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/troca_teste.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <libxml/tree.h>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

// One stored NF-e sent to the fake authority through the signer stand-in:
// the lot, its answers and what is stored of them, on a real database.

namespace teste_nfe_exchange_troca_nfe_test {

namespace {

using G = TClassGerarXmlNfe;

// The keys differ in the note's number, 123 against 124, and therefore in the last digit, a modulo
// 11 check digit. The changed digit has weight 3, so the weighted sum goes from 517 to 520, the
// remainder from 0 to 3 and the check digit from 0 to 11 - 3 = 8.
const QString kChave1 = QStringLiteral("35240512345678000195550010000001231000012340");
const QString kChave2 = QStringLiteral("35240512345678000195550010000001241000012348");

// Gives a test a signed note 00000123 of series 1, ready to be sent, and a running fake authority.
// Waiting and the internet check are replaced, so the polling takes no real pauses and needs no
// outside network.
class TrocaNFe : public TesteComConexao {
protected:
    // The order matters: the connection comes first, then the session and branch, then the
    // exchange environment that uses the connection, and last the note, which needs the signer
    // that environment provides.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        // The CNPJ is the one inside both keys. The authority compares a note's emitter with the
        // certificate's company, as the refusal 213 further down shows.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', ESTADO = 'SP' WHERE CODEMPRESA = '01'");
        troca_.emplace(cn.get());
        ASSERT_TRUE(troca_->valido());
        // A plain pointer into troca_, which owns the authority; it must not be used once troca_
        // is reset.
        autoridade_ = &troca_->autoridade();
        // An ASSERT that fails inside the helper ends only the helper, but it counts as a fatal
        // failure of SetUp, and gtest then skips the test body.
        notaAssinada(QStringLiteral("00000123"), kChave1);
    }
    // Resetting troca_ also ends the authority that autoridade_ points to. The shared parameters
    // and exchange values are cleared after it, so that the next test loads its own.
    void TearDown() override
    {
        troca_.reset();
        TParametrosBO::destruirInstancia();
        trocaNFe::valores() = {};
    }

    QString arquivoXml(const QString& Nome) const { return troca_->arquivoXml(Nome); }

    // A note signed by the stand-in and stored as the generation stage
    // leaves it (COMPLNFE "I").
    void notaAssinada(const QString& NumNF, const QString& Chave)
    {
        // The caller owns this libxml2 document, hence the xmlFreeDoc once its text is written.
        xmlDocPtr d = nfeteste::novaNFe(Chave);
        QFile f(arquivoXml(QStringLiteral("XML_NFE") + NumNF + QStringLiteral(".XML")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nfeteste::textoDe(d));
        f.close();
        xmlFreeDoc(d);
        // The signer is started directly below and not through an exchange method, so its
        // configuration file and the loaded parameters are put in place by hand first.
        G::GravarINIAssinador(cn.get(), QString(), QStringLiteral("01"));
        G::PCarregaParametrosNFe(cn.get(), QStringLiteral("01"));
        QProcess assina;
        // The arguments are the operation, the element to sign, the input file and the output
        // file. The signed copy gets a name of its own, so the unsigned XML_NFE file stays.
        assina.start(G::FCaminhoAssinador(), {QStringLiteral("assina"), QStringLiteral("infNFe"), f.fileName(),
                                               arquivoXml(QStringLiteral("NFE_ASSINADA") + NumNF + QStringLiteral(".XML"))});
        // Bounds the wait to 60 seconds, so a signer that hangs fails the test and does not block
        // the run.
        ASSERT_TRUE(assina.waitForFinished(60000));
        ASSERT_EQ(assina.exitCode(), 0) << assina.readAllStandardOutput().toStdString();
        QString resultado;
        // The series is fixed at "1", so the helper suits notes of that series only. An empty
        // resultado means the signed text was stored.
        G::FGravarNFEAssinada(cn.get(), QStringLiteral("01"), NumNF, QStringLiteral("1"), Chave,
                              trocaNFe::lerTexto(arquivoXml(QStringLiteral("NFE_ASSINADA") + NumNF +
                                                            QStringLiteral(".XML"))),
                              resultado);
        ASSERT_EQ(resultado, QString());
    }

    // The three lists of TNotasNFe run in parallel: position i of numbers, series and keys
    // describes one note, so they must have the same length. The text returned is empty on
    // success. The card's state a3_ is handed over on each call, so what one send records about
    // the card is still there for the next.
    QString transmitir(TNotasNFe Notas = {{QStringLiteral("00000123")}, {QStringLiteral("1")}, {kChave1}})
    {
        QString resultado;
        G::FTransmitirXML(cn.get(), QStringLiteral("01"), Notas, false, true, false, resultado, &a3_);
        return resultado;
    }

    // Reads through cn, the connection the exchange calls use, so it sees the table as they do. A
    // missing row gives "<sem linha>", which keeps it apart from a column that is empty.
    QString coluna(const QString& NumNF, const char* Coluna)
    {
        TSQLQuery q(cn.get());
        // A column name cannot be a query parameter, so it is put into the text; the number can be
        // and is.
        q.SQL() << QStringLiteral("SELECT %1 FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = :N")
                       .arg(QLatin1String(Coluna));
        q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
        q.Open();
        return q.Eof() ? QStringLiteral("<sem linha>") : q.FieldByName(QString::fromLatin1(Coluna)).AsString();
    }

    // Returns the schema errors as text, so an empty string means that the file is valid.
    QString validar(const QString& Arquivo, const QString& Esquema)
    {
        return TEsquemaNFe::ValidarArquivo(Arquivo, nfeteste::pastaEsquemas(), {Esquema},
                                           QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    }

    int esperas = 0;
    // Replaces the pause between polls by a counter. A test that polls fifteen times would
    // otherwise wait for real.
    Registro<TEsperaNFe>::Substituicao semEspera{[this](int) { ++esperas; }};
    // Reports a connection at all times. A test can lay another replacement over it in an inner
    // block, and this one is in force again when the block ends.
    Registro<TVerificaInternetNFe>::Substituicao comInternet{[](bool) { return true; }};
    std::optional<SessaoDeTeste> sessao_;
    std::optional<nfeteste::AmbienteTroca> troca_;
    AutoridadeNFeFalsa* autoridade_ = nullptr;
    // The card's state of the run the test's exchange calls belong to.
    TEstadoAssinaturaA3 a3_;
};

// Follows a lot through the asynchronous route: it is received, answered as in process twice, then
// authorised and stored.
TEST_F(TrocaNFe, ReceivedLotIsPolledAndItsAuthorisationStoredAndQueued)
{
    // Two polls are answered as in process and the third brings the result, which is why three
    // polling messages are expected below.
    autoridade_->definirProcessamento(2);
    ASSERT_EQ(transmitir(), QString());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "PROTOCOLO"), autoridade_->protocoloDe(kChave1));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUSPROC"), QStringLiteral("100"));
    // The value 1 marks the note for the queue; a denied note keeps 0.
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "SINCEMISSAO"), QStringLiteral("1"));
    // The column keeps the authority's local time in day/month/year form, without the offset.
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "DATAHORAPROTOCOLO"), QStringLiteral("10/05/2024 10:21:00"));
    const QString proc = coluna(QStringLiteral("00000123"), "PROTNFEASSINADAXML");
    EXPECT_TRUE(proc.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc")));
    // The protocol must follow the end of the note directly and carry its own namespace
    // declaration.
    EXPECT_TRUE(proc.contains(QStringLiteral("</NFe><protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"")));
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeRetAutorizacao4")).size(), 3);
    // The distribution text is what the layout publishes.
    QFile procArquivo(arquivoXml(QStringLiteral("proc.xml")));
    ASSERT_TRUE(procArquivo.open(QIODevice::WriteOnly));
    procArquivo.write(proc.toUtf8());
    // Closed before the check, because the validation opens the file by name and unwritten data
    // would be missing from it.
    procArquivo.close();
    EXPECT_EQ(validar(procArquivo.fileName(), QStringLiteral("procNFe_v4.00.xsd")), QString());
    // The answers and queries go; the signed note and its lot stay.
    for (const char* n : {"RetEnvio00000123.xml", "RetStatus00000123.xml", "ConsLote00000123.xml"})
        EXPECT_FALSE(QFile::exists(arquivoXml(QString::fromLatin1(n)))) << n;
    EXPECT_TRUE(QFile::exists(arquivoXml(QStringLiteral("XML_LOTE00000123.XML"))));
    EXPECT_TRUE(QFile::exists(arquivoXml(QStringLiteral("NFE_ASSINADA00000123.XML"))));
}

// Runs one operation per kind of request, then validates the first message the authority received
// for each service. The messages are taken from the receiving end, so what is checked is what
// really went out.
TEST_F(TrocaNFe, EveryRequestSentValidatesAgainstItsSchema)
{
    ASSERT_EQ(transmitir(), QString());
    QString mensagem, protocolo, dataHora, retorno, cStat, status, envio;
    G::FConsultaStatusServico(cn.get(), QStringLiteral("Esquema"), mensagem, QString(), QStringLiteral("01"));
    G::FConsultaNotaSefaz(cn.get(), kChave1, mensagem, false, QStringLiteral("01"), protocolo, dataHora, retorno, cStat);
    // Uses number 10 of series 1, which no other step of this test touches. The outputs are
    // ignored here; only the request matters.
    G::FInutilizarNumeracao(cn.get(), QStringLiteral("01"), cStat, status, retorno, envio, mensagem,
                            QStringLiteral("Numeracao pulada por falha"), QStringLiteral("1"), QStringLiteral("2024"),
                            QStringLiteral("10"), QStringLiteral("10"));
    const struct {
        const char* servico;
        const char* esquema;
    } casos[] = {{"NFeAutorizacao4", "enviNFe_v4.00.xsd"},
                 {"NFeRetAutorizacao4", "consReciNFe_v4.00.xsd"},
                 {"NFeStatusServico4", "consStatServ_v4.00.xsd"},
                 {"NFeConsultaProtocolo4", "consSitNFe_v4.00.xsd"},
                 {"NFeInutilizacao4", "inutNFe_v4.00.xsd"}};
    for (const auto& c : casos) {
        const QStringList msgs = autoridade_->mensagens(QString::fromLatin1(c.servico));
        // Must be an ASSERT: first() below needs a list with at least one message.
        ASSERT_FALSE(msgs.isEmpty()) << c.servico;
        QFile f(arquivoXml(QStringLiteral("enviado.xml")));
        // The same file serves all services, so it is truncated; a shorter message would otherwise
        // keep the tail of a longer one.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(msgs.first().toUtf8());
        f.close();
        EXPECT_EQ(validar(f.fileName(), QString::fromLatin1(c.esquema)), QString()) << c.servico;
    }
}

// In synchronous mode the answer to the lot already contains the protocol, so no receipt has to be
// polled.
TEST_F(TrocaNFe, SynchronousLotGetsItsProtocolWithoutPolling)
{
    banco.executar("UPDATE PARANFE SET USAENVIOSINCRONO = 1");
    // With the lot file gone, the send has to build the lot again, this time with the synchronous
    // mark that is checked at the end.
    QFile::remove(arquivoXml(QStringLiteral("XML_LOTE00000123.XML")));
    // Makes the authority answer the lot as processed at once, with the protocol inside.
    autoridade_->definirEnvio(QStringLiteral("104"));
    ASSERT_EQ(transmitir(), QString());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "SINCEMISSAO"), QStringLiteral("1"));
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeRetAutorizacao4")).isEmpty());
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeAutorizacao4")).value(0).contains(
        QStringLiteral("<indSinc>1</indSinc>")));
}

// A note marked 'SVC' must use the services registered under 'VA' for the send and for the polling
// that follows it.
TEST_F(TrocaNFe, NoteLeftInSvcIsSentAndItsLotPolledThere)
{
    // Registers four service kinds under 'VA', with addresses that begin with svc/, so the
    // authority can tell them from the state's ordinary ones.
    for (const auto& [tipo, servico] : {std::pair{"1", "NFeStatusServico4"}, std::pair{"2", "NFeAutorizacao4"},
                                        std::pair{"3", "NFeRetAutorizacao4"}, std::pair{"6", "NFeConsultaProtocolo4"}}) {
        TSQLQuery w(cn.get());
        w.SQL() << QStringLiteral("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                                  "VALUES ('VA', :T, '2', '4.00', :U)");
        w.ParamByName(QStringLiteral("T")).SetAsString(QString::fromLatin1(tipo));
        w.ParamByName(QStringLiteral("U")).SetAsString(autoridade_->url(QStringLiteral("svc/") + QLatin1String(servico)));
        w.ExecSQL();
    }
    banco.executar("UPDATE COMPLNFE SET STATUSCONTING = 'SVC'");
    EXPECT_EQ(transmitir(), QString());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("svc/NFeAutorizacao4")).size(), 1);
    const QStringList consultas = autoridade_->mensagens(QStringLiteral("NFeRetAutorizacao4"));
    EXPECT_FALSE(consultas.isEmpty());
    // The fake lists these polls under the bare service name as well, so equal lists mean that
    // none went to the ordinary address.
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("svc/NFeRetAutorizacao4")), consultas);
}

// When the polling runs out without a result, the note itself is queried once, and that answer
// settles it.
TEST_F(TrocaNFe, LotStillInProcessIsSettledByTheSituationQuery)
{
    // Far above the number of polls allowed, so the lot stays in process throughout. The send
    // stops after 15 polls and makes one situation query, which finds the note authorised.
    autoridade_->definirProcessamento(1000);
    ASSERT_EQ(transmitir(), QString());
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeRetAutorizacao4")).size(), 15);
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeConsultaProtocolo4")).size(), 1);
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_FALSE(coluna(QStringLiteral("00000123"), "PROTOCOLO").isEmpty());
}

// Pins the limit from both sides. With 14 answers in process the fifteenth poll still brings the
// result; with 15 the fifteenth is in process too and the polling gives up.
TEST_F(TrocaNFe, PollingGivesUpOnTheFifteenthAnswerInProcess)
{
    TNotasNFe notas{{QStringLiteral("00000123")}, {QStringLiteral("1")}, {kChave1}};
    // The steps of a send are called one by one here, so the parameters are loaded by hand first.
    G::PCarregaParametrosNFe(cn.get(), QStringLiteral("01"));
    const struct {
        int processando;
        const char* resultado;
    } casos[] = {{14, ""}, {15, "Lote em processamento"}};
    for (const auto& c : casos) {
        autoridade_->definirProcessamento(c.processando);
        autoridade_->definirEnvio(QStringLiteral("103"));
        QString resultado;
        // A fresh lot for the fake, then its result polled.
        QString recibo;
        // Builds the lot file that the signer sends in the next step; its name comes from the
        // first note's number.
        G::PMontaLoteNFe(cn.get(), QStringLiteral("01"), notas.Numeros, notas.Series, QStringLiteral("4.00"));
        G::PExecutarWs(cn.get(),
                       G::FComandoAssinador(QStringLiteral("envia"),
                                            {autoridade_->url(QStringLiteral("NFeAutorizacao4")),
                                             QStringLiteral("35;4.00"), arquivoXml(QStringLiteral("XML_LOTE00000123.XML")),
                                             arquivoXml(QStringLiteral("RetEnvio00000123.xml"))}),
                       arquivoXml(QStringLiteral("RetEnvio00000123.xml")), QStringLiteral("01"), false);
        // Polls by a receipt number given directly, without reading it from RetEnvio. The return
        // text is the only outcome compared here.
        G::FRetornoStatusLote(cn.get(), QStringLiteral("01"), QStringLiteral("351000000012345"), notas, 0, resultado, nullptr);
        EXPECT_EQ(resultado, QString::fromUtf8(c.resultado)) << c.processando;
        // Puts the note back to generated and without a protocol, so the second pass does not
        // start from an authorised one.
        banco.executar("UPDATE COMPLNFE SET STATUS = 'I', PROTOCOLO = NULL");
    }
}

// A lot is not all or nothing: each note follows its own protocol, and the refusal of one is
// reported though the other was authorised.
TEST_F(TrocaNFe, LotWithAnAuthorisedAndARejectedNoteStoresBoth)
{
    notaAssinada(QStringLiteral("00000124"), kChave2);
    // The codes follow the order of the notes in the lot: 100 authorises 00000123 and 539 rejects
    // 00000124.
    autoridade_->definirProtocolos({QStringLiteral("100"), QStringLiteral("539")});
    // The situation query is set not to find the note authorised, so the lot's refusal stands.
    autoridade_->definirSituacao(QStringLiteral("217"));
    const QString r = transmitir({{QStringLiteral("00000123"), QStringLiteral("00000124")},
                                  {QStringLiteral("1"), QStringLiteral("1")},
                                  {kChave1, kChave2}});
    EXPECT_TRUE(r.startsWith(QStringLiteral("-Rejeicao-Status: 539"))) << r.toStdString();
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_EQ(coluna(QStringLiteral("00000124"), "STATUS"), QStringLiteral("R"));
    EXPECT_EQ(coluna(QStringLiteral("00000124"), "STATUSPROC"), QStringLiteral("539"));
    // A rejection leaves the protocol column empty, unlike a denial, which keeps its number.
    EXPECT_EQ(coluna(QStringLiteral("00000124"), "PROTOCOLO"), QString());
    // A failed send keeps its answers for the next try.
    EXPECT_TRUE(QFile::exists(arquivoXml(QStringLiteral("RetStatus00000123.xml"))));
}

// The authority refuses a lot that breaks its schema (215), a note whose
// signature no longer matches its text (297) and one whose emitter is not
// the certificate's company (213): nothing is authorised and the reason
// comes back.
TEST_F(TrocaNFe, AuthorityRefusesSchemaSignatureAndEmitterFaults)
{
    autoridade_->definirSituacao(QStringLiteral("217"));
    // Each pair is a replacement made in the stored text after signing. All three therefore break
    // the signature, yet the first and third are expected back as 215 and 213, so the schema and
    // the emitter are judged before it. The second only adds an X to a name, which the schema
    // allows, and so reaches the signature check.
    const struct {
        const char* de;
        const char* para;
        const char* cStat;
    } casos[] = {{"<mod>55</mod>", "<mod>99</mod>", "215"},
                 {"<xNome>", "<xNome>X", "297"},
                 {"<emit><CNPJ>12345678", "<emit><CNPJ>98765432", "213"}};
    for (const auto& c : casos) {
        // Signs and stores the note afresh, because the previous pass left its changed text in the
        // table.
        notaAssinada(QStringLiteral("00000123"), kChave1);
        // An old lot file would carry the text from before the change, so it is removed and the
        // send builds a new one.
        QFile::remove(arquivoXml(QStringLiteral("XML_LOTE00000123.XML")));
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE COMPLNFE SET NFEASSINADAXML = REPLACE(NFEASSINADAXML, :DE, :PARA)");
        q.ParamByName(QStringLiteral("DE")).SetAsString(QString::fromLatin1(c.de));
        q.ParamByName(QStringLiteral("PARA")).SetAsString(QString::fromLatin1(c.para));
        q.ExecSQL();
        const QString r = transmitir();
        EXPECT_TRUE(r.contains(QString::fromLatin1(c.cStat))) << c.cStat << " " << r.toStdString();
        EXPECT_NE(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A")) << c.cStat;
        EXPECT_EQ(coluna(QStringLiteral("00000123"), "PROTOCOLO"), QString()) << c.cStat;
    }
    // A lot refused on arrival has no result to wait for, so no poll may have been made in any of
    // the three cases.
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeRetAutorizacao4")).isEmpty());
}

// A denial is final and not a fault to correct: the note gets status "D", keeps the protocol and
// is not queued.
TEST_F(TrocaNFe, DeniedNoteKeepsItsProtocolAndTellsTheReason)
{
    autoridade_->definirProtocolos({QStringLiteral("301")});
    // The situation query gives the same code as the lot's protocol, so both sources agree on the
    // denial.
    autoridade_->definirSituacao(QStringLiteral("301"));
    const QString r = transmitir();
    EXPECT_EQ(r, QStringLiteral("Uso Denegado: Irregularidade fiscal do emitente junto a SEFAZ."));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("D"));
    EXPECT_FALSE(coluna(QStringLiteral("00000123"), "PROTOCOLO").isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "SINCEMISSAO"), QStringLiteral("0"));
}

// The protocols of one lot are stored as a unit. An error at the second note must also undo what
// was written for the first.
TEST_F(TrocaNFe, FailureWhileStoringTheLotsProtocolsWritesNothing)
{
    notaAssinada(QStringLiteral("00000124"), kChave2);
    autoridade_->definirSituacao(QStringLiteral("217"));
    banco.executar("CREATE EXCEPTION E_FILA_TESTE 'fila indisponivel'");
    // Fires only when the second note is about to be marked for the queue. The first note passes
    // the trigger, so the test would see a half-stored lot if the two were saved separately.
    banco.executar("CREATE TRIGGER T_FILA_TESTE FOR COMPLNFE BEFORE UPDATE AS BEGIN "
                   "IF (NEW.NUMNF = '00000124' AND NEW.SINCEMISSAO = 1) THEN EXCEPTION E_FILA_TESTE; END");
    const QString r = transmitir({{QStringLiteral("00000123"), QStringLiteral("00000124")},
                                  {QStringLiteral("1"), QStringLiteral("1")},
                                  {kChave1, kChave2}});
    EXPECT_TRUE(r.contains(QStringLiteral("fila indisponivel"))) << r.toStdString();
    for (const QString& n : {QStringLiteral("00000123"), QStringLiteral("00000124")}) {
        // Status "E" was reached before the protocols were stored, so it survives for both notes,
        // while protocol and queue mark are rolled back.
        EXPECT_EQ(coluna(n, "STATUS"), QStringLiteral("E")) << n.toStdString();
        EXPECT_EQ(coluna(n, "PROTOCOLO"), QString()) << n.toStdString();
        EXPECT_EQ(coluna(n, "SINCEMISSAO"), QStringLiteral("0")) << n.toStdString();
    }
}

// Two conditions are found before the lot leaves: no internet, and no address for the sending
// service. The note must still be ready to send afterwards.
TEST_F(TrocaNFe, RefusalsBeforeAnythingIsSent)
{
    {
        // The block limits this replacement; after it the fixture's own one reports a connection
        // again.
        Registro<TVerificaInternetNFe>::Substituicao semInternet{[](bool) { return false; }};
        EXPECT_EQ(transmitir(), QStringLiteral("Falha de comunicação com a internet."));
    }
    // Service kind '2' is the sending of lots, as in the SVC test above.
    banco.executar("DELETE FROM PARANFEWS WHERE TIPOWS = '2'");
    autoridade_->definirSituacao(QStringLiteral("217"));
    EXPECT_EQ(transmitir(), QStringLiteral("A URL para envio do lote para SEFAZ não foi cadastrada."));
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeAutorizacao4")).isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("I"));
}

// The same state of the note is checked at three entrances: the situation check, the generation
// and the storing of a signed text.
TEST_F(TrocaNFe, AuthorisedOrCancelledNoteIsNotGeneratedAgain)
{
    banco.executar("UPDATE COMPLNFE SET STATUS = 'A', PROTOCOLO = '135240000000001', "
                   "DATAHORAPROTOCOLO = '2024-05-10 10:00:00'");
    EXPECT_EQ(G::FVerificaSituacaoNota(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1")),
              QStringLiteral("Nota fiscal já foi autorizada."));
    // The status stays 'A'. A cancellation event with cStat 135 in CANCELXML must win over it, so
    // the message changes from authorised to cancelled.
    banco.executar("UPDATE COMPLNFE SET CANCELXML = '<procEventoNFe><retEvento><infEvento><cStat>135</cStat>"
                   "</infEvento></retEvento></procEventoNFe>'");
    EXPECT_EQ(G::FVerificaSituacaoNota(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1")),
              QStringLiteral("Nota fiscal já foi cancelada."));
    TNotasNFe notas;
    QString resultado;
    G::GerarXMLNFe(cn.get(), QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("00000123"), QStringLiteral("1"),
                   QStringLiteral("S"), notas, false, false, resultado);
    EXPECT_EQ(resultado, QStringLiteral("Nota fiscal já foi cancelada."));
    // A refused note must not enter the lists, or a later send would pick it up.
    EXPECT_TRUE(notas.Numeros.isEmpty());
    QString gravacao;
    // Even a signed text handed over directly may not replace the one of a cancelled note.
    G::FGravarNFEAssinada(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1"), kChave1,
                          QStringLiteral("<NFe/>"), gravacao);
    EXPECT_TRUE(gravacao.startsWith(QStringLiteral("A nota fiscal eletrônica 00000123 está cancelada")));
}

TEST_F(TrocaNFe, GenerationRefreshesTheSupportFilesThenRefusesASimplesNoteWithGoodsLackingCsosn)
{
    // Records the branch of each request to refresh the support files and installs nothing. The
    // other two methods are empty because only AtualizarArquivos is counted.
    struct Instalador : IAtualizacaoArquivosFiscais {
        QStringList pedidos;
        void AtualizarXSDPendentes(TSQLConnection*, const QString&) override {}
        void AtualizarXSDNFe(TSQLConnection*, const QString&) override {}
        void AtualizarArquivos(TSQLConnection*, const QString& CodEmpresa) override { pedidos << CodEmpresa; }
    } instalador;
    Registro<IAtualizacaoArquivosFiscais>::Substituicao registro{&instalador};
    // 'S' puts the branch in the Simples Nacional, the regime whose goods lines need a CSOSN.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD) VALUES ('000001', 'CAIXA', 'UN', 'T')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD) VALUES ('000002', 'MONTAGEM', 'UN', 'S')");
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE) "
                   "VALUES ('01', '00000200', '1', '000002', '0000', 1, 1)");
    // Generates the same note on each call; lists and text start empty, so the three results do
    // not mix.
    const auto gerar = [&] {
        TNotasNFe notas;
        QString resultado;
        G::GerarXMLNFe(cn.get(), QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("00000200"),
                       QStringLiteral("1"), QStringLiteral("S"), notas, false, false, resultado);
        return resultado;
    };
    const QString csosn = QStringLiteral("Existem produtos com o código de CSOSN em branco.");
    // A service line needs no CSOSN: the note goes on to be built.
    EXPECT_NE(gerar(), csosn);
    // Adds a line for goods (TIPOPROD 'T') with an empty CSOSN, next to the service line (TIPOPROD
    // 'S') the note already has.
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, CODCSOSN) "
                   "VALUES ('01', '00000200', '1', '000001', '0000', 2, 1, '')");
    // The first generation may have written this file. Removing it lets the check below show that
    // the refused one wrote none.
    QFile::remove(arquivoXml(QStringLiteral("XML_NFE00000200.XML")));
    EXPECT_EQ(gerar(), csosn);
    EXPECT_FALSE(QFile::exists(arquivoXml(QStringLiteral("XML_NFE00000200.XML"))));
    // Outside the Simples Nacional the goods line is not asked for one.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'P' WHERE CODEMPRESA = '01'");
    EXPECT_NE(gerar(), csosn);
    // Three generations, three requests for branch 01: the refresh also happened in the call that
    // was refused.
    EXPECT_EQ(instalador.pedidos, QStringList(3, QStringLiteral("01")));
}

// Checks which series is stored for the electronic file: the series itself, the branch's Sintegra
// series or the mapped electronic one.
TEST_F(TrocaNFe, StoredSignedNoteCarriesTheElectronicSeriesOfItsSeries)
{
    banco.executar("UPDATE FILIAIS SET SERIESINTEGRA = '7' WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO, SERIEELETRONICA) VALUES ('01', '2', 1, '9')");
    struct Caso {
        const char* numero;
        const char* serie;
        int usaSerieEletronica;
        const char* esperada;
    };
    // Series "2" gives "2" with the switch off and "9" with it on, from the NUMERACAOSERIENFE row
    // above; "004" loses its leading zeros. Each case has a number of its own, so no case reads a
    // row left by another.
    const Caso casos[] = {
        {"00000301", "A1", 0, "7"},  // not a number: the branch's Sintegra series
        {"00000302", "123", 1, "7"},
        {"00000303", "004", 0, "4"},
        {"00000304", "2", 0, "2"},
        {"00000305", "2", 1, "9"},   // the series' electronic series
        {"00000306", "3", 1, "3"},   // a series the branch does not number
    };
    for (const Caso& c : casos) {
        banco.executar("DELETE FROM PARADIV WHERE ID_DESCRICAO = 'UTILIZASERIEELETRONICA'");
        banco.executar(QStringLiteral("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('UTILIZASERIEELETRONICA', 'I', %1)")
                           .arg(c.usaSerieEletronica));
        // The switch is read through the shared parameters, so they are dropped after each change
        // or a case could see the previous value.
        TParametrosBO::destruirInstancia();
        QString resultado;
        G::FGravarNFEAssinada(cn.get(), QStringLiteral("01"), QString::fromLatin1(c.numero),
                              QString::fromLatin1(c.serie), kChave2, QStringLiteral("<NFe/>"), resultado);
        EXPECT_EQ(resultado, QString()) << c.numero;
        EXPECT_EQ(coluna(QString::fromLatin1(c.numero), "SERIEARQUIVOELETRONICO"), QString::fromLatin1(c.esperada))
            << c.numero;
    }
}

// Expects the schema error to come back as advice on the field to correct, not as the validator's
// own wording.
TEST_F(TrocaNFe, SignedNoteThatBreaksTheSchemaNamesTheRegisterToCorrect)
{
    // Turns on the schema check for notes; the other data of the note remains valid.
    nfeteste::validaComEsquema(cn.get(), QStringLiteral("NFE"), QStringLiteral("nfe_v4.00.xsd"));
    xmlDocPtr d = nfeteste::novaNFe(kChave2);
    QByteArray texto = nfeteste::textoDe(d);
    xmlFreeDoc(d);
    // Four digits where the schema asks for fourteen. The change is made before signing, so the
    // schema is the only thing it breaks.
    texto.replace("<CNPJ>12345678000195</CNPJ>", "<CNPJ>1234</CNPJ>");
    QFile f(arquivoXml(QStringLiteral("XML_NFE00000124.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
    f.close();
    QString resultado;
    G::FAssinaNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000124"), QStringLiteral("N"), resultado);
    EXPECT_EQ(resultado, QStringLiteral("Verifique se as seguintes informações estão corretas:\r\n- O campo CNPJ deve "
                                        "conter apenas valores numéricos com 14 dígitos.\r\n\r\n"));
}

// The stored certificate text holds choices and passwords together. The choices must reach the
// signer's file and the passwords must not.
TEST_F(TrocaNFe, SignerConfigurationKeepsTheWorkstationsChoicesButNoPassword)
{
    banco.executar("UPDATE NFECERT SET TEXTOCERTIFICADO = 'nomeCertificado=LOJA\r\nsenhaCertificado=segredo\r\n"
                   "proxySenha=outro\r\nnomeCSP=csp\r\n'");
    G::GravarINIAssinador(cn.get(), QStringLiteral("123"), QStringLiteral("01"));
    QFile f(G::FArquivoIniAssinador());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[NFe]"))) << texto.toStdString();
    // The whole text is searched, not just the two keys, so a password written under another name
    // would show as well.
    EXPECT_FALSE(texto.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(texto.contains(QStringLiteral("outro")));
    TIniFile ini(G::FArquivoIniAssinador());
    const auto chave = [&](const char* c) { return ini.ReadString(QStringLiteral("NFe"), QString::fromLatin1(c)); };
    EXPECT_EQ(chave("NumeroLote"), QStringLiteral("123"));
    EXPECT_EQ(chave("nomeCertificado"), QStringLiteral("LOJA"));
    EXPECT_EQ(chave("nomeCSP"), QStringLiteral("csp"));
    EXPECT_EQ(chave("EnviaURL"), autoridade_->url(QStringLiteral("NFeAutorizacao4")));
    // No schema check was turned on in this test, so the entry for the note's schema is empty.
    EXPECT_EQ(chave("arquivosXSD.NFe"), QString());
    // Section 2 onward skips the first two tags and leaves the lot's own fields. Number 123 is
    // padded to 15 digits, and false gives indSinc 0.
    EXPECT_EQ(G::FCabecalhoEnviNFe(QStringLiteral("4.00"), QStringLiteral("123"), false).section(QLatin1Char('>'), 2),
              QStringLiteral("<idLote>000000000000123</idLote><indSinc>0</indSinc>"));
}

// The signer accepts a server only if its certificate comes from an authority in the configured
// folder. The same request is refused with a foreign folder and answered with the right one.
TEST_F(TrocaNFe, SignerRefusesAServerOutsideTheAuthoritiesFolder)
{
    // A second fake authority with certificates of its own, kept in a separate folder. Only that
    // folder is used; the request still goes to the fixture's server.
    AutoridadeNFeFalsa estranha(troca_->arquivoPrograma(QStringLiteral("estranha")));
    ASSERT_TRUE(estranha.valido());
    // The signer process inherits this variable, so it must be set before the signer starts.
    qputenv("MOVANTA_AUTORIDADES", estranha.pastaAutoridades().toUtf8());
    G::GravarINIAssinador(cn.get(), QString(), QStringLiteral("01"));
    const QString retorno = arquivoXml(QStringLiteral("RetSitWs1.xml"));
    QFile pedido(arquivoXml(QStringLiteral("ConsSitWs1.xml")));
    ASSERT_TRUE(pedido.open(QIODevice::WriteOnly));
    pedido.write("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                 "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    pedido.close();
    const TLinhaComando comando =
        G::FComandoAssinador(QStringLiteral("status"), {autoridade_->url(QStringLiteral("NFeStatusServico4")),
                                                        QStringLiteral("35;4.00"), pedido.fileName(), retorno});
    G::PExecutarWs(cn.get(), comando, retorno, QStringLiteral("01"), false);
    EXPECT_FALSE(QFile::exists(retorno));
    QString fatal;
    // Finds the signer's fatal message by the path of the answer that was expected, even though
    // that answer file does not exist.
    G::FErroFatalAssinador(retorno, fatal);
    EXPECT_TRUE(fatal.startsWith(QStringLiteral("-Certificado do servidor recusado"))) << fatal.toStdString();
    // With the test's authority the same request is answered in the layout.
    qputenv("MOVANTA_AUTORIDADES", autoridade_->pastaAutoridades().toUtf8());
    G::PExecutarWs(cn.get(), comando, retorno, QStringLiteral("01"), false);
    ASSERT_TRUE(QFile::exists(retorno));
    EXPECT_EQ(validar(retorno, QStringLiteral("retConsStatServ_v4.00.xsd")), QString());
    // The first request recorded is one that carried the client certificate, so the server knew
    // its caller.
    EXPECT_EQ(autoridade_->requisicoes().value(0).certificadoCliente, AutoridadeNFeFalsa::nomeCliente());
}

// What the signer does with an answer that no authority sends: a chunk size
// that is no number or does not fit, a body above the installation's bound,
// a DOCTYPE, a server that never answers. Each is refused with its reason
// within the installation's wait, and no answer file is left.
TEST_F(TrocaNFe, SignerRefusesHostileAnswersAndLeavesNoAnswer)
{
    // The installation's own settings: answers up to 1 MiB and a wait of 2 seconds. They are
    // written before GravarINIAssinador, which prepares the signer's configuration.
    QFile instalacao(troca_->arquivoPrograma(QStringLiteral("MovantaInstalacao.ini")));
    ASSERT_TRUE(instalacao.open(QIODevice::WriteOnly));
    instalacao.write("[Instalacao]\r\nTamanhoMaximoResposta=1\r\nTempoEsperaServicos=2\r\n");
    instalacao.close();
    G::GravarINIAssinador(cn.get(), QString(), QStringLiteral("01"));
    const QString retorno = arquivoXml(QStringLiteral("RetSitWs1.xml"));
    QFile pedido(arquivoXml(QStringLiteral("ConsSitWs1.xml")));
    ASSERT_TRUE(pedido.open(QIODevice::WriteOnly));
    pedido.write("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                 "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
    pedido.close();
    const TLinhaComando comando =
        G::FComandoAssinador(QStringLiteral("status"), {autoridade_->url(QStringLiteral("NFeStatusServico4")),
                                                        QStringLiteral("35;4.00"), pedido.fileName(), retorno});
    const QString ilegivel = QStringLiteral("-Resposta do web service ilegível.");
    const QString grande = QStringLiteral("-Resposta do web service acima do tamanho máximo de 1 MiB.");
    const QList<QPair<QByteArray, QByteArray>> partes = {{"Transfer-Encoding", "chunked"}};
    // Exactly 1,048,576 bytes, the bound itself; one more byte has to be refused.
    const QByteArray mega(1024 * 1024, 'a');
    // Expands to just 100 characters, far below the bound, so the refusal must come from the
    // DOCTYPE and not from the size.
    QByteArray bomba = "<!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>";
    bomba += "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><r><x>&b;"
             "</x></r></soap12:Body></soap12:Envelope>";
    // The first size, sixteen f digits, does not fit a signed 64-bit number; the second fits but
    // promises far more than the two bytes sent. After "2" the reader must find a line end and
    // meets "cd". The chunks 0x80000 and 0x80001 are 524,288 and 524,289 bytes: each is within the
    // bound, but together they are one byte above it.
    const struct {
        const char* caso;
        ServidorHttpFalso::Resposta resposta;
        QString fatal;
    } casos[] = {
        {"chunk size that overflows", {200, "ffffffffffffffff\r\nab", partes, false, true}, ilegivel},
        {"chunk larger than the body", {200, "ffffffffff\r\nab", partes, false, true}, ilegivel},
        {"chunk size that is no number", {200, "zz\r\nab\r\n0\r\n\r\n", partes, false, true}, ilegivel},
        {"chunk without its line end", {200, "2\r\nabcd\r\n0\r\n\r\n", partes, false, true}, ilegivel},
        {"chunks above the bound", {200, "80000\r\n" + mega.left(0x80000) + "\r\n80001\r\n" + mega.left(0x80001)
                                             + "\r\n0\r\n\r\n", partes, false, true}, grande},
        {"body above the bound", {200, mega + "a", {}}, grande},
        {"body above the bound without a length", {200, mega + mega, {}, false, true}, grande},
        {"envelope with a DOCTYPE", {200, bomba, {}}, ilegivel},
        {"no answer at all", {200, {}, {}, true}, QStringLiteral("-Sem resposta do web service (tempo esgotado ou "
                                                                  "conexão encerrada).")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Holds for one request only, so every case sets its own answer and the request after the
        // loop gets the ordinary one.
        autoridade_->responderUmaVez(c.resposta);
        QElapsedTimer relogio;
        relogio.start();
        G::PExecutarWs(cn.get(), comando, retorno, QStringLiteral("01"), false);
        // Leaves ample room above the 2 seconds configured, for slow machines, but still catches a
        // signer that waits without end.
        EXPECT_LT(relogio.elapsed(), 20000);
        EXPECT_FALSE(QFile::exists(retorno));
        QString fatal;
        G::FErroFatalAssinador(retorno, fatal);
        EXPECT_EQ(fatal, c.fatal);
    }
    // Within the bounds the same request is answered in the layout.
    G::PExecutarWs(cn.get(), comando, retorno, QStringLiteral("01"), false);
    // Shows that the limits just tested do not refuse an ordinary answer.
    ASSERT_TRUE(QFile::exists(retorno));
    EXPECT_EQ(validar(retorno, QStringLiteral("retConsStatServ_v4.00.xsd")), QString());
}

}  // namespace

namespace {

// The branch's status query is asked for the authority's clock alone: it
// records the offset, date and time of the answer and never raises.
TEST_F(TrocaNFe, TheBranchStatusRecordsTheAuthoritysClockAndNeverRaises)
{
    // With the table empty, the values read below can only come from this call.
    banco.executar("DELETE FROM FUSOHORARIO");
    G::PConsultarStatusServicoFilial();
    // Offset and time are joined into one value, so a single query checks both; the date is
    // compared apart.
    EXPECT_EQ(banco.valor("SELECT FUSOHORARIO || ' ' || ULTIMAHORA_SEFAZ FROM FUSOHORARIO").toString(),
              QStringLiteral("-03:00 10:21:00"));
    EXPECT_EQ(banco.valor("SELECT ULTIMADATA_SEFAZ FROM FUSOHORARIO").toDate(), QDate(2024, 5, 10));
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeStatusServico4")).size(), 1);

    // Drops the loaded parameters, so that the next call has to read them from a table that is
    // about to be gone.
    TParametrosBO::destruirInstancia();
    banco.executar("DROP TABLE PARANFE");  // the query itself cannot run
    EXPECT_NO_THROW(G::PConsultarStatusServicoFilial());
}

// Codes 107 and 113 count as available and give no message; 114 and 108 give one that begins with
// the text in the table.
TEST_F(TrocaNFe, ServiceStatusByTheAuthoritysCode)
{
    const struct {
        const char* cStat;
        const char* inicio;
    } casos[] = {{"107", ""}, {"113", ""}, {"114", "SVC desabilitadaStatus: 114 - "}, {"108", "Status: 108 - "}};
    for (const auto& c : casos) {
        autoridade_->definirStatusServico(QString::fromLatin1(c.cStat));
        QString mensagem;
        G::FConsultaStatusServico(cn.get(), QStringLiteral("1"), mensagem, QString(), QStringLiteral("01"));
        // An empty prefix would match whatever text came back, so the quiet codes are compared for
        // equality with the empty string.
        if (*c.inicio)
            EXPECT_TRUE(mensagem.startsWith(QString::fromLatin1(c.inicio))) << c.cStat << " " << mensagem.toStdString();
        else
            EXPECT_EQ(mensagem, QString()) << c.cStat;
    }
    // The request file takes its number from the "1" passed above and must be removed after use.
    EXPECT_FALSE(QFile::exists(arquivoXml(QStringLiteral("ConsSitWs1.xml"))));
    const QStringList enviados = autoridade_->mensagens(QStringLiteral("NFeStatusServico4"));
    ASSERT_EQ(enviados.size(), 4);
    QFile f(arquivoXml(QStringLiteral("status.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(enviados.first().toUtf8());
    f.close();
    EXPECT_EQ(validar(f.fileName(), QStringLiteral("consStatServ_v4.00.xsd")), QString());
}

// Asks for one note by its key, validates both the request and the stored answer, then repeats the
// query with no address registered for the service.
TEST_F(TrocaNFe, SituationQueryReadsTheProtocolOfTheKey)
{
    QString mensagem, protocolo, dataHora, retorno, cStat;
    G::FConsultaNotaSefaz(cn.get(), kChave1, mensagem, false, QStringLiteral("01"), protocolo, dataHora, retorno, cStat);
    EXPECT_EQ(mensagem, QStringLiteral("Concluído."));
    EXPECT_EQ(cStat, QStringLiteral("100"));
    EXPECT_EQ(protocolo, autoridade_->protocoloDe(kChave1));
    EXPECT_EQ(dataHora, QStringLiteral("10/05/2024 10:21:00"));
    QFile f(arquivoXml(QStringLiteral("sitenviada.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(autoridade_->mensagens(QStringLiteral("NFeConsultaProtocolo4")).value(0).toUtf8());
    f.close();
    EXPECT_EQ(validar(f.fileName(), QStringLiteral("consSitNFe_v4.00.xsd")), QString());
    // The answer file stays under the key's name, so it can still be validated after the call.
    EXPECT_EQ(validar(arquivoXml(QStringLiteral("RetConsulta") + kChave1 + QStringLiteral(".xml")),
                      QStringLiteral("retConsSitNFe_v4.00.xsd")),
              QString());
    // On the send's own connection, whose reading transaction would not see
    // another connection's change.
    TSQLQuery apaga(cn.get());
    apaga.SQL() << QStringLiteral("DELETE FROM PARANFEWS WHERE TIPOWS = '6'");
    apaga.ExecSQL();
    // The same output variables are used again. The empty cStat below thus shows that the call
    // clears the "100" of the first query.
    G::FConsultaNotaSefaz(cn.get(), kChave1, mensagem, false, QStringLiteral("01"), protocolo, dataHora, retorno, cStat);
    EXPECT_EQ(mensagem, QStringLiteral("Arquivo da consulta não foi retornado."));
    EXPECT_EQ(cStat, QString());
}

// The result is a 9 followed by one character for the last two digits, counted on from '0'. "901"
// gives '0' + 1 = '1', so "91"; "910" gives '0' + 10 = ':', so "9:". Other input gives an empty
// string: too short, not beginning with 9, or not a number.
TEST(SerieCodificadaNFe, ThreeDigitSeriesOfNine)
{
    EXPECT_EQ(G::FSerieCodificada(QStringLiteral("910")), QStringLiteral("9:"));
    EXPECT_EQ(G::FSerieCodificada(QStringLiteral("12")), QString());
    // Only a series that begins with 9 is a contingency series.
    EXPECT_EQ(G::FSerieCodificada(QStringLiteral("123")), QString());
    EXPECT_EQ(G::FSerieCodificada(QStringLiteral("901")), QStringLiteral("91"));
    EXPECT_EQ(G::FSerieCodificada(QStringLiteral("9AB")), QString());
}

}  // namespace


namespace {

// Looks first at the request's text alone, then sends a voiding that is accepted and one that is
// refused.
TEST_F(TrocaNFe, VoidingANumberOfTheSeries)
{
    const QString pedido = G::FInutilizacaoXml(QStringLiteral("4.00"), QStringLiteral("Numero pulado <teste>"),
                                               QStringLiteral("001"), QStringLiteral("2024"), QStringLiteral("2"),
                                               QStringLiteral("15"), QStringLiteral("15"),
                                               QStringLiteral("12345678000195"), QStringLiteral("SP"));
    // The Id joins state 35, year 24, the CNPJ, model 55, series 001 and the first and last number
    // with nine digits each: 000000015 twice.
    EXPECT_TRUE(pedido.contains(QStringLiteral("Id=\"ID352412345678000195" "55001000000015000000015\"")));
    // The series loses its zeros in the element but keeps three digits inside the Id.
    EXPECT_TRUE(pedido.contains(QStringLiteral("<serie>1</serie>")));
    EXPECT_TRUE(pedido.contains(QStringLiteral("<xJust>Numero pulado &lt;teste&gt;</xJust>")));
    const struct {
        const char* cStat;
        const char* status;
    } casos[] = {{"102", "A"}, {"241", "R"}};
    for (const auto& c : casos) {
        autoridade_->definirInutilizacao(QString::fromLatin1(c.cStat));
        QString cStat, status, retorno, envio, mensagem;
        // True means that the exchange was completed, not that the number was voided: it is also
        // true for the refusal 241, and the status tells the two apart.
        ASSERT_TRUE(G::FInutilizarNumeracao(cn.get(), QStringLiteral("01"), cStat, status, retorno, envio, mensagem,
                                            QStringLiteral("Numero pulado na emissao"), QStringLiteral("001"),
                                            QStringLiteral("2024"), QStringLiteral("15"), QStringLiteral("15")))
            << mensagem.toStdString();
        EXPECT_EQ(cStat, QString::fromLatin1(c.cStat));
        EXPECT_EQ(status, QString::fromLatin1(c.status));
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("  Resposta da inutilização \r\n\r\nMensagem: Status: ") +
                                        QString::fromLatin1(c.cStat)))
            << mensagem.toStdString();
        // Compares two conditions: the protocol line must be there for the accepted voiding and
        // must be missing for the refused one.
        EXPECT_EQ(mensagem.endsWith(QStringLiteral("\r\nProtocolo: 135240000000099")), *c.status == 'A');
        EXPECT_TRUE(envio.contains(QStringLiteral("</infInut><Signature")));
        QFile f(arquivoXml(QStringLiteral("inut.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(envio.toUtf8());
        f.close();
        EXPECT_EQ(validar(f.fileName(), QStringLiteral("inutNFe_v4.00.xsd")), QString());
        QFile a(arquivoXml(QStringLiteral("retinut.xml")));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
        a.write(retorno.toUtf8());
        a.close();
        EXPECT_EQ(validar(a.fileName(), QStringLiteral("retInutNFe_v4.00.xsd")), QString());
    }
    // The unsigned requests never stay behind.
    EXPECT_TRUE(QDir(troca_->pastaXml()).entryList({QStringLiteral("Inutiliz[0-9]*.xml")}).isEmpty());
}

// A search without a result gives a null pointer, not an empty list, so a caller has to test it
// before use.
TEST_F(TrocaNFe, VoidedRangesAreRecordedAndListed)
{
    TInutilizacaonfeDAO dao(cn.get());
    EXPECT_EQ(dao.Listar(), nullptr);
    TInutilizacaonfe m;
    m.IdInutilizacaonfe = 1;
    // A single voided number is a range whose two ends are equal.
    m.LimiteInicial = m.LimiteFinal = 15;
    m.Status = QStringLiteral("A");
    m.Serie = QStringLiteral("1");
    m.Data = QDate(2024, 5, 10);
    m.CodEmpresa = QStringLiteral("01");
    m.XmlEnvio = QStringLiteral("<inutNFe/>");
    ASSERT_TRUE(dao.Inserir(m));
    ASSERT_NE(dao.Listar(), nullptr);
    EXPECT_EQ(dao.Listar()->size(), 1u);
    EXPECT_EQ(dao.Listar(QStringLiteral("01"), QStringLiteral("1"), 15, 15)->front().XmlEnvio,
              QStringLiteral("<inutNFe/>"));
    // Number 16 lies just outside the stored range of 15 to 15.
    EXPECT_EQ(dao.Listar(QStringLiteral("01"), QStringLiteral("1"), 16, 16), nullptr);
    // Inserting the same record again, with the same identifier, raises and does not overwrite the
    // first.
    EXPECT_THROW(dao.Inserir(m), std::exception);
}

}  // namespace


namespace {

// A note of a workstation that signs with the card goes whole through the
// signer's complete send: it signs, sends and polls by itself and leaves
// its answers and result code in the NF-e folder.
class EnvioA3 : public TrocaNFe {
protected:
    // The base SetUp runs first, as it stores the signed note that is then undone here. The
    // unsigned XML_NFE file stays, since the signer needs it.
    void SetUp() override
    {
        TrocaNFe::SetUp();
        // The card is switched on both for the certificate and for the branch's parameters.
        banco.executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
        banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
        // As the generation leaves a card's note: unsigned, no lot.
        QFile::remove(arquivoXml(QStringLiteral("NFE_ASSINADA00000123.XML")));
        QFile::remove(arquivoXml(QStringLiteral("XML_LOTE00000123.XML")));
        banco.executar("UPDATE COMPLNFE SET NFEASSINADAXML = NULL");
    }
    void TearDown() override { TrocaNFe::TearDown(); }
    // Gives the first line of the signer's result file. "<nenhum>" stands for a missing file and
    // so cannot be confused with an empty first line.
    QString codigoA3() const
    {
        QFile f(arquivoXml(QStringLiteral("retorno_a3.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QStringLiteral("<nenhum>");
    }
};

// One row of the parameterised test: how the authority is set up and what the send must leave
// behind.
struct CasoA3 {
    const char* nome;
    // A function and not a ready value, because the table is built before any fixture, and with it
    // the authority, exists.
    std::function<void(AutoridadeNFeFalsa&)> preparar;
    bool sincrono;
    const char* resultado;  // the start of the result
    const char* status;
    const char* codigo;  // first line of retorno_a3.txt
};

class EnvioCompletoA3 : public EnvioA3, public ::testing::WithParamInterface<CasoA3> {};

TEST_P(EnvioCompletoA3, ResultAndStoredNoteFollowTheSignersAnswers)
{
    const CasoA3& c = GetParam();
    // Runs after SetUp, so the settings apply to the authority of this very test.
    c.preparar(*autoridade_);
    if (c.sincrono)
        banco.executar("UPDATE PARANFE SET USAENVIOSINCRONO = 1");
    const QString r = transmitir();
    const QString inicio = QString::fromUtf8(c.resultado);
    EXPECT_EQ(r.left(inicio.size()), inicio) << r.toStdString();
    // An empty expected start would match whatever text came back. This second check makes sure
    // that success really returns nothing and a failure returns something.
    EXPECT_EQ(r.isEmpty(), inicio.isEmpty()) << r.toStdString();
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QLatin1String(c.status));
    EXPECT_EQ(codigoA3(), QLatin1String(c.codigo));
    // One service status query goes out in every case, also where the service is paused and no lot
    // follows.
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeStatusServico4")).size(), 1);
    if (*c.status == 'A') {
        EXPECT_EQ(coluna(QStringLiteral("00000123"), "PROTOCOLO"), autoridade_->protocoloDe(kChave1));
        EXPECT_TRUE(coluna(QStringLiteral("00000123"), "NFEASSINADAXML").contains(QStringLiteral("</infNFe><Signature")));
        // The lot the signer built passed the authority's schema and
        // signature checks; its answers are cleaned up.
        EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeAutorizacao4")).size(), 1);
        for (const char* n : {"ProcA300000123", "ProcA300000123.txt", "RetStatus00000123.xml"})
            EXPECT_FALSE(QFile::exists(arquivoXml(QString::fromLatin1(n)))) << n;
        EXPECT_TRUE(QFile::exists(arquivoXml(QStringLiteral("soap_log.txt"))));
    }
}

// Code "0" also stands for a rejected protocol, because the exchange itself came to its end. A lot
// refused as a whole gives "2" and leaves the note at "I"; a paused service gives "3" and leaves
// it at "E".
const CasoA3 kCasosA3[] = {
    {"LoteRecebido", [](AutoridadeNFeFalsa& a) { a.definirProcessamento(1); }, false, "", "A", "0"},
    {"Sincrono", [](AutoridadeNFeFalsa& a) { a.definirEnvio(QStringLiteral("104")); }, true, "", "A", "0"},
    {"ProtocoloRejeitado", [](AutoridadeNFeFalsa& a) { a.definirProtocolos({QStringLiteral("539")}); }, false,
     "-Rejeicao-", "R", "0"},
    {"LoteRecusado", [](AutoridadeNFeFalsa& a) { a.definirEnvio(QStringLiteral("225")); }, false, "-Rejeicao-225 - ",
     "I", "2"},
    // No lot left: the answer awaited never came.
    {"ServicoParalisado", [](AutoridadeNFeFalsa& a) { a.definirStatusServico(QStringLiteral("108")); }, false,
     "Foi esperado o arquivo de retorno pela SEFAZ, mas não houve resposta.", "E", "3"},
};

// Uses nome as the test's suffix; gtest needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Casos, EnvioCompletoA3, ::testing::ValuesIn(kCasosA3),
                         [](const ::testing::TestParamInfo<CasoA3>& I) { return std::string(I.param.nome); });

// The two blocks share a3_ and depend on their order: the first sets the failure flag, the second
// needs it set to show that a status query clears it.
TEST_F(EnvioA3, CardFailuresComeBackAsTheirMessages)
{
    {
        SCOPED_TRACE("signing fails: the flag stops the next send before the signer runs");
        QFile f(arquivoXml(QStringLiteral("XML_NFE00000123.XML")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // An empty infNFe is a note the signer cannot sign.
        f.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe/></NFe>");
        f.close();
        EXPECT_EQ(transmitir(), TTrataRetornoCertificadoA3::MensagemPorCodigo(3));
        EXPECT_TRUE(a3_.FalhaAssinaturaA3);
        // The signer's output is removed so that its return would show that the signer had run
        // again; the second send must stop at the flag.
        QFile::remove(arquivoXml(QStringLiteral("ProcA300000123.txt")));
        EXPECT_EQ(transmitir(), TTrataRetornoCertificadoA3::MensagemPorCodigo(3));
        EXPECT_FALSE(QFile::exists(arquivoXml(QStringLiteral("ProcA300000123.txt"))));
        // Neither send got as far as the authority.
        EXPECT_TRUE(autoridade_->requisicoes().isEmpty());
    }
    {
        SCOPED_TRACE("no card: every exchange answers so, and a status query clears the flag");
        // Taking the certificate file away acts as a card that is not in the reader.
        ASSERT_TRUE(QFile::remove(troca_->arquivoPrograma(QStringLiteral("Certificados/loja.pfx"))));
        QString mensagem, protocolo, dataHora, retorno, cStat;
        G::FConsultaStatusServico(cn.get(), QStringLiteral("1"), mensagem, QString(), QStringLiteral("01"), &a3_);
        EXPECT_EQ(mensagem, TTrataRetornoCertificadoA3::MensagemPorCodigo(2));
        EXPECT_FALSE(a3_.FalhaAssinaturaA3);
        G::FConsultaNotaSefaz(cn.get(), kChave1, mensagem, false, QStringLiteral("01"), protocolo, dataHora, retorno,
                              cStat, &a3_);
        EXPECT_EQ(mensagem, TTrataRetornoCertificadoA3::MensagemPorCodigo(2));
        // Message 2 and not 3: had the flag still been set, the send would have stopped with the
        // signature message.
        EXPECT_EQ(transmitir(), TTrataRetornoCertificadoA3::MensagemPorCodigo(2));
    }
}

// Calls the handling of the signer's results directly, first with no result file and then with a
// refusal and no answer from the authority.
TEST_F(EnvioA3, ResultFileAloneDecidesARefusal)
{
    TNotasNFe notas{{QStringLiteral("00000123")}, {QStringLiteral("1")}, {kChave1}};
    const QString retStatus = arquivoXml(QStringLiteral("RetStatus00000123.xml"));
    QString resultado;
    G::FTratarRetornoA3(cn.get(), QStringLiteral("01"), retStatus, notas, resultado);
    EXPECT_EQ(resultado,
              QStringLiteral("Arquivo de retorno do processamento da NF-e para certificado A3 não encontrado."));
    QFile f(arquivoXml(QStringLiteral("retorno_a3.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The first line is the code and the second the reason. The reason about the NCM is turned
    // into advice that names the product register.
    f.write("2\r\nRejeicao: NCM inexistente\r\n");
    f.close();
    G::FTratarRetornoA3(cn.get(), QStringLiteral("01"), retStatus, notas, resultado);
    EXPECT_TRUE(resultado.startsWith(QStringLiteral("-Rejeicao-Verifique se as seguintes informações estão "
                                                    "corretas:\r\n- No Cadastro de Produtos")))
        << resultado.toStdString();
    // The note was not authorised or rejected by a protocol, so it stays ready to be sent again.
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("I"));
}

// With the second flag false the signer does not do the whole job: the note is signed, stored and
// sent in separate steps, though the branch uses a card.
TEST_F(EnvioA3, WithoutTheCompleteSendTheNoteIsSignedThenSentAsAnyOther)
{
    // The note signed here is checked against its schema before it is stored.
    nfeteste::validaComEsquema(cn.get(), QStringLiteral("NFE"), QStringLiteral("nfe_v4.00.xsd"));
    TNotasNFe notas{{QStringLiteral("00000123")}, {QStringLiteral("1")}, {kChave1}};
    QString resultado;
    G::FTransmitirXML(cn.get(), QStringLiteral("01"), notas, false, false, false, resultado);
    EXPECT_EQ(resultado, QString());
    // Signed here and stored before the lot left; the authority checked the
    // signature of the lot it authorised.
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "STATUS"), QStringLiteral("A"));
    EXPECT_EQ(coluna(QStringLiteral("00000123"), "PROTOCOLO"), autoridade_->protocoloDe(kChave1));
    EXPECT_TRUE(coluna(QStringLiteral("00000123"), "NFEASSINADAXML").contains(QStringLiteral("</infNFe><Signature")));
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeAutorizacao4")).size(), 1);
    // The result file belongs to the complete send, so its absence shows that this route was not
    // taken.
    EXPECT_EQ(codigoA3(), QStringLiteral("<nenhum>"));

    SCOPED_TRACE("a note that cannot be signed is not sent");
    // The helper leaves the second note signed, so the lines below take away its signed file, its
    // lot and the stored text, and then replace the source by one that cannot be signed.
    notaAssinada(QStringLiteral("00000124"), kChave2);
    QFile::remove(arquivoXml(QStringLiteral("NFE_ASSINADA00000124.XML")));
    QFile::remove(arquivoXml(QStringLiteral("XML_LOTE00000124.XML")));
    banco.executar("UPDATE COMPLNFE SET NFEASSINADAXML = NULL WHERE NUMNF = '00000124'");
    QFile f(arquivoXml(QStringLiteral("XML_NFE00000124.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe/></NFe>");
    f.close();
    TNotasNFe outra{{QStringLiteral("00000124")}, {QStringLiteral("1")}, {kChave2}};
    G::FTransmitirXML(cn.get(), QStringLiteral("01"), outra, false, false, false, resultado);
    EXPECT_FALSE(resultado.isEmpty());
    EXPECT_EQ(coluna(QStringLiteral("00000124"), "STATUS"), QStringLiteral("I"));
    // Still the one lot of the first note: the failed signing ended the second send before
    // anything left.
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeAutorizacao4")).size(), 1);
}

}  // namespace

namespace {

// The voiding and the status query as the billing cancellation's
// contingency ending asks for them: the range first to last, the answers in
// their own outputs, and a refusal reported so that the caller can go on.
TEST_F(TrocaNFe, BillingCancellationVoidsTheRangeAndAsksTheServiceStatus)
{
    const struct {
        const char* cStat;
        const char* status;
    } casos[] = {{"102", "A"}, {"563", "R"}};
    for (const auto& c : casos) {
        autoridade_->definirInutilizacao(QString::fromLatin1(c.cStat));
        QString mensagem, envio, retorno, status, cStat;
        // The argument order differs from FInutilizarNumeracao: the range comes before the year
        // and series, and the outputs come last. Nearly all of them are strings, so the compiler
        // would not notice a mix-up.
        ASSERT_TRUE(G::FInutilizaNumeracao(cn.get(), QStringLiteral("01"), QStringLiteral("15"), QStringLiteral("17"),
                                           QStringLiteral("2024"), QStringLiteral("1"),
                                           QStringLiteral("NF-E NAO CONSTA NA BASE DE DADOS DA SEFAZ"), mensagem, envio,
                                           retorno, status, cStat))
            << mensagem.toStdString();
        EXPECT_EQ(cStat, QString::fromLatin1(c.cStat));
        EXPECT_EQ(status, QString::fromLatin1(c.status));
        EXPECT_TRUE(mensagem.contains(QStringLiteral("Status: ") + QString::fromLatin1(c.cStat)))
            << mensagem.toStdString();
        // The whole range of 15 to 17 goes out in one request, not one request per number.
        EXPECT_TRUE(envio.contains(QStringLiteral("<nNFIni>15</nNFIni><nNFFin>17</nNFFin>")));
        EXPECT_TRUE(envio.contains(QStringLiteral("</infInut><Signature")));
        EXPECT_TRUE(retorno.contains(QStringLiteral("<cStat>%1</cStat>").arg(QLatin1String(c.cStat))));
    }

    // Without a branch the logged one's service is asked.
    autoridade_->definirStatusServico(QStringLiteral("108"));
    QString mensagem;
    // The empty branch falls back to the logged one, which is '01' from the session opened in
    // SetUp.
    G::PConsultaStatusServico(cn.get(), QString(), QString(), QString(), mensagem);
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Status: 108 - "))) << mensagem.toStdString();
    autoridade_->definirStatusServico(QStringLiteral("107"));
    G::PConsultaStatusServico(cn.get(), QString(), QString(), QString(), mensagem);
    // The variable still held the text of status 108, so an empty value shows that the call clears
    // it when the service is available.
    EXPECT_EQ(mensagem, QString());
    EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeStatusServico4")).size(), 2);
}

}  // namespace

}  // namespace teste_nfe_exchange_troca_nfe_test
