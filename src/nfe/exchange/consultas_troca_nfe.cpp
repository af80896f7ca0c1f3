/*
 * Read-only lookups for the exchange with the authority and the cities: the municipality codes of
 * a customer and a branch, an order's NFS-e invoices, the data for an EPEC and the items lacking a
 * CSOSN. Each call opens its own query on the connection the object holds and binds its values as
 * parameters. No state passes from one call to the next, so they can be made in any order.
 */
#include "nfe/exchange/consultas_troca_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"

namespace {

// Sql must have Chave as its parameter and return the wanted code in its first column. No row
// gives an empty text, not an error.
QString municipioTroca(TSQLConnection* Conexao, const QString& Sql, const QString& Chave, const QString& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Chave).SetAsString(Valor);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

}  // namespace

QString TConsultasTrocaNFe::MunicipioCliente(const QString& CodCliente)
{
    // The inner join means that a customer whose city isn't in CIDADES gives the same empty result
    // as an unknown customer.
    return municipioTroca(conexao_,
                     QStringLiteral("SELECT D.CODMUNICIPIO FROM CLIENTE C JOIN CIDADES D ON D.CODCIDADE = C.CODCIDADE "
                                    "WHERE C.CODCLIENTE = :CODCLIENTE"),
                     QStringLiteral("CODCLIENTE"), CodCliente);
}

QString TConsultasTrocaNFe::MunicipioFilial(const QString& CodEmpresa)
{
    return municipioTroca(conexao_,
                     QStringLiteral("SELECT D.CODMUNICIPIO FROM FILIAIS F JOIN CIDADES D ON D.CODCIDADE = F.CODCIDADE "
                                    "WHERE F.CODEMPRESA = :CODEMPRESA"),
                     QStringLiteral("CODEMPRESA"), CodEmpresa);
}

QList<TNotaNFSePedido> TConsultasTrocaNFe::NotasNFSeDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                            const QString& TipoPedido)
{
    QList<TNotaNFSePedido> notas;
    TSQLQuery q(conexao_);
    // Starting from LOTENFSE leaves out invoices that never entered an NFS-e batch, and one with
    // several batch rows comes back once per row. The COALESCE keeps invoices whose CANCELADO is
    // null, which a bare comparison with 'S' would drop.
    q.SQL() << QStringLiteral(
        "SELECT C.NUMNF, C.SERIE, C.NUMERONFSE, C.CODCLIENTE FROM LOTENFSE L JOIN NFSAIDC C ON C.NUMNF = L.NUMNF "
        "AND C.SERIE = L.SERIENF AND C.CODEMPRESA = L.CODEMPRESA WHERE C.CODPEDIDO = :CODPEDIDO AND "
        "C.TIPOPEDIDO = :TIPOPEDIDO AND C.CODEMPRESA = :CODEMPRESA AND COALESCE(C.CANCELADO, 'N') <> 'S'");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    // The values follow the field order of TNotaNFSePedido, so the two must stay aligned.
    // NUMERONFSE is trimmed so that a blank number reads as empty; such invoices still stay in the
    // list.
    for (q.Open(); !q.Eof(); q.Next())
        notas << TNotaNFSePedido{q.FieldByName(QStringLiteral("NUMNF")).AsString(),
                                 q.FieldByName(QStringLiteral("SERIE")).AsString(),
                                 q.FieldByName(QStringLiteral("NUMERONFSE")).AsString().trimmed(),
                                 q.FieldByName(QStringLiteral("CODCLIENTE")).AsString()};
    return notas;
}

TDadosEPEC TConsultasTrocaNFe::DadosEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    // The branch and the COMPLNFE row are required, so an invoice without either yields no row.
    // Customer and COMPLNF are left joins, and their absence only leaves the recipient's fields
    // without a value. COMPLNFE may hold the series as the invoice does or in its padded form.
    q.SQL() << QStringLiteral(
        "SELECT F.CGC, F.INSCEST, F.ESTADO, N.CHAVEACESSO, C.DT_EMISSAO, C.HORAEMISSAO, C.TOTALNF, "
        "C.TOTALICM, C.TOTALICMSSUBSTRIB AS TOTALST, C.TIPOFRETE, C.CODOPER, CL.ESTADO AS DEST_ESTADO, "
        "CL.CGCCPF, CX.DOCUMENTOESTRANGEIRO, CL.INSCEST AS IEDEST FROM NFSAIDC C "
        "JOIN FILIAIS F ON F.CODEMPRESA = C.CODEMPRESA "
        "JOIN COMPLNFE N ON N.CODEMPRESA = C.CODEMPRESA AND N.NUMNF = C.NUMNF AND N.SERIE IN (C.SERIE, :PSERIE2) "
        "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE "
        // The foreign recipient's document is kept with the invoice.
        "LEFT JOIN COMPLNF CX ON CX.CODEMPRESA = C.CODEMPRESA AND CX.NUMNF = C.NUMNF AND CX.SERIE = C.SERIE "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE IN (:PSERIE, :PSERIE2)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF.trimmed());
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
    // The series may be stored with or without the leading zero, so "1" is searched as both "1"
    // and "01".
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2));
    q.Open();
    const auto campo = [&](const char* Nome) { return q.FieldByName(QString::fromLatin1(Nome)).AsString().trimmed(); };
    // Only the first row is used. Codes and texts go through campo, which trims them, while the
    // date and the totals are read in their own types.
    TDadosEPEC d;
    d.Cgc = campo("CGC");
    d.InscEst = campo("INSCEST");
    d.Estado = campo("ESTADO");
    d.ChaveAcesso = campo("CHAVEACESSO");
    d.DtEmissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
    d.HoraEmissao = campo("HORAEMISSAO");
    d.TotalNF = q.FieldByName(QStringLiteral("TOTALNF")).AsFloat();
    d.TotalICM = q.FieldByName(QStringLiteral("TOTALICM")).AsFloat();
    d.TotalST = q.FieldByName(QStringLiteral("TOTALST")).AsFloat();
    d.TipoFrete = campo("TIPOFRETE");
    d.CodOper = campo("CODOPER");
    d.DestEstado = campo("DEST_ESTADO");
    d.CgcCpf = campo("CGCCPF");
    d.DocumentoEstrangeiro = campo("DOCUMENTOESTRANGEIRO");
    d.IEDest = campo("IEDEST");
    q.Close();
    return d;
}

int TConsultasTrocaNFe::ItensSemCSOSN(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    // Both a null and an empty CODCSOSN count as lacking. Products of type 'S' are left out, and
    // the COALESCE makes a null type count as not 'S'. Unlike DadosEPEC, the series is matched
    // only as given, so "1" doesn't find items stored under "01".
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM NFSAIDI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
                              "WHERE I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE AND I.CODEMPRESA = :PCODEMPRESA "
                              "AND (I.CODCSOSN IS NULL OR I.CODCSOSN = '') AND COALESCE(P.TIPOPROD, '') <> 'S'");
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF.trimmed());
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // A COUNT without grouping returns one row even when nothing matches, so there is no need to
    // test for the end, and the result is then 0.
    const int semCsosn = q.FieldByName(QStringLiteral("QTDE")).AsInteger();
    q.Close();
    return semCsosn;
}
