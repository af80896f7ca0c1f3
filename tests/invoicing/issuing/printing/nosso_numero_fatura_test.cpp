// The bank numbers of the slips by bank, the document-code numbers, the
// text normaliser and the bank-422 range warning on a real database.
#include "invoicing/issuing/printing/nosso_numero_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_printing_nosso_numero_fatura_test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Composes bank slip numbers from a bank code, covenant and running or document number, and raises
// the range warning, checking each result against fixed strings. Objects come from numeros(),
// which ties them to the test connection and to a counter held in the fixture, so objects made in
// one test continue the same sequence until corrente is reset. The last test is a chain: its
// dialog texts pile up, and its steps build on the rows and sequences left by earlier ones, so
// they cannot be reordered.
class NossoNumeroFatura : public MotorFaturaTeste {
protected:
    TNossoNumeroFatura numeros()
    {
        // The callback increments before it returns, so the first number handed out is 42. It
        // captures the fixture by pointer, so the returned object must not outlive the test.
        return TNossoNumeroFatura(cn.get(), [this] { return ++corrente; });
    }
    int corrente = 41;
};

TEST_F(NossoNumeroFatura, NumeroPorBanco)
{
    using D = TNossoNumeroFatura::TDadosBoleto;
    struct Caso {
        D dados;
        QString esperado;
    };
    // Fields left out of an initialiser keep their defaults. The running number 42 is padded to a
    // width set by bank and model: 11 digits for 0237, 8 for 0341. A 4-character covenant is
    // itself padded to six, giving 001234 + 00042. With PorDocumento the tail comes from the
    // document code instead: 00001234/B gives 1234 plus 2 for the letter B.
    const QList<Caso> casos{
        // Bank 001 with a 7-character covenant: 17 digits, the covenant first.
        {{.CodBanco = "0001", .Convenio = "1234567"}, "12345670000000042"},
        {{.CodBanco = "0001", .Convenio = "1234"}, "00123400042"},
        {{.CodBanco = "0001", .Convenio = "123456", .CodDocto = "00001234/B", .PorDocumento = true},
         "12345612342"},
        {{.CodBanco = "0237"}, "00000000042"},
        {{.CodBanco = "0341"}, "00000042"},
        {{.CodBanco = "0356"}, "0000042"},
        {{.CodBanco = "0033", .Modelo = 12}, "000000000042"},
        {{.CodBanco = "0033"}, "0000042"},
        {{.CodBanco = "0104", .Modelo = 2, .TipoCarteira = 1}, "9000000042"},
        {{.CodBanco = "0104", .Modelo = 8, .TipoCarteira = 2, .DigitoInicial = "7"}, "700000042"},
        {{.CodBanco = "0104", .Modelo = 9}, "000000000000000042"},
        {{.CodBanco = "0104", .Modelo = 5}, "000000000000042"},
        {{.CodBanco = "0409", .CarteiraRegistrada = false}, "00000000000042"},
    };
    for (const Caso& c : casos) {
        // Without this reset only the first case to draw a running number would get 42, and the
        // later expectations would depend on the table's order.
        corrente = 41;
        auto n = numeros();
        EXPECT_EQ(n.FCalculaNossoNumero(c.dados).NossoNumero, c.esperado)
            << c.dados.CodBanco.toStdString() << " " << c.dados.Convenio.toStdString();
    }
    auto n = numeros();
    EXPECT_EQ(n.FCalculaNossoNumero({.CodBanco = "0409"}).UsoDoBanco, QStringLiteral("CVT 5539-5"));
    EXPECT_EQ(n.FCalculaNossoNumero({.CodBanco = "0409", .CarteiraRegistrada = false}).UsoDoBanco,
              QStringLiteral("CVT 7744-5"));
    // A bank code with no numbering rule yields an empty number.
    EXPECT_TRUE(n.FCalculaNossoNumero({.CodBanco = "0999"}).NossoNumero.isEmpty());
}

TEST_F(NossoNumeroFatura, NumeroDoDocumentoESufixoENormalizacao)
{
    auto n = numeros();
    // The suffix is the last four digits of the code plus one closing digit. In 00001234/1 the
    // digit after the slash counts among the four, giving 2341 + 1; the letter C closes with its
    // place in the alphabet, giving 1234 + 3; a bare 7 is padded to 0007 and closes with 1.
    for (const auto& [codigo, sufixo] :
         {std::pair{"00001234/1", "23411"}, std::pair{"00001234/C", "12343"}, std::pair{"7", "00071"}})
        EXPECT_EQ(TNossoNumeroFatura::FSufixoParcela(QLatin1String(codigo)), QLatin1String(sufixo)) << codigo;
    // The result ends in 00551, the suffix form of 55/A, and is zero-filled on the left to 14
    // characters. It draws nothing from the counter, which is why the next call still gets 42.
    EXPECT_EQ(n.FMontaNossoNumeroDocumento(4, QStringLiteral("55/A"), QString(), 14), QStringLiteral("00000040900551"));
    // A code without digits takes a running number.
    EXPECT_EQ(n.FMontaNossoNumeroDocumento(1, QStringLiteral("ABC"), QStringLiteral("1"), 11),
              QStringLiteral("00000000042"));
    EXPECT_TRUE(n.FMontaNossoNumeroDocumento(9, QStringLiteral("12"), QString(), 5).isEmpty());

    EXPECT_EQ(TNossoNumeroFatura::FNormalizaTexto(QStringLiteral(" Ação? ç"), 8, true, QLatin1Char('-')),
              QStringLiteral("AC O  C "));
    // The flag picks the side of the filler: false puts it in front, so EX at width 4 becomes
    // 00EX, while true above fills behind the text.
    EXPECT_EQ(TNossoNumeroFatura::FNormalizaTexto(QStringLiteral("éx"), 4, false, QLatin1Char('0')),
              QStringLiteral("00EX"));
}

// Bank 104's leading covenant and the bank-422 range: 9000 numbers used
// warn how many are left, 9999 ask for another range, an account that
// renews its range or a range far from its end says nothing.
TEST_F(NossoNumeroFatura, ConvenioLiderEFimDaFaixaSafra)
{
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, CONVENIOLIDER, "
                                  "NOCONVENIO) VALUES ('01', '0104', '0001', '123', '7', '4567')"));
    auto n = numeros();
    // The two stored parts are padded separately and joined: 7 becomes 007 and 4567 becomes
    // 00004567, eleven digits together.
    EXPECT_EQ(n.FConvenioLider(QStringLiteral("01"), QStringLiteral("0104"), QStringLiteral("0001"),
                               QStringLiteral("123")),
              QStringLiteral("00700004567"));
    // Only the branch differs from the stored row, which is enough to find no covenant.
    EXPECT_TRUE(n.FConvenioLider(QStringLiteral("01"), QStringLiteral("0104"), QStringLiteral("0002"),
                                 QStringLiteral("123"))
                    .isEmpty());

    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, RANGENOSSONUMERO, "
                                  "ATUALIZARANGEAUTOMATICO) VALUES ('01', '0422', '0001', '9', '0001-9999', 0)"));
    // No generator yet: nothing to say.
    n.PVerificaRangeSafra(QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("9"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROSAFRA01"));
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROSAFRA01 RESTART WITH 9000"));
    n.PVerificaRangeSafra(QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("9"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção! Faltam 999 emissões de boleto para o fim do "
                                                              "range 0001-9999. Solicite outro range junto ao banco "
                                                              "Safra.")));
    // GEN_ID with a step of 0 reads the sequence without advancing it, so this proves that the
    // check itself used up no number of the range.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT GEN_ID(G_NNUMEROSAFRA01, 0) FROM RDB$DATABASE")).toInt(), 9000);

    // One range for every branch: the "ZZ" generator.
    banco.executar(QStringLiteral("UPDATE PARAMREM SET USACONTAUNICA = 'S' WHERE CODBANCO = '0422'"));
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROSAFRAZZ"));
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROSAFRAZZ RESTART WITH 9999"));
    // The parameters instance is dropped after the UPDATE so that the next check works from a new
    // one and sees the changed row.
    TParametrosBO::destruirInstancia();
    n.PVerificaRangeSafra(QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("9"));
    ASSERT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Atenção! Solicite outro range junto ao banco Safra."));

    banco.executar(QStringLiteral("UPDATE PARAMREM SET ATUALIZARANGEAUTOMATICO = 1 WHERE CODBANCO = '0422'"));
    TParametrosBO::destruirInstancia();
    n.PVerificaRangeSafra(QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("9"));
    // 8998 lies just below the 9000 at which the warning began above, so this direct call adds no
    // text either.
    TNossoNumeroFatura::PAvisaFimRangeSafra(QStringLiteral("X"), 8998);
    EXPECT_EQ(dialogos.textos().size(), 2);
}

}  // namespace

}  // namespace teste_invoicing_issuing_printing_nosso_numero_fatura_test
