#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;

// What the closing's release request tells the manager about the customer,
// read on the connection given, in whatever transaction it holds.
class TConsultasLiberacoesPDVEnc {
public:
    explicit TConsultasLiberacoesPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The open part of the customer's receivables of every branch in
    // situation 1, 3 or 5, and of it what fell due before Data.
    struct TEmAberto {
        double Aberto = 0, Atraso = 0;
    };
    TEmAberto EmAberto(const QString& CodCliente, const QDate& Data);

private:
    TSQLConnection* conexao_;
};
