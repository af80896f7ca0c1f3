#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The delivery of the quote an invoiced order was imported from.
struct TEntregaOrcamento {
    QString CodEmpresa;
    QString IdEntregaC;  // as stored, blank when there is none
    int Id = 0;
    QString CodOrc;
};

// The billing cancellation's reads over several tables: the service-order
// closings of an order, the deliveries of an invoice or of its quote, the
// purchase invoice a return gives back, the service-invoice batches, the
// NF-e of an order and the latest live invoice of an invoice's orders, and
// the customer shown. Each runs a statement of its own per call in the
// caller's transaction.
class TConsultasCancFat {
public:
    explicit TConsultasCancFat(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // How many service-order closings each of the branch's orders of that
    // code and type has (one count per order row).
    QList<int> EncerramentosDeOS(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    // The delivery of the quote the order's invoice came from; none when
    // the order has no invoice.
    std::optional<TEntregaOrcamento> EntregaDoOrcamento(const QString& CodPedido, const QString& TipoPedido,
                                                        const QString& CodEmpresa);
    // CODOPER and DESCBOLETA of the customer's supplier's purchase invoice
    // of that number; none when there is none.
    std::optional<QPair<QString, double>> NotaEntradaDevolvida(const QString& NumeroNF, const QString& CodEmpresa,
                                                              const QString& CodCliente);
    // The delivery of the order's invoice; none when it has none.
    std::optional<int> EntregaDaNota(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa);
    // Whether the branch's invoice, or the order's invoice, went in a
    // service-invoice batch.
    bool LoteDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    bool LoteDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // NUMNF and SERIE of the NF-e that bills the order (of the order branch
    // EmpresaPedido) in the branch; none when there is none.
    std::optional<QPair<QString, QString>> NotaDoPedido(const QString& CodPedido, const QString& TipoPedido,
                                                        const QString& EmpresaPedido, const QString& CodEmpresa);
    // The latest live invoice (NUMNF, SERIE) of the branch that bills one
    // of the invoice's orders; none when there is none.
    std::optional<QPair<QString, QString>> UltimaNotaDosPedidos(const QString& CodEmpresa, const QString& NumNf,
                                                               const QString& Serie);
    // Opens Query on the order's (or the invoice's) customer: the name, the
    // order's date and the customer's code.
    void AbreClienteDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                             const QString& CodPedido);
    void AbreClienteDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& Serie, const QString& NumNf);

private:
    TSQLConnection* conexao_;
};
