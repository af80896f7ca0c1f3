#include "invoicing/dialogs/electronic/consultas_nfe_pendentes.h"

#include "core/db/sql_query.h"
#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"
#include "invoicing/dialogs/electronic/lista_nfe_pendente_sefaz_bo.h"

using namespace Qt::Literals::StringLiterals;

QList<TNotaContingencia> TConsultasNFePendentes::NotasEmContingencia(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT COMPLNFE.CODEMPRESA, COMPLNFE.NUMNF, COMPLNFE.SERIE, COMPLNFE.CHAVEACESSO, "
               "NFSAIDC.DT_EMISSAO FROM COMPLNFE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = COMPLNFE.CODEMPRESA "
               "AND NFSAIDC.NUMNF = COMPLNFE.NUMNF AND NFSAIDC.SERIE = COMPLNFE.SERIE "
               "WHERE COMPLNFE.STATUS = 'T' AND NFSAIDC.CODEMPRESA = :PCODEMPRESA ORDER BY COMPLNFE.NUMNF"_s;
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(CodEmpresa);
    q.Open();
    QList<TNotaContingencia> notas;
    for (; !q.Eof(); q.Next()) {
        TNotaContingencia n;
        n.CodEmpresa = q.FieldByName(u"CODEMPRESA"_s).AsString().trimmed();
        n.NumNF = q.FieldByName(u"NUMNF"_s).AsString().trimmed();
        n.Serie = q.FieldByName(u"SERIE"_s).AsString().trimmed();
        n.ChaveAcesso = q.FieldByName(u"CHAVEACESSO"_s).AsString().trimmed();
        n.DtEmissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
        notas.append(n);
    }
    return notas;
}

QList<TNotaPendenteSefaz> TConsultasNFePendentes::NotasPendentes(const QDateTime& Inicio, const QDateTime& Fim,
                                                                 const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, CLIENTE.CODCLIENTE || ' - ' || "
               "CLIENTE.NOME AS CLIENTE, NFSAIDC.TOTALNF, COMPLNFE.STATUS, CASE "
               "WHEN COMPLNFE.STATUS = 'E' THEN 'Sem Retorno Sefaz' "
               "WHEN COMPLNFE.STATUS IN ('I', 'V') THEN 'Inic. Transmissão' "
               "WHEN COMPLNFE.STATUS = 'P' THEN 'Pendente' "
               "WHEN COMPLNFE.STATUS = 'R' AND NFSAIDC.CANCELADO = 'S' THEN 'Rejeitada Sefaz/Canc.Qvd' "
               "WHEN COMPLNFE.NFSUBSTITUIDASVC = 1 AND COMPLNFE.STATUS <> 'A' THEN 'NF Substituída/Contingência' "
               "WHEN COMPLNFE.STATUS = 'S' THEN 'NF Substituída/Contingência' "
               "WHEN COMPLNFE.STATUS = 'R' THEN 'Rejeitada' END AS NOMESTATUS "
               "FROM NFSAIDC JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = "
               "NFSAIDC.NUMNF AND COMPLNFE.SERIE = NFSAIDC.SERIE JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
               "NFSAIDC.CODCLIENTE WHERE NFSAIDC.DT_EMISSAO BETWEEN :PDATAINI AND :PDATAFIM AND "
               "(COMPLNFE.STATUS IN ('E', 'I', 'V', 'P', 'R', 'S') OR (COMPLNFE.NFSUBSTITUIDASVC = 1 AND "
               "COALESCE(COMPLNFE.MOTIVOCANC, '') = '' AND COALESCE(COMPLNFE.CANCELXML, '') = '')) "
               "AND COMPLNFE.CODEMPRESA = :PEMPRESA ORDER BY NFSAIDC.NUMNF"_s;
    q.ParamByName(u"PDATAINI"_s).SetAsDateTime(Inicio);
    q.ParamByName(u"PDATAFIM"_s).SetAsDateTime(Fim);
    q.ParamByName(u"PEMPRESA"_s).SetAsString(CodEmpresa);
    q.Open();
    QList<TNotaPendenteSefaz> notas;
    for (; !q.Eof(); q.Next()) {
        TNotaPendenteSefaz n;
        n.NumNF = q.FieldByName(u"NUMNF"_s).AsString().trimmed();
        n.Serie = q.FieldByName(u"SERIE"_s).AsString().trimmed();
        n.DtEmissao = q.FieldByName(u"DT_EMISSAO"_s).AsDateTime();
        n.Cliente = q.FieldByName(u"CLIENTE"_s).AsString().trimmed();
        n.TotalNF = q.FieldByName(u"TOTALNF"_s).AsFloat();
        n.Status = q.FieldByName(u"STATUS"_s).AsString().trimmed();
        n.NomeStatus = q.FieldByName(u"NOMESTATUS"_s).AsString().trimmed();
        notas.append(n);
    }
    return notas;
}
