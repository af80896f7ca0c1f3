/*
 * Finds CIDADES rows by code, by state or all together and gives the caller objects it owns. The
 * two list look-ups write their own SQL and hand the query to lista, which fills the collection,
 * releases the queries and turns zero rows into nullptr. Busca leaves the SQL to the base class
 * and takes the first row.
 */
#include "refdata/cidades_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

namespace {

QString nomeClasseCidades(const std::exception& e)
{
    // EMovanta exceptions carry their own class name; for others the text comes from typeid, whose
    // form depends on the compiler.
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

}  // namespace

TCidadesDao::TCidadesDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("CIDADES"), {QStringLiteral("CODCIDADE")})
{
}

std::unique_ptr<TCidades> TCidadesDao::Busca(const QString& Codcidade)
{
    auto cidade =
        Primeiro(TCondicaoSQL(QStringLiteral("CODCIDADE = :CODCIDADE"), {{QStringLiteral("CODCIDADE"), Codcidade}}));
    LiberarConsultas();
    return cidade;
}

std::unique_ptr<TColCidades> TCidadesDao::lista(TSQLQuery& Query)
{
    auto cidades = std::make_unique<TColCidades>();
    // Rows are read before the queries are released, so Query is not touched afterwards.
    const int lidas = Acrescentar(*cidades, Query, db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    if (lidas == 0)
        return nullptr;
    return cidades;
}

std::unique_ptr<TColCidades> TCidadesDao::ListaPorEstado(const QString& Estado, bool SomenteComCodMunicipio)
{
    QString texto = QStringLiteral("Select * From Cidades Where ESTADO = :ESTADO");
    if (SomenteComCodMunicipio)
        texto += QStringLiteral(" AND COALESCE(CODMUNICIPIO, '') <> ''");
    return lista(Consulta(texto, TCondicaoSQL({}, {{QStringLiteral("ESTADO"), Estado}})));
}

std::unique_ptr<TColCidades> TCidadesDao::ListaTodas()
{
    try {
        // The numbers are column positions of Select *, so this order depends on the table's
        // column order.
        return lista(Consulta(QStringLiteral("Select * From Cidades Order By 3,2,1")));
    } catch (const std::exception& e) {
        // The new exception is a plain Exception: the original type survives only as a name in the
        // text.
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + nomeClasseCidades(e));
    }
}
