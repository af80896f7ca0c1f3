/*
 * Pins down how the DANFE formatters turn XML text into printed text. They take strings and give
 * strings, so each case is a plain pair of input and expected output. The word wrap is the
 * exception, filling a list handed to it. The other DANFE tests rely on the same forms: the dot in
 * the CEP, two decimals for a blank value, and the blank after each wrapped word.
 */
#include "core/texto/conversao_texto.h"
#include "nfe/danfe/formatos_danfe.h"

#include "nfe/danfe/danfe_teste.h"

#include <gtest/gtest.h>

namespace teste_nfe_danfe_formatos_danfe_test {

namespace {

using F = TFormatosDanfe;

TEST(FormatosDanfe, ValoresDoXmlNaFormaBrasileira)
{
    struct Caso {
        const char* texto;
        int decimais;
        bool zero;
        const char* esperado;
    };
    // The XML has a decimal point; the print has a comma and dots between thousands. A value that
    // rounds to zero loses its sign, so -0.001 gives 0,00.
    const Caso casos[] = {
        {"0.5", 2, false, "0,50"},
        {"1234.5", 2, false, "1.234,50"},
        {"1234567.125", 3, false, "1.234.567,125"},
        {"10.0000", 4, false, "10,0000"},
        {"5.00", 0, false, "5"},
        {"-0.001", 2, false, "0,00"},
        // Blank: two decimals whatever Decimais is, none for 0, empty without ZeroSeVazio.
        {"", 3, true, "0,00"},
        {"  ", 0, true, "0"},
        {"", 2, false, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(F::FFormataValor(QString::fromLatin1(c.texto), c.decimais, c.zero), QString::fromUtf8(c.esperado))
            << c.texto;
    // Text that is no number throws; only blank text has a substitute.
    EXPECT_THROW(F::FFormataValor(QStringLiteral("1,5x"), 2), EConvertError);
}

TEST(FormatosDanfe, DatasCepDocumentosChavesENumero)
{
    // In UTC this moment is already 1 January 2025. The printed day stays the one written in the
    // text, with no time zone conversion.
    EXPECT_EQ(F::FFormataData(QStringLiteral("2024-12-31T23:59:59-03:00")), QStringLiteral("31/12/2024"));
    EXPECT_EQ(F::FFormataData(QStringLiteral("2024-03-05")), QStringLiteral("05/03/2024"));
    EXPECT_EQ(F::FFormataCEP(QStringLiteral("01001000")), QStringLiteral("01.001-000"));
    EXPECT_EQ(F::FFormataCNPJ(QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(F::FFormataCPF(QStringLiteral("12345678909")), QStringLiteral("123.456.789-09"));
    // The braces compile only while the three functions share one signature.
    for (auto f : {&F::FFormataCEP, &F::FFormataCNPJ, &F::FFormataCPF})
        EXPECT_EQ(f(QString()), QString());
    EXPECT_EQ(F::FFormataChaveAcesso(QStringLiteral("35240512345678000195550010000012341123456780")),
              QStringLiteral("3524 0512 3456 7800 0195 5500 1000 0012 3411 2345 6780"));
    // 36 digits make nine groups of four, hence eight blanks between them.
    EXPECT_EQ(F::FFormataDadosContingencia(QString(36, u'1')).count(u' '), 8);
    // The number is filled with zeros to nine digits before the dots go in: 1234, 000001234,
    // 000.001.234.
    EXPECT_EQ(F::FFormataNumeroNota(QStringLiteral("1234")), QStringLiteral("000.001.234"));
    EXPECT_EQ(F::FFormataNumeroNota(QStringLiteral("123456789")), QStringLiteral("123.456.789"));
}

TEST(FormatosDanfe, QuebraDeTextoPorPalavras)
{
    struct Caso {
        QString texto;
        int largura;
        QStringList esperado;
    };
    const QString longa(60, u'x');
    const Caso casos[] = {
        {QStringLiteral("ab cd ef"), 6, {QStringLiteral("ab cd "), QStringLiteral("ef ")}},
        // A word longer than the width stands alone, one character longer.
        {longa, 43, {longa + u' '}},
        {QStringLiteral("ab ") + longa, 43, {QStringLiteral("ab "), longa + u' '}},
        // A run of blanks survives at the head of the next word.
        {QStringLiteral("ab  cd"), 40, {QStringLiteral("ab  cd ")}},
        {QStringLiteral("ab  cd"), 3, {QStringLiteral("ab "), QStringLiteral(" cd ")}},
        {QStringLiteral("  "), 10, {}},
        {QString(), 10, {}},
    };
    for (const Caso& c : casos) {
        // The list starts with an entry that is not expected back, which shows that the call
        // replaces its content, even when the text is blank.
        QStringList lista{QStringLiteral("antes")};
        F::PQuebraTexto(lista, c.texto, c.largura);
        EXPECT_EQ(lista, c.esperado) << c.texto.toStdString();
    }
}

}  // namespace

}  // namespace teste_nfe_danfe_formatos_danfe_test
