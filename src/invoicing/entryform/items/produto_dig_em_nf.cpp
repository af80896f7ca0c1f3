/*
 * Reads products, document items and a few price settings for the entry form, and turns prices
 * into screen text and back. LerProduto and LerProdutos share the run's cache through the same
 * key: the second fills it in batches, so that later single reads need no query of their own. The
 * other functions keep no state and read their data anew on each call.
 */
#include "invoicing/entryform/items/produto_dig_em_nf.h"

#include "core/db/cache_execucao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QSet>

namespace digEmNf {

namespace {

// The key holds the per-branch setting and the logged branch besides the product, because both can
// change the prices in the row. Both readers must build it here, or rows stored by one would not
// be found by the other.
QString chaveProduto(const QString& PorFilial, const QString& CodProd)
{
    return QStringLiteral("ProdutoDigEmNf|%1|%2|%3").arg(PorFilial, ValoresLogin().FilialLogada, CodProd);
}

QString precoPorFilial(TSQLConnection* Conexao)
{
    // The raw setting is returned, not a yes or no, since it goes both into the cache key and into
    // the builder of the product query. It is empty when there are no billing parameters.
    const auto parafat = TParametrosBO::getInstancia(Conexao)->RetornaParafat();
    return parafat ? parafat->GetPrecoporfilial() : QString();
}

}  // namespace

std::shared_ptr<const TProduto> LerProduto(TSQLConnection* Conexao, const QString& CodProd)
{
    const QString porFilial = precoPorFilial(Conexao);
    // The product's row does not change under a run: its items share one
    // read of each product (the branch's prices follow the logged branch).
    return TCacheExecucao::Obter<TProduto>(chaveProduto(porFilial, CodProd), [&]() -> std::shared_ptr<const TProduto> {
        QString sql;
        FMontaSQLProduto(porFilial, sql);
        TSQLQuery q(Conexao);
        // The condition is joined with "and", so the text from FMontaSQLProduto must already end
        // inside a WHERE clause.
        q.SQL().append(sql + QStringLiteral(" and (PRODUTO.CODPROD = :PCODPROD)"));
        q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        db::TLeitorModelo leitor(db::TMapeamento::De(TProduto::staticMetaObject), q, db::ColunaAusente::Ignorar);
        return std::shared_ptr<const TProduto>(leitor.Novo<TProduto>());
    });
}

void LerProdutos(TSQLConnection* Conexao, const QStringList& CodProds)
{
    // Without an active run there is nowhere to keep the rows, so reading ahead would be wasted
    // work.
    if (!TCacheExecucao::Ativo())
        return;
    const QString porFilial = precoPorFilial(Conexao);
    QStringList faltam;
    // Repeated codes and codes the run already holds are left out, so a second call with the same
    // list sends no query.
    for (const QString& c : CodProds)
        if (!faltam.contains(c) && !TCacheExecucao::Guardado(chaveProduto(porFilial, c)))
            faltam << c;
    if (faltam.isEmpty())
        return;
    QString base;
    FMontaSQLProduto(porFilial, base);
    constexpr qsizetype kLote = 100;
    // With 250 missing codes there are three batches: two full ones and one of 50 codes filled up
    // with 50 copies of its last code. The copies do not change what the IN list matches.
    for (qsizetype inicio = 0; inicio < faltam.size(); inicio += kLote) {
        QStringList lote = faltam.mid(inicio, kLote);
        // Every batch has one text (and one prepared statement): the last
        // code fills the list.
        while (lote.size() < kLote)
            lote << lote.back();
        TCondicaoSQL onde;
        const QString lista = ListaEmParametros(QStringLiteral("PCODPROD"), lote, onde);
        TSQLQuery q(Conexao);
        q.SQL().append(base + QStringLiteral(" and (PRODUTO.CODPROD IN ") + lista + QLatin1Char(')'));
        for (const auto& [nome, valor] : onde.Parametros)
            q.ParamByName(nome).SetAsString(valor.toString());
        q.Open();
        QSet<QString> achados;
        if (!q.IsEmpty()) {
            db::TLeitorModelo leitor(db::TMapeamento::De(TProduto::staticMetaObject), q, db::ColunaAusente::Ignorar);
            for (; !q.Eof(); q.Next()) {
                std::shared_ptr<const TProduto> p(leitor.Novo<TProduto>());
                achados << p->GetCodprod();
                TCacheExecucao::Guardar<TProduto>(chaveProduto(porFilial, p->GetCodprod()), p);
            }
        }
        // Codes the query did not return are stored as null, so the run also remembers that a
        // product does not exist. The filling copies only store the same null again.
        for (const QString& c : lote)
            if (!achados.contains(c))
                TCacheExecucao::Guardar<TProduto>(chaveProduto(porFilial, c), nullptr);
    }
}

// An item whose CANCELADO is null counts as live, the same as one marked "N".
std::unique_ptr<TColPedidoi> ItensVivos(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente)
{
    return TPedidoiDaoImpl(Conexao).RetornaItens(
        TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = "
                                    ":CODPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(CANCELADO, 'N') = 'N'"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                      {QStringLiteral("CODPEDIDO"), CodPedido},
                      {QStringLiteral("CODCLIENTE"), CodCliente}}),
        QStringLiteral("SEQUENCIA"));
}

std::optional<QString> UsaSusNF(TSQLConnection* Conexao, const QString& CodOper)
{
    // The column is checked first because selecting one that does not exist would make the query
    // fail. A null value in an existing column comes back as an empty text, which is still an
    // answer: FPrecoPadrao then takes the second price, whereas no answer leaves its price alone.
    if (!TCdopercDaoImpl::TemColuna(Conexao, QStringLiteral("USASUSNF")))
        return std::nullopt;
    QVariant valor;
    TCdopercDaoImpl(Conexao).RetornarCampo(
        TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), CodOper}}),
        QStringLiteral("USASUSNF"), valor, QString());
    return valor.toString();
}

QString TextoPreco(TSQLConnection* Conexao, double Preco)
{
    const auto parafat = TParametrosBO::getInstancia(Conexao)->RetornaParafat();
    // Missing parameters, or a setting of zero or less, mean two decimals: 12.5 is shown as
    // "12,50".
    const int casas = parafat && parafat->GetDecimaisprecodignf() > 0
                          ? static_cast<int>(parafat->GetDecimaisprecodignf())
                          : 2;
    return formatoBR::numero(Preco, casas);
}

double ValorDoTexto(const QString& Texto)
{
    // A text that cannot be read gives the same 0 as a typed zero, so callers that must tell them
    // apart have to check the text themselves.
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

}  // namespace digEmNf
