#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QStringList>

class TClientDataSet;
class TSQLConnection;

// The reads of the customer history's "Vendas" page: every item line the
// customer bought, returns included. Works on the connection given (not
// owned); database errors reach the caller unchanged.
class TConsultasHistoricoVendas {
public:
    explicit TConsultasHistoricoVendas(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The sales lines of the customer in three parts joined by Union All:
    // order lines of registered products, order lines of products not
    // registered (PRDNCAD) and return invoices pointing at an outgoing
    // invoice, of the operations Operacoes; a line of one of Devolucoes
    // (the sales returns) has its quantity and total negative and DEVVENDA
    // "S". CodEmpresa empty: every branch. By date, then order.
    static TCondicaoSQL ConsultaVendas(const QString& CodCliente, const QStringList& Operacoes,
                                       const QStringList& Devolucoes, const QString& CodEmpresa);
    // The operations whose lines are sales: the sales map, the sales
    // returns and the ready-delivery operation CodOper (read through the
    // parameters layer).
    QStringList OperacoesVenda(const QString& CodOper);
    QStringList DevolucoesVenda();
    // Venda as an in-memory copy of those lines.
    void AbreVendas(TClientDataSet& Venda, const QString& CodCliente, const QString& CodOper,
                    const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
