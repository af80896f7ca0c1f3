#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// The reads of the registration sheet's field checks: numbers already on
// other customers' sheets, the registered states and a state's cities.
// Every value is bound.
class TConsultasChecagensFicha {
public:
    explicit TConsultasChecagensFicha(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether a sheet of a customer other than CodCliente holds that
    // CPF/CNPJ (CGCCPFCLI).
    bool CgcCpfEmFichaDeOutroCliente(const QString& CgcCpf, const QString& CodCliente);
    // Whether a sheet of a customer other than CodCliente names that CPF
    // for its joint debtor (CPFDEV).
    bool CpfDevedorEmFichaDeOutroCliente(const QString& Cpf, const QString& CodCliente);
    // Whether ESTADOS holds that state.
    bool EstadoCadastrado(const QString& Estado);
    // The cities of a state (CODCIDADE, CIDADE), by name.
    QList<QPair<QString, QString>> CidadesDoEstado(const QString& Estado);

private:
    TCustomConnection* conexao_;
};
