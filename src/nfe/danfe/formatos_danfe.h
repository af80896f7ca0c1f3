#pragma once

#include <QString>
#include <QStringList>

// The texts of the DANFE: the values of the authorised XML ("." as decimal
// point, ISO dates, bare digits) turned into the printed Brazilian forms.
// The printout from the XML and the preview from the invoice use the same
// routines, so both show the same texts.
class TFormatosDanfe {
public:
    // "#,###,##0." followed by Decimais zeros, Brazilian separators (0.5 with
    // 2 decimals gives "0,50"; no decimal comma for 0 decimals). A blank text
    // gives "0,00" (any Decimais above 0) or "0" when ZeroSeVazio, else an
    // empty text. A text that is no number raises EConvertError.
    static QString FFormataValor(const QString& Texto, int Decimais, bool ZeroSeVazio = false);
    // The XML text read as a number ("." as decimal point); raises
    // EConvertError when it is none. A blank text is 0.
    static double FLerValor(const QString& Texto);
    // As FLerValor; a text that is no number counts 0.
    static double FLerValorOuZero(const QString& Texto);
    // A value formatted with an explicit mask, "#,###,##0.00" or "###,##0.00"
    // (both print the same Brazilian text with 2 decimals).
    static QString FFormataNumero(double Valor, int Decimais);
    // "2024-03-05" or "2024-03-05T10:11:12-03:00" as "05/03/2024".
    static QString FFormataData(const QString& Texto);
    // "12345678" as "12.345-678"; empty stays empty.
    static QString FFormataCEP(const QString& Texto);
    // 14 digits as 12.345.678/0001-95; empty stays empty.
    static QString FFormataCNPJ(const QString& Texto);
    // 11 digits as 123.456.789-09; empty stays empty.
    static QString FFormataCPF(const QString& Texto);
    // The 44-digit key in eleven groups of four separated by one blank.
    static QString FFormataChaveAcesso(const QString& Texto);
    // The 36-digit contingency data in nine groups of four.
    static QString FFormataDadosContingencia(const QString& Texto);
    // The invoice number in three groups of three digits: 1234 gives
    // 000.001.234.
    static QString FFormataNumeroNota(const QString& Texto);

    // Word wrap for the DANFE's fixed-width columns. Every word keeps the
    // blank that follows it (runs of blanks survive); a word longer than
    // Largura stands alone on a longer line; no empty line is added.
    static void PQuebraTexto(QStringList& Lista, const QString& Texto, int Largura);
};
