// The NCM check against the official table: optional table, unknown codes,
// the end of validity, and silence when asked for it.
#include "core/funcoes/relogio.h"
#include "model/impostos/codigos/classificacao/ncm.h"
#include "model/impostos/codigos/classificacao/ncm_controller.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_impostos_codigos_classificacao_ncm_controller_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Checks NCM codes against a table the tests fill themselves, with the clock fixed so that the end
// of validity does not depend on the day of the run. A test inserts rows, validates codes through
// the shared controller and compares both the verdict and the messages caught by the scripted
// dialogs. Clock and controller are shared, so TearDown resets both.
class NcmController : public TesteComBanco {
protected:
    // Mid-afternoon on purpose: a code that ends on 10.03.2026 must still pass at 15:00, which a
    // comparison with midnight of that day would refuse.
    void SetUp() override { relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(15, 0))); }
    void TearDown() override
    {
        relogio::fixar({});
        TNcmController::destruirInstancia();
    }
    // Fim goes into the SQL as it stands, so the caller passes NULL or a date with its own quotes.
    void ncm(int Id, const char* Codigo, const char* Fim)
    {
        banco.executar(QStringLiteral("INSERT INTO NCM (ID, NCM, DT_INICIO_VIGENCIA, DT_FIM_VIGENCIA, UTRIB) "
                                      "VALUES (%1, '%2', '01.01.2020', %3, 'KG')")
                           .arg(Id)
                           .arg(QLatin1String(Codigo), QLatin1String(Fim)));
    }
    bool valida(const QString& Codigo, bool Mostrar = true)
    {
        return TNcmController::get()->FValidaNcm(Codigo, Mostrar);
    }
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(NcmController, WithoutTheTableOrWithItEmptyEveryCodePasses)
{
    EXPECT_FALSE(TNcmController::get()->TabelaNcmDisponivel());  // created empty
    // With nothing to check against, even an unknown code passes, and no message is shown.
    EXPECT_TRUE(valida(QStringLiteral("99999999")));
    banco.executar("DROP TABLE NCM");
    EXPECT_FALSE(TNcmController::get()->TabelaNcmDisponivel());
    EXPECT_TRUE(valida(QStringLiteral("99999999")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(NcmController, CodesAgainstTheLoadedTable)
{
    ncm(1, "09012100", "NULL");          // open-ended
    ncm(2, "22030000", "'10.03.2026'");  // ends today
    ncm(3, "22041000", "'09.03.2026'");  // ended yesterday
    ncm(4, "22042100", "'30.12.1899'");  // the zero date: open-ended
    ASSERT_TRUE(TNcmController::get()->TabelaNcmDisponivel());

    struct Caso {
        QString codigo;
        bool valido;
        // Empty when no dialog may appear.
        QString mensagem;
    };
    // "00" and a blank code pass without being in the table, and here blanks around "00" are
    // ignored. An expired code and an unknown one are both refused, but with different messages.
    const Caso casos[] = {
        {QStringLiteral("00"), true, {}},
        {QStringLiteral(" 00 "), true, {}},
        {QStringLiteral("   "), true, {}},
        {QStringLiteral("09012100"), true, {}},
        {QStringLiteral("22030000"), true, {}},
        {QStringLiteral("22042100"), true, {}},
        {QStringLiteral("22041000"), false, QStringLiteral("Código NCM 22041000 está fora da vigência.")},
        {QStringLiteral("12345678"), false,
         QStringLiteral("Código NCM 12345678 é inválido.\rVerifique se foi digitado corretamente ou se foi "
                        "descontinuado.\rSe precisar, procure a contabilidade.")},
        // The code is looked up as given: blanks around it are not the code.
        {QStringLiteral(" 09012100"), false,
         QStringLiteral("Código NCM  09012100 é inválido.\rVerifique se foi digitado corretamente ou se foi "
                        "descontinuado.\rSe precisar, procure a contabilidade.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        // Clears the texts of the round before, so that the check sees the messages of this call
        // alone.
        dialogos.limpar();
        EXPECT_EQ(valida(c.codigo), c.valido);
        if (c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta), ElementsAre(c.mensagem));
        dialogos.limpar();
        // Silence changes the message, not the verdict: an invalid code is still refused.
        EXPECT_EQ(valida(c.codigo, false), c.valido);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(NcmController, RowOfACode)
{
    ncm(7, "09012100", "NULL");
    // The row found is returned whole, and its fields must match what ncm() wrote.
    const auto linha = TNcmController::get()->RetornarNcm(QStringLiteral("09012100"));
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->GetId(), 7);
    EXPECT_EQ(linha->GetUtrib(), "KG");
    EXPECT_EQ(linha->GetDt_inicio_vigencia().date(), QDate(2020, 1, 1));
    // A quote in the code is a value, never SQL; a code longer than the
    // column is simply unknown.
    EXPECT_FALSE(TNcmController::get()->RetornarNcm(QStringLiteral("0' OR '1'='1")));
    // Twelve digits that begin with the stored 09012100. The code is not cut to fit, so it does
    // not match that row.
    EXPECT_FALSE(TNcmController::get()->FValidaNcm(QStringLiteral("090121000000"), false));
}

}  // namespace teste_model_impostos_codigos_classificacao_ncm_controller_test
