#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// What is asked of the tax profiles across their tables (profiles, their
// items, branches and operations). Statements run on the connection given,
// in its transaction; failures pass unchanged.
class TConsultasPerfilImposto {
public:
    explicit TConsultasPerfilImposto(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // How many profile items name the product (Perfil), and how many of
    // them belong to a profile of the branch that holds the operation
    // (Operacao).
    void ContaPerfisProduto(const QString& Codempresa, const QString& Codprod, const QString& Codoper, int& Perfil,
                            int& Operacao);

    // The FCP rates (0 when none) of the state in the active profiles of the
    // branch that hold the product and the operation.
    QList<double> RetornaAliquotasFcp(const QString& Uf, const QString& Codempresa, const QString& Codprod,
                                      const QString& Codoper);

private:
    TCustomConnection* conexao_;
};
