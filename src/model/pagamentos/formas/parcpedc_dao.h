#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TSQLConnection;

// The installments an order keeps beside it (PARCPEDC: up to 24 values and
// due dates in one row), on the connection given (not owned), inside
// whatever transaction is open on it; database errors reach the caller
// unchanged.
class TParcpedcDao {
public:
    explicit TParcpedcDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the order already has its row.
    bool Existe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    struct TParcela {
        double Valor = 0;
        QDateTime Vencimento;
    };
    // The order's row with one value and due date per installment, in order
    // (VLRPARC01/VENCPARC01 onwards).
    void Inserir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                 const QList<TParcela>& Parcelas);

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // The order's row deleted.
    void Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;

public:
    // The invoice entry form's deletion of a document (entryform/commands).
    // Deletes the order's row.
    void Exclui(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
