#pragma once

#include <QString>

class TCustomConnection;

// The CNAE codes a branch may invoice under (CNAEPORFILIAL), read on the
// connection given (not owned), in its transaction.
class TCnaeporfilialDao {
public:
    explicit TCnaeporfilialDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether the branch has the CNAE code.
    bool Existe(const QString& CodEmpresa, const QString& CodigoCnae);

    // Used by the entry form's opening (TGravacaoCabecalhoDigEmNf).
    // Whether the branch has some CNAE code.
    bool FilialTemCnae(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
