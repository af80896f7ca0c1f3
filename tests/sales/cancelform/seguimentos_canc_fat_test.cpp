// The cancellation's follow-up steps and the invoice look-ups that only a
// full run or an invoice typed on the screen reach.
#include "canc_fat_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_cancelform_seguimentos_canc_fat_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SeguimentosCancFat : public CancFatTeste {
protected:
    void SetUp() override
    {
        // The base setup has to come first, since `cria` and the screen map build on what it
        // prepares.
        CancFatTeste::SetUp();
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
    }
    void documento(const QString& Tipo, const QString& Codigo)
    {
        visao.textos[u"TipoPedido"_s] = Tipo;
        visao.textos[u"CodPedido"_s] = Codigo;
    }
    // The query has no WHERE clause, so it suits tests that leave a single row in the log.
    // `Coluna` is pasted in as SQL, which lets a caller pass a whole concatenation instead of one
    // column name.
    QString log(const QString& Coluna) const
    {
        return banco.valor(u"SELECT "_s + Coluna + u" FROM LOGPEDIDOENTREGA"_s).toString();
    }
};

// The delivery log names the counter order a control order was imported
// from, and that order's delivery starts over.
TEST_F(SeguimentosCancFat, LogDeEntregaDoPedidoDeControleVoltaOPdvParaSeparacao)
{
    // No type 51 order is inserted here, so this relies on the one already in the database. The
    // link to 00000009 is what makes the log name the counter order instead of 51/00000001.
    banco.executar(u"UPDATE PEDIDOC SET CODPEDIDOIMPORTADO = '00000009' WHERE TIPOPEDIDO = '51'"_s);
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODCONTENTREGA, "
                   "STATUSPEDIDO, CONFERIDO) VALUES ('01', '55', '00000009', '00000001', '7', '03', 'S')"_s);
    documento(u"51"_s, u"00000001"_s);
    motor->PGravaLogEntrega();
    // Joining the columns checks the whole row at once. In SQL a null operand makes the whole
    // concatenation null, so one unfilled column fails the comparison.
    EXPECT_EQ(log(u"CODEMPRESA || '|' || CODPEDIDO || '|' || TIPOPEDIDO || '|' || CODCLIENTE || '|' || DESCSTATUS "
                  "|| '|' || HISTORICO || '|' || HORA || '|' || USUARIO"_s),
              u"01|00000009|55|00000001|Em separação|Nota fiscal cancelada|10:00|JOAO"_s);
    EXPECT_EQ(banco.valor(u"SELECT DATA FROM LOGPEDIDOENTREGA"_s).toDateTime().date(), QDate(2026, 12, 10));
    // COALESCE lets the two delivery columns come back either null or empty. The order started
    // with '7', '03' and 'S', so "||N" shows that all three values were changed.
    EXPECT_EQ(banco.valor(u"SELECT COALESCE(CODCONTENTREGA, '') || '|' || COALESCE(STATUSPEDIDO, '') || '|' || "
                          "CONFERIDO FROM PEDIDOC WHERE TIPOPEDIDO = '55'"_s)
                  .toString(),
              u"||N"_s);
}

// One row of the table below: the billed flag of the importing order and the history text the log
// must then hold.
struct CasoHistorico {
    const char* faturadoImportador;  // nullptr: no order imported it
    const char* historico;
};

class HistoricoDaEntrega : public SeguimentosCancFat, public ::testing::WithParamInterface<CasoHistorico> {};

// A counter order's own billing is told apart from its invoice: the
// invoice counts only when the order that imported it is billed.
TEST_P(HistoricoDaEntrega, PdvDizSeANotaOuOFaturamentoFoiCancelado)
{
    // This order carries no CODPEDIDOIMPORTADO of its own, so the log entry must keep its number,
    // 00000002.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODCONTENTREGA) VALUES "
                   "('01', '55', '00000002', '00000001', '7')"_s);
    if (GetParam().faturadoImportador)
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                       "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000003', '00000001', '%1', '00000002')"_s
                           .arg(QString::fromLatin1(GetParam().faturadoImportador)));
    documento(u"55"_s, u"00000002"_s);
    motor->PGravaLogEntrega();
    EXPECT_EQ(log(u"CODPEDIDO || '|' || HISTORICO"_s), u"00000002|"_s + QString::fromUtf8(GetParam().historico));
    // The order started with '7'. A null column converts to an empty string, and QString treats
    // null and empty as equal, so either one passes.
    EXPECT_EQ(banco.valor(u"SELECT CODCONTENTREGA FROM PEDIDOC WHERE CODPEDIDO = '00000002'"_s).toString(), QString());
}

// No importer and an unbilled importer must give the same text; "S" alone switches it to the
// invoice wording.
INSTANTIATE_TEST_SUITE_P(Casos, HistoricoDaEntrega,
                         ::testing::Values(CasoHistorico{nullptr, "Faturamento de pedido cancelado"},
                                           CasoHistorico{"N", "Faturamento de pedido cancelado"},
                                           CasoHistorico{"S", "Nota fiscal cancelada"}));

// The notice depends on the link to an imported order. The same engine object is called before and
// after the link is written, so the second call must see the new column value. As the first call
// left no dialog, the single text at the end belongs to the second.
TEST_F(SeguimentosCancFat, PedidoDeControleAvisaComoReimportarOPdv)
{
    documento(u"51"_s, u"00000001"_s);
    motor->PAvisaPedidoControle();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    banco.executar(u"UPDATE PEDIDOC SET CODPEDIDOIMPORTADO = '00000009' WHERE TIPOPEDIDO = '51'"_s);
    motor->PAvisaPedidoControle();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Para importar novamente o PDV(55) número 00000009 é necessário excluir o pedido(51) "
                            "número 00000001!\rÉ importante anotar o numero do pedido(51), pois o mesmo é um pedido "
                            "de controle, não estando disponível para consulta dentro do sistema!"_s));
}

// One quote scenario: how many type 51 orders point at it, its TIPODAV, and the FATURADO expected
// afterwards.
struct CasoOrcamento {
    int importadores;
    const char* tipoDav;
    const char* faturado;  // the quote's, after the step
};

class OrcamentoDaVenda : public SeguimentosCancFat, public ::testing::WithParamInterface<CasoOrcamento> {};

// The DAV quote the order came from is reopened only when this order alone
// imported it.
TEST_P(OrcamentoDaVenda, ReabertoQuandoSoEssePedidoOImportou)
{
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, TIPODAV) "
                   "VALUES ('01', '55', '00000005', '00000001', 'S', '%1')"_s.arg(QString::fromLatin1(GetParam().tipoDav)));
    // UPDATE OR INSERT lets order 00000001 be linked whether or not it already exists. With two
    // importers the loop writes 00000001 and 00000002, both pointing at quote 00000005. The
    // pattern yields eight digits while `i` is below 10.
    for (int i = 1; i <= GetParam().importadores; ++i)
        banco.executar(u"UPDATE OR INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                       "CODPEDIDOIMPORTADO, TIPOPEDIDOIMPORTADO) VALUES ('01', '51', '0000000%1', '00000001', "
                       "'00000005', '55') MATCHING (CODEMPRESA, TIPOPEDIDO, CODPEDIDO)"_s
                           .arg(i));
    documento(u"51"_s, u"00000001"_s);
    motor->PReabreOrcamento();
    // The quote starts as 'S', so "N" proves it was reopened and "S" that it was left alone.
    EXPECT_EQ(banco.valor(u"SELECT FATURADO FROM PEDIDOC WHERE CODPEDIDO = '00000005'"_s).toString(),
              QString::fromLatin1(GetParam().faturado));
}

// The first case meets both conditions. The second breaks the sole-importer condition, the third
// the TIPODAV one, and each must leave the quote billed.
INSTANTIATE_TEST_SUITE_P(Casos, OrcamentoDaVenda,
                         ::testing::Values(CasoOrcamento{1, "O", "N"}, CasoOrcamento{2, "O", "S"},
                                           CasoOrcamento{1, "P", "S"}));

// --- the invoice typed on the screen -----------------------------------------------

class NotaDigitada : public SeguimentosCancFat {
protected:
    // Writes the invoice header and its link to order 51/00000001. Invoices made here therefore
    // share one order, which is what relates them to each other in the latest-invoice look-up.
    void nota(const char* Numero, const char* Cancelado)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, TIPOPEDIDO, CODPEDIDO, "
                       "CANCELADO) VALUES ('01', '%1', '1', '00000001', '51', '00000001', '%2')"_s
                           .arg(QString::fromLatin1(Numero), QString::fromLatin1(Cancelado)));
        banco.executar(u"INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                       "VALUES ('01', '%1', '1', '51', '00000001', '01')"_s
                           .arg(QString::fromLatin1(Numero)));
    }
};

// A cancelled invoice answers itself; a live one the latest live invoice
// of its orders.
TEST_F(NotaDigitada, UltimaNotaDosMesmosPedidos)
{
    nota("00000010", "N");
    nota("00000012", "N");
    nota("00000014", "S");
    // The result is number followed by series, so "00000012" and "1" give "000000121". Invoice 14
    // has the highest number but is cancelled, which leaves 12 as the latest live one.
    EXPECT_EQ(motor->PRetornaUltimaNF(u"01"_s, u"00000010"_s, u"1"_s), u"000000121"_s);
    EXPECT_EQ(motor->PRetornaUltimaNF(u"01"_s, u"00000014"_s, u"1"_s), u"000000141"_s);
    // An invoice that was never stored yields an empty string.
    EXPECT_EQ(motor->PRetornaUltimaNF(u"01"_s, u"00000099"_s, u"1"_s), QString());
}

// The order of an invoice of a type "51" order takes over the screen, with
// its customer and date shown.
TEST_F(NotaDigitada, NotaDePedidoPassaAoModoPedido)
{
    nota("00000010", "N");
    visao.textos[u"NumNf"_s] = u"00000010"_s;
    visao.textos[u"Serie"_s] = u"1"_s;
    // A failed look-up stops the test here, because the checks below read fields that this call
    // fills.
    ASSERT_TRUE(motor->FLocalizaPedidoDaNota());
    EXPECT_EQ(visao.textos[u"TipoPedido"_s], u"51"_s);
    EXPECT_EQ(visao.textos[u"CodPedido"_s], u"00000001"_s);
    // The invoice number is emptied once the order fields are filled, so the screen names one
    // document at a time.
    EXPECT_EQ(visao.textos[u"NumNf"_s], QString());
    // Setup filled in the customer code; emptying it makes the name depend on the look-up instead
    // of on that leftover value.
    visao.textos[u"CodCliente"_s].clear();
    motor->PMostraDadosCliente(u"00000010"_s, u"1"_s);
    EXPECT_EQ(visao.textos[u"NomeCliente"_s], u"MARIA"_s);
    EXPECT_EQ(visao.textos[u"Data"_s], u"10/12/2026"_s);
    // With only the invoice named, its customer.
    documento({}, {});
    // The name still holds MARIA from the previous call, so it is emptied to prove that the
    // invoice path fills it again.
    visao.textos[u"NomeCliente"_s].clear();
    motor->PMostraDadosCliente(u"00000010"_s, u"1"_s);
    EXPECT_EQ(visao.textos[u"CodCliente"_s], u"00000001"_s);
    EXPECT_EQ(visao.textos[u"NomeCliente"_s], u"MARIA"_s);
}

}  // namespace

}  // namespace teste_sales_cancelform_seguimentos_canc_fat_test
