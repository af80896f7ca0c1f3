/*
 * Runs the synchronisation of pending NF-e, NFC-e and NFS-e against a fake store and a test
 * database. The fixture stores one pending document of each kind, switches synchronisation on and
 * points the service address at the fake. The tests then call the synchronisation directly or
 * through its thread, and judge it by the requests the store recorded and by the flags in the
 * tables. In those flags 0 means nothing asked, 1 pending, 2 synchronised and 3 failed.
 */
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "nfe/sync/thread_sincronizacao_nfe.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/servidor_http_falso.h"
#include "support/sessao_teste.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <gtest/gtest.h>
#include <optional>

// The pending documents of the three kinds sent to a fake invoice store
// and their situations recorded.

namespace teste_nfe_sync_thread_sincronizacao_nfe_test {

namespace {

// The thread test passes this same day as the text 10/05/2024. The invoices are dated one day
// earlier, so the issue date found in a request cannot have come from here.
const QDate kDataMov(2024, 5, 10);

class SincronizacaoNFe : public TesteComConexao {
protected:
    // The base class goes first because the statements below need its database. The parameters
    // instance is dropped before the settings are written, so that one built by an earlier test is
    // not carried into this one.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        sessao_.emplace(QStringLiteral("01"));
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195' WHERE CODEMPRESA = '01'");
        // The issue date comes from these rows. Number and series tie each one to its fiscal
        // document below, although the NF-e is stored there with series 01 and here with 1.
        for (const auto& [nf, serie] : {std::pair{"00000123", "1"}, {"00000124", "10"}, {"00000125", "1"}})
            banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO) "
                                          "VALUES ('01', '%1', '%2', '2024-05-09')")
                               .arg(QLatin1String(nf), QLatin1String(serie)));
        banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, STATUS, CHAVEACESSO, PROTOCOLO, TIPOAMBIENTE, "
                       "PROTNFEASSINADAXML, SINCEMISSAO, SINCCANCELAMENTO) VALUES ('01', '00000123', '01', 'A', "
                       "'35240512345678000195550010000001231000012340', '135240000000001', '2', "
                       "'<nfeProc><X509Certificate>MII\\Ab/c</X509Certificate></nfeProc>', 1, 0)");
        banco.executar("INSERT INTO COMPLNFCE (CODEMPRESA, NUMNFCE, SERIE, CHAVEACESSO, TIPOAMBIENTE, "
                       "PROTNFEASSINADAXML, SINCEMISSAO) VALUES ('01', '00000124', '10', "
                       "'35240512345678000195650010000001241000012340', '1', '<nfeProc>nfce</nfeProc>', 1)");
        banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS, "
                       "TIPOAMBIENTE, NUMERONFSE, CODIGOVERIFICACAO, NFSEGERADA, SINCEMISSAO) VALUES ('01', 1, 1, "
                       "'A', '1', '00000125', '1', 5, '2', '77', 'ABC123', '<CompNfse>77</CompNfse>', 1)");
        responderCom(201);
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, SINCRONIZANFEQVD, LOG) VALUES ('01', 'S', 'N')");
        banco.executar("INSERT INTO PARANFCE (CODEMPRESA, SINCRONIZANFEQVD) VALUES ('01', 'S')");
        // The address of the fake is only known at run time, so it is bound as a parameter. NF-e
        // and NFC-e settings each hold their own copy.
        for (const char* tabela : {"PARANFE", "PARANFCE"}) {
            TSQLQuery u(cn.get());
            u.SQL() << QStringLiteral("UPDATE %1 SET URLWSQVDDERARODEVIZ = :U").arg(QLatin1String(tabela));
            u.ParamByName(QStringLiteral("U")).SetAsString(loja.endereco());
            u.ExecSQL();
        }
    }
    // Drops the instance built from this test's settings, so the next test does not read them.
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // The store's answer to every request.
    void responderCom(int Status)
    {
        ServidorHttpFalso::Resposta r;
        r.status = Status;
        // The refusal carries 120 characters so that the recorded error has to be cut. The fixed
        // text before them takes 52 characters, which leaves room for 48 of them within the 100
        // that are kept.
        r.corpo = Status == 400 ? QByteArray(R"({"mensagem":")") + QByteArray(120, 'x') + "\"}"
                                : QByteArray(R"({"novo":true})");
        r.cabecalhos = {{"Content-Type", "application/json"}};
        loja.definirPadrao(r);
    }

    // Runs in the calling thread, so the flags can be read as soon as it returns. With mode 0 the
    // three kinds go, while the cases run with mode 1 see only the NF-e sent.
    void sincronizar(int Modo = 0)
    {
        TThreadTransmissaoNFeWSQVD::SincronizarPendentes(cn.get(), QStringLiteral("01"), kDataMov, Modo);
    }
    QString valor(const QString& Sql) { return banco.valor(Sql).toString(); }
    QString situacaoNFe(const char* Coluna = "SINCEMISSAO")
    {
        return valor(QStringLiteral("SELECT %1 FROM COMPLNFE WHERE NUMNF = '00000123'").arg(QLatin1String(Coluna)));
    }
    // An index past the last request gives an empty object instead of a crash, so the comparisons
    // fail with a readable difference.
    QJsonObject corpo(int I) const
    {
        return QJsonDocument::fromJson(loja.requisicoes().value(I).corpo).object();
    }

    ServidorHttpFalso loja{std::nullopt};
    // Optional because the session is opened in SetUp, after the base class has prepared the
    // database, and not when the fixture is constructed.
    std::optional<SessaoDeTeste> sessao_;
};

TEST_F(SincronizacaoNFe, EachKindIsSentAndRecordedAsSynchronised)
{
    sincronizar();
    // Stops the test here if the number differs, since the loop below relies on three requests in
    // the order NF-e, NFC-e, NFS-e.
    ASSERT_EQ(loja.requisicoes().size(), 3);
    const struct {
        const char* tipo;
        const char* numero;
        const char* ambiente;
    } esperados[] = {{"NF_E", "00000123", "HOMOLOGACAO"}, {"NFC_E", "00000124", "PRODUCAO"}, {"NFS_E", "00000125", "HOMOLOGACAO"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject o = corpo(i);
        EXPECT_EQ(o.value(QStringLiteral("tipoNFe")).toString(), QLatin1String(esperados[i].tipo));
        EXPECT_EQ(o.value(QStringLiteral("numNF")).toString(), QLatin1String(esperados[i].numero));
        EXPECT_EQ(o.value(QStringLiteral("tipoAmbiente")).toString(), QLatin1String(esperados[i].ambiente));
        EXPECT_EQ(o.value(QStringLiteral("tipoSincNFe")).toString(), QStringLiteral("EMISSAO"));
        EXPECT_EQ(o.value(QStringLiteral("cnpj")).toString(), QStringLiteral("12345678000195"));
        EXPECT_EQ(o.value(QStringLiteral("dataEmissao")).toString(), QStringLiteral("2024-05-09"));
    }
    // The signed text goes as signed, backslash and all.
    EXPECT_EQ(corpo(0).value(QStringLiteral("xml")).toString(),
              QStringLiteral("<nfeProc><X509Certificate>MII\\Ab/c</X509Certificate></nfeProc>"));
    // An NFS-e sends its own number beside the invoice number, and its verification code takes the
    // place of the access key.
    EXPECT_EQ(corpo(2).value(QStringLiteral("numeroNFSe")).toString(), QStringLiteral("77"));
    EXPECT_EQ(corpo(2).value(QStringLiteral("chave")).toString(), QStringLiteral("ABC123"));
    EXPECT_EQ(situacaoNFe(), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SINCEMISSAO FROM COMPLNFCE")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SINCEMISSAO FROM LOTENFSE")), QStringLiteral("2"));
    // Nothing is pending any more.
    sincronizar();
    // The count stays at three because the rows now hold 2 and the second run picks up only those
    // holding 1.
    EXPECT_EQ(loja.requisicoes().size(), 3);
}

TEST_F(SincronizacaoNFe, RowsThatCannotGoAreRecordedWithWhy)
{
    // Each case gives the statement that prepares the row, the store's answer, the number of
    // requests expected and the two flags and error text left behind. A document that cannot be
    // sent ends with 3 and a reason, while a branch that does not synchronise leaves it at 1,
    // still pending.
    const struct {
        const char* caso;
        const char* preparar;
        int status;
        int requisicoes;
        const char* emissao;
        const char* cancelamento;
        QString erro;
    } casos[] = {
        {"store refuses", "UPDATE COMPLNFE SET SINCEMISSAO = 1", 400, 1, "3", "0",
         QStringLiteral("Não foi possível cadastrar o cliente:\rCódigo: 400 - %1").arg(QString(120, QLatin1Char('x')))
             .left(100)},
        {"cancellation only", "UPDATE COMPLNFE SET SINCEMISSAO = 2, SINCCANCELAMENTO = 1, MOTIVOCANC = 'desistencia', "
                              "CANCELASSINADAXML = '<procEventoNFe/>'",
         201, 1, "2", "2", QString()},
        {"cancellation without its XML", "UPDATE COMPLNFE SET SINCEMISSAO = 2, SINCCANCELAMENTO = 1, "
                                         "MOTIVOCANC = 'desistencia', CANCELASSINADAXML = NULL",
         201, 0, "2", "3", QStringLiteral("Falta XML de cancelamento assinado com protocolo de autorização.")},
        {"branch does not synchronise", "UPDATE PARANFE SET SINCRONIZANFEQVD = 'N'", 201, 0, "1", "0", QString()},
    };
    for (const auto& c : casos) {
        // The cases share one row, so its flags, error and reason go back to a known state first.
        // The cancellation XML is not among the columns reset, which is why the case that needs it
        // missing sets it to NULL itself.
        banco.executar("UPDATE PARANFE SET SINCRONIZANFEQVD = 'S'");
        banco.executar("UPDATE COMPLNFE SET SINCEMISSAO = 1, SINCCANCELAMENTO = 0, SINCERRO = NULL, MOTIVOCANC = NULL");
        banco.executar(QString::fromLatin1(c.preparar));
        responderCom(c.status);
        // The store keeps the requests of earlier cases, so only the difference belongs to this
        // one.
        const int antes = loja.requisicoes().size();
        sincronizar(1);
        EXPECT_EQ(loja.requisicoes().size() - antes, c.requisicoes) << c.caso;
        EXPECT_EQ(situacaoNFe(), QLatin1String(c.emissao)) << c.caso;
        EXPECT_EQ(situacaoNFe("SINCCANCELAMENTO"), QLatin1String(c.cancelamento)) << c.caso;
        // QString treats null and empty as equal, so a case without an error passes with either in
        // the column.
        EXPECT_EQ(situacaoNFe("SINCERRO"), c.erro) << c.caso;
        // Only a cancellation that was really sent has a request to look at, and it is the last
        // one recorded.
        if (c.requisicoes && c.cancelamento[0] == '2') {
            EXPECT_EQ(corpo(loja.requisicoes().size() - 1).value(QStringLiteral("tipoSincNFe")).toString(),
                      QStringLiteral("CANCELAMENTO"));
        }
    }
}

TEST_F(SincronizacaoNFe, ThreadRunsOnceAndStartsAgainAfterItEnded)
{
    // The same thread object serves both starts below, which is how the test sees that it can run
    // again after ending.
    TThreadTransmissaoNFeWSQVD* t = FThreadTransmissaoNFeWSQVD();
    // The flag in the table is the sign that the thread has done its work. It is polled every 20
    // ms for up to 20 seconds, and the last value read is returned, so a timeout shows up as a
    // failed comparison and not as a hang.
    const auto esperarSincronizada = [&](const char* Tabela) {
        QElapsedTimer relogio;
        relogio.start();
        while (valor(QStringLiteral("SELECT SINCEMISSAO FROM %1").arg(QLatin1String(Tabela))) != QLatin1String("2")
               && relogio.elapsed() < 20000)
            QThread::msleep(20);
        return valor(QStringLiteral("SELECT SINCEMISSAO FROM %1").arg(QLatin1String(Tabela)));
    };
    t->IniciarSincronizacao(QStringLiteral("01"), QStringLiteral("10/05/2024"), 1);
    EXPECT_EQ(esperarSincronizada("COMPLNFE"), QStringLiteral("2"));
    // A second start while it waits only changes the mode.
    t->IniciarSincronizacao(QStringLiteral("01"), QStringLiteral("10/05/2024"), 3);
    EXPECT_TRUE(t->isRunning());
    // The thread is no longer running when this returns, so the NFC-e flag can be read without a
    // race. It still holds 1: the changed mode had not led to a send before the end.
    t->Encerrar();
    EXPECT_FALSE(t->isRunning());
    EXPECT_EQ(valor(QStringLiteral("SELECT SINCEMISSAO FROM COMPLNFCE")), QStringLiteral("1"));
    // Ended, it starts again on the next start.
    t->IniciarSincronizacao(QStringLiteral("01"), QStringLiteral("10/05/2024"), 3);
    EXPECT_EQ(esperarSincronizada("COMPLNFCE"), QStringLiteral("2"));
    t->Encerrar();
    // Counted after the thread has ended, so no request can still be on its way. One is the NF-e
    // and one the NFC-e: the restart did not send the NF-e again, and the pending NFS-e was not
    // sent under modes 1 and 3.
    EXPECT_EQ(loja.requisicoes().size(), 2);
}

}  // namespace

}  // namespace teste_nfe_sync_thread_sincronizacao_nfe_test
