/*
 * Runs fixed SELECTs that supply the rows of referenced documents. Each public method pairs an SQL
 * text with its named values and hands both to abrir, which binds them as text and opens the
 * query. All but ChaveCFeSATDoCupom pass the open query on to the caller, who owns it and walks
 * the rows; that one reads a single value itself. The object keeps nothing but the connection, so
 * the methods need no order of calls.
 */
#include "nfe/generator/consultas_referencias_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// The query is open when it comes back, so a database error is raised within this call and the
// unique_ptr frees the query. The names in Params must match those in Sql, without the colon.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::abrir(const QString& Sql,
                                                           std::initializer_list<std::pair<const char*, QString>> Params)
{
    auto q = std::make_unique<TSQLQuery>(conexao_);
    q->SQL() << Sql;
    for (const auto& [nome, valor] : Params)
        q->ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
    q->Open();
    return q;
}

// The series is not part of the filter but comes back as a column. The inner join gives no row for
// an invoice whose supplier is missing from FORNECE.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::NotaEntrada(const QString& CodEmpresa, const QString& NumeroNF,
                                                                 const QString& CodFornec)
{
    return abrir(QStringLiteral("SELECT C.CHAVENFE, C.MODELO, C.SERIE, C.DT_EMISSAO, C.NUMERONFORIGINAL, F.ESTADO, "
                                "F.CGCCPF, F.PESSOA_FJ, F.INSCEST, F.TIPOFORNECE FROM NFENTRC C INNER JOIN FORNECE F "
                                "ON F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :E AND C.NUMERONF = :N "
                                "AND C.CODFORNEC = :F"),
                 {{"E", CodEmpresa}, {"N", NumeroNF}, {"F", CodFornec}});
}

// Takes the supplier before the invoice number, the reverse of NotaEntrada; all are QString, so
// swapped arguments still compile.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::ModeloNotaEntrada(const QString& CodEmpresa,
                                                                       const QString& CodFornec,
                                                                       const QString& NumeroNF)
{
    return abrir(QStringLiteral("SELECT C.MODELO, F.ESTADO, F.CGCCPF FROM NFENTRC C INNER JOIN FORNECE F "
                                "ON F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :E AND C.CODFORNEC = :F "
                                "AND C.NUMERONF = :N"),
                 {{"E", CodEmpresa}, {"F", CodFornec}, {"N", NumeroNF}});
}

// The left joins keep an invoice without an access key, with CHAVE as NULL. The NFC-e key is taken
// only where the NF-e key is NULL.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::NotaSaida(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie)
{
    return abrir(QStringLiteral("SELECT COALESCE(E.CHAVEACESSO, C.CHAVEACESSO) AS CHAVE, N.DT_EMISSAO, L.ESTADO, "
                                "L.CGCCPF, L.PESSOA_FJ FROM NFSAIDC N INNER JOIN CLIENTE L ON L.CODCLIENTE = "
                                "N.CODCLIENTE LEFT JOIN COMPLNFE E ON E.CODEMPRESA = N.CODEMPRESA AND E.NUMNF = "
                                "N.NUMNF AND E.SERIE = N.SERIE LEFT JOIN COMPLNFCE C ON C.CODEMPRESA = N.CODEMPRESA "
                                "AND C.NUMNFCE = N.NUMNF AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :E "
                                "AND N.NUMNF = :N AND N.SERIE = :S"),
                 {{"E", CodEmpresa}, {"N", NumNF}, {"S", Serie}});
}

// UNION, unlike UNION ALL, drops repeats: an order found in both NFEPEDI and NFECUPOM comes back
// once.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::PedidosECuponsNota(const QString& CodEmpresa,
                                                                        const QString& NumNF, const QString& Serie)
{
    return abrir(QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E "
                                "AND NUMNF = :N AND SERIE = :S UNION SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO "
                                "FROM NFECUPOM WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                 {{"E", CodEmpresa}, {"N", NumNF}, {"S", Serie}});
}

// The customer is joined by the code given, not by a column of the counter-note, so an unknown
// CodCliente yields no row even when the counter-note exists. A NULL model comes back as ' 0 ',
// which is "0" once trimmed.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::ContraNotaProdutor(const QString& CodCliente,
                                                                        const QString& CodEmpresa,
                                                                        const QString& TipoPedido,
                                                                        const QString& CodPedido)
{
    return abrir(QStringLiteral("SELECT P.NUMNFPRODUTOR, P.SERIENFPRODUTOR, COALESCE(P.MODELONFPRODUTOR, "
                                "' 0 ') AS MODELONFPRODUTOR, P.DTEMISSAONFPRODUTOR, L.ESTADO, L.CGCCPF, "
                                "L.PESSOA_FJ, L.INSCEST FROM CONTRANOTAPRODUTOR P INNER JOIN CLIENTE L ON "
                                "L.CODCLIENTE = :C WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T "
                                "AND P.CODPEDIDO = :P"),
                 {{"C", CodCliente}, {"E", CodEmpresa}, {"T", TipoPedido}, {"P", CodPedido}});
}

// NULLS LAST puts invoices without an NF-e key at the end, so the first row carries a key if any
// invoice of the order has one.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::NotasDoPedido(const QString& CodEmpresa,
                                                                   const QString& TipoPedido,
                                                                   const QString& CodPedido)
{
    return abrir(QStringLiteral("SELECT E.CHAVEACESSO, N.NUMNF, N.SERIE FROM NFSAIDC N LEFT JOIN COMPLNFE E "
                                "ON E.CODEMPRESA = N.CODEMPRESA AND E.NUMNF = N.NUMNF AND E.SERIE = N.SERIE "
                                "WHERE N.CODEMPRESA = :E AND N.TIPOPEDIDO = :T AND N.CODPEDIDO = :P "
                                "ORDER BY E.CHAVEACESSO DESC NULLS LAST"),
                 {{"E", CodEmpresa}, {"T", TipoPedido}, {"P", CodPedido}});
}

// The inner join leaves out invoices without a COMPLNFCE row, whereas NotasDoPedido keeps those
// without a key.
std::unique_ptr<TSQLQuery> TConsultasReferenciasNFe::ChavesNFCeDoCupom(const QString& CodEmpresa,
                                                                       const QString& CodPedido)
{
    return abrir(QStringLiteral("SELECT C.CHAVEACESSO FROM NFSAIDC N INNER JOIN COMPLNFCE C ON C.CODEMPRESA "
                                "= N.CODEMPRESA AND C.NUMNFCE = N.NUMNF AND C.SERIE = N.SERIE WHERE "
                                "N.CODEMPRESA = :E AND N.TIPOPEDIDO = '56' AND N.CODPEDIDO = :P "
                                "ORDER BY C.CHAVEACESSO DESC"),
                 {{"E", CodEmpresa}, {"P", CodPedido}});
}

QString TConsultasReferenciasNFe::ChaveCFeSATDoCupom(const QString& CodEmpresa, const QString& CodPedido)
{
    // EXISTS only tests for a matching coupon, so several CFESATC rows do not repeat a key; FIRST
    // 1 limits the answer to one row.
    const auto q = abrir(QStringLiteral("SELECT FIRST 1 S.CHAVEACESSO FROM COMPLCFESAT S WHERE ")
                             + QStringLiteral("EXISTS (SELECT 1 FROM CFESATC C WHERE C.CODEMPRESA = S.CODEMPRESA "
                                              "AND C.NUMEROSERIE = S.NUMEROSERIE AND C.NUMCUPOMINTERNO = S.NUMCUPOMINTERNO "
                                              "AND C.CODEMPRESA = :E AND C.TIPOPEDIDO = '56' AND C.CODPEDIDO = :P)"),
                         {{"E", CodEmpresa}, {"P", CodPedido}});
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CHAVEACESSO")).AsString().trimmed();
}
