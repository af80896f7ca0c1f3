#pragma once

#include <QDateTime>
#include <QString>

// One entry invoice (NFENTRC) of the branch whose supplier number matches
// the number typed, as the choice list shows it.
struct TNotaMesmoNumero {
    QString CodEmpresa;
    QString Fornecedor;        // supplier code, " -  " and its name
    QString NumeroNF;          // the entry's own number
    QString Serie;
    QString Modelo;
    QString EspecieNF;
    QDateTime DtEmissao;
    QDateTime DtEntrada;
    double TotalNF = 0;
    QString NumeroNFOriginal;  // the NFS-e number when there is one, else the supplier's number

    // The supplier code: the first 6 characters of Fornecedor.
    QString CodFornec() const { return Fornecedor.left(6); }
};
