// The taxes an item carries: what a new set holds.
#include "model/impostos/icms.h"
#include "model/impostos/ii.h"
#include "model/impostos/imposto.h"
#include "model/impostos/ipi.h"

#include <gtest/gtest.h>

// The nested objects must exist from construction, so callers can fill them in directly. The three
// FCP parts of the ICMS are held to the same rule.
TEST(Imposto, NovoTemCadaTributoVazioEMotivoDeDesoneracao9)
{
    TImposto imposto;
    EXPECT_TRUE(imposto.GetCFOP().isEmpty());
    ASSERT_TRUE(imposto.GetICMS());
    EXPECT_EQ(imposto.GetICMS()->GetMotivoDesoneracao(), 9);
    EXPECT_TRUE(imposto.GetICMS()->GetCST().isEmpty());
    EXPECT_TRUE(imposto.GetICMS()->GetCodigoBeneficio().isEmpty());
    ASSERT_TRUE(imposto.GetICMS()->GetFCP() && imposto.GetICMS()->GetFCPST() && imposto.GetICMS()->GetFCPSTFora());
    EXPECT_EQ(imposto.GetIPI()->GetAliquota(), 0);

    imposto.GetICMS()->SetAliquota(17.995);
    EXPECT_DOUBLE_EQ(imposto.GetICMS()->GetAliquota(), 17.995);  // stored as given
}

TEST(Imposto, ImportacaoAusenteVoltaZerada)
{
    TImposto imposto;
    imposto.GetII()->SetValor(10);
    // Passing null must not leave a null behind: GetII still returns an object, and the 10 set
    // before has to be gone from it.
    imposto.SetII(nullptr);
    ASSERT_TRUE(imposto.GetII());
    EXPECT_EQ(imposto.GetII()->GetValor(), 0);
}
