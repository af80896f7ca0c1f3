#pragma once

#include <QDate>
#include <QString>
#include <optional>

class TSQLConnection;

// The database's identification rows (ID_BANCODADOS) on the connection
// given (not owned); database errors reach the caller.
class TIdBancodadosDao {
public:
    explicit TIdBancodadosDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    struct TLinha {
        QDate Data;
        QString IdBanco;
        QString CodCliente;
    };
    // The customer's row; none without one.
    std::optional<TLinha> DoCliente(const QString& CodCliente);
    void Inclui(const QDate& Data, const QString& IdBanco, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
};
