/*
 * Looks up one coupon's access key in COMPLCFESAT: both public methods only supply a WHERE text
 * and its values, and one shared helper binds them, runs the query and returns the key.
 */
#include "nfe/generator/complcfesat_dao.h"

#include "core/db/sql_query.h"

namespace {

// Each name in Valores must occur in Condicao as a parameter. Condicao is joined into the SQL as
// it stands, so callers pass fixed text there and data through Valores.
QString chaveCupomSat(TCustomConnection* Conexao, const QString& Condicao,
                      std::initializer_list<std::pair<const char*, QString>> Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 S.CHAVEACESSO FROM COMPLCFESAT S WHERE ") + Condicao;
    for (const auto& [nome, valor] : Valores)
        q.ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
    q.Open();
    const QString chave = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CHAVEACESSO")).AsString().trimmed();
    q.Close();
    return chave;
}

}  // namespace

QString TComplcfesatDao::RetornaChavePorNumero(const QString& CodEmpresa, const QString& NumeroSerie,
                                               const QString& NumCupomSat)
{
    return chaveCupomSat(conexao_, QStringLiteral("S.CODEMPRESA = :E AND S.NUMEROSERIE = :S AND S.NUMCUPOMSAT = :N"),
                         {{"E", CodEmpresa}, {"S", NumeroSerie}, {"N", NumCupomSat}});
}

QString TComplcfesatDao::RetornaChavePorCupomInterno(const QString& CodEmpresa, const QString& NumCupomInterno)
{
    return chaveCupomSat(conexao_, QStringLiteral("S.CODEMPRESA = :E AND S.NUMCUPOMINTERNO = :P"),
                         {{"E", CodEmpresa}, {"P", NumCupomInterno}});
}
