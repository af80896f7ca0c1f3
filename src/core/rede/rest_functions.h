#pragma once

#include <QString>

// Helpers of the REST layer for the services that sign their requests.
class TRESTFunctions {
public:
    TRESTFunctions() = delete;

    // The SHA-256 digest of Texto as 64 lower-case hexadecimal digits.
    static void GerarSHA256(const QString& Texto, QString& Hash);
};
