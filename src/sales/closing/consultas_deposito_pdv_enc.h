#pragma once

#include <QString>
#include <optional>

class TSQLConnection;

// What the deposit page of the closing reads besides the bank registers:
// the movement type of the bank row. It writes nothing.
class TConsultasDepositoPDVEnc {
public:
    explicit TConsultasDepositoPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // TIPO (debit or credit) of the movement type of that code; none when
    // the type is not registered.
    std::optional<QString> TipoLancamento(const QString& Codigo);

private:
    TSQLConnection* conexao_;
};
