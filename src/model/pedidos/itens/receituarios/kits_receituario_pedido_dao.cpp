/*
 * Stores and reads the kit rows of orders through two separate DAOs, one for the components sold
 * in an item and one for the components written off. Whole rows go through the model base
 * (InserirModelo, Acrescentar); the other methods send their own SQL and touch just the columns it
 * names, so the objects they return are partly filled. The reads with their own SQL use a local
 * query that ends with the call, while the component insert and delete of PEDIDOIKIT run on a
 * query obtained by reference from Consulta. No method here starts or commits a transaction.
 */
#include "model/pedidos/itens/receituarios/kits_receituario_pedido_dao.h"

#include "core/db/sql_query.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

TBaixanfDao::TBaixanfDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("BAIXANF")) {}

// True is the only value this returns, so a caller learns of a failure by the exception and not by
// testing for false.
bool TBaixanfDao::Inserir(const TBaixanf& Baixanf)
{
    try {
        // The cast only removes const to suit InserirModelo's parameter; the row still belongs to
        // the caller.
        InserirModelo(const_cast<TBaixanf*>(&Baixanf));
    } catch (const std::exception& e) {
        // Rewraps what derives from std::exception, with the operation and the DAO's name put into
        // the message. Anything else thrown passes through as it is.
        pedidos::FalhaDeEscrita("inserir", "TBaixanfDao", e);
    }
    return true;
}

// The five columns listed are those that place a component: company, order type, order, kit and
// product. Quantity and price are left out of the list.
TPedidoikitDao::TPedidoikitDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIKIT"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODKIT"), QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TColPedidoikit> TPedidoikitDao::RetornarLista(const TCondicaoSQL& Condicao)
{
    auto lista = std::make_unique<TColPedidoikit>();
    // Acrescentar fills the list and answers how many rows it added. With 0 the empty list is
    // dropped and the caller gets nullptr, so the result must be tested before use.
    if (Acrescentar(*lista, Condicao) == 0)
        return nullptr;
    return lista;
}

QList<TPedidoikit> TPedidoikitDao::ComponentesDoPedido(const QString& Codempresa, const QString& Tipopedido,
                                                       const QString& Codpedido, const QString& Codkit)
{
    // A query of its own, so a caller may run this while another result of the DAO is still open.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT WHERE CODEMPRESA = :E AND "
                              "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODKIT = :K");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("K")).SetAsString(Codkit);
    q.Open();
    QList<TPedidoikit> componentes;
    for (q.First(); !q.Eof(); q.Next()) {
        // A fresh object for each row. Only product, quantity and unit price are set: company,
        // type, order and kit stay empty, and must be filled in before such a row is handed to
        // InsereComponente.
        TPedidoikit c;
        c.SetCodprod(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        c.SetQuantidade(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        c.SetPrecounit(q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat());
        componentes << c;
    }
    return componentes;
}

QList<TPedidoikit> TPedidoikitDao::ComponentesDoVendido(const QString& Codempresa, const QString& Codpedido,
                                                        const QString& Codkit)
{
    TSQLQuery q(Conexao());
    // The order type is fixed in the text, so there is no :T to bind. The price is not selected
    // either, and Precounit stays 0 in the rows returned, which here does not mean a free
    // component.
    q.SQL() << QStringLiteral("SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' "
                              "AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD");
    q.ParamByName(QStringLiteral("E")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("K")).SetAsString(Codkit);
    q.Open();
    QList<TPedidoikit> componentes;
    // No First() is called: the loop counts on Open leaving the query on the first row, and an
    // empty result gives an empty list.
    for (; !q.Eof(); q.Next()) {
        TPedidoikit c;
        c.SetCodprod(q.FieldByName(QStringLiteral("CODPROD")).AsString());
        c.SetQuantidade(q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        componentes << c;
    }
    return componentes;
}

void TPedidoikitDao::ExcluiComponentes(const QString& Codempresa, const QString& Tipopedido,
                                       const QString& Codpedido, const QString& Codkit)
{
    QString sql = QStringLiteral("DELETE FROM PEDIDOIKIT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
    TCondicaoSQL v({}, {{QStringLiteral("E"), Codempresa},
                        {QStringLiteral("T"), Tipopedido},
                        {QStringLiteral("P"), Codpedido}});
    // A blank kit code widens the deletion to all kits of the order. For example, "  " trims to
    // empty and the text stays at three conditions, while " 12 " adds the fourth and binds "12".
    // Text and parameter are added together, since :K must be bound exactly when the statement has
    // it.
    if (!Codkit.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CODKIT = :K");
        v.Parametros.append({QStringLiteral("K"), Codkit.trimmed()});
    }
    Consulta(sql, v).ExecSQL();
}

void TPedidoikitDao::InsereComponente(const TPedidoikit& c)
{
    // The text is the same on each call and only the values change. The row must already carry its
    // five key columns, as nothing here checks them.
    TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO PEDIDOIKIT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, "
                                           "CODPROD, QUANTIDADE, PRECOUNIT) VALUES (:E, :T, :P, :K, :C, :Q, :U)"),
                            TCondicaoSQL({}, {{QStringLiteral("E"), c.GetCodempresa()},
                                              {QStringLiteral("T"), c.GetTipopedido()},
                                              {QStringLiteral("P"), c.GetCodpedido()},
                                              {QStringLiteral("K"), c.GetCodkit()},
                                              {QStringLiteral("C"), c.GetCodprod()},
                                              {QStringLiteral("Q"), c.GetQuantidade()},
                                              {QStringLiteral("U"), c.GetPrecounit()}}));
    q.ExecSQL();
}

// Gives one entry for each write-off row, not one for each distinct lot: two components from lot
// "A" give "A", "A". The product codes are not returned, so only the CODPROD order lets a caller
// match lots to components by position.
QStringList TBaixanfDao::LotesDoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodKit)
{
    TSQLQuery kit(Conexao());
    kit.SQL() << QStringLiteral("SELECT LOTE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :N "
                                "AND CODKIT = :K ORDER BY CODPROD");
    kit.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    kit.ParamByName(QStringLiteral("T")).Value = TipoPedido;
    kit.ParamByName(QStringLiteral("N")).Value = CodPedido;
    kit.ParamByName(QStringLiteral("K")).Value = CodKit;
    kit.Open();
    QStringList lotes;
    for (; !kit.Eof(); kit.Next())
        lotes << kit.FieldByName(QStringLiteral("LOTE")).AsString();
    return lotes;
}

// --- the entry form's imports (importacao_*_dig_em_nf) ----------------------

void TBaixanfDao::InsereComponenteDoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                        const QString& CodKit, const QString& CodProd, double Quantidade,
                                        double PrecoVenda)
{
    // Names seven columns and leaves cost, unit and lot out of the statement, whereas Inserir
    // hands over the whole model row. There is no catch here, so a failure is not reworded as it
    // is in Inserir. :P is the order, hence :R for the product.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO BAIXANF (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODKIT, CODPROD, QUANTIDADE, "
                                   "PRECOVENDA) VALUES (:E, :T, :P, :K, :R, :Q, :V)"),
                    {{QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("T"), TipoPedido},
                     {QStringLiteral("P"), CodPedido},
                     {QStringLiteral("K"), CodKit},
                     {QStringLiteral("R"), CodProd},
                     {QStringLiteral("Q"), Quantidade},
                     {QStringLiteral("V"), PrecoVenda}});
}
