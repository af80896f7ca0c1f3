#pragma once

#include <QString>
#include <memory>

class TClienteDao;
class TCustomConnection;
class TNclienteDao;

// The one numbering of new customers, drawn by every place that creates one
// (the customer register, the counter order's quick register, the insurer
// import). A code is a 2-character prefix followed by the prefix's counter
// (NCLIENTE) in 6 digits. The counter is read locked and written back on
// the connection given, inside the transaction the caller has open: the
// caller decides whether it is kept at once (its own short transaction) or
// with the customer's row, so that a failed save gives the number back.
// Nothing here starts, commits or rolls back a transaction.
class TNumeracaoClientes {
public:
    explicit TNumeracaoClientes(TCustomConnection* Conexao);
    ~TNumeracaoClientes();
    TNumeracaoClientes(const TNumeracaoClientes&) = delete;
    TNumeracaoClientes& operator=(const TNumeracaoClientes&) = delete;

    // The prefix of new codes under the setting CodClienteEmp: the branch
    // when it is "S", else "00".
    static QString Prefixo(const QString& CodClienteEmp, const QString& Filial);

    // Takes the prefix's next number (1, and a new row, when the prefix has
    // none) and answers the prefix followed by it in 6 digits, zero-padded
    // (only the last 6 digits of a longer number). Every call uses up one
    // number.
    QString ProximoCodigo(const QString& Prefixo);

    // With CodClienteEmp "M" the user types the code: true at once,
    // CodCliente and NCLIENTE untouched. Otherwise CodCliente becomes the
    // next code of the prefix (see Prefixo) and the answer is whether no
    // customer holds it yet; the caller asks again while it is false.
    bool FGeraCodigoCliente(const QString& CodClienteEmp, const QString& Filial, QString& CodCliente);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TNclienteDao> contadores_;
    std::unique_ptr<TClienteDao> clientes_;
};
