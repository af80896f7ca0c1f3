/*
 * Runs the two SELECTs by which the NF-e dialogs find invoices whose electronic note still needs
 * attention. Both join NFSAIDC with COMPLNFE on company, number and series, so an invoice without
 * its complement row is not listed, and both bind the caller's values as parameters. The rows are
 * read in full first and then copied one by one, in the query's order, into the structs the
 * dialogs show. Nothing is written and no transaction is opened here.
 */
#include "invoicing/dialogs/electronic/consultas_nfe_pendentes.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "invoicing/dialogs/electronic/contingencia_nfe_bo.h"
#include "invoicing/dialogs/electronic/lista_nfe_pendente_sefaz_bo.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A column of a row read as a field reads it, trimmed.
QString texto(const QVariantHash& Linha, const QString& Coluna) { return db::comoTexto(Linha.value(Coluna)).trimmed(); }
QDateTime dataHora(const QVariantHash& Linha, const QString& Coluna) { return db::comoDataHora(Linha.value(Coluna)); }

}  // namespace

QList<TNotaContingencia> TConsultasNFePendentes::NotasEmContingencia(const QString& CodEmpresa)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT COMPLNFE.CODEMPRESA, COMPLNFE.NUMNF, COMPLNFE.SERIE, COMPLNFE.CHAVEACESSO, "
         "NFSAIDC.DT_EMISSAO FROM COMPLNFE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = COMPLNFE.CODEMPRESA "
         "AND NFSAIDC.NUMNF = COMPLNFE.NUMNF AND NFSAIDC.SERIE = COMPLNFE.SERIE "
         "WHERE COMPLNFE.STATUS = 'T' AND NFSAIDC.CODEMPRESA = :PCODEMPRESA ORDER BY COMPLNFE.NUMNF"_s,
        {{u"PCODEMPRESA"_s, CodEmpresa}});
    // Stays empty when no row matches; the caller gets an empty list, not an error.
    QList<TNotaContingencia> notas;
    for (const QVariantHash& l : linhas) {
        TNotaContingencia n;
        n.CodEmpresa = texto(l, u"CODEMPRESA"_s);
        n.NumNF = texto(l, u"NUMNF"_s);
        n.Serie = texto(l, u"SERIE"_s);
        n.ChaveAcesso = texto(l, u"CHAVEACESSO"_s);
        n.DtEmissao = dataHora(l, u"DT_EMISSAO"_s);
        notas.append(n);
    }
    return notas;
}

QList<TNotaPendenteSefaz> TConsultasNFePendentes::NotasPendentes(const QDateTime& Inicio, const QDateTime& Fim,
                                                                 const QString& CodEmpresa)
{
    // The first matching CASE branch names the status, so order matters: 'R' on an invoice with
    // CANCELADO 'S' must come before the plain 'R', and a replaced invoice (NFSUBSTITUIDASVC = 1)
    // with status 'R' is named as replaced, not as rejected. An 'A' row let in by that flag
    // matches no branch and has a null NOMESTATUS. In the WHERE, COALESCE makes null and empty
    // cancellation columns count alike. BETWEEN includes both bounds.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        u"SELECT NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, CLIENTE.CODCLIENTE || ' - ' || "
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
         "AND COMPLNFE.CODEMPRESA = :PEMPRESA ORDER BY NFSAIDC.NUMNF"_s,
        {{u"PDATAINI"_s, Inicio}, {u"PDATAFIM"_s, Fim}, {u"PEMPRESA"_s, CodEmpresa}});
    QList<TNotaPendenteSefaz> notas;
    for (const QVariantHash& l : linhas) {
        TNotaPendenteSefaz n;
        n.NumNF = texto(l, u"NUMNF"_s);
        n.Serie = texto(l, u"SERIE"_s);
        n.DtEmissao = dataHora(l, u"DT_EMISSAO"_s);
        n.Cliente = texto(l, u"CLIENTE"_s);
        n.TotalNF = db::comoReal(l.value(u"TOTALNF"_s));
        // The raw code travels next to its name, because two codes can share one: 'I' and 'V' both
        // read "Inic. Transmissão".
        n.Status = texto(l, u"STATUS"_s);
        n.NomeStatus = texto(l, u"NOMESTATUS"_s);
        notas.append(n);
    }
    return notas;
}
