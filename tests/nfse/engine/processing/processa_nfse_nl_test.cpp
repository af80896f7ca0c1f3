/*
 * Feeds canned answers to TclassProcessaNFSENL and checks what it leaves in the batch rows, the
 * invoices and COMPLNFSE. Answers to a send or a consultation reach it through
 * COMPLNFSE.RETORNOXML, a cancellation through a file, and the NFS-e for the rate check through
 * NFSEGERADA. The fixture prepares batch 30 with two RPS already at status 2, each tied to its own
 * invoice. A test stores an answer, runs one method and reads the rows back. Several tests play
 * answers one after another on the same rows, so their steps depend on the state the former step
 * left.
 */
#include "nfse/engine/processing/processa_nfse_nl.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "support/banco_teste.h"
#include "support/pasta_temporaria.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The ABRASF 2.04 answers: a batch consultation's NFS-e stored with their
// RPS and invoices, its messages, and a cancellation.

namespace teste_nfse_engine_processing_processa_nfse_nl_test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Builds one NFS-e whose RPS is identified twice: inside InfDeclaracaoPrestacaoServico with the
// series the caller gives, and beside it with the series fixed at NF. An empty SerieDentro
// therefore leaves only the outer one to find the row by.
QString compNfseNL(const QString& Numero, const QString& Rps, const QString& SerieDentro, const QString& Valor)
{
    // The four texts are put in by one arg call, which fills every occurrence of a marker: Numero
    // 901 gives both the number 901 and the code CV901, and Rps fills both identifications.
    return QStringLiteral(
               "<CompNfse><Nfse><InfNfse><Numero>%1</Numero><CodigoVerificacao>CV%1</CodigoVerificacao>"
               "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>%2</Numero>"
               "<Serie>%3</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps><Servico><Valores><ValorServicos>%4"
               "</ValorServicos></Valores></Servico></InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>%2"
               "</Numero><Serie>NF</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps></DeclaracaoPrestacaoServico>"
               "</InfNfse></Nfse></CompNfse>")
        .arg(Numero, Rps, SerieDentro, Valor);
}

QString mensagensNL(const QString& Codigo, const QString& Texto)
{
    return QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>%1</Codigo><Mensagem>%2</Mensagem>"
                          "</MensagemRetorno></ListaMensagemRetorno>")
        .arg(Codigo, Texto);
}

class RetornoNL : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (int n : {1, 2}) {
            // A single arg fills both markers, so n = 1 gives RPS '1' and invoice '00000001'. The
            // rows start at status 2, as if the send had already gone through.
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, "
                                          "STATUS, NUMNF, SERIENF) VALUES ('01', 30, '%1', 'NF', '1', 2, '0000000%1', "
                                          "'A')")
                               .arg(n));
            banco.executar(
                QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '0000000%1', 'A')").arg(n));
        }
        banco.executar("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, QUANTIDADERPS) VALUES ('01', 30, 2)");
    }
    // Stores the answer where the processor looks for it. The UPDATE needs no WHERE because the
    // fixture has a single COMPLNFSE row, and each call overwrites the former answer.
    void resposta(const QString& Corpo)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET RETORNOXML = :R");
        q.ParamByName(QStringLiteral("R"))
            .SetAsMemo(QStringLiteral("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + Corpo
                       + QStringLiteral("</ConsultarLoteRpsResposta>"));
        q.ExecSQL();
    }
    // Both rows in one text, such as "5:901 5:-". The ordering is done in the inner SELECT because
    // LIST has no order of its own, so RPS 1 comes first.
    QString estado()
    {
        return banco.valor("SELECT LIST(STATUS || ':' || COALESCE(NUMERONFSE, '-'), ' ') FROM (SELECT * FROM "
                           "LOTENFSE ORDER BY NUMERORPS)")
            .toString();
    }
    // A new object for each call, so only the database carries state from one answer to the next.
    TclassProcessaNFSENL processador() { return TclassProcessaNFSENL(cn.get(), QStringLiteral("01")); }
};

TEST_F(RetornoNL, NotasDaConsultaGravadasEValorZeroIgnorado)
{
    SincronizacaoFalsa sincronizacao;
    // The first RPS's series is only in the declaration's own Rps.
    resposta(QStringLiteral("<Situacao>4</Situacao><ListaNfse>") + compNfseNL("901", "1", "", "100.00")
             + compNfseNL("902", "2", "NF", "0.00") + QStringLiteral("</ListaNfse>"));
    // An error list a former answer left goes once the NFS-e are stored.
    banco.executar("UPDATE COMPLNFSE SET LISTAERROS = 'E4 Lote em processamento'");
    auto p = processador();
    p.PProcessaRetornoConsLote(30);
    // Both rows go to status 5, but NFS-e 902 has a service value of 0.00 and its number is not
    // stored: RPS 2 and its invoice stay without one, and only invoice 00000001 is queued for
    // synchronisation.
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:-"));
    EXPECT_TRUE(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").isNull());
    EXPECT_EQ(banco.valor("SELECT LIST(COALESCE(NUMERONFSE, '-')) FROM NFSAIDC").toString(), QStringLiteral("901,-"));
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/0 01 00000001-A"));
    // The answer is cleared once it has been dealt with.
    EXPECT_TRUE(banco.valor("SELECT RETORNOXML FROM COMPLNFSE").isNull());
}

TEST_F(RetornoNL, MensagensDaConsulta)
{
    // Situation 2 with a message: still sent, nothing stored, nothing raised.
    resposta(QStringLiteral("<Situacao>2</Situacao>") + mensagensNL("E4", "Lote em processamento"));
    processador().PProcessaRetornoConsLote(30);
    // The rows were at status 2 already, so this step shows that they are left alone, and the next
    // line that the message is not kept as an error.
    EXPECT_EQ(estado(), QStringLiteral("2:- 2:-"));
    EXPECT_TRUE(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").isNull());

    // Another situation: the error list, status 3, raised.
    resposta(QStringLiteral("<Situacao>3</Situacao>") + mensagensNL("E10=x", "RPS ja informado"));
    // The same kind of message that was ignored at situation 2 is now an error: the exception
    // comes on top of the stored list and status, and does not undo them.
    EXPECT_THROW(processador().PProcessaRetornoConsLote(30), Exception);
    EXPECT_EQ(estado(), QStringLiteral("3:- 3:-"));
    // Only the start of the code is looked for, so the test does not settle what becomes of the
    // "=x" in it.
    EXPECT_THAT(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").toString().toStdString(), HasSubstr("E10"));

    // "998" ends the list: nothing is left of it, and the NFS-e are stored.
    SincronizacaoFalsa sincronizacao;
    resposta(QStringLiteral("<Situacao>4</Situacao><ListaNfse>") + compNfseNL("901", "1", "NF", "100.00")
             + QStringLiteral("</ListaNfse>") + mensagensNL("998", "Aviso"));
    processador().PProcessaRetornoConsLote(30);
    // The rows come from status 3, so an earlier error does not stop a later answer from being
    // stored. RPS 2 is not in this answer, yet its row goes to 5 with the batch, without a number.
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:-"));

    // A silent city hall.
    resposta(QString());
    // The root element is there but holds neither situation nor message. That counts as no answer
    // and is raised, not taken as success.
    EXPECT_THROW(processador().PProcessaRetornoConsLote(30), Exception);
}

TEST_F(RetornoNL, CancelamentoComE79)
{
    PastaProgramaTemporaria pasta;
    SincronizacaoFalsa sincronizacao;
    // Makes both RPS look issued: '90' joined to the RPS number gives 901 and 902.
    banco.executar("UPDATE LOTENFSE SET STATUS = 5, NUMERONFSE = '90' || NUMERORPS");
    // Writes the answer and returns its path. The file is closed before the return, so it is
    // complete when the processor opens it, and each call overwrites the one before.
    const auto cancelamento = [&](const QString& Corpo) {
        const QString arquivo = pasta.arquivo(QStringLiteral("cancelamento.xml"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write((QStringLiteral("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + Corpo
                 + QStringLiteral("</CancelarNfseResposta>"))
                    .toUtf8());
        f.close();
        return arquivo;
    };
    auto p = processador();
    EXPECT_THROW(p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("901"), QStringLiteral("00000001"),
                                                    cancelamento(mensagensNL("E12", "Prazo expirado")),
                                                    QStringLiteral("A")),
                 Exception);
    // A refused cancellation is raised and leaves both NFS-e issued.
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:902"));
    // A silent answer is stored, but the NFS-e stays issued: a batch at
    // status 3 could be sent again.
    EXPECT_THROW(p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("901"), QStringLiteral("00000001"),
                                                    cancelamento(QString()), QStringLiteral("A")),
                 Exception);
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:902"));
    // What is stored is this message, in the batch's error list; the batch row itself does not
    // change.
    EXPECT_EQ(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").toString(),
              QStringLiteral("Não foi possível obter retorno da prefeitura. Tente novamente."));
    // " E79 ": the NFS-e was cancelled already.
    p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("901"), QStringLiteral("00000001"),
                                       cancelamento(mensagensNL("E79", "Nota ja cancelada")), QStringLiteral("A"));
    // Only the RPS of NFS-e 901 goes to status 6; the other NFS-e of the same batch stays issued.
    EXPECT_EQ(estado(), QStringLiteral("6:901 5:902"));
    // One entry after three attempts, so the two that failed queued nothing. The entry of a
    // cancellation begins with 2/1, that of an issue with 2/0.
    EXPECT_THAT(sincronizacao.fila, ElementsAre("2/1 01 00000001-A"));
}

}  // namespace

namespace {

// Compares the ISS rate in the stored NFS-e with the rate on the invoice items. The service list
// starts at 4 and the items at 5, so the two effects can be told apart: the list is brought to the
// city's rate, while a difference from the items gives a warning.
TEST_F(RetornoNL, AliquotaDaPrefeituraContraAsNotas)
{
    PastaProgramaTemporaria pasta;
    banco.executar("UPDATE LOTENFSE SET STATUS = 5, NUMERONFSE = '90' || NUMERORPS");
    // The code is stored with leading zeros while the answers carry 10701. The rate changing from
    // 4 to 5 below shows that the two are matched all the same.
    banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, ALIQUOTAISS) VALUES ('2408102', "
                   "'000010701', 4)");
    for (int n : {1, 2})
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, "
                                      "ALIQISS) VALUES ('01', '0000000%1', 'A', '000001', 1, '0000', 5)")
                           .arg(n));
    // Holds only what the rate check needs: the RPS to find the invoice by, the service code, the
    // city and the rate. The rate is passed as text, so that its way of writing can vary.
    const auto nota = [](const char* Numero, const char* Rps, const char* Aliquota) {
        return QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>%1</Numero><DeclaracaoPrestacaoServico>"
                              "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>%2</Numero><Serie>NF"
                              "</Serie><Tipo>1</Tipo></IdentificacaoRps></Rps><Servico><Valores><Aliquota>%3"
                              "</Aliquota></Valores><CodigoTributacaoMunicipio>10701</CodigoTributacaoMunicipio>"
                              "<CodigoMunicipio>2408102</CodigoMunicipio></Servico></InfDeclaracaoPrestacaoServico>"
                              "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>")
            .arg(QLatin1String(Numero), QLatin1String(Rps), QLatin1String(Aliquota));
    };
    // This check reads the NFS-e from NFSEGERADA, under a ListaNfse root, and not from RETORNOXML
    // as the consultations do.
    const auto guardar = [&](const QString& Itens) {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :L");
        q.ParamByName(QStringLiteral("L")).SetAsMemo(
            QStringLiteral("<ListaNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + Itens
            + QStringLiteral("</ListaNfse>"));
        q.ExecSQL();
    };
    guardar(nota("901", "1", "5") + nota("902", "2", "5.0000"));
    // "5" and "5.0000" both agree with the items' 5: the rates are compared as numbers, not as
    // text. An empty result means there is no difference.
    EXPECT_EQ(processador().FVerificaAliquotaISS(QStringLiteral("01"), 30), QString());
    // The service list takes the city's rate.
    EXPECT_EQ(banco.valor("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE").toString(), QStringLiteral("5"));

    guardar(nota("901", "1", "5") + nota("902", "2", "2"));
    // NFS-e 902 now says 2 where its item has 5. One differing NFS-e is enough, and the warning is
    // returned to the caller, not raised.
    EXPECT_EQ(processador().FVerificaAliquotaISS(QStringLiteral("01"), 30),
              QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro "
                             "no sistema."));
    // A warning: the issued NFS-e keep their status.
    EXPECT_EQ(estado(), QStringLiteral("5:901 5:902"));
    // The warning leaves an entry in the batch's error list as well.
    EXPECT_FALSE(banco.valor("SELECT LISTAERROS FROM COMPLNFSE").isNull());
}

}  // namespace

namespace {

// Follows one batch through four answers, and each step starts from the status the former one
// left: a rejected send gives 3, a received one 2, a processed situation 4, and an error message 3
// again.
TEST_F(RetornoNL, RespostaDoEnvioESituacao)
{
    // Stores the text as it is, unlike resposta, because these answers have other root elements.
    const auto guardar = [&](const QString& Texto) {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET RETORNOXML = :R");
        q.ParamByName(QStringLiteral("R")).SetAsMemo(Texto);
        q.ExecSQL();
    };
    // Begins with a space because it is pasted straight after the element's name.
    const QString ns = QStringLiteral(" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"");
    guardar(QStringLiteral("<erro><mensagem>Certificado vencido</mensagem></erro>"));
    try {
        processador().PProcessaRetornoEnvioLoteRPS(30);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // This answer has no namespace and none of the usual message list; its text still reaches
        // the user, after the fixed beginning and a \r.
        EXPECT_EQ(e.Message(), QStringLiteral("Falha no envio da NFS-e. Motivo: \rCertificado vencido"));
    }
    EXPECT_EQ(estado(), QStringLiteral("3:- 3:-"));

    // Received: the protocol is kept and the situation consulted at once,
    // which the generator cannot do yet.
    guardar(QStringLiteral("<EnviarLoteRpsResposta") + ns
            + QStringLiteral("><NumeroLote>30</NumeroLote><Protocolo>PROT77</Protocolo></EnviarLoteRpsResposta>"));
    try {
        processador().PProcessaRetornoEnvioLoteRPS(30);
        ADD_FAILURE();
    } catch (const Exception& e) {
        // Only the beginning is compared, as the rest comes from the failure underneath.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao consultar situação do lote na prefeitura: ")));
    }
    // The failed consultation does not undo the receipt: the rows went from 3 back to 2 and the
    // protocol is kept.
    EXPECT_EQ(estado(), QStringLiteral("2:- 2:-"));
    EXPECT_EQ(banco.valor("SELECT PROTOCOLO FROM COMPLNFSE").toString(), QStringLiteral("PROT77"));

    resposta(QStringLiteral("<Situacao>4</Situacao>"));
    processador().PProcessaRetornoConsSit(30);
    // Situation 4 alone takes the rows to status 4, not 5, since this answer brings no NFS-e.
    EXPECT_EQ(estado(), QStringLiteral("4:- 4:-"));
    resposta(mensagensNL("E4", "Lote com erro"));
    // An error found by the situation consultation is recorded as status 3 without an exception,
    // while PProcessaRetornoConsLote raises one for situation 3 with a message.
    EXPECT_NO_THROW(processador().PProcessaRetornoConsSit(30));
    EXPECT_EQ(estado(), QStringLiteral("3:- 3:-"));
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_nl_test
