#pragma once

#include <QList>
#include <QString>

// What the financial effects of an exchange read of one exchanged line: the
// exchange number, the origin document (branch, order type, number and
// customer) the goods were sold on, and the credit value of the line.
struct TLinhaTrocaFinanceira {
    QString Idtroca;
    QString Codempresadoctoorigem;
    QString Tipodoctoorigem;
    QString Coddoctoorigem;
    QString Codclienteorigem;
    double Valor = 0;
};

// The exchange header as the receivables abatement sees it: the branch
// where the exchange is made and its lines in order. The exchange records
// themselves belong to the exchange business objects.
class ITrocaFinanceira {
public:
    virtual ~ITrocaFinanceira() = default;
    virtual QString GetCodempresa() const = 0;
    virtual QList<TLinhaTrocaFinanceira> GetItens() const = 0;
};
