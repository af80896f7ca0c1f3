/*
 * Answers which delivery controls an order is on, how many rows a control holds, and how invoices
 * and orders are linked through NFEPEDI. The link reads share one column list and one row mapper,
 * so both return the same complete TVinculoNotaPedido. A link found by PrimeiroVinculo can be
 * passed to VinculosDaNotaEDoPedido, which widens the search to the order behind it. The only
 * state is the connection pointer, which must outlive the object.
 */
#include "sales/billingcancel/consultas_cancelamento_entrega.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Both link queries select exactly these columns, the ones entregaVinculoDaLinha looks up by name.
// A new field has to be added here, in the mapper and in the struct together.
const QString kEntregaColunasVinculo = u"CODEMPRESA, NUMNF, SERIE, CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO"_s;

// The values fill TVinculoNotaPedido by position. All six are strings, so a swapped pair would
// still compile and put, say, the series in the invoice number.
TVinculoNotaPedido entregaVinculoDaLinha(const QVariantHash& l)
{
    return {db::TextoDaLinha(l, u"CODEMPRESA"_s),       db::TextoDaLinha(l, u"NUMNF"_s),
            db::TextoDaLinha(l, u"SERIE"_s),            db::TextoDaLinha(l, u"CODEMPRESAPEDIDO"_s),
            db::TextoDaLinha(l, u"TIPOPEDIDO"_s),       db::TextoDaLinha(l, u"CODPEDIDO"_s)};
}

}  // namespace

// The order code comes before the type here, while PedidosNoControle takes the type second; both
// are strings, so the compiler does not catch a swap.
QList<TControleEntregaPedido> TConsultasCancelamentoEntrega::ControlesDoPedido(const QString& CodEmpresa,
                                                                               const QString& CodPedido,
                                                                               const QString& TipoPedido)
{
    QList<TControleEntregaPedido> controles;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_,
                         u"SELECT CODCONTENTREGA, CODROTA FROM CONTROLEENTREGA WHERE CODEMPRESA = :E "
                         "AND CODPEDIDO = :P AND TIPOPEDIDO = :T"_s,
                         {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"T"_s, TipoPedido}}))
        controles.append({db::TextoDaLinha(l, u"CODCONTENTREGA"_s), db::TextoDaLinha(l, u"CODROTA"_s)});
    return controles;
}

// No order code takes part in the filter, so the count covers the rows of every order of that type
// on the control.
int TConsultasCancelamentoEntrega::PedidosNoControle(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodContEntrega)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT COUNT(*) FROM CONTROLEENTREGA WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                             "AND CODCONTENTREGA = :C"_s,
                             {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"C"_s, CodContEntrega}})
        .toInt();
}

std::optional<TVinculoNotaPedido> TConsultasCancelamentoEntrega::PrimeiroVinculo(const QString& CodEmpresa,
                                                                                const QString& NumNf,
                                                                                const QString& Serie)
{
    // FIRST 1 without ORDER BY leaves the choice to the database when the invoice has several
    // links.
    const QVariantHash l = db::PrimeiraLinha(conexao_,
                                             u"SELECT FIRST 1 "_s + kEntregaColunasVinculo
                                                 + u" FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"_s,
                                             {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}});
    if (l.isEmpty())
        return std::nullopt;
    return entregaVinculoDaLinha(l);
}

QList<TVinculoNotaPedido> TConsultasCancelamentoEntrega::VinculosDaNotaEDoPedido(const QString& CodEmpresa,
                                                                                const QString& NumNf,
                                                                                const QString& Serie,
                                                                                const TVinculoNotaPedido& Vinculo)
{
    // A single SELECT with OR returns a row once even when it meets both conditions. The second
    // condition has no branch or invoice filter of its own, which is how links of other invoices
    // come in. A null in one of the three joined columns makes the whole key null, so such a row
    // can match only by invoice.
    const QString sql =
        QStringList{u"SELECT "_s + kEntregaColunasVinculo + u" FROM NFEPEDI"_s,
                    u"WHERE (CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S)"_s,
                    u"   OR CODEMPRESAPEDIDO || TIPOPEDIDO || CODPEDIDO = :CHAVE"_s}
            .join(QLatin1Char('\n'));
    QList<TVinculoNotaPedido> vinculos;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, sql,
                         {{u"E"_s, CodEmpresa},
                          {u"N"_s, NumNf},
                          {u"S"_s, Serie},
                          {u"CHAVE"_s, Vinculo.CodEmpresaPedido + Vinculo.TipoPedido + Vinculo.CodPedido}}))
        vinculos.append(entregaVinculoDaLinha(l));
    return vinculos;
}
