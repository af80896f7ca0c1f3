#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class TCliente;

// Whether a customer is registered as a bad payer at the credit bureaus,
// and the clearing of that registration by a user holding the right
// BaixaNegativacaoCliente. Reads and writes CLIENTE through the customer's
// DAO on the business layer's shared connection.
class TNegativacaoCliente {
public:
    TNegativacaoCliente();
    ~TNegativacaoCliente();

    // Loads the customer of that code (nothing with an empty code); false
    // when there is none.
    bool Carregar(const QString& CodCliente);
    const TCliente* Cliente() const { return cliente_.get(); }

    bool Negativado() const;
    QDateTime DataNegativacao() const;
    QDateTime DataBaixaNegativacao() const;
    bool Bloqueado() const;
    // Whether the logged user may clear the registration (false without a
    // user row).
    static bool UsuarioPodeBaixar();

    // Clears the registration at that date, and unblocks the customer when
    // asked, writing the customer in one transaction. When the write fails
    // the customer kept is the one before and the failure passes on.
    void Baixar(const QDateTime& DataBaixa, bool Desbloquear);

private:
    std::unique_ptr<TCliente> cliente_;
};
