#pragma once

#include "model/estoque/documentos/notas_saida.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"

class TSQLConnection;

// The issued invoices as the return checks and the billing read them: the
// header and items of NFSAIDC and NFSAIDI, the orders NFEPEDI lists for an
// invoice of several orders, and the invoice issued from an order. Reads run
// on the connection given (not owned), in the caller's transaction; database
// errors reach the caller with the prefixes of the invoice records.
class TNotasSaidaEmitidas : public INotasSaida, public INotasFiscaisSaida {
public:
    explicit TNotasSaidaEmitidas(TSQLConnection* Conexao);

    // Installs this reader for the return checks and for the billing.
    static void Registrar();

    // The series answered is the stored form the invoice was found by.
    std::unique_ptr<TNotaSaida> Busca(const QString& CodEmpresa, const QString& NumNF, bool ComItens,
                                      const QString& Serie) override;
    QList<TPedidoNota> RetornaPedidosNota(const QString& CodEmpresa, const QString& NumNF,
                                          const QString& Serie) override;
    // Number and series of the invoice (cancelled or not) issued from the
    // order.
    bool NumeroSerie(const TPedidoc& Pedido, QString& Numero, QString& Serie) override;

private:
    TSQLConnection* conexao_;
};
