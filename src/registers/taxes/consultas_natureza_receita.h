#pragma once

#include <QString>

class TCustomConnection;

// What the revenue nature register reads of the tables other registers
// write, on the connection given, in its transaction; failures pass
// unchanged.
class TConsultasNaturezaReceita {
public:
    explicit TConsultasNaturezaReceita(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether some fiscal classification names the nature code.
    bool UsadaPorClassificacao(const QString& CodNatReceita);

private:
    TCustomConnection* conexao_;
};
