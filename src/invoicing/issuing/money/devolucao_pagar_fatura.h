#pragma once

#include <QDateTime>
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

    // One open payable of a returned entry invoice.
    struct TPagar {
        QString TipoDocto, CodDocto, CodFornec;
        double ValorDocto = 0, ValorDesc = 0, ValorPago = 0, JurosMulta = 0;
        QDateTime Vencimento;
    };
    // The entry invoice a return gives goods back of: its bank-slip
    // discount and its payables not yet settled, by document code.
    struct TNotaEntradaDevolvida {
        double DescBoleta = 0;
        QList<TPagar> Pagar;
    };

    // CodCliente is the customer linked to the supplier (CLIENTE.CODFORNEC),
    // TipoPedido and CodPedido the return order. Raises "Botão cancelar
    // selecionado." when the manager's release is refused, and "Erro ao
    // abater a devolução do documento de Contas a Pagar ..." when a payable
    // cannot be written.
    void PGerarDescontoPagarDevol(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                  const QString& CodPedido);

    // The entry invoice NumeroNF of the branch whose supplier is the
    // customer's; true when it has payables (settled ones included).
    bool FLocalizaDocuPagDevol(const QString& CodEmpresa, const QString& CodCliente, const QString& NumeroNF,
                               TNotaEntradaDevolvida& Nota);
    // What one entry invoice's return is to take off its payables: goods,
    // IPI, freight and charges, the ST unless the operation leaves it to
    // the additional data or the return's taxes are typed, and the other
    // expenses when the operation deducts them.
    double FValorDevido(double ValorMov, double Ipi, double Frete, double Encargos, double ST);

    // The share of Devido each open value takes: by its weight in their
    // total, each at most its own open value and what is left, then what is
    // still left from the first rows on.
    static QList<double> FRateiaDevolucao(const QList<double>& EmAberto, double Devido);

private:
    TMotorFatura& m_;
};
