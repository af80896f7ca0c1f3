/*
 * Hands out one shared list of the two-letter codes of the 26 Brazilian states and the Federal
 * District (DF).
 */
#include "registers/taxes/estados_destino.h"

const QStringList& EstadosDestino()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList estados{
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PR"), QStringLiteral("PB"),
        QStringLiteral("PA"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return estados;
}
