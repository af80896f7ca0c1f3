/*
 * Issues invoices through TClassGeraXMLNFSeSP against a scripted city and checks both what the
 * city received and what the database kept. A test may first script the city's answer with
 * definirCidade, then calls emite, which returns an empty string or the failure message. After
 * that it reads the tables through coluna and status, and the sent documents through
 * documentosNFSe. The transmission's log is a third witness: it must be created before the issue
 * and is consumed by tentativasDoLog.
 */
#include "nfse/engine/generator/gera_xml_nfse_sp.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "emissao_nfse_teste.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The São Paulo city's issue end to end: the request signed and sent by the
// signer stand-in to the fake São Paulo city, whose keys pair each RPS with
// its NFS-e, its refusals, its silence and the cancellation.

namespace teste_nfse_engine_generator_emissao_nfse_sp_test {

namespace {

using ::testing::HasSubstr;

// Binds the shared fixture to one generator type and to provider number 1, so the tests below only
// vary the city's answers.
class EmissaoNFSeSP : public TesteEmissaoNFSe {
protected:
    void configuraCidade() override
    {
        // SetUp calls this after the fake city is started, so its address is already known here.
        gravaParanfse(1, cidade->urlNFSeSP());
    }
    QString emite(int Quantidade) { return TesteEmissaoNFSe::emite<TClassGeraXMLNFSeSP>(Quantidade); }
    // The send's attempt lines of the log, without date and sender.
    QStringList tentativasDoLog()
    {
        // The name is taken while the log is still open, because the next call releases it. The
        // file is then read whole and deleted, so a later round finds only its own lines.
        const QString arquivo = GetLogNFSe()->NomeArquivo();
        LiberarLogNFSe();
        const QString texto = FLeArquivoTexto(arquivo);
        PApagaArquivo(arquivo);
        QStringList linhas;
        for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
            // Everything up to the first "] " is cut, which drops the date and sender. A later "]
            // " inside the message stays, as the section runs to the end of the line.
            const QString mensagem = linha.section(QStringLiteral("] "), 1);
            if (linha.contains(QStringLiteral("[TClassTransmiteNFSeSP"))
                && (mensagem.startsWith(QStringLiteral("Metodo: ")) || mensagem.startsWith(QStringLiteral("Apos "))
                    || mensagem.startsWith(QStringLiteral("Tentativas:"))))
                linhas << mensagem;
        }
        return linhas;
    }
};

TEST_F(EmissaoNFSeSP, UmOuDoisRPSEmitidosPelasChavesDaResposta)
{
    // One RPS must go out under the single-request root and two under the batch root. The space
    // closing each root text makes the match stop at the full element name.
    for (const auto& [quantidade, raiz] : {std::pair{1, "<PedidoEnvioRPS "}, std::pair{2, "<PedidoEnvioLoteRPS "}}) {
        SCOPED_TRACE(quantidade);
        // Both rounds issue invoice 11 again, so the rows of the first must go, or the column
        // reads below would mix the two rounds. The queue is emptied too, as its size is compared
        // with this round's quantity.
        banco.executar("DELETE FROM LOTENFSE");
        banco.executar("DELETE FROM COMPLNFSE");
        banco.executar("DELETE FROM NFSAIDC");
        sincronizacao.fila.clear();
        CriarLogNFSe(QStringLiteral("TesteSP"), QStringLiteral("S"));
        ASSERT_EQ(emite(quantidade), QString());
        // Answered at the first attempt.
        const QStringList tentativas = tentativasDoLog();
        // An attempt logs three lines and the summary adds one, so a single attempt gives 3 + 1 =
        // 4. Index 2 is the attempt's count and index 3 the summary.
        ASSERT_EQ(tentativas.size(), 4);
        EXPECT_EQ(tentativas[2], QStringLiteral("Metodo: enviocompleto tentativas: 1"));
        EXPECT_TRUE(tentativas[3].startsWith(QStringLiteral("Tentativas:1, Arquivo Retorno:")
                                             + QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_retorno_loterps_"))))
            << tentativas[3].toStdString();
        EXPECT_THAT(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).last().toStdString(), HasSubstr(raiz));
        EXPECT_EQ(status(), QStringLiteral("5"));
        QStringList esperados;
        // Both queries are ordered by NUMNF, so position by position the joined lists prove that
        // each invoice received the number of its own RPS and not that of its neighbour. The RPS
        // numbers are read back, since they are not reset between rounds.
        for (const QString& rps : coluna("SELECT NUMERORPS FROM LOTENFSE ORDER BY NUMNF").split(QLatin1Char(',')))
            esperados << cidade->nfseDoRps(rps);
        EXPECT_EQ(coluna("SELECT NUMERONFSE FROM NFSAIDC ORDER BY NUMNF"), esperados.join(QLatin1Char(',')));
        EXPECT_EQ(sincronizacao.fila.size(), quantidade);
        // The request as sent, followed by the city's answer.
        EXPECT_THAT(coluna("SELECT FIRST 1 NFSEGERADA FROM LOTENFSE").toStdString(), HasSubstr("<procNFSe>"));
    }
    // Neither round had to wait, since the city answered at once.
    EXPECT_TRUE(esperas.isEmpty());
}

TEST_F(EmissaoNFSeSP, ErrosDaCidadeViramAListaDoLote)
{
    // Two codes in one answer, to show that the refusals are gathered into one list.
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("1206,1207")});
    // "Erro: " opens the list once, and each refusal ends with a carriage return. The message
    // keeps the last one while the stored LISTAERROS does not, hence the trimmed comparison.
    const QString erros = QStringLiteral("Erro: Recusa 1206 da prefeitura\rRecusa 1207 da prefeitura\r");
    EXPECT_EQ(emite(1), QStringLiteral("Erro ao gerar o XML da NFS-e: Ao transmitir o lote, o seguinte erro foi "
                                       "encontrado: \r")
                            + erros);
    EXPECT_EQ(coluna("SELECT LISTAERROS FROM COMPLNFSE"), erros.trimmed());
    // Status 3 with the list; the RPS without document then left the batch.
    EXPECT_EQ(status(), QStringLiteral("7"));
    // A refused batch must leave no invoice with an NFS-e number.
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM NFSAIDC WHERE NUMERONFSE IS NOT NULL"), QStringLiteral("0"));
}

TEST_F(EmissaoNFSeSP, CidadeEmSilencioDezVezes)
{
    cidade->definirCidade(QStringLiteral("RecepcionarLoteRps"), {QStringLiteral("silencio")});
    CriarLogNFSe(QStringLiteral("TesteSP"), QStringLiteral("S"));
    EXPECT_THAT(emite(1).toStdString(), HasSubstr("Não houve comunicação com a prefeitura."));
    EXPECT_EQ(cidade->documentosNFSe(QStringLiteral("RecepcionarLoteRps")).size(), 10);
    // The parentheses matter: this is ten elements of 10000, while braces would make a list of the
    // two values. The waits are only recorded, so the hundred seconds they add up to are not
    // spent.
    EXPECT_EQ(esperas, QList<int>(10, 10000));
    EXPECT_EQ(status(), QStringLiteral("7"));
    // Each attempt is logged, then their count and the answer awaited.
    const QStringList linhas = tentativasDoLog();
    // Ten attempts of three lines plus the final summary: 3 * 10 + 1 = 31.
    ASSERT_EQ(linhas.size(), 31);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(linhas[3 * i], QStringLiteral("Metodo: enviocompleto, antes execucao comando."));
        EXPECT_EQ(linhas[3 * i + 1], QStringLiteral("Apos execucao comando"));
        EXPECT_EQ(linhas[3 * i + 2], QStringLiteral("Metodo: enviocompleto tentativas: %1").arg(i + 1));
    }
    EXPECT_TRUE(linhas.last().startsWith(QStringLiteral("Tentativas:10, Arquivo Retorno:")
                                         + QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_retorno_loterps_"))))
        << linhas.last().toStdString();
}

TEST_F(EmissaoNFSeSP, CancelamentoSoComOSucessoDaCidade)
{
    // The first invoice is number 11 and its RPS is number 1, which is why the calls below pair
    // RPS "1" with invoice "00000011".
    ASSERT_EQ(emite(2), QString());
    TClassGeraXMLNFSeSP gerador(cn.get(), QStringLiteral("01"));
    cidade->definirCidade(QStringLiteral("CancelarNfse"), {QStringLiteral("negado")});
    try {
        gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                         QStringLiteral("A"), {});
        // Reached only if the refused cancellation returned normally, which must count as a
        // failure.
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A prefeitura não autorizou o cancelamento da nota fiscal."));
    }
    // The refusal leaves the batch row as issued; the same generator then repeats the request and
    // succeeds.
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("5"));

    cidade->definirCidade(QStringLiteral("CancelarNfse"), {QStringLiteral("ok")});
    ASSERT_NO_THROW(gerador.GerarXMLCancelamentoNFSe(cidade->nfseDoRps(QStringLiteral("1")), QStringLiteral("00000011"),
                                                     QStringLiteral("A"), {}));
    EXPECT_EQ(coluna("SELECT STATUS FROM LOTENFSE WHERE NUMERORPS = '1'"), QStringLiteral("6"));
    EXPECT_THAT(coluna("SELECT CANCELXML FROM LOTENFSE WHERE NUMERORPS = '1'").toStdString(),
                HasSubstr("<procCancNFSe>"));
    // The latest request is read, the one sent after the city was told to accept.
    EXPECT_THAT(cidade->documentosNFSe(QStringLiteral("CancelarNfse")).last().toStdString(),
                HasSubstr("<PedidoCancelamentoNFe "));
}

TEST_F(EmissaoNFSeSP, ConsultasDoLoteGuardamARespostaSemMexerNasNotas)
{
    ASSERT_EQ(emite(1), QString());
    // The highest batch is the one just issued, so adding one to it further down gives a number
    // that has no batch.
    const int lote = coluna("SELECT MAX(LOTE) FROM COMPLNFSE").toInt();
    TClassGeraXMLNFSeSP gerador(cn.get(), QStringLiteral("01"));
    // Both queries share a signature, so a member pointer lets one loop check them with the same
    // steps.
    const struct {
        const char* operacao;
        const char* raiz;
        void (TClassGeraXMLNFSeSP::*consulta)(int);
    } casos[] = {{"ConsultarSituacaoLoteRps", "<ConsultarSituacaoLoteRpsEnvio ", &TClassGeraXMLNFSeSP::GerarXMLConsultaSituacao},
                 {"ConsultarLoteRps", "<ConsultarLoteRpsEnvio ", &TClassGeraXMLNFSeSP::GerarXMLConsultaLote}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operacao);
        // Emptied before each query, so that a filled RETORNOXML can come only from the query
        // under test and not from the issue or the previous case.
        banco.executar("UPDATE COMPLNFSE SET RETORNOXML = NULL");
        // The inner parentheses are required: a call binds tighter than .* and would otherwise be
        // applied to the pointer itself.
        ASSERT_NO_THROW((gerador.*c.consulta)(lote));
        const QStringList pedidos = cidade->documentosNFSe(QString::fromLatin1(c.operacao));
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_THAT(pedidos[0].toStdString(), HasSubstr(c.raiz));
        EXPECT_THAT(pedidos[0].toStdString(),
                    HasSubstr("<Protocolo xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\""));
        EXPECT_FALSE(coluna("SELECT RETORNOXML FROM COMPLNFSE").isEmpty());
    }
    // Asking about the batch must not move its status, nor leave the request and answer files
    // behind in the schema folder.
    EXPECT_EQ(status(), QStringLiteral("5"));
    EXPECT_TRUE(QDir(FDiretorioXSDNFSe())
                    .entryList({QStringLiteral("temp_consulta_*"), QStringLiteral("temp_resposta_*")})
                    .isEmpty());
    try {
        gerador.GerarXMLConsultaLote(lote + 1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lote não encontrado!"));
    }
}

}  // namespace

}  // namespace teste_nfse_engine_generator_emissao_nfse_sp_test
