#pragma once

#include <QString>
#include <memory>

class TNfsaidc;

// The product remittance invoice whose goods are deducted from a service
// invoice's ISS base: finding it among the issued invoices, whether another
// service invoice already refers to it, and the checks of the deduction
// dialog's fields. Keeps nothing; reads on the shared connection.
class TDeducaoBaseISSController {
public:
    static TDeducaoBaseISSController* getInstancia();

    // The issued invoice, or nullptr.
    std::shared_ptr<TNfsaidc> BuscaNFRemessa(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Whether a service invoice's deduction already names that invoice.
    bool NFRemessaJaReferenciada(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The refusal of a deduction amount against the service's value, empty
    // when it may be kept.
    static QString VerificaValorDeducao(double Valor, double ValorServico);
    // The refusal of the remittance invoice for the service invoice's
    // customer, empty when it may be named. The series is normalised in
    // place (a number above 0 written with two digits).
    QString VerificaNFRemessa(const QString& CodEmpresa, const QString& NumNF, QString& Serie,
                              const QString& CodClienteServico);

private:
    TDeducaoBaseISSController() = default;
};
