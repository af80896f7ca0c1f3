#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// What the payment-forms screen reads around the stored payment: the
// customer's credit balance and the payment forms the customer may use.
// Reads on the connection given, in whatever transaction it holds; writes
// nothing. Database failures reach the caller.
class TConsultasCargaFormaPagamento {
public:
    explicit TConsultasCargaFormaPagamento(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The credits generated ("C") less the credits used ("M") of the
    // customer: of the branch CodEmpresa, or of every branch when CodEmpresa
    // is empty.
    double SaldoCredito(const QString& CodCliente, const QString& CodEmpresa);
    // CLIENTE.FORMAPGTOLIBERADO of the customer; nothing when there is no
    // such customer.
    std::optional<QString> FormasLiberadas(const QString& CodCliente);
    // Every payment form's code and kind (FORPGTO.TIPOPAGTO, null as 0).
    QList<QPair<QString, int>> TiposFormas();

private:
    TSQLConnection* conexao_;
};
