#pragma once

#include <QDateTime>
#include <QString>

class TCustomConnection;

// What the sales registers read of the tables other registers write: the
// rows that use a key (a deletion's usage lists) and the counts a register
// shows of them. Statements run on the connection given, in its transaction;
// failures pass unchanged.
class TConsultasRegistros {
public:
    explicit TConsultasRegistros(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Sale types

    // The first ten customers of the sale type ("code-name", by code),
    // invoices (NUMNF of its orders' invoices, by branch, order type and
    // order) and orders (by order), each as the database's comma-separated
    // list; empty when none uses it.
    QString ClientesDoTipoVenda(const QString& CodTVenda);
    QString NotasDoTipoVenda(const QString& CodTVenda);
    QString PedidosDoTipoVenda(const QString& CodTVenda);
    // The progressive discount ranges of the sale type.
    int FaixasDescontoProgressivo(const QString& CodTVenda);
    // The customers of the sale type, and its special prices valid on Dia.
    int ClientesComTipoVenda(const QString& CodTVenda);
    int PrecosEspeciaisVigentes(const QString& CodTVenda, const QDateTime& Dia);

    // Units

    // Document types

    // Routes

    // Customer statuses, market segments and manufacturers

private:
    TCustomConnection* conexao_;
};
