/*
 * Gathers what a stock reversal needs to know: the movements a document made, the settings of the
 * products, the make-up of kits and the items of an exchange order. Movimentos builds its
 * statement from the keys it is given, while the other methods run fixed statements, some with one
 * shared condition that tells whether a product deducts another. For an exchange order,
 * ClienteDoPedidoTroca supplies the customer that ItensDoPedidoTroca requires as part of its key.
 * Nothing is cached, so each call sees the data as its transaction sees it at that moment.
 */
#include "sales/billingcancel/consultas_cancelamento_estoque.h"

#include "core/db/sql_direto.h"

#include <QDateTime>

namespace {
// A product that deducts another one.
const QString kEstornoEstoqueTemBaixa = QStringLiteral("COALESCE(TRIM(%1.CODPRODBAIXA), '') <> ''");
}  // namespace

// An empty argument drops its condition and does not search for blank values, so the fewer keys
// are given, the wider the result. With CodEmpresa "01", Documento "55" and the rest empty, the
// filter becomes CODEMPRESA = :CODEMPRESA AND DOCUMENTO = :DOCUMENTO.
QList<TConsultasCancelamentoEstoque::TMovimento> TConsultasCancelamentoEstoque::Movimentos(
    const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente, const QString& Documento,
    const QString& CodProd, const QString& CodGrade, const QDate& Dt_Movimento, const QString& TipoMov)
{
    // The condition 1 = 1 lets every later one start with AND, whichever of them comes first.
    QString sql = QStringLiteral("SELECT CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, "
                                 "TIPOMOV, DOCUMENTO, QUANTIDADE FROM MVGERAL WHERE 1 = 1");
    db::ValoresSql valores;
    // Adds the condition and its value together, so the placeholders and the bound list stay in
    // step. The column name doubles as the parameter name, so a column can be filtered only once
    // per statement. Column names go into the SQL text and must stay literals; the values are
    // bound.
    const auto filtro = [&](const QString& Coluna, const QString& Valor) {
        if (Valor.isEmpty())
            return;
        sql += QStringLiteral(" AND ") + Coluna + QStringLiteral(" = :") + Coluna;
        valores << qMakePair(Coluna, QVariant(Valor));
    };
    filtro(QStringLiteral("CODEMPRESA"), CodEmpresa);
    filtro(QStringLiteral("TIPOAGENTE"), TipoAgente);
    filtro(QStringLiteral("CODIGOAGENTE"), CodigoAgente);
    filtro(QStringLiteral("DOCUMENTO"), Documento);
    filtro(QStringLiteral("CODPROD"), CodProd);
    filtro(QStringLiteral("CODGRADE"), CodGrade);
    // The date does not go through the lambda because it is bound as a date-time, the start of
    // that day, and not as text. The comparison is an equality with that moment, not a range over
    // the day.
    if (Dt_Movimento.isValid()) {
        sql += QStringLiteral(" AND DT_MOVIMENTO = :DT_MOVIMENTO");
        valores << qMakePair(QStringLiteral("DT_MOVIMENTO"), QVariant(Dt_Movimento.startOfDay()));
    }
    filtro(QStringLiteral("TIPOMOV"), TipoMov);
    // SEQUENCIA settles the order of movements that share product, grade and date, though it is
    // not returned.
    sql += QStringLiteral(" ORDER BY CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA");
    QList<TMovimento> lista;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        TMovimento m;
        m.CodEmpresa = db::TextoDaLinha(l, QStringLiteral("CODEMPRESA"));
        m.CodProd = db::TextoDaLinha(l, QStringLiteral("CODPROD"));
        m.CodGrade = db::TextoDaLinha(l, QStringLiteral("CODGRADE"));
        m.Dt_Movimento = l.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date();
        m.TipoAgente = db::TextoDaLinha(l, QStringLiteral("TIPOAGENTE"));
        m.CodigoAgente = db::TextoDaLinha(l, QStringLiteral("CODIGOAGENTE"));
        m.TipoMov = db::TextoDaLinha(l, QStringLiteral("TIPOMOV"));
        m.Documento = db::TextoDaLinha(l, QStringLiteral("DOCUMENTO"));
        m.Quantidade = db::RealDaLinha(l, QStringLiteral("QUANTIDADE"));
        lista << m;
    }
    return lista;
}

// The INNER JOIN leaves out used products that are not in PRODUTO, while a null TIPOPROD passes as
// not being a service. COUNT(C.NUMSERIE) ignores nulls: three rows of one product with serials on
// two of them give 2, and a product with no serials at all is still listed, with 0.
QList<QPair<QString, int>> TConsultasCancelamentoEstoque::PermutasDoProduto(const QString& CodEmpresa,
                                                                            const QString& TipoPedido,
                                                                            const QString& CodPedido,
                                                                            const QString& CodProdNovo)
{
    QList<QPair<QString, int>> lista;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT C.CODPRODUSADO, COUNT(C.NUMSERIE) AS QUANTIDADE FROM CTPERMU C "
                            "INNER JOIN PRODUTO P ON P.CODPROD = C.CODPRODUSADO WHERE C.CODEMPRESA = :E "
                            "AND C.TIPOPEDIDO = :T AND C.CODPEDIDO = :D AND C.CODPRODNOVO = :P "
                            "AND COALESCE(P.TIPOPROD, '') <> 'S' GROUP BY C.CODPRODUSADO ORDER BY C.CODPRODUSADO"),
             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
              {QStringLiteral("D"), CodPedido}, {QStringLiteral("P"), CodProdNovo}}))
        lista << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODPRODUSADO")),
                           db::InteiroDaLinha(l, QStringLiteral("QUANTIDADE")));
    return lista;
}

// Codes and flags are trimmed so that callers can compare them directly and a CodProdBaixa of
// blanks reads as empty, in line with the SQL condition above. An unregistered product gives
// nullopt, which differs from a registered one with empty settings.
std::optional<TConsultasCancelamentoEstoque::TProduto> TConsultasCancelamentoEstoque::Produto(const QString& CodProd)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT GRADE, CODPRODBAIXA, CONTROLESERIE, CONTROLELOTE, TIPOPROD FROM PRODUTO "
                       "WHERE CODPROD = :P"),
        {{QStringLiteral("P"), CodProd}});
    if (l.isEmpty())
        return std::nullopt;
    TProduto p;
    p.Grade = db::InteiroDaLinha(l, QStringLiteral("GRADE"));
    p.CodProdBaixa = db::TextoDaLinha(l, QStringLiteral("CODPRODBAIXA")).trimmed();
    p.ControleSerie = db::TextoDaLinha(l, QStringLiteral("CONTROLESERIE")).trimmed();
    p.ControleLote = db::TextoDaLinha(l, QStringLiteral("CONTROLELOTE")).trimmed();
    p.TipoProd = db::TextoDaLinha(l, QStringLiteral("TIPOPROD")).trimmed();
    return p;
}

// The LEFT JOIN keeps components that have no PRODUTO row; with SemProdutoBaixa they pass too,
// since a product that is not found deducts nothing.
QStringList TConsultasCancelamentoEstoque::ComponentesDoKit(const QString& CodKit, bool SemProdutoBaixa)
{
    QString sql = QStringLiteral("SELECT K.CODPROD FROM KITPADRAO K LEFT JOIN PRODUTO P ON P.CODPROD = K.CODPROD "
                                 "WHERE K.CODKIT = :K");
    // NOT binds more loosely than the <> comparison, so it negates the whole condition and needs
    // no parentheses.
    if (SemProdutoBaixa)
        sql += QStringLiteral(" AND NOT ") + kEstornoEstoqueTemBaixa.arg(QStringLiteral("P"));
    QStringList lista;
    for (const QVariant& v : db::ValoresColuna(conexao_, sql + QStringLiteral(" ORDER BY K.CODPROD"),
                                               {{QStringLiteral("K"), CodKit}}))
        lista << v.toString();
    return lista;
}

// The parentheses around the OR keep the deduction test applied to both cases, the kit's own
// product and its components. The single bound K serves both places in the statement.
bool TConsultasCancelamentoEstoque::KitComProdutoBaixa(const QString& CodKit)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT 1 FROM PRODUTO P WHERE ") + kEstornoEstoqueTemBaixa.arg(QStringLiteral("P"))
                               + QStringLiteral(" AND (P.CODPROD = :K OR P.CODPROD IN "
                                                "(SELECT CODPROD FROM KITPADRAO WHERE CODKIT = :K))"),
                           {{QStringLiteral("K"), CodKit}});
}

// Rows are replaced, not left out: if the kit wrote off A, which deducts X, and B, which deducts
// nothing, the result is X and B. The order follows the written-off code, not the returned one,
// and two products that deduct the same X yield it twice.
QStringList TConsultasCancelamentoEstoque::ProdutosBaixaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido, const QString& CodKit)
{
    QStringList lista;
    for (const QVariant& v : db::ValoresColuna(
             conexao_,
             QStringLiteral("SELECT IIF(") + kEstornoEstoqueTemBaixa.arg(QStringLiteral("P"))
                 + QStringLiteral(", P.CODPRODBAIXA, B.CODPROD) FROM BAIXANF B "
                                  "LEFT JOIN PRODUTO P ON P.CODPROD = B.CODPROD WHERE B.CODEMPRESA = :E "
                                  "AND B.TIPOPEDIDO = :T AND B.CODPEDIDO = :D AND B.CODKIT = :K ORDER BY B.CODPROD"),
             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
              {QStringLiteral("D"), CodPedido}, {QStringLiteral("K"), CodKit}}))
        lista << v.toString().trimmed();
    return lista;
}

// Unlike ProdutosBaixaNF, this leaves out a component that deducts another product and does not
// put the deducted product in its place.
QStringList TConsultasCancelamentoEstoque::ProdutosPedidoIKit(const QString& CodEmpresa, const QString& TipoPedido,
                                                              const QString& CodPedido, const QString& CodKit)
{
    QStringList lista;
    for (const QVariant& v : db::ValoresColuna(
             conexao_,
             QStringLiteral("SELECT K.CODPROD FROM PEDIDOIKIT K LEFT JOIN PRODUTO P ON P.CODPROD = K.CODPROD "
                            "WHERE K.CODEMPRESA = :E AND K.TIPOPEDIDO = :T AND K.CODPEDIDO = :D AND K.CODKIT = :K "
                            "AND NOT ")
                 + kEstornoEstoqueTemBaixa.arg(QStringLiteral("P")) + QStringLiteral(" ORDER BY K.CODPROD"),
             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
              {QStringLiteral("D"), CodPedido}, {QStringLiteral("K"), CodKit}}))
        lista << v.toString();
    return lista;
}

// An empty result does not tell a grade without a row from one whose CODGRADEBAIXAR is blank.
QString TConsultasCancelamentoEstoque::GradeBaixar(const QString& CodProd, const QString& CodGrade)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT CODGRADEBAIXAR FROM PRODGRADE WHERE CODPROD = :P AND CODGRADE = :G"),
                             {{QStringLiteral("P"), CodProd}, {QStringLiteral("G"), CodGrade}})
        .toString()
        .trimmed();
}

// A null FATURADO counts as not "X". The optional separates a missing order from an order whose
// customer is blank, which comes back as an empty string.
std::optional<QString> TConsultasCancelamentoEstoque::ClienteDoPedidoTroca(const QString& CodEmpresa,
                                                                           const QString& TipoPedido,
                                                                           const QString& CodPedido)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODCLIENTE FROM PEDIDOC WHERE CODEMPRESA = :E AND CODPEDIDO = :D "
                       "AND TIPOPEDIDO = :T AND COALESCE(FATURADO, '') <> 'X'"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("D"), CodPedido}, {QStringLiteral("T"), TipoPedido}});
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, QStringLiteral("CODCLIENTE"));
}

// The customer is part of the key, so a wrong CodCliente gives an empty list even when the order
// exists. A null CANCELADO counts as "N"; any other value leaves the item out. Items come in
// ID_ITEM order.
QList<TConsultasCancelamentoEstoque::TItemTroca> TConsultasCancelamentoEstoque::ItensDoPedidoTroca(
    const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido, const QString& CodPedido)
{
    QList<TItemTroca> lista;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT CODEMPRESA, CODPROD, CODGRADE, CODPEDIDO FROM PEDIDOI WHERE CODEMPRESA = :E "
                            "AND CODCLIENTE = :C AND CODPEDIDO = :D AND TIPOPEDIDO = :T "
                            "AND COALESCE(CANCELADO, 'N') = 'N' ORDER BY ID_ITEM"),
             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodCliente},
              {QStringLiteral("D"), CodPedido}, {QStringLiteral("T"), TipoPedido}})) {
        TItemTroca i;
        i.CodEmpresa = db::TextoDaLinha(l, QStringLiteral("CODEMPRESA"));
        i.CodProd = db::TextoDaLinha(l, QStringLiteral("CODPROD"));
        i.CodGrade = db::TextoDaLinha(l, QStringLiteral("CODGRADE"));
        i.CodPedido = db::TextoDaLinha(l, QStringLiteral("CODPEDIDO"));
        lista << i;
    }
    return lista;
}
