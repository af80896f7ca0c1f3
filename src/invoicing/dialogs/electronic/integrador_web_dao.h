#pragma once

#include <QString>
#include <optional>

class TCustomConnection;

// INTEGRADOR_WEB (the certificate chain versions installed on each
// workstation) on the connection given (not owned), in its transaction;
// values bound. Database errors reach the caller.
class TIntegradorWebDao {
public:
    explicit TIntegradorWebDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The row's description of a state's chain: "CADEIACERTICADO" + the
    // state in upper case.
    static QString Descricao(const QString& Estado);
    // The version recorded for the workstation and description as stored;
    // none without a row.
    std::optional<QString> RetornaVersao(const QString& NomeMaquina, const QString& Descricao);
    void InsereVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina);
    void AtualizaVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina);

private:
    TCustomConnection* conexao_;
};
