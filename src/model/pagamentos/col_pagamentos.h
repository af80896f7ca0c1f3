#pragma once

#include "model/pagamentos/cheque.h"
#include "model/pagamentos/ticket.h"

class TSQLConnection;

// Every payment of a sale while it is edited, and their grand total. The
// sale business object fills it from the DAV payment rows and turns it back
// into rows. It owns its members and keeps (does not own) the connection it
// was made with.
//
// Held so far: the cash amount, the cheques and the vouchers. The receivable
// line, the card, financing, deposit, closing, credit and digital payments
// join it with the payment records they are made of.
class TColPagamentos {
public:
    explicit TColPagamentos(TSQLConnection* Conexao = nullptr);
    TColPagamentos(const TColPagamentos&) = delete;
    TColPagamentos& operator=(const TColPagamentos&) = delete;

    double GetDinheiro() const { return dinheiro_; }
    void SetDinheiro(double Valor) { dinheiro_ = Valor; }
    TColCheques& GetCheques() { return cheques_; }
    const TColCheques& GetCheques() const { return cheques_; }
    TCheque* GetCheque(int Indice) const { return cheques_.GetItem(Indice); }
    TTicket& Ticket() { return ticket_; }
    const TTicket& Ticket() const { return ticket_; }
    TSQLConnection* Conexao() const { return conexao_; }

    // The amount of every payment informed, not rounded.
    double Total() const;

private:
    TSQLConnection* conexao_;
    double dinheiro_ = 0;
    TColCheques cheques_;
    TTicket ticket_;
};
