/*
 * Passes the hash request on to TRESTBO, so both give the same digest.
 */
#include "core/rede/rest_functions.h"

#include "core/rede/rest_bo.h"

void TRESTFunctions::GerarSHA256(const QString& Texto, QString& Hash)
{
    TRESTBO::GerarSHA256(Texto, Hash);
}
