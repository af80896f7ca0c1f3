/*
 * Checks how typed dates are completed from a reference day or the clock, and how single dates and
 * periods are validated. Completion reports an impossible date as an empty string, whereas
 * validation returns true or raises an exception whose message is built from the field's label.
 * The failure cases therefore compare the text that falha captures, exact to case and trailing
 * blanks.
 */
#include "core/datas/date_util.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"

#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_core_datas_date_util_test {

namespace {


TEST(DateUtil, CompletarDataPelaReferencia)
{
    const QDate referencia(2024, 3, 10);
    // Missing parts come from the reference, so a blank mask yields the reference day itself.
    // Two-digit years change century between 60 (2060) and 61 (1961), and 31/02/2024 gives an
    // empty string.
    const std::pair<const char*, const char*> casos[] = {
        {"15/  /    ", "15/03/2024"}, {"05/06/24", "05/06/2024"}, {"05/06/75", "05/06/1975"},
        {"05/06/60", "05/06/2060"},   {"05/06/61", "05/06/1961"}, {"05/06/999", "05/06/1999"},
        {"  /  /    ", "10/03/2024"}, {"31/02/2024", ""}};
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(TDateUtil::CompletarData(QString::fromLatin1(texto), referencia),
                  QString::fromLatin1(esperado))
            << texto;
}

TEST(DateUtil, CompletarDataHojeUsaORelogio)
{
    relogio::fixar(QDateTime(QDate(2023, 11, 5), QTime(8, 0)));
    EXPECT_EQ(TDateUtil::CompletarDataHoje(QStringLiteral("20/  /    ")), QStringLiteral("20/11/2023"));
    // A null QDateTime drops the fixed time; otherwise later tests would still run on 5 November
    // 2023.
    relogio::fixar(QDateTime());
}

TEST(DateUtil, NomeMes)
{
    EXPECT_EQ(TDateUtil::NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(TDateUtil::NomeMes(13), QString());
}

TEST(DateUtil, ValidarDataMontaAMensagemPeloRotulo)
{
    EXPECT_TRUE(TDateUtil::ValidarData(QStringLiteral("29/02/2024"), QStringLiteral("Data inicial")));
    EXPECT_EQ(falha([] { TDateUtil::ValidarData(QStringLiteral("  /  /    "), QStringLiteral("Data inicial")); }),
              QStringLiteral("Data inicial não pode ficar em branco."));
    EXPECT_EQ(falha([] { TDateUtil::ValidarData(QStringLiteral("32/01/2024"), QStringLiteral("DATA INICIAL")); }),
              QStringLiteral("Data inicial inválida.  "));
}

// The fifth argument names the field being left and so decides which label opens the message; the
// last one says whether equal dates pass.
TEST(DateUtil, ValidarPeriodoPeloCampoQueSeDeixa)
{
    const QString ini = QStringLiteral("10/03/2024");
    const QString fim = QStringLiteral("05/03/2024");
    const QString ri = QStringLiteral("Data inicial");
    const QString rf = QStringLiteral("Data Final");

    EXPECT_TRUE(TDateUtil::ValidarPeriodo(ini, ini, ri, rf, QStringLiteral("Ini"), true));
    EXPECT_EQ(falha([&] { TDateUtil::ValidarPeriodo(ini, ini, ri, rf, QStringLiteral("Ini"), false); }),
              QStringLiteral("Data inicial deve ser menor que data final."));
    EXPECT_EQ(falha([&] { TDateUtil::ValidarPeriodo(ini, fim, ri, rf, QStringLiteral("Ini"), true); }),
              QStringLiteral("Data inicial não pode ser maior que data final."));
    EXPECT_EQ(falha([&] { TDateUtil::ValidarPeriodo(ini, fim, ri, rf, QStringLiteral("Fim"), true); }),
              QStringLiteral("Data Final não pode ser menor que data inicial."));
    EXPECT_EQ(falha([&] { TDateUtil::ValidarPeriodo(ini, fim, ri, rf, QStringLiteral("Fim"), false); }),
              QStringLiteral("Data Final deve ser maior que data inicial."));
    // With no field named, the order is not checked: 10/03 to 05/03 passes even with equal dates
    // disallowed.
    EXPECT_TRUE(TDateUtil::ValidarPeriodo(ini, fim, ri, rf, QString(), false));
    EXPECT_EQ(falha([&] { TDateUtil::ValidarPeriodo(fim, QStringLiteral("  /  /    "), ri, rf, QStringLiteral("Fim"), true); }),
              QStringLiteral("Data final não pode ficar em branco."));
}

}  // namespace

}  // namespace teste_core_datas_date_util_test
