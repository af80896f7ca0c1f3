/*
 * Finds one CARGATRIB row, either by the full four-column key or by kind with a fallback. Both
 * ways go through Primeiro and bind their values by name, so the parameters need not follow the
 * order of the key columns.
 */
#include "model/impostos/codigos/cargatrib_dao.h"

#include "core/db/condicao_sql.h"

TCargatribDao::TCargatribDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CARGATRIB"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODIGO"), QStringLiteral("TABELA"), QStringLiteral("EX")})
{
}

std::unique_ptr<TRegistroCargatrib> TCargatribDao::Retornar(int Codigo, int Ex, const QString& CodEmpresa,
                                                            const QString& Tabela)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODIGO = :CODIGO AND TABELA = :TABELA "
                                                "AND EX = :EX"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODIGO"), Codigo},
                                  {QStringLiteral("TABELA"), Tabela},
                                  {QStringLiteral("EX"), Ex}}));
}

std::unique_ptr<TRegistroCargatrib> TCargatribDao::RetornarPorTipo(const QString& CodEmpresa, const QString& Tipo,
                                                                   int Codigo)
{
    // One statement for both kinds: the own kind ("0" or "1") sorts before
    // the general one ("2").
    const QString tabela = Tipo == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0");
    // For Tipo "S" with rows of kinds "1" and "2", ordering by TABELA puts "1" first and it is
    // taken; if only "2" exists, that one is. Without the order the server could return the
    // general row first.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODIGO = :CODIGO AND EX = 0 AND "
                                                "TABELA IN (:TABELA, '2')"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODIGO"), Codigo},
                                  {QStringLiteral("TABELA"), tabela}}),
                    QStringLiteral("TABELA"));
}
