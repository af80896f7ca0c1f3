#pragma once

#include <QList>
#include <QString>
#include <memory>

class TSQLConnection;

// What the return checks read of an issued invoice (NFSAIDC with its NFSAIDI
// items) and of the orders it billed (NFEPEDI). The records of issued
// invoices belong to the invoicing layer, which answers INotasSaida and
// registers its maker at start-up (Registro<TDevolucaoBO::TFabricaNotasSaida>).

// One invoice item: the product and grade sold, how many and at what price.
struct TNotaSaidaItem {
    QString Codprod;
    QString Codgrade;
    double Quantidade = 0;
    double Precounit = 0;
};

// An issued invoice. Codpedido and Tipopedido name the single order it was
// billed from; both are empty for an invoice of several orders. Cancelado is
// "S" for a cancelled invoice.
struct TNotaSaida {
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Codpedido;
    QString Tipopedido;
    QString Codoper;
    QString Cancelado;
    QList<TNotaSaidaItem> Itens;
};

// One order billed by an invoice of several orders.
struct TPedidoNota {
    QString Codempresa;
    QString Numnf;
    QString Serie;
    QString Codpedido;
    QString Tipopedido;
    QString Codempresapedido;
};

class INotasSaida {
public:
    virtual ~INotasSaida() = default;

    // The invoice of that key (with its items when ComItens); nullptr when
    // there is none. Database errors reach the caller.
    virtual std::unique_ptr<TNotaSaida> Busca(const QString& CodEmpresa, const QString& NumNF, bool ComItens,
                                              const QString& Serie) = 0;
    // The orders the invoice billed, as NFEPEDI lists them; empty for none.
    virtual QList<TPedidoNota> RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF,
                                                  const QString& Serie) = 0;
};
