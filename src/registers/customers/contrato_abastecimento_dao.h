#pragma once

#include <QString>
#include <QVariant>
#include <QVariantHash>

class TCustomConnection;

// The supply contract's four tables, each written by its own DAO on the
// connection given (not owned), inside the caller's transaction; database
// errors reach the caller.

// CLIENTEAUT: one contract per customer.
class TClienteAutDao {
public:
    explicit TClienteAutDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    // The contract's columns (CODCLIENTE and the rest by their names; a
    // column left out of Colunas is written NULL on an insert and kept on
    // an update).
    void Inserir(const QVariantHash& Colunas);
    void Atualizar(const QString& CodCliente, const QVariantHash& Colunas);
    void Excluir(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};

// CLIENTEPLACA: the vehicles a customer may fill.
class TClientePlacaDao {
public:
    explicit TClientePlacaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    void ExcluirDoCliente(const QString& CodCliente);
    void Inserir(const QString& CodCliente, const QString& Placa, const QString& Veiculo);

private:
    TCustomConnection* conexao_;
};

// CLIENTEPROM: the customer's promotional prices (grid "0000").
class TClientePromDao {
public:
    explicit TClientePromDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    void ExcluirDoCliente(const QString& CodCliente);
    void Inserir(const QString& CodCliente, const QString& CodProd, const QVariant& PrecoProm,
                 const QVariant& QuantMax, const QVariant& ValorMax);

private:
    TCustomConnection* conexao_;
};

// PRODUTOAUT: the products the customer may buy (none: every product).
class TProdutoAutDao {
public:
    explicit TProdutoAutDao(TCustomConnection* Conexao) : conexao_(Conexao) {}
    void ExcluirDoCliente(const QString& CodCliente);
    void Inserir(const QString& CodCliente, const QString& CodProd, const QVariant& QuantMax,
                 const QVariant& ValorMax);

private:
    TCustomConnection* conexao_;
};
