#pragma once

#include <QString>
#include <optional>

class TCustomConnection;

// The reads of the closing's cheque page that no DAO offers, on the
// connection given (not owned), in its current transaction.
class TConsultasChequesPDVEnc {
public:
    explicit TConsultasChequesPDVEnc(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The value of the branch's stored cheque of that bank, agency, account
    // and number; none when there is no such cheque.
    std::optional<double> ValorChequeGuardado(const QString& CodEmpresa, const QString& CodBanco,
                                              const QString& CodAgen, const QString& Conta,
                                              const QString& NumCheque);

private:
    TCustomConnection* conexao_;
};
