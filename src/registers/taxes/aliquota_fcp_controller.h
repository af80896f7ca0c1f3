#pragma once

#include "model/impostos/difal/aliquota_fcp_model.h"

#include <QString>
#include <QStringList>
#include <memory>

class TAliquotaFCPDao;
class TClientDataSet;
class TSQLConnection;

// The FCP (poverty-fund) rates per destination state of the products given
// (ALIQFCPPORUF), loaded into a working data set of the fields CODPROD, UF,
// ALIQUOTA and MARCADO ("S" marked, to be written) and written back. With
// the per-product flag the rows are one product's own, every one marked.
class TAliquotaFCPController {
public:
    // Codigos: the products the rates are for (the first one's rows are
    // shown). On the connection given (not owned); without one, the shared
    // business connection.
    TAliquotaFCPController(const QStringList& Codigos, bool PorProduto, TSQLConnection* Conexao = nullptr);
    ~TAliquotaFCPController();

    // A new data set with the fields above, empty.
    static std::unique_ptr<TClientDataSet> NovoDataSet();

    // The rows of the product, a row for every state of the 27 (the ones
    // stored, then the missing ones at 0), on the first row. Without the
    // per-product flag nothing is read: the 27 states at 0.
    std::unique_ptr<TClientDataSet> RetornaDados(const QString& CodProd);

    // 27 entries in state order for the first product code, rate 0.
    std::unique_ptr<TColAliquotaFCPModel> CriarPadrao() const;

    // For every product code, every marked row of the data set, update or
    // insert by product and state, all in one transaction (the running one
    // when there is one, left to it): a failure writes nothing. False when
    // a write reported no success (in a transaction of its own nothing is
    // written then either). Rows not marked are neither written nor deleted.
    bool Gravar(TClientDataSet& DataSet);

private:
    QString marca() const;

    QStringList codigos_;
    bool porProduto_;
    TSQLConnection* conexao_;
    std::unique_ptr<TAliquotaFCPDao> dao_;
};
