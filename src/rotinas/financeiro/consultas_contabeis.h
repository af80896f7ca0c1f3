#pragma once

#include <QString>

class TSQLQuery;

// The accounting routines' reads on the caller's query (its statement
// replaced): the chart of accounts opened by filter and the next entry
// number. Database errors reach the caller unless said otherwise.
class TConsultasContabeis {
public:
    // See FAbreContaCt (rotinas_contabeis.h).
    static bool AbreContaCt(TSQLQuery& Query, const QString& Conta, const QString& CodEmpresa,
                            const QString& NatLancamentos, const QString& NatSaldo, const QString& AnalSint,
                            const QString& Grau);
    // The next value of G_NLANCCTB.
    static int ProximoLancamento(TSQLQuery& Query);
};
