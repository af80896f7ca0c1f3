#pragma once

#include <QStringList>

class TSQLConnection;

// The tax-situation codes the samples of the price-formula tests are
// checked against, on the connection given (not owned); database errors
// reach the caller.
class TConsultasParametrosFormulas {
public:
    // CST.Codtribut of every row, in code order.
    static QStringList CodigosCST(TSQLConnection* Conexao);
    // CSOSN.Codcsosn of every row, in code order.
    static QStringList CodigosCSOSN(TSQLConnection* Conexao);
};
