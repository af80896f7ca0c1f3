#pragma once

#include <QString>

class TParamtrocas;
class TSQLConnection;

// What the "Financeiro Troca" question decides without its window: which
// sales may be refunded in cash, whether the exchange may become credit,
// and the cash refund of one sale. Works on the caller's connection (not
// owned), inside the transaction the exchange's save holds when it holds
// one.
class TFinanceiroTrocaBO {
public:
    explicit TFinanceiroTrocaBO(TSQLConnection* Conexao);

    // A cash refund only for a sale with nothing left open.
    static bool PermiteDevolucao(double TotalAberto);
    // Credit only when the exchange parameters generate it at the end of
    // the exchange (2).
    static bool PermiteCredito(const TParamtrocas* Parametros);
    // The customer's name; empty for an unknown customer.
    static QString NomeCliente(const QString& CodCliente);

    // Refunds the sale's exchanged value in cash on the exchange
    // parameters' refund account, with the change withdrawal of the open
    // cash session. The movement and the withdrawal are kept together or
    // not at all; inside the exchange's transaction a savepoint takes back
    // only what this refund wrote. Raises the cause.
    void DevolveEmCaixa(const QString& Filial, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodCliente, const QString& IdTroca, double Valor);

private:
    TSQLConnection* conexao_;
};
