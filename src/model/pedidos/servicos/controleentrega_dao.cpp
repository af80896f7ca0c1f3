/*
 * Answers whether delivery-control rows exist and deletes them, one statement per call, over the
 * connection pointer each DAO was given. The two reads run a query object local to the call, while
 * the three deletes hand their text and named values to db::ExecutarSql. No method starts a
 * transaction or touches a second table, so clearing an order's rows, a header and its routes
 * takes separate calls.
 */
#include "model/pedidos/servicos/controleentrega_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

bool TControleentregaDao::TabelaVazia()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" SELECT FIRST 1 CODEMPRESA FROM CONTROLEENTREGA ");
    q.Open();
    return q.IsEmpty();
}

bool TControleentregaDao::ExistePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    // Blanks are judged on trimmed copies, but the values bound below are the originals, with any
    // surrounding spaces.
    if (Codempresa.trimmed().isEmpty() || Tipopedido.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM CONTROLEENTREGA WHERE CODEMPRESA = :CODEMPRESA "
                                  "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipopedido);
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codpedido);
        q.Open();
        // COUNT(*) gives one row even when nothing matches, so the field can be read without
        // testing for an empty result.
        return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    } catch (const std::exception& e) {
        // This call has to throw: no return follows it, and coming back from it would leave the
        // bool result undefined.
        pedidos::FalhaComClasse(QStringLiteral(
            "Houve um erro ao verificar se existe algum registro do pedido na tabela CONTROLEENTREGA."), e);
    }
}

void TControleentregaDao::ExcluiPedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM CONTROLEENTREGA WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipopedido}, {QStringLiteral("P"), Codpedido}});
}

void TControleentregacabecDao::Exclui(const QString& Codempresa, const QString& Codcontentrega)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM CONTROLEENTREGACABEC WHERE CODEMPRESA = :E AND CODCONTENTREGA = :C"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codcontentrega}});
}

void TControleentregarotaDao::Exclui(const QString& Codempresa, const QString& Codcontentrega, const QString& Codrota)
{
    // The route is part of the key, so the other routes of the same control stay.
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM CONTROLEENTREGAROTA WHERE CODEMPRESA = :E AND CODCONTENTREGA = :C "
                                   "AND CODROTA = :R"),
                    {{QStringLiteral("E"), Codempresa}, {QStringLiteral("C"), Codcontentrega}, {QStringLiteral("R"), Codrota}});
}
