// The taxes an item carries: what a new set holds, and its values read,
// written and copied by name.
#include "core/funcoes/funcoes.h"
#include "model/impostos/tributos/imposto.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_tributos_imposto_test {

// Checks the object tree that holds an item's taxes, without a database. A new set already owns
// its tax objects, so values can be set straight away. Setters replace those objects, and the
// import tax treats null differently from ICMS. Reading a property by name hands out the live
// nested object, which is how a value two levels down can be written; cloning and comparing then
// cover the whole tree.
TEST(Imposto, NovoTemCadaTributoVazioEMotivoDeDesoneracao9)
{
    TImposto imposto;
    EXPECT_TRUE(imposto.GetCFOP().isEmpty());
    EXPECT_TRUE(imposto.GetNCM().isEmpty());
    ASSERT_TRUE(imposto.GetICMS() && imposto.GetIPI() && imposto.GetPIS() && imposto.GetCOFINS() && imposto.GetISS()
                && imposto.GetIRRF() && imposto.GetCSLL() && imposto.GetINSS() && imposto.GetTributosAproximados());
    const TICMS& icms = *imposto.GetICMS();
    EXPECT_EQ(icms.GetMotivoDesoneracao(), 9);
    EXPECT_TRUE(icms.GetCST().isEmpty() && icms.GetCSOSN().isEmpty() && icms.GetMensagemTrib().isEmpty()
                && icms.GetCodigoBeneficio().isEmpty());
    ASSERT_TRUE(icms.GetFCP() && icms.GetFCPST() && icms.GetFCPSTFora());
    // The two funds must be separate objects, or a rate set on one would show up in the other.
    EXPECT_NE(icms.GetFCP(), icms.GetFCPST());
    EXPECT_EQ(imposto.GetIPI()->GetAliquota(), 0);

    // Three decimals on purpose: rounding to two would change the value.
    imposto.GetICMS()->SetAliquota(17.995);
    EXPECT_DOUBLE_EQ(imposto.GetICMS()->GetAliquota(), 17.995);  // stored as given
}

TEST(Imposto, ImportacaoAusenteVoltaZerada)
{
    TImposto imposto;
    imposto.GetII()->SetValor(10);
    // Null does not empty this holder but replaces its object with a new one. The 10 set before
    // must be gone, and GetII can still be used without a null check.
    imposto.SetII(nullptr);
    ASSERT_TRUE(imposto.GetII());
    EXPECT_EQ(imposto.GetII()->GetValor(), 0);

    imposto.SetICMS(nullptr);  // the other holders are stored as given
    EXPECT_EQ(imposto.GetICMS(), nullptr);
}

TEST(Imposto, ValoresLidosEGravadosPeloNomeECopiadosEmProfundidade)
{
    TImposto imposto;
    TFuncoes::AtribuirPropriedade(TObjetoRtti(&imposto), QStringLiteral("CFOP"), QStringLiteral("6102"));
    QVariant icmsLido;
    TFuncoes::LerPropriedade(TObjetoRtti(&imposto), QStringLiteral("ICMS"), icmsLido);
    // The pointer read by name is the object inside the set, not a copy, so a write through it
    // changes the set itself.
    ASSERT_EQ(icmsLido.value<TICMS*>(), imposto.GetICMS());
    QVariant fcpLido;
    TFuncoes::LerPropriedade(TObjetoRtti(imposto.GetICMS()), QStringLiteral("FCPST"), fcpLido);
    ASSERT_EQ(fcpLido.value<TFCP*>(), imposto.GetICMS()->GetFCPST());
    // Reaches ICMS, then FCPST, then Aliquota one name at a time; the typed getters below must see
    // the 2.0.
    TFuncoes::AtribuirPropriedade(TObjetoRtti(fcpLido.value<TFCP*>()), QStringLiteral("Aliquota"), 2.0);
    TFuncoes::AtribuirPropriedade(TObjetoRtti(imposto.GetPIS()), QStringLiteral("CST"), QStringLiteral("01"));
    imposto.GetII()->SetAFRMM(3.5);
    imposto.GetTributosAproximados()->SetTributoFederal(12.34);

    EXPECT_EQ(imposto.GetCFOP(), QStringLiteral("6102"));
    EXPECT_EQ(imposto.GetICMS()->GetFCPST()->GetAliquota(), 2.0);
    EXPECT_EQ(imposto.GetPIS()->GetCST(), QStringLiteral("01"));

    const std::unique_ptr<TImposto> copia = TFuncoes::ClonarObjeto(&imposto);
    ASSERT_TRUE(copia);
    // Equality goes by values at all depths, since the nested objects sit at different addresses.
    EXPECT_TRUE(TFuncoes::CompararObjetos(TObjetoRtti(copia.get()), TObjetoRtti(&imposto)));
    // The copy needs its own ICMS object. With a shared one, a change to the copy would alter the
    // original.
    ASSERT_NE(copia->GetICMS(), imposto.GetICMS());
    EXPECT_EQ(copia->GetICMS()->GetFCPST()->GetAliquota(), 2.0);
    EXPECT_EQ(copia->GetICMS()->GetMotivoDesoneracao(), 9);
    EXPECT_EQ(copia->GetII()->GetAFRMM(), 3.5);
    EXPECT_EQ(copia->GetTributosAproximados()->GetTributoFederal(), 12.34);
    EXPECT_EQ(copia->GetPIS()->GetCST(), QStringLiteral("01"));
}

}  // namespace teste_model_impostos_tributos_imposto_test
