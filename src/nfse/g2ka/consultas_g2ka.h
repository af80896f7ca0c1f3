#pragma once

// The G2KA integration's reads: the branch's city (IBGE) and the data of
// an issued NFS-e that its cancellation file names. On the connection given
// (not owned); database errors reach the caller.

#include <QDateTime>
#include <QString>

class TSQLConnection;

class TConsultasG2KA {
public:
    // CODMUNICIPIO of the branch's city; empty without one.
    static QString MunicipioDaFilial(TSQLConnection* Conexao, const QString& CodEmpresa);
    struct TNFSeCancelamento {
        QString CodigoMunicipio, Cnpj, CodigoVerificacao, SerieRps, NumeroRps;
        QDateTime Emissao;
    };
    // The city, CNPJ, verification code, emission and RPS of the invoice's
    // NFS-e; false without a row.
    static bool NFSeCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                 const QString& Serie, const QString& NumeroNFSe, TNFSeCancelamento& Dados);
};
