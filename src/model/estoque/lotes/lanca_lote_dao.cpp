/*
 * Runs the lot dialog's read-only queries over lots, lot movements, products and units. Simple
 * answers are copied out of the query before it is closed, while lot answers are mapped to TLotes
 * by Percorrer, whose callback says whether to go on to the next row. Mapped lots pass to the
 * caller, and a missing lot comes back as nullptr. The written-off condition QTDEBAIXADA > 0 is
 * the common test in the queries about returned or written-off lots.
 */
#include "model/estoque/lotes/lanca_lote_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"

TLancaLoteDao::TLancaLoteDao(TCustomConnection* Conexao) : TDaoModelo<TLotes>(Conexao, QStringLiteral("LOTES")) {}

double TLancaLoteDao::QtdeLoteOutrosItens(const QString& CodEmpresa, const QString& CodPedido,
                                          const QString& CodProd, const QString& CodLote, int IdItem)
{
    // A row without an item id counts as item 0. It is therefore added to the total for a real
    // item such as 7, but left out when IdItem is 0. Without the COALESCE the comparison with null
    // would drop such rows for each item.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COALESCE(SUM(QUANTIDADE), 0) FROM MVLOTES WHERE CODEMPRESA = "
                                           ":CODEMPRESA AND DOCUMENTO = :DOCUMENTO AND TIPOMOV = '51' AND CODPROD = "
                                           ":CODPROD AND CODLOTE = :CODLOTE AND COALESCE(ID_ITEM, 0) <> :IDITEM"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("DOCUMENTO"), CodPedido},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("CODLOTE"), CodLote},
                                              {QStringLiteral("IDITEM"), IdItem}}));
    q.Open();
    // The sum yields one row even with no match, and its COALESCE turns the null sum into 0.
    const double total = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return total;
}

bool TLancaLoteDao::ProdutoFracionado(const QString& CodProd)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FRACIONADO FROM PRODUTO WHERE CODPROD = :CODPROD"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd}}));
    q.Open();
    // An unknown product and any value other than exactly "S" both give false.
    const bool fracionado = !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("S");
    q.Close();
    return fracionado;
}

double TLancaLoteDao::QtdeLotePedidoDevolvido(const QString& CodEmpresa, const QString& CodProd,
                                              const QString& TipoPedido, const QString& CodPedido,
                                              const QString& CodLote)
{
    // A blank lot code is answered without a query.
    if (CodLote.trimmed().isEmpty())
        return 0;
    // EXISTS only tests that the lot has a written-off entry. A join would repeat the movement
    // once per matching LOTES entry, though here just the first row's quantity is read.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT M.QUANTIDADE FROM LOTEMOVBAIXA M WHERE M.CODEMPRESA = :CODEMPRESA AND M.CODPROD = "
                       ":CODPROD AND M.TIPOMOV = :TIPOMOV AND M.DOCUMENTO = :DOCUMENTO AND M.CODLOTE = :CODLOTE AND "
                       "EXISTS (SELECT 1 FROM LOTES L WHERE L.CODEMPRESA = M.CODEMPRESA AND L.CODPROD = M.CODPROD "
                       "AND L.CODLOTE = M.CODLOTE AND L.QTDEBAIXADA > 0)"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("CODPROD"), CodProd},
                          {QStringLiteral("TIPOMOV"), TipoPedido},
                          {QStringLiteral("DOCUMENTO"), CodPedido},
                          {QStringLiteral("CODLOTE"), CodLote}}));
    q.Open();
    const double quantidade = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return quantidade;
}

std::unique_ptr<TColLotes> TLancaLoteDao::LotesDoPedidoDevolvido(const QString& CodEmpresa, const QString& CodProd,
                                                                 const QString& TipoPedido, const QString& CodPedido)
{
    // The join yields one row per written-off entry of the lot, and the GROUP BY folds those that
    // agree in dates, origin document and movement quantity. Two entries with the same dates and
    // origin give one element, while different expiry dates give two, each carrying the whole
    // movement quantity.
    auto lotes = std::make_unique<TColLotes>();
    // The two constant zeros fill the written-off and reserved columns, so the element's quantity
    // is the movement's own. The select brings only part of the TLotes columns, which is why
    // absent ones are ignored.
    Percorrer(
        Consulta(QStringLiteral(
                     "SELECT M.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, M.QUANTIDADE, 0 AS QTDEBAIXADA, "
                     "0 AS QTDERESERVADA, L.NUMDOCORIG FROM LOTEMOVBAIXA M JOIN LOTES L ON L.CODEMPRESA = "
                     "M.CODEMPRESA AND L.CODPROD = M.CODPROD AND L.CODLOTE = M.CODLOTE AND L.QTDEBAIXADA > 0 "
                     "WHERE M.CODEMPRESA = :CODEMPRESA AND M.CODPROD = :CODPROD AND M.TIPOMOV = :TIPOMOV AND "
                     "M.DOCUMENTO = :DOCUMENTO GROUP BY M.CODLOTE, L.DT_FABRICACAO, L.DT_VALIDADE, M.QUANTIDADE, "
                     "L.NUMDOCORIG"),
                 TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                   {QStringLiteral("CODPROD"), CodProd},
                                   {QStringLiteral("TIPOMOV"), TipoPedido},
                                   {QStringLiteral("DOCUMENTO"), CodPedido}})),
        db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
            lotes->Adicionar(l.Novo<TLotes>());
            return true;
        });
    // Callers have to test for nullptr, as an empty list is not returned.
    if (lotes->Count() == 0)
        return nullptr;
    return lotes;
}

std::unique_ptr<TLotes> TLancaLoteDao::LoteBaixado(const QString& CodEmpresa, const QString& CodProd,
                                                   const QString& CodLote, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    // This object holds the whole statement, not just a condition, so that text and parameters can
    // grow together below.
    TCondicaoSQL onde(QStringLiteral("SELECT L.* FROM LOTES L WHERE L.CODEMPRESA = :CODEMPRESA AND L.CODPROD = "
                                     ":CODPROD AND L.CODLOTE = :CODLOTE AND L.QTDEBAIXADA > 0"),
                      {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                       {QStringLiteral("CODPROD"), CodProd},
                       {QStringLiteral("CODLOTE"), CodLote}});
    // Both values are needed to name an order. If either is blank, the search is not limited to an
    // order.
    if (!TipoPedido.trimmed().isEmpty() && !CodPedido.trimmed().isEmpty()) {
        onde.Texto += QStringLiteral(" AND EXISTS (SELECT 1 FROM LOTEMOVBAIXA M WHERE M.CODEMPRESA = L.CODEMPRESA "
                                     "AND M.CODPROD = L.CODPROD AND M.CODLOTE = L.CODLOTE AND M.TIPOMOV = :TIPOMOV "
                                     "AND M.DOCUMENTO = :DOCUMENTO)");
        // Added only along with the text that uses them, keeping the parameter list equal to the
        // names in the statement.
        onde.Parametros.append({QStringLiteral("TIPOMOV"), TipoPedido});
        onde.Parametros.append({QStringLiteral("DOCUMENTO"), CodPedido});
    }
    std::unique_ptr<TLotes> lote;
    Percorrer(Consulta(onde.Texto, onde), db::ColunaAusente::Ignorar, [&](const db::TLeitorModelo& l) {
        lote.reset(l.Novo<TLotes>());
        // Stops after the first row. There is no ORDER BY, so which entry comes first is up to the
        // database when several match.
        return false;
    });
    return lote;
}

bool TLancaLoteDao::LoteNoDocumento(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                                    const QString& Documento)
{
    // Only the existence of a row matters, so one constant from one row is enough.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND CODPROD "
                                           "= :CODPROD AND CODLOTE = :CODLOTE AND DOCUMENTO = :DOCUMENTO"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("CODPROD"), CodProd},
                                              {QStringLiteral("CODLOTE"), CodLote},
                                              {QStringLiteral("DOCUMENTO"), Documento}}));
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

bool TLancaLoteDao::FatorUnidade(const QString& Unidade, QString& MultDivide, double& Fator)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT MULTDIVIDE, FATORCONVERSAO FROM UNIDADES WHERE UNIDADE = :UNIDADE"),
                            TCondicaoSQL({}, {{QStringLiteral("UNIDADE"), Unidade}}));
    q.Open();
    const bool achou = !q.IsEmpty();
    // Both outputs are set even when the unit has no row, so a caller's earlier values do not
    // survive. A found unit may still carry a factor of 0, which the caller has to test
    // separately.
    MultDivide = achou ? q.Fields(0).AsString().trimmed() : QString();
    Fator = achou ? q.Fields(1).AsFloat() : 0;
    q.Close();
    return achou;
}
