/*
 * Runs TEnvioNFeBO::ProcessarEnvio on a test database, with the status window, the DANFE step, the
 * waiting and the internet check replaced by recorders and switches. The fixture EnvioNFe stores
 * one invoice with one item and sets up the exchange; a test then alters rows or the authority's
 * answers and calls enviar. What is checked is the returned text, the columns written, the
 * messages the authority received and the DANFE calls. A hook on the window's messages lets a test
 * break something halfway through a send.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/exchange/contingencia_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/troca_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <vector>

// The send of one stored invoice from the generation to the DANFE hand-off,
// over the signer stand-in and the fake authority: what the caller reads.

namespace teste_nfe_send_envio_nfe_bo_test {

namespace {

// Keeps the messages in the order they came and the last status set, and plays the user's Esc
// through a plain flag. The getters for number and series answer empty, since the options of the
// send carry both.
class JanelaTeste : public IStatusEnvioNFe {
public:
    void AtualizaMensagem(const QString& Texto) override
    {
        textos << Texto;
        // The hook runs inside the send, after the text is stored, so what it changes is already
        // in force when the step just announced begins.
        if (aoMostrar)
            aoMostrar(Texto);
    }
    // Goes to the same list as AtualizaMensagem but does not run the hook, so a text shown this
    // way cannot trigger a change.
    void ExibeMensagem(const QString& Texto, bool) override { textos << Texto; }
    bool EscPressionado() const override { return esc; }
    void SetNumNF(const QString&) override {}
    void SetSerie(const QString&) override {}
    void SetStatus(const QString& Valor) override { status = Valor; }
    void SetOrigem(const QString&) override {}
    QString GetNumNF() const override { return {}; }
    QString GetSerie() const override { return {}; }
    QString GetStatus() const override { return status; }

    QStringList textos;
    QString status;
    bool esc = false;
    std::function<void(const QString&)> aoMostrar;
};

// Notes the invoice number of a call, with " impressa" added when printing was asked for, and
// answers erro. An empty erro means the DANFE step succeeded.
class DanfeTeste : public IDanfeEnvioNFe {
public:
    QString FGerarDanfe(TSQLConnection*, const QString&, const QString& NumNF, const QString&, bool Imprimir, bool,
                        bool, int, IStatusEnvioNFe* Janela) override
    {
        chamadas << NumNF + (Imprimir ? QStringLiteral(" impressa") : QString());
        janelas.push_back(Janela);
        return erro;
    }
    QStringList chamadas;
    // The window each call was handed.
    std::vector<IStatusEnvioNFe*> janelas;
    QString erro;
};

// One stored invoice, a session of branch 01 and an exchange with the fake authority, rebuilt for
// a test by SetUp. The members are public because the lambdas of kCasosEnvio change them from
// outside the class.
class EnvioNFe : public TesteComConexao {
public:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Drops the parameters object left by an earlier test, so that one built from another
        // database is not reused.
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        nfeteste::gravarNotaDeVenda(banco);
        // gravarNotaDeVenda stores '000123'. The item below, the options of the send and the
        // queries of this fixture use eight digits, and the rows are matched by this text, so the
        // header has to change with them.
        banco.executar("UPDATE NFSAIDC SET NUMNF = '00000123'");
        // The figures agree with the header: 2 x 50 = 100, and 18 percent of 100 is 18. PIS is
        // 1.65 percent and COFINS 7.6 percent of the same base.
        banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                       "PRECOUNIT, UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, VLRBASEICMS, VLRICMS, CSTPIS, ALIQPIS, "
                       "BASEPIS, VLRPIS, CSTCOFINS, ALIQCOFINS, BASECOFINS, VLRCOFINS) VALUES ('01', '00000123', '1', "
                       "'000001', '0000', 1, 2, 50, 'UN', '5102', '000', 18, 100, 18, '01', 1.65, 100, 1.65, '01', "
                       "7.6, 100, 7.6)");
        troca_.emplace(cn.get());
        // A failure here leaves SetUp at once and Google Test skips the test body, so no send runs
        // over an exchange that was not set up. TearDown still runs.
        ASSERT_TRUE(troca_->valido());
        nfeteste::validaComEsquema(cn.get(), QStringLiteral("NFE"), QStringLiteral("nfe_v4.00.xsd"));
    }
    // The exchange is released first, while the connection it was built with still exists. The
    // values of trocaNFe are shared by the whole program, so they are emptied to keep one test
    // from reaching the next.
    void TearDown() override
    {
        troca_.reset();
        TParametrosBO::destruirInstancia();
        trocaNFe::valores() = {};
    }

    // Empty when the note went through to the DANFE; otherwise the text that tells the caller why
    // it did not.
    QString enviar(bool SVC = false) { return enviarComResultado(SVC).Texto(); }
    // The DANFE is requested in print here, which is why the expected calls read "00000123
    // impressa". The parameters object is dropped just before the send, so that rows a test
    // updated after SetUp are read again; a test that bypasses this helper has to do the same
    // itself.
    TRetornoEnvioNFe enviarComResultado(bool SVC = false)
    {
        TOpcoesEnvioNFe opcoes;
        opcoes.NumNF = QStringLiteral("00000123");
        opcoes.Serie = QStringLiteral("1");
        opcoes.ImprimirDanfe = true;
        opcoes.IniciarSVC = SVC;
        TParametrosBO::destruirInstancia();
        return TEnvioNFeBO::ProcessarEnvio(cn.get(), QStringLiteral("01"), janela, opcoes);
    }
    void executar(const char* Sql) { banco.executar(Sql); }
    // The services of the authoriser UF (an SVC or the national one) on the
    // fake, under a path of their own.
    void registrarServicos(const char* UF, const std::vector<std::pair<const char*, const char*>>& Servicos)
    {
        // The prefix "svc/" keeps these calls apart from those to the branch's own authority, so a
        // test can count the lots sent to 'svc/NFeAutorizacao4' alone.
        for (const auto& [tipo, servico] : Servicos) {
            TSQLQuery w(cn.get());
            w.SQL() << QStringLiteral("INSERT INTO PARANFEWS (UFWS, TIPOWS, TIPOAMB, VERSAOXML, URLWS) "
                                      "VALUES (:UF, :T, '2', '4.00', :U)");
            w.ParamByName(QStringLiteral("UF")).SetAsString(QString::fromLatin1(UF));
            w.ParamByName(QStringLiteral("T")).SetAsString(QString::fromLatin1(tipo));
            w.ParamByName(QStringLiteral("U")).SetAsString(
                troca_->autoridade().url(QStringLiteral("svc/") + QString::fromLatin1(servico)));
            w.ExecSQL();
        }
    }
    // Registers the four services of the SVC authoriser and, under 'SN', the EPEC reception the
    // send can fall back to. The service rows are plain inserts, so a test that calls this twice
    // deletes the earlier ones first. The schema row needs no such care: RDB$DATABASE has a single
    // row, and the NOT EXISTS lets it through just once.
    void registrarSVC(const char* UF = "VA")
    {
        registrarServicos(UF, {{"1", "NFeStatusServico4"},
                               {"2", "NFeAutorizacao4"},
                               {"3", "NFeRetAutorizacao4"},
                               {"6", "NFeConsultaProtocolo4"}});
        registrarServicos("SN", {{"8", "RecepcaoEPEC"}});
        executar("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                 "SELECT 2, 'EPC', 1, 'envEPEC_v1.00.xsd', '4.00' FROM RDB$DATABASE "
                 "WHERE NOT EXISTS (SELECT 1 FROM PARANFEXSD WHERE IDNFEXSD = 2)");
    }
    // The branch's own authority accepts no connection.
    void autoridadeInalcancavel()
    {
        // Port 1 of the local machine refuses the connection without leaving the computer. Just
        // the authorisation service, type '2', is moved, so the other services of SP keep their
        // addresses and can still answer.
        executar("UPDATE PARANFEWS SET URLWS = 'https://127.0.0.1:1/ws/NFeAutorizacao4' "
                 "WHERE UFWS = 'SP' AND TIPOWS = '2'");
    }
    // PARANFE is kept per branch and gets no filter on the invoice number. A missing row also
    // reads as empty, so an expected empty value does not prove that the row exists. Table and
    // column go into the SQL as they are and must be plain identifiers.
    QString coluna(const QString& Tabela, const char* Coluna)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT %1 FROM %2 WHERE CODEMPRESA = '01'%3")
                       .arg(QLatin1String(Coluna), Tabela,
                            Tabela == QLatin1String("PARANFE") ? QString() : QStringLiteral(" AND NUMNF = '00000123'"));
        q.Open();
        return q.Eof() ? QString() : q.FieldByName(QString::fromLatin1(Coluna)).AsString();
    }
    QString status()
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT STATUS FROM COMPLNFE WHERE NUMNF = '00000123'");
        q.Open();
        return q.Eof() ? QString() : q.FieldByName(QStringLiteral("STATUS")).AsString();
    }

    JanelaTeste janela;
    DanfeTeste danfe;
    // Holds the address of danfe, so danfe has to be declared before it: members are destroyed in
    // reverse order, and the object then outlives its registration.
    Registro<IDanfeEnvioNFe>::Substituicao comDanfe{&danfe};
    // Waiting returns at once, so the steps that poll for an answer take no real time.
    Registro<TEsperaNFe>::Substituicao semEspera{[](int) {}};
    bool internet = true;
    // Reads the flag at the moment of the call, not when registered, so a test can cut the
    // internet and bring it back between two sends.
    Registro<TVerificaInternetNFe>::Substituicao conexao{[this](bool) { return internet; }};
    DialogosRoteirizados dialogos;
    std::optional<SessaoDeTeste> sessao_;
    // Optional because it needs the connection, which is there only from SetUp on.
    std::optional<nfeteste::AmbienteTroca> troca_;
};

// The plain path with nothing altered. Generation has to be the first message and the protocol
// check the last, and the user must not be asked or told anything in a dialog.
TEST_F(EnvioNFe, AuthorisedNoteGoesToTheDanfe)
{
    EXPECT_EQ(enviar(), QString());
    EXPECT_EQ(status(), QStringLiteral("A"));
    EXPECT_EQ(danfe.chamadas, QStringList{QStringLiteral("00000123 impressa")});
    EXPECT_EQ(janela.textos.first(), QStringLiteral("Gerando XML."));
    EXPECT_TRUE(janela.textos.contains(QStringLiteral("Transmitindo XML.")));
    EXPECT_EQ(janela.textos.last(), QStringLiteral("Conferindo Protocolo."));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The window the send runs in is the one every step reports to: the wait
// for the authority's answer writes its countdown there, and the DANFE step
// is handed it.
TEST_F(EnvioNFe, EveryStepReportsToTheWindowTheSendRunsIn)
{
    EXPECT_EQ(enviar(), QString());
    // The whole list is compared, so an extra or repeated message fails too. The countdown stands
    // at its first figure, 60, because the answer is found before it has to move.
    EXPECT_EQ(janela.textos, (QStringList{QStringLiteral("Gerando XML."), QStringLiteral("Transmitindo XML."),
                                          QStringLiteral("Aguardando Retorno SEFAZ. (60)"),
                                          QStringLiteral("Conferindo Protocolo.")}));
    // Compares addresses: the DANFE step must be handed this very window, not another one with the
    // same content.
    EXPECT_EQ(danfe.janelas, (std::vector<IStatusEnvioNFe*>{&janela}));
}

// CONSULTARNFE = 'S' puts a query of the note's situation between the authorisation and the DANFE.
// Exactly one query is expected; the case ConsultaAntesDoDanfe shows what happens when its answer
// does not confirm the note.
TEST_F(EnvioNFe, AuthorisationConfirmedByTheSituationQueryGoesToTheDanfe)
{
    executar("UPDATE PARANFE SET CONSULTARNFE = 'S'");
    EXPECT_EQ(enviar(), QString());
    EXPECT_TRUE(janela.textos.contains(QStringLiteral("Consultando NF-e.")));
    EXPECT_EQ(troca_->autoridade().mensagens(QStringLiteral("NFeConsultaProtocolo4")).size(), 1);
    EXPECT_EQ(danfe.chamadas.size(), 1);
}

// The note is already authorised when the DANFE is made, so the failure goes to a dialog and not
// into the result. A text in the result would make the caller take the send itself as failed.
TEST_F(EnvioNFe, DanfeFailureLeavesTheSendAuthorised)
{
    danfe.erro = QStringLiteral("Impressora indisponível");
    EXPECT_EQ(enviar(), QString());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Impressora indisponível\rTente reimprimir através da Pesquisa/Status NF-e")});
}

// The issuer's send as the NF-e folder registers it: the invoice's options
// handed to the window the screens make, the send run in it on their main
// connection, and its outcome answered.
TEST_F(EnvioNFe, IssuersSendRunsInTheWindowOfTheScreens)
{
    // Plays the screens: it keeps the options it was handed and runs the send directly on the
    // test's window, without showing anything.
    struct Janelas : IJanelaEnvioNFe {
        Janelas(IStatusEnvioNFe& J, TSQLConnection* C) : janela(J), conexao(C) {}
        TRetornoEnvioNFe Executar(const TOpcoesEnvioNFe& Opcoes, const TEnvio& Envio) override
        {
            opcoes = Opcoes;
            return Envio(janela);
        }
        TSQLConnection* ConexaoPrincipal() override { return conexao; }
        IStatusEnvioNFe& janela;
        TSQLConnection* conexao;
        TOpcoesEnvioNFe opcoes;
    } janelas(janela, cn.get());
    // TEnvioNFeServico is given no window, so it has to find this one through the registry. The
    // registration ends with the test, before the local object it points to goes away.
    const Registro<IJanelaEnvioNFe>::Substituicao registro(&janelas);
    TEnvioNFe envio;
    envio.NumNF = QStringLiteral("00000123");
    envio.Serie = QStringLiteral("1");
    envio.Imprime = true;
    // Opposite to Imprime on purpose of the checks below: if ImprimirDanfe and OpcaoVencimentos
    // were filled the wrong way round, both expectations would fail.
    envio.ImprimeVencimentos = false;
    // Done by hand because this send does not pass through enviarComResultado.
    TParametrosBO::destruirInstancia();
    const TRetornoEnvioNFe r = TEnvioNFeServico().EnviaNFe(envio);
    EXPECT_EQ(r.Resultado, TResultadoEnvioNFe::Autorizada);
    EXPECT_EQ(janelas.opcoes.NumNF, QStringLiteral("00000123"));
    EXPECT_EQ(janelas.opcoes.Serie, QStringLiteral("1"));
    EXPECT_TRUE(janelas.opcoes.ImprimirDanfe);
    EXPECT_FALSE(janelas.opcoes.OpcaoVencimentos);
    EXPECT_EQ(status(), QStringLiteral("A"));
    EXPECT_EQ(danfe.chamadas, QStringList{QStringLiteral("00000123 impressa")});
}

// One way a send can end without reaching the DANFE. preparar runs after SetUp and before the
// send, and an empty resultado matches any text, being compared as a prefix.
struct CasoEnvio {
    const char* nome;
    std::function<void(EnvioNFe&)> preparar;
    const char* resultado;  // the start of the result
    const char* status;
    TResultadoEnvioNFe tipo;  // how the send ended
};

class ResultadoEnvio : public EnvioNFe, public ::testing::WithParamInterface<CasoEnvio> {};

TEST_P(ResultadoEnvio, IsWhatTheCallerReads)
{
    const CasoEnvio& c = GetParam();
    c.preparar(*this);
    const TRetornoEnvioNFe retorno = enviarComResultado();
    const QString r = retorno.Texto();
    EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.resultado))) << r.toStdString();
    EXPECT_EQ(retorno.Resultado, c.tipo);
    EXPECT_EQ(status(), QLatin1String(c.status));
    // Holds for the cases that end with status A as well: an authorised note whose key, protocol
    // or situation does not check out must not be printed.
    EXPECT_TRUE(danfe.chamadas.isEmpty());
    // The expected prefix of this case is empty, so this ending is the real check of its text.
    if (QLatin1String(c.nome) == QLatin1String("UsoDenegado")) {
        EXPECT_TRUE(r.endsWith(QStringLiteral("\r\nA numeração da nota fiscal não poderá ser reutilizada.")));
    }
    if (QLatin1String(c.nome) == QLatin1String("Saiu")) {
        // Leaving by Esc also has to be reported to the window, not just to the caller.
        EXPECT_EQ(janela.status, QStringLiteral("T"));
    }
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. IsWhatTheCallerReads also looks for "UsoDenegado" and "Saiu" by name; renaming
// either here would silently drop its additional check.
const CasoEnvio kCasosEnvio[] = {
    {"Rejeicao",
     [](EnvioNFe& t) {
         // Both answers are set: the lot is refused with 539, and a query of the situation answers
         // 217, which does not vouch for the note either.
         t.troca_->autoridade().definirProtocolos({QStringLiteral("539")});
         t.troca_->autoridade().definirSituacao(QStringLiteral("217"));
     },
     "No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo.\r\nStatus: 539 - ", "R",
     TResultadoEnvioNFe::Falha},
    {"UsoDenegado",
     [](EnvioNFe& t) {
         // With 301 in the protocol and in the situation the note ends as D instead of R, and the
         // caller is told that its number cannot be used again.
         t.troca_->autoridade().definirProtocolos({QStringLiteral("301")});
         t.troca_->autoridade().definirSituacao(QStringLiteral("301"));
     },
     "", "D", TResultadoEnvioNFe::Falha},
    {"SemInternet", [](EnvioNFe& t) { t.internet = false; }, "Falha de comunicação com a internet.", "I",
     TResultadoEnvioNFe::FalhaComunicacao},
    {"Saiu",
     [](EnvioNFe& t) {
         // Esc is pressed while the XML is being generated, before transmission, so the note must
         // stay at I. The hook holds a reference to the fixture, which owns the window and
         // therefore lives as long as the hook.
         t.janela.aoMostrar = [&t](const QString& Texto) {
             if (Texto == QLatin1String("Gerando XML."))
                 t.janela.esc = true;
         };
     },
     "Saiu", "I", TResultadoEnvioNFe::Saiu},
    {"Chave",
     [](EnvioNFe& t) {
         // The trigger changes the key in the same update that marks the note as authorised. The
         // check made afterwards then reads a stored key that is not the one sent, and the status
         // stays A although the result is "Chave".
         t.executar("CREATE TRIGGER T_CHAVE_TESTE FOR COMPLNFE BEFORE UPDATE AS BEGIN IF (NEW.STATUS = "
                          "'A') THEN NEW.CHAVEACESSO = '35240512345678000195550010000001231000099993'; END");
     },
     "Chave", "A", TResultadoEnvioNFe::Chave},
    {"Inconsistencia",
     [](EnvioNFe& t) {
         // Same device for the protocol: the note becomes A without one, which the check
         // afterwards must report instead of going on to the DANFE.
         t.executar("CREATE TRIGGER T_PROTOCOLO_TESTE FOR COMPLNFE BEFORE UPDATE AS BEGIN IF (NEW.STATUS = "
                          "'A') THEN NEW.PROTOCOLO = NULL; END");
     },
     "Inconsistencia", "A", TResultadoEnvioNFe::Inconsistencia},
    {"Contigencia",
     [](EnvioNFe& t) {
         // The lot cannot be delivered, and the situation is set to 217 so that the query does not
         // confirm the note. Only then is contingency the right outcome.
         t.autoridadeInalcancavel();
         t.troca_->autoridade().definirSituacao(QStringLiteral("217"));
     },
     "Contigencia", "S", TResultadoEnvioNFe::Contingencia},
    {"ConsultaAntesDoDanfe",
     [](EnvioNFe& t) {
         // The authorisation succeeds and the query before the DANFE contradicts it. The status
         // therefore stays A while the result is "Inconsistencia" and printing is held back.
         t.executar("UPDATE PARANFE SET CONSULTARNFE = 'S'");
         t.troca_->autoridade().definirSituacao(QStringLiteral("217"));
     },
     "Inconsistencia", "A", TResultadoEnvioNFe::Inconsistencia},
};

// Names a test after its case, as in Casos/ResultadoEnvio.IsWhatTheCallerReads/Rejeicao, so a
// failure points to its row of the table.
INSTANTIATE_TEST_SUITE_P(Casos, ResultadoEnvio, ::testing::ValuesIn(kCasosEnvio),
                         [](const ::testing::TestParamInfo<CasoEnvio>& I) { return std::string(I.param.nome); });

// The SVC route: the note regenerated for the contingency authoriser of
// the branch's state and sent there, EPEC when SVC cannot take it.
TEST_F(EnvioNFe, AuthorityOutOfReachSwitchesTheBranchToSvc)
{
    autoridadeInalcancavel();
    troca_->autoridade().definirSituacao(QStringLiteral("217"));
    EXPECT_EQ(enviar(), QStringLiteral("Contigencia"));
    EXPECT_EQ(coluna(QStringLiteral("PARANFE"), "CONTINGENCIA"), QStringLiteral("S"));
    EXPECT_EQ(coluna(QStringLiteral("COMPLNFE"), "NFSUBSTITUIDASVC"), QStringLiteral("1"));
    // The header was stored with order 00000009, so an empty value here shows that the switch
    // detached the order from the replaced note.
    EXPECT_EQ(coluna(QStringLiteral("NFSAIDC"), "CODPEDIDO"), QString());
    // The card was tested first, by a service-status query of its own.
    EXPECT_TRUE(QFile::exists(troca_->arquivoXml(QStringLiteral("RetSitWsTesteAssinaturaA3.xml"))));
}

// A workstation that signs with the card: the note goes unsigned to the
// signer's complete send; the card's answers reach the caller as they are.
TEST_F(EnvioNFe, CardNoteGoesThroughTheCompleteSend)
{
    executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    EXPECT_EQ(enviar(), QString());
    EXPECT_EQ(status(), QStringLiteral("A"));
    EXPECT_EQ(danfe.chamadas.size(), 1);
    EXPECT_TRUE(coluna(QStringLiteral("COMPLNFE"), "NFEASSINADAXML").contains(QStringLiteral("<Signature")));

    // Puts the note back to unsent for a second send. Removing the certificate file then makes the
    // signer fail, which stands for a card that cannot be used.
    executar("UPDATE COMPLNFE SET STATUS = 'I', PROTOCOLO = NULL");
    ASSERT_TRUE(QFile::remove(troca_->arquivoPrograma(QStringLiteral("Certificados/loja.pfx"))));
    danfe.chamadas.clear();
    EXPECT_EQ(enviar(), TTrataRetornoCertificadoA3::MensagemPorCodigo(2));
    // A card that fails is not an authority out of reach, so the branch must not be switched to
    // contingency.
    EXPECT_EQ(coluna(QStringLiteral("PARANFE"), "CONTINGENCIA"), QStringLiteral("N"));
    EXPECT_TRUE(danfe.chamadas.isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(EnvioNFe, CardFailingOnTheSvcRouteTriesNoEpec)
{
    registrarSVC();
    executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    // The certificate disappears only when the transmission to SVC is announced, so the earlier
    // steps of the route have passed with it. The card's message is shown in a dialog, and the
    // caller reads just that the operation was cancelled.
    janela.aoMostrar = [this](const QString& Texto) {
        if (Texto == QLatin1String("Transmitindo XML (SVC)."))
            QFile::remove(troca_->arquivoPrograma(QStringLiteral("Certificados/loja.pfx")));
    };
    EXPECT_EQ(enviar(true), QStringLiteral("Operação Cancelada."));
    EXPECT_EQ(dialogos.textos(), QStringList{TTrataRetornoCertificadoA3::MensagemPorCodigo(2)});
    EXPECT_TRUE(troca_->autoridade().mensagens(QStringLiteral("RecepcaoEPEC")).isEmpty());
    EXPECT_TRUE(danfe.chamadas.isEmpty());
}

TEST_F(EnvioNFe, CardFailingAtTheQueryBeforeTheDanfeLeavesTheNoteUnprinted)
{
    executar("UPDATE PARANFE SET CONSULTARNFE = 'S', CERTIFICADOA3 = 'S'");
    // By this message the note is already authorised, so the card fails for the query alone.
    // Status A has to survive, and the DANFE waits until a query succeeds.
    janela.aoMostrar = [this](const QString& Texto) {
        if (Texto == QLatin1String("Consultando NF-e."))
            QFile::remove(troca_->arquivoPrograma(QStringLiteral("Certificados/loja.pfx")));
    };
    const QString semCartao = TTrataRetornoCertificadoA3::MensagemPorCodigo(2);
    EXPECT_EQ(enviar(), semCartao);
    EXPECT_EQ(status(), QStringLiteral("A"));
    EXPECT_TRUE(danfe.chamadas.isEmpty());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não foi possível consultar a nota fiscal na secretaria "
                                                            "da fazenda antes da emissão do DANFE.\r")
                                             + semCartao + QStringLiteral("\rSerá feita uma nova tentativa de consulta.")});
}

// Sends the same note for two states: SP goes to VA with emission type 6, BA to VR with type 7.
// The type must agree in the stored key and in the XML that reached the authority.
TEST_F(EnvioNFe, SvcSendAuthorisesTheNoteWithTheAuthorisersEmissionType)
{
    const struct {
        const char* estado;
        const char* autorizador;
        QChar tpEmis;
    } casos[] = {{"SP", "VA", QLatin1Char('6')}, {"BA", "VR", QLatin1Char('7')}};
    for (const auto& c : casos) {
        // Clears the authorisers of the previous round, so that registrarSVC can insert its rows
        // again and a lot cannot go to the wrong one.
        executar("DELETE FROM PARANFEWS WHERE UFWS IN ('VA', 'VR', 'SN')");
        // Without this the second round would start from a note that is already authorised.
        executar("UPDATE COMPLNFE SET STATUS = 'I', PROTOCOLO = NULL, STATUSCONTING = NULL");
        TSQLQuery f(cn.get());
        f.SQL() << QStringLiteral("UPDATE FILIAIS SET ESTADO = :E WHERE CODEMPRESA = '01'");
        f.ParamByName(QStringLiteral("E")).SetAsString(QString::fromLatin1(c.estado));
        f.ExecSQL();
        registrarSVC(c.autorizador);
        danfe.chamadas.clear();
        janela.status.clear();
        // The fake keeps the lots of earlier rounds, so the new one is recognised by the count
        // growing by one, not by the count itself.
        const int antes = troca_->autoridade().mensagens(QStringLiteral("svc/NFeAutorizacao4")).size();
        EXPECT_EQ(enviar(true), QString()) << c.estado;
        EXPECT_EQ(janela.status, QStringLiteral("N")) << c.estado;
        EXPECT_EQ(status(), QStringLiteral("A")) << c.estado;
        EXPECT_EQ(coluna(QStringLiteral("COMPLNFE"), "STATUSCONTING"), QStringLiteral("SVC")) << c.estado;
        EXPECT_EQ(coluna(QStringLiteral("PARANFE"), "CONTINGENCIA"), QStringLiteral("S")) << c.estado;
        // The 44 digits of the key open with state 2, year and month 4, CNPJ 14, model 2, series 3
        // and number 9, which makes 34. Index 34, counted from zero, is then the emission type.
        EXPECT_EQ(coluna(QStringLiteral("COMPLNFE"), "CHAVEACESSO").mid(34, 1), QString(c.tpEmis)) << c.estado;
        const QStringList lotes = troca_->autoridade().mensagens(QStringLiteral("svc/NFeAutorizacao4"));
        ASSERT_EQ(lotes.size(), antes + 1) << c.estado;
        EXPECT_TRUE(lotes.last().contains(QStringLiteral("<tpEmis>") + c.tpEmis + QStringLiteral("</tpEmis>")));
        EXPECT_EQ(danfe.chamadas.size(), 1) << c.estado;
    }
}

TEST_F(EnvioNFe, SvcDisabledFallsBackToEpec)
{
    registrarSVC();
    // Makes the SVC service answer 114, which the send has to treat as SVC not being available.
    troca_->autoridade().definirStatusServico(QStringLiteral("114"));
    troca_->autoridade().definirSituacao(QStringLiteral("217"));
    {
        SCOPED_TRACE("the SVC sender alone tries no EPEC");
        TNotasNFe notas{{QStringLiteral("00000123")}, {QStringLiteral("1")}, {}};
        QString mensagem;
        TParametrosBO::destruirInstancia();
        // Called directly, the sender stops at its message and the window status C. The fallback
        // to EPEC therefore belongs to ProcessarEnvio, which the loop below goes through.
        TEnviarNFEContigenciaSVC::EnviarSVC(cn.get(), notas, mensagem, false, true, janela);
        EXPECT_EQ(mensagem, QStringLiteral("Contigência SVC não disponível."));
        EXPECT_EQ(janela.status, QStringLiteral("C"));
        EXPECT_TRUE(troca_->autoridade().mensagens(QStringLiteral("RecepcaoEPEC")).isEmpty());
    }
    const struct {
        const char* epec;
        const char* statusConting;
        const char* resultado;
        int danfes;
    } casos[] = {{"136", "E", "", 1}, {"142", "R", "Status: 142 - ", 0}};
    for (const auto& c : casos) {
        executar("UPDATE COMPLNFE SET STATUS = 'I', PROTOCOLO = NULL, STATUSCONTING = NULL");
        troca_->autoridade().definirEPEC(QString::fromLatin1(c.epec));
        danfe.chamadas.clear();
        const QString r = enviar(true);
        // startsWith would accept any text for an empty expectation, so the accepted batch is
        // checked with isEmpty instead.
        EXPECT_TRUE(*c.resultado ? r.startsWith(QString::fromUtf8(c.resultado)) : r.isEmpty())
            << c.epec << ' ' << r.toStdString();
        EXPECT_EQ(coluna(QStringLiteral("COMPLNFE"), "STATUSCONTING"), QLatin1String(c.statusConting)) << c.epec;
        EXPECT_EQ(danfe.chamadas.size(), c.danfes) << c.epec;
    }
    // No lot went to SVC; the EPEC batch keeps to its layout, with the
    // state's offset on both moments and the key of emission type 4.
    EXPECT_TRUE(troca_->autoridade().mensagens(QStringLiteral("svc/NFeAutorizacao4")).isEmpty());
    const QStringList epec = troca_->autoridade().mensagens(QStringLiteral("RecepcaoEPEC"));
    // One batch for each of the two cases, and none from the direct call of the sender. The first
    // is the accepted one, whose layout is checked below.
    ASSERT_EQ(epec.size(), 2);
    const QString arquivo = troca_->arquivoXml(QStringLiteral("epec.xml"));
    trocaNFe::gravarTexto(arquivo, epec.first().toUtf8());
    EXPECT_EQ(TEsquemaNFe::ValidarArquivo(arquivo, nfeteste::pastaEsquemas(), {QStringLiteral("envEPEC_v1.00.xsd")},
                                          QStringLiteral("http://www.portalfiscal.inf.br/nfe")),
              QString());
    // Nineteen characters of date and time, as in 2024-05-10T10:20:30, followed by the offset.
    EXPECT_TRUE(epec.first().contains(QRegularExpression(QStringLiteral("<dhEmi>[-0-9T:]{19}-03:00</dhEmi>"))));
    // 34 digits, the emission type 4 and 9 more digits make up the 44 of the key.
    EXPECT_TRUE(epec.first().contains(QRegularExpression(QStringLiteral("<chNFe>\\d{34}4\\d{9}</chNFe>"))));
    // A refused batch gives the note's motive back.
    EXPECT_EQ(coluna(QStringLiteral("COMPLNFE"), "MOTIVOENTRCONTING"), QString());
    EXPECT_EQ(status(), QStringLiteral("I"));
}

// Three stops share one database and one fake authority, so each block has to undo what it
// switched on. The two checks at the end cover the three blocks together.
TEST_F(EnvioNFe, SvcRouteStopsWithoutSendingTheNote)
{
    registrarSVC();
    {
        SCOPED_TRACE("no internet");
        internet = false;
        EXPECT_TRUE(enviar(true).startsWith(QStringLiteral("No envio da Nota Fiscal Eletrônica houve falha de "
                                                           "comunicação \rcom a SEFAZ.\r\nNão foi possível")));
        // Without internet nothing is known about the authority, so the branch must not be put
        // into contingency.
        EXPECT_EQ(coluna(QStringLiteral("PARANFE"), "CONTINGENCIA"), QStringLiteral("N"));
        internet = true;
    }
    {
        SCOPED_TRACE("Esc");
        janela.aoMostrar = [this](const QString& Texto) {
            if (Texto == QLatin1String("Transmitindo XML (SVC)."))
                janela.esc = true;
        };
        EXPECT_EQ(enviar(true), QStringLiteral("Saiu"));
        janela.aoMostrar = nullptr;
        // Left pressed, Esc would end the next send before it reached the point that block is
        // about.
        janela.esc = false;
    }
    {
        SCOPED_TRACE("export with SVC disabled");
        troca_->autoridade().definirStatusServico(QStringLiteral("114"));
        troca_->autoridade().definirSituacao(QStringLiteral("217"));
        janela.aoMostrar = [this](const QString& Texto) {
            // The operation becomes an export only after the note was generated. With SVC
            // answering 114 the fallback would be EPEC, and for an export the send must cancel
            // instead of trying it.
            if (Texto == QLatin1String("Transmitindo XML (SVC)."))
                executar("UPDATE CDOPERC SET TPOPERACAO = 'A', OPERACAOEXPORTACAO = 1");
        };
        EXPECT_EQ(enviar(true), QStringLiteral("Operação Cancelada."));
        EXPECT_TRUE(troca_->autoridade().mensagens(QStringLiteral("RecepcaoEPEC")).isEmpty());
    }
    EXPECT_TRUE(troca_->autoridade().mensagens(QStringLiteral("svc/NFeAutorizacao4")).isEmpty());
    EXPECT_TRUE(danfe.chamadas.isEmpty());
}

}  // namespace

}  // namespace teste_nfe_send_envio_nfe_bo_test
