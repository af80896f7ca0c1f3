/*
 * Reads and records the certificate warning through TParanfeDao, with a missing row leaving the
 * structure's defaults.
 */
#include "params/faturamento/alerta_certificado.h"

#include "core/db/cache_execucao.h"
#include "params/faturamento/paranfe.h"

TAlertaCertificado LeAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TAlertaCertificado r;
    int dias = 0;
    QDate confirmado;
    if (!TParanfeDao(Conexao).AlertaCertificado(CodEmpresa, dias, confirmado))
        return r;
    r.Dias = dias;
    if (confirmado.isValid())
        r.Confirmado = confirmado;
    return r;
}

void GravaAlertaCertificado(TSQLConnection* Conexao, const QString& CodEmpresa, const QDate& Data)
{
    TParanfeDao(Conexao).GravaDataAlertaCertificado(CodEmpresa, Data);
    // Entries cached under the PARANFE prefix would still hold the previous date, so they are
    // dropped once the write has succeeded.
    TCacheExecucao::Esquecer(QStringLiteral("PARANFE|"));
}
