#pragma once

#include "finance/history/consultas_inc_cr.h"

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The two cash accounts of PARACXA that the customer credits move: the
// debit account of a write-off's inclusion and a credit's exclusion, and the
// credit account of a credit's inclusion and a write-off's exclusion. The
// settings screen's rules, without its widgets.
class TContasCredito {
public:
    explicit TContasCredito(TSQLConnection* Conexao) : conexao_(Conexao), consultas_(Conexao) {}

    // The stored accounts (inclusion, exclusion); empty texts without a row.
    QPair<QString, QString> ContasGravadas() const;
    // The lookups' rows (account, description): debit and credit accounts.
    QList<QPair<QString, QString>> ContasDebito() const { return consultas_.ContasCaixa(QStringLiteral("D")); }
    QList<QPair<QString, QString>> ContasCredito() const { return consultas_.ContasCaixa(QStringLiteral("C")); }

    bool FContaDebitoValida(const QString& Conta) const;
    bool FContaCreditoValida(const QString& Conta) const;
    // An empty account passes; an invalid one is told and cleared.
    bool FValidaContaInclusao(QString& Conta) const;
    bool FValidaContaExclusao(QString& Conta) const;
    // Both checks, both accounts or neither, then every PARACXA row takes
    // them in one transaction; false (nothing saved) after the message.
    bool Gravar(QString& ContaInclui, QString& ContaExclui) const;

private:
    TSQLConnection* conexao_;
    TConsultasIncCr consultas_;
};
