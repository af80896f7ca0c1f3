#pragma once

#include "model/produto/precos/ultimo_movimento_estoque.h"

// The product costs' view of the stock movements, read from MVGERAL on the
// shared connection of TConexao (so inside the transaction the cost
// routines hold there).
class TUltimoMovimentoMvgeral : public IUltimoMovimentoEstoque {
public:
    std::optional<double> PrecoCustoUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                    const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& TipoAgente, const QDateTime& Data) override;
};
