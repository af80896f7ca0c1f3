#pragma once

// The product lookups of the entry fields, on the caller's query (its
// statement replaced): by code, reference or manufacturer's reference
// (every column of PRODUTO, only active products when asked), and the
// product of a variant's barcode. Database errors reach the caller.

#include <QString>

class TSQLQuery;

class TConsultasProduto {
public:
    // Each opens the query and answers whether it found a row.
    static bool AbrePorCodigo(TSQLQuery& Query, const QString& CodProd, bool SomenteAtivos);
    static bool AbrePorReferencia(TSQLQuery& Query, const QString& Referencia, bool SomenteAtivos);
    static bool AbrePorRefFabricante(TSQLQuery& Query, const QString& RefFabricante, bool SomenteAtivos);
    // The product of the variant's barcode; empty when none.
    static QString CodigoDaGrade(TSQLQuery& Query, const QString& CodBarra);
};
