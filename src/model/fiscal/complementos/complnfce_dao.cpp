#include "model/fiscal/complementos/complnfce_dao.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"

TComplnfceDao::TComplnfceDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPLNFCE"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("NUMNFCE"), QStringLiteral("SERIE")})
{
}

std::unique_ptr<TComplnfce> TComplnfceDao::RetornaComplemento(const QString& CodEmpresa, const QString& NumNFCe,
                                                              const QString& Serie)
{
    std::unique_ptr<TComplnfce> c = Primeiro(TCondicaoSQL(
        QStringLiteral("1=1 AND CODEMPRESA = :CODEMPRESA AND NUMNFCE = :NUMNFCE AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("NUMNFCE"), NumNFCe},
         {QStringLiteral("SERIE"), TFuncoes::ConverterSerieNF(Serie, true)}}));
    if (c)
        c->SetSerie(TFuncoes::ConverterSerieNF(c->GetSerie(), false));
    return c;
}
