#pragma once

#include <QString>

class TCustomConnection;

// The store integration's synchronisation marks (ECOM_SINCRONIZACAO), its
// one writer, on the connection given (not owned), in whatever transaction
// the connection holds. Database errors reach the caller with their codes.
class TEcom_sincronizacaoDao {
public:
    explicit TEcom_sincronizacaoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Asks the integration to delete the record of that table and key in
    // the store (EXCLUSAO_REMOTA "S"); the rows changed.
    int MarcaExclusaoRemota(const QString& Tabela, const QString& Chave);

private:
    TCustomConnection* conexao_;
};
