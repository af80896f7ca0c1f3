/*
 * Drives TClassProcessaNFSeBH against a test database and reads back the rows and messages it
 * leaves. One fixture stores an already issued list of NFS-e for batch 30 and runs the ISS rate
 * check over it, with invoice items and a service list row as the other side of the comparison.
 * The other stores a city answer in COMPLNFSE for batch 40, calls the method that processes that
 * kind of answer, and compares statuses, protocol and error list in one string. In both, the
 * processing methods get only keys, so the rows must be in place before the call.
 */
#include "nfse/engine/processa_nfse_bh.h"

#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "core/funcoes/excecao.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

// The ISS rate the city applied to each NFS-e of a sent batch, against the
// invoice's items and the service list.

namespace {

const QString kMensagemAliquota =
    QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");

// The rate goes in as the city writes it, a fraction: 0.02 stands for the 2 that the invoice items
// hold. An empty argument leaves the tag present but empty, which is how the tests leave out a
// rate or a code.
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
    // The service list starts at 5 and the items at 2, so a list rate of 2 after a check can only
    // have come from the city's answer. The loop gives RPS 1 and 2 the NFS-e numbers 901 and 902
    // and the invoices 00000001 and 00000002.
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

    // Quantidade is stored apart from Itens and is not derived from them, so a test can claim more
    // RPS than the list really holds.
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

    // Has no WHERE because SetUp inserts a single service row; a second row would make the value
    // read here ambiguous.
    QString aliquotaDaLista()
    {
        return consultaTeste::valor(cn.get(), QStringLiteral("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE")).toString();
    }

    // Optional so that the folder is created in SetUp, after the base fixture is ready, and lasts
    // until the fixture is destroyed.
    std::optional<PastaProgramaTemporaria> pasta_;
};

// The message starts as "x" to prove that the method clears it even when batch 30 has no COMPLNFSE
// row.
TEST_F(AliquotaISS, SemListaGuardadaNadaAComparar)
{
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem = QStringLiteral("x");
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, QString());
}

// 0.02 and 0.0200 must both equal the item rate 2, so the comparison is by value and not by text.
// The city's code 123456 must also find the service row stored as 000123456, or the list would
// stay at 5.
TEST_F(AliquotaISS, AliquotaIgualAosItens)
{
    guardarLista(compNfse("901", "1", "0.02", "123456") + compNfse("902", "2", "0.0200", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, QString());
    // The service list takes the city's rate.
    EXPECT_EQ(aliquotaDaLista(), QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(pasta_->arquivo(QStringLiteral("XML_NFSE_ASSINADO-30.xml"))));
}

// The first invoice still agrees at 2 and only the second, now 3, differs, so a check that stopped
// after the first NFS-e would miss it.
TEST_F(AliquotaISS, SegundaNotaDiferenteDaMensagem)
{
    banco.executar("UPDATE NFSAIDI SET ALIQISS = 3 WHERE NUMNF = '00000002'");
    guardarLista(compNfse("901", "1", "0.02", "123456") + compNfse("902", "2", "0.02", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem);
    EXPECT_EQ(mensagem, kMensagemAliquota);
}

// With both items at 3, either NFS-e would raise the message if it were compared. The first lacks
// a rate and the second a code, so both are skipped and the service list keeps its 5.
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

// NFS-e 901 agrees with its item, so the failure comes from finding one NFS-e where QUANTIDADERPS
// says 2.
TEST_F(AliquotaISS, ListaMenorQueOLoteFalha)
{
    guardarLista(compNfse("901", "1", "0.02", "123456"), 2);
    TClassProcessaNFSeBH p(cn.get(), QStringLiteral("01"));
    QString mensagem;
    EXPECT_ANY_THROW(p.PVerificaAliquotaISS(QStringLiteral("01"), 30, mensagem));
}

}  // namespace

namespace {

// Batch 40 starts with two RPS in status 0 and no COMPLNFSE row, which lets a test begin with no
// answer stored at all.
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

    // The first call creates the COMPLNFSE row; later ones replace only RETORNOXML, so a protocol
    // or error list from an earlier step stays in the row.
    void resposta(const QString& Raiz, const QString& Corpo)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE OR INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, RETORNOXML) VALUES ('01', 40, :R) "
                                  "MATCHING (CODEMPRESA, LOTE)");
        q.ParamByName(QStringLiteral("R")).SetAsMemo(
            QStringLiteral("<%1 xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%2</%1>").arg(Raiz, Corpo));
        q.ExecSQL();
    }

    // Gives statuses in RPS order, then protocol, then errors, as in "2,2|PROT-40|". The COALESCE
    // calls matter because one null operand would turn the whole SQL concatenation into null.
    QString estado()
    {
        return consultaTeste::coluna(cn.get(), QStringLiteral("SELECT STATUS FROM LOTENFSE WHERE LOTE = 40 ORDER BY "
                                                              "NUMERORPS"))
                   .join(QLatin1Char(',')) + QLatin1Char('|')
               + consultaTeste::valor(cn.get(), QStringLiteral("SELECT COALESCE(PROTOCOLO, '') || '|' || "
                                                               "COALESCE(LISTAERROS, '') FROM COMPLNFSE WHERE LOTE = 40"))
                     .toString();
    }

    static QString mensagens()
    {
        return QStringLiteral("<ListaMensagemRetorno><MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS já informado"
                              "</Mensagem></MensagemRetorno><MensagemRetorno><Codigo>E11</Codigo><Mensagem>Número "
                              "inválido</Mensagem><Correcao>c</Correcao></MensagemRetorno></ListaMensagemRetorno>");
    }
};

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

// The errors must already be saved when the exception leaves the method: the state read after the
// catch shows status 3 and the same text as the message, without accents and with \r after each
// entry.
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
    // Reads the same stored answer again; with STATUS set back to 0 just before, the 3,3 below can
    // only come from this call.
    EXPECT_NO_THROW(p.PProcessaRetornoEnvioLoteRPS(40));
    EXPECT_TRUE(estado().startsWith(QStringLiteral("3,3|")));
}

// Goes through a missing answer, a situation of 4 copied to both RPS, and then messages. Unlike
// the sending answer, messages here set status 3 without raising, though the batch has no
// CODDOCTO.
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
