// Order totals, payables installments, interest, display texts, account
// masks and balances, against a real database.
#include "core/db/sql_query.h"
#include "core/db/stored_proc.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/conversao_texto.h"
#include "rotinas/financeiro/rotinas_financeiras.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_rotinas_financeiro_rotinas_financeiras_test {

namespace {

using ::testing::ElementsAre;

// Runs the finance routines against rows that each test inserts and compares the results with
// amounts worked out by hand. Order and balance tests write through banco and call the routine
// with a query or procedure bound to bde. Installment tests go through gera, which fills the
// in-memory parcelas, and geradas, which reads it back as plain structs. Settings cached in
// TParametrosBO and the login values are shared state, so a test that changes a setting must drop
// the cached instance before asking again. Interest and display texts need no database and use
// plain tests.
class RotinasFinanceiras : public TesteComDbMovanta {
protected:
    // The base fixture comes first, then the three columns are declared before CreateDataSet,
    // which builds the empty table from them. The routine under test finds the columns by these
    // names.
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        parcelas.AddField(QStringLiteral("CodDocto"));
        parcelas.AddField(QStringLiteral("Dt_Vencimento"));
        parcelas.AddField(QStringLiteral("ValorDocto"));
        parcelas.CreateDataSet();
    }
    // Drops the settings singleton so that values cached by one test don't reach the next.
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }

    // cancelado goes into the SQL as raw text, so the caller supplies the quotes itself ("'S'")
    // and can also pass a bare NULL. %3 appears twice, which makes SEQUENCIA and ID_ITEM equal.
    // Prices are written with four fixed places, so 10.005 reaches the database as 10.0050 and not
    // already rounded to cents.
    void item(const char* tipo, const char* pedido, int seq, double preco, double qtd, const char* cancelado = "'N'",
              double desconto = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                                      "SEQUENCIA, NUMSERIE, CONTRATO, ID_ITEM, PRECOUNIT, QUANTIDADE, DESCONTOVLR, "
                                      "CANCELADO) VALUES ('01', '%1', '%2', '000001', '0000', %3, '', '', %3, %4, %5, "
                                      "%6, %7)")
                           .arg(QLatin1String(tipo), QLatin1String(pedido))
                           .arg(seq)
                           .arg(preco, 0, 'f', 4)
                           .arg(qtd, 0, 'f', 4)
                           .arg(desconto, 0, 'f', 4)
                           .arg(QLatin1String(cancelado)));
    }
    // Fixes company 01 and the arguments no test varies. decimais is the number of places each
    // item is rounded to, where 0 leaves the choice to the settings.
    double total(const char* tipo, const char* pedido, int decimais, bool aplicaDesconto = false,
                 double descontoPerc = 0, double descontoVlr = 0, double frete = 0, const QString& tipoFrete = {})
    {
        TSQLQuery q(&bde);
        return FCalculaTotalPedido(QStringLiteral("01"), QLatin1String(tipo), QLatin1String(pedido), q,
                                   aplicaDesconto, descontoPerc, descontoVlr, frete, 0, 0, 0, tipoFrete, decimais,
                                   true);
    }

    struct Parcela {
        QString codigo;
        QDate vencimento;
        double valor;
    };
    // Walks the data set from First to Eof in stored order, so index 0 is the first installment
    // generated. The cursor is left at the end.
    QList<Parcela> geradas()
    {
        QList<Parcela> r;
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
            r << Parcela{parcelas.FieldByName(QStringLiteral("CodDocto")).AsString(),
                         parcelas.FieldByName(QStringLiteral("Dt_Vencimento")).Value().toDateTime().date(),
                         parcelas.FieldByName(QStringLiteral("ValorDocto")).AsFloat()};
        return r;
    }
    // Issue date 10/03/2026 and document NF123 are fixed here, so every expected due date and code
    // in the tests derives from them. The amount split into installments is total less deducao.
    void gera(const QString& codPrazo, double total, double deducao, const QList<TParcelaDigitada>& digitadas = {})
    {
        TSQLQuery condPag(&bde);
        PGeraParcelasPagar(condPag, parcelas, digitadas, codPrazo, QStringLiteral("10/03/2026"), total, deducao,
                           QStringLiteral("NF123"));
    }

    // No test refers to this member; it acts through its construction and destruction alone, so it
    // must stay in the fixture.
    ConexaoDosParametros parametros;
    TClientDataSet parcelas;
};

// At two places each 10.005 becomes 10.01 before adding, giving 20.02; at five places nothing is
// lost and the sum is 20.01. The item whose CANCELADO is NULL counts like the one with 'N', and
// the 500 marked 'S' is left out.
TEST_F(RotinasFinanceiras, TotalDoPedidoArredondaACadaItem)
{
    item("51", "00000001", 1, 10.005, 1);
    item("51", "00000001", 2, 10.005, 1, "NULL");
    item("51", "00000001", 3, 500, 1, "'S'");  // cancelled
    EXPECT_DOUBLE_EQ(total("51", "00000001", 2), 20.02);
    // Without places of its own the billing settings decide, else 5.
    EXPECT_DOUBLE_EQ(total("51", "00000001", 0), 20.01);
    // The previous call has already cached the settings, so without this the UPDATE below would go
    // unnoticed and the total would stay 20.01.
    TParametrosBO::destruirInstancia();
    banco.executar("UPDATE PARAFAT SET DECIMAISPRECOSPRODUTO = 2");
    EXPECT_DOUBLE_EQ(total("51", "00000001", 0), 20.02);
}

TEST_F(RotinasFinanceiras, TotalDoPedidoComDescontoEFrete)
{
    item("51", "00000002", 1, 99.99, 1);
    // The percentage is cut to cents: 9.999 takes 9.99 off.
    EXPECT_DOUBLE_EQ(total("51", "00000002", 2, true, 10, 0), 90.00);
    // The fixed discount comes off after the percentage: 99.99 - 9.99 - 5 = 85.00.
    EXPECT_DOUBLE_EQ(total("51", "00000002", 2, true, 10, 5), 85.00);
    // With aplicaDesconto false both discounts are ignored, even though they are given.
    EXPECT_DOUBLE_EQ(total("51", "00000002", 2, false, 10, 5), 99.99);
    // Freight type "1" keeps the 7.50 out of the total. The types in the loop below, the empty one
    // included, add it: 99.99 + 7.50 = 107.49.
    EXPECT_DOUBLE_EQ(total("51", "00000002", 2, false, 0, 0, 7.5, QStringLiteral("1")), 99.99);
    for (const QString& tipo : {QString(), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")})
        EXPECT_DOUBLE_EQ(total("51", "00000002", 2, false, 0, 0, 7.5, tipo), 107.49) << qPrintable(tipo);
}

// For this order type the five places asked for don't apply: each item is brought to cents. With
// no ENCERRA row 10.005 is rounded to 10.01, and with TRUNCARRED 'T' it is cut to 10.00.
TEST_F(RotinasFinanceiras, TotalDoCupomTruncadoOuArredondado)
{
    item("56", "01000123", 1, 10.005, 1);
    item("56", "01000123", 2, 10.005, 1);
    EXPECT_DOUBLE_EQ(total("56", "01000123", 5), 20.02);
    // The order number 01000123 ends in the coupon number 000123, which is how this row is matched
    // to it.
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM, TRUNCARRED) VALUES ('01', '0001', '000123', 'T')");
    EXPECT_DOUBLE_EQ(total("56", "01000123", 5), 20.00);
}

TEST_F(RotinasFinanceiras, ParcelasIguaisDoPrazoComSobraNaUltima)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA) VALUES ('003', 3, 0)");
    // 110 less the deduction of 10 leaves 100 to split in three.
    gera(QStringLiteral("003"), 110, 10);
    const QList<Parcela> p = geradas();
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].codigo, QStringLiteral("NF123-A"));
    EXPECT_EQ(p[1].codigo, QStringLiteral("NF123-B"));
    EXPECT_EQ(p[2].codigo, QStringLiteral("NF123-C"));
    // Steps of 30 days, not calendar months: 10/03 + 30 is 09/04, + 60 is 09/05 and + 90 is 08/06.
    EXPECT_EQ(p[0].vencimento, QDate(2026, 4, 9));
    EXPECT_EQ(p[1].vencimento, QDate(2026, 5, 9));
    EXPECT_EQ(p[2].vencimento, QDate(2026, 6, 8));
    // Installments keep the unrounded third; the extra cent is added to the last one alone.
    EXPECT_DOUBLE_EQ(p[0].valor, 100.0 / 3);
    EXPECT_DOUBLE_EQ(p[1].valor, 100.0 / 3);
    EXPECT_DOUBLE_EQ(p[2].valor, 100.0 / 3 + 0.01);

    // An interval of its own replaces the 30 days.
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, INTERVALODIASPARCELAS) VALUES ('015', 2, 15)");
    // Recreating the data set discards the three earlier rows; otherwise the size check below
    // would see five.
    parcelas.CreateDataSet();
    gera(QStringLiteral("015"), 50, 0);
    const QList<Parcela> q = geradas();
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0].vencimento, QDate(2026, 3, 25));
    EXPECT_EQ(q[1].vencimento, QDate(2026, 4, 9));
}

// With NUMPARCELAS 0 the number of installments comes from the filled PRAZOn and PERCENTn pairs:
// 40% of 200 after 30 days and 60% after 60 days.
TEST_F(RotinasFinanceiras, ParcelasPelosDiasEPercentuaisDoPrazo)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, PRAZO1, PRAZO2, PERCENT1, PERCENT2) "
                   "VALUES ('040', 0, 0, 30, 60, 40, 60)");
    gera(QStringLiteral("040"), 200, 0);
    const QList<Parcela> p = geradas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].vencimento, QDate(2026, 4, 9));
    EXPECT_DOUBLE_EQ(p[0].valor, 80);
    EXPECT_EQ(p[1].vencimento, QDate(2026, 5, 9));
    EXPECT_DOUBLE_EQ(p[1].valor, 120);

    // With a fixed day each installment still moves by its own days and
    // keeps its share.
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, VENCERNODIA, CARENCIA, PRAZO1, PRAZO2, PERCENT1, "
                   "PERCENT2) VALUES ('041', 0, 20, 0, 30, 60, 40, 60)");
    parcelas.CreateDataSet();
    gera(QStringLiteral("041"), 200, 0);
    const QList<Parcela> f = geradas();
    ASSERT_EQ(f.size(), 2);
    // 10/03 + 30 days is 09/04, which moves on to the fixed day, 20/04. The second goes from 09/05
    // to 20/05.
    EXPECT_EQ(f[0].vencimento, QDate(2026, 4, 20));
    EXPECT_DOUBLE_EQ(f[0].valor, 80);
    EXPECT_EQ(f[1].vencimento, QDate(2026, 5, 20));
    EXPECT_DOUBLE_EQ(f[1].valor, 120);
}

// An empty term code makes the routine use the typed list. The zero value in third place ends it,
// so the 50 that follows is never read, and 30 + 69.99 = 99.99 leaves a cent to place.
TEST_F(RotinasFinanceiras, ParcelasDigitadasAteAPrimeiraSemValor)
{
    gera({}, 100, 0,
         {{QStringLiteral("15/03/2026"), 30}, {QStringLiteral("15/04/2026"), 69.99}, {QStringLiteral("01/05/2026"), 0},
          {QStringLiteral("01/06/2026"), 50}});
    const QList<Parcela> p = geradas();
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].vencimento, QDate(2026, 3, 15));
    EXPECT_DOUBLE_EQ(p[0].valor, 30);
    EXPECT_EQ(p[1].vencimento, QDate(2026, 4, 15));
    // The cent the typed values miss goes to the last one.
    EXPECT_NEAR(p[1].valor, 70.00, 1e-9);

    parcelas.CreateDataSet();
    // February has no 31st. The conversion error reaches the caller and no partial row stays
    // behind.
    EXPECT_THROW(gera({}, 100, 0, {{QStringLiteral("31/02/2026"), 100}}), EConvertError);
    EXPECT_TRUE(parcelas.IsEmpty());
}

// An unknown term is no exception: the user gets one alert and the data set stays empty.
TEST_F(RotinasFinanceiras, PrazoNaoCadastradoAvisaENadaGera)
{
    gera(QStringLiteral("999"), 100, 0);
    EXPECT_TRUE(parcelas.IsEmpty());
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Código do prazo não cadastrado!\rContas a pagar não será gerado!")));
}

// Amount 100, 3% a month and a fine of 2%. Five days with a grace of 5 cost nothing, but the sixth
// day charges all six: 100 x 3% / 30 x 6 = 0.60. Compound interest over 60 days is 1.03² - 1, or
// 6.09. Zero days yield zero even when the grace is negative.
TEST(JurosMulta, CarenciaSimplesECompostos)
{
    struct Caso {
        const char* tipo;
        double dias, carencia;
        double juros, multa;
    } casos[] = {
        {"S", 5, 5, 0, 0},
        {"S", 6, 5, 0.60, 2.00},
        {"C", 30, 0, 3.00, 2.00},
        {"C", 60, 0, 6.09, 2.00},
        {"S", 0, -1, 0, 0},
    };
    for (const Caso& c : casos) {
        RegJuros r;
        // Starting from 99 shows that the routine writes both fields, also when the result is
        // zero.
        r.Juros = r.Multa = 99;
        PCalculaJurosMulta(QLatin1String(c.tipo), r, 100, 3, c.dias, c.carencia, 2);
        EXPECT_NEAR(r.Juros, c.juros, 1e-9) << c.tipo << " " << c.dias;
        EXPECT_NEAR(r.Multa, c.multa, 1e-9) << c.tipo << " " << c.dias;
    }
}

TEST(TextosFinanceiros, SituacoesEMovimentos)
{
    QString r = QStringLiteral("antes");
    FDescricaoSituacaoDocumento(QStringLiteral("R"), QStringLiteral("3"), r);
    EXPECT_EQ(r, QStringLiteral("Parc. Liquidado "));
    // A code with no text leaves the output untouched, so the previous text survives here and in
    // the next call.
    FDescricaoSituacaoDocumento(QStringLiteral("R"), QStringLiteral("8"), r);
    EXPECT_EQ(r, QStringLiteral("Parc. Liquidado "));
    FDescricaoSituacaoDocumento(QStringLiteral("P"), QStringLiteral("1"), r);
    EXPECT_EQ(r, QStringLiteral("Parc. Liquidado "));

    // Payables use one character and receivables two for the same movement, and both must give the
    // same text. A blank natureza means the movement is neither debit nor credit.
    struct Caso {
        const char* pagar;
        const char* receber;
        QString texto;
        const char* natureza;
    } casos[] = {
        {"0", "00", QStringLiteral("Devolucao     "), "C"},
        {"1", "01", QStringLiteral("Entrada Docto."), "D"},
        {"4", "04", QStringLiteral("Liq. Total    "), "C"},
        {"6", "06", QStringLiteral("Prorrogacao   "), "D"},
        {"9", "09", QStringLiteral("Devolução     "), " "},
        {"X", "10", QStringLiteral("Indefinido ???"), " "},
    };
    for (const Caso& c : casos) {
        QString pagar, receber, natureza;
        FDescricaoMovimentoPagar(QLatin1String(c.pagar), pagar);
        FDescricaoMovimentoReceber(QLatin1String(c.receber), receber);
        FNaturezaMovimentoReceber(QLatin1String(c.receber), natureza);
        EXPECT_EQ(pagar, c.texto) << c.pagar;
        EXPECT_EQ(receber, c.texto) << c.receber;
        EXPECT_EQ(natureza, QLatin1String(c.natureza)) << c.receber;
        // Texts are padded to 14 characters. The size counts characters, not bytes, so the
        // accented "Devolução" needs the same five spaces as the plain one.
        EXPECT_EQ(receber.size(), 14);
    }
}

TEST_F(RotinasFinanceiras, MascaraDoPlanoDeContas)
{
    // The formatting routines take no mask argument; they read it from the login values, so it
    // must be set before the first call.
    ValoresLogin().MascaraContabil = QStringLiteral("9.9.99.999");
    QString r;
    FFormataContaMascara(QStringLiteral("1101001"), r);
    EXPECT_EQ(r, QStringLiteral("1.1.01.001"));
    // Positions with no digit are filled with # up to the full length of the mask.
    FFormataContaMascara(QStringLiteral("11"), r);
    EXPECT_EQ(r, QStringLiteral("1.1.##.###"));
    FPrefixoContaNivel(QStringLiteral("1.1.01.001"), 2, r);
    EXPECT_EQ(r, QStringLiteral("1.1.%"));
    // A level beyond the mask is held to the last one that still has accounts under it, here the
    // third of four.
    FPrefixoContaNivel(QStringLiteral("1.1.01.001"), 9, r);
    EXPECT_EQ(r, QStringLiteral("1.1.01.%"));
    FMascaraContaVazia(r);
    EXPECT_EQ(r, QStringLiteral(" . .  .   "));
    EXPECT_EQ(FGrauConta(QStringLiteral("1")), 1);
    EXPECT_EQ(FGrauConta(QStringLiteral("1.1.01.001")), 4);
    // Digits fill two levels here, yet the result is 3, neither 2 nor the mask's 4.
    EXPECT_EQ(FGrauConta(QStringLiteral("1.1.##.###")), 3);
}

TEST_F(RotinasFinanceiras, SaldoDaContaPeloProcedimentoDoBanco)
{
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) VALUES (10, '1.1.01.001', '01', 'D')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, NATSALDO) VALUES (11, '1.1.01.002', '01', 'D')");
    // Two closed months: the balance must start from the latest, 50, and not from 40 or from their
    // sum.
    banco.executar("INSERT INTO SALDOSCB (CODEMPRESA, ANOMES, CONTAANAL, CONTAREDU, SALDO) "
                   "VALUES ('01', '202601', '1.1.01.001', 10, 40)");
    banco.executar("INSERT INTO SALDOSCB (CODEMPRESA, ANOMES, CONTAANAL, CONTAREDU, SALDO) "
                   "VALUES ('01', '202602', '1.1.01.001', 10, 50)");
    const auto lanc = [this](int seq, int conta, const char* anal, const char* data, const char* nat, double v) {
        banco.executar(QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, CONTAREDU, CONTAANAL, "
                                      "DT_LANC, NATUREZA, VALORLANC) VALUES ('01', 1, %1, %2, '%3', '%4', '%5', %6)")
                           .arg(seq)
                           .arg(conta)
                           .arg(QLatin1String(anal), QLatin1String(data), QLatin1String(nat))
                           .arg(v));
    };
    // Debits add and credits subtract. On 10/03 account 10 stands at 50 + 100 - 5 = 145. Account
    // 11 has no closed month and brings just its -30, so both accounts together give 115.
    lanc(0, 10, "1.1.01.001", "02-MAR-2026", "D", 100);
    lanc(1, 11, "1.1.01.002", "09-MAR-2026", "C", 30);
    lanc(2, 10, "1.1.01.001", "10-MAR-2026", "C", 5);
    lanc(3, 10, "1.1.01.001", "11-MAR-2026", "D", 1000);  // after the day asked

    TStoredProc proc(&bde);
    proc.StoredProcName = QStringLiteral("CALC_SALDO_ATUAL_CONTABIL");
    // February's close, plus the debit, minus the credit of the day.
    EXPECT_DOUBLE_EQ(FSaldoContaContabil(proc, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("10/03/2026"),
                                         QStringLiteral("1.1.01.001")),
                     145);
    // The day before leaves out the credit of 5 dated 10/03: 50 + 100 = 150.
    EXPECT_DOUBLE_EQ(FSaldoContaDiaAnterior(proc, QStringLiteral("01"), QStringLiteral("01"),
                                            QStringLiteral("10/03/2026"), QStringLiteral("1.1.01.001")),
                     150);
    // The placeholders of a masked prefix widen it to the accounts under it.
    EXPECT_DOUBLE_EQ(FSaldoContaContabil(proc, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("10/03/2026"),
                                         QStringLiteral("1.1.01.###")),
                     115);
    // Text that is not a date gives 0 instead of an error.
    EXPECT_DOUBLE_EQ(FSaldoContaContabil(proc, QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("sem data"),
                                         QStringLiteral("1.1.01.001")),
                     0);

    // The same data-driven check on a procedure that does not exist fails
    // loudly, unless the date is no date.
    TStoredProc inexistente(&bde);
    inexistente.StoredProcName = QStringLiteral("NAO_EXISTE_SALDO");
    // The zero comes back without an error although the procedure doesn't exist, so the date is
    // checked before the database is called.
    EXPECT_DOUBLE_EQ(FSaldoContaContabil(inexistente, QStringLiteral("01"), QStringLiteral("01"), QString(),
                                         QStringLiteral("1")),
                     0);
    EXPECT_ANY_THROW(FSaldoContaContabil(inexistente, QStringLiteral("01"), QStringLiteral("01"),
                                         QStringLiteral("10/03/2026"), QStringLiteral("1")));
}

}  // namespace

}  // namespace teste_rotinas_financeiro_rotinas_financeiras_test
