/*
 * Stores, reads and deletes vehicle rows, mostly through the table DAO base, which turns
 * TPedidoiVeiculo objects into rows and back. Methods select either by the full six-column item
 * key or by its first three columns, which cover a whole order. One group runs its work inside
 * ComoGenerico, naming the operation under way; the entry form's methods and RetornaLinhaItem call
 * the database directly, so a failure there reaches the caller as it was raised.
 */
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"

#include "core/funcoes/excecao.h"
#include "core/db/sql_query.h"
#include "core/db/sql_direto.h"

// The six names are the row's key. Excluir passes only an object and depends on this list to find
// the row, so dropping a column here would widen what it deletes.
TPedidoiVeiculoDAO::TPedidoiVeiculoDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIVEICULO"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("ID_ITEM")})
{
}

bool TPedidoiVeiculoDAO::Inserir(TPedidoiVeiculo& Veiculo)
{
    // There is no false result: the method either returns true or leaves by an exception.
    ComoGenerico(db::OperacaoTabela::Inserir, [&] { InserirModelo(&Veiculo); });
    return true;
}

bool TPedidoiVeiculoDAO::Atualizar(const TPedidoiVeiculo& Veiculo, const TCondicaoSQL& Where)
{
    // An empty condition would rewrite every vehicle of every order.
    if (Where.Texto.trimmed().isEmpty())
        throw Exception(QStringLiteral("Não foi possível atualizar o registro na tabela PEDIDOIVEICULO. "
                                       "Condição não informada."));
    // The number of rows updated is not looked at, so true means that the statement ran, even when
    // the condition matched no row.
    ComoGenerico(db::OperacaoTabela::Atualizar, [&] { AtualizarModelo(&Veiculo, Where); });
    return true;
}

bool TPedidoiVeiculoDAO::Excluir(const TPedidoiVeiculo& Veiculo)
{
    // No condition is given, so the key values inside Veiculo pick the row and its other columns
    // do not matter. The row count becomes the answer: 0 deleted rows give false, without an
    // exception.
    return ComoGenerico(db::OperacaoTabela::Excluir, [&] { return ExcluirModelo(&Veiculo) > 0; });
}

int TPedidoiVeiculoDAO::ExcluirDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return ComoGenerico(db::OperacaoTabela::Excluir, [&] {
        // With a null object the condition alone selects the rows. It names three of the six key
        // columns, so an order with vehicles on items 1, 2 and 3 loses all three rows and the
        // result is 3.
        return ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
                                                                  ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                                   {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                    {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                                    {QStringLiteral("CODPEDIDO"), CodPedido}}));
    });
}

std::unique_ptr<TPedidoiVeiculo> TPedidoiVeiculoDAO::Retornar(const TCondicaoSQL& Where)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(Where); });
}

void TPedidoiVeiculoDAO::PercorrerDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido,
                                           const std::function<void(std::unique_ptr<TPedidoiVeiculo>)>& Linha)
{
    // The whole walk, the calls to Linha included, runs inside ComoGenerico, so an exception
    // thrown by the callback passes through it too.
    ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        Selecionar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                               "AND CODPEDIDO = :CODPEDIDO"),
                                {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                 {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                                 {QStringLiteral("CODPEDIDO"), CodPedido}}),
                   {}, [&](const db::TLeitorModelo& l) {
                       // Each row becomes a new object owned by the callback, which may keep it
                       // after the walk. Linha returns nothing, so it cannot ask to stop early;
                       // only an exception ends the walk before the last row.
                       Linha(std::unique_ptr<TPedidoiVeiculo>(l.Novo<TPedidoiVeiculo>()));
                       return true;
                   });
    });
}

QVariantMap TPedidoiVeiculoDAO::RetornaLinhaItem(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& CodProd,
                                                 const QString& CodGrade, const QString& IdItem)
{
    TSQLQuery q(Conexao());
    // SELECT * also brings columns that TPedidoiVeiculo does not declare, so the map follows the
    // table and not the class.
    q.SQL() << QStringLiteral("SELECT * FROM PEDIDOIVEICULO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                              "AND CODPROD = :PR AND CODGRADE = :G AND ID_ITEM = :I");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PR")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    // The item id arrives as text and is bound as text, unlike the int taken by
    // ExcluiVeiculoDoItem; it must hold a number for the comparison with ID_ITEM to work.
    q.ParamByName(QStringLiteral("I")).SetAsString(IdItem);
    q.Open();
    QVariantMap linha;
    // Only the current row is copied, as the key identifies a single item. The map is ordered by
    // name and its lookups are case-sensitive, so callers must use the names as the query reports
    // them.
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName(), q.Fields(i).AsVariant());
    q.Close();
    return linha;
}

// The invoice entry form's deletions and billing checks (entryform/commands).

void TPedidoiVeiculoDAO::ExcluiVeiculosDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedido)
{
    // Selects the same rows as ExcluirDoPedido, but outside ComoGenerico and without reporting how
    // many went.
    ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP"),
                                        {{QStringLiteral("PE"), CodEmpresa},
                                         {QStringLiteral("PT"), TipoPedido},
                                         {QStringLiteral("PP"), CodPedido}}));
}

void TPedidoiVeiculoDAO::ExcluiVeiculoDoItem(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& CodProd,
                                             const QString& CodGrade, int IdItem)
{
    // All six key columns are needed: with the same product and grade on items 1 and 2, leaving
    // out ID_ITEM would delete both vehicles.
    ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP "
                                                       "AND CODPROD = :PR AND CODGRADE = :PG AND ID_ITEM = :PI"),
                                        {{QStringLiteral("PE"), CodEmpresa},
                                         {QStringLiteral("PT"), TipoPedido},
                                         {QStringLiteral("PP"), CodPedido},
                                         {QStringLiteral("PR"), CodProd},
                                         {QStringLiteral("PG"), CodGrade},
                                         {QStringLiteral("PI"), IdItem}}));
}

bool TPedidoiVeiculoDAO::ExisteVeiculoDeOperacao(const QString& CodEmpresa, const QString& TipoPedido,
                                                 const QString& CodPedido, const QString& InicioOperacao)
{
    // One matching row settles the answer, so FIRST 1 spares reading the rest. With InicioOperacao
    // '1', the operations ' 1' and '12' match, '21' does not, and a NULL operation never does.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOIVEICULO I WHERE I.CODEMPRESA = :E AND "
                                          "I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND TRIM(I.TIPOOPERACAO) STARTING WITH :O"),
                           {{QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("T"), TipoPedido},
                            {QStringLiteral("P"), CodPedido},
                            {QStringLiteral("O"), InicioOperacao}});
}
