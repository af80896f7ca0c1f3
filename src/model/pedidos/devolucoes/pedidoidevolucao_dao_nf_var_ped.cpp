// The reads of the returned rows that the several-orders billing's search
// makes of its coupons and NFC-e.

#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Groups as DevolucoesDaNFCe does, so an order that returned 2 and 3 in separate rows appears once
// with 5. The order code is passed on as the field gives it, with no trimming, which matters when
// comparing it with a trimmed code from the other method.
std::vector<TPedidoidevolucaoDao::TDevolucaoPedido> TPedidoidevolucaoDao::DevolucoesNFCe(const QString& CodEmpresa,
                                                                                         const QString& Numero,
                                                                                         const QString& Serie)
{
    TSQLQuery q(Conexao());
    // 'NC' keeps out documents of another kind that share the number and series of the NFC-e.
    q.SQL() << QStringLiteral("SELECT CODPEDIDO, SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
                              "WHERE CODEMPRESA = :PCODEMPRESA AND DOCTOORIGEM = :PNUMERO "
                              "AND COMPDOCTOORIGEM = :PSERIE AND TIPODOCTOORIGEM = 'NC' "
                              "GROUP BY CODPEDIDO ORDER BY CODPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMERO")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    std::vector<TDevolucaoPedido> devolucoes;
    for (q.Open(); !q.Eof(); q.Next())
        devolucoes.push_back({q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                              q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    return devolucoes;
}

// The branch is part of the answer, not of the search: the coupon is found by its origin, held in
// the complement column, and its document number. The three values returned are the ones
// QuantidadeDevolvidaPedido needs to total that return order.
std::optional<TPedidoidevolucaoDao::TChaveDevolucao> TPedidoidevolucaoDao::PrimeiraDevolucaoCupom(
    const QString& Origem, const QString& Documento)
{
    TSQLQuery d(Conexao());
    d.SQL() << QStringLiteral("SELECT FIRST 1 CODEMPRESA, TIPOPEDIDO, CODPEDIDO FROM PEDIDOIDEVOLUCAO "
                              "WHERE COMPDOCTOORIGEM = :PORIGEM AND DOCTOORIGEM = :PDOCUMENTO");
    d.ParamByName(QStringLiteral("PORIGEM")).SetAsString(Origem);
    d.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    d.Open();
    // Must be tested before the fields are read: a coupon with nothing returned yields no row, and
    // the empty optional tells the caller so.
    if (d.Eof())
        return std::nullopt;
    return TChaveDevolucao{d.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                           d.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                           d.FieldByName(QStringLiteral("CODPEDIDO")).AsString()};
}

// Takes the full order key, so equal codes in another branch or order type are not added in, as
// they are in QuantidadeDevolvida.
double TPedidoidevolucaoDao::QuantidadeDevolvidaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT SUM(QUANTIDADE) FROM PEDIDOIDEVOLUCAO WHERE "
                                                       "CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                                       "CODPEDIDO = :PCODPEDIDO"),
                                        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                                         {QStringLiteral("PCODPEDIDO"), CodPedido}}).toDouble();
}
