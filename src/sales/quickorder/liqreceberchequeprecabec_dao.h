#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// What liquidations of receivables took, by kind of payment.
struct TSomasLiquidacoes {
    double Dinheiro = 0, Convenio = 0, Cheque = 0, CredAprovt = 0, CredGerado = 0;
};

// The headers of the liquidations of receivables with cheques and other
// forms (LIQRECEBERCHEQUEPRECABEC), read in the caller's transaction.
class TLiqreceberchequeprecabecDao {
public:
    explicit TLiqreceberchequeprecabecDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The sums of the branch's liquidations moved in the period.
    TSomasLiquidacoes SomasDoPeriodo(const QString& CodEmpresa, const QDateTime& Inicio, const QDateTime& Fim);

private:
    TSQLConnection* conexao_;
};
