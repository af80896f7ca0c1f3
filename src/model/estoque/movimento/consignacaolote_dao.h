#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The lots of the consignments (CONSIGNACAOLOTE) and of their movements
// (MVCONSIGNACAOLOTE), each row numbered by its generator as it is written,
// on the connection given (not owned), in whatever transaction it holds.
class TConsignacaoloteDao {
public:
    explicit TConsignacaoloteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    void Insere(int IdConsignacao, const QString& CodLote, double Quantidade);

private:
    TSQLConnection* conexao_;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // CODLOTE and QUANTIDADE of the consignment's lots, in the server's order.
    QList<QPair<QString, double>> LotesDaConsignacao(int IdConsignacao);

    void ExcluiDaConsignacao(int IdConsignacao);
};

class TMvconsignacaoloteDao {
public:
    explicit TMvconsignacaoloteDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    void Insere(int IdMvConsignacao, const QString& CodLote, double Quantidade);

private:
    TSQLConnection* conexao_;

public:
    void ExcluiDoMovimento(int IdMvConsignacao);
};
