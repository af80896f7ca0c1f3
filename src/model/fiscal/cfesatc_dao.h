#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <memory>

class TColDocumentoOrigem;
class TSQLConnection;

// The electronic consumer coupons issued through a SAT device (CFESATC with
// its lines CFESATI), as the returns check them. A coupon counts when it is
// not cancelled (CANCELADO <> 'S'). Reads only, in the caller's
// transaction.
class TCfesatcDao {
public:
    explicit TCfesatcDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the branch's coupon of that SAT number and device serial
    // exists, of the customer unless QualquerCliente, with a line of the
    // product and grade (tested only when both are given).
    bool ExisteCupom(const QString& NumCupomSAT, const QString& NumeroSerie, const QString& CodProd,
                     const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                     bool QualquerCliente);
    // The quantity of the product and grade on the coupon of that internal
    // number and device serial, of the customer unless QualquerCliente; 0
    // when none.
    double RetornaQuantidadeCupom(const QString& NumCupomInterno, const QString& NumeroSerie, const QString& CodProd,
                                  const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                                  bool QualquerCliente);
    // The coupons Condicao selects (over CFESATC, CLIENTE, CFESATI and
    // CDOPERC) that still hold something to return, as origin documents of
    // kind tdSAT (SAT coupon number and device serial); nullptr when the
    // selection is empty.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TCondicaoSQL& Condicao);

private:
    TSQLConnection* conexao_;
};

// The electronic complement of the NFC-e (COMPLNFCE), one row per NFC-e.
class TComplnfceDao {
public:
    explicit TComplnfceDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The access key of the branch's NFC-e of that number and series (the
    // series as typed, looked up in its stored form); empty when there is
    // no row.
    QString RetornaChaveAcesso(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie);

private:
    TSQLConnection* conexao_;
};
