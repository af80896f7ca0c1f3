#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// One row of the integration journal MVINTEG as its writers fill it: the
// texts go as given (the routines upper-case them) and Campos holds CAMPO1
// onwards.
struct TLinhaMvInteg {
    QDateTime Data;
    QString Acao;
    QString Tabela;
    QString Alias;
    QString Chave;
    QStringList Campos;
};

// Writes the integration journal MVINTEG on the connection given (not
// owned), inside whatever transaction is open on it; database errors reach
// the caller unchanged.
class TMvintegDao {
public:
    explicit TMvintegDao(TCustomConnection* Conexao);
    ~TMvintegDao();

    // The row with three text columns (CAMPO1 to CAMPO3).
    void InsereTresCampos(const TLinhaMvInteg& Linha);
    // The row with five text columns (CAMPO1 to CAMPO5).
    void InsereCincoCampos(const TLinhaMvInteg& Linha);

    // The customer register's integration rows: Destino's text becomes the
    // insert with four text columns (CAMPO1 to CAMPO4) that
    // PGravaMvIntegDbx fills and runs.
    static void PreparaInsercaoQuatroCampos(TSQLQuery& Destino);

private:
    TCustomConnection* conexao_;
    // The five-column insert, kept with the DAO so a run journaling row
    // after row prepares it once.
    std::unique_ptr<TSQLQuery> cincoCampos_;
};
