#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;

// What the cheque tab of the payment-forms screen asks of the client's
// receivables and received cheques before it takes a cheque. Reads only,
// on the connection the screen was given; values are bound.
class TConsultasChequesFormaPagamento {
public:
    explicit TConsultasChequesFormaPagamento(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the client owes a receivable (situation 1, 3 or 5) due before
    // Dia: of the branch CodEmpresa, or of any branch when it is empty.
    bool DocumentoVencido(const QString& CodCliente, const QString& CodEmpresa, const QDate& Dia);
    // Whether the branch holds a cheque of the client that came back or is
    // not settled yet and whose entry date falls before Dia.
    bool ChequePendente(const QString& CodCliente, const QString& CodEmpresa, const QDate& Dia);

private:
    TSQLConnection* conexao_;
};
