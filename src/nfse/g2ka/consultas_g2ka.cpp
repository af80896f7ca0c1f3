/*
 * Runs two parameterised reads for the G2KA files: the city code of a branch, and the data needed
 * to cancel an issued NFS-e. Each opens its own query on the caller's connection, copies the
 * values out and closes it, so nothing is kept between calls.
 */
#include "nfse/g2ka/consultas_g2ka.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

QString TConsultasG2KA::MunicipioDaFilial(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CIDADES.CODMUNICIPIO FROM FILIAIS JOIN CIDADES ON CIDADES.CODCIDADE = "
                              "FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    // A branch without a city row gives an empty code instead of an error.
    const QString municipio = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODMUNICIPIO")).AsString();
    q.Close();
    return municipio;
}

bool TConsultasG2KA::NFSeCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                      const QString& Serie, const QString& NumeroNFSe, TNFSeCancelamento& Dados)
{
    TSQLQuery q(Conexao);
    // All joins are inner: an invoice whose LOTENFSE, client, branch or city row is missing counts
    // as not found. LOTENFSE is matched on the NFS-e number as well as on number and series, so a
    // batch row of the same invoice with another NFS-e number is left out.
    q.SQL() << QStringLiteral(
        "SELECT CIDADES.CODMUNICIPIO, FILIAIS.CGC, LOTENFSE.CODIGOVERIFICACAO, NFSAIDC.DT_EMISSAO, "
        "LOTENFSE.SERIERPS, LOTENFSE.NUMERORPS FROM NFSAIDC "
        "JOIN LOTENFSE ON LOTENFSE.CODEMPRESA = NFSAIDC.CODEMPRESA AND LOTENFSE.NUMNF = NFSAIDC.NUMNF AND "
        "LOTENFSE.SERIENF = NFSAIDC.SERIE AND LOTENFSE.NUMERONFSE = NFSAIDC.NUMERONFSE "
        "JOIN CLIENTE ON CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE "
        "JOIN FILIAIS ON FILIAIS.CODEMPRESA = NFSAIDC.CODEMPRESA "
        "JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE "
        "WHERE NFSAIDC.CODEMPRESA = :PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF AND NFSAIDC.SERIE = :PSERIE AND "
        "NFSAIDC.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    q.Open();
    const bool achou = !q.IsEmpty();
    // Dados is written only when a row exists; otherwise it keeps what the caller had in it.
    if (achou) {
        Dados.Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
        Dados.CodigoMunicipio = q.FieldByName(QStringLiteral("CODMUNICIPIO")).AsString();
        Dados.Cnpj = q.FieldByName(QStringLiteral("CGC")).AsString();
        Dados.CodigoVerificacao = q.FieldByName(QStringLiteral("CODIGOVERIFICACAO")).AsString();
        Dados.SerieRps = q.FieldByName(QStringLiteral("SERIERPS")).AsString();
        Dados.NumeroRps = q.FieldByName(QStringLiteral("NUMERORPS")).AsString();
    }
    q.Close();
    return achou;
}
