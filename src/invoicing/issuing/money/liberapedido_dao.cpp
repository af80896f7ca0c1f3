/*
 * Stores release requests in LIBERAPEDIDO under status 'R' and later looks a request up by its
 * number to see whether it reached status 'A'. MaiorCodigo supplies the base for a new number, so
 * it runs before InsereRequisicao. No method here commits.
 */
#include "invoicing/issuing/money/liberapedido_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

int TLiberapedidoDao::MaiorCodigo()
{
    TSQLQuery qMax(conexao_);
    qMax.SQL() << QStringLiteral("SELECT MAX(CODLIBERACAO) FROM LIBERAPEDIDO");
    qMax.Open();
    // MAX without GROUP BY yields one row even from an empty table, so the 0 for "no requests"
    // rests on toInt turning text that is no number into 0.
    const int maximo = qMax.IsEmpty() ? 0 : qMax.Fields(0).AsString().trimmed().toInt();
    qMax.Close();
    return maximo;
}

void TLiberapedidoDao::InsereRequisicao(const QString& CodLiberacao, const QString& CodEmpresa,
                                        const QDateTime& DataReq, const QString& Dados, const QString& CodSenha)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO LIBERAPEDIDO (CODLIBERACAO, TIPOPEDIDO, CODEMPRESA, DATAREQ, STATUS, "
                              "DADOS, CODSENHA) VALUES (:L, '51', :E, :D, 'R', :DADOS, :S)");
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLiberacao);
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsDateTime(DataReq);
    q.ParamByName(QStringLiteral("DADOS")).SetAsMemo(Dados);
    q.ParamByName(QStringLiteral("S")).SetAsString(CodSenha);
    q.ExecSQL();
}

bool TLiberapedidoDao::RequisicaoAprovada(const QString& CodLiberacao)
{
    TSQLQuery q(conexao_);
    // FIRST 1 limits the rows and the second 1 is the constant selected, since only the existence
    // of a row matters.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM LIBERAPEDIDO WHERE CODLIBERACAO = :L AND TIPOPEDIDO = '51' AND "
                              "STATUS = 'A'");
    q.ParamByName(QStringLiteral("L")).SetAsString(CodLiberacao);
    q.Open();
    return !q.IsEmpty();
}
