#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// What the withheld FCP asks of the entry invoices. Statements run on the
// connection given, in its transaction; failures pass unchanged.
class TConsultasFcp {
public:
    explicit TConsultasFcp(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The withheld base and FCP per unit of the branch's latest entry of
    // the product and grade up to DataEntrada that withheld FCP; false when
    // none.
    bool RetornaUltimaEntradaFcp(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                 const QDateTime& DataEntrada, double& BaseRetido, double& ValorAnterior);

private:
    TSQLConnection* conexao_;
};
