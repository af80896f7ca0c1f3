#pragma once

#include <QString>
#include <QVariant>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The customer-code counters (NCLIENTE: CODEMPRESA, NUMEROCLIENTES), one per
// code prefix. Statements run in the caller's transaction, each prepared
// once and kept while the DAO lives; nothing here starts, commits or rolls
// one back.
class TNclienteDao {
public:
    explicit TNclienteDao(TCustomConnection* Conexao);
    ~TNclienteDao();
    TNclienteDao(const TNclienteDao&) = delete;
    TNclienteDao& operator=(const TNclienteDao&) = delete;

    // The prefix's last number, its row locked until the caller's
    // transaction ends; null when the prefix has no row.
    QVariant NumeroTravado(const QString& CodEmpresa);
    // The prefix's row, starting at 1.
    void InsereNumeracao(const QString& CodEmpresa);
    void AtualizaNumero(const QString& CodEmpresa, double Numero);

private:
    TCustomConnection* conexao_;
    std::unique_ptr<TSQLQuery> travado_, insere_, atualiza_;
};
