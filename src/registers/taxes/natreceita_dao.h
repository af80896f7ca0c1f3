#pragma once

#include <QString>

class TCustomConnection;

// The PIS/COFINS revenue natures, NATRECEITA, on the connection given (not
// owned), inside whatever transaction it has. Values are bound; database
// errors reach the caller unchanged.
class TNatReceitaDao {
public:
    explicit TNatReceitaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The ID of the first nature of that code; 0 without one.
    int RetornaIdPorCodigo(const QString& CodReceita);
    // A new nature of that code and description with an empty table; its ID
    // comes from the generator and is returned.
    int Inserir(const QString& CodReceita, const QString& Descricao);

private:
    TCustomConnection* conexao_;
};
