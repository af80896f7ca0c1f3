#pragma once

#include <QString>

class TParametrosBO;

// The switches the generation of receivables and payables reads, from the
// installation's register, sales, billing, receivables and payables rows.
// A table without a row leaves its switches empty.
struct TParametrosTitulos {
    // register
    QString Liquidardocavistarec, Usarlog, Dadosoftalmologicoscli, Gravarreceitas, Habilitacamposintegcondpag,
        Liquidardocavistapagar;
    // sales
    QString Impvenctonfsemcr;
    // billing
    QString Cartcartao, Tpdocpdvcart;
    // receivables and payables
    QString Opentdocrec, Opentdocpagar;
};

// The switches on the facade's connection, read by one statement of only
// these columns. When that statement fails, each table is read as the
// facade reads it, so that a failure is told as the facade tells it.
TParametrosTitulos LerParametrosTitulos(TParametrosBO& Parametros);
