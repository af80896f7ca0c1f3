/*
 * Keeps the prescription numbers of order items, addressed by company, order type, order, product
 * and grade. A row can be added from a filled object or straight from its values; only the first
 * way rewords a failure. Reads either build an object for one item or open a query that the caller
 * supplies and goes on using. Deletions work by condition alone, for one item or for the whole
 * order, and the caller decides when the transaction ends.
 */
#include "model/pedidos/itens/receituarios/pedidoireceituario_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

TPedidoireceituarioDao::TPedidoireceituarioDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIRECEITUARIO"))
{
}

// Mind the argument order: grade, product, order here, but order, product, grade in ExcluiDoItem.
// All are QString, so swapped arguments compile and simply find no row or the wrong one.
std::unique_ptr<TPedidoireceituario> TPedidoireceituarioDao::RetornaReceituario(const QString& Codempresa,
                                                                                const QString& Tipopedido,
                                                                                const QString& Codgrade,
                                                                                const QString& Codprod,
                                                                                const QString& Codpedido)
{
    // The condition carries no order. If an item has several rows, callers should not count on
    // which of them comes back.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                                "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                                 {{QStringLiteral("CODEMPRESA"), Codempresa},
                                  {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                  {QStringLiteral("CODPEDIDO"), Codpedido},
                                  {QStringLiteral("CODPROD"), Codprod},
                                  {QStringLiteral("CODGRADE"), Codgrade}}));
}

bool TPedidoireceituarioDao::Inserir(const TPedidoireceituario& Receituario)
{
    try {
        // InserirModelo gets the caller's own object, not a copy; the cast is there only for the
        // const.
        InserirModelo(const_cast<TPedidoireceituario*>(&Receituario));
    } catch (const std::exception& e) {
        // The DAO's name is passed as text for the message, so it has to be changed by hand if the
        // class is renamed.
        pedidos::FalhaDeEscrita("inserir", "TPedidoireceituarioDao", e);
    }
    return true;
}

void TPedidoireceituarioDao::AbreReceituariosDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The query is closed and emptied first because it may come from an earlier use, and << only
    // adds to the text already there.
    Query.Close();
    Query.SQL().clear();
    // GROUP BY folds equal numbers into one row: items with 10, 10 and 12 give 10 and 12. Items
    // without a number form a group too, so a blank row can appear among the results.
    Query.SQL() << QStringLiteral("SELECT NUMRECEITUARIO FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :PCODEMPRESA "
                                  "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO GROUP BY NUMRECEITUARIO");
    Query.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    Query.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    // Left open on purpose: the caller reads the rows and closes the query.
    Query.Open();
}

// The invoice entry form's prescriptions and deletions (entryform/commands).

void TPedidoireceituarioDao::ExcluiDoItem(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codprod, const QString& Codgrade)
{
    // No row object is given (nullptr), so the condition alone chooses what is deleted. All five
    // columns are needed: without the grade, the other grades of the same product in the order
    // would lose their prescriptions too.
    ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP "
                                                       "AND CODPROD = :PR AND CODGRADE = :PG"),
                                        {{QStringLiteral("PE"), Codempresa},
                                         {QStringLiteral("PT"), Tipopedido},
                                         {QStringLiteral("PP"), Codpedido},
                                         {QStringLiteral("PR"), Codprod},
                                         {QStringLiteral("PG"), Codgrade}}));
}

void TPedidoireceituarioDao::ExcluiDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                            const QString& Codpedido)
{
    // The same deletion without product and grade. A blank argument is compared as it stands and
    // does not widen the deletion, unlike the blank kit code in TPedidoikitDao::ExcluiComponentes.
    // The caller is not told how many rows went.
    ExcluirModelo(nullptr, TCondicaoSQL(QStringLiteral("CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                                       "CODPEDIDO = :PCODPEDIDO"),
                                        {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                         {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                                         {QStringLiteral("PCODPEDIDO"), Codpedido}}));
}

void TPedidoireceituarioDao::InsereNumero(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codprod, const QString& Codgrade,
                                          const QString& Numreceituario)
{
    // This is a plain INSERT and does not look for an existing row. To replace an item's number,
    // call ExcluiDoItem first; otherwise the new number is added beside the old one or refused by
    // the table.
    TSQLQuery& q = Consulta(
        QStringLiteral("INSERT INTO PEDIDOIRECEITUARIO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                       "NUMRECEITUARIO) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODPROD, :PCODGRADE, "
                       ":PNUMRECEITUARIO)"),
        TCondicaoSQL({}, {{QStringLiteral("PCODEMPRESA"), Codempresa},
                          {QStringLiteral("PTIPOPEDIDO"), Tipopedido},
                          {QStringLiteral("PCODPEDIDO"), Codpedido},
                          {QStringLiteral("PCODPROD"), Codprod},
                          {QStringLiteral("PCODGRADE"), Codgrade},
                          {QStringLiteral("PNUMRECEITUARIO"), Numreceituario}}));
    q.ExecSQL();
}
