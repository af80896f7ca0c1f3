// The deletes of an old-style quote's rows: header side (TOrccabeDaoImpl)
// and item side (TOrcitemDaoImpl). Table names are the program's own.
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/orccabe_dao.h"
#include "model/pedidos/pedido/orcitem_dao.h"

bool TOrccabeDaoImpl::ExcluirOrccabe(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCCABE"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::ExcluirOrcconvenio(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCCONVENIO"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::ExcluirOrcerro(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCERRO"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC").arg(Tabela);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TOrccabeDaoImpl", e);
    }
}

bool TOrcitemDaoImpl::ExcluirOrcitem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                                     const QString& Codgrade)
{
    return excluir(QStringLiteral("ORCITEM"), Codempresa, Codorc, Codprod, &Codgrade);
}

bool TOrcitemDaoImpl::ExcluirOrcitempromocao(const QString& Codempresa, const QString& Codorc, const QString& Codprod)
{
    return excluir(QStringLiteral("ORCITEMPROMOCAO"), Codempresa, Codorc, Codprod, nullptr);
}

bool TOrcitemDaoImpl::ExcluirOrcitenskit(const QString& Codempresa, const QString& Codorc, const QString& Codprod)
{
    return excluir(QStringLiteral("ORCITENSKIT"), Codempresa, Codorc, Codprod, nullptr);
}

bool TOrcitemDaoImpl::excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc,
                              const QString& Codprod, const QString* Codgrade)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC "
                                  "AND CODPROD = :CODPROD%2")
                       .arg(Tabela, Codgrade ? QStringLiteral(" AND CODGRADE = :CODGRADE") : QString());
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        if (Codgrade)
            q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(*Codgrade);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TOrcitemDaoImpl", e);
    }
}
