#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// The cost of one branch as stored (COMPPROD).
struct TCustoGravadoFilial {
    QString CodEmpresa;
    double PrecoCusto = 0;
};

// A product's stored prices, main supplier and the cost of every branch.
struct TPrecosGravadosProduto {
    bool Existe = false;
    double Precos[4] = {0, 0, 0, 0};
    QString PrincipalFornec;
    QList<TCustoGravadoFilial> Custos;  // by branch code
};

// What the product register's prices tab reads, on the connection given
// (not owned); failures pass unchanged.
class TConsultasProdutosPrecos {
public:
    explicit TConsultasProdutosPrecos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    TPrecosGravadosProduto PrecosGravados(const QString& CodProd);

private:
    TCustomConnection* conexao_;
};
