// The stock movement writer against a real database: the movement goes
// through PGRAVA_MVGERAL and the stock triggers of MVGERAL, which keep
// COMPPROD in step.
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/texto/md5.h"
#include "platform/win1252.h"
#include "support/banco_dbmovanta.h"
#include "support/falha.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_negocio_rotinas_estoque_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Starts each test with one product, 000001, and gives shortcuts to write a movement and read back
// its effects. Writes go through bde, while the checks read through banco, which does not see what
// bde has not yet committed.
class EscritorEstoque : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        // The description comes back in espelho(), so the expected digests also cover an accented
        // letter.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'CAFÉ', 'UN')"));
    }
    void TearDown() override
    {
        // The wait hooks that tests register capture their local variables by reference. Left in
        // place, a hook could be called by a later test after those variables are gone.
        Registro<TEsperaDeadlock>::registrar({});
        TesteComDbMovanta::TearDown();
    }

    // A writer component of the older screens, on DbMovanta.
    TStoredProc& proc()
    {
        // Set again at each call, because a test may point procBde at another procedure.
        procBde.StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
        return procBde;
    }
    bool grava(const char* operacao, const char* tipo, const char* documento, double quantidade,
               const char* data = "10/03/2026", const char* produto = "000001")
    {
        return FGrava_MvGeral(proc(), "01", produto, "0000", data, "C", "00000001", tipo, documento, quantidade, 0, 0, 0,
                              "", "UN", "N", "N", operacao);
    }
    double estoque()
    {
        return banco.valor("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = '000001' AND CODGRADE = '0000' AND CODEMPRESA = '01'")
            .toDouble();
    }
    QString mv(const char* coluna, const char* documento)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM MVGERAL WHERE DOCUMENTO = '%2'").arg(coluna, documento)).toString();
    }

    // Shares bde with the tests, so a transaction started there is the one the writer finds open.
    TStoredProc procBde{&bde};
};

// The mirror text of a product: what its digest must be taken from.
QString espelho(const QString& estoque)
{
    // The digest depends on each character: 44 dashes, CRLF line ends, and a stock with a comma
    // and three decimals. The date is fixed at 10/03/2026, the default of grava(), so the text
    // fits movements of that day.
    const QString l(44, QLatin1Char('-'));
    return l + "\r\nCodigo Mercadoria: 000001\r\n" + l + "\r\nDescricao Mercadoria: CAFÉ\r\n" + l
        + "\r\nQuantidade Estoque: " + estoque + "\r\n" + l + "\r\nData Estoque: 10/03/2026\r\n" + l + "\r\n";
}

TEST_F(EscritorEstoque, MovimentoPassaPeloProcedimentoEAtualizaEstoqueEEspelho)
{
    ASSERT_TRUE(grava("I", "01", "NF1", 10));
    EXPECT_DOUBLE_EQ(estoque(), 10);
    // The stored digest is compared with one taken from the text built here, so a change in the
    // layout or in the number format shows up as a different value.
    EXPECT_EQ(banco.valor("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = '000001'").toString(),
              MD5ParaTexto(MD5DeTexto(espelho("10,000"))));
    // The mirror file must not outlive the write.
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo("EspelhoEstoque.txt")));
    // Including again adds to the movement; altering replaces its quantity.
    ASSERT_TRUE(grava("I", "01", "NF1", 2.5));
    EXPECT_DOUBLE_EQ(estoque(), 12.5);
    ASSERT_TRUE(grava("A", "01", "NF1", 4));
    EXPECT_DOUBLE_EQ(estoque(), 4);
    // Asks for the quantity left by the alteration, 4, and not the 12.5 that stood before it.
    EXPECT_NO_THROW(PVerificaGravacaoMvGeral("01", "C", "00000001", "000001", "01", "NF1", 4, false));
    // Excluding removes the row from MVGERAL, but the COMPPROD row stays, with stock 0 and a
    // mirror renewed for 0,000.
    ASSERT_TRUE(grava("E", "01", "NF1", 4));
    EXPECT_DOUBLE_EQ(estoque(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT ESPELHOESTOQUE FROM COMPPROD WHERE CODPROD = '000001'").toString(),
              MD5ParaTexto(MD5DeTexto(espelho("0,000"))));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(EscritorEstoque, EscritorDasTelasNovasGravaNaSuaConexao)
{
    // A connection of its own. The test commits nothing, so the values read through banco below
    // show that the writer has committed by the time it returns.
    auto cn = banco.novaConexao();
    TStoredProc p(cn.get(), true);
    p.StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
    ASSERT_TRUE(FGrava_MvGeralDbx(p, "01", "000001", "0000", "10/03/2026", "C", "00000001", "51", "PED1", 3, 0, 9, 0, "",
                                  "UN", "N", "N", "I"));
    // Type 51 is an exit. Taking 3 out of no stock gives -3: the writer does not refuse a negative
    // stock.
    EXPECT_DOUBLE_EQ(estoque(), -3);
    EXPECT_EQ(mv("PRECOVENDA", "PED1").toDouble(), 9);
}

// The mirror of the stock cannot be stored while this trigger is there.
void travarEspelho(const BancoDeTeste& banco)
{
    banco.executar("CREATE EXCEPTION E_TESTE_ESPELHO 'Espelho recusado'");
    // IS DISTINCT FROM also counts a change from null to a value, so the very first mirror is
    // refused too. Updates that leave ESPELHOESTOQUE alone pass, so the stock itself can still be
    // written and the failure falls on the mirror step.
    banco.executar("CREATE TRIGGER TESTE_ESPELHO FOR COMPPROD BEFORE UPDATE AS BEGIN "
                   "IF (NEW.ESPELHOESTOQUE IS DISTINCT FROM OLD.ESPELHOESTOQUE) THEN EXCEPTION E_TESTE_ESPELHO; END");
}

TEST_F(EscritorEstoque, FalhaDoEspelhoSemTransacaoDoChamadorNaoDeixaOMovimento)
{
    // Without a transaction of the caller the movement and its mirror are
    // kept or undone together, so following the advice enters it once.
    travarEspelho(banco);
    EXPECT_FALSE(grava("I", "01", "NF1", 10));
    const QStringList textos = dialogos.textos(TipoMensagem::Informacao);
    // An ASSERT, because the lines below index textos[0], which an empty list does not have.
    ASSERT_EQ(textos.size(), 1);
    EXPECT_THAT(textos[0].toStdString(), HasSubstr("Erro ao inserir o MD5 da relação das mercadorias em estoque.\r"));
    EXPECT_TRUE(textos[0].endsWith("\rExclua o produto e inclua novamente!"));
    // The writer has closed the transaction it opened for itself, so the connection is free for
    // the next call.
    EXPECT_FALSE(bde.InTransaction());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
    EXPECT_DOUBLE_EQ(estoque(), 0);

    // With the cause removed, the same inclusion is repeated. Including adds to a movement that
    // exists, so a leftover of the failed call would give a stock of 20 here instead of 10.
    banco.executar("DROP TRIGGER TESTE_ESPELHO");
    ASSERT_TRUE(grava("I", "01", "NF1", 10));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 1);
    EXPECT_DOUBLE_EQ(estoque(), 10);
}

TEST_F(EscritorEstoque, TransacaoDoChamadorFicaComOChamador)
{
    // Written or not, nothing is committed or undone for the caller.
    bde.StartTransaction();
    ASSERT_TRUE(grava("I", "01", "NF1", 10));
    EXPECT_TRUE(bde.InTransaction());
    // The movement is written but not committed, so banco, on another connection, still counts no
    // rows.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
    bde.Rollback();

    travarEspelho(banco);
    bde.StartTransaction();
    // The mirror fails after the movement has been written. Since the transaction belongs to the
    // caller, the writer reports the failure and leaves the movement pending in it.
    EXPECT_FALSE(grava("I", "01", "NF2", 5));
    EXPECT_TRUE(bde.InTransaction());
    bde.Commit();  // the caller's choice: it keeps the movement its transaction holds
    // The one row is NF2: NF1 went with the rollback above.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 1);
}

TEST_F(EscritorEstoque, OperacaoOuDataInvalidaNaoChegaAoProcedimento)
{
    // The first call fails on its operation letter, the second on a day the calendar does not
    // have. Each shows one message, and ElementsAre below also fixes their order.
    EXPECT_FALSE(grava("X", "01", "NF1", 1));
    EXPECT_FALSE(grava("A", "01", "NF1", 1, "31/02/2026"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao),
                ElementsAre("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!",
                            "Erro ao tentar alterar na MvGeral: \"A data do movimento é inválida!\""));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
    // The parameter list is still empty, so both refusals came before the writer filled in
    // anything for the procedure.
    EXPECT_EQ(procBde.Params().Count(), 0);
}

// A failed write shows the operation's opening, the server's message and the
// advice for a billing movement (type 50 or more) or for an item.
struct CasoFalha {
    // Chooses the writer: true for FGrava_MvGeral on bde, false for FGrava_MvGeralDbx on a new
    // connection.
    bool bde;
    const char* tipo;
    const char* conselho;
};
// Each CasoFalha runs as a test of its own, with a fresh fixture, so the single message expected
// below cannot come from another case.
class FalhaDeGravacao : public EscritorEstoque, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaDeGravacao, MostraAberturaMensagemDoServidorEConselho)
{
    const CasoFalha c = GetParam();
    auto cn = banco.novaConexao();
    TStoredProc dbx(cn.get(), true);
    dbx.StoredProcName = QStringLiteral("PGRAVA_MVGERAL");
    // Excluding a movement that is not there.
    const bool gravou = c.bde ? FGrava_MvGeral(proc(), "01", "000001", "0000", "10/03/2026", "C", "00000001", c.tipo,
                                               "DOC", 1, 0, 0, 0, "", "UN", "N", "N", "E")
                              : FGrava_MvGeralDbx(dbx, "01", "000001", "0000", "10/03/2026", "C", "00000001", c.tipo,
                                                  "DOC", 1, 0, 0, 0, "", "UN", "N", "N", "E");
    EXPECT_FALSE(gravou);
    const QStringList textos = dialogos.textos(TipoMensagem::Informacao);
    ASSERT_EQ(textos.size(), 1);
    // The two blanks before "no" belong to the message, as they do for an inclusion.
    EXPECT_TRUE(textos[0].startsWith("Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:\r")) << textos[0].toStdString();
    EXPECT_THAT(textos[0].toStdString(), HasSubstr("Movimento de estoque não encontrado."));
    EXPECT_TRUE(textos[0].endsWith(QStringLiteral("\r") + QString::fromUtf8(c.conselho))) << textos[0].toStdString();
}

// Types 49 and 50 stand on either side of the limit. Below it the two writers advise differently,
// as the second also offers to alter the series; from 50 on, both cases expect the billing advice.
INSTANTIATE_TEST_SUITE_P(
    Conselhos, FalhaDeGravacao,
    ::testing::Values(CasoFalha{true, "49", "Exclua o produto e inclua novamente!"},
                      CasoFalha{false, "49", "Exclua o produto e inclua novamente! OU Utilize alterar a série para todos os itens!"},
                      CasoFalha{true, "50", "Cancele o faturamento e fature novamente o pedido!"},
                      CasoFalha{false, "55", "Cancele o faturamento e fature novamente o pedido!"}));

TEST_F(EscritorEstoque, AberturaDaInclusaoEDaAlteracao)
{
    // An unknown product fails in the procedure; the alteration's opening has
    // one blank before "no", the inclusion's two.
    EXPECT_FALSE(grava("I", "01", "NF1", 1, "10/03/2026", "000009"));
    EXPECT_FALSE(grava("A", "01", "NF1", 1, "10/03/2026", "000009"));
    const QStringList textos = dialogos.textos(TipoMensagem::Informacao);
    ASSERT_EQ(textos.size(), 2);
    EXPECT_TRUE(textos[0].startsWith("Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r"));
    EXPECT_TRUE(textos[1].startsWith("Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:\r"));
    EXPECT_THAT(textos[0].toStdString(), HasSubstr("Produto não cadastrado."));
}

TEST_F(EscritorEstoque, DeadlockEsperaAOutraConexaoEGravaQuandoElaConfirma)
{
    // Lock waits of one second, so that each conflict comes back quickly.
    banco.pasta().escrever("MovantaInstalacao.ini", "[Instalacao]\nTempoEsperaBloqueio=1\n");
    // Commits the row NF1 first, so the other connection has something to lock.
    ASSERT_TRUE(grava("I", "01", "NF1", 10));

    // This connection changes NF1 and does not commit, so it holds the row. The inclusion below
    // has to add to that same row and runs into the lock.
    auto outra = banco.novaConexao();
    outra->StartTransaction({});
    TSQLQuery trava(outra.get());
    trava.SQL() << "UPDATE MVGERAL SET NUMORD = 'OUTRA' WHERE DOCUMENTO = 'NF1'";
    trava.ExecSQL();

    QList<int> esperas;
    // Called in place of a real pause. It notes the time asked for and commits the other
    // connection, which frees the row for the next attempt. The InTransaction test keeps a second
    // wait from committing again.
    Registro<TEsperaDeadlock>::registrar([&](int ms) {
        esperas << ms;
        if (outra->InTransaction())
            outra->Commit({});
    });
    EXPECT_TRUE(grava("I", "01", "NF1", 5));
    ASSERT_EQ(esperas.size(), 1);
    EXPECT_GE(esperas[0], 100);
    EXPECT_LE(esperas[0], 599);
    // 10 plus 5, added once: a lost write would leave 10 and a doubled one would give 20. NUMORD
    // below shows that the retry also kept what the other connection had written.
    EXPECT_DOUBLE_EQ(estoque(), 15);
    EXPECT_EQ(mv("NUMORD", "NF1"), "OUTRA");
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(EscritorEstoque, ConflitoPerguntaACada32TentativasEDesisteQuandoONao)
{
    // A real lock conflict of the server, raised again at every attempt.
    banco.pasta().escrever("MovantaInstalacao.ini", "[Instalacao]\nTempoEsperaBloqueio=1\n");
    // A single row, for the two connections below to fight over.
    banco.executar("INSERT INTO MOVLOG (NOMETAB) VALUES ('X')");
    auto a = banco.novaConexao();
    auto b = banco.novaConexao();
    a->StartTransaction({});
    b->StartTransaction({});
    TSQLQuery qa(a.get()), qb(b.get());
    qa.SQL() << "UPDATE MOVLOG SET CHAVE = 'A'";
    qb.SQL() << "UPDATE MOVLOG SET CHAVE = 'B'";
    // Has to run before qb and stay uncommitted: the lock it holds is what makes the second update
    // fail.
    qa.ExecSQL();
    // Keeps a copy of the error beyond its catch block, so that it can be thrown again at each
    // attempt.
    std::optional<db::EDatabaseError> conflito;
    try {
        qb.ExecSQL();
    } catch (const db::EDatabaseError& e) {
        conflito = e;
    }
    ASSERT_TRUE(conflito && conflito->EhConflitoDeBloqueio());

    int tentativas = 0;
    QList<int> esperas;
    Registro<TEsperaDeadlock>::registrar([&](int ms) { esperas << ms; });
    // Yes to the first question and no to the second.
    dialogos.responder(true).responder(false);
    // The action fails each time it is called. After 32 failures the user is asked and says yes;
    // after 32 more the answer is no, and the error goes on to the caller.
    EXPECT_THROW(PExecutaComRetentativaDeadlock([&] { ++tentativas; throw *conflito; }, true), db::EDatabaseError);
    EXPECT_EQ(tentativas, 64);
    // One wait before each repetition: 64 attempts have 63 gaps between them, and nothing is
    // waited for after the last.
    EXPECT_EQ(esperas.size(), 63);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre("Falha na gravação de estoque.\rDeadlock após 32 tentativas.\rDeseja continuar tentando?",
                            "Falha na gravação de estoque.\rDeadlock após 64 tentativas.\rDeseja continuar tentando?"));
}

TEST_F(EscritorEstoque, FalhaQueSoFalaDeDeadlockNaoETentadaDeNovo)
{
    // The server's codes decide, not the words of the message.
    banco.executar("CREATE EXCEPTION E_TESTE_DEADLOCK 'Deadlock simulado'");
    banco.executar("CREATE PROCEDURE TESTE_DEADLOCK AS BEGIN EXCEPTION E_TESTE_DEADLOCK; END");
    int esperas = 0;
    Registro<TEsperaDeadlock>::registrar([&](int) { ++esperas; });
    procBde.StoredProcName = QStringLiteral("TESTE_DEADLOCK");
    EXPECT_FALSE(FGrava_MvGeral(procBde, "01", "000001", "0000", "10/03/2026", "C", "00000001", "01", "NF1", 1, 0, 0, 0,
                                "", "UN", "N", "N", "I"));
    EXPECT_EQ(esperas, 0);
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_THAT(dialogos.textos()[0].toStdString(), HasSubstr("Deadlock simulado"));
}

TEST_F(EscritorEstoque, TraducaoDasExcecoesDosProcedimentos)
{
    // Starts with a text of its own, so that a translation that writes nothing would show.
    QString texto = "antes";
    try {
        TSQLQuery q(&bde);
        // Excludes a movement that does not exist, straight through the procedure, to get a real
        // server exception to translate. The dotted date is Firebird's day.month.year form.
        q.SQL() << "EXECUTE PROCEDURE PGRAVA_MVGERAL('01','000001','0000','10.03.2026','C','1','01','X',1,0,0,0,'','UN','N','N','E')";
        q.ExecSQL();
        FAIL();
    } catch (const db::EDatabaseError& e) {
        FTraduzErroMvGeral(e, texto);
    }
    EXPECT_EQ(texto, "Movimento não localizado na MvGeral.");
    // This exception does not come from the database and gets no translation. The text is emptied
    // rather than left with the translation before it.
    FTraduzErroMvGeral(std::runtime_error("Exceção MvGeral01"), texto);
    EXPECT_EQ(texto, "");

    // The conversion shows the translation of an unknown product.
    TStoredProc conv(&bde);
    conv.StoredProcName = QStringLiteral("PCONV_BAIXA_QUANT_PRECO_DESC");
    // These variables go to the conversion and are compared again after it, so the test sees any
    // change it makes to them.
    QString prod = "000009", unidade = "UN";
    double quant = 2, preco = 3, desconto = 0.5;
    EXPECT_FALSE(FConverteQuantidadePreco(conv, prod, quant, preco, desconto, unidade, "51", "N", "N"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre("Ocorreu o seguinte erro ao tentar converter a quantidade do produto \"000009\":\r"
                            "Código de Produto não cadastrado."));

    // A known product without conversion comes back as it went.
    prod = "000001";
    // Only the product was set again. The values expected below therefore also need the failed
    // call to have left quantity, price and discount as they were.
    EXPECT_TRUE(FConverteQuantidadePreco(conv, prod, quant, preco, desconto, unidade, "51", "N", "N"));
    EXPECT_EQ(prod, "000001");
    EXPECT_DOUBLE_EQ(quant, 2);
    EXPECT_DOUBLE_EQ(preco, 3);
    EXPECT_DOUBLE_EQ(desconto, 0.5);
    EXPECT_EQ(unidade, "UN");
}

TEST_F(EscritorEstoque, ReprocessamentoPassaOsFiltrosEmCadeia)
{
    ASSERT_TRUE(grava("I", "01", "NF1", 10));
    TStoredProc rep(&bde);
    rep.StoredProcName = QStringLiteral("PREPROCESSA_MVGERAL");
    EXPECT_TRUE(FReprocessaMvGeral(rep, "01", "000001", "0000", "10/03/2026", "C", "00000001", "01", "NF1", 0, "A"));
    EXPECT_EQ(rep.ParamByName("PDOCUMENTO")->AsString(), "NF1");
    // Without a product the chain stops at the branch: nothing of the call
    // before stands in for the filters left out.
    EXPECT_TRUE(FReprocessaMvGeral(rep, "01", "", "0000", "10/03/2026", "C", "00000001", "01", "NF1", 0, "A"));
    EXPECT_EQ(rep.ParamByName("PCODEMPRESA")->AsString(), "01");
    // The call before had a value for each of these four, so a filter carried over from it would
    // not be null here.
    for (const char* nome : {"PCODPROD", "PCODGRADE", "PDT_MOVIMENTO", "PDOCUMENTO"})
        EXPECT_TRUE(rep.ParamByName(nome)->IsNull()) << nome;
    // Reprocessing the same movement twice leaves its stock at 10 and does not add it again.
    EXPECT_DOUBLE_EQ(estoque(), 10);

    // A date that cannot exist stops the call with an alert and a false result.
    EXPECT_FALSE(FReprocessaMvGeral(rep, "01", "000001", "0000", "99/99/2026", "", "", "", "", 0, "A"));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre("Este reprocessamento da MvGeral não será realizado, uma vez que a data do movimento "
                            "informada p/ o mesmo está inválida!"));
}

TEST_F(EscritorEstoque, VerificacaoDaQuantidadeGravada)
{
    // TIPOPROD S marks a service. It has no movement at all, yet the check for a quantity of 5
    // passes below.
    banco.executar("INSERT INTO PRODUTO (CODPROD, TIPOPROD) VALUES ('000002', 'S')");
    // Written straight into the table, past the procedure, so that the quantity can carry a tiny
    // excess over 2.
    banco.executar("INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, TIPOMOV, "
                   "DOCUMENTO, QUANTIDADE, SEQUENCIA) VALUES ('01', '000001', '0000', '10.03.2026', 'C', '1', '51', 'P1', "
                   "2.0000001, 0)");
    // A service is never checked; binary noise below the stock's precision is
    // the same quantity.
    EXPECT_NO_THROW(PVerificaGravacaoMvGeral("01", "C", "1", "000002", "51", "P1", 5, false));
    EXPECT_NO_THROW(PVerificaGravacaoMvGeral("01", "C", "1", "000001", "51", "P1", 2, false));

    // Half a unit is a real difference, so the check throws, and the message gives both quantities
    // with two decimals and a comma.
    const QString sem = falha([] { PVerificaGravacaoMvGeral("01", "C", "1", "000001", "51", "P1", 2.5, false); });
    EXPECT_EQ(sem, "A quantidade gravada no movimento de estoque do produto 000001\rdo documento P1 na filial 01 não confere "
                   "com a quantidade esperada.\resperado: 2,50  encontrado: 2,00");
    banco.executar("INSERT INTO CONTSER (CODEMPRESA, CODPROD, TIPOMOV, DOCUMENTO, CODIGOAGENTE, NUMSERIE) VALUES ('01', '000001', '51', 'P1', '1', 'S1')");
    // The last argument asks for the serial numbers as well. The movement agrees with 2, but
    // CONTSER holds one serial, so the check still fails and its message gives all three figures.
    const QString com = falha([] { PVerificaGravacaoMvGeral("01", "C", "1", "000001", "51", "P1", 2, true); });
    EXPECT_EQ(com, "A quantidade gravada no movimento de estoque do produto 000001\rdo documento P1 na filial 01 não confere "
                   "com a quantidade esperada,\rou com os números de série gravados.\resperado: 2,00  mov. estoque: 2,00  "
                   "séries: 1,00");

    QFile arquivo(FArquivoLogErroEstoque());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The log is written in Windows-1252 and has to be decoded before its accented text can be
    // compared.
    const QString texto = plataforma::win1252::decodificar(arquivo.readAll());
    EXPECT_TRUE(texto.startsWith("Log iniciado às ")) << texto.toStdString();
    EXPECT_THAT(texto.toStdString(),
                HasSubstr(QString("Erro gravando movimentação do produto 000001 do documento P1 do tipo 51\r\nda filial 01, "
                                  "agente C 1\r\nesperado: 2,50  encontrado: 2,00\r\n\r\n").toStdString()));
    // The second failure is added to the log without wiping out the first, which was found just
    // above.
    EXPECT_THAT(texto.toStdString(), HasSubstr("esperado: 2,00  mov. estoque: 2,00  séries: 1,00"));
}

TEST_F(EscritorEstoque, EstoqueAnteriorSomaEntradasESubtraiSaidas)
{
    ASSERT_TRUE(grava("I", "01", "NF1", 10, "01/03/2026"));
    ASSERT_TRUE(grava("I", "51", "PED1", 3, "05/03/2026"));
    TSQLQuery q(&bde);
    // Gives the query a statement and an open result of its own before lending it, so that the end
    // of the test can tell whether both were restored.
    q.SQL() << "SELECT 1 AS X FROM RDB$DATABASE";
    q.Open();
    // A stock of zero is one of the expected answers, so starting at -1 shows that the function
    // really wrote it.
    double medio = -1, estoque = -1, custo = -1;
    // On 6 March the entry of 10 and the exit of 3 count, which leaves 7.
    PRetornaEstoqueAnterior(q, "01", "000001", "0000", "06/03/2026", medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 7);  // the exit's stock before it, less the exit
    ASSERT_TRUE(grava("I", "50", "DEV1", 2, "07/03/2026"));
    PRetornaEstoqueAnterior(q, "01", "000001", "0000", "10/03/2026", medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 9);  // type 50 is an entry
    // The day asked for comes before the first movement, so there is no stock to bring forward.
    PRetornaEstoqueAnterior(q, "01", "000001", "0000", "28/02/2026", medio, estoque, custo);
    EXPECT_DOUBLE_EQ(estoque, 0);
    // The caller's query is given back as it was.
    EXPECT_EQ(q.SQL().join(""), "SELECT 1 AS X FROM RDB$DATABASE");
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("X").AsInteger(), 1);
}

TEST_F(EscritorEstoque, EspelhoUsaOPrimeiroNomeLivreEApagaSoOSeu)
{
    // Takes the first file name, so the mirror has to be written under another one.
    banco.pasta().escrever("EspelhoEstoque.txt", "de outro processo");
    QString digest;
    PGeraEspelhoEstoque("000001", "CAFÉ", "10/03/2026", 12.5, digest);
    EXPECT_EQ(digest, MD5ParaTexto(MD5DeTexto(espelho("12,500"))));
    // The other process's file is still there, while the numbered name tested below has been
    // removed.
    EXPECT_TRUE(QFile::exists(banco.pasta().arquivo("EspelhoEstoque.txt")));
    EXPECT_FALSE(QFile::exists(banco.pasta().arquivo("EspelhoEstoque1.txt")));
}

TEST(ValorLiquido, DescontoPercentualTruncadoEmDuasCasas)
{
    // The percentage of 30 is 0.9999. Rounding it would take off 1.00 and give 29.00; cutting it
    // at two decimals takes off 0.99.
    EXPECT_DOUBLE_EQ(FCalculaValorLiquido(3, 10, 0, 3.333), 29.01);  // 0.9999 truncated to 0.99
    // The discount in money counts per unit: 2 times (10 - 1) is 18, whereas taking it once from
    // the total would give 19.
    EXPECT_DOUBLE_EQ(FCalculaValorLiquido(2, 10, 1, 0), 18);
    EXPECT_DOUBLE_EQ(FCalculaValorLiquido(1, 100, 0, 10), 90);
}

}  // namespace

}  // namespace teste_core_negocio_rotinas_estoque_test
