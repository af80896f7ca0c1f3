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
    const QString tabela = Tipo == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("0");
    if (std::unique_ptr<TRegistroCargatrib> linha = Retornar(Codigo, 0, CodEmpresa, tabela))
        return linha;
    return Retornar(Codigo, 0, CodEmpresa, QStringLiteral("2"));
}
