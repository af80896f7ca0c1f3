// The withheld taxes of a goods invoice: the proposal from the customer and
// the order parameters (read from a real PARATLM row), the rate/value
// arithmetic and what OK accepts.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/taxes/retencoes_impostos_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_taxes_retencoes_impostos_bo_test {

using ::testing::ElementsAre;

namespace {

class RetencoesImpostos : public TesteComBanco {
protected:
    // Records the messages that Confirma shows, so a test can read them back through textos().
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    // Leaves exactly one PARATLM row, with PIS 0.65, COFINS 3 and INSS 11 fixed and the CSLL and
    // IRRF rates chosen by the test. The parameter singleton is dropped last, so the next read
    // sees the new row and not values loaded earlier.
    void parametros(double Csll = 0, double IrrfProd = 0)
    {
        banco.executar(QStringLiteral("DELETE FROM PARATLM"));
        banco.executar(QStringLiteral("INSERT INTO PARATLM (PERCPIS, PERCCOFINS, PERCCSLL, ALIQUOTAINSS, ALIQIRRFPROD) "
                                      "VALUES (0.65, 3, %1, 11, %2)")
                           .arg(Csll)
                           .arg(IrrfProd));
        TParametrosBO::destruirInstancia();
    }
    // The tests dereference the returned pointer inside the Propoe call. That temporary customer
    // lives until the end of the full expression, which is long enough for the call but not for a
    // reference kept afterwards.
    static std::unique_ptr<TCliente> cliente(const char* Retem, const char* Simples, const char* Pessoa,
                                             double AliqIRRF = 0)
    {
        auto p = std::make_unique<TCliente>();
        TCliente& c = *p;
        c.SetRetempisconfis(QLatin1String(Retem));
        c.SetOptantesimples(QLatin1String(Simples));
        c.SetPessoa_fj(QLatin1String(Pessoa));
        c.SetAliqIRRFProd(AliqIRRF);
        return p;
    }
};

TEST_F(RetencoesImpostos, ValorEAliquota)
{
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::CalculaValor(1.5, 1000), 15);
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::CalculaValor(0.65, 333.33), 2.17);  // 2.166645 rounds up
    // The inverse of CalculaValor: 15 / 1000 * 100 gives 1.5.
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::CalculaAliquota(15, 1000), 1.5);
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::CalculaAliquota(15, 0), 0);  // no base, no rate
    EXPECT_EQ(TRetencoesImpostosBO::VerificaAliquota(-1, QStringLiteral("IRRF")),
              QStringLiteral("A alíquota de IRRF não pode ser menor que zero."));
    EXPECT_EQ(TRetencoesImpostosBO::VerificaAliquota(100.01, QStringLiteral("PIS")),
              QStringLiteral("A alíquota de PIS não pode ser maior que 100%."));
    // The upper limit is inclusive: 100 passes and 100.01 does not.
    EXPECT_EQ(TRetencoesImpostosBO::VerificaAliquota(100, QStringLiteral("PIS")), QString());
}

TEST_F(RetencoesImpostos, PropostaPorCliente)
{
    parametros();
    // Withholds PIS/COFINS, outside the Simples, a company: PIS, COFINS, INSS,
    // CSLL on the COFINS base at 1 (parameter 0), IRRF from the city.
    auto r = TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("S", "N", "J"), 900, 800, 1000, 1.5);
    // The amounts passed are the PIS base 900, the COFINS base 800 and the total 1000, so PIS is
    // 900 * 0.65% = 5.85 and COFINS 800 * 3% = 24.
    EXPECT_DOUBLE_EQ(r.GetVlrPis(), 5.85);
    EXPECT_DOUBLE_EQ(r.GetVlrCofins(), 24);
    EXPECT_DOUBLE_EQ(r.GetBaseCsll(), 800);
    EXPECT_DOUBLE_EQ(r.GetAliqCsll(), 1);
    // 800 * 1% = 8. IRRF and INSS below use the total instead: 1000 * 1.5% = 15 and 1000 * 11% =
    // 110.
    EXPECT_DOUBLE_EQ(r.GetVlrCsll(), 8);
    EXPECT_DOUBLE_EQ(r.GetAliqIrrf(), 1.5);
    EXPECT_DOUBLE_EQ(r.GetVlrIrrf(), 15);
    EXPECT_DOUBLE_EQ(r.GetVlrInss(), 110);

    // The customer's own IRRF rate comes first, then the city's, then the parameters'.
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("N", "N", "J", 2), 0, 0, 1000, 1.5).GetAliqIrrf(), 2);
    // Customer, city and parameters all give 0 here, so the proposed rate stays 0.
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("N", "N", "J"), 0, 0, 1000, 0).GetAliqIrrf(), 0);
    // Only the parameter rate changes from the line above, so the 4.8 can come from nowhere else.
    parametros(0, 4.8);
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("N", "N", "J"), 0, 0, 1000, 0).GetAliqIrrf(), 4.8);

    // Simples Nacional: no CSLL nor IRRF; an individual: no IRRF.
    r = TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("S", "S", "J"), 900, 800, 1000, 1.5);
    EXPECT_DOUBLE_EQ(r.GetAliqCsll(), 0);
    EXPECT_DOUBLE_EQ(r.GetAliqIrrf(), 0);
    // Without a CSLL proposal its base is the total 1000, not the COFINS base of 800.
    EXPECT_DOUBLE_EQ(r.GetBaseCsll(), 1000);
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("S", "N", "F"), 900, 800, 1000, 1.5).GetAliqIrrf(), 0);

    // Retentions already informed are kept as they are.
    TRetencoesimpostosprodutos dadas;
    // The same customer and amounts would propose an IRRF of 15, so a result of 7 can only come
    // from the given retentions.
    dadas.SetVlrIrrf(7);
    EXPECT_DOUBLE_EQ(TRetencoesImpostosBO::Propoe(dadas, *cliente("S", "N", "J"), 900, 800, 1000, 1.5).GetVlrIrrf(), 7);
}

TEST_F(RetencoesImpostos, SemParametrosNadaProposto)
{
    // SetUp has already dropped the parameter singleton, so the proposal finds the table empty.
    // Customer and amounts are those of the full proposal above, which leaves the missing row as
    // the reason for the zeros.
    banco.executar(QStringLiteral("DELETE FROM PARATLM"));
    const auto r = TRetencoesImpostosBO::Propoe(std::nullopt, *cliente("S", "N", "J"), 900, 800, 1000, 1.5);
    EXPECT_DOUBLE_EQ(r.GetBasePis(), 0);
    EXPECT_DOUBLE_EQ(r.GetTotalRetencoes(), 0);
}

TEST_F(RetencoesImpostos, ConfirmacaoRecusaOuDevolve)
{
    TRetencoesimpostosprodutos r;
    r.SetBasePis(100);
    r.SetBaseCofins(100);
    r.SetVlrIrrf(100);
    // Starts filled so that the last step can show Confirma emptying it.
    std::optional<TRetencoesimpostosprodutos> resultado = r;
    EXPECT_FALSE(TRetencoesImpostosBO::Confirma(r, 100, resultado));  // equal to the invoice total
    // The total withheld drops to 10, below the invoice's 100, so the first check passes and the
    // unequal bases, 100 and 90, are what is refused.
    r.SetVlrIrrf(10);
    r.SetBaseCofins(90);
    EXPECT_FALSE(TRetencoesImpostosBO::Confirma(r, 100, resultado));
    // One message per refusal, in call order: each failed Confirma stops at its first problem.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O valor total de retenções de impostos não pode ser maior que o valor da "
                                           "nota fiscal. \rVerifique os valores lançados."),
                            QStringLiteral("O valor da base do PIS deve ser igual a base do COFINS.")));
    r.SetBaseCofins(100);
    ASSERT_TRUE(TRetencoesImpostosBO::Confirma(r, 100, resultado));
    ASSERT_TRUE(resultado);
    EXPECT_DOUBLE_EQ(resultado->GetVlrIrrf(), 10);
    // The bases stay at 100; the withheld values alone decide whether a result remains.
    r.SetVlrIrrf(0);
    ASSERT_TRUE(TRetencoesImpostosBO::Confirma(r, 100, resultado));
    EXPECT_FALSE(resultado);  // nothing withheld: the sale loses its retentions
}

}  // namespace

}  // namespace teste_invoicing_dialogs_taxes_retencoes_impostos_bo_test
