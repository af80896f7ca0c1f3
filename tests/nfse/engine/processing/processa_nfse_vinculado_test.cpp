/*
 * Runs two processors, the Belo Horizonte one and the ABRASF 2.04 one, over the same NFS-e in
 * their two layouts. The fixture has a receivable of 1000 and batch 40, whose row points at it,
 * but no invoice, so the processor has to create the order and the invoice itself. The tests store
 * an answer in COMPLNFSE, process it and compare the order, invoice, receivable and batch row.
 * They also cover a repeated consultation, a failure halfway and an answer without a service
 * value.
 */
#include "nfse/engine/processing/processa_nfse_bh.h"
#include "nfse/engine/processing/processa_nfse_nl.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/sessao_teste.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <gtest/gtest.h>
#include <cmath>

// A batch issued for a receivable (a duplicate, no invoice yet): the city's
// NFS-e become a billed service order and its invoice, the receivable moves
// to the invoice, and the NFS-e number lands on it, in one transaction.

namespace teste_nfse_engine_processing_processa_nfse_vinculado_test {

namespace {

// RPS 7, series NF, type 1 is the row of batch 40. The caller gives the whole content of Valores,
// with the withholding flag and the net value, since this layout keeps them there. The description
// is 80 letters long, more than the 50 that LINHA1 receives.
QString respostaVinculada(const QString& Valores)
{
    return QStringLiteral(
               "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse><Nfse>"
               "<InfNfse><Numero>202400000000077</Numero><CodigoVerificacao>ABC123</CodigoVerificacao><DataEmissao>"
               "2024-05-10T10:21:00</DataEmissao><IdentificacaoRps><Numero>7</Numero><Serie>NF</Serie><Tipo>1</Tipo>"
               "</IdentificacaoRps><DataEmissaoRps>2024-05-09</DataEmissaoRps><OutrasInformacoes>Contrato 9"
               "</OutrasInformacoes><Servico><Valores>%1</Valores><ItemListaServico>1.05</ItemListaServico>"
               "<Discriminacao>%2</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio></Servico></InfNfse></Nfse>"
               "</CompNfse></ListaNfse></ConsultarLoteRpsResposta>")
        .arg(Valores, QString(80, QLatin1Char('D')));
}

// The same NFS-e in the ABRASF 2.04 layout: the values in the declaration,
// the net value in ValoresNfse.
QString respostaVinculadaNL(const QString& Valores, const QString& Liquido)
{
    // IssRetido stands outside Valores here and is fixed at 1, so callers pass only amounts and
    // the rate. The markers are filled by number, which is why %2 can come before %1.
    return QStringLiteral(
               "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Situacao>4</Situacao><ListaNfse>"
               "<CompNfse><Nfse><InfNfse><Numero>202400000000077</Numero><CodigoVerificacao>ABC123</CodigoVerificacao>"
               "<DataEmissao>2024-05-10T10:21:00</DataEmissao><OutrasInformacoes>Contrato 9</OutrasInformacoes>"
               "<ValoresNfse><ValorLiquidoNfse>%2</ValorLiquidoNfse></ValoresNfse><DeclaracaoPrestacaoServico>"
               "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>7</Numero><Serie>NF</Serie><Tipo>1</Tipo>"
               "</IdentificacaoRps></Rps><Competencia>2024-05-09</Competencia><Servico><Valores>%1</Valores>"
               "<IssRetido>1</IssRetido><ItemListaServico>1.05</ItemListaServico><Discriminacao>%3</Discriminacao>"
               "<CodigoMunicipio>3106200</CodigoMunicipio></Servico></InfDeclaracaoPrestacaoServico>"
               "</DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>")
        .arg(Valores, Liquido, QString(80, QLatin1Char('D')));
}

class NFSeVinculada : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    SincronizacaoFalsa sincronizacao;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The city code 3106200 has to agree in three places: this setting, the service list below
        // and the answers.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nMunicipioNFSeDocumentos=3106200\n"));
        // The 5 % here is the rate used when the answer brings none, as in the tests that go
        // through processa. Code 105 corresponds to the answers' 1.05.
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO, ALIQUOTAISS) "
                       "VALUES ('3106200', '6202300', '105', 5)");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADORA SA')");
        // TIPODOCTO and CODDOCTO point at the receivable inserted next. NUMNF is left empty, which
        // makes this a batch without an invoice.
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
                       "TIPODOCTO, CODDOCTO) VALUES ('01', 40, '7', 'NF', '1', 2, '00000007', 'DP', '000555')");
        banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) VALUES ('01', "
                       "'00000007', 'DP', '000555', 1000)");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("MARIA"));
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2024, 5, 10), QTime()));
    }
    // Branch, user and movement date are kept in a singleton, so it is destroyed here and does not
    // pass them on to the next test.
    void TearDown() override { TSessao::destruirInstancia(); }

    // MATCHING makes the first call insert the batch's row and a later one replace its answer, so
    // a test can consult the same batch twice.
    void guardaResposta(const QString& Resposta)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("UPDATE OR INSERT INTO COMPLNFSE (CODEMPRESA, LOTE, RETORNOXML, QUANTIDADERPS) VALUES "
                                  "('01', 40, :R, 1) MATCHING (CODEMPRESA, LOTE)");
        q.ParamByName(QStringLiteral("R")).SetAsMemo(Resposta);
        q.ExecSQL();
    }
    void processa(const QString& Valores)
    {
        guardaResposta(respostaVinculada(Valores));
        TClassProcessaNFSeBH(cn.get(), QStringLiteral("01")).PProcessaRetornoConsLote(40);
    }
    void processaNL()
    {
        // The city's rate (2 %) differs from the service list's (5 %).
        guardaResposta(respostaVinculadaNL(QStringLiteral("<ValorServicos>1000.00</ValorServicos><ValorPis>6.50"
                                                          "</ValorPis><ValorCofins>30.00</ValorCofins><ValorIss>20.00"
                                                          "</ValorIss><Aliquota>2.00</Aliquota>"),
                                           QStringLiteral("963.50")));
        TclassProcessaNFSENL(cn.get(), QStringLiteral("01")).PProcessaRetornoConsLote(40);
    }
    // The first row's values, at two decimals.
    QList<double> numeros(const char* Sql)
    {
        TSQLQuery q(cn.get());
        q.SQL() << QString::fromUtf8(Sql);
        q.Open();
        QList<double> v;
        // An empty result gives an empty list, so a missing row fails the comparison. Rounding
        // removes the binary remainders of sums, so that 36.5 can be compared exactly.
        for (int i = 0; !q.IsEmpty() && i < q.FieldCount(); ++i)
            v << std::round(q.Fields(i).AsFloat() * 100) / 100;
        q.Close();
        return v;
    }
    // The tables read this way hold one row in these tests; a second one would add a '|' and fail
    // the comparison.
    QString coluna(const char* Sql) { return consultaTeste::coluna(cn.get(), QString::fromUtf8(Sql)).join(QLatin1Char('|')); }
};

TEST_F(NFSeVinculada, PedidoENotaComISSRetidoEPisCofins)
{
    processa(QStringLiteral("<ValorServicos>1000.00</ValorServicos><ValorPis>6.50</ValorPis><ValorCofins>30.00"
                            "</ValorCofins><IssRetido>1</IssRetido><ValorLiquidoNfse>963.50</ValorLiquidoNfse>"));
    // The answer gives no rate, so ISS is the service list's 5 % of 1000, which is 50, and
    // IssRetido 1 makes it withheld too. PIS and COFINS add up to 6.50 + 30.00 = 36.5. The invoice
    // total is the city's net value, 1000 - 36.5 = 963.5: the withheld ISS is not taken off it.
    EXPECT_EQ(numeros("SELECT TOTALISS, VALORISSRETIDO, VLRRETPISCOFINS, TOTALNF FROM NFSAIDC"),
              QList<double>({50, 50, 36.5, 963.5}));
    EXPECT_EQ(coluna("SELECT NUMERONFSE || '/' || TIPOPEDIDO FROM NFSAIDC"), QStringLiteral("202400000000077/51"));
    // trimmed takes only the last \r off the expected text; the one between the two taxes stays.
    EXPECT_EQ(coluna("SELECT OBSERVACAO FROM NFSAIDC"),
              QStringLiteral("Valor do PIS: R$6,50\rValor do COFINS: R$30,00\r").trimmed());
    // The order keeps the gross 1000; the withholdings show only on the invoice and the
    // receivable.
    EXPECT_EQ(numeros("SELECT ALIQISS, TOTALITEM FROM PEDIDOI WHERE TIPOPEDIDO = '51'"), QList<double>({5, 1000}));
    // LINHA1 takes the first 50 of the 80 characters, DESCLIVRE all of them, so nothing of the
    // description is lost.
    EXPECT_EQ(coluna("SELECT CHAR_LENGTH(LINHA1) || '/' || CHAR_LENGTH(DESCLIVRE) FROM PRDNCAD"), QStringLiteral("50/80"));
    // The receivable and the batch row now name the invoice.
    const QString nota = coluna("SELECT NUMNF FROM NFSAIDC");
    EXPECT_EQ(coluna("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC"), QStringLiteral("NF/") + nota);
    // The receivable drops from 1000 to the net value along with its new document.
    EXPECT_EQ(numeros("SELECT VALORDOCTO FROM DOCUREC"), QList<double>({963.5}));
    // The invoice number is expected twice, as the document and as NUMNF; one arg call fills both.
    EXPECT_EQ(coluna("SELECT STATUS || '/' || TIPODOCTO || '/' || CODDOCTO || '/' || NUMNF || '/' || NUMERONFSE FROM "
                     "LOTENFSE"),
              QStringLiteral("5/NF/%1/%1/202400000000077").arg(nota));
    EXPECT_EQ(sincronizacao.fila.size(), 1);
}

TEST_F(NFSeVinculada, ISSNaoRetidoFicaSoNoTotal)
{
    processa(QStringLiteral("<ValorServicos>1000.00</ValorServicos><IssRetido>2</IssRetido><ValorLiquidoNfse>1000.00"
                            "</ValorLiquidoNfse>"));
    // The ISS is still worked out as 50, but IssRetido 2 leaves the withheld value at 0. PIS and
    // COFINS are absent from the answer and count as 0.
    EXPECT_EQ(numeros("SELECT TOTALISS, VALORISSRETIDO, VLRRETPISCOFINS FROM NFSAIDC"), QList<double>({50, 0, 0}));
}

TEST_F(NFSeVinculada, LayoutVersao2FazPedidoENotaUmaSoVez)
{
    processaNL();
    // The invoice carries the city's ISS figures, not the service list's.
    EXPECT_EQ(numeros("SELECT TOTALISS, VALORISSRETIDO, VLRRETPISCOFINS, TOTALNF FROM NFSAIDC"),
              QList<double>({20, 20, 36.5, 963.5}));
    // The rate is kept as text here, with a decimal comma.
    EXPECT_EQ(coluna("SELECT ALIQUOTASISS FROM NFSAIDC"), QStringLiteral("2,00"));
    // The item agrees with the header: 2 % of 1000 is 20, where the service list's 5 % would have
    // given 50.
    EXPECT_EQ(numeros("SELECT ALIQISS, VALORISS FROM NFSAIDI"), QList<double>({2, 20}));
    EXPECT_EQ(numeros("SELECT ALIQISS FROM PEDIDOI WHERE TIPOPEDIDO = '51'"), QList<double>({2}));
    const QString nota = coluna("SELECT NUMNF FROM NFSAIDC");
    EXPECT_EQ(coluna("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC"), QStringLiteral("NF/") + nota);
    EXPECT_EQ(coluna("SELECT STATUS || '/' || NUMNF || '/' || NUMERONFSE FROM LOTENFSE"),
              QStringLiteral("5/%1/202400000000077").arg(nota));
    // A second consultation of the batch finds the invoice made.
    processaNL();
    // The second run makes neither another order nor another invoice, although the answer was
    // stored again in full.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM PEDIDOC"), QStringLiteral("1"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC"), QStringLiteral("1"));
}

TEST_F(NFSeVinculada, LayoutVersao2FalhaNaNotaNaoDeixaPedidoNemNumero)
{
    // The invoice's item cannot be written, after its order and header were.
    banco.executar("CREATE EXCEPTION E_FALHA_TESTE 'item recusado'");
    // Any insert into NFSAIDI now fails, which stops the chain in the middle and shows whether the
    // earlier writes are taken back.
    banco.executar("CREATE TRIGGER T_FALHA_TESTE FOR NFSAIDI BEFORE INSERT AS BEGIN EXCEPTION E_FALHA_TESTE; END");
    // The failure is not raised: it has to be looked for in the batch's error list.
    ASSERT_NO_THROW(processaNL());
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM PEDIDOC"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC"), QStringLiteral("0"));
    // The receivable still names its own document, so it was not left pointing at an invoice that
    // does not exist.
    EXPECT_EQ(coluna("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC"), QStringLiteral("DP/000555"));
    EXPECT_EQ(coluna("SELECT COALESCE(NUMERONFSE, '-') FROM LOTENFSE"), QStringLiteral("-"));
    EXPECT_NE(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("5"));
    // The error text is still there although the order and the invoice are gone, so it must not be
    // written as part of the work that is undone.
    EXPECT_TRUE(coluna("SELECT LISTAERROS FROM COMPLNFSE").contains(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ")));
    EXPECT_TRUE(sincronizacao.fila.isEmpty());
}

}  // namespace

namespace {

TEST_F(NFSeVinculada, LayoutVersao2SemValorDeServicoDescartaOLoteParaNovaEmissao)
{
    guardaResposta(respostaVinculadaNL(QStringLiteral("<ValorServicos>0.00</ValorServicos>"), QStringLiteral("0.00")));
    // Calls the processor directly because processaNL has its amounts built in.
    ASSERT_NO_THROW(TclassProcessaNFSENL(cn.get(), QStringLiteral("01")).PProcessaRetornoConsLote(40));
    // Both the batch and its RPS row are deleted, not marked with a status. The receivable keeps
    // its document DP/000555, and no order is made.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM COMPLNFSE"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM LOTENFSE"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM PEDIDOC"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC"), QStringLiteral("DP/000555"));
    EXPECT_TRUE(sincronizacao.fila.isEmpty());
}

}  // namespace

}  // namespace teste_nfse_engine_processing_processa_nfse_vinculado_test
