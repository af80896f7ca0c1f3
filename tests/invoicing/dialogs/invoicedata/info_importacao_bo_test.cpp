// The import declaration's apportioning of AFRMM/SISCOMEX and the clearance
// date's limits.
#include "invoicing/dialogs/invoicedata/info_importacao_bo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_info_importacao_bo_test {

using ::testing::DoubleEq;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Calls two static functions of TInfoImportacaoBO with literal arguments, so no database, dialog
// or clock is involved: the current date is passed in.
TEST(InfoImportacao, RateioPelosTotaisDosItens)
{
    // 100 / 3 rounds to 33.33, and the last share is 33.34, so the three still add up to 100.
    EXPECT_THAT(TInfoImportacaoBO::Rateia(100, {1, 1, 1}), ElementsAre(DoubleEq(33.33), DoubleEq(33.33), DoubleEq(33.34)));
    EXPECT_THAT(TInfoImportacaoBO::Rateia(10, {30, 70}), ElementsAre(DoubleEq(3), DoubleEq(7)));
    // Weights that add up to zero give one zero share per item, while an amount of zero gives no
    // shares at all.
    EXPECT_THAT(TInfoImportacaoBO::Rateia(10, {0, 0}), ElementsAre(DoubleEq(0), DoubleEq(0)));
    EXPECT_THAT(TInfoImportacaoBO::Rateia(0, {1, 1}), IsEmpty());
}

TEST(InfoImportacao, DataDoDesembaraco)
{
    const QDate hoje(2026, 12, 19);
    EXPECT_EQ(TInfoImportacaoBO::VerificaDataDesembaraco(hoje.addDays(1), hoje),
              QStringLiteral("Data do desembaraço não pode ser posterior a data atual."));
    EXPECT_EQ(TInfoImportacaoBO::VerificaDataDesembaraco(hoje, hoje), QString());
    // Five years back to the day is still accepted; one day earlier is refused.
    EXPECT_EQ(TInfoImportacaoBO::VerificaDataDesembaraco(QDate(2021, 12, 19), hoje), QString());
    EXPECT_EQ(TInfoImportacaoBO::VerificaDataDesembaraco(QDate(2021, 12, 18), hoje),
              QStringLiteral("Data do desembaraço não pode ser inferior a 5 anos da data atual."));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_info_importacao_bo_test
