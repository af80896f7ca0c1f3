#pragma once

#include <QString>

class TCustomConnection;

// The checks of the customer picker frame on a typed code: the customer
// read by its code (padded to 8 digits) and, when asked, refused when
// blocked, deactivated or with an invalid CNPJ/CPF. Reads only.
namespace clienteFrame {

struct TCliente {
    bool Existe = false;
    QString Codigo;
    QString Nome;
    QString Bloqueado;  // CLIBLOQUEADO
    QString Ativo;
    QString CgcCpf;
    QString Pessoa;  // "F" or "J"
};

TCliente Le(TCustomConnection* Conexao, const QString& Codigo);
// The refusal of a customer read, empty when it passes; Verificacoes
// switches the blocked, deactivated and document checks on.
QString Recusa(const TCliente& Cliente, bool Verificacoes);

}  // namespace clienteFrame
