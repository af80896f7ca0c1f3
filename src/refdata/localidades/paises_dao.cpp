/*
 * Keeps the PAISES register: Lista fills models through the base class, the writes run their own
 * SQL with values bound by name, and the two name look-ups use a query that lives for the call.
 */
#include "refdata/localidades/paises_dao.h"

#include "core/db/sql_query.h"

namespace paises {

TPaisesDao::TPaisesDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PAISES"), {QStringLiteral("CODPAIS")})
{
}

std::unique_ptr<TColPaises> TPaisesDao::Lista()
{
    auto lista = std::make_unique<TColPaises>();
    Acrescentar(*lista, TCondicaoSQL(), QStringLiteral("CODPAIS"));
    return lista;
}

void TPaisesDao::Inclui(const QString& CodPais, const QString& NomePais)
{
    // No columns are named, so the values follow the table's own order: the code first, then the
    // name. A further column in PAISES would make this statement fail.
    TSQLQuery& q = Consulta(QStringLiteral("Insert Into Paises Values(:PCodPais, :PNomePais)"),
                            TCondicaoSQL(QString(), {{QStringLiteral("PCodPais"), CodPais}, {QStringLiteral("PNomePais"), NomePais}}));
    q.ExecSQL();
}

void TPaisesDao::Altera(const QString& CodPais, const QString& NomePais)
{
    // The code only finds the row and cannot be changed here. An unknown code updates nothing and
    // raises nothing.
    TSQLQuery& q = Consulta(QStringLiteral("Update Paises Set NomePais = :PNomePais Where CodPais = :PCodPais"),
                            TCondicaoSQL(QString(), {{QStringLiteral("PCodPais"), CodPais}, {QStringLiteral("PNomePais"), NomePais}}));
    q.ExecSQL();
}

void TPaisesDao::Exclui(const QString& CodPais)
{
    TSQLQuery& q = Consulta(QStringLiteral("Delete From Paises Where CodPais = :PCodPais"),
                            TCondicaoSQL(QString(), {{QStringLiteral("PCodPais"), CodPais}}));
    q.ExecSQL();
}

QList<QPair<QString, QString>> TPaisesDao::CodigosENomes()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODPAIS, NOMEPAIS FROM PAISES ORDER BY CODPAIS");
    q.Open();
    QList<QPair<QString, QString>> r;
    // Both texts are trimmed here, while RetornaNome gives the name with its blanks.
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()});
    return r;
}

QString TPaisesDao::RetornaNome(const QString& CodPais)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOMEPAIS FROM PAISES WHERE CODPAIS = :COD");
    q.ParamByName(QStringLiteral("COD")).SetAsString(CodPais);
    q.Open();
    // CODPAIS is compared with one code, so the first row is all that is read.
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

}  // namespace paises
