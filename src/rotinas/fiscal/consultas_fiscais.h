#pragma once

// The fiscal routines' reads: a state's ICMS rate, a branch's certificate
// text (this machine's or the first) and state, and the oldest NF-e left in
// contingency. On the connection given (not owned); database errors reach
// the caller.

#include <QDateTime>
#include <QString>
#include <optional>

class TCustomConnection;
class TSQLConnection;

class TConsultasFiscais {
public:
    // ALIQICM of the state; 0 without a row.
    static double AliquotaIcmsEstado(TSQLConnection* Conexao, const QString& Estado);
    // TEXTOCERTIFICADO of the branch's certificate of that machine; false
    // without a row.
    static bool TextoCertificadoMaquina(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const QString& SerialHD, QString& Texto);
    // TEXTOCERTIFICADO of the branch's first certificate; empty without one.
    static QString TextoCertificadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa);
    // ESTADO of the branch; false without a row.
    static bool EstadoFilial(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Estado);
    // The emission date of the oldest NF-e still in contingency (status
    // "T"); none without one.
    static std::optional<QDateTime> EmissaoNFeContingencia(TSQLConnection* Conexao);
};
