#pragma once

#include <QStringList>

class TCustomConnection;

// The switches of the receivables and payables screens, read from five
// parameter tables in one statement, on the connection given (not owned).
class TConsultasParametrosTitulos {
public:
    // LIQUIDARDOCAVISTAREC, USARLOG, DADOSOFTALMOLOGICOSCLI, GRAVARRECEITAS,
    // HABILITACAMPOSINTEGCONDPAG, LIQUIDARDOCAVISTAPAGAR (PARACAD),
    // IMPVENCTONFSEMCR (PARATLM), CARTCARTAO, TPDOCPDVCART (PARAFAT),
    // OPENTDOCREC (PARAREC) and OPENTDOCPAGAR (PARAPAG) as texts. Database
    // errors (a table or column missing) reach the caller.
    static QStringList Valores(TCustomConnection* Conexao);
};
