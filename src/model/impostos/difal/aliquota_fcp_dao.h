#pragma once

#include "core/db/generic_dao.h"
#include "model/impostos/difal/aliquota_fcp_model.h"

#include <QHash>
#include <QString>
#include <memory>

// The FCP rates of every product and state, read at once, so that a tax run
// over many items asks the database once instead of once per item and state.
class TAliquotasFCP {
public:
    // The rate of that product in that state; 0 when the register has none.
    double Aliquota(const QString& CodProd, const QString& UF) const;
    void Incluir(const QString& CodProd, const QString& UF, double Aliquota);
    int Count() const { return static_cast<int>(aliquotas_.size()); }

private:
    QHash<QString, double> aliquotas_;
};

// The FCP rate register ALIQFCPPORUF through the generic DAO, on the
// caller's connection (not owned). The rate always belongs to a product and
// a state: a state's rate is never taken from whichever product comes first.
class TAliquotaFCPDao : public TGenericDAO {
public:
    explicit TAliquotaFCPDao(TSQLConnection* Conexao);

    // The product's rows; nullptr when it has none.
    std::unique_ptr<TColAliquotaFCPModel> RetornarPorProduto(const QString& CodProd);
    // The product's rate in that state; 0 when there is no row.
    double RetornarAliquota(const QString& CodProd, const QString& UF);
    // Every row of the register.
    TAliquotasFCP RetornarTodas();
    // Writes (update or insert by product and state) every row marked "S";
    // false at the first write that fails to report success. The generic
    // DAO's errors reach the caller.
    bool Gravar(const TColAliquotaFCPModel& Lista);

    // ALIQUOTA of the product in the state; 0 without one or when NULL.
    double RetornaAliquotaProdutoUF(const QString& CodProd, const QString& UF);
};
