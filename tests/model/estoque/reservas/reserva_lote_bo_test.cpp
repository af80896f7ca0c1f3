// Lot reservations and write-offs of document lines (LOTEMOVBAIXA) and what
// the database makes of them on the lots (LOTES.QTDERESERVADA, QTDEBAIXADA).
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/estoque_lote.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/reservas/reserva_lote_bo.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/lotes_teste.h"

#include <gtest/gtest.h>

namespace teste_model_estoque_reservas_reserva_lote_bo_test {

namespace {

// Fixture with a database per test and one working connection. Assertions read the tables through
// banco, apart from the code under test, so they see what was committed.
class ReservaDeLote : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked lot fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // Opened after the settings file is written, so that the short lock wait can apply to it.
        cn = banco.novaConexao();
    }
    void TearDown() override { TConexao::destruirInstancia(); }

    // Line Item of DAV 00000010 taking Reservada (and writing off Baixada) of lot Lote.
    static TLotemovbaixa linha(const char* Lote, double Reservada, int Item = 1, double Baixada = 0,
                               const char* Documento = "00000010")
    {
        // The fixed values make branch, order type and product the same in each line. Document,
        // lot and item number then tell lines apart, and a repeated combination means the same
        // line.
        TLotemovbaixa m;
        m.SetCodEmpresa(QStringLiteral("01"));
        m.SetTipomov(QStringLiteral("55"));
        m.SetDocumento(QLatin1String(Documento));
        m.SetCodProd(QStringLiteral("000001"));
        m.SetCodlote(QLatin1String(Lote));
        m.SetCodCliente(QStringLiteral("00000007"));
        m.SetDt_movimento(QDateTime(QDate(2026, 3, 10), QTime(15, 0)));
        m.SetId_item(Item);
        m.SetQuantreservada(Reservada);
        // Quantidade is the written-off amount and is kept apart from the reserved one. A line can
        // carry either without the other, as the write-off tests do with a reservation of 0.
        m.SetQuantidade(Baixada);
        m.SetDoctoorig(QLatin1String(Documento));
        return m;
    }

    // Sums over the entries of a lot, since one lot code may have arrived in several documents.
    // There is no filter by branch or product, and a lot without rows gives 0 because the NULL sum
    // converts to it.
    double lote(const char* Coluna, const char* Lote = "A1") const
    {
        return banco
            .valor(QStringLiteral("SELECT SUM(%1) FROM LOTES WHERE CODLOTE = '%2'").arg(QLatin1String(Coluna), QLatin1String(Lote)))
            .toDouble();
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

TEST_F(ReservaDeLote, ReservarSubstituiALinhaEOLoteFicaComAReservaNova)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .entrada = "2026-01-10", .quantidade = 4});
    gravarEntradaDeLote(banco, {.documento = "NF2", .entrada = "2026-02-10", .quantidade = 6});
    // The object works on the given connection. No transaction is started here, so each Reservar
    // must complete its own work for banco to see it.
    TReservaLoteBO bo(cn.get());

    bo.Reservar(linha("A1", 3));
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 3.0);
    // Reserving again with 5 gives back the 3 first: 5, not 8, spread oldest entry first.
    bo.Reservar(linha("A1", 5));
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 5.0);
    // The 5 are split as 4 from NF1, which empties it, and 1 from NF2. Taking the newest entry
    // first would have left NF1 at 0, as NF2 alone could cover the 5.
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QTDERESERVADA FROM LOTES WHERE DOCUMENTO = 'NF1'")).toDouble(), 4.0);
    // Same document, product, lot and item, so the second call replaced the movement row and did
    // not add another.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA")).toInt(), 1);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT QUANTRESERVADA FROM LOTEMOVBAIXA")).toDouble(), 5.0);

    // More than the lot has free (10 − 5 of another line) is refused and changes nothing.
    try {
        bo.Reservar(linha("A1", 5.5, 2));
        FAIL();
    } catch (const db::EDatabaseError&) {
        // This handler comes first so that a database failure is not mistaken for the business
        // refusal, which arrives as another kind of exception.
        FAIL() << "recusa esperada";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro ao reservar lote.\rNão há estoque suficiente para reservar o produto 000001 / Lote: A1."));
    }
    // The refused 5.5 left nothing half done: the first line's 5 is still the whole reservation.
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 5.0);
    // The same second line is accepted when it asks for exactly the 5 that are free, and the lot
    // is then fully reserved.
    bo.Reservar(linha("A1", 5, 2));
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 10.0);

    // The quick check of the screens: free 0 + what the line may reuse.
    TLotes a1;
    a1.SetCodEmpresa(QStringLiteral("01"));
    a1.SetCodProd(QStringLiteral("000001"));
    a1.SetCodlote(QStringLiteral("A1"));
    // The second argument is what the line may reuse and the third what it wants. 0 + 9.99995
    // falls 0.00005 short of 10 and passes as rounding; the 9.9998 below falls 0.0002 short and is
    // refused.
    EXPECT_TRUE(bo.TemSaldoLote(a1, 9.99995, 10));
    EXPECT_FALSE(bo.TemSaldoLote(a1, 9.9998, 10));
    EXPECT_TRUE(bo.TemSaldoLote(a1, 10.5, 10));
    a1.SetCodlote(QStringLiteral("ZZ"));
    // The reusable 100 would easily cover 1, so the refusal is due to the lot having no entry.
    EXPECT_FALSE(bo.TemSaldoLote(a1, 100, 1));
}

TEST_F(ReservaDeLote, DuasEstacoesNaoReservamAUltimaUnidade)
{
    gravarEntradaDeLote(banco, {.quantidade = 1});

    // Station 1 takes the last unit and has not committed yet.
    auto estacao1 = banco.novaConexao();
    TReservaLoteBO bo1(estacao1.get());
    // The explicit transaction keeps the changed lot row locked until Commit. Without it the
    // reservation would be finished at once and station 2 would meet a lack of stock, not a lock.
    estacao1->StartTransaction({});
    bo1.Reservar(linha("A1", 1, 1, 0, "00000010"));

    // Station 2, reserving the same unit for another DAV, waits and fails.
    auto estacao2 = banco.novaConexao();
    TReservaLoteBO bo2(estacao2.get());
    estacao2->StartTransaction({});
    try {
        // Station 2 needs the lot row that station 1 has changed but not committed. It waits for
        // the one second set in SetUp and then gets a database error.
        bo2.Reservar(linha("A1", 1, 1, 0, "00000011"));
        FAIL() << "o lote em reserva deveria estar bloqueado";
    } catch (const db::EDatabaseError& e) {
        // The error must still be recognisable as a lock conflict after the reservation text was
        // put in front of it, so that callers can tell a busy lot from one without stock.
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao reservar lote.\r")));
    }
    // Station 2 ends its failed transaction before station 1 commits. Its next attempt starts
    // afresh and can see the committed reservation.
    estacao2->Rollback({});
    estacao1->Commit({});

    // Once station 1 is done there is nothing left for station 2.
    EXPECT_THROW(bo2.Reservar(linha("A1", 1, 1, 0, "00000011")), std::exception);
    // The second refusal left the unit with the first DAV: one reserved, one movement row, and
    // that row belongs to document 00000010.
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 1.0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DOCUMENTO FROM LOTEMOVBAIXA")).toString(), QStringLiteral("00000010"));
}

TEST_F(ReservaDeLote, LiberarReservasDoPedidoApagaOuTornaPrevisaoENaoTocaNasBaixas)
{
    gravarEntradaDeLote(banco, {.quantidade = 20});
    TReservaLoteBO bo(cn.get());
    TLotemovbaixaDaoImpl dao(cn.get());
    // With true the reservations stay as forecast rows, with false they are deleted. The end of
    // the loop empties the movements, so both rounds start from an unreserved lot.
    for (bool manter : {true, false}) {
        bo.Reservar(linha("A1", 3, 1));
        bo.Reservar(linha("A1", 2, 2));
        // A written-off line: its quantity is taken from the lot, nothing reserved.
        ASSERT_TRUE(dao.Inserir(linha("A1", 0, 3, 4)));
        EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 5.0);
        EXPECT_DOUBLE_EQ(lote("QTDEBAIXADA"), 4.0);

        EXPECT_TRUE(dao.ExcluirReservasPedido("01", "55", "00000010", manter));
        // Either way the lot no longer holds the reservations; the write-off stays.
        EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 0.0);
        EXPECT_DOUBLE_EQ(lote("QTDEBAIXADA"), 4.0);
        // Three rows remain when they are kept as forecasts. Otherwise the one left is the
        // written-off line, which the release must not delete.
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA")).toInt(), manter ? 3 : 1);
        if (manter) {
            auto m = dao.RetornaMovimento("01", "55", "00000010", "000001", "A1", 1);
            ASSERT_TRUE(m);
            // The reserved 3 moved to the forecast quantity and the reserved one became 0, while
            // the rest of the row, such as the customer, was kept.
            EXPECT_DOUBLE_EQ(m->GetQuantPrevista(), 3.0);
            EXPECT_DOUBLE_EQ(m->GetQuantreservada(), 0.0);
            EXPECT_EQ(m->GetCodCliente(), QStringLiteral("00000007"));
        }
        // False means nothing was left to release. In the round that keeps the rows they still
        // exist, but they no longer hold a reservation.
        EXPECT_FALSE(dao.ExcluirReservasPedido("01", "55", "00000010", manter));
        banco.executar(QStringLiteral("DELETE FROM LOTEMOVBAIXA"));
        // The plain DELETE touched just the movements, yet the lot got its 4 back. The database
        // itself keeps the lot's totals in step with these rows.
        EXPECT_DOUBLE_EQ(lote("QTDEBAIXADA"), 0.0);
    }
}

TEST_F(ReservaDeLote, LinhasLidasComSeuLoteAtualizadasEExcluidas)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .quantidade = 10, .precoVenda = 7});
    TLotemovbaixaDaoImpl dao(cn.get());
    EXPECT_TRUE(dao.TemIdLote());
    TLotemovbaixa comDatas = linha("A1", 2);
    comDatas.SetDt_Validade(QDateTime(QDate(2027, 1, 31), QTime()));
    ASSERT_TRUE(dao.Inserir(comDatas));
    ASSERT_TRUE(dao.Inserir(linha("SEMLOTE", 1, 2)));  // a lot code no entry has

    // The condition may start with WHERE, as here, or leave it out, as the later calls do.
    auto lista = dao.RetornarLista(TCondicaoSQL(QStringLiteral("WHERE DOCUMENTO = :D ORDER BY ID_ITEM"),
                                                {{QStringLiteral("D"), QStringLiteral("00000010")}}));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    ASSERT_TRUE(lista->GetItem(0)->GetLote());
    EXPECT_DOUBLE_EQ(lista->GetItem(0)->GetLote()->GetQtdeReservada(), 2.0);
    EXPECT_EQ(lista->GetItem(0)->GetLote()->GetDt_validade().date(), QDate(2027, 1, 31));
    // A line whose lot code has no entry is still listed, with a null lot. Callers must test
    // GetLote before using it.
    EXPECT_FALSE(lista->GetItem(1)->GetLote());
    // Bound as a parameter, the quotes are plain text and match no document. Pasted into the SQL,
    // the condition would hold for each row. No match gives a null list, not an empty one.
    EXPECT_FALSE(dao.RetornarLista(TCondicaoSQL(QStringLiteral("DOCUMENTO = :D"), {{QStringLiteral("D"), QStringLiteral("X' OR ''='")}})));

    // The row names the entry it drew on once it is written with that lot attached.
    auto entrada = std::make_shared<TLotes>();
    // LOTES has a single row at this point, so the query needs no filter to get the entry's ID.
    entrada->SetID(banco.valor(QStringLiteral("SELECT ID FROM LOTES")).toInt());
    entrada->SetCodlote(QStringLiteral("A1"));
    TLotemovbaixa porEntrada = linha("A1", 0, 5);
    porEntrada.SetLote(entrada);
    ASSERT_TRUE(dao.Inserir(porEntrada));
    auto lido = dao.RetornaMovimentoPorFiltro(TCondicaoSQL(QStringLiteral("ID_ITEM = :I"), {{QStringLiteral("I"), 5}}));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->GetID_Lote(), entrada->GetID());
    ASSERT_TRUE(lido->GetLote());
    // The attached object held just an ID and a code, so the price of 7 was read from the entry in
    // the database.
    EXPECT_DOUBLE_EQ(lido->GetLote()->GetPrecovenda(), 7.0);

    // The update changes what the row carries, found by its trimmed key.
    TLotemovbaixa alterada = linha("A1 ", 2);
    // The trailing blanks here and in the lot code must be trimmed before the search, or the
    // update would find no row.
    alterada.SetDocumento(QStringLiteral("00000010  "));
    alterada.SetQuantPrevista(1.5);
    alterada.SetUsuarioQueAlterouLote(QStringLiteral("ANA"));
    alterada.SetCodLoteOrigem(QStringLiteral(" B0 "));
    EXPECT_TRUE(dao.Atualizar(alterada));
    auto m = dao.RetornaMovimento("01", "55", "00000010", "000001", "A1", 1);
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->GetQuantPrevista(), 1.5);
    EXPECT_EQ(m->GetUsuarioQueAlterouLote(), QStringLiteral("ANA"));
    // Trimming also applies to a stored value: " B0 " comes back without its blanks.
    EXPECT_EQ(m->GetCodLoteOrigem(), QStringLiteral("B0"));
    // The update wrote the same reserved 2 again. The lot must not count it twice, nor add the
    // forecast 1.5 to it.
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 2.0);

    EXPECT_TRUE(dao.ExcluirChave("01 ", "55", " 00000010", "000001", "SEMLOTE", 2));
    EXPECT_FALSE(dao.ExcluirChave("01", "55", "00000010", "000001", "SEMLOTE", 2));
    // No lot code is given: the line is found by product and item number, and its 2 return to the
    // lot.
    EXPECT_TRUE(dao.ExcluirItem("01", "55", "00000010", "000001", 1));
    EXPECT_DOUBLE_EQ(lote("QTDERESERVADA"), 0.0);
}

TEST_F(ReservaDeLote, EstoqueDeLotesListaOLoteTodoReservadoEOsBaixadosDoPedido)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 5, .reservada = 5});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B0", .quantidade = 5, .baixada = 5});
    TReservaLoteBO bo(cn.get());
    TProduto produto;
    produto.SetCodprod(QStringLiteral("000001"));
    auto estoque = bo.RetornaEstoqueLote(produto, "01");
    ASSERT_TRUE(estoque);
    // A1 is listed although nothing of it is available, because its 5 are reserved but still in
    // stock. B0 is left out, as its 5 were written off.
    ASSERT_EQ(estoque->Count(), 1);
    EXPECT_EQ(estoque->Codigo(0), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(estoque->QuantidadeDisponivel(0), 0.0);
    // A branch without lots gives null, so callers must check before counting.
    EXPECT_FALSE(bo.RetornaEstoqueLote(produto, "02"));

    // A billed line wrote off lot B0: the order's written-off lots.
    TLotemovbaixaDaoImpl dao(cn.get());
    TLotemovbaixa baixa = linha("B0", 0, 1, 2);
    baixa.SetTipomov(QStringLiteral("51"));
    // Lowers the write-off to 3 of 5, which leaves exactly the 2 that the next line writes off.
    banco.executar(QStringLiteral("UPDATE LOTES SET QTDEBAIXADA = 3 WHERE CODLOTE = 'B0'"));
    ASSERT_TRUE(dao.Inserir(baixa));
    std::unique_ptr<TColLotemovbaixa> baixados;
    dao.RetornaLotesBaixadosPedido(baixados, "01", "000001", "55", "00000010");
    // The write-off was recorded under order type 51, so asking with 55 finds nothing and the
    // output pointer stays null.
    EXPECT_FALSE(baixados);
    dao.RetornaLotesBaixadosPedido(baixados, "01", "000001", "51", "00000010");
    ASSERT_TRUE(baixados);
    ASSERT_EQ(baixados->Count(), 1);
    EXPECT_EQ(baixados->GetItem(0)->GetCodlote(), QStringLiteral("B0"));
    EXPECT_DOUBLE_EQ(baixados->GetItem(0)->GetQuantidade(), 2.0);
    ASSERT_TRUE(baixados->GetItem(0)->GetLote());
    EXPECT_EQ(baixados->GetItem(0)->GetLote()->GetDocumento(), QStringLiteral("NF2"));

    auto reservas = bo.RetornaReservas(TCondicaoSQL(QStringLiteral("TIPOMOV = :T"), {{QStringLiteral("T"), QStringLiteral("51")}}));
    ASSERT_TRUE(reservas);
    // The row found reserves nothing, only writes off 2: the query returns whatever the condition
    // selects and does not require a reserved quantity.
    EXPECT_EQ(reservas->Count(), 1);
    try {
        bo.RetornaReservas(TCondicaoSQL(QStringLiteral("NAOEXISTE = 1")));
        FAIL();
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um problema ao consultar as reservas do lote.\r")));
        // The message ends with the class name of the original error on a line of its own, after
        // the text for the user and the database's reason.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError")));
    }
}

}  // namespace teste_model_estoque_reservas_reserva_lote_bo_test
