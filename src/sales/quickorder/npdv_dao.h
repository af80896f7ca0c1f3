#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class TConsultasPreparadas;
class TSQLConnection;

// The counter-order numbering of each branch (NPDV: CODEMPRESA, NUMEROPDV).
// Statements run in the caller's transaction, each prepared once and kept
// while the DAO lives; nothing here starts, commits or rolls one back.
class TNpdvDao {
public:
    explicit TNpdvDao(TSQLConnection* Conexao);
    ~TNpdvDao();
    TNpdvDao(const TNpdvDao&) = delete;
    TNpdvDao& operator=(const TNpdvDao&) = delete;

    // Whether the branch has its numbering row.
    bool ExisteNumeracao(const QString& CodEmpresa);
    // The branch's last number, its row locked until the caller's
    // transaction ends; null when the branch has no row.
    QVariant NumeroTravado(const QString& CodEmpresa);
    void InsereNumeracao(const QString& CodEmpresa, double Numero);
    void AtualizaNumero(const QString& CodEmpresa, double Numero);

private:
    std::unique_ptr<TConsultasPreparadas> consultas_;
};
