#pragma once

#include <QString>

class TCustomConnection;

// The checks of the seller field on a typed code: the code padded to 4
// digits, the seller read and, with the checks on, refused when blocked,
// deactivated or with an invalid CNPJ/CPF. Reads only.
namespace vendedorPesquisaPartes {

struct TVendedorLido {
    bool Existe = false;
    QString Codigo;
    QString Nome;
};

// The seller of the code as typed (padded first); Recusa is the message of
// a refusal, empty when the seller passes.
struct TValidacaoVendedor {
    TVendedorLido Vendedor;
    QString Recusa;
    bool Informacao = false;  // the refusal is shown as an information
};

TValidacaoVendedor Validar(TCustomConnection* Conexao, const QString& Codigo, bool Verificacoes);

}  // namespace vendedorPesquisaPartes
