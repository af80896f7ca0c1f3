#pragma once

#include <QString>

class TSQLConnection;

// The lots of the consignments (CONSIGNACAOLOTE) and of their movements
// (MVCONSIGNACAOLOTE), each row numbered by its generator as it is written,
// on the connection given (not owned), in whatever transaction it holds.
class TConsignacaoloteDao {
public:
    explicit TConsignacaoloteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    void Insere(int IdConsignacao, const QString& CodLote, double Quantidade);

private:
    TSQLConnection* conexao_;
};

class TMvconsignacaoloteDao {
public:
    explicit TMvconsignacaoloteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    void Insere(int IdMvConsignacao, const QString& CodLote, double Quantidade);

private:
    TSQLConnection* conexao_;
};
