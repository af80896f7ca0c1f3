#pragma once

#include <QString>

class TCustomConnection;

// The checks of the customer picker frame on a typed code: the customer
// read by its code (padded to 8 characters) and, when asked, refused when
// blocked, deactivated or with an invalid CNPJ/CPF. Reads only.
namespace clienteFrame {

struct TCliente {
    bool Existe = false;
    QString Codigo;
    QString Nome;
    QString Bloqueado;  // CLIBLOQUEADO
    QString Ativo;
    QString CgcCpf;
    QString Pessoa;  // PESSOA_FJ: "F", anything else is a company
};

// The checks that may refuse a customer that exists, each switched alone.
struct TVerificacoes {
    bool Bloqueado = false;
    bool Desativado = false;
    bool CpfCnpj = false;
};

TCliente Le(TCustomConnection* Conexao, const QString& Codigo);
// The refusal of a customer that exists, empty when it passes.
QString Recusa(const TCliente& Cliente, const TVerificacoes& Verificacoes);

}  // namespace clienteFrame
