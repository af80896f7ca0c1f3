/*
 * Stores and reads the links between order items and the items of earlier documents, and sums the
 * quantity already linked. Conditions come from the same builders as those of returned items, and
 * both list reads end in one shared reader. The remittance read first asks a second DAO, created
 * on first use over the same connection, which operation types count as remittances. No method
 * here opens or commits a transaction.
 */
#include "model/pedidos/pedidoirelacionado_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedidoidevolucao_sql.h"
#include "params/cdoperc.h"

namespace {

const char* const kDaoRelacionados = "TPedidoIRelacionadoDAO";

// CDOPERC.FATURAMENTOENTREGAFUTURA of a simple remittance, which delivers
// goods billed earlier.
constexpr int kRemessaEntregaFutura = 2;

}  // namespace

// The connection is also kept here because the operation types' DAO is created later from it.
TPedidoIRelacionadoDAO::TPedidoIRelacionadoDAO(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIRELACIONADO")), conexao_(Conexao)
{
}

TPedidoIRelacionadoDAO::~TPedidoIRelacionadoDAO() = default;

// Created on the first call and kept for the next ones, so an object that never reads remittances
// does not build it.
TCdopercDaoImpl& TPedidoIRelacionadoDAO::operacoes()
{
    if (!operacoes_)
        operacoes_ = std::make_unique<TCdopercDaoImpl>(conexao_);
    return *operacoes_;
}

// Answers nullptr instead of an empty list when the query has no rows. ComUnidade requires
// UNIDADESAIDA among the selected columns; without it, the links' Unidade stays empty.
std::unique_ptr<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::ler(TSQLQuery& Query, bool ComUnidade)
{
    auto lista = std::make_unique<TColPedidoIRelacionado>();
    Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        std::shared_ptr<TPedidoIRelacionado> link(l.Novo<TPedidoIRelacionado>());
        if (ComUnidade)
            link->SetUnidade(Query.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString());
        lista->Add(std::move(link));
        return true;
    });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Every value is compared as given, so an empty grade or an id of 0 has to match the stored one.
// Links whose item is not in PEDIDOI are dropped by the inner join that brings the unit.
std::unique_ptr<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::RetornaRelacionados(
    int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
    const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item)
{
    const QString r = QStringLiteral("R");
    TCondicaoSQL onde;
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPORELACIONADO"), TipoRelacionado, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODEMPRESA"), Codempresa, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPEDIDO"), Codpedido, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPROD"), Codprod, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODGRADE"), Codgrade, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("SEQUENCIA"), Sequencia, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEM"), Id_Item, r);
    TSQLQuery& q = Consulta(QStringLiteral("SELECT R.*, P.UNIDADESAIDA FROM PEDIDOIRELACIONADO R "
                                           "INNER JOIN PEDIDOI P ON P.CODEMPRESA = R.CODEMPRESA "
                                           "AND P.CODPEDIDO = R.CODPEDIDO AND P.CODPROD = R.CODPROD "
                                           "AND P.CODGRADE = R.CODGRADE AND P.ID_ITEM = R.ID_ITEM WHERE ")
                                + onde.Texto,
                            onde);
    return ler(q, true);
}

bool TPedidoIRelacionadoDAO::Inserir(const TPedidoIRelacionado& Link)
{
    try {
        InserirModelo(const_cast<TPedidoIRelacionado*>(&Link));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoRelacionados, e);
    }
    return true;
}

// One insert per link, in list order; an empty list answers true. Links inserted before a failure
// are left for the caller's transaction to undo.
bool TPedidoIRelacionadoDAO::InserirLista(const TColPedidoIRelacionado& Lista)
{
    for (const auto& link : Lista.Itens())
        if (!Inserir(*link))
            return false;
    return true;
}

// Each empty text or number of 0 or less is left out of the condition and so widens the delete.
// TipoRelacionado follows another rule: 0 is a valid kind, and only a negative one stands for any
// kind. The answer does not tell whether a link matched.
bool TPedidoIRelacionadoDAO::Excluir(int TipoRelacionado, const QString& Codempresa, const QString& Tipopedido,
                                     const QString& Codpedido, const QString& Codprod, const QString& Codgrade,
                                     int Sequencia, int Id_Item, const QString& CodEstoque,
                                     const QString& TipoEstoque, const QString& DoctoOrigem,
                                     const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem,
                                     int Id_ItemOrigem)
{
    TCondicaoSQL onde;
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODEMPRESA"), Codempresa);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPOPEDIDO"), Tipopedido);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODPEDIDO"), Codpedido);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODPROD"), Codprod);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODGRADE"), Codgrade);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("SEQUENCIA"), Sequencia);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("ID_ITEM"), Id_Item);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("CODESTOQUE"), CodEstoque);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPOESTOQUE"), TipoEstoque);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("TIPODOCTOORIGEM"), TipoDoctoOrigem);
    pedidos::CondicaoSeInformado(onde, QStringLiteral("ID_ITEMORIGEM"), Id_ItemOrigem);
    // Future delivery is the only kind of link there is: the kind alone
    // selects the whole table.
    const bool semCondicao = onde.Texto.isEmpty();
    // Added with CondicaoIgual because CondicaoSeInformado would drop kind 0.
    if (TipoRelacionado >= 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("TIPORELACIONADO"), TipoRelacionado);
    try {
        // Thrown inside the try so that a missing condition is reported like a failed delete.
        if (semCondicao)
            throw Exception(QStringLiteral("Condição não informada."));
        TPedidoIRelacionado modelo;
        ExcluirModelo(&modelo, onde);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoRelacionados, e);
    }
    return true;
}

// Sums the quantity already linked to an origin item, without the part held by the order or item
// under edit. SomenteFaturados limits the sum to links whose order is invoiced; otherwise links of
// orders not yet invoiced count too.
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
    pedidos::CondicaoIgual(onde, QStringLiteral("CODEMPRESA"), Codempresa, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("COMPDOCTOORIGEM"), CompDoctoOrigem, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("DOCTOORIGEM"), DoctoOrigem, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODPROD"), Codprod, r);
    pedidos::CondicaoIgual(onde, QStringLiteral("CODGRADE"), Codgrade, r);
    // For a given lot, links whose order already has a lot movement of the product are left out.
    // Without a lot, that movement is not looked at.
    if (!CodEstoque.isEmpty()) {
        pedidos::CondicaoIgual(onde, QStringLiteral("CODESTOQUE"), CodEstoque, r);
        pedidos::CondicaoTexto(onde, pedidos::SemMovimentoLote(r));
    }
    // An id of 0 is compared like any other; only a negative one counts all origin items.
    if (Id_ItemOrigem >= 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEMORIGEM"), Id_ItemOrigem, r);
    // The order is compared only when both its type and code are given. With both and item -1 the
    // whole order is left out; with both and item 2, only its item 2. With neither and item -1,
    // nothing is left out.
    pedidos::ExcluiPedidoEmEdicao(onde, r, Tipopedido, Codpedido, Id_ItemExcluido,
                                  !Tipopedido.isEmpty() && !Codpedido.isEmpty());

    QString texto = QStringLiteral("SELECT COALESCE(SUM(R.QUANTIDADE), 0) AS QUANTIDADE FROM PEDIDOIRELACIONADO R");
    // The inner join drops links whose order header is not marked "S". It uses the header's
    // branch, type and code together, so that another order's header cannot match.
    if (SomenteFaturados)
        texto += QStringLiteral(" INNER JOIN PEDIDOC C ON C.CODEMPRESA = R.CODEMPRESA AND C.TIPOPEDIDO = R.TIPOPEDIDO "
                                "AND C.CODPEDIDO = R.CODPEDIDO AND C.FATURADO = 'S'");
    TSQLQuery& q = Consulta(texto + QStringLiteral(" WHERE ") + onde.Texto, onde);
    q.Open();
    // A sum without grouping gives exactly one row, and COALESCE turns the null of an empty
    // selection into 0, so the row is read without testing for the end.
    const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    q.Close();
    return quantidade;
}

// Reads an order item's links that went out on a valid remittance invoice: not cancelled, of a
// remittance operation type, and of an order marked as invoiced. Tipopedido and Codpedido are
// those of the relating order, not of the origin document.
std::unique_ptr<TColPedidoIRelacionado> TPedidoIRelacionadoDAO::RetornaRelacionadosRemessa(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codprod,
    const QString& Codgrade, int Id_ItemOrigem)
{
    // The remittance operation types come from the parameters' own DAO; the
    // invoice's operation must be one of them.
    auto remessas = operacoes().Lista(TCondicaoSQL(QStringLiteral("FATURAMENTOENTREGAFUTURA = :FATURAMENTOENTREGAFUTURA"),
                                                   {{QStringLiteral("FATURAMENTOENTREGAFUTURA"), kRemessaEntregaFutura}}));
    // Without a remittance operation type no invoice can qualify, so the link query is not run.
    if (!remessas)
        return nullptr;

    const QString r = QStringLiteral("R");
    // The fixed tests come first, and the conditions added below are joined to them by AND.
    TCondicaoSQL onde(QStringLiteral("N.CANCELADO <> 'S' AND P.FATURADO = 'S'"));
    QStringList operacoesRemessa;
    // Each operation type gets a numbered parameter, since one name can hold only one value. Two
    // types give "N.CODOPER IN (:CODOPER0, :CODOPER1)", with the values appended in the same
    // order.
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
    // Here 0 also means any origin item, while RetornaQuantidadeRelacionada compares 0 as an id.
    if (Id_ItemOrigem > 0)
        pedidos::CondicaoIgual(onde, QStringLiteral("ID_ITEMORIGEM"), Id_ItemOrigem, r);
    // The path runs from the link to the invoice of its order, then to that order's header and to
    // the invoice's customer. No customer column is selected or tested, but the inner join still
    // drops links whose invoice has no matching CLIENTE row.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT R.* FROM PEDIDOIRELACIONADO R "
                                           "INNER JOIN NFSAIDC N ON N.CODEMPRESA = R.CODEMPRESA "
                                           "AND N.TIPOPEDIDO = R.TIPOPEDIDO AND N.CODPEDIDO = R.CODPEDIDO "
                                           "INNER JOIN PEDIDOC P ON P.CODEMPRESA = N.CODEMPRESA "
                                           "AND P.TIPOPEDIDO = N.TIPOPEDIDO AND P.CODPEDIDO = N.CODPEDIDO "
                                           "INNER JOIN CLIENTE C ON C.CODCLIENTE = N.CODCLIENTE WHERE ")
                                + onde.Texto,
                            onde);
    // This selection has no UNIDADESAIDA, so the reader must not ask for the unit.
    return ler(q, false);
}
