#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

// The read of the customers whose supply contract uses CTF or small
// receipts, on the connection given.
class TConsultasClientesCF {
public:
    explicit TConsultasClientesCF(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // NOMECLIENTE, CODCLI, CARTAFRETE, NOTINHAS and CTF by name: the names
    // beginning with ParteNome (when given), the customer CodCliente (when
    // given), only those with freight letters when SoCartaFrete.
    QList<QVariantHash> Clientes(const QString& ParteNome, const QString& CodCliente, bool SoCartaFrete);

private:
    TCustomConnection* conexao_;
};
