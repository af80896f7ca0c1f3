#pragma once

#include <QString>

// The one display form of a Brazilian phone number: the area code in
// parentheses, then 4 or 5 digits, a hyphen and the last 4 ("(11)98765-4321";
// without an area code "98765-4321"). Toll-free and special numbers (0800,
// 0500, 0300) keep their bare digits; a number of fewer than 8 digits
// answers empty; a long number whose area code is not valid (holds a 0)
// stays as its digits. No state.
class TMascaraUtil {
public:
    TMascaraUtil() = delete;

    // The digits of the trimmed text, in order; empty when it has none.
    static QString SomenteNumeros(const QString& Texto);
    // The formatted number; only the first 16 characters of the trimmed text
    // are looked at.
    static QString FormataTelefone(const QString& Texto);
};
