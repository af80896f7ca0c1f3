// The invoicing lookups on a real database: a customer's invoices to print
// again, the orders waiting for billing and the entry form's order search.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/searches/pesquisas_faturamento_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_searches_pesquisas_faturamento_bo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// SetUp() leaves two customers and two operations that differ in ATUALEST; the tests add their own
// documents on top and query through the same connection that the business objects receive.
class PesquisasFaturamento : public TesteComBanco {
protected:
    void SetUp() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE UM')"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'CLIENTE DOIS')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('600', 'SAIDA', 'S')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('700', 'SEM', 'N')"));
    }
    void TearDown() override
    {
        // The instance is dropped before its connection source is withdrawn, so that the next test
        // does not meet parameters tied to this test's database.
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void nota(const QString& Numero, const QString& Cliente, const QString& Data, const QString& Cancelado,
              double Total = 10)
    {
        // The quotes around CANCELADO come with the argument, not with the SQL text: a null
        // QString has to become the bare word NULL, while "N" becomes 'N'. A test passes QString()
        // to get the NULL case.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, "
                                      "TOTALNF, CANCELADO) VALUES ('01', '%1', '1', '%2', '%3', %4, %5)")
                           .arg(Numero, Data, Cliente, QString::number(Total),
                                Cancelado.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + Cancelado + QLatin1Char('\'')));
    }
    // Extras is pasted right after the last fixed column and Valores right after the last fixed
    // value, so both start with a comma and must list the same number of entries in the same
    // order. Left empty, the optional columns stay out of the insert.
    void pedido(const QString& Tipo, const QString& Numero, const QString& Extras = {}, const QString& Valores = {},
                const QString& Cliente = QStringLiteral("00000001"), const QString& Data = QStringLiteral("2026-12-10"))
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO%4) VALUES ('01', '%1', '%2', '%3', '600', '%5', 0%6)")
                           .arg(Tipo, Numero, Cliente, Extras, Data, Valores));
    }
    void item(const QString& Tipo, const QString& Numero, double Qtde, double Preco)
    {
        // The product, the sequence and ID_ITEM are fixed, so a second call for the same order
        // would repeat the same item keys; the tests give an order at most one item.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "QUANTIDADE, PRECOUNIT, SEQUENCIA, ID_ITEM) VALUES ('01', '%1', '%2', '000001', '0000', "
                                      "%3, %4, 1, 1)")
                           .arg(Tipo, Numero, QString::number(Qtde), QString::number(Preco)));
    }
};

TEST_F(PesquisasFaturamento, NotasDoClienteNoPeriodoSemCanceladas)
{
    nota(QStringLiteral("00000010"), QStringLiteral("00000001"), QStringLiteral("2026-12-01"), QStringLiteral("N"), 1234.5);
    // CANCELADO is NULL here, and the invoice must still count as not cancelled. The next three
    // each fail one condition: cancelled, another customer, and a date after the period.
    nota(QStringLiteral("00000011"), QStringLiteral("00000001"), QStringLiteral("2026-12-02"), QString());
    nota(QStringLiteral("00000012"), QStringLiteral("00000001"), QStringLiteral("2026-12-03"), QStringLiteral("S"));
    nota(QStringLiteral("00000013"), QStringLiteral("00000002"), QStringLiteral("2026-12-03"), QStringLiteral("N"));
    nota(QStringLiteral("00000014"), QStringLiteral("00000001"), QStringLiteral("2027-01-03"), QStringLiteral("N"));
    TLocalizaNFsBO bo(TConexao::get()->GetConexao());
    const auto notas = bo.Notas(QStringLiteral("01"), QStringLiteral("00000001"), QDate(2026, 12, 1), QDate(2026, 12, 31));
    QStringList numeros;
    for (const auto& n : notas)
        numeros << n.NumNf;
    // The later invoice comes first, so last() below is 00000010, the one inserted with 1234.5 and
    // dated December 1.
    EXPECT_THAT(numeros, ElementsAre(QStringLiteral("00000011"), QStringLiteral("00000010")));
    EXPECT_DOUBLE_EQ(notas.last().TotalNf, 1234.5);
    EXPECT_EQ(notas.last().DtEmissao, QDate(2026, 12, 1));
    bool existe = false;
    EXPECT_EQ(bo.NomeCliente(QStringLiteral("00000002"), existe), QStringLiteral("CLIENTE DOIS"));
    EXPECT_TRUE(existe);
    // The flag is still true from the lookup before, so the check below proves that an unknown
    // code sets it to false and does not merely leave it alone.
    bo.NomeCliente(QStringLiteral("00000099"), existe);
    EXPECT_FALSE(existe);
}

TEST_F(PesquisasFaturamento, NFeVinculadaPorOutraNotaDoMesmoPedido)
{
    // The service invoice 20 and the NF-e 21 bill the same order; 22 bills
    // another one and has no NF-e beside it.
    for (const auto& [nf, pedido] : {std::pair{"00000020", "00000100"}, {"00000021", "00000100"},
                                     {"00000022", "00000200"}})
        banco.executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                      "CODEMPRESAPEDIDO) VALUES ('01', '%1', '1', '51', '%2', '01')")
                           .arg(QLatin1String(nf), QLatin1String(pedido)));
    // Only invoice 21 gets a COMPLNFE row, and that row is what makes it count as an NF-e.
    banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000021', '1')"));
    TLocalizaNFsBO bo(TConexao::get()->GetConexao());
    EXPECT_TRUE(bo.PossuiNFeVinculada(QStringLiteral("01"), QStringLiteral("00000020"), QStringLiteral("1")));
    // Its own COMPLNFE row does not count: the only other invoice of order 100 is 20, which has
    // none. The answer therefore depends on which of the two is asked about.
    EXPECT_FALSE(bo.PossuiNFeVinculada(QStringLiteral("01"), QStringLiteral("00000021"), QStringLiteral("1")));
    EXPECT_FALSE(bo.PossuiNFeVinculada(QStringLiteral("01"), QStringLiteral("00000022"), QStringLiteral("1")));
}

TEST_F(PesquisasFaturamento, PedidosNaoFaturadosDoClienteComValor)
{
    // The values line up with the columns: FATURADO 'N', freight 5, freight kind '2', surcharge 3
    // and exchange discount 1. TOTALPEDIDO stays 0, so the expected value of 27 can only come from
    // the item and these columns.
    pedido(QStringLiteral("66"), QStringLiteral("00000001"), QStringLiteral(", FATURADO, FRETE, TIPOFRETE, "
                                                                             "VLRACRESCIMO, DESCONTOTROCA"),
           QStringLiteral(", 'N', 5, '2', 3, 1"));
    item(QStringLiteral("66"), QStringLiteral("00000001"), 2, 10);
    pedido(QStringLiteral("66"), QStringLiteral("00000002"));  // never billed: FATURADO empty
    // From here on an order differs from the accepted 00000002 in one trait, so a wrong entry in
    // the result points at the condition that failed: billed, tied to a sales order, of another
    // kind, closed with 2, of another customer, or too early.
    pedido(QStringLiteral("66"), QStringLiteral("00000003"), QStringLiteral(", FATURADO"), QStringLiteral(", 'S'"));
    pedido(QStringLiteral("66"), QStringLiteral("00000004"), QStringLiteral(", CODPEDIDOVENDA"), QStringLiteral(", '77'"));
    pedido(QStringLiteral("51"), QStringLiteral("00000005"));
    // The one order whose listing depends on F12: "S" keeps it and "N" drops it.
    pedido(QStringLiteral("66"), QStringLiteral("00000006"), QStringLiteral(", TIPOENCERRAMENTO"), QStringLiteral(", 2"));
    pedido(QStringLiteral("66"), QStringLiteral("00000007"), {}, {}, QStringLiteral("00000002"));
    pedido(QStringLiteral("66"), QStringLiteral("00000008"), {}, {}, QStringLiteral("00000001"),
           QStringLiteral("2026-11-01"));
    pedido(QStringLiteral("66"), QStringLiteral("00000009"));
    // The helper writes operation 600 into each order, so this one is switched afterwards.
    // Operation 700 has ATUALEST 'N', which keeps the order out for both values of F12.
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET CODOPER = '700' WHERE CODPEDIDO = '00000009'"));

    TPedidosNaoFatBO bo(TConexao::get()->GetConexao());
    auto codigos = [&](const QString& F12) {
        QStringList c;
        // An invalid QTime() makes QDateTime take midnight, so both limits are the start of their
        // day.
        for (const auto& p : bo.Pedidos(QStringLiteral("01"), QStringLiteral("00000001"),
                                        QDateTime(QDate(2026, 12, 1), QTime()), QDateTime(QDate(2026, 12, 31), QTime()),
                                        F12))
            c << p.CodPedido;
        return c;
    };
    EXPECT_THAT(codigos(QStringLiteral("S")),
                ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002"), QStringLiteral("00000006")));
    EXPECT_THAT(codigos(QStringLiteral("N")), ElementsAre(QStringLiteral("00000001"), QStringLiteral("00000002")));
    // The lambda returns only the codes, so the rows are fetched again to check the calculated
    // value. The first is 00000001, the one order with an item.
    const auto pedidos = bo.Pedidos(QStringLiteral("01"), QStringLiteral("00000001"),
                                    QDateTime(QDate(2026, 12, 1), QTime()), QDateTime(QDate(2026, 12, 31), QTime()),
                                    QStringLiteral("N"));
    // 2 x 10 plus the freight of kind "2", plus the surcharge, less the
    // exchange discount.
    EXPECT_DOUBLE_EQ(pedidos.first().Valor, 20 + 5 + 3 - 1);
    EXPECT_EQ(pedidos.first().TipoPedido, QStringLiteral("66"));
}

TEST_F(PesquisasFaturamento, PesquisaDePedidosDaDigitacao)
{
    // Orders 1 to 5 take the helper's default date of December 10; only order 6 lies outside the
    // December period.
    pedido(QStringLiteral("51"), QStringLiteral("00000001"), QStringLiteral(", FATURADO"), QStringLiteral(", 'S'"));
    pedido(QStringLiteral("51"), QStringLiteral("00000002"));
    pedido(QStringLiteral("51"), QStringLiteral("00000003"), QStringLiteral(", FATURADO"), QStringLiteral(", 'N'"),
           QStringLiteral("00000002"));
    // Matches the customer, date and kind of order 00000002 but is in none of the expected lists:
    // its SISTEMAORIGEM value alone keeps it out.
    pedido(QStringLiteral("51"), QStringLiteral("00000004"), QStringLiteral(", SISTEMAORIGEM"), QStringLiteral(", 'QX'"));
    pedido(QStringLiteral("55"), QStringLiteral("00000005"));
    pedido(QStringLiteral("51"), QStringLiteral("00000006"), QStringLiteral(", FATURADO"), QStringLiteral(", 'S'"), 
           QStringLiteral("00000001"), QStringLiteral("1990-05-05"));
    // Contains 47 inside a longer number, which is how the search for part of an invoice number
    // reaches order 00000001.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                                  "VALUES ('01', '00004711', '1', '51', '00000001', 'N')"));
    // Also contains 47, but is cancelled. Order 00000006 must therefore stay out of the search by
    // number even when the period is wide enough to include its date in 1990.
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CANCELADO) "
                                  "VALUES ('01', '00000047', '1', '51', '00000006', 'S')"));

    TDataPesqBO bo(TConexao::get()->GetConexao());
    using S = TDataPesqBO::TSituacao;
    // An empty cliente or nota means that the condition is not applied. The name is printed when a
    // case fails, as the loop reports all cases from one line.
    struct Caso {
        const char* nome;
        S situacao;
        QString cliente, nota;
        QDate inicio, fim;
        QStringList esperados;
    };
    const QDate ini(2026, 12, 1), fim(2026, 12, 31);
    const QList<Caso> casos = {
        {"ambos", S::Ambos, {}, {}, ini, fim, {"00000001", "00000002", "00000003"}},
        {"faturados", S::Faturados, {}, {}, ini, fim, {"00000001"}},
        {"não faturados, também sem situação", S::NaoFaturados, {}, {}, ini, fim, {"00000002", "00000003"}},
        {"cliente", S::Ambos, "00000002", {}, ini, fim, {"00000003"}},
        {"parte do número da nota", S::Ambos, {}, "47", QDate(1950, 1, 1), QDate(2999, 1, 1), {"00000001"}},
        {"período aberto", S::Faturados, {}, {}, QDate(1950, 1, 1), QDate(2999, 1, 1), {"00000001", "00000006"}},
    };
    // The filter is built anew in each pass, so a customer or number from one case cannot narrow
    // the next.
    for (const Caso& c : casos) {
        TDataPesqBO::TFiltro f;
        f.Situacao = c.situacao;
        f.CodCliente = c.cliente;
        f.NumNf = c.nota;
        f.Inicio = c.inicio;
        f.Fim = c.fim;
        QStringList achados;
        for (const auto& p : bo.Pesquisa(QStringLiteral("01"), f))
            achados << p.CodPedido;
        // The lists are compared with their order, so the search also has to return the orders by
        // ascending number.
        EXPECT_EQ(achados, c.esperados) << c.nome;
    }
    TDataPesqBO::TFiltro f;
    f.Inicio = ini;
    f.Fim = fim;
    f.Situacao = S::Faturados;
    const auto achados = bo.Pesquisa(QStringLiteral("01"), f);
    // Stops the test on a wrong count, because first() on an empty list is not allowed.
    ASSERT_EQ(achados.size(), 1);
    EXPECT_EQ(achados.first().NumNf, QStringLiteral("00004711"));
    EXPECT_EQ(achados.first().Nome, QStringLiteral("CLIENTE UM"));
    // A typed text goes to the database as a value.
    f.CodCliente = QStringLiteral("1' OR '1");
    // The period and situation still fit order 00000001, so only the customer condition can empty
    // the list. Taken as one value, the text equals no customer code; pasted into the SQL, its
    // quotes would change the condition.
    EXPECT_THAT(bo.Pesquisa(QStringLiteral("01"), f), IsEmpty());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_searches_pesquisas_faturamento_bo_test
