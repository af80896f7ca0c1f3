#pragma once

#include <QString>
#include <QVariant>

class TSQLConnection;
class TSQLQuery;

// The taxes topic's reads that join several tables, on the connection given
// (not owned), in whatever transaction it holds.
class TConsultasImpostosFatura {
public:
    explicit TConsultasImpostosFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The share of the invoice item of that product and grade in the total
    // of the invoice's goods items with ICMS (first value: an invalid
    // QVariant when there is no such item, NULL for a zero total).
    QVariant PercentualRateioItemNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      const QString& CodProd, const QString& CodGrade);
    // The same for the order item of that product and grade among the
    // order's goods items (with ICMS only, when SoTributados).
    QVariant PercentualRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                                        const QString& CodProd, const QString& CodGrade, bool SoTributados);
    // The ICMS rate of the customer's state; 0 when there is none.
    double AliquotaIcmsEstadoCliente(const QString& CodCliente);
    // The price, discount and quantity of the invoice order's (type "51")
    // items not cancelled, with the order's truncation mark (TRUNCAVALOR).
    void AbreItensComTruncamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
