#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TCustomConnection;

// One exchange of the customer: an order made from another (PEDIDOC with a
// sale order) or an exchange of items of an order (TROCA_ITEM).
struct TTrocaHistorico {
    QString TipoPedido;
    QDate DataPedido;
    QString CodPedidoOriginal;
    double TotalPedido = 0;
    QString CodPedidoVenda;
    double ValorVenda = 0;
    QString CodPedidoTroca;
    double ValorTroca = 0;
};

// The reads of the customer history's "Trocas" page. Works on the
// connection given (not owned); database errors reach the caller unchanged.
class TConsultasHistoricoTrocas {
public:
    explicit TConsultasHistoricoTrocas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The exchanges query, parameters PCODCLIENTE and PCODEMPRESA: the
    // exchange orders of the branch and customer that name a sale order and
    // are not cancelled, then the exchanged items by exchange, the newest
    // exchange code first.
    static QString PSqlTrocas();
    // Its rows for the customer at the branch.
    QList<TTrocaHistorico> Trocas(const QString& CodCliente, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
