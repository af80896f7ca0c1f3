/*
 * Drives the consultation of a single RPS, from the request XML to the database rows that its
 * answer changes, with the city's replies scripted per service. The base fixture puts the RPS in
 * batch 40 at status 2, runs the processing and hands back its result text. The tests then compare
 * LOTENFSE, NFSAIDC, the recorded pauses and the synchronization queue, so replies and rows must
 * be in place before the consultation runs. One derived fixture adds the receivable, tax and
 * operation rows from which an order and an invoice are built. The other reaches the same
 * consultation by issuing a whole batch.
 */
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/transmission/transmite_nfse.h"
#include "support/esquemas_nfse.h"
#include "emissao_nfse_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The consultation of one RPS at the city hall through the signer stand-in,
// which the per-branch installation runs after an issue: the NFS-e number
// lands on the invoice and the batch row, and an RPS without invoice first
// gets its billed order and invoice.

namespace teste_nfse_engine_generator_consulta_nfse_rps_test {

namespace {

using ::testing::HasSubstr;

class ConsultaNFSeRps : public TesteEmissaoNFSe {
protected:
    void configuraCidade() override
    {
        esquemasNFSe::instalaEsquemasCidade(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
        gravaParanfse(0, cidade->urlNFSe());
        // The password holds "<" and "&" so that the first test can see it escaped in the request.
        // ESTADO matters to the fixture without invoice: its client is moved to PB, which makes
        // the sale an out-of-state one.
        banco.executar("UPDATE FILIAIS SET SENHAISSDIGITAL = 'S<&1', FRASEISSDIGITAL = 'FRASE', ESTADO = 'RN' WHERE "
                       "CODEMPRESA = '01'");
    }
    void SetUp() override
    {
        TesteEmissaoNFSe::SetUp();
        QDir().mkpath(FDiretorioXSDNFSe());
        // The QFile is local, so its destructor flushes and closes the header when SetUp ends,
        // before a test body reads the folder.
        QFile cabecalho(QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("cabecalho_envio.xml")));
        ASSERT_TRUE(cabecalho.open(QIODevice::WriteOnly));
        cabecalho.write("<cabecalho versao=\"1.00\"><versaoDados>1.00</versaoDados></cabecalho>");
    }

    // An RPS of batch 40 at status 2; with an invoice unless SemNota.
    std::unique_ptr<TObjRPS> rpsDoLote(bool SemNota)
    {
        // Number 11 must agree with the NUMERORPS of the rows inserted below, and it is also the
        // key by which the tests ask the simulated city for the NFS-e number.
        auto rps = rpsDeTeste(QStringLiteral("11"));
        if (SemNota) {
            rps->NumNF.clear();
            rps->SerieNF.clear();
            // The row names receivable DP/000555 of client 00000007 in place of an invoice.
            // ConsultaNFSeRpsSemNota inserts that same key into DOCUREC, DOCURECPLU and
            // DOCUPAGPLU, so the keys have to change together.
            banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
                           "TIPODOCTO, CODDOCTO) VALUES ('01', 40, '11', 'NF', '1', 2, '00000007', 'DP', '000555')");
        } else {
            banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, CODCLIENTE, "
                           "NUMNF, SERIENF) VALUES ('01', 40, '11', 'NF', '1', 2, '00000007', '00000011', 'A')");
            // The invoice starts without NUMERONFSE; the tests read that column to see whether the
            // consultation filled it.
            banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000011', 'A')");
        }
        return rps;
    }
    // A column's values as text, for readable failures.
    std::string valores(const char* Sql) { return coluna(Sql).toStdString(); }
    // Batch 40 and branch 01 are fixed here, so rows under other keys are not the ones asked for.
    // The branch argument stays 01 even when a test logs in to 02. A failure may come back as the
    // returned text or as an exception, which this helper lets through.
    QString consulta(TObjRPS& RPS)
    {
        QString resultado;
        TClassGeraXMLNFSe::FProcessarConsulta(cn.get(), RPS, resultado, QStringLiteral("40"), QStringLiteral("01"));
        return resultado;
    }
};

TEST_F(ConsultaNFSeRps, RespostaDaCidadeDecideONumeroEOStatus)
{
    // The first field scripts the city and the others are expectations. "Concluído." comes back
    // with and without a number, so only the status tells the two apart: 5 with one, 1 without.
    struct Caso {
        const char* passo;
        const char* resultado;
        const char* status;
        bool comNumero;
        int esperas;
    };
    const Caso casos[] = {{"ok", "Concluído.", "5", true, 1},
                          {"semnumero", "Concluído.", "1", false, 1},
                          // No answer after 201 pauses: back to 0.
                          {"silencio", "Erro.", "0", false, 201}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        // Each round inserts the same keys again, and the queries below have no WHERE, so rows
        // left from the round before would show up in their results.
        banco.executar("DELETE FROM LOTENFSE");
        banco.executar("DELETE FROM NFSAIDC");
        // Pauses and queue entries pile up over consultations; without clearing them, the counts
        // of one case would include those of the case before.
        esperas.clear();
        sincronizacao.fila.clear();
        cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QString::fromLatin1(c.passo)});
        auto rps = rpsDoLote(false);
        EXPECT_EQ(consulta(*rps), QString::fromUtf8(c.resultado));
        EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QString::fromLatin1(c.status));
        // A null QString equals an empty one in Qt, so the cases without a number match the ''
        // that COALESCE gives for NULL.
        const QString numero = c.comNumero ? cidade->nfseDoRps(QStringLiteral("11")) : QString();
        EXPECT_EQ(coluna("SELECT COALESCE(NUMERONFSE, '') FROM NFSAIDC"), numero);
        EXPECT_EQ(coluna("SELECT COALESCE(NUMERONFSE, '') FROM LOTENFSE"), numero);
        // Parentheses make a list of c.esperas entries, each 300: the silent case expects 201
        // entries of 300. With braces it would be a list of the two values instead.
        EXPECT_EQ(esperas, QList<int>(c.esperas, 300));
        // Only a consultation that brings a number queues something to synchronize.
        EXPECT_EQ(sincronizacao.fila.size(), c.comNumero ? 1 : 0);
        if (c.comNumero) {
            EXPECT_EQ(coluna("SELECT CODIGOVERIFICACAO FROM LOTENFSE"), QStringLiteral("CV11"));
        }
    }
    const QStringList pedidos = cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps"));
    // The assertion ends the test on an empty list, since first() may not be called on one.
    ASSERT_FALSE(pedidos.isEmpty());
    // The branch's credentials, escaped as XML text.
    EXPECT_THAT(pedidos.first().toStdString(),
                HasSubstr("<IdentificacaoRps><Numero>11</Numero><Serie>NF</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                          "<Prestador><CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj><InscricaoMunicipal>998877"
                          "</InscricaoMunicipal><Senha>S&lt;&amp;1</Senha><FraseSecreta>FRASE</FraseSecreta>"));
    // The request with those credentials is gone once the signer ended.
    TClassTransmiteNFSe transmissor(cn.get(), QStringLiteral("01"));
    EXPECT_TRUE(QDir(transmissor.DiretorioXmlNFSe())
                    .entryList({QStringLiteral("Consulta*.xml")}, QDir::Files)
                    .isEmpty());
}

// Same silence as in the table above, where the status falls from 2 to 0; here the row already has
// a number, and that keeps it at 5.
TEST_F(ConsultaNFSeRps, NFSeJaNumeradaNaoVoltaAZeroSemResposta)
{
    cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QStringLiteral("silencio")});
    auto rps = rpsDoLote(false);
    // Has to follow rpsDoLote, which inserts the row at status 2 and without a number.
    banco.executar("UPDATE LOTENFSE SET NUMERONFSE = '77', STATUS = 5");
    EXPECT_EQ(consulta(*rps), QStringLiteral("Erro."));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("5"));
}

TEST_F(ConsultaNFSeRps, FalhaDoAssinadorEncerraAEsperaOuVoltaComoMensagem)
{
    // A fatal error on the signer's console ends the wait at once.
    qputenv("MOVANTA_SENHA_CERTIFICADO", "errada");
    auto rps = rpsDoLote(false);
    EXPECT_EQ(consulta(*rps), QStringLiteral("Erro."));
    // One pause of 300, against the 201 of a city that stays silent: the wait stopped at its first
    // look instead of running out.
    EXPECT_EQ(esperas, QList<int>({300}));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE"), QStringLiteral("0"));

    // A smart card's failure is the result, not raised.
    banco.executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S'");
    cartaoComPinCancelado();
    // Drops the shared instance, so the consultation below does not go on with one created before
    // the two updates.
    TCertificadoDigitalBO::destruirInstancia();
    EXPECT_EQ(consulta(*rps), QStringLiteral("A operação foi cancelada pelo usuário."));
}

// The per-branch installation consults for the logged branch: the NFS-e
// number goes to that branch's invoice, and the smart-card answer is read
// with that branch's NF-e settings.
TEST_F(ConsultaNFSeRps, NotaEConfiguracaoA3DaFilialLogada)
{
    cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QStringLiteral("ok")});
    auto rps = rpsDoLote(false);
    // Branch 02 gets an invoice with the same number and series as the one rpsDoLote made for 01,
    // so the branch is the only thing that can tell them apart.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('02', '00000011', 'A')");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, LOG, CERTIFICADOA3) VALUES ('02', 'N', 'N')");
    // Logs in to 02 for the rest of the test, while consulta still passes 01; the two differ on
    // purpose.
    SessaoDeTeste logada{QStringLiteral("02")};
    EXPECT_EQ(consulta(*rps), QStringLiteral("Concluído."));
    // The rows arrive joined by commas, and ORDER BY fixes their order. "01:-" means that the
    // invoice of branch 01 still has no number.
    EXPECT_EQ(coluna("SELECT CODEMPRESA || ':' || COALESCE(NUMERONFSE, '-') FROM NFSAIDC ORDER BY CODEMPRESA"),
              QStringLiteral("01:-,02:") + cidade->nfseDoRps(QStringLiteral("11")));

    // The card's PIN prompt was cancelled: told only when the logged
    // branch's NF-e settings say A3.
    banco.executar("UPDATE LOTENFSE SET STATUS = 2, NUMERONFSE = NULL");
    banco.executar("UPDATE NFECERT SET CERTIFICADOA3 = 'S'");
    // First half of a pair: A3 is on for 01 and off for the logged 02, and the cancellation text
    // must not come back. The update further down swaps the two flags and expects the text, so
    // both halves together show which branch's setting is read.
    banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = 'S' WHERE CODEMPRESA = '01'");
    cartaoComPinCancelado();
    TCertificadoDigitalBO::destruirInstancia();
    const QString cancelada = QStringLiteral("A operação foi cancelada pelo usuário.");
    EXPECT_NE(consulta(*rps), cancelada);
    banco.executar("UPDATE PARANFE SET CERTIFICADOA3 = CASE CODEMPRESA WHEN '02' THEN 'S' ELSE 'N' END");
    EXPECT_EQ(consulta(*rps), cancelada);
}

TEST_F(ConsultaNFSeRps, PedidoSemSenhaNaPrefeitura5EComAmbienteSemEndereco)
{
    const QString arquivo = banco.pasta().arquivo(QStringLiteral("consulta.xml"));
    auto rps = rpsDeTeste(QStringLiteral("11"));
    // Code 5 must leave out both credential elements and code 0 must write both; the comparisons
    // with "prefeitura != 5" cover the two rounds with the same lines.
    for (const int prefeitura : {5, 0}) {
        TClassGeraXMLNFSe::GravaConsultaNfseRps(arquivo, prefeitura, *rps, QStringLiteral("1"), QStringLiteral("2"),
                                                QString(), QString());
        const QString texto = FLeArquivoTexto(arquivo);
        // The mask keeps only the read bits of group and others, so an empty result means that
        // neither may read the request, which can carry a password.
        EXPECT_EQ(QFile::permissions(arquivo) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions());
        EXPECT_EQ(texto.contains(QStringLiteral("<Senha>")), prefeitura != 5);
        EXPECT_EQ(texto.contains(QStringLiteral("<FraseSecreta>")), prefeitura != 5);
        EXPECT_TRUE(texto.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ConsultarNfseRpsEnvio "
                                                    "xmlns=\"http://www.abrasf.org.br/nfse.xsd\">")));
    }
    // Environment "3" has no address: the signer gets an empty one.
    banco.executar("UPDATE PARANFSE SET TIPOAMBIENTE = '3'");
    // Called for its rows only; the RPS it returns is dropped, because the one built at the top
    // has the same number.
    rpsDoLote(false);
    consulta(*rps);
    const QString saida = FLeArquivoTexto(QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_resposta_cons_11.xml.txt")));
    // The expected text ends with the opening quote of the next argument. That shows the empty
    // address keeps its own place on the command line rather than vanishing and shifting the
    // arguments after it.
    EXPECT_THAT(saida.toStdString(), HasSubstr("consultasituacaoNFSE_NL \"\" \""));
}

// Prepares what an RPS without invoice needs before an order and an invoice can be made from it:
// service list, tax parameters, operations, client, receivable with complements, and a logged user
// and date. Tests add the service itself through servico before they consult.
class ConsultaNFSeRpsSemNota : public ConsultaNFSeRps {
protected:
    void SetUp() override
    {
        ConsultaNFSeRps::SetUp();
        // The municipality is the same 2408102 as in the service list below and in the XML of
        // servico.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nMunicipioNFSeConsultaRps=2408102\n"));
        // The rate of 2 % gives the expected ISS: 1000.00 x 2 % = 20.00. The list has the item as
        // 105 and the city's XML as 1.05.
        banco.executar("INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO, ALIQUOTAISS) "
                       "VALUES ('2408102', '6202300', '105', 2)");
        // Leaves the row inserted next as the only PARATLM row.
        banco.executar("DELETE FROM PARATLM");
        // 501 is the operation inside the state and 601 the one outside. With the branch in RN and
        // the client in PB, the tests expect 601, whose NOP 6933SERV shows up as CFOP 6933.
        banco.executar("INSERT INTO PARATLM (INTEGGERAL, IMP_PADRAO_BOL_MANUAL, UN_SAIDA_PROD_FATOR_CONVERSAO, ALIQIRRF, "
                       "CODOPERNFSERVDENTROEST, CODOPERNFSERVFORAEST) VALUES (0, 'N', 'N', 1.5, '501', '601')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, TPOPERACAO) VALUES ('501', '5933SERV', '1')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, TPOPERACAO) VALUES ('601', '6933SERV', '1')");
        banco.executar("UPDATE CLIENTE SET ESTADO = 'PB' WHERE CODCLIENTE = '00000007'");
        banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO) VALUES ('01', "
                       "'00000007', 'DP', '000555', 1000)");
        // The complements are stored under branch 00, while the receivable itself is under 01.
        // ECOM and PED-9 are expected again on the order item.
        banco.executar("INSERT INTO DOCURECPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOINTEGRACAO, "
                       "CODINTEGRACAO) VALUES ('00', '00000007', 'DP', '000555', 'ECOM', 'PED-9')");
        banco.executar("INSERT INTO DOCUPAGPLU (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES ('00', '00000007', "
                       "'DP', '000555')");
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao::get()->DefineUsuario(QStringLiteral("MARIA"));
        // Pins the movement date, so the session's date does not depend on the day the tests run.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2024, 5, 10), QTime()));
    }
    // Valores goes in as ready markup, so callers pass whole elements. The three values are
    // replaced in one arg() call, which leaves a "%" sequence inside a value alone. The
    // description is 80 letters long so that a cut can be seen, and the net value is always
    // 980.00, that is 1000.00 less 20.00 of ISS.
    void servico(const char* Valores, const char* IssRetido)
    {
        cidade->definirServicoRps(QStringLiteral("11"),
                                  QStringLiteral("<Servico><Valores>%1</Valores><IssRetido>%2</IssRetido>"
                                                 "<ItemListaServico>1.05</ItemListaServico><Discriminacao>%3"
                                                 "</Discriminacao><CodigoMunicipio>2408102</CodigoMunicipio></Servico>")
                                      .arg(QString::fromUtf8(Valores), QString::fromUtf8(IssRetido),
                                           QString(80, QLatin1Char('D'))),
                                  QStringLiteral("980.00"));
    }
};

TEST_F(ConsultaNFSeRpsSemNota, NFSeDoRecebivelViraPedidoENotaComONumero)
{
    servico("<ValorServicos>1000.00</ValorServicos><ValorPis>6.50</ValorPis>", "1");
    auto rps = rpsDoLote(true);
    // The log has to exist before the consultation, because the order of the writes is read from
    // it afterwards.
    CriarLogNFSe(QStringLiteral("Consulta"), QStringLiteral("S"));
    EXPECT_EQ(consulta(*rps), QStringLiteral("Concluído."));
    const QString nfse = cidade->nfseDoRps(QStringLiteral("11"));
    // The log follows each write of the invoice, in order.
    const QString arquivoLog = GetLogNFSe()->NomeArquivo();
    // The file name is taken before this call, as the log object is released here; the text is
    // read only after that.
    LiberarLogNFSe();
    QStringList passos;
    // Keeps lines with both the generator's tag and "QVD", then drops everything up to the first
    // "] ", so that only the message is compared.
    for (const QString& linha : FLeArquivoTexto(arquivoLog).split(QStringLiteral("\r\n")))
        if (linha.contains(QStringLiteral("[TClassGeraXMLNFSe")) && linha.contains(QStringLiteral("QVD")))
            passos << linha.section(QStringLiteral("] "), 1);
    // The first two messages carry no number; 00000001 appears once the item is written. The
    // header's start and end enclose the other steps, from the item through the receivable and its
    // complements to the apportioned total.
    EXPECT_EQ(passos, QStringList({QStringLiteral("Inicia PGeraNfSaidQVD."), QStringLiteral("Inicia PGeraNfSaidIQVD."),
                                   QStringLiteral("Finalizado PGeraNfSaidIQVD. NF:00000001"),
                                   QStringLiteral("Inicia PAtualizaDocuRecQVD. NF:00000001"),
                                   QStringLiteral("Finaliza PAtualizaDocuRecQVD. NF:00000001"),
                                   QStringLiteral("Inicializa PAtualizaMoviRecQVD. NF:00000001"),
                                   QStringLiteral("Finaliza PAtualizaMoviRecQVD. NF:00000001"),
                                   QStringLiteral("Inicia PAtualizaDocuRecPLUQVD. NF:00000001"),
                                   QStringLiteral("Finaliza PAtualizaDocuRecPLUQVD. NF:00000001"),
                                   QStringLiteral("Inicia PAtualizaDocuPagPLUQVD. NF:00000001"),
                                   QStringLiteral("Finaliza PAtualizaDocuPagPLUQVD. NF:00000001"),
                                   QStringLiteral("Inicializa PTotalRateioNfSaidIQVD. NF:00000001"),
                                   QStringLiteral("Finaliza PTotalRateioNfSaidIQVD. NF:00000001"),
                                   QStringLiteral("Finalizado PGeraNfSaidQVD.")}));
    // Invoice 00000001 of series "A" (the branch has no service series),
    // at the listed rate of 2 %, retained; the client is out of state.
    EXPECT_EQ(valores("SELECT NUMNF || '/' || SERIE || '/' || CODOPER || '/' || CAST(TOTALISS AS NUMERIC(9, 2)) || '/' || "
                      "CAST(VALORISSRETIDO AS NUMERIC(9, 2)) || '/' || CAST(VLRRETPISCOFINS AS NUMERIC(9, 2)) || '/' || "
                      "CAST(TOTALNF AS NUMERIC(9, 2)) || '/' || NUMERONFSE FROM NFSAIDC"),
              "00000001/A/601/20.00/20.00/6.50/980.00/" + nfse.toStdString());
    // The header's discount spread over the item.
    EXPECT_EQ(valores("SELECT CFOP || '/' || CAST(TOTALRATEADO AS NUMERIC(9, 2)) FROM NFSAIDI"), "6933/1000.00");
    // The join ties the item to its order, so this also shows that both were saved under one
    // CODPEDIDO.
    EXPECT_EQ(valores("SELECT CFOP || '/' || CAST(ALIQISS AS NUMERIC(9, 2)) || '/' || TIPOINTEGRACAOVDA || '/' || "
                      "CODINTEGRACAOVDA FROM PEDIDOC C JOIN PEDIDOI I ON I.CODPEDIDO = C.CODPEDIDO"),
              "6933/2.00/ECOM/PED-9");
    // Of the 80 letters sent, LINHA1 keeps 50 and DESCLIVRE all 80.
    EXPECT_EQ(valores("SELECT CHAR_LENGTH(LINHA1) || '/' || CHAR_LENGTH(DESCLIVRE) FROM PRDNCAD"), "50/80");
    // The receivable and its complements now name the invoice.
    for (const char* tabela : {"DOCUREC", "DOCURECPLU", "DOCUPAGPLU"})
        EXPECT_EQ(coluna(QStringLiteral("SELECT TIPODOCTO || '/' || CODDOCTO FROM %1").arg(QLatin1String(tabela))),
                  QStringLiteral("NF/00000001"))
            << tabela;
    // The row pointed to DP/000555 before; it now names the new invoice, next to status 5 and the
    // number.
    EXPECT_EQ(valores("SELECT STATUS || '/' || TIPODOCTO || '/' || NUMNF || '/' || NUMERONFSE FROM LOTENFSE"),
              "5/NF/00000001/" + nfse.toStdString());
    EXPECT_EQ(sincronizacao.fila.size(), 1);
}

TEST_F(ConsultaNFSeRpsSemNota, ServicoZeradoSoGuardaOIRRF)
{
    // PIS and COFINS are sent as 6.50 and 30.00 but expected as 0.00 on the invoice, since the
    // service value is zero. The IRRF of 15.00 stays, with the rate of 1.5 from PARATLM.
    servico("<ValorServicos>0</ValorServicos><ValorIr>15.00</ValorIr><ValorPis>6.50</ValorPis><ValorCofins>30.00"
            "</ValorCofins>",
            "2");
    auto rps = rpsDoLote(true);
    EXPECT_EQ(consulta(*rps), QStringLiteral("Concluído."));
    EXPECT_EQ(valores("SELECT CAST(IRRF AS NUMERIC(9, 2)) || '/' || CAST(ALIQIRRF AS NUMERIC(9, 2)) || '/' || "
                      "CAST(VLRRETPISCOFINS AS NUMERIC(9, 2)) || '/' || CAST(VALORISSRETIDO AS NUMERIC(9, 2)) FROM NFSAIDC"),
              "15.00/1.50/0.00/0.00");
    EXPECT_EQ(valores("SELECT OBSERVACAO FROM NFSAIDC"), "Valor do IRRF: R$15,00");
    // COALESCE is needed on both sides, as one NULL would turn the whole concatenation into NULL.
    // "/0" means that neither description field was filled.
    EXPECT_EQ(valores("SELECT COALESCE(LINHA1, '') || '/' || COALESCE(CHAR_LENGTH(DESCLIVRE), 0) FROM PRDNCAD"), "/0");
}

// The trigger refuses the invoice item, in the middle of the invoice's writes. Order, invoice
// header, receivable and batch row must then all read as they did before the consultation.
TEST_F(ConsultaNFSeRpsSemNota, FalhaNaNotaNaoDeixaPedidoNemNumero)
{
    servico("<ValorServicos>1000.00</ValorServicos>", "2");
    banco.executar("CREATE EXCEPTION E_FALHA_TESTE 'item recusado'");
    banco.executar("CREATE TRIGGER T_FALHA_TESTE FOR NFSAIDI BEFORE INSERT AS BEGIN EXCEPTION E_FALHA_TESTE; END");
    auto rps = rpsDoLote(true);
    try {
        consulta(*rps);
        // Reached only when the consultation did not throw, so a silent success fails the test
        // too.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message().toStdString(), HasSubstr("Erro ao gravar NFS-e gerada no banco: "));
    }
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM PEDIDOC"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC"), QStringLiteral("0"));
    EXPECT_EQ(coluna("SELECT TIPODOCTO || '/' || CODDOCTO FROM DOCUREC"), QStringLiteral("DP/000555"));
    // Status 2 without a number is what rpsDoLote inserted, so the same RPS can be consulted
    // again.
    EXPECT_EQ(coluna("SELECT STATUS || '/' || COALESCE(NUMERONFSE, '-') FROM LOTENFSE"), QStringLiteral("2/-"));
}

// The per-branch installation asks for each RPS a batch left without NFS-e.
class EmissaoInternaBH : public ConsultaNFSeRps {
protected:
    void SetUp() override
    {
        ConsultaNFSeRps::SetUp();
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nInstalacaoInterna=S\n"));
    }
};

TEST_F(EmissaoInternaBH, LoteQueVoltaSemUmNFSeEConsultadoPorRPS)
{
    cidade->definirCidade(QStringLiteral("ConsultarLoteRps"), {QStringLiteral("parcial")});
    EXPECT_EQ(emite<TClassGeraXMLNFSeBH>(4).toStdString(), "");
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarLoteRps")).size(), 1);
    // One batch query is followed by four RPS queries, as many as the issue has RPS.
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps")).size(), 4);
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE STARTING WITH '2024'"), QStringLiteral("4"));
    // RPS 4 belongs to invoice 00000014. Comparing this pair shows that the number went to its own
    // invoice; the count above would also pass with numbers swapped.
    EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC WHERE NUMNF = '00000014'"), cidade->nfseDoRps(QStringLiteral("4")));
}

// Counterpart of the test before: with the city's batch reply left as it is, no RPS query may go
// out.
TEST_F(EmissaoInternaBH, LoteComTodosOsNFSeNaoEConsultadoPorRPS)
{
    EXPECT_EQ(emite<TClassGeraXMLNFSeBH>(4).toStdString(), "");
    EXPECT_TRUE(cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps")).isEmpty());
}

TEST_F(EmissaoInternaBH, CidadeSemComunicacaoEConsultadaPorRPSTresVezes)
{
    cidade->definirCidade(QStringLiteral("GerarNfse"), {QStringLiteral("silencio")});
    // An empty text means the issue ended without a message, although the send itself got no
    // answer; the consultations below brought the number.
    EXPECT_EQ(emite<TClassGeraXMLNFSeBH>(1), QString());
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("ConsultarNfsePorRps")).size(), 3);
    EXPECT_EQ(status(), QStringLiteral("5"));

    // When the city does not answer those either, the issue fails with the
    // send's message and the batch stays, to be consulted later: the city
    // may have issued it.
    banco.executar("DELETE FROM LOTENFSE");
    // Both tables are emptied so that the second issue starts afresh and status() reads only its
    // batch.
    banco.executar("DELETE FROM NFSAIDC");
    cidade->definirCidade(QStringLiteral("ConsultarNfsePorRps"), {QStringLiteral("silencio")});
    EXPECT_THAT(emite<TClassGeraXMLNFSeBH>(1).toStdString(), HasSubstr("Não houve comunicação com a prefeitura."));
    EXPECT_EQ(status(), QStringLiteral("0"));
}

}  // namespace

}  // namespace teste_nfse_engine_generator_consulta_nfse_rps_test
