#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// What the branch-CNAE dialog reads of the CNAE register (table CNAE), on
// the connection given (not owned).
class TConsultasCNAEFilial {
public:
    explicit TConsultasCNAEFilial(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every CNAE code with its description, by code.
    QList<QPair<QString, QString>> Cnaes();

private:
    TCustomConnection* conexao_;
};
