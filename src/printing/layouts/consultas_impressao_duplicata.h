#pragma once

// The statements of the bill printing (imprime_duplicata): the bill's
// origin documents, its invoice, the cities, the addressee and sender of
// the invoice-bill notice and its receivables, each as a statement with its
// values, opened on the caller's query (Abre).

#include "core/db/condicao_sql.h"

#include <QString>

class TSQLQuery;

class TConsultasImpressaoDuplicata {
public:
    // The query's statement replaced by the one given, its values bound, and
    // opened. Database errors reach the caller.
    static void Abre(TSQLQuery& Query, const TCondicaoSQL& Consulta);

    // The invoice bill's origins, its receivables, the origin order's
    // invoices not cancelled, and the receivables of an origin document.
    static TCondicaoSQL OrigensDaFatura(const QString& CodEmpresa, const QString& Fatura);
    static TCondicaoSQL DocumentosDaFatura(const QString& CodEmpresa, const QString& Fatura);
    static TCondicaoSQL NotasDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    static TCondicaoSQL DocumentosDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // The customer's invoice of the origin order, not cancelled.
    static TCondicaoSQL NotaDoCliente(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodCliente);
    static TCondicaoSQL Cidades();
    // The notice's addressee (with the city's name) and sender.
    static TCondicaoSQL Sacado(const QString& CodCliente);
    static TCondicaoSQL Cedente(const QString& CodEmpresa);
    // The total and the receivables of an origin document.
    static TCondicaoSQL TotalDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    static TCondicaoSQL ParcelasDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
};
