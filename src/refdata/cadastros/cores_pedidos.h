#pragma once

#include <QtGlobal>

class TSQLConnection;

// The two colours with which the customers' order history tells billed
// orders from orders not yet billed, kept in PARACAD (COR_PEDIDOFATURADO,
// COR_PEDIDONAOFATURADO) in the notation of corVcl. Works on the
// connection given (not owned).
class TCoresPedidos {
public:
    struct TCores {
        quint32 Faturado;
        quint32 NaoFaturado;
    };

    explicit TCoresPedidos(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The stored colours; both "clWindowText" unless both are stored and
    // readable.
    TCores Le();
    // Stores both in one transaction of the connection; a failure leaves
    // the stored ones as they were and is raised.
    void Grava(const TCores& Cores);
    // Stores "clWindowText" in both.
    void Limpa();

private:
    TSQLConnection* conexao_;
};
