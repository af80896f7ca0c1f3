/*
 * Exercises the cancellation of electronic invoices from the caller's entry point to the database.
 * The NF-e tests store one authorised note, script what a fake authority answers, run the
 * cancellation, and then compare the messages sent, the columns of COMPLNFE and the dialogs
 * raised. The text and time-zone checks need no database fixture. The NFS-e tests replace the city
 * services with a recorder and look at which invoices of an order reach it. Parameters are held in
 * a shared TParametrosBO instance, so a test that changes them in the database drops that instance
 * before the next call.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "model/fiscal/emissao/registro_cancel_fatur.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "nfe/exchange/cancelamento_nfe.h"
#include "nfe/exchange/evento_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/troca_teste.h"
#include "params/parametros_bo.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <optional>

// The cancellation event of an authorised NF-e sent through the signer
// stand-in to the fake authority, and what is stored of its answer.

namespace teste_nfe_exchange_cancelamento_nfe_test {

namespace {

using G = TClassGerarXmlNfe;

// Holds the CNPJ that SetUp gives the branch and the number 123 of the stored note, so the key,
// the branch row and the note row agree with one another.
const QString kChaveCanc = QStringLiteral("35240512345678000195550010000001231000012340");
// The ampersand and angle brackets are deliberate test data: they must be escaped in the XML yet
// come back unescaped in MOTIVOCANC. At 38 characters the text is also inside the accepted length.
const QString kJustificativa = QStringLiteral("Pedido cancelado pelo cliente & <loja>");

// A status window that keeps what it was told to show.
class JanelaCancelamento : public IStatusEnvioNFe {
public:
    void AtualizaMensagem(const QString& Texto) override { textos << Texto; }
    void ExibeMensagem(const QString& Texto, bool) override { textos << Texto; }
    // Position and maximum become one text, for example 0 and 51 give "0/51", so that gauge steps
    // can be compared in the same list as the messages.
    void PosicionaProgresso(int Posicao, int Maximo) override
    {
        textos << QStringLiteral("%1/%2").arg(Posicao).arg(Maximo);
    }
    bool EscPressionado() const override { return false; }
    void SetNumNF(const QString&) override {}
    void SetSerie(const QString&) override {}
    void SetStatus(const QString&) override {}
    void SetOrigem(const QString&) override {}
    QString GetNumNF() const override { return {}; }
    QString GetSerie() const override { return {}; }
    QString GetStatus() const override { return {}; }

    // One list takes messages, status texts and gauge steps alike, in order of arrival. Separate
    // lists would lose how they interleave, which the window test compares.
    QStringList textos;
};

// Fixture with one authorised note, number 00000123, ready to be cancelled, and a fake authority
// to answer for it. Tests alter either the stored row or the authority's script and then call
// cancelar or falhaAoCancelar.
class CancelamentoNFe : public TesteComConexao {
protected:
    // The order matters: the base opens the connection, the registers go in next, then the
    // exchange environment is built on that connection, and the note is stored last, since the
    // final UPDATE needs its row to exist.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops parameters that an earlier test may have left loaded, since each test works on its
        // own rows.
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', ESTADO = 'SP', CODCIDADE = '00010', "
                       "NUMERO = '120' WHERE CODEMPRESA = '01'");
        // The e-mail is part of a valid customer here: one of the refusal cases clears it and
        // expects the cancellation to be stopped.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CODCIDADE, CODCIDADEENT, CODPAIS, EMAIL) "
                       "VALUES ('00000001', 'CLIENTE', 'SP', '00010', '00010', '1058', 'a@b.com')");
        banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE) VALUES ('00000001', 'RUA A', '10')");
        troca_.emplace(cn.get());
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so the pointer taken
        // on the next line is not used on an invalid environment.
        ASSERT_TRUE(troca_->valido());
        autoridade_ = &troca_->autoridade();
        nfeteste::validaComEsquema(cn.get(), QStringLiteral("PCN"), QStringLiteral("envEventoCancNFe_v1.00.xsd"));
        // The note as the send leaves it authorised, its series stored padded.
        G::PCarregaParametrosNFe(cn.get(), QStringLiteral("01"));
        QString resultado;
        // Creates the COMPLNFE row the tests read back. The outcome comes as text in resultado,
        // where empty means the note was stored.
        G::FGravarNFEAssinada(cn.get(), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("01"),
                              kChaveCanc, QStringLiteral("<NFe/>"), resultado);
        ASSERT_EQ(resultado, QString());
        // There is no WHERE because the table holds just this note. The protocol and the time
        // 10:21:00 differ from those of the cancellation's answer, so the two can be told apart in
        // the summary.
        banco.executar("UPDATE COMPLNFE SET STATUS = 'A', PROTOCOLO = '135240000000001', "
                       "DATAHORAPROTOCOLO = '2024-05-10 10:21:00'");
    }
    // The environment goes first, which leaves autoridade_ pointing at nothing usable. The
    // parameters and the exchange values live outside the fixture and would otherwise carry over
    // into the next test.
    void TearDown() override
    {
        troca_.reset();
        TParametrosBO::destruirInstancia();
        trocaNFe::valores() = {};
    }

    void cancelar(const QString& Justificativa = kJustificativa)
    {
        TCancelaNfEletronica::CancelarNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), Justificativa,
                                          QStringLiteral("1"), QStringLiteral("00000123"));
    }
    // The exception's text; empty when none was raised.
    QString falhaAoCancelar()
    {
        // Failures are expected as exceptions derived from std::exception. Returning their text
        // lets a test compare success and failure with one EXPECT_EQ, success being the empty
        // string.
        try {
            cancelar();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return {};
    }

    // The column name is pasted into the SQL because an identifier cannot be bound as a parameter,
    // so pass literals only. Comparing the result with QString() does not tell NULL from an empty
    // text, as QString treats the two as equal.
    QString coluna(const char* Coluna)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT %1 FROM COMPLNFE WHERE CODEMPRESA = '01' AND NUMNF = '00000123'")
                       .arg(QLatin1String(Coluna));
        q.Open();
        return q.FieldByName(QString::fromLatin1(Coluna)).AsString();
    }

    // The validator works on a file, so the text is written out first, over the same validar.xml
    // at each call. The result is the validator's complaint, and empty means the text fits the
    // schema.
    QString validar(const QByteArray& Texto, const QString& Esquema)
    {
        const QString arquivo = troca_->arquivoXml(QStringLiteral("validar.xml"));
        trocaNFe::gravarTexto(arquivo, Texto);
        return TEsquemaNFe::ValidarArquivo(arquivo, nfeteste::pastaEsquemas(), {Esquema},
                                           QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    }

    // Replaces the wait with a function that returns at once, whatever time is asked. Being a
    // member, it is in place before SetUp runs.
    Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    // Reports a working connection for either value of the flag, so the outcome does not depend on
    // the network of the machine running the tests.
    Registro<TVerificaInternetNFe>::Substituicao comInternet{[](bool) { return true; }};
    DialogosRoteirizados dialogos;
    std::optional<SessaoDeTeste> sessao_;
    std::optional<nfeteste::AmbienteTroca> troca_;
    // Not owned: it points into troca_, so it is valid from the emplace in SetUp until the reset
    // in TearDown.
    AutoridadeNFeFalsa* autoridade_ = nullptr;
};

// Runs the same note through both accepting statuses, 135 and 155. The checks after the loop
// therefore see the state left by the second pass, the one answered with 155.
TEST_F(CancelamentoNFe, AcceptedCancellationIsStoredQueuedAndSummarised)
{
    for (const char* cStat : {"135", "155"}) {
        // Takes the note back to its state before the cancellation, so the second pass cannot
        // succeed on the XML and the queue mark written by the first.
        banco.executar("UPDATE COMPLNFE SET CANCELXML = NULL, CANCELASSINADAXML = NULL, SINCCANCELAMENTO = 0");
        autoridade_->definirEvento(QString::fromLatin1(cStat));
        ASSERT_EQ(falhaAoCancelar(), QString()) << cStat;
        EXPECT_TRUE(coluna("CANCELXML").contains(QStringLiteral("<cStat>%1</cStat>").arg(QLatin1String(cStat))));
        EXPECT_EQ(coluna("MOTIVOCANC"), kJustificativa);
        EXPECT_EQ(coluna("SINCCANCELAMENTO"), QStringLiteral("1")) << cStat;
    }
    // What was sent and what is handed out keep to their layouts, the
    // justification's signs escaped and the event one second after the
    // authorisation the workstation's clock would precede.
    const QStringList enviados = autoridade_->mensagens(QStringLiteral("NFeRecepcaoEvento4"));
    // One message for each of the two statuses. It is an ASSERT because the lines below call
    // last(), which needs a non-empty list.
    ASSERT_EQ(enviados.size(), 2);
    EXPECT_EQ(validar(enviados.last().toUtf8(), QStringLiteral("envEventoCancNFe_v1.00.xsd")), QString());
    EXPECT_TRUE(enviados.last().contains(QStringLiteral("<xJust>Pedido cancelado pelo cliente &amp; &lt;loja&gt;")));
    // The Id is "ID", the event type 110111, the key and the sequence in two digits: the "1" given
    // by the caller appears as "01".
    EXPECT_TRUE(enviados.last().contains(QStringLiteral("Id=\"ID110111") + kChaveCanc + QStringLiteral("01\"")));
    const QString proc = coluna("CANCELASSINADAXML");
    // Compares the exact ending, with its line break and the space before the closing bracket,
    // which XML allows in an end tag.
    EXPECT_TRUE(proc.endsWith(QStringLiteral("\r\n</procEventoNFe >")));
    // The last one, accepted after its deadline, is as cancelled as 135.
    QString mensagem;
    // Writes the distribution file from what the database holds. Problems come back in mensagem,
    // so it must stay empty before the file is looked for.
    G::PGerarArquivoCancelamento(cn.get(), QStringLiteral("01"), mensagem, QString(), true, QStringLiteral("1"),
                                 QStringLiteral("00000123"));
    EXPECT_EQ(mensagem, QString());
    QFile distribuicao(troca_->arquivoXml(QStringLiteral("XML_CANCEL_NFE00000123.xml")));
    ASSERT_TRUE(distribuicao.open(QIODevice::ReadOnly));
    EXPECT_EQ(validar(distribuicao.readAll(), QStringLiteral("procEventoCancNFe_v1.00.xsd")), QString());

    QString resumo;
    G::PResumoCancelamento(cn.get(), QStringLiteral("01"), resumo, QStringLiteral("1"), QStringLiteral("00000123"));
    // Time 11:02:03 and the protocol ending in 321 belong to the event's answer. The authorisation
    // had 10:21:00 and a protocol ending in 001, so a summary built from the wrong pair would fail
    // here.
    EXPECT_EQ(resumo, QStringLiteral("      Cancelamento da Nota Fiscal Eletrônica\r\n\r\nData: 10/05/2024 11:02:03\r\n"
                                     "Protocolo: 135240000000321\r\nMensagem: Status: 155 - Cancelamento homologado "
                                     "fora de prazo\r\nChave NF-e: %1\r\n")
                          .arg(kChaveCanc));
}

// A cancellation handed a window shows its steps there (the cancellation's
// and its event's), with the gauge of the wait for the authority's answer.
TEST_F(CancelamentoNFe, CancellationShowsItsStepsInTheWindowItIsHanded)
{
    JanelaCancelamento janela;
    TCancelaNfEletronica::CancelarNFe(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), kJustificativa,
                                      QStringLiteral("1"), QStringLiteral("00000123"), &janela);
    // The order is part of the check. A single "0/51" means the gauge was moved once, at position
    // 0, before the protocol was checked.
    EXPECT_EQ(janela.textos, (QStringList{QStringLiteral("Gerando XML"), QStringLiteral("Gerando XML"),
                                          QStringLiteral("Transmitindo XML"), QStringLiteral("0/51"),
                                          QStringLiteral("Conferindo protocolo")}));
}

// Covers an authorisation time ahead of the workstation's clock: the event must follow the
// authorisation, not the clock. With 10:00:00 stored, the event is expected at 10:00:01.
TEST_F(CancelamentoNFe, EventComesOneSecondAfterALaterAuthorisation)
{
    // Ten o'clock tomorrow is later than now at whatever hour the test runs, so the result does
    // not depend on the time of day.
    const QDateTime futuro = QDateTime::currentDateTime().addDays(1);
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("UPDATE COMPLNFE SET DATAHORAPROTOCOLO = :P");
    q.ParamByName(QStringLiteral("P")).SetAsDateTime(QDateTime(futuro.date(), QTime(10, 0, 0)));
    q.ExecSQL();
    ASSERT_EQ(falhaAoCancelar(), QString());
    // value(0) yields an empty string when nothing was sent, so the check fails plainly instead of
    // reading past the end of the list.
    EXPECT_TRUE(autoridade_->mensagens(QStringLiteral("NFeRecepcaoEvento4"))
                    .value(0)
                    .contains(QStringLiteral("<dhEvento>") + futuro.date().toString(QStringLiteral("yyyy-MM-dd"))
                              + QStringLiteral("T10:00:01-03:00</dhEvento>")));
}

// Each case breaks one condition and expects its own error text and number of events sent, while
// the stored columns stay untouched in all of them.
TEST_F(CancelamentoNFe, NothingIsStoredWhenTheCancellationDoesNotGoThrough)
{
    // Same branch and series as kChaveCanc but note number 999 instead of 123, so it is a
    // plausible key that belongs to another note.
    const QString outraChave = QStringLiteral("35240512345678000195550010000009991000012342");
    const struct {
        const char* caso;
        // Applied after the loop has restored the good defaults, so a case states just what it
        // changes.
        std::function<void()> preparar;
        // Empty means that no exception is expected. That holds for the note already cancelled at
        // the authority, which ends quietly without sending an event.
        QString falha;
        // Events this case alone should send: 0 when it stops before transmission, 1 when the
        // answer itself is the problem.
        int eventos;
    } casos[] = {
        {"already cancelled at the authority", [&] { autoridade_->definirSituacao(QStringLiteral("101")); }, QString(),
         0},
        {"answer about another key", [&] { autoridade_->definirEvento(QStringLiteral("135"), outraChave); },
         QStringLiteral("A chave do arquivo de retorno contem chave de acesso diferente da enviada."), 1},
        {"refused by the authority", [&] { autoridade_->definirEvento(QStringLiteral("501")); },
         QStringLiteral("Status: 501 - Rejeição: Motivo 501."), 1},
        // The billing would be undone with the note still authorised.
        {"registers refused", [&] { banco.executar("UPDATE CLIENTE SET EMAIL = NULL"); },
         QStringLiteral("Operação Cancelada."), 0},
    };
    for (const auto& c : casos) {
        // Undoes the previous case: parameters dropped, the note authorised, the event accepted
        // and the e-mail filled in. Without this a case would fail for its predecessor's reason.
        TParametrosBO::destruirInstancia();
        autoridade_->definirSituacao(QStringLiteral("100"));
        autoridade_->definirEvento(QStringLiteral("135"));
        banco.executar("UPDATE CLIENTE SET EMAIL = 'a@b.com'");
        // The fake keeps its messages across cases, so the difference is what counts. The
        // wrong-key case leaves 1 message, and the refused one goes from 1 to 2, again a
        // difference of 1.
        const int antes = autoridade_->mensagens(QStringLiteral("NFeRecepcaoEvento4")).size();
        c.preparar();
        EXPECT_EQ(falhaAoCancelar(), c.falha) << c.caso;
        EXPECT_EQ(autoridade_->mensagens(QStringLiteral("NFeRecepcaoEvento4")).size() - antes, c.eventos) << c.caso;
        EXPECT_EQ(coluna("CANCELXML"), QString()) << c.caso;
        EXPECT_EQ(coluna("SINCCANCELAMENTO"), QStringLiteral("0")) << c.caso;
    }
    // The dialogs also add up over the four cases. A total of one shows that just the refused
    // registers, the last case, spoke to the user, while the others reported by exception or not
    // at all.
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_TRUE(dialogos.mensagens().first().texto.startsWith(
        QStringLiteral("O cancelamento não poderá ser feito, motivo(s):\r\n")));
    EXPECT_EQ(dialogos.mensagens().first().titulo, QStringLiteral("Operação Cancelada"));
    QString resumo;
    G::PResumoCancelamento(cn.get(), QStringLiteral("01"), resumo, QStringLiteral("1"), QStringLiteral("00000123"));
    // With no cancellation stored for the note, the summary gives this sentence instead of a date
    // and protocol.
    EXPECT_EQ(resumo, QStringLiteral("Houve rejeição no cancelamento"));
}

// Calls TGerarXMLCancelamento directly, because the choice of keeping the contingency route is an
// argument of ProcessarCancelamento. The same note is sent once with each value.
TEST_F(CancelamentoNFe, NoteAuthorisedInSvcIsCancelledWhereTheRouteSays)
{
    banco.executar("UPDATE COMPLNFE SET STATUSCONTING = 'SVC'");
    TSQLQuery w(cn.get());
    // Gives the contingency route an address of its own on the same fake authority. Its "/svc/"
    // path is what later shows which route was taken.
    w.SQL() << QStringLiteral("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                              "VALUES ('VA', '4', '2', '4.00', :U)");
    w.ParamByName(QStringLiteral("U")).SetAsString(autoridade_->url(QStringLiteral("svc/NFeRecepcaoEvento4")));
    w.ExecSQL();
    for (const bool manterSVC : {true, false}) {
        TRegistroCancelFatur r;
        r.SetCodEmpresa(QStringLiteral("01"));
        r.SetNumNF(QStringLiteral("00000123"));
        r.SetSerie(QStringLiteral("1"));
        r.SetChaveAcesso(kChaveCanc);
        r.SetDataHoraEvento(QDateTime::currentDateTime());
        r.SetJustificativa(kJustificativa);
        r.SetnSeqEvento(QStringLiteral("1"));
        r.SetnProt(QStringLiteral("135240000000001"));
        r.SetArqCancAssinada(troca_->arquivoXml(QStringLiteral("CancAssinada.xml")));
        r.SetArqRetCancela(troca_->arquivoXml(QStringLiteral("RetCancela.xml")));
        r.SetcOrgao(QStringLiteral("35"));
        TGerarXMLCancelamento c(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), r);
        QString mensagem;
        c.ProcessarCancelamento(manterSVC, mensagem);
        EXPECT_EQ(mensagem, QString()) << manterSVC;
        const auto requisicoes = autoridade_->requisicoes();
        ASSERT_FALSE(requisicoes.isEmpty());
        // The request list grows over both passes, so the last entry is the one just made. Its
        // path must contain "/svc/" when manterSVC is true and must not when it is false.
        EXPECT_EQ(requisicoes.last().alvo.contains("/svc/"), manterSVC);
    }
}

// Checks the limits applied before an event is written. One generator serves all rows, so a
// refused register must not hinder the next one.
TEST_F(CancelamentoNFe, EventRequestRefusesInvalidData)
{
    TConfigLeiauteTEvento config;
    config.SetCodEmpresa(QStringLiteral("01"));
    config.SetCNPJ(QStringLiteral("12345678000195"));
    config.SetTpAmb(QStringLiteral("2"));
    config.SetVersaoLayout(QStringLiteral("4.00"));
    config.SetTpEvento(QStringLiteral("110111"));
    config.SetDescEvento(QStringLiteral("Cancelamento"));
    config.SetCaminhoAssinador(G::FCaminhoAssinador());
    config.SetArquivoXML(troca_->arquivoXml(QStringLiteral("evento.xml")));
    TGeraXmlLeiauteTEvento gerador(cn.get(), TGeraXmlLeiauteTEvento::kCancelamento, config);
    const QString motivo = QStringLiteral("Motivo deve ser maior que 15 e menor que 255.");
    // The rows sit on either side of each limit. A justification of 16 or 255 characters passes,
    // 15 or 256 does not; sequences 1 and 20 pass, while 100, "A" and -1 are refused; the
    // one-digit agency "3" is refused where "35" passes.
    const struct {
        QString justificativa;
        QString seq;
        QString orgao;
        QString falha;
    } casos[] = {
        {QString(15, QLatin1Char('x')), QStringLiteral("1"), QStringLiteral("35"), motivo},
        {QString(16, QLatin1Char('x')), QStringLiteral("1"), QStringLiteral("35"), QString()},
        {QString(255, QLatin1Char('x')), QStringLiteral("20"), QStringLiteral("35"), QString()},
        {QString(256, QLatin1Char('x')), QStringLiteral("1"), QStringLiteral("35"), motivo},
        {kJustificativa, QStringLiteral("100"), QStringLiteral("35"),
         QStringLiteral("Seqüencial do evento inválido: 100")},
        {kJustificativa, QStringLiteral("A"), QStringLiteral("35"), QStringLiteral("Seqüencial do evento inválido: A")},
        {kJustificativa, QStringLiteral("-1"), QStringLiteral("35"), QStringLiteral("Seqüencial do evento inválido: -1")},
        {kJustificativa, QStringLiteral("1"), QStringLiteral("3"),
         QStringLiteral("Código do órgão de recepção do Evento. Utilizar a Tabela do IBGE, utilizar 90 para "
                        "identificar o Ambiente Nacional :3")},
    };
    for (const auto& c : casos) {
        TRegistroCancelFatur r;
        r.SetChaveAcesso(kChaveCanc);
        r.SetDataHoraEvento(QDateTime(QDate(2024, 5, 10), QTime(11, 0)));
        r.SetJustificativa(c.justificativa);
        r.SetnSeqEvento(c.seq);
        r.SetnProt(QStringLiteral("135240000000001"));
        r.SetcOrgao(c.orgao);
        QString falha;
        try {
            // A refused row leaves by exception before the EXPECT_TRUE is evaluated, and an
            // accepted one must return true and leave falha empty.
            EXPECT_TRUE(gerador.GerarXml(r));
        } catch (const std::exception& e) {
            falha = MensagemDe(e);
        }
        // The justification's length and the sequence are printed because together they point to
        // the row, where the long texts themselves would not help.
        EXPECT_EQ(falha, c.falha) << c.justificativa.size() << ' ' << c.seq.toStdString();
    }
    // A register with nothing filled in is refused by the constructor itself, before any
    // processing is asked for.
    TRegistroCancelFatur semSequencia;
    EXPECT_THROW(TGerarXMLCancelamento(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), semSequencia),
                 Exception);
}

// Maps raw error texts to what the user reads. Accents and the final stop are restored, an
// exception class name in front is dropped, known network failures get a fixed sentence, dashes
// alone give the general explanation, and blanks stay empty. A text already in order passes
// unchanged.
TEST(TextosEventoNFe, AuthorityAndSignerTextsAreCleaned)
{
    const struct {
        QString entrada;
        QString saida;
    } casos[] = {
        {QStringLiteral("Rejeicao: Duplicidade de evento"), QStringLiteral("Rejeição: Duplicidade de evento.")},
        {QStringLiteral("Erro SSL no handshake"), QStringLiteral("A operação foi cancelada.")},
        {QStringLiteral("A solicitacao foi cancelada"), QStringLiteral("A operação foi cancelada.")},
        {QStringLiteral("-Rejeição-cancelamento fora de prazo."), QStringLiteral("-Rejeição-cancelamento fora de prazo.")},
        {QStringLiteral("ESocketException: Host not found."), QStringLiteral("Host not found.")},
        {QStringLiteral("- -"), QStringLiteral("Problema na Sefaz e/ou a Sefaz não disponibilizou o motivo real da recusa.")},
        {QStringLiteral("The remote name could not be resolved"),
         QStringLiteral("Ocorreu problema no cancelamento, verifique conexão de rede e a internet.")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TTraraMsgErroWS::TratarMensagem(TGeraXmlLeiauteTEvento::kCancelamento, c.entrada), c.saida)
            << c.entrada.toStdString();
    // Zero is not an accepted kind of event, and it is refused by exception rather than by
    // returning the text as it came.
    EXPECT_THROW(TTraraMsgErroWS::TratarMensagem(0, QStringLiteral("x")), Exception);
    // The expected value has the same clock reading as the text, 14:03:59, built as a local time.
    EXPECT_EQ(TFuncoesUTC::StrUTCParaDataHora(QStringLiteral("2023-05-10T14:03:59-03:00")),
              QDateTime(QDate(2023, 5, 10), QTime(14, 3, 59)));
    EXPECT_THROW(TFuncoesUTC::StrUTCParaDataHora(QStringLiteral("10/05/2023")), Exception);
    // The workstation's zone by its standard offset, daylight saving or not.
    for (const auto& [zona, brasilia] : {std::pair{"America/Sao_Paulo", true}, std::pair{"America/Manaus", false},
                                         std::pair{"Europe/Lisbon", false}}) {
        DefinirFusoHorarioMaquina(QTimeZone(zona));
        // São Paulo has the standard offset of Brasília, three hours behind UTC. Manaus is four
        // behind and Lisbon has none, so both must answer false.
        EXPECT_EQ(TFuncoesUTC::FusoBrasilia(), brasilia) << zona;
    }
    // A default QTimeZone is invalid and names no zone. Setting it keeps the loop's last one,
    // Lisbon, from staying in force for later tests.
    DefinirFusoHorarioMaquina(QTimeZone());
}

}  // namespace

namespace {

// The NFS-e services as the order's cancellation reaches them.
class ServicosNFSeCancelamento : public IServicosNFSe {
public:
    // Generator that notes cancellation requests and ignores emission. It keeps a reference to the
    // outer object's list, so it must not outlive that object.
    class Gerador : public IGeradorNFSe {
    public:
        explicit Gerador(QStringList& Chamadas) : chamadas_(Chamadas) {}
        void AdicionaRPS(std::unique_ptr<TObjRPS>) override {}
        bool ModoComponente() override { return false; }
        bool UsaIntegracaoG2KA() override { return false; }
        void ProcessarEmissao() override {}
        void Transmitir(TVendaNF&, QString&, QString&) override {}
        void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                      const QString& Motivo) override
        {
            // The brackets make an empty reason visible, as "[]". Passing the four values in one
            // arg call fills the places together, so a percent sign inside a value is not taken
            // for a place.
            chamadas_ << QStringLiteral("cidade %1 %2/%3 [%4]").arg(NumeroNFSe, NumNF, SerieNF, Motivo);
        }

    private:
        QStringList& chamadas_;
    };
    // Each request gets a new generator owned by the caller, but all of them write to the same
    // list, which survives them.
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override
    {
        return std::make_unique<Gerador>(chamadas);
    }
    void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override {}
    void CancelarNFSeLocal(TSQLConnection*, const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                           const QString& SerieNF) override
    {
        // The word "local" sets these entries apart from the "cidade" ones, so a single list shows
        // both which way a cancellation went and in what order.
        chamadas << QStringLiteral("local %1 %2 %3/%4").arg(CodEmpresa, NumeroNFSe, NumNF, SerieNF);
    }
    QStringList chamadas;
};

// Fixture with a branch in one city and customers in that city and in another, with NFS-e
// cancellation restricted by parameter. The invoices differ in just the points that decide whether
// and where they are cancelled.
class CancelamentoNFSePedido : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'BELO HORIZONTE', 'MG', '3106200')");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00020', 'CONTAGEM', 'MG', '3118601')");
        // The branch shares city 00010 with customer 00000001, which makes customer 00000002, in
        // 00020, the taker from outside.
        banco.executar("UPDATE FILIAIS SET CODCIDADE = '00010' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000001', 'DA CIDADE', '00010')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('00000002', 'DE FORA', '00020')");
        banco.executar("INSERT INTO PARANFSE (CODEMPRESA, RESTRINGECANCNFSE) VALUES ('01', 'S')");
        // Order 00000009: two batch rows of one NFS-e, one invoice without
        // NFS-e, one cancelled; order 00000010 for a customer of another city.
        nota("000101", "00000009", "00000001", "N", "2024000000001");
        nota("000102", "00000009", "00000001", "N", "");
        nota("000103", "00000009", "00000001", "S", "2024000000003");
        nota("000104", "00000010", "00000002", "N", "2024000000004");
        lote("000101", 1);
        lote("000101", 2);
        lote("000102", 3);
        lote("000103", 4);
        lote("000104", 5);
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    void nota(const char* NumNF, const char* Pedido, const char* Cliente, const char* Cancelado, const char* NFSe)
    {
        // The arguments are not in the order of the method's parameters: the customer fills %2 and
        // the order %3, to follow the column list. Keep both in step when adding a column.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODPEDIDO, TIPOPEDIDO, "
                                      "CANCELADO, NUMERONFSE) VALUES ('01', '%1', 'S', '%2', '%3', '51', '%4', '%5')")
                           .arg(QLatin1String(NumNF), QLatin1String(Cliente), QLatin1String(Pedido),
                                QLatin1String(Cancelado), QLatin1String(NFSe)));
    }
    void lote(const char* NumNF, int Rps)
    {
        // The RPS number tells the rows apart, as the batch number is fixed at 1. It is filled
        // first because arg replaces the lowest numbered place still left.
        banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, "
                                      "SERIENF, STATUS) VALUES ('01', 1, %1, 'A', '1', '%2', 'S', 5)")
                           .arg(Rps)
                           .arg(QLatin1String(NumNF)));
    }
    ServicosNFSeCancelamento servicos;
    // Declared after servicos, whose address it takes: members are destroyed in reverse order, so
    // the registration ends before the object it points to.
    Registro<IServicosNFSe>::Substituicao registro{&servicos};
    DialogosRoteirizados dialogos;
};

// Of the order's three invoices, 000102 has no NFS-e number and 000103 is already cancelled. That
// leaves 000101, which must be sent once although it has two batch rows.
TEST_F(CancelamentoNFSePedido, EachIssuedNFSeOfTheOrderGoesToTheCityOnce)
{
    TCancelaNfEletronica::CancelarNFSePedido(cn.get(), QStringLiteral("01"), QStringLiteral("00000009"),
                                             QStringLiteral("51"));
    EXPECT_EQ(servicos.chamadas, QStringList{QStringLiteral("cidade 2024000000001 000101/S []")});
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Runs order 00000010 twice, first with the restriction on, then off. The recorder does not mark
// the invoice as cancelled, so the same one can serve both times.
TEST_F(CancelamentoNFSePedido, TakerOfAnotherCityIsCancelledHereOnlyWhenTheBranchRestrictsIt)
{
    TCancelaNfEletronica::CancelarNFSePedido(cn.get(), QStringLiteral("01"), QStringLiteral("00000010"),
                                             QStringLiteral("51"));
    EXPECT_EQ(servicos.chamadas, QStringList{QStringLiteral("local 01 2024000000004 000104/S")});
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral(
                                     "O cancelamento de NFS-e para Tomadores localizados em outro município\rdeve ser "
                                     "realizado por meio de um processo administrativo no Orgão Competente.\rO "
                                     "cancelamento desta NFS-e será realizado apenas neste sistema.")});
    banco.executar("UPDATE PARANFSE SET RESTRINGECANCNFSE = 'N'");
    // Makes the next call read the changed parameter. With the old instance still loaded, the
    // restriction would go on applying.
    TParametrosBO::destruirInstancia();
    // Removes the "local" entry of the first run, so the comparison below covers the second run
    // alone.
    servicos.chamadas.clear();
    TCancelaNfEletronica::CancelarNFSePedido(cn.get(), QStringLiteral("01"), QStringLiteral("00000010"),
                                             QStringLiteral("51"));
    EXPECT_EQ(servicos.chamadas, QStringList{QStringLiteral("cidade 2024000000004 000104/S []")});
}

}  // namespace

}  // namespace teste_nfe_exchange_cancelamento_nfe_test
