// The triggers that keep the consumed and reserved quantities of the lot
// entries (LOTES) in step with the lot movements (LOTEMOVBAIXA), the delivered
// quantities of purchase order items with the entry invoices, and the items
// of a stock reservation with its header, run against a real database.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace teste_dbupgrade_lotes_test {

namespace {

// Lot "L1" of product "000001" in branch "01" has two entries: A (ID 1) came
// in first with 10, B (ID 2) later with 5. Two entries that must never be
// touched sit beside them: another lot code of the same product (ID 3) and
// the same lot code in branch "02" (ID 4).
class Lotes : public TesteComBanco, protected ConsultasNaConexao {
protected:
    static constexpr int A = 1;
    static constexpr int B = 2;

    void SetUp() override
    {
        conexao = banco.novaConexao();
        entrada(A, "01", "L1", "01.03.2026", 10);
        entrada(B, "01", "L1", "05.03.2026", 5);
        entrada(3, "01", "L2", "01.02.2026", 10);
        entrada(4, "02", "L1", "01.02.2026", 10);
    }

    TCustomConnection* conexaoDasConsultas() override { return conexao.get(); }

    void entrada(int id, const char* empresa, const char* lote, const char* data, double quantidade)
    {
        sql(QStringLiteral("INSERT INTO LOTES (ID, CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                           "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA) "
                           "VALUES (%1, '%2', '01', '000001', 'NF%1', '000001', '%3', '%4', %5, 0, 0)")
                .arg(id)
                .arg(empresa, lote, data)
                .arg(quantidade));
    }
    // Puts the consumed and reserved quantities of an entry as a case needs
    // them (LOTES has no trigger of its own that would react).
    void saldo(int id, const QVariant& baixada, const QVariant& reservada = 0.0)
    {
        auto numero = [](const QVariant& v) {
            return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toDouble());
        };
        sql(QStringLiteral("UPDATE LOTES SET QTDEBAIXADA = %1, QTDERESERVADA = %2 WHERE ID = %3")
                .arg(numero(baixada), numero(reservada))
                .arg(id));
    }
    void usaDav(const char* empresa = "01")
    {
        sql(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                           "VALUES ('%1', 'UTILIZADAV', 'I', 1)")
                .arg(empresa));
    }

    // One lot movement of lot "L1", product "000001", document "PED1".
    struct Mov {
        const char* tipo = "51";
        double quantidade = 0;
        double reservada = 0;
        int idLote = 0;
        const char* empresa = "01";
        int item = 1;
    };
    void insere(const Mov& m)
    {
        sql(QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, "
                           "ID_LOTE, QUANTIDADE, QUANTRESERVADA) VALUES ('%1', '%2', 'PED1', '000001', 'L1', %3, %4, "
                           "%5, %6)")
                .arg(m.empresa, m.tipo)
                .arg(m.item)
                .arg(m.idLote)
                .arg(m.quantidade)
                .arg(m.reservada));
    }
    void exclui(int item = 1) { sql(QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE ID_ITEM = %1").arg(item)); }
    void altera(const QString& atribuicoes, int item = 1)
    {
        sql(QStringLiteral("UPDATE LOTEMOVBAIXA SET %1 WHERE ID_ITEM = %2").arg(atribuicoes).arg(item));
    }

    double baixada(int id)
    {
        return valor(QStringLiteral("SELECT QTDEBAIXADA FROM LOTES WHERE ID = %1").arg(id)).toDouble();
    }
    double reservada(int id)
    {
        return valor(QStringLiteral("SELECT QTDERESERVADA FROM LOTES WHERE ID = %1").arg(id)).toDouble();
    }
    // The entries of other lots and branches keep nothing consumed or reserved.
    void vizinhosIntactos(const std::string& caso)
    {
        EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTES WHERE ID IN (3, 4) AND (QTDEBAIXADA <> 0 OR QTDERESERVADA <> 0)")
                      .toInt(),
                  0)
            << caso;
    }

    std::unique_ptr<TSQLConnection> conexao;
};

// ------------------------------------------------------------ consumption

TEST_F(Lotes, SaidaConsomeAsEntradasMaisAntigasPrimeiro)
{
    const struct {
        const char* caso;
        const char* dav;  // the branch that uses the DAV, if any
        double antesA, antesB;
        Mov mov;
        double a, b;
    } casos[] = {
        {"por lote: 12 sobre 10 e 5", nullptr, 0, 0, {.tipo = "51", .quantidade = 12}, 10, 2},
        {"saída de 0 não consome", nullptr, 0, 0, {.tipo = "51", .quantidade = 0}, 0, 0},
        {"além do disponível do lote", nullptr, 0, 0, {.tipo = "51", .quantidade = 20}, 10, 5},
        {"só o disponível de cada entrada", nullptr, 8, 0, {.tipo = "51", .quantidade = 5}, 10, 3},
        {"entrada já esgotada é saltada", nullptr, 10, 1, {.tipo = "51", .quantidade = 3}, 10, 4},
        {"DAV, 55 com a entrada: só ela", "01", 0, 0, {.tipo = "55", .quantidade = 4, .idLote = B}, 0, 4},
        {"DAV, 55 com a entrada: até o disponível dela", "01", 0, 0, {.tipo = "55", .quantidade = 8, .idLote = B}, 0,
         5},
        {"DAV, 55 sem entrada: por lote", "01", 0, 0, {.tipo = "55", .quantidade = 4}, 4, 0},
        {"DAV, 51 com a entrada: por lote", "01", 0, 0, {.tipo = "51", .quantidade = 4, .idLote = B}, 4, 0},
        {"sem DAV, 55 com a entrada: por lote", nullptr, 0, 0, {.tipo = "55", .quantidade = 4, .idLote = B}, 4, 0},
        {"DAV, entrada inexistente: nada", "01", 0, 0, {.tipo = "55", .quantidade = 4, .idLote = 99}, 0, 0},
        {"inventário 52 de 0: nada", nullptr, 0, 0, {.tipo = "52", .quantidade = 0}, 0, 0},
        {"inventário 52 de 0 com a entrada: nada", "01", 0, 0, {.tipo = "52", .quantidade = 0, .idLote = A}, 0, 0},
        {"inventário 02 de 12: como as saídas", nullptr, 0, 0, {.tipo = "02", .quantidade = 12}, 10, 2},
        {"DAV de outra filial não conta", "02", 0, 0, {.tipo = "55", .quantidade = 4, .idLote = B}, 4, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM PARADIVEMP");
        sql("DELETE FROM LOTEMOVBAIXA");
        saldo(A, c.antesA);
        saldo(B, c.antesB);
        if (c.dav)
            usaDav(c.dav);
        insere(c.mov);
        EXPECT_DOUBLE_EQ(baixada(A), c.a);
        EXPECT_DOUBLE_EQ(baixada(B), c.b);
        EXPECT_DOUBLE_EQ(reservada(A) + reservada(B), 0);
        vizinhosIntactos(c.caso);
    }
}

// Two entries of one document and lot, told apart only by their origin
// document and ID: each takes its own share, and a null supplier or consumed
// quantity does not stop the consumption.
TEST_F(Lotes, EntradasDoMesmoDocumentoSaoConsumidasUmaAUma)
{
    sql("DELETE FROM LOTES WHERE ID IN (1, 2)");
    for (int id : {A, B})
        sql(QStringLiteral("INSERT INTO LOTES (ID, CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                           "DT_ENTRADA, QUANTIDADE, QTDEBAIXADA) VALUES (%1, '01', '01', NULL, 'NF9', '000001', "
                           "'L1', '%2', %3, NULL)")
                .arg(id)
                .arg(id == A ? "01.03.2026" : "05.03.2026")
                .arg(id == A ? 10 : 5));
    insere({.tipo = "51", .quantidade = 12});
    EXPECT_DOUBLE_EQ(baixada(A), 10);
    EXPECT_DOUBLE_EQ(baixada(B), 2);

    exclui();
    EXPECT_DOUBLE_EQ(baixada(A), 0);
    EXPECT_DOUBLE_EQ(baixada(B), 0);
}

TEST_F(Lotes, ExclusaoDevolveAsEntradasMaisNovasPrimeiro)
{
    const struct {
        const char* caso;
        bool dav;
        double antesA, antesB;
        Mov mov;
        double a, b;
    } casos[] = {
        {"por lote: 12 devolve 2 e 10", false, 10, 2, {.tipo = "51", .quantidade = 12}, 0, 0},
        {"por lote: 5 devolve a mais nova primeiro", false, 10, 2, {.tipo = "51", .quantidade = 5}, 7, 0},
        {"nunca abaixo de 0", false, 10, 2, {.tipo = "51", .quantidade = 20}, 0, 0},
        {"saldo negativo não aumenta a devolução", false, 10, -3, {.tipo = "51", .quantidade = 5}, 5, -3},
        {"movimento de 0 não devolve", false, 10, 2, {.tipo = "51", .quantidade = 0}, 10, 2},
        {"DAV, 55 com a entrada: só ela", true, 10, 2, {.tipo = "55", .quantidade = 4, .idLote = A}, 6, 2},
        {"DAV, 51 com a entrada: por lote", true, 10, 2, {.tipo = "51", .quantidade = 4, .idLote = A}, 8, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM PARADIVEMP");
        sql("DELETE FROM LOTEMOVBAIXA");
        if (c.dav)
            usaDav();
        insere(c.mov);
        saldo(A, c.antesA);
        saldo(B, c.antesB);
        exclui();
        EXPECT_DOUBLE_EQ(baixada(A), c.a);
        EXPECT_DOUBLE_EQ(baixada(B), c.b);
        vizinhosIntactos(c.caso);
    }
}

// A DAV sale ("55") of a branch that uses the DAV is changed in place: the
// lots end holding what the movement holds now, whatever it held before.
TEST_F(Lotes, AlteracaoDoDavAcertaOsLotesPeloQueOMovimentoPassaATer)
{
    usaDav();

    // From 5 to 8 by lot: 3 more, from the oldest entry.
    insere({.tipo = "55", .quantidade = 5, .item = 1});
    altera("QUANTIDADE = 8", 1);
    EXPECT_DOUBLE_EQ(baixada(A), 8);
    EXPECT_DOUBLE_EQ(baixada(B), 0);
    // From 8 to 12: the rest of the oldest entry, then the newer one.
    altera("QUANTIDADE = 12", 1);
    EXPECT_DOUBLE_EQ(baixada(A), 10);
    EXPECT_DOUBLE_EQ(baixada(B), 2);
    // Down to 3, and a change of another column changes nothing.
    altera("QUANTIDADE = 3", 1);
    altera("DT_MOVIMENTO = '20.03.2026'", 1);
    EXPECT_DOUBLE_EQ(baixada(A), 3);
    EXPECT_DOUBLE_EQ(baixada(B), 0);
    // Deleting it afterwards gives back exactly what it holds.
    exclui(1);
    EXPECT_DOUBLE_EQ(baixada(A), 0);
    EXPECT_DOUBLE_EQ(baixada(B), 0);

    // Naming the entry: 2 grows to 4 on that entry only.
    insere({.tipo = "55", .quantidade = 2, .idLote = B, .item = 2});
    altera("QUANTIDADE = 4", 2);
    EXPECT_DOUBLE_EQ(baixada(A), 0);
    EXPECT_DOUBLE_EQ(baixada(B), 4);
    exclui(2);

    // A reservation written off: the reservation goes, the quantity is consumed.
    insere({.tipo = "55", .quantidade = 0, .reservada = 12, .item = 3});
    EXPECT_DOUBLE_EQ(reservada(A), 10);
    EXPECT_DOUBLE_EQ(reservada(B), 2);
    altera("QUANTIDADE = 12, QUANTRESERVADA = 0", 3);
    EXPECT_DOUBLE_EQ(baixada(A), 10);
    EXPECT_DOUBLE_EQ(baixada(B), 2);
    EXPECT_DOUBLE_EQ(reservada(A), 0);
    EXPECT_DOUBLE_EQ(reservada(B), 0);
    vizinhosIntactos("alteração");
}

TEST_F(Lotes, AlteracaoForaDoDavNaoMexeNosLotes)
{
    const struct {
        const char* caso;
        bool dav;
        const char* tipo;
    } casos[] = {
        {"sem DAV, 55", false, "55"},
        {"DAV, 51", true, "51"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM PARADIVEMP");
        sql("DELETE FROM LOTEMOVBAIXA");
        saldo(A, 0);
        saldo(B, 0);
        if (c.dav)
            usaDav();
        insere({.tipo = c.tipo, .quantidade = 5, .reservada = 1});
        altera("QUANTIDADE = 8, QUANTRESERVADA = 0");
        EXPECT_DOUBLE_EQ(baixada(A), 5);
        EXPECT_DOUBLE_EQ(baixada(B), 0);
        EXPECT_DOUBLE_EQ(reservada(A), 1);
    }
}

// ------------------------------------------------------------ reservations

TEST_F(Lotes, ReservaOcupaQuantidadeLivreEExclusaoALibera)
{
    const struct {
        const char* caso;
        bool dav;
        double baixadaA, reservadaA, baixadaB, reservadaB;
        Mov mov;
        double resA, resB;          // after the insert
        double liberadaA, liberadaB;  // after the delete
    } casos[] = {
        {"por lote: livre das mais antigas", false, 4, 0, 0, 0, {.reservada = 8}, 6, 2, 0, 0},
        // A's free quantity is 10 - 8 - 4 < 0: it takes nothing and keeps its 4;
        // the release takes from the oldest entries first.
        {"entrada sem livre não recebe", false, 8, 4, 0, 0, {.reservada = 3}, 4, 3, 1, 3},
        {"reserva de 0: nada", false, 0, 0, 0, 0, {.reservada = 0}, 0, 0, 0, 0},
        {"além do livre do lote", false, 0, 0, 0, 0, {.reservada = 20}, 10, 5, 0, 0},
        {"DAV com a entrada: só ela, qualquer tipo", true, 0, 0, 0, 0, {.tipo = "51", .reservada = 3, .idLote = B},
         0, 3, 0, 0},
        {"DAV sem a entrada: por lote", true, 0, 0, 0, 0, {.tipo = "55", .reservada = 3}, 3, 0, 0, 0},
        {"sem DAV com a entrada: por lote", false, 0, 0, 0, 0, {.tipo = "55", .reservada = 3, .idLote = B}, 3, 0, 0,
         0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM PARADIVEMP");
        sql("DELETE FROM LOTEMOVBAIXA");
        saldo(A, c.baixadaA, c.reservadaA);
        saldo(B, c.baixadaB, c.reservadaB);
        if (c.dav)
            usaDav();
        insere(c.mov);
        EXPECT_DOUBLE_EQ(reservada(A), c.resA);
        EXPECT_DOUBLE_EQ(reservada(B), c.resB);
        EXPECT_DOUBLE_EQ(baixada(A), c.baixadaA);
        EXPECT_DOUBLE_EQ(baixada(B), c.baixadaB);
        exclui();
        EXPECT_DOUBLE_EQ(reservada(A), c.liberadaA);
        EXPECT_DOUBLE_EQ(reservada(B), c.liberadaB);
        vizinhosIntactos(c.caso);
    }

    // Releasing 5 from two entries holding 4 each: the oldest is emptied first.
    sql("DELETE FROM PARADIVEMP");
    saldo(A, 0, 0);
    saldo(B, 0, 0);
    insere({.reservada = 5, .item = 7});
    saldo(A, 0, 4);
    saldo(B, 0, 4);
    exclui(7);
    EXPECT_DOUBLE_EQ(reservada(A), 0);
    EXPECT_DOUBLE_EQ(reservada(B), 3);

    // The named entry of a DAV branch never ends with a negative reservation.
    usaDav();
    insere({.tipo = "55", .reservada = 3, .idLote = B, .item = 8});
    saldo(B, 0, 1);
    exclui(8);
    EXPECT_DOUBLE_EQ(reservada(B), 0);
}

// ------------------------------------------------------------ purchase orders

// Invoice NF1 of supplier F1 receives order OC1; its item of product P1 grade
// 0000 brought 12, and the order item has 10 delivered so far.
TEST_F(Lotes, NotaDeEntradaAcertaQuantidadeEntregueDaOrdemDeCompra)
{
    const struct {
        const char* caso;
        const char* numeroOc;
        QString acao;
        double entregue;
    } casos[] = {
        {"mais 3 na nota", "OC1", "UPDATE NFENTRI SET QTDUNIDSAIDA = 15", 13},
        {"menos 4 na nota", "OC1", "UPDATE NFENTRI SET QTDUNIDSAIDA = 8", 6},
        {"outra coluna: nada", "OC1", "UPDATE NFENTRI SET PRECONF = 9", 10},
        {"redução abaixo do entregue fica em 0", "OC1", "UPDATE NFENTRI SET QTDUNIDSAIDA = 1", 0},
        {"exclusão de 12 sobre 10 fica em 0", "OC1", "DELETE FROM NFENTRI", 0},
        {"nota sem ordem: nada", "", "UPDATE NFENTRI SET QTDUNIDSAIDA = 15; DELETE FROM NFENTRI", 10},
        {"nota com ordem nula: nada", nullptr, "DELETE FROM NFENTRI", 10},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sql("DELETE FROM NFENTRC");
        sql("DELETE FROM NFENTRI");
        sql("DELETE FROM OCITENS");
        sql(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, NUMEROOC) VALUES ('01', 'NF1', "
                           "'F1', %1)")
                .arg(c.numeroOc ? QStringLiteral("'%1'").arg(c.numeroOc) : QStringLiteral("NULL")));
        sql("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, QTDUNIDSAIDA) "
            "VALUES ('01', 'NF1', 'F1', 'P1', '0000', 1, 12)");
        sql("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, TIPOITEM, QUANTENTREGUE) "
            "VALUES ('OC1', '01', 'P1', '0000', 'A', 10)");
        // Items of another grade and of another branch are not touched.
        sql("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, TIPOITEM, QUANTENTREGUE) "
            "VALUES ('OC1', '01', 'P1', '0001', 'A', 10)");
        sql("INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, CODITEM, CODGRADE, TIPOITEM, QUANTENTREGUE) "
            "VALUES ('OC1', '02', 'P1', '0000', 'A', 10)");
        for (const QString& comando : c.acao.split(QStringLiteral("; ")))
            sql(comando);
        EXPECT_DOUBLE_EQ(
            valor("SELECT QUANTENTREGUE FROM OCITENS WHERE CODEMPRESA = '01' AND CODGRADE = '0000'").toDouble(),
            c.entregue);
        EXPECT_EQ(valor("SELECT COUNT(*) FROM OCITENS WHERE QUANTENTREGUE <> 10 AND (CODEMPRESA <> '01' OR "
                        "CODGRADE <> '0000')")
                      .toInt(),
                  0);
    }

    // A null delivered quantity and a null item quantity count as 0.
    sql("DELETE FROM NFENTRI");
    sql("UPDATE NFENTRC SET NUMEROOC = 'OC1'");
    sql("UPDATE OCITENS SET QUANTENTREGUE = NULL");
    sql("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, QTDUNIDSAIDA) "
        "VALUES ('01', 'NF1', 'F1', 'P1', '0000', 1, NULL)");
    sql("UPDATE NFENTRI SET QTDUNIDSAIDA = 3");
    EXPECT_DOUBLE_EQ(
        valor("SELECT QUANTENTREGUE FROM OCITENS WHERE CODEMPRESA = '01' AND CODGRADE = '0000'").toDouble(), 3);
}

// ------------------------------------------------------------ reservations of stock

TEST_F(Lotes, ExclusaoDaReservaExcluiSeusItens)
{
    sql("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (1, '01')");
    sql("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA) VALUES (2, '01')");
    sql("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES (1, 'P1', '0000', 1, 2)");
    sql("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES (1, 'P2', '0000', 2, 3)");
    sql("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) VALUES (2, 'P1', '0000', 1, 4)");

    sql("DELETE FROM RESERVASC WHERE CODRESERVA = 1");
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASI WHERE CODRESERVA = 1").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASI WHERE CODRESERVA = 2").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM RESERVASC").toInt(), 1);
}

}  // namespace

}  // namespace teste_dbupgrade_lotes_test
