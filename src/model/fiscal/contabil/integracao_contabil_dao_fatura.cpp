// The reads of the accounting integration rules that the issuing form asks
// for.
#include "core/db/sql_connection.h"
#include "model/fiscal/contabil/integracao_contabil_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

QVariant TIntcontabilcDao::TipoContabilizacaoPosterior(const QString& CodEmpresa, const QString& CodOper)
{
    // FORM is not tested and no order is requested, so with headers for several forms the value
    // comes from whichever row the database returns first.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT TPCONTABPOSTERIOR FROM INTCONTABILC WHERE CODEMPRESA = :E AND "
                                            "CODOPER = :O"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("O"), CodOper}});
}

void TIntcontabiliDao::AbreRegrasDaOperacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodOper)
{
    // The query is the caller's and may still hold another statement; since << appends, the old
    // text must go first. It is left open for the caller to read and close.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM INTCONTABILI WHERE CODEMPRESA = :E AND CODOPER = :O");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("O")).SetAsString(CodOper);
    Query.Open();
}

QString THistctbDao::DescricaoHistorico(const QString& Codigohis)
{
    TSQLQuery h(Conexao());
    h.SQL() << QStringLiteral("SELECT DESCRICAO FROM HISTCTB WHERE CODIGOHIS = :C");
    h.ParamByName(QStringLiteral("C")).SetAsString(Codigohis);
    h.Open();
    // A missing history and one with an empty description give the same empty text.
    return h.Eof() ? QString() : h.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

void TIntcontactiDao::PreparaContasDoCodigo(TSQLQuery& Query)
{
    // The text is appended without clearing, so Query must arrive with no SQL. LIKE lets a caller
    // bind % to take in every branch.
    Query.SQL() << QStringLiteral("SELECT * FROM INTCONTACTI WHERE CODCONTA = :PCodConta AND CODEMPRESA "
                                  "LIKE :PCodEmpresa");
}
