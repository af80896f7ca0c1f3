/*
 * Works out how much of a base product's stock is left after the other items of the order on
 * screen have taken their share. The order, client and typed product come from the form through
 * the engine's view. One query gathers the order's live rows that use the base product directly or
 * draw from it, and a loop turns each quantity through a conversion factor before adding it up.
 * The sum is subtracted from the stock the caller passes in; nothing is written.
 */
#include "invoicing/entryform/gravacao_item_dig_em_nf.h"

// --- stand-in of the item quantity functions (stock availability) --------

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "model/produto/cadastro/produto.h"

double TGravacaoItemDigEmNf::FEstoqueDescontadoItens(const QString& CodEmpresa, const QString& CodProdBaixa,
                                                     double Estoque, const QString& CodGrade)
{
    auto& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const auto base = digEmNf::LerProduto(cn, CodProdBaixa);
    // With grade 2 on the base product the rows are summed across all CODGRADE values. A base
    // product that isn't found counts as not being grade 2, so the grade filter applies.
    const bool gradeComum = base && base->GetGrade() == 2;
    const QString codProdItem = v.Texto(QStringLiteral("CodProd"));

    TSQLQuery q(cn);
    QString sql = QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.QUANTIDADE, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA "
        "FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
        "AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO "
        "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51' AND PEDIDOI.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' "
        "AND COALESCE(PEDIDOC.FATURADO, ' ') <> 'X' "
        "AND (PEDIDOI.CODPROD = :CODPRODBAIXA OR PRODUTO.CODPRODBAIXA = :CODPRODBAIXA) ");
    if (!gradeComum) {
        sql += QStringLiteral("AND PEDIDOI.CODGRADE = :CODGRADE ");
        // Outside mode "I" the typed product's own rows are left out, so that the quantity already
        // saved for it isn't taken off its own availability.
        if (m_.OpcaoItem != QLatin1String("I"))
            sql += QStringLiteral("AND PEDIDOI.CODPROD <> :CODPRODITEM ");
    }
    q.SQL().append(sql + QStringLiteral("ORDER BY PEDIDOI.CODPROD"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(v.Texto(QStringLiteral("CodPedido")));
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(v.Texto(QStringLiteral("CodCliente")));
    q.ParamByName(QStringLiteral("CODPRODBAIXA")).SetAsString(CodProdBaixa);
    // These conditions must mirror the ones that built the SQL, since each parameter exists only
    // when its clause was appended.
    if (!gradeComum) {
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
        if (m_.OpcaoItem != QLatin1String("I"))
            q.ParamByName(QStringLiteral("CODPRODITEM")).SetAsString(codProdItem);
    }
    q.Open();

    // How a row of the base product itself counts: back through the
    // conversion of the product being typed.
    const auto item = digEmNf::LerProduto(cn, codProdItem);
    const QString multItem = item ? item->GetMultdivbaixa() : QString();
    const double fatorItem = item ? item->GetFatorconvbaixa() : 0;

    double usado = 0;
    for (; !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        // Another product that draws from the base is converted by its own factor: 10 units with
        // factor 12 take 120, or go through Dividir when its direction is "D".
        if (q.FieldByName(QStringLiteral("CODPROD")).AsString() != CodProdBaixa) {
            const double fator = q.FieldByName(QStringLiteral("FATORCONVBAIXA")).AsFloat();
            if (q.FieldByName(QStringLiteral("MULTDIVBAIXA")).AsString() == QLatin1String("D"))
                usado += TFuncoes::Dividir(quantidade, fator);
            else
                usado += quantidade * fator;
        } else if (gradeComum) {
            usado += quantidade;
        } else if (multItem == QLatin1String("D")) {
            // The inverse of the conversion above: "D" multiplies here and any other direction
            // divides, so 24 with factor 12 counts as 2.
            usado += quantidade * fatorItem;
        } else if (fatorItem > 0.001) {
            // The threshold keeps a zero factor out of the division. Such a row then counts one to
            // one only if the direction is empty, which is also the case when the typed product
            // isn't found.
            usado += quantidade / fatorItem;
        } else if (multItem.isEmpty()) {
            usado += quantidade;
        }
    }
    // The result isn't clamped, so it goes negative when the items take more than Estoque.
    return Estoque - usado;
}
