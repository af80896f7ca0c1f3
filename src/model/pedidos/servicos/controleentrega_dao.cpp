#include "model/pedidos/servicos/controleentrega_dao.h"

#include "core/db/sql_connection.h"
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
        return q.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral(
            "Houve um erro ao verificar se existe algum registro do pedido na tabela CONTROLEENTREGA."), e);
    }
}
