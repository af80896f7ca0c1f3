#pragma once

#include <QList>
#include <QString>
#include <memory>

class TSQLConnection;
class TSQLQuery;
struct TLoteBaixaNota;

// The reads of the NF-e's traceability groups that join several tables: the
// batches written off for an item, by the invoice's orders or by one order,
// with the product's ANVISA data, and the batches of every product of the
// orders an invoice bills. On the connection given (not owned), in its
// transaction; database errors reach the caller.
class TConsultasRastreabilidadeNFe {
public:
    explicit TConsultasRastreabilidadeNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The product's batches of the orders the invoice bills, summed per
    // batch and dates, with the order's branch (CODEMPRESAPEDIDO); open, for
    // the generator's row reader.
    std::unique_ptr<TSQLQuery> LotesItemNota(const QString& NumNF, const QString& Serie, const QString& CodEmpresa,
                                             const QString& CodProd);
    // The batches of the order's item; open, for the generator's row reader.
    std::unique_ptr<TSQLQuery> LotesItemPedido(const QString& CodEmpresa, const QString& TipoMov,
                                               const QString& Documento, const QString& CodProd,
                                               const QString& IdItem);
    // The batches of every product of the orders the invoice bills, summed
    // per product, batch and dates.
    QList<TLoteBaixaNota> LotesPedidosNota(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
