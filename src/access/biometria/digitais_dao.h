#pragma once

#include "access/biometria/senha_biometrica.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class TCustomConnection;

// The people on file who can be identified by fingerprint: users (CADUSUA)
// and customers (CLIENTE) whose three templates are all filled, as the
// candidates the reader identifies among, and the customers' photos. Reads
// on the connection given (not owned).
class TDigitaisDao {
public:
    explicit TDigitaisDao(TCustomConnection* Conexao);

    // Users by login name, each with his stored password form; the user named
    // Exceto (when given) is left out, and with SomenteGerentes every user
    // who is not a manager (GERENTE "S", any case).
    std::unique_ptr<TColecaoUsuarioBiometrico> UsuariosComDigitais(const QString& Exceto = {},
                                                                   bool SomenteGerentes = false) const;
    // Customers, each as the name and the customer code, by customer code or
    // by name.
    enum class OrdemClientes { Codigo, Nome };
    std::unique_ptr<TColecaoUsuarioBiometrico> ClientesComDigitais(OrdemClientes Ordem) const;
    // The photo of a customer (FOTOCLIENTE.FOTO); nothing when he has no row.
    std::optional<QByteArray> FotoCliente(const QString& CodCliente) const;

private:
    TCustomConnection* conexao_;
};
