#include "model/impostos/codigos/situacoes/csosn_dao.h"

TCsosnDao::TCsosnDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CSOSN"), {QStringLiteral("CODCSOSN")})
{
}

std::unique_ptr<TColCsosn> TCsosnDao::RetornarLista()
{
    auto lista = std::make_unique<TColCsosn>();
    if (Acrescentar(*lista) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TCsosn> TCsosnDao::RetornarCsosn(const QString& Codcsosn)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODCSOSN = :CODCSOSN"), {{QStringLiteral("CODCSOSN"), Codcsosn}}));
}

bool TCsosnDao::FExisteCsosn(const QString& Codcsosn)
{
    return RetornarCsosn(Codcsosn) != nullptr;
}
