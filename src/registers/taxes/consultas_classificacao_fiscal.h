#pragma once

#include <QString>

class TCustomConnection;

// What the fiscal classification register reads of the tables other
// registers write, on the connection given, in its transaction; failures
// pass unchanged.
class TConsultasClassificacaoFiscal {
public:
    explicit TConsultasClassificacaoFiscal(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether some product points to the classification.
    bool UsadaPorProduto(const QString& CodClasfis);

private:
    TCustomConnection* conexao_;
};
