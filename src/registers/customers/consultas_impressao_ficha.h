#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

// What the registration sheet's printout reads: the sheets of a customer
// with its CPF/CNPJ, their home and employer city with the state, and the
// customer's register dates, state registration, home page and credit.
class TConsultasImpressaoFicha {
public:
    explicit TConsultasImpressaoFicha(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The rows by the columns' upper-case names (CIDADEUF, CIDADEUFEMP for
    // the joined cities).
    QList<QVariantHash> LinhasFicha(const QString& CodCliente, const QString& CgcCpf) const;

private:
    TCustomConnection* conexao_;
};
