#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QVariant>
#include <memory>

class TCliente;
class TSQLConnection;

// How screens and business objects reach customers without holding a DAO:
// read a customer or one of its columns, tell whether it is inactive,
// unblock it once its overdue documents were settled, inactivate it, and
// decide whether its CNPJ/CPF may still change. It holds no state: each
// call opens the DAOs it needs on the shared connection, inside whatever
// transaction the caller holds there. Missing data is no error (nullptr,
// false, empty text); database failures reach the caller unchanged.
class TClienteBO {
public:
    static TClienteBO* getInstancia();
    static TClienteBO* get() { return getInstancia(); }
    static void destruirInstancia();

    std::unique_ptr<TCliente> RetornaCliente(const QString& Codcliente);
    // Valor := column Campo of the customer Codcliente (an empty text when
    // there is none or the column is NULL). Campo must be a column of
    // CLIENTE: any other name raises and asks nothing of the database.
    void RetornaCampo(const QString& Codcliente, const QString& Campo, QVariant& Valor);
    // The same for the first customer the condition selects.
    void RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo, QVariant& Valor);
    bool ClienteInativo(const QString& Codcliente);
    // After the customer's receivables were settled: unblocks it as the
    // receivables parameter says (asking, telling, or saying nothing), and
    // answers whether it was unblocked with the user's knowledge.
    // FilialOrigem names the branch the settled documents came from.
    bool LiberaClienteLiquidacao(const QString& Codcliente, const QString& FilialOrigem, bool Silencioso);
    void InativaCliente(const QString& Codcliente);
    bool PossuiCreditos(const QString& Codcliente);
    // Whether the customer's CNPJ/CPF may no longer change: the register
    // parameter is on and the customer has credits, receivable movements,
    // an order that is not cancelled or a service order not finished.
    bool BloqueiaAlteracaoCNPJCPF(const QString& Codcliente);

private:
    TClienteBO() = default;
    static TSQLConnection* conexao();

public:
    // True when the customer exists and is deactivated (ATIVO "N").
    bool ClienteDesativado(const QString& Codcliente);
};
