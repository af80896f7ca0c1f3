/*
 * Reads the country list through the table DAO base and writes it with SQL of its own. Each write
 * binds its values by name through Consulta and then runs the statement with ExecSQL.
 */
#include "refdata/paises_dao.h"

#include "core/db/sql_query.h"

namespace paises {

TPaisesDao::TPaisesDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PAISES"), {QStringLiteral("CODPAIS")})
{
}

std::unique_ptr<TColPaises> TPaisesDao::Lista()
{
    auto lista = std::make_unique<TColPaises>();
    // The empty condition selects all rows.
    Acrescentar(*lista, TCondicaoSQL(), QStringLiteral("CODPAIS"));
    return lista;
}

void TPaisesDao::Inclui(const QString& CodPais, const QString& NomePais)
{
    // The statement names no columns, so the values follow the table's column order: the code must
    // be its first column and the name its second.
    TSQLQuery& q = Consulta(QStringLiteral("Insert Into Paises Values(:PCodPais, :PNomePais)"),
                            TCondicaoSQL(QString(), {{QStringLiteral("PCodPais"), CodPais}, {QStringLiteral("PNomePais"), NomePais}}));
    q.ExecSQL();
}

void TPaisesDao::Altera(const QString& CodPais, const QString& NomePais)
{
    // CodPais only finds the row, so a code cannot be changed here. An unknown code updates
    // nothing and raises no error of its own.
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

}  // namespace paises
