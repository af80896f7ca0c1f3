#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What the product costs need of the stock movements (MVGERAL), served by
// the stock code: the cost of the newest movement of a product and grade on
// or before a date, newest first by date and then by sequence; each filter
// of type, agent and branch only when given. Nothing when there is none.
class IUltimoMovimentoEstoque {
public:
    virtual ~IUltimoMovimentoEstoque() = default;
    virtual std::optional<double> PrecoCustoUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                            const QString& CodEmpresa, const QString& TipoMov,
                                                            const QString& TipoAgente, const QDateTime& Data) = 0;
};
