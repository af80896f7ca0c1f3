// Currency, interest and receivables lookups.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "support/banco_dbmovanta.h"
#include "support/falha.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_financeiro_rotinas_moeda_juros_test {

using ::testing::ElementsAre;

namespace {

// Checks interest on late receivables, due dates, currency conversion, purchase order totals,
// receivables and card lookups, portfolio codes and the cash period message. Database tests insert
// rows through banco and pass the routines a second connection, cn, though the currency routines
// and the number generator take none. Interest cases run from a table: each writes its holidays,
// payments and parameters, loads the parameters into the shared ParametrosJuros and then
// calculates. That record and ValoresLogin outlive a test, so whoever changes them puts them back.
// This helper builds midnight dates, in 2026 unless told otherwise.
QDateTime d(int dia, int mes, int ano = 2026)
{
    return QDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

class MoedaJuros : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        cn = banco.novaConexao();
    }
    // PCarregaParametrosJuros fills a shared record, so it goes back to its defaults here;
    // otherwise the rates of one case would still be there for the next test.
    void TearDown() override
    {
        ParametrosJuros() = RegParamJuros();
        TesteComDbMovanta::TearDown();
    }
    // Owned by the fixture. The card test closes it early, before changing a table.
    std::unique_ptr<TSQLConnection> cn;
};

// ------------------------------------------------------------- interest

struct Pagamento {
    const char* data;
    const char* estornado;
};
// Everything up to pagamentos is input; dias, juros and multaEsperada are the expected results.
// Holidays are given as day and month, while payment dates carry the year. An estornado of "S"
// marks a reversed payment.
struct CasoJuros {
    const char* nome;
    const char* situacao;
    QDateTime vencimento;
    QDateTime pagamento;
    const char* tipoJuros;
    double taxa;
    double multa;
    int carencia;
    const char* tipoDias;
    QList<const char*> feriados;
    QList<Pagamento> pagamentos;
    int dias;
    double juros;
    double multaEsperada;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CasoJuros. Failures then show the case name instead of a dump of the object's bytes.
void PrintTo(const CasoJuros& c, std::ostream* os)
{
    *os << c.nome;
}

class Juros : public MoedaJuros, public ::testing::WithParamInterface<CasoJuros> {};

// On 1000 at 3% a month simple interest is 1.00 a day, so juros equals dias in the simple cases,
// and the 2% fine is 20. A due date on a holiday Friday moves to Monday 09/03, so paying that day
// costs nothing. A grace of 5 from 03/03 ends on Sunday 08/03: Monday the 9th is still free, and
// on the 10th all 7 days since the due date count.
TEST_P(Juros, DiasJurosEMulta)
{
    const CasoJuros& c = GetParam();
    for (const char* f : c.feriados)
        banco.executar(QStringLiteral("INSERT INTO FERIADOS (DATA) VALUES ('%1')").arg(f));
    // Company, type, document and client must match the PCalculaJuros call below, or the payments
    // won't be found. For situation "3" with tipoDias "1" the days run from the last payment not
    // reversed: paid on 10/03, with the one of 12/03 reversed, 13/03 gives 3 days. A payment
    // before the due date doesn't bring the start forward, and with no payment the result is zero.
    for (const Pagamento& p : c.pagamentos)
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, ESTORNADO, "
                                      "VALORMOV, DT_MOVIMENTO) VALUES ('01', 'DP', '000123', '00000001', '05', '%1', 10, "
                                      "'%2')")
                           .arg(p.estornado, p.data));
    // The UPDATE below needs a row to change; on an empty table it would succeed without storing
    // anything.
    if (banco.valor("SELECT COUNT(*) FROM PARAREC").toInt() == 0)
        banco.executar("INSERT INTO PARAREC (TAXAJUROS) VALUES (0)");
    // The fine percentage is stored in JUROSVMDOLAR. With both rate and fine at 0 even the day
    // count is expected to be 0, although the payment is ten days late.
    banco.executar(QStringLiteral("UPDATE PARAREC SET TIPODIASJUROS = '%1', TAXAJUROS = %2, CARENCIAJUROS = %3, "
                                  "JUROSVMDOLAR = %4, TIPOJUROS = '%5'")
                       .arg(c.tipoDias)
                       .arg(c.taxa)
                       .arg(c.carencia)
                       .arg(c.multa)
                       .arg(c.tipoJuros));
    // Must follow the UPDATE: PCalculaJuros receives no rates as arguments, so they have to be
    // loaded beforehand.
    PCarregaParametrosJuros(cn.get(), ParametrosJuros());

    RegJuros r;
    // -1 is no possible result, so a field the routine forgot to write would show up in the cases
    // that expect 0.
    r.Juros = r.Multa = -1;
    PCalculaJuros(c.situacao, "01", "DP", c.vencimento, c.pagamento, 1000, "000123", "00000001", cn.get(), r);
    EXPECT_EQ(r.Dias, c.dias);
    EXPECT_NEAR(r.Juros, c.juros, 1e-9);
    EXPECT_NEAR(r.Multa, c.multaEsperada, 1e-9);
}

// 06/03/2026 is a Friday, 03/03/2026 a Tuesday.
INSTANTIATE_TEST_SUITE_P(
    Casos, Juros,
    ::testing::Values(
        CasoJuros{"SextaComumPagaNaSegunda", "1", d(6, 3), d(9, 3), "S", 3, 2, 0, "0", {}, {}, 3, 3.0, 20},
        CasoJuros{"SextaFeriadoPagaNaSegunda", "1", d(6, 3), d(9, 3), "S", 3, 2, 0, "0", {"06/03"}, {}, 0, 0, 0},
        CasoJuros{"DezDiasSimples", "1", d(3, 3), d(13, 3), "S", 3, 2, 0, "0", {}, {}, 10, 10.0, 20},
        CasoJuros{"DezDiasCompostos", "1", d(3, 3), d(13, 3), "C", 3, 0, 0, "0", {}, {}, 10,
                  1000 * (std::pow(1.03, 10.0 / 30) - 1), 0},
        CasoJuros{"DentroDaCarencia", "1", d(3, 3), d(9, 3), "S", 3, 2, 5, "0", {}, {}, 0, 0, 0},
        CasoJuros{"AposACarenciaContaDoVencimento", "1", d(3, 3), d(10, 3), "S", 3, 2, 5, "0", {}, {}, 7, 7.0, 20},
        CasoJuros{"ParcialContaDoUltimoPagamento", "3", d(3, 3), d(13, 3), "S", 3, 2, 0, "1", {},
                  {{"10.03.2026", "N"}, {"12.03.2026", "S"}}, 3, 3.0, 20},
        CasoJuros{"ParcialComPagamentoAntesDoLimite", "3", d(3, 3), d(13, 3), "S", 3, 2, 0, "1", {},
                  {{"02.03.2026", "N"}}, 10, 10.0, 20},
        CasoJuros{"ParcialSemPagamento", "3", d(3, 3), d(13, 3), "S", 3, 2, 0, "1", {}, {}, 0, 0, 0},
        CasoJuros{"ParcialContandoDoVencimentoSemTipoDias", "3", d(3, 3), d(13, 3), "S", 3, 2, 0, "0", {},
                  {{"10.03.2026", "N"}}, 10, 10.0, 20},
        CasoJuros{"SemTaxas", "1", d(3, 3), d(13, 3), "S", 0, 0, 0, "0", {}, {}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CasoJuros>& i) { return std::string(i.param.nome); });

TEST_F(MoedaJuros, ProximoDiaUtilPulaFimDeSemanaEFeriados)
{
    banco.executar("INSERT INTO FERIADOS (DATA) VALUES ('09/03')");
    EXPECT_EQ(FProximoDiaUtil(cn.get(), d(7, 3)), d(10, 3));  // Saturday before a Monday holiday
    // A working day is returned as it is, not moved to the next one.
    EXPECT_EQ(FProximoDiaUtil(cn.get(), d(11, 3)), d(11, 3));
    EXPECT_EQ(FProximoDiaUtil(cn.get(), d(9, 3, 2027)), d(10, 3, 2027));  // holidays recur every year
}

// dia is the fixed day of the month, dias the days added first and data the starting date. The
// result is the first such day after the start: the 10th from 10/03 goes to 10/04, and the 5th
// from 20/12 to January. A day the month lacks becomes its last one, so 31 in April gives the
// 30th. With 10 days added, 10/03 becomes 20/03, already past the 15th, hence 15/04.
struct CasoVencimento {
    int dia;
    int dias;
    const char* data;
    QDate esperado;
};
class VencimentoDiaFixo : public ::testing::TestWithParam<CasoVencimento> {};

TEST_P(VencimentoDiaFixo, DiaDoMesOuDoSeguinte)
{
    const CasoVencimento& c = GetParam();
    // The case with an empty data starts from this movement date, which gives 25/03/2026.
    ValoresLogin().DataMovimento = "10/03/2026";
    EXPECT_EQ(FVencimentoDiaFixo(c.dia, c.dias, c.data).date(), c.esperado);
    // The login values are shared by the whole process. EXPECT doesn't leave the test on a
    // mismatch, so this reset still runs after one.
    ValoresLogin() = TValoresLogin();
}

INSTANTIATE_TEST_SUITE_P(Casos, VencimentoDiaFixo,
                         ::testing::Values(CasoVencimento{31, 0, "15/04/2024", QDate(2024, 4, 30)},
                                           CasoVencimento{10, 0, "10/03/2024", QDate(2024, 4, 10)},
                                           CasoVencimento{5, 0, "20/12/2024", QDate(2025, 1, 5)},
                                           CasoVencimento{30, 0, "31/01/2024", QDate(2024, 2, 29)},
                                           CasoVencimento{15, 10, "10/03/2026", QDate(2026, 4, 15)},
                                           CasoVencimento{25, 0, "", QDate(2026, 3, 25)}));

// ------------------------------------------------------------- currencies

class Moedas : public MoedaJuros {
protected:
    // Currency 02 has two quotes, so that the date matters, and multiplies ('M'); 03 divides
    // ('D'). The quote of 05 is too small to survive rounding. 04 is left without any row on
    // purpose, for the fallback checks.
    void SetUp() override
    {
        MoedaJuros::SetUp();
        banco.executar("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '01.03.2026', 5)");
        banco.executar("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('02', '09.03.2026', 5.5)");
        banco.executar("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('03', '01.03.2026', 2)");
        banco.executar("INSERT INTO VLMOEDA (CODMOEDA, DATACOTACAO, VALORCOTACAO) VALUES ('05', '01.03.2026', 0.00001)");
        banco.executar("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('02', 'M')");
        banco.executar("INSERT INTO IDENMOE (CODMOEDA, MULTDIV) VALUES ('03', 'D')");
    }
};

TEST_F(Moedas, ConversaoPelaMoedaNacional)
{
    EXPECT_DOUBLE_EQ(FConverteMoeda("02", "01", "10/03/2026", 100), 550);  // latest quote, multiplies
    // On 05/03 the quote of 09/03 isn't in force yet, so the one of 01/03 applies: 100 x 5 = 500.
    EXPECT_DOUBLE_EQ(FConverteMoeda("02", "01", "05/03/2026", 100), 500);
    EXPECT_DOUBLE_EQ(FConverteMoeda("01", "02", "", 550), 100);  // the movement date's quote
    EXPECT_DOUBLE_EQ(FConverteMoeda("03", "01", "10/03/2026", 100), 50);  // divides
    // 100 x 5.5 = 550 in the national currency. Going from there to 03 reverses its division, so
    // 550 x 2 = 1100.
    EXPECT_DOUBLE_EQ(FConverteMoeda("02", "03", "", 100), 1100);  // through "01"
    EXPECT_DOUBLE_EQ(FConverteMoeda("01", "01", "", 100), 100);
    // With no source currency the amount comes back unchanged.
    EXPECT_DOUBLE_EQ(FConverteMoeda("", "02", "", 100), 100);
    EXPECT_DOUBLE_EQ(FConverteValorMoeda("02", "01", "10/03/2026", 1), 5.5);
    EXPECT_DOUBLE_EQ(FConverteMoedaValor("02", "01", "10/03/2026", 1), 5.5);
    // Without a quote, or with one that rounds to 0, the quote is 1.
    EXPECT_DOUBLE_EQ(FCotacaoMoeda("04", "10/03/2026"), 1);
    EXPECT_DOUBLE_EQ(FCotacaoMoeda("05", "10/03/2026"), 1);
    // The first quote is from 01/03, so an earlier date finds none.
    EXPECT_DOUBLE_EQ(FCotacaoMoeda("02", "28/02/2026"), 1);
    QString multDiv = "x";
    // The output is cleared when the currency has no IDENMOE row, not left at its old value.
    PRetornaMultDiv("04", multDiv);
    EXPECT_EQ(multDiv, "");
}

TEST_F(Moedas, TotalDaOrdemDeCompra)
{
    // COTACAO is 0 in these items, so the rate for the item in currency 02 has to come from the
    // quote table.
    const char* item = "INSERT INTO OCITENS (NUMEROOC, CODEMPRESA, DT_ENTREGA, QUANTIDADE, PRECOUNIT, DESCONTO, ALIQIPI, "
                       "COTACAO, CODMOEDA) VALUES ('OC1', '01', '%1', %2, %3, %4, %5, 0, '%6')";
    // Two items of 0.004 on one date: the running total is rounded after each
    // of them (0.00 and 0.00), not once at the end (0.01).
    banco.executar(QString(item).arg("10.03.2026").arg(1).arg(0.004).arg(0).arg(0).arg("01"));
    banco.executar(QString(item).arg("10.03.2026").arg(1).arg(0.004).arg(0).arg(0).arg("01"));
    // The discount is per unit: 2 x 10 less 2 x 1 is 18, and 10% of tax on that makes 19.80.
    banco.executar(QString(item).arg("11.03.2026").arg(2).arg(10).arg(1).arg(10).arg("01"));   // (20 - 2) x 1.1
    banco.executar(QString(item).arg("11.03.2026").arg(1).arg(110).arg(0).arg(0).arg("02"));   // 110 / 5.5
    banco.executar("INSERT INTO OCCABEC (NUMEROOC, ENCARGOS, DESCONTOVLR, ICMSUBSTIT, VLRFRETE, CIFFOB) "
                   "VALUES ('OC1', 5, 3, 2, 7, 'F')");
    banco.executar("INSERT INTO OCCABEC (NUMEROOC, ENCARGOS, DESCONTOVLR, ICMSUBSTIT, VLRFRETE, CIFFOB) "
                   "VALUES ('OC2', 5, 3, 2, 7, 'F')");
    // Freight of 7 is added because CIFFOB is 'F'; charges and substitution tax are added and the
    // header discount comes off. With 'C', below, the same order loses just the freight.
    EXPECT_NEAR(FTotalOrdemCompra(cn.get(), "OC1"), 19.8 + 20 + 7 + 5 + 2 - 3, 1e-9);
    banco.executar("UPDATE OCCABEC SET CIFFOB = 'C'");
    EXPECT_NEAR(FTotalOrdemCompra(cn.get(), "OC1"), 19.8 + 20 + 5 + 2 - 3, 1e-9);
    // OC2 has charges in its header, but without items they don't count and the total is 0.
    EXPECT_DOUBLE_EQ(FTotalOrdemCompra(cn.get(), "OC2"), 0);  // no items
}

// ------------------------------------------------------------- receivables and cards

TEST_F(MoedaJuros, TitulosAReceberPelosFiltrosDados)
{
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NOSSONUMERO, DT_EMISSAO, NUMDOCORIG) "
                   "VALUES ('01', '00000001', 'DP', '000123', '555', '01.03.2026', 'NF1')");
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, DT_MOVIMENTO, NUMORD) "
                   "VALUES ('01', '00000001', 'DP', '000123', '05', '10.03.2026', '7')");
    TSQLQuery q(cn.get());
    // An empty argument drops its filter instead of looking for an empty value, so here the client
    // is not restricted. The result tells whether a row was found, and q is left open on it.
    EXPECT_TRUE(FAbreDocuRecDbx(q, "01", "", "DP", "000123", "01/03/2026", "555", "NF1"));
    EXPECT_EQ(q.FieldByName("CODCLIENTE").AsString(), "00000001");
    // The company matches but the 556 doesn't: the filters given must all hold.
    EXPECT_FALSE(FAbreDocuRecDbx(q, "01", "", "", "", "", "556", ""));
    EXPECT_TRUE(FAbreDocuRecDbx(q, "", "00000001", "", "", "", "", ""));
    EXPECT_TRUE(FAbreMoviRecDbx(q, "01", "00000001", "DP", "000123", "05", "10/03/2026", "7"));
    EXPECT_FALSE(FAbreMoviRecDbx(q, "01", "", "", "", "04", "", ""));
}

TEST_F(MoedaJuros, NossoNumeroConsomeUmValorPorChamada)
{
    const int primeiro = FProximoNossoNumero();
    // The number is used up by the call itself, even when the caller does nothing with it, so call
    // it once per title.
    EXPECT_EQ(FProximoNossoNumero(), primeiro + 1);
}

TEST_F(MoedaJuros, ConciliacaoDeCartoesETipoDoCartao)
{
    banco.executar("INSERT INTO PARAMECF (CODEMPRESA, USACONCILIACAOCARTAO) VALUES ('01', 'S')");
    EXPECT_TRUE(FConciliacaoCartao(cn.get(), "01", false, ""));
    EXPECT_TRUE(FConciliacaoCartao(cn.get(), "  ", false, ""));
    // With the third argument true the call writes the switch and returns whether a row was
    // changed, not the new value: storing "N" still gives true. The next line reads the stored
    // value back.
    EXPECT_TRUE(FConciliacaoCartao(cn.get(), "01", true, "N"));
    EXPECT_FALSE(FConciliacaoCartao(cn.get(), "01", false, ""));
    EXPECT_FALSE(FConciliacaoCartao(cn.get(), "09", true, "S"));  // no row changed

    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO) VALUES ('0001', 2)");
    EXPECT_TRUE(FTipoCartao(cn.get(), "0001", 2));
    EXPECT_FALSE(FTipoCartao(cn.get(), "0001", 1));
    // An unknown card gives false, not an error.
    EXPECT_FALSE(FTipoCartao(cn.get(), "9999", 2));

    // A database whose PARAMECF lacks the switch answers False.
    cn.reset();
    banco.executar("ALTER TABLE PARAMECF DROP USACONCILIACAOCARTAO");
    auto nova = banco.novaConexao();
    EXPECT_FALSE(FConciliacaoCartao(nova.get(), "01", false, ""));
    // Reading tolerates the missing column, but writing must not fail in silence: it raises an
    // error with this prefix.
    EXPECT_THAT(falha([&] { FConciliacaoCartao(nova.get(), "01", true, "S"); }).toStdString(),
                ::testing::StartsWith("Erro ao atualizar parâmetro de conciliação de cartões. "));
}

TEST(CodigoCarteira, CodigoQueOBancoEspera)
{
    // Starting c at "antes" makes an output left untouched distinguishable from one that was
    // cleared.
    const auto codigo = [](const char* banco, const char* layout, int tipo) {
        QString c = "antes";
        PCodigoCarteira(banco, layout, tipo, c);
        return c;
    };
    EXPECT_EQ(codigo("0001", "", 4), "7");
    EXPECT_EQ(codigo("0033", "400", 1), "3");
    // For this bank the code depends on the layout as well: "02" with 400 and "1" with 240. With
    // no layout it has none.
    EXPECT_EQ(codigo("0756", "400", 1), "02");
    EXPECT_EQ(codigo("0756", "240", 1), "1");
    EXPECT_EQ(codigo("0756", "240", 0), "1");
    EXPECT_EQ(codigo("0021", "", 5), "7");
    EXPECT_EQ(codigo("0399", "", 3), "98");
    EXPECT_EQ(codigo("0389", "", 5), "8");
    EXPECT_EQ(codigo("0004", "", 2), "4");
    EXPECT_EQ(codigo("0104", "", 3), "4");
    EXPECT_EQ(codigo("0422", "", 1), "2");
    // Left as it was: a bank, layout or type the table does not have.
    EXPECT_EQ(codigo("0756", "", 1), "antes");
    EXPECT_EQ(codigo("0237", "", 0), "antes");
    EXPECT_EQ(codigo("0422", "", 2), "antes");
    EXPECT_EQ(codigo("0001", "", -1), "antes");
}

TEST(PeriodoCaixa, MensagemComPrefixo)
{
    // Collects the dialog texts, so the test can check what was shown and in which order.
    DialogosRoteirizados dialogos;
    QString msg;
    FMensagemPeriodoCaixa(msg);
    EXPECT_TRUE(msg.startsWith("O movimento atual não pode ser gerado porque sua data está fora do período de lançamento "
                               "de caixa configurado.  \rUtilize a rotina de \"Cadastro de parâmetros do caixa\""));
    EXPECT_TRUE(msg.endsWith("\r\"Movimento – Período de lançamentos do caixa\" caso a configuração esteja no modo manual."));
    PMostraMensagemPeriodoCaixa("Venda 12");
    // A prefix of blanks counts as none: the message appears alone, without the line break that
    // follows "Venda 12".
    PMostraMensagemPeriodoCaixa("   ");
    EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao), ElementsAre("Venda 12\r" + msg, msg));
}

}  // namespace

}  // namespace teste_rotinas_financeiro_rotinas_moeda_juros_test
