/*
 * Follows a batch through TClassProcessaNFSeBH, from the answer to its sending to the stored,
 * queued or cancelled NFS-e, with a test database as the shared state. Fixtures insert the batch
 * and invoice rows, a helper places the city's answer in COMPLNFSE, and the processing method
 * finds it by batch number; cancellation takes a file path instead. Storing an NFS-e also needs a
 * registered synchronisation service, so those tests install a fake, the program's own, or none.
 * The rate check stands apart and works on a list that is already stored.
 */
#include "nfse/engine/processing/processa_nfse_bh.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "nfse/engine/registrar_nfse.h"
#include "support/pasta_temporaria.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The ISS rate the city applied to each NFS-e of a sent batch, against the
// invoice's items and the service list.

namespace teste_nfse_engine_processing_processa_nfse_bh_test {

namespace {

// Compared in full with its accents; unlike the city's error messages, this text is expected
// exactly as written.
const QString kMensagemAliquota =
    QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");

// The arguments are text so that a test controls the exact spelling, such as 0.02 against 0.0200,
// or an empty tag. The multi-argument arg replaces the placeholders in one pass, so a percent sign
// in a value would not be taken for another placeholder.
QString compNfse(const QString& Numero, const QString& Rps, const QString& Aliquota, const QString& Codigo)
{
    return QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>%1</Numero><IdentificacaoRps><Numero>%2</Numero>"
                          "</IdentificacaoRps><Servico><Valores><Aliquota>%3</Aliquota></Valores>"
                          "<CodigoTributacaoMunicipio>%4</CodigoTributacaoMunicipio>"
                          "<CodigoMunicipio>3106200</CodigoMunicipio></Servico></InfNfse></Nfse></CompNfse>")
        .arg(Numero, Rps, Aliquota, Codigo);
}

class AliquotaISS : public TesteComConexao {
protected:
    // Starts with deliberately unequal rates, 5 in the service list and 2 on the items, to make an
    // update of the list visible. For n = 1 the loop creates RPS 1 with NFS-e 901 on invoice
    // 00000001, the key that the rate check needs to reach the item.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        pasta_.emplace();
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, ALIQUOTAISS) VALUES ('3106200', "
                       "'000123456', 5)");
        for (int n : {1, 2}) {
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, "
                                          "NUMERONFSE, NUMNF, SERIENF) VALUES ('01', 30, '%1', 'A', '1', 5, '90%1', "
                                          "'0000000%1', 'A')")
                               .arg(n));
            banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, CODGRADE, "
                                          "ALIQISS) VALUES ('01', '0000000%1', 'A', '000001', 1, '0000', 2)")
                               .arg(n));
        }
    }

    // The list declares the ABRASF namespace itself, as the stored lists do. Quantidade fills
    // QUANTIDADERPS, the count that the list is held against.
    void guardarLista(const QString& Itens, int Quantidade)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, NFSEGERADA, QUANTIDADERPS) VALUES ('01', 30, "
                                  ":L, :Q)");
        q.ParamByName(QStringLiteral("L")).SetAsMemo(
            QStringLiteral("<ListaNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">") + Itens
            + QStringLiteral("</ListaNfse>"));
        q.ParamByName(QStringLiteral("Q")).SetAsInteger(Quantidade);
        q.ExecSQL();
    }

    QString aliquotaDaLista()
    {
        return consultaTeste::valor(cn.get(), QStringLiteral("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE")).toString();
    }

    std::optional<PastaProgramaTemporaria> pasta_;
};

// No list has been stored for batch 30, and that counts as nothing to compare rather than as an
// error; the initial "x" shows that the message is reset.
TEST_F(AliquotaISS, SemListaGuardadaNadaAComparar)
{
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem = QStringLiteral("x");
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, QString());
}

// The city's 0.02 becomes 2 percent and equals both items, so there is no message. The match also
// has to bridge the code 123456 and the stored 000123456 for the service row to change from 5 to
// 2.
TEST_F(AliquotaISS, AliquotaIgualAosItens)
{
    guardarLista(compNfse("901", "1", "0.02", "123456") + compNfse("902", "2", "0.0200", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, QString());
    // The service list takes the city's rate.
    EXPECT_EQ(aliquotaDaLista(), QStringLiteral("2"));
    // The check also leaves the batch's signed XML in the program folder, with the batch number in
    // the file name.
    EXPECT_TRUE(QFile::exists(pasta_->arquivo(QStringLiteral("XML_NFSE_ASSINADO-30.xml"))));
}

// Only the second invoice is moved to 3, so the message depends on the check going past a first
// NFS-e that agrees.
TEST_F(AliquotaISS, SegundaNotaDiferenteDaMensagem)
{
    banco.executar("UPDATE NFSAIDI SET ALIQISS = 3 WHERE NUMNF = '00000002'");
    guardarLista(compNfse("901", "1", "0.02", "123456") + compNfse("902", "2", "0.02", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, kMensagemAliquota);
}

// The items are set to 3 so that comparing either NFS-e would give a message. Neither is complete
// enough to compare, and the service rate must stay at 5 because a rate without a code has no row
// to go to.
TEST_F(AliquotaISS, NotasSemCodigoOuSemAliquotaFicamDeFora)
{
    banco.executar("UPDATE NFSAIDI SET ALIQISS = 3");
    guardarLista(compNfse("901", "1", "", "123456") + compNfse("902", "2", "0.02", ""), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, QString());
    EXPECT_EQ(aliquotaDaLista(), QStringLiteral("5"));
}

// The one NFS-e present has the right rate; what fails is the count, 1 against a QUANTIDADERPS of
// 2.
TEST_F(AliquotaISS, ListaMenorQueOLoteFalha)
{
    guardarLista(compNfse("901", "1", "0.02", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    EXPECT_ANY_THROW(p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem));
}

}  // namespace

namespace {

// Two RPS share batch 40, so the tests can see that an answer for the batch reaches every row of
// it. No COMPLNFSE row exists until a test calls resposta.
class RetornoLoteBH : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        for (const char* rps : {"1", "2"})
            banco.executar(QStringLiteral("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS) "
                                          "VALUES ('01', 40, '%1', 'A', '1', 0)")
                               .arg(QLatin1String(rps)));
    }

    // Raiz is used for both the opening and the closing tag. UPDATE OR INSERT lets a test store
    // several answers in turn while the other columns of the row keep their values.
    void resposta(const QString& Raiz, const QString& Corpo)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE OR INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, RETORNOXML) VALUES ('01', 40, :R) "
                                  "MATCHING (CODEMPRESA, LOTE)");
        q.ParamByName(QStringLiteral("R")).SetAsMemo(
            QStringLiteral("<%1 xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%2</%1>").arg(Raiz, Corpo));
        q.ExecSQL();
    }

    // Joins the statuses in RPS order with the protocol and the error list, so "3,3||E10..." means
    // both RPS refused, no protocol, then the errors. Null columns are read as empty text to keep
    // the concatenation from becoming null.
    QString estado()
    {
        return consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS FROM LOTENFSE WHERE LOTE = 40 ORDER BY "
                                                              "NUMERORPS"))
                   .join(QLatin1Char(',')) + QLatin1Char('|')
               + consultaTeste::valor(cn.get(), QStringLiteral("SELECT COALESCE(PROTOCOLO, '') || '|' || "
                                                               "COALESCE(LISTAERROS, '') FROM COMPLNFSE WHERE LOTE = 40"))
                     .toString();
    }

    // Only the second message has a Correcao, and its "c" is absent from the expected text: an
    // entry is built from code and message alone.
    static QString mensagens()
    {
        return QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS já informado"
                              "</Mensagem></MensagemRetorno><MensagemRetorno><Codigo>E11</Codigo><Mensagem>Número "
                              "inválido</Mensagem><Correcao>c</Correcao></MensagemRetorno></ListaMensagemRetorno>");
    }
};

// The first call finds no stored answer and must raise. The same object then handles the accepted
// answer, so a failed call must not leave it unusable.
TEST_F(RetornoLoteBH, EnvioAceitoGuardaOProtocolo)
{
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    EXPECT_THROW(p.PProcessaRetornoEnvioLoteRPS(40), Exception);
    resposta(QStringLiteral("EnviarLoteRpsResposta"),
             QStringLiteral("<NumeroLote>40</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                            "<Protocolo>PROT-40</Protocolo>"));
    p.PProcessaRetornoEnvioLoteRPS(40);
    EXPECT_EQ(estado(), QStringLiteral("2,2|PROT-40|"));
}

// Errors are both saved and raised, so the write has to outlast the exception. ADD_FAILURE covers
// the case where the call returns normally.
TEST_F(RetornoLoteBH, EnvioRecusadoGuardaELevantaOsErros)
{
    resposta(QStringLiteral("EnviarLoteRpsResposta"), mensagens());
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    try {
        p.PProcessaRetornoEnvioLoteRPS(40);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("E10 - RPS ja informado\rE11 - Numero invalido\r"));
    }
    EXPECT_EQ(estado(), QStringLiteral("3,3||E10 - RPS ja informado\rE11 - Numero invalido\r"));

    // A batch tied to a document keeps its errors without raising them.
    banco.executar("UPDATE LOTENFSE SET CODDOCTO = '000001', STATUS = 0");
    // No new answer is stored here: the refused one is still in RETORNOXML, and the status was put
    // back to 0 so that the 3,3 proves it was processed again.
    EXPECT_NO_THROW(p.PProcessaRetornoEnvioLoteRPS(40));
    EXPECT_TRUE(estado().startsWith(QStringLiteral("3,3|")));
}

// Situation 4 becomes status 4 on both RPS. A later answer with messages moves them to 3 and saves
// the errors, but returns normally where a refused sending would raise.
TEST_F(RetornoLoteBH, SituacaoDoLote)
{
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    try {
        p.PProcessaRetornoConsSit(40);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    }
    resposta(QStringLiteral("ConsultarSituacaoLoteRpsResposta"),
             QStringLiteral("<NumeroLote>40</NumeroLote><Situacao>4</Situacao>"));
    p.PProcessaRetornoConsSit(40);
    EXPECT_EQ(estado(), QStringLiteral("4,4||"));
    resposta(QStringLiteral("ConsultarSituacaoLoteRpsResposta"), mensagens());
    EXPECT_NO_THROW(p.PProcessaRetornoConsSit(40));
    EXPECT_EQ(estado(), QStringLiteral("3,3||E10 - RPS ja informado\rE11 - Numero invalido\r"));
}

}  // namespace

namespace {

// Adds to the two RPS the invoices their NFS-e belong to, since storing an NFS-e writes its number
// on both the batch row and the invoice header.
class NFSeDoLoteBH : public RetornoLoteBH {
protected:
    void SetUp() override
    {
        RetornoLoteBH::SetUp();
        // Builds the invoice number from the RPS number, so RPS 1 gets 00000001, the same keys
        // that the loop below inserts in NFSAIDC.
        banco.executar("UPDATE LOTENFSE SET NUMNF = '0000000' || NUMERORPS, SERIENF = 'A'");
        for (const char* n : {"00000001", "00000002"})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', 'A')")
                               .arg(QLatin1String(n)));
    }
    // The program's session some tests bring up goes with them.
    void TearDown() override { TSessao::destruirInstancia(); }

    // ListaNfse declares no namespace here and inherits the one on the root that resposta adds.
    // For i = 1 the number is 201500000000001 and the verification code CV1.
    static QString lista()
    {
        QString itens;
        for (int i : {1, 2})
            itens += QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>20150000000000%1</Numero><CodigoVerificacao>CV%1"
                                    "</CodigoVerificacao><IdentificacaoRps><Numero>%1</Numero><Serie>A</Serie>"
                                    "<Tipo>1</Tipo></IdentificacaoRps></InfNfse></Nfse></CompNfse>")
                         .arg(i);
        return QStringLiteral("<ListaNfse>") + itens + QStringLiteral("</ListaNfse>");
    }

    // Each entry reads status, number, verification code and the number on the invoice. A null in
    // one of them makes the entry null, and a missing invoice drops it through the join, so a
    // partial write shows up.
    QStringList notas()
    {
        return consultaTeste::coluna(cn.get(), QStringLiteral("SELECT L.STATUS || ':' || L.NUMERONFSE || ':' || "
                                                              "L.CODIGOVERIFICACAO || ':' || N.NUMERONFSE FROM LOTENFSE "
                                                              "L JOIN NFSAIDC N ON N.NUMNF = L.NUMNF WHERE L.LOTE = 40 "
                                                              "ORDER BY L.NUMERORPS"));
    }
};

TEST_F(NFSeDoLoteBH, ConsultaDoLoteGuardaAsNFSe)
{
    // Has to exist before the call, because storing the NFS-e fails when no synchronisation
    // service is registered; its queue records what was requested.
    SincronizacaoFalsa sincronizacao;
    resposta(QStringLiteral("ConsultarLoteRpsResposta"), lista());
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    p.PProcessaRetornoConsLote(40);
    EXPECT_EQ(notas(), QStringList({"5:201500000000001:CV1:201500000000001", "5:201500000000002:CV2:201500000000002"}));
    EXPECT_EQ(sincronizacao.fila, QStringList({"2/0 01 00000001-A", "2/0 01 00000002-A"}));
    // The batch keeps its list, readable again in its namespace, and no
    // answer waits any more.
    const QString guardada =
        consultaTeste::valor(cn.get(), QStringLiteral("SELECT NFSEGERADA FROM COMPLNFSE WHERE LOTE = 40")).toString();
    EXPECT_TRUE(guardada.startsWith(QStringLiteral("<ListaNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
    // The answer is cleared once its NFS-e are stored, so it does not remain as pending work.
    EXPECT_TRUE(consultaTeste::valor(cn.get(), QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE LOTE = 40")).isNull());
    // Each RPS row keeps its own CompNfse as a complete document with an XML declaration, not the
    // whole list.
    EXPECT_TRUE(consultaTeste::valor(cn.get(), QStringLiteral("SELECT NFSEGERADA FROM LOTENFSE WHERE NUMERORPS = '1'"))
                    .toString()
                    .startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse")));
}

// With the program's own synchronisation service the NFS-e are queued on
// their batch rows, in the answer's transaction.
TEST_F(NFSeDoLoteBH, ComOServicoDoProgramaAsNFSeFicamNaFila)
{
    // Empties the service slot before registrarNFSe fills it, so the service under test is the
    // program's own and not one left from elsewhere.
    Registro<ISincronizacaoNF>::Substituicao antes{nullptr};
    registrarNFSe();
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    int inicios = 0;
    // Replaces the routine that starts a synchronisation with a counter, so the test sees the
    // requests without launching one. Two NFS-e are stored, hence the two starts expected at the
    // end.
    Registro<TIniciaSincronizacaoNFe>::Substituicao iniciar{[&](const QString&, const QString&, int) { ++inicios; }};
    resposta(QStringLiteral("ConsultarLoteRpsResposta"), lista());
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    p.PProcessaRetornoConsLote(40);
    EXPECT_EQ(consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS || ':' || SINCEMISSAO FROM LOTENFSE "
                                                             "WHERE LOTE = 40 ORDER BY NUMERORPS")),
              QStringList({"5:1", "5:1"}));
    EXPECT_EQ(inicios, 2);
}

// The missing service is met while the NFS-e are being stored, and the whole write must be undone:
// both rows still have status 0 and no number. The inner error is kept after a prefix that names
// the step that failed.
TEST_F(NFSeDoLoteBH, SemServicoDeSincronizacaoNadaFicaGravado)
{
    Registro<ISincronizacaoNF>::Substituicao semServico{nullptr};
    resposta(QStringLiteral("ConsultarLoteRpsResposta"), lista());
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    try {
        p.PProcessaRetornoConsLote(40);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gravar NFS-e gerada no banco: Rotina não implementada!"));
    }
    EXPECT_EQ(consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS || ':' || COALESCE(NUMERONFSE, '-') FROM "
                                                             "LOTENFSE WHERE LOTE = 40")),
              QStringList({"0:-", "0:-"}));
}

// Here one answer carries both the protocol and the list, so the protocol is saved and the NFS-e
// are stored in a single call, with no batch consultation.
TEST_F(NFSeDoLoteBH, EnvioDeUmRPSGuardaAsNFSe)
{
    SincronizacaoFalsa sincronizacao;
    resposta(QStringLiteral("GerarNfseResposta"), QStringLiteral("<Protocolo>P1</Protocolo>") + lista());
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    p.PProcessaRetornoEnvioRPS(40);
    EXPECT_EQ(notas().first(), QStringLiteral("5:201500000000001:CV1:201500000000001"));
    EXPECT_EQ(consultaTeste::valor(cn.get(), QStringLiteral("SELECT PROTOCOLO FROM COMPLNFSE WHERE LOTE = 40")).toString(),
              QStringLiteral("P1"));
}

TEST_F(NFSeDoLoteBH, CancelamentoConfirmado)
{
    SincronizacaoFalsa sincronizacao;
    // Turns both RPS into issued NFS-e with numbers 91 and 92, the state a cancellation starts
    // from.
    banco.executar("UPDATE LOTENFSE SET NUMERONFSE = '9' || NUMERORPS, STATUS = 5");
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QTemporaryDir pasta;
    // The QFile is closed when the lambda returns, so the content is on disk before the path is
    // used. Every call rewrites the same file, so an answer must be processed before the next one
    // is written.
    const auto gravar = [&](const QString& Corpo) {
        const QString arquivo = pasta.filePath(QStringLiteral("cancelamento.xml"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QStringLiteral("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%1"
                               "</CancelarNfseResposta>")
                    .arg(Corpo)
                    .toUtf8());
        return arquivo;
    };
    // E12 is a plain refusal: its message is raised and nothing enters the synchronisation queue.
    const QString recusa = gravar(QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E12</Codigo>"
                                                 "<Mensagem>Não cancelável</Mensagem></MensagemRetorno>"
                                                 "</ListaMensagemRetorno>"));
    try {
        p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("91"), QStringLiteral("00000001"), recusa, QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("E12 - Nao cancelavel\r"));
    }
    EXPECT_TRUE(sincronizacao.fila.isEmpty());
    // E79 also arrives as an error message but counts as a successful cancellation. Only NFS-e 91
    // moves to status 6, and it is queued as 2/1 where an issued one is queued as 2/0.
    const QString jaCancelada = gravar(QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E79</Codigo>"
                                                      "<Mensagem>Já cancelada</Mensagem></MensagemRetorno>"
                                                      "</ListaMensagemRetorno>"));
    p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("91"), QStringLiteral("00000001"), jaCancelada, QStringLiteral("A"));
    EXPECT_EQ(consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS FROM LOTENFSE ORDER BY NUMERORPS")),
              QStringList({"6", "5"}));
    EXPECT_EQ(sincronizacao.fila, QStringList{QStringLiteral("2/1 01 00000001-A")});
    // An accepted answer is not enough: no row has NFS-e number 99, so the call raises.
    EXPECT_THROW(p.PProcessaRetornoCancelamentoNFSe(QStringLiteral("99"), QStringLiteral("00000001"), jaCancelada,
                                                    QStringLiteral("A")),
                 Exception);

    // The billing cancellation forces it without an answer.
    p.ForcaCancelamento(QStringLiteral("92"), QStringLiteral("00000002"), QStringLiteral("A"));
    EXPECT_EQ(consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS FROM LOTENFSE ORDER BY NUMERORPS")),
              QStringList({"6", "6"}));
    try {
        // NFS-e 92 exists, but on invoice 00000002. Asking for it with 00000003 must fail, which
        // shows that the invoice number is part of the lookup.
        p.ForcaCancelamento(QStringLiteral("92"), QStringLiteral("00000003"), QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("NFS-e não encontrada ao forçar cancelamento"));
    }
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_bh_test
