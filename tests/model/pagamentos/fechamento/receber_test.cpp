// The receivable line of a sale building its installments from a payment
// term: by equal installments, by day counts and shares, on a fixed day of
// the month; the rounding of its values and the refusals of its lists.
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_fechamento_receber_test {

namespace {

// The time of day is not midnight on purpose of the comparisons below: they match whole QDateTime
// values, so a build that dropped the 09:15 from an issue or due date would fail them.
const QDateTime kBase(QDate(2026, 3, 10), QTime(9, 15));

// The clock must be fixed before a TReceber is made, because a new line takes its base date from
// it at creation. Tests that need another base either fix the clock again before building the line
// or call SetDataBase on it.
class Receber : public ::testing::Test {
protected:
    void SetUp() override { relogio::fixar(kBase); }
    // A null date replaces kBase, so that the fixed time does not carry over into whatever test
    // runs next in the same process.
    void TearDown() override { relogio::fixar(QDateTime()); }

    // A line of Valor over equal installments.
    std::unique_ptr<TReceber> porNumero(double Valor, int Parcelas, int Intervalo)
    {
        // Only the count and the interval are filled in. Day counts, shares and the fixed day keep
        // their initial values, which is what sends GerarParcelasAutomaticas down the path of
        // equal installments.
        auto r = std::make_unique<TReceber>();
        r->SetValor(Valor);
        r->GetCondpag()->SetNumparcelas(Parcelas);
        r->GetCondpag()->SetIntervaloDiasParcelas(Intervalo);
        return r;
    }
};

TEST_F(Receber, NovaLinhaTemClienteTermoVazioEAHoraDaCriacao)
{
    TReceber r;
    ASSERT_NE(r.GetCliente(), nullptr);
    ASSERT_NE(r.GetCondpag(), nullptr);
    EXPECT_TRUE(r.GetCondpag()->GetCodprazo().isEmpty());
    EXPECT_EQ(r.GetDataBase(), kBase);
    // No list exists until a build or SetParcelas supplies one, so a caller must be ready for null
    // here. The two totals already are, and give 0.
    EXPECT_EQ(r.GetParcelas(), nullptr);
    EXPECT_DOUBLE_EQ(r.TotalMaisJuros(), 0);
    EXPECT_DOUBLE_EQ(r.TotalSemJuros(), 0);
}

// 100.00 / 3 is rounded to 33.33 for the first two installments; the last is not rounded from the
// division but takes 100.00 - 2 * 33.33 = 33.34, so the sum returns to the value of the line.
TEST_F(Receber, TresParcelasDeTrintaDiasComOCentavoNaUltima)
{
    auto r = porNumero(100.00, 3, 30);
    r->GerarParcelasAutomaticas();
    receber::TColParcelas* p = r->GetParcelas();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Count(), 3);
    const double valores[] = {33.33, 33.33, 33.34};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p->GetParcela(i)->GetNumero(), i + 1);
        // A tolerance is used because the last value comes from subtracting doubles, which can
        // leave a residue far below a cent.
        EXPECT_NEAR(p->GetParcela(i)->GetValor(), valores[i], 1e-9);
        EXPECT_EQ(p->GetParcela(i)->GetDataEmissao(), kBase);
        // The first due date is one interval after the base, not the base itself: i = 0 gives 30
        // days and i = 2 gives 90.
        EXPECT_EQ(p->GetParcela(i)->GetVencimento(), kBase.addDays(30 * (i + 1)));
    }
    EXPECT_NEAR(p->Total(), 100.00, 1e-9);
    EXPECT_NEAR(r->TotalSemJuros(), 100.00, 1e-9);
    // Without a callback the build fills the line's own installments, and the separate detail list
    // is not even created.
    EXPECT_EQ(r->GetDetalhesParcelas(), nullptr);
}

TEST_F(Receber, ValorDaParcelaArredondaMetadeAoCentavoPar)
{
    // 100.01 / 2 = 50.005: the even cent 50.00, not 50.01 as halves away from zero would give.
    auto r = porNumero(100.01, 2, 30);
    r->GerarParcelasAutomaticas();
    EXPECT_DOUBLE_EQ(r->GetParcelas()->GetParcela(0)->GetValor(), 50.00);
    EXPECT_NEAR(r->GetParcelas()->GetParcela(1)->GetValor(), 50.01, 1e-9);

    // 100.03 / 2 = 50.015: the even cent is above.
    r = porNumero(100.03, 2, 30);
    r->GerarParcelasAutomaticas();
    EXPECT_DOUBLE_EQ(r->GetParcelas()->GetParcela(0)->GetValor(), 50.02);
    // The last installment takes 100.03 - 50.02 = 50.01, so the remainder can make it smaller than
    // the others as well as larger.
    EXPECT_NEAR(r->GetParcelas()->GetParcela(1)->GetValor(), 50.01, 1e-9);
}

// With an interval of 0 the second installment falls on the due date of the first, and the list
// refuses it. Each level that lets the failure through puts its own sentence in front, followed by
// a carriage return, so the outermost step reads first and the cause last. The whole text is
// compared, which fixes that order.
TEST_F(Receber, IntervaloZeroRepeteOVencimentoEARecusaTemOsDoisPrefixos)
{
    auto r = porNumero(100.00, 3, 0);
    try {
        r->GerarParcelasAutomaticas();
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro ao gerar parcelas automáticas para o Receber.\r"
                                              "Erro ao gerar parcelas através do número de parcelas.\r"
                                              "Já existe uma parcela com esta data de vencimento."));
    }
}

// A count of 0 is not divided by: the line becomes one installment with the full 80.00, due on the
// base date.
TEST_F(Receber, SemNumeroDeParcelasUmaParcelaNaDataBase)
{
    auto r = porNumero(80.00, 0, 0);
    r->GerarParcelasAutomaticas();
    ASSERT_EQ(r->GetParcelas()->Count(), 1);
    EXPECT_DOUBLE_EQ(r->GetParcelas()->GetParcela(0)->GetValor(), 80.00);
    EXPECT_EQ(r->GetParcelas()->GetParcela(0)->GetVencimento(), kBase);
}

// The presence of a callback decides which list is built. The first call fills GetParcelas, the
// second fills GetDetalhesParcelas, hands that list to the callback with the data it was given,
// and leaves the first list alone.
TEST_F(Receber, ComCallbackMontaOsDetalhesEEntregaOsComOsDados)
{
    auto r = porNumero(90.00, 2, 15);
    r->GerarParcelasAutomaticas();  // the line's own installments stay
    QVariant recebido;
    // Starting at -1 tells a callback that never ran from one that received an empty list.
    int contadas = -1;
    r->GerarParcelasAutomaticas(
        [&](const QVariant& Dados, TColDetalhesParcelas* Parcelas) {
            recebido = Dados;
            contadas = Parcelas->Count();
        },
        QStringLiteral("grade"));
    EXPECT_EQ(recebido.toString(), QStringLiteral("grade"));
    EXPECT_EQ(contadas, 2);
    ASSERT_NE(r->GetDetalhesParcelas(), nullptr);
    // Index 1 is the second installment, so it is due after 2 * 15 = 30 days.
    EXPECT_EQ(r->GetDetalhesParcelas()->GetParcela(1)->GetVencimento(), kBase.addDays(30));
    EXPECT_EQ(r->GetParcelas()->Count(), 2);

    // A second build empties the target list first.
    r->GetCondpag()->SetNumparcelas(3);
    r->GerarParcelasAutomaticas();
    EXPECT_EQ(r->GetParcelas()->Count(), 3);
}

TEST_F(Receber, DiaFixoNoMesSeguinteOuNoOutroQuandoACarenciaAlcanca)
{
    const QDateTime dia15(QDate(2026, 3, 15), QTime(10, 0));
    // The clock moves before r is constructed, since the base date is read at that moment. Day 10
    // is already past on the 15th, so the due date goes to April.
    relogio::fixar(dia15);
    TReceber r;
    r.SetValor(120);
    r.GetCondpag()->SetVencernodia(10);
    bool chamado = false;
    r.GerarParcelasAutomaticas([&](const QVariant&, TColDetalhesParcelas*) { chamado = true; });
    EXPECT_FALSE(chamado) << "the fixed day makes no callback";
    // The detail list is filled even though the callback is not run, so code that passes a
    // callback cannot count on it alone to learn that a fixed-day installment was made.
    ASSERT_EQ(r.GetDetalhesParcelas()->Count(), 1);
    TParcela* p = r.GetDetalhesParcelas()->GetParcela(0);
    EXPECT_EQ(p->GetNumero(), 1);
    EXPECT_EQ(p->GetVencimento().date(), QDate(2026, 4, 10));
    EXPECT_EQ(p->GetDataEmissao(), dia15);
    EXPECT_DOUBLE_EQ(p->GetValor(), 120);

    // 15/03 plus 30 days is 14/04, later than 10/04, and the due date moves one more month to
    // 10/05. This build has no callback, so its result is read from GetParcelas.
    r.GetCondpag()->SetCarencia(30);  // 15/03 + 30 days reaches 10/04
    r.GerarParcelasAutomaticas();
    EXPECT_EQ(r.GetParcelas()->GetParcela(0)->GetVencimento().date(), QDate(2026, 5, 10));

    // A day before the base's day in the same month stays in it.
    r.GetCondpag()->SetCarencia(0);
    r.GetCondpag()->SetVencernodia(20);
    r.GerarParcelasAutomaticas();
    EXPECT_EQ(r.GetParcelas()->GetParcela(0)->GetVencimento().date(), QDate(2026, 3, 20));
}

TEST_F(Receber, DiaFixoQueOMesNaoTemEhErroDeConversao)
{
    TReceber r;
    // Day 31 is later than the base's day 5, so the due date stays in February, where it does not
    // exist. It is neither shortened to the 28th nor carried into March; the build fails, and only
    // the outer sentence of the message is checked.
    r.SetDataBase(QDateTime(QDate(2026, 2, 5), QTime(8, 0)));
    r.GetCondpag()->SetVencernodia(31);
    try {
        r.GerarParcelasAutomaticas();
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao gerar parcelas automáticas para o Receber.\r")))
            << e.Message().toStdString();
    }
}

TEST_F(Receber, JurosPorTrintaDiasSobreOValor)
{
    TReceber r;
    auto lista = std::make_unique<receber::TColParcelas>();
    auto p = std::make_unique<TParcela>();
    p->SetValor(100);
    p->SetJuros(3);  // 3 / 30 of the value
    p->SetVencimento(kBase);
    // 100 + 100 * 3 / 30 = 110. The check comes before the move below, after which p is null.
    EXPECT_DOUBLE_EQ(p->ValorMaisJuros(), 110);
    lista->Adicionar(std::move(p));
    auto q = std::make_unique<TParcela>();
    q->SetValor(50);
    // The due date must differ from that of p, or the list would refuse the second installment.
    // With no interest set it adds 50 to both totals: 110 + 50 = 160 and 100 + 50 = 150.
    q->SetVencimento(kBase.addDays(30));
    lista->Adicionar(std::move(q));
    r.SetParcelas(std::move(lista));
    EXPECT_DOUBLE_EQ(r.TotalMaisJuros(), 160);
    EXPECT_DOUBLE_EQ(r.TotalSemJuros(), 150);
}

TEST_F(Receber, ListaRecusaIndiceForaEDataRepetidaELimpa)
{
    TColDetalhesParcelas lista;
    auto p = std::make_unique<TParcela>();
    p->SetVencimento(kBase);
    lista.Adicionar(std::move(p));
    auto mesmaData = std::make_unique<TParcela>();
    mesmaData->SetVencimento(kBase);
    // The refusal must leave the list as it was, which the count of 1 confirms.
    EXPECT_THROW(lista.Adicionar(std::move(mesmaData)), Exception);
    EXPECT_EQ(lista.Count(), 1);
    try {
        // Indexes start at 0, so 1 is the first one outside a list of one installment.
        lista.GetParcela(1);
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao retornar parcela.\r"))) << e.Message().toStdString();
    }
    lista.Limpar();
    EXPECT_EQ(lista.Count(), 0);
}

// Day counts and shares, read against PARATLM's choice of start date.
class ReceberPorPrazos : public TesteComBanco {
protected:
    void SetUp() override { relogio::fixar(kBase); }
    void TearDown() override { relogio::fixar(QDateTime()); }

    void paratlm(const char* PelaFatura, const char* PelaEntrega)
    {
        // There is no WHERE, so the flags are set in whatever rows PARATLM holds. The shared
        // parameter instance is destroyed afterwards, in this order, so that values it read
        // earlier are not used by the next build.
        banco.executar(QStringLiteral("UPDATE PARATLM SET GERARRECDATAFATURA = '%1', GERARRECDATAENTREGA = '%2'")
                           .arg(QLatin1String(PelaFatura), QLatin1String(PelaEntrega)));
        TParametrosBO::destruirInstancia();
    }

    // As a member it is constructed after the TesteComBanco base and destroyed before it.
    ConexaoDosParametros conexaoParametros;
};

TEST_F(ReceberPorPrazos, ParcelasPorDiasEPercentuaisComORestoNaUltima)
{
    paratlm("N", "N");
    TReceber r;
    r.SetValor(100.00);
    // With both flags at N the days are counted from this date rather than from the invoice or the
    // delivery.
    r.SetDataPadrao(kBase);
    // A first day count of 0 still makes an installment, because the counts together are above 0.
    // Hence three installments, the first due on the base date.
    r.GetCondpag()->SetPrazo1(0);
    r.GetCondpag()->SetPrazo2(30);
    r.GetCondpag()->SetPrazo3(60);
    r.GetCondpag()->SetPercent1(50);
    r.GerarParcelasAutomaticas();
    receber::TColParcelas* p = r.GetParcelas();
    ASSERT_EQ(p->Count(), 3);
    // The first takes its share; the second, without one, a third of the
    // total to the even cent; the last what is left.
    EXPECT_DOUBLE_EQ(p->GetParcela(0)->GetValor(), 50.00);
    EXPECT_DOUBLE_EQ(p->GetParcela(1)->GetValor(), 33.33);
    EXPECT_NEAR(p->GetParcela(2)->GetValor(), 16.67, 1e-9);
    EXPECT_EQ(p->GetParcela(0)->GetVencimento(), kBase);
    EXPECT_EQ(p->GetParcela(1)->GetVencimento(), kBase.addDays(30));
    EXPECT_EQ(p->GetParcela(2)->GetVencimento(), kBase.addDays(60));
    // The argument counts from 1: it gives the 50.00 of the first installment, while index 1 of
    // the list holds 33.33.
    EXPECT_DOUBLE_EQ(r.ValorParcelaProporcional(1), 50.00);
}

TEST_F(ReceberPorPrazos, DiasContamDaFaturaOuDaEntregaConformeOsParametros)
{
    // Both dates lie after the base, so neither is raised to it, and they are five days apart, so
    // counting from the wrong one would show in the due dates.
    const QDateTime fatura(QDate(2026, 3, 20), QTime(0, 0));
    const QDateTime entrega(QDate(2026, 3, 25), QTime(0, 0));
    // A fresh line is built after each change of the flags, because the start date is chosen while
    // the installments are generated.
    auto linha = [&] {
        auto r = std::make_unique<TReceber>();
        r->SetValor(60);
        r->SetDataFatura(fatura);
        r->SetDataEntrega(entrega);
        r->SetDataPadrao(kBase);
        r->GetCondpag()->SetPrazo1(10);
        r->GetCondpag()->SetPrazo2(40);
        r->GerarParcelasAutomaticas();
        return r;
    };

    paratlm("S", "N");
    auto r = linha();
    EXPECT_EQ(r->GetParcelas()->GetParcela(0)->GetVencimento(), fatura.addDays(10));
    EXPECT_EQ(r->GetParcelas()->GetParcela(1)->GetVencimento(), fatura.addDays(40));
    // The chosen start also becomes the issue date, in place of the base date.
    EXPECT_EQ(r->GetParcelas()->GetParcela(0)->GetDataEmissao(), fatura);

    paratlm("N", "S");
    r = linha();
    EXPECT_EQ(r->GetParcelas()->GetParcela(0)->GetVencimento(), entrega.addDays(10));
    EXPECT_EQ(r->GetParcelas()->GetParcela(0)->GetDataEmissao(), entrega);

    // Dates already past are raised to the base one per installment, the
    // invoice's first; a due date still before the base falls on the base
    // plus the installment's number of intervals.
    paratlm("N", "N");
    // The first installment counts from the base - 20 days: plus 10 is still 10 days before the
    // base, so it becomes the base + 1 * 7. By the second, the default date has been raised to the
    // base, and 40 days from there stand as they are. Counting from the old date would have given
    // the base + 20.
    TReceber passado;
    passado.SetValor(60);
    passado.SetDataFatura(kBase.addDays(-1));
    passado.SetDataEntrega(kBase.addDays(5));
    passado.SetDataPadrao(kBase.addDays(-20));
    passado.GetCondpag()->SetPrazo1(10);
    passado.GetCondpag()->SetPrazo2(40);
    passado.GetCondpag()->SetIntervaloDiasParcelas(7);
    passado.GerarParcelasAutomaticas();
    EXPECT_EQ(passado.GetParcelas()->GetParcela(0)->GetVencimento(), kBase.addDays(7));
    EXPECT_EQ(passado.GetParcelas()->GetParcela(1)->GetVencimento(), kBase.addDays(40));
    // The raised dates are written back to the line, so a build changes its input. The delivery
    // date, already after the base, is left alone.
    EXPECT_EQ(passado.GetDataFatura(), kBase);
    EXPECT_EQ(passado.GetDataPadrao(), kBase);
    EXPECT_EQ(passado.GetDataEntrega(), kBase.addDays(5));
}

}  // namespace

}  // namespace teste_model_pagamentos_fechamento_receber_test
