#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;

// The certificate expiry warning of a branch's NF-e parameters, read
// afresh on each call: the days of warning before expiry and the movement
// date on which the user last acknowledged it.
struct TAlertaCertificado {
    int Dias = 0;
    QDate Confirmado;
};

TAlertaCertificado LeAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa);
// Records that the user acknowledged the warning on the movement date Data.
void GravaAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa, const QDate& Data);
