#include "core/funcoes/relogio.h"
#include "core/funcoes/relogio_segundo.h"

#include <gtest/gtest.h>

namespace teste_core_funcoes_relogio_test {

namespace {

// The day and the second are kept between readings: each change of the
// fixed clock, even within one second of the machine, is seen at once.
TEST(Relogio, DiaESegundoSeguemCadaMudancaDoRelogio)
{
    relogio::fixar(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 700)));
    EXPECT_EQ(relogio::hoje(), QDate(2025, 12, 31));
    EXPECT_EQ(relogio::agoraNoSegundo().hora, QTime(23, 59, 59));
    relogio::fixar(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 1)));
    EXPECT_EQ(relogio::hoje(), QDate(2026, 1, 1));
    EXPECT_EQ(relogio::agoraNoSegundo().hora, QTime(0, 0, 1));

    relogio::fixar(QDateTime());
    const QDate antes = QDate::currentDate();
    const relogio::Momento livre = relogio::agoraNoSegundo();
    const QDate depois = QDate::currentDate();
    EXPECT_TRUE(livre.dia == antes || livre.dia == depois);
    EXPECT_EQ(livre.hora.msec(), 0);
}

}  // namespace

}  // namespace teste_core_funcoes_relogio_test
