#pragma once

// The reads of the exchange query windows and of the party search: stored
// exchanges by period, customer and product; a customer's exchanges and
// the items of one exchange; the sellers, customers or professionals a
// search lists; one seller's whole row. On the connection given (not
// owned); values are bound; database errors reach the caller.

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

class TConsultasTrocasConsultas {
public:
    // The exchanges of every branch dated from Inicio to Fim (both
    // included), of the customer and holding the product when those are
    // given, each once: IDTROCA, CODEMPRESA, DATA, CODCLIENTE and CLIENTE
    // (code, " - " and name), the highest IDTROCA first.
    static QList<QVariantHash> Trocas(TCustomConnection* Conexao, const QDate& Inicio, const QDate& Fim,
                                      const QString& CodCliente, const QString& CodProd);
    // The customer's exchanges: MARCADOR "N", IDTROCA, DATA, CODCLIENTE,
    // the highest IDTROCA first.
    static QList<QVariantHash> TrocasDoCliente(TCustomConnection* Conexao, const QString& CodCliente);
    // The items of one exchange with their product, reason and origin, by
    // IDITEMTROCA.
    static QList<QVariantHash> ItensDaTroca(TCustomConnection* Conexao, const QString& IdTroca);

    // The statement that lists the parties of a kind (0 sellers, 1
    // customers, 2 professionals) for the branch given (empty: none).
    static TCondicaoSQL Partes(int Tipo, const QString& CodEmpresa);
    static QList<QVariantHash> Linhas(TCustomConnection* Conexao, const TCondicaoSQL& Consulta);

    // The seller's whole VENDEND row; empty when there is none.
    static QVariantHash Vendedor(TCustomConnection* Conexao, const QString& CodVendedor);
};
