/*
 * Reads a branch's PARANFSE settings and city-hall identifier and switches on its permission to
 * change the ISS rate. The whole row comes through the base DAO's Primeiro, while the narrower
 * statements go through Consulta with the branch code as a bound parameter.
 */
#include "params/faturamento/paranfse.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dao_parametros.h"

#include <typeinfo>

TParanfseDao::TParanfseDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARANFSE")) {}

std::unique_ptr<TParanfse> TParanfseDao::Busca(const QString& Codempresa)
{
    return Primeiro(parametros::DaFilial(Codempresa));
}

void TParanfseDao::LiberaAlteracaoISS(const QString& Codempresa)
{
    // The WHERE is already in the statement, so the condition has no text and only carries the
    // parameter value. A branch without a row is left as it is, with no error.
    TSQLQuery& q = Consulta(QStringLiteral("UPDATE PARANFSE SET PERMITEALTERARISS = 'S' WHERE CODEMPRESA = :CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa}}));
    q.ExecSQL();
}

int TParanfseDao::RetornaIdPrefeitura(const QString& Codempresa)
{
    if (Codempresa.trimmed().isEmpty())
        return 0;
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT PARANFSE.PREFEITURA FROM PARANFSE WHERE PARANFSE.CODEMPRESA = :CODEMPRESA"),
            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa}}));
        // q refers to a query that outlives this method, so it is closed here once the value has
        // been copied out.
        q.Open();
        const int prefeitura = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PREFEITURA")).AsInteger();
        q.Close();
        return prefeitura;
    } catch (const db::EDatabaseError& e) {
        // The database's codes go along for callers that react to them.
        throw db::EDatabaseError(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + e.Message()
                                     + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()),
                                 e.SqlCode(), e.GdsCodes(), e.Sql());
    } catch (const std::exception& e) {
        // EMovanta exceptions give their own class name; for others typeid supplies the runtime
        // type's name, whose form depends on the compiler.
        const auto* nossa = dynamic_cast<const EMovanta*>(&e);
        const QString classe = QString::fromLatin1(nossa ? nossa->ClassName() : typeid(e).name());
        throw Exception(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + MensagemDe(e)
                        + QLatin1Char('\r') + classe);
    }
}
