#pragma once

#include <QPair>
#include <QString>

class TSQLConnection;

// The default observation and additional data that a new invoice starts
// with: kept per branch (FILIAIS) and for the installation (PARAFAT).
class TConfObservBO {
public:
    explicit TConfObservBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The logged branch's texts (observation, additional data).
    QPair<QString, QString> Le();
    // Both texts into the logged branch's row and the installation's
    // parameters, in one transaction: either both are written or neither.
    void Grava(const QString& Observacao, const QString& DadosAdic);

private:
    TSQLConnection* conexao_;
};
