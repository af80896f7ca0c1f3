#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "nfse/g2ka/g2ka_falso.h"
#include "nfse/g2ka/g2ka_teste.h"
#include "support/consultas_teste.h"
#include "support/sincronizacao_nfse_falsa.h"

#include <optional>
#include <gtest/gtest.h>

// The generator hands an RPS, or a cancellation, to G2KA and records its
// answer; G2KA is the stand-in, answering while the generator waits.

namespace teste_nfse_g2ka_integracao_g2ka_test {

namespace {

// Holds one customer, one invoice and one pending batch row for RPS 123 of company 01, the
// starting point for the sending tests. Tests that involve a second branch add their own rows for
// company 02.
class IntegracaoG2KA : public TesteG2KA {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the inserts and the generator below use the database
        // and the connection it provides.
        TesteG2KA::SetUp();
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'TOMADOR')");
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO) VALUES ('01', "
                       "'00000123', 'A', '00000007', '2024-03-05')");
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS) "
                       "VALUES ('01', 1, '123', 'A', '1', '00000123', 'A', 0)");
        // Replaces the generator built without a connection when the fixture was constructed. The
        // new object takes the same storage inside the optional, so the reference named gerador
        // now means this one.
        gerador_.emplace(cn.get(), QStringLiteral("01"));
    }

    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
    // Condenses the batch row to status, NFS-e number and verification code, with a hyphen for
    // each null. An untouched row reads 0:-:- and an authorised one 5:2024000000000045:AB12.
    QString lote()
    {
        return coluna(QStringLiteral("SELECT STATUS || ':' || COALESCE(NUMERONFSE, '-') || ':' || "
                                     "COALESCE(CODIGOVERIFICACAO, '-') FROM LOTENFSE"));
    }
    // Turns the outcome of a step into text that can be compared: the exception's message, or a
    // fixed text when the step ends normally. Only Exception is caught, so another type would
    // still end the test as an error.
    QString falha(const std::function<void()>& Passo)
    {
        try {
            Passo();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(sem falha)");
    }
    void responde(const QString& Status, const QString& Situacao, const QString& Codigo, const QString& Mensagem = {},
                  const QString& Verificacao = QStringLiteral("AB12"))
    {
        g2ka.roteiro << [=, this] {
            g2ka.retornoEnvio(QStringLiteral("RETSAI_0000000123.TXT"), Status, Situacao, Codigo,
                              QStringLiteral("2024000000000045"), Mensagem, Verificacao);
        };
    }
    QString processado() const { return retorno() + QStringLiteral("Processado/RETSAI_0000000123.TXT"); }

    G2KAFalso g2ka{pasta.path()};
    SincronizacaoFalsa sincronizacao;
    std::optional<TClassGeraXMLNFSe> gerador_;
    // Must stay declared after gerador_, because members are initialised in order of declaration
    // and this reference is bound to the object created inside it.
    TClassGeraXMLNFSe& gerador = gerador_.emplace(nullptr, QStringLiteral("01"));
};

TEST_F(IntegracaoG2KA, RPSAutorizado)
{
    responde(QStringLiteral("3"), QStringLiteral("AUTORIZADA"), QStringLiteral("100"));
    auto r = rps();
    EXPECT_EQ(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); }), QStringLiteral("(sem falha)"));
    EXPECT_EQ(lote(), QStringLiteral("5:2024000000000045:AB12"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC")), QStringLiteral("2024000000000045"));
    EXPECT_TRUE(QFile::exists(arquivoEnvio(remessa())));
    EXPECT_TRUE(QFile::exists(processado()));
    EXPECT_FALSE(QFile::exists(retorno() + QStringLiteral("RETSAI_0000000123.TXT")));
    EXPECT_EQ(g2ka.esperas, (QList<int>{5000, 1000}));
    // The success path has to close its transaction, or later work on this connection would run
    // inside it.
    EXPECT_FALSE(cn->InTransaction());
}

TEST_F(IntegracaoG2KA, FalhasDesfazemTudo)
{
    // A refusal, then a verification code the database cannot hold: the
    // NFS-e number already written to the invoice is rolled back too.
    responde(QStringLiteral("4"), QStringLiteral("RECUSADA"), QStringLiteral("200"), QStringLiteral("RPS já emitido"));
    auto r = rps();
    // The text of the refusal reaches the caller behind the generator's own prefix. The outgoing
    // file is removed, yet the answer is still moved to Processado.
    EXPECT_EQ(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); }),
              QStringLiteral("Houve um erro ao gravar o lote, motivo: RPS já emitido"));
    EXPECT_FALSE(QFile::exists(arquivoEnvio(remessa())));
    EXPECT_TRUE(QFile::exists(processado()));

    responde(QStringLiteral("3"), QStringLiteral("AUTORIZADA"), QStringLiteral("100"), {}, QString(40, QLatin1Char('X')));
    // The two prefixes are nested: the generator's own comes first, then the one added by the
    // method that records the number.
    EXPECT_TRUE(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); })
                    .startsWith(QStringLiteral("Houve um erro ao gravar o lote, motivo: Erro no método "
                                               "PGravaNumeroNFSE, falha: ")));
    EXPECT_FALSE(QFile::exists(arquivoEnvio(remessa())));
    EXPECT_FALSE(cn->InTransaction());
    EXPECT_EQ(lote(), QStringLiteral("0:-:-"));
    // The invoice is checked apart from the batch row because both must return to their state
    // before the send.
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(NUMERONFSE, '-') FROM NFSAIDC")), QStringLiteral("-"));

    // G2KA never answers: a minute, then the message.
    g2ka.esperas.clear();
    // No step is queued any more. The answers of the two earlier runs do not satisfy this wait,
    // although they carry the same RPS number.
    EXPECT_EQ(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); }),
              QStringLiteral("Houve um erro ao gravar o lote, motivo: Não foi encontrado arquivo de retorno da G2KA "
                             "para o RPS 123."));
    // The first long wait plus 60 turns of one second.
    EXPECT_EQ(g2ka.esperas.size(), 61);
    EXPECT_FALSE(QFile::exists(arquivoEnvio(remessa())));

    // The file cannot be written: the writer's text, nothing waited for.
    banco.executar("UPDATE PARANFSE SET CAMINHOG2KA = ''");
    // A second generator is built after the path was emptied, as the first has already run with
    // the old settings.
    TClassGeraXMLNFSe semPasta(cn.get(), QStringLiteral("01"));
    g2ka.esperas.clear();
    EXPECT_TRUE(falha([&] { semPasta.ProcessaIntegracaoG2KA(*r); })
                    .startsWith(QStringLiteral("Houve um erro ao gerar o arquivo texto da G2KA, motivo: ")));
    EXPECT_TRUE(g2ka.esperas.isEmpty());
}

// The generator's company and the logged branch can differ: the send's
// answer lands on the logged branch's invoice and batch row only.
TEST_F(IntegracaoG2KA, RetornoGravadoNaFilialLogada)
{
    // Company 02 gets an invoice and an RPS with the same numbers as those of company 01, so only
    // the company code can tell the rows apart.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO) VALUES ('02', "
                   "'00000123', 'A', '00000007', '2024-03-05')");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS) "
                   "VALUES ('02', 2, '123', 'A', '1', '00000123', 'A', 0)");
    // Makes 02 the logged branch until the end of the test, while the generator was built for 01.
    SessaoDeTeste logada{QStringLiteral("02")};
    responde(QStringLiteral("3"), QStringLiteral("AUTORIZADA"), QStringLiteral("100"));
    auto r = rps();
    EXPECT_EQ(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); }), QStringLiteral("(sem falha)"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODEMPRESA || ':' || STATUS || ':' || COALESCE(NUMERONFSE, '-') FROM "
                                    "LOTENFSE ORDER BY CODEMPRESA")),
              QStringLiteral("01:0:-,02:5:2024000000000045"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODEMPRESA || ':' || COALESCE(NUMERONFSE, '-') FROM NFSAIDC ORDER BY "
                                    "CODEMPRESA")),
              QStringLiteral("01:-,02:2024000000000045"));
}

TEST_F(IntegracaoG2KA, ModoOfflineDeixaOArquivo)
{
    // The generator already exists when this setting changes and still obeys it, so the setting is
    // not fixed at construction.
    banco.executar("UPDATE PARANFSE SET UTILIZAOFFLINEG2KA = 'S'");
    auto r = rps();
    EXPECT_EQ(falha([&] { gerador.ProcessaIntegracaoG2KA(*r); }), QStringLiteral("(sem falha)"));
    EXPECT_TRUE(QFile::exists(arquivoEnvio(remessa())));
    // Only the first wait takes place. No turn looks for an answer, and the batch row stays
    // pending with its file left in the folder.
    EXPECT_EQ(g2ka.esperas, QList<int>{5000});
    EXPECT_EQ(lote(), QStringLiteral("0:-:-"));
}

// Starts from an authorised invoice, NFS-e 45 with batch status 5. A confirmed cancellation moves
// that status to 6, and every failure must leave it at 5.
class CancelamentoG2KA : public IntegracaoG2KA {
protected:
    void SetUp() override
    {
        // The rows updated below are inserted by this call, so it has to come first. The updates
        // have no filter because each table holds one row at this point.
        IntegracaoG2KA::SetUp();
        banco.executar("UPDATE NFSAIDC SET NUMERONFSE = '45'");
        banco.executar("UPDATE LOTENFSE SET NUMERONFSE = '45', STATUS = 5");
    }
    void cancelamento(const QString& Nome, const QString& Status, const QString& Mensagem = {})
    {
        g2ka.roteiro << [=, this] { g2ka.retornoCancelamento(Nome, Status, Mensagem); };
    }
    QString cancela()
    {
        // The reason goes first and the NFS-e number last. All four arguments are strings, so a
        // swapped pair would still compile.
        return falha([&] {
            gerador.CancelaIntegracaoG2KA(QStringLiteral("Erro na nota"), QStringLiteral("00000123"),
                                          QStringLiteral("A"), QStringLiteral("45"));
        });
    }
    QString arquivoCancelamento() const
    {
        // The same name serves both checks: the file stays after a confirmed cancellation and is
        // gone after one that fails.
        return remessa() + QStringLiteral("Can_NFSe312403123456780001950000A000000000000123.txt");
    }
};

TEST_F(CancelamentoG2KA, ConfirmadoLogo)
{
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("6"));
    EXPECT_EQ(cancela(), QStringLiteral("(sem falha)"));
    EXPECT_EQ(lote(), QStringLiteral("6:45:-"));
    // A confirmed cancellation puts exactly one entry for the invoice in the synchronisation
    // queue. The refused ones below put none.
    EXPECT_EQ(sincronizacao.fila, QStringList{QStringLiteral("2/1 01 00000123-A")});
    EXPECT_EQ(g2ka.esperas, (QList<int>{5000, 1000}));
    EXPECT_TRUE(QFile::exists(arquivoCancelamento()));
}

// The standard city's cancellation hands the NFS-e to G2KA when the
// integration is on, with its reason, and signs or sends nothing itself.
TEST_F(CancelamentoG2KA, PelaCidadePadrao)
{
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("6"));
    TClassGeraXMLNFSeBH cidade(cn.get(), QStringLiteral("01"));
    EXPECT_EQ(falha([&] {
                  // The order differs from the generator's own cancellation method: here the NFS-e
                  // number leads and the reason comes last.
                  cidade.GerarXMLCancelamentoNFSe(QStringLiteral("45"), QStringLiteral("00000123"),
                                                  QStringLiteral("A"), QStringLiteral("Erro na nota"));
              }),
              QStringLiteral("(sem falha)"));
    EXPECT_EQ(lote(), QStringLiteral("6:45:-"));
    EXPECT_TRUE(QFile::exists(arquivoCancelamento()));
}

// The RPS whose answer the cancellation waits for is looked up among the
// logged branch's batches; the cancellation is stored for the generator's.
TEST_F(CancelamentoG2KA, RPSProcuradoNosLotesDaFilialLogada)
{
    // Both branches now hold a batch for the same invoice and the same NFS-e, but with RPS 124
    // here and 123 for company 01. The number in the answer's file name shows which batch was used
    // for the search.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, NUMERONFSE, "
                   "STATUS) VALUES ('02', 2, '124', 'A', '1', '00000123', 'A', '45', 5)");
    SessaoDeTeste logada{QStringLiteral("02")};
    cancelamento(QStringLiteral("RETCAN_0000000124.TXT"), QStringLiteral("6"));
    EXPECT_EQ(cancela(), QStringLiteral("(sem falha)"));
    // The row that changes is the one of company 01, although the answer was found through the RPS
    // of company 02.
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODEMPRESA || ':' || STATUS FROM LOTENFSE ORDER BY CODEMPRESA")),
              QStringLiteral("01:6,02:5"));

    // An answer for the generator's own RPS is not the one waited for.
    banco.executar("UPDATE LOTENFSE SET STATUS = 5");
    // Clears the answer for RPS 124 left by the first half, which would otherwise be able to
    // confirm this second cancellation.
    QDir(retorno()).removeRecursively();
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("6"));
    EXPECT_EQ(cancela(), QStringLiteral("Não foi encontrado arquivo de retorno que confirma o cancelamento."));
    EXPECT_EQ(coluna(QStringLiteral("SELECT CODEMPRESA || ':' || STATUS FROM LOTENFSE ORDER BY CODEMPRESA")),
              QStringLiteral("01:5,02:5"));
}

TEST_F(CancelamentoG2KA, AguardandoConfirmacao)
{
    // Status 14, then a further answer that confirms.
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("14"), QStringLiteral("Aguardando"));
    // A turn in which nothing is written, so that the confirming file comes later than the first
    // answer.
    g2ka.roteiro << [] {};
    // The second answer has a name of its own, since a file that was already read does not count
    // as a further answer.
    cancelamento(QStringLiteral("RETCAN2_0000000123.TXT"), QStringLiteral("6"));
    EXPECT_EQ(cancela(), QStringLiteral("(sem falha)"));
    EXPECT_EQ(lote(), QStringLiteral("6:45:-"));
}

TEST_F(CancelamentoG2KA, NaoConfirmadoOuRecusado)
{
    const QString semConfirmacao = QStringLiteral("Não foi encontrado arquivo de retorno que confirma o cancelamento.");
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("14"), QStringLiteral("Aguardando"));
    // A further answer that is again 14 ends the attempt as unconfirmed. It does not start another
    // round of waiting.
    cancelamento(QStringLiteral("RETCAN2_0000000123.TXT"), QStringLiteral("14"), QStringLiteral("Aguardando"));
    EXPECT_EQ(cancela(), semConfirmacao);
    EXPECT_FALSE(QFile::exists(arquivoCancelamento()));
    EXPECT_EQ(lote(), QStringLiteral("5:45:-"));

    // No further answer at all: a minute.
    QDir(retorno()).removeRecursively();
    g2ka.esperas.clear();
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("14"), QStringLiteral("Aguardando"));
    EXPECT_EQ(cancela(), semConfirmacao);
    // The first long wait, the turn that finds the answer with status 14, then 60 turns without a
    // further one.
    EXPECT_EQ(g2ka.esperas.size(), 1 + 1 + 60);

    QDir(retorno()).removeRecursively();
    // Any status other than 6 and 14 is tried here with 9: the answer's own message reaches the
    // caller with no prefix, and no further answer is awaited.
    cancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("9"), QStringLiteral("Nota já cancelada"));
    EXPECT_EQ(cancela(), QStringLiteral("Nota já cancelada"));
    EXPECT_FALSE(QFile::exists(arquivoCancelamento()));
    EXPECT_EQ(lote(), QStringLiteral("5:45:-"));
    EXPECT_TRUE(sincronizacao.fila.isEmpty());
}

}  // namespace

}  // namespace teste_nfse_g2ka_integracao_g2ka_test
