#pragma once

#include <QString>

class TSQLQuery;

// What the deduction of a purchase return from the supplier's payables
// reads: the open payables of the supplier's entry invoices. Statements run
// on the query's connection, in its transaction; failures pass unchanged.
class TConsultasAbateFinanceiro {
public:
    TConsultasAbateFinanceiro() = delete;

    // Opens Q on the branch's open payables (situations "1" and "3") of the
    // supplier that an entry invoice posted, by issue day and code, each
    // with what is still to pay.
    static void AbreTitulosNotasEntrada(TSQLQuery& Q, const QString& CodEmpresa, const QString& CodFornec);
};
