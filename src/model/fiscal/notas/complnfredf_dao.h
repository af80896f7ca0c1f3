#pragma once

#include <QString>

class TCustomConnection;

// The cancellation reason of an invoice issued on a REDF printer
// (COMPLNFREDF), on the connection given (not owned), in its transaction;
// failures reach the caller unchanged.
class TComplnfredfDao {
public:
    explicit TComplnfredfDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether the invoice has its row.
    bool Existe(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The reason of the invoice's row.
    void AtualizaMotivo(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& Motivo);
    void Insere(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, const QString& Motivo);

private:
    TCustomConnection* conexao_;
};
