/*
 * Keeps the PARAMECF row of a branch: whole-row reads and deletes use the inherited model methods,
 * while single columns go through SQL given to Consulta. Insere and Exclui turn a failure into the
 * error raised by FalhaDeGravacao; elsewhere exceptions pass on as they come. Both switch readers
 * look at the table's column list first, so a database without the column answers false instead of
 * failing on the SELECT.
 */
#include "params/pdv/paramecf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dao_parametros.h"

namespace {

const QString kDaoParamecf = QStringLiteral("TParamecfDao");


}  // namespace

TParamecfDao::TParamecfDao(TCustomConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMECF")) {}

std::unique_ptr<TParamecf> TParamecfDao::Busca(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}

// Only CODEMPRESA is named, so the other columns start with whatever the database gives them.
// Nothing follows the catch, which therefore relies on FalhaDeGravacao throwing.
bool TParamecfDao::Insere(const QString& Codempresa)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA) VALUES (:CODEMPRESA)"),
                                parametros::DaFilial(Codempresa));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("gerar"), kDaoParamecf, e);
    }
}

// With no model passed, the branch condition alone picks the rows; a branch without a row gives
// false, not an error.
bool TParamecfDao::Exclui(const QString& Codempresa)
{
    try {
        return ExcluirModelo(nullptr, parametros::DaFilial(Codempresa)) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("apagar"), kDaoParamecf, e);
    }
}

bool TParamecfDao::UsaConciliacaoCartao(const QString& Codempresa)
{
    if (!Conexao()->ColunasDaTabela(Tabela()).contains(QStringLiteral("USACONCILIACAOCARTAO")))
        return false;
    // A blank code, such as "  ", drops the WHERE, so the first row returned decides, whatever its
    // branch.
    TSQLQuery& q = Codempresa.trimmed().isEmpty()
                       ? Consulta(QStringLiteral("SELECT USACONCILIACAOCARTAO FROM PARAMECF"))
                       : Consulta(QStringLiteral("SELECT USACONCILIACAOCARTAO FROM PARAMECF WHERE CODEMPRESA = "
                                                 ":CODEMPRESA"),
                                  parametros::DaFilial(Codempresa));
    q.Open();
    // Read before Close, while the row is still open. No row counts as off, and so does a
    // lower-case "s".
    const bool usa = !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("S");
    q.Close();
    return usa;
}

// Stores Valor as given. Without a row for the branch it returns false and creates none.
bool TParamecfDao::GravaConciliacaoCartao(const QString& Codempresa, const QString& Valor)
{
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PARAMECF SET USACONCILIACAOCARTAO = :VALOR "
                                           "WHERE CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("VALOR"), Valor},
                                              {QStringLiteral("CODEMPRESA"), Codempresa}}));
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

bool TParamecfDao::UsaPosto(const QString& Codempresa)
{
    if (!Conexao()->ColunasDaTabela(Tabela()).contains(QStringLiteral("USAPOSTO")))
        return false;
    TSQLQuery& q = Consulta(QStringLiteral("SELECT COALESCE(USAPOSTO, 'N') AS POSTO FROM PARAMECF WHERE CODEMPRESA = "
                                           ":CODEMPRESA"),
                            parametros::DaFilial(Codempresa));
    q.Open();
    const bool usa = !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("S");
    q.Close();
    return usa;
}

QStringList TParamecfDao::GruposCombustivel()
{
    // Covers all branches. Null and blank groups are filtered out, but the text comes back
    // untrimmed, so " 01" and "01" are two entries; no order is set.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT DISTINCT GRUPOCOMBUSTIVEL FROM PARAMECF WHERE "
                                           "TRIM(COALESCE(GRUPOCOMBUSTIVEL, '')) <> ''"));
    q.Open();
    QStringList grupos;
    for (; !q.Eof(); q.Next())
        grupos << q.Fields(0).AsString();
    q.Close();
    return grupos;
}
