/*
 * Finds the product batches written off from stock for an invoice, as the source of its batch
 * details. The reads for a single item return an open query that the caller walks and owns, while
 * the read for the whole invoice copies its rows into a list. They all run through one helper that
 * creates the query, binds text parameters and opens it. The invoice reads reach LOTEMOVBAIXA
 * through the orders linked in NFEPEDI; the order read goes there directly by document and item.
 */
#include "nfe/generator/consultas_rastreabilidade_nfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"

namespace consultasRastreabilidadeDetalhe {

// The stock write-offs by batch of the invoice's orders billed together, summed
// per batch and dates.
const QString kLotesNota = QStringLiteral(
    "SELECT L.CODLOTE, SUM(L.QUANTIDADE) AS QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE, N.CODEMPRESAPEDIDO, "
    "COALESCE(P.CODREGISTROANVISA, 0) AS CODREGISTROANVISA, COALESCE(P.ISENTOANVISA, 0) AS ISENTOANVISA, "
    "COALESCE(P.MOTIVOISENTOANVISA, '') AS MOTIVOISENTOANVISA "
    "FROM LOTEMOVBAIXA L INNER JOIN PEDIDOC C ON C.TIPOPEDIDO = L.TIPOMOV AND C.CODPEDIDO = L.DOCUMENTO "
    "AND C.CODEMPRESA = L.CODEMPRESA INNER JOIN NFEPEDI N ON N.CODEMPRESAPEDIDO = C.CODEMPRESA "
    "AND N.TIPOPEDIDO = C.TIPOPEDIDO AND N.CODPEDIDO = C.CODPEDIDO INNER JOIN PRODUTO P ON P.CODPROD = L.CODPROD "
    "WHERE N.NUMNF = :NUMNF AND N.SERIE = :SERIE AND N.CODEMPRESA = :CODEMPRESA AND L.CODPROD = :CODPROD "
    "GROUP BY N.NUMNF, N.SERIE, N.CODEMPRESA, N.CODEMPRESAPEDIDO, L.CODPROD, L.CODLOTE, L.DT_FABRICACAO, "
    "L.DT_VALIDADE, P.CODREGISTROANVISA, P.ISENTOANVISA, P.MOTIVOISENTOANVISA");

// The write-offs of one order item as stored, without summing: two movements of the same batch
// stay two rows. It has no CODEMPRESAPEDIDO column, unlike kLotesNota, so code reading either
// result must not count on it.
const QString kLotesItem = QStringLiteral(
    "SELECT L.CODLOTE, L.QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE, COALESCE(P.CODREGISTROANVISA, 0) AS "
    "CODREGISTROANVISA, COALESCE(P.ISENTOANVISA, 0) AS ISENTOANVISA, COALESCE(P.MOTIVOISENTOANVISA, '') AS "
    "MOTIVOISENTOANVISA FROM LOTEMOVBAIXA L INNER JOIN PRODUTO P ON P.CODPROD = L.CODPROD WHERE L.CODEMPRESA = :CODEMPRESA "
    "AND L.TIPOMOV = :TIPOMOV AND L.DOCUMENTO = :DOCUMENTO AND L.CODPROD = :CODPROD AND L.ID_ITEM = :ID_ITEM");

// Returns the query already open on its first row, or at its end when nothing matches. Each name
// given must be a parameter of the statement.
std::unique_ptr<TSQLQuery> abrir(TSQLConnection* Conexao, const QString& Sql,
                                 std::initializer_list<std::pair<const char*, QString>> Valores)
{
    auto q = std::make_unique<TSQLQuery>(Conexao);
    q->SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        q->ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
    q->Open();
    return q;
}

}  // namespace consultasRastreabilidadeDetalhe

namespace rastNFe = consultasRastreabilidadeDetalhe;

// Quantities are summed within one order branch: 3 and 2 of a batch with equal dates, from two
// orders of the same branch, give 5, but orders of different branches keep separate rows.
std::unique_ptr<TSQLQuery> TConsultasRastreabilidadeNFe::LotesItemNota(const QString& NumNF, const QString& Serie,
                                                                       const QString& CodEmpresa,
                                                                       const QString& CodProd)
{
    return rastNFe::abrir(conexao_, rastNFe::kLotesNota,
                          {{"NUMNF", NumNF}, {"SERIE", Serie}, {"CODEMPRESA", CodEmpresa}, {"CODPROD", CodProd}});
}

// TipoMov and Documento are the order's type and number, the same pairing the invoice statements
// use to join PEDIDOC.
std::unique_ptr<TSQLQuery> TConsultasRastreabilidadeNFe::LotesItemPedido(const QString& CodEmpresa,
                                                                         const QString& TipoMov,
                                                                         const QString& Documento,
                                                                         const QString& CodProd,
                                                                         const QString& IdItem)
{
    return rastNFe::abrir(conexao_, rastNFe::kLotesItem,
                          {{"CODEMPRESA", CodEmpresa}, {"TIPOMOV", TipoMov}, {"DOCUMENTO", Documento},
                           {"CODPROD", CodProd}, {"ID_ITEM", IdItem}});
}

// The batches of every product on the invoice in one read, without the ANVISA columns. The order's
// branch is not part of the grouping, so equal batches from different branches are added together
// here.
QList<TLoteBaixaNota> TConsultasRastreabilidadeNFe::LotesPedidosNota(const QString& NumNF, const QString& Serie,
                                                                    const QString& CodEmpresa)
{
    const auto pedidos = rastNFe::abrir(
        conexao_,
        QStringLiteral("SELECT L.CODPROD, L.CODLOTE, SUM(L.QUANTIDADE) AS QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE "
                       "FROM LOTEMOVBAIXA L INNER JOIN PEDIDOC C ON C.TIPOPEDIDO = L.TIPOMOV AND C.CODPEDIDO = L.DOCUMENTO "
                       "AND C.CODEMPRESA = L.CODEMPRESA INNER JOIN NFEPEDI N ON N.CODEMPRESAPEDIDO = C.CODEMPRESA "
                       "AND N.TIPOPEDIDO = C.TIPOPEDIDO AND N.CODPEDIDO = C.CODPEDIDO WHERE N.NUMNF = :NUMNF AND N.SERIE = :SERIE "
                       "AND N.CODEMPRESA = :CODEMPRESA GROUP BY N.NUMNF, N.SERIE, N.CODEMPRESA, L.CODPROD, L.CODLOTE, "
                       "L.DT_FABRICACAO, L.DT_VALIDADE"),
        {{"NUMNF", NumNF}, {"SERIE", Serie}, {"CODEMPRESA", CodEmpresa}});
    QList<TLoteBaixaNota> lotes;
    // A NULL date becomes an invalid QDate, so a batch without a manufacture or expiry date can be
    // told from one that has it. The lambda reads the current row and must be called before Next.
    const auto data = [&pedidos](const char* C) {
        const TField& f = pedidos->FieldByName(QString::fromLatin1(C));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    };
    // The values are given in the field order of TLoteBaixaNota: product, batch, quantity,
    // manufacture, expiry. The two dates have the same type, so swapping them would go unnoticed
    // by the compiler.
    for (; !pedidos->Eof(); pedidos->Next())
        lotes.append({pedidos->FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                      pedidos->FieldByName(QStringLiteral("CODLOTE")).AsString().trimmed(),
                      pedidos->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), data("DT_FABRICACAO"),
                      data("DT_VALIDADE")});
    return lotes;
}
