#pragma once

#include <QList>
#include <QString>

class TMotorFatura;

// A purchase return deducted from the open payables of the entry invoices
// it returns goods of: each payable's discount grows by its share of the
// return, it becomes settled or partly settled, and one payables movement
// of type "9" records the deduction. A standalone operation of the issuing
// form; it writes in the caller's transaction.
class TDevolucaoPagarFatura {
public:
    explicit TDevolucaoPagarFatura(TMotorFatura& Motor) : m_(Motor) {}

    // CodCliente is the customer linked to the supplier (CLIENTE.CODFORNEC),
    // TipoPedido and CodPedido the return order. Raises "Botão cancelar
    // selecionado." when the manager's release is refused, and "Erro ao
    // abater a devolução do documento de Contas a Pagar ..." when a payable
    // cannot be written.
    void PGerarDescontoPagarDevol(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                  const QString& CodPedido);

    // The share of Devido each open value takes: by its weight in their
    // total, each at most its own open value and what is left, then what is
    // still left from the first rows on.
    static QList<double> FRateiaDevolucao(const QList<double>& EmAberto, double Devido);

private:
    TMotorFatura& m_;
};
