/*
 * Checks the free date routines on text in day/month/year form: completing a partly typed date,
 * month names, swapping day and month, validity and the last day of a month. Completion depends on
 * two settings shared by the whole program, the clock and the pivot year, which the fixture fixes
 * before each test and puts back afterwards. Warnings go to a scripted dialog object, where the
 * tests read them.
 */
#include "core/datas/rotinas_data.h"

#include "core/funcoes/relogio.h"
#include "core/texto/conversao_texto.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_datas_rotinas_data_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// March 2024, with the pivot of an installation whose base year is 50.
class RotinasData : public ::testing::Test {
protected:
    // The old pivot has to be read before it is overwritten, since TearDown restores it from
    // pivoAnterior_; otherwise a test that sets its own pivot would affect later ones.
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2024, 3, 10), QTime(9, 0)));
        pivoAnterior_ = AnoPivo();
        DefinirAnoPivo(50);
    }
    void TearDown() override
    {
        DefinirAnoPivo(pivoAnterior_);
        relogio::fixar(QDateTime());
    }
    DialogosRoteirizados dialogos;

private:
    int pivoAnterior_ = 0;
};

TEST_F(RotinasData, FCompletaDataCompletaODigitado)
{
    // Two-digit years below the pivot of 50 fall in the 2000s, the rest in the 1900s: 49 gives
    // 2049, 50 gives 1950. A fully blank mask comes back unchanged.
    const std::pair<const char*, const char*> casos[] = {
        {"05/  /    ", "05/03/2024"}, {"5 /  /    ", "05/03/2024"}, {"05/03/    ", "05/03/2024"},
        {"05/03/24  ", "05/03/2024"}, {"05/03/98  ", "05/03/1998"}, {"05/03/49  ", "05/03/2049"},
        {"05/03/50  ", "05/03/1950"}, {"05/03/024 ", "05/03/2024"}, {"  /  /    ", "  /  /    "},
        {"05/03/2024", "05/03/2024"}};
    for (const auto& [digitado, esperado] : casos)
        EXPECT_EQ(FCompletaData(QString::fromLatin1(digitado)), QString::fromLatin1(esperado))
            << digitado;
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
}

TEST_F(RotinasData, FCompletaDataSeguePivoDefinido)
{
    // No two-digit year is below 0, so even 24 lands in the 1900s.
    DefinirAnoPivo(0);
    EXPECT_EQ(FCompletaData(QStringLiteral("05/03/24  ")), QStringLiteral("05/03/1924"));
    DefinirAnoPivo(30);
    EXPECT_EQ(FCompletaData(QStringLiteral("05/03/29  ")), QStringLiteral("05/03/2029"));
    EXPECT_EQ(FCompletaData(QStringLiteral("05/03/30  ")), QStringLiteral("05/03/1930"));
}

TEST_F(RotinasData, FCompletaDataAvisaAnoComDigitoSolto)
{
    // The blank inside the year is removed, leaving 204. The routine still returns that text and
    // only warns, so a caller cannot take the result as a valid date.
    EXPECT_EQ(FCompletaData(QStringLiteral("05/03/20 4")), QStringLiteral("05/03/204"));
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem{TipoMensagem::Alerta,
                                                           QStringLiteral("Período inválido.\r05/03/204"),
                                                           QStringLiteral("Alerta")}));
}

TEST_F(RotinasData, NomesDosMeses)
{
    EXPECT_EQ(FMesExtenso(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(FMesExtenso(3), QStringLiteral("Março"));
    EXPECT_EQ(FMesExtenso(12), QStringLiteral("Dezembro"));
    EXPECT_EQ(FMesExtenso(0), QString());
    EXPECT_EQ(FMesExtenso(13), QString());
    EXPECT_EQ(FNomeMes(QStringLiteral("03")), QStringLiteral("Março"));
    // A number out of range gives an empty name, but text that is no number raises.
    EXPECT_THROW(FNomeMes(QStringLiteral("mar")), EConvertError);
}

TEST_F(RotinasData, FDataInvertidaTrocaDiaEMes)
{
    EXPECT_EQ(FDataInvertida(QStringLiteral("25/12/2024")), QStringLiteral("12/25/2024"));
    // Only the date part is swapped; a time after it is carried over as it stands.
    EXPECT_EQ(FDataInvertida(QStringLiteral("25/12/2024 10:30:00")), QStringLiteral("12/25/2024 10:30:00"));
    EXPECT_EQ(FDataInvertida(QString()), QString());
}

TEST_F(RotinasData, FDataValida)
{
    EXPECT_TRUE(FDataValida(QStringLiteral("29/02/2024")));
    EXPECT_TRUE(FDataValida(QStringLiteral("1/2/2024")));
    EXPECT_TRUE(FDataValida(QStringLiteral("01/02/24")));
    EXPECT_FALSE(FDataValida(QStringLiteral("29/02/2023")));
    EXPECT_FALSE(FDataValida(QStringLiteral("31/04/2024")));
    EXPECT_FALSE(FDataValida(QStringLiteral("  /  /    ")));
    EXPECT_FALSE(FDataValida(QStringLiteral("ab/cd/efgh")));
    EXPECT_FALSE(FDataValida(QString()));
}

TEST_F(RotinasData, FUltimoDiaMes)
{
    EXPECT_EQ(FUltimoDiaMes(QStringLiteral("15/02/2024")), QStringLiteral("29/02/2024"));
    EXPECT_EQ(FUltimoDiaMes(QStringLiteral("10/12/2023")), QStringLiteral("31/12/2023"));
    // 1900 is divisible by 100 but not by 400, so its February has 28 days.
    EXPECT_EQ(FUltimoDiaMes(QStringLiteral("10/02/1900")), QStringLiteral("28/02/1900"));
    EXPECT_EQ(FUltimoDiaMes(QStringLiteral("05/04/1850")), QStringLiteral("30/04/1850"));
    // Unlike FDataValida, which answers false for a blank mask, this routine raises.
    EXPECT_THROW(FUltimoDiaMes(QStringLiteral("  /  /    ")), EConvertError);
}

}  // namespace

}  // namespace teste_core_datas_rotinas_data_test
