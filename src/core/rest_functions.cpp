#include "core/rest_functions.h"

#include "core/rest_bo.h"

void TRESTFunctions::GerarSHA256(const QString& Texto, QString& Hash)
{
    TRESTBO::GerarSHA256(Texto, Hash);
}
