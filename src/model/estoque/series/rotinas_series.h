#pragma once

#include <QString>

class TSQLQuery;

// Deletes the CONTSER row the caller's query stands on when the serial's
// latest movement is UltimoMov (not 0): true. The query is put back in every
// case; every failure answers false.
bool FApagaSerie(TSQLQuery& Query, const QString& NumSerie, const QString& CodProd, int UltimoMov);
