/*
 * Reads and deletes the ICMS credit records of credit-note invoices. Reads for an issued invoice
 * go by branch, number and series, while deletion goes by the order key. The general read relies
 * on the table name and model description set in the constructor; the other methods run their own
 * SQL on the same connection.
 */
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/sql_direto.h"

TNfSaidcCreditoICMSDao::TNfSaidcCreditoICMSDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("NFSAIDC_CREDITO_ICMS");
    // The meta-object describes the model's columns to the generic DAO, so it must belong to the
    // class that Retornar names.
    ClasseModelo = &TNfSaidcCreditoICMS::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TNfSaidcCreditoICMS> TNfSaidcCreditoICMSDao::Retornar(const TCondicaoSQL& Where)
{
    // The qualification is required: this class's own Retornar hides the base template of the same
    // name.
    return TGenericDAO::Retornar<TNfSaidcCreditoICMS>(Where);
}

TCreditoIcmsNota TNfSaidcCreditoICMSDao::RetornaCreditoNota(const QString& CodEmpresa, const QString& NumNF,
                                                            const QString& Serie)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DESCRICAO, OBSERVACAO_FISCAL, VALOR_CREDITO_ICMS FROM NFSAIDC_CREDITO_ICMS "
                              "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    // The members are filled by position, so this order must follow the declaration of
    // TCreditoIcmsNota. The values are taken before the query is closed.
    TCreditoIcmsNota credito{q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                             q.FieldByName(QStringLiteral("OBSERVACAO_FISCAL")).AsString().trimmed(),
                             q.FieldByName(QStringLiteral("VALOR_CREDITO_ICMS")).AsFloat()};
    q.Close();
    return credito;
}

// Serves as an existence test, since the number found is the one searched for: an empty result
// means that no credit row has it. One row is enough, hence FIRST 1.
QString TNfSaidcCreditoICMSDao::RetornaNumeroNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDC_CREDITO_ICMS WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.Open();
    const QString numero = q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return numero;
}

// The invoice entry form's deletion of a document (entryform/commands).

void TNfSaidcCreditoICMSDao::ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    // The order key finds the record even while its invoice number is still to be completed. When
    // no row matches, nothing is deleted.
    db::ExecutarSql(Conexao,
                    QStringLiteral("DELETE FROM NFSAIDC_CREDITO_ICMS WHERE CODEMPRESA = :PE AND TIPOPEDIDO = :PT"
                                   " AND CODPEDIDO = :PP"),
                    {{QStringLiteral("PE"), CodEmpresa}, {QStringLiteral("PT"), TipoPedido}, {QStringLiteral("PP"), CodPedido}});
}
