#pragma once

#include <QString>

class TCustomConnection;

// The technical contact of the system for a state, as the NF-e's
// infRespTec group takes it: the texts as stored.
struct TResponsavelTecnico {
    QString Cnpj, NomeContato, Email, Telefone, IdCsrt, Csrt;
    int EnviarDadosCsrt = 0;
};

// The technical contacts by state (DADOSRESPONSAVELTECNICO), read on the
// connection given (not owned), in its transaction.
class TDadosresponsaveltecnicoDao {
public:
    explicit TDadosresponsaveltecnicoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The state's contact; false without one.
    bool RetornaResponsavel(const QString& UF, TResponsavelTecnico& Responsavel);

private:
    TCustomConnection* conexao_;
};
