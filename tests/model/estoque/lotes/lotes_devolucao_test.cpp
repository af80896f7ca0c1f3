// What of a lot can still go back to its supplier: the lots of entry
// invoices and of sale returns read from a real database, and the running
// balances the selection keeps per product and lot.
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "support/banco_teste.h"
#include "support/lotes_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_lotes_lotes_devolucao_test {

namespace {

// Lower bound on the issue date of the sale returns. They are all issued on 10/03/2026, so
// midnight of 1 March lets them in, while the bound of 11 March tried further down leaves them
// out.
const QDateTime kDesde(QDate(2026, 3, 1), QTime(0, 0));

class LotesDevolucao : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        dao = std::make_unique<TLotesDaoImpl>(cn.get());
    }

    // The empty in-memory table in which DistribuirLoteDevolvido keeps its balances, one row per
    // product and lot. The lines that share a returned lot must be given the same table, because
    // what the earlier lines took is remembered only there. The caller owns it.
    static std::unique_ptr<TClientDataSet> saldosDevolvidos()
    {
        auto d = std::make_unique<TClientDataSet>();
        for (const char* campo : {"codprod", "codlote", "QtdDevolvida", "QtdBaixada", "Saldo"})
            d->AddField(QLatin1String(campo));
        d->CreateDataSet();
        return d;
    }
    // A sale return of product 000003 (invoice NF, order Pedido, sale-return
    // operation 202 on 10/03/2026) that brought Quantidade of Lote back.
    void devolucaoDeVenda(const char* Nf, const char* Pedido, const char* Lote, double Quantidade,
                          double Baixada = 0, const char* Cancelado = "N")
    {
        // The return is tied together by two different keys. Invoice header and item share NUMNF,
        // but the lot movement below carries the order: NFSAIDC.CODPEDIDO and MVLOTES.DOCUMENTO
        // both receive Pedido. A row written with the invoice number in MVLOTES would not belong
        // to this return.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODOPER, CODPEDIDO, "
                                      "TIPOPEDIDO, CANCELADO) VALUES ('01', '%1', '01', '2026-03-10', '202', '%2', "
                                      "'51', '%3')")
                           .arg(QLatin1String(Nf), QLatin1String(Pedido), QLatin1String(Cancelado)));
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM) "
                                      "VALUES ('01', '%1', '01', '000003', '0000', 1)")
                           .arg(QLatin1String(Nf)));
        // The two texts are filled in by one arg call and the quantity by a second one, which
        // takes the marker that is left, %3.
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                                      "QUANTIDADE, CODFORNEC, ID_ITEM) VALUES ('01', '06', '%1', '000003', '%2', "
                                      "%3, '000009', 1)")
                           .arg(QLatin1String(Pedido), QLatin1String(Lote))
                           .arg(Quantidade));
        // The lot entry's document is the movement type followed by the order, so order 00000050
        // gives 0600000050. The entry also carries Baixada, the part of the returned quantity that
        // has already left again.
        const QByteArray documento = QByteArray("06") + Pedido;
        gravarEntradaDeLote(banco, {.documento = documento.constData(), .produto = "000003", .lote = Lote,
                                    .quantidade = Quantidade, .baixada = Baixada});
    }
    // The text starts with AND because it continues a WHERE clause that the DAO's query already
    // has. Product and lot are bound as parameters, and naming the lot leaves a single group for
    // the query to find.
    static TCondicaoSQL doLote(const char* Lote)
    {
        return TCondicaoSQL(QStringLiteral("AND LOTES.CODPROD = :CODPROD AND LOTES.CODLOTE = :CODLOTE"),
                            {{QStringLiteral("CODPROD"), QStringLiteral("000003")},
                             {QStringLiteral("CODLOTE"), QLatin1String(Lote)}});
    }

    // Declared before the DAO, which is given its raw pointer: members are destroyed in reverse
    // order, so the DAO goes first and the connection outlives it.
    std::unique_ptr<TSQLConnection> cn;
    std::unique_ptr<TLotesDaoImpl> dao;
};

TEST_F(LotesDevolucao, LotesDaNotaDeEntradaComAQuantidadeDasLinhasDeLote)
{
    // The lot lines that follow repeat this item's invoice, supplier, product, grade and item
    // number, so a change to one of these values has to be made in both inserts.
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM) "
                   "VALUES ('01', '000777', '000009', '000003', '0000', 1)");
    // Each string is the tail of a VALUES list: lot code, blank origin document and quantity. Lot
    // L1 came with 6 and L2 with 4.
    for (const char* linha : {"'L1', ' ', 6", "'L2', ' ', 4"})
        banco.executar(QStringLiteral("INSERT INTO NFENTRILOTES (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, "
                                      "ID_ITEM, CODLOTE, NUMDOCORIG, QUANTIDADE) VALUES ('01', '000777', '000009', "
                                      "'000003', '0000', 1, %1)")
                           .arg(QLatin1String(linha)));
    // L2 is written before L1, yet L1 is expected first in the result, so the order checked below
    // is not simply that of insertion.
    gravarEntradaDeLote(banco, {.documento = "000777", .produto = "000003", .lote = "L2", .quantidade = 4, .baixada = 1});
    gravarEntradaDeLote(banco, {.documento = "000777", .produto = "000003", .lote = "L1", .quantidade = 6});
    // A lot of the invoice without a lot line, and the same lot of another invoice.
    gravarEntradaDeLote(banco, {.documento = "000777", .produto = "000003", .lote = "L3", .quantidade = 9});
    gravarEntradaDeLote(banco, {.documento = "000888", .produto = "000003", .lote = "L1", .quantidade = 7});

    // This condition brings its own WHERE, while the one in the last call of this test comes
    // without it. RetornaLotesNFEntrada has to accept both forms.
    const auto lotes = dao->RetornaLotesNFEntrada(TCondicaoSQL(
        QStringLiteral("WHERE LOTES.CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), QStringLiteral("000003")}}));
    ASSERT_TRUE(lotes);
    // Four entries of the product are stored and two qualify. Had the 7 of invoice 000888 been let
    // in, there would be a third item, or L1 would show 13 instead of 6.
    ASSERT_EQ(lotes->Count(), 2);
    EXPECT_EQ(lotes->GetItem(0)->GetCodlote().trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(lotes->GetItem(0)->GetTipomov(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(lotes->GetItem(0)->GetQuantidade(), 6.0);
    EXPECT_DOUBLE_EQ(lotes->GetItem(0)->GetQtdeNFEntrada(), 6.0);
    // L2 came in with 4 and has 1 written off. The write-off is reported on its own and does not
    // reduce the invoice quantity, which is still 4 in the next check.
    EXPECT_DOUBLE_EQ(lotes->GetItem(1)->GetQtdebaixada(), 1.0);
    EXPECT_DOUBLE_EQ(lotes->GetItem(1)->GetQtdeNFEntrada(), 4.0);
    // Product 000004 has no lots here. The answer to that is a null pointer and not an empty list,
    // so callers must test it before use.
    EXPECT_FALSE(dao->RetornaLotesNFEntrada(TCondicaoSQL(
        QStringLiteral("LOTES.CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), QStringLiteral("000004")}})));
}

TEST_F(LotesDevolucao, LoteDevolvidoPorVendaDesdeAEmissao)
{
    // DEVVENDA is what sets the two operations apart: 202 counts as a sale return and 101 does
    // not. The last step of the test moves the invoice from one to the other.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA) VALUES ('202', 'DEVOLUCAO', 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA) VALUES ('101', 'VENDA', 'N')");
    devolucaoDeVenda("000501", "00000050", "L1", 5);
    // K0 sorts before L1 and has nothing left, 2 less 2, which the check without a lot in its
    // condition depends on.
    devolucaoDeVenda("000502", "00000051", "K0", 2, 2);  // back and already gone again

    auto lote = dao->RetornaLoteDevolvido(doLote("L1"), kDesde);
    ASSERT_TRUE(lote);
    EXPECT_EQ(lote->GetCodlote().trimmed(), QStringLiteral("L1"));
    EXPECT_DOUBLE_EQ(lote->GetQuantidade(), 5.0);
    EXPECT_DOUBLE_EQ(lote->GetQtdebaixada(), 0.0);
    // Returns issued before the date do not count.
    EXPECT_FALSE(dao->RetornaLoteDevolvido(doLote("L1"), QDateTime(QDate(2026, 3, 11), QTime(0, 0))));
    // Only the first group counts: K0 comes first and has nothing left.
    EXPECT_FALSE(dao->RetornaLoteDevolvido(TCondicaoSQL(QStringLiteral("AND LOTES.CODPROD = '000003'")), kDesde));

    // Neither a cancelled invoice nor one of another operation.
    banco.executar("UPDATE NFSAIDC SET CANCELADO = 'S' WHERE NUMNF = '000501'");
    EXPECT_FALSE(dao->RetornaLoteDevolvido(doLote("L1"), kDesde));
    // Lifts the cancellation and changes the operation in the same update, so the refusal that
    // follows is no longer due to the 'S' written before it.
    banco.executar("UPDATE NFSAIDC SET CANCELADO = NULL, CODOPER = '101' WHERE NUMNF = '000501'");
    EXPECT_FALSE(dao->RetornaLoteDevolvido(doLote("L1"), kDesde));
}

TEST_F(LotesDevolucao, OLoteDevolvidoERepartidoEntreAsLinhasPelaOrdemDeChegada)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVVENDA) VALUES ('202', 'DEVOLUCAO', 'S')");
    devolucaoDeVenda("000501", "00000050", "L1", 5);
    auto saldos = saldosDevolvidos();

    // One return of 5 is shared by three lines in turn. The first asks for 3, gets 3 and leaves 2;
    // the second asks for 4 and gets the remaining 2; the third asks for 4 and gets 0.
    const struct {
        double itemAntes;
        double quantidade;
        double itemDepois;
        double saldo;
    } linhas[] = {{0, 3, 3, 2}, {0, 4, 2, 0}, {0, 4, 0, 0}};
    for (const auto& l : linhas) {
        // A copy, because the DAO changes its argument: it goes in as the quantity the line
        // already has and comes back with what the lot could give.
        double item = l.itemAntes;
        dao->DistribuirLoteDevolvido(*saldos, item, kDesde, l.quantidade, doLote("L1"));
        EXPECT_DOUBLE_EQ(item, l.itemDepois);
        // Locate also places the table on the row it finds, and the FieldByName reads that follow
        // depend on that position.
        ASSERT_TRUE(saldos->Locate("codprod;codlote", {QStringLiteral("000003"), QStringLiteral("L1")}));
        EXPECT_DOUBLE_EQ(saldos->FieldByName("Saldo").AsFloat(), l.saldo);
    }
    // Three calls leave one row, since the later lines update the one the first line opened.
    // QtdDevolvida stays at the 5 that came back; Saldo is the column that goes down.
    EXPECT_EQ(saldos->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(saldos->FieldByName("QtdDevolvida").AsFloat(), 5.0);

    // A line that already has its quantity takes nothing; no returned lot adds nothing.
    auto outros = saldosDevolvidos();
    // The line wants 3 and has 3, so nothing is missing. L1 has 5 to give, yet not even a balance
    // row is opened for it.
    double cheio = 3;
    dao->DistribuirLoteDevolvido(*outros, cheio, kDesde, 3, doLote("L1"));
    EXPECT_DOUBLE_EQ(cheio, 3.0);
    EXPECT_TRUE(outros->IsEmpty());
    double nada = 0;
    dao->DistribuirLoteDevolvido(*outros, nada, kDesde, 3, doLote("L9"));
    EXPECT_DOUBLE_EQ(nada, 0.0);
}

TEST_F(LotesDevolucao, SaldoDaLinhaDeLoteDaNotaDeEntrada)
{
    // This calculation keeps other columns than the returned lots do: the lot's quantity, the
    // quantity the invoice line brought (QTDLOTENF) and the write-offs that exceed that line
    // (SaldoQtdBaixada).
    TClientDataSet saldos;
    for (const char* campo : {"codprod", "codlote", "QtdLote", "QtdBaixada", "QTDLOTENF", "SaldoQtdBaixada"})
        saldos.AddField(QLatin1String(campo));
    saldos.CreateDataSet();

    // The whole lot on one line: no balance kept.
    EXPECT_DOUBLE_EQ(dao->CalcularSaldoLoteNF(saldos, "000003", 10, 4, 10, "L1"), 6.0);
    // The lot's 10 equal the line's 10, so there is nothing to carry to another line; 10 less the
    // 4 written off is the whole answer.
    EXPECT_TRUE(saldos.IsEmpty());

    // The lot has 15 but this line brought 10, so a row is kept. The 4 written off fit in the
    // line: 10 less 4 is 6, with no excess. Product and lot are given with trailing blanks, which
    // must be cut before they are stored, or the next call would open a second row.
    EXPECT_DOUBLE_EQ(dao->CalcularSaldoLoteNF(saldos, "000003 ", 15, 4, 10, "L1 "), 6.0);
    ASSERT_EQ(saldos.RecordCount(), 1);
    EXPECT_EQ(saldos.FieldByName("codlote").AsString(), QStringLiteral("L1"));
    EXPECT_DOUBLE_EQ(saldos.FieldByName("QtdLote").AsFloat(), 15.0);
    EXPECT_DOUBLE_EQ(saldos.FieldByName("QTDLOTENF").AsFloat(), 10.0);
    EXPECT_DOUBLE_EQ(saldos.FieldByName("SaldoQtdBaixada").AsFloat(), 0.0);

    // More written off than the line brought: the rest stays with the lot.
    EXPECT_DOUBLE_EQ(dao->CalcularSaldoLoteNF(saldos, "000003", 15, 12, 10, "L1"), 3.0);
    // Still one row, now updated. With 12 written off against a line of 10, the excess of 2 is
    // kept in SaldoQtdBaixada, and the answer of 3 is what is left of the whole lot, 15 less 12.
    ASSERT_EQ(saldos.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(saldos.FieldByName("QtdBaixada").AsFloat(), 12.0);
    EXPECT_DOUBLE_EQ(saldos.FieldByName("SaldoQtdBaixada").AsFloat(), 2.0);
}

}  // namespace

}  // namespace teste_model_estoque_lotes_lotes_devolucao_test
