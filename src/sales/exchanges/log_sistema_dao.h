#pragma once

class TLogSistema;
class TSQLConnection;

// Inserts into LOGSISTEMA on the connection given (not owned), in whatever
// transaction runs there.
class TLogSistemaDao {
public:
    explicit TLogSistemaDao(TSQLConnection* Conexao);
    // True when the row was written; false after any failure, which it
    // swallows.
    bool Inserir(const TLogSistema& Log);

private:
    TSQLConnection* conexao_;
};
