// The "Histórico" page of the customer history: the purchase summary and its
// monthly mean, the overdue analysis with protests and notary payments, and
// the cheque summary, on a real database.
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "finance/history/resumo_historico.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_finance_history_resumo_historico_test {

namespace {

// The day on which the tests take place. Ages are counted back from it, so the expected means and
// delays do not depend on the day the tests are run.
const QDate kHoje(2026, 6, 15);

// Fixture that writes customers, orders, receivables and movements by their age in days and reads
// them back through TResumoHistorico. Clock, session values and parameters are shared by the whole
// process, so they are set before each test and put back after it.
class ResumoHistorico : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The clock and the session's movement date must both agree with kHoje; otherwise ages
        // written by dia() would be measured from another day.
        relogio::fixar(QDateTime(kHoje, QTime(10, 0)));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("15/06/2026");
        // The general mean is the starting point; tests of the three-month mean switch the
        // parameter to 'S' themselves.
        banco.executar("UPDATE PARACAD SET ABRIRCOMBOFILIAIS = 'S', HISTMEDIA3MESES = 'N'");
        // Orders count as purchases by their operation's MAPAVENDA: 510 counts, 594 does not.
        banco.executar("INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('510', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, MAPAVENDA) VALUES ('594', 'N')");
    }
    void TearDown() override
    {
        // Drops the parameters read during this test, so the next one does not work with values
        // from a database state that is gone.
        TParametrosBO::destruirInstancia();
        relogio::fixar({});
        ValoresLogin() = TValoresLogin();
    }

    // Turns an age into a date: 10 gives 2026-06-05. A negative age lies ahead, so -10 gives
    // 2026-06-25, used for documents not yet due.
    static QString dia(int DiasAtras) { return kHoje.addDays(-DiasAtras).toString(QStringLiteral("yyyy-MM-dd")); }

    void cliente(const char* Codigo, int CadastradoHaDias)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, DT_CADASTRO) VALUES ('%1', 'CLIENTE %1', "
                                      "'%2')")
                           .arg(QLatin1String(Codigo), dia(CadastradoHaDias)));
    }
    void pedido(const char* Codigo, int DiasAtras, double Total, double Frete = 0, const char* Oper = "510",
                const char* Faturado = "S")
    {
        // Order and invoice get the same date. The first arg call fills the three texts at once,
        // and each later one takes the lowest number left, so the chain must keep the order total,
        // freight, date.
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, "
                                      "CODOPER, TOTALPEDIDO, FRETE, DATAPEDIDO, DATAFATURA) VALUES ('01', '51', '%1', "
                                      "'00000001', '%2', '%3', %4, %5, '%6', '%6')")
                           .arg(QLatin1String(Codigo), QLatin1String(Faturado), QLatin1String(Oper))
                           .arg(Total)
                           .arg(Frete)
                           .arg(dia(DiasAtras)));
    }
    void documento(const char* Cliente, const char* Codigo, const char* Situacao, int VenceuHaDias, double Valor,
                   double Desconto = 0)
    {
        // The difference between Valor and Desconto is the document's net value; nothing is ever
        // returned here.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO, VALORDOCTO, VALORDESC, VALORDEVOL) VALUES ('01', '%1', 'DP', "
                                      "'%2', '%3', '%4', %5, %6, 0)")
                           .arg(QLatin1String(Cliente), QLatin1String(Codigo), QLatin1String(Situacao),
                                dia(VenceuHaDias))
                           .arg(Valor)
                           .arg(Desconto));
    }
    void movimento(const char* Codigo, const char* Tipo, int DiasAtras, double Valor, const char* Forma = "01",
                   const char* Estornado = "N", double Desconto = 0, double Juros = 0)
    {
        // The numbers are filled one by one as value, discount and interest, before the final pair
        // of texts. Changing that order would put them in the wrong columns without an SQL error.
        banco.executar(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, "
                                      "DT_MOVIMENTO, VALORMOV, VALORDESC, JUROSMULTA, ESTORNADO, CODFORMAPGTO) VALUES "
                                      "('01', 'DP', '%1', '00000001', '%2', '%3', %4, %5, %6, '%7', '%8')")
                           .arg(QLatin1String(Codigo), QLatin1String(Tipo), dia(DiasAtras))
                           .arg(Valor)
                           .arg(Desconto)
                           .arg(Juros)
                           .arg(QLatin1String(Estornado), QLatin1String(Forma)));
    }

    // Built anew on each call and given the current parameter instance, so a test that destroys
    // the instance gets fresh parameters at its next call.
    TResumoHistorico resumo() { return TResumoHistorico(cn(), *TParametrosBO::getInstancia()); }
    TSQLConnection* cn() { return TConexao::getInstancia()->GetConexao(); }

    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(ResumoHistorico, ComprasGuardamAMaiorMaisAntigaEAMediaDosTresMeses)
{
    cliente("00000001", 200);
    // The only order with freight. It counts as 105 in the purchase and in the total, 105 + 300 +
    // 300 = 705, and 705 / 3 = 235, but the monthly mean uses its 100.
    pedido("00000001", 150, 100, 5);
    pedido("00000002", 60, 300);
    pedido("00000003", 30, 300);
    pedido("00000004", 20, 999, 0, "594");       // no sales-map operation
    pedido("00000005", 10, 888, 0, "510", "N");  // not billed

    TResumoHistorico::TResumoCompras r = resumo().CarregaResumo(QStringLiteral("00000001"), false);
    EXPECT_EQ(r.Primeira.Codigo, QStringLiteral("00000001"));
    EXPECT_DOUBLE_EQ(r.Primeira.Valor, 105);
    EXPECT_EQ(r.Ultima.Codigo, QStringLiteral("00000003"));
    // Of the two equal purchases the earlier stays the largest.
    EXPECT_EQ(r.Maior.Codigo, QStringLiteral("00000002"));
    EXPECT_EQ(r.Maior.Data.date(), kHoje.addDays(-60));
    EXPECT_EQ(r.Quantidade, 3);
    EXPECT_DOUBLE_EQ(r.Total, 705);
    EXPECT_DOUBLE_EQ(r.Media, 235);
    // The general mean: 700 without freight over 200 / 30 = 6 months.
    EXPECT_FALSE(r.MediaTresMeses);
    EXPECT_DOUBLE_EQ(r.MediaMensal, 700.0 / 6);

    banco.executar("UPDATE PARACAD SET HISTMEDIA3MESES = 'S'");
    r = resumo().CarregaResumo(QStringLiteral("00000001"), false);
    EXPECT_TRUE(r.MediaTresMeses);
    // The order of 150 days ago is outside the three months, which leaves (300 + 300) / 3 = 200.
    EXPECT_DOUBLE_EQ(r.MediaMensal, 200);

    // No purchase at all: nothing but zeros.
    cliente("00000002", 10);
    r = resumo().CarregaResumo(QStringLiteral("00000002"), false);
    EXPECT_EQ(r.Quantidade, 0);
    EXPECT_TRUE(r.Maior.Vazia());
    EXPECT_DOUBLE_EQ(r.MediaMensal, 0);
}

TEST_F(ResumoHistorico, MesesDaMediaPeloCadastro)
{
    banco.executar("UPDATE PARACAD SET HISTMEDIA3MESES = 'S'");
    // At 120 days the order is older than three months but still counts in the general mean. It
    // stays in place through all the cases, as only the customer is rewritten.
    pedido("00000001", 120, 90);
    struct Caso {
        int CadastradoHaDias;
        bool TresMeses;
        double Media;
    };
    // 90 days is not more than 90: the general mean over 3 months; today
    // gives 0 months, counted as 1; past 90 days the last three months hold
    // no order.
    const Caso casos[] = {{90, false, 30}, {0, false, 90}, {91, true, 0}};
    for (const Caso& c : casos) {
        // The customer is written again under the same code, with another registration date, so
        // the former row has to go first.
        banco.executar("DELETE FROM CLIENTE");
        cliente("00000001", c.CadastradoHaDias);
        const auto r = resumo().CarregaResumo(QStringLiteral("00000001"), false);
        EXPECT_EQ(r.MediaTresMeses, c.TresMeses) << c.CadastradoHaDias;
        EXPECT_DOUBLE_EQ(r.MediaMensal, c.Media) << c.CadastradoHaDias;
    }
}

TEST_F(ResumoHistorico, OrcamentosVendidosNoLugarDosPedidos)
{
    // Registered today, so the general mean divides by one month and equals the single sale, 40.
    cliente("00000001", 0);
    // Two quotes that differ in CODIGOFEED: the one with a value counts as sold, the one with NULL
    // does not. The true passed below selects quotes in place of orders.
    banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO, CODIGOFEED) "
                   "VALUES ('01', '00000010', '00000001', '2026-05-01', 40, '1')");
    banco.executar("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO, CODIGOFEED) "
                   "VALUES ('01', '00000011', '00000001', '2026-05-02', 60, NULL)");
    const auto r = resumo().CarregaResumo(QStringLiteral("00000001"), true);
    EXPECT_EQ(r.Quantidade, 1);
    EXPECT_EQ(r.Maior.Codigo, QStringLiteral("00000010"));
    EXPECT_DOUBLE_EQ(r.MediaMensal, 40);
}

TEST_F(ResumoHistorico, AtrasosProtestosECartorio)
{
    // Payments made with form 07 are the ones counted as notary payments.
    banco.executar("UPDATE PARAREC SET FORMAPGTOCARTORIO = '07'");
    documento("00000001", "1", "1", 10, 100);  // open, 10 days late
    documento("00000001", "2", "2", 20, 100);  // settled 5 days late
    // Due 20 days ago and paid 15 days ago, so 5 days late; with the open document's 10 the mean
    // is 15 / 2 = 7.5. The notary value is 100 - 5 + 2 = 97, discount taken off and interest
    // added.
    movimento("2", "04", 15, 100, "07", "N", 5, 2);
    movimento("2", "05", 25, 10, "07", "S");   // reversed: no notary payment
    // Due in 10 days, so it does not enter the delays. Its net value is 200 - 10 = 190, and the
    // two movements of type 03 below bring the protests to 2 * 190 = 380, though they carry no
    // value themselves.
    documento("00000001", "3", "5", -10, 200, 10);
    movimento("3", "03", 5, 0);
    movimento("3", "03", 4, 0);

    const auto a = resumo().AnalisaAtrasos(QStringLiteral("00000001"));
    EXPECT_DOUBLE_EQ(a.MediaDeAtrasos, 7.5);
    EXPECT_EQ(a.MaiorAtraso, 10);
    EXPECT_EQ(a.DocMaiorAtraso, QStringLiteral("DP/1"));
    // A document protested twice counts twice.
    EXPECT_EQ(a.ProtestoQtde, 2);
    EXPECT_DOUBLE_EQ(a.ProtestoVlr, 380);
    EXPECT_EQ(a.CartorioQtde, 1);
    EXPECT_DOUBLE_EQ(a.CartorioVlr, 97);

    // Nothing late: no delay and no document.
    documento("00000002", "9", "1", -3, 50);
    const auto b = resumo().AnalisaAtrasos(QStringLiteral("00000002"));
    EXPECT_DOUBLE_EQ(b.MediaDeAtrasos, 0);
    EXPECT_EQ(b.MaiorAtraso, 0);
    EXPECT_EQ(b.DocMaiorAtraso, QString());
}

TEST_F(ResumoHistorico, TextoDoDocumentoDoMaiorAtraso)
{
    // The slash is written only between two parts that have text; blanks alone count as no text.
    // The 19-digit code comes back with its first 15 digits.
    EXPECT_EQ(TResumoHistorico::TextoDocumento(QStringLiteral("DP"), QStringLiteral("123")), QStringLiteral("DP/123"));
    EXPECT_EQ(TResumoHistorico::TextoDocumento(QString(), QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(TResumoHistorico::TextoDocumento(QStringLiteral("DP"), QStringLiteral("   ")), QStringLiteral("DP"));
    EXPECT_EQ(TResumoHistorico::TextoDocumento(QStringLiteral("DP"), QStringLiteral("1234567890123456789")),
              QStringLiteral("DP/123456789012345"));
}

TEST_F(ResumoHistorico, ResumoDosChequesComESemBaixaFactoring)
{
    // Two days after 15/06 give the limit of 17/06, which separates cheque 4 from cheque 5.
    banco.executar("UPDATE PARAPDV SET DIASSEGURANCABLOQCHEQUE = 2");
    // Each text holds, in order, number, returned flag, written-off flag, discount bank, entry
    // date and value. Both NULL and an empty discount bank mean not discounted.
    const char* cheques[] = {
        "'1', 'S', 'N', NULL, '2026-06-01', 50",   // returned
        "'2', 'N', 'N', NULL, '2026-06-01', 60",   // open
        "'3', 'N', 'N', '001', '2026-06-01', 70",  // discounted, not entered
        "'4', 'N', 'S', '001', '2026-06-16', 80",  // discounted, entered before the limit (17/06)
        "'5', 'N', 'S', '001', '2026-06-25', 90",  // discounted, entered after it
        "'6', 'N', 'S', '', '2026-06-01', 100",    // written off, not discounted
    };
    for (const char* c : cheques)
        banco.executar(QStringLiteral("INSERT INTO PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, CODCLIENTE, "
                                      "NUMCHEQUE, CHDEVOLVIDO, LANCADO, CODBANCODESCONTO, DT_ENTRADA, VLRCHEQUE) "
                                      "VALUES ('01', "
                                      "'001', '1', '1', '00000001', %1)")
                           .arg(QLatin1String(c)));
    struct Caso {
        int Factoring;
        int Qtde[5];
        double Valor[5];
    };
    // Returned, open and written-off cheques keep their groups in both modes. With 0 the
    // discounted ones split by the written-off flag: 70 in the third group, 80 + 90 = 170 in the
    // fourth. With 1 they split by the limit date: 90 enters after it and goes to the third, 80 to
    // the fourth, and the 70 of cheque 3 is in no group.
    const Caso casos[] = {{0, {1, 1, 1, 2, 1}, {50, 60, 70, 170, 100}}, {1, {1, 1, 1, 1, 1}, {50, 60, 90, 80, 100}}};
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE PARABAN SET BAIXACHEQUEFACTORING = %1").arg(c.Factoring));
        // The parameters may already have been read in the round before, so the instance is
        // destroyed after the update and resumo() works with the new mode.
        TParametrosBO::destruirInstancia();
        const auto r = resumo().ResumoCheques(QStringLiteral("00000001"));
        for (int g = 0; g < 5; ++g) {
            EXPECT_EQ(r[g].Quantidade, c.Qtde[g]) << c.Factoring << " grupo " << g + 1;
            EXPECT_DOUBLE_EQ(r[g].Valor, c.Valor[g]) << c.Factoring << " grupo " << g + 1;
        }
    }
}

}  // namespace teste_finance_history_resumo_historico_test
