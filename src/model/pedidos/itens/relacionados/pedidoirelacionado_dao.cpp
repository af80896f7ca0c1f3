/*
 * Reads, writes and totals the links between order items and the earlier document items they
 * deliver. Most methods build a TCondicaoSQL, which carries the condition text together with its
 * parameters, and hand it to the base class or to a statement of their own; the alias R in those
 * conditions stands for PEDIDOIRELACIONADO. Listing remittances also needs the operation types,
 * read through a second DAO that is created on first use over the same connection.
 */
#include "model/pedidos/itens/relacionados/pedidoirelacionado_dao.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/faturamento/cdoperc.h"

namespace {

// CDOPERC.FATURAMENTOENTREGAFUTURA of a simple remittance, which delivers
// goods billed earlier.
constexpr int kRemessaEntregaFutura = 2;

}  // namespace

// The connection is also kept in conexao_ because operacoes() hands it on later, at first use. It
// must therefore stay valid for as long as this DAO is used.
TPedidoIRelacionadoDAO::TPedidoIRelacionadoDAO(TSQLConnection* Conexao)
    : TDaoItemOrigem(Conexao, QStringLiteral("PEDIDOIRELACIONADO"), {}, "TPedidoIRelacionadoDAO"), conexao_(Conexao)
{
}

// Defined here, where cdoperc.h is included: destroying the object held by operacoes_ needs the
// complete TCdopercDaoImpl type, not just a forward declaration.
TPedidoIRelacionadoDAO::~TPedidoIRelacionadoDAO() = default;

TCdopercDaoImpl& TPedidoIRelacionadoDAO::operacoes()
{
    // Created once and then reused, so a DAO that never lists remittances never builds it.
    if (!operacoes_)
        operacoes_ = std::make_unique<TCdopercDaoImpl>(conexao_);
    return *operacoes_;
}

std::unique_ptr<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::RetornaRelacionados(
    int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
    const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item)
{
    TCondicaoSQL onde;
    // The kind goes in untested, so a negative value is not a way to ask for all kinds, as it is
    // in Excluir. The alias must match the one LerDoItem reads under.
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPORELACIONADO"), TipoRelacionado, QStringLiteral("R"));
    return LerDoItem(onde, Codempresa, Tipopedido, Codpedido, Codprod, Codgrade, Sequencia, Id_Item);
}

bool TPedidoIRelacionadoDAO::Inserir(const TPedidoIRelacionado& Link)
{
    return InserirLinha(Link);
}

bool TPedidoIRelacionadoDAO::InserirLista(const TColPedidoIRelacionado& Lista)
{
    return InserirTodas(Lista);
}

bool TPedidoIRelacionadoDAO::Excluir(int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido,
                                     const QString& Codpedido, const QString& Codprod, const QString& Codgrade,
                                     int Sequencia, int Id_Item, const QString& CodEstoque,
                                     const QString& TipoEstoque, const QString& DoctoOrigem,
                                     const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem,
                                     int Id_ItemOrigem)
{
    // The condition is built from the values that were informed, so each one left out makes the
    // deletion wider.
    TCondicaoSQL onde =
        pedidos::CondicaoDosInformados(Codempresa, Tipopedido, Codpedido, Codprod, Codgrade, Sequencia, Id_Item,
                                       CodEstoque, TipoEstoque, DoctoOrigem, CompDoctoOrigem, TipoDoctoOrigem,
                                       Id_ItemOrigem);
    // Future delivery is the only kind of link there is: the kind alone
    // selects the whole table.
    const bool semCondicao = onde.Texto.isEmpty();
    // A negative kind is left out of the condition. The flag above has to be taken before this
    // step: with kind 0 and nothing else informed, the text is no longer empty after it, yet
    // ExcluirOnde must still learn that no other value narrows the deletion.
    if (TipoRelacionado >= 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("TIPORELACIONADO"), TipoRelacionado);
    return ExcluirOnde(onde, semCondicao);
}

// Here CompDoctoOrigem comes before DoctoOrigem, while Excluir and CondicaoDaOrigem take them the
// other way round. Both are QString, so the compiler does not notice a swap.
double TPedidoIRelacionadoDAO::RetornaQuantidadeRelacionada(int TipoRelacionado, const QString& Codempresa,
                                                            const QString& Tipopedido, const QString& Codpedido,
                                                            const QString& CompDoctoOrigem,
                                                            const QString& DoctoOrigem, const QString& Codprod,
                                                            const QString& Codgrade, const QString& CodEstoque,
                                                            int Id_ItemOrigem, int Id_ItemExcluido,
                                                            bool SomenteFaturados)
{
    const QString r = QStringLiteral("R");
    TCondicaoSQL onde;
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPORELACIONADO"), TipoRelacionado, r);
    pedidos::CondicaoDaOrigem(onde, r, Codempresa, DoctoOrigem, CompDoctoOrigem, Codprod, Codgrade, CodEstoque, false,
                              Id_ItemOrigem);
    // The last argument is true only when both order type and order code are filled. With type
    // "55" and a blank code it is false, since half a key does not identify the order being
    // edited.
    pedidos::ExcluiPedidoEmEdicao(onde, r, Tipopedido, Codpedido, Id_ItemExcluido,
                                  !Tipopedido.isEmpty() && !Codpedido.isEmpty());

    // A SUM without GROUP BY gives exactly one row, so no test for an empty result is needed
    // below. Links of 3 and 4.5 give 7.5; with no link SUM is null and COALESCE turns it into 0.
    QString texto = QStringLiteral("SELECT COALESCE(SUM(R.QUANTIDADE), 0) AS QUANTIDADE FROM PEDIDOIRELACIONADO R");
    // The inner join drops links whose order is not marked FATURADO = 'S'. It matches on company,
    // type and code together: with one of them missing, a link of 5 could meet two orders and
    // count as 10.
    if (SomenteFaturados)
        texto += QStringLiteral(" INNER JOIN PEDIDOC C ON C.CODEMPRESA = R.CODEMPRESA AND C.TIPOPEDIDO = R.TIPOPEDIDO "
                                "AND C.CODPEDIDO = R.CODPEDIDO AND C.FATURADO = 'S'");
    // onde is used twice, for its text and for its parameters; both must come from the same object
    // so that the names match.
    TSQLQuery& q = Consulta(texto + QStringLiteral(" WHERE ") + onde.Texto, onde);
    q.Open();
    // The value is copied before Close, because q is only a reference to a query that outlives
    // this call and should not be left open.
    const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

std::unique_ptr<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::RetornaRelacionadosRemessa(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codprod,
    const QString& Codgrade, int Id_ItemOrigem)
{
    // The remittance operation types come from the parameters' own DAO; the
    // invoice's operation must be one of them.
    auto remessas = operacoes().Lista(TCondicaoSQL(QStringLiteral("FATURAMENTOENTREGAFUTURA = :FATURAMENTOENTREGAFUTURA"),
                                                   {{QStringLiteral("FATURAMENTOENTREGAFUTURA"), kRemessaEntregaFutura}}));
    // With no remittance operation there is nothing to list, and going on would build "N.CODOPER
    // IN ()", which is not valid SQL.
    if (!remessas)
        return nullptr;

    const QString r = QStringLiteral("R");
    // A null CANCELADO is filtered out as well, since null <> 'S' is not true in SQL.
    TCondicaoSQL onde(QStringLiteral("N.CANCELADO <> 'S' AND P.FATURADO = 'S'"));
    QStringList operacoesRemessa;
    // Gives each operation a numbered parameter. Two operations produce "N.CODOPER IN (:CODOPER0,
    // :CODOPER1)"; the colon belongs to the text only, and the parameter is stored as CODOPER0.
    // The statement text thus changes with the number of operations.
    for (int i = 0; i < remessas->Count(); ++i) {
        const QString parametro = QStringLiteral("CODOPER%1").arg(i);
        operacoesRemessa << QLatin1Char(':') + parametro;
        onde.Parametros.append({parametro, remessas->GetItem(i)->GetCodoper()});
    }
    pedidos::CondicaoTexto(onde, QStringLiteral("N.CODOPER IN (") + operacoesRemessa.join(QStringLiteral(", "))
                                     + QLatin1Char(')'));
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPEDIDO"), Codpedido, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODEMPRESA"), Codempresa, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPROD"), Codprod, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODGRADE"), Codgrade, r);
    // Zero or less means that no origin item was informed, and the links are then not narrowed by
    // it.
    if (Id_ItemOrigem > 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEMORIGEM"), Id_ItemOrigem, r);
    // Only the link's columns are selected. NFSAIDC and PEDIDOC are there for the filters, and
    // CLIENTE adds neither column nor filter, but as an inner join it leaves out invoices whose
    // customer has no row.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT R.* FROM PEDIDOIRELACIONADO R "
                                           "INNER JOIN NFSAIDC N ON N.CODEMPRESA = R.CODEMPRESA "
                                           "AND N.TIPOPEDIDO = R.TIPOPEDIDO AND N.CODPEDIDO = R.CODPEDIDO "
                                           "INNER JOIN PEDIDOC P ON P.CODEMPRESA = N.CODEMPRESA "
                                           "AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODPEDIDO = N.CODPEDIDO "
                                           "INNER JOIN CLIENTE C ON C.CODCLIENTE = N.CODCLIENTE WHERE ")
                                + onde.Texto,
                            onde);
    return LerLista(q, false);
}

bool TPedidoIRelacionadoDAO::RetornaDocumentoOrigem(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido, const QString& Codprod,
                                                    const QString& Codgrade, QString& Empresa, QString& Docto,
                                                    QString& Comp)
{
    TSQLQuery q(Conexao());
    // FIRST 1 without ORDER BY: when an item has several links, which one answers is up to the
    // database. The kind of link is not tested here.
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM FROM PEDIDOIRELACIONADO "
                              "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                              "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(Codgrade);
    q.Open();
    // On false the three output arguments keep what the caller had in them, so the result must be
    // checked before they are used.
    if (q.IsEmpty())
        return false;
    // This is the company of the link row itself, which the condition already made equal to
    // Codempresa.
    Empresa = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
    Docto = q.FieldByName(QStringLiteral("DOCTOORIGEM")).AsString();
    Comp = q.FieldByName(QStringLiteral("COMPDOCTOORIGEM")).AsString();
    q.Close();
    return true;
}
