#pragma once

#include <QString>

class TSQLQuery;

// What the installation chose for resolving a typed product: the three
// lookup names of the product search parameters, in the order they are
// tried ("Código Produto", "Referência", "Referência Fabricante"), and the
// billing parameters' variant control ("S": products have variants whose
// barcodes lead to them). The caller reads them from the parameters.
struct TChavesLocalizaProduto {
    QString Chave1;
    QString Chave2;
    QString Chave3;
    QString ControleGrade;
};

// Resolves what the user typed into a product row: by code, reference and
// manufacturer's reference in the order of Chaves, then by a variant's
// barcode. True when found: Query is then open on the PRODUTO row and
// ChaveAchada says how it was found ("Código Produto", "Referência",
// "Referência Fabricante" or "Cód.Barra Grade"); a code hit pads Codigo to
// 6 digits. Codigo is upper-cased. Tecla is the key that ended the typing
// (13, Enter: a code is only taken from a finished entry). With
// SomenteAtivos an inactive product (ATIVO "N") is never found. Database
// errors reach the caller.
bool FLocalizaProduto(QString& Codigo, TSQLQuery& Query, const TChavesLocalizaProduto& Chaves, bool SomenteAtivos,
                      QString& ChaveAchada, int Tecla);
