#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// A row of the movements grid, its cells as shown.
struct TLinhaMovimento {
    QString Emp, DataMovimento, DataVencimento, TD, Documento, TipoMovimento, DebitoCredito, Valor, FormaPagamento,
        Observacao;
};

// The description of a receivable movement type ("Indefinido ???" for an
// unknown one) and whether it debits ("D") or credits ("C") the customer
// (blank for neither).
QString FDescricaoTipoMov(const QString& TipoMov);
QString FDebitoCreditoTipoMov(const QString& TipoMov);

// The receivable movements of a customer as the history's movements page
// lists them: by movement date, order number and time. Works on the
// connection given (not owned).
class TMovimentosHistorico {
public:
    explicit TMovimentosHistorico(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The movements of the branch (empty: every branch) and customer.
    QList<TLinhaMovimento> Carregar(const QString& CodEmpresa, const QString& CodCliente);

private:
    TSQLConnection* conexao_;
};
