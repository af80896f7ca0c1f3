/*
 * Exercises TObjRPS by itself, with no database and no fixture. Each test builds its own record or
 * calls static formatters, so no state passes from one test to another. The setters are checked
 * for both acceptance and refusal. The derived codes are read after the fields they come from have
 * been set, because they are computed from the record's current contents.
 */
#include "model/fiscal/emissao/obj_rps.h"

#include "core/funcoes/excecao.h"

#include <functional>
#include <gtest/gtest.h>

// The RPS record: the greatest length of each field, the texts it formats
// and the codes it derives.

namespace teste_model_fiscal_emissao_obj_rps_test {

namespace {

TEST(ObjRPS, LimitesDosCampos)
{
    // The std::function members let one table hold pointers to different setters and getters; the
    // record is passed as the first argument of each call.
    struct Caso {
        const char* campo;
        std::function<void(TObjRPS&, const QString&)> definir;
        std::function<QString(const TObjRPS&)> ler;
        int limite;
        QString mensagem;
    };
    // Messages are compared whole, so the final period of the last two "excedido." texts counts.
    const Caso casos[] = {
        {"RazaoSocialTomador", &TObjRPS::SetRazaoSocialTomador, &TObjRPS::GetRazaoSocialTomador, 115,
         QStringLiteral("Tamanho do campo \"Razao Social Tomador\" excedido")},
        {"BairroTomador", &TObjRPS::SetBairroTomador, &TObjRPS::GetBairroTomador, 60,
         QStringLiteral("Tamanho do campo \"Bairro Tomador\" excedido")},
        {"TipoRPS", &TObjRPS::SetTipoRPS, &TObjRPS::GetTipoRPS, 1, QStringLiteral("Tamanho do campo \"Tipo RPS\" excedido")},
        {"NumeroRPS", &TObjRPS::SetNumeroRPS, &TObjRPS::GetNumeroRPS, 15,
         QStringLiteral("Tamanho do campo \"Número RPS\" excedido")},
        {"Discriminacao", &TObjRPS::SetDiscriminacao, &TObjRPS::GetDiscriminacao, 2000,
         QStringLiteral("Tamanho do campo \"Discriminação do Serviço\" excedido")},
        {"CodigoSIAFICliente", &TObjRPS::SetCodigoSIAFICliente, &TObjRPS::GetCodigoSIAFICliente, 10,
         QStringLiteral("Tamanho do campo \"Código SIAFI\" cliente excedido")},
        {"CodigoObra", &TObjRPS::SetCodigoObra, &TObjRPS::GetCodigoObra, 15,
         QStringLiteral("Tamanho do campo \"Código Obra\" excedido.")},
        {"NumeroART", &TObjRPS::SetNumeroART, &TObjRPS::GetNumeroART, 20,
         QStringLiteral("Tamanho do campo \"Numero ART\" excedido.")},
        {"Aliquota", &TObjRPS::SetAliquota, &TObjRPS::GetAliquota, 10, QStringLiteral("Tamanho do campo \"Aliquota\" excedido")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        TObjRPS rps;
        // The text is exactly as long as the limit but starts with a space, so a setter that
        // trimmed its input would fail the read back. For TipoRPS, limit 1, the value is a single
        // space.
        const QString cabe = QString(c.limite, QLatin1Char('x')).replace(0, 1, QStringLiteral(" "));
        c.definir(rps, cabe);
        EXPECT_EQ(c.ler(rps), cabe);
        try {
            // One character over the limit, made of another letter so that a truncated store would
            // show up in the later comparison.
            c.definir(rps, QString(c.limite + 1, QLatin1Char('y')));
            ADD_FAILURE() << "aceitou " << c.limite + 1;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.mensagem);
        }
        // A refused value must leave the earlier one in place.
        EXPECT_EQ(c.ler(rps), cabe);
        c.definir(rps, QString());
        EXPECT_EQ(c.ler(rps), QString());
    }
    // Fields without a limit take anything.
    TObjRPS rps;
    rps.SetTelefoneTomador(QString(500, QLatin1Char('9')));
    EXPECT_EQ(rps.GetTelefoneTomador().size(), 500);
}

TEST(ObjRPS, CodigosDerivados)
{
    TObjRPS rps;
    // Only the first three characters are kept, "5932" giving "593"; a shorter code stays as it
    // is, without padding.
    rps.SetCodigoCFPS(QStringLiteral("5932"));
    EXPECT_EQ(rps.GetCodigoCFPS(), QStringLiteral("593"));
    rps.SetCodigoCFPS(QStringLiteral("59"));
    EXPECT_EQ(rps.GetCodigoCFPS(), QStringLiteral("59"));

    // The area code is the first two digits of a ten-digit number. Eight digits, or three, give an
    // empty text instead of a wrong prefix.
    rps.SetFaxTomador(QStringLiteral("3133334444"));
    rps.SetTelefoneTomador(QStringLiteral("33334444"));
    rps.SetCelularTomador(QStringLiteral("319"));
    EXPECT_EQ(rps.DDDFaxTomador(), QStringLiteral("31"));
    EXPECT_EQ(rps.DDDTelefoneTomador(), QString());
    EXPECT_EQ(rps.DDDCelularTomador(), QString());

    rps.SetNumeroRPS(QStringLiteral("15"));
    rps.SetSerieRPS(QStringLiteral("00001"));
    rps.SetTipoRPS(QStringLiteral("1"));
    // The parts are joined without separators in the order number, series, type: "rps" + "15" +
    // "00001" + "1". The zeros of the series are kept.
    EXPECT_EQ(rps.IdInfRps(), QStringLiteral("rps15000011"));
}

TEST(ObjRPS, TextosFormatados)
{
    // 0.125 is exact in binary, so it is a true tie and must round up to 0.13; rounding to even
    // would give 0.12. The large value shows that no thousands separator is written.
    const std::pair<double, const char*> valores[] = {
        {1234.5, "1234.50"}, {0, "0.00"}, {-12.3, "-12.30"}, {1234567.891, "1234567.89"}, {0.125, "0.13"}};
    for (const auto& [valor, texto] : valores)
        EXPECT_EQ(TObjRPS::FormataValor(valor), QLatin1String(texto)) << valor;
    EXPECT_EQ(TObjRPS::FormataValorInteiro(0), QStringLiteral("0.00"));
    EXPECT_EQ(TObjRPS::FormataValorInteiro(1500), QStringLiteral("1500.00"));
    // The percentage is divided by 100 and cut to five decimals without trailing zeros: 3.12345
    // becomes 0.0312345 and is written 0.03123.
    const std::pair<double, const char*> aliquotas[] = {{5, "0.05"}, {2.5, "0.025"}, {0, "0"}, {3.12345, "0.03123"}};
    for (const auto& [aliquota, texto] : aliquotas)
        EXPECT_EQ(TObjRPS::FormataAliquota(aliquota), QLatin1String(texto)) << aliquota;

    // The date of the argument and the time of the call.
    const QString emissao = TObjRPS::FormataDataEmissao(QDateTime(QDate(2026, 3, 10), QTime(1, 2, 3)));
    EXPECT_TRUE(emissao.startsWith(QStringLiteral("2026-03-10T")));
    // Ten characters of date, the T and eight of time, with no milliseconds or time zone; mid(11)
    // below is therefore the time alone.
    EXPECT_EQ(emissao.size(), 19);
    EXPECT_NE(emissao.mid(11), QStringLiteral("01:02:03"));
    // The text is read day first, so 05/01/2027 is the fifth of January.
    EXPECT_TRUE(TObjRPS::FormataDataEmissaoTexto(QStringLiteral("05/01/2027")).startsWith(QStringLiteral("2027-01-05T")));
}

}  // namespace

}  // namespace teste_model_fiscal_emissao_obj_rps_test
