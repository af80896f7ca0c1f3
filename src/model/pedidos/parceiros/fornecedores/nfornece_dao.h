#pragma once

#include <QString>
#include <QVariant>

class TCustomConnection;

// The supplier-code counters per branch (NFORNECE: CODEMPRESA, CODFORNEC,
// the last running number given to a supplier of the branch). Statements
// run in the caller's transaction; nothing here starts, commits or rolls
// one back.
class TNforneceDao {
public:
    explicit TNforneceDao(TCustomConnection* Conexao);

    // The branch's last number, its row locked until the caller's
    // transaction ends; an invalid QVariant when the branch has no row.
    QVariant NumeroTravado(const QString& CodEmpresa);
    // The branch's row with that number.
    void InsereNumero(const QString& CodEmpresa, int Numero);
    void AtualizaNumero(const QString& CodEmpresa, int Numero);

private:
    TCustomConnection* conexao_;
};
