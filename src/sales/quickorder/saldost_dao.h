#pragma once

#include <QString>
#include <memory>

class TConsultasPreparadas;
class TSQLConnection;
class TSQLQuery;

// The cash balances (SALDOST), read in the caller's transaction; the
// initial-balance question is prepared once and kept while the DAO lives.
class TSaldostDao {
public:
    explicit TSaldostDao(TSQLConnection* Conexao);
    ~TSaldostDao();
    TSaldostDao(const TSaldostDao&) = delete;
    TSaldostDao& operator=(const TSaldostDao&) = delete;

    // Whether the branch has its initial balance.
    bool TemSaldoInicial(const QString& CodEmpresa);
    // Opens Saldos on every balance row, for the cash posting to keep.
    void AbreSaldos(TSQLQuery& Saldos);

private:
    std::unique_ptr<TConsultasPreparadas> consultas_;
};
