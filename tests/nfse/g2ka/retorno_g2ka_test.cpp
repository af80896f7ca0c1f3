#include "nfse/g2ka/retorno_g2ka.h"

#include "core/funcoes/excecao.h"
#include "nfse/g2ka/g2ka_falso.h"
#include "nfse/g2ka/g2ka_teste.h"
#include "support/consultas_teste.h"

#include <gtest/gtest.h>

// Finding, reading and recording G2KA's return files.

namespace teste_nfse_g2ka_retorno_g2ka_test {

namespace {

class RetornoG2KA : public TesteG2KA {
protected:
    G2KAFalso g2ka{pasta.path()};
    // Collects the length of every wait asked for by the processors made below. Nothing sleeps, so
    // a full minute is tested at once and can be counted exactly.
    QList<int> esperas;
    // Each call gives a new processor with nothing listed. The folder path is passed with its
    // closing slash, and the callback refers to the fixture, which outlives the processor.
    TProcessaRetornoG2KA processador() { return TProcessaRetornoG2KA(cn.get(), pasta.path() + QLatin1Char('/'),
                                                                      QStringLiteral("01"), [this](int Ms) { esperas << Ms; }); }
    QString coluna(const QString& Sql) { return consultaTeste::coluna(cn.get(), Sql).join(QLatin1Char(',')); }
    // Gives the message of the exception, or a fixed text if none was thrown, so both outcomes can
    // be compared as strings.
    static QString falha(const std::function<void()>& Passo)
    {
        try {
            Passo();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("(sem falha)");
    }
};

TEST_F(RetornoG2KA, ArquivosDoRPS)
{
    // The first two names match RPS 123: letter case and the underscore do not matter. The others
    // differ in one point each, namely the RPS number, the cancellation prefix and the extension.
    for (const char* nome : {"RETSAI_0000000123.TXT", "retsai0000000123.txt", "RETSAI_0000000124.TXT",
                             "RETCAN_0000000123.TXT", "RETSAI_0000000123.XML"})
        g2ka.retornoEnvio(QString::fromLatin1(nome), QStringLiteral("3"), QStringLiteral("AUTORIZADA"),
                          QStringLiteral("100"), QString::fromLatin1(nome).left(7));
    TProcessaRetornoG2KA p = processador();
    p.ProcuraArquivos(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
    p.ProcuraArquivos(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
    // Ultimo is the last index, so 1 means two files. The search ran twice, and the second run
    // added no duplicates.
    ASSERT_EQ(p.Arquivos().Ultimo(), 1);
    EXPECT_EQ(p.Arquivos().Item(0).Arquivo, QStringLiteral("RETSAI_0000000123.TXT"));
    EXPECT_EQ(p.Arquivos().Item(1).Arquivo, QStringLiteral("retsai0000000123.txt"));

    // Only the first is moved; a second move finds nothing more to do.
    p.MoveParaProcessado(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
    p.MoveParaProcessado(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
    EXPECT_EQ(QDir(retorno() + QStringLiteral("Processado")).entryList(QDir::Files),
              QStringList{QStringLiteral("RETSAI_0000000123.TXT")});
    EXPECT_FALSE(QFile::exists(retorno() + QStringLiteral("RETSAI_0000000123.TXT")));
    EXPECT_TRUE(QFile::exists(retorno() + QStringLiteral("retsai0000000123.txt")));
}

TEST_F(RetornoG2KA, GravaNumeroDaNFSeAutorizada)
{
    // Both batch rows belong to the same invoice. They differ in RPS number and status: 100 with
    // status 7, and 123 with status 0, which is the one the answer is for.
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000123', 'A')");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS) "
                   "VALUES ('01', 1, '100', 'NF', '1', '00000123', 'A', 7)");
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, NUMNF, SERIENF, STATUS) "
                   "VALUES ('01', 2, '123', 'NF', '1', '00000123', 'A', 0)");
    const auto nota = rps();
    const auto grava = [&](const std::function<void()>& Escreve) {
        // Every case starts from an empty folder and a new processor, so neither a file nor a
        // listed entry of the case before can decide the result.
        QDir(retorno()).removeRecursively();
        Escreve();
        TProcessaRetornoG2KA p = processador();
        p.ProcuraArquivos(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
        return falha([&] { p.PGravaNumeroNFSE(*nota); });
    };
    const QString nome = QStringLiteral("RETSAI_0000000123.TXT");
    // Processed but not authorised: nothing recorded, nothing raised.
    EXPECT_EQ(grava([&] { g2ka.retornoEnvio(nome, QStringLiteral("3"), QStringLiteral("EM ANALISE"), QStringLiteral("100")); }),
              QStringLiteral("(sem falha)"));
    // Without a message in the answer, the situation text becomes the error. The next case fills
    // both, and there the message wins.
    EXPECT_EQ(grava([&] { g2ka.retornoEnvio(nome, QStringLiteral("4"), QStringLiteral("RPS RECUSADO"), QStringLiteral("200")); }),
              QStringLiteral("RPS RECUSADO"));
    EXPECT_EQ(grava([&] {
                  g2ka.retornoEnvio(nome, QStringLiteral("4"), QStringLiteral("RECUSADO"), QStringLiteral("200"), {},
                                    QStringLiteral("CNPJ inválido"));
              }),
              QStringLiteral("CNPJ inválido"));
    // None of the three answers so far may have touched the invoice.
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(NUMERONFSE, '-') FROM NFSAIDC")), QStringLiteral("-"));

    EXPECT_EQ(grava([&] {
                  g2ka.retornoEnvio(nome, QStringLiteral("3"), QStringLiteral("AUTORIZADA"), QStringLiteral("100"),
                                    QStringLiteral("2024000000000045"), {}, QStringLiteral("ABCD-1234"));
              }),
              QStringLiteral("(sem falha)"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC")), QStringLiteral("2024000000000045"));
    // The row of an earlier, removed attempt stays removed.
    EXPECT_EQ(coluna(QStringLiteral("SELECT STATUS || ':' || COALESCE(NUMERONFSE, '-') || ':' || "
                                    "COALESCE(CODIGOVERIFICACAO, '-') FROM LOTENFSE ORDER BY LOTE")),
              QStringLiteral("7:-:-,5:2024000000000045:ABCD-1234"));

    // A database failure gets the method's name as a prefix, unlike a refusal, whose text is
    // passed on as it is.
    EXPECT_TRUE(grava([&] {
                    g2ka.retornoEnvio(nome, QStringLiteral("3"), QStringLiteral("AUTORIZADA"), QStringLiteral("100"),
                                      QStringLiteral("1"), {}, QString(40, QLatin1Char('X')));
                }).startsWith(QStringLiteral("Erro no método PGravaNumeroNFSE, falha: ")));

    // A file cut short fails to read.
    QDir(retorno()).removeRecursively();
    // The folder itself was removed on the line before, and opening a file for writing does not
    // create it again.
    QDir().mkpath(retorno());
    QFile curto(retorno() + nome);
    curto.open(QIODevice::WriteOnly);
    curto.write("Campo0|x\r\n");
    curto.close();
    TProcessaRetornoG2KA p = processador();
    p.ProcuraArquivos(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"));
    EXPECT_FALSE(falha([&] { p.PGravaNumeroNFSE(*nota); }).isEmpty());
}

TEST_F(RetornoG2KA, RetornoDoCancelamento)
{
    struct Caso {
        QMap<int, QString> linhas;
        const char* mensagem;
        const char* status;
    };
    const Caso casos[] = {
        {{{2, "X"}, {9, "6"}, {11, "Cancelada"}}, "", ""},
        {{{2, "X"}, {9, "14"}, {11, "Aguardando"}}, "Aguardando", "14"},
        {{{2, "X"}, {9, "9"}, {11, "Nota inexistente"}}, "Nota inexistente", "9"},
        {{{2, "X"}, {9, "9"}, {11, "Nota inexistente"}, {14, "Y"}}, "", ""},
        {{{2, ""}, {9, "9"}, {11, "Nota inexistente"}}, "", ""},
    };
    for (const Caso& c : casos) {
        QDir(retorno()).removeRecursively();
        g2ka.escreveRetorno(QStringLiteral("RETCAN_0000000123.TXT"), c.linhas);
        TProcessaRetornoG2KA p = processador();
        // Lists the file for the reading below. Each case needs this again because its processor
        // is new.
        p.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), true);
        const TRetornoCanc r = p.LeRetornoCancelamento();
        EXPECT_EQ(r.Mensagem, QString::fromUtf8(c.mensagem)) << c.linhas.value(9).toStdString();
        EXPECT_EQ(r.Status, QString::fromUtf8(c.status)) << c.linhas.value(9).toStdString();
    }
    // One wait for each of the five cases: a file that is there before the call still costs one
    // turn.
    EXPECT_EQ(esperas, QList<int>(5, 1000));
}

TEST_F(RetornoG2KA, EsperaTerminaEmUmMinuto)
{
    // An empty folder path is reported with its own message, not as an answer that failed to
    // arrive.
    TProcessaRetornoG2KA semPasta(cn.get(), QString(), QStringLiteral("01"), [](int) {});
    EXPECT_EQ(falha([&] { semPasta.AguardaRetorno(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("1"), false); }),
              QStringLiteral("favor informar um caminho de integração."));

    TProcessaRetornoG2KA p = processador();
    EXPECT_EQ(falha([&] { p.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), true); }),
              QStringLiteral("Não foi encontrado arquivo de retorno que confirma o cancelamento."));
    // The limit is 60 turns of one second, and the next call on the same processor starts its
    // count again from zero.
    EXPECT_EQ(esperas, QList<int>(60, 1000));
    esperas.clear();
    EXPECT_FALSE(falha([&] { p.AguardaRetorno(TProcessaRetornoG2KA::RetornoEnvio, QStringLiteral("123"), false); })
                     .isEmpty());
    EXPECT_EQ(esperas.size(), 60);

    // A file written during the wait ends it; once listed, the unlimited
    // wait returns at once.
    esperas.clear();
    // The callback doubles as the outside world: during the third wait it writes the file that the
    // processor is looking for.
    TProcessaRetornoG2KA q(cn.get(), pasta.path() + QLatin1Char('/'), QStringLiteral("01"), [&](int Ms) {
        esperas << Ms;
        if (esperas.size() == 3)
            g2ka.retornoCancelamento(QStringLiteral("RETCAN_0000000123.TXT"), QStringLiteral("6"));
    });
    EXPECT_TRUE(q.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), false));
    // Three turns without the file, then the one that finds it.
    EXPECT_EQ(esperas.size(), 4);
    EXPECT_TRUE(q.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), false));
    // The count does not move, since the processor still has the file in its list.
    EXPECT_EQ(esperas.size(), 4);

    // A further answer is a file not read before.
    q.AguardaNovaResposta();
    // The first answer is still in the folder, but the processor no longer accepts it after being
    // told to expect a new one.
    EXPECT_FALSE(falha([&] { q.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), true); })
                     .isEmpty());
    g2ka.retornoCancelamento(QStringLiteral("RETCAN2_0000000123.TXT"), QStringLiteral("6"));
    EXPECT_TRUE(q.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, QStringLiteral("123"), true));
    // The new file is at index 0, so the earlier answer has left the list and a reader that takes
    // the first entry gets the latest one.
    EXPECT_EQ(q.Arquivos().Item(0).Arquivo, QStringLiteral("RETCAN2_0000000123.TXT"));
}

}  // namespace

}  // namespace teste_nfse_g2ka_retorno_g2ka_test
