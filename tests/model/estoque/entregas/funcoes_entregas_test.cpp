// The delivery routines on a real database: what billing records, what the
// release gives each delivery type, when a release can be undone and what
// undoing it clears, the invoice-cancellation checks, the status colours and
// the lookups the routines stand on.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_entregas_funcoes_entregas_test {

using namespace entregas;

namespace {

// Exercises the delivery routines end to end: the tests plant rows, call a routine, then read the
// rows back or count them with SQL. Part of the routines' input is not an argument but
// process-wide state, namely the login values, the clock, the registered order lookup and the
// shared connection, so the fixture sets what is needed and clears it afterwards. The clock stands
// at 4 May and the movement date at 6 May, which lets an assertion tell which of the two a routine
// recorded.
const QDateTime kAgora(QDate(2026, 5, 4), QTime(14, 25, 40));
// The same day as the DataMovimento text given in SetUp, at midnight. The two have to change
// together.
const QDateTime kMovimento(QDate(2026, 5, 6), QTime());

class FuncoesEntregas : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // ValoresLogin() gives access to one shared object, so the copy must be taken before the
        // fields are changed. Taken later, it would make TearDown restore the test's own values.
        login = ValoresLogin();
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("06/05/2026");
        // A fixed clock makes stored times exact: 14:25:40 becomes 14:25 in an item's start time
        // and stays 14:25:40 in the audit row.
        relogio::fixar(kAgora);
    }
    // Resets what would outlive the test, so that the next one does not start with this one's
    // clock, login or connection.
    void TearDown() override
    {
        relogio::fixar({});
        ValoresLogin() = login;
        // The registry holds a raw pointer to an object local to one test, which is already
        // destroyed when this runs. Left registered, it would dangle.
        Registro<IPedidosDaNota>::registrar(nullptr);
        TConexao::destruirInstancia();
    }

    // A header of document 00000010, type "51", branch "01", id 1.
    void cabecalho(int Id = 1, const char* Documento = "00000010", const char* Tipo = "51")
    {
        TEntregac c;
        c.SetIdentregac(Id);
        c.SetCodempresa(QStringLiteral("01"));
        c.SetDocumento(QLatin1String(Documento));
        c.SetTipo(QLatin1String(Tipo));
        // A failed ASSERT returns from this helper only, so the calling test would carry on
        // without the row. It also requires the helper to return void.
        ASSERT_TRUE(TEntregacDao(cn.get()).Inserir(c));
    }
    // An empty Status stands for an item not released yet, and its start date and time are then
    // left out. With a status the start is 1 April 2026 at 08:00, which neither the clock nor the
    // movement date can produce, so the checks can tell a kept start from a new one.
    void item(int Id, const char* Tipo, const char* Status, const char* Filial = "", int IdEntregac = 1,
              const char* NumNf = "")
    {
        TEntregai i;
        i.SetIdentregai(Id);
        i.SetCodempresa(QStringLiteral("01"));
        i.SetIdentregac(IdEntregac);
        i.SetCodprod(QStringLiteral("000001"));
        i.SetTipoentrega(QLatin1String(Tipo));
        i.SetStatus(QLatin1String(Status));
        i.SetFilialretirada(QLatin1String(Filial));
        i.SetNumnf(QLatin1String(NumNf));
        if (*Status)
            i.SetDatainiciostatus(QDateTime(QDate(2026, 4, 1), QTime()));
        i.SetHorainiciostatus(*Status ? QStringLiteral("08:00") : QString());
        ASSERT_TRUE(TEntregaiDAO(cn.get()).Inserir(i));
    }
    // Looks in branch 01 only and answers null for a missing row. The tests dereference the result
    // directly, so it suits only items they have inserted.
    std::unique_ptr<TEntregai> lido(int Id) { return TEntregaiDAO(cn.get()).Retornar(Id, "01"); }

    std::unique_ptr<TSQLConnection> cn;
    TValoresLogin login;
};

// Answers with whatever pedidos holds at the time of the call, whatever the arguments are, and
// keeps those arguments as branch/number, such as 01/000123, so that a test can check what the
// routine asked for.
class PedidosDaNotaFalso : public IPedidosDaNota {
public:
    QList<TPedidoNota> pedidos;
    QString notaPedida;
    QList<TPedidoNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNf, TCustomConnection*) override
    {
        notaPedida = CodEmpresa + QLatin1Char('/') + NumNf;
        return pedidos;
    }
};

}  // namespace

// What the release maps each item to, by its delivery type letter, its
// pickup branch and the status it already had.
TEST_F(FuncoesEntregas, MapeamentoDaLiberacao)
{
    // The first three fields are what the item is stored with and the next two what it must hold
    // after the release. dataNova picks which start the check expects, the one from the release or
    // the old one.
    struct Caso {
        const char* tipo;
        const char* filialRetirada;
        const char* statusAntes;
        const char* tipoDepois;
        const char* statusDepois;
        bool dataNova;  // the status began at the release
    };
    // The L rows depend on the pickup branch: with 02 the letter stays, with 01, the releasing
    // branch, it becomes R. The last row replaces both letter and status yet keeps the old start
    // date and time, which is why its dataNova is false although the status is new.
    const Caso casos[] = {
        {"R", "", "", "R", "01", true},
        {"E", "", "", "E", "02", true},
        {"L", "02", "", "L", "10", true},   // picked up at another branch
        {"L", "01", "", "R", "01", true},   // at the releasing branch: a counter pickup
        {"C", "", "", "C", "11", true},
        {"D", "", "", "D", "", false},
        {"X", "", "", "X", "01", true},     // any other letter waits for pickup
        {"", "", "", "", "01", true},
        {"E", "", "06", "E", "06", false},  // a status already given is kept...
        {"L", "02", "04", "L", "04", false},
        {"L", "01", "13", "R", "01", false},  // ...except a pickup at the releasing branch
    };
    cabecalho();
    // Ids follow the order of the table, starting at 1. The check restarts the count, so each
    // lido(++id) meets the row it was built from; reordering one loop alone would break that.
    int id = 0;
    for (const Caso& c : casos)
        item(++id, c.tipo, c.statusAntes, c.filialRetirada);
    // Another branch's delivery with the same id is not touched.
    {
        // Shares header id 1 and has the letter E, which the release would move to status 02, so
        // only the branch sets it apart. It is built by hand because the helper always writes
        // branch 01.
        TEntregai outra;
        outra.SetIdentregai(99);
        outra.SetCodempresa(QStringLiteral("02"));
        outra.SetIdentregac(1);
        outra.SetTipoentrega(QStringLiteral("E"));
        ASSERT_TRUE(TEntregaiDAO(cn.get()).Inserir(outra));
    }

    PLiberaEntrega("01", "00000010", "51", cn.get());

    // The release day is the movement date, 6 May, and not the clock's 4 May.
    EXPECT_EQ(TEntregacDao(cn.get()).Retornar(1, "01")->GetLiberadoparaentrega(), kMovimento);
    id = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.filialRetirada + "/" + c.statusAntes);
        auto i = lido(++id);
        EXPECT_EQ(i->GetTipoentrega(), QLatin1String(c.tipoDepois));
        EXPECT_EQ(i->GetStatus(), QLatin1String(c.statusDepois));
        // A new start mixes two sources: the day is the movement date and the time is the clock's.
        // The D row has neither a new start nor an earlier status, so no start is checked for it.
        if (c.dataNova) {
            EXPECT_EQ(i->GetDatainiciostatus(), kMovimento);
            EXPECT_EQ(i->GetHorainiciostatus(), QStringLiteral("14:25"));
        } else if (*c.statusAntes) {
            EXPECT_EQ(i->GetDatainiciostatus(), QDateTime(QDate(2026, 4, 1), QTime()));
            EXPECT_EQ(i->GetHorainiciostatus(), QStringLiteral("08:00"));
        }
    }
    EXPECT_EQ(TEntregaiDAO(cn.get()).Retornar(99, "02")->GetStatus(), QString());
}

TEST_F(FuncoesEntregas, LiberacaoSemDataDeMovimentoNaoMudaNada)
{
    cabecalho();
    item(1, "R", "");
    // Without this text there is no day to record as the release. The call must then raise, and
    // the item must keep its empty status.
    ValoresLogin().DataMovimento.clear();
    const QString msg = falha([&] { PLiberaEntrega("01", "00000010", "51", cn.get()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro ao liberar a entrega!\r"))) << msg.toStdString();
    EXPECT_EQ(lido(1)->GetStatus(), QString());
    // The helper never sets the release date, so the column holds whatever the DAO writes for an
    // unset one. The check only asks that the movement day did not get in.
    EXPECT_TRUE(banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC").isNull()
                || banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC").toDateTime() != kMovimento);
}

TEST_F(FuncoesEntregas, FaturamentoGeraEntregaComLoteEStatusInicial)
{
    // The lot is filed under order 00000077, product 000002 and item 2, which are the CodPedido
    // and the second product below, not under document 00012345. The blanks around LT-9 must be
    // gone from the stored item.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, CODCLIENTE, ID_ITEM) "
                   "VALUES ('01', '51', '00000077', '000002', ' LT-9 ', '00000007', 2)");
    auto dados = std::make_unique<TDadosEntrega>();
    dados->Documento = QStringLiteral("00012345");
    dados->Tipo = QStringLiteral("51");
    dados->CodCliente = QStringLiteral("00000007");
    dados->DataEntrega = QStringLiteral("04/05/2026");
    dados->Endereco = QStringLiteral("RUA DAS FLORES");
    dados->CodRota = QStringLiteral("R1");
    dados->CodPedido = QStringLiteral("00000077");
    // Billing stores other letters than it receives: B is expected as R with status 01, and L as E
    // with status 02.
    TProdutoEntrega balcao{1, QStringLiteral("000001"), 2, QStringLiteral("B")};
    TProdutoEntrega outraFilial{2, QStringLiteral("000002"), 1.5, QStringLiteral("L")};
    dados->Produtos.Adicionar(balcao);
    dados->Produtos.Adicionar(outraFilial);
    // A call without data answers false and uses up no header id, as the id 1 expected below
    // shows.
    EXPECT_FALSE(FGeraDadosEntrega(nullptr, cn.get()));
    ASSERT_TRUE(FGeraDadosEntrega(std::move(dados), cn.get()));

    auto c = TEntregacDao(cn.get()).RetornarPorDocumento("01", "00012345", "51", true);
    ASSERT_TRUE(c && c->Itens);
    EXPECT_EQ(c->GetIdentregac(), 1);
    // 4 May is the DataEntrega given above and also the clock's day, but not the movement date,
    // which is what PLiberaEntrega records.
    EXPECT_EQ(c->GetLiberadoparaentrega(), QDateTime(QDate(2026, 5, 4), QTime()));
    EXPECT_EQ(c->GetEndereco(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(c->GetCodrota(), QStringLiteral("R1"));
    ASSERT_EQ(c->Itens->Count(), 2);
    const TEntregai* b = c->Itens->GetItem(0);
    EXPECT_EQ(b->GetTipoentrega(), QStringLiteral("R"));
    EXPECT_EQ(b->GetStatus(), QStringLiteral("01"));
    // The billed document's number is also stored on each item as its invoice number.
    EXPECT_EQ(b->GetNumnf(), QStringLiteral("00012345"));
    EXPECT_EQ(b->GetIditem(), 1);
    // The only lot movement is for product 000002, so this item's lot stays empty.
    EXPECT_EQ(b->GetCodlote(), QString());
    const TEntregai* l = c->Itens->GetItem(1);
    EXPECT_EQ(l->GetTipoentrega(), QStringLiteral("E"));
    EXPECT_EQ(l->GetStatus(), QStringLiteral("02"));
    EXPECT_EQ(l->GetDatainiciostatus(), QDateTime(QDate(2026, 5, 4), QTime()));
    EXPECT_EQ(l->GetDatapentrega(), QDateTime(QDate(2026, 5, 4), QTime()));
    EXPECT_EQ(l->GetCodlote(), QStringLiteral("LT-9"));
    EXPECT_EQ(l->GetIdentregai(), 2);
}

TEST_F(FuncoesEntregas, FalhaAoGerarEntregaMostradaENadaGravado)
{
    // Has to exist before the call, so that the error the routine shows ends up in textos() where
    // it can be checked.
    DialogosRoteirizados dialogos;
    auto dados = std::make_unique<TDadosEntrega>();
    dados->Documento = QStringLiteral("00012345");
    dados->DataEntrega = QStringLiteral("04/05/2026");
    // A product code wider than its column fails the second item.
    dados->Produtos.Adicionar({1, QStringLiteral("000001"), 1, QStringLiteral("R")});
    // Seven characters, where the valid code has six. Since the first product is fine, the zero
    // counts below show that a failure takes back the header and the first item too, not just the
    // failing row.
    dados->Produtos.Adicionar({2, QStringLiteral("0000001"), 1, QStringLiteral("R")});
    EXPECT_FALSE(FGeraDadosEntrega(std::move(dados), cn.get()));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Ocorreu um erro ao gerar dados da entrega\r")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAC").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI").toInt(), 0);
}

TEST_F(FuncoesEntregas, CancelamentoDaLiberacaoSoSemItemEmAndamento)
{
    cabecalho();
    item(1, "R", "01");
    item(2, "E", "02");
    item(3, "L", "10", "02");
    // The statuses 01, 02 and 10 allow the undo; this one item at 06 blocks it for the whole
    // document.
    item(4, "E", "06");
    EXPECT_FALSE(FPodeCancelarEntrega("00000010", "51", "01", cn.get()));
    // The cancelling routine makes the check itself, so callers need not ask first. When it
    // refuses, item 1 keeps its status even though that status alone would not block, and no audit
    // row is written.
    EXPECT_FALSE(FCancelaLiberacaoEntrega("00000010", "51", "01", cn.get()));
    EXPECT_EQ(lido(4)->GetStatus(), QStringLiteral("06"));
    EXPECT_EQ(lido(1)->GetStatus(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);

    banco.executar("DELETE FROM ENTREGAI WHERE IDENTREGAI = 4");
    EXPECT_TRUE(FPodeCancelarEntrega("00000010", "51", "01", cn.get()));
    EXPECT_TRUE(FCancelaLiberacaoEntrega("00000010", "51", "01", cn.get()));
    // The undo has to leave real NULLs, not empty texts or zero dates, or the row would not be
    // counted. The 3 stands for the items left after the delete.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI WHERE STATUS IS NULL AND DATAINICIOSTATUS IS NULL "
                          "AND HORAINICIOSTATUS IS NULL AND DATAENTREGA IS NULL").toInt(), 3);
    EXPECT_TRUE(banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC").isNull());
    // One audit row is written for the whole document and not one per item, with the clock's time
    // including seconds.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'ENTREGAC' AND ACAO = 'A' AND HORA = '14:25:40' "
                          "AND OBSERVACAO = 'Atualizou LIBERADOPARAENTREGA da ENTREGAC e STATUS da ENTREGAI para null.'")
                  .toInt(),
              1);
}

TEST_F(FuncoesEntregas, LiberacaoDoDocumentoDesfeitaNaTransacaoDoChamador)
{
    cabecalho();
    // Set by SQL because the helper leaves the release date out; the test needs a value it can see
    // disappear and come back.
    banco.executar("UPDATE ENTREGAC SET LIBERADOPARAENTREGA = '2026-05-01'");
    item(1, "R", "01");
    // Status 13 does not stand in the way of the undo, as the last call shows. Only item 3, at 06,
    // does.
    item(2, "E", "13");
    item(3, "E", "06");

    // An item out for delivery keeps everything as it is.
    bool liberou = true;
    // liberou starts as true, so the false checked next can only be the routine's own answer.
    cn->ExecutarEmTransacao([&] { liberou = FLiberaEntregaDocumento("00000010", "51", "01", cn.get()); });
    EXPECT_FALSE(liberou);
    EXPECT_EQ(lido(1)->GetStatus(), QStringLiteral("01"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);

    // Without it the release and the statuses are emptied, with an audit
    // row, all undone with the caller's transaction.
    banco.executar("DELETE FROM ENTREGAI WHERE IDENTREGAI = 3");
    // Throwing after a successful call makes the transaction roll back and pass the exception on.
    // Had the routine committed by itself, the emptied release date and the audit row would
    // survive and the two checks after this would fail.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        EXPECT_TRUE(FLiberaEntregaDocumento("00000010", "51", "01", cn.get()));
        throw Exception(QStringLiteral("desfeito"));
    }),
                 Exception);
    EXPECT_FALSE(banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC").isNull());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);

    // The same call again, this time committed. It succeeds because the rollback brought back the
    // state it started from.
    cn->ExecutarEmTransacao([&] { liberou = FLiberaEntregaDocumento("00000010", "51", "01", cn.get()); });
    EXPECT_TRUE(liberou);
    EXPECT_TRUE(banco.valor("SELECT LIBERADOPARAENTREGA FROM ENTREGAC").isNull());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI WHERE STATUS IS NULL AND DATAINICIOSTATUS IS NULL "
                          "AND HORAINICIOSTATUS IS NULL AND DATAENTREGA IS NULL").toInt(), 2);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'ENTREGAC' AND ACAO = 'A' "
                          "AND OBSERVACAO = 'Atualizou LIBERADOPARAENTREGA da ENTREGAC e STATUS da ENTREGAI para null.'")
                  .toInt(),
              1);
}

TEST_F(FuncoesEntregas, NotaComItemEntregueNaoPodeSerCancelada)
{
    auto falso = std::make_shared<PedidosDaNotaFalso>();
    // With no order lookup registered the check raises instead of answering, so a missing
    // registration cannot pass for an invoice free of delivered items.
    EXPECT_FALSE(falha([&] { FNotaSemItensEntregues("000123", "01", cn.get()); }).isEmpty());

    // Only the raw pointer is registered, so falso has to live until the last call that uses it.
    Registro<IPedidosDaNota>::registrar(falso.get());
    cabecalho(1, "00000077", "55");  // the delivery of one of the invoice's orders
    item(1, "R", "01");
    cabecalho(2, "00000078", "55");  // of an order of another invoice
    item(2, "R", "05", "", 2);
    // Naming only order 00000077 keeps header 2 out, so its item at status 05 does not count and
    // the first answer is true.
    falso->pedidos = {{"01", "55", "00000077"}};
    EXPECT_TRUE(FNotaSemItensEntregues("000123", "01", cn.get()));
    EXPECT_EQ(falso->notaPedida, QStringLiteral("01/000123"));

    // The status that did not matter on another order blocks the invoice once it is on one of its
    // own.
    banco.executar("UPDATE ENTREGAI SET STATUS = '05' WHERE IDENTREGAI = 1");
    EXPECT_FALSE(FNotaSemItensEntregues("000123", "01", cn.get()));

    // An item carrying the invoice number, whatever order it came from.
    banco.executar("UPDATE ENTREGAI SET STATUS = '01' WHERE IDENTREGAI = 1");
    // Item 3 hangs from header 2, whose order is not in pedidos, so its own invoice number is the
    // only link to the invoice. Status 04 blocks as 05 does.
    item(3, "E", "04", "", 2, "000123");
    EXPECT_FALSE(FNotaSemItensEntregues("000123", "01", cn.get()));
    // Clearing the number cuts that link, so the item no longer counts and the check answers true
    // again.
    PLimpaNotaEntrega("000123", "01", cn.get());
    EXPECT_TRUE(lido(3)->GetNumnf().isEmpty());
    EXPECT_TRUE(FNotaSemItensEntregues("000123", "01", cn.get()));
}

TEST_F(FuncoesEntregas, ApagarEntregaSoComItens)
{
    cabecalho(1);
    cabecalho(2, "00000011");
    // Both items go to header 2, leaving header 1 with none. Deleting must therefore leave header
    // 1 in place and remove header 2 together with its two items.
    item(1, "R", "01", "", 2);
    item(2, "R", "01", "", 2);
    PApagaEntrega(1, "01", cn.get());
    EXPECT_TRUE(TEntregacDao(cn.get()).Retornar(1, "01"));
    PApagaEntrega(2, "01", cn.get());
    EXPECT_FALSE(TEntregacDao(cn.get()).Retornar(2, "01"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAI").toInt(), 0);
}

TEST_F(FuncoesEntregas, CorDoStatusDaTabelaOuPadrao)
{
    // Event 01 is the only one given a colour in the table, which lets the calls below tell a
    // stored colour from a default one.
    banco.executar("INSERT INTO STATUSCE (CODSTATUSCE, EVENTO, CORGRID) VALUES ('A', '01', 'clRed')");
    // On the shared connection.
    EXPECT_EQ(PCorStatusEntrega(""), QStringLiteral("clRed"));
    // An empty status and "1" both give the colour stored for event 01, so a code is found without
    // its leading zero too.
    EXPECT_EQ(PCorStatusEntrega("1"), QStringLiteral("clRed"));
    // No row exists for this event, so the default colour answers. Defaults exist for 15 but not
    // for 16, which gives an empty text, and a code that is not a number raises.
    EXPECT_EQ(PCorStatusEntrega("5"), QStringLiteral("$E9E8FF"));
    EXPECT_EQ(PCorStatusEntrega("15"), QStringLiteral("clSkyBlue"));
    EXPECT_EQ(PCorStatusEntrega("16"), QString());
    EXPECT_FALSE(falha([] { PCorStatusEntrega("X"); }).isEmpty());
    // Each call uses up a number, and headers and items count separately: after two header ids,
    // the first item id is still 1.
    EXPECT_EQ(FProximoIdEntregaC(), 1);
    EXPECT_EQ(FProximoIdEntregaC(), 2);
    EXPECT_EQ(FProximoIdEntregaI(), 1);
}

TEST_F(FuncoesEntregas, BuscaDeCampoComChaveVinculada)
{
    // The two documents differ only by a leading zero, so the id that comes back tells how the key
    // was compared.
    banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (5, '01', '0123', '51')");
    banco.executar("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, DOCUMENTO, TIPO) VALUES (6, '01', '123', '51')");
    const TCondicaoSQL tipo("AND TIPO = :TIPO", {{"TIPO", "51"}});
    EXPECT_EQ(PBuscaCampoTabela("ENTREGAC", "IDENTREGAC", "DOCUMENTO", "0123", tipo, cn.get()).toInt(), 5);
    // Passed as an integer, 123 must still find row 6. A numeric comparison would let 0123, row 5,
    // match as well.
    EXPECT_EQ(PBuscaCampoTabela("ENTREGAC", "IDENTREGAC", "DOCUMENTO", 123, tipo, cn.get()).toInt(), 6);
    EXPECT_EQ(PBuscaCampoTabela("ENTREGAC", "DOCUMENTO", "IDENTREGAC", 5, {}, cn.get()).toString(), QStringLiteral("0123"));
    // The quotes stay part of the bound key, which matches no document, and the value of a search
    // that finds nothing reads as 0.
    const QVariant nada = PBuscaCampoTabela("ENTREGAC", "IDENTREGAC", "DOCUMENTO", "1' OR '1", {}, cn.get());
    EXPECT_EQ(nada.toInt(), 0);
    // Table and column names cannot be bound like values, so a bad name has to be refused
    // outright. The count of 2 afterwards shows that the DELETE did not run.
    EXPECT_FALSE(falha([&] { PBuscaCampoTabela("ENTREGAC; DELETE FROM ENTREGAC", "IDENTREGAC", "DOCUMENTO", 1, {}, cn.get()); })
                     .isEmpty());
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM ENTREGAC").toInt(), 2);

    // Table and column names are accepted in lower case, and a column that does not exist gives an
    // empty text instead of an error.
    EXPECT_EQ(PRetornaTipoCampo("entregac", "documento", cn.get()), QStringLiteral("VARCHAR"));
    EXPECT_EQ(PRetornaTipoCampo("ENTREGAC", "IDENTREGAC", cn.get()), QStringLiteral("INTEGER"));
    EXPECT_EQ(PRetornaTipoCampo("ENTREGAC", "NAOEXISTE", cn.get()), QString());
}

}  // namespace teste_model_estoque_entregas_funcoes_entregas_test
